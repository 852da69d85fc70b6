#include "toolkit/Frazioni.h"

#include <array>
#include <cstdlib>

#include "toolkit/Casuale.h"
#include "toolkit/Interi.h"

std::int32_t ContaTipoFrazione = 0;

namespace {

void InMinimiTermini(std::int32_t& n, std::int32_t& d) {
    Frazione f{n, d};
    RiduciFrazione(f);
    n = f.Numeratore;
    d = f.Denominatore;
}

}  // namespace

Frazione GeneraFrazione(SorgenteCasuale& sorgente, QString& tipo, bool mantieni, bool equivalente) {
    if (tipo.isEmpty()) {
        // Worked out in 64 bits and brought into 0..2, whatever value the counter
        // was given from outside.
        std::int64_t conta = (static_cast<std::int64_t>(ContaTipoFrazione) + 1) % 3;
        if (conta < 0) {
            conta += 3;
        }
        ContaTipoFrazione = static_cast<std::int32_t>(conta);
        static const std::array<QString, 3> ciclo = {QStringLiteral("P"), QStringLiteral("I"),
                                                     QStringLiteral("A")};
        tipo = ciclo[static_cast<std::size_t>(conta)];
    }
    tipo = tipo.toUpper();

    const bool improprio = tipo == QLatin1String("I");
    const bool proprio = tipo == QLatin1String("P");
    const bool proprioOltreUno = tipo == QLatin1String("PP");
    const bool apparente = tipo == QLatin1String("A");
    // No fraction ever passes the test of an unknown type; without the equivalent
    // way out the draws would go on for ever.
    if (!improprio && !proprio && !proprioOltreUno && !apparente && !equivalente) {
        return Frazione{};
    }

    static constexpr std::array<std::int32_t, 7> moltiplicatori = {4, 5, 6, 8, 9, 12, 18};
    for (;;) {
        std::int32_t n = InteroCasuale(sorgente, 1, 16);
        std::int32_t d = InteroCasuale(sorgente, 2, 16);
        if (apparente) {
            const std::int32_t k = InteroCasuale(sorgente, 2, 4);
            ContaTipoFrazione = 2;
            return Frazione{k * d, d};
        }
        if (!mantieni && (improprio || proprio || proprioOltreUno)) {
            InMinimiTermini(n, d);
        }
        if (improprio) {
            if (n % d != 0 && n > d) {
                return Frazione{n, d};
            }
            ContaTipoFrazione = 1;
        } else if (proprio) {
            if (n < d) {
                return Frazione{n, d};
            }
            ContaTipoFrazione = 0;
        } else if (proprioOltreUno) {
            if (n < d && n > 1) {
                return Frazione{n, d};
            }
            ContaTipoFrazione = 0;
        }
        // A failed draw may still give an equivalent fraction: a small one in lowest
        // terms, not 1, written with a larger common factor.
        if (equivalente) {
            InMinimiTermini(n, d);
            if (n < 15 && d < 15 && n != d) {
                const std::int32_t m = moltiplicatori[static_cast<std::size_t>(U(sorgente, 7))];
                return Frazione{m * n, m * d};
            }
        }
    }
}

Frazione RiduciFrazione(Frazione& f) {
    if (f.Denominatore == 0) {
        return Frazione{};
    }
    // In 64 bits the absolute value of a divisor of INT32_MIN exists, and a term
    // divided by it stays in range.
    const std::int64_t g =
        std::llabs(static_cast<std::int64_t>(*MassimoComunDivisore(f.Numeratore, f.Denominatore)));
    f.Numeratore = static_cast<std::int32_t>(f.Numeratore / g);
    f.Denominatore = static_cast<std::int32_t>(f.Denominatore / g);
    return f;
}

namespace {

// The denominator made positive by changing the sign of both terms; no value when a
// term is INT32_MIN, whose opposite does not exist.
std::optional<Frazione> DenominatorePositivo(Frazione r) {
    if (r.Denominatore < 0) {
        if (r.Numeratore == INT32_MIN || r.Denominatore == INT32_MIN) {
            return std::nullopt;
        }
        r.Numeratore = -r.Numeratore;
        r.Denominatore = -r.Denominatore;
    }
    return r;
}

}  // namespace

std::optional<Frazione> SommaFrazioni(const Frazione& a, const Frazione& b) {
    if (a.Denominatore == 0 || b.Denominatore == 0) {
        return Frazione{};
    }
    const auto primo = ProdottoInteri(a.Numeratore, b.Denominatore);
    const auto secondo = ProdottoInteri(a.Denominatore, b.Numeratore);
    const auto denominatore = ProdottoInteri(a.Denominatore, b.Denominatore);
    if (!primo || !secondo || !denominatore) {
        return std::nullopt;
    }
    const auto numeratore = SommaInteri(*primo, *secondo);
    if (!numeratore) {
        return std::nullopt;
    }
    Frazione r{*numeratore, *denominatore};
    return RiduciFrazione(r);
}

std::optional<Frazione> ProdottoFrazioni(const Frazione& a, const Frazione& b) {
    if (b.Denominatore == 0) {
        return Frazione{};
    }
    const auto numeratore = ProdottoInteri(a.Numeratore, b.Numeratore);
    const auto denominatore = ProdottoInteri(a.Denominatore, b.Denominatore);
    if (!numeratore || !denominatore) {
        return std::nullopt;
    }
    Frazione r{*numeratore, *denominatore};
    return DenominatorePositivo(RiduciFrazione(r));
}

std::optional<Frazione> QuozienteFrazioni(const Frazione& a, const Frazione& b) {
    if (a.Denominatore == 0 || b.Numeratore == 0) {
        return Frazione{};
    }
    // Dividing by b is multiplying by b turned upside down.
    return ProdottoFrazioni(a, Frazione{b.Denominatore, b.Numeratore});
}

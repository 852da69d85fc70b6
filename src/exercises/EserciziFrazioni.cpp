#include "exercises/EserciziFrazioni.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Testi.h"

namespace {

// The expected terms are kept as 16-bit numbers.
constexpr std::int64_t TermineMassimo = 32767;

// The next fraction of the cycle proper, improper, apparent: positive terms, in lowest
// terms unless apparent.
Frazione Operando(SorgenteCasuale& sorgente) {
    QString tipo;
    return GeneraFrazione(sorgente, tipo, false, false);
}

Frazione ConSegno(Frazione f, float segno) {
    if (segno < 0) {
        f.Numeratore = -f.Numeratore;
    }
    return f;
}

std::int64_t Potenza(std::int64_t base, int esponente) {
    std::int64_t risultato = 1;
    for (int i = 0; i < esponente; ++i) {
        risultato *= base;
    }
    return risultato;
}

// A result with 64-bit terms brought to lowest terms, or no value when a term does
// not fit the 16 bits of the expected answer.
std::optional<Frazione> InMinimiTermini(std::int64_t numeratore, std::int64_t denominatore) {
    if (std::llabs(numeratore) > TermineMassimo || std::llabs(denominatore) > TermineMassimo) {
        return std::nullopt;
    }
    Frazione f{static_cast<std::int32_t>(numeratore), static_cast<std::int32_t>(denominatore)};
    return RiduciFrazione(f);
}

std::optional<Frazione> Ridotta(std::optional<Frazione> f) {
    if (f) {
        RiduciFrazione(*f);
    }
    return f;
}

// One attempt of a type: its draws and the result they give; no result when the
// draws are to be made again.
struct Estrazione {
    std::array<Frazione, 4> operandi{};
    std::array<float, 4> segni{};
    std::array<QString, 4> testiSegni;
    int esponente = 0;
    std::optional<Frazione> risultato;

    void Segno(SorgenteCasuale& sorgente, std::size_t posto) {
        segni[posto] = SegnoCasuale(sorgente, testiSegni[posto]);
    }
    Frazione Firmato(std::size_t posto) const { return ConSegno(operandi[posto], segni[posto]); }
};

// A base with both terms up to 9, raised to e = 0..3. An apparent base such as 6/2
// raised as written is not in lowest terms: the result is reduced, as the pupil is
// asked to write it.
Estrazione Tipo1(SorgenteCasuale& sorgente) {
    Estrazione x;
    do {
        x.operandi[3] = Operando(sorgente);
    } while (x.operandi[3].Numeratore > 9 || x.operandi[3].Denominatore > 9);
    x.esponente = U(sorgente, 4);
    x.Segno(sorgente, 3);
    const Frazione base = x.Firmato(3);
    // At most 9^3: always within the expected terms.
    x.risultato = InMinimiTermini(Potenza(base.Numeratore, x.esponente),
                                  Potenza(base.Denominatore, x.esponente));
    return x;
}

// The sum of two fractions at places 2 and 3.
Estrazione SommaDue(SorgenteCasuale& sorgente) {
    Estrazione x;
    x.operandi[2] = Operando(sorgente);
    x.operandi[3] = Operando(sorgente);
    x.Segno(sorgente, 2);
    x.Segno(sorgente, 3);
    x.risultato = Ridotta(SommaFrazioni(x.Firmato(2), x.Firmato(3)));
    return x;
}

// The bound of types 2 and 4 is on the signed numerator: a negative one never
// breaks it.
bool Oltre(const std::optional<Frazione>& r, std::int32_t numeratore, std::int32_t denominatore) {
    return !r || r->Denominatore > denominatore || r->Numeratore > numeratore;
}
bool OltreInModulo(const std::optional<Frazione>& r, std::int32_t numeratore,
                   std::int32_t denominatore) {
    return !r || r->Denominatore > denominatore || std::abs(r->Numeratore) > numeratore;
}

Estrazione Tipo2(SorgenteCasuale& sorgente) {
    Estrazione x;
    do {
        x = SommaDue(sorgente);
    } while (Oltre(x.risultato, 49, 35));
    return x;
}

// The sum raised to S = 0, 2 or 3. Beside the bound on a positive numerator, a
// negative sum cubed may leave the 16 bits of the expected answer ((-36/5)^3 has a
// numerator of 46656): such a draw is made again too.
Estrazione Tipo3(SorgenteCasuale& sorgente) {
    Estrazione x;
    for (;;) {
        x = SommaDue(sorgente);
        do {
            x.esponente = U(sorgente, 4);
        } while (x.esponente == 1);
        if (!x.risultato) {
            continue;
        }
        const std::int64_t numeratore = Potenza(x.risultato->Numeratore, x.esponente);
        const std::int64_t denominatore = Potenza(x.risultato->Denominatore, x.esponente);
        if (denominatore > 998 || numeratore > 887) {
            continue;
        }
        x.risultato = InMinimiTermini(numeratore, denominatore);
        if (x.risultato) {
            return x;
        }
    }
}

// Three fractions: s1 F1 + (s2 F2 + s3 F3), the inner sum first; type 5 takes the
// inner sum away instead.
Estrazione TreFrazioni(SorgenteCasuale& sorgente, bool meno) {
    Estrazione x;
    for (std::size_t posto = 1; posto <= 3; ++posto) {
        x.operandi[posto] = Operando(sorgente);
    }
    for (std::size_t posto = 1; posto <= 3; ++posto) {
        x.Segno(sorgente, posto);
    }
    std::optional<Frazione> interna = Ridotta(SommaFrazioni(x.Firmato(2), x.Firmato(3)));
    if (interna && meno) {
        interna->Numeratore = -interna->Numeratore;
    }
    if (interna) {
        x.risultato = Ridotta(SommaFrazioni(x.Firmato(1), *interna));
    }
    return x;
}

Estrazione Tipo4(SorgenteCasuale& sorgente) {
    Estrazione x;
    do {
        x = TreFrazioni(sorgente, false);
    } while (Oltre(x.risultato, 99, 64));
    return x;
}

Estrazione Tipo5(SorgenteCasuale& sorgente) {
    Estrazione x;
    do {
        x = TreFrazioni(sorgente, true);
    } while (OltreInModulo(x.risultato, 99, 64));
    return x;
}

// Product (type 6) or quotient (type 7) of two fractions at places 2 and 3.
Estrazione Tipo6o7(SorgenteCasuale& sorgente, bool quoziente) {
    Estrazione x;
    do {
        x.operandi[2] = Operando(sorgente);
        x.operandi[3] = Operando(sorgente);
        x.Segno(sorgente, 2);
        x.Segno(sorgente, 3);
        x.risultato = Ridotta(quoziente ? QuozienteFrazioni(x.Firmato(2), x.Firmato(3))
                                        : ProdottoFrazioni(x.Firmato(2), x.Firmato(3)));
    } while (OltreInModulo(x.risultato, 99, quoziente ? 99 : 63));
    return x;
}

QString Testo(std::int64_t numero) {
    return QString::number(numero);
}

// A term typed in plain digits, small enough to be multiplied by an expected term.
std::optional<std::int64_t> TermineScritto(const QString& testo) {
    if (testo.isEmpty() || testo.size() > 9) {
        return std::nullopt;
    }
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    return testo.toLongLong();
}

// The typed terms make a fraction equal to the result that is not in lowest terms:
// 4 over 6 for 2 over 3, 0 over 5 for 0 over 1.
bool EquivalenteDaRidurre(const Frazione& risultato, const QString& numeratore,
                          const QString& denominatore) {
    const std::optional<std::int64_t> n = TermineScritto(numeratore);
    const std::optional<std::int64_t> d = TermineScritto(denominatore);
    if (!n || !d || *d == 0 || std::gcd(*n, *d) == 1) {
        return false;
    }
    return *n * risultato.Denominatore == std::llabs(risultato.Numeratore) * *d;
}

}  // namespace

DomandaFrazioni CreaProblemiFrazioni(SorgenteCasuale& sorgente, const QString& segnoPer) {
    DomandaFrazioni d;
    // The draw covers two values past the seven types, which are drawn again.
    do {
        d.tipo = U(sorgente, 9);
    } while (d.tipo < 1 || d.tipo > 7);

    Estrazione x;
    switch (d.tipo) {
        case 1:
            x = Tipo1(sorgente);
            break;
        case 2:
            x = Tipo2(sorgente);
            break;
        case 3:
            x = Tipo3(sorgente);
            break;
        case 4:
            x = Tipo4(sorgente);
            break;
        case 5:
            x = Tipo5(sorgente);
            break;
        case 6:
            x = Tipo6o7(sorgente, false);
            break;
        default:
            x = Tipo6o7(sorgente, true);
            break;
    }
    d.operandi = x.operandi;
    d.segni = x.segni;
    d.esponente = x.esponente;
    d.risultato = *x.risultato;

    auto posto = [&](std::size_t k, const QString& segno) {
        d.posti[k] = {segno, Testo(x.operandi[k].Numeratore), Testo(x.operandi[k].Denominatore)};
    };
    auto parentesi = [&d](std::initializer_list<std::size_t> numeri) {
        for (std::size_t numero : numeri) {
            d.parentesi[numero] = true;
        }
    };
    const auto& s = x.testiSegni;
    switch (d.tipo) {
        case 1:
            posto(3, s[3]);
            parentesi({5, 6});
            d.esponenteMostrato = Testo(d.esponente);
            break;
        case 2:
        case 3:
            // The sign of the second term of a sum is written as the operator before it.
            posto(2, s[2]);
            posto(3, QString());
            d.operatori[2] = s[3];
            parentesi({3, 6});
            if (d.tipo == 3) {
                d.esponenteMostrato = Testo(d.esponente);
            }
            break;
        case 4:
            posto(1, s[1]);
            posto(2, QString());
            posto(3, QString());
            d.operatori = {QString(), s[2], s[3]};
            parentesi({1, 6});
            break;
        case 5:
            posto(1, s[1]);
            posto(2, s[2]);
            posto(3, QString());
            d.operatori = {QString(), QStringLiteral("-"), s[3]};
            parentesi({3, 6});
            break;
        default:
            // Each factor stands in its own parentheses with its own sign.
            posto(2, s[2]);
            posto(3, s[3]);
            d.operatori[2] = d.tipo == 6 ? segnoPer : QStringLiteral(":");
            parentesi({3, 4, 5, 6});
            break;
    }

    d.segnoAtteso = d.risultato.Numeratore < 0 ? QStringLiteral("-") : QStringLiteral("+");
    d.numeratoreAtteso = Testo(std::llabs(d.risultato.Numeratore));
    d.denominatoreAtteso = Testo(d.risultato.Denominatore);
    return d;
}

QString LetturaFrazioni(const DomandaFrazioni& domanda) {
    return LetturaTrePosti(
        domanda.parentesi, domanda.operatori, domanda.esponenteMostrato,
        [&](LetturaEspressione& lettura, std::size_t k) {
            const PostoFrazione& posto = domanda.posti[k];
            if (!posto.numeratore.isEmpty()) {
                const Frazione& f = domanda.operandi[k];
                lettura.Termine(Parole(
                    {LetturaSegno(posto.segno), LetturaFrazione(f.Numeratore, f.Denominatore)}));
            }
        });
}

Esito VerificaFrazioni(const DomandaFrazioni& domanda, const QString& segno,
                       const QString& numeratore, const QString& denominatore) {
    const QString numeratoreScritto = SenzaSpaziEsterni(numeratore);
    if (numeratoreScritto.isEmpty()) {
        return Esito::Mancante(QStringLiteral("Inserire un numeratore. "),
                               QStringLiteral("Manca il numeratore"), IconaMessaggio::Critica);
    }
    const QString denominatoreScritto = SenzaSpaziEsterni(denominatore);
    if (denominatoreScritto.isEmpty()) {
        return Esito::Mancante(
            QStringLiteral("Inserire un denominatore. Inserirlo anche se si tratta di 1."),
            QStringLiteral("Manca il denominatore"), IconaMessaggio::Critica);
    }
    // The sign box is tested untrimmed: a blank alone is not missing, only wrong.
    if (segno.isEmpty()) {
        return Esito::Mancante(QStringLiteral("Inserire un segno."),
                               QStringLiteral("Manca il segno"), IconaMessaggio::Critica);
    }
    const QString segnoScritto = SenzaSpaziEsterni(segno);
    // Zero has no sign: "+ 0/1" and "- 0/1" are both right.
    const bool segnoGiusto =
        domanda.numeratoreAtteso == QLatin1String("0")
            ? segnoScritto == QLatin1String("+") || segnoScritto == QLatin1String("-")
            : segnoScritto == domanda.segnoAtteso;
    if (segnoGiusto && numeratoreScritto == domanda.numeratoreAtteso &&
        denominatoreScritto == domanda.denominatoreAtteso) {
        return Esito::Giudica(true);
    }
    if (segnoGiusto &&
        EquivalenteDaRidurre(domanda.risultato, numeratoreScritto, denominatoreScritto)) {
        return Esito::Sbagliata(QStringLiteral("la frazione va ridotta ai minimi termini"));
    }
    return Esito::Giudica(false);
}

EffettoSegno EffettoTastoSegno(int codice) {
    switch (codice) {
        case 8:
        case 13:
            return EffettoSegno::Svuota;
        case '+':
        case '-':
            return EffettoSegno::Sostituisce;
        default:
            return EffettoSegno::Scarta;
    }
}

QString LetturaSoluzioneFrazioni(const DomandaFrazioni& domanda) {
    if (domanda.numeratoreAtteso == QLatin1String("0")) {
        return FraseRisultatoGiusto(QStringLiteral("0"));
    }
    return FraseRisultatoGiusto(Parole({LetturaSegno(domanda.segnoAtteso),
                                        LetturaFrazione(domanda.numeratoreAtteso.toLongLong(),
                                                        domanda.denominatoreAtteso.toLongLong())}));
}

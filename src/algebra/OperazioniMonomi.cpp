#include "algebra/OperazioniMonomi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/Interi.h"

namespace {

// How a two-monomial operation treats the letters: the exponent of a letter found in
// both, and whether the letters found in only one of them are written (m2's with the
// exponent the rule gives).
struct RegolaLettere {
    double (*comune)(double primo, double secondo);
    bool soloPrimo;
    double (*soloSecondo)(double secondo);
};

// Walks the letters of m1, matching each with the first letter of m2 not matched yet,
// then appends m2's unmatched letters; orders the result.
MonomioVet Combina(const MonomioVet& m1, const MonomioVet& m2, const Casella& coefficiente,
                   const RegolaLettere& regola) {
    std::vector<std::pair<QString, double>> lettere;
    std::array<bool, MonomioVet::MassimoLettere + 1> abbinata{};
    for (int i = 1; i <= MonomioVet::MassimoLettere; ++i) {
        const QString lettera = m1.Lettera(i);
        if (lettera.isEmpty()) {
            continue;
        }
        const double esponente = m1[MonomioVet::SlotEsponente(i)].Numero();
        int trovata = 0;
        for (int j = 1; j <= MonomioVet::MassimoLettere && trovata == 0; ++j) {
            if (!abbinata[static_cast<std::size_t>(j)] && m2.Lettera(j) == lettera) {
                trovata = j;
            }
        }
        if (trovata != 0) {
            abbinata[static_cast<std::size_t>(trovata)] = true;
            lettere.emplace_back(
                lettera, regola.comune(esponente, m2[MonomioVet::SlotEsponente(trovata)].Numero()));
        } else if (regola.soloPrimo) {
            lettere.emplace_back(lettera, esponente);
        }
    }
    if (regola.soloSecondo != nullptr) {
        for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
            if (!abbinata[static_cast<std::size_t>(j)] && !m2.Lettera(j).isEmpty()) {
                lettere.emplace_back(m2.Lettera(j),
                                     regola.soloSecondo(m2[MonomioVet::SlotEsponente(j)].Numero()));
            }
        }
    }

    MonomioVet r;
    r[MonomioVet::SlotCoefficiente] = coefficiente;
    // Letters whose exponent came to 0 vanish in the ordering anyway; leaving them out
    // here keeps the four places for the letters that stay.
    int k = 0;
    for (const auto& [lettera, esponente] : lettere) {
        if (InteroLimitato(esponente) != 0 && k < MonomioVet::MassimoLettere) {
            ++k;
            r[MonomioVet::SlotLettera(k)] = lettera;
            r[MonomioVet::SlotEsponente(k)] = esponente;
        }
    }
    Mon_OrdinaMonomio(r);
    return r;
}

// The absolute value of a coefficient as a 32-bit whole number, if it is one.
std::optional<std::int32_t> ValoreAssolutoIntero(const Casella& coefficiente) {
    const double valore = std::fabs(coefficiente.Numero());
    if (!(valore <= std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return InteroLimitato(valore);
}

Casella CasellaDi(std::optional<std::int32_t> valore) {
    return valore ? Casella(static_cast<double>(*valore)) : Casella();
}

double Identita(double esponente) {
    return esponente;
}

}  // namespace

void Mon_Prodotto_DueMonomi(const MonomioVet& primo, const MonomioVet& secondo,
                            MonomioVet& risultato) {
    const Casella coefficiente = primo.Coefficiente().Numero() * secondo.Coefficiente().Numero();
    const RegolaLettere regola = {[](double a, double b) { return a + b; }, true, Identita};
    risultato = Combina(primo, secondo, coefficiente, regola);
}

void Mon_Divisione_DueMonomi(const MonomioVet& dividendo, const MonomioVet& divisore,
                             MonomioVet& risultato) {
    const double d = divisore.Coefficiente().Numero();
    const Casella coefficiente =
        d != 0.0 ? Casella(dividendo.Coefficiente().Numero() / d) : Casella();
    const RegolaLettere regola = {[](double a, double b) { return a - b; }, true,
                                  [](double b) { return -b; }};
    risultato = Combina(dividendo, divisore, coefficiente, regola);
}

void Mon_Minimo_Com_multiplo_DueMonomi(const MonomioVet& primo, const MonomioVet& secondo,
                                       MonomioVet& risultato) {
    const auto a = ValoreAssolutoIntero(primo.Coefficiente());
    const auto b = ValoreAssolutoIntero(secondo.Coefficiente());
    const Casella coefficiente =
        a && b ? CasellaDi(MinimoComuneMultiploNumeri(*a, *b, 0, 0, 0, 0)) : Casella();
    const RegolaLettere regola = {[](double x, double y) { return std::max(x, y); }, true,
                                  Identita};
    risultato = Combina(primo, secondo, coefficiente, regola);
}

void Mon_Massimo_Com_divisore_DueMonomi(const MonomioVet& primo, const MonomioVet& secondo,
                                        MonomioVet& risultato) {
    const auto a = ValoreAssolutoIntero(primo.Coefficiente());
    const auto b = ValoreAssolutoIntero(secondo.Coefficiente());
    const Casella coefficiente =
        a && b ? CasellaDi(MassimoComunDivisoreNumeri(*a, *b, 0, 0, 0, 0)) : Casella();
    const RegolaLettere regola = {[](double x, double y) { return std::min(x, y); }, false,
                                  nullptr};
    risultato = Combina(primo, secondo, coefficiente, regola);
}

/*
 * Times two things about monomials: creating a question of each listed sub-kind, and checking a
 * filled grid of four terms against its question. The creation benchmarks are registered from a
 * table, one for each row. The check benchmarks first build their grids, untimed, confirm that
 * each gets the intended verdict, and only then cycle through them in the timed loop.
 */
#include <QString>
#include <algorithm>
#include <random>
#include <vector>

#include "Misura.h"
#include "algebra/DomandeMonomi.h"
#include "algebra/VerificaMonomi.h"

namespace {

using namespace SottotipoMonomi;

void MonomiPerDomanda(benchmark::State& state, std::int16_t tipo) {
    const QString segnoPer = QStringLiteral("x");
    MisuraPerDomanda(state, [&](SorgenteCasuale& sorgente, std::uint64_t) {
        return CreaProblemiMonomi(sorgente, tipo, segnoPer).soluzione.posti[0].coefficiente;
    });
}

struct Sottotipo {
    const char* nome;
    std::int16_t tipo;
};

constexpr Sottotipo Sottotipi[] = {
    {"somma", Somma},
    {"prodotto_polinomi", ProdottoPolinomi},
    {"grado_relativo", GradoRelativo},
    {"grado_assoluto", GradoAssoluto},
    {"potenza", Potenza},
    {"prodotti_notevoli", ProdottiNotevoli},
    {"divisione", Divisione},
    {"prodotto", Prodotto},
    {"quadrato", Quadrato},
    {"mcm", McmMonomi},
    {"mcd", McdMonomi},
    {"cubo", Cubo},
};

// The lambda runs while the program's static objects are initialized, so these benchmarks are
// registered before main asks the library to run them.
const bool registrati = [] {
    for (const Sottotipo& s : Sottotipi) {
        benchmark::RegisterBenchmark((std::string("MonomiPerDomanda/") + s.nome).c_str(),
                                     MonomiPerDomanda, s.tipo)
            ->UseManualTime()
            ->Iterations(50000);
    }
    return true;
}();

// A question of the product of two binomials whose solution keeps four terms, and the
// grid with those terms typed as a pupil may type them: in another order, the letters of
// each term in another order, exponents 1 left empty. Wrong, the last monomial typed has
// its coefficient one more, so that no pairing of the terms matches.
struct GrigliaDaVerificare {
    DomandaMonomi domanda;
    GrigliaMonomi griglia;
};

// Both generators have fixed seeds and giuste takes no part in the draws, so the right and the
// wrong benchmark work on the same questions in the same shuffled order and differ only in the
// last coefficient.
std::vector<GrigliaDaVerificare> GriglieDiQuattroTermini(bool giuste, std::size_t quante) {
    SorgenteMescolata sorgente(20240917);
    std::mt19937 mescola(7919);
    std::vector<GrigliaDaVerificare> griglie;
    while (griglie.size() < quante) {
        GrigliaDaVerificare g{CreaProblemiMonomi(sorgente, ProdottoPolinomi, QStringLiteral("x")),
                              {}};
        std::vector<PostoMonomio> termini;
        for (const PostoMonomio& posto : g.domanda.soluzione.posti) {
            if (posto.Termine()) {
                termini.push_back(posto);
            }
        }
        // A product such as (a + 2)(a + 3) has only three terms once like terms are summed. A
        // question without exactly four is dropped and does not count towards quante, so the loop
        // draws another.
        if (termini.size() != 4) {
            continue;
        }
        std::shuffle(termini.begin(), termini.end(), mescola);
        g.griglia = GrigliaDellaDomanda(g.domanda);
        for (int j = 1; j <= 4; ++j) {
            const PostoMonomio& termine = termini[static_cast<std::size_t>(j - 1)];
            g.griglia.Testo(CasellaSegno(j)) = termine.segno;
            g.griglia.Testo(CasellaCoefficiente(j)) = termine.coefficiente;
            std::vector<int> lettere;
            for (int l = 1; l <= PostoMonomio::MassimoLettere; ++l) {
                if (!termine.lettere[static_cast<std::size_t>(l)].isEmpty()) {
                    lettere.push_back(l);
                }
            }
            std::shuffle(lettere.begin(), lettere.end(), mescola);
            // Each letter goes into the next free box together with its own exponent: with lettere
            // {3, 1}, letter 3 and its exponent fill box 1, letter 1 and its exponent box 2. Both
            // texts must be read by l, not by n, or a letter would get another one's exponent.
            for (std::size_t n = 0; n < lettere.size(); ++n) {
                const auto l = static_cast<std::size_t>(lettere[n]);
                const int casella = static_cast<int>(n) + 1;
                g.griglia.Testo(CasellaLettera(j, casella)) = termine.lettere[l];
                g.griglia.Testo(CasellaEsponente(j, casella)) = termine.esponenti[l];
            }
        }
        if (!giuste) {
            QString& coefficiente = g.griglia.Testo(CasellaCoefficiente(4));
            // A coefficient "5" becomes "6"; toInt reads a text that is no number as 0, which
            // would give "1".
            coefficiente = QString::number(coefficiente.toInt() + 1);
        }
        griglie.push_back(std::move(g));
    }
    return griglie;
}

void VerificaMonomiQuattroTermini(benchmark::State& state, bool giuste) {
    const std::vector<GrigliaDaVerificare> griglie = GriglieDiQuattroTermini(giuste, 1000);
    // A grid judged otherwise than meant would time another path of the check.
    for (const GrigliaDaVerificare& g : griglie) {
        if (VerificaMonomi(g.domanda, g.griglia).Giusta() != giuste) {
            state.SkipWithError("una griglia non ha il giudizio voluto");
            return;
        }
    }
    // The 1,000 grids are reused in turn: iteration 1,000 starts again from grid 0, and 100,000
    // iterations check each grid 100 times.
    MisuraPerDomanda(state, [&](SorgenteCasuale&, std::uint64_t iterazione) {
        const GrigliaDaVerificare& g = griglie[iterazione % griglie.size()];
        return VerificaMonomi(g.domanda, g.griglia).tipo;
    });
}

BENCHMARK_CAPTURE(VerificaMonomiQuattroTermini, giusta, true)->UseManualTime()->Iterations(100000);
BENCHMARK_CAPTURE(VerificaMonomiQuattroTermini, sbagliata, false)
    ->UseManualTime()
    ->Iterations(100000);

}  // namespace

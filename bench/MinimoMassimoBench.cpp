#include <vector>

#include "Misura.h"
#include "exercises/MinimoMassimo.h"

namespace {

enum class Calcolo { Mcm, Mcd };

// One question at a time from the argument's point of the run on: 1 (questions 1..5,
// two numbers), 6 (questions 6..11, at most three) or 12 (the rest). Each iteration
// starts from a copy of a generator that has already drawn the questions before.
void MinimoMassimoPerDomanda(benchmark::State& state, Calcolo calcolo) {
    const int prima = static_cast<int>(state.range(0));
    const int ultima = prima == 1 ? 5 : prima == 6 ? 11 : 12;
    auto crea = [calcolo](SorgenteCasuale& sorgente, MinimoMassimo& esercizio) {
        return calcolo == Calcolo::Mcm ? esercizio.CreaProblemi_m_c_m(sorgente)
                                       : esercizio.CreaProblemi_Mas_C_D(sorgente);
    };
    // The generator as it stands before each question of the range.
    std::vector<MinimoMassimo> punti;
    MinimoMassimo esercizio;
    SorgenteMescolata sorgente;
    for (int domanda = 1; domanda <= ultima; ++domanda) {
        if (domanda >= prima) {
            punti.push_back(esercizio);
        }
        crea(sorgente, esercizio);
    }
    MisuraPerDomanda(state, [&](SorgenteCasuale& sorgenteDomanda, std::uint64_t iterazione) {
        MinimoMassimo copia = punti[iterazione % punti.size()];
        return crea(sorgenteDomanda, copia).atteso;
    });
}

BENCHMARK_CAPTURE(MinimoMassimoPerDomanda, mcm, Calcolo::Mcm)
    ->ArgName("domanda")
    ->Arg(1)
    ->Arg(6)
    ->Arg(12)
    ->UseManualTime()
    ->Iterations(20000);
BENCHMARK_CAPTURE(MinimoMassimoPerDomanda, MCD, Calcolo::Mcd)
    ->ArgName("domanda")
    ->Arg(1)
    ->Arg(6)
    ->Arg(12)
    ->UseManualTime()
    ->Iterations(20000);

}  // namespace

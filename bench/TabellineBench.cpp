#include "Misura.h"
#include "exercises/Tabelline.h"

namespace {

// The questions of a run one after the other: one in a hundred begins a new order.
void TabellinePerDomanda(benchmark::State& state) {
    Tabelline tabelline;
    MisuraPerDomanda(state, [&](SorgenteCasuale& sorgente, std::uint64_t) {
        return tabelline.CreaEserciziTabelline(sorgente).atteso;
    });
}

// The first question of a hundred alone, the one that draws the order: a new generator
// for every iteration.
void TabellineNuovoOrdine(benchmark::State& state) {
    MisuraPerDomandaPreparata(
        state, [](std::uint64_t) { return Tabelline(); },
        [](SorgenteCasuale& sorgente, Tabelline& tabelline) {
            return tabelline.CreaEserciziTabelline(sorgente).atteso;
        });
}

BENCHMARK(TabellinePerDomanda)->UseManualTime()->Iterations(100000);
BENCHMARK(TabellineNuovoOrdine)->UseManualTime()->Iterations(20000);

}  // namespace

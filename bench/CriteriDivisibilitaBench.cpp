/*
 * Times the drawing of one divisibility question per iteration, returning its solution so that the
 * optimizer cannot drop the work.
 */
#include "Misura.h"
#include "exercises/CriteriDivisibilita.h"

namespace {

void CriteriDivisibilitaPerDomanda(benchmark::State& state) {
    MisuraPerDomanda(state, [](SorgenteCasuale& sorgente, std::uint64_t) {
        return CreaProblemiCriteridiDivisibilita(sorgente).soluzione;
    });
}

BENCHMARK(CriteriDivisibilitaPerDomanda)->UseManualTime()->Iterations(100000);

}  // namespace

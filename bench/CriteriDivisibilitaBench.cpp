/*
 * Times the drawing of one question per iteration and hands its solution back as the measured
 * result.
 */
#include "Misura.h"
#include "exercises/CriteriDivisibilita.h"

namespace {

void CriteriDivisibilitaPerDomanda(benchmark::State& state) {
    MisuraPerDomanda(state,
                     [](std::uint64_t) { return CreaProblemiCriteridiDivisibilita().soluzione; });
}

BENCHMARK(CriteriDivisibilitaPerDomanda)->UseManualTime()->Iterations(100000);

}  // namespace

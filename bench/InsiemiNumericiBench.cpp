/*
 * Times the drawing of one set-membership question per iteration, with its text as the kept
 * result.
 */
#include "Misura.h"
#include "exercises/InsiemiNumerici.h"

namespace {

void InsiemiNumericiPerDomanda(benchmark::State& state) {
    MisuraPerDomanda(state, [](std::uint64_t) { return CreaProblemiInsiemiAppartenenza().testo; });
}

BENCHMARK(InsiemiNumericiPerDomanda)->UseManualTime()->Iterations(100000);

}  // namespace

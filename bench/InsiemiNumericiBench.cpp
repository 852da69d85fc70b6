/*
 * Times the creation of one set-membership question per iteration, its text returned so that the
 * work is kept.
 */
#include "Misura.h"
#include "exercises/InsiemiNumerici.h"

namespace {

void InsiemiNumericiPerDomanda(benchmark::State& state) {
    MisuraPerDomanda(state, [](SorgenteCasuale& sorgente, std::uint64_t) {
        return CreaProblemiInsiemiAppartenenza(sorgente).testo;
    });
}

BENCHMARK(InsiemiNumericiPerDomanda)->UseManualTime()->Iterations(100000);

}  // namespace

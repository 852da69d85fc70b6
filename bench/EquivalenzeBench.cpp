#include "Misura.h"
#include "exercises/Equivalenze.h"

namespace {

// The questions of a run in one unit, one after the other: the direction alternates and
// the asked prefix changes from question to question.
void EquivalenzePerDomanda(benchmark::State& state, std::int16_t tipoMisura) {
    Equivalenze equivalenze;
    MisuraPerDomanda(state, [&](SorgenteCasuale& sorgente, std::uint64_t) {
        return equivalenze.CreaEsercizioConversioneUnita(sorgente, tipoMisura).atteso;
    });
}

BENCHMARK_CAPTURE(EquivalenzePerDomanda, metro, Misura::Metro)->UseManualTime()->Iterations(100000);
BENCHMARK_CAPTURE(EquivalenzePerDomanda, grammo, Misura::Grammo)
    ->UseManualTime()
    ->Iterations(100000);
BENCHMARK_CAPTURE(EquivalenzePerDomanda, litro, Misura::Litro)->UseManualTime()->Iterations(100000);
BENCHMARK_CAPTURE(EquivalenzePerDomanda, metro_quadrato, Misura::MetroQuadrato)
    ->UseManualTime()
    ->Iterations(100000);
BENCHMARK_CAPTURE(EquivalenzePerDomanda, metro_cubo, Misura::MetroCubo)
    ->UseManualTime()
    ->Iterations(100000);

}  // namespace

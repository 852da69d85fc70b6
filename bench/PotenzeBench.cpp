/*
 * Times the creation of one question on the properties of powers per iteration, in a basic and an
 * advanced benchmark; the multiplication sign is built beforehand.
 */
#include "Misura.h"
#include "exercises/Potenze.h"

namespace {

void PotenzePerDomanda(benchmark::State& state, bool avanzate) {
    const QString segnoPer = QStringLiteral("x");
    MisuraPerDomanda(state, [&](SorgenteCasuale& sorgente, std::uint64_t) {
        return CreaProblemiProprietaPotenze(sorgente, avanzate, segnoPer).baseAttesa;
    });
}

BENCHMARK_CAPTURE(PotenzePerDomanda, base, false)->UseManualTime()->Iterations(100000);
BENCHMARK_CAPTURE(PotenzePerDomanda, avanzate, true)->UseManualTime()->Iterations(100000);

}  // namespace

/*
 * Times the drawing of one fraction question per iteration, with the multiplication sign built
 * once before the clock runs.
 */
#include "Misura.h"
#include "exercises/EserciziFrazioni.h"

namespace {

void FrazioniPerDomanda(benchmark::State& state) {
    const QString segnoPer = QStringLiteral("x");
    MisuraPerDomanda(
        state, [&](std::uint64_t) { return CreaProblemiFrazioni(segnoPer).numeratoreAtteso; });
}

BENCHMARK(FrazioniPerDomanda)->UseManualTime()->Iterations(100000);

}  // namespace

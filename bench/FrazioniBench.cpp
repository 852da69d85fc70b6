/*
 * Times the creation of one fractions question per iteration; the multiplication sign is built
 * once, outside the timed call.
 */
#include "Misura.h"
#include "exercises/EserciziFrazioni.h"

namespace {

void FrazioniPerDomanda(benchmark::State& state) {
    const QString segnoPer = QStringLiteral("x");
    MisuraPerDomanda(state, [&](SorgenteCasuale& sorgente, std::uint64_t) {
        return CreaProblemiFrazioni(sorgente, segnoPer).numeratoreAtteso;
    });
}

BENCHMARK(FrazioniPerDomanda)->UseManualTime()->Iterations(100000);

}  // namespace

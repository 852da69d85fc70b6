/*
 * Times the creation of one signed-number question per iteration, in five benchmarks that differ
 * only in the letter handed to the generator. The letter becomes a QString once, before the loop,
 * so its conversion stays out of the times.
 */
#include "Misura.h"
#include "exercises/NumeriRelativi.h"

namespace {

void NumeriRelativiPerDomanda(benchmark::State& state, const char* operazione) {
    const QString lettera = QString::fromLatin1(operazione);
    MisuraPerDomanda(state, [&lettera](SorgenteCasuale& sorgente, std::uint64_t) {
        return CreaProblemi_NumRelativiSomme(sorgente, lettera).atteso;
    });
}

BENCHMARK_CAPTURE(NumeriRelativiPerDomanda, S, "S")->UseManualTime()->Iterations(100000);
BENCHMARK_CAPTURE(NumeriRelativiPerDomanda, D, "D")->UseManualTime()->Iterations(100000);
BENCHMARK_CAPTURE(NumeriRelativiPerDomanda, M, "M")->UseManualTime()->Iterations(100000);
BENCHMARK_CAPTURE(NumeriRelativiPerDomanda, Q, "Q")->UseManualTime()->Iterations(100000);
BENCHMARK_CAPTURE(NumeriRelativiPerDomanda, P, "P")->UseManualTime()->Iterations(100000);

}  // namespace

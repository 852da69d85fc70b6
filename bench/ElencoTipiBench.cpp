#include <string>

#include "Misura.h"
#include "shell/ElencoTipi.h"

namespace {

// One question drawn through the kind's services, its record made with it.
void EstraiPerDomanda(benchmark::State& state, const ServiziTipo* servizi, int sottotipo) {
    MisuraPerDomanda(state, [&](SorgenteCasuale& sorgente, std::uint64_t) {
        return servizi->estrai(sottotipo, sorgente).numeri.size();
    });
}

// Every kind of the list and every sub-kind it draws, as "Estrai/<key>/<sub-kind>/<its
// menu entry>": a new kind is measured without a file of its own.
const bool registrati = [] {
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        if (!descrittore->servizi) {
            continue;
        }
        for (const int sottotipo : descrittore->servizi->sottotipi) {
            std::string nome =
                std::string("Estrai/") + descrittore->chiave + "/" + std::to_string(sottotipo);
            if (const VoceTipo* voce = descrittore->VoceDel(sottotipo)) {
                nome += std::string("/") + voce->nome;
            }
            benchmark::RegisterBenchmark(nome.c_str(), EstraiPerDomanda, descrittore->servizi,
                                         sottotipo)
                ->UseManualTime()
                ->Iterations(20000);
        }
    }
    return true;
}();

}  // namespace

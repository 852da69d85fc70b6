#pragma once

#include <cstdint>
#include <cstdlib>

#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// The questions of a run as the listening script knows them beforehand: the program it
// drives (orbeda_ascolto) and the program that writes its script (orbeda_copione) draw
// from sources of the same seed, and the one reseed at start-up mixes the same fixed
// value in place of the clock, so that one seed gives both the same questions in the
// same order.
class OrologioRiproducibile : public OrologioDiSistema {
  public:
    double IstantePerRimescolare() override { return 36000.0; }
};

struct AmbienteRiproducibile {
    explicit AmbienteRiproducibile(std::uint64_t seme) : sorgente(seme) {}

    SorgenteMescolata sorgente;
    OrologioRiproducibile orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

// The seed of the run: ORBEDA_SEME, 1 when it is not set.
inline std::uint64_t SemeDelGiro() {
    const char* seme = std::getenv("ORBEDA_SEME");
    return seme ? std::strtoull(seme, nullptr, 10) : 1;
}

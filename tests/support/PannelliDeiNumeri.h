#pragma once

#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloFrazioni.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"
#include "scoring/PannelloEsercizio.h"

// The real panels of the number kinds and of the powers, for a BancoCiclo; the
// monomials get its test panel. Header only: the programs that link the exercises
// include it, the others need not.
inline PannelloEsercizio* PannelloDeiNumeri(TipoEsercizio tipo, QWidget* genitore) {
    using enum TipoEsercizio;
    switch (tipo) {
        case Tabelline:
            return new PannelloTabelline(genitore);
        case MinimoComuneMultiplo:
        case MassimoComunDivisore:
            return new PannelloMinimoMassimo(tipo, genitore);
        case NumeriRelativi:
            return new PannelloNumeriRelativi(genitore);
        case Equivalenze:
            return new PannelloEquivalenze(genitore);
        case InsiemiNumerici:
            return new PannelloInsiemiNumerici(genitore);
        case CriteriDivisibilita:
            return new PannelloCriteriDivisibilita(genitore);
        case ProprietaPotenze:
            return new PannelloPotenze(genitore);
        case Frazioni:
            return new PannelloFrazioni(genitore);
        case Monomi:
            break;
    }
    return nullptr;
}

/*
 * Maps an exercise kind to a newly allocated panel of the matching class, so that callers handle
 * just the common PannelloEsercizio type.
 */
#include "shell/Pannelli.h"

#include "algebra/PannelloMonomi.h"
#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloFrazioni.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"

PannelloEsercizio* CreaPannello(TipoEsercizio tipo, QWidget* genitore) {
    using enum TipoEsercizio;
    // With no default branch, compilers that check enumeration switches can warn about a kind
    // added without a panel.
    switch (tipo) {
        case ProprietaPotenze:
            return new PannelloPotenze(genitore);
        // Two kinds share one class, which is told by its first argument which of them to serve.
        case MinimoComuneMultiplo:
        case MassimoComunDivisore:
            return new PannelloMinimoMassimo(tipo, genitore);
        case Frazioni:
            return new PannelloFrazioni(genitore);
        case InsiemiNumerici:
            return new PannelloInsiemiNumerici(genitore);
        case CriteriDivisibilita:
            return new PannelloCriteriDivisibilita(genitore);
        case Monomi:
            return new PannelloMonomi(genitore);
        case Tabelline:
            return new PannelloTabelline(genitore);
        case Equivalenze:
            return new PannelloEquivalenze(genitore);
        case NumeriRelativi:
            return new PannelloNumeriRelativi(genitore);
    }
    // Reached only by a value outside the enumeration, which callers must exclude beforehand, as
    // TipoValido does for indices.
    Q_UNREACHABLE();
    return nullptr;
}

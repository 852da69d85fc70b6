#include "shell/Pannelli.h"

#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"

PannelloEsercizio* CreaPannello(TipoEsercizio tipo, QWidget* genitore) {
    using enum TipoEsercizio;
    switch (tipo) {
        case ProprietaPotenze:
            return new PannelloPotenze(genitore);
        case InsiemiNumerici:
            return new PannelloInsiemiNumerici(genitore);
        case CriteriDivisibilita:
            return new PannelloCriteriDivisibilita(genitore);
        case Tabelline:
            return new PannelloTabelline(genitore);
        default:
            return new PannelloVuoto(tipo, genitore);
    }
}

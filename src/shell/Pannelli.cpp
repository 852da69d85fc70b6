#include "shell/Pannelli.h"

#include "algebra/PannelloMonomi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"

PannelloEsercizio* CreaPannello(TipoEsercizio tipo, QWidget* genitore) {
    using enum TipoEsercizio;
    switch (tipo) {
        case ProprietaPotenze:
            return new PannelloPotenze(genitore);
        case Monomi:
            return new PannelloMonomi(genitore);
        case Tabelline:
            return new PannelloTabelline(genitore);
        default:
            return new PannelloVuoto(tipo, genitore);
    }
}

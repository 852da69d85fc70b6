#include "shell/Pannelli.h"

#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"

PannelloEsercizio* CreaPannello(int tipo, QWidget* genitore) {
    switch (tipo) {
        case 0:
            return new PannelloPotenze(genitore);
        case 7:
            return new PannelloTabelline(genitore);
        default:
            return new PannelloVuoto(tipo, genitore);
    }
}

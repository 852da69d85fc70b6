#pragma once

#include "scoring/PannelloEsercizio.h"
#include "shell/ElencoTipi.h"

// The real panels of every kind but the monomials, for a BancoCiclo; the monomials get
// its stand-in panel. Header only: the programs that link the shell include it, the
// others need not.
inline PannelloEsercizio* PannelloDeiNumeri(TipoEsercizio tipo, QWidget* genitore) {
    return tipo == TipoEsercizio::Monomi ? nullptr : CreaPannello(tipo, genitore);
}

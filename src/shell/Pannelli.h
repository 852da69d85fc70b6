#pragma once

#include "scoring/PannelloEsercizio.h"

// The panel of an exercise kind.
PannelloEsercizio* CreaPannello(TipoEsercizio tipo, QWidget* genitore);

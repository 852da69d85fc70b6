#pragma once

#include "scoring/PannelloEsercizio.h"

// The panel of an exercise kind, 0..9.
PannelloEsercizio* CreaPannello(int tipo, QWidget* genitore);

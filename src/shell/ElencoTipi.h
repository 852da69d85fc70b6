#pragma once

#include <QString>
#include <span>

#include "scoring/Descrittore.h"
#include "scoring/Riepilogo.h"

// The list of the exercise kinds, in the order of the "Esercizi" menu. The menu, the
// panels of the main window, the summary, the tests and the benchmarks walk it; a new
// kind is one more line in it.
std::span<const DescrittoreTipo* const> ElencoTipi();

// The kind's descriptor and its row of the kind table.
const DescrittoreTipo& DescrittoreDel(TipoEsercizio tipo);
const InfoTipo& InfoDelTipo(TipoEsercizio tipo);
// The kind's panel, made by its descriptor.
PannelloEsercizio* CreaPannello(TipoEsercizio tipo, QWidget* genitore);

// The kind and sub-kind as the menu names it: "Equivalenze – lunghezza: metro",
// "Calcolo del m.c.m."; a sub-kind no entry chooses, the kind as its menu names it.
QString NomeVoce(const VoceEsercizio& voce);

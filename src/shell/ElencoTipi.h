#pragma once

#include <QString>
#include <optional>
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

// A record read from text (InJson's object), checked as a drawn one would be: its
// format, its kind, its sub-kind and its numbers. Nothing, with the reason in Italian,
// for a record that could not have been drawn.
std::optional<DomandaRegistrata> LeggiDomanda(const QJsonObject& oggetto, QString* motivo);

// The kind and sub-kind as the menu names it: "Equivalenze – lunghezza: metro",
// "Calcolo del m.c.m."; a sub-kind no entry chooses, the kind as its menu names it.
QString NomeVoce(const VoceEsercizio& voce);

// The kind as the "Esercizi" menu names it: its own menu, or its one entry ("Tabelline",
// "Esercizi sulle frazioni").
QString NomeTipo(const DescrittoreTipo& descrittore);

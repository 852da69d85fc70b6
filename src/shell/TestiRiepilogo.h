#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "scoring/Riepilogo.h"
#include "shell/ElencoTipi.h"

// The texts of the summary of the session, the same in its window and on paper.

// Who, since when and for how long: "Alunno: ANNA", "Inizio: 22/12/26, 10:00",
// "Tempo di esercizio: 25 minuti".
QStringList TestiIntestazione(const Riepilogo& riepilogo, int secondiTrascorsi);

// The table of the kinds: its column headers, and the cells of a row or of the total.
const QStringList& ColonneRighe();
QStringList CelleRiga(const RigaRiepilogo& riga);
// A practice's row, just before the total: its questions are in the rows of their kinds.
QStringList CellePratica(const RigaPratica& pratica);
QStringList CelleTotale(const RigaRiepilogo& totale);

// Whether a cell holds a count or a percentage, which stand aligned on the right.
bool CellaNumerica(const QString& cella);

// The list of the wrong answers: its column headers and the cells of an entry.
const QStringList& ColonneErrori();
QStringList CelleErrore(const ErroreRiepilogo& errore);
// What the list says above it: how many it shows, and the older ones dropped.
QString TestoErrori(const Riepilogo& riepilogo);

// One kind's pair of bars in the chart.
struct BarreGrafico {
    QString nome;
    int esatte = 0;
    int errate = 0;
};
std::vector<BarreGrafico> BarreDelRiepilogo(const Riepilogo& riepilogo);
// The chart's numbers in words, for screen readers.
QString DescrizioneGrafico(const std::vector<BarreGrafico>& barre);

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
// The same on paper: "Alunno: ANNA    Classe: 2ª B" (the class when one was typed),
// "Data: 22/12/2026    Inizio: 10:00    Fine: 10:25    Tempo di esercizio: 25 minuti".
QStringList TestiIntestazioneCarta(const Riepilogo& riepilogo, int secondiTrascorsi,
                                   const QString& classe);
// The exercises of the menu the session has not practised, by their names, the entries of
// a kind's own menu after its name: "Numeri relativi: Prodotti, Divisioni".
QStringList NonSvolti(const Riepilogo& riepilogo);

// The table of the kinds: its column headers, and the cells of a row or of the total.
const QStringList& ColonneRighe();
QStringList CelleRiga(const RigaRiepilogo& riga);
// A practice's row, just before the total: its questions are in the rows of their kinds.
QStringList CellePratica(const RigaPratica& pratica);
QStringList CelleTotale(const RigaRiepilogo& totale);
// The table as the session has it, the practices and the total included, with a column
// of the hints asked for where suggerimenti: the window has it once the session has a
// hint; paper, which has no room for it, says them under the table.
bool ConSuggerimenti(const Riepilogo& riepilogo);
QStringList ColonneTabella(bool suggerimenti);
std::vector<QStringList> RigheTabella(const Riepilogo& riepilogo, bool suggerimenti);
// "Suggerimenti chiesti: Tabelline – Moltiplicazioni: 2; Calcolo del m.c.m.: 1."; empty
// without any.
QString TestoSuggerimenti(const Riepilogo& riepilogo);

// Whether a cell holds a count or a percentage, which stand aligned on the right.
bool CellaNumerica(const QString& cella);

// The list of the wrong answers: its column headers and the cells of an entry. A cell is
// written as mathematics, as the kind writes it on paper (rich text: "(−8)<sup>2</sup>",
// "−4/9", "0,11 kg", "N, Z, Q"), and heard in words; numbers and measures stand on the
// right, sets and texts on the left.
const QStringList& ColonneErrori();
struct CellaErrore {
    QString testo;
    QString lettura;
    bool numerica = false;
};
std::vector<CellaErrore> CelleErrore(const ErroreRiepilogo& errore);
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

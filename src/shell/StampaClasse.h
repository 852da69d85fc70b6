#pragma once

#include "quaderno/RiepilogoClasse.h"

class QPrinter;

// The class summary on paper: A4 landscape, the table of the pupils and kinds, who needs
// attention and the files not read; a class of 30 on one page.
void PreparaStampanteClasse(QPrinter& stampante);
// Prints the summary; the number of pages printed.
int StampaClasse(QPrinter& stampante, const RiepilogoClasse& riepilogo);

// The kind as the menu names it.
QString NomeDelTipo(TipoEsercizio tipo);
// The columns of the table, and the cells of a pupil's row as the window and the paper
// show them: the pupil, the last session, the answers, the share right (all and in the
// last 7 days), the questions in the review and due today, then each kind practised.
QStringList ColonneClasse(const RiepilogoClasse& riepilogo);
// "1 quaderno letto", "30 quaderni letti"; with the files not read, ", 1 non letto".
QString QuaderniLetti(const RiepilogoClasse& riepilogo, bool ancheNonLetti);
QStringList CelleAlunno(const RiepilogoClasse& riepilogo, const AlunnoClasse& alunno);
// What sorts a cell of the column: its number, or -1 where it has none.
double ChiaveCella(const RiepilogoClasse& riepilogo, const AlunnoClasse& alunno, int colonna);
// The lines of who needs attention, and of the files not read.
QStringList TestiDaSeguire(const RiepilogoClasse& riepilogo);
QStringList TestiNonLetti(const RiepilogoClasse& riepilogo);

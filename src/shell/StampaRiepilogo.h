#pragma once

#include "scoring/Riepilogo.h"

class QPrinter;

// The summary on paper, laid out for A4: who, since when and for how long, the table
// of the kinds, the chart and the list of the wrong answers; the pupil's name heads
// every page and its number closes it.

// A4 upright with its margins, and the document's name; where it prints is left to
// the printer and to the print dialog.
void PreparaStampante(QPrinter& stampante, const Riepilogo& riepilogo);
// Prints the summary; the number of pages printed.
// The class, when the teacher typed one in the window, heads the summary with the name.
int StampaRiepilogo(QPrinter& stampante, const Riepilogo& riepilogo, int secondiTrascorsi,
                    const QString& classe = QString());

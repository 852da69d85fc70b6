#pragma once

#include <QString>

#include "scoring/StatoPartita.h"
#include "toolkit/Casuale.h"

// What the answer cycle lends a kind while it draws a question or judges an answer:
// the program's random source, which every question is drawn from; and for a kind
// whose verdict step does more than show a label (refreshes the score at its own
// moment, writes the notice band, holds the verdict for a while, moves on by itself)
// the means to do it, never through the main window.
class ServiziCiclo {
  public:
    virtual ~ServiziCiclo() = default;
    virtual const StatoPartita& Stato() const = 0;
    // The program's random source, seeded once at start-up.
    virtual SorgenteCasuale& Casuale() = 0;
    // The kind's score labels and the progress notice.
    virtual void AggiornaPunteggio() = 0;
    // The notice band.
    virtual void Avviso(const QString& testo) = 0;
    // Shows the window as it is now and waits, through the clock, for the hundredths
    // of a second; the pupil's input meanwhile is dropped.
    virtual void Aspetta(float centesimi) = 0;
    // "Prossima domanda" of the kind: the panel reopened with a new question.
    virtual void ProssimaDomanda() = 0;
};

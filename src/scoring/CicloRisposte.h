#pragma once

#include <QString>
#include <array>

#include "scoring/Dialoghi.h"
#include "scoring/PannelloEsercizio.h"
#include "scoring/PannelloPremio.h"
#include "scoring/StatoPartita.h"

// What the answer cycle needs of the main window.
class FinestraEsercizi {
  public:
    virtual ~FinestraEsercizi() = default;
    // The notice band.
    virtual void Avviso(const QString& testo) = 0;
    // The status line.
    virtual void ScriviEsercizio(const QString& testo) = 0;
    // Shows the window as it is and waits through the clock, dropping the pupil's input.
    virtual void Aspetta(float centesimi) = 0;
};

// The hand-over of a judged answer to the cups.
struct Consegna {
    QString NomeEsercizio;
    QString Complimento;
    int PannelloRitorno = 0;
};

Consegna ConsegnaDelTipo(const PannelloEsercizio& pannello, int serie);

// The confirm and next-question cycle shared by every kind, with the cups it awards.
class CicloRisposte {
  public:
    CicloRisposte(StatoPartita& stato, Dialoghi& dialoghi, FinestraEsercizi& finestra,
                  std::array<PannelloEsercizio*, NumeroTipi> pannelli, PannelloPremio& premio,
                  ColonnaCoppe& colonna);

    // Switches to the kind's panel (the award panel and every other one hidden),
    // refreshes its score and draws its first question.
    void Esercizio(int tipo);
    // "Conferma" of the kind (also Enter in the fields that confirm).
    void Conferma(int tipo);
    // The click of the kind's "Prossima domanda".
    void cmdProssima_Click(int tipo);
    // The next question of the kind: its panel reopened, a new question drawn; a kind
    // without that step changes nothing.
    void ProssimaDomanda(int tipo);
    // The kind's score labels and the progress notice.
    void AggiornaPunteggio(int tipo);

  private:
    class Servizi;
    PannelloEsercizio* Pannello(int tipo) const;
    void PassoCoppa(const Consegna& consegna);
    // "CONTINUA" on the award panel: back to the panel that won the cup.
    void cmdContinua_Click(int pannello);

    StatoPartita& stato_;
    Dialoghi& dialoghi_;
    FinestraEsercizi& finestra_;
    std::array<PannelloEsercizio*, NumeroTipi> pannelli_;
    PannelloPremio& premio_;
    ColonnaCoppe& colonna_;
};

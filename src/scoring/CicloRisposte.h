#pragma once

#include <QString>
#include <array>

#include "scoring/Dialoghi.h"
#include "scoring/FonteDomande.h"
#include "scoring/PannelloEsercizio.h"
#include "scoring/PannelloPremio.h"
#include "scoring/Riepilogo.h"
#include "scoring/StatoPartita.h"
#include "toolkit/Casuale.h"

class QStackedWidget;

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
    TipoEsercizio Ritorno;
};

Consegna ConsegnaDelTipo(const PannelloEsercizio& pannello, int serie);
// A cup won in a practice: its name and compliment, back to the question it gives next.
Consegna ConsegnaDellaFonte(const FonteDomande& fonte, int serie, TipoEsercizio ritorno);

// The confirm and next-question cycle shared by every kind, with the cups it awards.
// The panels of the kinds and the award panel are pages of one stack: the one in front
// is the only one shown.
class CicloRisposte {
  public:
    // The questions are drawn from casuale, which the cycle borrows from its owner.
    CicloRisposte(StatoPartita& stato, Dialoghi& dialoghi, SorgenteCasuale& casuale,
                  FinestraEsercizi& finestra, QStackedWidget& pila,
                  std::array<PannelloEsercizio*, NumeroTipi> pannelli, PannelloPremio& premio,
                  ColonnaCoppe& colonna);

    // Brings the kind's panel to the front, refreshes its score and draws its first
    // question.
    void Esercizio(TipoEsercizio tipo);
    // "Conferma" of the kind (also Enter in the fields that confirm).
    void Conferma(TipoEsercizio tipo);
    // "Prossima domanda" of the kind, and the next question of a kind that moves on
    // by itself: its panel reopened, a new question drawn.
    void ProssimaDomanda(TipoEsercizio tipo);
    // "Come si fa?" of the kind: the worked solution of the question just judged, in
    // a window of its own; the run and the panel stay as they are.
    void ComeSiFa(TipoEsercizio tipo);
    // "Suggerimento" of the kind, while its question is open: the steps of the worked
    // solution that do not give the answer away, in a window of their own; the question
    // stays open and the run as it is.
    void Suggerimento(TipoEsercizio tipo);
    // The kind's score labels and the progress notice.
    void AggiornaPunteggio(TipoEsercizio tipo);

    // A practice of given questions: its first question posed at once (false, and no
    // practice, when it has none), each next one from it until it is over, left, or a
    // kind is opened on its own.
    bool IniziaFonte(FonteDomande& fonte);
    void LasciaFonte();
    FonteDomande* Fonte() const { return fonte_; }

    // The summary of the session, which counts every verdict of the cycle.
    Riepilogo& RiepilogoSessione() { return riepilogo_; }
    const Riepilogo& RiepilogoSessione() const { return riepilogo_; }

  private:
    class Servizi;
    PannelloEsercizio* Pannello(TipoEsercizio tipo) const;
    Premio PassoCoppa(const Consegna& consegna);
    // The practice's next question, posed in its kind's panel brought to the front.
    bool PoniDallaFonte();
    // "CONTINUA" on the award panel: back to the panel that won the cup.
    void Continua(TipoEsercizio ritorno);

    StatoPartita& stato_;
    Dialoghi& dialoghi_;
    SorgenteCasuale& casuale_;
    FinestraEsercizi& finestra_;
    QStackedWidget& pila_;
    std::array<PannelloEsercizio*, NumeroTipi> pannelli_;
    PannelloPremio& premio_;
    ColonnaCoppe& colonna_;
    Riepilogo riepilogo_;
    FonteDomande* fonte_ = nullptr;
    // The practice's question last posed, and its panel.
    PannelloEsercizio* posta_ = nullptr;
    std::optional<DomandaRegistrata> domandaPosta_;
    int poste_ = 0;  // questions of practices posed in the run
    // For each kind, the question (by DomandeCreate) whose hint the summary counted last.
    std::array<int, NumeroTipi> suggerite_{};
};

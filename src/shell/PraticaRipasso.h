#pragma once

#include <functional>

#include "scoring/Dialoghi.h"
#include "scoring/FonteDomande.h"
#include "scoring/Ripasso.h"
#include "scoring/SerieMista.h"
#include "shell/ElencoTipi.h"
#include "toolkit/Casuale.h"

// "Ripasso degli errori" as the main window runs it: the answer cycle takes its questions
// from the list of the session's mistakes (Ripasso), each posed again from its record in
// its own kind's panel, or, where the list asks for one to come between, drawn new from
// the program's random source. The list lives on when the review is left, for the next.
class PraticaRipasso : public FonteDomande {
  public:
    PraticaRipasso(Dialoghi& dialoghi, ElencoDescrittori elenco, SorgenteCasuale& casuale,
                   Riepilogo& riepilogo);

    Ripasso& Lista() { return lista_; }
    const Ripasso& Lista() const { return lista_; }
    // What follows the message that the review is over: the window goes back to the kind
    // practised before it.
    void ImpostaFine(std::function<void()> fine) { fine_ = std::move(fine); }
    // Told of every verdict on a question of the review once the list has judged it: the
    // pupil's notebook keeps its own boxes across days.
    void ImpostaVerdetto(std::function<void(const DomandaRegistrata&, bool giusta)> verdetto) {
        verdetto_ = std::move(verdetto);
    }
    // The message of a review with nothing (more) to ask.
    void NienteDaRivedere();

    // "Ripasso degli errori".
    QString NomeEsercizio() const override;
    QString FineComplimento() const override;
    std::optional<DomandaRegistrata> Prossima() override;
    // "Ripasso: 3 domande da rivedere".
    QString Avviso() const override;
    // "Ripasso, " and the kind's name as the menu has it.
    QString PrimaDellaDomanda(const DomandaRegistrata& domanda) const override;
    void Contata(const VerdettoRiepilogo& verdetto, const DomandaRegistrata& domanda) override;
    bool Finita() const override;
    void Conclusa() override;

  private:
    Dialoghi& dialoghi_;
    ElencoDescrittori elenco_;
    SorgenteCasuale& casuale_;
    Riepilogo& riepilogo_;
    Ripasso lista_;
    std::function<void()> fine_;
    std::function<void(const DomandaRegistrata&, bool)> verdetto_;
};

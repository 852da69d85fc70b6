#pragma once

#include <QString>
#include <optional>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Riepilogo.h"

// A practice of questions given from outside the kinds (the mixed exercises, a review
// of the wrong answers): while one runs, the answer cycle takes each next question from
// it, in place of the one the panel in front would draw, and poses it in its own kind's
// panel, which it brings to the front. The streak runs across the kinds; the cups, the
// status line and the summary name the practice.
class FonteDomande {
  public:
    virtual ~FonteDomande() = default;
    // The practice as the status line, the cup list and the summary name it.
    virtual QString NomeEsercizio() const = 0;
    // What follows "Hai fatto <streak>" in the compliment of a cup won in it.
    virtual QString FineComplimento() const = 0;
    // The next question; none once the practice has given them all.
    virtual std::optional<DomandaRegistrata> Prossima() = 0;
    // What the notice band says while the question last given is open.
    virtual QString Avviso() const = 0;
    // What a screen reader hears before each question: its kind, as a rule.
    virtual QString PrimaDellaDomanda(const DomandaRegistrata& domanda) const = 0;
    // A verdict on one of its questions, as the summary has counted it, and the question.
    virtual void Contata(const VerdettoRiepilogo& verdetto, const DomandaRegistrata& domanda) = 0;
    // Whether every question has had its verdict: the cycle then lets the practice go
    // and tells it so, once the last verdict shows.
    virtual bool Finita() const = 0;
    virtual void Conclusa() = 0;
};

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "scoring/Dialoghi.h"
#include "scoring/FonteDomande.h"
#include "scoring/SerieMista.h"

// The mixed exercises the pupil (or a code) chose, as the main window runs them: the
// answer cycle takes its questions from here while they last. At the end of a series
// with a count, a box gives the result and the kinds that had wrong answers.
class EserciziMisti : public FonteDomande {
  public:
    EserciziMisti(Dialoghi& dialoghi, ElencoDescrittori elenco);

    // A new series, from its first question; nothing of the one before is kept.
    void Inizia(const SerieMista& serie);
    // The series last begun (none chosen yet: no kinds, ten questions).
    const SerieMista& Serie() const { return serie_; }
    int Date() const { return date_; }
    int Giudicate() const { return giudicate_; }
    int Giuste() const { return giuste_; }
    // The questions answered wrong, in order.
    const std::vector<DomandaRegistrata>& Sbagliate() const { return sbagliate_; }
    // "Esercizi misti finiti: 16 giuste su 20." and the kinds of the wrong answers.
    QString TestoRisultato() const;

    // The review of the wrong answers, where the program has one: the result box then
    // offers it, and Sì hands it the questions answered wrong. Without one the box only
    // says the result.
    using RipassoErrori = std::function<void(const std::vector<DomandaRegistrata>& sbagliate)>;
    void ImpostaRipassoErrori(RipassoErrori ripasso) { ripasso_ = std::move(ripasso); }

    QString NomeEsercizio() const override;
    QString FineComplimento() const override;
    std::optional<DomandaRegistrata> Prossima() override;
    // "Esercizi misti: domanda 4 di 20"; without end, "Esercizi misti: domanda 4".
    QString Avviso() const override;
    // The kind's name as the menu has it.
    QString PrimaDellaDomanda(const DomandaRegistrata& domanda) const override;
    void Contata(const VerdettoRiepilogo& verdetto, const DomandaRegistrata& domanda) override;
    bool Finita() const override;
    // The result box.
    void Conclusa() override;

  private:
    Dialoghi& dialoghi_;
    ElencoDescrittori elenco_;
    SerieMista serie_;
    std::optional<EstrazioneMista> estrazione_;
    int date_ = 0;
    int giudicate_ = 0;
    int giuste_ = 0;
    std::vector<DomandaRegistrata> sbagliate_;
    RipassoErrori ripasso_;
};

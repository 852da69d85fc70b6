#pragma once

#include <array>
#include <vector>

#include "exercises/Potenze.h"
#include "scoring/PannelloEsercizio.h"

class QLabel;
class QLineEdit;

// The properties of powers: the expression laid out as written powers, each
// exponent raised beside its base, and the result typed as one base and exponent.
class PannelloPotenze : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloPotenze(QWidget* genitore);

    void CreaDomanda(ServiziCiclo& servizi) override;
    // The level the menu chose, for the questions from the next one on.
    void ScegliSottotipo(int livello) override { livello_ = static_cast<LivelloPotenze>(livello); }
    void ScegliLivello(LivelloPotenze livello) { ScegliSottotipo(SottotipoDi(livello)); }
    LivelloPotenze Livello() const { return livello_; }
    int ValoreSottotipo() const override { return static_cast<int>(livello_); }
    Esito Verifica() override;
    CampiRisposta CampiDellaRisposta() const override;
    // The power typed and the right one, read as words: "2 all'ottava".
    QString RispostaData() const override;
    QString RispostaCarta() const override;
    QString RispostaAttesa(const Esito& esito) const override;
    QString LetturaSoluzione() const override { return LetturaSoluzionePotenze(domanda_); }
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;

    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    const DomandaPotenze& Domanda() const { return domanda_; }
    // The fields of the answer (element 0) and of the question, the operators (element 0
    // is "="), the parentheses and the right power shown after a wrong answer.
    const std::array<QLineEdit*, 4>& CampiBase() const { return txtBase; }
    const std::array<QLineEdit*, 5>& CampiEsponente() const { return txtEsp; }
    const std::array<QLabel*, 3>& EtichetteOperatore() const { return lblOperatore; }
    const std::vector<ControlliCostruiti::ConIndice<QLabel>>& EtichetteParentesi() const {
        return lblParentesi;
    }
    const std::array<QLabel*, 2>& EtichettePotenzaGiusta() const { return lblProprPot; }

  protected:
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    void Mostra(const DomandaPotenze& domanda);

    // Element 0 is the answer; 1..3 the powers of the question; txtEsp(4) the
    // exponent outside the parentheses.
    std::array<QLineEdit*, 4> txtBase{};
    std::array<QLineEdit*, 5> txtEsp{};
    std::array<QLabel*, 3> lblOperatore{};
    // The parentheses the expression may show, each with its place in the question's
    // parentheses (1 and 3..6).
    std::vector<ControlliCostruiti::ConIndice<QLabel>> lblParentesi;
    std::array<QLabel*, 2> lblProprPot{};
    LivelloPotenze livello_ = LivelloPotenze::Base;
    // The level of the question shown, which a level chosen since does not change.
    LivelloPotenze livelloDomanda_ = LivelloPotenze::Base;
    DomandaPotenze domanda_;
};

// The kind, its menu entries and its panel.
extern const DescrittoreTipo DescrittorePotenze;

#pragma once

#include <array>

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

    void CreaDomanda(const StatoPartita& stato) override;
    Esito Verifica() override;
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;

    const DomandaPotenze& Domanda() const { return domanda_; }

  private:
    // Element 0 is the answer; 1..3 the powers of the question; txtEsp(4) the
    // exponent outside the parentheses.
    std::array<QLineEdit*, 4> txtBase{};
    std::array<QLineEdit*, 5> txtEsp{};
    std::array<QLabel*, 3> lblOperatore{};
    std::array<QLabel*, 7> lblParentesi{};  // 1 and 3..6
    std::array<QLabel*, 2> lblProprPot{};
    DomandaPotenze domanda_;
};

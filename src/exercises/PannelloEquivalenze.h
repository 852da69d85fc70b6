#pragma once

#include "exercises/Equivalenze.h"
#include "scoring/PannelloEsercizio.h"

class QLabel;
class QLineEdit;

// Unit conversions: the quantity with its prefix, the number in the asked prefix
// typed and confirmed; a wrong answer shows the right one with its unit.
class PannelloEquivalenze : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloEquivalenze(QWidget* genitore);

    // A new question in the unit the menu chose; the verdicts and the right answer
    // are hidden, the buttons stay as they are.
    void CreaDomanda(const StatoPartita& stato) override;
    Esito Verifica() override;
    void DopoRispostaMancante(const Esito& esito, ServiziCiclo& servizi) override;
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;

    const DomandaConversione& Domanda() const { return domanda_; }

  protected:
    void SvuotaRisposta() override;

  private:
    QLabel* lblDomanda;         // lblmcm(11)
    QLabel* lblRispostaGiusta;  // lblmcm(10)
    QLineEdit* txtConversione;
    Equivalenze equivalenze_;
    DomandaConversione domanda_;
};

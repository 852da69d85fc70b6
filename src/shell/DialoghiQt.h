#pragma once

#include "scoring/Dialoghi.h"

// The boxes as Qt shows them, with Italian captions on every button whatever
// translations the system has.
class DialoghiQt : public Dialoghi {
  public:
    QString ChiediTesto(const QString& domanda, const QString& titolo) override;
    RispostaMessaggio Messaggio(const QString& testo, const QString& titolo, IconaMessaggio icona,
                                PulsantiMessaggio pulsanti) override;
    void MostraModale(QDialog& finestra) override;
    void MostraSoluzione(const Soluzione& soluzione) override;
};

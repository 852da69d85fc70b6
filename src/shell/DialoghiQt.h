#pragma once

#include "scoring/Dialoghi.h"

class QMessageBox;

// Widens a message box, as it lays itself out, to show its title whole: a window manager
// cuts a title longer than its window, and the title of a box names what is missing.
void LargoPerIlTitolo(QMessageBox& finestra);

// The boxes as Qt shows them, with Italian captions on every button whatever
// translations the system has.
class DialoghiQt : public Dialoghi {
  public:
    QString ChiediTesto(const QString& domanda, const QString& titolo) override;
    RispostaMessaggio Messaggio(const QString& testo, const QString& titolo, IconaMessaggio icona,
                                PulsantiMessaggio pulsanti) override;
    void MostraModale(QDialog& finestra) override;
    void MostraSoluzione(const Soluzione& soluzione) override;
    void MostraSuggerimento(const Soluzione& suggerimento) override;
    QString ScegliFile(SceltaFile scelta, const QString& titolo, const QString& proposto,
                       const QString& filtro) override;
};

#pragma once

#include <QWidget>

#include "scoring/Coppe.h"

// The award panel: the cup won, the congratulations and "CONTINUA".
class PannelloPremio : public QWidget {
    Q_OBJECT
  public:
    explicit PannelloPremio(QWidget* genitore);

    // Shows the award in front of the exercise and remembers the panel to go back to.
    void Mostra(Premio premio, const QString& complimento, int pannelloRitorno);
    int PannelloRitorno() const;
    void FuocoSuContinua();

  signals:
    // "CONTINUA": the panel to bring back.
    void Continua(int pannello);
};

// The column of the cups won in the run.
class ColonnaCoppe : public QWidget {
    Q_OBJECT
  public:
    explicit ColonnaCoppe(QWidget* genitore);

    // Adds the award just counted in the state.
    void Aggiungi(Premio premio, const StatoPartita& statoDopo);

  private:
    void MostraCoppaSpeciale(const QString& immagine, const QString& etichetta, int conteggio);
};

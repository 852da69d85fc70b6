#pragma once

#include <QWidget>
#include <vector>

#include "scoring/Coppe.h"
#include "scoring/TabellaTipi.h"

class Annunciatore;
class QLabel;
class QPushButton;

// The award panel: the cup won, the congratulations and "CONTINUA".
class PannelloPremio : public QWidget {
    Q_OBJECT
  public:
    explicit PannelloPremio(QWidget* genitore);

    // Writes the award and remembers the kind to go back to; the cycle brings the
    // panel to the front.
    void Mostra(Premio premio, const QString& complimento, TipoEsercizio ritorno);
    TipoEsercizio Ritorno() const { return ritorno_; }
    void FuocoSuContinua();
    // Tells a screen reader the award and its congratulations, once the panel is in front.
    void AnnunciaPremio();
    const QString& TestoAnnuncio() const { return annuncio_; }
    // The pictures of the gold cup, the Super Coppa and the Coppa del Mondo, the title,
    // the congratulations and "CONTINUA".
    const std::vector<QWidget*>& Immagini() const { return imCoppa_; }
    const QLabel* Titolo() const { return lblNomeCoppa_; }
    const QLabel* Congratulazioni() const { return lblCommendation_; }
    QPushButton* PulsanteContinua() const { return cmdContinua_; }

  signals:
    // "CONTINUA": the kind to bring back.
    void Continua(TipoEsercizio ritorno);

  private:
    std::vector<QWidget*> imCoppa_;  // gold cup, Super Coppa, Coppa del Mondo
    QLabel* lblNomeCoppa_;
    QLabel* lblCommendation_;
    QPushButton* cmdContinua_;
    Annunciatore* annunciatore_;
    QString annuncio_;
    TipoEsercizio ritorno_ = TipoEsercizio::Tabelline;
};

// The column of the cups won in the run.
class ColonnaCoppe : public QWidget {
    Q_OBJECT
  public:
    explicit ColonnaCoppe(QWidget* genitore);

    // Adds the award just counted in the state.
    void Aggiungi(Premio premio, const StatoPartita& statoDopo);
    // The places of the gold cups in order, the special cups and their counts.
    const std::vector<QWidget*>& ImmaginiOro() const { return imCupOro_; }
    const QWidget* ImmagineMondo() const { return imCupMondo_; }
    const QLabel* NumeroMondo() const { return lblSumWCup_; }
    const QWidget* ImmagineSuper() const { return imCupSuper_; }
    const QLabel* NumeroSuper() const { return lblNumSCup_; }

  private:
    void MostraCoppaSpeciale(QWidget* immagine, QLabel* etichetta, int conteggio);

    QWidget* imCupMondo_;
    QLabel* lblSumWCup_;
    QWidget* imCupSuper_;
    QLabel* lblNumSCup_;
    std::vector<QWidget*> imCupOro_;  // the eight places of the gold cups, in order
};

#pragma once

#include <QWidget>
#include <memory>

#include "quaderno/RiepilogoClasse.h"
#include "scoring/Dialoghi.h"

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QTableWidget;

// The teacher's summary of a class: the folder chosen, every notebook in it read (never
// written or locked), a table of the pupils and kinds sorted by any column, who needs
// attention, the files not read with their reason, "Esporta CSV...", "Stampa..." and
// "Chiudi". Esc closes it.
class frmClasse : public QWidget {
    Q_OBJECT
  public:
    frmClasse(Dialoghi& dialoghi, QWidget* genitore);
    ~frmClasse() override;

    // Asks for the folder, reads it and shows the window; nothing when cancelled.
    void ScegliCartella();
    // Reads the folder, with a progress dialog when it takes more than half a second;
    // false when the teacher stopped it.
    bool Leggi(const QString& cartella);

    const RiepilogoClasse& Riepilogo() const { return riepilogo_; }
    QTableWidget* Tabella() const { return tabella_; }
    QListWidget* DaSeguire() const { return daSeguire_; }
    QListWidget* NonLetti() const { return nonLetti_; }
    QLabel* Cartella() const { return cartella_; }
    QPushButton* EsportaCsv() const { return esporta_; }
    QPushButton* Stampa() const { return stampa_; }
    QPushButton* Chiudi() const { return chiudi_; }
    QPrinter& Stampante();

  private:
    void Mostra();
    void cmdEsportaCsv_Click();
    void cmdStampa_Click();

    Dialoghi& dialoghi_;
    RiepilogoClasse riepilogo_;
    QString percorsoCartella_;
    QLabel* cartella_;
    QTableWidget* tabella_;
    QLabel* titoloDaSeguire_;
    QListWidget* daSeguire_;
    QLabel* titoloNonLetti_;
    QListWidget* nonLetti_;
    QPushButton* esporta_;
    QPushButton* stampa_;
    QPushButton* chiudi_;
    std::unique_ptr<QPrinter> stampante_;
};

#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "scoring/Dialoghi.h"
#include "scoring/Riepilogo.h"

class GraficoRiepilogo;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;

// The window of the summary of the session: who practises and since when, the table of
// the kinds with its total, the bar chart, the wrong answers, "Ripassa gli errori",
// "Stampa..." and "Chiudi".
// It is no modal window: the pupil goes on answering while it stands open, and its
// figures follow every verdict. Esc closes it.
class frmRiepilogo : public QWidget {
    Q_OBJECT
  public:
    frmRiepilogo(const Riepilogo& riepilogo, Dialoghi& dialoghi, QWidget* genitore);
    ~frmRiepilogo() override;

    // Who practises, since when and for how long.
    const QLabel* Alunno() const { return alunno_; }
    const QLabel* Inizio() const { return inizio_; }
    const QLabel* Tempo() const { return tempo_; }
    QTableWidget* Tabella() const { return tabella_; }
    QTableWidget* Errori() const { return errori_; }
    GraficoRiepilogo* Grafico() const { return grafico_; }
    QScrollArea* AreaGrafico() const { return areaGrafico_; }
    QLabel* TestoErrori() const { return testoErrori_; }
    QPushButton* Ripassa() const { return ripassa_; }
    QPushButton* Stampa() const { return stampa_; }
    QPushButton* Chiudi() const { return chiudi_; }
    // The class the teacher may type, for the paper only; it lasts as long as the window.
    QLineEdit* Classe() const { return classe_; }
    // The name the print dialog suggests for a PDF: the pupil, the date and the time.
    QString NomeSuggerito() const;
    // The printer the print dialog sets up; made on the first "Stampa...".
    QPrinter& Stampante();
    // The rows of the pupil's notebook, per kind, while one is open; none hides them.
    void ImpostaQuaderno(std::function<std::vector<QStringList>()> righe);
    QTableWidget* Quaderno() const { return quaderno_; }

  signals:
    // "Ripassa gli errori": the review of the mistakes, in the main window.
    void RipassoRichiesto();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void Aggiorna();
    void AggiornaTempo();
    void AdattaAlContenuto();
    void cmdStampa_Click();

    const Riepilogo& riepilogo_;
    Dialoghi& dialoghi_;
    QLabel* alunno_;
    QLabel* inizio_;
    QLabel* tempo_;
    QTableWidget* tabella_;
    QScrollArea* areaGrafico_;
    GraficoRiepilogo* grafico_;
    QLabel* testoErrori_;
    QTableWidget* errori_;
    QWidget* didascaliaQuaderno_;
    QTableWidget* quaderno_;
    std::function<std::vector<QStringList>()> righeQuaderno_;
    QPushButton* ripassa_;
    QPushButton* stampa_;
    QPushButton* chiudi_;
    QLineEdit* classe_;
    // The file the last print went to, if it went to one.
    QString ultimoFile_;
    QTimer* orologio_;
    std::unique_ptr<QPrinter> stampante_;
};

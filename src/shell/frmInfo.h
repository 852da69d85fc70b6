/*
 * Declares a dialog that paints its own background and gives out its title and version labels for
 * reading only.
 */
#pragma once

#include <QDialog>

class QLabel;

// The about window: the program's name and version.
class frmInfo : public QDialog {
    Q_OBJECT
  public:
    explicit frmInfo(QWidget* genitore = nullptr);

    const QLabel* EtichettaTitolo() const { return titolo_; }
    const QLabel* EtichettaVersione() const { return versione_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QLabel* titolo_;
    QLabel* versione_;
};

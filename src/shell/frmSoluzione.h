#pragma once

#include <QDialog>

#include "toolkit/Soluzione.h"

class QLabel;
class QListWidget;
class QPushButton;

// "Come si fa?": the worked solution of one question. The title above, then one line of
// a list for each step, its rich text whole (wrapped to the window's width, the list
// scrolling where the steps are many), and "Chiudi". A screen reader goes through the
// steps line by line with the arrow keys and reads each in its words. Esc and Enter
// close the window. It stands beside the window that asked for it, not over its question.
class frmSoluzione : public QDialog {
    Q_OBJECT
  public:
    explicit frmSoluzione(const Soluzione& soluzione, QWidget* genitore = nullptr);

    QLabel* Titolo() const { return lblTitolo; }
    QListWidget* Passaggi() const { return lstPassaggi; }
    QPushButton* Chiudi() const { return cmdChiudi; }

  private:
    // As wide as the longest step needs, within the screen; as tall as all the steps
    // need, within the screen, the list scrolling beyond. The height the list's steps
    // need, its frame with them, comes back in altezzaPassaggi.
    QSize DimensioneAdatta(int& altezzaPassaggi) const;
    void MettiAccanto(const QWidget* genitore);

    QLabel* lblTitolo;
    QListWidget* lstPassaggi;
    QPushButton* cmdChiudi;
};

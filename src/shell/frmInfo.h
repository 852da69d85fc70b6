#pragma once

#include <QDialog>

// The about window: the program's name and version.
class frmInfo : public QDialog {
    Q_OBJECT
  public:
    explicit frmInfo(QWidget* genitore = nullptr);

  protected:
    void paintEvent(QPaintEvent* evento) override;
};

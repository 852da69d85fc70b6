#pragma once

#include <QString>
#include <QWidget>

// A stretched vector picture, as the cups are drawn.
class Immagine : public QWidget {
    Q_OBJECT
  public:
    explicit Immagine(const QString& risorsa, QWidget* genitore = nullptr);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QString risorsa_;
};

#pragma once

#include <QLabel>

// A label whose appearance screen readers announce, as a verdict must be: to them it
// is a notification, which they read out as soon as it shows, and its name is its text.
class EtichettaAnnuncio : public QLabel {
    Q_OBJECT
  public:
    EtichettaAnnuncio(const QString& testo, QWidget* genitore);
};

#pragma once

#include <QLabel>

// A label whose appearance screen readers announce, as a verdict must be: to them it
// is a notification, which they read out as soon as it shows, with its name (its text)
// and its description (what the ear needs beside the text, such as the right answer).
class EtichettaAnnuncio : public QLabel {
    Q_OBJECT
  public:
    EtichettaAnnuncio(const QString& testo, QWidget* genitore);
};

// What a panel says to a screen reader without the pupil moving: a new question, an
// award. It is a notification nobody sees; each Annuncia shows it anew with its text,
// and the reader speaks it after whatever it was saying, in the order the program
// announced. A panel that is not shown announces nothing.
class Annunciatore : public EtichettaAnnuncio {
    Q_OBJECT
  public:
    explicit Annunciatore(QWidget* genitore);

    void Annuncia(const QString& testo);
};

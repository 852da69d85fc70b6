#pragma once

#include <QElapsedTimer>
#include <QLabel>

class QTimer;

// A label whose appearance screen readers announce, as a verdict must be: to them it
// is a notification, which they read out as soon as it shows, with its name (its text)
// and its description (what the ear needs beside the text, such as the right answer).
class EtichettaAnnuncio : public QLabel {
    Q_OBJECT
  public:
    EtichettaAnnuncio(const QString& testo, QWidget* genitore);
};

// What a panel says to a screen reader without the pupil moving: a new question, an
// award. It is a notification nobody sees, shown anew with its text for each
// announcement; the reader speaks it after whatever it was saying.
//
// A screen reader sent more news at once than it can keep up with drops the
// notifications among them (Orca past fifty waiting), and redrawing a question sends
// dozens: the announcement leaves through the event loop once the reader has caught up,
// a moment after it is asked for (at least 0,3 s, at most 2 s, until the reader has
// asked about the rest and gone quiet). A newer announcement takes the place of one
// still waiting, and a panel that is no longer shown by then announces nothing.
class Annunciatore : public EtichettaAnnuncio {
    Q_OBJECT
  public:
    explicit Annunciatore(QWidget* genitore);

    void Annuncia(const QString& testo);
    // The text still waiting to be announced; empty once it has been.
    const QString& InAttesa() const { return inAttesa_; }

    // How long an announcement waits at least; tests set no wait, and the announcement
    // leaves at the next turn of the event loop.
    static void ImpostaRitardo(int millisecondi);

  private:
    void Mostra();

    QTimer* timer_;
    QElapsedTimer richiesta_;
    QString inAttesa_;
};

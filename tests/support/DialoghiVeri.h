#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "shell/DialoghiQt.h"

// The program's boxes as Qt shows them, modal and real; only the name prompt is
// answered by the test. Header only: the test programs of the shell link the Qt
// boxes, the others need not.
class DialoghiVeri : public DialoghiQt {
  public:
    QString ChiediTesto(const QString&, const QString&) override { return nome; }
    QString nome = QStringLiteral("anna");
};

// Input as the system hands it out, through the window the control lies in: a modal
// box in front blocks it, and an input filter of the application sees it.
inline void ClicVero(QWidget* controllo) {
    QWidget* finestra = controllo->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      controllo->mapTo(finestra, controllo->rect().center()));
}
inline void TastoVero(QWidget* finestra, Qt::Key tasto) {
    QTest::keyClick(finestra->windowHandle(), tasto);
}

// The button with that caption among the box's.
inline QPushButton* PulsanteConTesto(QWidget* scatola, const QString& testo) {
    for (QPushButton* pulsante : scatola->findChildren<QPushButton*>()) {
        if (pulsante->text() == testo) {
            return pulsante;
        }
    }
    return nullptr;
}

// Looks out for a modal box from inside whatever event loop runs (a wait, another
// box), and hands each new one to the action once it stands in front; a box that
// opens while the action runs on another is handed over too. A box still open a
// while after its action is one that the answer did not reach: it is closed, so
// that the test goes on, and counted.
class Sentinella : public QObject {
  public:
    explicit Sentinella(std::function<void(QWidget*)> azione, int millisecondiPerRispondere = 1500)
        : azione_(std::move(azione)), limite_(millisecondiPerRispondere) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Guarda(); });
        timer_.start();
    }

    int aperte = 0;         // boxes seen
    int senzaRisposta = 0;  // boxes that had to be closed

  private:
    void Guarda() {
        QWidget* scatola = QApplication::activeModalWidget();
        if (!scatola || !scatola->isVisible()) {
            return;
        }
        std::erase_if(viste_, [](const QPointer<QWidget>& vista) { return vista.isNull(); });
        for (const QPointer<QWidget>& vista : viste_) {
            if (vista == scatola) {
                return;
            }
        }
        viste_.emplace_back(scatola);
        ++aperte;
        // Answered outside this slot: a timer is never handed out again while its
        // own slot runs, and the answer may open another box meanwhile.
        QTimer::singleShot(0, this,
                           [this, guardia = QPointer<QWidget>(scatola)] { Rispondi(guardia); });
    }

    void Rispondi(QPointer<QWidget> guardia) {
        if (!guardia) {
            return;
        }
        azione_(guardia);
        // The answer has its effect once the loop runs: the box's own loop ends then.
        QDeadlineTimer scadenza(limite_);
        while (guardia && guardia->isVisible() && !scadenza.hasExpired()) {
            QTest::qWait(5);
        }
        if (guardia && guardia->isVisible()) {
            ++senzaRisposta;
            guardia->close();
        }
    }

    std::function<void(QWidget*)> azione_;
    int limite_;
    QTimer timer_;
    std::vector<QPointer<QWidget>> viste_;
};

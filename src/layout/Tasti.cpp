#include "layout/Tasti.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "toolkit/Caratteri.h"

namespace {

// Drops Enter (the key code 13 of either key) and calls the action instead.
class GancioInvio : public QObject {
  public:
    GancioInvio(QObject* genitore, std::function<void()> azione, std::function<bool()> quando)
        : QObject(genitore), azione_(std::move(azione)), quando_(std::move(quando)) {}

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress && (!quando_ || quando_())) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                azione_();
                return true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

  private:
    std::function<void()> azione_;
    std::function<bool()> quando_;
};

// Keeps a box to what its rule lets through. Typed keys are judged here; what is
// pasted or dropped reaches the validator, which types it through the same rule.
class FiltroTasti : public QObject {
  public:
    FiltroTasti(QLineEdit* campo, RegolaTasto regola)
        : QObject(campo), campo_(campo), regola_(std::move(regola)), validatore_(this) {
        validatore_.precedente = campo->text();
        QObject::connect(campo, &QLineEdit::textChanged, this,
                         [this](const QString& testo) { validatore_.precedente = testo; });
    }
    QValidator* Validatore() { return &validatore_; }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // A locked box keeps what it holds, whatever its rule would let through.
        if (evento->type() != QEvent::KeyPress || campo_->isReadOnly()) {
            return QObject::eventFilter(oggetto, evento);
        }
        auto* tasto = static_cast<QKeyEvent*>(evento);
        int codice = 0;
        if (tasto->key() == Qt::Key_Backspace) {
            codice = 8;
        } else if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            codice = 13;
        } else if (tasto->text().size() == 1 && tasto->text()[0].isPrint() &&
                   !(tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            codice = tasto->text()[0].unicode();
        } else {
            return QObject::eventFilter(oggetto, evento);
        }
        const EffettoTasto effetto = regola_(codice);
        if (effetto.svuota) {
            campo_->clear();
        }
        if (!effetto.scarta) {
            if (codice == 8 || codice == 13) {
                campo_->event(evento);
            } else {
                campo_->insert(effetto.carattere.isNull() ? QString(QChar(codice))
                                                          : QString(effetto.carattere));
            }
        }
        if (effetto.tab) {
            PassaFuocoAvanti(campo_);
        }
        return true;
    }

  private:
    class ValidatoreRegola : public QValidator {
      public:
        explicit ValidatoreRegola(FiltroTasti* filtro) : QValidator(filtro), filtro_(filtro) {}
        State validate(QString& testo, int& posizione) const override {
            // The change is what lies between the common start and the common end
            // of the text before and after it.
            const QString& prima = precedente;
            qsizetype inizio = 0;
            while (inizio < prima.size() && inizio < testo.size() &&
                   prima[inizio] == testo[inizio]) {
                ++inizio;
            }
            qsizetype fine = 0;
            while (fine < prima.size() - inizio && fine < testo.size() - inizio &&
                   prima[prima.size() - 1 - fine] == testo[testo.size() - 1 - fine]) {
                ++fine;
            }
            const QString inseriti = testo.mid(inizio, testo.size() - inizio - fine);
            if (inseriti.isEmpty()) {
                return Acceptable;
            }
            QString resto = prima.left(inizio) + prima.right(fine);
            qsizetype cursore = inizio;
            testo = ApplicaRegola(filtro_->regola_, resto, cursore, inseriti);
            posizione = static_cast<int>(cursore);
            return Acceptable;
        }
        QString precedente;

      private:
        FiltroTasti* filtro_;
    };

    QLineEdit* campo_;
    RegolaTasto regola_;
    ValidatoreRegola validatore_;
};

}  // namespace

void PassaFuocoAvanti(const QWidget* finestra) {
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || !finestra || fuoco->window() != finestra->window()) {
        return;
    }
    // The next control of the chain that Tab would stop at: shown, enabled and
    // taking the focus from the keyboard.
    for (QWidget* prossimo = fuoco->nextInFocusChain(); prossimo != fuoco;
         prossimo = prossimo->nextInFocusChain()) {
        if (prossimo->window() == fuoco->window() && (prossimo->focusPolicy() & Qt::TabFocus) &&
            prossimo->isVisibleTo(fuoco->window()) && prossimo->isEnabled() &&
            !prossimo->focusProxy()) {
            prossimo->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void SuInvio(QWidget* campo, std::function<void()> azione, std::function<bool()> quando) {
    campo->installEventFilter(new GancioInvio(campo, std::move(azione), std::move(quando)));
}

QString ApplicaRegola(const RegolaTasto& regola, QString testo, qsizetype& posizione,
                      const QString& caratteri) {
    for (qsizetype i = 0; i < caratteri.size();) {
        // A pair of surrogates is one character to the rule, kept or dropped whole;
        // control characters and a lone half of a pair are nothing the pupil can type.
        const CarattereScritto carattere = CarattereIn(caratteri, i);
        const QString scritto = caratteri.sliced(i, carattere.unita);
        i += carattere.unita;
        if (!carattere.daScrivere) {
            continue;
        }
        const EffettoTasto effetto = regola(static_cast<int>(carattere.codice));
        if (effetto.svuota) {
            testo.clear();
            posizione = 0;
        }
        if (effetto.scarta) {
            continue;
        }
        const QString inserito = effetto.carattere.isNull() ? scritto : QString(effetto.carattere);
        testo.insert(posizione, inserito);
        posizione += inserito.size();
    }
    return testo;
}

void SuTasto(QLineEdit* campo, RegolaTasto regola) {
    auto* filtro = new FiltroTasti(campo, std::move(regola));
    campo->installEventFilter(filtro);
    campo->setValidator(filtro->Validatore());
}

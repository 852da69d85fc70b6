#include "layout/Attesa.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "toolkit/Orologio.h"

namespace {

int attese = 0;

// Swallows the pupil's keys and clicks.
class ScartaInput : public QObject {
  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::ShortcutOverride:
                // Accepted, the key is no shortcut: an access key such as Alt+E would
                // otherwise still open its menu, before the key itself is dropped.
                evento->accept();
                return true;
            case QEvent::Shortcut:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            default:
                return QObject::eventFilter(oggetto, evento);
        }
    }
};

}  // namespace

void AspettaSenzaInput(QWidget* finestra, float centesimi) {
    // From here to the end of the wait the pupil's keys and clicks were meant for
    // what the wait covers; the filter swallows them as they are handed out.
    ScartaInput scarta;
    qApp->installEventFilter(&scarta);
    ++attese;
    finestra->repaint();
    // The picture has to be on the screen before the wait: on X11 the last part of it
    // would otherwise stay in the connection's buffer.
    QGuiApplication::sync();
    OrologioAttuale().Aspetta(centesimi);
    // What arrived meanwhile and is still queued is delivered now, into the filter.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --attese;
    qApp->removeEventFilter(&scarta);
}

bool AttesaInCorso() {
    return attese > 0;
}

bool FinestraOccupata() {
    return AttesaInCorso() || QApplication::activeModalWidget() != nullptr;
}

bool PressioneAccettata(const QWidget* pulsante) {
    return !FinestraOccupata() && !pulsante->isHidden();
}

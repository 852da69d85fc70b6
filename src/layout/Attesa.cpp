#include "layout/Attesa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "toolkit/Orologio.h"

namespace {

int attese = 0;

struct Ricordato {
    QPointer<QAbstractButton> pulsante;
    bool premuto = false;
};
std::vector<Ricordato>& Ricordati() {
    static std::vector<Ricordato> ricordati;
    return ricordati;
}

// Whether the key reached the button's window: the window itself, as the system hands
// keys to it, or a control in it.
bool NellaFinestra(QObject* oggetto, const QWidget* pulsante) {
    const QWidget* finestra = pulsante->window();
    if (oggetto->isWidgetType()) {
        return static_cast<QWidget*>(oggetto)->window() == finestra;
    }
    return oggetto == finestra->windowHandle();
}

// A press of a button to remember: a click released on it, or its access key in its
// window, while it shows.
void NotaPressione(QObject* oggetto, QEvent* evento) {
    for (Ricordato& r : Ricordati()) {
        QAbstractButton* pulsante = r.pulsante;
        if (!pulsante || !pulsante->isVisible()) {
            continue;
        }
        if (evento->type() == QEvent::MouseButtonRelease &&
            (oggetto == pulsante || oggetto == pulsante->window()->windowHandle())) {
            // The system hands a click to the window first, in the window's coordinates.
            const QPoint punto = static_cast<QMouseEvent*>(evento)->position().toPoint();
            const QPoint nelPulsante =
                oggetto == pulsante ? punto : pulsante->mapFrom(pulsante->window(), punto);
            r.premuto = r.premuto || pulsante->rect().contains(nelPulsante);
        } else if (evento->type() == QEvent::KeyPress && NellaFinestra(oggetto, pulsante)) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            const QKeySequence premuta(tasto->modifiers() | tasto->key());
            r.premuto = r.premuto || (!tasto->isAutoRepeat() &&
                                      premuta == QKeySequence::mnemonic(pulsante->text()));
        }
    }
}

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
            case QEvent::KeyPress:
            case QEvent::MouseButtonRelease:
                NotaPressione(oggetto, evento);
                return true;
            case QEvent::Shortcut:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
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

void RicordaPressioneInAttesa(QAbstractButton* pulsante) {
    Ricordati().push_back({pulsante, false});
}

bool PremutoDuranteAttesa(QAbstractButton* pulsante) {
    bool premuto = false;
    for (Ricordato& r : Ricordati()) {
        if (r.pulsante == pulsante) {
            premuto = premuto || r.premuto;
            r.premuto = false;
        }
    }
    // Buttons that are gone are forgotten.
    std::erase_if(Ricordati(), [](const Ricordato& r) { return r.pulsante.isNull(); });
    return premuto;
}

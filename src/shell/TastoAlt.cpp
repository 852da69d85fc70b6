#include "shell/TastoAlt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcutEvent>

namespace {

bool TastoAlt(const QEvent* evento) {
    const int tasto = static_cast<const QKeyEvent*>(evento)->key();
    return tasto == Qt::Key_Alt || tasto == Qt::Key_Meta;
}

bool MenuAperto() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

}  // namespace

bool FiltroAltTrattenuto::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::ShortcutOverride:
            // Sent at once, before the press is held: the shortcuts see it in time. Qt
            // sends one more for the press handed over late: where the Alt's shortcut
            // has acted, the menu bar would take it for an Alt alone.
            if (TastoAlt(evento) && !evento->spontaneous() && altSenzaMenu_ && altUsato_) {
                return true;
            }
            if (TastoAlt(evento) && !MenuAperto()) {
                altSenzaMenu_ = true;
            }
            break;
        case QEvent::Shortcut:
            if (altSenzaMenu_ &&
                (static_cast<const QShortcutEvent*>(evento)->key()[0].keyboardModifiers() &
                 Qt::AltModifier)) {
                altUsato_ = true;
            }
            break;
        case QEvent::KeyPress:
            // The press from the keyboard goes past here before the bridge holds it;
            // what the bridge hands over later is not spontaneous.
            if (TastoAlt(evento) && !evento->spontaneous()) {
                const bool tardiva = altSenzaMenu_ && (MenuAperto() || altUsato_);
                altSenzaMenu_ = false;
                altUsato_ = false;
                scartaRilascio_ = tardiva;
                if (tardiva) {
                    return true;
                }
            }
            break;
        case QEvent::KeyRelease:
            if (TastoAlt(evento) && scartaRilascio_) {
                scartaRilascio_ = false;
                if (MenuAperto()) {
                    return true;
                }
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(oggetto, evento);
}

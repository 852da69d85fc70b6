#pragma once

#include <QObject>

// While a screen reader listens, Qt's bridge to it holds back every key press until the
// reader has seen it, but the shortcut the key belongs to acts at once: Alt+E opens its
// menu, and the Alt press handed over afterwards lands in the open menu, which takes it
// for a second Alt and closes; Alt+S presses "Suggerimento", and the Alt pressed and
// released afterwards, with nothing between them, puts the menu bar into keyboard mode,
// which takes the focus. This filter, on the application, drops the late press of an Alt
// whose shortcut has acted in the meantime, with the shortcut override Qt sends for it,
// and, where the shortcut opened a menu, its release.
class FiltroAltTrattenuto : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    bool altSenzaMenu_ = false;    // an Alt went down with no menu open; its press is due
    bool altUsato_ = false;        // meanwhile a shortcut with it has acted
    bool scartaRilascio_ = false;  // its press was dropped; its release goes too
};

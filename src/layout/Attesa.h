#pragma once

class QAbstractButton;
class QWidget;

// Repaints the window, so that what was just shown is on screen, then waits for the
// hundredths of a second through the clock in use, the event loop running: the window
// is repainted when uncovered, screen readers are told what changed, a close request
// gets through. Keys and clicks that arrive meanwhile are dropped: they were meant for
// what the wait covered.
void AspettaSenzaInput(QWidget* finestra, float centesimi);

// Whether a wait is running: an action that reaches the window by another way than
// keys and clicks (a screen reader's "press") must do nothing meanwhile.
bool AttesaInCorso();

// Whether the window must ignore what the pupil asks of it: during a wait, and while
// a modal box (a message, the name prompt, the about window) stands in front of it.
bool FinestraOccupata();

// Whether a press that reached the button is the pupil's: the window free, and the
// button not hidden. A screen reader's or a test tool's action reaches a hidden
// button as well ("Conferma" of an answered question).
bool PressioneAccettata(const QWidget* pulsante);

// A button whose press during a wait is noted instead of lost: a click on it or its
// access key, while it shows. The press still does nothing during the wait; the button's
// owner asks afterwards whether one came (and the note is cleared).
void RicordaPressioneInAttesa(QAbstractButton* pulsante);
bool PremutoDuranteAttesa(QAbstractButton* pulsante);

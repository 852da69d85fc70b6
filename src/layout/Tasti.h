#pragma once

#include <QChar>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// Moves the focus from the control that has it to the next one of the focus chain,
// as Tab would, when that control is one of the window's: a message box that came
// up meanwhile keeps its own focus.
void PassaFuocoAvanti(const QWidget* finestra);

// Drops the Enter key in the field and runs the action in its place; with a condition,
// only while it holds (otherwise Enter reaches the field's other filters as usual).
// The hook installed last on a field is asked first.
void SuInvio(QWidget* campo, std::function<void()> azione, std::function<bool()> quando = {});

// What a filtered box does with one key. The code is the character typed, 8 for
// Backspace, 13 for Enter; other keys (arrows, Delete, shortcuts) reach the box as usual.
struct EffettoTasto {
    bool scarta = false;   // the key never reaches the box
    bool svuota = false;   // the box is emptied first
    QChar carattere = {};  // what reaches the box in place of the character; null: the character
    bool tab = false;      // then the focus moves on, as Tab moves it
};
constexpr EffettoTasto Passa{};
constexpr EffettoTasto Scarta{.scarta = true};
using RegolaTasto = std::function<EffettoTasto(int codice)>;

// The text a box holds after the characters reach it one by one through the rule,
// starting from testo with the cursor at posizione. Paste and drop end this way. The
// rule sees each character whole (its code beyond 0xFFFF for a pair of surrogates);
// control characters and lone halves of a pair never reach the box.
QString ApplicaRegola(const RegolaTasto& regola, QString testo, qsizetype& posizione,
                      const QString& caratteri);

// Filters every key of the box through the rule, and whatever is pasted or dropped
// into it as if it had been typed.
void SuTasto(QLineEdit* campo, RegolaTasto regola);

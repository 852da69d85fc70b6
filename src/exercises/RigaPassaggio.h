#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "toolkit/Soluzione.h"

// One member of a chain of equalities: numbers (in digits, a decimal with its comma)
// and the operations "+", "-", "x" and ":" between them, {"7", "x", "10", "-", "14"}.
using MembroCalcolo = QStringList;

// The chain as the window shows it, "7 · 10 − 7 · 2 = 70 − 14", and as it is read,
// "7 per 10 meno 7 per 2 uguale 70 meno 14".
QString TestoCalcolo(const std::vector<MembroCalcolo>& membri);
QString LetturaCalcolo(const std::vector<MembroCalcolo>& membri);

// A step of a worked solution written piece by piece, what is shown and what is read
// side by side.
class RigaPassaggio {
  public:
    // Words shown and read alike.
    RigaPassaggio& Testo(const QString& parole);
    // Words shown in bold, read plainly.
    RigaPassaggio& Grassetto(const QString& parole);
    RigaPassaggio& Calcolo(const std::vector<MembroCalcolo>& membri);
    // A piece shown one way and read another: rich text, already escaped, and its words.
    RigaPassaggio& Diverso(const QString& testo, const QString& lettura);
    // A new line on the screen, a pause for the ear.
    RigaPassaggio& ACapo();

    Passaggio Fine() const { return {testo_, lettura_}; }

  private:
    QString testo_;
    QString lettura_;
};

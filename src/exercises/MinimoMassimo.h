#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "scoring/Esito.h"

class SorgenteCasuale;

// The least common multiple and the greatest common divisor of two to four different
// whole numbers from 8 to 50. Each kind counts its questions over the whole run: the
// first five use two numbers and a small result, questions 6 to 11 at most three.
struct DomandaMinimoMassimo {
    std::vector<std::int32_t> numeri;  // the 2, 3 or 4 numbers, in the order shown
    QString testo;                     // the numbers, ten blanks apart
    QString atteso;                    // the LCM or the GCD in plain digits
};

class MinimoMassimo {
  public:
    // A least common multiple below the question's limit.
    DomandaMinimoMassimo CreaProblemi_m_c_m(SorgenteCasuale& sorgente);
    // A greatest common divisor greater than 1 and below the question's limit.
    DomandaMinimoMassimo CreaProblemi_Mas_C_D(SorgenteCasuale& sorgente);

    // The questions drawn so far in the run; they stop at the largest 16-bit value
    // rather than wrap, so the easy questions never come back.
    std::int16_t ContaDomandeMCM() const { return ContaDomandeMCM_; }
    std::int16_t ContaDomandeMCD() const { return ContaDomandeMCD_; }

  private:
    std::int16_t ContaDomandeMCM_ = 0;
    std::int16_t ContaDomandeMCD_ = 0;
};

// The question as a screen reader reads it, of the least common multiple (minimo) or
// of the greatest common divisor: "minimo comune multiplo di 12, 18 e 30".
QString LetturaMinimoMassimo(const DomandaMinimoMassimo& domanda, bool minimo);

// The typed answer against the expected one, both trimmed of blanks, character by
// character: "036" is not 36. An empty answer is missing, not wrong.
Esito VerificaMinimoMassimo(const DomandaMinimoMassimo& domanda, const QString& risposta);

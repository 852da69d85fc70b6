#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "scoring/DomandaRegistrata.h"
#include "toolkit/Soluzione.h"

// Whether a hint gives the answer away, read from the texts alone, as a pupil would read
// them: the pieces of the right answer (its whole writing; each term of a sum; its value,
// where it is one number or one fraction) that a step of the hint shows and the question
// does not. Empty when the hint shows none.
//
// Texts are compared as one plain line: exponents as ^{n}, the true minus as "-", no
// markup. A piece is found only whole: 45 is not in 145 nor in 4,5, "2, 4" is not in
// "0, 2, 4, 6 o 8". Values are compared by magnitude, so that 17 in "10 + 7 = 17 e il
// segno è −" is the answer −17; a number written as an exponent is not a value. The boxes
// of a kind that ticks are named by the numbers of their own rules ("divisibile per 2"):
// there only a list of two boxes or more, or a box named by a letter, is looked for.
QStringList RispostaNelSuggerimento(const ServiziTipo& servizi, const DomandaRegistrata& domanda,
                                    const std::vector<Passaggio>& suggerimento);

// The same for many readings of one question: the answer's pieces and the question's
// numbers are found once. The title is the question's worked solution's.
class LettoreRisposta {
  public:
    LettoreRisposta(const ServiziTipo& servizi, const DomandaRegistrata& domanda,
                    const QString& titolo);
    QStringList Svelati(const std::vector<Passaggio>& suggerimento) const;

  private:
    QString domanda_;
    QStringList pezzi_;
    std::optional<double> valore_;
    std::vector<double> numeriDomanda_;
};

// A text of the solution as one plain line, as above.
QString TestoPiano(const QString& ricco);

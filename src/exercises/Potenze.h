#pragma once

#include <QString>
#include <array>

#include "scoring/Esito.h"

class SorgenteCasuale;

// The properties of powers: an expression of two or three powers of natural
// numbers, to be written as one power. The basic level has five patterns with one
// operation; the advanced level adds five with two operations and parentheses.

// One power of the expression as the panel shows it; an empty base leaves its
// place hidden.
struct PotenzaMostrata {
    QString base;
    QString esponente;
};

struct DomandaPotenze {
    int schema = 0;  // 1..10
    // The values the pattern used; in pattern 5, a is the product c x b.
    int a = 0, b = 0, m = 0, n = 0, p = 0;

    // Places 1..3 of the expression, from left to right; element 0 is unused.
    std::array<PotenzaMostrata, 4> posti;
    // The exponent outside the closing parenthesis, as in (a^m)^n.
    QString esponenteEsterno;
    // The operators between places 1 and 2 and between 2 and 3; empty: none.
    std::array<QString, 3> operatori;
    // Parentheses 1..6: 1, 3 and 5 open before places 1, 2 and 3; 4 and 6 close
    // after places 2 and 3 (2 is never used).
    std::array<bool, 7> parentesi{};

    // The result as one power, in plain digits.
    QString baseAttesa;
    QString esponenteAttesa;
};

// A new question of the level; "x" is written as segnoPer.
DomandaPotenze CreaProblemiProprietaPotenze(SorgenteCasuale& sorgente, bool avanzate,
                                            const QString& segnoPer);

// The two levels the menu chooses.
enum class LivelloPotenze { Base, Avanzato };

// The exponent of the correct result as the panel raises it beside the base: three
// blanks before it clear a two-digit base.
QString EsponenteDelRisultato(const DomandaPotenze& domanda);

// The expression as a screen reader reads it: "2 elevato alla 8 per 2 elevato alla 7,
// tutto diviso 2 elevato alla 2".
QString LetturaPotenze(const DomandaPotenze& domanda);

// The check of what the pupil typed for the base and the exponent of the result.
Esito VerificaPotenze(const DomandaPotenze& domanda, const QString& base, const QString& esponente);

// The right result as a wrong verdict reads it out: "Il risultato giusto è 3 elevato
// alla 11."
QString LetturaSoluzionePotenze(const DomandaPotenze& domanda);

#pragma once

#include <QString>
#include <cstdint>

#include "algebra/Monomio.h"

// Random letters, exponents and monomials, drawn from the source passed in.

class SorgenteCasuale;

// One of "a", "b", "y", "z", each with the same chance.
QString Mon_Genera_lettera(SorgenteCasuale& sorgente);

// A whole number 1..5, each with the same chance.
std::int16_t Mon_Genera_Esponente(SorgenteCasuale& sorgente);

// An ordered monomial with a whole coefficient -10..10 other than 0 and numeroLettere
// different letters (1..4; fewer than 1 gives a bare number, more than 4 is taken as 4),
// each with an exponent 1..5. The vector is overwritten entirely.
void Mon_Genera_MonomioVet(SorgenteCasuale& sorgente, MonomioVet& risultato,
                           std::int16_t numeroLettere);

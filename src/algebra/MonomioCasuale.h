#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "algebra/Monomio.h"

// Random letters, exponents and monomials, drawn from the source passed in.

class SorgenteCasuale;

// The letters the random monomials are made of, in alphabetical order.
constexpr int LettereAlfabeto = 4;
// Letter i (1..LettereAlfabeto) of that alphabet: "a", "b", "y", "z".
QString LetteraAlfabeto(int i);

// One of "a", "b", "y", "z", each with the same chance.
QString Mon_Genera_lettera(SorgenteCasuale& sorgente);

// A whole number 1..5, each with the same chance.
std::int16_t Mon_Genera_Esponente(SorgenteCasuale& sorgente);

// An ordered monomial with a whole coefficient -10..10 other than 0 and numeroLettere
// different letters (1..4; fewer than 1 gives a bare number, more than 4 is taken as 4),
// each with an exponent 1..5. The vector is overwritten entirely.
void Mon_Genera_MonomioVet(SorgenteCasuale& sorgente, MonomioVet& risultato,
                           std::int16_t numeroLettere);

// A monomial made of the alphabet's letters as numbers: its whole coefficient and the
// exponent of each letter of the alphabet in turn, 0 for a letter it does not have.
struct NumeriMonomio {
    int coefficiente = 0;
    std::array<int, LettereAlfabeto> esponenti{};

    int NumeroLettere() const;
    bool operator==(const NumeriMonomio&) const = default;
};

// The numbers of an ordered monomial of the alphabet's letters, and the ordered vector of
// such numbers: the one gives back the other.
NumeriMonomio NumeriDelMonomio(const MonomioVet& monomio);
MonomioVet MonomioDeiNumeri(const NumeriMonomio& numeri);

#pragma once

#include <cstdint>
#include <vector>

#include "exercises/MinimoMassimo.h"
#include "toolkit/Interi.h"
#include "toolkit/Soluzione.h"

// The worked solution of an LCM or GCD question: each number broken into prime
// factors, the factors the rule takes with their exponents, and their product.
struct PassiMinimoMassimo {
    std::vector<Scomposizione> scomposizioni;  // one for each number, in the order shown
    // The LCM takes every factor with its largest exponent, the GCD the common ones
    // with their smallest.
    Scomposizione presi;
    std::int64_t risultato = 0;  // the product of the factors taken

    Soluzione soluzione;
};

// Of the least common multiple (minimo) or of the greatest common divisor; the last
// step ends with the result in digits: "m.c.m.(12, 18) = 2<sup>2</sup> · 3<sup>2</sup> =
// 4 · 9 = 36".
PassiMinimoMassimo SvolgimentoMinimoMassimo(const DomandaMinimoMassimo& domanda, bool minimo);
Soluzione SoluzioneMinimoMassimo(const DomandaMinimoMassimo& domanda, bool minimo);

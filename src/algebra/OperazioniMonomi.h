#pragma once

#include "algebra/Monomio.h"

// Operations on two monomials. The result is ordered and overwritten entirely; it may
// be one of the operands. A result has room for four letters: letters beyond the
// fourth different one are left out.

// risultato := primo x secondo.
void Mon_Prodotto_DueMonomi(const MonomioVet& primo, const MonomioVet& secondo,
                            MonomioVet& risultato);

// risultato := dividendo : divisore, with the exact quotient of the coefficients. A
// divisor letter missing from the dividend, or with a larger exponent, stays in the
// result with its negative exponent. A divisor coefficient 0 leaves the result's
// coefficient holding nothing.
void Mon_Divisione_DueMonomi(const MonomioVet& dividendo, const MonomioVet& divisore,
                             MonomioVet& risultato);

// The least common multiple and the greatest common divisor: the positive LCM or GCD
// of the coefficients' absolute values, and every letter of either monomial with the
// larger exponent (LCM) or only the shared letters with the smaller one (GCD). When the
// coefficients have none (a zero, or no 32-bit result) the coefficient holds nothing.
void Mon_Minimo_Com_multiplo_DueMonomi(const MonomioVet& primo, const MonomioVet& secondo,
                                       MonomioVet& risultato);
void Mon_Massimo_Com_divisore_DueMonomi(const MonomioVet& primo, const MonomioVet& secondo,
                                        MonomioVet& risultato);

#pragma once

#include "algebra/Monomio.h"

// Merges like terms in place: rows with the same letters and exponents in the same
// places (ordered monomials, so that alike means written alike) add their coefficients.
// The terms that do not add up to 0 stand from row 1 on, in ascending key order; every
// other cell of rows and columns 1..10 holds the empty text. Empty rows leave no term;
// rows with a coefficient and no letter add up to one constant term, first in order.
// Coefficients are taken as whole numbers and each running sum is held within 16 bits.
void Mon_RiduzioneMonomiSimili(TabellaTermini& tabella);

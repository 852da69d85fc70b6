#pragma once

#include "algebra/EserciziMonomi.h"
#include "algebra/PassiMonomi.h"

// The worked solution of a question of the polynomial sub-kinds, step by step from the
// question row of its record: the product of two binomials term by term, the product of a
// sum and a difference, the square and the cube of a binomial by their formulas; then the
// like terms summed. The last step ends with the expected polynomial, written as the panel
// expects it (every term with its sign and its coefficient, +0 when nothing is left). Any
// other sub-kind has no steps.
PassiMonomi SvolgimentoPolinomi(const DomandaMonomi& domanda);

#pragma once

#include "algebra/EserciziMonomi.h"
#include "algebra/PassiMonomi.h"

// The worked solution of a question of the monomial sub-kinds, step by step from the
// question row of its record: the sum of like monomials, the relative and the total degree,
// the power, the quotient and the product of monomials, their m.c.m. and M.C.D. The last
// step ends with the expected answer, written as the panel expects it (every term with its
// sign and its coefficient, a degree as a number). Any other sub-kind has no steps.
PassiMonomi SvolgimentoMonomi(const DomandaMonomi& domanda);

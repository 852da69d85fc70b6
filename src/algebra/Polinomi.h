#pragma once

#include <QString>
#include <cstdint>

#include "algebra/EserciziMonomi.h"

// The polynomial sub-kinds of the monomial panel: the product of two binomials, the
// product of a sum and a difference, the square and the cube of a binomial. Each draws
// monomials of two letters, writes the question into places 1..4, multiplies out, merges
// like terms and writes the expected polynomial into places 5..8, in the order of the
// merging keys.

// The draws of a polynomial sub-kind after the common set-up: its monomials M1 and M2,
// and M3 and M4 for the product of two binomials; false, and nothing drawn, for any
// other sub-kind.
bool EstraiPolinomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio, NumeriMonomi& numeri);

// The branch of a polynomial sub-kind built from its numbers, after the common set-up
// and before the display step; any other sub-kind leaves the tables alone.
void RamoPolinomi(const NumeriMonomi& numeri, TabelleMonomi& tabelle, DomandaMonomi& domanda,
                  const QString& segnoPer);

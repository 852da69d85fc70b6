#pragma once

#include <QString>
#include <cstdint>

#include "algebra/EserciziMonomi.h"

// The polynomial sub-kinds of the monomial panel: the product of two binomials, the
// product of a sum and a difference, the square and the cube of a binomial. Each draws
// monomials of two letters, writes the question into places 1..4, multiplies out, merges
// like terms and writes the expected polynomial into places 5..8, in the order of the
// merging keys. A branch runs inside CreaProblemiMonomi, after the common set-up and
// before the display step; any other sub-kind leaves the tables alone.
void RamoPolinomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio, TabelleMonomi& tabelle,
                  DomandaMonomi& domanda, const QString& segnoPer);

#pragma once

#include "algebra/EserciziMonomi.h"
#include "algebra/VerificaMonomi.h"
#include "toolkit/Soluzione.h"

// "Come si fa?" for a question of the monomial panel, whatever its sub-kind: the steps
// written in rich text and read in words. A question of no sub-kind has no steps.
Soluzione SoluzioneDomandaMonomi(const DomandaMonomi& domanda);

// The same after an answer, with the grid the pupil filled: last, the terms that differ
// from the result ("Hai scritto −6a²z⁵: il termine giusto è +6a²z⁵."), a term that is not
// in it, and a term of it that is missing. A degree, or a grid with a coefficient that is
// no whole number, adds nothing.
Soluzione SoluzioneDomandaMonomi(const DomandaMonomi& domanda, const GrigliaMonomi& griglia);

#pragma once

#include "algebra/EserciziMonomi.h"
#include "toolkit/Soluzione.h"

// "Come si fa?" for a question of the monomial panel, whatever its sub-kind: the steps
// written in rich text and read in words. A question of no sub-kind has no steps.
Soluzione SoluzioneDomandaMonomi(const DomandaMonomi& domanda);

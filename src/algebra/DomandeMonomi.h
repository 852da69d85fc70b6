#pragma once

#include <QString>
#include <cstdint>

#include "algebra/EserciziMonomi.h"

// A new question of the sub-kind, monomial or polynomial; "x" is written as segnoPer.
// A sub-kind outside 1..12 gives an empty question.
DomandaMonomi CreaProblemiMonomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio,
                                 const QString& segnoPer);

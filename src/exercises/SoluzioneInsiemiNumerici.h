#pragma once

#include <array>
#include <cstdint>

#include "exercises/InsiemiNumerici.h"
#include "toolkit/Frazioni.h"
#include "toolkit/Soluzione.h"

// The worked solution of a number-sets question: why the number is or is not natural,
// whole and rational, with the values that prove it.
struct PassiInsiemi {
    // The number in lowest terms and the common divisor taken out of its terms (1 when
    // there was none); a whole number is itself over 1.
    Frazione ridotta;
    std::int32_t divisore = 1;
    // Of a fraction: the magnitude of the reduced numerator divided by the reduced
    // denominator, with a remainder that is not 0, so the number is not whole.
    std::int32_t quoziente = 0;
    std::int32_t resto = 0;
    std::array<bool, NumeroInsiemi> appartiene{};  // N, Z, Q

    Soluzione soluzione;
};

// The last step names the boxes to tick: "Quindi si segnano Z e Q".
PassiInsiemi SvolgimentoInsiemi(const DomandaInsiemi& domanda);
Soluzione SoluzioneInsiemi(const DomandaInsiemi& domanda);
// The same after an answer: first each box the pupil ticked or left wrongly ("Hai
// segnato N, ma −42 non appartiene a N."), then the steps.
Soluzione SoluzioneInsiemi(const DomandaInsiemi& domanda,
                           const std::array<bool, NumeroInsiemi>& spunte);

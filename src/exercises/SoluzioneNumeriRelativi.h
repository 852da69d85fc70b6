#pragma once

#include <cstdint>

#include "exercises/NumeriRelativi.h"
#include "exercises/RegoleSegni.h"
#include "toolkit/Soluzione.h"

// The worked solution of a question on relative numbers, with the values its steps
// work on. A difference is first turned into the sum of the first number and the
// opposite of the second; then the rule of signs gives the sign of the result and the
// operation on the absolute values its absolute value.
enum class CalcoloRelativi { Nessuno, Somma, Prodotto, Quoziente, Potenza };

struct PassiRelativi {
    CalcoloRelativi calcolo = CalcoloRelativi::Nessuno;
    bool differenza = false;  // the question was a difference, turned into a sum
    // The two numbers the rule is applied to: the addends (for a difference the first
    // number and the opposite of the second), the factors, the dividend and the
    // divisor, or the base and the exponent.
    std::int64_t primo = 0;
    std::int64_t secondo = 0;
    RegolaSegni regola = RegolaSegni::Concordi;
    // The operation on the absolute values: |primo| and |secondo| (the exponent itself
    // for a power) and what they give.
    std::int64_t primoAssoluto = 0;
    std::int64_t secondoAssoluto = 0;
    std::int64_t risultatoAssoluti = 0;
    int segno = 0;  // of the result: -1, 0 or +1
    std::int64_t risultato = 0;

    Soluzione soluzione;
};

// The last step ends with the result as a relative number: "(+7) + (−3) = +4". An
// unknown operation, whose question is empty, gives one step: the result 0.
PassiRelativi SvolgimentoNumeriRelativi(const DomandaRelativi& domanda);
Soluzione SoluzioneNumeriRelativi(const DomandaRelativi& domanda);

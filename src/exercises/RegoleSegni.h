#pragma once

#include <cstdint>

#include "toolkit/Scritto.h"

// The rule of signs a step applies.
enum class RegolaSegni {
    Concordi,          // two numbers of the same sign
    Discordi,          // two numbers of opposite signs
    BasePositiva,      // a power of a positive base
    EsponentePari,     // a negative base raised to an even exponent
    EsponenteDispari,  // a negative base raised to an odd exponent
};
RegolaSegni RegolaDueNumeri(std::int64_t primo, std::int64_t secondo);
RegolaSegni RegolaPotenza(std::int64_t base, std::int64_t esponente);

// "Gli addendi +7 e −3 hanno segni discordi: si sottraggono i valori assoluti e si lascia
// il segno del numero con il valore assoluto maggiore", or, for two opposite numbers,
// that their sum is 0. No full stop: the caller goes on or ends the sentence.
Scritto RegolaSomma(std::int64_t primo, std::int64_t secondo);
// "I fattori +7 e −3 hanno segni discordi: il prodotto è negativo"; of a quotient, "il
// dividendo … e il divisore …" and "il quoziente". The two numbers as written.
Scritto RegolaProdotto(const Scritto& primo, const Scritto& secondo, RegolaSegni regola,
                       bool quoziente);
// "La base −3 è negativa e l'esponente 2 è pari: la potenza è positiva".
Scritto RegolaDellaPotenza(const Scritto& base, std::int64_t esponente, RegolaSegni regola);

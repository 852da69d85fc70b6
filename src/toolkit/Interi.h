#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class SorgenteCasuale;

// Whole-number procedures on 32-bit signed integers. A result without value
// (std::nullopt) means the computation failed: a zero divisor or a 32-bit overflow.

// The exact product or sum; no value when it leaves the 32-bit range.
std::optional<std::int32_t> ProdottoInteri(std::int32_t a, std::int32_t b);
std::optional<std::int32_t> SommaInteri(std::int32_t a, std::int32_t b);

// Euclid's loop; the result takes the sign of the last divisor: (4, -6) gives -2.
std::optional<std::int32_t> MassimoComunDivisore(std::int32_t a, std::int32_t b);
std::optional<std::int32_t> MinimoComuneMultiplo(std::int32_t a, std::int32_t b);

// a and b always take part; c, d, e and f only when greater than 0.
std::optional<std::int32_t> MassimoComunDivisoreNumeri(std::int32_t a, std::int32_t b,
                                                       std::int32_t c, std::int32_t d,
                                                       std::int32_t e, std::int32_t f);
std::optional<std::int32_t> MinimoComuneMultiploNumeri(std::int32_t a, std::int32_t b,
                                                       std::int32_t c, std::int32_t d,
                                                       std::int32_t e, std::int32_t f);

struct FattorePrimo {
    std::int64_t primo = 0;
    int esponente = 0;
};
// The prime factors of a number, from the smallest, each with its exponent; 1 and
// anything below it have none.
using Scomposizione = std::vector<FattorePrimo>;
Scomposizione FattoriPrimi(std::int64_t numero);

// Fills elements 1 .. size-1 with pairwise different random integers 8..50;
// element 0 is left alone. Only 43 different values exist: elements past the 43rd
// are left alone too.
void GeneraNumeriDistinti(SorgenteCasuale& sorgente, std::vector<std::int32_t>& numeri);

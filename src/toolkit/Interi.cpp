/*
 * Does 32-bit whole-number arithmetic in which a zero divisor or an overflow comes back as no
 * value instead of a wrong number. The least common multiple builds on the checked product and on
 * Euclid's loop, and the versions for several numbers fold the two-number procedures over their
 * arguments. Factoring works in 64 bits, and the random filler draws its numbers from the source
 * it is lent.
 */
#include "toolkit/Interi.h"

#include <QString>
#include <algorithm>
#include <initializer_list>

#include "toolkit/Testi.h"

std::optional<std::int32_t> ProdottoInteri(std::int32_t a, std::int32_t b) {
    std::int32_t p;
    // The builtin reports the overflow instead of letting a signed multiplication run into
    // undefined behaviour.
    if (__builtin_mul_overflow(a, b, &p)) {
        return std::nullopt;
    }
    return p;
}

std::optional<std::int32_t> SommaInteri(std::int32_t a, std::int32_t b) {
    std::int32_t s;
    if (__builtin_add_overflow(a, b, &s)) {
        return std::nullopt;
    }
    return s;
}

Scomposizione FattoriPrimi(std::int64_t numero) {
    Scomposizione fattori;
    // Comparing p with numero / p avoids a p * p that could overflow, and the bound shrinks as
    // factors are divided out. A composite p never divides, its own primes being gone already. 0,
    // 1 and negative numbers skip the loop.
    for (std::int64_t p = 2; p <= numero / p; ++p) {
        if (numero % p == 0) {
            fattori.push_back({p, 0});
            while (numero % p == 0) {
                numero /= p;
                ++fattori.back().esponente;
            }
        }
    }
    // What is left above 1 is one last prime: 360 gives 2^3 and 3^2, then 5 remains.
    if (numero > 1) {
        fattori.push_back({numero, 1});
    }
    return fattori;
}

std::optional<std::int32_t> MassimoComunDivisore(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        return std::nullopt;
    }
    // For (4, -6) the remainders are 4, -2 and 0, and -2 is returned.
    for (;;) {
        // Every number is a multiple of -1; asking the processor would overflow on
        // INT32_MIN % -1.
        const std::int32_t r = (b == -1) ? 0 : a % b;
        if (r == 0) {
            return b;
        }
        a = b;
        b = r;
    }
}

std::optional<std::int32_t> MinimoComuneMultiplo(std::int32_t a, std::int32_t b) {
    // The whole product must fit in 32 bits, even where the multiple alone would. The signs of
    // product and divisor can cancel: 4 and -6 give -24 / -2 = 12.
    const std::optional<std::int32_t> p = ProdottoInteri(a, b);
    const std::optional<std::int32_t> g = MassimoComunDivisore(a, b);
    if (!p || !g) {
        return std::nullopt;
    }
    // INT32_MIN / -1 is the one quotient outside the range.
    if (*p == INT32_MIN && *g == -1) {
        return std::nullopt;
    }
    return *p / *g;
}

namespace {

using ProceduraDueNumeri = std::optional<std::int32_t> (*)(std::int32_t, std::int32_t);

std::optional<std::int32_t> SuPiuNumeri(ProceduraDueNumeri procedura, std::int32_t a,
                                        std::int32_t b, std::initializer_list<std::int32_t> altri) {
    // Each result becomes the first argument of the next call: for the multiple, 4 and 6 give 12,
    // then 10 gives 60. The first failure ends the run.
    std::optional<std::int32_t> r = procedura(a, b);
    for (const std::int32_t x : altri) {
        if (!r) {
            break;
        }
        if (x > 0) {
            r = procedura(*r, x);
        }
    }
    return r;
}

}  // namespace

std::optional<std::int32_t> MassimoComunDivisoreNumeri(std::int32_t a, std::int32_t b,
                                                       std::int32_t c, std::int32_t d,
                                                       std::int32_t e, std::int32_t f) {
    return SuPiuNumeri(MassimoComunDivisore, a, b, {c, d, e, f});
}

std::optional<std::int32_t> MinimoComuneMultiploNumeri(std::int32_t a, std::int32_t b,
                                                       std::int32_t c, std::int32_t d,
                                                       std::int32_t e, std::int32_t f) {
    return SuPiuNumeri(MinimoComuneMultiplo, a, b, {c, d, e, f});
}

void GeneraNumeriDistinti(SorgenteCasuale& sorgente, std::vector<std::int32_t>& numeri) {
    constexpr std::size_t valoriDiversi = 50 - 8 + 1;
    // One more than the 43 values, because filling starts at index 1. Without this limit the 44th
    // draw would repeat for ever, no unused value being left.
    const std::size_t ultimo = std::min(numeri.size(), valoriDiversi + 1);
    for (std::size_t j = 1; j < ultimo; ++j) {
        // Drawn again until it differs from every element before it.
        do {
            numeri[j] = static_cast<std::int32_t>(ValoreCasuale(sorgente, 8, 50, 0, false, 0.0f));
        } while (std::find(numeri.begin() + 1, numeri.begin() + static_cast<std::ptrdiff_t>(j),
                           numeri[j]) != numeri.begin() + static_cast<std::ptrdiff_t>(j));
    }
}

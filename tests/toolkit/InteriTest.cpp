/*
 * Checks integer helpers (greatest common divisor, least common multiple, distinct random numbers,
 * prime factors) against tables of worked cases and against random draws. The arithmetic tests
 * loop over rows of arguments paired with an expected optional, where an empty one stands for a
 * calculation that fails. The generator tests draw either from a SorgenteCopione, whose listed
 * values let the result be worked out by hand, or from the fixture's sorgente, where only
 * properties such as range and distinctness can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "support/AmbienteProva.h"
#include "toolkit/Interi.h"

namespace {

using Risultato = std::optional<std::int32_t>;
// An empty optional equals only another empty one, so a failure is never confused with a valid
// result of 0.
constexpr Risultato fallito = std::nullopt;

struct CasoDueNumeri {
    std::int32_t a, b;
    Risultato atteso;
};

// The sign follows from the truncated remainder of C++: for (4, -6) the remainders are 4, then -6
// % 4 = -2, then 0, so the answer is -2, while (-4, 6) ends on 2. INT_MIN with -1 has its own row
// because that remainder overflows in 32 bits. A second argument of 0 fails even when the first is
// 0 too.
TEST(MassimoComunDivisore, PrendeIlSegnoDellUltimoDivisore) {
    const CasoDueNumeri casi[] = {
        {12, 18, 6},       {18, 12, 6},
        {4, -6, -2},       {-4, 6, 2},
        {-4, -6, -2},      {-7, 3, -1},
        {0, 5, 5},         {5, 1, 1},
        {INT_MIN, -1, -1}, {INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, 6, -2},  {5, 0, fallito},
        {0, 0, fallito},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(MassimoComunDivisore(caso.a, caso.b), caso.atteso)
            << "(" << caso.a << ", " << caso.b << ")";
    }
}

// The sign comes from both product and divisor: 4 * -6 = -24 over -2 gives 12, but -4 * 6 = -24
// over 2 gives -12. INT_MIN times -1 is 2^31, one more than the type holds, so it fails.
TEST(MinimoComuneMultiplo, ProdottoDivisoPerIlMassimoComunDivisore) {
    const CasoDueNumeri casi[] = {
        {4, 6, 12},
        {6, 4, 12},
        {7, 5, 35},
        {4, -6, 12},
        {-4, 6, -12},
        {0, 5, 0},
        {INT_MIN, 1, INT_MIN},
        {5, 0, fallito},
        {65536, 65536, fallito},  // the product leaves 32 bits, though the LCM would not
        {INT_MIN, -1, fallito},
        {46341, 46343, fallito},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(MinimoComuneMultiplo(caso.a, caso.b), caso.atteso)
            << "(" << caso.a << ", " << caso.b << ")";
    }
}

struct CasoSeiNumeri {
    std::int32_t a, b, c, d, e, f;
    Risultato atteso;
};

// The result is folded from left to right: 8 and 12 give 24, -5 is skipped, and 24 with 9 gives
// 72. The first two arguments are not skipped, so a 0 in second place fails. A failure can also
// come late: 65536 and 3 give 196608, whose product with 65537 no longer fits.
TEST(MinimoComuneMultiploNumeri, SaltaGliArgomentiDopoIlSecondoNonPositivi) {
    const CasoSeiNumeri casi[] = {
        {8, 12, 0, 0, 0, 0, 24},     {8, 12, 10, 0, 0, 0, 120},           {8, 12, 0, 10, 0, 0, 120},
        {8, 12, -5, 0, 0, 9, 72},    {2, 3, 5, 7, 11, 13, 30030},         {0, 12, 5, 0, 0, 0, 0},
        {8, 0, 5, 0, 0, 0, fallito}, {65536, 3, 65537, 0, 0, 0, fallito},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(MinimoComuneMultiploNumeri(caso.a, caso.b, caso.c, caso.d, caso.e, caso.f),
                  caso.atteso)
            << caso.a << ", " << caso.b << ", " << caso.c << ", " << caso.d << ", " << caso.e
            << ", " << caso.f;
    }
}

// Skipping matters here because a 0 passed on as a divisor would make the calculation fail. With
// 12, 18 and a final 9, the first pair gives 6 and then 6 with 9 gives 3.
TEST(MassimoComunDivisoreNumeri, SaltaGliArgomentiDopoIlSecondoNonPositivi) {
    const CasoSeiNumeri casi[] = {
        {12, 18, 0, 0, 0, 0, 6},      {12, 18, 8, 0, 0, 0, 2},      {12, 18, -4, 0, 0, 0, 6},
        {12, 18, 0, 0, 0, 9, 3},      {24, 36, 48, 60, 72, 84, 12}, {4, -6, 0, 0, 0, 0, -2},
        {12, 0, 6, 0, 0, 0, fallito},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(MassimoComunDivisoreNumeri(caso.a, caso.b, caso.c, caso.d, caso.e, caso.f),
                  caso.atteso)
            << caso.a << ", " << caso.b << ", " << caso.c << ", " << caso.d << ", " << caso.e
            << ", " << caso.f;
    }
}

using GeneraNumeriDistintiTest = ConSorgenteFissa;

TEST_F(GeneraNumeriDistintiTest, UnDoppioneVieneEstrattoDiNuovo) {
    // floor(r * 43) + 8: 0 gives 8 twice, then 0.5 gives 29.
    SorgenteCopione copione({0.0f, 0.0f, 0.5f});
    std::vector<std::int32_t> numeri = {-1, 0, 0};
    GeneraNumeriDistinti(copione, numeri);
    EXPECT_EQ(numeri, (std::vector<std::int32_t>{-1, 8, 29}));
    EXPECT_EQ(copione.Estratti(), 3u);
    EXPECT_EQ(copione.Rimescolamenti(), 0);
}

// Element 0 is left as the caller set it, so the set starts from element 1. A set drops duplicates
// and is sorted: its size proves the four numbers distinct, and its first and last items are the
// minimum and maximum.
TEST_F(GeneraNumeriDistintiTest, NumeriDiversiDa8a50ElementoZeroIntatto) {
    for (int prova = 0; prova < 500; ++prova) {
        std::vector<std::int32_t> numeri = {-7, 0, 0, 0, 0};
        GeneraNumeriDistinti(sorgente, numeri);
        EXPECT_EQ(numeri[0], -7);
        const std::set<std::int32_t> diversi(numeri.begin() + 1, numeri.end());
        EXPECT_EQ(diversi.size(), 4u);
        EXPECT_GE(*diversi.begin(), 8);
        EXPECT_LE(*diversi.rbegin(), 50);
    }
}

TEST_F(GeneraNumeriDistintiTest, TuttiI43Valori) {
    // The repeated draws reach the last free values too.
    std::vector<std::int32_t> numeri(44, -1);
    GeneraNumeriDistinti(sorgente, numeri);
    std::vector<std::int32_t> attesi(43);
    std::iota(attesi.begin(), attesi.end(), 8);
    std::vector<std::int32_t> ottenuti(numeri.begin() + 1, numeri.end());
    std::sort(ottenuti.begin(), ottenuti.end());
    EXPECT_EQ(ottenuti, attesi);
}

// There are 49 places to fill but only 43 values from 8 to 50, so elements 1 to 43 are filled and
// 44 to 49 must keep their -1. The call has to stop there, since no further distinct value exists.
TEST_F(GeneraNumeriDistintiTest, OltreI43ValoriLasciaGliElementiIntatti) {
    std::vector<std::int32_t> numeri(50, -1);
    GeneraNumeriDistinti(sorgente, numeri);
    const std::set<std::int32_t> diversi(numeri.begin() + 1, numeri.begin() + 44);
    EXPECT_EQ(diversi.size(), 43u);
    EXPECT_TRUE(std::all_of(numeri.begin() + 44, numeri.end(), [](int x) { return x == -1; }));
}

TEST_F(GeneraNumeriDistintiTest, VettoreVuotoOUnSoloElemento) {
    std::vector<std::int32_t> vuoto;
    GeneraNumeriDistinti(sorgente, vuoto);
    EXPECT_TRUE(vuoto.empty());
    std::vector<std::int32_t> uno = {3};
    GeneraNumeriDistinti(sorgente, uno);
    EXPECT_EQ(uno, std::vector<std::int32_t>{3});
}

// Each factor as "primo^esponente", in order: the whole decomposition in one string.
std::string Scritti(const Scomposizione& fattori) {
    std::string testo;
    for (const FattorePrimo& f : fattori) {
        testo += (testo.empty() ? "" : " ") + std::to_string(f.primo) + "^" +
                 std::to_string(f.esponente);
    }
    return testo;
}

// Numbers below 2 have no factors and give an empty string. The last two rows need 64 bits: one
// leaves a large prime after dividing by 2, the other is the square of a prime, which a search
// stopping just short of the square root would report as a single prime.
TEST(FattoriPrimi, DalPiuPiccoloConIlSuoEsponente) {
    const std::pair<std::int64_t, std::string> casi[] = {
        {1, ""},
        {0, ""},
        {-12, ""},
        {2, "2^1"},
        {12, "2^2 3^1"},
        {97, "97^1"},
        {360, "2^3 3^2 5^1"},
        {1024, "2^10"},
        {2 * 2147483647LL, "2^1 2147483647^1"},
        {1000003LL * 1000003LL, "1000003^2"},
    };
    for (const auto& [numero, atteso] : casi) {
        EXPECT_EQ(Scritti(FattoriPrimi(numero)), atteso) << numero;
    }
}

}  // namespace

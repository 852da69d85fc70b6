/*
 * Checks how fractions are reduced, combined and drawn. Reduction and the operations run through
 * tables of cases, many at the limits of int. The generator is tested in two ways: many draws from
 * the fixture's source check the ranges, and scripted draws fix the exact result, the number of
 * draws and the counter. That counter, ContaTipoFrazione, is global state that outlives a call, so
 * the generator's tests set it before they rely on it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>

#include "support/AmbienteProva.h"
#include "toolkit/Frazioni.h"

// Kept out of the unnamed namespace because tests/toolkit/ConfiniTest.cpp declares this operator
// and uses this definition. GoogleTest prints fractions with it when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Frazione& f) {
    return os << "(" << f.Numeratore << ", " << f.Denominatore << ")";
}

namespace {

TEST(RiduciFrazione, LasciaISegniDovEranoECambiaLArgomento) {
    struct Caso {
        Frazione f, attesa;
    };
    // Each sign stays on its own term, so {-4, -6} gives {-2, -3} and not {2, 3}. The INT_MIN rows
    // are there because its magnitude does not fit in an int: {INT_MIN, INT_MIN} must still
    // reduce, to {-1, -1}.
    const Caso casi[] = {
        {{12, 18}, {2, 3}},
        {{4, -6}, {2, -3}},
        {{-4, 6}, {-2, 3}},
        {{-4, -6}, {-2, -3}},
        {{0, 5}, {0, 1}},
        {{0, -5}, {0, -1}},
        {{7, -1}, {7, -1}},
        {{INT_MIN, -1}, {INT_MIN, -1}},
        {{INT_MIN, 2}, {INT_MIN / 2, 1}},
        {{INT_MIN, INT_MIN}, {-1, -1}},
        {{0, INT_MIN}, {0, -1}},
    };
    for (const auto& caso : casi) {
        // The call changes its argument, so it gets a copy and the table's fraction is still there
        // to print.
        Frazione f = caso.f;
        EXPECT_EQ(RiduciFrazione(f), caso.attesa) << caso.f;
        EXPECT_EQ(f, caso.attesa) << caso.f;
    }
}

// Here result and argument differ: {5, 0} gives back {0, 0} but must itself stay {5, 0}.
TEST(RiduciFrazione, DenominatoreZeroNonToccaLArgomento) {
    for (const Frazione originale : {Frazione{5, 0}, Frazione{0, 0}, Frazione{INT_MIN, 0}}) {
        Frazione f = originale;
        EXPECT_EQ(RiduciFrazione(f), (Frazione{0, 0})) << originale;
        EXPECT_EQ(f, originale);
    }
}

using Operazione = std::optional<Frazione> (*)(const Frazione&, const Frazione&);

// The expected value tells three outcomes apart: a reduced fraction, the pair {0, 0} when a
// division by zero is involved, and an empty optional when a term overflows.
struct CasoOperazione {
    const char* nome;
    Operazione operazione;
    Frazione a, b;
    std::optional<Frazione> attesa;
};

TEST(OperazioniFrazioni, RisultatiRidottiNessunRisultatoEFallimenti) {
    // Inside an optional this pair still counts as a value, so it never compares equal to the
    // failure below.
    const Frazione nessuno{0, 0};
    const std::optional<Frazione> fallito = std::nullopt;
    // Overflow is judged before reducing: 1/65536 + 1/65536 would be 1/32768, but the product of
    // the denominators is 2^32, so the sum fails. A sum may keep a negative denominator, as in {1,
    // -6}, while products and quotients move the sign to the numerator: {2, 3} by {3, -4} is {-1,
    // 2}. This is why {INT_MIN, 1} by {1, -1} fails, as its numerator would have to be 2^31.
    const CasoOperazione casi[] = {
        {"somma", SommaFrazioni, {1, 2}, {1, 3}, Frazione{5, 6}},
        {"somma", SommaFrazioni, {1, 6}, {1, 3}, Frazione{1, 2}},
        {"somma", SommaFrazioni, {1, -2}, {1, 3}, Frazione{1, -6}},
        {"somma", SommaFrazioni, {1, 2}, {1, -2}, Frazione{0, -1}},
        {"somma", SommaFrazioni, {1, 0}, {1, 3}, nessuno},
        {"somma", SommaFrazioni, {1, 2}, {1, 0}, nessuno},
        {"somma", SommaFrazioni, {INT_MAX, 1}, {1, 1}, fallito},
        {"somma", SommaFrazioni, {1, 65536}, {1, 65536}, fallito},
        {"somma", SommaFrazioni, {65536, 1}, {1, 65536}, fallito},
        {"prodotto", ProdottoFrazioni, {2, 3}, {3, -4}, Frazione{-1, 2}},
        {"prodotto", ProdottoFrazioni, {-2, -3}, {1, 1}, Frazione{2, 3}},
        {"prodotto", ProdottoFrazioni, {0, 3}, {5, -7}, Frazione{0, 1}},
        {"prodotto", ProdottoFrazioni, {2, 3}, {1, 0}, nessuno},
        {"prodotto", ProdottoFrazioni, {2, 0}, {1, 3}, nessuno},
        {"prodotto", ProdottoFrazioni, {65536, 1}, {65536, 1}, fallito},
        {"prodotto", ProdottoFrazioni, {INT_MIN, 1}, {1, -1}, fallito},
        {"prodotto", ProdottoFrazioni, {1, 1}, {1, INT_MIN}, fallito},
        {"quoziente", QuozienteFrazioni, {1, 2}, {3, 4}, Frazione{2, 3}},
        {"quoziente", QuozienteFrazioni, {1, 2}, {-3, 4}, Frazione{-2, 3}},
        {"quoziente", QuozienteFrazioni, {-1, 2}, {-3, 4}, Frazione{2, 3}},
        {"quoziente", QuozienteFrazioni, {1, 2}, {0, 5}, nessuno},
        {"quoziente", QuozienteFrazioni, {1, 0}, {1, 2}, nessuno},
        {"quoziente", QuozienteFrazioni, {65536, 1}, {1, 65536}, fallito},
        {"quoziente", QuozienteFrazioni, {1, 65536}, {65536, 1}, fallito},
        {"quoziente", QuozienteFrazioni, {INT_MIN, 1}, {-1, 1}, fallito},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(caso.operazione(caso.a, caso.b), caso.attesa)
            << caso.nome << " " << caso.a << " " << caso.b;
    }
}

// Each test starts a run of its own: the cycle counter back at 0.
class GeneraFrazioneTest : public ConSorgenteFissa {
  protected:
    void SetUp() override { ContaTipoFrazione = 0; }
    // Reset afterwards as well, so that the count left by these draws does not reach another test
    // in the same program.
    void TearDown() override { ContaTipoFrazione = 0; }
};

bool NeiMinimiTermini(const Frazione& f) {
    return std::gcd(f.Numeratore, f.Denominatore) == 1;
}

// True for a denominator from 2 to 16 with a numerator 2, 3 or 4 times as large: 16/4 passes, 8/8
// does not. The lower bound on d comes first and also keeps a zero away from the remainder.
bool Apparente(const Frazione& f) {
    const std::int32_t d = f.Denominatore;
    return d >= 2 && d <= 16 && f.Numeratore % d == 0 && f.Numeratore / d >= 2 &&
           f.Numeratore / d <= 4;
}

TEST_F(GeneraFrazioneTest, TipoVuotoSegueIlCicloIAPDallInizioDelGiro) {
    for (int giro = 0; giro < 200; ++giro) {
        ContaTipoFrazione = 0;
        for (const char* atteso : {"I", "A", "P", "I", "A", "P"}) {
            // A new empty string for each draw: the call writes the chosen type into it, and a
            // string kept from the last draw would ask for that type by name.
            QString tipo;
            const Frazione f = GeneraFrazione(sorgente, tipo, false, false);
            ASSERT_EQ(tipo, QLatin1String(atteso)) << "giro " << giro;
            const std::int32_t n = f.Numeratore, d = f.Denominatore;
            if (tipo == QLatin1String("I")) {
                EXPECT_TRUE(n > d && n % d != 0 && NeiMinimiTermini(f)) << f;
            } else if (tipo == QLatin1String("A")) {
                EXPECT_TRUE(Apparente(f)) << f;
            } else {
                EXPECT_TRUE(n >= 1 && n < d && NeiMinimiTermini(f)) << f;
            }
        }
    }
}

// The assertions in the loop catch a value outside its range; the sets checked at the end catch a
// value that never comes out.
TEST_F(GeneraFrazioneTest, IntervalliSuMoltiSorteggi) {
    std::set<std::int32_t> numeratoriI, denominatoriP, numeratoriPP, fattoriA, denominatoriA;
    for (int prova = 0; prova < 3000; ++prova) {
        QString tipo = QStringLiteral("I");
        const Frazione i = GeneraFrazione(sorgente, tipo, false, false);
        ASSERT_TRUE(i.Numeratore > i.Denominatore && i.Numeratore <= 16 && i.Denominatore >= 2 &&
                    i.Numeratore % i.Denominatore != 0 && NeiMinimiTermini(i))
            << i;
        numeratoriI.insert(i.Numeratore);

        tipo = QStringLiteral("P");
        const Frazione p = GeneraFrazione(sorgente, tipo, false, false);
        ASSERT_TRUE(p.Numeratore >= 1 && p.Numeratore < p.Denominatore && p.Denominatore <= 16 &&
                    NeiMinimiTermini(p))
            << p;
        denominatoriP.insert(p.Denominatore);

        tipo = QStringLiteral("PP");
        const Frazione pp = GeneraFrazione(sorgente, tipo, false, false);
        // Differs from P only in leaving out the numerator 1.
        ASSERT_TRUE(pp.Numeratore > 1 && pp.Numeratore < pp.Denominatore && pp.Denominatore <= 16 &&
                    NeiMinimiTermini(pp))
            << pp;
        numeratoriPP.insert(pp.Numeratore);

        tipo = QStringLiteral("A");
        const Frazione a = GeneraFrazione(sorgente, tipo, false, false);
        ASSERT_TRUE(Apparente(a)) << a;
        fattoriA.insert(a.Numeratore / a.Denominatore);
        denominatoriA.insert(a.Denominatore);
    }
    // Every value of each range shows up: a range cut short at either end would not.
    EXPECT_EQ(*numeratoriI.begin(), 3);
    // The least is 3, from 3/2, since 2 over any allowed denominator is not improper; 16 is the
    // top of the draw.
    EXPECT_EQ(*numeratoriI.rbegin(), 16);
    // The denominators from 2 to 16 are fifteen, and each can appear in lowest terms, if only as
    // 1/d.
    EXPECT_EQ(denominatoriP.size(), 15u);
    EXPECT_EQ(*numeratoriPP.begin(), 2);
    // The largest proper numerator is 15, in 15/16.
    EXPECT_EQ(*numeratoriPP.rbegin(), 15);
    EXPECT_EQ(fattoriA, (std::set<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(denominatoriA.size(), 15u);
    EXPECT_EQ(*denominatoriA.begin(), 2);
    EXPECT_EQ(*denominatoriA.rbegin(), 16);
}

// Scripted draws: n = floor(r * 16) + 1, d = floor(r * 15) + 2, k = floor(r * 3) + 2,
// multiplier index floor(r * 7).
struct CasoCopione {
    const char* tipo;
    // The first flag keeps the terms as drawn, 2/4 instead of 1/2. The second allows a multiple of
    // a fraction of the wrong type to be returned.
    bool mantieni, equivalente;
    // Used in the order n, d, then k or the multiplier. Type A draws n without using it: 0.3, 0.14
    // and 0.99 give n = 5, d = 4 and k = 4, hence 16/4.
    std::vector<float> valori;
    Frazione attesa;
    const char* tipoScritto;
    std::int32_t contaDopo;
    std::size_t estratti;
};

TEST_F(GeneraFrazioneTest, SorteggiDaCopione) {
    const CasoCopione casi[] = {
        // 16/2 is the whole number 8: drawn again, and the failed test resets the counter.
        {"p", false, false, {0.99f, 0.0f, 0.0f, 0.1f}, {1, 3}, "P", 0, 4},
        {"P", false, false, {0.07f, 0.14f}, {1, 2}, "P", 2, 2},
        {"P", true, false, {0.07f, 0.14f}, {2, 4}, "P", 2, 2},
        {"I", false, false, {0.33f, 0.14f}, {3, 2}, "I", 2, 2},
        {"I", true, false, {0.33f, 0.14f}, {6, 4}, "I", 2, 2},
        {"I", true, false, {0.99f, 0.0f, 0.99f, 0.9f}, {16, 15}, "I", 1, 4},
        {"PP", false, false, {0.0f, 0.0f, 0.3f, 0.5f}, {5, 9}, "PP", 0, 4},
        {"A", false, true, {0.3f, 0.14f, 0.99f}, {16, 4}, "A", 2, 3},
        // A passing draw stays as it is also with the equivalent flag.
        {"I", false, true, {0.4f, 0.0f}, {7, 2}, "I", 2, 2},
        // 3/5 is no improper fraction: its equivalent 12/20 is returned instead.
        {"I", false, true, {0.13f, 0.2f, 0.0f}, {12, 20}, "I", 1, 3},
        // 14/7 fails; its equivalent is built on 2/1 even with the keep flag.
        {"P", true, true, {0.85f, 0.34f, 0.99f}, {36, 18}, "P", 0, 3},
        // 7/7 is 1 and 16/15 too large to have an equivalent: both drawn again.
        {"P", false, true, {0.4f, 0.34f, 0.99f, 0.9f, 0.0f, 0.0f}, {1, 2}, "P", 0, 6},
        {"X", false, false, {}, {0, 0}, "X", 2, 0},
    };
    for (const auto& caso : casi) {
        // Neither 0 nor 1, the values a failed draw leaves, so a reset cannot be mistaken for an
        // untouched counter.
        ContaTipoFrazione = 2;
        SorgenteCopione copione(caso.valori);
        QString tipo = QLatin1String(caso.tipo);
        EXPECT_EQ(GeneraFrazione(copione, tipo, caso.mantieni, caso.equivalente), caso.attesa)
            << caso.tipo;
        EXPECT_EQ(tipo, QLatin1String(caso.tipoScritto));
        EXPECT_EQ(ContaTipoFrazione, caso.contaDopo) << caso.tipo;
        // A script that runs out goes on giving values, so only this count shows a draw too many.
        EXPECT_EQ(copione.Estratti(), caso.estratti) << caso.tipo;
        EXPECT_EQ(copione.Rimescolamenti(), 0) << caso.tipo;
    }
}

}  // namespace

/*
 * Checks the random letter, exponent and whole monomial generators in two ways. Scripted sources
 * replay chosen fractions, so a test can fix both the result and the exact number of draws,
 * rejected ones included. Seeded sources then run the generator freely to check its limits,
 * ordering and spread.
 */
#include "algebra/MonomioCasuale.h"
#include "support/AmbienteProva.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "MonomiPerTest.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

namespace {

// Values for the draws of one letter and one exponent.
float Lettera(char c) {
    // Draws run from 0 to 5 and only 1 to 4 name a letter. A letter outside this map makes at()
    // throw.
    const std::map<char, int> codice = {{'a', 1}, {'b', 2}, {'y', 3}, {'z', 4}};
    return Valore(codice.at(c), 6);
}
float Esponente(int e) {
    // The same six-way draw, where only 0 is refused, leaving exponents 1 to 5.
    return Valore(e, 6);
}

constexpr float SegnoPiu = 0.9f;   // floor(3r) - 1 = +1
constexpr float SegnoMeno = 0.1f;  // floor(3r) - 1 = -1
constexpr float SegnoZero = 0.5f;  // floor(3r) - 1 = 0, drawn again

class MonomioCasuale : public ::testing::Test {
  protected:
    OrologioFinto orologio;
    // Declared after the clock it is built from, and so destroyed before it.
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

}  // namespace

TEST_F(MonomioCasuale, LetteraEdEsponenteScartanoIValoriFuoriAlfabeto) {
    // For letters 0.01 gives 0 and 0.99 gives 5, both refused, so "y" costs three draws. For the
    // exponent 0.01 is refused again, but 0.9999 gives 5, which is valid: eight draws in all.
    SorgenteCopione copione(
        {0.01f, 0.99f, Valore(3, 6), 0.9999f, Valore(4, 6), Valore(1, 6), 0.01f, 0.9999f});
    EXPECT_EQ(Mon_Genera_lettera(copione), QStringLiteral("y"));
    EXPECT_EQ(copione.Estratti(), 3u);
    EXPECT_EQ(Mon_Genera_lettera(copione), QStringLiteral("z"));
    EXPECT_EQ(Mon_Genera_lettera(copione), QStringLiteral("a"));
    EXPECT_EQ(Mon_Genera_Esponente(copione), 5);
    EXPECT_EQ(copione.Estratti(), 8u);
    // The source is never reseeded.
    EXPECT_EQ(copione.Rimescolamenti(), 0);
}

TEST_F(MonomioCasuale, LettereEstratteZAYDannoUnMonomioOrdinato) {
    // The order is size, sign, then letter and exponent in pairs. The size is the draw plus one,
    // so 2 of 10 gives 3.
    SorgenteCopione copione({Valore(2, 10), SegnoPiu, Lettera('z'), Esponente(2), Lettera('a'),
                             Esponente(5), Lettera('y'), Esponente(1)});
    MonomioVet m;
    // Leftovers in the slots at both ends must be gone after the call.
    m[0] = "vecchio";
    m[10] = 4.0;
    Mon_Genera_MonomioVet(copione, m, 3);
    // Each exponent travels with its letter when the letters are sorted: z2, a5, y1 becomes a5,
    // y1, z2.
    EXPECT_EQ(m, Monomio(3, {{"a", 5}, {"y", 1}, {"z", 2}}));
    EXPECT_TRUE(copione.Esaurito());
    EXPECT_EQ(copione.Estratti(), 8u);
    // Neither the monomial nor its sign, letters and exponents reseed the source.
    EXPECT_EQ(copione.Rimescolamenti(), 0);
}

TEST_F(MonomioCasuale, UnaLetteraRipetutaRiestraeLetteraEdEsponente) {
    // The second and third "b" are refused together with their exponents 4 and 5, so the first 3
    // stays. That makes one size, two signs and four pairs: 11 draws.
    SorgenteCopione copione({Valore(0, 10), SegnoZero, SegnoMeno, Lettera('b'), Esponente(3),
                             Lettera('b'), Esponente(4), Lettera('b'), Esponente(5), Lettera('a'),
                             Esponente(2)});
    MonomioVet m;
    Mon_Genera_MonomioVet(copione, m, 2);
    EXPECT_EQ(m, Monomio(-1, {{"a", 2}, {"b", 3}}));
    EXPECT_TRUE(copione.Esaurito());
    EXPECT_EQ(copione.Estratti(), 11u);
}

TEST_F(MonomioCasuale, ContiFuoriDaUnoAQuattro) {
    SorgenteMescolata sorgente(11);
    MonomioVet m;
    Mon_Genera_MonomioVet(sorgente, m, 0);
    EXPECT_TRUE(m[MonomioVet::SlotLettera(1)].Vuota());
    EXPECT_NE(m.Coefficiente().Numero(), 0.0);
    // A count of 9 stops at four letters. They are all different, so they must be the whole
    // alphabet, whatever the seed.
    Mon_Genera_MonomioVet(sorgente, m, 9);
    EXPECT_EQ(m.Lettera(1), QStringLiteral("a"));
    EXPECT_EQ(m.Lettera(2), QStringLiteral("b"));
    EXPECT_EQ(m.Lettera(3), QStringLiteral("y"));
    EXPECT_EQ(m.Lettera(4), QStringLiteral("z"));
}

TEST_F(MonomioCasuale, MoltiMonomiHannoLettereDiverseOrdinateEValoriNeiLimiti) {
    SorgenteMescolata sorgente(20240611);
    const QString alfabeto = QStringLiteral("abyz");
    std::map<QString, int> lettere;
    std::map<int, int> esponenti;
    std::set<int> coefficienti;
    const int prove = 4000;
    for (int prova = 0; prova < prove; ++prova) {
        const int n = 1 + prova % 4;
        MonomioVet m;
        Mon_Genera_MonomioVet(sorgente, m, static_cast<std::int16_t>(n));
        SCOPED_TRACE(Mon_VisualizzaMonVet(m).toStdString());

        const double c = m.Coefficiente().Numero();
        ASSERT_TRUE(c == static_cast<int>(c) && c != 0 && c >= -10 && c <= 10);
        coefficienti.insert(static_cast<int>(c));
        for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
            if (j > n) {
                ASSERT_TRUE(m[MonomioVet::SlotLettera(j)].Vuota());
                ASSERT_TRUE(m[MonomioVet::SlotEsponente(j)].Vuota());
                continue;
            }
            const QString lettera = m.Lettera(j);
            ASSERT_EQ(lettera.size(), 1);
            ASSERT_TRUE(alfabeto.contains(lettera));
            if (j > 1) {
                // Strictly less, which proves both the order and that no letter repeats.
                ASSERT_LT(m.Lettera(j - 1), lettera);
            }
            ASSERT_GE(m.Esponente(j), 1);
            ASSERT_LE(m.Esponente(j), 5);
            // Only one-letter monomials are counted, 1000 of the 4000, so each adds exactly one
            // letter and one exponent to the totals.
            if (n == 1) {
                ++lettere[lettera];
                ++esponenti[m.Esponente(j)];
            }
        }
        ASSERT_TRUE(m[0].Vuota());
        ASSERT_TRUE(m[10].Vuota());
    }
    // Ten sizes with two signs: every value from -10 to 10 except 0 has turned up.
    EXPECT_EQ(coefficienti.size(), 20u);
    // Single letters and their exponents come with equal chances.
    const double unaLettera = prove / 4.0;
    ASSERT_EQ(lettere.size(), 4u);
    for (const auto& [lettera, volte] : lettere) {
        // About 250 of each letter are expected, and 200 to 300 accepted. The fixed seed makes the
        // outcome repeatable.
        EXPECT_NEAR(volte / unaLettera, 0.25, 0.05) << lettera.toStdString();
    }
    ASSERT_EQ(esponenti.size(), 5u);
    for (const auto& [esponente, volte] : esponenti) {
        EXPECT_NEAR(volte / unaLettera, 0.2, 0.05) << esponente;
    }
}

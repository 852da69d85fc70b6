/*
 * Checks how a cell holding nothing, a text or a number turns into the other form, and how a
 * number is read from the start of a text. The expected cell texts need a locale with a decimal
 * comma.
 */
#include "algebra/Casella.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumeroIniziale, LeggeIlNumeroInTestaAlTesto) {
    struct Caso {
        const char* testo;
        double atteso;
    };
    // Blanks are skipped even between digits, so "1 2" is 12. Only the point is a decimal
    // separator here: "2,5" stops at the comma and gives 2. An exponent without digits is dropped,
    // and an overflowing number gives 0.
    const Caso casi[] = {
        {"7", 7},      {"07", 7},    {"3a", 3},      {"", 0},      {"abc", 0},     {"-2", -2},
        {"+4", 4},     {" - 6", -6}, {"1 2", 12},    {"2.5", 2.5}, {"2,5", 2},     {".5", 0.5},
        {"1e3", 1000}, {"3e", 3},    {"2E-1x", 0.2}, {"-", 0},     {" 12a02", 12}, {"1e999", 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo);
        EXPECT_DOUBLE_EQ(NumeroIniziale(QString::fromUtf8(caso.testo)), caso.atteso);
    }
}

TEST(Casella, NienteTestoVuotoEZeroSonoDiversiMaSiLegonoAlloStessoModo) {
    const Casella niente;
    const Casella testoVuoto = QString();
    const Casella zero = 0.0;
    EXPECT_TRUE(niente.Vuota());
    EXPECT_TRUE(testoVuoto.ContieneTesto());
    EXPECT_TRUE(zero.ContieneNumero());
    EXPECT_NE(niente, testoVuoto);
    EXPECT_NE(testoVuoto, zero);
    EXPECT_NE(Casella(2.0), Casella("2"));
    for (const Casella& c : {niente, testoVuoto}) {
        EXPECT_EQ(c.Numero(), 0.0);
        EXPECT_EQ(c.Testo(), QString());
    }
    EXPECT_EQ(zero.Testo(), QStringLiteral("0"));
}

TEST(Casella, TestoENumeroDiUnaCasella) {
    struct Caso {
        Casella casella;
        const char* testo;
        double numero;
        std::int32_t intero;
    };
    // The halves 2.5 and 3.5 become the integers 2 and 4, so ties go to the even neighbour. 1e12
    // does not fit 32 bits and stops at the largest value.
    const Caso casi[] = {
        {Casella(-6.0), "-6", -6, -6},
        {Casella(1e6), "1000000", 1e6, 1000000},
        // Italian settings: decimal comma, no grouping.
        {Casella(2.5), "2,5", 2.5, 2},
        {Casella(3.5), "3,5", 3.5, 4},
        {Casella("12"), "12", 12, 12},
        {Casella("3a"), "3a", 3, 3},
        {Casella(1e12), "1000000000000", 1e12, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo);
        EXPECT_EQ(caso.casella.Testo(), QString::fromUtf8(caso.testo));
        EXPECT_DOUBLE_EQ(caso.casella.Numero(), caso.numero);
        EXPECT_EQ(caso.casella.Intero(), caso.intero);
    }
}

// NumeroIniziale stops at a comma, so the text must carry a point whatever the locale, and enough
// digits to bring back 1/3.
TEST(TestoNumeroLeggibile, SiRileggeUgualeConQualsiasiLocale) {
    for (const double v : {7.0, -12.0, 2.5, -0.125, 1.0 / 3.0, 1e20}) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(NumeroIniziale(TestoNumeroLeggibile(v)), v);
    }
}

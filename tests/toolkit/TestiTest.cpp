/*
 * Checks the helpers that turn numbers into text and back: random quantities with unit and sign,
 * engineering prefixes, padding, key codes, metric prefixes and the parsing of typed values.
 * Random functions are tested in two ways, with a SorgenteCopione whose listed draws fix the
 * result and the number of draws, and with thousands of draws from the fixture's sorgente to check
 * range and distribution. Several functions also write to an argument, so the tests look at both
 * the return value and that variable. Expected texts with a decimal comma depend on the default
 * locale, which two tests replace with US English.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <cmath>
#include <set>
#include <utility>

#include "support/AmbienteProva.h"
#include "toolkit/Testi.h"

namespace {

using NumeroCasualeTest = ConSorgenteFissa;

TEST_F(NumeroCasualeTest, UnoZeroEstrattoDiventaIlLimiteSuperiore) {
    // r = 0 draws lo = 0; the upper bound replaces it, not scaled by the exponent.
    for (const std::int16_t esponente : {-3, 0, 2}) {
        SorgenteCopione copione({0.0f});
        QString testo;
        EXPECT_EQ(NumeroCasuale(copione, 0, 100, esponente, QString(), testo, 0, false, 0.0f),
                  100.0)
            << esponente;
        // A single draw shows that the zero is replaced at once and not drawn again, unlike the
        // excluded values tested further down.
        EXPECT_EQ(copione.Estratti(), 1u);
        EXPECT_EQ(copione.Rimescolamenti(), 0);
    }
}

TEST_F(NumeroCasualeTest, Da0a100NonDaMaiZero) {
    QString testo;
    for (int prova = 0; prova < 20000; ++prova) {
        // Cycles through the exponents from -3 to 3. Only exponent 0 leaves the drawn integer
        // unscaled, so the whole-number and upper-limit checks apply to that case alone.
        const auto esponente = static_cast<std::int16_t>(prova % 7 - 3);
        const double v =
            NumeroCasuale(sorgente, 0, 100, esponente, QString(), testo, 0, false, 0.0f);
        ASSERT_NE(v, 0.0);
        ASSERT_GT(v, 0.0);
        if (esponente == 0) {
            ASSERT_EQ(v, std::floor(v));
            ASSERT_LE(v, 100.0);
        }
    }
}

// Both ends are included, giving 50 - 8 + 1 = 43 values. With 5000 draws each value is expected
// about 116 times, so a missing one points to a wrong range and not to bad luck.
TEST_F(NumeroCasualeTest, Da8a50SoloInteriEOgniValore) {
    std::set<double> visti;
    QString testo;
    for (int prova = 0; prova < 5000; ++prova) {
        const double v = NumeroCasuale(sorgente, 8, 50, 0, QString(), testo, 0, false, 0.0f);
        ASSERT_EQ(v, std::floor(v));
        visti.insert(v);
    }
    EXPECT_EQ(visti.size(), 43u);
    EXPECT_EQ(*visti.begin(), 8.0);
    EXPECT_EQ(*visti.rbegin(), 50.0);
}

TEST_F(NumeroCasualeTest, EsclusoSegnoEdEsponente) {
    struct Caso {
        double lo, hi;
        std::int16_t esponente;
        const char* unita;
        bool segno;
        float escluso;
        std::vector<float> valori;
        double atteso;
        const char* testo;
        std::size_t estratti;
    };
    // Draws are used in order, first the number and then the sign. In the second row 0.5 gives 29,
    // the next 0.5 gives floor(1.5) - 1 = 0 and is repeated, and 0 gives -1, so -29 after three
    // draws. The text is the number, a blank and the unit, and the blank stays when the unit is
    // empty. The exponent is applied before formatting: 15 * 10^2 = 1500 becomes "1,5K l".
    const Caso casi[] = {
        // 8 is excluded and drawn again: floor(0.5 * 43) + 8 = 29.
        {8, 50, 0, "", false, 8.0f, {0.0f, 0.5f}, 29, "29 ", 2},
        // The sign draw floor(r * 3) - 1 gives 0 first and is repeated.
        {8, 50, 0, "m", true, 0.0f, {0.5f, 0.5f, 0.0f}, -29, "-29 m", 3},
        {8, 50, 0, "m", true, 0.0f, {0.5f, 0.9f}, 29, "29 m", 2},
        {5, 5, -3, "g", false, 0.0f, {0.0f}, 0.005, "5m g", 1},
        {15, 15, 2, "l", false, 0.0f, {0.0f}, 1500, "1,5K l", 1},
    };
    for (const auto& caso : casi) {
        SorgenteCopione copione(caso.valori);
        QString testo;
        EXPECT_EQ(NumeroCasuale(copione, caso.lo, caso.hi, caso.esponente,
                                QLatin1String(caso.unita), testo, 0, caso.segno, caso.escluso),
                  caso.atteso)
            << caso.testo;
        EXPECT_EQ(testo, QLatin1String(caso.testo));
        EXPECT_EQ(copione.Estratti(), caso.estratti) << caso.testo;
        EXPECT_EQ(copione.Rimescolamenti(), 0) << caso.testo;
    }
}

// When the range holds nothing but the excluded value, redrawing could go on forever. The call
// must give up and return that value, so reaching the end of this test is part of the check.
TEST_F(NumeroCasualeTest, SoloValoriEsclusiNonBloccaIlProgramma) {
    QString testo;
    EXPECT_EQ(NumeroCasuale(sorgente, 7, 7, 0, QString(), testo, 0, false, 7.0f), 7.0);
    EXPECT_EQ(NumeroCasuale(sorgente, 0, 0, 0, QString(), testo, 0, false, 0.0f), 0.0);
}

// 1e300 * 10^300 exceeds a double and becomes infinity. The number then has no text, and only the
// blank before the empty unit remains.
TEST_F(NumeroCasualeTest, OltreIlDoubleNonFallisce) {
    QString testo;
    const double v = NumeroCasuale(sorgente, 1e300, 1e300, 300, QString(), testo, 0, false, 0.0f);
    EXPECT_TRUE(std::isinf(v));
    EXPECT_EQ(testo, QStringLiteral(" "));
}

struct CasoFormato {
    double valore;
    std::int16_t decimali;
    const char* testo;
    // The function takes the decimals by reference and may change them: 0 becomes the default of 2
    // and -1 becomes 0, while -3 stays as it is.
    std::int16_t decimaliDopo;
};

TEST(FormatoIngegneristico, PrefissiArrotondamentoEDecimali) {
    // The prefix is chosen before rounding, so 999.999 becomes "1000" and not "1K". T is the
    // largest prefix, hence "5000T". Trailing zeros are dropped. Exact halves go to the even
    // digit: 2.5 gives 2, 3.5 gives 4, 1.125 gives 1,12 and 1.375 gives 1,38. A value too small
    // for the prefixes loses its digits but keeps a minus sign.
    const CasoFormato casi[] = {
        {1500, 0, "1,5K", 2},
        {0.0025, 0, "2,5m", 2},
        {42, 0, "42", 2},
        {-3e6, 0, "-3M", 2},
        {0, 0, "", 2},
        {1e-16, 0, "", 2},
        {-1e-16, 0, "-", 2},
        {2.5e9, 0, "2,5G", 2},
        {1e12, 0, "1T", 2},
        {5e15, 0, "5000T", 2},
        {1.234567e-6, 3, "1,235micro", 3},
        {4.7e-9, 0, "4,7n", 2},
        {3.3e-12, 0, "3,3p", 2},
        {1.5e-15, 0, "1,5f", 2},
        {999.999, 0, "1000", 2},
        {12345.678, 1, "12,3K", 1},
        {1.23456, 4, "1,2346", 4},
        {2.5, -1, "2", 0},
        {3.5, -1, "4", 0},
        {-2.5, -1, "-2", 0},
        {1.125, 2, "1,12", 2},
        {1.375, 2, "1,38", 2},
        {1.5, -3, "2", -3},
    };
    for (const auto& caso : casi) {
        std::int16_t decimali = caso.decimali;
        EXPECT_EQ(FormatoIngegneristico(caso.valore, decimali), QLatin1String(caso.testo))
            << caso.valore << " con " << caso.decimali;
        EXPECT_EQ(decimali, caso.decimaliDopo) << caso.valore;
    }
}

TEST(FormatoIngegneristico, UsaIlSeparatoreDellaLocale) {
    SostituzioneLocale inglese(QLocale(QLocale::English, QLocale::UnitedStates));
    // Shared by the three calls on purpose or not, it is 0 only for the first, which sets it to 2;
    // 123.456789 is then rounded to 123.46.
    std::int16_t decimali = 0;
    EXPECT_EQ(FormatoIngegneristico(1500, decimali), QStringLiteral("1.5K"));
    EXPECT_EQ(FormatoIngegneristico(0.0025, decimali), QStringLiteral("2.5m"));
    EXPECT_EQ(FormatoIngegneristico(123456789, decimali), QStringLiteral("123.46M"));
}

using SegnoCasualeTest = ConSorgenteFissa;

TEST_F(SegnoCasualeTest, LoZeroVieneEstrattoDiNuovo) {
    struct Caso {
        std::vector<float> valori;
        float segno;
        const char* testo;
        std::size_t estratti;
    };
    // The sign is floor(r * 3) - 1, repeated while it is 0. So 0.5 and 0.4 are both discarded
    // before 0.1 gives -1, and 0.34 and 0.67 lie just above the thirds where the result changes.
    const Caso casi[] = {
        {{0.0f}, -1.0f, "-", 1},
        {{0.9f}, 1.0f, "+", 1},
        {{0.5f, 0.4f, 0.1f}, -1.0f, "-", 3},
        {{0.34f, 0.67f}, 1.0f, "+", 2},
    };
    for (const auto& caso : casi) {
        SorgenteCopione copione(caso.valori);
        // Starts with a text the function never produces, so the comparison below fails if the
        // argument is not written.
        QString testo = QStringLiteral("?");
        EXPECT_EQ(SegnoCasuale(copione, testo), caso.segno);
        EXPECT_EQ(testo, QLatin1String(caso.testo));
        EXPECT_EQ(copione.Estratti(), caso.estratti);
        EXPECT_EQ(copione.Rimescolamenti(), 0);
    }
}

TEST_F(SegnoCasualeTest, MaiZeroEDueSegniUgualmenteProbabili) {
    int negativi = 0;
    QString testo;
    constexpr int prove = 20000;
    for (int prova = 0; prova < prove; ++prova) {
        const float s = SegnoCasuale(sorgente, testo);
        ASSERT_TRUE(s == -1.0f || s == 1.0f) << s;
        ASSERT_EQ(testo, s < 0 ? QStringLiteral("-") : QStringLiteral("+"));
        negativi += s < 0;
    }
    // The tolerance is 400 around 10000. The standard deviation for 20000 even draws is about 71,
    // so a fair sign stays well within it.
    EXPECT_NEAR(negativi, prove / 2, prove / 50);
}

TEST(TestoSegno, SoloMenoUnoEPiuUnoHannoTesto) {
    // The comparison is with the exact values -1 and 1, not with the sign of the number: -2 and 2
    // give an empty text.
    const std::pair<float, const char*> casi[] = {{-1.0f, "-"}, {1.0f, "+"}, {0.0f, ""},
                                                  {0.5f, ""},   {-2.0f, ""}, {2.0f, ""}};
    for (const auto& [segno, testo] : casi) {
        EXPECT_EQ(TestoSegno(segno), QLatin1String(testo)) << segno;
    }
}

// A positive width is exact, cutting on the right or padding there with blanks. Zero or a negative
// width means no limit and returns the text unchanged.
TEST(RiempiConSpazi, TaglioORiempimentoAllaLarghezza) {
    const struct {
        const char* testo;
        std::int16_t larghezza;
        const char* atteso;
    } casi[] = {
        {"abc", 5, "abc  "}, {"abc", 2, "ab"},   {"abc", 3, "abc"},
        {"abc", 0, "abc"},   {"abc", -4, "abc"}, {"", 3, "   "},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(RiempiConSpazi(QLatin1String(caso.testo), caso.larghezza),
                  QLatin1String(caso.atteso))
            << caso.testo << " " << caso.larghezza;
    }
}

TEST(MinuscolaTasto, SoloLeMaiuscoleCambiano) {
    // '@' and 91 are the codes just before 'A' and just after 'Z', where a wrong limit would show.
    // The result is both returned and written back to the variable.
    const std::pair<std::int16_t, std::int16_t> casi[] = {
        {'A', 'a'}, {'M', 'm'}, {'Z', 'z'}, {'@', '@'}, {91, 91},
        {'0', '0'}, {'a', 'a'}, {'z', 'z'}, {13, 13},   {-1, -1},
    };
    for (const auto& [codice, atteso] : casi) {
        std::int16_t variabile = codice;
        EXPECT_EQ(MinuscolaTasto(variabile), atteso) << codice;
        EXPECT_EQ(variabile, atteso) << codice;
    }
}

TEST(PrefissoMisura, DaChiloAMilli) {
    // Only powers from -3 to 3 have a prefix. 6 gives nothing here, although FormatoIngegneristico
    // writes M for millions.
    const std::pair<std::int16_t, const char*> casi[] = {
        {3, "k"},  {2, "h"},  {1, "da"}, {0, ""},  {-1, "d"},
        {-2, "c"}, {-3, "m"}, {4, ""},   {-4, ""}, {6, ""},
    };
    for (const auto& [potenza, prefisso] : casi) {
        EXPECT_EQ(PrefissoMisura(potenza), QLatin1String(prefisso)) << potenza;
    }
}

struct CasoValore {
    const char* testo;
    double valore;
};

// Two tests pass the same texts under different locales, so the failure message names the locale
// in force.
void ControllaValori(std::initializer_list<CasoValore> casi) {
    for (const auto& caso : casi) {
        EXPECT_EQ(ValoreDaTesto(QString::fromUtf8(caso.testo)), caso.valore)
            << "\"" << caso.testo << "\" con " << QLocale().name().toStdString();
    }
}

// Comma and point are both decimal separators and neither groups thousands, so "2.500,5" is
// rejected. Rejected input gives 0, which callers cannot tell from a typed zero. Results that are
// not finite, such as "nan" or the overflowing "1e999", count as rejected too.
TEST(ValoreDaTesto, VirgolaOPuntoEZeroPerCioCheNonENumero) {
    ControllaValori({
        {"2,5", 2.5},
        {"2.5", 2.5},
        {" 2.5 ", 2.5},
        {" 2,5 ", 2.5},
        {"-3", -3},
        {"+4", 4},
        {"-0,75", -0.75},
        {"1e3", 1000},
        {"1,2,3", 0},
        {"2.500,5", 0},
        {"abc", 0},
        {"2,5 kg", 0},
        {"", 0},
        {"   ", 0},
        {"nan", 0},
        {"inf", 0},
        {"1e999", 0},
    });
}

TEST(ValoreDaTesto, StessiValoriConUnaLocaleColPunto) {
    SostituzioneLocale inglese(QLocale(QLocale::English, QLocale::UnitedStates));
    // In US English "1,000" would normally mean one thousand; expecting 1 proves that the comma
    // stays a decimal separator whatever the locale.
    ControllaValori({
        {"2,5", 2.5},
        {" 2.5 ", 2.5},
        {"-3", -3},
        {"1,2,3", 0},
        {"1,000", 1},
        {"abc", 0},
    });
}

}  // namespace

/*
 * Checks how numbers are read from typed text and written back as text. LeggiDecimale and
 * LeggiMigliaia give an optional Decimale, empty when the text is refused, and Testo turns a read
 * number into plain digits, so the tables can compare one normal form. In the other direction,
 * doubles pass through Decimale::DaDouble or TestoDecimale and ints through TestoIntero or
 * TestoMigliaia. Outside the blocks with a SostituzioneLocale, the expected texts use a decimal
 * comma and a grouping point, so these tests need a default locale of that kind.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <optional>
#include <utility>

#include "support/AmbienteProva.h"
#include "toolkit/Numeri.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The text of a read number, or "-" for no number.
QString Letto(const std::optional<Decimale>& numero) {
    // A lone "-" is itself refused as a number, so it cannot be mistaken for the text of a read
    // value.
    return numero ? numero->Testo() : QStringLiteral("-");
}

TEST(LeggiDecimale, LeScrittureAccettateELeAltre) {
    // Each pair holds the typed text and its normal form: leading zeros, trailing decimal zeros, a
    // plus sign and the sign of zero all disappear. Here a single point is a decimal separator, so
    // "5.000" reads as 5, while LeggiMigliaia reads the same text as 5000.
    const std::pair<const char*, const char*> casi[] = {
        {"0,5", "0,5"},
        {"0.5", "0,5"},
        {"+4", "4"},
        {"04", "4"},
        {"-3", "-3"},
        {"-0", "0"},
        {"+0,0", "0"},
        {"5000,000", "5000"},
        {"007,250", "7,25"},
        {"5.000", "5"},
        {"  12  ", "12"},
        // Blanks of every kind, zero-width characters and direction marks around it.
        {"24\u00a0", "24"},
        {"\u200b24\u200b", "24"},
        {"\u200f-7\u200e", "-7"},
        {"\ufeff\t0,25\u202f\u2060", "0,25"},
        {"9\b", "9"},
        // Nothing else is a number: no exponent, no second separator, nothing inside.
        {"", "-"},
        {"   ", "-"},
        {"\u00a0\u200b", "-"},
        {"abc", "-"},
        {"4abc", "-"},
        {"5E3", "-"},
        {"1e-5", "-"},
        {"1,2,3", "-"},
        {"2.500,5", "-"},
        {"- 4", "-"},
        {"2 4", "-"},
        {"2\u200b4", "-"},
        {"5,", "-"},
        {",5", "-"},
        {"+-4", "-"},
        {"inf", "-"},
        {"\u0664\u0662", "-"},  // Arabic-Indic digits
    };
    for (const auto& [testo, atteso] : casi) {
        EXPECT_EQ(Letto(LeggiDecimale(QString::fromUtf8(testo))), QString::fromUtf8(atteso))
            << '"' << testo << '"';
    }
}

// The value typed is compared with the expected one digit by digit, never through the
// nearest binary value.
TEST(LeggiDecimale, IlConfrontoEEsatto) {
    // Both texts are read by LeggiDecimale; uguale is the expected result of comparing the two
    // numbers.
    struct Caso {
        const char* scritto;
        const char* atteso;
        bool uguale;
    };
    // The first row shows why doubles would not do: the double nearest to 1,0000000000000001 is
    // exactly 1, so the two would wrongly match.
    const Caso casi[] = {
        {"1,0000000000000001", "1", false},
        {"0,000790000000000000001", "0,00079", false},
        {"0.00079", "0,00079", true},
        {"00,000790", "0,00079", true},
        {"100000000000000", "100000000000000", true},
        {"100000000000001", "100000000000000", false},
        {"0,0000000000001", "0,0000000000001", true},
        {"0,00000000000010", "0,0000000000001", true},
        {"0,0000000000002", "0,0000000000001", false},
        {"-4", "4", false},
        {"-0", "0", true},
        {"4,00", "+4", true},
    };
    for (const Caso& caso : casi) {
        const auto scritto = LeggiDecimale(QString::fromLatin1(caso.scritto));
        const auto atteso = LeggiDecimale(QString::fromLatin1(caso.atteso));
        // Must be fatal, since the next line dereferences both optionals.
        ASSERT_TRUE(scritto && atteso) << caso.scritto;
        EXPECT_EQ(*scritto == *atteso, caso.uguale) << caso.scritto << " / " << caso.atteso;
    }
}

TEST(LeggiDecimale, UnaRigaLunghissimaNonENumero) {
    // 1 << 20 is 1048576 digits, refused as a whole, whereas the 5003 characters of the next text
    // are still accepted.
    EXPECT_FALSE(LeggiDecimale(QString(1 << 20, QLatin1Char('7'))));
    const auto lungo =
        LeggiDecimale(QStringLiteral("0,") + QString(5000, QLatin1Char('0')) + QLatin1Char('1'));
    ASSERT_TRUE(lungo);
    // The 5000 zeros after the comma and the final 1 all count: no decimal is dropped.
    EXPECT_EQ(lungo->Decimali(), 5001);
}

TEST(LeggiMigliaia, SoloGruppiDiTreCifreConIlPunto) {
    // At least one point is required, so "33000" is refused although it is a plain number. The
    // first group has one to three digits, each later one exactly three, and a comma may add
    // decimals only after complete groups.
    const std::pair<const char*, const char*> casi[] = {
        {"33.000", "33000"},
        {"1.250.000", "1250000"},
        {"-1.250,5", "-1250,5"},
        {" 5.000 ", "5000"},
        {"999.999\u00a0", "999999"},
        {"33000", "-"},
        {"33,000", "-"},
        {"3.3000", "-"},
        {"3300.000", "-"},
        {"33.00", "-"},
        {"1.250.00", "-"},
        {".250", "-"},
        {"33.000,", "-"},
        {"33.000.", "-"},
        {"33.000 m", "-"},
    };
    for (const auto& [testo, atteso] : casi) {
        EXPECT_EQ(Letto(LeggiMigliaia(QString::fromUtf8(testo))), QString::fromUtf8(atteso))
            << '"' << testo << '"';
    }
}

// The results of the conversions lie between 10^-13 and 10^14: every one is written
// whole, in plain digits.
TEST(Decimale, SempreInCifreSenzaEsponente) {
    struct Caso {
        double valore;
        int potenza;
        const char* testo;
    };
    // The power shifts the decimal digits instead of multiplying in binary: 0.087 with -4 becomes
    // 0,0000087. The last row overflows to infinity before the call, and the expected text for it
    // is "0".
    const Caso casi[] = {
        {0.087, -4, "0,0000087"},
        {0.001, -10, "0,0000000000001"},
        {100, 12, "100000000000000"},
        {2.5, -6, "0,0000025"},
        {0.07, 2, "7"},  // 0.07 * 100 is 7,000000000000001 in binary
        {0.25, 0, "0,25"},
        {5, 3, "5000"},
        {1234567.5, 0, "1234567,5"},
        {-0.75, 1, "-7,5"},
        {-0.0, 0, "0"},
        {0, 5, "0"},
        {2.5e16, 0, "25000000000000000"},
        {1e300 * 1e300, 0, "0"},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(Decimale::DaDouble(caso.valore).PerPotenzaDiDieci(caso.potenza).Testo(),
                  QString::fromLatin1(caso.testo))
            << caso.valore << " x 10^" << caso.potenza;
    }
    // What it writes reads back as the same number.
    const Decimale piccolo = Decimale::DaDouble(0.087).PerPotenzaDiDieci(-4);
    // An optional compared with a plain value is unequal when empty, so a refused text fails here
    // too.
    EXPECT_EQ(LeggiDecimale(piccolo.Testo()), piccolo);
    {
        SostituzioneLocale inglese(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(Decimale::DaDouble(0.25).Testo(), "0.25");
    }
}

TEST(TestoDecimale, AlPiuIDecimaliRichiesti) {
    struct Caso {
        double valore;
        int decimali;
        const char* testo;
    };
    // The second column is a maximum: trailing zeros are not written, so 5 with 15 decimals stays
    // "5". 1.125, 1.375, 2.5 and 3.5 are exact in binary and therefore true halves. A negative
    // value that rounds to zero loses its sign, as -0.001 with 2 decimals does.
    const Caso casi[] = {
        {5, 15, "5"},
        {0.25, 15, "0,25"},
        {0.001, 15, "0,001"},
        {92 / 10.0, 15, "9,2"},  // 9,199999999999999 in binary
        {1.0 / 3, 15, "0,333333333333333"},
        {2e-16, 15, "0"},
        {10000, 15, "10000"},
        {1e20, 15, "100000000000000000000"},
        {1.125, 2, "1,12"},  // halves to the even neighbour
        {1.375, 2, "1,38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-0.001, 2, "0"},
        {12.345678, 1, "12,3"},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(TestoDecimale(caso.valore, caso.decimali), QString::fromLatin1(caso.testo))
            << caso.valore << " con " << caso.decimali;
    }
}

TEST(TestoIntero, SenzaSeparatoriOppureInMigliaia) {
    const std::pair<int, const char*> interi[] = {{0, "0"}, {-42, "-42"}, {21208, "21208"}};
    for (const auto& [numero, testo] : interi) {
        EXPECT_EQ(TestoIntero(numero), QString::fromLatin1(testo)) << numero;
    }
    // 999 and 1000 sit on either side of the first grouping.
    const std::pair<int, const char*> migliaia[] = {
        {2, "2"}, {999, "999"}, {1000, "1.000"}, {12540, "12.540"}, {99000, "99.000"}};
    for (const auto& [numero, testo] : migliaia) {
        EXPECT_EQ(TestoMigliaia(numero), QString::fromLatin1(testo)) << numero;
    }
    // The separator is the locale's; four digits are grouped too, as in 1.000,
    // also where the locale itself would leave them alone.
    {
        SostituzioneLocale inglese(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(TestoMigliaia(12540), "12,540");
    }
    {
        SostituzioneLocale spagnolo(QLocale(QLocale::Spanish, QLocale::Spain));
        EXPECT_EQ(TestoMigliaia(1980), "1.980");
    }
}

// The pin of start-up, on a process that starts under another language.
TEST(FissaNumeriItaliani, QualunqueSiaLaLinguaDelProcesso) {
    for (const char* lingua : {"C", "C.UTF-8", "en_US.UTF-8", "it_IT.UTF-8"}) {
        // Set up before the pin is applied, so that each round starts from another process
        // language and the same Italian results must still come out.
        LinguaDelProcesso processo(lingua);
        FissaNumeriItaliani();
        // A default-constructed QLocale is a copy of the application's default locale, so this
        // sees what the pin has set.
        EXPECT_EQ(QLocale().decimalPoint(), ",") << lingua;
        EXPECT_EQ(TestoMigliaia(21208), "21.208") << lingua;
        EXPECT_EQ(TestoDecimale(0.082, 15), "0,082") << lingua;
        EXPECT_EQ(Letto(LeggiDecimale(QStringLiteral("0.5"))), "0,5") << lingua;
    }
}

}  // namespace

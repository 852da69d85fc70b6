#include <gtest/gtest.h>

#include <QString>
#include <utility>

#include "toolkit/Caratteri.h"

namespace {

TEST(Invisibile, BianchiFormatoEControllo) {
    const std::pair<char32_t, bool> casi[] = {
        {U' ', true},
        {U'\t', true},
        {U'\n', true},
        {0x00a0, true},  // no-break space
        {0x2007, true},
        {0x202f, true},
        {0x3000, true},
        {0x200b, true},  // zero width
        {0x200e, true},
        {0x200f, true},
        {0x2060, true},
        {0xfeff, true},
        {0x00ad, true},
        {0xe0001, true},
        {0x0008, true},
        {0x0000, true},
        {0x007f, true},
        {U'0', false},
        {U'a', false},
        {U',', false},
        {0x0301, false},   // a combining accent shows on its
                           // letter
        {0x1f600, false},  // an emoji
    };
    // The cast lets the code be printed: C++20 deletes the output of a char32_t to a narrow
    // stream. With std::hex a failure shows the number as the table writes it.
    for (const auto& [codice, invisibile] : casi) {
        EXPECT_EQ(Invisibile(codice), invisibile) << std::hex << static_cast<unsigned>(codice);
    }
}

TEST(SenzaInvisibiliAiLati, SoloAiDueLati) {
    const std::pair<const char16_t*, const char16_t*> casi[] = {
        {u"24", u"24"},
        {u" 24 ", u"24"},
        {u"24\u00a0", u"24"},
        {u"\u200b\u200e24\u200f\ufeff", u"24"},
        {u"\t-7\r\n", u"-7"},
        {u"2\u00a04", u"2\u00a04"},
        {u"24\U000e0001", u"24"},  // a format character beyond 0xFFFF
        {u"\U0001f600 ", u"\U0001f600"},
        {u"\u0301", u"\u0301"},
        {u"\u00a0 \u200b", u""},
        {u"", u""},
    };
    for (const auto& [testo, atteso] : casi) {
        const QString t = QString::fromUtf16(testo);
        EXPECT_EQ(SenzaInvisibiliAiLati(t).toString(), QString::fromUtf16(atteso))
            << t.toStdString();
    }
    // Half a pair at the end is no character of its own: it stays.
    const QString mezzo = QStringLiteral("7") + QChar(0xd83d);
    EXPECT_EQ(SenzaInvisibiliAiLati(mezzo).toString(), mezzo);
}

// A piece of a longer text: what follows the piece is not looked at. A test of its own,
// since a trimming that looks past the end may loop for ever on the texts above.
TEST(SenzaInvisibiliAiLati, UnPezzoDiUnTestoPiuLungo) {
    const QString riga = QStringLiteral(" 24\u00a0 7 ");
    EXPECT_EQ(SenzaInvisibiliAiLati(QStringView(riga).first(5)).toString(), QStringLiteral("24"));
}

// In "a" followed by an emoji, position 1 gives the whole code 0x1f600 and 2 units, while position
// 2 falls on the second half and gives 0xde00 and 1 unit. A caller stepping by unita therefore
// passes over a pair in one move.
TEST(CarattereIn, UnaCoppiaEUnCarattereMezzoNessuno) {
    struct Caso {
        QString testo;
        qsizetype posizione;
        char32_t codice;
        qsizetype unita;
        // Not the opposite of Invisibile: the zero-width space 0x200b is invisible and yet true
        // here, while backspace, carriage return and half a pair are false.
        bool daScrivere;
    };
    const QString emoji = QString::fromUtf16(u"a\U0001f600");
    const Caso casi[] = {
        {QStringLiteral("7"), 0, U'7', 1, true},
        {emoji, 1, 0x1f600, 2, true},
        // The second half alone, where a paste or a cursor split the pair.
        {emoji, 2, 0xde00, 1, false},
        {QString(QChar(0xd83d)) + QLatin1Char('x'), 0, 0xd83d, 1, false},
        {QString(QChar(0xd83d)), 0, 0xd83d, 1, false},
        {QStringLiteral("\b"), 0, 8, 1, false},
        {QStringLiteral("\r"), 0, 13, 1, false},
        {QString(QChar(0x200b)), 0, 0x200b, 1, true},
    };
    for (const Caso& caso : casi) {
        const CarattereScritto c = CarattereIn(caso.testo, caso.posizione);
        EXPECT_EQ(c.codice, caso.codice) << caso.testo.toStdString() << " @" << caso.posizione;
        EXPECT_EQ(c.unita, caso.unita) << caso.testo.toStdString();
        EXPECT_EQ(c.daScrivere, caso.daScrivere) << caso.testo.toStdString();
    }
}

}  // namespace

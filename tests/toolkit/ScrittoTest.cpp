/*
 * Checks Scritto, a value that carries two writings of the same piece of mathematics: rich text to
 * show and Italian words to read aloud. Small pieces come from static builders and are joined with
 * +, which extends both writings at once but treats blanks differently in each. The tests go from
 * single pieces to joined ones, then to where Qt may break a line, to the finished step returned
 * by Passo, and last to the plain text on one line. Most of them are tables that pair a built
 * value with its expected writings.
 */
#include "toolkit/Scritto.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>
#include <cstdint>
#include <limits>
#include <ostream>

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

using S = Scritto;

struct Caso {
    S scritto;
    const char* testo;
    const char* lettura;
};

// Taking the array by reference lets the compiler deduce its length, so a table can grow without a
// count to keep in step. Both writings are compared with the expected text as label, because the
// loop gives every row the same source position.
template <std::size_t N>
void Controlla(const Caso (&casi)[N]) {
    for (const Caso& caso : casi) {
        EXPECT_EQ(caso.scritto.testo, QString::fromUtf8(caso.testo)) << caso.testo;
        EXPECT_EQ(caso.scritto.lettura, QString::fromUtf8(caso.lettura)) << caso.testo;
    }
}

// The two writings may differ on purpose: Muto empties the words, Detto empties the shown text,
// and escaping touches only the shown text. A negative denominator moves its sign to the front, so
// 2 over -3 reads like -2 over 3. A denominator of 1 disappears unless the third argument of
// Frazione is true. Zero takes no sign even in the relative forms.
TEST(Scritto, OgniPezzoMostratoELetto) {
    // Reused as the base of several powers and products below; the builders must leave it
    // unchanged for the later rows to hold.
    const S due = S::Intero(2);
    // Segno is attached to what follows, while Operatore has a blank on both sides until Stretto
    // removes them, as an exponent like 2+1 needs. SommaAlgebrica uses both: the first term gets
    // an attached sign and the next an operator, hence "+4 − 21". The smallest 64-bit integer is
    // included because its magnitude does not fit the signed type, so simply negating it would
    // overflow.
    const Caso casi[] = {
        // Words, escaped for the eye.
        {S::Frase("Si semplifica"), "Si semplifica", "Si semplifica"},
        {S::Frase("a < b & c"), "a &lt; b &amp; c", "a < b & c"},
        {S::Frase("Il m.c.m.", "Il minimo comune multiplo"), "Il m.c.m.",
         "Il minimo comune multiplo"},
        {S::Grassetto("Tabellina del 7"), "<b>Tabellina del 7</b>", "Tabellina del 7"},
        {S::ACapo(), "<br>", ""},
        {S::Muto(S::Frase(")")), ")", ""},
        {S::Detto(S::Frase("perché")), "", "perché"},
        // Numbers: the true minus, never grouped.
        {S::Intero(19800), "19800", "19800"},
        {S::Intero(-3), "\u22123", "meno 3"},
        {S::Intero(std::numeric_limits<std::int64_t>::min()), "\u22129223372036854775808",
         "meno 9223372036854775808"},
        {S::Relativo(7), "+7", "più 7"},
        {S::Relativo(-3), "\u22123", "meno 3"},
        {S::Relativo(0), "0", "0"},
        {S::Frazione(-2, 3), "\u22122/3", "meno 2 terzi"},
        {S::Frazione(2, -3), "\u22122/3", "meno 2 terzi"},
        {S::Frazione(5, 12), "5/12", "5 fratto 12"},
        {S::Frazione(-3, 1), "\u22123", "meno 3"},
        {S::Frazione(3, 1, true), "3/1", "3 fratto 1"},
        {S::FrazioneRelativa(2, 3), "+2/3", "più 2 terzi"},
        {S::FrazioneRelativa(-1, 2), "\u22121/2", "meno 1 mezzo"},
        {S::FrazioneRelativa(0, 5), "0/5", "0 quinti"},
        // Powers, fraction lines, brackets.
        {S::Potenza(due, 8), "2<sup>8</sup>", "2 all'ottava"},
        {S::Potenza(S::TraParentesi(S::FrazioneRelativa(-2, 3)), 3, true),
         "(\u22122/3)<sup>3</sup>", "meno 2 terzi, al cubo"},
        {S::Potenza(S::Frase("a"), S::Intero(2) + S::Stretto(S::Operatore(1)) + S::Intero(1)),
         "a<sup>2+1</sup>", "a elevato alla 2 più 1"},
        {S::Fratto(S::Potenza(due, 3), S::Potenza(S::Intero(5), 3)), "2<sup>3</sup>/5<sup>3</sup>",
         "2 al cubo, fratto 5 al cubo"},
        {S::Fratto(S::TraParentesi(S::SommaAlgebrica({{1, S::Intero(4)}, {-1, S::Intero(21)}})),
                   S::Intero(12), true),
         "(+4 \u2212 21)/12", "più 4 meno 21, tutto fratto 12"},
        // Operations.
        {S::Punto(), ".", "."},
        {S::Uguale(), " = ", "uguale"},
        {S::Segno(-1), "\u2212", "meno"},
        {S::Segno(1), "+", "più"},
        {S::Operatore(-1), " \u2212 ", "meno"},
        {S::Per(), " \u00b7 ", "per"},
        {S::Diviso(), " : ", "diviso"},
        {S::Stretto(S::Per()), "\u00b7", "per"},
        // What is made of several pieces.
        {S::Elenco({S::Frase("N")}), "N", "N"},
        {S::Elenco({S::Frase("N"), S::Frase("Z"), S::Frase("Q")}), "N, Z e Q", "N, Z e Q"},
        {S::Prodotto({S::Potenza(due, 2), S::Intero(3), S::Intero(5)}),
         "2<sup>2</sup> \u00b7 3 \u00b7 5", "2 al quadrato per 3 per 5"},
        {S::SommaAlgebrica({{1, S::Frazione(15, 6)}, {-1, S::Frazione(12, 6)}}),
         "+15/6 \u2212 12/6", "più 15 sesti meno 12 sesti"},
        {S::Uguaglianze({due + S::Per() + S::Intero(4), S::Intero(8)}), "2 \u00b7 4 = 8",
         "2 per 4 uguale 8"},
        {S::Sigla(true, {12, 18, 30}), "m.c.m.(12, 18, 30)",
         "minimo comune multiplo di 12, 18 e 30"},
        {S::Sigla(false, {17, 12}), "M.C.D.(17, 12)", "massimo comun divisore di 17 e 12"},
        {S::Sigla("M.C.D.", "massimo comun divisore",
                  {S::Frase("a"), S::Potenza(S::Frase("a"), 2)}),
         "M.C.D.(a, a<sup>2</sup>)", "massimo comun divisore di a e a al quadrato"},
        {S::Intero(7).LettoCome("sette"), "7", "sette"},
    };
    Controlla(casi);
}

// In the shown text the blanks simply add up: three after "Coefficiente:" and two before the 2
// make five. In the words the same join leaves one. An empty piece must not count as a neighbour,
// or a line break between two pieces would leave two blanks and S() at the start would leave a
// leading one.
TEST(Scritto, LeParoleSiUnisconoConUnoSpazioMaiPrimaDellaPunteggiatura) {
    const Caso casi[] = {
        // The shown texts as they stand, the words with one blank between pieces however
        // many blanks the pieces bring.
        {S::Frase("Gli addendi ") + S::Relativo(7) + S::Frase(" e ") + S::Relativo(-3),
         "Gli addendi +7 e \u22123", "Gli addendi più 7 e meno 3"},
        {S::Frase("Coefficiente:   ") + S::Frase("  2"), "Coefficiente:     2", "Coefficiente: 2"},
        // No blank before , . : ; ? or !
        {S::Intero(3) + S::Frase(", quindi") + S::Frase(": ") + S::Intero(4) + S::Punto(),
         "3, quindi: 4.", "3, quindi: 4."},
        {S::Frase("A quali insiemi appartiene ") + S::Frazione(2, 3) + S::Frase("?"),
         "A quali insiemi appartiene 2/3?", "A quali insiemi appartiene 2 terzi?"},
        {S::Frase("a") + S::Frase("; b") + S::Frase("!"), "a; b!", "a; b!"},
        // A piece with nothing to say leaves no gap.
        {S::Frase("regola.") + S::ACapo() + S::Intero(5), "regola.<br>5", "regola. 5"},
        {S::Frase("sono ") + S::Muto(S::Frase("(")) + S::Intero(2), "sono (2", "sono 2"},
        {S() + S::Intero(1), "1", "1"},
    };
    Controlla(casi);

    // The blanks at the two ends are there for Passo to treat: one set comes from the first piece,
    // the other from what += appends.
    S riga = S::Frase("  Si calcola ");
    riga += S::Intero(2) + S::Frase(" ");
    // A step keeps its picture as written and its words without the blanks at either end.
    EXPECT_EQ(riga.Passo().testo, "  Si calcola 2 ");
    EXPECT_EQ(riga.Passo().lettura, "Si calcola 2");
}

// What a line of text laid out by Qt may break at, from the rich text.
bool SiSpezza(const S& scritto) {
    // Going through a document removes the tags and resolves the entities, so the finder sees the
    // characters that are laid out and not the markup, whose own blanks or slashes could add false
    // breaks.
    const QString disposto = QTextDocumentFragment::fromHtml(scritto.testo).toPlainText();
    QTextBoundaryFinder confini(QTextBoundaryFinder::Line, disposto);
    for (qsizetype p = confini.toNextBoundary(); p != -1; p = confini.toNextBoundary()) {
        // The end of the text is reported as a boundary as well. Only a position strictly inside
        // splits the text; without this test any non-empty piece would count as breakable.
        if (p > 0 && p < disposto.size()) {
            return true;
        }
    }
    return false;
}

TEST(Scritto, FrazioniPotenzeENumeriConSegnoNonSiSpezzano) {
    const S a = S::Frase("a");
    const S tieni[] = {
        S::Frazione(-12, 35),
        S::FrazioneRelativa(5, 4),
        S::Relativo(-3),
        S::Relativo(7),
        S::Potenza(S::TraParentesi(S::FrazioneRelativa(-2, 3)), 3, true),
        S::Potenza(S::TraParentesi(S::Relativo(-3)), 2, true),
        S::Fratto(S::Potenza(S::Intero(2), 3), S::Potenza(S::Intero(5), 3)),
        S::Segno(-1) + S::Intero(2) + a + S::Potenza(S::Frase("b"), 2),
        S::Potenza(a, S::Intero(2) + S::Stretto(S::Operatore(-1)) + S::Intero(1)),
        S::Potenza(a, S::Intero(2) + S::Stretto(S::Per()) + S::Intero(3)),
    };
    for (const S& scritto : tieni) {
        // Two separate conditions: the first rejects an ordinary blank anywhere in the rich text,
        // the second asks Qt, which may also break next to signs and slashes where there is no
        // blank.
        EXPECT_FALSE(scritto.testo.contains(QLatin1Char(' '))) << scritto.testo.toStdString();
        EXPECT_FALSE(SiSpezza(scritto)) << scritto.testo.toStdString();
    }
    // An operation between two terms is where a line may go on.
    EXPECT_TRUE(SiSpezza(S::Intero(7) + S::Per() + S::Intero(5)));
}

// A step that is a sentence ends with its full stop, in both writings; a chain of
// equalities, a heading in bold and a sentence that ends with its own mark stay as
// written.
TEST(Scritto, UnPassoCheEUnaFraseFinisceColPunto) {
    // The position of the mark matters, not its presence: the colon inside "Si moltiplica: 7 · 8"
    // does not prevent the full stop, the one ending "Si semplifica:" does. A closing blank does
    // not hide a full stop already there, so "Il risultato è 0. " gains no second one. The stop
    // goes after a closing sup tag, not into the exponent. The M.C.D. row is built with Frase and
    // not Uguaglianze, yet it too stays without one.
    const std::pair<S, Passaggio> casi[] = {
        {S::Frase("Quindi si segna solo Q"),
         {"Quindi si segna solo Q.", "Quindi si segna solo Q."}},
        {S::Frase("Si moltiplica: ") + S::Intero(7) + S::Per() + S::Intero(8),
         {"Si moltiplica: 7 · 8.", "Si moltiplica: 7 per 8."}},
        {S::Frase("Si calcola ") + S::Potenza(S::Intero(2), 3),
         {"Si calcola 2<sup>3</sup>.", "Si calcola 2 al cubo."}},
        {S::Frase("Il risultato è 0.") + S::Frase(" "),
         {"Il risultato è 0. ", "Il risultato è 0."}},
        {S::Frase("Si semplifica:"), {"Si semplifica:", "Si semplifica:"}},
        {S::Frase("Quale?"), {"Quale?", "Quale?"}},
        {S::Uguaglianze({S::Intero(7) + S::Per() + S::Intero(8), S::Intero(56)}),
         {"7 · 8 = 56", "7 per 8 uguale 56"}},
        {S::Grassetto("Tabellina del 7") + S::Frase(": 7"),
         {"<b>Tabellina del 7</b>: 7", "Tabellina del 7: 7"}},
        {S::Frase("M.C.D.(4, 6) = 2", "massimo comun divisore di 4 e 6 uguale 2"),
         {"M.C.D.(4, 6) = 2", "massimo comun divisore di 4 e 6 uguale 2"}},
    };
    for (const auto& [scritto, atteso] : casi) {
        EXPECT_EQ(scritto.Passo(), atteso) << scritto.testo.toStdString();
    }
}

// With the tags gone, an exponent must stay recognisable, so its characters become Unicode
// superscripts, signs included: 10 turns into ¹⁰ and 2+1 into ²⁺¹. A line break is dropped without
// leaving a blank, which is why "x < y" and "&" end up touching. Characters escaped for the rich
// text come back as they were typed.
TEST(Scritto, TestoSempliceSuUnaRiga) {
    // The last row fills the two writings directly instead of using Frase, because Frase would
    // escape the ampersands and the entities would never reach the conversion in this form.
    const std::pair<S, const char*> casi[] = {
        {S::Potenza(S::TraParentesi(S::Relativo(-3)), 2, true), "(\u22123)\u00b2"},
        {S::Segno(1) + S::Intero(2) + S::Frase("a") + S::Potenza(S::Frase("b"), 10),
         "+2ab\u00b9\u2070"},
        {S::Potenza(S::Frase("a"), S::Intero(2) + S::Stretto(S::Operatore(1)) + S::Intero(1)),
         "a\u00b2\u207a\u00b9"},
        {S::Potenza(S::Frase("a"), -2), "a\u207b\u00b2"},
        {S::Grassetto("x < y") + S::ACapo() + S::Frase("&"), "x < y&"},
        {S::Frase("5 & 3;"), "5 & 3;"},
        {S::Frase("\"a\" > b"), "\"a\" > b"},
        // An entity the text never escapes is left as it is.
        {S{"a &nbsp;b &#47;", ""}, "a &nbsp;b &#47;"},
    };
    for (const auto& [scritto, semplice] : casi) {
        EXPECT_EQ(scritto.TestoSemplice(), QString::fromUtf8(semplice))
            << scritto.testo.toStdString();
    }
}

}  // namespace

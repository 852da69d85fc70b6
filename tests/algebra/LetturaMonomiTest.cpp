/*
 * Checks the Italian sentences made for a monomials question, for a single place and for the
 * solution row against literal expected text. The fixture runs the panel inside the test bench: a
 * seeded source is set, the sub-kind chosen and the exercise opened, and then the drawn record and
 * its accessible description are compared one after the other. A changed draw therefore fails on
 * the written form, a changed wording on the reading alone. The tests of places and solutions fill
 * their records by hand and need no panel.
 */
#include "algebra/LetturaMonomi.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <utility>

#include "algebra/PannelloMonomi.h"
#include "support/Accessibile.h"
#include "support/BancoCiclo.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

#include "GrigliaPerTest.h"

namespace {

// The question row written as algebra from the record, "(+3 a b^2)^3", to set beside
// its reading.
QString Scritta(const DomandaMonomi& d) {
    QString testo;
    for (int k = 1; k <= DomandaMonomi::PostiDomanda; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The flags come in pairs: place k opens at 2k - 1 and closes at 2k, so place 2 uses flags
        // 3 and 4. A bracket may open at one place and close at a later one.
        if (d.parentesi[2 * i - 1]) {
            testo += '(';
        }
        const PostoMonomio& posto = d.Posto(k);
        testo += posto.segno + posto.coefficiente;
        // Letters count from 1; slot 0 of the array is left out, as in the literals further down.
        for (std::size_t j = 1; j < posto.lettere.size(); ++j) {
            if (!posto.lettere[j].isEmpty()) {
                testo += ' ' + posto.lettere[j] +
                         (posto.esponenti[j].isEmpty() ? QString() : '^' + posto.esponenti[j]);
            }
        }
        if (d.parentesi[2 * i]) {
            testo += ')';
            const QString& esponente = k == 1 ? d.esponenteParentesi1 : d.esponenteParentesi2;
            // The choice above gives the second exponent to every place but the first, so this
            // bound keeps it from being written again after a later bracket.
            if (k <= 2 && !esponente.isEmpty()) {
                testo += '^' + esponente;
            }
        }
        // operatori[k] stands between place k and the next, so the last place looks for none. In a
        // sum it is empty and the next term's own sign joins the two, as in "+1 a^2 y-8 a^5 b^4".
        if (k < DomandaMonomi::PostiDomanda && !d.operatori[i].isEmpty()) {
            testo += ' ' + d.operatori[i] + ' ';
        }
    }
    // A place with letters but no sign or coefficient would start the row with a space.
    return testo.trimmed();
}

// Opens the panel with a chosen seed under a fake clock. The members are built in the order they
// are declared, so the clock and the source exist before the bench that is handed the source.
struct MonomiLettura : ::testing::Test {
    MonomiLettura()
        : banco(sorgente, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::Monomi ? new PannelloMonomi(genitore) : nullptr;
          }) {}

    PannelloMonomi& Pannello() { return banco.Vero<PannelloMonomi>(TipoEsercizio::Monomi); }
    // The sub-kind opened from the menu, its question drawn with the seed.
    void Apri(std::int16_t tipo, unsigned seme) {
        // Assigned in place: the bench was given this very object, so replacing its state is
        // enough for the next draw to follow the new seed.
        sorgente = SorgenteMescolata(seme);
        // The sub-kind has to be set before the exercise opens, since opening is what draws the
        // question.
        banco.Vero<PannelloMonomi>(TipoEsercizio::Monomi)
            .ScegliSottotipo(static_cast<SottotipoMonomi::Sottotipo>(tipo));
        banco.Apri(TipoEsercizio::Monomi);
    }
    // The question as the description reads it, before the sub-kind's instruction.
    QString LetturaDescritta() {
        return SenzaIstruzione(DescrizioneAccessibile(&Pannello()),
                               Pannello().Istruzione()->text());
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    // The source the cycle draws from: each question's seed is written into it.
    SorgenteMescolata sorgente;
    BancoCiclo banco;
};

// Every sub-kind, its question drawn with a seed: the question row as the record writes
// it and as a screen reader is told it.
TEST_F(MonomiLettura, LaDescrizioneLeggeOgniSottotipo) {
    struct Caso {
        std::int16_t tipo;
        unsigned seme;
        const char* scritta;
        const char* letta;
    };
    // Shared seeds show how sub-kinds reuse a draw: 1230503 gives +1 a^2 y and -8 a^5 b^4 both in
    // 6, as sum times difference, and in 8, as a plain product. The brackets are spoken only
    // around sums that are multiplied (2 and 6); around a single monomial (7 and 8) they are
    // silent, and under a power they become ", tutto al cubo".
    const Caso casi[] = {
        {1, 85259182, "-1 a^3 b^5+4 x^2 y^5+6 a^3 b^5-7 x^2 y^5",
         "meno 1 a al cubo b alla quinta più 4 x al quadrato y alla quinta più 6 a al cubo "
         "b alla quinta meno 7 x al quadrato y alla quinta"},
        {2, 16821356, "(-6 b^3 y^2-4 a^5 b^2) x (-9 y^4 z^4+6 a^3 y^4)",
         "aperta parentesi meno 6 b al cubo y al quadrato meno 4 a alla quinta b al quadrato "
         "chiusa parentesi per aperta parentesi meno 9 y alla quarta z alla quarta più 6 a "
         "al cubo y alla quarta chiusa parentesi"},
        {3, 39343, "+1 a^2 y z^2",
         "grado rispetto alla lettera y del monomio più 1 a al quadrato y z al quadrato"},
        {4, 5902, "-6 a^2 b^3 y^2",
         "grado totale del monomio meno 6 a al quadrato b al cubo y al quadrato"},
        {5, 28939, "(+9 a^4 b y^3)^3", "più 9 a alla quarta b y al cubo, tutto al cubo"},
        {6, 1230503, "(+1 a^2 y-8 a^5 b^4) x (+1 a^2 y+8 a^5 b^4)",
         "aperta parentesi più 1 a al quadrato y meno 8 a alla quinta b alla quarta chiusa "
         "parentesi per aperta parentesi più 1 a al quadrato y più 8 a alla quinta b alla quarta "
         "chiusa parentesi"},
        {7, 8351152, "(-5 a^9 b^3 y^6) : (+1 a^4 b y^3)",
         "meno 5 a alla nona b al cubo y alla sesta diviso più 1 a alla quarta b y al cubo"},
        {8, 1230503, "(+1 a^2 y) x (-8 a^5 b^4)",
         "più 1 a al quadrato y per meno 8 a alla quinta b alla quarta"},
        {9, 16821356, "(-6 b^3 y^2-4 a^5 b^2)^2",
         "meno 6 b al cubo y al quadrato meno 4 a alla quinta b al quadrato, tutto "
         "al quadrato"},
        {10, 41413386, "+1 a^2 y z^2 , -4 a^3 b z^4",
         "minimo comune multiplo dei monomi più 1 a al quadrato y z al quadrato e meno 4 a "
         "al cubo b z alla quarta"},
        {11, 7219355, "+4 a^5 b z^4 , +2 a^3 b^4 z^2",
         "massimo comun divisore dei monomi più 4 a alla quinta b z alla quarta e più 2 a "
         "al cubo b alla quarta z al quadrato"},
        {12, 2498496, "(+1 a^4 y^3-7 a^2 b^4)^3",
         "più 1 a alla quarta y al cubo meno 7 a al quadrato b alla quarta, tutto "
         "al cubo"},
        // No sub-kind chosen: nothing asked, nothing read.
        {0, 1, "", ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << "sub-kind " << caso.tipo);
        Apri(caso.tipo, caso.seme);
        EXPECT_EQ(Scritta(Pannello().Domanda()), QString::fromUtf8(caso.scritta));
        EXPECT_EQ(LetturaDescritta(), QString::fromUtf8(caso.letta));
    }
}

// "Prossima domanda" draws the next question of the sub-kind, and its description.
TEST_F(MonomiLettura, LaProssimaDomandaHaLaSuaDescrizione) {
    Apri(SottotipoMonomi::Prodotto, 7);
    const QString prima = LetturaDescritta();
    // A wrong answer, +1, then the next question.
    for (const auto& [casella, testo] :
         {std::pair{CasellaSegno(1), "+"}, std::pair{CasellaCoefficiente(1), "1"}}) {
        Pannello().Caselle()[static_cast<std::size_t>(casella)]->setText(
            QString::fromLatin1(testo));
    }
    // The answer must be judged first, because a question still open is kept rather than replaced.
    // The count below proves that the two boxes were enough for a verdict.
    Pannello().Conferma()->click();
    ASSERT_EQ(banco.stato.RisposteErrate, 1);
    Pannello().Prossima()->click();
    EXPECT_NE(LetturaDescritta(), prima);
    // The inequality alone would accept any changed text; this ties the description to the record
    // the panel holds now.
    EXPECT_EQ(LetturaDescritta(), LetturaMonomi(Pannello().Domanda()));
}

TEST(MonomiLetturaPosto, EsponentiOrdinaliFinoADieci) {
    struct Caso {
        PostoMonomio posto;
        const char* letto;
    };
    // Slot 0 of letters and exponents is unused, hence the leading "". An empty exponent leaves
    // the letter bare, 11 takes the elided "all'", and an empty slot before "b" is passed over
    // without a trace.
    const Caso casi[] = {
        {{"+", "3", {"", "a", "b"}, {"", "2", ""}}, "più 3 a al quadrato b"},
        {{"-", "12", {"", "x", "y", "z", "w"}, {"", "10", "11", "", "7"}},
         "meno 12 x alla decima y all'undicesima z w alla settima"},
        // Letters without a coefficient, a coefficient without letters.
        {{"", "", {"", "", "b"}, {"", "", "3"}}, "b al cubo"},
        {{"+", "0", {}, {}}, "più 0"},
        {{}, ""},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(LetturaPostoMonomio(caso.posto), QString::fromUtf8(caso.letto));
    }
}

// After a wrong answer the solution row is read as algebra, term by term with its
// sign; a degree as the number it is; no term as 0.
TEST(MonomiLetturaSoluzione, LaRigaDellaSoluzioneSiLeggeComeAlgebra) {
    DomandaMonomi somma;
    somma.soluzione = SoluzioneDiTermini({QStringLiteral("+6 a^3 b"), QStringLiteral("-2 b^2")});
    EXPECT_EQ(LetturaSoluzioneMonomi(somma),
              QString::fromUtf8("Il risultato giusto è più 6 a al cubo b meno 2 b al quadrato."));
    DomandaMonomi grado;
    // The flag makes the place a plain number: it is stored as +7 but read as "7", without "più".
    grado.domandaGrado = true;
    grado.soluzione = SoluzioneDiTermini({QStringLiteral("+7")});
    EXPECT_EQ(LetturaSoluzioneMonomi(grado), QString::fromUtf8("Il risultato giusto è 7."));
    DomandaMonomi nulla;
    // Read as a place on its own, +0 gives "più 0"; as a whole solution it loses the sign.
    nulla.soluzione = SoluzioneDiTermini({QStringLiteral("+0")});
    EXPECT_EQ(LetturaSoluzioneMonomi(nulla), QString::fromUtf8("Il risultato giusto è 0."));
}

}  // namespace

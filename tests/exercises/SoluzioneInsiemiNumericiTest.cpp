/*
 * Checks the worked solution of questions that ask which of the sets N, Z and Q a number belongs
 * to. The first test draws questions from the fixture's sorgente, lets SvolgimentoInsiemi work
 * them and holds its intermediate values, its memberships and its closing sentence against the
 * question. The other two build a DomandaInsiemi by hand and go through SoluzioneInsiemi, which
 * gives the finished solution, once for the exact wording and once with a pupil's ticks passed
 * along. The arrays attesi, appartiene and the ticks share one order: position 0 is N, 1 is Z and
 * 2 is Q.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <set>

#include "ControlliSoluzione.h"
#include "exercises/InsiemiNumerici.h"
#include "exercises/SoluzioneInsiemiNumerici.h"
#include "support/AmbienteProva.h"
#include "toolkit/Casuale.h"

namespace {

using InsiemiSoluzione = ConSorgenteFissa;

}  // namespace

// Over many drawn numbers: the reduced fraction is the number in lowest terms, a
// fraction's division leaves a remainder (so it is not whole), the sets follow from
// the sign and from being whole, and the last step names the boxes the check expects.
TEST_F(InsiemiSoluzione, OgniPassaggioTornaSuQuestioniEstratte) {
    // Collects the distinct membership patterns met in the loop. Since N lies inside Z and Z
    // inside Q, just three can occur: all true, all but N, and Q alone.
    std::set<std::array<bool, NumeroInsiemi>> risposte;
    int semplificate = 0;
    for (int i = 0; i < 10000; ++i) {
        const DomandaInsiemi d = CreaProblemiInsiemiAppartenenza(sorgente);
        const PassiInsiemi p = SvolgimentoInsiemi(d);
        ControllaLetture(p.soluzione);
        const std::int64_t a = d.numeratore;
        const std::int64_t b = d.denominatore;

        const Frazione& r = p.ridotta;
        // Multiplying the reduced fraction back by the divisor must give the drawn one: 6/4 has
        // 3/2 and divisor 2, and 3 · 2 = 6, 2 · 2 = 4. The cast makes the product 64 bits wide
        // before it is compared.
        EXPECT_EQ(a, static_cast<std::int64_t>(r.Numeratore) * p.divisore);
        EXPECT_EQ(b, static_cast<std::int64_t>(r.Denominatore) * p.divisore);
        EXPECT_GT(r.Denominatore, 0);
        // std::gcd works on absolute values, so a negative numerator needs no special case. Zero
        // passes only as 0/1, because gcd(0, n) is n.
        EXPECT_EQ(std::gcd(r.Numeratore, r.Denominatore), 1);
        // A fraction in lowest terms is whole exactly when its denominator is 1, so this test is
        // valid only together with the gcd check above.
        const bool intero = r.Denominatore == 1;
        if (!intero) {
            // The division is done on the absolute value, so the sign plays no part in quotient
            // and remainder: for −7/3 it is 2 · 3 + 1 = 7. A remainder strictly between 0 and the
            // denominator is what shows that the number is not whole.
            EXPECT_EQ(p.quoziente * r.Denominatore + p.resto, std::abs(r.Numeratore));
            EXPECT_GT(p.resto, 0);
            EXPECT_LT(p.resto, r.Denominatore);
        }
        // The comparison counts as 0 or 1, so this tallies the questions whose fraction could be
        // reduced.
        semplificate += p.divisore > 1;

        // Zero counts as a natural number, hence >= and not >. Q is true for whatever is drawn, as
        // each question is a whole number or a fraction of whole numbers.
        const std::array<bool, NumeroInsiemi> appartiene = {intero && a >= 0, intero, true};
        EXPECT_EQ(p.appartiene, appartiene) << a << "/" << b;
        QStringList segnati;
        for (std::size_t k = 0; k < NumeroInsiemi; ++k) {
            // "S" marks a box the question expects ticked; any other text counts as not ticked.
            EXPECT_EQ(d.attesi[k] == QLatin1String("S"), appartiene[k]);
            if (appartiene[k]) {
                // The letter is picked by the same index as the set, so the text "NZQ" has to stay
                // in the order of the arrays.
                segnati.append(QString(QLatin1String("NZQ")[k]));
            }
        }
        risposte.insert(appartiene);
        // Rebuilds the closing sentence from the ticked sets. A single entry can only be Q, which
        // is why that sentence is a fixed text. Otherwise all names but the last are joined with
        // commas and the last follows " e ": N, Z, Q gives "N, Z e Q", and Z, Q gives "Z e Q".
        const QString ultimo =
            segnati.size() == 1
                ? QStringLiteral("Quindi si segna solo Q.")
                : QStringLiteral("Quindi si segnano ") +
                      segnati.mid(0, segnati.size() - 1).join(QStringLiteral(", ")) +
                      QStringLiteral(" e ") + segnati.back() + QLatin1Char('.');
        EXPECT_EQ(p.soluzione.passaggi.back().testo, ultimo);
        // One step for each set plus the closing one makes 4 for a whole number. A fraction has
        // the division, one step for N and Z together, Q and the closing one, also 4, and a fifth
        // in front when it is first reduced.
        EXPECT_EQ(p.soluzione.passaggi.size(), intero ? 4u : p.divisore > 1 ? 5u : 4u);
    }
    // All three patterns must have come up, otherwise the loop has left a kind of answer untested.
    EXPECT_EQ(risposte.size(), 3u);
    // Without at least one reducible fraction the five-step solution would not have been
    // exercised.
    EXPECT_GT(semplificate, 0);
}

// A natural number, 0, a negative whole number, a fraction that reduces and one that
// does not.
TEST_F(InsiemiSoluzione, CinqueNumeriLettiDaUnInsegnante) {
    // One question with its expected title and steps. In each pair of passi the first text is the
    // one shown and the second the one read aloud, where symbols become words: "−42" is "meno 42"
    // and "6/4" is "6 quarti".
    struct Caso {
        int numeratore;
        int denominatore;
        QString titolo;
        std::vector<std::pair<QString, QString>> passi;
    };
    const Caso casi[] = {
        {12,
         1,
         QStringLiteral("A quali insiemi appartiene 12?"),
         {{QStringLiteral(
               "I numeri naturali sono 0, 1, 2, 3, …: 12 è un numero naturale e appartiene a N."),
           QStringLiteral("I numeri naturali sono 0, 1, 2, 3 e così via: 12 è un numero naturale e "
                          "appartiene a N.")},
          {QStringLiteral("Ogni numero naturale è anche un numero intero relativo: 12 = +12, "
                          "quindi appartiene a Z."),
           QStringLiteral("Ogni numero naturale è anche un numero intero relativo: 12 uguale più "
                          "12, quindi appartiene a Z.")},
          {QStringLiteral("Ogni numero intero si può scrivere come frazione con denominatore 1: 12 "
                          "= 12/1, quindi è un numero razionale e appartiene a Q."),
           QStringLiteral("Ogni numero intero si può scrivere come frazione con denominatore 1: 12 "
                          "uguale 12 fratto 1, quindi è un numero razionale e appartiene a Q.")},
          {QStringLiteral("Quindi si segnano N, Z e Q."),
           QStringLiteral("Quindi si segnano N, Z e Q.")}}},
        {0,
         1,
         QStringLiteral("A quali insiemi appartiene 0?"),
         {{QStringLiteral(
               "I numeri naturali sono 0, 1, 2, 3, …: 0 è un numero naturale e appartiene a N."),
           QStringLiteral("I numeri naturali sono 0, 1, 2, 3 e così via: 0 è un numero naturale e "
                          "appartiene a N.")},
          {QStringLiteral(
               "Ogni numero naturale è anche un numero intero relativo: 0 appartiene a Z."),
           QStringLiteral(
               "Ogni numero naturale è anche un numero intero relativo: 0 appartiene a Z.")},
          {QStringLiteral("Ogni numero intero si può scrivere come frazione con denominatore 1: 0 "
                          "= 0/1, quindi è un numero razionale e appartiene a Q."),
           QStringLiteral("Ogni numero intero si può scrivere come frazione con denominatore 1: 0 "
                          "uguale 0 fratto 1, quindi è un numero razionale e appartiene a Q.")},
          {QStringLiteral("Quindi si segnano N, Z e Q."),
           QStringLiteral("Quindi si segnano N, Z e Q.")}}},
        {-42,
         1,
         QStringLiteral("A quali insiemi appartiene −42?"),
         {{QStringLiteral(
               "I numeri naturali sono 0, 1, 2, 3, …: −42 è negativo e non appartiene a N."),
           QStringLiteral("I numeri naturali sono 0, 1, 2, 3 e così via: meno 42 è negativo e non "
                          "appartiene a N.")},
          {QStringLiteral("−42 è un numero intero relativo: appartiene a Z."),
           QStringLiteral("meno 42 è un numero intero relativo: appartiene a Z.")},
          {QStringLiteral("Ogni numero intero si può scrivere come frazione con denominatore 1: "
                          "−42 = −42/1, quindi è un numero razionale e appartiene a Q."),
           QStringLiteral(
               "Ogni numero intero si può scrivere come frazione con denominatore 1: meno 42 "
               "uguale meno 42 fratto 1, quindi è un numero razionale e appartiene a Q.")},
          {QStringLiteral("Quindi si segnano Z e Q."),
           QStringLiteral("Quindi si segnano Z e Q.")}}},
        {6,
         4,
         QStringLiteral("A quali insiemi appartiene 6/4?"),
         {{QStringLiteral("Si semplifica la frazione: M.C.D.(6, 4) = 2, quindi 6/4 = 3/2."),
           QStringLiteral("Si semplifica la frazione: massimo comun divisore di 6 e 4 uguale 2, "
                          "quindi 6 quarti uguale 3 mezzi.")},
          {QStringLiteral("In 3/2 il numeratore 3 non è un multiplo del denominatore 2, perché 3 : "
                          "2 = 1 con resto 1: 6/4 non è un numero intero."),
           QStringLiteral("In 3 mezzi il numeratore 3 non è un multiplo del denominatore 2, perché "
                          "3 diviso 2 uguale 1 con resto 1: 6 quarti non è un numero intero.")},
          {QStringLiteral("6/4 non è intero: non appartiene né a N né a Z."),
           QStringLiteral("6 quarti non è intero: non appartiene né a N né a Z.")},
          {QStringLiteral(
               "6/4 è una frazione di numeri interi: è un numero razionale e appartiene a Q."),
           QStringLiteral("6 quarti è una frazione di numeri interi: è un numero razionale e "
                          "appartiene a Q.")},
          {QStringLiteral("Quindi si segna solo Q."), QStringLiteral("Quindi si segna solo Q.")}}},
        {-7,
         3,
         QStringLiteral("A quali insiemi appartiene −7/3?"),
         {{QStringLiteral("Il numeratore 7 non è un multiplo del denominatore 3, perché 7 : 3 = 2 "
                          "con resto 1: −7/3 non è un numero intero."),
           QStringLiteral("Il numeratore 7 non è un multiplo del denominatore 3, perché 7 diviso 3 "
                          "uguale 2 con resto 1: meno 7 terzi non è un numero intero.")},
          {QStringLiteral("−7/3 è negativo e non è intero: non appartiene né a N né a Z."),
           QStringLiteral("meno 7 terzi è negativo e non è intero: non appartiene né a N né a Z.")},
          {QStringLiteral(
               "−7/3 è una frazione di numeri interi: è un numero razionale e appartiene a Q."),
           QStringLiteral("meno 7 terzi è una frazione di numeri interi: è un numero razionale e "
                          "appartiene a Q.")},
          {QStringLiteral("Quindi si segna solo Q."), QStringLiteral("Quindi si segna solo Q.")}}},
    };
    for (const Caso& caso : casi) {
        DomandaInsiemi d;
        // A denominator of 1 makes the question one of type 2, anything else type 3. The field
        // attesi stays at its default here, since these texts are asked for without a pupil's
        // answer.
        d.tipo = caso.denominatore == 1 ? 2 : 3;
        d.numeratore = caso.numeratore;
        d.denominatore = caso.denominatore;
        ControllaTesti(SoluzioneInsiemi(d), caso.titolo, caso.passi);
    }
}

// After a wrong answer each box ticked or left wrongly is named first, as the pupil
// ticked it; a right answer adds nothing.
TEST_F(InsiemiSoluzione, PrimaLeCaselleSbagliate) {
    // The denominator is left at its default, and the expected texts take −42 as a whole number:
    // outside N, inside Z and Q.
    DomandaInsiemi d;
    d.tipo = 2;
    d.numeratore = -42;
    d.attesi = {QString(), QStringLiteral("S"), QStringLiteral("S")};
    // The ticks are N and Q, while Z and Q are expected. So N is ticked wrongly and Z is missing,
    // which makes two extra steps; Q is right and gets none.
    const Soluzione soluzione = SoluzioneInsiemi(d, {true, false, true});
    const Soluzione semplice = SoluzioneInsiemi(d);
    // Has to be an ASSERT: the lines below read the first two steps and then compare from the
    // third on, which needs this exact length.
    ASSERT_EQ(soluzione.passaggi.size(), semplice.passaggi.size() + 2);
    EXPECT_EQ(soluzione.passaggi[0],
              (Passaggio{QStringLiteral("Hai segnato N, ma \u221242 non appartiene a N."),
                         QStringLiteral("Hai segnato N, ma meno 42 non appartiene a N.")}));
    EXPECT_EQ(soluzione.passaggi[1],
              (Passaggio{QStringLiteral("Non hai segnato Z, ma \u221242 appartiene a Z."),
                         QStringLiteral("Non hai segnato Z, ma meno 42 appartiene a Z.")}));
    // After the two remarks the ordinary solution must follow unchanged, step by step.
    EXPECT_TRUE(std::equal(semplice.passaggi.begin(), semplice.passaggi.end(),
                           soluzione.passaggi.begin() + 2));
    // With the right ticks the result must equal the solution made without any answer, not merely
    // have as many steps.
    EXPECT_EQ(SoluzioneInsiemi(d, {false, true, true}), semplice);
}

/*
 * Checks the worked solutions for sums, differences, products, quotients and powers of signed
 * numbers, each chosen by a letter: S, D, M, Q or P. The first test draws questions for each
 * letter and compares two separate calculations: the direct result from the question's x and y,
 * and the sign and absolute value that the sign rule gives for the operands in PassiRelativi. What
 * x and y mean depends on the letter: for Q they are quotient and divisor, for P exponent and
 * base. The remaining tests fix the exact wording for hand-built questions and the answer to an
 * unknown letter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>

#include "ControlliSoluzione.h"
#include "exercises/NumeriRelativi.h"
#include "exercises/SoluzioneNumeriRelativi.h"
#include "support/AmbienteProva.h"
#include "toolkit/Casuale.h"

namespace {

using NumeriRelativiSoluzione = ConSorgenteFissa;

// Gives 1, 0 or −1, as each comparison counts as 0 or 1. Zero has a sign of its own here, so it
// agrees in sign only with another zero.
int Segno(std::int64_t n) {
    return (n > 0) - (n < 0);
}

// "+4", "−3", "0": the result as the last step ends.
QString Firmato(std::int64_t n) {
    // Uses the typographic minus U+2212 of the shown texts, not the hyphen that QString::number
    // writes. That is why the negative branch formats −n and puts the sign in front itself.
    return n > 0   ? QStringLiteral("+") + QString::number(n)
           : n < 0 ? QStringLiteral("\u2212") + QString::number(-n)
                   : QStringLiteral("0");
}

// Fills in only the letter and the two numbers; the three text fields stay empty. The order of x
// and y is that of the question type, so −21 : −7 is written as ("Q", 3, −7) and the square of −9
// as ("P", 2, −9).
DomandaRelativi Domanda(const char* operazione, int x, int y) {
    return {QString::fromLatin1(operazione), x, y, QString(), QString(), QString()};
}

}  // namespace

// For each operation over many drawn questions: the numbers the rule is applied to are
// those of the question (for a difference, the first and the opposite of the second),
// the rule is the one their signs call for, the operation on the absolute values is
// right, and the sign it gives with that value is the expected result.
TEST_F(NumeriRelativiSoluzione, OgniPassaggioTornaSuQuestioniEstratte) {
    // Number of steps expected for each letter. A difference has one more than the others because
    // it is first rewritten as a sum.
    const std::map<QString, std::size_t> passi = {{"S", 3}, {"D", 4}, {"M", 3}, {"Q", 3}, {"P", 3}};
    for (const auto& [operazione, quanti] : passi) {
        SCOPED_TRACE(operazione.toStdString());
        // Counts how often each sign rule was applied, separately for each operation.
        std::map<RegolaSegni, int> regole;
        int opposti = 0;
        for (int i = 0; i < 10000; ++i) {
            const DomandaRelativi d = CreaProblemi_NumRelativiSomme(sorgente, operazione);
            const PassiRelativi p = SvolgimentoNumeriRelativi(d);
            ControllaLetture(p.soluzione);
            // A power with exponent 0 has no sign rule.
            ASSERT_EQ(p.soluzione.passaggi.size(), operazione == "P" && d.x == 0 ? 2 : quanti);
            ++regole[p.regola];
            EXPECT_EQ(p.differenza, operazione == "D");

            // Widened to 64 bits so that the products and powers below are computed in that width.
            const std::int64_t x = d.x;
            const std::int64_t y = d.y;
            std::int64_t atteso = 0;
            if (operazione == "S" || operazione == "D") {
                ASSERT_EQ(p.calcolo, CalcoloRelativi::Somma);
                EXPECT_EQ(p.primo, x);
                // A difference is worked as a sum with the opposite of the second number: for (−2)
                // − (−9) the operands become −2 and +9.
                EXPECT_EQ(p.secondo, operazione == "S" ? y : -y);
                atteso = operazione == "S" ? x + y : x - y;
            } else if (operazione == "M" || operazione == "Q") {
                ASSERT_EQ(p.calcolo, operazione == "M" ? CalcoloRelativi::Prodotto
                                                       : CalcoloRelativi::Quoziente);
                // The question of a quotient stores the result and the divisor, and the dividend
                // is their product: 3 and −7 stand for −21 : −7. The division therefore comes out
                // exact, and x itself is the expected result.
                EXPECT_EQ(p.primo, operazione == "M" ? x : x * y);
                EXPECT_EQ(p.secondo, y);
                atteso = x * (operazione == "M" ? y : 1);
            } else {
                ASSERT_EQ(p.calcolo, CalcoloRelativi::Potenza);
                // Base and exponent are swapped with respect to the question: y is the base and
                // comes first, x is the exponent.
                EXPECT_EQ(p.primo, y);
                EXPECT_EQ(p.secondo, x);
                // Starting from 1 makes exponent 0 give 1 without entering the loop.
                atteso = 1;
                for (std::int64_t k = 0; k < x; ++k) {
                    atteso *= y;
                }
            }

            const std::int64_t a = std::llabs(p.primo);
            // The exponent is compared as it stands, since it is no signed operand whose absolute
            // value the rule would use.
            const std::int64_t b =
                p.calcolo == CalcoloRelativi::Potenza ? p.secondo : std::llabs(p.secondo);
            EXPECT_EQ(p.primoAssoluto, a);
            EXPECT_EQ(p.secondoAssoluto, b);
            // Compares the operands the rule is applied to, not those of the question: in (−2) −
            // (−9) the question has two negative numbers, yet the rule sees −2 and +9, which
            // differ in sign.
            const bool concordi = Segno(p.primo) == Segno(p.secondo);
            int segno = 0;
            switch (p.calcolo) {
                case CalcoloRelativi::Somma:
                    // Equal signs add the absolute values, different ones subtract the smaller
                    // from the larger: +7 and −3 give 4, −5 and −2 give 7.
                    EXPECT_EQ(p.regola, concordi ? RegolaSegni::Concordi : RegolaSegni::Discordi);
                    EXPECT_EQ(p.risultatoAssoluti, concordi ? a + b : std::llabs(a - b));
                    // With different signs the operand with the larger absolute value decides: +7
                    // and −3 give plus, −2 and +9 give plus as well. Equal absolute values, as in
                    // +4 and −4, give sign 0.
                    segno = concordi ? Segno(p.primo)
                                     : Segno(a > b   ? p.primo
                                             : a < b ? p.secondo
                                                     : 0);
                    // Tallies the sums of two opposite numbers, which have a wording of their own
                    // and a result without a sign.
                    opposti += !concordi && a == b;
                    break;
                case CalcoloRelativi::Prodotto:
                case CalcoloRelativi::Quoziente:
                    EXPECT_EQ(p.regola, concordi ? RegolaSegni::Concordi : RegolaSegni::Discordi);
                    if (p.calcolo == CalcoloRelativi::Prodotto) {
                        EXPECT_EQ(p.risultatoAssoluti, a * b);
                    } else {
                        // Checked by multiplying back, so that a division with a remainder could
                        // not slip through by rounding: 3 · 7 must be 21.
                        EXPECT_EQ(p.risultatoAssoluti * b, a);
                    }
                    segno = concordi ? 1 : -1;
                    break;
                // Only powers get here, as the branches above have already asserted which
                // calculation belongs to the letter.
                default: {
                    std::int64_t potenza = 1;
                    for (std::int64_t k = 0; k < b; ++k) {
                        potenza *= a;
                    }
                    EXPECT_EQ(p.risultatoAssoluti, potenza);
                    // The exponent matters only when the base is not positive. Exponent 0 falls
                    // under the even rule, so regola is set for it too, although the solution then
                    // shows no step about signs.
                    EXPECT_EQ(p.regola, p.primo > 0  ? RegolaSegni::BasePositiva
                                        : b % 2 == 0 ? RegolaSegni::EsponentePari
                                                     : RegolaSegni::EsponenteDispari);
                    // Only a negative base with an odd exponent makes the power negative: −4 to
                    // the first is −4, while −9 squared is +81.
                    segno = p.regola == RegolaSegni::EsponenteDispari ? -1 : 1;
                    break;
                }
            }
            EXPECT_EQ(p.segno, segno);
            // Joins the two halves of the work, sign and absolute value; the next line compares
            // them with the result computed directly from the question.
            EXPECT_EQ(p.risultato, segno * p.risultatoAssoluti);
            ASSERT_EQ(p.risultato, atteso) << d.testo;
            // The expected answer is plain text, as QString::number writes it, without a plus
            // sign. The last step instead ends in the signed form built by Firmato, so the two are
            // compared separately.
            EXPECT_EQ(QString::number(p.risultato), d.atteso);
            EXPECT_TRUE(p.soluzione.passaggi.back().testo.endsWith(QStringLiteral(" = ") +
                                                                   Firmato(p.risultato)))
                << p.soluzione.passaggi.back().testo;
        }
        // Both rules come up, and the sums also meet two opposite numbers.
        EXPECT_EQ(regole.size(), 2u);
        if (operazione == "S" || operazione == "D") {
            EXPECT_GT(opposti, 0);
        }
    }
}

TEST_F(NumeriRelativiSoluzione, OttoQuestioniLetteDaUnInsegnante) {
    // The larger absolute value belongs to +7, so the second step names that number as the source
    // of the sign.
    ControllaTesti(
        SoluzioneNumeriRelativi(Domanda("S", 7, -3)), QStringLiteral("Calcola (+7) + (−3)"),
        {{QStringLiteral("Gli addendi +7 e −3 hanno segni discordi: si sottraggono i valori "
                         "assoluti e si lascia il segno del numero con il valore assoluto "
                         "maggiore."),
          QStringLiteral("Gli addendi più 7 e meno 3 hanno segni discordi: si sottraggono i "
                         "valori assoluti e si lascia il segno del numero con il valore assoluto "
                         "maggiore.")},
         {QStringLiteral("I valori assoluti sono 7 e 3: 7 − 3 = 4 e il segno è quello di +7."),
          QStringLiteral("I valori assoluti sono 7 e 3: 7 meno 3 uguale 4 e il segno è quello di "
                         "più 7.")},
         {QStringLiteral("(+7) + (−3) = +4"), QStringLiteral("7 più meno 3 uguale più 4")}});

    // The second step takes 9 − 2, not 2 − 9: the larger absolute value goes first whatever the
    // order of the addends.
    ControllaTesti(
        SoluzioneNumeriRelativi(Domanda("D", -2, -9)), QStringLiteral("Calcola (−2) − (−9)"),
        {{QStringLiteral("Per sottrarre un numero relativo si somma il suo opposto: (−2) − (−9) "
                         "= (−2) + (+9)."),
          QStringLiteral("Per sottrarre un numero relativo si somma il suo opposto: meno 2 meno "
                         "meno 9 uguale meno 2 più più 9.")},
         {QStringLiteral("Gli addendi −2 e +9 hanno segni discordi: si sottraggono i valori "
                         "assoluti e si lascia il segno del numero con il valore assoluto "
                         "maggiore."),
          QStringLiteral("Gli addendi meno 2 e più 9 hanno segni discordi: si sottraggono i "
                         "valori assoluti e si lascia il segno del numero con il valore assoluto "
                         "maggiore.")},
         {QStringLiteral("I valori assoluti sono 2 e 9: 9 − 2 = 7 e il segno è quello di +9."),
          QStringLiteral("I valori assoluti sono 2 e 9: 9 meno 2 uguale 7 e il segno è quello di "
                         "più 9.")},
         {QStringLiteral("(−2) − (−9) = +7"), QStringLiteral("meno 2 meno meno 9 uguale più 7")}});

    // The dividend is the quotient times the divisor.
    ControllaTesti(
        SoluzioneNumeriRelativi(Domanda("Q", 3, -7)), QStringLiteral("Calcola (−21) : (−7)"),
        {{QStringLiteral("Il dividendo −21 e il divisore −7 hanno segni concordi: il quoziente è "
                         "positivo."),
          QStringLiteral("Il dividendo meno 21 e il divisore meno 7 hanno segni concordi: il "
                         "quoziente è positivo.")},
         {QStringLiteral("Si dividono i valori assoluti: 21 : 7 = 3."),
          QStringLiteral("Si dividono i valori assoluti: 21 diviso 7 uguale 3.")},
         {QStringLiteral("(−21) : (−7) = +3"),
          QStringLiteral("meno 21 diviso meno 7 uguale più 3")}});

    // The first number is the exponent and the second the base. The title writes the exponent as a
    // superscript character, while the steps use markup for it.
    ControllaTesti(
        SoluzioneNumeriRelativi(Domanda("P", 2, -9)), QStringLiteral("Calcola (−9)²"),
        {{QStringLiteral("La base −9 è negativa e l'esponente 2 è pari: la potenza è positiva."),
          QStringLiteral("La base meno 9 è negativa e l'esponente 2 è pari: la potenza è "
                         "positiva.")},
         {QStringLiteral(
              "Si eleva al quadrato il valore assoluto della base: 9<sup>2</sup> = 9 · 9 = "
              "81."),
          QStringLiteral("Si eleva al quadrato il valore assoluto della base: 9 al quadrato uguale "
                         "9 per 9 uguale 81.")},
         {QStringLiteral("(−9)<sup>2</sup> = +81"),
          QStringLiteral("meno 9, al quadrato uguale più 81")}});

    // Two opposite numbers, two of the same sign, the exponents 1 and 0: the shown steps.
    struct Caso {
        // Holds a question and the shown text of each step; title and spoken text are not compared
        // for these cases.
        DomandaRelativi domanda;
        std::vector<QString> testi;
    };
    // Each case has a wording the longer ones above lack: opposite numbers whose sum 0 carries no
    // sign, a common sign named as a bare minus, and exponent 1, where no multiplication is shown.
    const Caso casi[] = {
        {Domanda("S", 4, -4),
         {QStringLiteral("Gli addendi +4 e −4 hanno segni discordi e lo stesso valore assoluto: "
                         "sono opposti e la loro somma è 0."),
          QStringLiteral("I valori assoluti sono 4 e 4: 4 − 4 = 0."),
          QStringLiteral("(+4) + (−4) = 0")}},
        {Domanda("S", -5, -2),
         {QStringLiteral("Gli addendi −5 e −2 hanno segni concordi: si sommano i valori assoluti "
                         "e si lascia il segno comune."),
          QStringLiteral("I valori assoluti sono 5 e 2: 5 + 2 = 7 e il segno comune è −."),
          QStringLiteral("(−5) + (−2) = −7")}},
        {Domanda("P", 1, -4),
         {QStringLiteral("La base −4 è negativa e l'esponente 1 è dispari: la potenza è "
                         "negativa."),
          QStringLiteral("Una potenza con esponente 1 è uguale alla base: 4<sup>1</sup> = 4."),
          QStringLiteral("(−4)<sup>1</sup> = −4")}},
    };
    for (const Caso& caso : casi) {
        const Soluzione s = SoluzioneNumeriRelativi(caso.domanda);
        // The lengths must agree before the steps are read by index, and a surplus step would
        // otherwise go unnoticed.
        ASSERT_EQ(s.passaggi.size(), caso.testi.size());
        for (std::size_t i = 0; i < caso.testi.size(); ++i) {
            EXPECT_EQ(s.passaggi[i].testo, caso.testi[i]);
        }
    }
    // Exponent 0: the power is 1 whatever the sign of its base, which it is said of as
    // written; no sign rule comes first.
    ControllaTesti(
        SoluzioneNumeriRelativi(Domanda("P", 0, -10)), QStringLiteral("Calcola (−10)⁰"),
        {{QStringLiteral("Ogni numero diverso da 0 elevato alla 0 è uguale a 1: "
                         "(−10)<sup>0</sup> = 1."),
          QStringLiteral("Ogni numero diverso da 0 elevato alla 0 è uguale a 1: meno 10, "
                         "elevato alla 0 uguale 1.")},
         {QStringLiteral("(−10)<sup>0</sup> = +1"),
          QStringLiteral("meno 10, elevato alla 0 uguale più 1")}});
}

// A letter the menu never sets gives an empty question whose result is 0.
TEST_F(NumeriRelativiSoluzione, UnOperazioneSconosciutaDaZero) {
    // The question comes from the same generator as the drawn ones, so this covers both halves:
    // the generator accepts the letter "X" and the solution copes with the question it returns.
    const PassiRelativi p = SvolgimentoNumeriRelativi(CreaProblemi_NumRelativiSomme(sorgente, "X"));
    EXPECT_EQ(p.calcolo, CalcoloRelativi::Nessuno);
    EXPECT_EQ(p.risultato, 0);
    // One step has to be there before it is read. Only its ending is compared, which leaves the
    // wording in front of the 0 open.
    ASSERT_EQ(p.soluzione.passaggi.size(), 1u);
    EXPECT_TRUE(p.soluzione.passaggi[0].testo.endsWith(QStringLiteral(" 0.")));
}

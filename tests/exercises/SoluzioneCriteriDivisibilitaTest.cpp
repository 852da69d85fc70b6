/*
 * Checks the worked solution of the divisibility exercise from two sides. A bulk test draws ten
 * thousand questions and recomputes, from the digits of each number, what the records of
 * ProveCriteri must hold, then compares them with the true divisibility, the expected ticks and
 * the endings of the solution's steps. The other tests script the draws through Domanda, so that a
 * known number comes out, and compare whole sentences, both written and spoken. The records, the
 * steps, the expected ticks and DivisoriCriteri share one index, so the order 2, 3, 4, 5, 9, 10,
 * 11, 25 holds them together.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <numeric>
#include <set>

#include "PassaggiLeggibili.h"
#include "exercises/SoluzioneCriteriDivisibilita.h"
#include "support/AmbienteProva.h"
#include "toolkit/Casuale.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The digits from the left, by division.
std::vector<int> Cifre(int numero) {
    // The number must be positive: 0 would give an empty vector, and the check of the last digit
    // calls back() on the result.
    std::vector<int> cifre;
    for (; numero > 0; numero /= 10) {
        // Division yields the units first, so each digit goes in at the front: 19492 gives 2, 9,
        // 4, 9, 1 and ends as 1, 9, 4, 9, 2.
        cifre.insert(cifre.begin(), numero % 10);
    }
    return cifre;
}

// An empty vector sums to 0, which is what a number of one digit needs for its even places.
int Somma(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

// What each criterion says of the number it is tried on, as the textbook states it.
bool PassaIlCriterio(int divisore, int prova) {
    // prova is not the question's number but what the criterion takes from it: the last digit, the
    // last two, the digit sum or the difference of sums. For 19492 the criterion of 3 is tried on
    // 25 and that of 11 on 11.
    switch (divisore) {
        case 2:
            return prova % 2 == 0;
        case 5:
            return prova == 0 || prova == 5;
        case 10:
            return prova == 0;
        case 25:
            return prova == 0 || prova == 25 || prova == 50 || prova == 75;
        default:  // 3, 4, 9 and 11: a multiple
            // A difference of 0 passes for 11, since 0 % 11 is 0: 990 has 0 + 9 in the odd places
            // and 9 in the even one.
            return prova % divisore == 0;
    }
}

// The base class supplies sorgente, from which the bulk test draws; the scripted tests bring their
// own source through Domanda.
class CriteriDivisibilitaSoluzione : public ConSorgenteFissa {};

// Over ten thousand questions: each criterion is tried on the right digits of the
// number, its sums and its division with remainder hold, its verdict is the true
// divisibility and the box's expected tick, and the last step is the sentence the
// notice band shows.
TEST_F(CriteriDivisibilitaSoluzione, OgniPassaggioTornaSuDiecimilaDomande) {
    // Collects each divisor with the verdict it got. Eight divisors with two outcomes make the 16
    // pairs counted at the end, so a criterion that came out the same way for all the numbers
    // would fail the test.
    std::set<std::pair<int, bool>> verdetti;
    for (int n = 0; n < 10000; ++n) {
        const DomandaCriteri domanda = CreaProblemiCriteridiDivisibilita(sorgente);
        const int numero = domanda.numero;
        SCOPED_TRACE(numero);
        const std::vector<int> cifre = Cifre(numero);
        // 19492 gives 2, 4, 1 in the odd places and 9, 9 in the even ones. Both lists start from
        // the units, and the order matters because the vectors are compared element by element
        // with the addends of the solution.
        std::vector<int> dispari;
        std::vector<int> pari;
        // Counted from the units: the first, third, ... digit from the right is of an odd
        // place.
        for (std::size_t i = 0; i < cifre.size(); ++i) {
            (i % 2 == 0 ? dispari : pari).push_back(cifre[cifre.size() - 1 - i]);
        }

        // One record per box. The comparison with DivisoriCriteri just below pins the order, and
        // the later uses of the same index for the expected ticks and the steps rely on it.
        const auto prove = ProveCriteri(domanda);
        for (std::size_t i = 0; i < prove.size(); ++i) {
            const ProvaCriterio& p = prove[i];
            const int d = DivisoriCriteri[i];
            ASSERT_EQ(p.divisore, d);
            // Fixes which criterion each divisor must use and recomputes its trial number from the
            // digits, so a right verdict reached by another rule still fails.
            switch (d) {
                case 2:
                case 5:
                case 10:
                    ASSERT_EQ(p.criterio, Criterio::UltimaCifra);
                    ASSERT_EQ(p.numeroProva, cifre.back());
                    break;
                case 4:
                case 25:
                    ASSERT_EQ(p.criterio, Criterio::UltimeDueCifre);
                    // With one digit the remainder is the number itself, and a leading zero
                    // disappears: 1804 is tried on 4, although the text shows 04.
                    ASSERT_EQ(p.numeroProva, numero % 100);
                    break;
                case 3:
                case 9:
                    ASSERT_EQ(p.criterio, Criterio::SommaCifre);
                    // These addends keep the written order, from the left, while the two lists for
                    // 11 run from the right.
                    ASSERT_EQ(p.addendi, cifre);
                    ASSERT_EQ(p.somma, Somma(cifre));
                    ASSERT_EQ(p.numeroProva, p.somma);
                    break;
                case 11:
                    ASSERT_EQ(p.criterio, Criterio::DifferenzaPosti);
                    ASSERT_EQ(p.addendi, dispari);
                    ASSERT_EQ(p.addendiPari, pari);
                    ASSERT_EQ(p.somma, Somma(dispari));
                    ASSERT_EQ(p.sommaPari, Somma(pari));
                    // The smaller sum is taken from the larger, whichever it is: for 19492 the
                    // sums are 7 and 18 and the trial number is 11.
                    ASSERT_EQ(p.numeroProva, std::abs(p.somma - p.sommaPari));
                    break;
            }
            // Together with the range of the remainder checked next, this leaves a single valid
            // pair: 25 = 3 · 8 + 1 passes, while 25 = 3 · 7 + 4 satisfies the equation but not the
            // range.
            ASSERT_EQ(p.numeroProva, d * p.quoziente + p.resto);
            ASSERT_TRUE(p.resto >= 0 && p.resto < d);
            // The verdict is compared with three separate sources: the rule applied to the trial
            // number, the plain division of the whole number, and the tick the question expects.
            ASSERT_EQ(p.divisibile, PassaIlCriterio(d, p.numeroProva));
            ASSERT_EQ(p.divisibile, numero % d == 0);
            ASSERT_EQ(p.divisibile, domanda.attesi[i] == "S");
            verdetti.insert({d, p.divisibile});
        }

        const Soluzione soluzione = SoluzioneCriteri(domanda);
        // One step per criterion, in the order of the boxes because no ticks are passed, and then
        // the closing sentence.
        ASSERT_EQ(soluzione.passaggi.size(), prove.size() + 1);
        for (std::size_t i = 0; i < prove.size(); ++i) {
            // The opening tag stands right before the verb here and before the negation in the
            // other ending, so neither ending can match a step with the opposite verdict. The
            // closing point also keeps 2 apart from 25.
            const QString verdetto =
                QStringLiteral(" <b>è divisibile</b> per %1.").arg(prove[i].divisore);
            const QString contrario =
                QStringLiteral(" <b>non è divisibile</b> per %1.").arg(prove[i].divisore);
            EXPECT_TRUE(
                soluzione.passaggi[i].testo.endsWith(prove[i].divisibile ? verdetto : contrario));
        }
        EXPECT_EQ(soluzione.passaggi.back().testo, domanda.soluzione + QLatin1Char('.'));
        ControllaLetture(soluzione);
    }
    // Every divisor is found both dividing and not dividing.
    EXPECT_EQ(verdetti.size(), 16u);
}

// Builds the question on the number fattore · volte by scripting the two draws of the generator:
// 22 and 886 give 19492.
DomandaCriteri Domanda(int fattore, int volte) {
    // Position of each factor among the four choices of the first draw. Only these factors can be
    // asked for; at() throws for another one.
    const std::map<int, int> posto = {{22, 0}, {99, 1}, {20, 2}, {1, 3}};
    // The second draw counts from 0 while volte counts from 1, so volte goes from 1 to 1000 and
    // 886 is scripted as 885.
    SorgenteCopione copione({Valore(posto.at(fattore), 4), Valore(volte - 1, 1000)});
    return CreaProblemiCriteridiDivisibilita(copione);
}

// One number followed through the eight criteria: 19492 is divisible by 2, 4 and 11 and not by the
// other five, so both forms of the verdict are compared word by word.
TEST_F(CriteriDivisibilitaSoluzione, OttoCriteriProvatiSulNumero) {
    // The expected texts group the thousands with the Italian point, so the locale must be in
    // place before the solution is built and stay until the end of the test.
    SostituzioneLocale italiano(QLocale(QLocale::Italian, QLocale::Italy));
    const DomandaCriteri domanda = Domanda(22, 886);
    // Stops here if the scripted draws no longer lead to this number, since the sentences below
    // would then differ for a reason unrelated to the solution.
    ASSERT_EQ(domanda.numero, 19492);
    const Soluzione soluzione = SoluzioneCriteri(domanda);
    EXPECT_EQ(soluzione.titolo, "Per quali numeri è divisibile 19.492?");
    EXPECT_EQ(
        Testi(soluzione),
        (std::vector<QString>{
            "<b>Divisibilità per 2</b>: un numero è divisibile per 2 se la sua ultima cifra è "
            "pari, cioè 0, 2, 4, 6 o 8.<br>L'ultima cifra di 19.492 è 2, che è pari, quindi "
            "19.492 <b>è divisibile</b> per 2.",
            "<b>Divisibilità per 3</b>: un numero è divisibile per 3 se la somma delle sue cifre "
            "è un multiplo di 3.<br>La somma delle cifre è 1 + 9 + 4 + 9 + 2 = 25, che non è un "
            "multiplo di 3 (25 = 3 · 8 + 1), quindi 19.492 <b>non è divisibile</b> per 3.",
            "<b>Divisibilità per 4</b>: un numero è divisibile per 4 se le sue ultime due cifre "
            "sono 00 oppure formano un multiplo di 4.<br>Le ultime due cifre di 19.492 formano "
            "92, che è un multiplo di 4 (92 = 4 · 23), quindi 19.492 <b>è divisibile</b> per 4.",
            "<b>Divisibilità per 5</b>: un numero è divisibile per 5 se la sua ultima cifra è 0 "
            "o 5.<br>L'ultima cifra di 19.492 è 2, quindi 19.492 <b>non è divisibile</b> per 5.",
            "<b>Divisibilità per 9</b>: un numero è divisibile per 9 se la somma delle sue cifre "
            "è un multiplo di 9.<br>La somma delle cifre è 1 + 9 + 4 + 9 + 2 = 25, che non è un "
            "multiplo di 9 (25 = 9 · 2 + 7), quindi 19.492 <b>non è divisibile</b> per 9.",
            "<b>Divisibilità per 10</b>: un numero è divisibile per 10 se la sua ultima cifra è "
            "0.<br>L'ultima cifra di 19.492 è 2, quindi 19.492 <b>non è divisibile</b> per 10.",
            "<b>Divisibilità per 11</b>: un numero è divisibile per 11 se la differenza tra la "
            "somma delle cifre di posto dispari e quella delle cifre di posto pari, contando da "
            "destra e togliendo la minore dalla maggiore, è 0 oppure un multiplo di 11.<br>Somma "
            "delle cifre di posto dispari: 2 + 4 + 1 = 7; somma delle cifre di posto pari: "
            "9 + 9 = 18; differenza: 18 − 7 = 11, che è un multiplo di 11 (11 = 11 · 1), quindi "
            "19.492 <b>è divisibile</b> per 11.",
            "<b>Divisibilità per 25</b>: un numero è divisibile per 25 se le sue ultime due cifre "
            "sono 00, 25, 50 o 75.<br>Le ultime due cifre di 19.492 sono 92, quindi 19.492 "
            "<b>non è divisibile</b> per 25.",
            "Il numero 19.492 è divisibile per: 2, 4, 11.",
        }));
    // Read in plain digits: grouped, the number could be heard as a decimal.
    const std::vector<QString> letture = Letture(soluzione);
    // Index 1 is the criterion of 3, the second box. In the spoken form the signs become words,
    // and the division in brackets becomes a clause between commas.
    EXPECT_EQ(letture[1],
              "Divisibilità per 3: un numero è divisibile per 3 se la somma delle sue cifre è un "
              "multiplo di 3. La somma delle cifre è 1 più 9 più 4 più 9 più 2 uguale 25, che non "
              "è un multiplo di 3, 25 uguale 3 per 8 più 1, quindi 19492 non è divisibile per 3.");
    // The spoken list joins its last two divisors with "e" and drops the colon of the written
    // sentence.
    EXPECT_EQ(letture.back(), "Il numero 19492 è divisibile per 2, 4 e 11.");
}

// The test of the criterion, between the rule and the verdict, where the number is short
// or its last digits are zeros.
// After a wrong answer the boxes the pupil got wrong come first, each saying what was
// ticked or left, why it is wrong, then its criterion; the others follow in their order.
TEST_F(CriteriDivisibilitaSoluzione, PrimaICriteriSbagliatiDallAlunno) {
    SostituzioneLocale italiano(QLocale(QLocale::Italian, QLocale::Italy));
    const DomandaCriteri domanda = Domanda(22, 886);
    ASSERT_EQ(domanda.numero, 19492);
    // 2, 3 and 11 ticked: 3 is wrong, 4 is missing.
    const std::array<bool, NumeroCriteri> spunte = {true,  true,  false, false,
                                                    false, false, true,  false};
    const Soluzione soluzione = SoluzioneCriteri(domanda, spunte);
    const std::vector<QString> testi = Testi(soluzione);
    const std::vector<QString> letture = Letture(soluzione);
    // Eight criteria and the closing sentence: moving the wrong boxes to the front neither repeats
    // nor drops a step.
    ASSERT_EQ(testi.size(), 9u);
    // For a wrong box the order inside the step is reversed too: first the evidence on this
    // number, then the general rule after the line break.
    EXPECT_EQ(testi[0],
              "<b>Hai segnato 3</b>: la somma delle cifre è 1 + 9 + 4 + 9 + 2 = 25, che non è un "
              "multiplo di 3 (25 = 3 · 8 + 1), quindi 19.492 <b>non è divisibile</b> per 3.<br>"
              "<b>Divisibilità per 3</b>: un numero è divisibile per 3 se la somma delle sue "
              "cifre è un multiplo di 3.");
    EXPECT_EQ(letture[0],
              "Hai segnato 3: la somma delle cifre è 1 più 9 più 4 più 9 più 2 uguale 25, che "
              "non è un multiplo di 3, 25 uguale 3 per 8 più 1, quindi 19492 non è divisibile per "
              "3. Divisibilità per 3: un numero è divisibile per 3 se la somma delle sue cifre è "
              "un multiplo di 3.");
    EXPECT_TRUE(
        testi[1].startsWith("<b>Non hai segnato 4</b>: le ultime due cifre di 19.492 "
                            "formano 92, che è un multiplo di 4"))
        << testi[1].toStdString();
    EXPECT_TRUE(letture[1].startsWith("Non hai segnato 4: ")) << letture[1].toStdString();
    // The six boxes answered rightly, in their usual order. They start at index 2, after the two
    // steps for 3 and 4.
    const char* ordine[] = {"2", "5", "9", "10", "11", "25"};
    for (std::size_t i = 0; i < std::size(ordine); ++i) {
        EXPECT_TRUE(
            testi[i + 2].startsWith(QStringLiteral("<b>Divisibilità per ") + ordine[i] + "</b>"))
            << testi[i + 2].toStdString();
    }
    EXPECT_EQ(testi.back(), domanda.soluzione + '.');
    // A right answer, or none given, keeps the order of the boxes.
    const std::array<bool, NumeroCriteri> giuste = {true,  false, true, false,
                                                    false, false, true, false};
    // These ticks are exactly 2, 4 and 11, so no box is wrong and the whole solution must equal
    // the one built without ticks.
    EXPECT_EQ(SoluzioneCriteri(domanda, giuste), SoluzioneCriteri(domanda));
}

// Looks just at the evidence, where its wording changes: 8 has a single digit and no even places,
// 1000 ends in 00, 1804 ends in 04 and must be read as 4, and 990 gives a difference of 0.
TEST_F(CriteriDivisibilitaSoluzione, NumeriCortiEZeriInFondo) {
    SostituzioneLocale italiano(QLocale(QLocale::Italian, QLocale::Italy));
    // fattore and volte make the number, as in Domanda; divisore picks the step to look at, and
    // prova is its evidence without rule or verdict.
    struct Caso {
        int fattore, volte;
        int divisore;
        const char* prova;
    };
    const Caso casi[] = {
        {1, 8, 3, "La somma delle cifre è 8, che non è un multiplo di 3 (8 = 3 · 2 + 2)"},
        {1, 8, 4, "8 ha una sola cifra: 8 è un multiplo di 4 (8 = 4 · 2)"},
        {1, 8, 25, "8 ha una sola cifra"},
        {1, 8, 11,
         "Somma delle cifre di posto dispari: 8; somma delle cifre di posto pari: 0 (non ce ne "
         "sono); differenza: 8 − 0 = 8, che non è un multiplo di 11"},
        {1, 1000, 4, "Le ultime due cifre di 1.000 sono 00"},
        {1, 1000, 25, "Le ultime due cifre di 1.000 sono 00"},
        {22, 82, 4,
         "Le ultime due cifre di 1.804 formano 04, cioè 4, che è un multiplo di 4 "
         "(4 = 4 · 1)"},
        {99, 10, 11,
         "Somma delle cifre di posto dispari: 0 + 9 = 9; somma delle cifre di posto pari: 9; "
         "differenza: 9 − 9 = 0"},
    };
    for (const Caso& caso : casi) {
        const DomandaCriteri domanda = Domanda(caso.fattore, caso.volte);
        SCOPED_TRACE(domanda.numero);
        const Soluzione soluzione = SoluzioneCriteri(domanda);
        std::size_t i = 0;
        // The divisor of a case must be one of DivisoriCriteri, because nothing else ends this
        // search.
        while (DivisoriCriteri[i] != caso.divisore) {
            ++i;
        }
        const QString testo = soluzione.passaggi[i].testo;
        // Drops the rule, which comes before the line break, and then the verdict from ", quindi "
        // on. If the break were absent the first cut would give an empty string and the comparison
        // would fail.
        const QString prova = testo.section("<br>", 1).section(", quindi ", 0, 0);
        EXPECT_EQ(prova, QString::fromUtf8(caso.prova));
    }
}

}  // namespace

/*
 * Checks the worked solutions for the least common multiple and the greatest common divisor by
 * prime factorisation. The first test plays many runs of drawn questions and works out each result
 * again in independent ways: with std::lcm or std::gcd, and by taking the exponent of each small
 * prime directly from the numbers. Its helpers do the arithmetic without calling the code under
 * test. The second test compares the full shown and spoken texts of four questions built by
 * Domanda. A bool picks the operation throughout: true is the multiple, false the divisor.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <set>

#include "ControlliSoluzione.h"
#include "exercises/MinimoMassimo.h"
#include "exercises/SoluzioneMinimoMassimo.h"
#include "support/AmbienteProva.h"
#include "toolkit/Casuale.h"

namespace {

using MinimoMassimoSoluzione = ConSorgenteFissa;

// Trial division up to the square root, with everything below 2 reported as not prime. The bound
// includes equality for the squares of primes: for 49 the loop must still reach d = 7, since 7 · 7
// <= 49, or 49 would pass as prime.
bool Primo(std::int64_t n) {
    if (n < 2) {
        return false;
    }
    for (std::int64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

// How many times p divides n.
int Molteplicita(std::int64_t n, std::int64_t p) {
    // Divides n by p until a remainder appears: for 12 and 2 it goes 12, 6, 3 and returns 2. The
    // number must not be 0, which stays divisible for ever, and p must be at least 2 for the loop
    // to end.
    int volte = 0;
    for (; n % p == 0; n /= p) {
        ++volte;
    }
    return volte;
}

// Multiplies a factorisation out again, each prime as often as its exponent says: 2 twice, 3 twice
// and 5 once give 180. An empty list gives 1, which is the right value for numbers without common
// factors.
std::int64_t ValoreDi(const Scomposizione& fattori) {
    std::int64_t valore = 1;
    for (const FattorePrimo& f : fattori) {
        for (int i = 0; i < f.esponente; ++i) {
            valore *= f.primo;
        }
    }
    return valore;
}

// Builds a question from its numbers and the expected result, leaving the text between them empty.
// The list is taken by value and moved into the question.
DomandaMinimoMassimo Domanda(std::vector<std::int32_t> numeri, const char* atteso) {
    return {std::move(numeri), QString(), QString::fromLatin1(atteso)};
}

}  // namespace

// Over runs of twenty questions, which go through every phase of a run: every number
// is the product of its prime factors, the factors taken are those the rule names
// with the exponent it names, and their product is the expected answer.
TEST_F(MinimoMassimoSoluzione, OgniPassaggioTornaSuQuestioniEstratte) {
    for (const bool minimo : {true, false}) {
        SCOPED_TRACE(minimo ? "m.c.m." : "M.C.D.");
        // Gathers how many numbers the questions had, to prove at the end that each length came
        // up.
        std::set<std::size_t> quantiNumeri;
        int numeriPrimi = 0;
        for (int partita = 0; partita < 500; ++partita) {
            // One object serves the twenty questions of a run and the next run starts with a new
            // one, so whatever it keeps from question to question begins afresh.
            MinimoMassimo esercizio;
            for (int domanda = 0; domanda < 20; ++domanda) {
                const DomandaMinimoMassimo d = minimo ? esercizio.CreaProblemi_m_c_m(sorgente)
                                                      : esercizio.CreaProblemi_Mas_C_D(sorgente);
                const PassiMinimoMassimo p = SvolgimentoMinimoMassimo(d, minimo);
                ControllaLetture(p.soluzione);
                // Stops the test on a mismatch, because the loop below reads a factorisation for
                // each number by index.
                ASSERT_EQ(p.scomposizioni.size(), d.numeri.size());
                // The three steps beyond those of the numbers are the opening sentence, the rule
                // with the factors taken, and the result.
                ASSERT_EQ(p.soluzione.passaggi.size(), d.numeri.size() + 3);
                quantiNumeri.insert(d.numeri.size());

                // Starts from the neutral value of each operation, as lcm(1, n) and gcd(0, n) are
                // both n. For 12, 18, 30 the multiple grows 12, 36, 180; for 14, 21, 49, 35 the
                // divisor goes 14, 7, 7, 7.
                std::int64_t atteso = minimo ? 1 : 0;
                for (std::size_t i = 0; i < d.numeri.size(); ++i) {
                    const std::int64_t n = d.numeri[i];
                    const Scomposizione& s = p.scomposizioni[i];
                    atteso = minimo ? std::lcm(atteso, n) : std::gcd(atteso, n);
                    // The right product, prime factors, exponents from 1 up and strictly rising
                    // primes together leave one possible factorisation, so a prime split over two
                    // entries is caught too.
                    EXPECT_EQ(ValoreDi(s), n);
                    for (std::size_t k = 0; k < s.size(); ++k) {
                        EXPECT_TRUE(Primo(s[k].primo)) << n;
                        EXPECT_GE(s[k].esponente, 1) << n;
                        // The test for k == 0 comes first so that the entry before the first is
                        // not read.
                        EXPECT_TRUE(k == 0 || s[k - 1].primo < s[k].primo) << n;
                    }
                    numeriPrimi += Primo(n);
                }

                // Each prime below 50 with the largest (LCM) or smallest (GCD) of its
                // exponents in the numbers, where that is not 0.
                Scomposizione presi;
                for (std::int64_t primo = 2; primo <= 50; ++primo) {
                    if (!Primo(primo)) {
                        continue;
                    }
                    // The start value must lose against the first real exponent: 0 for the maximum
                    // and 99 for the minimum, more than a 64-bit number can have. In 12, 18 and 30
                    // the prime 2 has exponents 2, 1, 1, so the multiple takes 2 and the divisor
                    // 1.
                    int esponente = minimo ? 0 : 99;
                    for (const std::int64_t n : d.numeri) {
                        const int m = Molteplicita(n, primo);
                        esponente = minimo ? std::max(esponente, m) : std::min(esponente, m);
                    }
                    // Exponent 0 means that no number has the prime, for the multiple, or that at
                    // least one lacks it, for the divisor. Either way the solution must not list
                    // it.
                    if (esponente > 0) {
                        presi.push_back({primo, esponente});
                    }
                }
                // Equal lengths are needed before the lists are compared by index. As presi is
                // filled in rising order, the solution has to list its factors in that order as
                // well. A drawn number with a prime factor above 50 would make the lengths differ
                // for the multiple.
                ASSERT_EQ(p.presi.size(), presi.size()) << d.atteso;
                for (std::size_t k = 0; k < presi.size(); ++k) {
                    EXPECT_EQ(p.presi[k].primo, presi[k].primo);
                    EXPECT_EQ(p.presi[k].esponente, presi[k].esponente);
                }
                // The result is confirmed three ways: as the product of the factors taken, by the
                // standard library, and as the text the question expects.
                EXPECT_EQ(ValoreDi(p.presi), p.risultato);
                ASSERT_EQ(p.risultato, atteso);
                EXPECT_EQ(QString::number(p.risultato), d.atteso);
                // The sign before the number belongs to the comparison; without it an expected 80
                // would also be accepted at the end of 180.
                EXPECT_TRUE(
                    p.soluzione.passaggi.back().testo.endsWith(QStringLiteral(" = ") + d.atteso))
                    << p.soluzione.passaggi.back().testo;
                EXPECT_TRUE(p.soluzione.passaggi.back().lettura.endsWith(
                    QStringLiteral(" uguale ") + d.atteso));
            }
        }
        // Questions must have two, three or four numbers, and each of these lengths must have
        // occurred.
        EXPECT_EQ(quantiNumeri, (std::set<std::size_t>{2, 3, 4}));
        // Some drawn numbers must be prime, because their step is worded differently, as for 13 in
        // the test below.
        EXPECT_GT(numeriPrimi, 0);
    }
}

TEST_F(MinimoMassimoSoluzione, QuattroQuestioniLetteDaUnInsegnante) {
    // The highest exponents are 2 for the prime 2 (from 12), 2 for 3 (from 18) and 1 for 5 (from
    // 30), so the last step passes through 4 · 9 · 5 before it reaches 180.
    ControllaTesti(
        SoluzioneMinimoMassimo(Domanda({12, 18, 30}, "180"), true),
        QStringLiteral("Calcola il minimo comune multiplo di 12, 18 e 30"),
        {{QStringLiteral("Si scompone ogni numero in fattori primi."),
          QStringLiteral("Si scompone ogni numero in fattori primi.")},
         {QStringLiteral("12 = 2<sup>2</sup> · 3."), QStringLiteral("12 uguale 2 al quadrato "
                                                                    "per 3.")},
         {QStringLiteral("18 = 2 · 3<sup>2</sup>."),
          QStringLiteral("18 uguale 2 per 3 al quadrato.")},
         {QStringLiteral("30 = 2 · 3 · 5."), QStringLiteral("30 uguale 2 per 3 per 5.")},
         {QStringLiteral("Il m.c.m. è il prodotto dei fattori comuni e non comuni, presi una "
                         "sola volta con il massimo esponente: 2<sup>2</sup> · 3<sup>2</sup> · 5."),
          QStringLiteral("Il minimo comune multiplo è il prodotto dei fattori comuni e non "
                         "comuni, presi una sola volta con il massimo esponente: 2 "
                         "al quadrato per 3 al quadrato per 5.")},
         {QStringLiteral("m.c.m.(12, 18, 30) = 2<sup>2</sup> · 3<sup>2</sup> · 5 = 4 · 9 · 5 = "
                         "180"),
          QStringLiteral("minimo comune multiplo di 12, 18 e 30 uguale 2 al quadrato per 3 "
                         "al quadrato per 5 uguale 4 per 9 per 5 uguale 180")}});

    // A prime number is its own factorisation; one common factor is the result itself.
    ControllaTesti(
        SoluzioneMinimoMassimo(Domanda({14, 21, 49, 35}, "7"), false),
        QStringLiteral("Calcola il massimo comun divisore di 14, 21, 49 e 35"),
        {{QStringLiteral("Si scompone ogni numero in fattori primi."),
          QStringLiteral("Si scompone ogni numero in fattori primi.")},
         {QStringLiteral("14 = 2 · 7."), QStringLiteral("14 uguale 2 per 7.")},
         {QStringLiteral("21 = 3 · 7."), QStringLiteral("21 uguale 3 per 7.")},
         {QStringLiteral("49 = 7<sup>2</sup>."), QStringLiteral("49 uguale 7 al quadrato.")},
         {QStringLiteral("35 = 5 · 7."), QStringLiteral("35 uguale 5 per 7.")},
         {QStringLiteral("Il M.C.D. è il prodotto dei fattori comuni con il minimo esponente: 7."),
          QStringLiteral("Il massimo comun divisore è il prodotto dei fattori comuni con il "
                         "minimo esponente: 7.")},
         {QStringLiteral("M.C.D.(14, 21, 49, 35) = 7"),
          QStringLiteral("massimo comun divisore di 14, 21, 49 e 35 uguale 7")}});

    // The common factor is a power here: 2 has exponents 3 and 2, the smaller is taken, and 3 is
    // dropped because 8 lacks it. The last step therefore shows the power before its value 4,
    // unlike the case above, where the factor 7 is already the result.
    ControllaTesti(SoluzioneMinimoMassimo(Domanda({8, 12}, "4"), false),
                   QStringLiteral("Calcola il massimo comun divisore di 8 e 12"),
                   {{QStringLiteral("Si scompone ogni numero in fattori primi."),
                     QStringLiteral("Si scompone ogni numero in fattori primi.")},
                    {QStringLiteral("8 = 2<sup>3</sup>."), QStringLiteral("8 uguale 2 "
                                                                          "al cubo.")},
                    {QStringLiteral("12 = 2<sup>2</sup> · 3."),
                     QStringLiteral("12 uguale 2 al quadrato per 3.")},
                    {QStringLiteral("Il M.C.D. è il prodotto dei fattori comuni con il minimo "
                                    "esponente: 2<sup>2</sup>."),
                     QStringLiteral("Il massimo comun divisore è il prodotto dei fattori comuni "
                                    "con il minimo esponente: 2 al quadrato.")},
                    {QStringLiteral("M.C.D.(8, 12) = 2<sup>2</sup> = 4"),
                     QStringLiteral("massimo comun divisore di 8 e 12 uguale 2 al quadrato "
                                    "uguale 4")}});

    // Never drawn, since the divisor is at least 2: numbers without a common factor.
    ControllaTesti(
        SoluzioneMinimoMassimo(Domanda({13, 24}, "1"), false),
        QStringLiteral("Calcola il massimo comun divisore di 13 e 24"),
        {{QStringLiteral("Si scompone ogni numero in fattori primi."),
          QStringLiteral("Si scompone ogni numero in fattori primi.")},
         {QStringLiteral("13 = 13 (è un numero primo)."),
          QStringLiteral("13 uguale 13, è un numero "
                         "primo.")},
         {QStringLiteral("24 = 2<sup>3</sup> · 3."), QStringLiteral("24 uguale 2 al cubo per 3.")},
         {QStringLiteral("I numeri non hanno fattori primi comuni: il M.C.D. è 1."),
          QStringLiteral("I numeri non hanno fattori primi comuni: il massimo comun divisore è "
                         "1.")},
         {QStringLiteral("M.C.D.(13, 24) = 1"),
          QStringLiteral("massimo comun divisore di 13 e 24 uguale 1")}});
}

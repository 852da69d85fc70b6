/*
 * Checks the worked solutions of multiplication-table questions, which derive a product from an
 * easier one. PassiDellaTabellina turns a question into numbers and a chosen way, and
 * SoluzioneTabellina turns it into written and spoken text. The first test checks the arithmetic
 * of those numbers over many drawn questions; the second fixes the exact wording for chosen
 * products.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "PassaggiLeggibili.h"
#include "exercises/SoluzioneTabelline.h"
#include "toolkit/Casuale.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// Over every question of a hundred orders: the factors are those of the question, the
// fact is the expected product, and each equality of the way from the easier product
// holds.
TEST(TabellineSoluzione, OgniPassaggioTornaSuDiecimilaDomande) {
    SorgenteMescolata sorgente(24);
    Tabelline tabelline;
    // Anchored at both ends, so extra text makes the match fail; the two groups of "7  x  8" are 7
    // and 8.
    const QRegularExpression fattori(QStringLiteral("^(\\d+)  x  (\\d+)$"));
    std::set<ViaTabellina> vie;
    for (int n = 0; n < 10000; ++n) {
        const DomandaTabellina domanda = tabelline.CreaEserciziTabelline(sorgente);
        const auto letti = fattori.match(domanda.testo);
        ASSERT_TRUE(letti.hasMatch()) << domanda.testo.toStdString();
        const PassiTabellina p = PassiDellaTabellina(domanda);
        SCOPED_TRACE(domanda.testo.toStdString());
        ASSERT_EQ(p.primo, letti.captured(1).toInt());
        ASSERT_EQ(p.secondo, letti.captured(2).toInt());
        ASSERT_EQ(QString::number(p.prodotto), domanda.atteso);
        // The product is checked against the factors too, so that a wrong expected answer cannot
        // agree with an equally wrong step.
        ASSERT_EQ(p.primo * p.secondo, p.prodotto);

        // sulPrimo tells which factor the way works on. In 7 x 6 it is the first, so fattore is 7
        // and altro is 6; in 7 x 8 it is the second, so fattore is 8 and altro is 7.
        const int fattore = p.sulPrimo ? p.primo : p.secondo;
        ASSERT_EQ(p.altro, p.sulPrimo ? p.secondo : p.primo);
        switch (p.via) {
            case ViaTabellina::PerUno:
                EXPECT_EQ(fattore, 1);
                EXPECT_EQ(p.altro, p.prodotto);
                break;
            case ViaTabellina::PerDieci:
                EXPECT_EQ(fattore, 10);
                // Compared as text, since the rule is to write a zero at the right: 8 followed by
                // '0' makes 80.
                EXPECT_EQ(QString::number(p.altro) + '0', domanda.atteso);
                break;
            case ViaTabellina::Doppio:
                EXPECT_EQ(fattore, 2);
                EXPECT_EQ(p.altro + p.altro, p.prodotto);
                break;
            case ViaTabellina::MetaDiDieci:
                EXPECT_EQ(fattore, 5);
                EXPECT_EQ(p.parzialeVicino, p.altro * 10);
                // The tenfold product must be even for the halving below to lose nothing: 9 · 10 =
                // 90, and 90 / 2 = 45.
                EXPECT_EQ(p.parzialeVicino % 2, 0);
                EXPECT_EQ(p.parzialeVicino / 2, p.prodotto);
                break;
            case ViaTabellina::Distributiva:
                // The easier product is one by 10, 5 or 2, and what is left is smaller
                // than the factor it replaces.
                EXPECT_TRUE(p.vicino == 10 || p.vicino == 5 || p.vicino == 2);
                // A rest of 0 would mean that the factor is itself 10, 5 or 2, which belongs to a
                // way above.
                EXPECT_GT(p.resto, 0);
                EXPECT_LT(p.resto, fattore);
                // meno chooses between the two forms: 8 = 10 − 2 gives 70 − 14 = 56 for 7 x 8,
                // while 6 = 5 + 1 gives 30 + 6 = 36 for 6 x 6.
                EXPECT_EQ(p.meno ? p.vicino - p.resto : p.vicino + p.resto, fattore);
                EXPECT_EQ(p.parzialeVicino, p.altro * p.vicino);
                EXPECT_EQ(p.parzialeResto, p.altro * p.resto);
                EXPECT_EQ(p.meno ? p.parzialeVicino - p.parzialeResto
                                 : p.parzialeVicino + p.parzialeResto,
                          p.prodotto);
                break;
        }
        vie.insert(p.via);

        const Soluzione soluzione = SoluzioneTabellina(domanda);
        ASSERT_EQ(soluzione.passaggi.size(), 2u);
        // The heading of the table, then a sentence with its full stop.
        const QString fine[] = {QString(), QStringLiteral(".")};
        for (std::size_t i = 0; i < 2; ++i) {
            const Passaggio& passaggio = soluzione.passaggi[i];
            EXPECT_TRUE(passaggio.testo.endsWith(" = " + domanda.atteso + fine[i]))
                << passaggio.testo.toStdString();
            EXPECT_TRUE(passaggio.lettura.endsWith(" uguale " + domanda.atteso + fine[i]));
        }
        ControllaLetture(soluzione);
    }
    // Each way must have been met, or a branch of the switch would have gone unchecked.
    EXPECT_EQ(vie.size(), 5u);
}

TEST(TabellineSoluzione, UnaViaPerOgniGenereDiProdotto) {
    struct Caso {
        const char* domanda;
        const char* titolo;
        std::vector<QString> testi;
    };
    // The heading follows the first factor, with dell' before 1 and 8, even when the way works on
    // the second. Of two equal factors the second is rewritten, as in 6 · 6 = 6 · 5 + 6 · 1, and
    // in 2 · 9 doubling is preferred to breaking up the 9.
    const Caso casi[] = {
        {"7  x  8",
         "Calcola 7 · 8",
         {"<b>Tabellina del 7</b>: 7 · 8 = 56",
          "Si ricava da prodotti più facili: 8 = 10 − 2, quindi 7 · 8 = 7 · 10 − 7 · 2 = "
          "70 − 14 = 56."}},
        // The larger factor is the one written as an easier one, in its own place.
        {"7  x  6",
         "Calcola 7 · 6",
         {"<b>Tabellina del 7</b>: 7 · 6 = 42",
          "Si ricava da prodotti più facili: 7 = 10 − 3, quindi 7 · 6 = 10 · 6 − 3 · 6 = "
          "60 − 18 = 42."}},
        {"6  x  6",
         "Calcola 6 · 6",
         {"<b>Tabellina del 6</b>: 6 · 6 = 36",
          "Si ricava da prodotti più facili: 6 = 5 + 1, quindi 6 · 6 = 6 · 5 + 6 · 1 = "
          "30 + 6 = 36."}},
        {"4  x  3",
         "Calcola 4 · 3",
         {"<b>Tabellina del 4</b>: 4 · 3 = 12",
          "Si ricava da prodotti più facili: 4 = 5 − 1, quindi 4 · 3 = 5 · 3 − 1 · 3 = "
          "15 − 3 = 12."}},
        {"3  x  3",
         "Calcola 3 · 3",
         {"<b>Tabellina del 3</b>: 3 · 3 = 9",
          "Si ricava da prodotti più facili: 3 = 2 + 1, quindi 3 · 3 = 3 · 2 + 3 · 1 = "
          "6 + 3 = 9."}},
        {"1  x  8",
         "Calcola 1 · 8",
         {"<b>Tabellina dell'1</b>: 1 · 8 = 8",
          "Un numero moltiplicato per 1 resta uguale: 1 · 8 = 8."}},
        // 10 comes before 2 and 5: adding a zero is the easiest way of all.
        {"8  x  10",
         "Calcola 8 · 10",
         {"<b>Tabellina dell'8</b>: 8 · 10 = 80",
          "Per moltiplicare un numero per 10 si scrive uno zero alla sua destra: 8 · 10 = 80."}},
        {"5  x  10",
         "Calcola 5 · 10",
         {"<b>Tabellina del 5</b>: 5 · 10 = 50",
          "Per moltiplicare un numero per 10 si scrive uno zero alla sua destra: 5 · 10 = 50."}},
        {"2  x  9",
         "Calcola 2 · 9",
         {"<b>Tabellina del 2</b>: 2 · 9 = 18",
          "Moltiplicare per 2 vuol dire fare il doppio: 2 · 9 = 9 + 9 = 18."}},
        {"9  x  5",
         "Calcola 9 · 5",
         {"<b>Tabellina del 9</b>: 9 · 5 = 45",
          "Moltiplicare per 5 è come moltiplicare per 10 e poi dividere per 2: "
          "9 · 5 = 9 · 10 : 2 = 90 : 2 = 45."}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.domanda);
        // The expected answer is worked out from the same text, so a case cannot hold a product
        // that disagrees with its question.
        const DomandaTabellina domanda{QString::fromUtf8(caso.domanda),
                                       ProdottoDellaDomanda(QString::fromUtf8(caso.domanda))};
        const Soluzione soluzione = SoluzioneTabellina(domanda);
        EXPECT_EQ(soluzione.titolo, QString::fromUtf8(caso.titolo));
        EXPECT_EQ(Testi(soluzione), caso.testi);
    }

    // The spoken texts carry no markup and put words in place of the signs: per, uguale and meno.
    const Soluzione settePerOtto = SoluzioneTabellina({"7  x  8", "56"});
    EXPECT_EQ(settePerOtto.letturaTitolo, "Calcola 7 per 8");
    EXPECT_EQ(Letture(settePerOtto),
              (std::vector<QString>{
                  "Tabellina del 7: 7 per 8 uguale 56",
                  "Si ricava da prodotti più facili: 8 uguale 10 meno 2, quindi 7 per 8 uguale "
                  "7 per 10 meno 7 per 2 uguale 70 meno 14 uguale 56."}));
}

}  // namespace

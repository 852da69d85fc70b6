/*
 * Checks the unit conversion exercise from the draws to the panel. Small helpers turn prefixes and
 * quantities into scripted draws; with them the tests fix exact questions, and with seeded sources
 * they read back thousands of questions from their own text. VerificaConversione is tried on
 * tables of written answers. The panel tests type answers on a bench and watch verdict, label,
 * messages and counters. One Equivalenze object stands for one run: the direction alternates from
 * question to question and no target prefix comes twice in succession, so the order of the
 * scripted questions matters.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "exercises/Equivalenze.h"
#include "exercises/PannelloEquivalenze.h"
#include "support/AmbienteProva.h"
#include "support/BancoCiclo.h"
#include "support/ServiziRegistrati.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The draws of one attempt at the two prefixes, powers -3..3.
void Tentativo(std::vector<float>& valori, int partenza, int arrivo) {
    // Powers -3..3 become places 0..6. The starting prefix is drawn before the target, and the
    // script must keep that order.
    valori.push_back(Valore(partenza + 3, 7));
    valori.push_back(Valore(arrivo + 3, 7));
}

// The draws of the quantity: the power -3..2 and the whole number 0..100.
void Quantita(std::vector<float>& valori, int esponente, int intero) {
    // Powers -3..2 become places 0..5, while the whole number is its own place among 101.
    // Quantita(valori, -3, 25) scripts places 0 and 25 and stands for 25 * 10^-3 = 0,025.
    valori.push_back(Valore(esponente + 3, 6));
    valori.push_back(Valore(intero, 101));
}

// The draws of questions accepted at their first attempt, in order.
template <typename Casi>
std::vector<float> Domande(const Casi& casi) {
    // Works with any row type that has the four fields named here. Each question takes four draws:
    // start, target, power, whole number.
    std::vector<float> valori;
    for (const auto& caso : casi) {
        Tentativo(valori, caso.partenza, caso.arrivo);
        Quantita(valori, caso.esponente, caso.intero);
    }
    return valori;
}

// Puts a fake clock in place for the whole test. The replacement is declared after the clock and
// goes away before it.
struct EquivalenzeTest : ::testing::Test {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

// All the rows belong to one run and cannot be reordered freely: odd rows go to a larger unit,
// even rows to a smaller one, and each target differs from the one before. For areas and volumes
// each prefix step counts two or three powers of ten, so 3 dm² is 3 * 10^2 = 300 cm², and 8,7 dam³
// is 8,7 * 10^9 cm³.
TEST_F(EquivalenzeTest, DomandeDiUnaPartitaComeLeScrive) {
    struct Caso {
        std::int16_t misura;
        int partenza, arrivo, esponente, intero;
        const char* testo;
        const char* atteso;
        const char* rispostaConUnita;
    };
    // One run: the direction alternates across the units, shrinking first.
    const Caso casi[] = {
        {Misura::Metro, 0, 3, 0, 5, "    5 m =  _ _ _ _ _ _ _ _  km", "0,005", "0,005 km"},
        {Misura::Metro, 3, 0, 0, 5, "    5 km =  _ _ _ _ _ _ _ _  m", "5000", "5000 m"},
        {Misura::Grammo, -3, 1, -3, 25, "    0,025 mg =  _ _ _ _ _ _ _ _  dag", "0,0000025",
         "0,0000025 dag"},
        {Misura::MetroQuadrato, -1, -2, 0, 3, "    3 dm\u00b2 =  _ _ _ _ _ _ _ _  cm\u00b2", "300",
         "300 cm\u00b2"},
        // A drawn 0 becomes 100, not scaled by the power.
        {Misura::Litro, -3, 2, 2, 0, "    100 ml =  _ _ _ _ _ _ _ _  hl", "0,001", "0,001 hl"},
        {Misura::MetroCubo, 0, -1, 0, 2, "    2 m\u00b3 =  _ _ _ _ _ _ _ _  dm\u00b3", "2000",
         "2000 dm\u00b3"},
        {Misura::MetroQuadrato, -3, 2, 2, 100, "    10000 mm\u00b2 =  _ _ _ _ _ _ _ _  hm\u00b2",
         "0,000001", "0,000001 hm\u00b2"},
        // The two ends of every result there can be, written whole.
        {Misura::MetroQuadrato, 2, -3, 2, 100, "    10000 hm\u00b2 =  _ _ _ _ _ _ _ _  mm\u00b2",
         "100000000000000", "100000000000000 mm\u00b2"},
        {Misura::MetroQuadrato, -3, 2, -3, 1, "    0,001 mm\u00b2 =  _ _ _ _ _ _ _ _  hm\u00b2",
         "0,0000000000001", "0,0000000000001 hm\u00b2"},
        {Misura::MetroCubo, 1, -2, -1, 87, "    8,7 dam\u00b3 =  _ _ _ _ _ _ _ _  cm\u00b3",
         "8700000000", "8700000000 cm\u00b3"},
    };
    // Kept in a variable because its size is compared with the number of draws at the end.
    const std::vector<float> valori = Domande(casi);
    SorgenteCopione copione(valori);
    Equivalenze equivalenze;
    for (const Caso& caso : casi) {
        const DomandaConversione domanda =
            equivalenze.CreaEsercizioConversioneUnita(copione, caso.misura);
        EXPECT_EQ(domanda.testo, QString::fromUtf8(caso.testo));
        EXPECT_EQ(domanda.atteso, caso.atteso) << caso.testo;
        EXPECT_EQ(domanda.rispostaConUnita, caso.rispostaConUnita) << caso.testo;
        EXPECT_EQ(equivalenze.UltimoPrefissoArrivo(), caso.arrivo);
    }
    // Ten questions of four draws each: with every row accepted at its first attempt, exactly 40
    // values are used.
    EXPECT_EQ(copione.Estratti(), valori.size());
    EXPECT_EQ(equivalenze.ContaConversioni(), 10);
    // Neither the generator nor the quantity reseeds the source.
    EXPECT_EQ(copione.Rimescolamenti(), 0);
}

TEST_F(EquivalenzeTest, ITentativiFuoriRegolaSiRipetono) {
    // The first question of a run: towards a larger unit, not into the plain unit.
    struct Caso {
        std::int16_t misura;
        // Pairs of starting and target prefix, in the order they are drawn.
        std::vector<std::pair<int, int>> tentativi;  // the last one is accepted
    };
    // The refused pairs sit just past a limit and the accepted ones on the right side of it. For
    // areas -3 to 3 is six steps and refused, -2 to 3 is five and accepted; for volumes four steps
    // are refused and three accepted. Grams take the full six steps from -3 to 3, and 2 to 2 is
    // refused because nothing would change.
    const Caso casi[] = {
        // The plain unit as target, then the wrong direction.
        {Misura::Metro, {{1, 0}, {2, 1}, {1, 2}}},
        {Misura::Grammo, {{2, 2}, {-3, 3}}},
        // A kilolitre on either side.
        {Misura::Litro, {{0, 3}, {-1, 2}}},
        // Six prefix steps for areas, four for volumes.
        {Misura::MetroQuadrato, {{-3, 3}, {-2, 3}}},
        {Misura::MetroCubo, {{-1, 3}, {-2, 2}, {0, 3}}},
    };
    for (const Caso& caso : casi) {
        std::vector<float> valori;
        for (const auto& [partenza, arrivo] : caso.tentativi) {
            Tentativo(valori, partenza, arrivo);
        }
        // The quantity is scripted once, after the last attempt: a refused pair costs two draws
        // and no more. The first row therefore uses 3 * 2 + 2 = 8 values, which the count below
        // confirms.
        Quantita(valori, 0, 7);
        SorgenteCopione copione(valori);
        Equivalenze equivalenze;
        const DomandaConversione domanda =
            equivalenze.CreaEsercizioConversioneUnita(copione, caso.misura);
        EXPECT_EQ(domanda.potenzaPartenza, caso.tentativi.back().first) << caso.misura;
        EXPECT_EQ(domanda.potenzaArrivo, caso.tentativi.back().second) << caso.misura;
        EXPECT_EQ(domanda.quantita, 7.0);
        EXPECT_EQ(copione.Estratti(), valori.size()) << caso.misura;
    }
}

// The powers of the prefixes as the question writes them.
int PotenzaDelPrefisso(const QString& prefisso) {
    static const QMap<QString, int> potenze = {{"k", 3},  {"h", 2},  {"da", 1}, {"", 0},
                                               {"d", -1}, {"c", -2}, {"m", -3}};
    EXPECT_TRUE(potenze.contains(prefisso)) << prefisso.toStdString();
    // An unknown prefix has already failed the check above. The 99 is no real power, so the rules
    // checked by the caller fail as well instead of accepting a plausible number.
    return potenze.value(prefisso, 99);
}

// Reads a number as the default locale writes it, with the comma as decimal separator in Italian.
// EXPECT is used because ASSERT returns without a value and so does not compile in a function that
// returns one.
double Letto(const QString& testo) {
    bool riuscito = false;
    const double valore = QLocale().toDouble(testo, &riuscito);
    EXPECT_TRUE(riuscito) << testo.toStdString();
    return valore;
}

// Every question of a long run read back from its text: the prefixes and the
// quantity it shows give the expected result, and the draws keep every rule of
// the unit without leaving out any pair of prefixes the rules allow.
TEST_F(EquivalenzeTest, LeDomandeRispettanoLeRegoleEDannoOgniCoppiaAmmessa) {
    struct Unita {
        std::int16_t tipo;
        QString domanda;
        // Powers of ten for each prefix step: 1 for lengths, weights and capacities, 2 for areas,
        // 3 for volumes.
        int passo;
        int saltoMassimo;  // prefix steps
        // Ordered pairs of different prefixes. Seven prefixes give 7 * 6 = 42; litres have six, so
        // 30. Areas lose the two pairs six steps apart and keep 40. Volumes keep distances 1, 2
        // and 3: 2 * (6 + 5 + 4) = 30.
        int coppieAmmesse;
    };
    const Unita misure[] = {
        {Misura::Metro, "m", 1, 6, 42},
        {Misura::Grammo, "g", 1, 6, 42},
        {Misura::Litro, "l", 1, 5, 30},  // no kilo: powers -3..2
        {Misura::MetroQuadrato, QString::fromUtf8("m\u00b2"), 2, 5, 40},
        {Misura::MetroCubo, QString::fromUtf8("m\u00b3"), 3, 3, 30},
    };
    // Captures the quantity, the starting unit and the target unit with their prefixes, and fixes
    // the spacing and the blanks of the question as well.
    const QRegularExpression forma(
        QStringLiteral("^    ([0-9,]+) (\\S*) =  _ _ _ _ _ _ _ _  (\\S*)$"));

    SorgenteMescolata sorgente(58);
    Equivalenze equivalenze;
    int arrivoPrecedente = 0;
    std::map<int, std::set<std::pair<int, int>>> coppie;
    // The quantities in thousandths: a whole number 1..100 times 10^0..10^5.
    std::set<long long> possibili;
    // Counting in thousandths keeps the set in whole numbers: the powers -3..2 become factors
    // 10^0..10^5. The 100 that replaces a drawn 0 needs no entry of its own, being 1 * 10^5
    // thousandths.
    for (long long intero = 1; intero <= 100; ++intero) {
        for (long long scala = 1; scala <= 100000; scala *= 10) {
            possibili.insert(intero * scala);
        }
    }
    std::set<long long> millesimi;
    for (int n = 1; n <= 20000; ++n) {
        // The unit changes every seven questions, so the alternating direction and the ban on a
        // repeated target are also checked across a change of unit.
        const Unita& misura = misure[(n / 7) % 5];
        const DomandaConversione domanda =
            equivalenze.CreaEsercizioConversioneUnita(sorgente, misura.tipo);
        const QRegularExpressionMatch parti = forma.match(domanda.testo);
        ASSERT_TRUE(parti.hasMatch()) << domanda.testo.toStdString();
        // This and the next check must come before the texts are cut: chopped() needs a string at
        // least as long as what it removes.
        ASSERT_TRUE(parti.captured(2).endsWith(misura.domanda)) << domanda.testo.toStdString();
        ASSERT_TRUE(parti.captured(3).endsWith(misura.domanda)) << domanda.testo.toStdString();
        // What is left once the unit is taken away is the prefix: "dam²" gives "da", "mm" gives
        // "m" and a bare "m" gives the empty prefix.
        const QString prefissoArrivo = parti.captured(3).chopped(misura.domanda.size());
        const int partenza = PotenzaDelPrefisso(parti.captured(2).chopped(misura.domanda.size()));
        const int arrivo = PotenzaDelPrefisso(prefissoArrivo);
        const double quantita = Letto(parti.captured(1));
        // Thousandths at most: the binary value never shows through.
        ASSERT_LE(parti.captured(1).section(',', 1).size(), 3) << domanda.testo.toStdString();

        // The variable starts at 0, the power of the plain unit, which is why the first question
        // of a run cannot ask for the plain unit.
        ASSERT_NE(arrivo, arrivoPrecedente) << n;
        arrivoPrecedente = arrivo;
        // Odd questions go towards a larger unit, so the number shrinks; even ones go the other
        // way. The count runs over all units together.
        if (n % 2 == 1) {
            ASSERT_LT(partenza, arrivo) << n;
        } else {
            ASSERT_GT(partenza, arrivo) << n;
        }
        ASSERT_LE(std::abs(partenza - arrivo), misura.saltoMassimo) << domanda.testo.toStdString();
        if (misura.tipo == Misura::Litro) {
            ASSERT_LT(partenza, 3);
            ASSERT_LT(arrivo, 3);
        }

        const double inMillesimi = quantita * 1000;
        // A value such as 0,025 has no exact binary form, so the product may miss the whole number
        // by a hair. The tolerance allows for that and llround then gives the exact key for the
        // set.
        ASSERT_NEAR(inMillesimi, std::round(inMillesimi), 1e-9) << domanda.testo.toStdString();
        millesimi.insert(std::llround(inMillesimi));

        // No group separator (a point in an Italian number would be one), and plain
        // digits a pupil can copy, never an exponent.
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+(,[0-9]+)?$"))
                        .match(domanda.atteso)
                        .hasMatch())
            << domanda.atteso.toStdString();
        // The result is worked out again from the text alone. For 3 dm² in cm² the exponent is (-1
        // + 2) * 2 = 2 and the result 300.
        const long double atteso =
            static_cast<long double>(quantita) *
            std::pow(10.0L, static_cast<long double>((partenza - arrivo) * misura.passo));
        // The quotient is compared with 1 because the results range from 10^-13 to 10^14: no
        // single absolute tolerance would suit both ends.
        ASSERT_NEAR(Letto(domanda.atteso) / atteso, 1.0L, 1e-14L) << domanda.atteso.toStdString();
        ASSERT_EQ(domanda.unitaArrivo, prefissoArrivo + misura.domanda);
        ASSERT_EQ(domanda.rispostaConUnita, domanda.atteso + ' ' + domanda.unitaArrivo);

        coppie[misura.tipo].insert({partenza, arrivo});
    }
    for (const Unita& misura : misure) {
        // The checks in the loop keep forbidden pairs out, so reaching the full count means that
        // every allowed pair was drawn.
        EXPECT_EQ(coppie[misura.tipo].size(), static_cast<std::size_t>(misura.coppieAmmesse))
            << misura.tipo;
    }
    // The sets must match in both directions: no quantity outside the possible ones, and none of
    // them left out.
    EXPECT_EQ(millesimi, possibili);
    EXPECT_EQ(equivalenze.ContaConversioni(), 20000);
}

// A new Equivalenze for each question makes every one of them the first of its run, while the
// shared source keeps them different. Starting from a smaller unit, the result must be less than
// the quantity shown.
TEST_F(EquivalenzeTest, LaPrimaDomandaRimpicciolisceVersoUnPrefisso) {
    SorgenteMescolata sorgente(11);
    for (int partita = 0; partita < 300; ++partita) {
        Equivalenze equivalenze;
        const DomandaConversione domanda =
            equivalenze.CreaEsercizioConversioneUnita(sorgente, Misura::Metro);
        ASSERT_NE(domanda.potenzaArrivo, 0);
        ASSERT_LT(domanda.potenzaPartenza, domanda.potenzaArrivo);
        ASSERT_LT(domanda.risultato, domanda.quantita);
    }
}

// Fills in the expected number and its unit, nothing more, so the judging tests rely on these two
// fields alone. The unit is decoded as UTF-8 because of the exponents in cm² and the like.
DomandaConversione ConAtteso(const char* atteso, const char* unita = "") {
    DomandaConversione domanda;
    domanda.atteso = QString::fromLatin1(atteso);
    domanda.unitaArrivo = QString::fromUtf8(unita);
    return domanda;
}

// The value counts, not the way it is padded: surrounding spaces, no-break spaces and invisible
// marks, a plus sign, leading zeros and trailing decimal zeros change nothing. Comma and point
// both separate decimals, so "5,000" is 5 and wrong where 5000 is asked.
TEST(EquivalenzeVerifica, IlNumeroScrittoSiConfrontaEsattamente) {
    using enum Esito::Tipo;
    struct Caso {
        const char* atteso;
        const char* risposta;
        Esito::Tipo tipo;
    };
    const Caso casi[] = {
        {"5000", "5000", Giusta},
        {"5000", "5000,0", Giusta},
        {"5000", " 5000 ", Giusta},
        {"5000", "+5000", Giusta},
        {"5000", "05000", Giusta},
        {"5000", "5000\u00a0", Giusta},
        {"5000", "\u200b5000\u200e", Giusta},
        {"5000", "5,000", Sbagliata},
        {"5000", "50000", Sbagliata},
        {"5000", "-5000", Sbagliata},
        // An exponent is no writing a pupil knows.
        {"5000", "5E3", Sbagliata},
        {"0,25", "0,25", Giusta},
        {"0,25", "0.25", Giusta},
        {"0,25", "0,250", Giusta},
        {"0,25", "0,26", Sbagliata},
        {"0,00001", "0,00001", Giusta},
        {"0,00001", "1e-5", Sbagliata},
        {"0,00001", "0,0001", Sbagliata},
        {"0,0000025", "0.0000025", Giusta},
        // Digit by digit, not through the nearest binary value.
        {"1", "1,0000000000000001", Sbagliata},
        {"0,00079", "0,000790000000000000001", Sbagliata},
        {"100000000000000", "100000000000000,0", Giusta},
        {"0,0000000000001", "0,0000000000001", Giusta},
        // Not a number at all is wrong, not 0.
        {"5000", "abc", Sbagliata},
        {"5000", "5000abc", Sbagliata},
        {"0,25", "1,2,3", Sbagliata},
        {"5000", "inf", Sbagliata},
        {"5000", "0", Sbagliata},
        {"0", "abc", Sbagliata},
        {"0", "0,0", Giusta},
        // The point stays a decimal separator: "5.000" is 5, right where 5 is asked.
        {"5", "5.000", Giusta},
        {"50", "5.000", Sbagliata},
        {"33", "33.000", Giusta},
    };
    for (const Caso& caso : casi) {
        const Esito esito =
            VerificaConversione(ConAtteso(caso.atteso), QString::fromUtf8(caso.risposta));
        EXPECT_EQ(esito.tipo, caso.tipo) << caso.atteso << " <- " << caso.risposta;
        if (caso.tipo != Mancante) {
            EXPECT_EQ(esito.atteso, caso.atteso);
        }
    }

    // Replaces the default locale from here to the end of the test, so it must follow the Italian
    // rows. In English too the comma stays a decimal separator: "0,25" matches 0.25, and "5,000"
    // is not taken for 5000.
    SostituzioneLocale inglese(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(VerificaConversione(ConAtteso("0.25"), "0,25").Giusta());
    EXPECT_TRUE(VerificaConversione(ConAtteso("0.25"), "0.25").Giusta());
    EXPECT_FALSE(VerificaConversione(ConAtteso("5000"), "5,000").Giusta());
}

// The right value in another form: with the unit the question asks for it is right;
// grouped by thousands it is neither right nor wrong, and the pupil is told the form.
TEST(EquivalenzeVerifica, LUnitaDopoIlNumeroEIlPuntoDelleMigliaia) {
    using enum Esito::Tipo;
    struct Caso {
        const char* atteso;
        const char* unita;
        const char* risposta;
        Esito::Tipo tipo;
    };
    // A point counts as a thousands separator when it splits the digits into proper groups and the
    // whole equals the expected number. "5.000" for 5000 is sent back, "5.00" has no group of
    // three and is wrong, and "50.000" is well grouped but amounts to 50000, so it is wrong too.
    // The unit after the number does not change this.
    const Caso casi[] = {
        {"58000", "mm", "58000 mm", Giusta},
        {"58000", "mm", "58000mm", Giusta},
        {"58000", "mm", "58000 mm\u00a0", Giusta},
        {"300", "cm\u00b2", "300 cm\u00b2", Giusta},
        {"0,5", "dm", "0,5 dm", Giusta},
        // Another unit, or the unit alone, is no answer in the asked unit.
        {"58000", "mm", "58000 m", Sbagliata},
        {"5000", "m", "5000 mm", Sbagliata},
        {"300", "cm\u00b2", "300 cm", Sbagliata},
        {"58000", "mm", "mm", Sbagliata},
        {"58000", "mm", "mm 58000", Sbagliata},
        {"33000", "m", "33.000", Mancante},
        {"33000", "m", "33.000 m", Mancante},
        {"1250000", "g", "1.250.000", Mancante},
        {"5000", "m", "5.000", Mancante},
        {"5000", "m", "5.00", Sbagliata},
        {"5000", "m", "50.000", Sbagliata},
        {"1250000", "g", "1.250.000,5", Sbagliata},
    };
    for (const Caso& caso : casi) {
        const Esito esito = VerificaConversione(ConAtteso(caso.atteso, caso.unita),
                                                QString::fromUtf8(caso.risposta));
        EXPECT_EQ(esito.tipo, caso.tipo) << caso.atteso << " <- " << caso.risposta;
        if (esito.tipo == Mancante) {
            // The message quotes the expected number, which the pupil has already written in its
            // grouped form.
            EXPECT_EQ(
                esito.messaggio,
                QStringLiteral("Scrivi il numero senza il punto delle migliaia: ") + caso.atteso);
            EXPECT_EQ(esito.titolo, "Forma del numero");
            EXPECT_EQ(esito.icona, IconaMessaggio::Informazione);
        }
    }
}

// Spaces alone count as no answer. The result is Mancante, not Sbagliata, and carries the text,
// title and icon of the message to show.
TEST(EquivalenzeVerifica, UnaRispostaVuotaManca) {
    for (const char* risposta : {"", "   "}) {
        const Esito esito = VerificaConversione(ConAtteso("5000"), risposta);
        EXPECT_EQ(esito.tipo, Esito::Tipo::Mancante) << '"' << risposta << '"';
        EXPECT_EQ(esito.messaggio, "Inserire una risposta e poi premere conferma");
        EXPECT_EQ(esito.titolo, "Manca la risposta");
        EXPECT_EQ(esito.icona, IconaMessaggio::Informazione);
    }
}

struct EquivalenzePannello : ::testing::Test {
    // The exercise is not opened here: a test first chooses a unit or writes its script, and then
    // calls Apri, which draws the first question.
    EquivalenzePannello()
        : banco(copione, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::Equivalenze ? new PannelloEquivalenze(genitore)
                                                        : nullptr;
          }) {}
    PannelloEquivalenze& Pannello() {
        return banco.Vero<PannelloEquivalenze>(TipoEsercizio::Equivalenze);
    }
    QLineEdit* Campo() { return Pannello().CampoRisposta(); }
    const QLabel* DomandaScritta() { return Pannello().EtichettaDomanda(); }
    const QLabel* RispostaScritta() { return Pannello().EtichettaRispostaGiusta(); }
    // Types like a pupil, key by key and then Enter, so the field's own key handling takes part.
    // The field is emptied first because an answer sent back for its form stays in it.
    void Scrivi(const QString& testo) {
        Campo()->clear();
        QTest::keyClicks(Campo(), testo);
        QTest::keyClick(Campo(), Qt::Key_Return);
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    // The source the cycle draws from: seeded, or a test's script written into it.
    SorgenteCopione copione{{}, 31};
    // Declared last, since it is built from the source above, and destroyed first. It keeps
    // drawing from that same object, so a test that assigns a new script to copione decides the
    // questions still to come.
    BancoCiclo banco;
};

TEST_F(EquivalenzePannello, InvioConfermaUnaVoltaConVirgolaOPunto) {
    // The unit is chosen before the exercise opens, so the first question is already in grams.
    Pannello().ScegliMisura(Misura::Grammo);
    banco.Apri(TipoEsercizio::Equivalenze);
    EXPECT_EQ(DomandaScritta()->text(), Pannello().Domanda().testo);
    EXPECT_TRUE(Pannello().Domanda().testo.endsWith("g"));
    // Typed with a point where the expected text has a comma.
    const QString atteso = Pannello().Domanda().atteso;
    // Without a comma in the expected number, replacing it with a point would change nothing and
    // the test would prove nothing.
    ASSERT_TRUE(atteso.contains(',')) << atteso.toStdString();
    Scrivi(QString(atteso).replace(',', '.'));
    // A second Enter on a question already answered. Another confirmation would raise
    // RisposteEsatte to 2, and moving on would open a second question and raise EserciziFatti.
    QTest::keyClick(Campo(), Qt::Key_Return);
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_FALSE(Visibile(RispostaScritta()));
    EXPECT_FALSE(Visibile(Pannello().Conferma()));
    EXPECT_TRUE(Visibile(Pannello().Prossima()));
    EXPECT_EQ(banco.finestra.esercizio, "Equivalenze  ");
    // The Enter never reaches the field.
    EXPECT_EQ(Campo()->text(), QString(atteso).replace(',', '.'));
}

TEST_F(EquivalenzePannello, UnaRispostaSbagliataMostraQuellaGiustaConLUnita) {
    // Two questions, 5 m in km and 5 km in m. The one to be answered wrongly must come second,
    // because the first of a run cannot go towards a smaller unit.
    std::vector<float> valori;
    Tentativo(valori, 0, 3);
    Quantita(valori, 0, 5);
    Tentativo(valori, 3, 0);
    Quantita(valori, 0, 5);
    // Replaced before Apri, which draws at once.
    copione = SorgenteCopione(valori);
    banco.Apri(TipoEsercizio::Equivalenze);
    Scrivi("0,005");
    ASSERT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    Pannello().Prossima()->click();
    ASSERT_EQ(DomandaScritta()->text(), "    5 km =  _ _ _ _ _ _ _ _  m");

    // A streak is set by hand so that its return to 0 after the wrong answer can be seen.
    banco.stato.RisposteConsecutive = 4;
    Scrivi("500");
    EXPECT_EQ(Pannello().RisultatoSbagliato()->text(), "SBAGLIATO");
    EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_EQ(RispostaScritta()->text(), "5000 m");
    EXPECT_TRUE(Visibile(RispostaScritta()));
    EXPECT_EQ(banco.stato.RisposteErrate, 1);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 0);

    Pannello().Prossima()->click();
    EXPECT_FALSE(Visibile(RispostaScritta()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_EQ(Campo()->text(), "");
    // The label already holds the answer to the new question while hidden. Its visibility is all
    // that keeps the answer from the pupil, so it must be hidden whenever a question opens.
    EXPECT_EQ(RispostaScritta()->text(), Pannello().Domanda().rispostaConUnita);
}

// The smallest and the largest result there can be: typed as the program writes them
// they are right, and after a wrong answer the label shows them whole.
TEST_F(EquivalenzePannello, GliEstremiSiMostranoInteriESiScrivonoCosi) {
    struct Caso {
        int partenza, arrivo, esponente, intero;
        const char* risposta;
        bool giusta;
        const char* rispostaGiusta;
    };
    // Each extreme is asked twice, once answered wrongly and once rightly. 0,001 mm² is 10^-3 *
    // 10^-10 = 10^-13 hm², and 100 * 10^2 hm² is 10^4 * 10^10 = 10^14 mm². The rows alternate
    // between the two because direction and target must change at every question.
    const Caso casi[] = {
        {-3, 2, -3, 1, "1", false, "0,0000000000001 hm\u00b2"},
        {2, -3, 2, 100, "100000000000000", true, "100000000000000 mm\u00b2"},
        {-3, 2, -3, 1, "0,0000000000001", true, "0,0000000000001 hm\u00b2"},
        {2, -3, 2, 100, "1", false, "100000000000000 mm\u00b2"},
    };
    const std::vector<float> valori = Domande(casi);
    copione = SorgenteCopione(valori);
    Pannello().ScegliMisura(Misura::MetroQuadrato);
    banco.Apri(TipoEsercizio::Equivalenze);
    int giuste = 0;
    for (const Caso& caso : casi) {
        Scrivi(QString::fromLatin1(caso.risposta));
        // Adds 1 for a row to be judged right, so the counter is followed through the whole run.
        giuste += caso.giusta;
        EXPECT_EQ(banco.stato.RisposteEsatte, giuste) << caso.risposta;
        // The label carries the right answer in either case and is shown after a wrong one only.
        EXPECT_EQ(Visibile(RispostaScritta()), !caso.giusta) << caso.risposta;
        EXPECT_EQ(RispostaScritta()->text(), QString::fromUtf8(caso.rispostaGiusta));
        Pannello().Prossima()->click();
    }
    EXPECT_TRUE(copione.Esaurito());
}

// "33.000" for 33000 leaves the question open with a message that asks for the number
// without the point; the answer stays in the field to be mended.
TEST_F(EquivalenzePannello, IlPuntoDelleMigliaiaLasciaLaDomandaAperta) {
    // The first pair is refused and costs two draws; the second leads from dm to hm. The quantity
    // is 33 * 10^2 = 3300, and three steps up make it 3,3.
    std::vector<float> valori;
    Tentativo(valori, -3, 0);  // towards a larger unit, and not into the plain one
    Tentativo(valori, -1, 2);
    Quantita(valori, 2, 33);
    copione = SorgenteCopione(valori);
    banco.Apri(TipoEsercizio::Equivalenze);
    ASSERT_EQ(DomandaScritta()->text(), "    3300 dm =  _ _ _ _ _ _ _ _  hm");
    ASSERT_EQ(Pannello().Domanda().atteso, "3,3");

    // Another question of the run: 33 km in m.
    std::vector<float> altri;
    Tentativo(altri, 3, 0);
    Quantita(altri, 0, 33);
    // The open question is already drawn and is not affected; the new script serves the one that
    // "Prossima" brings. The thousands case has to wait for it because a first question goes to a
    // larger unit, and here 33 km in m is needed.
    copione = SorgenteCopione(altri);
    // The unit after the number is accepted in the panel as well.
    Scrivi("3,3 hm");
    ASSERT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    Pannello().Prossima()->click();
    ASSERT_EQ(Pannello().Domanda().atteso, "33000");

    Scrivi("33.000");
    // The bench records the messages instead of waiting for someone to close them.
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].testo,
              "Scrivi il numero senza il punto delle migliaia: 33000");
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Forma del numero");
    // Neither counter moves: an answer sent back for its form is not an attempt.
    EXPECT_EQ(banco.stato.RisposteErrate, 0);
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_EQ(Campo()->text(), "33.000");
    // The focus is asked of the bench's own widget, which remembers its focused child even when no
    // window is active.
    EXPECT_EQ(banco.area->focusWidget(), Campo());

    Scrivi("33000");
    EXPECT_EQ(banco.stato.RisposteEsatte, 2);
    // The streak goes on through the message: the two right answers count as consecutive.
    EXPECT_EQ(banco.stato.RisposteConsecutive, 2);
}

TEST_F(EquivalenzePannello, UnaRispostaVuotaSiRifiutaERiportaNelCampo) {
    banco.Apri(TipoEsercizio::Equivalenze);
    // The spaces are set directly and the focus is moved to the button, so that its return to the
    // field below is the panel's doing.
    Campo()->setText("   ");
    Pannello().Conferma()->setFocus();
    Pannello().Conferma()->click();
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].testo, "Inserire una risposta e poi premere conferma");
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca la risposta");
    EXPECT_EQ(banco.dialoghi.messaggi[0].icona, IconaMessaggio::Informazione);
    EXPECT_EQ(banco.area->focusWidget(), Campo());
    // The question counts as begun from the moment it opens, while the refused answer adds nothing
    // to the wrong ones.
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteErrate, 0);
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    // The exercise name, which a judged answer writes to the window, is still empty: nothing has
    // been recorded.
    EXPECT_EQ(banco.finestra.esercizio, "");
}

// A unit chosen from the menu opens a new question: verdicts, right answer and the
// answer typed before are gone, and "Conferma" is back.
TEST_F(EquivalenzePannello, UnaMisuraDalMenuApreUnaDomandaNuova) {
    banco.Apri(TipoEsercizio::Equivalenze);
    // Text that is no number is wrong for any question, so the test does not depend on what was
    // drawn.
    Scrivi("abc");
    ASSERT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
    ASSERT_TRUE(Visibile(RispostaScritta()));
    // Kept because the next question must avoid this target even though the unit changes from
    // lengths to areas.
    const int arrivoPrima = Pannello().Domanda().potenzaArrivo;

    Pannello().ScegliMisura(Misura::MetroQuadrato);
    banco.Apri(TipoEsercizio::Equivalenze);
    EXPECT_TRUE(DomandaScritta()->text().endsWith(QString::fromUtf8("m\u00b2")));
    EXPECT_NE(Pannello().Domanda().potenzaArrivo, arrivoPrima);
    // The run goes on: the second question grows the number.
    EXPECT_GT(Pannello().Domanda().potenzaPartenza, Pannello().Domanda().potenzaArrivo);
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_FALSE(Visibile(RispostaScritta()));
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_FALSE(Visibile(Pannello().Prossima()));
    EXPECT_EQ(Campo()->text(), "");
}

TEST_F(EquivalenzePannello, LaTabulazioneVaDalCampoAiPulsanti) {
    std::vector<QWidget*> ordine;
    // Follows Qt's chain of focus from the field and keeps the widgets that Tab stops at. The
    // chain also passes through labels and containers, which the policy check leaves out; it is
    // circular, so the search for three stops may go round to the beginning.
    for (QWidget* w = Campo(); ordine.size() < 3; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            ordine.push_back(w);
        }
    }
    EXPECT_EQ(ordine,
              (std::vector<QWidget*>{Campo(), Pannello().Conferma(), Pannello().Prossima()}));
}

// Nothing the question or the right answer can read is cut off by its label.
TEST_F(EquivalenzePannello, LeDomandeELeRisposteStannoNelleEtichette) {
    // The font substitutions must be in place before the metrics are made, or the widths would be
    // measured with other characters than the ones used.
    InstallaSostituzioniCaratteri();
    const QFontMetrics domanda(DomandaScritta()->font());
    const QFontMetrics risposta(RispostaScritta()->font());
    // The five units have the values 0 to 4, and each gets 2000 questions.
    for (std::int16_t misura = 0; misura < 5; ++misura) {
        Pannello().ScegliMisura(static_cast<Misura::Unita>(misura));
        ServiziRegistrati servizi;
        for (int n = 0; n < 2000; ++n) {
            // Asks the panel for a question directly, without answering the one before. This also
            // fills the hidden label of the right answer, so both texts can be measured at every
            // turn.
            Pannello().CreaDomanda(servizi);
            const QString testo = DomandaScritta()->text();
            // The advance is the width the whole text takes on one line, and the label's width is
            // the limit.
            ASSERT_LE(domanda.horizontalAdvance(testo), DomandaScritta()->width())
                << testo.toStdString();
            ASSERT_LE(risposta.horizontalAdvance(RispostaScritta()->text()),
                      RispostaScritta()->width())
                << RispostaScritta()->text().toStdString();
        }
    }
}

}  // namespace

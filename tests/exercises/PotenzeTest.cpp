/*
 * Checks the exercise on the properties of powers, from the drawn question to the cup won.
 * Espressione turns a question record into text and Valutatore computes the logarithm of that
 * text, which must agree with the power the record expects; the early tests use this pair over
 * thousands of seeded draws. The panel tests write a script of draws into a source shared with the
 * bench, choose the level and open the exercise, in that order. Mostrata then reads the question
 * back from the visible controls, and Rispondi sends an answer through the Conferma button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "SorteggiPotenze.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/Potenze.h"
#include "support/Accessibile.h"
#include "support/AmbienteProva.h"
#include "support/BancoCiclo.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The expression as written from the question record: "2^5 x (6^2 : 3^2)".
QString Espressione(const DomandaPotenze& d) {
    // For place k, apre gives the index of the parenthesis that may open before it and chiude the
    // one that may close after it. Places count from 1, so element 0 is a filler, and the 0 in
    // chiude[1] means that nothing closes after the first place. In "2^5 x (6^2 : 3^2)" the
    // parentheses are numbers 3 and 6.
    constexpr std::array<std::size_t, 4> apre = {0, 1, 3, 5};
    constexpr std::array<std::size_t, 4> chiude = {0, 0, 4, 6};
    QString testo;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (d.parentesi[apre[k]]) {
            testo += '(';
        }
        // An empty base marks a place that the pattern leaves unused: "(7^0)^5" fills one place of
        // the three.
        if (!d.posti[k].base.isEmpty()) {
            testo += d.posti[k].base + '^' + d.posti[k].esponente;
        }
        if (chiude[k] && d.parentesi[chiude[k]]) {
            testo += ')';
        }
        // Operator k stands between places k and k + 1, so there is none after the third.
        if (k < 3 && !d.operatori[k].isEmpty()) {
            testo += ' ' + d.operatori[k] + ' ';
        }
    }
    // The exponent of the whole group, such as the 5 in "(7^0)^5".
    if (!d.esponenteEsterno.isEmpty()) {
        testo += '^' + d.esponenteEsterno;
    }
    return testo;
}

// The logarithm of the value of an expression written as above, read from left
// to right with parentheses first.
class Valutatore {
  public:
    // One object reads its text once: the position is not reset, so a second Valore would start
    // from the end.
    explicit Valutatore(QString testo) : testo_(std::move(testo)) {}
    long double Valore() {
        const long double valore = Somma();
        // Text left over means that the reading stopped at something it does not know, and the
        // value covers just the part before it.
        EXPECT_EQ(i_, testo_.size()) << testo_.toStdString();
        return valore;
    }

  private:
    // In logarithms a product becomes a sum and a quotient a difference. The loop applies them
    // from left to right with equal rank: 3^11 : 3^4 : 3^6 gives (11 - 4 - 6) ln 3, that is ln 3.
    long double Somma() {
        long double valore = Termine();
        for (;;) {
            if (testo_.mid(i_, 3) == " x ") {
                i_ += 3;
                valore += Termine();
            } else if (testo_.mid(i_, 3) == " : ") {
                i_ += 3;
                valore -= Termine();
            } else {
                // Anything but an operator ends the chain: the end of the text, or a closing
                // parenthesis that Termine will consume.
                return valore;
            }
        }
    }
    // Reads one power, or a group in parentheses by calling Somma again. Raising a group to an
    // exponent multiplies its logarithm, so (2^3)^4 gives 3 ln 2 * 4 = 12 ln 2.
    long double Termine() {
        if (Legge('(')) {
            long double valore = Somma();
            EXPECT_TRUE(Legge(')')) << testo_.toStdString();
            if (Legge('^')) {
                valore *= Numero();
            }
            return valore;
        }
        // The base is read into a variable first because Numero moves the position; the next call
        // then reads the exponent. The base must be above 0 for the logarithm to be finite.
        const int base = Numero();
        EXPECT_TRUE(Legge('^')) << testo_.toStdString();
        return Numero() * std::log(static_cast<long double>(base));
    }
    // Moves on only when the character matches, so callers can use it both to try an optional sign
    // and to demand a required one.
    bool Legge(char c) {
        if (i_ < testo_.size() && testo_[i_] == QLatin1Char(c)) {
            ++i_;
            return true;
        }
        return false;
    }
    // Reads digits without a sign. An empty run is reported as a failure and then counts as 0, so
    // the reading goes on.
    int Numero() {
        const qsizetype inizio = i_;
        while (i_ < testo_.size() && testo_[i_].isDigit()) {
            ++i_;
        }
        EXPECT_GT(i_, inizio) << testo_.toStdString();
        return testo_.mid(inizio, i_ - inizio).toInt();
    }

    QString testo_;
    // The reading position, shared by all the methods above.
    qsizetype i_ = 0;
};

// Replaces the clock for the length of a test. The fake clock is declared first because the
// substitution is built from it, and members are destroyed in reverse order.
struct PotenzeTest : ::testing::Test {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

TEST_F(PotenzeTest, OgniLivelloHaLeSueFormeConUgualeFrequenza) {
    SorgenteMescolata sorgente(2024);
    // Each row holds the level, its number of patterns and the draws to make: 6000 over 5 patterns
    // expects 1200 each, 20000 over 10 expects 2000 each.
    for (const auto& [avanzate, forme, volte] :
         {std::tuple{false, 5, 6000}, std::tuple{true, 10, 20000}}) {
        std::map<int, int> conteggi;
        for (int i = 0; i < volte; ++i) {
            ++conteggi[CreaProblemiProprietaPotenze(sorgente, avanzate, QStringLiteral("x"))
                           .schema];
        }
        // With this count, a first key of 1 and a last key equal to the count, the patterns can
        // only be 1, 2, 3 and so on without gaps. It stops the test on a mismatch, so begin() is
        // not read on an empty map.
        ASSERT_EQ(conteggi.size(), static_cast<std::size_t>(forme)) << avanzate;
        EXPECT_EQ(conteggi.begin()->first, 1);
        EXPECT_EQ(conteggi.rbegin()->first, forme);
        const double attese = static_cast<double>(volte) / forme;
        for (const auto& [schema, conteggio] : conteggi) {
            // A tenth either way is allowed: from 1080 to 1320 at the first level.
            EXPECT_NEAR(conteggio, attese, 0.1 * attese) << "forma " << schema;
        }
    }
}

// Over many draws every pattern keeps its conditions, its ranges, and an expected
// power equal in value to the expression shown.
TEST_F(PotenzeTest, LeCondizioniDelleFormeValgonoSempre) {
    SorgenteMescolata sorgente(77);
    struct Limiti {
        int baseMin, baseMax, espMin, espMax;
    };
    // The bounds are inclusive and concern the expected power. Pattern 4 multiplies two different
    // bases from 1 to 9, hence 2 (1 * 2) to 72 (8 * 9). Pattern 3 multiplies two different
    // exponents up to 11, hence at most 10 * 11 = 110, and 0 when one of them is 0.
    const std::map<int, Limiti> limiti = {
        {1, {1, 19, 1, 21}}, {2, {1, 19, 1, 11}}, {3, {1, 19, 0, 110}}, {4, {2, 72, 0, 11}},
        {5, {2, 5, 0, 11}},  {6, {1, 19, 1, 21}}, {7, {1, 19, 1, 10}},  {8, {2, 10, 1, 21}},
        {9, {2, 10, 1, 21}}, {10, {1, 19, 1, 10}}};
    for (int i = 0; i < 20000; ++i) {
        const DomandaPotenze d = CreaProblemiProprietaPotenze(sorgente, true, QStringLiteral("x"));
        const QString testo = Espressione(d);
        SCOPED_TRACE(testo.toStdString());
        const int base = d.baseAttesa.toInt();
        const int esponente = d.esponenteAttesa.toInt();
        // Converting back must give the same text, so the expected strings are plain digits
        // without leading zeros. VerificaPotenze compares texts, and a "07" here would make the
        // answer "7" wrong.
        EXPECT_EQ(QString::number(base), d.baseAttesa);
        EXPECT_EQ(QString::number(esponente), d.esponenteAttesa);
        const Limiti& l = limiti.at(d.schema);
        EXPECT_TRUE(base >= l.baseMin && base <= l.baseMax) << d.schema;
        EXPECT_TRUE(esponente >= l.espMin && esponente <= l.espMax) << d.schema;

        EXPECT_NE(d.a, d.b);
        EXPECT_NE(d.m, d.n);
        // Pattern 2 may exchange m and n after the draw.
        if (d.schema != 2) {
            EXPECT_NE(d.a, d.m);
            EXPECT_NE(d.n, d.p);
        }
        switch (d.schema) {
            case 2:
                // The larger exponent comes first, so the quotient has an exponent of at least 1:
                // 2 and 9 drawn with base 4 are written 4^9 : 4^2, which is 4^7.
                EXPECT_GT(d.m, d.n);
                break;
            case 4:
                EXPECT_TRUE(d.a >= 1 && d.a <= 9 && d.b >= 1 && d.b <= 9);
                break;
            case 5:
                EXPECT_TRUE(d.b >= 1 && d.b <= 9);
                // The dividend is the quotient times the divisor, so the bases divide exactly: 12
                // = 3 * 4 for 12^3 : 4^3 = 3^3.
                EXPECT_EQ(d.a, base * d.b);
                EXPECT_NE(base, d.b);
                break;
            case 6:
                // Keeps the final exponent at 1 or more: (3^2 x 3^6) : 3^1 has 2 + 6 - 1 = 7.
                EXPECT_GT(d.m + d.n, d.p);
                break;
            case 7:
                // The whole product is taken from the first exponent: 2^9 : (2^3 x 2^4) leaves 9 -
                // 3 - 4 = 2.
                EXPECT_GE(d.m - d.n - d.p, 1);
                break;
            case 8:
            case 9:
                // In these two patterns the quotient of powers first becomes a single power, and
                // then the exponents add up: 2^5 x (6^2 : 3^2) is 2^5 x 2^2 = 2^7.
                EXPECT_GT(d.m, d.n);
                EXPECT_TRUE(d.a >= 2 && d.a <= 10 && d.b >= 2 && d.b <= 10);
                break;
            case 10:
                // Both partial results must stay positive, as the pupil divides from left to
                // right: 3^11 : 3^4 : 3^6 passes through 3^7 before reaching 3^1.
                EXPECT_GE(d.m - d.n, 1);
                EXPECT_GE(d.m - d.n - d.p, 1);
                break;
            default:
                break;
        }

        const long double valore = Valutatore(testo).Valore();
        // The comparison is made on logarithms because the powers themselves grow too large: 19^21
        // already exceeds a 64-bit integer.
        const long double atteso = esponente * std::log(static_cast<long double>(base));
        EXPECT_NEAR(static_cast<double>(valore), static_cast<double>(atteso), 1e-9);
    }
}

TEST_F(PotenzeTest, NessunaDomandaRimescola) {
    SorgenteCopione copione({});
    CreaProblemiProprietaPotenze(copione, false, QStringLiteral("x"));
    CreaProblemiProprietaPotenze(copione, true, QStringLiteral("x"));
    // Without this check the next one would also hold for a generator that draws nothing.
    EXPECT_GT(copione.Estratti(), 0u);
    EXPECT_EQ(copione.Rimescolamenti(), 0);
}

TEST(VerificaPotenze, SoloGliSpaziEsterniNonContano) {
    DomandaPotenze d;
    d.baseAttesa = QStringLiteral("7");
    d.esponenteAttesa = QStringLiteral("1");
    struct Caso {
        const char* base;
        const char* esponente;
        bool giusta;
    };
    // The comparison is made on the text and not on the value: "07", "+7" and "7,0" are all worth
    // 7 and are still wrong. The last row has base and exponent exchanged.
    for (const Caso& caso :
         {Caso{" 7 ", "1", true}, Caso{"7", "  1 ", true}, Caso{"07", "1", false},
          Caso{"+7", "1", false}, Caso{"7,0", "1", false}, Caso{"7.0", "1", false},
          Caso{"7 7", "1", false}, Caso{"7", "01", false}, Caso{"sette", "1", false},
          Caso{"1", "7", false}}) {
        SCOPED_TRACE(std::string(caso.base) + "^" + caso.esponente);
        const Esito esito =
            VerificaPotenze(d, QString::fromUtf8(caso.base), QString::fromUtf8(caso.esponente));
        EXPECT_EQ(esito.tipo, caso.giusta ? Esito::Tipo::Giusta : Esito::Tipo::Sbagliata);
    }
}

TEST(VerificaPotenze, LaBaseMancanteSiDicePerPrima) {
    DomandaPotenze d;
    d.baseAttesa = QStringLiteral("7");
    d.esponenteAttesa = QStringLiteral("1");
    const QString base = QStringLiteral("Manca la base");
    const QString esponente = QStringLiteral("Manca l'esponente");
    // When both fields are empty the title speaks of the base; the exponent is named only once a
    // base is there. Blanks alone count as empty.
    for (const auto& [b, e, titolo] :
         {std::tuple{"", "", base}, std::tuple{"   ", "1", base}, std::tuple{"", "1", base},
          std::tuple{"7", "", esponente}, std::tuple{" 7", "  ", esponente}}) {
        SCOPED_TRACE(std::string(b) + "^" + e);
        const Esito esito = VerificaPotenze(d, QString::fromUtf8(b), QString::fromUtf8(e));
        ASSERT_EQ(esito.tipo, Esito::Tipo::Mancante);
        EXPECT_EQ(esito.titolo, titolo);
        EXPECT_EQ(esito.icona, IconaMessaggio::Informazione);
        EXPECT_EQ(esito.messaggio,
                  titolo == base
                      ? QStringLiteral("Attenzione, inserire il numero della base del risultato.")
                      : QStringLiteral("Attenzione, inserire il numero per l'esponente, anche se "
                                       "il numero dovesse essere 1."));
    }
}

// The panel on the bench, with the real cycle around it.
struct PannelloPotenzeTest : ::testing::Test {
    PannelloPotenzeTest()
        : banco(copione, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::ProprietaPotenze ? new PannelloPotenze(genitore)
                                                             : nullptr;
          }) {}

    PannelloPotenze& Pannello() {
        return banco.Vero<PannelloPotenze>(TipoEsercizio::ProprietaPotenze);
    }
    // The base and the exponent of the answer (0) or of a power of the question.
    QLineEdit* CampoBase(std::size_t i) { return Pannello().CampiBase()[i]; }
    QLineEdit* CampoEsponente(std::size_t i) { return Pannello().CampiEsponente()[i]; }
    // Index 0 is the base and index 1 the exponent of the correct power shown after a wrong
    // answer.
    QLabel* PotenzaGiusta(std::size_t i) { return Pannello().EtichettePotenzaGiusta()[i]; }

    // Opens the exercise at the level with the scripted draws.
    void Apri(bool avanzate, std::vector<float> valori) {
        // Both the script and the level must be in place before the opening, which draws the first
        // question at once. The assignment also starts the counters of draws again, so a test can
        // compare them with the length of its own script.
        copione = SorgenteCopione(std::move(valori));
        Pannello().ScegliLivello(avanzate ? LivelloPotenze::Avanzato : LivelloPotenze::Base);
        banco.Apri(TipoEsercizio::ProprietaPotenze);
    }

    // What the panel shows left of "=", read from left to right as written.
    QString Mostrata() {
        const PannelloPotenze& pannello = Pannello();
        // The first operator label is the "=". Its position divides the question from the answer,
        // whose fields lie further right and are left out, as is the "=" itself because the
        // comparison is strict.
        const int uguale = pannello.EtichetteOperatore()[0]->x();
        // Each control of the question that shows, with what it adds to the writing.
        std::vector<std::pair<const QWidget*, QString>> visibili;
        auto aggiungi = [&](const QWidget* w, const QString& scritto) {
            if (Visibile(w) && w->x() < uguale) {
                visibili.emplace_back(w, scritto);
            }
        };
        for (const QLineEdit* base : pannello.CampiBase()) {
            aggiungi(base, base->text());
        }
        for (const QLineEdit* esponente : pannello.CampiEsponente()) {
            aggiungi(esponente, '^' + esponente->text());
        }
        for (const auto& parentesi : pannello.EtichetteParentesi()) {
            aggiungi(parentesi.controllo, parentesi.controllo->text());
        }
        for (const QLabel* operatore : pannello.EtichetteOperatore()) {
            aggiungi(operatore, ' ' + operatore->text() + ' ');
        }
        // The controls were collected by kind, so sorting by horizontal position puts them in
        // reading order. Two controls at the same x would come out in no fixed order.
        std::sort(visibili.begin(), visibili.end(),
                  [](const auto& x, const auto& y) { return x.first->x() < y.first->x(); });
        QString testo;
        for (const auto& [w, scritto] : visibili) {
            testo += scritto;
        }
        return testo;
    }

    // Answers as with the mouse, by a click on Conferma; the path of the Enter key has its own
    // test.
    void Rispondi(const QString& base, const QString& esponente) {
        CampoBase(0)->setText(base);
        CampoEsponente(0)->setText(esponente);
        Pannello().Conferma()->click();
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    // The source the cycle draws from: each question's script is written into it.
    SorgenteCopione copione{{}};
    // Declared last because it is built from copione, and so that it is destroyed before the
    // source and the clock.
    BancoCiclo banco;
};

TEST_F(PannelloPotenzeTest, OgniFormaMostraLaSuaEspressioneEAttendeLaSuaPotenza) {
    struct Caso {
        bool avanzate;
        std::vector<float> valori;
        const char* mostrata;
        const char* base;
        const char* esponente;
        const char* letta;  // what a screen reader is told of the question
    };
    // Comune lists a, b, m, n and p, and Base or Avanzato then picks the pattern. A pair {k, n} is
    // the draw k out of n, counted from 0, and here gives the number k + 1. In the row for "2^3 x
    // 5^3" the draws {2, 9} and {4, 9} give 3 and 5; 3 equals m, so both are drawn again, and {1,
    // 9} and {4, 9} give 2 and 5. The common base of the answer is 2 * 5 = 10.
    const Caso casi[] = {
        // 1^4 x 1^3 is 1^7, not a plain 1; a draw with equal bases is made again.
        {false, Valori({Comune(4, 4, 1, 2, 3), Comune(1, 2, 4, 3, 5), Base(1)}), "1^4 x 1^3", "1",
         "7", "1 alla quarta per 1 al cubo"},
        {false, Valori({Comune(5, 6, 0, 9, 1), Base(1)}), "5^0 x 5^9", "5", "9",
         "5 elevato alla 0 per 5 alla nona"},
        // The greater exponent goes first.
        {false, Valori({Comune(4, 6, 2, 9, 1), Base(2)}), "4^9 : 4^2", "4", "7",
         "4 alla nona diviso 4 al quadrato"},
        // Draws outside the level are made again.
        {false, Valori({Comune(7, 8, 0, 5, 1), Base(0), Base(8), Base(3)}), "(7^0)^5", "7", "0",
         "7 elevato alla 0, tutto alla quinta"},
        // a = m is drawn again: 3 is the exponent.
        {false, Valori({Comune(7, 8, 3, 4, 5), Base(4), {{2, 9}, {4, 9}, {1, 9}, {4, 9}}}),
         "2^3 x 5^3", "10", "3", "2 al cubo per 5 al cubo"},
        {false, Valori({Comune(7, 8, 6, 4, 5), Base(4), {{0, 9}, {7, 9}}}), "1^6 x 8^6", "8", "6",
         "1 alla sesta per 8 alla sesta"},
        // A quotient base of 1 is drawn again.
        {false, Valori({Comune(7, 8, 3, 4, 5), Base(5), {{0, 5}, {3, 9}, {2, 5}, {3, 9}}}),
         "12^3 : 4^3", "3", "3", "12 al cubo diviso 4 al cubo"},
        // The common draw is thrown away even when it would fit.
        {true,
         Valori({Comune(7, 8, 3, 4, 5), Avanzato(6), Comune(3, 5, 2, 1, 9), Comune(3, 5, 2, 6, 1)}),
         "(3^2 x 3^6) : 3^1", "3", "7",
         "3 al quadrato per 3 alla sesta, tutto diviso 3 alla prima"},
        {true, Valori({Comune(7, 8, 3, 4, 5), Avanzato(7), Comune(2, 5, 9, 3, 4)}),
         "2^9 : (2^3 x 2^4)", "2", "2",
         "2 alla nona diviso, tra parentesi, 2 al cubo per 2 alla quarta"},
        // A base above 10 is drawn again.
        {true,
         Valori(
             {Comune(7, 8, 3, 4, 5), Avanzato(8), Comune(12, 3, 5, 2, 0), Comune(2, 3, 5, 2, 0)}),
         "2^5 x (6^2 : 3^2)", "2", "7",
         "2 alla quinta per, tra parentesi, 6 al quadrato diviso 3 al quadrato"},
        {true, Valori({Comune(7, 8, 3, 4, 5), Avanzato(9), Comune(2, 3, 5, 2, 0)}),
         "(6^5 : 2^5) x 3^2", "3", "7",
         "6 alla quinta diviso 2 alla quinta, tutto per 3 al quadrato"},
        {true,
         Valori({Comune(7, 8, 3, 4, 5), Avanzato(11), Avanzato(0), Avanzato(10),
                 Comune(3, 5, 11, 4, 6)}),
         "3^11 : 3^4 : 3^6", "3", "1", "3 all'undicesima diviso 3 alla quarta diviso 3 alla sesta"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.mostrata);
        Apri(caso.avanzate, caso.valori);
        // The whole script must be used and nothing beyond it, which proves that each refused draw
        // in the table was really made again.
        EXPECT_EQ(copione.Estratti(), caso.valori.size());
        EXPECT_EQ(copione.Rimescolamenti(), 0);
        EXPECT_EQ(Mostrata(), caso.mostrata);
        // The same text is reached by two roads, from the controls on screen and from the record,
        // so an error in placing a control differs from an error in the question.
        EXPECT_EQ(Espressione(Pannello().Domanda()), caso.mostrata);
        EXPECT_EQ(Pannello().Domanda().baseAttesa, caso.base);
        EXPECT_EQ(Pannello().Domanda().esponenteAttesa, caso.esponente);
        // The panel's description is compared with the text of the instruction taken out, which
        // leaves the reading of the question.
        EXPECT_EQ(
            SenzaIstruzione(DescrizioneAccessibile(&Pannello()), Pannello().Istruzione()->text()),
            QString::fromUtf8(caso.letta));

        CampoBase(0)->setText(QString::fromUtf8(caso.base));
        CampoEsponente(0)->setText(QString::fromUtf8(caso.esponente));
        // Asks the panel for its verdict directly, without confirming, so this table tests the
        // answer alone and not the cycle around it.
        EXPECT_TRUE(Pannello().Verifica().Giusta());
    }
}

TEST_F(PannelloPotenzeTest, LaPrimaDomandaSegueIlLivelloScelto) {
    copione = SorgenteCopione({}, 5);
    bool avanzateViste = false;
    for (int i = 0; i < 100; ++i) {
        Pannello().ScegliLivello(LivelloPotenze::Avanzato);
        banco.Apri(TipoEsercizio::ProprietaPotenze);
        // Patterns above 5 belong to the advanced level alone, but that level also draws the first
        // five. A single question therefore proves nothing, and one above 5 in a hundred openings
        // is enough.
        avanzateViste = avanzateViste || Pannello().Domanda().schema > 5;
        Pannello().ScegliLivello(LivelloPotenze::Base);
        banco.Apri(TipoEsercizio::ProprietaPotenze);
        // The two levels alternate on the same panel, so a level left over from the opening before
        // would show up here.
        EXPECT_LE(Pannello().Domanda().schema, 5);
    }
    EXPECT_TRUE(avanzateViste);
}

TEST_F(PannelloPotenzeTest, UnaRispostaMancanteCambiaSoloGliEserciziFatti) {
    Apri(false, Valori({Comune(3, 4, 2, 3, 5), Base(1)}));
    // Set after the opening to values other than 0, so that a reset as well as an increase would
    // be noticed.
    banco.stato.RisposteConsecutive = 4;
    banco.stato.RisposteEsatte = 4;
    const QString esatte = Pannello().PunteggioEsatte()->text();
    const QString errate = Pannello().PunteggioErrate()->text();
    for (const auto& [base, esponente, titolo] :
         {std::tuple{"", "", "Manca la base"}, std::tuple{" ", "5", "Manca la base"},
          std::tuple{"3", "", "Manca l'esponente"}}) {
        SCOPED_TRACE(titolo);
        // Taken anew in each round because a missing answer still adds one to the exercises done.
        const std::int16_t fatti = banco.stato.EserciziFatti;
        // Empties the list so that the single message expected below is the one of this round.
        banco.dialoghi.messaggi.clear();
        Rispondi(QString::fromUtf8(base), QString::fromUtf8(esponente));
        ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
        EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, QString::fromUtf8(titolo));
        EXPECT_EQ(banco.dialoghi.messaggi[0].icona, IconaMessaggio::Informazione);
        EXPECT_EQ(banco.stato.EserciziFatti, fatti + 1);
        EXPECT_EQ(banco.stato.RisposteConsecutive, 4);
        EXPECT_EQ(banco.stato.RisposteEsatte, 4);
        EXPECT_EQ(banco.stato.RisposteErrate, 0);
        EXPECT_TRUE(Visibile(Pannello().Conferma()));
        EXPECT_FALSE(Visibile(Pannello().Prossima()));
        for (const QLabel* etichetta :
             {Pannello().RisultatoGiusto(), Pannello().RisultatoSbagliato(), PotenzaGiusta(0),
              PotenzaGiusta(1)}) {
            EXPECT_FALSE(Visibile(etichetta)) << etichetta->objectName().toStdString();
        }
        EXPECT_EQ(Pannello().PunteggioEsatte()->text(), esatte);
        EXPECT_EQ(Pannello().PunteggioErrate()->text(), errate);
        EXPECT_EQ(banco.finestra.esercizio, "");
        // The question must still be the one drawn at the opening, ready for another attempt.
        EXPECT_EQ(Mostrata(), "3^2 x 3^3");
    }
}

TEST_F(PannelloPotenzeTest, UnaRispostaSbagliataMostraLaPotenzaGiusta) {
    struct Caso {
        std::vector<float> valori;
        const char* esponenteMostrato;
    };
    // 3^5 x 4^5 is 12^5: the raised exponent clears a two-digit base.
    for (const Caso& caso :
         {Caso{Valori({Comune(7, 8, 5, 4, 3), Base(4), {{2, 9}, {3, 9}}}), "   5"},
          Caso{Valori({Comune(3, 4, 2, 3, 5), Base(1)}), "5"}}) {
        SCOPED_TRACE(caso.esponenteMostrato);
        Apri(false, caso.valori);
        banco.stato.RisposteConsecutive = 3;
        EXPECT_FALSE(Visibile(PotenzaGiusta(0)));
        // 5^3 is wrong in both cases, where 12^5 and 3^5 are expected.
        Rispondi(QStringLiteral("5"), QStringLiteral("3"));
        EXPECT_TRUE(banco.dialoghi.messaggi.empty());
        EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
        EXPECT_EQ(Pannello().RisultatoSbagliato()->text(), "SBAGLIATO");
        EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
        EXPECT_EQ(PotenzaGiusta(0)->text(), Pannello().Domanda().baseAttesa);
        EXPECT_EQ(PotenzaGiusta(1)->text(), caso.esponenteMostrato);
        EXPECT_TRUE(Visibile(PotenzaGiusta(0)));
        EXPECT_TRUE(Visibile(PotenzaGiusta(1)));
        EXPECT_EQ(banco.stato.RisposteConsecutive, 0);
        EXPECT_FALSE(Visibile(Pannello().Conferma()));
        EXPECT_TRUE(Visibile(Pannello().Prossima()));
        EXPECT_EQ(banco.finestra.esercizio, QString::fromUtf8("Proprietà delle potenze"));

        // The next question hides the correct result and empties the answer.
        Pannello().Prossima()->click();
        EXPECT_FALSE(Visibile(PotenzaGiusta(0)));
        EXPECT_FALSE(Visibile(PotenzaGiusta(1)));
        EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
        EXPECT_TRUE(Visibile(Pannello().Conferma()));
        EXPECT_EQ(CampoBase(0)->text(), "");
        EXPECT_EQ(CampoEsponente(0)->text(), "");
    }
    // Two wrong answers were given, one in each round, but opening the exercise again starts the
    // count over, so only the last remains.
    EXPECT_EQ(banco.stato.RisposteErrate, 1);
}

TEST_F(PannelloPotenzeTest, DieciRisposteGiusteVinconoLaCoppaDellePotenze) {
    copione = SorgenteCopione({}, 11);
    banco.Apri(TipoEsercizio::ProprietaPotenze);
    for (int i = 0; i < 10; ++i) {
        // Fetched again in each round, since Prossima brings another question with another
        // expected power.
        const DomandaPotenze& d = Pannello().Domanda();
        // The blanks outside the numbers are there on purpose: they must not break the run of
        // right answers.
        Rispondi(' ' + d.baseAttesa, d.esponenteAttesa + ' ');
        EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
        EXPECT_FALSE(Visibile(PotenzaGiusta(0)));
        // The tenth answer wins the cup, so the next question is not asked for after it and the
        // award can be examined.
        if (i < 9) {
            Pannello().Prossima()->click();
        }
    }
    EXPECT_EQ(banco.stato.RisposteEsatte, 10);
    EXPECT_EQ(banco.stato.CoppeVinte, 1);
    EXPECT_EQ(banco.stato.ElencoCoppe, QStringList{QString::fromUtf8("Proprietà delle potenze")});
    EXPECT_EQ(banco.premio->Congratulazioni()->text(),
              QString::fromUtf8("Hai fatto 10 esercizi  sulle proprietà delle potenze senza "
                                "commettere errori."));
    // The award remembers the exercise it came from, to go back to it.
    EXPECT_EQ(banco.premio->Ritorno(), TipoEsercizio::ProprietaPotenze);
}

// Enter in the base moves on to the exponent; in the exponent it confirms.
TEST_F(PannelloPotenzeTest, InvioPassaAlCampoSeguente) {
    Apri(false, Valori({Comune(3, 4, 2, 3, 5), Base(1)}));
    // The panel must be shown and its window active, or no widget would hold the focus that the
    // key presses below depend on.
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    // Sends Enter to the widget that has the focus at that moment and returns the one that has it
    // afterwards, so one call both acts and tells where the cursor went.
    auto premiInvio = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return QApplication::focusWidget();
    };

    // The fields of the question only show it: Tab never stops on them.
    for (const QLineEdit* domanda :
         {CampoBase(1), CampoBase(2), CampoEsponente(1), CampoEsponente(2)}) {
        EXPECT_EQ(domanda->focusPolicy(), Qt::NoFocus) << domanda->objectName().toStdString();
    }
    EXPECT_EQ(Mostrata(), "3^2 x 3^3");

    CampoBase(0)->setText(QStringLiteral("3"));
    CampoEsponente(0)->setText(QStringLiteral("5"));
    CampoBase(0)->setFocus();
    // The first Enter only moves the focus: no exercise has been counted and the base keeps its
    // text.
    EXPECT_EQ(premiInvio(), CampoEsponente(0));
    EXPECT_EQ(banco.stato.EserciziFatti, 0);
    EXPECT_EQ(CampoBase(0)->text(), "3");

    premiInvio();
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    // The answer confirmed, Enter again brings the next question, ready to type.
    EXPECT_EQ(QApplication::focusWidget(), Pannello().Prossima());
    premiInvio();
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_EQ(QApplication::focusWidget(), CampoBase(0));
}

TEST_F(PannelloPotenzeTest, ICampiDiRispostaHannoUnNomeAccessibile) {
    EXPECT_EQ(CampoBase(0)->accessibleName(), "Base del risultato");
    EXPECT_EQ(CampoEsponente(0)->accessibleName(), "Esponente del risultato");
    // Field 0 belongs to the answer and can be edited; the fields with a higher index show the
    // question and are read-only.
    EXPECT_FALSE(CampoBase(0)->isReadOnly());
    EXPECT_TRUE(CampoBase(1)->isReadOnly());
    EXPECT_TRUE(CampoEsponente(4)->isReadOnly());
}

}  // namespace

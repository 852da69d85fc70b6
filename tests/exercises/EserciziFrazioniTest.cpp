/*
 * Checks the fraction exercise at three levels: the generator of questions, the verdict on an
 * answer, and the panel driven through the real cycle. The generator is tested on many mixed
 * draws, where a small parser works out the value of the written expression independently, and on
 * scripted draws with known results. The panel tests write a script into the source the bench
 * draws from, open the exercise or move to the next question, then answer and look at the widgets
 * and the score. ContaTipoFrazione is state shared with the generator, so a scripted test sets it
 * before the question is made, or the script would not match the kinds of fraction asked for.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "SorteggiFrazioni.h"
#include "exercises/EserciziFrazioni.h"
#include "exercises/PannelloFrazioni.h"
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

// The expression as the panel writes it, place after place: "(+5/2-6/3)^2".
QString Espressione(const DomandaFrazioni& d) {
    // Indexes into parentesi for each place from 1 to 3; element 0 of both tables is filler, as
    // places count from 1. A 0 in chiude means that no bracket can close there: after place 1
    // nothing is looked up, while place 2 uses flags 3 and 4 and place 3 uses 5 and 6.
    constexpr std::size_t apre[] = {0, 1, 3, 5};
    constexpr std::size_t chiude[] = {0, 0, 4, 6};
    QString testo;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (d.parentesi[apre[k]]) {
            testo += '(';
        }
        const PostoFrazione& posto = d.posti[k];
        // A question with fewer than three fractions leaves places empty. An empty numerator skips
        // the sign and the slash too, which would otherwise put a stray "/" in the text and stop
        // the parser.
        if (!posto.numeratore.isEmpty()) {
            testo += posto.segno + posto.numeratore + '/' + posto.denominatore;
        }
        if (chiude[k] && d.parentesi[chiude[k]]) {
            testo += ')';
        }
        if (k < 3) {
            testo += d.operatori[k];
        }
    }
    // The exponent comes last, after the bracket that closes at place 3, so it applies to the
    // whole bracket when the text is parsed.
    if (!d.esponenteMostrato.isEmpty()) {
        testo += '^' + d.esponenteMostrato;
    }
    return testo;
}

// A fraction with its sign in the numerator. Once it has been through Normale two equal values
// have equal fields, which lets the tests compare n and d one by one.
struct Razionale {
    std::int64_t n = 0, d = 1;
};

// Brings a fraction to lowest terms with a positive denominator: -8/-27 becomes 8/27 and -6/4
// becomes -3/2. std::gcd gives a non-negative divisor, so the division keeps the sign. Zero
// becomes 0/1, because gcd(0, d) is d. The two arguments must not both be 0, as the divisor would
// then be 0.
Razionale Normale(std::int64_t n, std::int64_t d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const std::int64_t g = std::gcd(n, d);
    return {n / g, d / g};
}

// The exact value of an expression written as above, read from left to right with
// parentheses first; each level of these expressions has one kind of operation.
class Valutatore {
  public:
    explicit Valutatore(QString testo) : testo_(std::move(testo)) {}
    Razionale Valore() {
        const Razionale valore = Espr();
        // Espr stops quietly at the first character that is not an operator, so this check is what
        // catches text left unread, such as a bracket too many.
        EXPECT_EQ(i_, testo_.size()) << testo_.toStdString();
        return valore;
    }

  private:
    // Folds the terms from the left without any precedence: a sum mixed with a product at the same
    // level would come out wrong. The sign that follows an operator belongs to the next term, so
    // "+1/3-(-5/4+15/5)" is 1/3 minus 7/4, that is -17/12.
    Razionale Espr() {
        Razionale a = Unario();
        for (;;) {
            if (i_ >= testo_.size()) {
                return a;
            }
            const QChar op = testo_[i_];
            // Only the plain letter x is known as the product sign. The questions to be parsed are
            // therefore created with "x"; with "×" the reading would stop here and the check in
            // Valore would fail.
            if (op != '+' && op != '-' && op != 'x' && op != ':') {
                return a;
            }
            ++i_;
            const Razionale b = Unario();
            if (op == '+') {
                a = Normale(a.n * b.d + b.n * a.d, a.d * b.d);
            } else if (op == '-') {
                a = Normale(a.n * b.d - b.n * a.d, a.d * b.d);
            } else if (op == 'x') {
                a = Normale(a.n * b.n, a.d * b.d);
            } else {
                // Dividing by a negative fraction makes the denominator negative, and Normale
                // moves the sign back up: (-2/3):(-9/4) gives -8/-27, then 8/27.
                a = Normale(a.n * b.d, a.d * b.n);
            }
        }
    }
    Razionale Unario() {
        if (Legge('-')) {
            const Razionale r = Primario();
            // The sign is applied after Primario has read any power, so "-(1/2)^2" would be -1/4.
            // In "(-2/3)^2" the sign stands inside the bracket and is squared with the rest.
            return {-r.n, r.d};
        }
        Legge('+');
        return Primario();
    }
    Razionale Primario() {
        if (Legge('(')) {
            Razionale r = Espr();
            EXPECT_TRUE(Legge(')')) << testo_.toStdString();
            // A power is recognised only after a closing bracket. The product starts from 1/1, so
            // exponent 0 gives 1/1 whatever the base, and reducing at each step keeps the terms
            // small.
            if (Legge('^')) {
                const std::int64_t e = Numero();
                Razionale p{1, 1};
                for (std::int64_t i = 0; i < e; ++i) {
                    p = Normale(p.n * r.n, p.d * r.d);
                }
                r = p;
            }
            return r;
        }
        const std::int64_t n = Numero();
        EXPECT_TRUE(Legge('/')) << testo_.toStdString();
        return Normale(n, Numero());
    }
    // Consumes the character only when it matches, and returns false at the end of the text.
    // Callers can thus try an optional sign, bracket or "^" without losing their place.
    bool Legge(char c) {
        if (i_ < testo_.size() && testo_[i_] == QLatin1Char(c)) {
            ++i_;
            return true;
        }
        return false;
    }
    // Reads digits only; signs are the business of Unario. Without a digit the check fails but the
    // reading goes on with 0, so the test reports the expression instead of stopping.
    std::int64_t Numero() {
        const qsizetype inizio = i_;
        while (i_ < testo_.size() && testo_[i_].isDigit()) {
            ++i_;
        }
        EXPECT_GT(i_, inizio) << testo_.toStdString();
        return testo_.mid(inizio, i_ - inizio).toLongLong();
    }

    QString testo_;
    qsizetype i_ = 0;
};

// The three kinds of operand, in the order the cycle gives them.
enum class Genere { Proprio, Improprio, Apparente };

// Expects terms without sign, as the operands hold them. The test for a multiple comes after the
// one for a smaller numerator, so 4/4 and 8/4 are Apparente, 9/4 is Improprio and 2/3 is Proprio.
Genere GenereDi(const Frazione& f) {
    if (f.Numeratore < f.Denominatore) {
        return Genere::Proprio;
    }
    return f.Numeratore % f.Denominatore == 0 ? Genere::Apparente : Genere::Improprio;
}

Genere Seguente(Genere g) {
    switch (g) {
        case Genere::Proprio:
            return Genere::Improprio;
        case Genere::Improprio:
            return Genere::Apparente;
        default:
            return Genere::Proprio;
    }
}

// The fake clock is declared before the substitution that refers to it, so it is built first and
// destroyed last. Swapping the two would hand the substitution an object not yet built.
struct FrazioniTest : ::testing::Test {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

TEST_F(FrazioniTest, ISetteTipiVengonoConUgualeFrequenza) {
    SorgenteMescolata sorgente(4711);
    constexpr int volte = 14000;
    std::map<int, int> conteggi;
    for (int i = 0; i < volte; ++i) {
        ++conteggi[CreaProblemiFrazioni(sorgente, QStringLiteral("x")).tipo];
    }
    // Seven distinct whole keys with 1 the lowest and 7 the highest can only be 1 to 7. This one
    // is an ASSERT because the next lines read the first and last entries, which an empty map does
    // not have.
    ASSERT_EQ(conteggi.size(), 7u);
    EXPECT_EQ(conteggi.begin()->first, 1);
    EXPECT_EQ(conteggi.rbegin()->first, 7);
    for (const auto& [tipo, conteggio] : conteggi) {
        // The even share is 14000 / 7 = 2000, and a tenth of it is allowed either way: each count
        // must lie between 1800 and 2200.
        EXPECT_NEAR(conteggio, volte / 7.0, 0.1 * volte / 7.0) << "tipo " << tipo;
    }
}

// Over many draws every question keeps the bounds of its type, its operands follow
// the cycle of fraction kinds, and the expected fraction is the value of the
// expression shown, in lowest terms.
TEST_F(FrazioniTest, OgniDomandaRispettaIlSuoTipoEValeIlRisultatoAtteso) {
    SorgenteMescolata sorgente(99);
    // The largest terms a type may show in its result. With inModulo the numerator is bounded
    // whatever its sign; without it the signed value is bounded, so for type 2 the result 53/12 is
    // too large while -53/12 passes.
    struct Limiti {
        std::int64_t numeratore, denominatore;
        bool inModulo;
    };
    // For type 1 the bound follows from its operands: terms up to 9 and an exponent up to 3 give
    // at most 9 x 9 x 9 = 729 above and below the bar.
    const std::map<int, Limiti> limiti = {
        {1, {729, 729, true}}, {2, {49, 35, false}}, {3, {887, 998, false}}, {4, {99, 64, false}},
        {5, {99, 64, true}},   {6, {99, 63, true}},  {7, {99, 99, true}}};
    // The lowest signed numerator met for each type. A new entry starts at 0, so types that never
    // go negative stay at 0.
    std::map<int, std::int64_t> piuNegativo;
    for (int i = 0; i < 20000; ++i) {
        const DomandaFrazioni d = CreaProblemiFrazioni(sorgente, QStringLiteral("x"));
        const QString testo = Espressione(d);
        SCOPED_TRACE(testo.toStdString());

        const std::int64_t numeratore = d.numeratoreAtteso.toLongLong();
        const std::int64_t denominatore = d.denominatoreAtteso.toLongLong();
        // Going through a number and back proves that the text is written in the plainest way:
        // "09", "+9", " 9" or an empty text would come back different.
        EXPECT_EQ(QString::number(numeratore), d.numeratoreAtteso);
        EXPECT_EQ(QString::number(denominatore), d.denominatoreAtteso);
        EXPECT_GE(denominatore, 1);
        // Since gcd(0, d) is d, this also forces a zero result to be written 0/1.
        EXPECT_EQ(std::gcd(numeratore, denominatore), 1);
        // This is the limit that makes the generator draw again: (-36/5)^3 would have the
        // numerator 46656, above 32767, while the 21952 of (-28/3)^3 fits.
        EXPECT_LE(numeratore, 32767);
        EXPECT_LE(denominatore, 32767);
        ASSERT_TRUE(d.segnoAtteso == "+" || d.segnoAtteso == "-");
        if (numeratore == 0) {
            EXPECT_EQ(d.segnoAtteso, "+");
        }
        const std::int64_t firmato = d.segnoAtteso == "-" ? -numeratore : numeratore;

        const Limiti& l = limiti.at(d.tipo);
        EXPECT_LE(denominatore, l.denominatore) << d.tipo;
        EXPECT_LE(l.inModulo ? numeratore : firmato, l.numeratore) << d.tipo;
        piuNegativo[d.tipo] = std::min(piuNegativo[d.tipo], firmato);

        // The value is worked out from the text alone, without the operands or the result held in
        // the question, so a wrong sign, operator or bracket in what is shown fails here as well
        // as a wrong calculation.
        const Razionale valore = Valutatore(testo).Valore();
        EXPECT_EQ(valore.n, firmato) << d.tipo;
        EXPECT_EQ(valore.d, denominatore) << d.tipo;

        std::vector<Frazione> operandi;
        for (std::size_t k = 1; k <= 3; ++k) {
            if (!d.posti[k].numeratore.isEmpty()) {
                // Only filled places count as operands, gathered in reading order. The kinds must
                // follow one another within a question, whichever places it uses.
                operandi.push_back(d.operandi[k]);
                EXPECT_EQ(d.posti[k].numeratore, QString::number(d.operandi[k].Numeratore));
                EXPECT_EQ(d.posti[k].denominatore, QString::number(d.operandi[k].Denominatore));
            }
        }
        // One fraction for type 1, three for types 4 and 5, two for the others.
        EXPECT_EQ(operandi.size(), d.tipo == 1 ? 1u : d.tipo == 4 || d.tipo == 5 ? 3u : 2u);
        for (std::size_t k = 1; k < operandi.size(); ++k) {
            EXPECT_EQ(GenereDi(operandi[k]), Seguente(GenereDi(operandi[k - 1])));
        }
        if (d.tipo == 1) {
            EXPECT_LE(operandi[0].Numeratore, 9);
            EXPECT_LE(operandi[0].Denominatore, 9);
            EXPECT_TRUE(d.esponente >= 0 && d.esponente <= 3);
        }
        if (d.tipo == 3) {
            // Unlike type 1, a sum is never raised to 1.
            EXPECT_TRUE(d.esponente == 0 || d.esponente == 2 || d.esponente == 3);
        }
    }
    // The bounds of types 2, 3 and 4 are on the signed numerator: a negative one
    // goes past them. Type 3 reaches five digits.
    EXPECT_LT(piuNegativo[2], -49);
    EXPECT_LT(piuNegativo[3], -9999);
    EXPECT_LT(piuNegativo[4], -99);
}

// Each row fixes the draws one by one, so the text and the result are known in advance. The draws
// stand in the order the generator asks for them: for type 1 the exponent comes before the sign,
// for type 3 it comes after both signs.
TEST_F(FrazioniTest, DomandeScritteComeSullaCarta) {
    struct Caso {
        const char* nome;
        // With 2 the first fraction asked for is a proper one, with 0 an improper one, with 1 an
        // apparent one. A fraction that is drawn and rejected still moves the cycle on.
        std::int32_t contaTipo;  // the cycle before the question
        std::vector<float> valori;
        const char* mostrata;
        const char* segno;
        const char* numeratore;
        const char* denominatore;
    };
    // Ap(m, d) stands for the fraction m x d over d, so Ap(2, 3) is shown as 6/3. In "somma al
    // cubo" counter 0 asks for 5/2 and then 6/3; the signs give 5/2 - 2 = 1/2, exponent 1 is
    // refused, and 3 makes the result 1/8.
    const Caso casi[] = {
        {"quadrato di un negativo", 2, Valori({Tipo(1), Fr(2, 3), Esp(2), Meno}), "(-2/3)^2", "+",
         "4", "9"},
        {"cubo di un negativo", 2, Valori({Tipo(1), Fr(2, 3), Esp(3), Meno}), "(-2/3)^3", "-", "8",
         "27"},
        {"esponente zero", 2, Valori({Tipo(1), Fr(2, 3), Esp(0), Meno}), "(-2/3)^0", "+", "1", "1"},
        // A base with a term above 9 is drawn again, moving the cycle on.
        {"base troppo grande", 2, Valori({Tipo(1), Fr(3, 11), Fr(11, 2), Ap(2, 4), Esp(1), Piu}),
         "(+8/4)^1", "+", "2", "1"},
        // The power of an apparent fraction comes in lowest terms.
        {"base apparente", 1, Valori({Tipo(1), Ap(3, 2), Esp(2), Meno}), "(-6/2)^2", "+", "9", "1"},
        // An exponent 1 is drawn again.
        {"somma alla zero", 0, Valori({Tipo(3), Fr(5, 2), Ap(2, 3), Piu, Meno, Esp(0)}),
         "(+5/2-6/3)^0", "+", "1", "1"},
        {"somma al cubo", 0, Valori({Tipo(3), Fr(5, 2), Ap(2, 3), Piu, Meno, Esp(1), Esp(3)}),
         "(+5/2-6/3)^3", "+", "1", "8"},
        // (-36/5)^3 does not fit the expected terms and is drawn again; -28/3 cubed does.
        {"cubo troppo grande", 0,
         Valori({Tipo(3), Fr(16, 5), Ap(4, 4), Meno, Meno, Esp(3), Fr(1, 3), Fr(16, 3), Meno, Meno,
                 Esp(3)}),
         "(-1/3-16/3)^3", "-", "4913", "27"},
        {"cinque cifre", 0, Valori({Tipo(3), Fr(16, 3), Ap(4, 4), Meno, Meno, Esp(3)}),
         "(-16/3-16/4)^3", "-", "21952", "27"},
        // +53/12 breaks the bound of type 2 and is drawn again; -53/12 is kept.
        {"somma oltre il limite", 1,
         Valori({Tipo(2), Ap(4, 2), Fr(5, 12), Piu, Piu, Fr(3, 2), Ap(2, 2), Piu, Piu}),
         "(+3/2+4/2)", "+", "7", "2"},
        {"somma negativa", 1, Valori({Tipo(2), Ap(4, 2), Fr(5, 12), Meno, Meno}), "(-8/2-5/12)",
         "-", "53", "12"},
        // A zero result shows "+".
        {"tre frazioni a zero", 2, Valori({Tipo(4), Fr(1, 2), Fr(3, 2), Ap(2, 2), Piu, Piu, Meno}),
         "(+1/2+3/2-4/2)", "+", "0", "1"},
        {"meno una somma a zero", 2,
         Valori({Tipo(5), Fr(1, 2), Fr(3, 2), Ap(2, 2), Meno, Piu, Meno}), "-1/2-(+3/2-4/2)", "+",
         "0", "1"},
        {"meno una somma", 2, Valori({Tipo(5), Fr(1, 3), Fr(5, 4), Ap(3, 5), Piu, Meno, Piu}),
         "+1/3-(-5/4+15/5)", "-", "17", "12"},
        {"prodotto", 2, Valori({Tipo(6), Fr(2, 3), Fr(9, 4), Meno, Piu}), "(-2/3)x(+9/4)", "-", "3",
         "2"},
        {"quoziente", 2, Valori({Tipo(7), Fr(2, 3), Fr(9, 4), Meno, Meno}), "(-2/3):(-9/4)", "+",
         "8", "27"},
        // Draws past type 7 are made again.
        {"tipo fuori dal campo", 0,
         Valori({Tipo(0), Tipo(8), Tipo(6), Fr(7, 2), Ap(3, 8), Piu, Piu}), "(+7/2)x(+24/8)", "+",
         "21", "2"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Set again for every row, because the generator moves it while making a question and the
        // next row would otherwise start from where this one ended.
        ContaTipoFrazione = caso.contaTipo;
        SorgenteCopione copione(caso.valori);
        const DomandaFrazioni d = CreaProblemiFrazioni(copione, QStringLiteral("x"));
        // The number of draws must match the script exactly. This is what shows that a rejected
        // value was really drawn again, and that nothing was drawn beyond what the row lists.
        EXPECT_EQ(copione.Estratti(), caso.valori.size());
        EXPECT_EQ(Espressione(d), QString::fromUtf8(caso.mostrata));
        EXPECT_EQ(d.segnoAtteso, QString::fromUtf8(caso.segno));
        EXPECT_EQ(d.numeratoreAtteso, QString::fromUtf8(caso.numeratore));
        EXPECT_EQ(d.denominatoreAtteso, QString::fromUtf8(caso.denominatore));
    }
}

TEST_F(FrazioniTest, IlProdottoSiScriveConIlSegnoPer) {
    ContaTipoFrazione = 2;
    SorgenteCopione copione(Valori({Tipo(6), Fr(2, 3), Fr(9, 4), Meno, Piu}));
    const DomandaFrazioni d = CreaProblemiFrazioni(copione, QString::fromUtf8("×"));
    // A two-fraction type fills places 2 and 3, so its operator is the one after place 2. The
    // symbol passed in must arrive there unchanged.
    EXPECT_EQ(d.operatori[2], QString::fromUtf8("×"));
}

TEST_F(FrazioniTest, NessunaDomandaRimescola) {
    ContaTipoFrazione = 2;
    SorgenteCopione copione(Valori({Tipo(1), Fr(2, 3), Esp(2), Meno}));
    // The question itself is not looked at here; only what making it does to the source matters.
    CreaProblemiFrazioni(copione, QStringLiteral("x"));
    // Neither the question nor its fraction nor its sign reseeds the source.
    EXPECT_TRUE(copione.Esaurito());
    EXPECT_EQ(copione.Rimescolamenti(), 0);
}

// Builds a question holding just its expected result, in both forms: as texts with the sign apart,
// and as numbers with the sign in the numerator. Attesa("-", "9", "4") gives the texts "-", "9",
// "4" and the pair -9 and 4.
DomandaFrazioni Attesa(const char* segno, const char* numeratore, const char* denominatore) {
    DomandaFrazioni d;
    d.segnoAtteso = QString::fromUtf8(segno);
    d.numeratoreAtteso = QString::fromUtf8(numeratore);
    d.denominatoreAtteso = QString::fromUtf8(denominatore);
    const int n = d.numeratoreAtteso.toInt();
    d.risultato = {d.segnoAtteso == QLatin1String("-") ? -n : n, d.denominatoreAtteso.toInt()};
    return d;
}

// Only what shows nothing around the terms does not count; a fraction equal to the
// result but not in lowest terms is wrong, and says why.
TEST(FrazioniVerifica, SoloGliSpaziEsterniNonContano) {
    const DomandaFrazioni noveQuarti = Attesa("-", "9", "4");
    const DomandaFrazioni zero = Attesa("+", "0", "1");
    struct Caso {
        const DomandaFrazioni* domanda;
        const char* segno;
        const char* numeratore;
        const char* denominatore;
        bool giusta;
        // Set only on rows whose answer is worth the same as the result but has a common factor,
        // such as 18/8 for 9/4. These are still wrong answers, so giusta stays false.
        bool daRidurre = false;
    };
    // Terms are compared as text first: "09" over "4" is wrong with no reason given, because 9/4
    // has nothing to reduce, while "018" over "08" is read as 18/8 and gets the reason. A sign of
    // one space is wrong, not missing. For zero either sign will do, but one must be there, and
    // 0/5 still has to be reduced to 0/1.
    for (const Caso& caso : {
             Caso{&noveQuarti, "-", "9", "4", true},
             Caso{&noveQuarti, "-", " 9 ", "  4", true},
             Caso{&noveQuarti, " - ", "9", "4", true},
             Caso{&noveQuarti, "-", "9\u00a0", "\u200b4\u200e", true},
             Caso{&noveQuarti, "+", "9", "4", false},
             Caso{&noveQuarti, " ", "9", "4", false},
             Caso{&noveQuarti, "-", "09", "4", false},
             Caso{&noveQuarti, "-", "+9", "4", false},
             Caso{&noveQuarti, "-", "-9", "4", false},
             Caso{&noveQuarti, "-", "9.0", "4", false},
             Caso{&noveQuarti, "-", "9,0", "4", false},
             Caso{&noveQuarti, "-", "9 9", "4", false},
             Caso{&noveQuarti, "-", "4", "9", false},
             Caso{&noveQuarti, "-", "9", "04", false},
             Caso{&noveQuarti, "-", "18", "8", false, true},
             Caso{&noveQuarti, "-", "27", "12", false, true},
             Caso{&noveQuarti, "-", " 36 ", "16\u00a0", false, true},
             Caso{&noveQuarti, "-", "018", "08", false, true},
             // Another value, another sign, or terms without a common factor: only wrong.
             Caso{&noveQuarti, "+", "18", "8", false},
             Caso{&noveQuarti, "-", "18", "9", false},
             Caso{&noveQuarti, "-", "18", "0", false},
             Caso{&noveQuarti, "-", "+18", "8", false},
             Caso{&noveQuarti, "-", "1800000000000", "800000000000", false},
             // Zero has no sign.
             Caso{&zero, "+", "0", "1", true},
             Caso{&zero, "-", "0", "1", true},
             Caso{&zero, " ", "0", "1", false},
             Caso{&zero, "+", "00", "1", false},
             Caso{&zero, "-", "0", "5", false, true},
             Caso{&zero, "+", "0", "7", false, true},
         }) {
        SCOPED_TRACE(std::string(caso.segno) + caso.numeratore + "/" + caso.denominatore);
        const Esito esito = VerificaFrazioni(*caso.domanda, QString::fromUtf8(caso.segno),
                                             QString::fromUtf8(caso.numeratore),
                                             QString::fromUtf8(caso.denominatore));
        EXPECT_EQ(esito.tipo, caso.giusta ? Esito::Tipo::Giusta : Esito::Tipo::Sbagliata);
        // The reason must be empty on correct answers too, not only on plain wrong ones.
        EXPECT_EQ(esito.motivo, caso.daRidurre
                                    ? QStringLiteral("la frazione va ridotta ai minimi termini")
                                    : QString());
    }
}

TEST(FrazioniVerifica, IlNumeratoreMancanteSiDicePerPrimo) {
    const DomandaFrazioni d = Attesa("+", "9", "1");
    const std::tuple<const char*, const char*> numeratore{"Manca il numeratore",
                                                          "Inserire un numeratore. "};
    const std::tuple<const char*, const char*> denominatore{
        "Manca il denominatore", "Inserire un denominatore. Inserirlo anche se si tratta di 1."};
    const std::tuple<const char*, const char*> segno{"Manca il segno", "Inserire un segno."};
    // Several rows lack more than one thing, to fix which is named: the numerator first, then the
    // denominator, and the sign only when both terms are there. A term made of spaces counts as
    // missing.
    for (const auto& [s, n, den, messaggio] : {
             std::tuple{"", "", "", numeratore},
             std::tuple{"+", "  ", "1", numeratore},
             std::tuple{"", "9", "", denominatore},
             std::tuple{"+", "9", " ", denominatore},
             std::tuple{"", "9", "1", segno},
         }) {
        SCOPED_TRACE(std::string(s) + n + "/" + den);
        const Esito esito =
            VerificaFrazioni(d, QString::fromUtf8(s), QString::fromUtf8(n), QString::fromUtf8(den));
        ASSERT_EQ(esito.tipo, Esito::Tipo::Mancante);
        EXPECT_EQ(esito.titolo, QString::fromUtf8(std::get<0>(messaggio)));
        EXPECT_EQ(esito.messaggio, QString::fromUtf8(std::get<1>(messaggio)));
        EXPECT_EQ(esito.icona, IconaMessaggio::Critica);
    }
}

TEST(FrazioniSegno, SoloUnSegnoEntraNellaCasella) {
    using enum EffettoSegno;
    // The codes are those of the characters: 8 is Backspace, 13 carriage return, 10 line feed.
    // Code 13 empties the box at this level, yet pressing Return in the panel leaves the sign
    // where it is, as a later test checks; the line feed is simply dropped.
    for (const auto& [codice, effetto] : {
             std::pair{int{'+'}, Sostituisce}, std::pair{int{'-'}, Sostituisce},
             std::pair{8, Svuota}, std::pair{13, Svuota}, std::pair{int{'5'}, Scarta},
             std::pair{int{'a'}, Scarta}, std::pair{int{' '}, Scarta}, std::pair{int{'x'}, Scarta},
             std::pair{10, Scarta}, std::pair{0x2212, Scarta},  // the typographic minus
         }) {
        EXPECT_EQ(EffettoTastoSegno(codice), effetto) << codice;
    }
}

// The panel on the bench, with the real cycle around it.
struct FrazioniPannelloTest : ::testing::Test {
    // The bench gets a factory that builds the real panel for fractions only and returns null for
    // the other exercises. The script must already exist at this point, which the order of the
    // members at the end of the struct ensures.
    FrazioniPannelloTest()
        : banco(copione, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::Frazioni ? new PannelloFrazioni(genitore) : nullptr;
          }) {}

    // Can be used without opening the exercise first, as the tests on captions and accessible
    // names do.
    PannelloFrazioni& Pannello() { return banco.Vero<PannelloFrazioni>(TipoEsercizio::Frazioni); }
    QLineEdit* CampoSegno() { return Pannello().SegnoRisposta(); }
    QLineEdit* CampoNumeratore() { return Pannello().NumeratoreRisposta(); }
    QLineEdit* CampoDenominatore() { return Pannello().DenominatoreRisposta(); }
    // The answer's boxes in their tab order.
    std::vector<QLineEdit*> Campi() {
        return {CampoSegno(), CampoNumeratore(), CampoDenominatore()};
    }
    // The correct result shown under the question.
    static constexpr std::size_t Risultato = 4;

    // The next draws, from the fraction cycle given.
    void Copione(std::int32_t contaTipo, std::vector<float> valori) {
        copione = SorgenteCopione(std::move(valori));
        ContaTipoFrazione = contaTipo;
    }
    // Opens the exercise with the scripted draws.
    void Apri(std::int32_t contaTipo, std::vector<float> valori) {
        Copione(contaTipo, std::move(valori));
        banco.Apri(TipoEsercizio::Frazioni);
    }

    // What the panel shows left of "=", read from left to right as written: "(-2/3)^2".
    QString Mostrata() {
        const PannelloFrazioni& pannello = Pannello();
        // The labels of the question, each with what it writes: a fraction's numerator
        // writes the whole fraction, with the place it stands in.
        struct Scritto {
            QString testo;
            // The place of the fraction, from 1 to 4, or 0 for a label that is not a numerator.
            std::size_t frazione = 0;
        };
        std::map<const QWidget*, Scritto> domanda;
        for (const auto& parentesi : pannello.EtichetteParentesi()) {
            domanda[parentesi.controllo] = {parentesi.controllo->text()};
        }
        for (const QLabel* operatore : pannello.EtichetteOperatore()) {
            domanda[operatore] = {operatore->text()};
        }
        // The place of the correct result is included as well: were it to show to the left of "=",
        // it would turn up in the text and fail the comparison.
        for (std::size_t posto = 1; posto <= Risultato; ++posto) {
            domanda[pannello.SegnoScritto(posto)] = {pannello.SegnoScritto(posto)->text()};
            domanda[pannello.NumeratoreScritto(posto)] = {
                pannello.NumeratoreScritto(posto)->text() + '/' +
                    pannello.DenominatoreScritto(posto)->text(),
                posto};
        }
        // The label holds only the digits, so the caret is added here to match the way the tests
        // write a power.
        domanda[pannello.EsponenteScritto()] = {'^' + pannello.EsponenteScritto()->text()};
        std::vector<const QWidget*> visibili;
        for (const QWidget* w : pannello.findChildren<QWidget*>()) {
            if (domanda.count(w) && Visibile(w) && w->x() < pannello.Uguale()->x()) {
                visibili.push_back(w);
            }
        }
        std::stable_sort(visibili.begin(), visibili.end(),
                         [](const QWidget* x, const QWidget* y) { return x->x() < y->x(); });
        QString testo;
        for (const QWidget* w : visibili) {
            const Scritto& scritto = domanda[w];
            if (scritto.frazione) {
                // The text of the denominator was joined to the numerator's without looking at its
                // label, so the label and the bar must be checked for visibility separately.
                EXPECT_TRUE(Visibile(pannello.DenominatoreScritto(scritto.frazione)) &&
                            Visibile(pannello.BarraScritta(scritto.frazione)))
                    << w->objectName().toStdString();
            }
            testo += scritto.testo;
        }
        return testo;
    }

    // Fills the boxes directly, without key presses, so it also reaches contents the keyboard
    // would not let in, then confirms. The exercise must be open with its question still to be
    // answered.
    void Rispondi(const QString& segno, const QString& numeratore, const QString& denominatore) {
        CampoSegno()->setText(segno);
        CampoNumeratore()->setText(numeratore);
        CampoDenominatore()->setText(denominatore);
        Pannello().Conferma()->click();
    }

    // True only when sign, numerator, bar and denominator all show; a single hidden one makes it
    // false.
    bool GruppoDelRisultatoVisibile() {
        return Visibile(Pannello().SegnoScritto(Risultato)) &&
               Visibile(Pannello().NumeratoreScritto(Risultato)) &&
               Visibile(Pannello().BarraScritta(Risultato)) &&
               Visibile(Pannello().DenominatoreScritto(Risultato));
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    // The source the cycle draws from: each question's script is written into it.
    SorgenteCopione copione{{}};
    BancoCiclo banco;
};

TEST_F(FrazioniPannelloTest, OgniTipoMostraLaSuaEspressione) {
    // Set before the exercise is opened, since the questions take their product sign from the
    // state; with "x" the text shown can be compared with plain characters.
    banco.stato.SegnoPer = QStringLiteral("x");
    struct Caso {
        std::int32_t contaTipo;
        std::vector<float> valori;
        const char* mostrata;
        const char* letta;  // what a screen reader is told of the question
    };
    // The spoken form tells apart what the exponent covers: "al cubo" after a single fraction,
    // "tutto al quadrato" after a sum. The halves are also read in the singular or the plural: 1
    // mezzo, 3 mezzi.
    const Caso casi[] = {
        {2, Valori({Tipo(1), Fr(2, 3), Esp(3), Meno}), "(-2/3)^3", "meno 2 terzi, al cubo"},
        {0, Valori({Tipo(2), Fr(5, 2), Ap(2, 3), Piu, Meno}), "(+5/2-6/3)",
         "più 5 mezzi meno 6 terzi"},
        {0, Valori({Tipo(3), Fr(5, 2), Ap(2, 3), Meno, Piu, Esp(2)}), "(-5/2+6/3)^2",
         "meno 5 mezzi più 6 terzi, tutto al quadrato"},
        {2, Valori({Tipo(4), Fr(1, 2), Fr(3, 2), Ap(2, 2), Piu, Piu, Meno}), "(+1/2+3/2-4/2)",
         "più 1 mezzo più 3 mezzi meno 4 mezzi"},
        {2, Valori({Tipo(5), Fr(1, 3), Fr(5, 4), Ap(3, 5), Piu, Meno, Piu}), "+1/3-(-5/4+15/5)",
         "più 1 terzo meno, tra parentesi, meno 5 quarti più 15 quinti"},
        {2, Valori({Tipo(6), Fr(2, 3), Fr(9, 4), Meno, Piu}), "(-2/3)x(+9/4)",
         "meno 2 terzi per più 9 quarti"},
        {2, Valori({Tipo(7), Fr(2, 3), Fr(9, 4), Meno, Meno}), "(-2/3):(-9/4)",
         "meno 2 terzi diviso meno 9 quarti"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.mostrata);
        Apri(caso.contaTipo, caso.valori);
        EXPECT_EQ(Mostrata(), QString::fromUtf8(caso.mostrata));
        // The panel's accessible description also carries the instruction, which is taken off so
        // that only the reading of the question is compared.
        EXPECT_EQ(
            SenzaIstruzione(DescrizioneAccessibile(&Pannello()), Pannello().Istruzione()->text()),
            QString::fromUtf8(caso.letta));
        // The exponent is raised above the bar of the fractions.
        EXPECT_LT(Pannello().EsponenteScritto()->geometry().bottom(),
                  Pannello().BarraScritta(3)->y());
        for (const QLineEdit* campo : Campi()) {
            EXPECT_TRUE(Visibile(campo));
            EXPECT_EQ(campo->text(), "");
        }
        EXPECT_FALSE(GruppoDelRisultatoVisibile());
    }
}

// The widest result the generator gives, five digits, shows whole in the answer box
// and in the correct result under the question, and the sign stays clear of it.
TEST_F(FrazioniPannelloTest, UnaRispostaSbagliataMostraIlRisultatoIntero) {
    // -16/3 - 16/4 is -28/3, and its cube is -21952/27.
    Apri(0, Valori({Tipo(3), Fr(16, 3), Ap(4, 4), Meno, Meno, Esp(3)}));
    ASSERT_EQ(Mostrata(), "(-16/3-16/4)^3");
    // A streak is put in place first, so that the 0 expected after the wrong answer shows a real
    // reset.
    banco.stato.RisposteConsecutive = 3;

    QLineEdit* numeratore = CampoNumeratore();
    const int cornice = numeratore->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (QLineEdit* campo : {CampoNumeratore(), CampoDenominatore()}) {
        // The room for the text is the width of the box less the frame on both sides and 4 more
        // pixels; five digits must fit in it without scrolling.
        EXPECT_GE(campo->width() - 2 * cornice - 4,
                  campo->fontMetrics().horizontalAdvance("21952"));
        // The box may be wider than its design rectangle but has to stay centred on it; one pixel
        // is allowed for the rounding of the centres.
        EXPECT_NEAR(campo->geometry().center().x(), RettangoloTwip(8040, 0, 615, 420).center().x(),
                    1);
        EXPECT_LE(Pannello().BarraDellaRisposta()->x(), campo->x());
        EXPECT_GE(Pannello().BarraDellaRisposta()->geometry().right(), campo->geometry().right());
        EXPECT_GT(campo->x(), CampoSegno()->geometry().right());
    }

    // 21952/28 is 784, a different value from the result, so the verdict is the plain one without
    // the advice to reduce.
    Rispondi(QStringLiteral("-"), QStringLiteral("21952"), QStringLiteral("28"));
    EXPECT_TRUE(banco.dialoghi.messaggi.empty());
    EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_EQ(Pannello().RisultatoSbagliato()->text(), "SBAGLIATO");
    EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_TRUE(GruppoDelRisultatoVisibile());
    EXPECT_EQ(banco.stato.RisposteConsecutive, 0);
    EXPECT_EQ(banco.stato.RisposteErrate, 1);
    EXPECT_FALSE(Visibile(Pannello().Conferma()));
    EXPECT_TRUE(Visibile(Pannello().Prossima()));
    // The name of the exercise reaches the window once an answer has been judged. A missing answer
    // leaves it empty, as a later test checks.
    EXPECT_EQ(banco.finestra.esercizio, "Esercizi sulle frazioni");

    const QLabel* segno = Pannello().SegnoScritto(Risultato);
    const QLabel* num = Pannello().NumeratoreScritto(Risultato);
    const QLabel* den = Pannello().DenominatoreScritto(Risultato);
    const QFrame* barra = Pannello().BarraScritta(Risultato);
    EXPECT_EQ(segno->text(), "-");
    EXPECT_EQ(num->text(), "21952");
    EXPECT_EQ(den->text(), "27");
    for (const auto& [etichetta, posto] : {std::pair{num, RettangoloTwip(5880, 4200, 735, 375)},
                                           std::pair{den, RettangoloTwip(5880, 4920, 735, 375)}}) {
        // The width of the text, not of the label, decides what the bar must cover: half of it on
        // each side of the label's centre.
        const int scritto = etichetta->fontMetrics().horizontalAdvance(etichetta->text());
        EXPECT_GE(etichetta->width(), scritto) << etichetta->text().toStdString();
        EXPECT_NEAR(etichetta->geometry().center().x(), posto.center().x(), 1);
        EXPECT_EQ(etichetta->y(), posto.y());
        EXPECT_LE(barra->x(), etichetta->geometry().center().x() - scritto / 2);
        EXPECT_GE(barra->geometry().right(), etichetta->geometry().center().x() + scritto / 2);
        EXPECT_LE(etichetta->geometry().right(), Pannello().width());
    }
    // Compares the right edge of the drawn sign with the left edge of the drawn number, both
    // measured from the centres, because the labels themselves may be wider than their text.
    EXPECT_LT(segno->geometry().center().x() + segno->fontMetrics().horizontalAdvance("-") / 2,
              num->geometry().center().x() - num->fontMetrics().horizontalAdvance(num->text()) / 2);
    EXPECT_LT(segno->x(), barra->x());

    // The next question hides the correct result, empties the answer and puts a
    // narrow result back in its place.
    Copione(2, Valori({Tipo(1), Fr(2, 3), Esp(2), Meno}));
    Pannello().Prossima()->click();
    EXPECT_FALSE(GruppoDelRisultatoVisibile());
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    for (const QLineEdit* campo : Campi()) {
        EXPECT_EQ(campo->text(), "");
    }
    // The labels are the same ones as before, already filled with the new result, 4/9, though
    // still hidden. Having been widened for five digits, they must return exactly to their design
    // rectangles.
    EXPECT_EQ(num->text(), "4");
    EXPECT_EQ(num->geometry(), RettangoloTwip(5880, 4200, 735, 375));
    EXPECT_EQ(barra->geometry(), RettangoloTwip(5880, 4785, 960, 30));
    EXPECT_EQ(segno->geometry(), RettangoloTwip(5640, 4560, 255, 495));
}

TEST_F(FrazioniPannelloTest, LeIstruzioniSiLeggonoIntere) {
    const std::vector<QLabel*> didascalie = Pannello().Didascalie();
    const std::vector<QFrame*> fili = Pannello().Fili();
    ASSERT_EQ(didascalie.size(), 2u);
    ASSERT_EQ(fili.size(), 2u);
    const QLabel* segno = didascalie[0];
    const QLabel* frazione = didascalie[1];
    EXPECT_EQ(segno->text(), "Inserire segno  + o -");
    EXPECT_EQ(frazione->text(), "Inserire la frazione ridotta ai minimi termini");
    for (const QLabel* istruzione : {segno, frazione}) {
        SCOPED_TRACE(istruzione->objectName().toStdString());
        // The height the wrapped text needs at the label's width must not exceed the label's
        // height, or the last line would be cut.
        EXPECT_LE(istruzione->heightForWidth(istruzione->width()), istruzione->height());
    }
    EXPECT_NEAR(segno->geometry().center().x(), RettangoloTwip(7080, 0, 855, 0).center().x(), 1);
    EXPECT_FALSE(segno->geometry().intersects(frazione->geometry()));
    // Each hangs under the box it speaks of.
    EXPECT_GE(fili[0]->x(), segno->x());
    EXPECT_LE(fili[0]->x(), segno->geometry().right());
    EXPECT_GE(fili[1]->x(), frazione->x());
}

TEST_F(FrazioniPannelloTest, LeCaselleDiRispostaDiconoCosaChiedono) {
    EXPECT_EQ(NomeAccessibile(CampoSegno()), "Segno");
    EXPECT_EQ(NomeAccessibile(CampoNumeratore()), "Numeratore");
    EXPECT_EQ(NomeAccessibile(CampoDenominatore()), "Denominatore");
    // The instructions written beside them are heard on them.
    EXPECT_EQ(DescrizioneAccessibile(CampoSegno()), "Inserire segno + o -.");
    for (QLineEdit* campo : {CampoNumeratore(), CampoDenominatore()}) {
        EXPECT_EQ(DescrizioneAccessibile(campo), "Inserire la frazione ridotta ai minimi termini.");
    }
}

TEST_F(FrazioniPannelloTest, LoZeroEGiustoConTuttiEDueISegni) {
    for (const char* segno : {"-", "+"}) {
        SCOPED_TRACE(segno);
        // 1/2 + 3/2 - 4/2 is 0. Opening again for the second sign also starts the score afresh, so
        // one correct answer is expected in both passes.
        Apri(2, Valori({Tipo(4), Fr(1, 2), Fr(3, 2), Ap(2, 2), Piu, Piu, Meno}));
        Rispondi(QString::fromUtf8(segno), QStringLiteral(" 0"), QStringLiteral("1 "));
        EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
        EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
        EXPECT_FALSE(GruppoDelRisultatoVisibile());
        EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    }
    // Shown after a wrong answer, zero reads "+".
    Apri(2, Valori({Tipo(4), Fr(1, 2), Fr(3, 2), Ap(2, 2), Piu, Piu, Meno}));
    Rispondi(QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(GruppoDelRisultatoVisibile());
    EXPECT_EQ(Pannello().SegnoScritto(Risultato)->text(), "+");
    EXPECT_EQ(Pannello().NumeratoreScritto(Risultato)->text(), "0");
}

// 8/18 for 4/9: wrong, the verdict says why, whole inside its label, and the correct
// result shows as after any wrong answer; the next wrong verdict is plain again.
TEST_F(FrazioniPannelloTest, UnaFrazioneNonRidottaDiceCheVaRidotta) {
    Apri(2, Valori({Tipo(1), Fr(2, 3), Esp(2), Meno}));
    ASSERT_EQ(Mostrata(), "(-2/3)^2");
    QLabel* verdetto = Pannello().RisultatoSbagliato();
    // Kept before the long verdict is shown: whatever is done to the font to make that text fit
    // must be undone for the next short one.
    const QFont progetto = verdetto->font();
    Rispondi(QStringLiteral("+"), QStringLiteral("8"), QStringLiteral("18"));
    EXPECT_TRUE(Visibile(verdetto));
    EXPECT_EQ(verdetto->text(), "SBAGLIATO: la frazione va ridotta ai minimi termini");
    EXPECT_LE(verdetto->heightForWidth(verdetto->width()), verdetto->height());
    // The longest piece that must stay whole is checked by itself, because wrapping can only break
    // the text between words.
    EXPECT_LE(verdetto->fontMetrics().horizontalAdvance("SBAGLIATO:"), verdetto->width());
    EXPECT_GE(verdetto->font().pointSizeF(), 10);
    EXPECT_TRUE(GruppoDelRisultatoVisibile());
    EXPECT_EQ(Pannello().NumeratoreScritto(Risultato)->text(), "4");
    EXPECT_EQ(Pannello().DenominatoreScritto(Risultato)->text(), "9");
    EXPECT_EQ(banco.stato.RisposteErrate, 1);

    Copione(2, Valori({Tipo(1), Fr(2, 3), Esp(2), Meno}));
    Pannello().Prossima()->click();
    // 4/8 has a common factor but is worth 1/2, not 4/9, so no reason is given and the font and
    // wrapping must be back as they were.
    Rispondi(QStringLiteral("+"), QStringLiteral("4"), QStringLiteral("8"));
    EXPECT_EQ(verdetto->text(), "SBAGLIATO");
    EXPECT_EQ(verdetto->font(), progetto);
    EXPECT_FALSE(verdetto->wordWrap());
}

TEST_F(FrazioniPannelloTest, UnaRispostaMancanteCambiaSoloGliEserciziFatti) {
    Apri(2, Valori({Tipo(1), Fr(2, 3), Esp(2), Meno}));
    banco.stato.RisposteConsecutive = 4;
    banco.stato.RisposteEsatte = 4;
    const QString esatte = Pannello().PunteggioEsatte()->text();
    for (const auto& [segno, num, den, titolo] : {std::tuple{"", "", "", "Manca il numeratore"},
                                                  std::tuple{"+", "4", "", "Manca il denominatore"},
                                                  std::tuple{"", "4", "9", "Manca il segno"}}) {
        SCOPED_TRACE(titolo);
        // Read again in each pass, because every missing answer adds one exercise done while the
        // streak, the errors and the score shown stay as they were.
        const std::int16_t fatti = banco.stato.EserciziFatti;
        banco.dialoghi.messaggi.clear();
        Rispondi(QString::fromUtf8(segno), QString::fromUtf8(num), QString::fromUtf8(den));
        ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
        EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, QString::fromUtf8(titolo));
        EXPECT_EQ(banco.dialoghi.messaggi[0].icona, IconaMessaggio::Critica);
        EXPECT_EQ(banco.stato.EserciziFatti, fatti + 1);
        EXPECT_EQ(banco.stato.RisposteConsecutive, 4);
        EXPECT_EQ(banco.stato.RisposteErrate, 0);
        EXPECT_TRUE(Visibile(Pannello().Conferma()));
        EXPECT_FALSE(Visibile(Pannello().Prossima()));
        EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
        EXPECT_FALSE(GruppoDelRisultatoVisibile());
        EXPECT_EQ(Pannello().PunteggioEsatte()->text(), esatte);
        EXPECT_EQ(banco.finestra.esercizio, "");
    }
}

TEST_F(FrazioniPannelloTest, NellaCasellaDelSegnoEntraSoloUnSegno) {
    Apri(2, Valori({Tipo(1), Fr(2, 3), Esp(2), Meno}));
    QLineEdit* segno = CampoSegno();
    segno->setFocus();
    QTest::keyClicks(segno, "+");
    EXPECT_EQ(segno->text(), "+");
    QTest::keyClicks(segno, "-");
    EXPECT_EQ(segno->text(), "-");
    QTest::keyClicks(segno, "5a x");
    EXPECT_EQ(segno->text(), "-");
    QTest::keyClick(segno, Qt::Key_Backspace);
    EXPECT_EQ(segno->text(), "");
    // Enter keeps the sign and moves on to the numerator.
    QTest::keyClicks(segno, "+");
    QTest::keyClick(segno, Qt::Key_Return);
    EXPECT_EQ(segno->text(), "+");
    // The other boxes take every key.
    QTest::keyClicks(CampoNumeratore(), "+4a");
    EXPECT_EQ(CampoNumeratore()->text(), "+4a");

    // Pasted and dropped text ends as typed.
    for (const auto& [prima, incollato, dopo] :
         {std::tuple{"", "-", "-"}, std::tuple{"+", "-3", "-"}, std::tuple{"-", "12", "-"},
          std::tuple{"", "+-+", "+"}, std::tuple{"+", "- \n", "-"}}) {
        SCOPED_TRACE(incollato);
        segno->setText(QString::fromUtf8(prima));
        QApplication::clipboard()->setText(QString::fromUtf8(incollato));
        segno->paste();
        EXPECT_EQ(segno->text(), QString::fromUtf8(dopo));
    }
    segno->setText(QStringLiteral("+"));
    // The two events keep only a pointer to this data, so it must outlive them both.
    QMimeData trascinato;
    trascinato.setText(QStringLiteral("a-b"));
    // The drag enters before it drops, as it would with a real mouse. Of "a-b" only the minus can
    // stay, and it takes the place of the "+".
    QDragEnterEvent entrata(segno->rect().center(), Qt::CopyAction, &trascinato, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(segno, &entrata);
    QDropEvent rilascio(QPointF(segno->rect().center()), Qt::CopyAction, &trascinato,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(segno, &rilascio);
    EXPECT_TRUE(rilascio.isAccepted());
    EXPECT_EQ(segno->text(), "-");

    // Emptied by Backspace, the sign is missing.
    segno->setText(QStringLiteral("-"));
    QTest::keyClick(segno, Qt::Key_Backspace);
    CampoNumeratore()->setText(QStringLiteral("4"));
    CampoDenominatore()->setText(QStringLiteral("9"));
    Pannello().Conferma()->click();
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca il segno");
}

// Sign, numerator, denominator and the buttons follow one another under Tab; the
// pupil answers, confirms and moves on without the mouse.
TEST_F(FrazioniPannelloTest, SiRispondeEPassaOltreConLaSolaTastiera) {
    Apri(2, Valori({Tipo(1), Fr(2, 3), Esp(2), Meno}));
    banco.area->show();
    // Qt reports a focus widget only for the active window, so without showing and activating the
    // area the focus checks would get null.
    QApplication::setActiveWindow(banco.area.get());
    auto fuoco = [] { return QApplication::focusWidget(); };
    CampoSegno()->setFocus();
    QTest::keyClicks(CampoSegno(), "+");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fuoco(), CampoNumeratore());
    QTest::keyClicks(QApplication::focusWidget(), "4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fuoco(), CampoDenominatore());
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fuoco(), Pannello().Conferma());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    // Conferma disappears after the answer, so the focus has to land on Prossima for the second
    // Return to work, and then go back to the sign for the next question.
    EXPECT_EQ(fuoco(), Pannello().Prossima());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_EQ(fuoco(), CampoSegno());
}

TEST_F(FrazioniPannelloTest, DieciRisposteGiusteVinconoLaCoppaDelleFrazioni) {
    // The script is empty, so the questions are not known in advance; the answers are read from
    // the question the panel holds.
    copione = SorgenteCopione({}, 31);
    banco.Apri(TipoEsercizio::Frazioni);
    for (int i = 0; i < 10; ++i) {
        // Fetched again in every pass, after Prossima has put a new question in the panel.
        const DomandaFrazioni& d = Pannello().Domanda();
        Rispondi(d.segnoAtteso, ' ' + d.numeratoreAtteso + ' ', d.denominatoreAtteso);
        EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
        // The tenth answer is not followed by Prossima, so the checks below see the state just as
        // that answer left it.
        if (i < 9) {
            Pannello().Prossima()->click();
        }
    }
    EXPECT_EQ(banco.stato.RisposteEsatte, 10);
    EXPECT_EQ(banco.stato.ElencoCoppe, QStringList{"Esercizi sulle frazioni"});
    EXPECT_EQ(banco.premio->Congratulazioni()->text(),
              "Hai fatto 10 esercizi sulle frazioni senza commettere errori.");
    EXPECT_EQ(banco.premio->Ritorno(), TipoEsercizio::Frazioni);
}

}  // namespace

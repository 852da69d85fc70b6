/*
 * Checks that a monomial question can be stored as a JSON record of its numbers and rebuilt from
 * it. Drawn questions are registered, read back and compared whole; handwritten records then give
 * the expected texts, the right answer grid and the refusal reasons. The last test closes the loop
 * through the real panel: it poses a record, types the fields of Giusta by following the Tab key,
 * and confirms. That works only while the order of those fields and the panel's tab order agree.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DomandePerTest.h"
#include "algebra/DomandeMonomi.h"
#include "algebra/PannelloMonomi.h"
#include "shell/ElencoTipi.h"
#include "support/BancoCiclo.h"

namespace {

using Registro = RegistroDi<RegistroMonomi>;

// Parses a literal of the tests. A syntax error is reported with EXPECT, since ASSERT cannot be
// used in a function that returns a value; the caller then carries on with an empty object.
QJsonObject Oggetto(const char* json) {
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(QByteArray(json), &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError) << json;
    return documento.object();
}

// Rebuilds a question from handwritten numbers. If the reader refuses them, the failure shows its
// reason and a default question is returned, so the calling test goes on to fail its own checks
// instead of throwing.
DomandaMonomi Letta(int sottotipo, const char* numeri) {
    QString motivo;
    const auto domanda =
        Registro::Leggi({TipoEsercizio::Monomi, sottotipo, Oggetto(numeri)}, &motivo);
    EXPECT_TRUE(domanda.has_value()) << numeri << " " << motivo.toStdString();
    return domanda.value_or(DomandaMonomi{});
}

class MonomiRegistrati : public MonomiEsercizi {};

// Every question the generator draws comes back whole from its record: the question row,
// the solution, the grid it needs and the numbers themselves.
TEST_F(MonomiRegistrati, OgniDomandaEstrattaSiRicostruisceUgualeDaiSuoiNumeri) {
    for (const int sottotipo : RegistroMonomi::Sottotipi) {
        // The seed depends on the sub-kind, so each one gets its own sequence, 4243 for sub-kind
        // 1, whatever the others consume.
        SorgenteMescolata sorgente(4242U + static_cast<unsigned>(sottotipo));
        for (int i = 0; i < 300; ++i) {
            // Leggi receives no operator text, so the draw has to use the same x that a rebuilt
            // question shows, as in the text cases below; another word would be a difference not
            // due to the numbers.
            const DomandaMonomi estratta = CreaProblemiMonomi(
                sorgente, static_cast<std::int16_t>(sottotipo), QStringLiteral("x"));
            const DomandaRegistrata registrata = Registro::Registra(sottotipo, estratta);
            QString motivo;
            const auto riletta = Registro::Leggi(registrata, &motivo);
            // This must stop the test on failure, because the next check dereferences riletta.
            ASSERT_TRUE(riletta.has_value())
                << sottotipo << ": " << motivo.toStdString() << " "
                << QJsonDocument(registrata.numeri).toJson(QJsonDocument::Compact).toStdString();
            ASSERT_TRUE(*riletta == estratta)
                << sottotipo << ": "
                << QJsonDocument(registrata.numeri).toJson(QJsonDocument::Compact).toStdString();
        }
    }
}

// A drawn monomial and the one made from its numbers are the same vector, slot by slot.
TEST_F(MonomiRegistrati, UnMonomioEstrattoSiRifaDaiSuoiNumeri) {
    SorgenteMescolata sorgente(77);
    for (std::int16_t lettere = 1; lettere <= 4; ++lettere) {
        for (int i = 0; i < 200; ++i) {
            MonomioVet estratto;
            Mon_Genera_MonomioVet(sorgente, estratto, lettere);
            // The letter count is checked before the round trip, so a letter lost on the way into
            // the numbers is told apart from one lost on the way back.
            const NumeriMonomio numeri = NumeriDelMonomio(estratto);
            ASSERT_EQ(numeri.NumeroLettere(), lettere);
            ASSERT_TRUE(MonomioDeiNumeri(numeri) == estratto)
                << Mon_VisualizzaMonVet(estratto).toStdString();
        }
    }
}

// The record holds the monomials as the question shows them, whatever the draws behind
// them: the quotient's dividend first, though its divisor is drawn first.
TEST_F(MonomiRegistrati, IlRecordTieneIMonomiDellaDomanda) {
    // The divisor 4a²b²y, the increases 3, 0, 0, then q = 3 with a plus.
    const DomandaMonomi quoziente =
        Scriptata(SottotipoMonomi::Divisione,
                  Base({1, 1, 1, 1}) + Monomio(4, {{'a', 2}, {'b', 2}, {'y', 1}}) +
                      Estratti{Valore(3, 6), Valore(0, 6), Valore(0, 6), Valore(2, 6)} + Segno(1));
    // The dividend is derived from the divisor: 4 · 3 = 12 for the coefficient and 2 + 3 = 5 for
    // the exponent of a, while b and y grow by 0. The absent z is written as 0, so the four letter
    // lists keep equal lengths.
    EXPECT_EQ(RegistroMonomi::Numeri(quoziente),
              Oggetto(R"({"coeff":[12,4],"a":[5,2],"b":[2,2],"y":[1,1],"z":[0,0]})"));

    // Arrangement 1 with C1 + C3 = 0: C1 moves from 4 to 5, as the question shows it.
    const DomandaMonomi somma =
        Scriptata(SottotipoMonomi::Somma, Base({4, 2, -4, 5}) + Estratti{Valore(1, 6)});
    // The record has to keep the moved 5. With the drawn 4 the first term would sum to 4 - 4 = 0,
    // and the reader refuses exactly such a record in the table of refusals below.
    EXPECT_EQ(RegistroMonomi::Numeri(somma),
              Oggetto(R"({"disposizione":1,"coeff":[5,2,-4,5],"esp":[2,3,4,5]})"));

    // The relative degree of y in 7a²y⁵z: the second of its letters.
    const DomandaMonomi grado = Scriptata(
        SottotipoMonomi::GradoRelativo,
        Base({1, 1, 1, 1}) + Monomio(7, {{'z', 1}, {'a', 2}, {'y', 5}}) + Estratti{Valore(2, 5)});
    // The letters are drawn as z, a, y but recorded under fixed names, so the draw order is lost.
    // The index therefore counts the letters present in the order a, b, y, z: b has exponent 0 and
    // is skipped, which makes y the second.
    EXPECT_EQ(RegistroMonomi::Numeri(grado),
              Oggetto(R"({"coeff":[7],"a":[2],"b":[0],"y":[5],"z":[1],"lettera":2})"));
}

// One record with its two renderings. The screen text keeps each sign and a coefficient of 1 and
// uses superscript characters, as in -1yz²; the paper text drops a leading plus and a 1 before
// letters, uses a true minus sign and writes exponents as HTML superscripts.
struct CasoTesti {
    int sottotipo;
    const char* numeri;
    const char* domandaSchermo;
    const char* domandaCarta;
    const char* rispostaSchermo;
    const char* rispostaCarta;
};

class TestiMonomi : public testing::TestWithParam<CasoTesti> {};

// The screen and paper texts are compared with the table, the reading text only with LetturaMonomi
// for the same question. The last check feeds Giusta back to Verifica, so each record in the table
// also proves that its own right answer is accepted.
TEST_P(TestiMonomi, LaDomandaELaRispostaScritteDaiNumeri) {
    const CasoTesti& caso = GetParam();
    const DomandaMonomi d = Letta(caso.sottotipo, caso.numeri);
    const TestoMatematico domanda = RegistroMonomi::TestoDomanda(d);
    const TestoMatematico risposta = RegistroMonomi::TestoRisposta(d);
    EXPECT_EQ(domanda.schermo, QString::fromUtf8(caso.domandaSchermo));
    EXPECT_EQ(domanda.carta, QString::fromUtf8(caso.domandaCarta));
    EXPECT_EQ(domanda.lettura, LetturaMonomi(d));
    EXPECT_EQ(risposta.schermo, QString::fromUtf8(caso.rispostaSchermo));
    EXPECT_EQ(risposta.carta, QString::fromUtf8(caso.rispostaCarta));
    EXPECT_TRUE(RegistroMonomi::Verifica(d, RegistroMonomi::Giusta(d)).Giusta());
}

// The less obvious answers follow from the numbers. In the sum, arrangement 1 pairs coefficients 1
// with 3 and 2 with 4: 5 - 4 = 1 stays and 3 - 3 = 0 vanishes. In the power, (-2)⁴ = 16 and each
// exponent is multiplied by 4. The M.C.D. of -4a²by and 6ab³z takes 2 from the coefficients and
// the lower exponent of each shared letter, so y and z drop out.
INSTANTIATE_TEST_SUITE_P(
    Monomi, TestiMonomi,
    testing::Values(
        CasoTesti{2,
                  R"({"coeff":[2,-3,1,4],"a":[1,0,1,0],"b":[1,0,2,0],"y":[0,1,0,1],"z":[0,1,0,1]})",
                  "(+2ab -3yz) x (+1ab² +4yz)", "(2ab − 3yz) · (ab<sup>2</sup> + 4yz)",
                  "+8abyz -3ab²yz +2a²b³ -12y²z²",
                  "8abyz − 3ab<sup>2</sup>yz + 2a<sup>2</sup>b<sup>3</sup> − "
                  "12y<sup>2</sup>z<sup>2</sup>"},
        CasoTesti{12, R"({"coeff":[2,-1],"a":[1,0],"b":[1,0],"y":[0,1],"z":[0,2]})",
                  "(+2ab -1yz²)³", "(2ab − yz<sup>2</sup>)<sup>3</sup>",
                  "+6aby²z⁴ -12a²b²yz² +8a³b³ -1y³z⁶",
                  "6aby<sup>2</sup>z<sup>4</sup> − 12a<sup>2</sup>b<sup>2</sup>yz<sup>2</sup> + "
                  "8a<sup>3</sup>b<sup>3</sup> − y<sup>3</sup>z<sup>6</sup>"},
        // The square of a binomial whose terms cancel: nothing left but 0.
        CasoTesti{9, R"({"coeff":[2,-2],"a":[1,1],"b":[1,1],"y":[0,0],"z":[0,0]})", "(+2ab -2ab)²",
                  "(2ab − 2ab)<sup>2</sup>", "+0", "0"},
        CasoTesti{1, R"({"disposizione":1,"coeff":[5,3,-4,-3],"esp":[2,3,4,5]})",
                  "+5a²b³ +3x⁴y⁵ -4a²b³ -3x⁴y⁵",
                  "5a<sup>2</sup>b<sup>3</sup> + 3x<sup>4</sup>y<sup>5</sup> − "
                  "4a<sup>2</sup>b<sup>3</sup> − 3x<sup>4</sup>y<sup>5</sup>",
                  "+1a²b³", "a<sup>2</sup>b<sup>3</sup>"},
        CasoTesti{3, R"({"coeff":[7],"a":[2],"b":[0],"y":[5],"z":[1],"lettera":2})",
                  "+7a²y⁵z\nIndicare il grado del monomio rispetto alla lettera:  y",
                  "7a<sup>2</sup>y<sup>5</sup>z<br>Indicare il grado del monomio rispetto alla "
                  "lettera: y",
                  "5", "5"},
        CasoTesti{5, R"({"coeff":[-2],"a":[1],"b":[2],"y":[0],"z":[1],"n":4})", "(-2ab²z)⁴",
                  "(−2ab<sup>2</sup>z)<sup>4</sup>", "+16a⁴b⁸z⁴",
                  "16a<sup>4</sup>b<sup>8</sup>z<sup>4</sup>"},
        CasoTesti{11, R"({"coeff":[-4,6],"a":[2,1],"b":[1,3],"y":[1,0],"z":[0,1]})",
                  "-4a²by, +6ab³z\nCalcolare il M.C.D. dei monomi indicati:",
                  "−4a<sup>2</sup>by, 6ab<sup>3</sup>z<br>Calcolare il M.C.D. dei monomi "
                  "indicati:",
                  "+2ab", "2ab"},
        // No exponent grew: the quotient is a bare number.
        CasoTesti{7, R"({"coeff":[-12,4],"a":[2,2],"b":[2,2],"y":[1,1],"z":[0,0]})",
                  "(-12a²b²y) : (+4a²b²y)",
                  "(−12a<sup>2</sup>b<sup>2</sup>y) : (4a<sup>2</sup>b<sup>2</sup>y)", "-3",
                  "−3"}));

// The right answer is the grid in the panel's tab order: each answer monomial its sign,
// its coefficient, then each letter before its exponent; a degree in the fourth.
TEST(RispostaGiustaMonomi, LaGrigliaInOrdineDiTabulazione) {
    const DomandaMonomi potenza =
        Letta(SottotipoMonomi::Potenza, R"({"coeff":[-2],"a":[1],"b":[2],"y":[0],"z":[1],"n":4})");
    RispostaAlunno giusta = RegistroMonomi::Giusta(potenza);
    // The grid has 40 fields, ten for each of four monomials: sign, coefficient and four pairs of
    // letter and exponent. Here (-2ab²z)⁴ = 16a⁴b⁸z⁴ fills eight of the first ten, packed without
    // a gap for the missing y. Field 5 is the exponent of b.
    ASSERT_EQ(giusta.campi.size(), NumeroCaselle);
    EXPECT_EQ(giusta.campi.mid(0, 10),
              QStringList({"+", "16", "a", "4", "b", "8", "z", "4", "", ""}));
    EXPECT_EQ(giusta.campi.mid(10), QStringList(30, QString()));
    // One exponent off is wrong.
    giusta.campi[5] = QStringLiteral("6");
    EXPECT_EQ(RegistroMonomi::Verifica(potenza, giusta).tipo, Esito::Tipo::Sbagliata);

    const DomandaMonomi grado =
        Letta(SottotipoMonomi::GradoAssoluto, R"({"coeff":[7],"a":[2],"b":[0],"y":[5],"z":[1]})");
    const RispostaAlunno delGrado = RegistroMonomi::Giusta(grado);
    // A degree uses just two fields, the sign and coefficient of the fourth monomial, which start
    // at 3 · 10 = 30. The absolute degree is the sum of the exponents, 2 + 5 + 1 = 8.
    EXPECT_EQ(delGrado.campi.count(QString()), NumeroCaselle - 2);
    EXPECT_EQ(delGrado.campi[30], "+");
    EXPECT_EQ(delGrado.campi[31], "8");
    EXPECT_TRUE(RegistroMonomi::Verifica(grado, delGrado).Giusta());
}

// An empty grid is missing as the panel says it: the first sign box, or the degree box
// beside its sign unseen.
TEST(RispostaGiustaMonomi, UnaGrigliaVuotaComeNelPannello) {
    const DomandaMonomi potenza =
        Letta(SottotipoMonomi::Potenza, R"({"coeff":[-2],"a":[1],"b":[2],"y":[0],"z":[1],"n":4})");
    // The answer passed here has no fields at all, not 40 empty ones, so Verifica has to cope with
    // a list shorter than the grid.
    EXPECT_EQ(RegistroMonomi::Verifica(potenza, {}).titolo, "Manca il segno");
    const DomandaMonomi grado =
        Letta(SottotipoMonomi::GradoRelativo,
              R"({"coeff":[7],"a":[2],"b":[0],"y":[5],"z":[1],"lettera":3})");
    // Letter 3 is z, the last one present in 7a²y⁵z, so the record is valid and only the answer is
    // missing.
    EXPECT_EQ(RegistroMonomi::Verifica(grado, {}).titolo, "Manca la risposta");
}

// Records of the monomials that could not have been drawn, each refused with its reason.
struct MonomioRotto {
    int sottotipo;
    const char* numeri;
    const char* motivo;  // a piece of the reason
};

class MonomiRifiutati : public testing::TestWithParam<MonomioRotto> {};

TEST_P(MonomiRifiutati, ConIlSuoMotivo) {
    const MonomioRotto& caso = GetParam();
    // The numbers are wrapped in a complete record and read through the general LeggiDomanda, not
    // through Registro directly, so the reason must also survive the outer reader. That path is
    // the one that meets the nonexistent sub-kind 13.
    QJsonObject record = InJson({TipoEsercizio::Monomi, caso.sottotipo, Oggetto(caso.numeri)},
                                DescrittoreDel(TipoEsercizio::Monomi).chiave);
    QString motivo;
    EXPECT_FALSE(LeggiDomanda(record, &motivo).has_value()) << caso.numeri;
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(caso.motivo)))
        << caso.numeri << " -> " << motivo.toStdString();
}

// Most rows break a single rule, so the reason identifies the check that refused them. For the
// quotient, each exponent may exceed the divisor's by 0 to 5: 1 - 2 = -1 and 8 - 2 = 6 both fail.
// Exact division is not enough either, since -28 : 4 = -7 is refused like 10 : 4. For the M.C.D.
// the position of the sign matters: 4 and -6 leave the remainders 4, -2, 0 and so give -2, whereas
// -4 and 6 leave -4, 2, 0 and are accepted in the text cases above.
INSTANTIATE_TEST_SUITE_P(
    Monomi, MonomiRifiutati,
    testing::Values(
        MonomioRotto{13, R"({})", "il sottotipo 13 non esiste"},
        // The sum.
        MonomioRotto{1, R"({"disposizione":0,"coeff":[1,2,3,4],"esp":[2,3,4,5]})",
                     "«disposizione» vale 0"},
        MonomioRotto{1, R"({"disposizione":6,"coeff":[1,2,3,4],"esp":[2,3,4,5]})",
                     "«disposizione» vale 6"},
        MonomioRotto{1, R"({"disposizione":1,"coeff":[1,2,3],"esp":[2,3,4,5]})",
                     "«coeff» ha 3 numeri"},
        MonomioRotto{1, R"({"disposizione":1,"coeff":[5,2,-4,5,1],"esp":[2,3,4,5]})",
                     "«coeff» ha 5 numeri"},
        // Only the first coefficient reaches 12, moved away from a sum of 0; 13 never.
        MonomioRotto{1, R"({"disposizione":5,"coeff":[13,-4,-4,-4],"esp":[2,3,4,5]})",
                     "«coeff» ha un numero fuori"},
        MonomioRotto{1, R"({"disposizione":5,"coeff":[-13,4,4,4],"esp":[2,3,4,5]})",
                     "«coeff» ha un numero fuori"},
        MonomioRotto{1, R"({"disposizione":1,"coeff":[5,2,-4,5],"esp":[2,3,4,5,2]})",
                     "«esp» ha 5 numeri"},
        MonomioRotto{1, R"({"disposizione":1,"coeff":[1,2,3,4],"esp":[2,3,4,6]})",
                     "«esp» ha un numero fuori da 2…5"},
        MonomioRotto{1, R"({"disposizione":1,"coeff":[1,12,3,4],"esp":[2,3,4,5]})",
                     "il coefficiente 2 vale 12"},
        MonomioRotto{1, R"({"disposizione":1,"coeff":[1,2,0,4],"esp":[2,3,4,5]})",
                     "il coefficiente 3 vale 0"},
        MonomioRotto{1, R"({"disposizione":1,"coeff":[4,2,-4,5],"esp":[2,3,4,5]})",
                     "la somma del primo termine è 0"},
        MonomioRotto{1, R"({"disposizione":2,"coeff":[12,2,3,-5],"esp":[2,3,4,5]})",
                     "il coefficiente 1 vale 12 senza una somma nulla"},
        MonomioRotto{1, R"({"disposizione":4,"coeff":[-12,2,5,6],"esp":[2,3,4,5]})",
                     "il coefficiente 1 vale -12, fuori"},
        // One monomial drawn.
        MonomioRotto{3, R"({"coeff":[7],"a":[2],"b":[0],"y":[5],"z":[0],"lettera":1})",
                     "il monomio 1 ha 2 lettere, non 3"},
        MonomioRotto{3, R"({"coeff":[7],"a":[2],"b":[0],"y":[5],"z":[1]})", "«lettera»"},
        MonomioRotto{3, R"({"coeff":[7],"a":[2],"b":[0],"y":[5],"z":[1],"lettera":4})",
                     "«lettera» vale 4"},
        MonomioRotto{4, R"({"coeff":[7],"a":[2],"b":[6],"y":[5],"z":[0]})",
                     "un esponente del monomio 1 vale 6"},
        MonomioRotto{4, R"({"coeff":[0],"a":[2],"b":[1],"y":[5],"z":[0]})",
                     "il coefficiente del monomio 1 vale 0"},
        MonomioRotto{5, R"({"coeff":[10],"a":[2],"b":[1],"y":[5],"z":[0],"n":2})",
                     "il coefficiente del monomio 1 vale 10, fuori da −9…9"},
        MonomioRotto{5, R"({"coeff":[-5],"a":[2],"b":[1],"y":[5],"z":[0],"n":5})",
                     "5 alla 5, fa 3125"},
        MonomioRotto{5, R"({"coeff":[2],"a":[2],"b":[1],"y":[5],"z":[0]})", "«n»"},
        // Two monomials.
        MonomioRotto{8, R"({"coeff":[3,11],"a":[2,1],"b":[1,0],"y":[0,0],"z":[0,1]})",
                     "il coefficiente del monomio 2 vale 11"},
        MonomioRotto{8, R"({"coeff":[3,1],"a":[2,1],"b":[1,1],"y":[0,0],"z":[0,1]})",
                     "il monomio 2 ha 3 lettere, non 2"},
        MonomioRotto{7, R"({"coeff":[8,4],"a":[2,2],"b":[1,1],"y":[1,1],"z":[1,0]})",
                     "il dividendo ha una lettera che il divisore non ha"},
        MonomioRotto{7, R"({"coeff":[8,4],"a":[1,2],"b":[1,1],"y":[1,1],"z":[0,0]})",
                     "supera quello del divisore di -1"},
        MonomioRotto{7, R"({"coeff":[8,4],"a":[8,2],"b":[1,1],"y":[1,1],"z":[0,0]})",
                     "di 6, non di 0…5"},
        MonomioRotto{7, R"({"coeff":[10,4],"a":[2,2],"b":[1,1],"y":[1,1],"z":[0,0]})",
                     "il coefficiente del dividendo"},
        MonomioRotto{7, R"({"coeff":[-28,4],"a":[2,2],"b":[1,1],"y":[1,1],"z":[0,0]})",
                     "il coefficiente del dividendo"},
        MonomioRotto{11, R"({"coeff":[3,-5],"a":[2,1],"b":[1,3],"y":[1,0],"z":[0,1]})",
                     "il M.C.D. dei coefficienti non è sopra 1"},
        // Euclid with signed remainders gives -2 here.
        MonomioRotto{11, R"({"coeff":[4,-6],"a":[2,1],"b":[1,3],"y":[1,0],"z":[0,1]})",
                     "il M.C.D. dei coefficienti non è sopra 1"},
        // Four monomials for the product of two binomials.
        MonomioRotto{2, R"({"coeff":[2,3],"a":[1,1],"b":[1,1],"y":[0,0],"z":[0,0]})",
                     "«coeff» ha 2 numeri, non da 4 a 4"},
        // Hostile values.
        MonomioRotto{6, R"({"coeff":["2",3],"a":[1,1],"b":[1,1],"y":[0,0],"z":[0,0]})",
                     "«coeff» ha un numero fuori"},
        MonomioRotto{12, R"({"coeff":[1e300,3],"a":[1,1],"b":[1,1],"y":[0,0],"z":[0,0]})",
                     "«coeff» ha un numero fuori"},
        MonomioRotto{9, R"({"coeff":[2,3],"a":[1,1],"b":[1,1],"y":[0,0]})",
                     "«z» non è un elenco di numeri"},
        MonomioRotto{10, R"({"coeff":[2,3],"a":{},"b":[1,1],"y":[1,0],"z":[0,1]})",
                     "«a» non è un elenco di numeri"}));

// The panel poses a record, and the right answer typed box by box in its tab order is
// judged right: the order of Giusta's fields is the panel's.
struct MonomiPosti : MonomiEsercizi {
    // The bench is given a factory that builds only the monomial panel and returns null for the
    // other kinds, so the test does not depend on them.
    MonomiPosti()
        : banco([](TipoEsercizio tipo, QWidget* genitore) {
              return tipo == TipoEsercizio::Monomi ? CreaPannello(tipo, genitore) : nullptr;
          }) {
        banco.area->show();
        // Keyboard focus exists only in an active window. Without showing and activating the area
        // first, focusWidget could return null and the Tab keys would have nothing to move.
        QApplication::setActiveWindow(banco.area.get());
    }
    BancoCiclo banco;
};

TEST_F(MonomiPosti, LaRispostaGiustaScrittaInOrdineDiTabulazioneECorretta) {
    auto& pannello = banco.Vero<PannelloMonomi>(TipoEsercizio::Monomi);
    pannello.ScegliSottotipo(SottotipoMonomi::ProdottoPolinomi);
    banco.Apri(TipoEsercizio::Monomi);
    const DomandaRegistrata record{
        TipoEsercizio::Monomi, SottotipoMonomi::ProdottoPolinomi,
        Oggetto(R"({"coeff":[2,-3,1,4],"a":[1,0,1,0],"b":[1,0,2,0],"y":[0,1,0,1],"z":[0,1,0,1]})")};
    ASSERT_TRUE(pannello.PoniDomanda(record));
    // Reading the record back from the panel shows that posing it neither altered its numbers nor
    // drew a new question.
    EXPECT_EQ(pannello.DomandaInCorso(), record);

    const QStringList campi = RegistroMonomi::Giusta(pannello.Domanda()).campi;
    ASSERT_EQ(campi.size(), NumeroCaselle);
    // The boxes are numbered from 1, while the fields of the answer are counted from 0.
    QLineEdit* primo = pannello.Caselle()[1];
    primo->setFocus();
    const auto ordine = CaselleInOrdine();
    // Here i is a position in tab order and ordine[i] the number of the box expected there. The
    // focus is moved by Tab alone, so the name check proves the panel's real order, and campi[i]
    // is typed wherever that order leads. Empty fields are visited too, otherwise the positions
    // would shift.
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(campo);
        ASSERT_EQ(campo->objectName(), NomeControllo("txtMonRisultato", ordine[i]));
        campo->setText(campi[static_cast<qsizetype>(i)]);
        QTest::keyClick(campo, Qt::Key_Tab);
    }
    // The last Tab must leave the grid for the confirm button. Clicking it runs the panel's own
    // check, and the counters then show one right answer and no wrong one.
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdConferma(5)");
    qobject_cast<QPushButton*>(QApplication::focusWidget())->click();
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_EQ(banco.stato.RisposteErrate, 0);
}

}  // namespace

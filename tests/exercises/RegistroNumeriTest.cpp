/*
 * Checks that a question survives being reduced to its recorded numbers. Drawn questions are
 * registered, read back and compared, first as typed records and then through two panels, one that
 * draws and one that is handed the record. Fixed JSON records are then read through LeggiDomanda,
 * and the services found by their type must give the expected texts, right answer and verdict. The
 * closing tables feed broken records to the DomandeRifiutate suite, each with the reason expected
 * for the refusal. Random draws start from fixed seeds, and the clock is replaced wherever typed
 * records or panels are compared.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <set>

#include "DomandeRifiutate.h"
#include "exercises/MinimoMassimo.h"
#include "exercises/NumeriRelativi.h"
#include "exercises/Potenze.h"
#include "scoring/PannelloEsercizio.h"
#include "shell/ElencoTipi.h"
#include "support/ServiziRegistrati.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

// The three writings are printed in the order schermo, carta, lettura, the same order in which the
// expected values are built, so a failed comparison can be read part by part.
static void PrintTo(const TestoMatematico& testo, std::ostream* uscita) {
    *uscita << "{" << testo.schermo.toStdString() << " | " << testo.carta.toStdString() << " | "
            << testo.lettura.toStdString() << "}";
}

namespace {
// Serves the failure messages only: the compact form keeps the numbers of a failing question on
// one line, ready to be copied into a fixed case.
std::string Compatto(const QJsonObject& oggetto) {
    return QJsonDocument(oggetto).toJson(QJsonDocument::Compact).toStdString();
}

// The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
// After a refusal the caller goes on with a default record, so any further failures of that test
// are consequences of the first one, which carries the JSON and the reason.
DomandaRegistrata Letta(const char* json) {
    QString motivo;
    const auto domanda = LeggiDomanda(QJsonDocument::fromJson(QByteArray(json)).object(), &motivo);
    EXPECT_TRUE(domanda.has_value()) << json << " -> " << motivo.toStdString();
    return domanda.value_or(DomandaRegistrata{});
}

// The typed record a draw gives and the one rebuilt from its numbers are one and the
// same, texts and expected answer included.
template <typename R>
void OgniEstrattaSiRicostruisceUguale(unsigned seme) {
    // One source runs through all the sub-kinds, so the questions drawn for a later sub-kind
    // depend on how many numbers the earlier ones consumed. Adding a sub-kind or changing a draw
    // shifts the questions that follow.
    SorgenteMescolata casuale(seme);
    for (const int sottotipo : R::Sottotipi) {
        for (int i = 0; i < 2000; ++i) {
            const typename R::Domanda estratta = R::Estrai(sottotipo, casuale);
            const DomandaRegistrata registrata = RegistroDi<R>::Registra(sottotipo, estratta);
            QString motivo;
            const auto riletta = RegistroDi<R>::Leggi(registrata, &motivo);
            // Must come before the comparison, which dereferences the optional. A failed ASSERT
            // leaves only this helper: the calling test still goes on to the next register, so one
            // run can report failures in several of them.
            ASSERT_TRUE(riletta.has_value())
                << sottotipo << " " << Compatto(registrata.numeri) << " " << motivo.toStdString();
            ASSERT_TRUE(*riletta == estratta) << sottotipo << " " << Compatto(registrata.numeri);
        }
    }
}

TEST(RegistroNumeri, LaDomandaEstrattaSiRicostruisceUgualeDaiSuoiNumeri) {
    // The clock is declared before its substitution, so it is destroyed after it: the replacement
    // never outlives the object it was given.
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio(orologio);
    OgniEstrattaSiRicostruisceUguale<RegistroPotenze>(11);
    OgniEstrattaSiRicostruisceUguale<RegistroNumeriRelativi>(12);
    OgniEstrattaSiRicostruisceUguale<RegistroMinimoComuneMultiplo>(13);
    OgniEstrattaSiRicostruisceUguale<RegistroMassimoComunDivisore>(14);
}

// The question number of the run is drawn too: the later questions, with three and
// four numbers, come as well as the first ones.
TEST(RegistroNumeri, MinimoEMassimoEstraggonoDomandeDiOgniTrattoDellaPartita) {
    SorgenteMescolata casuale(5);
    for (const auto* servizi : {&ServiziMinimoComuneMultiplo, &ServiziMassimoComunDivisore}) {
        // The set is new for each service, so each must produce every length by itself; lengths
        // seen for the m.c.m. cannot cover for the M.C.D.
        std::set<qsizetype> quanti;
        for (int i = 0; i < 300; ++i) {
            quanti.insert(servizi->estrai(0, casuale)
                              .numeri.value(QStringLiteral("elenco"))
                              .toArray()
                              .size());
        }
        // Equality works both ways: a length that never comes up in 300 draws fails, and so does
        // an unexpected one. A record without «elenco» would count as length 0 and fail too.
        EXPECT_EQ(quanti, (std::set<qsizetype>{2, 3, 4}));
    }
}

// What the panel shows and says: every label, field and button shown, with its text
// and whether it can be typed into; the question read aloud and the sub-kind.
QStringList Mostrato(const PannelloEsercizio& pannello) {
    // The sub-kind goes in beside the visible controls, so two panels that look alike but stand on
    // different sub-kinds still compare as different.
    QStringList righe{pannello.accessibleDescription(),
                      QString::number(pannello.ValoreSottotipo())};
    // The search goes down through nested widgets. The rows keep the order in which the children
    // are found, so the comparison also expects both panels to hold their controls in the same
    // order.
    for (const QWidget* controllo : pannello.findChildren<QWidget*>()) {
        // Visibility is asked relative to the panel because the test never shows it: isVisible()
        // would be false for every control and the list would lose them all.
        if (!controllo->isVisibleTo(&pannello)) {
            continue;
        }
        QString riga = controllo->objectName();
        if (const auto* etichetta = qobject_cast<const QLabel*>(controllo)) {
            // The text format is part of the row because the same string looks different as plain
            // or as rich text. Controls that are neither labels nor line edits contribute their
            // object name alone.
            riga += QStringLiteral(" %1 %2").arg(etichetta->text()).arg(etichetta->textFormat());
        } else if (const auto* campo = qobject_cast<const QLineEdit*>(controllo)) {
            riga += QStringLiteral(" %1 %2").arg(campo->text()).arg(campo->isReadOnly());
        }
        righe.append(riga);
    }
    return righe;
}

// A question drawn in one panel, posed in another that showed the one before and
// judged an answer typed to it: both show the same.
TEST(RegistroNumeri, LaDomandaPostaSiMostraComeQuellaEstratta) {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio(orologio);
    SorgenteMescolata casuale(21);
    ServiziRegistrati servizi;
    for (const TipoEsercizio tipo :
         {TipoEsercizio::ProprietaPotenze, TipoEsercizio::NumeriRelativi,
          TipoEsercizio::MinimoComuneMultiplo, TipoEsercizio::MassimoComunDivisore}) {
        const DescrittoreTipo& descrittore = DescrittoreDel(tipo);
        // Declared before the two panels, so it is destroyed after them. Each panel is deleted by
        // its unique_ptr and leaves its parent's list of children at that moment; in the opposite
        // order the parent would delete the panels first and the pointers would delete them again.
        QWidget genitore;
        std::unique_ptr<PannelloEsercizio> estratto(descrittore.creaPannello(&genitore));
        std::unique_ptr<PannelloEsercizio> posto(descrittore.creaPannello(&genitore));
        // The second panel lives through all the sub-kinds, so the first question of a sub-kind is
        // posed over the last one of the sub-kind before.
        for (const int sottotipo : descrittore.servizi->sottotipi) {
            // Only the drawing panel is told the sub-kind. The other has to take it from the
            // record, and Mostrato would reveal a difference.
            estratto->ScegliSottotipo(sottotipo);
            for (int i = 0; i < 30; ++i) {
                estratto->NuovaDomanda(servizi);
                const std::optional<DomandaRegistrata> domanda = estratto->DomandaInCorso();
                ASSERT_TRUE(domanda.has_value()) << descrittore.chiave;
                EXPECT_EQ(domanda->sottotipo, sottotipo) << descrittore.chiave;
                // Leaves something behind on purpose: the drawing panel is never typed into, so a
                // 99 that survived PoniDomanda would show up as a difference. setText also writes
                // into read-only fields, so those already locked are filled again.
                for (QLineEdit* campo : posto->findChildren<QLineEdit*>()) {
                    campo->setText(QStringLiteral("99"));
                }
                // A verdict is shown only when there was an answer to judge. Whatever it changes
                // in the visible controls has to be undone by PoniDomanda, since the drawing panel
                // never shows a verdict.
                if (const Esito esito = posto->Verifica(); esito.tipo != Esito::Tipo::Mancante) {
                    posto->MostraVerdetto(esito, servizi);
                }
                // Fatal, because after a refusal the comparison would set the new question against
                // whatever the panel held before.
                ASSERT_TRUE(posto->PoniDomanda(*domanda)) << Compatto(domanda->numeri);
                EXPECT_EQ(Mostrato(*posto), Mostrato(*estratto)) << Compatto(domanda->numeri);
            }
        }
    }
}

// A record's question and right answer in their writings, and the answer as typed.
struct TestiAttesi {
    // The «tipo» inside the JSON chooses the services under test, so one table row needs no other
    // mark of its kind.
    const char* json;
    // The screen form uses plain characters, with superscript digits for the exponents. The paper
    // form marks exponents in HTML and uses the typographic minus, and the spoken form spells the
    // signs out.
    const char* schermo;
    const char* carta;
    const char* lettura;
    const char* rispostaSchermo;
    const char* rispostaCarta;
    const char* rispostaLettura;
    // One entry per field, in the order of the panel: a power gives base and exponent, {"2", "7"}
    // for 2⁷. A negative number has the keyboard hyphen, "-12", even where the paper text has
    // "−12".
    QStringList giusta;
};

class TestiDelRecord : public testing::TestWithParam<TestiAttesi> {};

TEST_P(TestiDelRecord, SiRicostruisconoDaiNumeri) {
    const TestiAttesi& atteso = GetParam();
    const DomandaRegistrata domanda = Letta(atteso.json);
    // Everything below goes through the services of the type, without a panel, so the texts and
    // the answer can come from the record alone.
    const ServiziTipo& servizi = *DescrittoreDel(domanda.tipo).servizi;
    EXPECT_EQ(servizi.domanda(domanda),
              (TestoMatematico{QString::fromUtf8(atteso.schermo), QString::fromUtf8(atteso.carta),
                               QString::fromUtf8(atteso.lettura)}))
        << atteso.json;
    EXPECT_EQ(servizi.risposta(domanda),
              (TestoMatematico{QString::fromUtf8(atteso.rispostaSchermo),
                               QString::fromUtf8(atteso.rispostaCarta),
                               QString::fromUtf8(atteso.rispostaLettura)}))
        << atteso.json;
    EXPECT_EQ(servizi.rispostaGiusta(domanda).campi, atteso.giusta) << atteso.json;
}

// Stays in the same namespace as its type, where GoogleTest finds it by argument lookup. The JSON
// is enough to identify the case.
void PrintTo(const TestiAttesi& caso, std::ostream* uscita) {
    *uscita << caso.json;
}

// The answer keeps the form of a power and is not worked out. In form 8, 6 is 2·3, so 6² : 3² is
// 2² and the result 2⁵⁺² = 2⁷; in form 3, (7⁰)⁵ gives 7 and 0, not 1. Letters a form does not
// write are still in the record: form 5 shows neither n = 9 nor p.
INSTANTIATE_TEST_SUITE_P(
    Potenze, TestiDelRecord,
    testing::Values(
        // a^m x ((a·b)^n : b^n)
        TestiAttesi{
            R"({"formato":1,"tipo":"potenze","sottotipo":1,"numeri":{"schema":8,"a":2,"b":3,"m":5,"n":2,"p":0}})",
            "2⁵ x (6² : 3²)",
            "2<sup>5</sup> · (6<sup>2</sup> : 3<sup>2</sup>)",
            "2 alla quinta per, tra parentesi, 6 al quadrato diviso 3 al quadrato",
            "2⁷",
            "2<sup>7</sup>",
            "2 alla settima",
            {"2", "7"}},
        // (a^m)^n with a zero exponent
        TestiAttesi{
            R"({"formato":1,"tipo":"potenze","sottotipo":0,"numeri":{"schema":3,"a":7,"b":1,"m":0,"n":5,"p":3}})",
            "(7⁰)⁵",
            "(7<sup>0</sup>)<sup>5</sup>",
            "7 elevato alla 0, tutto alla quinta",
            "7⁰",
            "7<sup>0</sup>",
            "7 elevato alla 0",
            {"7", "0"}},
        // (c·b)^m : b^m, the base of the result the quotient
        TestiAttesi{
            R"({"formato":1,"tipo":"potenze","sottotipo":0,"numeri":{"schema":5,"a":12,"b":4,"m":3,"n":9,"p":0}})",
            "12³ : 4³",
            "12<sup>3</sup> : 4<sup>3</sup>",
            "12 al cubo diviso 4 al cubo",
            "3³",
            "3<sup>3</sup>",
            "3 al cubo",
            {"3", "3"}},
        // m and n exchanged after the draw: the base may equal the larger exponent
        TestiAttesi{
            R"({"formato":1,"tipo":"potenze","sottotipo":0,"numeri":{"schema":2,"a":5,"b":9,"m":5,"n":3,"p":7}})",
            "5⁵ : 5³",
            "5<sup>5</sup> : 5<sup>3</sup>",
            "5 alla quinta diviso 5 al cubo",
            "5²",
            "5<sup>2</sup>",
            "5 al quadrato",
            {"5", "2"}}));

// The sub-kind decides both the operation and the field names: 83 adds, 68 subtracts, 77
// multiplies, 81 divides and 80 raises to a power. For the division only quotient and divisor are
// kept, so -2 and -5 give the dividend 10 and the result is always whole. A positive result has
// its plus sign on paper only.
INSTANTIATE_TEST_SUITE_P(
    NumeriRelativi, TestiDelRecord,
    testing::Values(
        TestiAttesi{
            R"({"formato":1,"tipo":"numeri-relativi","sottotipo":83,"numeri":{"primo":7,"secondo":-3}})",
            "(7)   +   (-3)",
            "(+7) + (−3)",
            "7 più meno 3",
            "4",
            "+4",
            "4",
            {"4"}},
        TestiAttesi{
            R"({"formato":1,"tipo":"numeri-relativi","sottotipo":68,"numeri":{"primo":-2,"secondo":-5}})",
            "(-2)   -   (-5)",
            "(−2) − (−5)",
            "meno 2 meno meno 5",
            "3",
            "+3",
            "3",
            {"3"}},
        TestiAttesi{
            R"({"formato":1,"tipo":"numeri-relativi","sottotipo":77,"numeri":{"primo":4,"secondo":-3}})",
            "(4)   x   (-3)",
            "(+4) · (−3)",
            "4 per meno 3",
            "-12",
            "−12",
            "meno 12",
            {"-12"}},
        // The dividend is the product of the two numbers kept.
        TestiAttesi{
            R"({"formato":1,"tipo":"numeri-relativi","sottotipo":81,"numeri":{"quoziente":-2,"divisore":-5}})",
            "(10)   :   (-5)",
            "(+10) : (−5)",
            "10 diviso meno 5",
            "-2",
            "−2",
            "meno 2",
            {"-2"}},
        TestiAttesi{
            R"({"formato":1,"tipo":"numeri-relativi","sottotipo":80,"numeri":{"base":-3,"esponente":2}})",
            "(-3)²",
            "(−3)<sup>2</sup>",
            "meno 3, al quadrato",
            "9",
            "+9",
            "9",
            {"9"}},
        TestiAttesi{
            R"({"formato":1,"tipo":"numeri-relativi","sottotipo":80,"numeri":{"base":-10,"esponente":0}})",
            "(-10)⁰",
            "(−10)<sup>0</sup>",
            "meno 10, elevato alla 0",
            "1",
            "+1",
            "1",
            {"1"}}));

// The numbers are written in the order of the record, not sorted: 30, 12, 18, 48. Since 11 and 45
// share no factor, their m.c.m. is the product, 495.
INSTANTIATE_TEST_SUITE_P(
    MinimoMassimo, TestiDelRecord,
    testing::Values(
        TestiAttesi{R"({"formato":1,"tipo":"mcm","sottotipo":0,"numeri":{"elenco":[12,18]}})",
                    "12          18",
                    "m.c.m.(12, 18)",
                    "minimo comune multiplo di 12 e 18",
                    "36",
                    "36",
                    "36",
                    {"36"}},
        // The largest result any question asks for.
        TestiAttesi{R"({"formato":1,"tipo":"mcm","sottotipo":0,"numeri":{"elenco":[11,45]}})",
                    "11          45",
                    "m.c.m.(11, 45)",
                    "minimo comune multiplo di 11 e 45",
                    "495",
                    "495",
                    "495",
                    {"495"}},
        TestiAttesi{R"({"formato":1,"tipo":"mcd","sottotipo":0,"numeri":{"elenco":[30,12,18,48]}})",
                    "30          12          18          48",
                    "M.C.D.(30, 12, 18, 48)",
                    "massimo comun divisore di 30, 12, 18 e 48",
                    "6",
                    "6",
                    "6",
                    {"6"}}));

// The right answer as typed is right; a near miss is wrong, a missing field missing:
// the fields are in the panel's order.
struct RispostaData {
    const char* json;
    // Text exactly as typed, spaces included, since trimming is part of what is judged.
    QStringList campi;
    Esito::Tipo esito;
};

class RispostaDelRecord : public testing::TestWithParam<RispostaData> {};

TEST_P(RispostaDelRecord, SiGiudicaComeNelPannello) {
    const DomandaRegistrata domanda = Letta(GetParam().json);
    // The answer is built from the typed fields, with its second member left empty. Only the kind
    // of verdict is compared.
    EXPECT_EQ(DescrittoreDel(domanda.tipo).servizi->verifica(domanda, {GetParam().campi, {}}).tipo,
              GetParam().esito)
        << GetParam().json << " " << GetParam().campi.join(QLatin1Char('|')).toStdString();
}

void PrintTo(const RispostaData& caso, std::ostream* uscita) {
    *uscita << caso.json << " " << caso.campi.join(QLatin1Char('|')).toStdString();
}

// The expected result is 2⁷, so the right fields are 2 and then 7.
constexpr const char* PotenzaDueAllaSette =
    R"({"formato":1,"tipo":"potenze","sottotipo":1,"numeri":{"schema":8,"a":2,"b":3,"m":5,"n":2,"p":0}})";
constexpr const char* SetteMenoTre =
    R"({"formato":1,"tipo":"numeri-relativi","sottotipo":83,"numeri":{"primo":7,"secondo":-3}})";
constexpr const char* Mcm36 =
    R"({"formato":1,"tipo":"mcm","sottotipo":0,"numeri":{"elenco":[12,18]}})";

// Outer spaces are ignored, and a field of spaces alone counts as missing. One empty field makes
// the whole answer missing, even when the other is right. Swapping base and exponent is wrong.
// Strictness depends on the type: "4,0" is accepted for 4, while "036" is refused for 36.
INSTANTIATE_TEST_SUITE_P(
    Numeri, RispostaDelRecord,
    testing::Values(RispostaData{PotenzaDueAllaSette, {" 2 ", "7"}, Esito::Tipo::Giusta},
                    RispostaData{PotenzaDueAllaSette, {"7", "2"}, Esito::Tipo::Sbagliata},
                    RispostaData{PotenzaDueAllaSette, {"2", ""}, Esito::Tipo::Mancante},
                    RispostaData{PotenzaDueAllaSette, {"", "7"}, Esito::Tipo::Mancante},
                    RispostaData{SetteMenoTre, {"4,0"}, Esito::Tipo::Giusta},
                    RispostaData{SetteMenoTre, {"-4"}, Esito::Tipo::Sbagliata},
                    RispostaData{SetteMenoTre, {" "}, Esito::Tipo::Mancante},
                    RispostaData{Mcm36, {"036"}, Esito::Tipo::Sbagliata},
                    RispostaData{Mcm36, {" 36 "}, Esito::Tipo::Giusta}));

// The sub-kind is a bare number turned into text by the preprocessor; the numbers must be a string
// literal, because the pieces are joined as adjacent literals. The commas inside the raw string do
// not split the macro's arguments.
#define POTENZE(sottotipo, numeri) \
    R"({"formato":1,"tipo":"potenze","sottotipo":)" #sottotipo R"(,"numeri":{)" numeri "}}"

// Limits depend on sub-kind and form: «schema» reaches 5 in sub-kind 0 and 10 in sub-kind 1.
// Differences must stay above zero: form 7 with 5, 3, 2 leaves 0. In form 2, a = 5, m = 5, n = 3
// is accepted above with p = 7 but not with p = 5: as written a equals m, and with the exponents
// exchanged n equals p.
INSTANTIATE_TEST_SUITE_P(
    Potenze, DomandeRifiutate,
    testing::Values(
        RecordRotto{POTENZE(0, R"("schema":7,"a":2,"b":3,"m":5,"n":2,"p":0)"),
                    "«schema» vale 7, fuori da 1…5"},
        RecordRotto{POTENZE(1, R"("schema":0,"a":2,"b":3,"m":5,"n":2,"p":0)"),
                    "«schema» vale 0, fuori da 1…10"},
        RecordRotto{POTENZE(2, R"("schema":1,"a":2,"b":3,"m":5,"n":2,"p":0)"), "sottotipo 2"},
        RecordRotto{POTENZE(0, R"("schema":1,"a":20,"b":3,"m":5,"n":2,"p":0)"), "«a» vale 20"},
        RecordRotto{POTENZE(0, R"("schema":4,"a":10,"b":3,"m":5,"n":2,"p":0)"),
                    "«a» vale 10, fuori da 1…9"},
        RecordRotto{POTENZE(1, R"("schema":8,"a":2,"b":1,"m":5,"n":2,"p":0)"),
                    "«b» vale 1, fuori da 2…10"},
        RecordRotto{POTENZE(0, R"("schema":1,"a":2,"b":3,"m":12,"n":2,"p":0)"), "«m» vale 12"},
        RecordRotto{POTENZE(0, R"("schema":1,"a":2,"b":3,"m":5,"n":2,"p":-1)"), "«p» vale -1"},
        RecordRotto{POTENZE(0, R"("schema":1,"a":2,"b":2,"m":5,"n":3,"p":0)"),
                    "le basi a e b sono uguali"},
        RecordRotto{POTENZE(0, R"("schema":1,"a":2,"b":3,"m":5,"n":5,"p":0)"),
                    "gli esponenti m e n sono uguali"},
        RecordRotto{POTENZE(0, R"("schema":3,"a":2,"b":3,"m":5,"n":4,"p":4)"),
                    "gli esponenti n e p sono uguali"},
        RecordRotto{POTENZE(0, R"("schema":4,"a":5,"b":3,"m":5,"n":4,"p":0)"),
                    "la base a è uguale all'esponente m"},
        RecordRotto{POTENZE(0, R"("schema":2,"a":2,"b":3,"m":4,"n":5,"p":0)"),
                    "nella forma 2 l'esponente m non supera n"},
        // Neither order of m and n keeps both rules of the draw.
        RecordRotto{POTENZE(0, R"("schema":2,"a":5,"b":3,"m":5,"n":3,"p":5)"),
                    "nella forma 2 a o p"},
        RecordRotto{POTENZE(0, R"("schema":5,"a":12,"b":5,"m":3,"n":4,"p":0)"), "nella forma 5"},
        RecordRotto{POTENZE(0, R"("schema":5,"a":4,"b":2,"m":3,"n":4,"p":0)"), "nella forma 5"},
        RecordRotto{POTENZE(0, R"("schema":5,"a":6,"b":1,"m":3,"n":4,"p":0)"), "nella forma 5"},
        RecordRotto{POTENZE(1, R"("schema":6,"a":2,"b":3,"m":1,"n":3,"p":4)"),
                    "nella forma 6 m + n non supera p"},
        RecordRotto{POTENZE(1, R"("schema":7,"a":2,"b":3,"m":5,"n":3,"p":2)"),
                    "nella forma 7 m − n − p"},
        RecordRotto{POTENZE(1, R"("schema":8,"a":2,"b":3,"m":4,"n":5,"p":0)"),
                    "nella forma 8 m non supera n"},
        RecordRotto{POTENZE(1, R"("schema":10,"a":2,"b":3,"m":7,"n":4,"p":3)"),
                    "nella forma 10 m − n − p"},
        RecordRotto{POTENZE(0, R"("schema":1,"a":1e300,"b":3,"m":5,"n":2,"p":0)"), "«a»"},
        RecordRotto{POTENZE(0, R"("schema":1,"a":"2","b":3,"m":5,"n":2,"p":0)"),
                    "«a» non è un numero intero"},
        RecordRotto{POTENZE(0, R"("schema":1,"a":2,"b":3,"m":5,"n":2)"), "«p»"}));

// Takes its arguments as POTENZE does; only the type differs, and the two closing braces are
// separate literals that join into the same ending.
#define RELATIVI(sottotipo, numeri)                                                            \
    R"({"formato":1,"tipo":"numeri-relativi","sottotipo":)" #sottotipo R"(,"numeri":{)" numeri \
    "}"                                                                                        \
    "}"

// Zero lies inside the range of the first number and of the quotient, so it has a refusal of its
// own. 2147483648 is one more than a 32-bit int holds and counts as not an integer. (-10)² is 100
// and is refused, while (-10)⁰ = 1 is accepted above. Fields of another operation do not help: a
// sum with quotient and divisor is refused for «primo».
INSTANTIATE_TEST_SUITE_P(
    NumeriRelativi, DomandeRifiutate,
    testing::Values(
        RecordRotto{RELATIVI(83, R"("primo":0,"secondo":-3)"), "il primo numero è 0"},
        RecordRotto{RELATIVI(68, R"("primo":10,"secondo":-3)"), "«primo» vale 10, fuori da -10…9"},
        RecordRotto{RELATIVI(77, R"("primo":4,"secondo":3)"), "«secondo» vale 3, fuori da -10…-1"},
        RecordRotto{RELATIVI(83, R"("primo":4,"secondo":0)"), "«secondo» vale 0"},
        RecordRotto{RELATIVI(83, R"("primo":2147483648,"secondo":-3)"),
                    "«primo» non è un numero intero"},
        RecordRotto{RELATIVI(83, R"("quoziente":2,"divisore":-3)"), "«primo»"},
        RecordRotto{RELATIVI(81, R"("quoziente":3,"divisore":-3)"), "«quoziente» vale 3"},
        RecordRotto{RELATIVI(81, R"("quoziente":0,"divisore":-3)"), "il quoziente è 0"},
        RecordRotto{RELATIVI(81, R"("quoziente":2,"divisore":0)"), "«divisore» vale 0"},
        RecordRotto{RELATIVI(80, R"("base":-10,"esponente":2)"), "la potenza vale 100 o più"},
        RecordRotto{RELATIVI(80, R"("base":-2,"esponente":3)"), "«esponente» vale 3"},
        RecordRotto{RELATIVI(80, R"("base":2,"esponente":2)"), "«base» vale 2"},
        RecordRotto{RELATIVI(88, R"("primo":7,"secondo":-3)"), "sottotipo 88"},
        RecordRotto{RELATIVI(0, R"("primo":7,"secondo":-3)"), "sottotipo 0"}));

// Unlike the two macros above, the type is passed as a quoted literal and the sub-kind is fixed at
// 0. The list brings its own brackets, which lets a case put a bare number in its place.
#define ELENCO(tipo, elenco) \
    R"({"formato":1,"tipo":")" tipo R"(","sottotipo":0,"numeri":{"elenco":)" elenco "}}"

// The limit on the m.c.m. lies between 495, accepted above, and 11·46 = 506. The M.C.D. is that of
// the whole list: 12 and 18 share 6, but 35 brings it down to 1. A fraction such as 18.5 gets the
// same refusal as a number out of range.
INSTANTIATE_TEST_SUITE_P(
    MinimoMassimo, DomandeRifiutate,
    testing::Values(RecordRotto{ELENCO("mcm", "[12]"), "«elenco» ha 1 numeri, non da 2 a 4"},
                    RecordRotto{ELENCO("mcd", "[12,18,24,30,36]"), "«elenco» ha 5 numeri"},
                    RecordRotto{ELENCO("mcm", "[7,12]"), "fuori da 8…50"},
                    RecordRotto{ELENCO("mcd", "[12,51]"), "fuori da 8…50"},
                    RecordRotto{ELENCO("mcd", "[12,18.5]"), "fuori da 8…50"},
                    RecordRotto{ELENCO("mcm", "12"), "«elenco» non è un elenco"},
                    RecordRotto{ELENCO("mcm", "[12,18,12]"), "i numeri non sono tutti diversi"},
                    RecordRotto{ELENCO("mcm", "[11,46]"), "il m.c.m. vale 506"},
                    RecordRotto{ELENCO("mcm", "[47,49,50]"), "il m.c.m. vale 115150"},
                    RecordRotto{ELENCO("mcd", "[8,9]"), "il M.C.D. vale 1"},
                    RecordRotto{ELENCO("mcd", "[12,18,35]"), "il M.C.D. vale 1"}));

}  // namespace

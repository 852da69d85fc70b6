/*
 * Checks the worked solution of the unit conversions without rounding, by comparing numbers as
 * significant digits with a power of ten. Esatto reads such a pair from written text, and the
 * parameterized test uses it on ten thousand questions per unit to tie together the shown
 * quantity, the ladder of prefixes, the factor, the result and the text of the last step. Domanda
 * fills in a question by hand for the tests that compare whole sentences, written and spoken. The
 * last test covers the two helpers that turn a double into such a pair and the pair into Italian
 * notation.
 */
#include <gtest/gtest.h>

#include <set>

#include "PassaggiLeggibili.h"
#include "exercises/SoluzioneEquivalenze.h"
#include "support/AmbienteProva.h"
#include "toolkit/Casuale.h"
#include "toolkit/Testi.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}
// Prints the pair as digits and exponent, so {"25", -3} appears in a failure as 25E-3.
static void PrintTo(const NumeroDecimale& numero, std::ostream* uscita) {
    *uscita << numero.cifre.toStdString() << "E" << numero.esponente;
}

namespace {

// A number written in decimal digits, comma or point, perhaps in exponent form
// ("0,025", "5000", "2,5E-06"), read digit by digit into its significant digits and a
// power of ten: no binary value in between.
NumeroDecimale Esatto(QString testo) {
    // Brings equal values to one form, so that == on the pairs compares the values: "0,50" and
    // "0,5" both give 5 with exponent -1.
    testo = testo.trimmed();
    int esponente = 0;
    const qsizetype e = testo.indexOf('E', 0, Qt::CaseInsensitive);
    // The exponent is taken off first, so that the count of decimals below sees only the digits:
    // "2,5E-06" leaves "2,5" with -6.
    if (e >= 0) {
        esponente = testo.mid(e + 1).toInt();
        testo.truncate(e);
    }
    testo.replace(',', '.');
    const qsizetype punto = testo.indexOf('.');
    if (punto >= 0) {
        // Each digit after the point lowers the exponent by one: "2,5" with -6 becomes 25 with -7.
        // The count must be made before the point is removed.
        esponente -= static_cast<int>(testo.size() - punto - 1);
        testo.remove(punto, 1);
    }
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    const qsizetype primaCifra = testo.indexOf(nonZero);
    // No digit from 1 to 9 means the value is zero, which has no significant digits to keep.
    if (primaCifra < 0) {
        return {};
    }
    // Zeros in front can go without touching the exponent, because the decimals have already been
    // counted: "0,025" is 0025 with -3 here and becomes 25 with -3.
    testo.remove(0, primaCifra);
    // Zeros at the end do carry value, so each one dropped is given back to the exponent: 5000
    // becomes 5 with exponent 3.
    const qsizetype zeri = testo.size() - 1 - testo.lastIndexOf(nonZero);
    testo.chop(zeri);
    return {testo, esponente + static_cast<int>(zeri)};
}

// Serves the tests with written cases; the fixture after it adds the unit as a parameter, so the
// bulk test runs once for each.
class EquivalenzeSoluzione : public ConSorgenteFissa {};
class EquivalenzeSoluzionePerMisura : public ConSorgenteFissa,
                                      public ::testing::WithParamInterface<std::int16_t> {};

// Over ten thousand questions of a unit: the quantity is the one the question
// shows, the result is that quantity with the comma moved by the steps times the
// powers of ten of one step, exactly, equal to the value the record expects and right
// for the panel's check; the ladder goes one prefix at a time from the given unit to
// the asked one, and the factor is the value of a step taken once per step.
TEST_P(EquivalenzeSoluzionePerMisura, OgniPassaggioTornaSuDiecimilaDomande) {
    // Powers of ten in one step of the ladder, indexed by the unit like valoriPasso below, which
    // holds the same steps as plain values. The two must agree: 2 places go with 100 for surfaces,
    // 3 with 1000 for volumes.
    const int passi[] = {1, 1, 1, 2, 3};
    const int valoriPasso[] = {10, 10, 10, 100, 1000};
    const std::int16_t misura = GetParam();
    Equivalenze equivalenze;
    std::set<bool> versi;
    for (int n = 0; n < 10000; ++n) {
        const DomandaConversione d = equivalenze.CreaEsercizioConversioneUnita(sorgente, misura);
        SCOPED_TRACE(d.testo.toStdString());
        const PassiConversione p = PassiDellaConversione(d);
        const int passo = passi[misura];
        // Reads the quantity from the text of the question, up to the first space, and not from
        // its double, so the check starts from the digits the pupil sees.
        const NumeroDecimale mostrata = Esatto(d.testo.trimmed().section(' ', 0, 0));
        // The digits stay and only the exponent moves. From dm² to cm² it grows by (-1 + 2) · 2 =
        // 2, so 3 becomes 300; from mg to dag it changes by (-3 - 1) · 1 = -4, so 0,025 becomes
        // 0,0000025.
        const NumeroDecimale atteso{
            mostrata.cifre, mostrata.esponente + (d.potenzaPartenza - d.potenzaArrivo) * passo};
        ASSERT_EQ(p.quantita, mostrata);
        ASSERT_EQ(p.risultato, atteso);
        ASSERT_EQ(Esatto(d.atteso), atteso) << d.atteso.toStdString();

        ASSERT_EQ(p.scala.front(), d.potenzaPartenza);
        ASSERT_EQ(p.scala.back(), d.potenzaArrivo);
        // Neighbouring rungs differ by one prefix, up or down. A detour would still pass here, but
        // it would add steps and so enlarge the factor, which the check of the result further down
        // would not accept.
        for (std::size_t i = 1; i < p.scala.size(); ++i) {
            ASSERT_EQ(std::abs(p.scala[i] - p.scala[i - 1]), 1);
        }
        ASSERT_EQ(p.passi + 1, static_cast<int>(p.scala.size()));
        ASSERT_EQ(p.valorePasso, valoriPasso[misura]);
        // Going from a larger unit to a smaller one multiplies, and the opposite direction
        // divides.
        ASSERT_EQ(p.siMoltiplica, d.potenzaPartenza > d.potenzaArrivo);
        ASSERT_EQ(p.posti, p.passi * passo);
        // Six steps of 1000, as from km³ to mm³, make 10 to the 18th: too much for an int of 32
        // bits, but still within a long long.
        long long fattore = 1;
        long long potenzaDiDieci = 1;
        for (int i = 0; i < p.passi; ++i) {
            fattore *= p.valorePasso;
        }
        for (int i = 0; i < p.posti; ++i) {
            potenzaDiDieci *= 10;
        }
        // The factor is reached in two ways, by the value of a step and by the places of the
        // comma: two steps of 100 and four places both give 10000.
        ASSERT_EQ(fattore, potenzaDiDieci);
        ASSERT_EQ(p.fattore, Esatto(QString::number(fattore)));
        // quantity · factor = result, or quantity : factor = result.
        const int spostamento = p.siMoltiplica ? p.fattore.esponente : -p.fattore.esponente;
        ASSERT_EQ((NumeroDecimale{p.quantita.cifre, p.quantita.esponente + spostamento}),
                  p.risultato);
        versi.insert(p.siMoltiplica);

        // The result must be in the notation taught to the pupil, with a comma and no exponent,
        // must read back as the same exact value, and must be accepted as an answer by the check
        // of the exercise.
        const QString scritto = ScritturaDecimale(p.risultato);
        ASSERT_FALSE(scritto.contains('E') || scritto.contains('.')) << scritto.toStdString();
        ASSERT_EQ(Esatto(scritto), atteso);
        EXPECT_TRUE(VerificaConversione(d, scritto).Giusta()) << scritto.toStdString();

        const Soluzione soluzione = SoluzioneConversione(d);
        // The ladder, the number of steps with the factor, the movement of the comma, and the
        // result.
        ASSERT_EQ(soluzione.passaggi.size(), 4u);
        const QString unita =
            PrefissoMisura(static_cast<std::int16_t>(d.potenzaArrivo)) + UnitaDellaMisura(misura);
        // Shown grouped by thousands, with a thin space that never breaks.
        QString raggruppato = scritto;
        // Length of the whole part, which is the entire text when there is no comma. The digits
        // after the comma are never grouped.
        const qsizetype virgola = scritto.contains(',') ? scritto.indexOf(',') : scritto.size();
        // Grouping starts at five digits: 5000 stays as it is, 10000 is split.
        if (virgola >= 5) {
            // Goes from right to left, so an insertion does not shift the positions still to be
            // visited, and stops before 0 to avoid a leading space. With seven digits the spaces
            // go in at 4 and then at 1.
            for (qsizetype i = virgola - 3; i > 0; i -= 3) {
                raggruppato.insert(i, QChar(0x202f));
            }
        }
        EXPECT_TRUE(soluzione.passaggi.back().testo.endsWith(" = " + raggruppato + ' ' + unita))
            << soluzione.passaggi.back().testo.toStdString();
        // The spoken form carries the number without the grouping spaces.
        EXPECT_TRUE(soluzione.passaggi.back().lettura.contains(" uguale " + scritto + ' '))
            << soluzione.passaggi.back().lettura.toStdString();
        ControllaLetture(soluzione);
    }
    // Both multiplications and divisions must have come up among the questions of the unit.
    EXPECT_EQ(versi.size(), 2u);
}

// The unit is used as an index into the two arrays of the test, so a unit added here needs an
// entry in both.
INSTANTIATE_TEST_SUITE_P(OgniMisura, EquivalenzeSoluzionePerMisura,
                         ::testing::Values(Misura::Metro, Misura::Grammo, Misura::Litro,
                                           Misura::MetroQuadrato, Misura::MetroCubo));

// Sets just the four fields the solution is built from. The text and the expected answer stay
// unset, so such a question does not suit the checks of the bulk test that read them.
DomandaConversione Domanda(std::int16_t misura, int partenza, int arrivo, double quantita) {
    DomandaConversione domanda;
    domanda.tipoMisura = misura;
    domanda.potenzaPartenza = partenza;
    domanda.potenzaArrivo = arrivo;
    domanda.quantita = quantita;
    return domanda;
}

TEST_F(EquivalenzeSoluzione, LaScalaIPassiLaVirgolaEIlRisultato) {
    struct Caso {
        DomandaConversione domanda;
        const char* titolo;
        std::vector<QString> testi;
    };
    // The cases vary the unit, the direction and the movement of the comma. 250 : 100 = 2,5 finds
    // enough digits and needs no added zeros, while 0,025 : 10000 runs out of them; a ladder with
    // a single step also changes the verb to "c'è".
    const Caso casi[] = {
        {Domanda(Misura::Metro, 3, 0, 5),
         "Completa l'equivalenza: 5 km = … m",
         {"La scala dei prefissi da km a m: km → hm → dam → m.",
          "Da km a m ci sono 3 passi. Ogni passo vale 10, quindi si moltiplica per "
          "10 · 10 · 10 = 1000.",
          // A whole number has no comma to move.
          "Si passa a un'unità più piccola: il numero diventa più grande; è un numero intero, "
          "quindi si scrivono 3 zeri alla sua destra.",
          "5 · 1000 = 5000, quindi 5 km = 5000 m"}},
        // Past the whole part the comma leaves zeros after it.
        {Domanda(Misura::Grammo, -3, 1, 0.025),
         "Completa l'equivalenza: 0,025 mg = … dag",
         {"La scala dei prefissi da mg a dag: mg → cg → dg → g → dag.",
          "Da mg a dag ci sono 4 passi. Ogni passo vale 10, quindi si divide per "
          "10 · 10 · 10 · 10 = 10\u202f000.",
          "Si passa a un'unità più grande: il numero diventa più piccolo e la virgola si "
          "sposta di 4 posti verso sinistra, scrivendo gli zeri che servono.",
          "0,025 : 10\u202f000 = 0,0000025, quindi 0,025 mg = 0,0000025 dag"}},
        {Domanda(Misura::MetroQuadrato, -1, -2, 3),
         "Completa l'equivalenza: 3 dm² = … cm²",
         {"La scala dei prefissi da dm² a cm²: dm² → cm².",
          "Da dm² a cm² c'è 1 passo. Nelle misure di superficie ogni passo vale 100, quindi si "
          "moltiplica per 100.",
          "Si passa a un'unità più piccola: il numero diventa più grande; è un numero intero, "
          "quindi si scrivono 2 zeri alla sua destra.",
          "3 · 100 = 300, quindi 3 dm² = 300 cm²"}},
        // The decimals are enough: no zero to write.
        {Domanda(Misura::MetroCubo, 0, -1, 2.125),
         "Completa l'equivalenza: 2,125 m³ = … dm³",
         {"La scala dei prefissi da m³ a dm³: m³ → dm³.",
          "Da m³ a dm³ c'è 1 passo. Nelle misure di volume ogni passo vale 1000, quindi si "
          "moltiplica per 1000.",
          "Si passa a un'unità più piccola: il numero diventa più grande e la virgola si "
          "sposta di 3 posti verso destra.",
          "2,125 · 1000 = 2125, quindi 2,125 m³ = 2125 dm³"}},
        {Domanda(Misura::Litro, -2, 0, 250),
         "Completa l'equivalenza: 250 cl = … l",
         {"La scala dei prefissi da cl a l: cl → dl → l.",
          "Da cl a l ci sono 2 passi. Ogni passo vale 10, quindi si divide per 10 · 10 = 100.",
          "Si passa a un'unità più grande: il numero diventa più piccolo e la virgola si "
          "sposta di 2 posti verso sinistra.",
          "250 : 100 = 2,5, quindi 250 cl = 2,5 l"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.titolo);
        const Soluzione soluzione = SoluzioneConversione(caso.domanda);
        EXPECT_EQ(soluzione.titolo, QString::fromUtf8(caso.titolo));
        // The four steps are compared as a whole list, so a missing, added or moved step fails as
        // well as a changed word.
        EXPECT_EQ(Testi(soluzione), caso.testi);
    }
}

TEST_F(EquivalenzeSoluzione, LaLetturaNominaLeUnita) {
    // Two steps of 100 make 10000 and move the comma by four places, so 100 becomes 0,01. In the
    // spoken form the arrows of the ladder turn into commas and the symbols into full unit names.
    EXPECT_EQ(Letture(SoluzioneConversione(Domanda(Misura::MetroQuadrato, 0, 2, 100))),
              (std::vector<QString>{
                  "La scala dei prefissi da metri quadrati a ettometri quadrati: metri quadrati, "
                  "decametri quadrati, ettometri quadrati.",
                  "Da metri quadrati a ettometri quadrati ci sono 2 passi. Nelle misure di "
                  "superficie ogni passo vale 100, quindi si divide per 100 per 100 uguale 10000.",
                  "Si passa a un'unità più grande: il numero diventa più piccolo e la virgola si "
                  "sposta di 4 posti verso sinistra, scrivendo gli zeri che servono.",
                  // One of a unit is said in the singular.
                  "100 diviso 10000 uguale 0,01, quindi 100 metri quadrati uguale 0,01 ettometri "
                  "quadrati"}));
    // The result is exactly 1, so the asked unit is named in the singular while the given one
    // stays plural.
    EXPECT_EQ(Letture(SoluzioneConversione(Domanda(Misura::Metro, -2, 0, 100))).back(),
              "100 diviso 100 uguale 1, quindi 100 centimetri uguale 1 metro");
    // The spoken title says "in" where the written one has the equals sign and the dots to fill.
    EXPECT_EQ(SoluzioneConversione(Domanda(Misura::MetroQuadrato, 0, 2, 100)).letturaTitolo,
              "Completa l'equivalenza: 100 metri quadrati in ettometri quadrati");
    EXPECT_EQ(SoluzioneConversione(Domanda(Misura::Metro, 3, 0, 1)).letturaTitolo,
              "Completa l'equivalenza: 1 chilometro in metri");
}

TEST_F(EquivalenzeSoluzione, IDecimaliSiScrivonoConLaVirgolaSenzaEsponente) {
    // The comma falls before the digits, among them or nowhere, depending on the exponent: 25 with
    // -7 needs five zeros after the comma, 2125 with -3 needs none, and 1 with 14 is written out
    // with all its zeros.
    const std::pair<NumeroDecimale, const char*> casi[] = {
        {{"25", -3}, "0,025"}, {{"25", -7}, "0,0000025"},      {{"5", 3}, "5000"},
        {{"25", -1}, "2,5"},   {{"1", 14}, "100000000000000"}, {{"2125", -3}, "2,125"},
        {{"0", 0}, "0"},
    };
    for (const auto& [numero, scritto] : casi) {
        EXPECT_EQ(ScritturaDecimale(numero), scritto);
    }
    // The shortest decimal that reads back as the value: what the question shows.
    EXPECT_EQ(DecimaleDi(0.025), (NumeroDecimale{"25", -3}));
    // 9,2 has no exact binary form, yet the pair must hold 92 with -1 and not the long expansion
    // of the stored double.
    EXPECT_EQ(DecimaleDi(92 / 10.0), (NumeroDecimale{"92", -1}));
    // Zeros at the end go into the exponent, as in Esatto, so pairs from the two sources can be
    // compared directly.
    EXPECT_EQ(DecimaleDi(10000), (NumeroDecimale{"1", 4}));
    EXPECT_EQ(DecimaleDi(0.001), (NumeroDecimale{"1", -3}));
}

}  // namespace

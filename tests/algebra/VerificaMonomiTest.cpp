/*
 * Pins down the monomial answer grid from the bottom up: box numbering and key filtering, then
 * number reading, then the judging of a filled grid. VerificaMonomi reports a missing box, chosen
 * by sub-kind, before it gives any right or wrong verdict, while GiudicaMonomi is called where
 * only the comparison of terms matters. Solutions and answers are written as short strings, one
 * per monomial, which SoluzioneDiTermini and Griglia turn into the real structures. The tests
 * share no state; each builds its own questions and grids.
 */
#include "algebra/VerificaMonomi.h"

#include <gtest/gtest.h>

#include <vector>

#include "GrigliaPerTest.h"

namespace {

using enum RuoloCasella;

// Control keys travel in the same int as characters, so one table can mix these codes with '+' or
// 'a'.
constexpr int Invio = 13;
constexpr int Indietro = 8;

struct CasoTasto {
    RuoloCasella ruolo;
    int codice;
    TastoGriglia effetto;
};

// One string is one monomial: sign, coefficient, then letters with an optional ^exponent. "_"
// leaves a box empty, so "+_ a" has a sign and a letter but no coefficient, and three "_" entries
// reach the fourth monomial.
struct CasoVerifica {
    const char* descrizione;
    QStringList soluzione;
    QStringList risposta;
    bool giusta;
};

// Sets only the sub-kind and the solution. The domandaGrado flag is not derived from tipo here, so
// a test that needs the degree layout must set it itself.
DomandaMonomi Domanda(std::int16_t tipo, const QStringList& soluzione) {
    DomandaMonomi domanda;
    domanda.TipoMonomio = tipo;
    domanda.soluzione = SoluzioneDiTermini(soluzione);
    return domanda;
}

}  // namespace

// Boxes count from 1, ten to a monomial: sign, coefficient, four letters, four exponents. Monomial
// 3 therefore starts at 21, its fourth letter is 20 + 2 + 4 = 26 and the matching exponent lies
// four boxes further, at 30.
TEST(MonomiGriglia, RuoloEPosizioneDelleCaselle) {
    EXPECT_EQ(RuoloDellaCasella(1), Segno);
    EXPECT_EQ(RuoloDellaCasella(12), Coefficiente);
    EXPECT_EQ(RuoloDellaCasella(23), Lettera);
    EXPECT_EQ(RuoloDellaCasella(36), Lettera);
    EXPECT_EQ(RuoloDellaCasella(37), Esponente);
    EXPECT_EQ(RuoloDellaCasella(40), Esponente);
    EXPECT_EQ(CasellaLettera(3, 4), 26);
    EXPECT_EQ(CasellaEsponente(3, 4), 30);

    // Two monomials of three letters: in each block of ten the fourth letter and its exponent stay
    // hidden, which removes 6 and 10, then 16 and 20. The array is indexed by box number, so entry
    // 0 is not read.
    const auto mostrate = CaselleMostrate(2, 3);
    std::vector<int> quali;
    for (int i = 1; i <= NumeroCaselle; ++i) {
        if (mostrate[static_cast<std::size_t>(i)]) {
            quali.push_back(i);
        }
    }
    EXPECT_EQ(quali, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19}));
}

TEST(MonomiGriglia, FiltroDeiTastiCasellaPerCasella) {
    constexpr TastoGriglia passa{};
    constexpr TastoGriglia scarta{.scarta = true};
    // Enter never reaches the box as a character: it is dropped and turned into a move to the next
    // one.
    constexpr TastoGriglia avanti{.scarta = true, .tab = true};
    // The box is emptied and the key still goes through, so the new character replaces the old one
    // instead of joining it.
    constexpr TastoGriglia alPosto{.svuota = true};
    const std::vector<CasoTasto> casi = {
        // Sign: "+" and "-" replace what the box held, Backspace empties it, Enter keeps it.
        {Segno, '+', alPosto},
        {Segno, '-', alPosto},
        {Segno, Indietro, {.scarta = true, .svuota = true}},
        {Segno, Invio, avanti},
        {Segno, '5', scarta},
        {Segno, 'a', scarta},
        {Segno, ' ', scarta},
        // Coefficient: everything as typed; Enter moves on.
        {Coefficiente, '7', passa},
        {Coefficiente, 'x', passa},
        {Coefficiente, ',', passa},
        {Coefficiente, Indietro, passa},
        {Coefficiente, Invio, avanti},
        // Letter: one character, small; digits, ":" and Backspace dropped; Enter keeps it.
        {Lettera, 'b', alPosto},
        {Lettera, 'A', {.svuota = true, .carattere = 'a'}},
        {Lettera, 'Z', {.svuota = true, .carattere = 'z'}},
        {Lettera, '0', scarta},
        {Lettera, '9', scarta},
        {Lettera, ':', scarta},
        {Lettera, ';', alPosto},
        {Lettera, Indietro, scarta},
        {Lettera, Invio, avanti},
        // Exponent: digits, ":" and Backspace; everything else, Enter too, dropped.
        {Esponente, '0', passa},
        {Esponente, '9', passa},
        {Esponente, ':', passa},
        {Esponente, Indietro, passa},
        {Esponente, '/', scarta},
        {Esponente, ';', scarta},
        {Esponente, 'a', scarta},
        {Esponente, Invio, scarta},
    };
    // All four fields are compared for every row, so a field left out of a row is a demand too:
    // 'b' in a letter box must leave carattere at its default, while 'A' must set it to 'a'.
    for (const CasoTasto& caso : casi) {
        SCOPED_TRACE(testing::Message()
                     << "ruolo " << static_cast<int>(caso.ruolo) << ", tasto " << caso.codice);
        const TastoGriglia effetto = FiltroTastoMonomi(caso.ruolo, caso.codice);
        EXPECT_EQ(effetto.scarta, caso.effetto.scarta);
        EXPECT_EQ(effetto.svuota, caso.effetto.svuota);
        EXPECT_EQ(effetto.carattere, caso.effetto.carattere);
        EXPECT_EQ(effetto.tab, caso.effetto.tab);
    }
}

// Point and comma both mark decimals, and spaces are ignored even between digits, so "8 000" is
// 8000.
TEST(MonomiGriglia, NumeriScrittiPerInteroSoltanto) {
    EXPECT_EQ(ValoreScritto(QStringLiteral("03")), 3.0);
    EXPECT_EQ(ValoreScritto(QStringLiteral(" 3 ")), 3.0);
    EXPECT_EQ(ValoreScritto(QStringLiteral("3.0")), 3.0);
    EXPECT_EQ(ValoreScritto(QStringLiteral("3,0")), 3.0);
    EXPECT_EQ(ValoreScritto(QStringLiteral("3,5")), 3.5);
    EXPECT_EQ(ValoreScritto(QStringLiteral("8 000")), 8000.0);
    EXPECT_EQ(ValoreScritto(QStringLiteral("-2")), -2.0);
    // A number at the start is not enough: "5a" is not 5, and "3e2" is refused although common
    // parsers read it as 300. "3:" matters because the exponent filter lets ":" through.
    for (const char* testo : {"", " ", "5a", "3x", "a5", "+", "1.000.000", "3e2", "3:"}) {
        EXPECT_FALSE(ValoreScritto(QString::fromUtf8(testo))) << testo;
    }
}

TEST(MonomiVerifica, MancaLaRispostaSecondoIlSottotipo) {
    struct Caso {
        std::int16_t tipo;
        QStringList griglia;
        const char* titolo;  // "" when nothing is missing
        const char* messaggio;
    };
    const char* grado = "Inserire valore per il grado. ";
    const char* segno = "Inserire un segno nella prima casella. ";
    const char* coefficiente = "Inserire almeno un coefficiente. ";
    // Sub-kinds 3 and 4 look at the coefficient of the fourth monomial, which is why "+_" there is
    // still missing and "+5" is enough.
    std::vector<Caso> casi = {
        {3, {}, "Manca la risposta", grado},
        {4, {"_", "_", "_", "+_"}, "Manca la risposta", grado},
        {4, {"_", "_", "_", "+5"}, "", ""},
        // The first sign box is looked at before the first coefficient.
        {1, {"_3 a"}, "Manca il segno", segno},
        {5, {"+_ a"}, "Manca il coefficiente", coefficiente},
        // Only the first answer monomial.
        {8, {"+3 a", "_"}, "", ""},
        {12, {"+3 a"}, "", ""},
    };
    // An empty grid is never judged, whatever the sub-kind asks.
    for (std::int16_t tipo : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}) {
        // The sign is the message expected because its box is looked at first. Sub-kinds 3 and 4
        // stay out of this loop, since they ask for the degree instead.
        casi.push_back({tipo, {}, "Manca il segno", segno});
    }
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message()
                     << "tipo " << caso.tipo << ": " << caso.griglia.join('|').toStdString());
        GrigliaMonomi griglia = Griglia(caso.griglia);
        // A blank counts as empty.
        if (caso.griglia.isEmpty()) {
            // Boxes 1 and 32 are the first sign and the fourth coefficient, the ones these checks
            // read, so a test for an empty string without trimming would fail here.
            griglia.Testo(1) = QStringLiteral(" ");
            griglia.Testo(32) = QStringLiteral("  ");
        }
        const Esito esito = VerificaMonomi(Domanda(caso.tipo, {"+3 a"}), griglia);
        if (*caso.titolo == '\0') {
            // The verdict itself is left open: "+5" gets past the missing check, yet it does not
            // match the solution "+3 a".
            EXPECT_NE(esito.tipo, Esito::Tipo::Mancante);
            continue;
        }
        // Stops the whole test on failure, because title and message mean nothing for another kind
        // of outcome.
        ASSERT_EQ(esito.tipo, Esito::Tipo::Mancante);
        EXPECT_EQ(esito.titolo, QString::fromUtf8(caso.titolo));
        EXPECT_EQ(esito.messaggio, QString::fromUtf8(caso.messaggio));
        EXPECT_EQ(esito.icona, IconaMessaggio::Critica);
    }
}

// In a default grid the sign box is empty but not shown, so sub-kind 1 does not report it missing.
// The grid goes on to be judged and is wrong for lack of the term.
TEST(MonomiVerifica, UnaCasellaNascostaNonMancaMai) {
    GrigliaMonomi griglia;
    const Esito esito = VerificaMonomi(Domanda(1, {"+3 a"}), griglia);
    EXPECT_EQ(esito.tipo, Esito::Tipo::Sbagliata);
}

TEST(MonomiVerifica, TerminiELettereUnoAUno) {
    const QStringList t3a2b = {"+3 a^2 b"};
    // Terms and letters must pair off one to one in any order, so "+3 a" twice does not answer "+3
    // a" and "+2 b". Coefficients compare by value, exponents as text: 03 passes for 3, but 02
    // fails for 2. Exponent 1 is the exception, as empty, 1 and 01 all pass. A solution of "+0"
    // means that no term is left, and an empty grid answers it.
    const std::vector<CasoVerifica> casi = {
        {"letters in another order, exponent 1 left empty", t3a2b, {"+3 b a^2"}, true},
        {"exponent 1 written out", t3a2b, {"+3 a^2 b^1"}, true},
        {"exponent 1 written 01", t3a2b, {"+3 a^2 b^01"}, true},
        {"an extra monomial", t3a2b, {"+3 a^2 b", "+5 y"}, false},
        {"an extra letter", t3a2b, {"+3 a^2 b y"}, false},
        {"a letter missing", t3a2b, {"+3 a^2"}, false},
        {"the term twice", t3a2b, {"+3 a^2 b", "+3 a^2 b"}, false},
        {"the term in the last monomial", t3a2b, {"_", "_", "_", "+3 a^2 b"}, true},
        {"coefficient 03", t3a2b, {"+03 a^2 b"}, true},
        {"coefficient 3.0", t3a2b, {"+3.0 a^2 b"}, true},
        {"coefficient 3,5", t3a2b, {"+3,5 a^2 b"}, false},
        {"coefficient 3x", t3a2b, {"+3x a^2 b"}, false},
        {"exponent 02 is not 2", t3a2b, {"+3 a^02 b"}, false},
        {"exponent 2 for b", t3a2b, {"+3 a^2 b^2"}, false},
        {"the other sign", t3a2b, {"-3 a^2 b"}, false},
        {"an exponent beside an empty letter box", t3a2b, {"+3 a^2 b ^4"}, false},
        {"a blank letter box", t3a2b, {"+3 a^2 % b"}, true},
        {"a bare zero beside it is no term", t3a2b, {"+3 a^2 b", "-0"}, true},
        {"a zero with a letter is a term", t3a2b, {"+3 a^2 b", "+0 y"}, false},
        {"a sign alone is written", t3a2b, {"+3 a^2 b", "+_"}, false},
        {"an empty grid", t3a2b, {}, false},
        {"a letter twice", {"+3 a^2"}, {"+3 a^2 a^2"}, false},
        {"a letter twice instead of another", {"+3 a b"}, {"+3 a a"}, false},
        {"terms swapped", {"-2 x^3", "+4 y"}, {"+4 y", "-2 x^3"}, true},
        {"one term twice for two", {"+3 a", "+2 b"}, {"+3 a", "+3 a"}, false},
        {"coefficient 1 written", {"+1 a"}, {"+1 a"}, true},
        {"coefficient 1 left out", {"+1 a"}, {"+_ a"}, false},
        {"a degree: a number, no letter", {"+5"}, {"_", "_", "_", "+5"}, true},
        {"a degree with a letter after it", {"+5"}, {"_", "_", "_", "+5a"}, false},
        {"a place with letters and no coefficient is no term",
         {"_ a^2 b", "+3 x y"},
         {"+3 x y"},
         true},
        {"no term: empty grid", {"+0"}, {}, true},
        {"no term: +0", {"+0"}, {"+0"}, true},
        {"no term: -0 with blanks", {"+0"}, {"-00", " "}, true},
        {"no term: a term written", {"+0"}, {"+0", "+3 a"}, false},
        {"no term: 0a", {"+0"}, {"+0 a"}, false},
    };
    for (const CasoVerifica& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        // Calls the comparison directly, so an empty grid or a lone sign gets a verdict instead of
        // a request for the missing box.
        const Esito esito =
            GiudicaMonomi(SoluzioneDiTermini(caso.soluzione), Griglia(caso.risposta));
        EXPECT_EQ(esito.tipo, caso.giusta ? Esito::Tipo::Giusta : Esito::Tipo::Sbagliata);
    }
}

TEST(MonomiVerifica, ImpaginazioneDellaDomandaDiGrado) {
    DomandaMonomi domanda = Domanda(3, {"+4"});
    domanda.domandaGrado = true;
    GrigliaMonomi griglia = GrigliaDellaDomanda(domanda);
    // Only box 32, the fourth coefficient, is open to the pupil. The "+" waits in the hidden box
    // 31, so typing 4 is enough to match "+4".
    for (int i = 1; i <= NumeroCaselle; ++i) {
        EXPECT_EQ(griglia.Visibile(i), i == 32) << i;
        EXPECT_EQ(griglia.Testo(i), i == 31 ? QStringLiteral("+") : QString()) << i;
    }
    EXPECT_EQ(VerificaMonomi(domanda, griglia).tipo, Esito::Tipo::Mancante);
    griglia.Testo(32) = QStringLiteral("4");
    EXPECT_TRUE(VerificaMonomi(domanda, griglia).Giusta());
    // Text that is not a number counts as written, so it can't be missing, but it is not right
    // either.
    griglia.Testo(32) = QStringLiteral("4a");
    EXPECT_FALSE(VerificaMonomi(domanda, griglia).Giusta());
}

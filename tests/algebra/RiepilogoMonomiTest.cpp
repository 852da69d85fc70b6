#include <gtest/gtest.h>

#include <QLineEdit>

#include "algebra/DomandeMonomi.h"
#include "algebra/LetturaMonomi.h"
#include "algebra/PannelloMonomi.h"
#include "support/BancoCiclo.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

[[maybe_unused]] static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// Boxes run ten to a monomial: the sign at 1, 11, 21 or 31, then the coefficient, then the
// letters, with a letter's exponent four boxes after it. So a in box 3 with 2 in box 7 reads as a
// alla seconda.
GrigliaMonomi Griglia(std::initializer_list<std::pair<int, const char*>> caselle) {
    GrigliaMonomi griglia;
    for (const auto& [casella, testo] : caselle) {
        griglia.Testo(casella) = QString::fromUtf8(testo);
    }
    return griglia;
}

// What the pupil built in the grid, term by term; a monomial with no more than its sign
// is no term.
TEST(MonomiRiepilogo, LaGrigliaLettaTermineATermine) {
    const std::pair<GrigliaMonomi, const char*> casi[] = {
        {Griglia({{1, "+"}, {2, "3"}, {3, "a"}, {7, "2"}, {11, "-"}, {12, "5"}, {13, "b"}}),
         "più 3 a al quadrato meno 5 b"},
        // A degree question: the grid's own "+" and the degree in the fourth monomial.
        {Griglia({{31, "+"}, {32, " 4 "}}), "più 4"},
        {Griglia({{1, "+"}, {11, "-"}}), ""},
        {Griglia({{21, "-"}, {22, "2"}, {23, "x"}, {24, "y"}, {27, "12"}}),
         "meno 2 x alla dodicesima y"},
        {Griglia({}), ""},
    };
    for (const auto& [griglia, lettura] : casi) {
        EXPECT_EQ(LetturaGriglia(griglia), QString::fromUtf8(lettura));
    }
}

// The same grid on paper, as the solution row is written: no "+" before the first term,
// no coefficient 1 before letters, the true minus, raised exponents; a degree is its number.
TEST(MonomiRiepilogo, LaGrigliaSuCarta) {
    const std::pair<GrigliaMonomi, const char*> casi[] = {
        {Griglia({{1, "+"}, {2, "3"}, {3, "a"}, {7, "2"}, {11, "-"}, {12, "5"}, {13, "b"}}),
         "3a<sup>2</sup> \u2212 5b"},
        {Griglia({{1, "-"}, {2, "1"}, {3, "a"}, {7, "3"}, {4, "y"}, {11, "+"}, {12, "8"}}),
         "\u2212a<sup>3</sup>y + 8"},
        {Griglia({{1, "+"}, {11, "-"}}), ""},
        {Griglia({}), ""},
    };
    for (const auto& [griglia, carta] : casi) {
        EXPECT_EQ(CartaDellaGriglia(griglia, false), QString::fromUtf8(carta));
    }
    EXPECT_EQ(CartaDellaGriglia(Griglia({{31, "+"}, {32, " 4 "}}), true), "4");
}

TEST(MonomiRiepilogo, LaSoluzioneLetta) {
    SoluzioneMonomi soluzione;
    soluzione.Posto(5) = {
        .segno = "+", .coefficiente = "6", .lettere = {"", "a", "b"}, .esponenti = {"", "3", ""}};
    soluzione.Posto(7) = {.segno = "-", .coefficiente = "1", .lettere = {"", "c"}, .esponenti = {}};
    EXPECT_EQ(LetturaSoluzione(soluzione), "più 6 a al cubo b meno 1 c");
    EXPECT_EQ(LetturaSoluzione(SoluzioneMonomi{}), "0");
}

// Through the cycle: the question read, the grid as typed, the solution.
TEST(MonomiRiepilogo, UnaRispostaSbagliataNelCiclo) {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio(orologio);
    SorgenteMescolata sorgente(5);
    BancoCiclo banco(sorgente, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
        return tipo == TipoEsercizio::Monomi ? new PannelloMonomi(genitore) : nullptr;
    });
    auto& monomi = banco.Vero<PannelloMonomi>(TipoEsercizio::Monomi);
    monomi.ScegliSottotipo(SottotipoMonomi::Prodotto);
    banco.Apri(TipoEsercizio::Monomi);
    monomi.Caselle()[1]->setText("-");
    monomi.Caselle()[2]->setText("999");
    banco.ciclo->Conferma(TipoEsercizio::Monomi);

    const Riepilogo& riepilogo = banco.ciclo->RiepilogoSessione();
    ASSERT_EQ(riepilogo.Errori().size(), 1u);
    const RispostaSbagliata& errore = riepilogo.Errori()[0].sbagliata;
    EXPECT_EQ(errore.domanda, LetturaMonomi(monomi.Domanda()));
    EXPECT_FALSE(errore.domanda.isEmpty());
    EXPECT_EQ(errore.risposta, "meno 999");
    EXPECT_EQ(errore.rispostaCarta, "\u2212999");
    ASSERT_TRUE(errore.registro.has_value());
    EXPECT_EQ(*errore.registro, monomi.DomandaInCorso());
    EXPECT_EQ(errore.giusta, LetturaSoluzione(monomi.Domanda().soluzione));
    EXPECT_NE(errore.giusta, "0");
    EXPECT_EQ(riepilogo.Righe()[0].voce,
              (VoceEsercizio{TipoEsercizio::Monomi, SottotipoMonomi::Prodotto}));

    // A degree is a number: answered, it is said and written as one, without the "+" the
    // grid keeps beside it.
    monomi.ScegliSottotipo(SottotipoMonomi::GradoAssoluto);
    banco.Apri(TipoEsercizio::Monomi);
    monomi.Caselle()[static_cast<std::size_t>(CasellaCoefficiente(MonomiGriglia))]->setText("99");
    banco.ciclo->Conferma(TipoEsercizio::Monomi);
    ASSERT_EQ(riepilogo.Errori().size(), 2u);
    EXPECT_EQ(riepilogo.Errori()[0].sbagliata.risposta, "99");
    EXPECT_EQ(riepilogo.Errori()[0].sbagliata.rispostaCarta, "99");
}

}  // namespace

/*
 * Exercises the rules for winning cups and what the player sees of them. Most tests send answers
 * through the cycle held by the fixture, then compare the counters in the game state with the
 * award panel, the column of cups and the notice band. The others fill a bare state by hand and
 * call the rule or text functions directly, which reaches combinations that would take long to
 * play. A cup comes at each tenth right answer in a row; the length of the streak and the cups
 * already won decide which one.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "scoring/Coppe.h"
#include "scoring/Punteggio.h"
#include "support/BancoCiclo.h"

namespace {

using enum TipoEsercizio;

struct Coppe : ::testing::Test {
    // Which of the three big pictures the award panel shows.
    int CoppaMostrata() const {
        // The first visible picture decides, so the result is its index, or -1 when none of them
        // shows.
        for (int i = 0; i < 3; ++i) {
            if (Visibile(banco.premio->Immagini()[static_cast<std::size_t>(i)])) {
                return i;
            }
        }
        return -1;
    }
    // The index counts pictures from zero, not cups: a Super Coppa uses up no gold picture.
    bool OroMostrata(std::size_t i) const { return Visibile(banco.colonna->ImmaginiOro()[i]); }

    // GoogleTest builds a new fixture for each test, so no streak or cup carries over from one
    // test to the next.
    BancoCiclo banco;
};

TEST_F(Coppe, CinquantaRisposteGiusteVinconoLaCoppaDelMondo) {
    struct Premio {
        int risposte;
        int coppa;  // 0 gold, 1 super, 2 world
        const char* titolo;
    };
    const Premio premi[] = {{10, 0, "C O N G R A T U L A Z I O N I !!!"},
                            {20, 0, "C O N G R A T U L A Z I O N I !!!"},
                            {30, 1, "Hai conquistato la Super Coppa"},
                            {40, 0, "C O N G R A T U L A Z I O N I !!!"},
                            {50, 2, "Sei Campione del Mondo!!"}};
    int fatte = 0;
    for (const Premio& premio : premi) {
        SCOPED_TRACE(premio.risposte);
        // Stops one answer short of the cup: for the second row 20 - 10 - 1 = 9 answers, after
        // which the panel must still be hidden. The single answer that follows wins it.
        banco.Rispondi(Tabelline, true, premio.risposte - fatte - 1);
        EXPECT_FALSE(Visibile(banco.premio));
        banco.Rispondi(Tabelline, true);
        fatte = premio.risposte;
        EXPECT_TRUE(Visibile(banco.premio));
        EXPECT_EQ(CoppaMostrata(), premio.coppa);
        EXPECT_EQ(banco.premio->Titolo()->text(), premio.titolo);
        EXPECT_EQ(banco.premio->Congratulazioni()->text(),
                  QStringLiteral("Hai fatto %1 esercizi su tabelline senza commettere errori.")
                      .arg(premio.risposte));
        // CONTINUA puts the panel away, so the next round can check that nine more answers do not
        // show it.
        banco.premio->PulsanteContinua()->click();
    }
    const StatoPartita& stato = banco.stato;
    // Only the world cup sets the streak back to zero; after the earlier cups it ran on, which is
    // how it got to 30 and then 50.
    EXPECT_EQ(stato.RisposteConsecutive, 0);
    EXPECT_EQ(stato.CoppeVinte, 5);
    EXPECT_EQ(stato.CoppeOro, 3);
    EXPECT_EQ(stato.SuperCoppe, 1);
    EXPECT_EQ(stato.CoppeDelMondo, 1);
    // The list holds just the exercise's name, once per cup; the number and the kind of cup are
    // added by TestoElencoCoppe.
    EXPECT_EQ(stato.ElencoCoppe, QStringList(5, QStringLiteral("Tabelline")));
    const ColonnaCoppe& colonna = *banco.colonna;
    EXPECT_TRUE(Visibile(&colonna));
    EXPECT_TRUE(OroMostrata(0) && OroMostrata(1) && OroMostrata(2));
    EXPECT_FALSE(OroMostrata(3));
    EXPECT_TRUE(Visibile(colonna.ImmagineMondo()) && Visibile(colonna.ImmagineSuper()));
    EXPECT_EQ(colonna.ImmagineMondo()->toolTip(), "Coppa del Mondo");
    EXPECT_EQ(colonna.ImmagineSuper()->toolTip(), "SuperCoppa");
    // A single cup shows its picture with no count beside it; the number appears from the second
    // on.
    EXPECT_EQ(colonna.NumeroSuper()->text(), "");
    EXPECT_EQ(colonna.NumeroMondo()->text(), "");

    // The streak starts again: the next ten right answers win a gold cup.
    banco.Rispondi(Tabelline, true, 10);
    EXPECT_EQ(stato.CoppeOro, 4);
    EXPECT_EQ(CoppaMostrata(), 0);
}

TEST_F(Coppe, UnErroreANoveRicominciaLaSerie) {
    // Eighteen right answers in all, yet no cup, because the mistake splits them into two streaks
    // of nine.
    banco.Rispondi(Tabelline, true, 9);
    banco.Rispondi(Tabelline, false);
    banco.Rispondi(Tabelline, true, 9);
    EXPECT_EQ(banco.stato.CoppeVinte, 0);
    EXPECT_FALSE(Visibile(banco.colonna));
    banco.Rispondi(Tabelline, true);
    EXPECT_EQ(banco.stato.CoppeVinte, 1);
}

// Two gold cups in one kind, two in another, and ten right answers in a third.
TEST_F(Coppe, LaQuintaCoppaEUnaSuperCoppa) {
    banco.Rispondi(Tabelline, true, 20);
    // Starting a new exercise ends the streak but keeps the cups. Were the streak kept, the next
    // ten answers would make 30 in a row and win a Super Coppa as the third cup.
    banco.NuovoEsercizio();
    banco.Rispondi(MinimoComuneMultiplo, true, 20);
    banco.NuovoEsercizio();
    banco.Rispondi(MassimoComunDivisore, true, 10);
    EXPECT_EQ(banco.stato.SuperCoppe, 1);
    EXPECT_EQ(banco.stato.CoppeOro, 4);
    EXPECT_EQ(CoppaMostrata(), 1);
    EXPECT_EQ(banco.stato.ElencoCoppe,
              (QStringList{"Tabelline", "Tabelline", "Minimo comune multiplo",
                           "Minimo comune multiplo", "Massimo comun divisore"}));
}

TEST(RegoleCoppe, DopoUnaCoppaDelMondoLaQuintaEOro) {
    StatoPartita stato;
    // CoppeVinte counts the cups before this award, so 4 means that the fifth is being decided. A
    // streak of 10 alone gives gold, which leaves the choice to the world cups already won.
    stato.CoppeVinte = 4;
    stato.CoppeOro = 3;
    stato.CoppeDelMondo = 1;
    stato.RisposteConsecutive = 10;
    EXPECT_EQ(PremioVinto(stato), Premio::CoppaOro);
    stato.CoppeDelMondo = 0;
    EXPECT_EQ(PremioVinto(stato), Premio::SuperCoppa);
    // 11 is not a multiple of ten, so nothing is won even with the fifth cup due.
    stato.RisposteConsecutive = 11;
    EXPECT_EQ(PremioVinto(stato), Premio::Nessuno);
}

TEST_F(Coppe, LaSecondaSuperCoppaMostraIlNumero) {
    banco.Rispondi(Tabelline, true, 30);  // gold, gold, Super Coppa
    EXPECT_EQ(banco.colonna->NumeroSuper()->text(), "");
    banco.NuovoEsercizio();
    // The fifth cup counts over all runs: three came from the first, so this run's tenth answer
    // wins the fourth and its twentieth the fifth.
    banco.Rispondi(Tabelline, true, 20);  // gold, then the fifth cup
    EXPECT_EQ(banco.stato.SuperCoppe, 2);
    EXPECT_EQ(banco.colonna->NumeroSuper()->text(), "2");
}

TEST_F(Coppe, UnConteggioDiDueCifreSiVedeIntero) {
    // Starting from nine, the streak of 30 adds two gold cups and one Super Coppa, taking the
    // count to 10, the first with two digits.
    banco.stato.CoppeVinte = 9;
    banco.stato.SuperCoppe = 9;
    banco.Rispondi(Tabelline, true, 30);
    const QLabel* conteggio = banco.colonna->NumeroSuper();
    EXPECT_EQ(conteggio->text(), "10");
    // The size hint is the width the text needs; a narrower label would cut a digit.
    EXPECT_GE(conteggio->width(), conteggio->sizeHint().width());
    EXPECT_LE(conteggio->geometry().right(), banco.colonna->width());
}

// Ten gold cups: the column has pictures for the first eight of the run only.
TEST_F(Coppe, LeCoppeOltreLOttavaImmagineContanoLoStesso) {
    // Each turn wins two cups, so five turns make ten. A new run after 20 answers keeps the streak
    // from reaching the 30 that would win another Super Coppa.
    while (banco.stato.CoppeVinte < 10) {
        banco.NuovoEsercizio();
        banco.Rispondi(Tabelline, true, 20);
    }
    // The fifth cup of the run was a Super Coppa; gold cups 1-4 and 6-8 have pictures.
    EXPECT_EQ(banco.stato.CoppeOro, 9);
    for (std::size_t i = 0; i < 8; ++i) {
        // Seven gold cups fill pictures 0 to 6 without a gap; the ninth and tenth cups add to the
        // count only.
        EXPECT_EQ(OroMostrata(i), i < 7) << i;
    }
    EXPECT_EQ(banco.stato.ElencoCoppe.size(), 10);
    EXPECT_TRUE(TestoElencoCoppe(banco.stato).endsWith("10) Coppa d'oro: Tabelline\r\n"));
    // The leading line break ties the number to the start of its line.
    EXPECT_TRUE(TestoElencoCoppe(banco.stato).contains("\n5) Super Coppa: Tabelline\r\n"));
    EXPECT_EQ(CoppaMostrata(), 0);
}

TEST_F(Coppe, ContinuaTornaAlPannelloDelTipoVincente) {
    PannelloProva& pannello = banco.Pannello(Frazioni);
    pannello.show();
    pannello.prossimoEsito = Esito::Giudica(true);
    // Driven by hand so that it stops on the tenth verdict: asking for another question there
    // would clear the result that CONTINUA must bring back.
    for (int i = 0; i < 10; ++i) {
        banco.ciclo->Conferma(Frazioni);
        if (i < 9) {
            banco.ciclo->ProssimaDomanda(Frazioni);
        }
    }
    ASSERT_TRUE(Visibile(banco.premio));
    // Asks the area for its own focus child, which Qt records even when the window is not active.
    EXPECT_EQ(banco.area->focusWidget(), banco.premio->PulsanteContinua());
    EXPECT_EQ(banco.premio->Ritorno(), TipoEsercizio::Frazioni);
    // Hidden on purpose, so that finding it visible later proves the click showed it.
    pannello.hide();

    banco.premio->PulsanteContinua()->click();

    EXPECT_FALSE(Visibile(banco.premio));
    EXPECT_TRUE(Visibile(&pannello));
    EXPECT_TRUE(Visibile(pannello.RisultatoGiusto()));
    EXPECT_TRUE(Visibile(pannello.Prossima()));
    EXPECT_EQ(banco.area->focusWidget(), pannello.Prossima());
}

TEST(Punteggio, LAvvisoDiAvanzamentoHaTreForme) {
    struct Caso {
        int coppe, serie, fatti;
        const char* avviso;  // nullptr: the band keeps its text
    };
    // clang-format off
    const Caso casi[] = {
        {0, 0, 7, nullptr},
        {0, 3, 7, "Non è stata conquistata nessuna coppa finora. Mancano 7 risposte esatte per "
                  "la prossima. Esercizi fatti: 7"},
        {0, 9, 9, "Non è stata conquistata nessuna coppa finora. Manca 1 risposta esatta per "
                  "la prossima. Esercizi fatti: 9"},
        {1, 0, 12, "È stata conquistata una sola coppa finora. Mancano 10 risposte esatte per "
                   "la prossima. Esercizi fatti: 12"},
        {1, 19, 40, "È stata conquistata una sola coppa finora. Manca 1 risposta esatta per "
                    "la prossima. Esercizi fatti: 40"},
        {3, 29, 80, "Sono state conquistate 3 coppe. Manca 1 risposta esatta per la prossima. "
                    "Esercizi fatti: 80"},
        {3, 20, 80, "Sono state conquistate 3 coppe. Mancano 10 risposte esatte per la prossima. "
                    "Esercizi fatti: 80"},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        // The answers still missing are 10 - serie % 10: a streak of 19 leaves 1, in the singular,
        // and 20 leaves 10. There is no text only when both cups and streak are zero; with one
        // cup, a zero streak still gives a notice.
        StatoPartita stato;
        stato.CoppeVinte = static_cast<std::int16_t>(caso.coppe);
        stato.RisposteConsecutive = static_cast<std::int16_t>(caso.serie);
        stato.EserciziFatti = static_cast<std::int16_t>(caso.fatti);
        const auto avviso = TestoAvanzamento(stato);
        if (caso.avviso) {
            EXPECT_EQ(avviso, QString::fromUtf8(caso.avviso));
        } else {
            EXPECT_FALSE(avviso.has_value());
        }
    }
}

TEST_F(Coppe, SenzaCoppeUnErroreLasciaLaFasciaComEra) {
    // A wrong answer with no cups yields no notice, so this text must survive it; the right answer
    // after it makes the streak 1 and replaces the text.
    banco.finestra.avviso = QStringLiteral("Inizio esercizio sul m.c.m.");
    banco.Rispondi(MinimoComuneMultiplo, false);
    EXPECT_EQ(banco.finestra.avviso, "Inizio esercizio sul m.c.m.");
    banco.Rispondi(MinimoComuneMultiplo, true);
    EXPECT_TRUE(banco.finestra.avviso.startsWith("Non è stata conquistata nessuna coppa finora."));
}

// One numbered line per award: the cup, then the exercise that won it, blanks kept.
TEST(Punteggio, LElencoNumeraLeCoppeUnaPerRiga) {
    StatoPartita stato;
    // The awards are handed out directly with the streak at zero, so the list must report the kind
    // given each time, not one worked out from the rules.
    AssegnaPremio(stato, Premio::CoppaOro, QStringLiteral("Tabelline"));
    AssegnaPremio(stato, Premio::SuperCoppa, QStringLiteral("Equivalenze  "));
    AssegnaPremio(stato, Premio::CoppaDelMondo, QStringLiteral("Numeri relativi  "));
    EXPECT_EQ(TestoElencoCoppe(stato),
              "1) Coppa d'oro: Tabelline\r\n2) Super Coppa: Equivalenze  \r\n"
              "3) Coppa del Mondo: Numeri relativi  \r\n");
}

}  // namespace

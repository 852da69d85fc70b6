/*
 * Checks the exit question on both ways of closing the window, against recorded dialogs instead of
 * real ones. Each test queues the replies first, starts the program through Main, closes the
 * window and then reads back which message was shown and whether the window is still visible.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "exercises/PannelloTabelline.h"
#include "shell/Avvio.h"
#include "support/DialoghiRegistrati.h"
#include "toolkit/Casuale.h"

namespace {

struct Uscita : ::testing::TestWithParam<bool> {
    // Closes the window from the menu (true) or from its close box (false).
    void Chiudi(frmOrbeda& finestra) {
        if (GetParam()) {
            finestra.findChild<QAction*>("mnuE")->trigger();
        } else {
            finestra.close();
        }
    }
};

TEST_P(Uscita, NoLasciaLaPartitaComEra) {
    SorgenteMescolata casuale;
    DialoghiRegistrati dialoghi;
    dialoghi.testiDaDare = {QStringLiteral("anna")};
    const auto finestra = Main(dialoghi, casuale);
    finestra->findChild<QAction*>("mnuTabMoltiplicazioni")->trigger();
    auto& tabelline = finestra->Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
    tabelline.CampoRisposta()->setText(QStringLiteral("1"));
    tabelline.Conferma()->click();
    // A copy taken before the exit attempt, so the later comparison is with the old count and not
    // with the live state.
    const StatoPartita prima = finestra->Stato();

    // Queued before Chiudi, because the question is asked and answered while the window is
    // closing.
    dialoghi.risposteDaDare = {RispostaMessaggio::No};
    Chiudi(*finestra);

    // Exactly one message also means that start-up and the answer showed none; ASSERT stops here,
    // as the next lines index messaggi[0].
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    // After an answer the question says what the exit loses.
    EXPECT_EQ(dialoghi.messaggi[0].testo,
              "Sei veramente sicuro di volere uscire? Il riepilogo della sessione andrà perso.");
    EXPECT_EQ(dialoghi.messaggi[0].titolo, "Si vuole uscire");
    EXPECT_EQ(dialoghi.messaggi[0].icona, IconaMessaggio::Domanda);
    EXPECT_EQ(dialoghi.messaggi[0].pulsanti, PulsantiMessaggio::SiNo);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->Stato().EserciziFatti, prima.EserciziFatti);
    // The sum is 1 whether "1" was right or wrong for the question drawn.
    EXPECT_EQ(finestra->Stato().RisposteEsatte + finestra->Stato().RisposteErrate, 1);
}

TEST_P(Uscita, SiChiudeLaFinestra) {
    SorgenteMescolata casuale;
    DialoghiRegistrati dialoghi;
    dialoghi.testiDaDare = {QStringLiteral("anna")};
    const auto finestra = Main(dialoghi, casuale);
    dialoghi.risposteDaDare = {RispostaMessaggio::Si};
    Chiudi(*finestra);
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    // Nothing answered, nothing to lose.
    EXPECT_EQ(dialoghi.messaggi[0].testo, "Sei veramente sicuro di volere uscire?");
    EXPECT_FALSE(finestra->isVisible());
}

// Bool() gives false and true, so the two tests make four runs.
INSTANTIATE_TEST_SUITE_P(DalMenuEDallaChiusura, Uscita, ::testing::Bool());

}  // namespace

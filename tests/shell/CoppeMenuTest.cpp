/*
 * Plays a pupil who wins cups from the menu, and checks the list of cups, the award panel, the
 * column of cups, the notice and the scores. Entries are triggered as menu actions, and tables
 * questions are answered through the panel's own field and buttons, so each check reads what the
 * window holds after a real round. Score, cups and messages add up within one test, so an expected
 * count depends on every answer given before it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "exercises/PannelloTabelline.h"
#include "exercises/Tabelline.h"
#include "shell/Avvio.h"
#include "support/FinestraAlunno.h"

namespace {

struct CoppeDalMenu : ::testing::Test, FinestraAlunno {
    void Scegli(const char* nome) { finestra->findChild<QAction*>(nome)->trigger(); }
    PannelloTabelline& Tabelline() {
        return finestra->Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
    }
    QString Avviso() const { return finestra->EtichettaAvviso()->text(); }
    // Answers the tables question on screen, right or wrong, and moves on.
    void RispondiTabellina(bool giusta, int volte = 1) {
        for (int i = 0; i < volte; ++i) {
            // Read afresh in each round, and before the answer goes in, because "Prossima" puts
            // another question on screen.
            const QString atteso = ProdottoDellaDomanda(Tabelline().EtichettaDomanda()->text());
            QLineEdit* campo = Tabelline().CampoRisposta();
            // A wrong answer is the right one with a zero appended: 56 becomes 560.
            campo->setText(giusta ? atteso : atteso + "0");
            QTest::keyClick(campo, Qt::Key_Return);
            // click() needs the button enabled, not visible, so the round can also end while the
            // award stands in front of this panel.
            Tabelline().Prossima()->click();
        }
    }
};

TEST_F(CoppeDalMenu, LElencoDelleCoppe) {
    Scegli("mnuCoppe");
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(dialoghi.messaggi[0].testo,
              QString::fromUtf8("Non è stata conquistata nessuna coppa ancora"));
    EXPECT_EQ(dialoghi.messaggi[0].titolo, "Coppe conquistate");
    EXPECT_EQ(dialoghi.messaggi[0].icona, IconaMessaggio::Informazione);

    Scegli("mnuTabMoltiplicazioni");
    // Twenty right answers in a row are two runs of ten, hence the two numbered lines expected
    // below.
    RispondiTabellina(true, 20);
    Scegli("mnuCoppe");
    // Each line names its cup and the exercise that won it.
    EXPECT_EQ(dialoghi.messaggi.back().testo,
              "1) Coppa d'oro: Tabelline\r\n2) Coppa d'oro: Tabelline\r\n");
    EXPECT_EQ(dialoghi.messaggi.back().titolo, "Coppe conquistate");
}

TEST_F(CoppeDalMenu, DieciRisposteGiusteAlleTabellineVinconoUnaCoppa) {
    Scegli("mnuTabMoltiplicazioni");
    // Stopping at nine pins the threshold: no award yet, and the very next right answer brings it.
    RispondiTabellina(true, 9);
    EXPECT_FALSE(finestra->PannelloDelPremio()->isVisible());
    RispondiTabellina(true);
    // The award stands in front of the panel that won it.
    EXPECT_TRUE(finestra->PannelloDelPremio()->isVisible());
    EXPECT_FALSE(Tabelline().isVisible());
    EXPECT_TRUE(finestra->Colonna()->isVisible());
    EXPECT_TRUE(finestra->Colonna()->ImmaginiOro()[0]->isVisible());
    EXPECT_EQ(finestra->PannelloDelPremio()->Congratulazioni()->text(),
              "Hai fatto 10 esercizi su tabelline senza commettere errori.");
    EXPECT_TRUE(Avviso().startsWith(
        "È stata conquistata una sola coppa finora. Mancano 10 risposte esatte per la prossima."));
    EXPECT_EQ(Tabelline().PunteggioEsatte()->text(), "Risposte esatte: 10");
}

// After a cup the entries without a start notice show the progress notice (but
// divisibility, which asks its question there); every entry zeroes the score but
// keeps the cups.
TEST_F(CoppeDalMenu, DopoUnaCoppaIlMenuMostraLAvanzamento) {
    Scegli("mnuTabMoltiplicazioni");
    RispondiTabellina(true, 10);
    // One wrong answer makes the count of errors differ from zero, so the reset checked at the end
    // has something to clear.
    RispondiTabellina(false);
    Scegli("mnuCriteriDivis");
    EXPECT_TRUE(Avviso().startsWith(QString::fromUtf8("Per quali numeri è divisibile: ")));
    for (const char* voce :
         {"mnuDivisioni", "mnuTabMoltiplicazioni", "mniInsiemi", "mnuNumRelativiSomme"}) {
        Scegli(voce);
        EXPECT_TRUE(Avviso().startsWith(
            "È stata conquistata una sola coppa finora. Mancano 10 risposte esatte"))
            << voce;
        EXPECT_FALSE(finestra->PannelloDelPremio()->isVisible()) << voce;
    }
    Scegli("mnuTabMoltiplicazioni");
    EXPECT_EQ(Tabelline().PunteggioEsatte()->text(), "Risposte esatte: 0");
    EXPECT_EQ(Tabelline().PunteggioErrate()->text(), "Risposte errate: 0");
    EXPECT_EQ(finestra->Stato().CoppeVinte, 1);
    EXPECT_TRUE(finestra->Colonna()->isVisible());
    // Ten right answers and one wrong: unlike the score, the total of exercises done survives
    // every menu choice above.
    EXPECT_EQ(finestra->Stato().EserciziFatti, 11);
}

}  // namespace

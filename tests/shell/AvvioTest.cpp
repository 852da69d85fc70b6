/*
 * Checks the start-up: the name asked by Main, the window it returns, its title and accessible
 * name, its layout, the seeding of the random source and the information box. Dialogs are
 * scripted, so a test loads the pupil's name before calling Main and afterwards reads what was
 * asked. Where the time counts, a fake clock is put in place before the window is made, because
 * the title and the seed take it at start-up.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <vector>

#include "exercises/PannelloTabelline.h"
#include "layout/Righe.h"
#include "shell/Avvio.h"
#include "shell/ElencoTipi.h"
#include "shell/Menu.h"
#include "shell/frmInfo.h"
#include "support/Accessibile.h"
#include "support/DialoghiRegistrati.h"
#include "support/FinestraAlunno.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// GoogleTest finds this overload through the namespace of QString, so it has to stay outside the
// unnamed namespace below. Failures then show the text in quotes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

TEST(Avvio, IlTitoloHaIlNomeInMaiuscoloConGliSpazi) {
    // The name is put in capitals but not trimmed: the space before it follows the title's own,
    // and the space after it stays ahead of the start time.
    EXPECT_EQ(
        TitoloFinestra(QStringLiteral(" mario de rossi "), QStringLiteral("22/12/26 10:00:00")),
        QStringLiteral("Orbeda     ver. 0.35                    Alunno :  MARIO DE ROSSI "
                       "              Inizio: 22/12/26 10:00:00"));
}

TEST(Avvio, SenzaNomeNonSiApreNessunaFinestra) {
    // A null string and an empty one are distinct values of QString; both must end the start-up.
    for (const QString& risposta : {QString(), QString(QStringLiteral(""))}) {
        SorgenteMescolata casuale;
        DialoghiRegistrati dialoghi;
        dialoghi.testiDaDare = {risposta};
        EXPECT_EQ(Main(dialoghi, casuale), nullptr);
        // Exactly one request: an empty answer isn't followed by a second question.
        ASSERT_EQ(dialoghi.richieste.size(), 1u);
        EXPECT_EQ(
            dialoghi.richieste[0].testo,
            "Ciao, spero che tu sia pronto per fare gli esercizi.\r\nMi dici come ti chiami?");
        EXPECT_EQ(dialoghi.richieste[0].titolo, "Inserire nome e cognome");
    }
}

TEST(Avvio, UnNomeDiSoliSpaziEAccettato) {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione(orologio);
    SorgenteMescolata casuale;
    DialoghiRegistrati dialoghi;
    dialoghi.testiDaDare = {QStringLiteral("   ")};
    const auto finestra = Main(dialoghi, casuale);
    ASSERT_NE(finestra, nullptr);
    // Four spaces follow the colon: one belongs to the title and three are the name. The fake
    // clock makes the start time known in advance.
    EXPECT_TRUE(finestra->windowTitle().contains(QStringLiteral("Alunno :    ") +
                                                 QStringLiteral("              Inizio: ") +
                                                 orologio.dataOra));
}

TEST(Avvio, LaFinestraSiApreComeDescritta) {
    SorgenteMescolata casuale;
    // The source and the dialogs are declared before the window, so they outlive it.
    DialoghiRegistrati dialoghi;
    dialoghi.testiDaDare = {QStringLiteral("anna")};
    const auto finestra = Main(dialoghi, casuale);
    ASSERT_NE(finestra, nullptr);

    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->width(), Twip(12015));
    // The height is that of the central widget alone, while the width is that of the window.
    EXPECT_EQ(finestra->centralWidget()->height(), Twip(7380));
    EXPECT_FALSE(finestra->windowFlags() & Qt::WindowMaximizeButtonHint);
    std::vector<const QWidget*> pannelli = {finestra->PannelloDelPremio()};
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        pannelli.push_back(finestra->PannelloDelTipo(descrittore->Tipo()));
    }
    for (const QWidget* pannello : pannelli) {
        EXPECT_FALSE(pannello->isVisible()) << pannello->objectName().toStdString();
        // Positions are mapped to the central widget, so the check holds however deeply a panel is
        // nested. All panels share one rectangle, since one takes the place of another.
        EXPECT_EQ(QRect(pannello->mapTo(finestra->centralWidget(), QPoint(0, 0)), pannello->size()),
                  RettangoloTwip(120, 0, 10000, 6255))
            << pannello->objectName().toStdString();
    }
    EXPECT_FALSE(finestra->Colonna()->isVisible());
    // The column begins where the panels end: 120 + 10000 = 10120 twips.
    EXPECT_EQ(finestra->Colonna()->x(), Twip(10120));
    EXPECT_EQ(finestra->EtichettaEsercizio()->text(),
              QString::fromUtf8("Orbeda ti dà il benvenuto..."));
    const QString news = finestra->EtichettaNews()->text();
    EXPECT_TRUE(news.startsWith("Prova a fare gli esercizi proposti nel menu Esercizi."));
    EXPECT_TRUE(news.endsWith("!!!  In bocca al lupo."));
    EXPECT_EQ(finestra->Stato().SegnoPer, "x");
}

// The random source starts every run from the same state, and nothing reseeds it but the
// start-up: seeded from the clock once there, each run asks the tables in an order of its
// own.
TEST(Avvio, OgniAvvioHaIlSuoOrdineDelleTabelline) {
    // Each call builds its own clock, source and window, so nothing passes from one run to the
    // next but the given time. Every trigger of the same entry asks a new question, and the ten
    // texts make up the order compared.
    const auto primeDomande = [](float secondi) {
        OrologioFinto orologio;
        orologio.secondi = secondi;
        // Must come before the window, whose start-up seeds the source from the clock.
        SostituzioneOrologio sostituzioneOrologio(orologio);
        SorgenteMescolata sorgente;
        FinestraAlunno alunno(sorgente);
        QStringList domande;
        for (int i = 0; i < 10; ++i) {
            alunno.VoceDelMenu("mnuTabMoltiplicazioni")->trigger();
            domande.append(alunno.finestra->Pannello<PannelloTabelline>(TipoEsercizio::Tabelline)
                               .EtichettaDomanda()
                               ->text());
        }
        return domande;
    };
    EXPECT_EQ(primeDomande(36000), primeDomande(36000));
    // Half a second is enough for another order, so the seed can't rest on whole seconds alone.
    EXPECT_NE(primeDomande(36000), primeDomande(36000.5f));

    // Once, and only at start-up: a scripted source meets one reseed before the window,
    // and none while every kind draws its first question.
    SorgenteCopione copione({});
    FinestraAlunno alunno(copione);
    EXPECT_EQ(copione.Rimescolamenti(), 1);
    // Opening the window reseeds but draws nothing; the first numbers are taken when an exercise
    // is chosen.
    EXPECT_EQ(copione.Estratti(), 0u);
    for (const VoceMenu& voce : VociMenu()) {
        if (voce.tipo && !voce.nascosta) {
            alunno.VoceDelMenu(QLatin1String(voce.nome))->trigger();
        }
    }
    // Shows that the kinds really drew, without which the unchanged reseed count would prove
    // nothing.
    EXPECT_GT(copione.Estratti(), 0u);
    EXPECT_EQ(copione.Rimescolamenti(), 1);
}

TEST(Avvio, InfoMostraLaVersioneInUnaFinestraModale) {
    SorgenteMescolata casuale;
    DialoghiRegistrati dialoghi;
    dialoghi.testiDaDare = {QStringLiteral("anna")};
    const auto finestra = Main(dialoghi, casuale);
    finestra->findChild<QAction*>("mnuI")->trigger();
    // The scripted dialogs record the titles of modal windows; comparing the whole list also rules
    // out a second box.
    EXPECT_EQ(dialoghi.finestreModali, QStringList{"Informazioni"});

    // The contents are checked on a window made here, since the records used above hold only the
    // title.
    frmInfo info;
    EXPECT_EQ(info.EtichettaVersione()->text(), "Ver. 0.35");
    EXPECT_EQ(info.EtichettaTitolo()->text(), "Orbeda");
    EXPECT_EQ(info.size(), QSize(Twip(4725), Twip(2910)));
    // The two flags are tested as one mask, so either button alone fails the check.
    EXPECT_FALSE(info.windowFlags() &
                 (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
}

// A screen reader calls the window by the program and the pupil, read again after every
// box that closes; the title bar keeps its long text.
TEST(Avvio, LaFinestraHaUnNomeBreveESiTieneIlTitolo) {
    // Unlike the title, the accessible name drops the outer spaces and reduces the inner ones to
    // one.
    EXPECT_EQ(NomeAccessibileFinestra(QStringLiteral(" mario  rossi ")),
              "Orbeda, alunno MARIO ROSSI");
    SorgenteMescolata casuale;
    DialoghiRegistrati dialoghi;
    dialoghi.testiDaDare = {QStringLiteral("mario rossi")};
    const auto finestra = Main(dialoghi, casuale);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(NomeAccessibile(finestra.get()), "Orbeda, alunno MARIO ROSSI");
    EXPECT_TRUE(finestra->windowTitle().startsWith("Orbeda     ver. 0.35"));
}

}  // namespace

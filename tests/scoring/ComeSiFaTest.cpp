#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <tuple>

#include "support/BancoCiclo.h"

namespace {

const Esito Mancante =
    Esito::Mancante(QStringLiteral("Attenzione"), QStringLiteral("Manca"), IconaMessaggio::Critica);

bool SiVede(const PannelloEsercizio& pannello) {
    return Visibile(pannello.ComeSiFa());
}

// The titles of the solutions the window was asked to show, in order.
QStringList Mostrate(const DialoghiRegistrati& dialoghi) {
    QStringList titoli;
    for (const Soluzione& soluzione : dialoghi.soluzioni) {
        titoli.append(soluzione.titolo);
    }
    return titoli;
}

auto Conti(const StatoPartita& s) {
    return std::tuple(s.RisposteEsatte, s.RisposteErrate, s.RisposteConsecutive, s.EserciziFatti,
                      s.CoppeVinte, s.CoppeOro, s.SuperCoppe, s.CoppeDelMondo, s.ElencoCoppe);
}

// Through the cycle, on every kind: hidden while a question is open (a missing answer
// keeps it open), shown with every verdict, right or wrong, hidden again by the next
// question and by the kind opened anew from the menu. Nothing is built until asked.
TEST(ComeSiFa, SiVedeDopoOgniVerdettoFinoAllaProssimaDomanda) {
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        const TipoEsercizio tipo = descrittore->Tipo();
        SCOPED_TRACE(descrittore->chiave);
        BancoCiclo banco;
        PannelloProva& pannello = banco.Pannello(tipo);
        pannello.conSoluzione = true;
        banco.Apri(tipo);
        EXPECT_FALSE(SiVede(pannello));

        pannello.prossimoEsito = Mancante;
        banco.ciclo->Conferma(tipo);
        EXPECT_FALSE(SiVede(pannello));

        for (const bool giusta : {false, true}) {
            pannello.prossimoEsito = Esito::Giudica(giusta, QStringLiteral("42"));
            banco.ciclo->Conferma(tipo);
            EXPECT_TRUE(SiVede(pannello)) << giusta;
            EXPECT_TRUE(Visibile(pannello.Prossima()));
            banco.ciclo->ProssimaDomanda(tipo);
            EXPECT_FALSE(SiVede(pannello)) << giusta;
            EXPECT_FALSE(pannello.SoluzioneGiudicata());
        }

        banco.ciclo->Conferma(tipo);
        ASSERT_TRUE(SiVede(pannello));
        banco.Apri(tipo);
        EXPECT_FALSE(SiVede(pannello));
        EXPECT_FALSE(pannello.SoluzioneGiudicata());
        EXPECT_EQ(pannello.soluzioniCostruite, 0);
    }
}

// A kind with no worked solutions never shows the button, and asking gives nothing.
TEST(ComeSiFa, UnTipoSenzaSoluzioniNonLoMostraMai) {
    BancoCiclo banco;
    banco.Apri(TipoEsercizio::Frazioni);
    banco.ciclo->Conferma(TipoEsercizio::Frazioni);
    EXPECT_TRUE(Visibile(banco.Pannello(TipoEsercizio::Frazioni).Prossima()));
    EXPECT_FALSE(SiVede(banco.Pannello(TipoEsercizio::Frazioni)));
    banco.ciclo->ComeSiFa(TipoEsercizio::Frazioni);
    EXPECT_TRUE(banco.dialoghi.soluzioni.empty());
}

// The button asks the cycle, which shows the solution of the question just judged,
// built now from the record kept at the verdict.
TEST(ComeSiFa, IlPulsanteMostraLaSoluzioneDellaDomandaGiudicata) {
    BancoCiclo banco;
    PannelloProva& pannello = banco.Pannello(TipoEsercizio::Tabelline);
    pannello.conSoluzione = true;
    banco.Apri(TipoEsercizio::Tabelline);
    banco.ciclo->Conferma(TipoEsercizio::Tabelline);
    pannello.ComeSiFa()->click();
    pannello.ComeSiFa()->click();
    ASSERT_EQ(banco.dialoghi.soluzioni.size(), 2U);
    EXPECT_EQ(banco.dialoghi.soluzioni[0], SoluzioneProva(1));
    EXPECT_EQ(pannello.soluzioniCostruite, 2);

    banco.ciclo->ProssimaDomanda(TipoEsercizio::Tabelline);
    banco.ciclo->Conferma(TipoEsercizio::Tabelline);
    pannello.ComeSiFa()->click();
    EXPECT_EQ(Mostrate(banco.dialoghi), QStringList({"Domanda 1", "Domanda 1", "Domanda 2"}));
}

// A kind that moves on by itself (the number sets) draws the next question inside its
// verdict step: the button stays, for the question just judged, through the next
// question and a missing answer to it, until the next verdict.
TEST(ComeSiFa, UnTipoCheVaAvantiDaSoloLoTieneFinoAlVerdettoSeguente) {
    BancoCiclo banco;
    PannelloProva& pannello = banco.Pannello(TipoEsercizio::InsiemiNumerici);
    pannello.conSoluzione = true;
    pannello.avantiDaSolo = true;
    banco.Apri(TipoEsercizio::InsiemiNumerici);
    EXPECT_FALSE(SiVede(pannello));

    banco.ciclo->Conferma(TipoEsercizio::InsiemiNumerici);
    EXPECT_EQ(pannello.domande, 2);
    EXPECT_TRUE(Visibile(pannello.Conferma()));
    EXPECT_TRUE(SiVede(pannello));
    pannello.ComeSiFa()->click();

    pannello.prossimoEsito = Mancante;
    banco.ciclo->Conferma(TipoEsercizio::InsiemiNumerici);
    EXPECT_TRUE(SiVede(pannello));
    pannello.ComeSiFa()->click();

    pannello.prossimoEsito = Esito::Giudica(false, QStringLiteral("Z"));
    banco.ciclo->Conferma(TipoEsercizio::InsiemiNumerici);
    EXPECT_TRUE(SiVede(pannello));
    pannello.ComeSiFa()->click();
    EXPECT_EQ(Mostrate(banco.dialoghi), QStringList({"Domanda 1", "Domanda 1", "Domanda 2"}));

    banco.Apri(TipoEsercizio::InsiemiNumerici);
    EXPECT_FALSE(SiVede(pannello));
}

// The window takes the focus while it shows; afterwards the focus is back where it was,
// and Enter on "Prossima domanda" moves on. The run, the verdict and the score stay.
TEST(ComeSiFa, LaFinestraRimetteIlFuocoENonCambiaNulla) {
    BancoCiclo banco;
    PannelloProva& pannello = banco.Pannello(TipoEsercizio::Tabelline);
    pannello.conSoluzione = true;
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(banco.area.get()));
    banco.Apri(TipoEsercizio::Tabelline);
    banco.stato.CoppeVinte = banco.stato.CoppeOro = 1;
    banco.stato.ElencoCoppe = QStringList({"Coppa d'oro: Tabelline"});
    pannello.prossimoEsito = Esito::Giudica(false, QStringLiteral("56"));
    pannello.Conferma()->setFocus(Qt::OtherFocusReason);
    banco.ciclo->Conferma(TipoEsercizio::Tabelline);
    ASSERT_EQ(QApplication::focusWidget(), pannello.Prossima());

    const auto prima = Conti(banco.stato);
    const QString esatte = pannello.PunteggioEsatte()->text();
    const QString errate = pannello.PunteggioErrate()->text();
    const QString avviso = banco.finestra.avviso;
    banco.dialoghi.mentreSoluzione = [&] { pannello.setFocus(); };
    // Clicked with the mouse, the button takes no focus of its own.
    QTest::mouseClick(pannello.ComeSiFa(), Qt::LeftButton);
    ASSERT_EQ(banco.dialoghi.soluzioni.size(), 1U);
    EXPECT_EQ(QApplication::focusWidget(), pannello.Prossima());
    EXPECT_EQ(Conti(banco.stato), prima);
    EXPECT_TRUE(Visibile(pannello.RisultatoSbagliato()));
    EXPECT_TRUE(SiVede(pannello));
    EXPECT_EQ(pannello.PunteggioEsatte()->text(), esatte);
    EXPECT_EQ(pannello.PunteggioErrate()->text(), errate);
    EXPECT_EQ(banco.finestra.avviso, avviso);
    EXPECT_EQ(pannello.domande, 1);

    // Reached with Tab and pressed with the space bar, it has the focus back.
    pannello.ComeSiFa()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pannello.ComeSiFa(), Qt::Key_Space);
    EXPECT_EQ(banco.dialoghi.soluzioni.size(), 2U);
    EXPECT_EQ(QApplication::focusWidget(), pannello.ComeSiFa());

    QTest::keyClick(pannello.ComeSiFa(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), pannello.Prossima());
    QTest::keyClick(pannello.Prossima(), Qt::Key_Return);
    EXPECT_EQ(pannello.domande, 2);
    EXPECT_FALSE(SiVede(pannello));
}

}  // namespace

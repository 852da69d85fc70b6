#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <functional>

#include "exercises/PannelloTabelline.h"
#include "shell/Avvio.h"
#include "support/Accessibile.h"
#include "support/DialoghiVeri.h"
#include "support/Impronta.h"
#include "toolkit/Casuale.h"

namespace {

struct Azione {
    const char* nome;
    // Brings the window to where the action means something.
    std::function<void(frmOrbeda&)> prepara;
    // The control pressed: a button or a menu entry of the main window.
    std::function<QObject*(frmOrbeda&)> controllo;
};

void PrintTo(const Azione& azione, std::ostream* uscita) {
    *uscita << azione.nome;
}

PannelloTabelline& Tabelline(frmOrbeda& f) {
    return f.Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
}
void ApriTabelline(frmOrbeda& f) {
    f.findChild<QAction*>("mnuTabMoltiplicazioni")->trigger();
}
void RispondiTabellina(frmOrbeda& f, bool giusta) {
    QLineEdit* campo = Tabelline(f).CampoRisposta();
    campo->setText(giusta ? Tabelline(f).Domanda().atteso : QStringLiteral("0"));
    QTest::keyClick(campo, Qt::Key_Return);
}

QObject* Voce(frmOrbeda& f, const char* nome) {
    return f.findChild<QAction*>(nome);
}

// clang-format off
const Azione Azioni[] = {
    {"Conferma", ApriTabelline, [](frmOrbeda& f) { return Tabelline(f).Conferma(); }},
    {"ProssimaDomanda",
     [](frmOrbeda& f) { ApriTabelline(f); RispondiTabellina(f, false); },
     [](frmOrbeda& f) { return Tabelline(f).Prossima(); }},
    {"Continua",
     [](frmOrbeda& f) {
         ApriTabelline(f);
         for (int i = 0; i < 10; ++i) {
             RispondiTabellina(f, true);
             if (i < 9) {
                 Tabelline(f).Prossima()->click();
             }
         }
     },
     [](frmOrbeda& f) { return f.PannelloDelPremio()->PulsanteContinua(); }},
    {"MenuFrazioni", ApriTabelline, [](frmOrbeda& f) { return Voce(f, "mnuEsFrac"); }},
    {"MenuCoppe", ApriTabelline, [](frmOrbeda& f) { return Voce(f, "mnuCoppe"); }},
    {"MenuInfo", ApriTabelline, [](frmOrbeda& f) { return Voce(f, "mnuI"); }},
    {"MenuExit", ApriTabelline, [](frmOrbeda& f) { return Voce(f, "mnuE"); }},
};
// clang-format on

// A modal box of the program stands in front of the window (the exit question, the
// about window) while a screen reader presses a control of the window.
struct FinestraOccupata : ::testing::TestWithParam<Azione> {
    FinestraOccupata() : finestra(Main(dialoghi, casuale)) {
        QApplication::setActiveWindow(finestra.get());
        GetParam().prepara(*finestra);
    }
    Impronta Adesso(int scatole) const { return ImprontaDi(*finestra, scatole); }
    // Presses the control while the box opened by apri stands, then answers the box
    // with risposta; any other box that opens is counted and closed.
    void PremiConScatolaAperta(const std::function<void()>& apri,
                               const std::function<void(QWidget*)>& risposta) {
        Sentinella sentinella([&](QWidget* scatola) {
            if (sentinella.aperte > 1) {
                TastoVero(scatola, Qt::Key_Escape);
                return;
            }
            const Impronta prima = Adesso(sentinella.aperte);
            EXPECT_TRUE(PremiDaLettoreDiSchermo(GetParam().controllo(*finestra)))
                << "the press never reached the control";
            QTest::qWait(20);
            EXPECT_EQ(Adesso(sentinella.aperte), prima) << "the press went through the box";
            risposta(scatola);
        });
        apri();
        EXPECT_EQ(sentinella.aperte, 1);
        EXPECT_EQ(sentinella.senzaRisposta, 0);
    }

    SorgenteMescolata casuale;
    DialoghiVeri dialoghi;
    std::unique_ptr<frmOrbeda> finestra;
};

TEST_P(FinestraOccupata, SenzaScatolaLaPressioneArriva) {
    int scatole = 0;
    Sentinella sentinella([&](QWidget* scatola) {
        ++scatole;
        TastoVero(scatola, Qt::Key_Escape);
    });
    const Impronta prima = Adesso(0);
    EXPECT_TRUE(PremiDaLettoreDiSchermo(GetParam().controllo(*finestra)));
    QTest::qWait(20);
    EXPECT_NE(Adesso(scatole), prima);
}

TEST_P(FinestraOccupata, DavantiAllaDomandaDiUscitaNonFaNulla) {
    PremiConScatolaAperta(
        [&] {
            QCloseEvent chiusura;
            QCoreApplication::sendEvent(finestra->windowHandle(), &chiusura);
        },
        [](QWidget* scatola) { ClicVero(PulsanteConTesto(scatola, QString::fromUtf8("Sì"))); });
    // Sì ends the program, whatever was pressed meanwhile.
    EXPECT_FALSE(finestra->isVisible());
}

TEST_P(FinestraOccupata, DavantiAlleInformazioniNonFaNulla) {
    PremiConScatolaAperta([&] { finestra->findChild<QAction*>("mnuI")->trigger(); },
                          [](QWidget* scatola) { TastoVero(scatola, Qt::Key_Escape); });
    EXPECT_TRUE(finestra->isVisible());
}

INSTANTIATE_TEST_SUITE_P(OgniComando, FinestraOccupata, ::testing::ValuesIn(Azioni),
                         [](const ::testing::TestParamInfo<Azione>& info) {
                             return info.param.nome;
                         });

// "Conferma" of an answered question is hidden: a press that still reaches it judges
// nothing a second time.
TEST(PressioneNascosta, ConfermaNascostaNonGiudicaDiNuovo) {
    SorgenteMescolata casuale;
    DialoghiVeri dialoghi;
    const auto finestra = Main(dialoghi, casuale);
    ApriTabelline(*finestra);
    RispondiTabellina(*finestra, false);
    ASSERT_EQ(finestra->Stato().RisposteErrate, 1);
    EXPECT_TRUE(PremiDaLettoreDiSchermo(Tabelline(*finestra).Conferma()));
    EXPECT_EQ(finestra->Stato().EserciziFatti, 1);
    EXPECT_EQ(finestra->Stato().RisposteErrate, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "exercises/PannelloInsiemiNumerici.h"
#include "shell/Avvio.h"
#include "support/DialoghiVeri.h"
#include "toolkit/Casuale.h"

namespace {

// How the pupil answers the exit question, and the answer it means.
struct Risposta {
    const char* nome;
    std::function<void(QWidget*)> gesto;
    bool esce;
};

void PrintTo(const Risposta& risposta, std::ostream* uscita) {
    *uscita << risposta.nome;
}

// The window closed as the window system closes it: a close request to its native window.
void ChiusuraDalSistema(QWidget* finestra) {
    QCloseEvent evento;
    QCoreApplication::sendEvent(finestra->windowHandle(), &evento);
}

struct UscitaInAttesa : ::testing::TestWithParam<Risposta> {
    UscitaInAttesa() : finestra(Main(dialoghi, casuale)) {
        QApplication::setActiveWindow(finestra.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        finestra->findChild<QAction*>("mniInsiemi")->trigger();
    }
    PannelloInsiemiNumerici& Pannello() {
        return finestra->Pannello<PannelloInsiemiNumerici>(TipoEsercizio::InsiemiNumerici);
    }

    SorgenteMescolata casuale;
    DialoghiVeri dialoghi;
    std::unique_ptr<frmOrbeda> finestra;
};

// The number sets hold a verdict for 1.5 s on the real clock. The pupil closes the window
// meanwhile and answers the exit question with the mouse or the keyboard, as it comes.
TEST_P(UscitaInAttesa, LaDomandaDiUscitaRispondeDopoLAttesa) {
    // A right answer, ticked with the mouse.
    const DomandaInsiemi domanda = Pannello().Domanda();
    for (int i = 0; i < NumeroInsiemi; ++i) {
        if (domanda.attesi[static_cast<std::size_t>(i)] == QLatin1String("S")) {
            ClicVero(Pannello().Caselle()[static_cast<std::size_t>(i)]);
        }
    }
    QStringList titoli;
    Sentinella sentinella([&](QWidget* scatola) {
        titoli.append(scatola->windowTitle());
        GetParam().gesto(scatola);
    });
    QTimer::singleShot(300, finestra.get(), [this] { ChiusuraDalSistema(finestra.get()); });
    ClicVero(Pannello().Conferma());

    EXPECT_EQ(titoli, QStringList{"Si vuole uscire"});
    EXPECT_EQ(sentinella.senzaRisposta, 0) << "the exit question took no input";
    EXPECT_EQ(finestra->isVisible(), !GetParam().esce);
    EXPECT_EQ(finestra->Stato().RisposteEsatte, 1);
    if (!GetParam().esce) {
        // The run goes on with the next question, open and taking clicks.
        EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
        EXPECT_TRUE(Pannello().Conferma()->isEnabled());
        QCheckBox* casella = Pannello().Caselle()[0];
        EXPECT_FALSE(casella->isChecked());
        ClicVero(casella);
        EXPECT_TRUE(casella->isChecked());
    }
}

QWidget* Pulsante(QWidget* scatola, const char* testo) {
    QWidget* pulsante = PulsanteConTesto(scatola, QString::fromUtf8(testo));
    EXPECT_TRUE(pulsante) << testo;
    return pulsante ? pulsante : scatola;
}

INSTANTIATE_TEST_SUITE_P(
    OgniModo, UscitaInAttesa,
    ::testing::Values(Risposta{"ClicSuSi", [](QWidget* s) { ClicVero(Pulsante(s, "Sì")); }, true},
                      Risposta{"ClicSuNo", [](QWidget* s) { ClicVero(Pulsante(s, "No")); }, false},
                      Risposta{"Esc", [](QWidget* s) { TastoVero(s, Qt::Key_Escape); }, false},
                      Risposta{"Invio", [](QWidget* s) { TastoVero(s, Qt::Key_Return); }, false},
                      // The space bar presses the button with the focus, the default No.
                      Risposta{"Spazio",
                               [](QWidget* s) {
                                   EXPECT_EQ(QApplication::focusWidget(), Pulsante(s, "No"));
                                   TastoVero(s, Qt::Key_Space);
                               },
                               false}),
    [](const ::testing::TestParamInfo<Risposta>& info) { return info.param.nome; });

}  // namespace

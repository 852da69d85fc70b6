#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

#include "algebra/PannelloMonomi.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "shell/Avvio.h"
#include "support/FinestraAlunno.h"

namespace {

const QString Coda = QStringLiteral(" Vediamo se riesci a conquistare la Super Coppa...");

struct Voce {
    const char* nome;
    int tipo;
    const char* avviso;  // nullptr: the notice band is emptied
    const char* stato;   // the entry's own text, or the name the kind's verdicts write
};

// clang-format off
const Voce Voci[] = {
    {"mnuTabMoltiplicazioni", 7, nullptr, "Tabelline"},
    {"mnuPotenze", 0, "Inizio esercizio sulle proprietà delle potenze.",
        "Esercizio di base sulle proprietà delle potenze."},
    {"mnuPotenzeAvanz", 0, "Inizio esercizio avanzato sulle proprietà delle potenze.",
        "Esercizio avanzato sulle proprietà delle potenze."},
    {"mnuMetro", 8, "Inizio esercizio sulle equivalenze del metro.",
        "Esercizio sulla conversione del metro."},
    {"mnuGrammo", 8, "Inizio esercizio sulle equivalenze del peso.",
        "Esercizio sulla equivalenza di misure di peso (grammo)."},
    {"mnuLitro", 8, "Inizio esercizio sulle equivalenze di capacità.",
        "Esercizio sulla equivalenza di misure di capacità (litro)."},
    {"mnuArea", 8, "Inizio esercizio sulle equivalenze del metro.",
        "Esercizio sulla conversione di superfici (metro quadrato)."},
    {"mnuMetroCubo", 8, "Inizio esercizio sulle equivalenze del metro cubo.",
        "Esercizio sulla conversione di volume (metri cubi)."},
    {"mnuCriteriDivis", 6, nullptr, "Criteri di divisibilità"},
    {"mnumicm", 1, "Inizio esercizio sul m.c.m.", "Minimo comune multiplo"},
    {"mnuMCM", 2, "Inizio esercizio sul M.C.D.", "Massimo comun divisore"},
    {"mnuNumRelativiSomme", 9, nullptr, "Numeri relativi  "},
    {"mnuNumRelativiDifferenze", 9, nullptr, "Numeri relativi  "},
    {"mnuNumRelativiProdotti", 9, nullptr, "Numeri relativi  "},
    {"mnuNumRelativiDivisioni", 9, nullptr, "Numeri relativi  "},
    {"mnuNumRelativiElevamentoPotenza", 9, nullptr, "Numeri relativi  "},
    {"mnuEsFrac", 4, "Inizio esercizio sulle frazioni.", "Esercizi sulle frazioni"},
    {"mniInsiemi", 3, nullptr, "Appartenenza agli insiemi"},
    {"mnuMonSomma", 5, "Inizio esercizio sulla somma di monomi.", "Somma di monomi"},
    {"mnuMonProdPolinomi", 5, "Inizio esercizio sul prodotto di polinomi.",
        "Prodotto di polinomi"},
    {"mnuMonGradoRel", 5, "Inizio esercizio sul grado relativo di un monomio.",
        "Grado relativo di un monomio"},
    {"mnuMonGradAssol", 5, "Inizio esercizio sul grado assoluto di un monomio.",
        "Grado assoluto di un monomio"},
    {"mnuMonElevamento", 5, "Inizio esercizio sull'elevamento a potenza di un monomio.",
        "Elevamento a potenza di un monomio"},
    {"mnuMonProdNotevoli", 5, "Inizio esercizio sui prodotti notevoli.", " prodotti notevoli "},
    {"mnuDivisioni", 5, nullptr, " divisioni di due monomi "},
    {"mnuMonProdotti", 5, "Inizio esercizio sul prodotto di monomi.", " prodotti di due monomi "},
    {"mnuMonQuadrato", 5, "Inizio esercizio sul quadrato di un binomio.",
        " quadrato di un binomio "},
    {"mnuMon_M_C_m", 5, "Inizio esercizio sul m.c.m. dei monomi.",
        "minimo comune multiplo di monomi "},
    {"mnuMon_M_C_D", 5, "Inizio esercizio sul M.C.D. dei monomi.",
        "massimo comune divisore di monomi "},
    {"mnuMonCubo", 5, "Inizio esercizio sul cubo di un binomio.", "cubo di un binomio "},
};
// clang-format on

struct Menu : ::testing::Test, FinestraAlunno {
    void Scegli(const char* nome) { finestra->findChild<QAction*>(nome)->trigger(); }
    QString Avviso() const { return finestra->findChild<QLabel*>("lblAvviso")->text(); }
    QString StatoRiga() const { return finestra->findChild<QLabel*>("lblEsercizio")->text(); }
};

TEST_F(Menu, OgniVoceAzzeraIlPunteggioEApreIlSuoPannello) {
    for (const Voce& voce : Voci) {
        SCOPED_TRACE(voce.nome);
        // A score of the kind before, and a notice and status line to be kept or replaced.
        Scegli("mnuTabMoltiplicazioni");
        finestra->PannelloDelTipo(TipoDaIndice(7))->Conferma()->click();
        finestra->Avviso(QStringLiteral("prima"));
        finestra->ScriviEsercizio(QStringLiteral("riga di prima"));
        const int fatti = finestra->Stato().EserciziFatti;

        Scegli(voce.nome);

        const StatoPartita& stato = finestra->Stato();
        EXPECT_EQ(stato.RisposteEsatte, 0);
        EXPECT_EQ(stato.RisposteErrate, 0);
        EXPECT_EQ(stato.RisposteConsecutive, 0);
        EXPECT_EQ(stato.EserciziFatti, fatti);
        for (int i = 0; i <= 10; ++i) {
            EXPECT_EQ(finestra->Pct(i)->isVisible(), i == voce.tipo + 1) << i;
        }
        if (voce.tipo == 6) {
            // The divisibility question is asked in the notice band itself.
            EXPECT_TRUE(Avviso().startsWith(QString::fromUtf8("Per quali numeri è divisibile: ")))
                << Avviso().toStdString();
        } else {
            EXPECT_EQ(Avviso(), voce.avviso ? QString::fromUtf8(voce.avviso) + Coda : "");
        }
        EXPECT_EQ(StatoRiga(), QString::fromUtf8(voce.stato));
    }
}

TEST_F(Menu, LeVociImpostanoIlSottotipo) {
    Scegli("mnuPotenzeAvanz");
    EXPECT_TRUE((finestra->Pannello<PannelloPotenze>(TipoEsercizio::ProprietaPotenze).Livello() ==
                 LivelloPotenze::Avanzato));
    Scegli("mnuPotenze");
    EXPECT_FALSE((finestra->Pannello<PannelloPotenze>(TipoEsercizio::ProprietaPotenze).Livello() ==
                  LivelloPotenze::Avanzato));

    const std::pair<const char*, int> misure[] = {
        {"mnuGrammo", 1}, {"mnuLitro", 2}, {"mnuArea", 3}, {"mnuMetroCubo", 4}, {"mnuMetro", 0}};
    for (const auto& [nome, misura] : misure) {
        Scegli(nome);
        EXPECT_EQ(finestra->Pannello<PannelloEquivalenze>(TipoEsercizio::Equivalenze).Unita(),
                  misura)
            << nome;
    }
    const std::pair<const char*, const char*> operazioni[] = {
        {"mnuNumRelativiSomme", "S"},
        {"mnuNumRelativiDifferenze", "D"},
        {"mnuNumRelativiProdotti", "M"},
        {"mnuNumRelativiDivisioni", "Q"},
        {"mnuNumRelativiElevamentoPotenza", "P"}};
    for (const auto& [nome, lettera] : operazioni) {
        Scegli(nome);
        EXPECT_EQ(QString(QChar::fromLatin1(
                      finestra->Pannello<PannelloNumeriRelativi>(TipoEsercizio::NumeriRelativi)
                          .Operazione())),
                  lettera)
            << nome;
    }
    const std::pair<const char*, int> monomi[] = {
        {"mnuMonSomma", 1},     {"mnuMonProdPolinomi", 2}, {"mnuMonGradoRel", 3},
        {"mnuMonGradAssol", 4}, {"mnuMonElevamento", 5},   {"mnuMonProdNotevoli", 6},
        {"mnuDivisioni", 7},    {"mnuMonProdotti", 8},     {"mnuMonQuadrato", 9},
        {"mnuMon_M_C_m", 10},   {"mnuMon_M_C_D", 11},      {"mnuMonCubo", 12}};
    for (const auto& [nome, tipo] : monomi) {
        Scegli(nome);
        EXPECT_EQ(finestra->Pannello<PannelloMonomi>(TipoEsercizio::Monomi).Sottotipo(), tipo)
            << nome;
    }
    // Other families keep their last choice.
    EXPECT_EQ(finestra->Pannello<PannelloEquivalenze>(TipoEsercizio::Equivalenze).Unita(), 0);
    EXPECT_FALSE((finestra->Pannello<PannelloPotenze>(TipoEsercizio::ProprietaPotenze).Livello() ==
                  LivelloPotenze::Avanzato));
}

TEST_F(Menu, LAlberoHaLeVociConITastiDiAccesso) {
    QStringList menuBarra;
    for (QAction* azione : finestra->menuBar()->actions()) {
        menuBarra.append(azione->text());
    }
    EXPECT_EQ(menuBarra, (QStringList{"&File", "&Esercizi", "&?"}));
    EXPECT_EQ(finestra->findChild<QAction*>("mnuE")->text(), "&Esci");
    EXPECT_EQ(finestra->findChild<QAction*>("mnuCoppe")->text(), "Visualizza coppe conquistate");
    // The entries whose texts were mended.
    const std::pair<const char*, const char*> monomi[] = {
        {"mnuMon_M_C_m", "m.c.m. di monomi"},
        {"mnuMonGradAssol", "Grado assoluto di un monomio"},
        {"mnumicm", "Calcolo del m.c.m."},
    };
    for (const auto& [nome, testo] : monomi) {
        EXPECT_EQ(finestra->findChild<QAction*>(nome)->text(), testo) << nome;
    }
    const QMenu* esercizi = finestra->findChild<QMenu*>("mnuEs");
    QStringList voci;
    for (QAction* azione : esercizi->actions()) {
        voci.append(azione->text());
    }
    EXPECT_EQ(voci,
              (QStringList{"Tabelline", QString::fromUtf8("Proprietà delle potenze"), "Equivalenze",
                           QString::fromUtf8("Criteri di divisibilità"), "Calcolo del m.c.m.",
                           "Calcolo del M.C.D.", "Numeri relativi", "Esercizi sulle frazioni",
                           "Insiemi numerici", "Esercizi su monomi e polinomi"}));
}

TEST_F(Menu, IlPannelloApertoHaIlFuocoSulCampoDellaRisposta) {
    Scegli("mnuTabMoltiplicazioni");
    EXPECT_EQ(finestra->focusWidget(), finestra->findChild<QWidget*>("txtTabelline"));
}

TEST_F(Menu, DivisioniDelleTabellineENascosta) {
    EXPECT_FALSE(finestra->findChild<QAction*>("mnuTabDIvisioni")->isVisible());
}

TEST_F(Menu, UnaVoceNascondeIlPannelloDelPremio) {
    finestra->Pila()->setCurrentWidget(finestra->Pct(0));
    Scegli("mnuMCM");
    EXPECT_FALSE(finestra->Pct(0)->isVisible());
    EXPECT_TRUE(finestra->Pct(3)->isVisible());
}

// While a screen reader listens Qt holds each key press back until the reader has seen
// it, and Alt+E has already opened its menu by then: the Alt press handed over late
// does not close the menu it opened. An Alt pressed in the open menu still closes it.
TEST_F(Menu, LAltTrattenutoNonChiudeIlMenuCheHaAperto) {
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QMenu* esercizi = finestra->findChild<QMenu*>("mnuEs");
    const auto premi = [](QObject* dove, QEvent::Type tipo) {
        QKeyEvent tasto(tipo, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(dove, &tasto);
    };

    premi(finestra.get(), QEvent::ShortcutOverride);
    finestra->menuBar()->setActiveAction(esercizi->menuAction());
    ASSERT_TRUE(esercizi->isVisible());
    premi(esercizi, QEvent::KeyPress);
    premi(esercizi, QEvent::KeyRelease);
    EXPECT_TRUE(esercizi->isVisible());

    premi(esercizi, QEvent::ShortcutOverride);
    premi(esercizi, QEvent::KeyPress);
    EXPECT_FALSE(esercizi->isVisible());
}

}  // namespace

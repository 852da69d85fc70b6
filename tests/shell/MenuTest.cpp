/*
 * Drives the main window's menus and checks what choosing an entry does to the score, the panel
 * shown, the notice, the status line, the sub-kind and the keyboard focus. A table pairs the
 * entries with the panel and texts they must produce, and one test walks it in a single window, so
 * an entry is also tried against the state left by those before it. The remaining tests cover the
 * menu tree, the prize panel and Alt presses delivered late; these last send raw key events, whose
 * order is what they test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

#include "algebra/PannelloMonomi.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"
#include "shell/Avvio.h"
#include "shell/ElencoTipi.h"
#include "support/FinestraAlunno.h"

namespace {

// Follows the notice of the entries that have one, so the table holds just the part that differs.
// It starts with the space that separates the two sentences.
const QString Coda = QStringLiteral(" Vediamo se riesci a conquistare la Super Coppa...");

using enum TipoEsercizio;

// What one menu entry must lead to. Several entries may share a kind, and then differ by their
// texts and by the sub-kind they set.
struct Voce {
    // The object name of the action, by which it is looked up, not the text the pupil reads.
    const char* nome;
    TipoEsercizio tipo;
    // CriteriDivisibilita has nullptr here as well, but its band holds the question and is checked
    // apart.
    const char* avviso;  // nullptr: the notice band is emptied
    // Compared whole, so the spaces at either end of some texts count.
    const char* stato;   // the entry's own text, or the name the kind's verdicts write
};

// clang-format off
const Voce Voci[] = {
    {"mnuTabMoltiplicazioni", Tabelline, nullptr, "Tabelline"},
    {"mnuPotenze", ProprietaPotenze, "Inizio esercizio sulle proprietà delle potenze.",
        "Esercizio di base sulle proprietà delle potenze."},
    {"mnuPotenzeAvanz", ProprietaPotenze,
        "Inizio esercizio avanzato sulle proprietà delle potenze.",
        "Esercizio avanzato sulle proprietà delle potenze."},
    {"mnuMetro", Equivalenze, "Inizio esercizio sulle equivalenze del metro.",
        "Esercizio sulla conversione del metro."},
    {"mnuGrammo", Equivalenze, "Inizio esercizio sulle equivalenze del peso.",
        "Esercizio sulla equivalenza di misure di peso (grammo)."},
    {"mnuLitro", Equivalenze, "Inizio esercizio sulle equivalenze di capacità.",
        "Esercizio sulla equivalenza di misure di capacità (litro)."},
    {"mnuArea", Equivalenze, "Inizio esercizio sulle equivalenze del metro.",
        "Esercizio sulla conversione di superfici (metro quadrato)."},
    {"mnuMetroCubo", Equivalenze, "Inizio esercizio sulle equivalenze del metro cubo.",
        "Esercizio sulla conversione di volume (metri cubi)."},
    {"mnuCriteriDivis", CriteriDivisibilita, nullptr, "Criteri di divisibilità"},
    {"mnumicm", MinimoComuneMultiplo, "Inizio esercizio sul m.c.m.", "Minimo comune multiplo"},
    {"mnuMCM", MassimoComunDivisore, "Inizio esercizio sul M.C.D.", "Massimo comun divisore"},
    {"mnuNumRelativiSomme", NumeriRelativi, nullptr, "Numeri relativi  "},
    {"mnuNumRelativiDifferenze", NumeriRelativi, nullptr, "Numeri relativi  "},
    {"mnuNumRelativiProdotti", NumeriRelativi, nullptr, "Numeri relativi  "},
    {"mnuNumRelativiDivisioni", NumeriRelativi, nullptr, "Numeri relativi  "},
    {"mnuNumRelativiElevamentoPotenza", NumeriRelativi, nullptr, "Numeri relativi  "},
    {"mnuEsFrac", Frazioni, "Inizio esercizio sulle frazioni.", "Esercizi sulle frazioni"},
    {"mniInsiemi", InsiemiNumerici, nullptr, "Appartenenza agli insiemi"},
    {"mnuMonSomma", Monomi, "Inizio esercizio sulla somma di monomi.", "Somma di monomi"},
    {"mnuMonProdPolinomi", Monomi, "Inizio esercizio sul prodotto di polinomi.",
        "Prodotto di polinomi"},
    {"mnuMonGradoRel", Monomi, "Inizio esercizio sul grado relativo di un monomio.",
        "Grado relativo di un monomio"},
    {"mnuMonGradAssol", Monomi, "Inizio esercizio sul grado assoluto di un monomio.",
        "Grado assoluto di un monomio"},
    {"mnuMonElevamento", Monomi, "Inizio esercizio sull'elevamento a potenza di un monomio.",
        "Elevamento a potenza di un monomio"},
    {"mnuMonProdNotevoli", Monomi, "Inizio esercizio sui prodotti notevoli.",
        " prodotti notevoli "},
    {"mnuDivisioni", Monomi, nullptr, " divisioni di due monomi "},
    {"mnuMonProdotti", Monomi, "Inizio esercizio sul prodotto di monomi.",
        " prodotti di due monomi "},
    {"mnuMonQuadrato", Monomi, "Inizio esercizio sul quadrato di un binomio.",
        " quadrato di un binomio "},
    {"mnuMon_M_C_m", Monomi, "Inizio esercizio sul m.c.m. dei monomi.",
        "minimo comune multiplo di monomi "},
    {"mnuMon_M_C_D", Monomi, "Inizio esercizio sul M.C.D. dei monomi.",
        "massimo comune divisore di monomi "},
    {"mnuMonCubo", Monomi, "Inizio esercizio sul cubo di un binomio.", "cubo di un binomio "},
};
// clang-format on

struct Menu : ::testing::Test, FinestraAlunno {
    // The name must belong to an existing action, since the pointer found is used at once.
    void Scegli(const char* nome) { finestra->findChild<QAction*>(nome)->trigger(); }
    QString Avviso() const { return finestra->EtichettaAvviso()->text(); }
    QString StatoRiga() const { return finestra->EtichettaEsercizio()->text(); }
};

// The score of right, wrong and consecutive answers restarts with the entry, while the count of
// exercises done carries on.
TEST_F(Menu, OgniVoceAzzeraIlPunteggioEApreIlSuoPannello) {
    for (const Voce& voce : Voci) {
        SCOPED_TRACE(voce.nome);
        // A score of the kind before, and a notice and status line to be kept or replaced.
        Scegli("mnuTabMoltiplicazioni");
        // Confirming with nothing typed gives the entry a judged question to clear away.
        finestra->PannelloDelTipo(Tabelline)->Conferma()->click();
        // Texts that no entry writes: if one is still there after the choice, the entry failed to
        // replace or empty it.
        finestra->Avviso(QStringLiteral("prima"));
        finestra->ScriviEsercizio(QStringLiteral("riga di prima"));
        // Read after the confirmation, so that whatever it added belongs to the starting value.
        const int fatti = finestra->Stato().EserciziFatti;

        Scegli(voce.nome);

        const StatoPartita& stato = finestra->Stato();
        EXPECT_EQ(stato.RisposteEsatte, 0);
        EXPECT_EQ(stato.RisposteErrate, 0);
        EXPECT_EQ(stato.RisposteConsecutive, 0);
        EXPECT_EQ(stato.EserciziFatti, fatti);
        EXPECT_FALSE(finestra->PannelloDelPremio()->isVisible());
        // Goes through the panels of the whole list, so a second panel left visible fails as
        // surely as the right one missing. The key in the message tells which.
        for (const DescrittoreTipo* descrittore : ElencoTipi()) {
            EXPECT_EQ(finestra->PannelloDelTipo(descrittore->Tipo())->isVisible(),
                      descrittore->Tipo() == voce.tipo)
                << descrittore->chiave;
        }
        if (voce.tipo == CriteriDivisibilita) {
            // The divisibility question is asked in the notice band itself.
            EXPECT_TRUE(Avviso().startsWith(QString::fromUtf8("Per quali numeri è divisibile: ")))
                << Avviso().toStdString();
        } else {
            // For mnumicm this gives "Inizio esercizio sul m.c.m. Vediamo se riesci a conquistare
            // la Super Coppa...".
            EXPECT_EQ(Avviso(), voce.avviso ? QString::fromUtf8(voce.avviso) + Coda : "");
        }
        EXPECT_EQ(StatoRiga(), QString::fromUtf8(voce.stato));
    }
}

// Entries that share a panel must each leave their own sub-kind in it.
TEST_F(Menu, LeVociImpostanoIlSottotipo) {
    // Advanced comes first: the basic entry then has something to undo, and would fail if it
    // merely relied on the panel's starting level.
    Scegli("mnuPotenzeAvanz");
    EXPECT_TRUE((finestra->Pannello<PannelloPotenze>(TipoEsercizio::ProprietaPotenze).Livello() ==
                 LivelloPotenze::Avanzato));
    Scegli("mnuPotenze");
    EXPECT_FALSE((finestra->Pannello<PannelloPotenze>(TipoEsercizio::ProprietaPotenze).Livello() ==
                  LivelloPotenze::Avanzato));

    // The metre stands last for the same reason: its 0 must replace the 4 of the cubic metre. The
    // check at the end of the test also counts on 0 being the last unit chosen.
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
        // The operation is a single character, made into a string so that it compares with the
        // expected letter and prints readably on failure.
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
    // The panel is looked up again after each choice, and its number must be that of the entry
    // just triggered.
    for (const auto& [nome, tipo] : monomi) {
        Scegli(nome);
        EXPECT_EQ(finestra->Pannello<PannelloMonomi>(TipoEsercizio::Monomi).Sottotipo(), tipo)
            << nome;
    }
    // Other families keep their last choice.
    EXPECT_EQ(finestra->Pannello<PannelloEquivalenze>(TipoEsercizio::Equivalenze).Unita(), 0);
    // The basic level, chosen near the start, has outlasted the units, the operations and the
    // monomials.
    EXPECT_FALSE((finestra->Pannello<PannelloPotenze>(TipoEsercizio::ProprietaPotenze).Livello() ==
                  LivelloPotenze::Avanzato));
}

// Texts are compared with their "&", which marks the access key: "&Esercizi" opens with Alt+E. A
// changed letter fails here even if the visible words stay the same.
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
    // A submenu appears among the actions through its own menu action, whose text is its title, so
    // one loop reads plain entries and submenus alike.
    const QMenu* esercizi = finestra->findChild<QMenu*>("mnuEs");
    QStringList voci;
    for (QAction* azione : esercizi->actions()) {
        voci.append(azione->text());
    }
    // These in this order, each once; a kind added to the list stands among them.
    const QStringList attese = {"Tabelline",          QString::fromUtf8("Proprietà delle potenze"),
                                "Equivalenze",        QString::fromUtf8("Criteri di divisibilità"),
                                "Calcolo del m.c.m.", "Calcolo del M.C.D.",
                                "Numeri relativi",    "Esercizi sulle frazioni",
                                "Insiemi numerici",   "Esercizi su monomi e polinomi",
                                "Esercizi misti..."};
    // Keeps the expected texts in the order the menu has them, repeats included. The comparison
    // therefore fails if one is missing, misplaced or doubled, while an unknown entry is passed
    // over.
    QStringList trovate;
    for (const QString& voce : voci) {
        if (attese.contains(voce)) {
            trovate.append(voce);
        }
    }
    EXPECT_EQ(trovate, attese);
    // A set drops repeats, so equal sizes mean no two entries share a text, the passed-over ones
    // included.
    EXPECT_EQ(QSet<QString>(voci.begin(), voci.end()).size(), voci.size());
}

// The window's own focusWidget names the child that has or would get the focus, so the window need
// not be the active one.
TEST_F(Menu, IlPannelloApertoHaIlFuocoSulCampoDellaRisposta) {
    Scegli("mnuTabMoltiplicazioni");
    EXPECT_EQ(finestra->focusWidget(),
              finestra->Pannello<PannelloTabelline>(Tabelline).CampoRisposta());
}

// The action still exists under its name; it is just not shown.
TEST_F(Menu, DivisioniDelleTabellineENascosta) {
    EXPECT_FALSE(finestra->findChild<QAction*>("mnuTabDIvisioni")->isVisible());
}

// The prize panel is brought to the front directly, without winning a cup first.
TEST_F(Menu, UnaVoceNascondeIlPannelloDelPremio) {
    finestra->Pila()->setCurrentWidget(finestra->PannelloDelPremio());
    Scegli("mnuMCM");
    EXPECT_FALSE(finestra->PannelloDelPremio()->isVisible());
    EXPECT_TRUE(finestra->PannelloDelTipo(MassimoComunDivisore)->isVisible());
}

// While a screen reader listens Qt holds each key press back until the reader has seen
// it, and Alt+E has already opened its menu by then: the Alt press handed over late
// does not close the menu it opened. An Alt pressed in the open menu still closes it.
TEST_F(Menu, LAltTrattenutoNonChiudeIlMenuCheHaAperto) {
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QMenu* esercizi = finestra->findChild<QMenu*>("mnuEs");
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    const auto premi = [](QObject* dove, QEvent::Type tipo) {
        QKeyEvent tasto(tipo, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(dove, &tasto);
    };

    // The override reaches the window while the menu is still closed; it belongs to the Alt that
    // is about to open it.
    premi(finestra.get(), QEvent::ShortcutOverride);
    // Stands in for Alt+E, opening the menu between the override of the Alt and its press.
    finestra->menuBar()->setActiveAction(esercizi->menuAction());
    ASSERT_TRUE(esercizi->isVisible());
    // The same Alt, handed over late, now lands in the open menu. Ordinarily an Alt press there
    // closes it, so this one has to be recognised as old.
    premi(esercizi, QEvent::KeyPress);
    premi(esercizi, QEvent::KeyRelease);
    EXPECT_TRUE(esercizi->isVisible());

    // A new Alt: its override comes with the menu already open, and that order is what sets it
    // apart from the late one.
    premi(esercizi, QEvent::ShortcutOverride);
    premi(esercizi, QEvent::KeyPress);
    EXPECT_FALSE(esercizi->isVisible());
}

// Alt+S presses "Suggerimento" at once, while a screen reader's bridge still holds the
// Alt press back; pressed and released late, with nothing between them, that Alt must
// not put the menu bar into keyboard mode, which would take the focus from the answer.
// The events come as the bridge hands them: the override of the Alt at once, the S
// pressed and released, then the Alt's press and release.
TEST_F(Menu, LAltTrattenutoDopoUnTastoDiAccessoLasciaIlFuoco) {
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    finestra->findChild<QAction*>("mnuTabMoltiplicazioni")->trigger();
    // Choosing the entry puts the focus in the answer field. It is kept here both as the target of
    // the events and as the widget that must still have the focus at the end.
    QWidget* campo = QApplication::focusWidget();
    ASSERT_TRUE(campo);
    const QPushButton* suggerimento =
        finestra->PannelloDelTipo(TipoEsercizio::Tabelline)->Suggerimento();
    const auto manda = [campo](QEvent::Type tipo, int tasto, Qt::KeyboardModifiers modificatori) {
        QKeyEvent evento(tipo, tasto, modificatori);
        QApplication::sendEvent(campo, &evento);
    };

    // With no S in between, this would be a plain Alt tap, which moves the focus to the menu bar.
    // The S falls between the override and the late press, so the press and release alone look
    // like such a tap.
    manda(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    manda(QEvent::KeyPress, Qt::Key_S, Qt::AltModifier);
    // The button goes down at once and is clicked a moment later.
    EXPECT_TRUE(suggerimento->isDown());
    manda(QEvent::KeyRelease, Qt::Key_S, Qt::AltModifier);
    manda(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    // The release carries no modifier, since Alt is no longer down once it has been let go.
    manda(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), campo);
    // Checked besides the focus: an active action would mean the bar had entered keyboard mode.
    EXPECT_EQ(finestra->menuBar()->activeAction(), nullptr);
}

}  // namespace

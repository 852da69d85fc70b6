#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <map>
#include <optional>

#include "algebra/PannelloMonomi.h"
#include "algebra/SoluzioneDomandaMonomi.h"
#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloFrazioni.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/SoluzioneCriteriDivisibilita.h"
#include "exercises/SoluzioneFrazioni.h"
#include "exercises/SoluzioneInsiemiNumerici.h"
#include "shell/ElencoTipi.h"
#include "shell/Menu.h"
#include "shell/frmOrbeda.h"
#include "shell/frmSoluzione.h"
#include "support/AmbienteProva.h"
#include "support/BancoCiclo.h"
#include "support/FinestraAlunno.h"

namespace {

// The worked solution of the question the kind's panel shows, as the kind's services
// work it from the question's record, or, where the steps say what the pupil did, as the
// kind works it with the answer.
std::optional<Soluzione> SoluzioneAttesa(const frmOrbeda& finestra, TipoEsercizio tipo) {
    // The steps that say what the pupil did wrong need the answer RispondiComeCapita
    // gives: the first box alone ticked, the sign "+", the grid as filled.
    switch (tipo) {
        case TipoEsercizio::CriteriDivisibilita: {
            std::array<bool, NumeroCriteri> spunte{};
            spunte[0] = true;
            return SoluzioneCriteri(finestra.Pannello<PannelloCriteriDivisibilita>(tipo).Domanda(),
                                    spunte);
        }
        case TipoEsercizio::Frazioni:
            return SoluzioneFrazioni(finestra.Pannello<PannelloFrazioni>(tipo).Domanda(),
                                     QStringLiteral("+"));
        case TipoEsercizio::InsiemiNumerici:
            return SoluzioneInsiemi(finestra.Pannello<PannelloInsiemiNumerici>(tipo).Domanda(),
                                    {true, false, false});
        case TipoEsercizio::Monomi: {
            const auto& monomi = finestra.Pannello<PannelloMonomi>(tipo);
            return SoluzioneDomandaMonomi(monomi.Domanda(), monomi.Griglia());
        }
        default:
            break;
    }
    const std::optional<DomandaRegistrata> domanda =
        finestra.PannelloDelTipo(tipo)->DomandaInCorso();
    const ServiziTipo* servizi = DescrittoreDel(tipo).servizi;
    if (!domanda || !servizi) {
        return std::nullopt;
    }
    return servizi->soluzione(*domanda);
}

// An answer of some kind in every panel: a 1 in every field (a sign where a sign goes),
// the first box ticked.
void RispondiComeCapita(PannelloEsercizio& pannello) {
    for (QLineEdit* campo : pannello.findChildren<QLineEdit*>()) {
        if (!campo->isReadOnly() && campo->isVisibleTo(&pannello)) {
            campo->setText(QStringLiteral("1"));
        }
    }
    if (auto* frazioni = qobject_cast<PannelloFrazioni*>(&pannello)) {
        frazioni->SegnoRisposta()->setText(QStringLiteral("+"));
    }
    if (auto* monomi = qobject_cast<PannelloMonomi*>(&pannello)) {
        monomi->Caselle()[static_cast<std::size_t>(CasellaSegno(1))]->setText(QStringLiteral("+"));
    }
    if (auto* casella = pannello.findChild<QCheckBox*>()) {
        casella->setChecked(true);
    }
}

QStringList Risposte(const PannelloEsercizio& pannello) {
    QStringList testi;
    for (const QLineEdit* campo : pannello.findChildren<QLineEdit*>()) {
        testi.append(campo->text());
    }
    return testi;
}

struct ComeSiFaNellaFinestra : ConSorgenteFissa, FinestraAlunno {
    ComeSiFaNellaFinestra() : FinestraAlunno(sorgente) {}
    void Attiva() {
        QApplication::setActiveWindow(finestra.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
};

// Every entry of the menu, on the real window and panels: the button shows after the
// verdict exactly where the kind has worked solutions, opens the solution of the
// question just judged, leaves the run and the pupil's answer as they are, and hides
// with "Prossima domanda".
TEST_F(ComeSiFaNellaFinestra, OgniVoceDelMenuDopoIlVerdetto) {
    for (const VoceMenu& voce : VociMenu()) {
        if (!voce.tipo || voce.nascosta) {
            continue;
        }
        SCOPED_TRACE(voce.nome);
        finestra->findChild<QAction*>(QLatin1String(voce.nome))->trigger();
        PannelloEsercizio& pannello = *finestra->PannelloDelTipo(*voce.tipo);
        ASSERT_NE(pannello.ComeSiFa(), nullptr);
        EXPECT_FALSE(Visibile(pannello.ComeSiFa()));
        RispondiComeCapita(pannello);
        // Before the verdict, which may move on by itself.
        const std::optional<Soluzione> attesa = SoluzioneAttesa(*finestra, *voce.tipo);
        pannello.Conferma()->click();
        ASSERT_EQ(finestra->Stato().RisposteEsatte + finestra->Stato().RisposteErrate, 1);
        ASSERT_EQ(Visibile(pannello.ComeSiFa()), attesa.has_value());
        if (!attesa) {
            continue;
        }
        const QStringList risposte = Risposte(pannello);
        const int errate = finestra->Stato().RisposteErrate;
        const int fatti = finestra->Stato().EserciziFatti;
        pannello.ComeSiFa()->click();
        ASSERT_FALSE(dialoghi.soluzioni.empty());
        EXPECT_EQ(dialoghi.soluzioni.back(), *attesa);
        EXPECT_EQ(Risposte(pannello), risposte);
        EXPECT_EQ(finestra->Stato().RisposteErrate, errate);
        EXPECT_EQ(finestra->Stato().EserciziFatti, fatti);

        // A kind that moved on by itself keeps the button for the question judged;
        // the others hide it with the next question.
        if (Visibile(pannello.Prossima())) {
            pannello.Prossima()->click();
            EXPECT_FALSE(Visibile(pannello.ComeSiFa()));
        } else {
            EXPECT_TRUE(Visibile(pannello.ComeSiFa()));
        }
    }
}

// The key of "Come si fa?" (Alt+C) belongs to no other control of the window: with each
// panel in front, no access key shows twice among the menu bar, the window's own
// controls and that panel's; and pressed, it reaches that panel's button alone.
TEST_F(ComeSiFaNellaFinestra, IlTastoDiAccessoEUnicoNellaFinestra) {
    Attiva();
    QStackedWidget* pila = finestra->Pila();
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        const TipoEsercizio tipo = descrittore->Tipo();
        SCOPED_TRACE(descrittore->chiave);
        finestra->Esercizio(tipo);
        PannelloEsercizio& pannello = *finestra->PannelloDelTipo(tipo);

        std::map<QKeySequence, QStringList> tasti;
        for (const QAction* azione : finestra->menuBar()->actions()) {
            tasti[QKeySequence::mnemonic(azione->text())].append(azione->text());
        }
        for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>()) {
            const bool altraPagina = std::any_of(
                pila->children().begin(), pila->children().end(), [&](const QObject* pagina) {
                    return pagina != &pannello && pagina->isWidgetType() &&
                           static_cast<const QWidget*>(pagina)->isAncestorOf(pulsante);
                });
            if (!altraPagina) {
                tasti[QKeySequence::mnemonic(pulsante->text())].append(pulsante->objectName());
            }
        }
        for (const QLabel* etichetta : finestra->findChildren<QLabel*>()) {
            if (etichetta->buddy()) {
                tasti[QKeySequence::mnemonic(etichetta->text())].append(etichetta->objectName());
            }
        }
        tasti.erase(QKeySequence());
        for (const auto& [tasto, controlli] : tasti) {
            EXPECT_EQ(controlli.size(), 1) << controlli.join(' ').toStdString();
        }
        const QKeySequence altC(Qt::ALT | Qt::Key_C);
        EXPECT_EQ(QKeySequence::mnemonic(pannello.ComeSiFa()->text()), altC);
        ASSERT_EQ(tasti[altC].join(' ').toStdString(),
                  pannello.ComeSiFa()->objectName().toStdString());

        RispondiComeCapita(pannello);
        pannello.Conferma()->click();
        // The place and the key are every panel's; the solutions come kind by kind.
        pannello.ComeSiFa()->show();
        QTest::keyClick(finestra.get(), Qt::Key_C, Qt::AltModifier);
        // One control with the key is pressed at once; with two, the key would only
        // move the focus between them.
        EXPECT_TRUE(pannello.ComeSiFa()->isDown());
    }
}

// The real number-sets panel moves on by itself after the wait: the button stays, for
// the question just judged, through the next question until its verdict. (Its worked solutions are
// still to come; here its record's text stands in for one.)
class InsiemiConSoluzione : public PannelloInsiemiNumerici {
  public:
    using PannelloInsiemiNumerici::PannelloInsiemiNumerici;
    SoluzioneSuRichiesta SoluzioneDomanda() const override {
        return SoluzioneDi(DelNumero, Domanda());
    }
    static Soluzione DelNumero(const DomandaInsiemi& domanda) { return {domanda.testo, {}, {}}; }
};

using ComeSiFaInsiemiNumerici = ConSorgenteFissa;
TEST_F(ComeSiFaInsiemiNumerici, TieneLaDomandaGiudicataFinoAlVerdettoSeguente) {
    BancoCiclo banco(sorgente, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
        return tipo == TipoEsercizio::InsiemiNumerici ? new InsiemiConSoluzione(genitore) : nullptr;
    });
    auto& pannello = banco.Vero<InsiemiConSoluzione>(TipoEsercizio::InsiemiNumerici);
    banco.Apri(TipoEsercizio::InsiemiNumerici);
    QCheckBox* casella = pannello.Caselle()[2];

    const QString prima = pannello.Domanda().testo;
    casella->setChecked(true);
    banco.ciclo->Conferma(TipoEsercizio::InsiemiNumerici);
    const QString seconda = pannello.Domanda().testo;
    ASSERT_NE(seconda, prima);
    EXPECT_TRUE(Visibile(pannello.Conferma()));
    EXPECT_TRUE(Visibile(pannello.ComeSiFa()));
    pannello.ComeSiFa()->click();

    pannello.Caselle()[0]->setChecked(true);
    banco.ciclo->Conferma(TipoEsercizio::InsiemiNumerici);
    EXPECT_NE(pannello.Domanda().testo, seconda);
    pannello.ComeSiFa()->click();
    ASSERT_EQ(banco.dialoghi.soluzioni.size(), 2U);
    EXPECT_EQ(banco.dialoghi.soluzioni[0].titolo, prima);
    EXPECT_EQ(banco.dialoghi.soluzioni[1].titolo, seconda);
}

// The widest steps the kinds write: four-term polynomials, five-digit fractions, the
// factorisations of four numbers, and a title with exponents read in words.
Soluzione SoluzioneLarga() {
    Soluzione soluzione;
    soluzione.titolo = QStringLiteral(
        "Calcola (3a<sup>2</sup>b \u2212 5ab<sup>3</sup> + 7a<sup>3</sup> "
        "\u2212 2b<sup>4</sup>) \u00b7 (4a<sup>2</sup> \u2212 6ab)");
    soluzione.letturaTitolo = QStringLiteral("Calcola il prodotto dei due polinomi");
    soluzione.passaggi = {
        {QStringLiteral("Si moltiplica ogni termine per ogni termine: 12a<sup>4</sup>b \u2212 "
                        "18a<sup>3</sup>b<sup>2</sup> \u2212 20a<sup>3</sup>b<sup>3</sup> + "
                        "30a<sup>2</sup>b<sup>4</sup> + 28a<sup>5</sup> \u2212 42a<sup>4</sup>b "
                        "\u2212 8a<sup>2</sup>b<sup>4</sup> + 12ab<sup>5</sup>"),
         QStringLiteral("Si moltiplica ogni termine per ogni termine")},
        {QStringLiteral("27720 = 2<sup>3</sup> \u00b7 3<sup>2</sup> \u00b7 5 \u00b7 7 \u00b7 11; "
                        "45360 = 2<sup>4</sup> \u00b7 3<sup>4</sup> \u00b7 5 \u00b7 7; 83160 = "
                        "2<sup>3</sup> \u00b7 3<sup>3</sup> \u00b7 5 \u00b7 7 \u00b7 11; 98280 = "
                        "2<sup>3</sup> \u00b7 3<sup>3</sup> \u00b7 5 \u00b7 7 \u00b7 13"),
         QStringLiteral("27720 uguale 2 al cubo per 3 al quadrato per 5 per 7 per 11")},
        {QStringLiteral("12345/67890 \u2212 23456/78901 = 974032845/5356590890 \u2212 "
                        "1592427840/5356590890 = \u2212618394995/5356590890"),
         QStringLiteral("12345 fratto 67890 meno 23456 fratto 78901")},
        {QStringLiteral("7 \u00b7 8 = 56"), QStringLiteral("7 per 8 uguale 56")},
    };
    return soluzione;
}

struct FinestraSoluzione : ::testing::Test {
    FinestraSoluzione() {
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
    Soluzione soluzione = SoluzioneLarga();
    frmSoluzione finestra{soluzione};
};

// The title and every step as rich text; a screen reader hears the title's words and
// goes through the steps line by line, each read in its words.
TEST_F(FinestraSoluzione, MostraIPassaggiELiLeggeUnoAllaVolta) {
    EXPECT_EQ(finestra.windowTitle(), "Come si fa?");
    EXPECT_EQ(finestra.Titolo()->textFormat(), Qt::RichText);
    EXPECT_TRUE(finestra.Titolo()->text().contains("<sup>2</sup>"));
    EXPECT_EQ(finestra.Titolo()->accessibleName(), soluzione.letturaTitolo);
    EXPECT_EQ(finestra.Chiudi()->text(), "Chiudi");

    QListWidget* lista = finestra.Passaggi();
    ASSERT_EQ(lista->count(), 4);
    EXPECT_EQ(QApplication::focusWidget(), lista);
    EXPECT_EQ(lista->currentRow(), 0);
    QAccessibleInterface* passaggi = QAccessible::queryAccessibleInterface(lista);
    ASSERT_NE(passaggi, nullptr);
    for (int riga = 0; riga < lista->count(); ++riga) {
        SCOPED_TRACE(riga);
        QAccessibleInterface* passo = passaggi->focusChild();
        ASSERT_NE(passo, nullptr);
        EXPECT_EQ(passo->text(QAccessible::Name),
                  soluzione.passaggi[static_cast<std::size_t>(riga)].lettura);
        QTest::keyClick(lista, Qt::Key_Down);
    }
    EXPECT_EQ(lista->currentRow(), 3);
}

// Every step whole: as wide as the list, never scrolled sideways, wrapped onto as many
// lines as the width needs, and taller when the window is narrower.
TEST_F(FinestraSoluzione, OgniPassaggioSiVedeIntero) {
    QListWidget* lista = finestra.Passaggi();
    auto altezza = [&](int riga) { return lista->visualItemRect(lista->item(riga)).height(); };
    const int riga = QFontMetrics(lista->font()).lineSpacing();
    EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
    for (int i = 0; i < lista->count(); ++i) {
        EXPECT_EQ(lista->visualItemRect(lista->item(i)).width(), lista->viewport()->width());
    }
    EXPECT_LT(altezza(3), 2 * riga);
    EXPECT_GE(altezza(0), 2 * riga);
    EXPECT_LE(finestra.width(), finestra.screen()->availableGeometry().width());
    EXPECT_LE(finestra.height(), finestra.screen()->availableGeometry().height());

    const int larga = altezza(0);
    finestra.resize(finestra.width() / 2, finestra.height());
    QApplication::processEvents();
    lista->doItemsLayout();
    EXPECT_GT(altezza(0), larga);
    EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
}

// A single step leaves no empty band under it: the list is as tall as the step.
TEST(FinestraSoluzioneBreve, UnSoloPassaggioSenzaSpazioVuoto) {
    const Soluzione breve{
        QStringLiteral("Calcola 7 \u00b7 8"),
        {{QStringLiteral("7 \u00b7 8 = 56"), QStringLiteral("7 per 8 uguale 56")}},
        QStringLiteral("Calcola 7 per 8")};
    frmSoluzione finestra{breve};
    finestra.show();
    QApplication::processEvents();
    QListWidget* lista = finestra.Passaggi();
    const int passo = lista->visualItemRect(lista->item(0)).height();
    EXPECT_GT(passo, 0);
    EXPECT_LE(lista->viewport()->height(), passo + 1);
}

// A screen reader hears a step when it becomes the current one while the list has the
// focus: the one step of a short solution, current before the window showed, becomes
// current again once the list takes the focus, else the reader says only "Elenco con 1
// voce".
TEST(FinestraSoluzioneBreve, IlPassaggioSiSenteQuandoLElencoPrendeIlFuoco) {
    const Soluzione breve{
        QStringLiteral("Calcola 7 \u00b7 8"),
        {{QStringLiteral("7 \u00b7 8 = 56"), QStringLiteral("7 per 8 uguale 56")}},
        QStringLiteral("Calcola 7 per 8")};
    frmSoluzione finestra{breve};
    QListWidget* lista = finestra.Passaggi();
    QSignalSpy correnti(lista, &QListWidget::currentRowChanged);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    lista->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lista->hasFocus());
    EXPECT_EQ(lista->currentRow(), 0);
    ASSERT_GE(correnti.size(), 2);
    EXPECT_EQ(correnti.back().at(0).toInt(), 0);
    EXPECT_EQ(correnti.at(correnti.size() - 2).at(0).toInt(), -1);
}

// No line breaks inside a bracket or after the bar of a fraction, however narrow the
// window: only between the terms outside them.
TEST(FinestraSoluzioneBreve, ParentesiEFrazioniNonSiSpezzano) {
    const Soluzione soluzione{
        QStringLiteral("Calcola"),
        {{QStringLiteral("Si sommano i numeratori: (+11 \u2212 39)/33 = \u221228/33 e "
                         "(6/+5)x<sup>4</sup>y<sup>3</sup> \u00b7 (2a \u2212 3b)"),
          QStringLiteral("parole")}},
        QString()};
    frmSoluzione finestra{soluzione};
    // As laid out, the blanks that hold kept as such.
    QTextDocument documento;
    documento.setHtml(finestra.Passaggi()->item(0)->text());
    const QString testo = documento.toRawText();
    QTextBoundaryFinder confini(QTextBoundaryFinder::Line, testo);
    int parentesi = 0;
    qsizetype prima = 0;
    for (qsizetype p = confini.toNextBoundary(); p != -1; p = confini.toNextBoundary()) {
        for (; prima < p; ++prima) {
            parentesi += testo[prima] == '(' ? 1 : testo[prima] == ')' ? -1 : 0;
        }
        if (p < testo.size()) {
            EXPECT_EQ(parentesi, 0) << testo.left(p).toStdString();
            EXPECT_NE(testo[p - 1], '/') << testo.left(p).toStdString();
            EXPECT_NE(testo[p - 1], QChar(0x2060)) << testo.left(p).toStdString();
        }
    }
}

// The steps stand beside the window that asked for them, never over its question: on the
// right where there is room, else on the left, else against the screen's right edge.
TEST(FinestraSoluzioneBreve, StaAccantoAllaFinestra) {
    QWidget principale;
    const QRect area = principale.screen()->availableGeometry();
    const Soluzione soluzione{QStringLiteral("Calcola 7 \u00b7 8"),
                              {{QStringLiteral("7 \u00b7 8 = 56"), QStringLiteral("7 per 8")}},
                              QString()};
    for (const int sinistra : {area.left(), area.right() - 300, area.left() + area.width() / 4}) {
        SCOPED_TRACE(sinistra);
        principale.setGeometry(sinistra, area.top() + 20, 300, 200);
        principale.show();
        frmSoluzione finestra{soluzione, &principale};
        finestra.show();
        QApplication::processEvents();
        // The frame the system puts around it is not known before it shows.
        const QRect accanto = finestra.geometry();
        EXPECT_TRUE(area.contains(accanto)) << accanto.x() << "," << accanto.y();
        const bool aDestra = accanto.left() > principale.frameGeometry().right();
        const bool aSinistra = accanto.right() < principale.frameGeometry().left();
        if (area.right() - principale.frameGeometry().right() > accanto.width() + 8) {
            EXPECT_TRUE(aDestra);
        } else if (principale.frameGeometry().left() - area.left() > accanto.width() + 8) {
            EXPECT_TRUE(aSinistra);
        }
        EXPECT_NEAR(accanto.top(), principale.geometry().top(), 40);
    }
}

// Esc, Enter (from the steps too) and "Chiudi" close the window.
TEST_F(FinestraSoluzione, EscEInvioLaChiudono) {
    QTest::keyClick(finestra.Passaggi(), Qt::Key_Escape);
    EXPECT_FALSE(finestra.isVisible());

    for (QWidget* dove :
         {static_cast<QWidget*>(finestra.Passaggi()), static_cast<QWidget*>(finestra.Chiudi())}) {
        finestra.show();
        dove->setFocus();
        QTest::keyClick(dove, Qt::Key_Return);
        EXPECT_FALSE(finestra.isVisible()) << dove->objectName().toStdString();
        EXPECT_EQ(finestra.result(), QDialog::Accepted);
    }
    finestra.show();
    finestra.Chiudi()->click();
    EXPECT_FALSE(finestra.isVisible());
}

}  // namespace

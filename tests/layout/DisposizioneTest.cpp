/*
 * Checks the shared pieces of the layout code: the key rules that filter a field, the wait that
 * discards input, the builder that turns rows into controls, and the Italian menu of a line edit.
 * A rule maps a character code to an EffettoTasto. The tests first run rules over plain strings
 * with ApplicaRegola, then install them on real fields with SuTasto and reach them by key, paste
 * and drop, which must end in the same result. The wait is tested once on a fake clock, which
 * records the request, and once on the real one, with timers that look at the state from inside
 * the wait.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <memory>

#include "layout/Annuncio.h"
#include "layout/Attesa.h"
#include "layout/FontETesti.h"
#include "layout/Immagine.h"
#include "layout/Righe.h"
#include "layout/Tasti.h"
#include "support/Controlli.h"
#include "toolkit/Orologio.h"

namespace {

// A sign box: "+" or "-" replace what it holds, Backspace and Enter empty it, every
// other key is dropped; Enter then moves on.
EffettoTasto RegolaSegno(int codice) {
    // Emptying the box and still letting the character in is what makes a replacement: with "+" in
    // the box, "-" leaves "-" and not "+-".
    if (codice == '+' || codice == '-') {
        return {.svuota = true};
    }
    // 8 is Backspace and 13 is Enter. Both are dropped as characters while the box is emptied, and
    // only 13 sets tab, which moves the focus on.
    if (codice == 8 || codice == 13) {
        return {.scarta = true, .svuota = true, .tab = codice == 13};
    }
    return Scarta;
}

// A letter box: one letter, a capital made small; digits dropped.
EffettoTasto RegolaLettera(int codice) {
    if (codice >= '0' && codice <= '9') {
        return Scarta;
    }
    // carattere takes the place of the typed character: for 'A', 65 - 65 + 97 gives 97, which is
    // 'a'. A null QChar leaves the character as it came, which is how a small letter or an emoji
    // goes in.
    const bool maiuscola = codice >= 'A' && codice <= 'Z';
    return {.svuota = true, .carattere = maiuscola ? QChar(codice - 'A' + 'a') : QChar()};
}

// Two fields in one window, which owns and deletes them. They are created in the order of the
// array, and that is the order Tab follows, so the focus tests expect to go from campi[0] to
// campi[1].
struct CasellaFiltrata : ::testing::Test {
    CasellaFiltrata() {
        finestra.resize(300, 100);
        for (int i = 0; i < 2; ++i) {
            campi[i] = new QLineEdit(&finestra);
            campi[i]->setGeometry(10, 10 + 40 * i, 200, 30);
        }
        finestra.show();
        // A field becomes the application's focus widget only in the active window; without this
        // the setFocus() calls of the tests would not show in QApplication::focusWidget().
        QApplication::setActiveWindow(&finestra);
    }
    QWidget finestra;
    QLineEdit* campi[2];
};

TEST(Regola, ITastiEIlTestoIncollatoPassanoPerLaStessaRegola) {
    struct Caso {
        const char* prima;
        const char* caratteri;
        RegolaTasto regola;
        const char* dopo;
    };
    // The characters go through the rule one by one, each on the result of the one before. In
    // "x+y-z" the letters are dropped, "+" goes in and "-" replaces it; "Abc9" leaves a, then b,
    // then c, and the 9 changes nothing.
    for (const Caso& caso : {Caso{"", "+", RegolaSegno, "+"}, Caso{"+", "-", RegolaSegno, "-"},
                             Caso{"-", "a7", RegolaSegno, "-"}, Caso{"", "x+y-z", RegolaSegno, "-"},
                             Caso{"b", "A", RegolaLettera, "a"}, Caso{"b", "7", RegolaLettera, "b"},
                             Caso{"", "Abc9", RegolaLettera, "c"}}) {
        // The caret starts after the text already in the box. It is passed by reference and moves
        // along with what is put in.
        qsizetype posizione = static_cast<qsizetype>(strlen(caso.prima));
        EXPECT_EQ(ApplicaRegola(caso.regola, QString::fromLatin1(caso.prima), posizione,
                                QString::fromLatin1(caso.caratteri)),
                  QString::fromLatin1(caso.dopo))
            << caso.prima << " + " << caso.caratteri;
    }
}

// An exponent box: digits and Backspace only.
EffettoTasto RegolaCifre(int codice) {
    return (codice >= '0' && codice <= '9') || codice == 8 ? Passa : Scarta;
}

// Whatever the rule, a character reaches it whole and a control character not at all:
// a pair of surrogates is kept whole or dropped whole.
TEST(Regola, UnCarattereInteroONienteEMaiUnControllo) {
    const QString emoji = QString::fromUtf16(u"\U0001f600");
    // This emoji lies above U+FFFF, so a QString holds it as two units, the high surrogate first.
    // The halves are used below alone and in the wrong order, as broken input.
    const QChar alto = emoji[0];
    const QChar basso = emoji[1];
    struct Caso {
        QString prima;
        QString caratteri;
        RegolaTasto regola;
        QString dopo;
    };
    // A control character is taken out before the rule sees it: "\r" leaves "-" in the sign box,
    // although RegolaSegno would empty the box on code 13. Two halves in the wrong order are no
    // pair, so both are dropped and the letter box keeps its "b" rather than being emptied for a
    // character that never comes.
    const Caso casi[] = {
        {"", emoji, RegolaCifre, ""},
        {"4", emoji + "2", RegolaCifre, "42"},
        {"", QStringLiteral("\b7\u0000\u007f"), RegolaCifre, "7"},
        {"3", QStringLiteral("\r\n\t"), RegolaCifre, "3"},
        {"", QString(basso) + "5" + QString(alto), RegolaCifre, "5"},
        {"b", emoji, RegolaLettera, emoji},
        {"b", QString(alto), RegolaLettera, "b"},
        {"b", QString(basso) + QString(alto), RegolaLettera, "b"},
        {"", emoji + "A", RegolaLettera, "a"},
        {"", QStringLiteral("\b"), RegolaSegno, ""},
        {"-", QStringLiteral("\r"), RegolaSegno, "-"},
    };
    for (const Caso& caso : casi) {
        qsizetype posizione = caso.prima.size();
        const QString dopo = ApplicaRegola(caso.regola, caso.prima, posizione, caso.caratteri);
        EXPECT_EQ(dopo, caso.dopo)
            << caso.prima.toStdString() << " + " << caso.caratteri.toStdString();
        // The caret must end right after the last character, counted in UTF-16 units: the emoji
        // alone in the letter box gives 2, not 1.
        EXPECT_EQ(posizione, dopo.size()) << caso.caratteri.toStdString();
    }
}

// An emoji typed, pasted or dropped into a box whose rule refuses it leaves nothing,
// and a pasted control character stays out of the box.
TEST_F(CasellaFiltrata, NienteMezzoCarattereNeCaratteriDiControllo) {
    QLineEdit* esponente = campi[0];
    SuTasto(esponente, RegolaCifre);
    esponente->setFocus();
    const QString emoji = QString::fromUtf16(u"\U0001f600");

    QTest::keyClicks(esponente, QStringLiteral("2"));
    // Built by hand so that both halves of the emoji arrive in the text of a single key event;
    // QTest::keyClicks() would send them as two separate keys.
    QKeyEvent digitato(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, emoji);
    QApplication::sendEvent(esponente, &digitato);
    EXPECT_EQ(esponente->text(), "2");

    QApplication::clipboard()->setText(QStringLiteral("\b3") + emoji);
    esponente->paste();
    EXPECT_EQ(esponente->text(), "23");

    QMimeData dati;
    dati.setText(emoji + QStringLiteral("\u00074"));
    const QPoint punto = esponente->rect().center();
    QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(esponente, &entra);
    QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(esponente, &lascia);
    // Where the 4 lands depends on the point of the drop, so it is taken out before comparing:
    // "423", "243" and "234" are all good. The loop then makes sure that nothing but digits came
    // in.
    EXPECT_EQ(esponente->text().remove(QLatin1Char('4')), "23");
    for (const QChar c : esponente->text()) {
        EXPECT_TRUE(c.isDigit()) << esponente->text().toStdString();
    }

    // A box that takes the character takes it whole.
    QLineEdit* lettera = campi[1];
    SuTasto(lettera, RegolaLettera);
    lettera->setFocus();
    QApplication::sendEvent(lettera, &digitato);
    EXPECT_EQ(lettera->text(), emoji);
}

TEST_F(CasellaFiltrata, TastiIncollaELasciaCadereFinisconoComeLaRegolaVuole) {
    QLineEdit* segno = campi[0];
    SuTasto(segno, RegolaSegno);
    segno->setFocus();

    QTest::keyClicks(segno, QStringLiteral("a-7"));
    EXPECT_EQ(segno->text(), "-");
    QTest::keyClick(segno, Qt::Key_Plus);
    EXPECT_EQ(segno->text(), "+");
    QTest::keyClick(segno, Qt::Key_Backspace);
    EXPECT_EQ(segno->text(), "");

    QApplication::clipboard()->setText(QStringLiteral("12+3-4"));
    segno->paste();
    // The digits are dropped, "+" goes in and "-" then replaces it, just as if the text had been
    // typed.
    EXPECT_EQ(segno->text(), "-");

    // The box is emptied first, so the "+" found at the end can only come from the drop.
    segno->clear();
    QMimeData dati;
    dati.setText(QStringLiteral("ab+"));
    const QPoint punto = segno->rect().center();
    QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(segno, &entra);
    QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(segno, &lascia);
    EXPECT_EQ(segno->text(), "+");

    // Enter empties this box, as its rule says, and moves the focus on.
    QTest::keyClick(segno, Qt::Key_Return);
    EXPECT_EQ(segno->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), campi[1]);
}

TEST_F(CasellaFiltrata, UnaCasellaBloccataNonPrendeTasti) {
    SuTasto(campi[0], RegolaLettera);
    campi[0]->setText(QStringLiteral("b"));
    campi[0]->setReadOnly(true);
    campi[0]->setFocus();
    // The rule would put "a" in place of "b" and Backspace would delete it, so the text survives
    // only if the lock is respected before the rule takes effect.
    QTest::keyClicks(campi[0], QStringLiteral("a"));
    QTest::keyClick(campi[0], Qt::Key_Backspace);
    EXPECT_EQ(campi[0]->text(), "b");
}

TEST_F(CasellaFiltrata, IlTabVaSoloAUnControlloDellaFinestra) {
    campi[0]->setFocus();
    // A separate widget that does not hold the focused field: asked to move on inside it,
    // PassaFuocoAvanti() leaves the focus where it is.
    QWidget altra;
    PassaFuocoAvanti(&altra);
    EXPECT_EQ(QApplication::focusWidget(), campi[0]);
    PassaFuocoAvanti(&finestra);
    EXPECT_EQ(QApplication::focusWidget(), campi[1]);
}

TEST_F(CasellaFiltrata, LAttesaScartaIlInputArrivatoNelFrattempo) {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione(orologio);
    campi[0]->setFocus();
    // Posted rather than sent, so the key is still in the queue when the wait begins, like one
    // pressed while the window was busy. The queue takes ownership of the event, hence the bare
    // new.
    QCoreApplication::postEvent(campi[0],
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    AspettaSenzaInput(&finestra, 250);
    // The unit is a hundredth of a second, so 250 asks for two and a half seconds; the fake clock
    // notes the figure without spending the time.
    EXPECT_EQ(orologio.attese, std::vector<float>{250});
    EXPECT_EQ(campi[0]->text(), "");
    // Input after the wait reaches the box again.
    QTest::keyClick(campi[0], Qt::Key_B);
    EXPECT_EQ(campi[0]->text(), "b");
}

TEST(Costruttore, RigheDaUnaRegolaEOpzioni) {
    QWidget contenitore;
    // The rule runs for g = 0, 1 and 2 and adds two rows each time, which makes six. The fields
    // get the odd indices 1, 3, 5 and the labels the even ones 2, 4, 6.
    const auto righe = RigheRipetute(3, [](int g, std::vector<RigaControllo>& r) {
        r.push_back({.nome = "txtProva",
                     .indice = 2 * g + 1,
                     .tipo = TipoControllo::Testo,
                     .posto = {150 * g, 0, 150, 150}});
        r.push_back({.nome = "lblProva",
                     .indice = 2 * g + 2,
                     .posto = {150 * g, 150, 150, 150},
                     .testo = "Risposte esatte: 1000",
                     .opzioni = g == 0 ? ACapo : 0u});
    });
    ASSERT_EQ(righe.size(), 6u);
    CostruisciControlli(&contenitore, righe);

    // The index becomes part of the object name. Fifteen row units make a pixel: txtProva(5) comes
    // from g = 2, so its left edge is 150 * 2 = 300 units, or 20 pixels, and its sides are 150
    // units, or 10 pixels.
    EXPECT_EQ(Controllo<QLineEdit>(&contenitore, "txtProva(5)")->geometry(), QRect(20, 0, 10, 10));
    EXPECT_TRUE(Controllo<QLabel>(&contenitore, "lblProva(2)")->wordWrap());
    EXPECT_FALSE(Controllo<QLabel>(&contenitore, "lblProva(4)")->wordWrap());
    // The rows keep their order, which is the tab order.
    QStringList ordine;
    for (QObject* figlio : contenitore.children()) {
        ordine.append(figlio->objectName());
    }
    EXPECT_EQ(ordine, QStringList({"txtProva(1)", "lblProva(2)", "txtProva(3)", "lblProva(4)",
                                   "txtProva(5)", "lblProva(6)"}));

    const RigaControllo domanda[] = {
        {.nome = "txtDomanda", .tipo = TipoControllo::Testo, .opzioni = SolaLettura, .chiave = 0}};
    // chiave is the number by which Di() finds a control again among those just built. A read-only
    // row gives a field that takes no focus either, so neither Tab nor a click stops on it.
    EXPECT_EQ(CostruisciControlli(&contenitore, domanda).Di<QLineEdit>(0)->focusPolicy(),
              Qt::NoFocus);
}

// A label of the Annuncio option is a notification to screen readers, which read out
// a notification as it shows; a plain label is static text. Each is named by its text,
// an answer field by its row.
TEST(Costruttore, UnAnnuncioEUnaNotificaCheSiLeggeQuandoAppare) {
    QWidget contenitore;
    enum { ChiaveVerdetto, ChiaveTesto, ChiaveRisposta };
    const RigaControllo righe[] = {
        {.nome = "lblVerdetto",
         .testo = "GIUSTO",
         .opzioni = Nascosto | Annuncio,
         .chiave = ChiaveVerdetto},
        {.nome = "lblTesto", .testo = "Risposta:", .chiave = ChiaveTesto},
        {.nome = "txtRisposta",
         .tipo = TipoControllo::Testo,
         .accessibile = "Base del risultato",
         .chiave = ChiaveRisposta},
    };
    const ControlliCostruiti controlli = CostruisciControlli(&contenitore, righe);
    contenitore.show();
    auto* verdetto = controlli.Di<QLabel>(ChiaveVerdetto);
    QAccessibleInterface* annuncio = QAccessible::queryAccessibleInterface(verdetto);
    ASSERT_NE(annuncio, nullptr);
    EXPECT_EQ(annuncio->role(), QAccessible::Notification);
    EXPECT_EQ(annuncio->text(QAccessible::Name), "GIUSTO");
    EXPECT_TRUE(annuncio->state().invisible);

    // The text is changed while the label is still hidden, because the notification is read as it
    // shows: the name has to be the new verdict by then.
    verdetto->setText(QStringLiteral("SBAGLIATO: 56"));
    verdetto->show();
    EXPECT_FALSE(annuncio->state().invisible);
    EXPECT_EQ(annuncio->text(QAccessible::Name), "SBAGLIATO: 56");

    QAccessibleInterface* testo =
        QAccessible::queryAccessibleInterface(controlli.Di<QLabel>(ChiaveTesto));
    EXPECT_EQ(testo->role(), QAccessible::StaticText);
    EXPECT_EQ(testo->text(QAccessible::Name), "Risposta:");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(controlli.Di<QLineEdit>(ChiaveRisposta))
                  ->text(QAccessible::Name),
              "Base del risultato");
}

TEST(Traduzione, IlMenuDeiCampiEInItaliano) {
    QLineEdit campo;
    campo.setText(QStringLiteral("testo"));
    // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList voci;
    for (const QAction* azione : menu->actions()) {
        if (!azione->isSeparator()) {
            // An action's text can carry its shortcut after a tab character, as in
            // "&Copy\tCtrl+C"; only the part before it is compared.
            voci.append(azione->text().section(QLatin1Char('\t'), 0, 0));
        }
    }
    // On an empty list the checks for English words would all pass without having looked at
    // anything. The test loads no translation itself, so the Italian one must already be installed
    // when it runs.
    ASSERT_FALSE(voci.isEmpty());
    for (const char* inglese :
         {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
        EXPECT_FALSE(voci.contains(QString::fromLatin1(inglese))) << inglese;
    }
    EXPECT_TRUE(voci.contains(QStringLiteral("&Incolla"))) << voci.join(", ").toStdString();
}

}  // namespace

namespace {

// A control that counts how often it is painted.
class Contapitture : public QWidget {
  public:
    using QWidget::QWidget;
    int pitture = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++pitture; }
};

}  // namespace

// The wait on the real clock runs the event loop: what was shown is painted before it,
// a part of the window uncovered meanwhile is painted again, the pupil's keys are
// dropped, and the wait sleeps rather than spins.
TEST_F(CasellaFiltrata, LAttesaVeraLasciaGirareIlCicloDegliEventi) {
    auto* disegno = new Contapitture(&finestra);
    // Stands to the right of the fields, which end at x = 210, so a repaint of a field, as when
    // its caret blinks, does not add to this count.
    disegno->setGeometry(220, 10, 60, 60);
    disegno->show();
    // Lets the window finish its first painting before the count is taken, so that the rise seen
    // at the start of the wait belongs to the wait.
    QCoreApplication::processEvents();
    campi[0]->setFocus();
    const int primaDellAttesa = disegno->pitture;

    // Both start at -1, so a timer that never fires inside the wait makes the comparisons below
    // fail.
    int allInizio = -1;
    int dopoLoScoperto = -1;
    bool inAttesa = false;
    // The three timers fire only if the wait runs the event loop. They hold references to local
    // variables, so they must all be done before the test returns: the last is due at 120 ms, well
    // within the 300 ms of the wait.
    QTimer::singleShot(0, [&] {
        allInizio = disegno->pitture;
        inAttesa = AttesaInCorso() && FinestraOccupata();
    });
    QTimer::singleShot(40, [&] {
        disegno->update();
        QCoreApplication::postEvent(
            campi[0], new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    });
    QTimer::singleShot(120, [&] { dopoLoScoperto = disegno->pitture; });

    // std::clock() counts the processor time of the process, while the QElapsedTimer counts the
    // time that passes. A loop that spins uses nearly as much of the first as of the second; one
    // that sleeps uses far less than half.
    const std::clock_t cpuPrima = std::clock();
    QElapsedTimer orologio;
    orologio.start();
    AspettaSenzaInput(&finestra, 30);
    const double trascorsi = static_cast<double>(orologio.elapsed()) / 1000.0;
    const double cpu = static_cast<double>(std::clock() - cpuPrima) / CLOCKS_PER_SEC;

    // The wait is 30 hundredths, 0.3 seconds; the bound leaves 10 ms for rounding in the timers.
    EXPECT_GE(trascorsi, 0.29);
    EXPECT_GT(allInizio, primaDellAttesa);
    EXPECT_TRUE(inAttesa);
    EXPECT_GT(dopoLoScoperto, allInizio);
    EXPECT_EQ(campi[0]->text(), "");
    EXPECT_LT(cpu, trascorsi / 2) << "the wait spins";
    EXPECT_FALSE(AttesaInCorso());
    QTest::keyClick(campi[0], Qt::Key_B);
    EXPECT_EQ(campi[0]->text(), "b");
}

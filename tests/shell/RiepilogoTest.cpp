#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <functional>
#include <map>
#include <random>

#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloTabelline.h"
#include "shell/ElencoTipi.h"
#include "shell/GraficoRiepilogo.h"
#include "shell/StampaRiepilogo.h"
#include "shell/TestiRiepilogo.h"
#include "shell/frmOrbeda.h"
#include "shell/frmRiepilogo.h"
#include "support/Accessibile.h"
#include "support/FinestraAlunno.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// It stands in the global namespace, outside the unnamed one below, because gtest finds PrintTo by
// argument-dependent lookup and QString lives there. Without it a failed comparison would not show
// the text as one readable string.
[[maybe_unused]] static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

using enum TipoEsercizio;

// A cell without an item gives an empty string instead of being skipped, so the list has one entry
// for each column and a missing cell cannot shift the ones after it.
QStringList CelleDellaRiga(const QTableWidget& tabella, int riga) {
    QStringList celle;
    for (int c = 0; c < tabella.columnCount(); ++c) {
        celle.append(tabella.item(riga, c) ? tabella.item(riga, c)->text() : QString());
    }
    return celle;
}

// The share of right answers, in whole percent rounded half up.
QString Percento(int esatte, int risposte) {
    // Integer form of 100 * esatte / risposte + 1/2, cut down to a whole number. 2 right of 3
    // gives (400 + 3) / 6 = 67; 1 of 8 gives (200 + 8) / 16 = 13, from 12.5. The number of answers
    // must not be zero, since it is the divisor.
    return QString::number((200 * esatte + risposte) / (2 * risposte)) + "%";
}

// The main window as the pupil opens it, the clock standing still, questions drawn
// from a seeded source.
struct RiepilogoDellaSessione : ::testing::Test {
    frmOrbeda& Finestra() { return *alunno.finestra; }
    void Scegli(const QString& nome) { Finestra().findChild<QAction*>(nome)->trigger(); }
    frmRiepilogo& Apri() {
        Scegli("mnuRiepilogo");
        return *Finestra().FinestraRiepilogo();
    }
    template <typename P>
    P& Pannello(TipoEsercizio tipo) {
        return Finestra().Pannello<P>(tipo);
    }
    static void Scrivi(QLineEdit* campo, const QString& testo) { campo->setText(testo); }
    template <std::size_t N>
    static void Spunta(const std::array<QCheckBox*, N>& caselle,
                       const std::array<QString, N>& attesi, bool giusta) {
        for (std::size_t i = 0; i < N; ++i) {
            caselle[i]->setChecked((attesi[i] == "S") == giusta);
        }
    }

    // The exercise entries of the session, each with the way to answer its question
    // right or wrong on screen.
    struct Voce {
        // Object name of the menu action, as Scegli looks it up.
        const char* menu;
        TipoEsercizio tipo;
        const char* nome;  // the row's name in the summary
        // Fills in the answer without confirming it. It looks up the expected answer when called,
        // so it fits the question on screen at that moment and must run once for each new
        // question.
        std::function<void(bool)> scrivi;
    };
    std::vector<Voce> Voci() {
        return {
            {"mnuTabMoltiplicazioni", Tabelline, "Tabelline – Moltiplicazioni",
             [this](bool giusta) {
                 const auto& pannello = Pannello<PannelloTabelline>(Tabelline);
                 const QString atteso = pannello.Domanda().atteso;
                 Scrivi(pannello.CampoRisposta(), giusta ? atteso : atteso + "0");
             }},
            {"mnumicm", MinimoComuneMultiplo, "Calcolo del m.c.m.",
             [this](bool giusta) {
                 const auto& pannello = Pannello<PannelloMinimoMassimo>(MinimoComuneMultiplo);
                 const QString atteso = pannello.Domanda().atteso;
                 Scrivi(pannello.CampoRisposta(), giusta ? atteso : atteso + "0");
             }},
            {"mnuNumRelativiSomme", NumeriRelativi, "Numeri relativi – Somme algebriche",
             [this](bool giusta) {
                 const auto& pannello = Pannello<PannelloNumeriRelativi>(NumeriRelativi);
                 const QString atteso = pannello.Domanda().atteso;
                 Scrivi(pannello.CampoRisposta(), giusta ? atteso : atteso + "1");
             }},
            {"mnuGrammo", Equivalenze, "Equivalenze – peso: grammo",
             [this](bool giusta) {
                 const auto& pannello = Pannello<PannelloEquivalenze>(Equivalenze);
                 Scrivi(pannello.CampoRisposta(),
                        giusta ? pannello.Domanda().atteso : QStringLiteral("-1"));
             }},
            {"mnuCriteriDivis", CriteriDivisibilita, "Criteri di divisibilità",
             [this](bool giusta) {
                 const auto& pannello = Pannello<PannelloCriteriDivisibilita>(CriteriDivisibilita);
                 Spunta(pannello.Caselle(), pannello.Domanda().attesi, giusta);
             }},
            {"mniInsiemi", InsiemiNumerici, "Insiemi numerici",
             [this](bool giusta) {
                 const auto& pannello = Pannello<PannelloInsiemiNumerici>(InsiemiNumerici);
                 Spunta(pannello.Caselle(), pannello.Domanda().attesi, giusta);
             }},
        };
    }

    // What the run showed of one entry: the verdicts, the longest streak, the cups.
    struct Conteggio {
        QString nome;
        // The right and wrong answers and the cups add up over all the times the entry is chosen;
        // the streak keeps the highest value seen.
        int esatte = 0, errate = 0, serie = 0, coppe = 0;
    };
    // Chooses the entry from the menu and answers its questions on screen; the counts
    // are read from the run state, which the menu choice starts again.
    void Pratica(const Voce& voce, const std::vector<bool>& risposte) {
        Scegli(voce.menu);
        auto trovato = std::find_if(conteggi.begin(), conteggi.end(),
                                    [&](const Conteggio& c) { return c.nome == voce.nome; });
        if (trovato == conteggi.end()) {
            trovato = conteggi.insert(conteggi.end(), Conteggio{QString::fromUtf8(voce.nome)});
        }
        PannelloEsercizio* pannello = Finestra().PannelloDelTipo(voce.tipo);
        const StatoPartita& stato = Finestra().Stato();
        for (const bool giusta : risposte) {
            const int coppe = stato.CoppeVinte;
            voce.scrivi(giusta);
            pannello->Conferma()->click();
            trovato->serie = std::max<int>(trovato->serie, stato.RisposteConsecutive);
            trovato->coppe += stato.CoppeVinte - coppe;
            verdetti += 1;
            if (Finestra().Pila()->currentWidget() == Finestra().PannelloDelPremio()) {
                Finestra().PannelloDelPremio()->PulsanteContinua()->click();
            }
            if (pannello->Prossima() && Visibile(pannello->Prossima())) {
                pannello->Prossima()->click();
            }
        }
        trovato->esatte += stato.RisposteEsatte;
        trovato->errate += stato.RisposteErrate;
    }

    // The table of the window against the counts of the run, row by row and the total.
    void ConfrontaConLaCorsa(const frmRiepilogo& finestra) {
        const QTableWidget& tabella = *finestra.Tabella();
        ASSERT_EQ(tabella.rowCount(), static_cast<int>(conteggi.size()) + 1);
        Conteggio totale{QStringLiteral("Totale")};
        for (std::size_t r = 0; r < conteggi.size(); ++r) {
            const Conteggio& c = conteggi[r];
            const int risposte = c.esatte + c.errate;
            EXPECT_EQ(CelleDellaRiga(tabella, static_cast<int>(r)).mid(0, 7),
                      (QStringList{c.nome, QString::number(risposte), QString::number(c.esatte),
                                   QString::number(c.errate), Percento(c.esatte, risposte),
                                   QString::number(c.serie), QString::number(c.coppe)}))
                << "the counts";
            totale.esatte += c.esatte;
            totale.errate += c.errate;
            totale.serie = std::max(totale.serie, c.serie);
            totale.coppe += c.coppe;
        }
        const int risposte = totale.esatte + totale.errate;
        EXPECT_EQ(risposte, verdetti);
        EXPECT_EQ(CelleDellaRiga(tabella, tabella.rowCount() - 1).mid(0, 7),
                  (QStringList{"Totale", QString::number(risposte), QString::number(totale.esatte),
                               QString::number(totale.errate), Percento(totale.esatte, risposte),
                               QString::number(totale.serie), QString::number(totale.coppe)}));
        EXPECT_EQ(totale.coppe, Finestra().Stato().CoppeVinte);
        EXPECT_EQ(finestra.Errori()->rowCount(), totale.errate);
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    SorgenteMescolata sorgente{20240917};
    FinestraAlunno alunno{sorgente};
    std::vector<Conteggio> conteggi;
    // Verdicts of the whole session, across all entries. The first column of the error list uses
    // the same numbering, starting from 1.
    int verdetti = 0;
};

// The window is built when first chosen from "File", by its own access key; it is no
// modal window, and the pupil goes on answering in the main window meanwhile.
TEST_F(RiepilogoDellaSessione, SiApreDalMenuSoloQuandoScelta) {
    EXPECT_EQ(Finestra().FinestraRiepilogo(), nullptr);
    EXPECT_TRUE(Finestra().findChildren<frmRiepilogo*>().isEmpty());
    QStringList tasti;
    for (QAction* azione : Finestra().findChild<QMenu*>("mnuF")->actions()) {
        const QString testo = azione->text();
        const qsizetype e = testo.indexOf('&');
        if (e >= 0) {
            tasti.append(testo.mid(e + 1, 1).toLower());
        }
    }
    EXPECT_EQ(Finestra().findChild<QAction*>("mnuRiepilogo")->text(), "&Riepilogo della sessione");
    EXPECT_EQ(tasti.count("r"), 1) << tasti.join(",").toStdString();
    EXPECT_EQ(tasti.removeDuplicates(), 0);

    frmRiepilogo& riepilogo = Apri();
    EXPECT_TRUE(riepilogo.isVisible());
    EXPECT_TRUE(riepilogo.isWindow());
    EXPECT_EQ(riepilogo.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(riepilogo.windowTitle(), "Riepilogo della sessione – ANNA");
    EXPECT_EQ(riepilogo.Alunno()->text(), "Alunno: ANNA");
    EXPECT_EQ(riepilogo.Inizio()->text(), "Inizio: " + orologio.dataOra);
    EXPECT_TRUE(Finestra().windowTitle().endsWith("Inizio: " + orologio.dataOra));
    EXPECT_EQ(riepilogo.Tempo()->text(), "Tempo di esercizio: meno di un minuto");
    EXPECT_EQ(CelleDellaRiga(*riepilogo.Tabella(), 0),
              (QStringList{"Totale", "0", "0", "0", "0%", "0", "0", "meno di un minuto", "0"}));
    EXPECT_EQ(riepilogo.TestoErrori()->text(), "Nessuna risposta sbagliata.");

    // Twenty-five minutes later, a wrong answer in the main window shows at once.
    orologio.secondi += 23 * 60 + 10;
    Scegli("mnuTabMoltiplicazioni");
    // Two minutes on the question: the kind's time.
    orologio.secondi += 2 * 60;
    const QString atteso = Pannello<PannelloTabelline>(Tabelline).Domanda().atteso;
    const QString domanda = Pannello<PannelloTabelline>(Tabelline).LetturaDomanda();
    Scrivi(Pannello<PannelloTabelline>(Tabelline).CampoRisposta(), "1" + atteso);
    QTest::keyClick(Pannello<PannelloTabelline>(Tabelline).CampoRisposta(), Qt::Key_Return);
    EXPECT_EQ(Finestra().Stato().RisposteErrate, 1);
    EXPECT_EQ(riepilogo.Tempo()->text(), "Tempo di esercizio: 25 minuti");
    EXPECT_EQ(CelleDellaRiga(*riepilogo.Tabella(), 0),
              (QStringList{"Tabelline – Moltiplicazioni", "1", "0", "1", "0%", "0", "0", "2 minuti",
                           "0"}));
    // "Come si fa?" opened counts in the kind's row.
    Pannello<PannelloTabelline>(Tabelline).ComeSiFa()->click();
    EXPECT_EQ(riepilogo.Tabella()->item(0, 8)->text(), "1");
    // Written as mathematics, heard in words; the numbers on the right.
    const QString scritta = Pannello<PannelloTabelline>(Tabelline).Domanda().testo;
    EXPECT_EQ(CelleDellaRiga(*riepilogo.Errori(), 0),
              (QStringList{"1", "Tabelline – Moltiplicazioni",
                           QString(scritta.simplified()).replace(" x ", " \u00b7 "), "1" + atteso,
                           atteso}));
    const QStringList parole = {"1", "Tabelline – Moltiplicazioni", domanda, "1" + atteso, atteso};
    for (int c = 0; c < riepilogo.Errori()->columnCount(); ++c) {
        const QTableWidgetItem* cella = riepilogo.Errori()->item(0, c);
        EXPECT_EQ(cella->data(Qt::AccessibleTextRole).toString(), parole[c]) << c;
        EXPECT_EQ(cella->textAlignment() & Qt::AlignHorizontal_Mask,
                  c == 0 || c >= 3 ? Qt::AlignRight : Qt::AlignLeft)
            << c;
    }
    EXPECT_EQ(riepilogo.TestoErrori()->text(), "Risposte sbagliate (1), dalla più recente");
    EXPECT_EQ(riepilogo.AreaGrafico()->accessibleDescription(),
              "Tabelline – Moltiplicazioni: 0 esatte e 1 errata.");
}

// A seeded session on screen: several kinds, right and wrong answers, a cup, a kind
// chosen again; the window stays open for part of it, is closed, and catches up when
// opened again. Its rows are those of the run.
TEST_F(RiepilogoDellaSessione, LeRigheSonoQuelleDellaCorsa) {
    const std::vector<Voce> voci = Voci();
    frmRiepilogo& riepilogo = Apri();
    // Eleven right answers in a row bring exactly one cup, so the run also passes through the cup
    // page that Pratica has to leave.
    Pratica(voci[0], std::vector<bool>(11, true));
    EXPECT_EQ(Finestra().Stato().CoppeVinte, 1);
    ConfrontaConLaCorsa(riepilogo);

    // The engine is seeded, but the standard leaves the distributions' results to each library, so
    // the blocks may differ between platforms. The comparisons therefore use the counts kept
    // during the run, not fixed numbers.
    std::mt19937 caso(7);
    for (int blocco = 0; blocco < 12; ++blocco) {
        const Voce& voce =
            voci[std::uniform_int_distribution<std::size_t>(0, voci.size() - 1)(caso)];
        // From one to six answers, never none: an entry without answers would make Percento divide
        // by zero.
        std::vector<bool> risposte(std::uniform_int_distribution<std::size_t>(1, 6)(caso));
        for (std::size_t i = 0; i < risposte.size(); ++i) {
            risposte[i] = std::bernoulli_distribution(0.6)(caso);
        }
        Pratica(voce, risposte);
        // After the sixth block the open window is compared and then closed with Esc. The
        // remaining blocks run while it is hidden, so the later comparison shows whether it
        // catches up.
        if (blocco == 5) {
            ConfrontaConLaCorsa(riepilogo);
            QApplication::setActiveWindow(&riepilogo);
            QTest::keyClick(&riepilogo, Qt::Key_Escape);
            EXPECT_FALSE(riepilogo.isVisible());
        }
    }
    // A fixed ending, whatever was drawn before: one wrong answer, then two right. With 50
    // verdicts in all, the last three are 48, 49 and 50, and the newest wrong one is 48, that is
    // verdetti - 2.
    Pratica(voci[0], {false, true, true});
    EXPECT_EQ(&Apri(), &riepilogo);
    ConfrontaConLaCorsa(riepilogo);
    EXPECT_GE(conteggi.size(), 4u);

    const Riepilogo& modello = Finestra().RiepilogoSessione();
    EXPECT_EQ(modello.Totale().Risposte(), verdetti);
    const auto& barre = riepilogo.Grafico()->Barre();
    // The chart has no bar for the total, so the sizes match without the extra row of the table.
    // The assertion guards the indexing below.
    ASSERT_EQ(barre.size(), conteggi.size());
    for (std::size_t i = 0; i < barre.size(); ++i) {
        EXPECT_EQ(barre[i].nome, conteggi[i].nome);
        EXPECT_EQ(barre[i].esatte, conteggi[i].esatte);
        EXPECT_EQ(barre[i].errate, conteggi[i].errate);
    }
    EXPECT_EQ(riepilogo.AreaGrafico()->accessibleDescription(), DescrizioneGrafico(barre));
    // The newest wrong answer first: the second last verdict of the session.
    EXPECT_EQ(riepilogo.Errori()->item(0, 0)->text(), QString::number(verdetti - 2));
}

// Every part is reached with Tab and by its access key, the chart scrolls with the
// keys, Esc closes; a screen reader finds a table with its rows and columns, and
// Italian names.
TEST_F(RiepilogoDellaSessione, TastieraELettoriDiSchermo) {
    const std::vector<Voce> voci = Voci();
    for (const Voce& voce : voci) {
        Pratica(voce, {true, false});
    }
    frmRiepilogo& riepilogo = Apri();
    riepilogo.resize(900, 600);
    QApplication::setActiveWindow(&riepilogo);
    riepilogo.Tabella()->setFocus();

    std::vector<QWidget*> giro;
    for (int i = 0; i < 7; ++i) {
        giro.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(giro,
              (std::vector<QWidget*>{riepilogo.Tabella(), riepilogo.AreaGrafico(),
                                     riepilogo.Errori(), riepilogo.Ripassa(), riepilogo.Classe(),
                                     riepilogo.Stampa(), riepilogo.Chiudi()}));
    // The class, for the paper, by its own access key.
    QTest::keyClick(&riepilogo, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), riepilogo.Classe());
    QTest::keyClick(&riepilogo, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), riepilogo.AreaGrafico());
    QTest::keyClick(&riepilogo, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), riepilogo.Errori());
    QTest::keyClick(&riepilogo, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), riepilogo.Tabella());

    riepilogo.AreaGrafico()->setFocus();
    QScrollBar* barra = riepilogo.AreaGrafico()->verticalScrollBar();
    riepilogo.AreaGrafico()->setFixedHeight(riepilogo.Grafico()->sizeHint().height() / 2);
    QApplication::processEvents();
    ASSERT_GT(barra->maximum(), 0);
    QTest::keyClick(riepilogo.AreaGrafico(), Qt::Key_PageDown);
    EXPECT_GT(barra->value(), 0);

    QAccessibleInterface* tabella = QAccessible::queryAccessibleInterface(riepilogo.Tabella());
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->role(), QAccessible::Table);
    ASSERT_NE(tabella->tableInterface(), nullptr);
    EXPECT_EQ(tabella->tableInterface()->rowCount(), static_cast<int>(voci.size()) + 1);
    EXPECT_EQ(tabella->tableInterface()->columnCount(), 9);
    EXPECT_EQ(tabella->tableInterface()->columnDescription(5), "Serie più lunga");
    EXPECT_EQ(NomeAccessibile(riepilogo.Tabella()), "Esercizi svolti");
    EXPECT_EQ(NomeAccessibile(riepilogo.Errori()), "Risposte sbagliate");
    EXPECT_EQ(NomeAccessibile(riepilogo.AreaGrafico()), "Grafico delle risposte");
    EXPECT_TRUE(DescrizioneAccessibile(riepilogo.AreaGrafico())
                    .startsWith("Tabelline – Moltiplicazioni: 1 esatta e 1 errata; "));
    EXPECT_EQ(NomeAccessibile(&riepilogo), "Riepilogo della sessione");
    EXPECT_EQ(NomeAccessibile(riepilogo.Ripassa()), "Ripassa gli errori");
    EXPECT_EQ(NomeAccessibile(riepilogo.Stampa()), "Stampa...");
    EXPECT_EQ(NomeAccessibile(riepilogo.Chiudi()), "Chiudi");

    QTest::keyClick(riepilogo.Errori(), Qt::Key_Escape);
    EXPECT_FALSE(riepilogo.isVisible());
    Apri();
    riepilogo.Chiudi()->click();
    EXPECT_FALSE(riepilogo.isVisible());
    EXPECT_TRUE(Finestra().isVisible());
}

// ---- Paper ----

// A summary of a session as a class has it: the answers spread over the kinds and
// sub-kinds in turn, one in three wrong, each wrong one with its record drawn by its kind,
// a minute a verdict, "Come si fa?" opened now and then.
void Riempi(Riepilogo& riepilogo, int risposte, int voci = 8) {
    riepilogo.Inizia(QStringLiteral("ANNA BIANCHI"), QStringLiteral("22/12/26, 10:00"), 36000);
    riepilogo.Data(QDate(2026, 12, 22));
    std::vector<std::pair<const DescrittoreTipo*, int>> elenco;
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        for (const int sottotipo : descrittore->servizi->sottotipi) {
            elenco.emplace_back(descrittore, sottotipo);
        }
    }
    SorgenteMescolata sorgente(11);
    int serie = 0;
    // The kinds one after the other, a block of answers each.
    const int blocco = (risposte + voci - 1) / voci;
    for (int i = 0; i < risposte; ++i) {
        const auto& [descrittore, sottotipo] =
            elenco[static_cast<std::size_t>(i / blocco * 3) % elenco.size()];
        const VoceEsercizio voce{descrittore->Tipo(), sottotipo};
        if (i % blocco == 0) {
            riepilogo.Sceglie(voce, 36000.0f + 60 * i);
        }
        const bool giusta = i % 3 != 0;
        serie = giusta ? serie + 1 : 0;
        VerdettoRiepilogo verdetto{.voce = voce,
                                   .giusta = giusta,
                                   .serie = serie,
                                   .premio = Premio::Nessuno,
                                   .sbagliata = {},
                                   .momento = 36000.0f + 60 * (i + 1)};
        if (!giusta) {
            const DomandaRegistrata domanda = descrittore->servizi->estrai(sottotipo, sorgente);
            verdetto.sbagliata = {
                descrittore->servizi->domanda(domanda).lettura, QStringLiteral("999"),
                descrittore->servizi->risposta(domanda).lettura, domanda, QStringLiteral("999")};
            riepilogo.ContaComeSiFa(voce);
        }
        riepilogo.Conta(verdetto);
    }
}

// The text of every page of a PDF, by poppler's pdftotext, which scripts/setup.sh
// installs.
QStringList PagineDelPdf(const QString& file) {
    QProcess processo;
    processo.start(QStringLiteral("pdftotext"), {"-layout", file, "-"});
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext non riesce a leggere " << file.toStdString()
                      << " (poppler-utils, da scripts/setup.sh)";
        return {};
    }
    // Ligatures ("ﬁ") as the letters they join.
    QStringList pagine = QString::fromUtf8(processo.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC)
                             .split('\f');
    if (!pagine.isEmpty() && pagine.back().trimmed().isEmpty()) {
        pagine.removeLast();
    }
    return pagine;
}

// Prints nothing itself: it sets up the caller's printer and sends its output to the file. The
// pages are drawn by the later call to StampaRiepilogo.
void StampaSuPdf(QPrinter& stampante, const QString& file, const Riepilogo& riepilogo) {
    PreparaStampante(stampante, riepilogo);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(file);
}

// The lines of a page of pdftotext's layout, without the blank ones.
QStringList Righe(const QString& pagina) {
    QStringList righe;
    for (const QString& riga : pagina.split('\n')) {
        if (!riga.trimmed().isEmpty()) {
            righe.append(riga.trimmed());
        }
    }
    return righe;
}

const QStringList TitoliCarta = {"Esercizi svolti", "Grafico delle risposte", "Risposte sbagliate",
                                 "Esercizi non svolti", "Note dell'insegnante"};

// Printed to PDF: A4, forty answers on one page, two hundred on a few; on every page the
// name and its number; the header with the class, the date with its four-digit year, the
// start and the end; per kind the time and the "Come si fa?" opened; the wrong answers
// written as mathematics; the kinds not practised; the teacher's note and signature; the
// sections named as in the window, and no heading alone at the foot of a page.
TEST(RiepilogoStampato, QuarantaRisposteInUnaPaginaDuecentoInPoche) {
    for (const auto& [risposte, massimoPagine] : {std::pair{40, 1}, std::pair{200, 4}}) {
        SCOPED_TRACE(risposte);
        QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const QString file = cartella.filePath("riepilogo.pdf");
        Riepilogo riepilogo;
        Riempi(riepilogo, risposte, risposte == 40 ? 8 : 12);
        QPrinter stampante;
        StampaSuPdf(stampante, file, riepilogo);
        EXPECT_EQ(stampante.pageLayout().pageSize().id(), QPageSize::A4);
        const int pagine =
            StampaRiepilogo(stampante, riepilogo, risposte * 60, QStringLiteral("3 B"));
        EXPECT_GE(pagine, 1);
        EXPECT_LE(pagine, massimoPagine);

        const QStringList testi = PagineDelPdf(file);
        ASSERT_EQ(testi.size(), pagine);
        for (int p = 0; p < pagine; ++p) {
            SCOPED_TRACE(p + 1);
            // The head of every page; a table row that runs on to the next page leaves its
            // clipped first lines in the text under the head, so only its date is sure.
            EXPECT_TRUE(testi[p].contains("Data: 22/12/2026, Inizio: 10:00"));
            EXPECT_TRUE(p > 0 || testi[p].contains("Alunno: ANNA BIANCHI"));
            EXPECT_TRUE(
                testi[p].contains(QStringLiteral("Pagina %1 di %2").arg(p + 1).arg(pagine)));
            // No heading on a page's last lines: the page number closes it, the heading
            // has lines of its own under it.
            const QStringList righe = Righe(testi[p]);
            for (qsizetype r = std::max<qsizetype>(0, righe.size() - 3); r < righe.size(); ++r) {
                EXPECT_FALSE(TitoliCarta.contains(righe[r])) << righe[r].toStdString();
            }
        }
        const QString tutto = testi.join('\n');
        EXPECT_TRUE(tutto.contains(QRegularExpression("Alunno: ANNA BIANCHI\\s+Classe: 3 B")));
        EXPECT_TRUE(
            tutto.contains(QRegularExpression("Data: 22/12/2026\\s+Inizio: 10:00\\s+Fine: " +
                                              QString(risposte == 40 ? "10:40" : "13:20"))));
        for (const QString& titolo : TitoliCarta) {
            EXPECT_TRUE(tutto.contains(titolo)) << titolo.toStdString();
        }
        EXPECT_FALSE(tutto.contains("Risposte esatte ed errate"));
        EXPECT_TRUE(tutto.contains("Come si"));
        EXPECT_TRUE(tutto.contains("Firma dell'insegnante"));
        const int sbagliate = (risposte + 2) / 3;
        EXPECT_TRUE(tutto.contains(
            QStringLiteral("Risposte sbagliate (%1), dalla più recente").arg(sbagliate)));
        const RigaRiepilogo totale = riepilogo.Totale();
        // Every wrong answer here opened "Come si fa?", a minute a verdict.
        EXPECT_EQ(totale.comeSiFa, sbagliate);
        EXPECT_EQ(totale.secondi, risposte * 60);
        EXPECT_TRUE(tutto.contains(QRegularExpression(
            QStringLiteral("Totale\\s+%1\\s+%2\\s+%3\\s+\\d+%\\s+\\d+\\s+0\\s+%4")
                .arg(risposte)
                .arg(totale.esatte)
                .arg(totale.errate)
                .arg(QString(TestoDurata(totale.secondi)).section(' ', 0, 1)))))
            << testi[0].toStdString();
        // The oldest wrong answer, the first of the session, closes the list: its
        // question as the kind writes it on paper.
        const ErroreRiepilogo& primo = riepilogo.Errori().back();
        EXPECT_EQ(primo.numero, 1);
        const QString carta =
            QTextDocumentFragment::fromHtml(
                DescrittoreDel(primo.voce.tipo).servizi->domanda(*primo.sbagliata.registro).carta)
                .toPlainText();
        const auto senzaSpazi = [](QString testo) {
            return testo.remove(QRegularExpression("\\s"));
        };
        EXPECT_TRUE(senzaSpazi(tutto).contains(senzaSpazi(carta))) << carta.toStdString();
        EXPECT_TRUE(tutto.contains(QRegularExpression("\\b1\\s+Tabelline")));
        // Kinds not practised are named.
        EXPECT_TRUE(tutto.contains("Esercizi non svolti"));
    }
}

TEST(RiepilogoStampato, UnaSessioneBreveStaInUnaPagina) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("breve.pdf");
    Riepilogo riepilogo;
    Riempi(riepilogo, 6, 2);
    QPrinter stampante;
    StampaSuPdf(stampante, file, riepilogo);
    EXPECT_EQ(StampaRiepilogo(stampante, riepilogo, 0), 1);
    const QStringList testi = PagineDelPdf(file);
    ASSERT_EQ(testi.size(), 1);
    EXPECT_TRUE(testi[0].contains(QRegularExpression("Totale\\s+6\\s+4\\s+2\\s+67%")));
    EXPECT_TRUE(testi[0].contains("Risposte esatte"));
    // No class typed, none printed.
    EXPECT_FALSE(testi[0].contains("Classe"));
}

// The window opens as tall as its parts need, within the screen: no part scrolls, and
// no cell is cut (a kind's name on two lines shows whole).
TEST(RiepilogoFinestra, SiApreGrandeQuantoServe) {
    Riepilogo riepilogo;
    Riempi(riepilogo, 12, 3);
    DialoghiRegistrati dialoghi;
    QWidget principale;
    frmRiepilogo finestra(riepilogo, dialoghi, &principale);
    finestra.show();
    QApplication::processEvents();
    EXPECT_LE(finestra.height(), finestra.screen()->availableSize().height() * 9 / 10);
    for (QAbstractScrollArea* parte : {static_cast<QAbstractScrollArea*>(finestra.Tabella()),
                                       static_cast<QAbstractScrollArea*>(finestra.AreaGrafico()),
                                       static_cast<QAbstractScrollArea*>(finestra.Errori())}) {
        EXPECT_EQ(parte->verticalScrollBar()->maximum(), 0) << parte->objectName().toStdString();
    }
    for (QTableWidget* tabella : {finestra.Tabella(), finestra.Errori()}) {
        for (int r = 0; r < tabella->rowCount(); ++r) {
            for (int c = 0; c < tabella->columnCount(); ++c) {
                const QModelIndex indice = tabella->model()->index(r, c);
                EXPECT_GE(
                    tabella->rowHeight(r),
                    tabella->itemDelegate()->sizeHint(QStyleOptionViewItem(), indice).height() - 1)
                    << tabella->objectName().toStdString() << " " << r << "," << c;
            }
        }
    }
}

// The hints have their column in the window's table once the session has one, and their
// line under the table on paper; a wrong answer put right in the review says so, and the
// review has its row.
TEST(RiepilogoStampato, IlRipassoEISuggerimenti) {
    Riepilogo riepilogo;
    riepilogo.Inizia(QStringLiteral("ANNA BIANCHI"), QStringLiteral("22/12/26, 10:00"), 36000);
    SorgenteMescolata casuale(5);
    const DomandaRegistrata domanda =
        DescrittoreDel(TipoEsercizio::Tabelline).servizi->estrai(0, casuale);
    riepilogo.Conta({.voce = {TipoEsercizio::Tabelline, 0},
                     .giusta = false,
                     .sbagliata = {QStringLiteral("7 per 8"), QStringLiteral("54"),
                                   QStringLiteral("56"), domanda, QString()}});
    EXPECT_FALSE(ConSuggerimenti(riepilogo));
    EXPECT_TRUE(TestoSuggerimenti(riepilogo).isEmpty());
    EXPECT_EQ(CelleErrore(riepilogo.Errori().front())[3].testo, "54");

    riepilogo.ContaSuggerimento({TipoEsercizio::Tabelline, 0});
    riepilogo.Conta(
        {.voce = {TipoEsercizio::Tabelline, 0}, .giusta = true, .serie = 1, .sbagliata = {}},
        QStringLiteral("Ripasso degli errori"));
    riepilogo.CorrettaNelRipasso(domanda);
    EXPECT_TRUE(ConSuggerimenti(riepilogo));
    EXPECT_EQ(ColonneTabella(true).mid(ColonneRighe().size()), QStringList{"Suggerimenti"});
    EXPECT_EQ(TestoSuggerimenti(riepilogo),
              "Suggerimenti chiesti: Tabelline – Moltiplicazioni: 1.");
    const std::vector<QStringList> righe = RigheTabella(riepilogo, true);
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[1][0], "Ripasso degli errori");
    EXPECT_EQ(righe[1][1], "1");
    EXPECT_EQ(righe[0].back(), "1");
    EXPECT_EQ(righe[1].back(), "0");
    EXPECT_EQ(righe[2].back(), "1");
    const CellaErrore corretta = CelleErrore(riepilogo.Errori().front())[3];
    EXPECT_EQ(corretta.testo, "54 (corretta nel ripasso)");
    EXPECT_EQ(corretta.lettura, "54 (corretta nel ripasso)");
    EXPECT_TRUE(corretta.numerica);

    QTemporaryDir cartella;
    const QString file = cartella.filePath("ripasso.pdf");
    QPrinter stampante;
    StampaSuPdf(stampante, file, riepilogo);
    ASSERT_EQ(StampaRiepilogo(stampante, riepilogo, 0), 1);
    const QStringList testi = PagineDelPdf(file);
    ASSERT_EQ(testi.size(), 1);
    EXPECT_TRUE(testi[0].contains("Suggerimenti chiesti: Tabelline – Moltiplicazioni: 1."));
    EXPECT_TRUE(testi[0].contains(QRegularExpression("Ripasso\\s+degli\\s+errori")))
        << testi[0].toStdString();
    EXPECT_TRUE(testi[0].contains("(corretta nel ripasso)"));
}

// "Stampa..." asks through the print dialog; nothing is written unless the pupil
// prints there, and then only where the dialog says.
TEST(RiepilogoStampato, IlPulsanteStampaPassaDallaFinestraDiStampa) {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione(orologio);
    Riepilogo riepilogo;
    Riempi(riepilogo, 9, 3);
    DialoghiRegistrati dialoghi;
    QWidget principale;
    frmRiepilogo finestra(riepilogo, dialoghi, &principale);
    finestra.show();
    EXPECT_TRUE(finestra.Stampante().outputFileName().isEmpty());
    EXPECT_EQ(finestra.Stampante().pageLayout().pageSize().id(), QPageSize::A4);

    QTemporaryDir cartella;
    const QString file = cartella.filePath("scelto.pdf");
    // What the pupil would choose in the dialog.
    finestra.Stampante().setOutputFileName(file);
    finestra.Stampa()->click();
    EXPECT_EQ(dialoghi.finestreModali, QStringList{"Stampa del riepilogo"});
    EXPECT_FALSE(QFile::exists(file));

    dialoghi.accettaFinestre = true;
    finestra.Stampa()->click();
    ASSERT_TRUE(QFile::exists(file));
    const QStringList testi = PagineDelPdf(file);
    ASSERT_EQ(testi.size(), 1);
    EXPECT_TRUE(testi[0].contains("Alunno: ANNA BIANCHI"));

    // A second print, a minute later, is offered a new name in the same folder, with the
    // date and the time: the first stays as it was. The class typed heads it.
    orologio.secondi += 60;
    finestra.Classe()->setText(QStringLiteral("3 B"));
    finestra.Stampa()->click();
    const QString secondo = cartella.filePath("Riepilogo ANNA BIANCHI 2026-12-22 10.01.pdf");
    EXPECT_EQ(finestra.Stampante().docName(), QFileInfo(secondo).completeBaseName());
    EXPECT_EQ(finestra.Stampante().outputFileName(), secondo);
    ASSERT_TRUE(QFile::exists(secondo));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(PagineDelPdf(secondo).join('\n').contains("Classe: 3 B"));
    EXPECT_FALSE(PagineDelPdf(file).join('\n').contains("Classe"));
}

}  // namespace

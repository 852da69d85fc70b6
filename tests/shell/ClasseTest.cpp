/*
 * Checks the class summary from the folder of notebooks to the table, the list of who needs
 * attention, the CSV file and the printed page. The fixture writes three notebooks with known
 * counts plus entries that can't be read, fixes today's date and opens the summary through the
 * menu with a scripted folder choice. Expected figures follow from those counts, so changing a
 * session in SetUp changes the table, the CSV and the attention list together. The last tests
 * build summaries by hand and need no notebooks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "quaderno/FileQuaderno.h"
#include "quaderno/RiepilogoClasse.h"
#include "shell/ElencoQuaderno.h"
#include "shell/ElencoTipi.h"
#include "shell/StampaClasse.h"
#include "shell/frmClasse.h"
#include "shell/frmOrbeda.h"
#include "support/Accessibile.h"
#include "support/FinestraAlunno.h"
#include "support/Istantanea.h"
#include "toolkit/Orologio.h"

namespace {

using enum TipoEsercizio;

// Every date of the notebooks is counted back from this day, and SetUp gives the same day to the
// clock; otherwise the seven-day window would move with the real date.
const QDate Oggi(2026, 12, 22);

// A pupil's notebook: one session per entry, on its day before today, of one kind.
struct Sessione {
    int giorniFa;
    TipoEsercizio tipo;
    int esatte;
    int errate;
};

Quaderno QuadernoDi(const QString& nome, std::initializer_list<Sessione> sessioni,
                    int daRipassare = 0) {
    Quaderno quaderno;
    quaderno.nome = nome;
    for (const Sessione& s : sessioni) {
        // All the answers go to the first subtype of the kind, at a fixed hour; only the day, the
        // kind and the two counts vary.
        quaderno.sessioni.push_back({Oggi.addDays(-s.giorniFa),
                                     QTime(9, 0),
                                     QTime(9, 30),
                                     {{{s.tipo, DescrittoreDel(s.tipo).servizi->sottotipi.front()},
                                       s.esatte,
                                       s.errate,
                                       0,
                                       0,
                                       0,
                                       0}}});
    }
    // A fixed seed, so the questions to review are the same on every run.
    SorgenteMescolata casuale(9);
    for (int i = 0; i < daRipassare; ++i) {
        const auto& servizi = *DescrittoreDel(Frazioni).servizi;
        const DomandaRegistrata domanda = servizi.estrai(servizi.sottotipi.front(), casuale);
        // The errors fall on successive earlier days: with five of them, from 21 back to 17
        // December. They are always fractions, whatever kinds the sessions hold.
        quaderno.RegistraErrore({Oggi.addDays(-1 - i), domanda, {}});
    }
    return quaderno;
}

struct RiepilogoDellaClasse : ::testing::Test {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione{orologio};
    QTemporaryDir cartella;
    FinestraAlunno alunno;

    void SetUp() override {
        orologio.oggi = Oggi;
        // Assertions in this lambda leave only the lambda. The file is closed, and so fully
        // written, when uscita goes out of scope.
        auto scrivi = [&](const QString& file, const Quaderno& quaderno) {
            QFile uscita(cartella.filePath(file));
            ASSERT_TRUE(uscita.open(QIODevice::WriteOnly));
            uscita.write(TestoQuaderno(quaderno, TipiDellElenco()));
        };
        // 14 of 20 right, the last 7 days 9 of 10.
        scrivi("anna.orbeda", QuadernoDi("ANNA", {{20, Tabelline, 5, 5}, {2, Tabelline, 9, 1}}));
        // Fractions under 60 % this week, though right enough before it.
        scrivi("bruno.orbeda",
               QuadernoDi("BRUNO",
                          {{30, Frazioni, 20, 0}, {1, Frazioni, 5, 5}, {0, Tabelline, 3, 0}}));
        // The tags in the name must come out as plain characters in the table and in the list,
        // never as bold text.
        scrivi("carla.orbeda", QuadernoDi("<b>CARLA</b>", {{3, Monomi, 4, 0}}, 5));
        QFile rotto(cartella.filePath("rotto.orbeda"));
        ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
        // JSON cut off before its closing brace: the right suffix with unreadable contents.
        rotto.write("{\"formato\": 1, \"programma\": \"Orbeda\"");
        rotto.close();
        // A folder with a notebook's suffix has to be reported as not read, while note.txt, with
        // another suffix, is passed over in silence.
        ASSERT_TRUE(QDir(cartella.path()).mkdir("cartella.orbeda"));
        QFile altro(cartella.filePath("note.txt"));
        ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
    }
    frmClasse& Apri() {
        alunno.dialoghi.fileDaDare = {cartella.path()};
        alunno.VoceDelMenu("mnuRiepilogoClasse")->trigger();
        // The function returns a reference, so a fatal assertion isn't possible here; the failure
        // is recorded before the pointer is used.
        EXPECT_TRUE(alunno.finestra->FinestraClasse());
        return *alunno.finestra->FinestraClasse();
    }
    // Reads the rows in their present order, so after a sort it gives the sorted column.
    static QStringList Colonna(const QTableWidget& tabella, int colonna) {
        QStringList celle;
        for (int r = 0; r < tabella.rowCount(); ++r) {
            celle.append(tabella.item(r, colonna)->text());
        }
        return celle;
    }
    static QStringList Elenco(const QListWidget& elenco) {
        QStringList righe;
        for (int r = 0; r < elenco.count(); ++r) {
            righe.append(elenco.item(r)->text());
        }
        return righe;
    }
};

// The folder read as it is: the pupils, the kinds, who needs attention, the files that
// are no notebook, and nothing written or locked in it.
TEST_F(RiepilogoDellaClasse, LaTabellaChiStaIndietroEIFileNonLetti) {
    // Taken before the summary is opened and compared afterwards, to show that reading leaves the
    // folder as it was.
    const QStringList prima = Istantanea(cartella.path());
    EXPECT_FALSE(alunno.finestra->FinestraClasse());
    frmClasse& classe = Apri();
    EXPECT_TRUE(classe.isVisible());
    EXPECT_EQ(alunno.dialoghi.scelteFile.back().scelta, SceltaFile::Cartella);
    const QTableWidget& tabella = *classe.Tabella();
    const QStringList colonne = ColonneClasse(classe.Riepilogo());
    // Seven fixed columns and one for each kind practised by somebody: fractions, monomials and
    // tables.
    ASSERT_EQ(tabella.columnCount(), 7 + 3);
    EXPECT_EQ(tabella.horizontalHeaderItem(7)->text(), NomeDelTipo(Frazioni));
    EXPECT_EQ(Colonna(tabella, 0), (QStringList{"<b>CARLA</b>", "ANNA", "BRUNO"}));
    EXPECT_EQ(Colonna(tabella, 2), (QStringList{"4", "20", "33"}));
    // BRUNO has 20 + 5 + 3 = 28 right out of 33, 84.8 %, shown as 85 %. ANNA has 14 out of 20.
    EXPECT_EQ(Colonna(tabella, 3), (QStringList{"100 %", "70 %", "85 %"}));
    // Only the last seven days count here: BRUNO's session of 30 days ago drops out, leaving 8 of
    // 13, 61.5 %, shown as 62 %.
    EXPECT_EQ(Colonna(tabella, 4), (QStringList{"100 %", "90 %", "62 %"}));
    EXPECT_EQ(Colonna(tabella, 6), (QStringList{"5", "0", "0"}));
    // A dash marks a kind with no answers, even for CARLA, whose questions to review are
    // fractions. BRUNO has 25 of 30.
    EXPECT_EQ(Colonna(tabella, 7), (QStringList{"–", "–", "83 % su 30"}));
    // The weekly figure is judged kind by kind: BRUNO's 62 % overall would hide 5 of 10 in
    // fractions. ANNA, at 90 % with nothing to review, isn't listed.
    EXPECT_EQ(Elenco(*classe.DaSeguire()),
              (QStringList{"BRUNO: " + NomeDelTipo(Frazioni) +
                               " 50 % di risposte esatte negli ultimi 7 giorni",
                           "<b>CARLA</b>: 5 domande da ripassare oggi"}));
    const QStringList nonLetti = Elenco(*classe.NonLetti());
    ASSERT_EQ(nonLetti.size(), 2);
    EXPECT_EQ(nonLetti[0], "cartella.orbeda: è una cartella, non un quaderno");
    EXPECT_TRUE(nonLetti[1].startsWith("rotto.orbeda: non è un quaderno di Orbeda"));
    EXPECT_EQ(Istantanea(cartella.path()), prima);

    // Any column sorts by its numbers; the names by the alphabet.
    classe.Tabella()->sortByColumn(4, Qt::AscendingOrder);
    // As numbers the order is 62, 90, 100; sorted as text, "100 %" would come first.
    EXPECT_EQ(Colonna(tabella, 0), (QStringList{"BRUNO", "ANNA", "<b>CARLA</b>"}));
    classe.Tabella()->sortByColumn(2, Qt::DescendingOrder);
    // The order is 33, 20, 4; as text the 4 would lead.
    EXPECT_EQ(Colonna(tabella, 0), (QStringList{"BRUNO", "ANNA", "<b>CARLA</b>"}));
    classe.Tabella()->sortByColumn(7, Qt::DescendingOrder);
    // Only the first row is checked, because the other two both hold a dash and have no order
    // between them.
    EXPECT_EQ(Colonna(tabella, 0).front(), "BRUNO");
}

TEST_F(RiepilogoDellaClasse, EsportaIlCsvPerIFogliDiCalcolo) {
    frmClasse& classe = Apri();
    const QString csv = cartella.filePath("classe.csv");
    alunno.dialoghi.fileDaDare = {csv};
    classe.EsportaCsv()->click();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray testo = file.readAll();
    // The UTF-8 byte order mark, three bytes long, tells spreadsheets the encoding; it is cut off
    // below before the text is split.
    ASSERT_TRUE(testo.startsWith("\xEF\xBB\xBF"));
    const QStringList righe = QString::fromUtf8(testo.mid(3)).split("\r\n");
    // A header, three pupils and the empty piece after the last line end.
    ASSERT_EQ(righe.size(), 5);
    EXPECT_TRUE(righe[0].startsWith("Alunno;File;Ultima sessione;Risposte;% esatte;"));
    // Semicolons separate the cells, leaving the comma for decimals. After nine fixed cells come
    // three for each kind, the percentage left empty where there are no answers: "0;;0" twice,
    // then "20;70,0;0" for the tables. ANNA comes first here, though the table on screen opens
    // with CARLA.
    EXPECT_EQ(righe[1], "ANNA;anna.orbeda;20/12/2026;20;70,0;90,0;0;0;;0;;0;0;;0;20;70,0;0");
    // The percentages keep one decimal, 84,8 and 61,5, where the table rounds them. The "sì"
    // stands in the cell that is empty for ANNA, who isn't in the attention list.
    EXPECT_TRUE(righe[2].startsWith("BRUNO;bruno.orbeda;22/12/2026;33;84,8;61,5;0;0;sì;"));
    EXPECT_EQ(righe[4], "");
}

// "Stampa..." through the print dialog of the dialog layer, onto A4 landscape; nothing
// printed when the dialog is cancelled.
// Heard with the keyboard alone: the table says which folder was read, Tab leaves it for
// the list of who needs attention (its first line read) and the buttons instead of
// walking its cells.
TEST_F(RiepilogoDellaClasse, ConLaTastieraOltreLaTabella) {
    frmClasse& classe = Apri();
    QTableWidget* tabella = classe.Tabella();
    EXPECT_TRUE(DescrizioneAccessibile(tabella).startsWith(
        "Cartella: " + QDir::toNativeSeparators(cartella.path()) + " – "));
    tabella->setFocus(Qt::OtherFocusReason);
    tabella->setCurrentCell(0, 0);
    QList<QWidget*> visitati;
    for (int tasto = 0; tasto < 6; ++tasto) {
        // The key goes to whichever widget has the focus now, so each Tab starts from where the
        // last one led.
        QTest::keyClick(classe.focusWidget(), Qt::Key_Tab);
        visitati.append(classe.focusWidget());
    }
    EXPECT_EQ(visitati.front(), classe.DaSeguire());
    // A list without a current item would give a screen reader no line to read on arrival.
    ASSERT_NE(classe.DaSeguire()->currentItem(), nullptr);
    EXPECT_EQ(classe.DaSeguire()->currentItem()->text(), classe.DaSeguire()->item(0)->text());
    EXPECT_TRUE(visitati.contains(classe.Chiudi()));
    // The current cell hasn't moved, so Tab left the table instead of stepping through it, as a
    // table widget does by default.
    EXPECT_EQ(tabella->currentColumn(), 0);
}

TEST_F(RiepilogoDellaClasse, StampaDallaFinestra) {
    frmClasse& classe = Apri();
    // A folder of its own, so the PDF doesn't land among the notebooks.
    QTemporaryDir uscita;
    const QString pdf = uscita.filePath("classe.pdf");
    // Set on the window's own printer, so that printing goes to a file and needs no device.
    classe.Stampante().setOutputFormat(QPrinter::PdfFormat);
    classe.Stampante().setOutputFileName(pdf);
    classe.Stampa()->click();
    // The scripted dialog isn't accepted yet, so this first click must leave no file. The second
    // click, once accepted, prints.
    EXPECT_FALSE(QFileInfo::exists(pdf));
    alunno.dialoghi.accettaFinestre = true;
    classe.Stampa()->click();
    EXPECT_EQ(alunno.dialoghi.finestreModali, QStringList(2, "Stampa del riepilogo della classe"));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(classe.Stampante().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(CellaCsv, SeparatoriVirgoletteEFormule) {
    // A semicolon, a quotation mark or a line break puts the cell in quotes, and inner quotation
    // marks are doubled. A leading =, - or @ gets an apostrophe, so that a spreadsheet shows text
    // instead of computing a formula.
    const std::vector<std::pair<QString, QString>> casi = {
        {"ANNA", "ANNA"},
        {"Rossi; Anna", "\"Rossi; Anna\""},
        {"il \"grande\"", "\"il \"\"grande\"\"\""},
        {"=1+1", "'=1+1"},
        {"-2", "'-2"},
        {"@SOMMA", "'@SOMMA"},
        {"riga\nnuova", "\"riga\nnuova\""},
        {"", ""},
    };
    for (const auto& [testo, cella] : casi) {
        EXPECT_EQ(CellaCsv(testo), cella) << testo.toStdString();
    }
}

// A class of 30 who practised every kind fits one landscape page.
TEST(StampaClasse, TrentaAlunniInUnaPagina) {
    RiepilogoClasse riepilogo;
    riepilogo.oggi = Oggi;
    for (int a = 0; a < 30; ++a) {
        AlunnoClasse alunno;
        alunno.nome = QStringLiteral("ALUNNO CON UN NOME LUNGO %1").arg(a + 1);
        alunno.ultimaSessione = Oggi;
        // Every kind gets answers, so the page has to hold all the columns at once; the long names
        // and large counts make the cells wide as well.
        for (auto& conti : alunno.tipi) {
            conti = {
                .risposte = 1000 + a, .esatte = 500, .risposte7 = 10, .esatte7 = 5, .inRipasso = 3};
        }
        alunno.totale = {
            .risposte = 12345, .esatte = 6000, .risposte7 = 100, .esatte7 = 50, .inRipasso = 30};
        alunno.daRipassare = 7;
        riepilogo.alunni.push_back(alunno);
    }
    QTemporaryDir cartella;
    QPrinter stampante(QPrinter::HighResolution);
    PreparaStampanteClasse(stampante);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(cartella.filePath("classe.pdf"));
    EXPECT_EQ(stampante.pageLayout().orientation(), QPageLayout::Landscape);
    // The returned value is the number of pages printed.
    EXPECT_EQ(StampaClasse(stampante, riepilogo), 1);
    EXPECT_GT(QFileInfo(cartella.filePath("classe.pdf")).size(), 1000);
}

// How many files were read, in the singular for one.
TEST(TestiDellaClasse, QuantiQuaderniLetti) {
    struct Caso {
        std::size_t letti, nonLetti;
        const char* testo;
    };
    for (const Caso& caso :
         {Caso{1, 1, "1 quaderno letto, 1 non letto"}, Caso{2, 0, "2 quaderni letti, 0 non letti"},
          Caso{0, 3, "0 quaderni letti, 3 non letti"}}) {
        RiepilogoClasse riepilogo;
        // Only the sizes of the two lists matter to the text, so empty entries are enough.
        riepilogo.alunni.resize(caso.letti);
        riepilogo.nonLetti.resize(caso.nonLetti);
        // With true the unread files are mentioned even when there are none; zero takes the
        // plural, and each half agrees with its own count.
        EXPECT_EQ(QuaderniLetti(riepilogo, true), QString::fromUtf8(caso.testo));
    }
    RiepilogoClasse uno;
    uno.alunni.resize(1);
    // With false the sentence ends after the notebooks read.
    EXPECT_EQ(QuaderniLetti(uno, false), "1 quaderno letto");
}

}  // namespace

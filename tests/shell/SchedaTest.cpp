/*
 * Prints exercise sheets to PDF, reads them back with pdftotext and compares what is on the paper
 * with the questions, answers and worked solutions worked out again from the same series. This
 * rests on a series giving the same questions whenever its entries, count and seed are the same.
 * The layout, built again for the same printer, tells where each part lies, and that rectangle is
 * cut out of the PDF and compared by its characters. The remaining tests drive the chooser and the
 * preview through recorded dialogs, and check which fractions are stacked on paper.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "scoring/CodiceSerie.h"
#include "shell/CartaMatematica.h"
#include "shell/ElencoTipi.h"
#include "shell/StampaScheda.h"
#include "shell/frmScheda.h"
#include "support/Accessibile.h"
#include "support/DialoghiRegistrati.h"
#include "support/FinestraAlunno.h"
#include "toolkit/Orologio.h"

namespace {

// The text of a PDF by poppler's pdftotext (scripts/setup.sh installs it): one page, or
// the part of it in a rectangle given in points.
QString TestoDelPdf(const QString& file, int pagina = 0, const QRectF& posto = {}) {
    QStringList argomenti;
    // Pages count from 1 here, as pdftotext counts them; 0 reads the whole document.
    if (pagina > 0) {
        argomenti << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
    }
    if (!posto.isNull()) {
        // At 72 dots per inch a pixel is a point, so the rectangle can be passed as it is, in
        // whole numbers: a left edge of 70.4 and a width of 100.2 become 70 and 101.
        argomenti << "-r"
                  << "72"
                  << "-x" << QString::number(qFloor(posto.left())) << "-y"
                  << QString::number(qFloor(posto.top())) << "-W"
                  << QString::number(qCeil(posto.width())) << "-H"
                  << QString::number(qCeil(posto.height()));
    }
    QProcess processo;
    processo.start(QStringLiteral("pdftotext"), argomenti << file << "-");
    // Also false when the program cannot be started or takes over 30 seconds. The failure is
    // recorded without stopping the test, and the caller goes on with an empty text.
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext non riesce a leggere " << file.toStdString()
                      << " (poppler-utils, da scripts/setup.sh)";
        return {};
    }
    // Compatibility normalization turns ligatures into separate letters and no-break spaces into
    // plain ones, so the text can be compared however the font drew it.
    return QString::fromUtf8(processo.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

QStringList PagineDelPdf(const QString& file) {
    QStringList pagine = TestoDelPdf(file).split('\f');
    // pdftotext ends each page with a form feed, so three pages split into four pieces, the last
    // of them empty. An unreadable file gives an empty list, which the callers' check on the page
    // count catches.
    if (!pagine.isEmpty() && pagine.back().trimmed().isEmpty()) {
        pagine.removeLast();
    }
    return pagine;
}

QString Semplice(const QString& html) {
    // Markup goes and its text stays: 2<sup>3</sup> becomes 23, as the raised digit is also read
    // back from the PDF.
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// The characters of a text in order, without blanks, parentheses and fraction bars: a
// stacked fraction is read back in the order it is drawn, its numerator and denominator
// on two lines, and its parentheses after what they hold.
QString Segni(QString testo) {
    testo = testo.normalized(QString::NormalizationForm_KC);
    testo.remove(QRegularExpression(QStringLiteral("[\\s()/\\x{2028}\\x{2029}]")));
    // Sorting makes the comparison independent of reading order: 3/4 and 4/3 both become 34. It
    // tells which characters are printed and how many times, not how they are arranged.
    std::sort(testo.begin(), testo.end());
    return testo;
}

Scheda SchedaDi(std::vector<VoceEsercizio> voci, int domande, std::uint32_t seme,
                bool soluzioni = true, bool svolgimenti = true) {
    // The date is fixed because the printed head is checked for "3 gennaio 2027".
    return {{std::move(voci), domande, seme}, soluzioni, svolgimenti, QDate(2027, 1, 3)};
}

// The sheet printed to a PDF in a temporary folder, with its layout for the same printer.
struct SchedaSuPdf {
    explicit SchedaSuPdf(const Scheda& s) : scheda(s), stampante(QPrinter::HighResolution) {
        file = cartella.filePath(QStringLiteral("scheda.pdf"));
        PreparaStampanteScheda(stampante, scheda, ElencoTipi());
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(file);
        pagine = StampaScheda(stampante, scheda, ElencoTipi());
        // Built from the same sheet and the same printer as the print, so its places are those on
        // the paper; with another resolution or page setup they would point elsewhere.
        impaginazione = std::make_unique<ImpaginazioneScheda>(scheda, ElencoTipi(), stampante);
    }
    // A place of the layout in the page's points, a little wider than drawn.
    QRectF InPunti(const QRectF& posto) const {
        // The layout measures in printer dots from the corner of the printable area, pdftotext in
        // points from the corner of the page. At 1200 dots per inch, 600 dots are 36 points, to
        // which the margin is added.
        const qreal scala = 72.0 / stampante.resolution();
        const QPointF origine = stampante.pageLayout().paintRectPoints().topLeft();
        return QRectF(origine + posto.topLeft() * scala, posto.size() * scala)
            .adjusted(-1, -1, 1, 1);
    }

    Scheda scheda;
    // The folder is deleted with this object, so the PDF can be read only while it lives. The
    // members are destroyed from the last up: the layout goes before the printer and the sheet it
    // was made from.
    QTemporaryDir cartella;
    QString file;
    QPrinter stampante;
    int pagine = 0;
    std::unique_ptr<ImpaginazioneScheda> impaginazione;
};

const ServiziTipo& Servizi(const DomandaRegistrata& domanda) {
    return *DescrittoreDel(domanda.tipo).servizi;
}

// The sheet of every ready set: each question in its place, whole, with its kind, its
// paper text and the boxes it ticks; each answer of the key in its place, the answer of
// the record, and for the boxes to tick the ones its right answer ticks; the worked solutions
// after; the code and the date in the head.
TEST(SchedaStampata, OgniDomandaEOgniRispostaAlSuoPosto) {
    for (std::size_t k = 0; k < InsiemiPronti().size(); ++k) {
        const InsiemePronto& insieme = InsiemiPronti()[k];
        SCOPED_TRACE(insieme.nome);
        // A seed of its own for each set, 900, 901 and so on, with the answers and the worked
        // solutions both printed.
        const SchedaSuPdf pdf(SchedaDi(VociDellInsieme(insieme, ElencoTipi()), 14, 900 + k));
        const std::vector<DomandaRegistrata> domande =
            DomandeDellaSerie(pdf.scheda.serie, ElencoTipi());
        ASSERT_EQ(domande.size(), 14u);
        ASSERT_EQ(pdf.pagine, pdf.impaginazione->Pagine());
        const QStringList pagine = PagineDelPdf(pdf.file);
        ASSERT_EQ(pagine.size(), pdf.pagine);
        const QString codice = CodiceDellaSerie(pdf.scheda.serie, ElencoTipi());
        EXPECT_TRUE(pagine[0].contains("Scheda di esercizi"));
        EXPECT_TRUE(pagine[0].contains("3 gennaio 2027"));
        EXPECT_TRUE(pagine[0].contains(QRegularExpression("Nome _+\\s+Classe _+")));
        EXPECT_TRUE(pagine[0].contains("Codice: " + codice));

        int svolgimenti = 0;
        for (const PostoScheda& posto : pdf.impaginazione->Posti()) {
            SCOPED_TRACE(posto.numero);
            // Whole on its page, within what the page gives.
            const QRectF corpo = pdf.impaginazione->Corpo(posto.pagina);
            EXPECT_TRUE(corpo.contains(posto.posto))
                << posto.pagina << " " << posto.posto.top() << "-" << posto.posto.bottom();
            // Questions are numbered from 1 on paper and from 0 in the vector; at() throws on a
            // number out of range instead of reading past the end.
            const DomandaRegistrata& domanda = domande.at(posto.numero - 1);
            // The layout counts pages from 0, pdftotext from 1.
            const QString letto = TestoDelPdf(pdf.file, posto.pagina + 1, pdf.InPunti(posto.posto));
            const QString numero = QString::number(posto.numero) + '.';
            switch (posto.parte) {
                case ParteScheda::Domanda: {
                    // The pieces are joined without separators, and their order is free, since
                    // Segni drops blanks and sorts the rest.
                    const QString attesa =
                        numero + NomeVoce({domanda.tipo, domanda.sottotipo}) +
                        Semplice(Servizi(domanda).domanda(domanda).carta) +
                        Servizi(domanda).spazio(domanda.sottotipo).spunte.join(QString());
                    EXPECT_EQ(Segni(letto), Segni(attesa)) << letto.toStdString();
                    break;
                }
                case ParteScheda::Soluzione: {
                    const QString risposta = Semplice(Servizi(domanda).risposta(domanda).carta);
                    EXPECT_EQ(Segni(letto), Segni(numero + risposta)) << letto.toStdString();
                    const RispostaAlunno giusta = Servizi(domanda).rispostaGiusta(domanda);
                    QString scritta = risposta;
                    scritta.remove(QRegularExpression("\\s"));
                    // A number typed in one field is the number written.
                    QStringList campi = giusta.campi;
                    campi.removeAll(QString());
                    if (Servizi(domanda).spazio(domanda.sottotipo).forma == FormaRisposta::Numero &&
                        campi.size() == 1) {
                        EXPECT_TRUE(scritta.contains(QString(campi[0]).replace('-', QChar(0x2212))))
                            << campi[0].toStdString() << " in " << scritta.toStdString();
                    }
                    const QStringList caselle = Servizi(domanda).spazio(domanda.sottotipo).spunte;
                    // One tick for each box, both lists being empty for the kinds without boxes.
                    // The loop below uses one index for the two, so different lengths must stop
                    // the test.
                    ASSERT_EQ(giusta.spunte.size(), caselle.size());
                    QStringList spuntate;
                    for (qsizetype i = 0; i < caselle.size(); ++i) {
                        if (giusta.spunte[i]) {
                            spuntate.append(caselle[i]);
                        }
                    }
                    if (!caselle.isEmpty()) {
                        // The key lists the ticked boxes separated by commas, and in the order the
                        // boxes have on the sheet.
                        EXPECT_EQ(scritta.split(',', Qt::SkipEmptyParts), spuntate);
                    }
                    break;
                }
                case ParteScheda::Svolgimento: {
                    const Soluzione soluzione = Servizi(domanda).soluzione(domanda);
                    QString attesa = numero + Semplice(soluzione.titolo);
                    for (const Passaggio& passaggio : soluzione.passaggi) {
                        attesa += Semplice(passaggio.testo);
                    }
                    EXPECT_EQ(Segni(letto), Segni(attesa)) << letto.toStdString();
                    ++svolgimenti;
                    break;
                }
            }
        }
        // The loop sees only the parts the layout holds, so a worked solution left out would go
        // unnoticed without this count.
        EXPECT_EQ(svolgimenti, 14);
    }
}

// A sheet of 1, 20 and 60 questions, with and without what follows them: the answers
// begin a page of their own, the worked solutions another; every page says its number
// and the code.
TEST(SchedaStampata, PagineDaUnaASessantaDomande) {
    struct Caso {
        int domande;
        bool soluzioni;
        bool svolgimenti;
        int minimo;
        int massimo;
    };
    const std::vector<VoceEsercizio> tutto = VociDellElenco(ElencoTipi());
    // A single question fixes the count exactly: one page for it and one more for each part that
    // follows. Longer sheets get a range, as the number of pages depends on how the questions fill
    // them.
    for (const Caso& caso :
         {Caso{1, false, false, 1, 1}, Caso{1, true, false, 2, 2}, Caso{1, true, true, 3, 3},
          Caso{1, false, true, 2, 2}, Caso{20, false, false, 2, 3}, Caso{20, true, false, 3, 4},
          Caso{20, true, true, 4, 8}, Caso{60, false, false, 3, 6}, Caso{60, true, true, 9, 16}}) {
        SCOPED_TRACE(::testing::Message()
                     << caso.domande << " " << caso.soluzioni << " " << caso.svolgimenti);
        const SchedaSuPdf pdf(
            SchedaDi(tutto, caso.domande, 4242, caso.soluzioni, caso.svolgimenti));
        EXPECT_GE(pdf.pagine, caso.minimo) << pdf.pagine;
        EXPECT_LE(pdf.pagine, caso.massimo) << pdf.pagine;
        const QStringList pagine = PagineDelPdf(pdf.file);
        ASSERT_EQ(pagine.size(), pdf.pagine);
        const QString codice = CodiceDellaSerie(pdf.scheda.serie, ElencoTipi());
        // -1 means that no page opens with that heading. A section's page is known by its first
        // line of text, and if several opened with the same heading the last would be kept.
        int soluzioni = -1;
        int svolgimenti = -1;
        for (int p = 0; p < pdf.pagine; ++p) {
            EXPECT_TRUE(pagine[p].contains(QStringLiteral("Scheda %1 – pagina %2 di %3")
                                               .arg(codice)
                                               .arg(p + 1)
                                               .arg(pdf.pagine)));
            const QString prima = pagine[p].trimmed().section('\n', 0, 0).trimmed();
            if (prima == "Soluzioni") {
                soluzioni = p;
            } else if (prima == "Svolgimenti") {
                svolgimenti = p;
            }
        }
        EXPECT_EQ(soluzioni >= 0, caso.soluzioni);
        EXPECT_EQ(svolgimenti >= 0, caso.svolgimenti);
        int ultimaDomanda = 0;
        for (const PostoScheda& posto : pdf.impaginazione->Posti()) {
            if (posto.parte == ParteScheda::Domanda) {
                ultimaDomanda = std::max(ultimaDomanda, posto.pagina);
            } else if (posto.parte == ParteScheda::Soluzione) {
                EXPECT_GE(posto.pagina, soluzioni);
                // Answers and worked solutions never share a page when both are printed.
                EXPECT_TRUE(svolgimenti < 0 || posto.pagina < svolgimenti);
            } else {
                EXPECT_GE(posto.pagina, svolgimenti);
            }
        }
        // The answers follow the last question's page at once. The worked solutions need only come
        // later, because the answers may lie between.
        EXPECT_TRUE(soluzioni < 0 || soluzioni == ultimaDomanda + 1);
        EXPECT_TRUE(svolgimenti < 0 || svolgimenti > ultimaDomanda);
    }
}

// The code printed on the sheet gives, typed anywhere, the same questions in the same
// order; printed again, the same text; another seed, other questions.
TEST(SchedaStampata, LoStessoCodiceLoStessoTesto) {
    const std::vector<VoceEsercizio> tutto = VociDellElenco(ElencoTipi());
    const SchedaSuPdf prima(SchedaDi(tutto, 12, 77, false, false));
    const SchedaSuPdf seconda(SchedaDi(tutto, 12, 77, false, false));
    const SchedaSuPdf altra(SchedaDi(tutto, 12, 78, false, false));
    const QString testo = TestoDelPdf(prima.file);
    EXPECT_EQ(testo, TestoDelPdf(seconda.file));
    EXPECT_NE(testo, TestoDelPdf(altra.file));

    // The code is taken from the printed text, up to the first blank, and not from the series, so
    // this also proves that it can be read off the paper.
    const QRegularExpressionMatch codice = QRegularExpression("Codice: (\\S+)").match(testo);
    ASSERT_TRUE(codice.hasMatch());
    QString motivo;
    const auto domande = DomandeDelCodice(codice.captured(1), ElencoTipi(), &motivo);
    ASSERT_TRUE(domande) << motivo.toStdString();
    ASSERT_EQ(domande->size(), 12u);
    // Printed without answers or worked solutions, this sheet has only questions among its places,
    // so each is compared as one.
    for (const PostoScheda& posto : prima.impaginazione->Posti()) {
        const DomandaRegistrata& domanda = (*domande)[posto.numero - 1];
        const QString letto = TestoDelPdf(prima.file, posto.pagina + 1, prima.InPunti(posto.posto));
        EXPECT_EQ(Segni(letto),
                  Segni(QString::number(posto.numero) + '.' +
                        NomeVoce({domanda.tipo, domanda.sottotipo}) +
                        Semplice(Servizi(domanda).domanda(domanda).carta) +
                        Servizi(domanda).spazio(domanda.sottotipo).spunte.join(QString())));
    }
}

}  // namespace

namespace {

constexpr TipoEsercizio Tabelline = TipoEsercizio::Tabelline;
constexpr TipoEsercizio Frazioni = TipoEsercizio::Frazioni;

// The chooser: nothing ticked to begin with, so nothing to preview; the code follows the
// ticks and the count; a code typed in chooses what it stands for, a series without end
// keeping the sheet's count, one longer than a sheet refused.
TEST(SceltaScheda, IlCodiceSegueLaScelta) {
    DialoghiRegistrati dialoghi;
    Scheda iniziale = SchedaDi({}, 20, 321);
    frmScheda finestra(ElencoTipi(), dialoghi, iniziale);
    QLineEdit* mostrato = finestra.Esercizi()->CodiceMostrato();
    EXPECT_EQ(mostrato->text(), "nessun esercizio scelto");
    // With nothing ticked the button gives a message and leaves the dialog unaccepted.
    finestra.PulsanteAnteprima()->click();
    EXPECT_EQ(finestra.result(), QDialog::Rejected);
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(dialoghi.messaggi[0].titolo, "Scheda da stampare");

    finestra.Esercizi()->Voce({Tabelline, 0})->setCheckState(0, Qt::Checked);
    // The seed, 321, stays the same while ticks and count change.
    EXPECT_EQ(mostrato->text(), CodiceDellaSerie({{{Tabelline, 0}}, 20, 321}, ElencoTipi()));
    finestra.NumeroDomande()->setValue(7);
    EXPECT_EQ(mostrato->text(), CodiceDellaSerie({{{Tabelline, 0}}, 7, 321}, ElencoTipi()));
    EXPECT_EQ(finestra.NumeroDomande()->maximum(), MassimoDomandeScheda);
    EXPECT_EQ(finestra.NumeroDomande()->minimum(), 1);

    // The entries are out of order on purpose: the choice is expected to come back sorted, and the
    // code shown to be the same for either order.
    const SerieMista data{{{Frazioni, 0}, {Tabelline, 0}}, 12, 4444};
    finestra.Esercizi()->CodiceScritto()->setText(CodiceDellaSerie(data, ElencoTipi()));
    finestra.Esercizi()->PulsanteUsaCodice()->click();
    EXPECT_EQ(finestra.Scelta().serie,
              (SerieMista{VociOrdinate(data.voci, ElencoTipi()), 12, 4444}));
    EXPECT_EQ(mostrato->text(), CodiceDellaSerie(data, ElencoTipi()));
    EXPECT_TRUE(finestra.Esercizi()->CodiceScritto()->text().isEmpty());

    finestra.Esercizi()->CodiceScritto()->setText(
        CodiceDellaSerie({{{Tabelline, 0}}, DomandeSenzaFine, 99}, ElencoTipi()));
    finestra.Esercizi()->PulsanteUsaCodice()->click();
    // The series without end brings its entries and its seed, 99, while the count stays at the 12
    // set by the code before.
    EXPECT_EQ(finestra.Scelta().serie, (SerieMista{{{Tabelline, 0}}, 12, 99}));

    const std::size_t prima = dialoghi.messaggi.size();
    finestra.Esercizi()->CodiceScritto()->setText(
        CodiceDellaSerie({{{Frazioni, 0}}, MassimoDomandeScheda + 1, 5}, ElencoTipi()));
    // The preview button reads a code still waiting in the field, even if it was never applied.
    // One question over the maximum is refused, and the earlier choice stays whole.
    finestra.PulsanteAnteprima()->click();
    EXPECT_EQ(finestra.result(), QDialog::Rejected);
    ASSERT_EQ(dialoghi.messaggi.size(), prima + 1);
    EXPECT_EQ(dialoghi.messaggi.back().titolo, "Codice non valido");
    EXPECT_EQ(finestra.Scelta().serie, (SerieMista{{{Tabelline, 0}}, 12, 99}));

    // Emptied first, or the preview would take up the refused code again.
    finestra.Esercizi()->CodiceScritto()->clear();
    finestra.ConSvolgimenti()->setChecked(false);
    finestra.PulsanteAnteprima()->click();
    EXPECT_EQ(finestra.result(), QDialog::Accepted);
    EXPECT_TRUE(finestra.Scelta().soluzioni);
    EXPECT_FALSE(finestra.Scelta().svolgimenti);
}

// From the keyboard: Tab goes through the tree, the ready sets, the sheet's count and
// boxes, the codes and the buttons, in this order; every control is named by the text
// it shows.
TEST(SceltaScheda, TastieraELettoreDiSchermo) {
    DialoghiRegistrati dialoghi;
    frmScheda finestra(ElencoTipi(), dialoghi, SchedaDi({}, 20, 1));
    std::vector<QWidget*> attesi{finestra.Esercizi()->Albero()};
    for (QPushButton* insieme : finestra.Esercizi()->Insiemi()) {
        attesi.push_back(insieme);
    }
    attesi.insert(attesi.end(),
                  {finestra.NumeroDomande(), finestra.ConSoluzioni(), finestra.ConSvolgimenti(),
                   finestra.Esercizi()->CodiceMostrato(), finestra.Esercizi()->CodiceScritto(),
                   finestra.Esercizi()->PulsanteUsaCodice(), finestra.PulsanteAnteprima(),
                   finestra.PulsanteAnnulla()});
    std::vector<QWidget*> catena;
    QWidget* controllo = finestra.Esercizi()->Albero();
    do {
        // The focus chain is a ring through the window's widgets, labels and inner parts included,
        // hence the filter. Controls not in the expected list are passed over: the walk proves the
        // order of those listed, not that Tab stops nowhere else.
        if ((controllo->focusPolicy() & Qt::TabFocus) && controllo->isEnabled() &&
            std::find(attesi.begin(), attesi.end(), controllo) != attesi.end()) {
            catena.push_back(controllo);
        }
        controllo = controllo->nextInFocusChain();
    } while (controllo != finestra.Esercizi()->Albero());
    EXPECT_EQ(catena, attesi);

    EXPECT_TRUE(NomeAccessibile(finestra.Esercizi()->Albero()).startsWith("Esercizi della scheda"));
    EXPECT_TRUE(NomeAccessibile(finestra.NumeroDomande()).startsWith("Numero di domande"));
    EXPECT_TRUE(
        NomeAccessibile(finestra.Esercizi()->CodiceMostrato()).startsWith("Codice della scheda"));
    // The type is spelled out because the list mixes check boxes and push buttons, which share
    // only this base. The ampersand removed below marks the access key and is not part of the
    // name.
    for (QAbstractButton* pulsante : std::initializer_list<QAbstractButton*>{
             finestra.ConSoluzioni(), finestra.ConSvolgimenti(), finestra.PulsanteAnteprima(),
             finestra.PulsanteAnnulla()}) {
        EXPECT_EQ(NomeAccessibile(pulsante), pulsante->text().remove('&'));
    }
}

// Each access key of the chooser takes the focus to its control: the ready sets to
// the first of them.
TEST(SceltaScheda, ITastiDiAccesso) {
    DialoghiRegistrati dialoghi;
    frmScheda finestra(ElencoTipi(), dialoghi, SchedaDi({}, 20, 1));
    finestra.show();
    finestra.activateWindow();
    // Access keys work only in the active window, so nothing is pressed until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    // Neighbouring rows lead to different controls, so from the second row on each key has to move
    // the focus to pass.
    const std::pair<Qt::Key, QWidget*> casi[] = {
        {Qt::Key_P, finestra.Esercizi()->Insiemi().front()},
        {Qt::Key_N, finestra.NumeroDomande()},
        {Qt::Key_H, finestra.Esercizi()->CodiceScritto()},
        {Qt::Key_E, finestra.Esercizi()->Albero()},
        {Qt::Key_C, finestra.Esercizi()->CodiceMostrato()},
    };
    for (const auto& [tasto, controllo] : casi) {
        QTest::keyClick(QApplication::focusWidget(), tasto, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), controllo)
            << QKeySequence(tasto).toString().toStdString();
    }
}

// "Scheda da stampare..." in the File menu: the chooser, then the preview of the chosen
// sheet, in Italian, its buttons reachable with Tab and named; the printer it offers is
// set for the sheet, suggests a name with the code and the date, and writes no file.
TEST(SchedaDaStampare, DalMenuAllAnteprima) {
    OrologioFinto orologio;
    orologio.oggi = QDate(2027, 1, 3);
    // In place before the window is made, and released before the clock it refers to, which is
    // declared first.
    SostituzioneOrologio sostituzione(orologio);
    FinestraAlunno alunno;
    EXPECT_EQ(alunno.VoceDelMenu("mnuScheda")->text(), "Scheda da s&tampare...");

    // Closed with Annulla: nothing follows.
    alunno.VoceDelMenu("mnuScheda")->trigger();
    EXPECT_EQ(alunno.dialoghi.finestreModali, QStringList{"Scheda da stampare"});

    Scheda scelta;
    int pagineMostrate = -1;
    QString nome;
    QString file;
    QStringList inglese;
    QStringList pulsanti;
    QKeySequence stampa;
    QString nomePagine;
    // Runs for each dialog that opens, and tells the chooser from the preview by type. An ASSERT
    // in here leaves only this function, not the test, so the results are copied into the
    // variables above and checked after the menu entry returns.
    alunno.dialoghi.mentreModale = [&](QDialog& finestra) {
        if (auto* chooser = qobject_cast<frmScheda*>(&finestra)) {
            chooser->Esercizi()->Insiemi().at(1)->click();
            chooser->NumeroDomande()->setValue(9);
            chooser->PulsanteAnteprima()->click();
            scelta = chooser->Scelta();
            return;
        }
        auto* anteprima = qobject_cast<QPrintPreviewDialog*>(&finestra);
        ASSERT_NE(anteprima, nullptr);
        nome = anteprima->printer()->docName();
        file = anteprima->printer()->outputFileName();
        auto* pagine = anteprima->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pagine, nullptr);
        // The pages must be painted before they can be counted.
        pagine->updatePreview();
        pagineMostrate = pagine->pageCount();
        nomePagine = NomeAccessibile(pagine);
        for (QToolButton* pulsante : anteprima->findChildren<QToolButton*>()) {
            // Tool buttons with no action behind them stand for no command of the preview.
            if (!pulsante->defaultAction()) {
                continue;
            }
            const QString nomeAccessibile = NomeAccessibile(pulsante);
            pulsanti.append(nomeAccessibile);
            if (nomeAccessibile == "Stampa") {
                stampa = pulsante->defaultAction()->shortcut();
            }
            EXPECT_TRUE(pulsante->focusPolicy() & Qt::TabFocus) << nomeAccessibile.toStdString();
            // Words of Qt's own English texts, to find a button left untranslated. "Page" and
            // "page" are both there because the search minds the case.
            for (const char* parola : {"Print", "Page", "page", "Zoom", "Fit", "Portrait",
                                       "Landscape", "Show", "First", "Last", "Next", "Previous"}) {
                if (nomeAccessibile.contains(QLatin1String(parola))) {
                    inglese.append(nomeAccessibile);
                }
            }
        }
    };
    alunno.VoceDelMenu("mnuScheda")->trigger();
    // The first title is that of the chooser cancelled at the start; the other two come from this
    // second run.
    EXPECT_EQ(alunno.dialoghi.finestreModali,
              (QStringList{"Scheda da stampare", "Scheda da stampare", "Anteprima della scheda"}));
    EXPECT_EQ(scelta.serie.domande, 9);
    EXPECT_EQ(scelta.serie.voci, VociDellInsieme(InsiemiPronti()[1], ElencoTipi()));
    // The expected name and page count are worked out for a sheet dated with the fixed day, on a
    // fresh printer prepared in the same way.
    scelta.data = orologio.oggi;
    EXPECT_EQ(nome, "Scheda " + CodiceDellaSerie(scelta.serie, ElencoTipi()) + " 2027-01-03");
    EXPECT_TRUE(file.isEmpty());
    QPrinter stampante(QPrinter::HighResolution);
    PreparaStampanteScheda(stampante, scelta, ElencoTipi());
    EXPECT_EQ(pagineMostrate, ImpaginazioneScheda(scelta, ElencoTipi(), stampante).Pagine());
    EXPECT_TRUE(inglese.isEmpty()) << inglese.join(", ").toStdString();
    EXPECT_TRUE(pulsanti.contains("Stampa")) << pulsanti.join(", ").toStdString();
    EXPECT_EQ(stampa, QKeySequence(QKeySequence::Print));
    EXPECT_EQ(nomePagine, "Pagine della scheda");
}

}  // namespace

namespace {

// What paper stacks: the terms against the bar, parentheses that only group a term
// dropped, groups around a fraction grown; nothing else (a tag's slash, words, a list).
TEST(CartaMatematica, LeFrazioniCheSiImpilano) {
    struct Caso {
        const char* html;
        std::vector<std::pair<const char*, const char*>> frazioni;
        int gruppi;
    };
    const Caso casi[] = {
        {"\u221228/14 + 9/16", {{"28", "14"}, {"9", "16"}}, 0},
        {"(1 \u00b7 4)/(3 \u00b7 11) = 4/33.", {{"1 \u00b7 4", "3 \u00b7 11"}, {"4", "33"}}, 0},
        {"2<sup>3</sup>/5<sup>3</sup>", {{"2<sup>3</sup>", "5<sup>3</sup>"}}, 0},
        {"(+1/3) : (\u221211/4)", {{"1", "3"}, {"11", "4"}}, 2},
        {"(\u221232 + 9)/16", {{"\u221232 + 9", "16"}}, 0},
        {"(+8/5)<sup>0</sup>", {{"8", "5"}}, 1},
        {"<b>Divisibilit\u00e0 per 2</b>: 0, 2, 4, 6 o 8.<br>", {}, 0},
        {"m.c.m.(40, 20) = 2<sup>3</sup> \u00b7 5", {}, 0},
        {"a / b, 3/ 4, /5", {}, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.html);
        CartaMatematica carta(nullptr);
        const QString preparato = carta.Prepara(QString::fromUtf8(caso.html));
        std::vector<std::pair<QString, QString>> frazioni;
        int gruppi = 0;
        for (const CartaMatematica::Pezzo& pezzo : carta.Pezzi()) {
            // Groups and fractions come in one list, told apart by this flag; only fractions have
            // a term above and one below.
            if (pezzo.gruppo) {
                ++gruppi;
            } else {
                frazioni.emplace_back(pezzo.sopra, pezzo.sotto);
            }
        }
        std::vector<std::pair<QString, QString>> attese;
        for (const auto& [sopra, sotto] : caso.frazioni) {
            attese.emplace_back(QString::fromUtf8(sopra), QString::fromUtf8(sotto));
        }
        EXPECT_EQ(frazioni, attese);
        EXPECT_EQ(gruppi, caso.gruppi);
        // A group is drawn in one image with the fraction it holds, so two groups around two
        // fractions make two images, not four. The formula fits cases whose fractions are either
        // all in groups or all outside; a mixed case would need its own count.
        EXPECT_EQ(preparato.count("<img"),
                  static_cast<qsizetype>(caso.gruppi > 0 ? caso.gruppi : caso.frazioni.size()));
    }
    // The groups of three digits of a number are bound together.
    CartaMatematica carta(nullptr);
    // Only the blanks between digit groups change: those beside "cm" and "e" stay plain, so a line
    // can still break there but never inside 10 000 000.
    EXPECT_EQ(carta.Prepara("10 000 000 cm e 3 100"),
              QString::fromUtf8("10\u00a0000\u00a0000 cm e 3\u00a0100"));
}

}  // namespace

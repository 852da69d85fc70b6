/*
 * Keeps a window with the figures of a running session up to date, and prints them. The
 * constructor lays out empty widgets; Aggiorna fills them from riepilogo_ when the window is shown
 * and at each Aggiornato signal while it is visible, then measures the rows so that the window can
 * grow around them. Between those refreshes a timer rewrites only the texts at the top. Printing
 * reuses one printer, made at the first need, and remembers the last output file in order to
 * propose a new name beside it.
 */
#include "shell/frmRiepilogo.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "layout/Attesa.h"
#include "layout/VoceRicca.h"
#include "shell/GraficoRiepilogo.h"
#include "shell/StampaRiepilogo.h"
#include "shell/StoricoQuaderno.h"
#include "shell/TestiRiepilogo.h"
#include "toolkit/Orologio.h"

namespace {

// The time practised is written again twice a minute while the window shows.
constexpr int IntervalloTempo = 30 * 1000;

int SecondiTrascorsi(const Riepilogo& riepilogo) {
    return riepilogo.SecondiTrascorsi(OrologioAttuale().SecondiDallaMezzanotte());
}

QLabel* Etichetta(const char* nome, QWidget* genitore) {
    auto* etichetta = new QLabel(genitore);
    etichetta->setObjectName(QLatin1String(nome));
    etichetta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The pupil's name may come from a notebook file: never read as markup.
    etichetta->setTextFormat(Qt::PlainText);
    return etichetta;
}

// A caption over a part of the window: its access key takes the focus to the part,
// whose accessible name it gives.
QLabel* Didascalia(const QString& testo, QWidget* parte, QWidget* genitore) {
    auto* didascalia = new QLabel(testo, genitore);
    QFont grassetto = didascalia->font();
    grassetto.setBold(true);
    didascalia->setFont(grassetto);
    didascalia->setBuddy(parte);
    parte->setAccessibleName(QString(testo).remove(QLatin1Char('&')));
    return didascalia;
}

// A table to read: no editing, Tab leaves it, the rows and columns announced with
// their headers.
QTableWidget* TabellaDaLeggere(const char* nome, const QStringList& colonne, QWidget* genitore) {
    auto* tabella = new QTableWidget(0, static_cast<int>(colonne.size()), genitore);
    tabella->setObjectName(QLatin1String(nome));
    tabella->setHorizontalHeaderLabels(colonne);
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella->setTabKeyNavigation(false);
    tabella->setWordWrap(true);
    tabella->verticalHeader()->hide();
    return tabella;
}

// Draws a cell's rich text (raised exponents, fractions), wrapped to the column, each
// row as tall as its text.
class DelegatoRicco : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pittore, const QStyleOptionViewItem& opzione,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem voce(opzione);
        initStyleOption(&voce, indice);
        QTextDocument documento;
        Impagina(documento, voce.text, voce);
        // The space left beside the text becomes its offset in a right-aligned cell: in a cell 200
        // wide, a text 60 wide starts at 140. A text that fills the cell starts at 0.
        const qreal libero = voce.rect.width() - documento.idealWidth();
        const qreal dentro = (voce.displayAlignment & Qt::AlignRight) && libero > 0 ? libero : 0;
        DisegnaVoceRicca(pittore, voce, documento, dentro);
    }

    // Lays the text out as paint does, so that the height given to a row is the one its text takes
    // when drawn.
    QSize sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override {
        QStyleOptionViewItem voce(opzione);
        initStyleOption(&voce, indice);
        QTextDocument documento;
        Impagina(documento, voce.text, voce);
        return documento.size().toSize();
    }

  private:
    static void Impagina(QTextDocument& documento, const QString& testo,
                         const QStyleOptionViewItem& voce) {
        documento.setDefaultFont(voce.font);
        documento.setDocumentMargin(3);
        documento.setHtml(testo);
        // The first width wraps the text to the column, the second narrows the document to its
        // widest line: in a column of 200, a text needing 80 ends at 80. Without a width the text
        // stays unwrapped.
        if (voce.rect.width() > 0) {
            documento.setTextWidth(voce.rect.width());
            documento.setTextWidth(std::min<qreal>(voce.rect.width(), documento.idealWidth()));
        }
    }
};

// The list of the wrong answers: each cell written as mathematics, read in its words.
void RiempiErrori(QTableWidget& tabella, const std::vector<std::vector<CellaErrore>>& righe) {
    // Drops the rows in excess from an earlier filling. The table owns the items: setItem deletes
    // the one it replaces, so a refill leaks nothing.
    tabella.setRowCount(static_cast<int>(righe.size()));
    for (int r = 0; r < tabella.rowCount(); ++r) {
        const auto& celle = righe[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(celle.size()); ++c) {
            const CellaErrore& cella = celle[static_cast<std::size_t>(c)];
            auto* voce = new QTableWidgetItem(cella.testo);
            voce->setData(Qt::AccessibleTextRole, cella.lettura);
            voce->setTextAlignment(Qt::AlignVCenter |
                                   (cella.numerica ? Qt::AlignRight : Qt::AlignLeft));
            tabella.setItem(r, c, voce);
        }
    }
}

// Writes the rows into the table; numbers are aligned on the right.
void Riempi(QTableWidget& tabella, const std::vector<QStringList>& righe) {
    tabella.setRowCount(static_cast<int>(righe.size()));
    for (int r = 0; r < tabella.rowCount(); ++r) {
        const QStringList& celle = righe[static_cast<std::size_t>(r)];
        for (int c = 0; c < celle.size(); ++c) {
            auto* voce = new QTableWidgetItem(celle[c]);
            voce->setTextAlignment(Qt::AlignVCenter |
                                   (CellaNumerica(celle[c]) ? Qt::AlignRight : Qt::AlignLeft));
            tabella.setItem(r, c, voce);
        }
    }
}

}  // namespace

// Keeps references to the summary and the dialogs, so both must outlive the window. Qt::Window
// makes it a separate window even with a parent, which still owns it.
frmRiepilogo::frmRiepilogo(const Riepilogo& riepilogo, Dialoghi& dialoghi, QWidget* genitore)
    : QWidget(genitore, Qt::Window), riepilogo_(riepilogo), dialoghi_(dialoghi) {
    setObjectName(QStringLiteral("frmRiepilogo"));
    setWindowTitle(QStringLiteral("Riepilogo della sessione – ") + riepilogo_.Alunno());
    setAccessibleName(QStringLiteral("Riepilogo della sessione"));

    alunno_ = Etichetta("lblAlunno", this);
    inizio_ = Etichetta("lblInizio", this);
    tempo_ = Etichetta("lblTempo", this);
    QFont grande = alunno_->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    grande.setBold(true);
    alunno_->setFont(grande);

    tabella_ = TabellaDaLeggere("tblRiepilogo", ColonneRighe(), this);
    // The call without an index sets the mode of the whole header, so the one for column 0 has to
    // come after it or it would be undone.
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    // Made without a parent: setWidget, below, hands it to the scroll area, which then owns it.
    grafico_ = new GraficoRiepilogo;
    areaGrafico_ = new QScrollArea(this);
    areaGrafico_->setObjectName(QStringLiteral("areaGrafico"));
    areaGrafico_->setWidget(grafico_);
    areaGrafico_->setWidgetResizable(true);
    areaGrafico_->setFocusPolicy(Qt::StrongFocus);

    testoErrori_ = Etichetta("lblErrori", this);
    testoErrori_->setWordWrap(true);
    errori_ = TabellaDaLeggere("tblErrori", ColonneErrori(), this);
    // setItemDelegate takes no ownership; with the table as its parent, the delegate is deleted
    // together with it.
    errori_->setItemDelegate(new DelegatoRicco(errori_));
    errori_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    errori_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    quaderno_ = TabellaDaLeggere("tblQuaderno", ColonneStorico(), this);
    quaderno_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    quaderno_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    didascaliaQuaderno_ = Didascalia(QStringLiteral("Dal &quaderno"), quaderno_, this);
    didascaliaQuaderno_->hide();
    quaderno_->hide();

    classe_ = new QLineEdit(this);
    classe_->setObjectName(QStringLiteral("txtClasse"));
    classe_->setAccessibleName(QStringLiteral("Classe"));
    classe_->setAccessibleDescription(
        QStringLiteral("Facoltativa: si stampa con il nome dell'alunno e non si conserva."));
    classe_->setMaxLength(20);
    auto* etichettaClasse = new QLabel(QStringLiteral("C&lasse:"), this);
    etichettaClasse->setBuddy(classe_);

    ripassa_ = new QPushButton(QStringLiteral("&Ripassa gli errori"), this);
    ripassa_->setObjectName(QStringLiteral("cmdRipassa"));
    ripassa_->setAccessibleDescription(
        QStringLiteral("Ripropone nella finestra principale le domande sbagliate in questa "
                       "sessione."));
    connect(ripassa_, &QPushButton::clicked, this, &frmRiepilogo::RipassoRichiesto);
    stampa_ = new QPushButton(QStringLiteral("Stampa..."), this);
    stampa_->setObjectName(QStringLiteral("cmdStampa"));
    stampa_->setAccessibleDescription(
        QStringLiteral("Stampa il riepilogo, sulla stampante scelta nella finestra di stampa."));
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi_->setObjectName(QStringLiteral("cmdChiudi"));
    chiudi_->setAccessibleDescription(QStringLiteral("Chiude il riepilogo; anche il tasto Esc."));
    connect(stampa_, &QPushButton::clicked, this, &frmRiepilogo::cmdStampa_Click);
    connect(chiudi_, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget, unlike a QDialog, does not close on Esc by itself. Closing only hides the
    // window unless Qt::WA_DeleteOnClose is set.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    auto* intestazione = new QHBoxLayout;
    intestazione->addWidget(alunno_);
    intestazione->addStretch();
    intestazione->addWidget(inizio_);
    intestazione->addSpacing(fontMetrics().height() * 2);
    intestazione->addWidget(tempo_);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ripassa_);
    pulsanti->addWidget(etichettaClasse);
    pulsanti->addWidget(classe_);
    pulsanti->addStretch();
    pulsanti->addWidget(stampa_);
    pulsanti->addWidget(chiudi_);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(intestazione);
    colonna->addWidget(Didascalia(QStringLiteral("&Esercizi svolti"), tabella_, this));
    // A starting weight: AdattaAlContenuto replaces it, and those of the chart and the wrong
    // answers, with heights in pixels. It finds the parts only if they stay directly in this
    // layout.
    colonna->addWidget(tabella_, 3);
    colonna->addWidget(didascaliaQuaderno_);
    colonna->addWidget(quaderno_, 2);
    colonna->addWidget(Didascalia(QStringLiteral("&Grafico delle risposte"), areaGrafico_, this));
    colonna->addWidget(areaGrafico_, 3);
    colonna->addWidget(Didascalia(QStringLiteral("Risposte &sbagliate"), errori_, this));
    colonna->addWidget(testoErrori_);
    colonna->addWidget(errori_, 3);
    colonna->addLayout(pulsanti);
    // Tab would otherwise follow the order of creation, where classe_ comes before ripassa_; the
    // chain follows the order on screen.
    setTabOrder(tabella_, areaGrafico_);
    setTabOrder(areaGrafico_, errori_);
    setTabOrder(errori_, ripassa_);
    setTabOrder(ripassa_, classe_);
    setTabOrder(classe_, stampa_);
    setTabOrder(stampa_, chiudi_);

    orologio_ = new QTimer(this);
    orologio_->setInterval(IntervalloTempo);
    connect(orologio_, &QTimer::timeout, this, &frmRiepilogo::AggiornaTempo);
    // The figures follow the run while the window shows; hidden, it catches up when
    // it shows again.
    connect(&riepilogo_, &Riepilogo::Aggiornato, this, [this] {
        if (isVisible()) {
            Aggiorna();
        }
    });

    // Wide enough for the columns of the kinds, within the screen; as tall as the rows
    // need, once they are written (AdattaAlContenuto).
    const QFontMetrics metriche(font());
    // Counted in line heights, so it scales with the font: at 16 pixels a line it is 1120 by 480.
    QSize misura(metriche.height() * 70, metriche.height() * 30);
    if (const QScreen* schermo = screen()) {
        misura = misura.boundedTo(schermo->availableSize() * 9 / 10);
    }
    resize(misura);
}

namespace {

// The height a table needs to show its header and every row, none scrolled away.
int AltezzaContenuto(const QTableWidget& tabella) {
    // The frame counts twice, above and below: a header of 24, a frame of 1 and three rows of 30
    // give 24 + 2 + 90 = 116.
    int altezza = tabella.horizontalHeader()->height() + 2 * tabella.frameWidth();
    for (int r = 0; r < tabella.rowCount(); ++r) {
        altezza += tabella.rowHeight(r);
    }
    return altezza;
}

}  // namespace

// Turns the measured heights of three parts into stretch factors and, if needed, into a larger
// window. It must run after the rows are written and resized, or it would measure the old heights.
void frmRiepilogo::AdattaAlContenuto() {
    auto* colonna = qobject_cast<QVBoxLayout*>(layout());
    if (!colonna) {
        return;
    }
    // A little more than each part needs: the layout shares the height by the parts'
    // stretch, to a pixel or two.
    const int agio = fontMetrics().height() / 2;
    const int righe = AltezzaContenuto(*tabella_) + agio;
    const int grafico = grafico_->sizeHint().height() + 2 * areaGrafico_->frameWidth() + agio;
    const int errori = AltezzaContenuto(*errori_) + agio;
    // Each part takes the share of the height its rows need.
    colonna->setStretchFactor(tabella_, std::max(righe, 1));
    colonna->setStretchFactor(areaGrafico_, std::max(grafico, 1));
    colonna->setStretchFactor(errori_, std::max(errori, 1));
    // The window grows to show them all, within the screen; it never shrinks under the
    // pupil's hands.
    const int resto = layout()->sizeHint().height() - tabella_->sizeHint().height() -
                      areaGrafico_->sizeHint().height() - errori_->sizeHint().height();
    // resto is what the layout asks for beyond the three parts: captions, buttons, spacing, the
    // notebook when shown. With a layout hint of 700 and part hints of 192 each it is 124;
    // measured heights of 130, 200 and 90 then make 544.
    int altezza = resto + righe + grafico + errori;
    // As wide as the columns of the kinds need, the name of a kind on one line.
    int larghezza = layout()->contentsMargins().left() + layout()->contentsMargins().right() +
                    2 * tabella_->frameWidth() + tabella_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < tabella_->columnCount(); ++c) {
        // Column 0 is stretched, so its present width does not tell what it needs: the width of 34
        // letters n is used instead. The others count what their headers ask for.
        larghezza += c == 0 ? fontMetrics().horizontalAdvance(QString(34, QLatin1Char('n')))
                            : tabella_->horizontalHeader()->sectionSizeHint(c);
    }
    if (const QScreen* schermo = screen()) {
        altezza = std::min(altezza, schermo->availableSize().height() * 9 / 10);
        larghezza = std::min(larghezza, schermo->availableSize().width() * 9 / 10);
    }
    // Each side keeps the larger of the wanted and the present size: wanting 900 by 544 in a
    // window of 1120 by 480 gives 1120 by 544.
    if (altezza > height() || larghezza > width()) {
        resize(std::max(larghezza, width()), std::max(altezza, height()));
    }
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
frmRiepilogo::~frmRiepilogo() = default;

// Stores the function, not its rows: Aggiorna calls it at every refresh, so whatever it captures
// must stay valid until it is replaced. An empty function is allowed.
void frmRiepilogo::ImpostaQuaderno(std::function<std::vector<QStringList>()> righe) {
    righeQuaderno_ = std::move(righe);
    if (isVisible()) {
        Aggiorna();
    }
}

// The same printer comes back every time, so the settings made in the print dialog are still there
// at the next print.
QPrinter& frmRiepilogo::Stampante() {
    if (!stampante_) {
        stampante_ = std::make_unique<QPrinter>();
        PreparaStampante(*stampante_, riepilogo_);
    }
    return *stampante_;
}

// Qt marks the window visible before sending this event, so the check in AggiornaTempo does not
// take it for hidden. The timer is started at every showing, as it may have stopped in between.
void frmRiepilogo::showEvent(QShowEvent* evento) {
    Aggiorna();
    orologio_->start();
    QWidget::showEvent(evento);
}

void frmRiepilogo::AggiornaTempo() {
    // Nothing handles the hiding itself: the first tick that finds the window hidden ends the
    // timer.
    if (!isVisible()) {
        orologio_->stop();
        return;
    }
    const QStringList testi = TestiIntestazione(riepilogo_, SecondiTrascorsi(riepilogo_));
    alunno_->setText(testi[0]);
    inizio_->setText(testi[1]);
    tempo_->setText(testi[2]);
}

void frmRiepilogo::Aggiorna() {
    AggiornaTempo();

    const bool suggerimenti = ConSuggerimenti(riepilogo_);
    const QStringList colonne = ColonneTabella(suggerimenti);
    // The number of columns depends on the hints; it must be right before Riempi puts cells into
    // them.
    if (tabella_->columnCount() != colonne.size()) {
        tabella_->setColumnCount(static_cast<int>(colonne.size()));
        tabella_->setHorizontalHeaderLabels(colonne);
    }
    Riempi(*tabella_, RigheTabella(riepilogo_, suggerimenti));
    // RigheTabella has to end with the total, with a cell for each column, because item gives null
    // where there is none. Riempi makes new items every time, so a row that was the total before
    // does not stay bold.
    const int totale = tabella_->rowCount() - 1;
    for (int c = 0; c < tabella_->columnCount(); ++c) {
        QTableWidgetItem* cella = tabella_->item(totale, c);
        QFont grassetto = cella->font();
        grassetto.setBold(true);
        cella->setFont(grassetto);
    }

    std::vector<BarreGrafico> barre = BarreDelRiepilogo(riepilogo_);
    // The description has to be written before the bars are moved into the chart on the next line.
    areaGrafico_->setAccessibleDescription(DescrizioneGrafico(barre));
    grafico_->Mostra(std::move(barre));

    // The :: is needed: inside the class the plain name finds the member that returns the label,
    // which takes no argument.
    testoErrori_->setText(::TestoErrori(riepilogo_));
    std::vector<std::vector<CellaErrore>> errori;
    for (const ErroreRiepilogo& errore : riepilogo_.Errori()) {
        errori.push_back(CelleErrore(errore));
    }
    RiempiErrori(*errori_, errori);
    // Calling an empty std::function would throw, so without one the list is simply empty and the
    // notebook part is hidden.
    const std::vector<QStringList> righeQuaderno =
        righeQuaderno_ ? righeQuaderno_() : std::vector<QStringList>{};
    didascaliaQuaderno_->setVisible(!righeQuaderno.empty());
    quaderno_->setVisible(!righeQuaderno.empty());
    Riempi(*quaderno_, righeQuaderno);
    errori_->resizeRowsToContents();
    // A name wrapped onto two lines is seen whole.
    tabella_->resizeRowsToContents();
    AdattaAlContenuto();
}

void frmRiepilogo::cmdStampa_Click() {
    // A press that reaches the button while a wait runs or a box is open is not the
    // pupil's.
    if (FinestraOccupata()) {
        return;
    }
    QPrinter& stampante = Stampante();
    // A new name every time, so that a second print never overwrites the first: in the
    // folder of the last file printed, when the dialog still offers that file.
    stampante.setDocName(NomeSuggerito());
    // Only while the printer still points at the last file is the name replaced: from
    // "carte/a.pdf" the folder "carte" is kept and the suggested name goes into it.
    if (!ultimoFile_.isEmpty() && stampante.outputFileName() == ultimoFile_) {
        stampante.setOutputFileName(
            QFileInfo(ultimoFile_).dir().filePath(NomeSuggerito() + QStringLiteral(".pdf")));
    }
    QPrintDialog dialogo(&stampante, this);
    dialogo.setWindowTitle(QStringLiteral("Stampa del riepilogo"));
    dialoghi_.MostraModale(dialogo);
    if (dialogo.result() == QDialog::Accepted) {
        // The elapsed time is read after the dialog has closed, so the paper counts up to the
        // moment of printing.
        StampaRiepilogo(stampante, riepilogo_, SecondiTrascorsi(riepilogo_), classe_->text());
        // Empty when the output went to a real printer; the renaming above is then skipped at the
        // next print.
        ultimoFile_ = stampante.outputFileName();
    }
}

QString frmRiepilogo::NomeSuggerito() const {
    Orologio& orologio = OrologioAttuale();
    // Whole divisions give the hour and the minute: 33930 seconds are 33930 / 3600 = 9 and 565 %
    // 60 = 25, written 09.25. A colon would not be accepted in a Windows file name.
    const int secondi = static_cast<int>(orologio.SecondiDallaMezzanotte());
    return QStringLiteral("Riepilogo %1 %2 %3.%4")
        .arg(riepilogo_.Alunno(), orologio.Oggi().toString(QStringLiteral("yyyy-MM-dd")))
        .arg(secondi / 3600, 2, 10, QLatin1Char('0'))
        .arg(secondi / 60 % 60, 2, 10, QLatin1Char('0'));
}

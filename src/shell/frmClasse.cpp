/*
 * Shows a teacher the notebooks of a folder summed up pupil by pupil. A folder is chosen, its
 * notebooks are read into a new summary, and only a reading that reaches the end replaces the one
 * held; the table and the lists are then filled again from it. The CSV export and the print start
 * from that held summary and not from the table's cells, so sorting the table by another column
 * does not touch them.
 */
#include "shell/frmClasse.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shell/ElencoQuaderno.h"
#include "shell/StampaClasse.h"
#include "toolkit/Orologio.h"

namespace {

// A cell that sorts by its number, not by its text; the names by the alphabet.
class CellaClasse : public QTableWidgetItem {
  public:
    // The key is worked out by the caller and kept beside the text, so the cell can show a
    // percentage or a duration and still be ordered by its value.
    CellaClasse(const QString& testo, double chiave) : QTableWidgetItem(testo), chiave_(chiave) {}
    bool operator<(const QTableWidgetItem& altra) const override {
        // The table compares items through their base class; one of another type has no key, so
        // the ordinary comparison takes over.
        const auto* cella = dynamic_cast<const CellaClasse*>(&altra);
        if (!cella) {
            return QTableWidgetItem::operator<(altra);
        }
        // Names follow the rules of the user's language, not the order of character codes, which
        // would put accented capitals after Z.
        if (column() == 0) {
            return text().localeAwareCompare(altra.text()) < 0;
        }
        // As text "10" would come before "9"; as numbers they stand in the right order.
        return chiave_ < cella->chiave_;
    }

  private:
    double chiave_;
};

// The label belongs to the parent given. An ampersand in the text becomes an Alt shortcut once the
// caller ties the label to a control with setBuddy.
QLabel* Titolo(const QString& testo, QWidget* genitore) {
    auto* etichetta = new QLabel(testo, genitore);
    QFont grassetto = etichetta->font();
    grassetto.setBold(true);
    etichetta->setFont(grassetto);
    return etichetta;
}

// Less than this, and the teacher sees no progress dialog at all.
constexpr int MillisecondiPrimaDelProgresso = 500;

}  // namespace

// The window flag makes this a window of its own even with a parent, which still owns it. It stays
// hidden until ScegliCartella has something to show.
frmClasse::frmClasse(Dialoghi& dialoghi, QWidget* genitore)
    : QWidget(genitore, Qt::Window), dialoghi_(dialoghi) {
    setObjectName(QStringLiteral("frmClasse"));
    setWindowTitle(QStringLiteral("Riepilogo della classe"));
    auto* colonna = new QVBoxLayout(this);

    cartella_ = new QLabel(this);
    cartella_->setObjectName(QStringLiteral("lblCartella"));
    // A folder's name may hold characters that look like markup; as plain text they are shown as
    // they are.
    cartella_->setTextFormat(Qt::PlainText);
    colonna->addWidget(cartella_);

    tabella_ = new QTableWidget(this);
    tabella_->setObjectName(QStringLiteral("tblClasse"));
    tabella_->setAccessibleName(QStringLiteral("Alunni ed esercizi"));
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->verticalHeader()->hide();
    tabella_->horizontalHeader()->setSectionsClickable(true);
    tabella_->setWordWrap(true);
    // Tab walks the window's controls, not the cells (the arrows do that): otherwise the
    // list of who needs attention and the buttons are out of reach of the keyboard.
    tabella_->setTabKeyNavigation(false);
    auto* titoloTabella = Titolo(QStringLiteral("&Alunni ed esercizi"), this);
    // A label takes no focus itself: Alt+A goes through it to the table.
    titoloTabella->setBuddy(tabella_);
    colonna->addWidget(titoloTabella);
    // The table takes four parts of the spare height against one for each list below it.
    colonna->addWidget(tabella_, 4);

    titoloDaSeguire_ = Titolo(QStringLiteral("Da s&eguire"), this);
    colonna->addWidget(titoloDaSeguire_);
    daSeguire_ = new QListWidget(this);
    daSeguire_->setObjectName(QStringLiteral("lstDaSeguire"));
    daSeguire_->setAccessibleName(QStringLiteral("Da seguire"));
    titoloDaSeguire_->setBuddy(daSeguire_);
    colonna->addWidget(daSeguire_, 1);

    titoloNonLetti_ = Titolo(QStringLiteral("File &non letti"), this);
    colonna->addWidget(titoloNonLetti_);
    nonLetti_ = new QListWidget(this);
    nonLetti_->setObjectName(QStringLiteral("lstNonLetti"));
    nonLetti_->setAccessibleName(QStringLiteral("File non letti"));
    titoloNonLetti_->setBuddy(nonLetti_);
    colonna->addWidget(nonLetti_, 1);

    auto* pulsanti = new QHBoxLayout;
    esporta_ = new QPushButton(QStringLiteral("Esporta CSV..."), this);
    esporta_->setObjectName(QStringLiteral("cmdEsportaCsv"));
    esporta_->setAccessibleDescription(
        QStringLiteral("Salva la tabella in un file CSV per i fogli di calcolo."));
    stampa_ = new QPushButton(QStringLiteral("Stampa..."), this);
    stampa_->setObjectName(QStringLiteral("cmdStampa"));
    stampa_->setAccessibleDescription(
        QStringLiteral("Stampa il riepilogo della classe, su un foglio A4 orizzontale."));
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi_->setObjectName(QStringLiteral("cmdChiudi"));
    chiudi_->setAccessibleDescription(QStringLiteral("Chiude il riepilogo; anche il tasto Esc."));
    pulsanti->addStretch();
    pulsanti->addWidget(esporta_);
    pulsanti->addWidget(stampa_);
    pulsanti->addWidget(chiudi_);
    colonna->addLayout(pulsanti);
    connect(esporta_, &QPushButton::clicked, this, &frmClasse::cmdEsportaCsv_Click);
    connect(stampa_, &QPushButton::clicked, this, &frmClasse::cmdStampa_Click);
    connect(chiudi_, &QPushButton::clicked, this, &QWidget::close);
    // A plain widget, unlike a dialog, does not close on Esc by itself.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    resize(900, 600);
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
frmClasse::~frmClasse() = default;

// The printer is made and prepared at the first request, then kept, so what is chosen in the print
// dialog still holds at the next print from this window.
QPrinter& frmClasse::Stampante() {
    if (!stampante_) {
        stampante_ = std::make_unique<QPrinter>();
        PreparaStampanteClasse(*stampante_);
    }
    return *stampante_;
}

void frmClasse::ScegliCartella() {
    // Starts from the last folder read to the end, or from the documents folder when there is none
    // yet.
    const QString proposta = percorsoCartella_.isEmpty() ? CartellaDocumenti() : percorsoCartella_;
    const QString cartella = dialoghi_.ScegliFile(
        SceltaFile::Cartella, QStringLiteral("Riepilogo della classe: scegli la cartella"),
        proposta, {});
    // An empty path means that no folder was chosen. In that case, or when the reading is stopped,
    // the window stays as it was, open or hidden.
    if (cartella.isEmpty() || !Leggi(cartella)) {
        return;
    }
    show();
    // If the window is already open behind another one, show alone would leave it there.
    raise();
    activateWindow();
}

bool frmClasse::Leggi(const QString& cartella) {
    const QStringList percorsi = QuaderniDellaCartella(cartella);
    // Filled apart from riepilogo_, so a stopped reading leaves the summary, the folder and the
    // table of the previous one in agreement.
    RiepilogoClasse letto;
    // The day is taken once, before the first notebook, so a reading across midnight does not mix
    // two dates.
    letto.oggi = OrologioAttuale().Oggi();
    // A window-modal dialog blocks its parent, so it hangs on this window only when that is
    // visible, and on the parent window at the first reading.
    QProgressDialog progresso(QStringLiteral("Lettura dei quaderni..."), QStringLiteral("Annulla"),
                              0, static_cast<int>(percorsi.size()),
                              isVisible() ? this : parentWidget());
    progresso.setWindowTitle(QStringLiteral("Riepilogo della classe"));
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(MillisecondiPrimaDelProgresso);
    for (qsizetype i = 0; i < percorsi.size(); ++i) {
        // On a modal progress dialog setValue also handles waiting events; that is how a click on
        // "Annulla" gets in between one notebook and the next.
        progresso.setValue(static_cast<int>(i));
        if (progresso.wasCanceled()) {
            return false;
        }
        AggiungiQuaderno(letto, percorsi[i], TipiDellElenco());
    }
    // Reaching the maximum makes the dialog reset and hide.
    progresso.setValue(static_cast<int>(percorsi.size()));
    riepilogo_ = std::move(letto);
    percorsoCartella_ = cartella;
    Mostra();
    return true;
}

void frmClasse::Mostra() {
    cartella_->setText(
        QStringLiteral("Cartella: %1 – %2")
            .arg(QDir::toNativeSeparators(percorsoCartella_), QuaderniLetti(riepilogo_, true)));
    // The line above the table takes no focus: a screen reader says it with the table,
    // which has the focus when the window opens.
    tabella_->setAccessibleDescription(cartella_->text());
    // With sorting on, a cell set in the sorted column could move its row at once, and the pupil's
    // remaining cells would end up in someone else's row.
    tabella_->setSortingEnabled(false);
    // This deletes the old cells and the headers too, so the labels are set again below, where
    // their number may differ.
    tabella_->clear();
    const QStringList colonne = ColonneClasse(riepilogo_);
    tabella_->setColumnCount(static_cast<int>(colonne.size()));
    tabella_->setHorizontalHeaderLabels(colonne);
    tabella_->setRowCount(static_cast<int>(riepilogo_.alunni.size()));
    int riga = 0;
    for (const AlunnoClasse& alunno : riepilogo_.alunni) {
        const QStringList celle = CelleAlunno(riepilogo_, alunno);
        const bool attenzione = HaBisognoDiAttenzione(alunno);
        for (int c = 0; c < celle.size(); ++c) {
            auto* cella = new CellaClasse(celle[c], ChiaveCella(riepilogo_, alunno, c));
            // The first column holds the name and stays on the left; it alone carries the bold
            // type and the tooltip of a pupil to follow.
            if (c > 0) {
                cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            } else if (attenzione) {
                QFont grassetto = cella->font();
                grassetto.setBold(true);
                cella->setFont(grassetto);
                cella->setToolTip(QStringLiteral("Da seguire"));
            }
            tabella_->setItem(riga, c, cella);
        }
        ++riga;
    }
    tabella_->setSortingEnabled(true);
    // Each reading starts again from the names in alphabetical order, whatever column was sorted
    // before.
    tabella_->sortByColumn(0, Qt::AscendingOrder);
    tabella_->resizeColumnsToContents();
    // Wide enough for every column and tall enough for a class, within the screen.
    int larghezza = tabella_->verticalScrollBar()->sizeHint().width() + 4 * tabella_->frameWidth() +
                    2 * layout()->contentsMargins().left();
    for (int c = 0; c < tabella_->columnCount(); ++c) {
        larghezza += tabella_->columnWidth(c);
    }
    // Room for thirty rows, and no less than the present height. With rows of 30 pixels that is
    // 900; on a screen with 800 available it is then cut to 720.
    int altezza = std::max(height(), 30 * tabella_->verticalHeader()->defaultSectionSize());
    if (const QScreen* schermo = screen()) {
        larghezza = std::min(larghezza, schermo->availableSize().width() * 9 / 10);
        altezza = std::min(altezza, schermo->availableSize().height() * 9 / 10);
    }
    // The width can grow but not shrink, so a window the teacher has widened stays wide.
    resize(std::max(larghezza, width()), altezza);

    daSeguire_->clear();
    const QStringList seguire = TestiDaSeguire(riepilogo_);
    // The placeholder keeps the list from being empty, so there is a first line to make current.
    daSeguire_->addItems(seguire.isEmpty() ? QStringList{QStringLiteral("Nessuno.")} : seguire);
    // A list without a current line is heard as its name and its count alone.
    daSeguire_->setCurrentRow(0);
    nonLetti_->clear();
    nonLetti_->addItems(TestiNonLetti(riepilogo_));
    // With every file read, the title goes away together with its list, and the layout gives their
    // room to the rest.
    titoloNonLetti_->setVisible(!riepilogo_.nonLetti.empty());
    nonLetti_->setVisible(!riepilogo_.nonLetti.empty());
}

void frmClasse::cmdEsportaCsv_Click() {
    // The name proposed carries the day of the reading, not that of the export, as in "Riepilogo
    // della classe 2026-12-22.csv".
    const QString proposto = QDir(CartellaDocumenti())
                                 .filePath(QStringLiteral("Riepilogo della classe %1.csv")
                                               .arg(riepilogo_.oggi.toString(Qt::ISODate)));
    const QString percorso = dialoghi_.ScegliFile(SceltaFile::Salva, QStringLiteral("Esporta CSV"),
                                                  proposto, QStringLiteral("File CSV (*.csv)"));
    if (percorso.isEmpty()) {
        return;
    }
    // Never into the class folder's notebooks: the summary only reads them.
    if (percorso.endsWith(QStringLiteral(".orbeda"), Qt::CaseInsensitive)) {
        dialoghi_.Messaggio(QStringLiteral("Il riepilogo non si salva in un file .orbeda: scegli "
                                           "un nome che finisca con .csv."),
                            QStringLiteral("Esporta CSV"), IconaMessaggio::Critica);
        return;
    }
    QSaveFile file(percorso);
    const QByteArray testo = CsvClasse(riepilogo_, &NomeDelTipo);
    // QSaveFile writes to a temporary file and puts it in place at commit. The tests stop at the
    // first failure, so a short write is never committed and a file already there keeps its
    // content.
    if (!file.open(QIODevice::WriteOnly) || file.write(testo) != testo.size() || !file.commit()) {
        dialoghi_.Messaggio(
            QStringLiteral("Il file «%1» non è stato salvato.").arg(QFileInfo(percorso).fileName()),
            QStringLiteral("Esporta CSV"), IconaMessaggio::Critica);
    }
}

void frmClasse::cmdStampa_Click() {
    QPrinter& stampante = Stampante();
    QPrintDialog dialogo(&stampante, this);
    dialogo.setWindowTitle(QStringLiteral("Stampa del riepilogo della classe"));
    dialoghi_.MostraModale(dialogo);
    // The choices are already in the printer, which the dialog was given; closing it any other way
    // prints nothing.
    if (dialogo.result() == QDialog::Accepted) {
        StampaClasse(stampante, riepilogo_);
    }
}

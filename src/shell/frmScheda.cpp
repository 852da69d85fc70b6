/*
 * Lets the user compose a sheet of exercises and takes it to a print preview. ChiediScheda drives
 * it: it opens the chooser on a starting sheet, reads the choice back once accepted, and paints it
 * into the preview on request. In the chooser, Mostra writes a sheet into the controls, Scelta
 * reads one back and Aggiorna renews the code shown at every change. A typed code goes the other
 * way, through UsaCodice into Mostra. scheda_ holds what no control shows, such as the seed.
 */
#include "shell/frmScheda.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/Orologio.h"

frmScheda::frmScheda(ElencoDescrittori elenco, Dialoghi& dialoghi, const Scheda& iniziale,
                     QWidget* genitore)
    : QDialog(genitore), elenco_(elenco), dialoghi_(dialoghi), scheda_(iniziale) {
    setObjectName(QStringLiteral("frmScheda"));
    setWindowTitle(QStringLiteral("Scheda da stampare"));
    setAccessibleName(QStringLiteral("Scheda da stampare"));

    auto* spiegazione = new QLabel(
        QStringLiteral("Scegli gli esercizi della scheda, quante domande e che cosa aggiungere. "
                       "Il codice della scheda, scritto in «Esercizi misti...», dà le stesse "
                       "domande nello stesso ordine: la classe può correggere la scheda sullo "
                       "schermo."),
        this);
    spiegazione->setWordWrap(true);

    // Made without a parent: the chooser takes it, after its ready sets in the order of
    // the keyboard.
    auto* opzioni = new QGroupBox(QStringLiteral("La scheda"));
    domande_ = new QSpinBox(opzioni);
    domande_->setObjectName(QStringLiteral("spnDomande"));
    domande_->setRange(1, MassimoDomandeScheda);
    auto* didascaliaDomande = Didascalia(QStringLiteral("&Numero di domande:"), domande_, opzioni);
    domande_->setAccessibleDescription(QStringLiteral("Da 1 a %1.").arg(MassimoDomandeScheda));
    soluzioni_ = new QCheckBox(QStringLiteral("Aggiungi le s&oluzioni"), opzioni);
    soluzioni_->setObjectName(QStringLiteral("chkSoluzioni"));
    soluzioni_->setAccessibleDescription(
        QStringLiteral("In una pagina nuova, il numero di ogni domanda e la sua risposta."));
    svolgimenti_ = new QCheckBox(QStringLiteral("Aggiungi gli s&volgimenti"), opzioni);
    svolgimenti_->setObjectName(QStringLiteral("chkSvolgimenti"));
    svolgimenti_->setAccessibleDescription(
        QStringLiteral("Dopo le soluzioni, i passaggi di ogni domanda come li scrive "
                       "«Come si fa?»."));
    auto* righeOpzioni = new QFormLayout;
    righeOpzioni->addRow(didascaliaDomande, domande_);
    righeOpzioni->addRow(soluzioni_);
    righeOpzioni->addRow(svolgimenti_);
    opzioni->setLayout(righeOpzioni);

    scelta_ = new SceltaEsercizi(elenco, dialoghi, QStringLiteral("&Esercizi della scheda:"),
                                 QStringLiteral("&Codice della scheda:"), opzioni, this);
    scelta_->CodiceScritto()->setAccessibleDescription(
        QStringLiteral("Il codice di una scheda o di una serie di esercizi misti: Invio mostra "
                       "l'anteprima delle sue domande."));
    connect(scelta_, &SceltaEsercizi::CodiceChiesto, this, [this] {
        // A code that is accepted moves the focus on to the preview button; a refused one does
        // not.
        if (UsaCodice()) {
            anteprima_->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(scelta_, &SceltaEsercizi::VociCambiate, this, &frmScheda::Aggiorna);
    connect(domande_, &QSpinBox::valueChanged, this, &frmScheda::Aggiorna);
    connect(soluzioni_, &QCheckBox::toggled, this, &frmScheda::Aggiorna);
    connect(svolgimenti_, &QCheckBox::toggled, this, &frmScheda::Aggiorna);

    anteprima_ = new QPushButton(QStringLiteral("&Anteprima di stampa..."), this);
    anteprima_->setObjectName(QStringLiteral("cmdAnteprima"));
    anteprima_->setDefault(true);
    anteprima_->setAccessibleDescription(
        QStringLiteral("Mostra le pagine della scheda, da stampare o da salvare in PDF."));
    connect(anteprima_, &QPushButton::clicked, this, &frmScheda::Anteprima);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    annulla_->setObjectName(QStringLiteral("cmdAnnulla"));
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(anteprima_);
    pulsanti->addWidget(annulla_);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(spiegazione);
    colonna->addWidget(scelta_, 1);
    colonna->addLayout(pulsanti);

    // Comes after the controls exist and are connected: it fills them and, through Aggiorna,
    // writes the first code.
    Mostra(iniziale);
    scelta_->Albero()->setFocus(Qt::OtherFocusReason);
    const QFontMetrics metriche(font());
    resize(metriche.height() * 54, metriche.height() * 32);
}

Scheda frmScheda::Scelta() const {
    // Starts from the stored sheet, so that the seed and the other fields without a control
    // survive; only what the controls show is overwritten.
    Scheda scheda = scheda_;
    scheda.serie.voci = scelta_->Voci();
    scheda.serie.domande = domande_->value();
    scheda.soluzioni = soluzioni_->isChecked();
    scheda.svolgimenti = svolgimenti_->isChecked();
    return scheda;
}

void frmScheda::Mostra(const Scheda& scheda) {
    // The setters below emit change signals that lead to Aggiorna. Without the flag the code would
    // be rebuilt from controls half old and half new; the call at the end does it once, with the
    // new values in place.
    inMostra_ = true;
    scheda_ = scheda;
    scelta_->Spunta(scheda.serie.voci);
    // Brings the count into the range of the spin box: 0 becomes 1.
    domande_->setValue(std::clamp(scheda.serie.domande, 1, MassimoDomandeScheda));
    soluzioni_->setChecked(scheda.soluzioni);
    svolgimenti_->setChecked(scheda.svolgimenti);
    inMostra_ = false;
    Aggiorna();
}

void frmScheda::Aggiorna() {
    if (!inMostra_) {
        // Only the series goes into the code, so ticking the answers or the worked solutions
        // leaves the code as it is.
        scelta_->MostraCodice(Scelta().serie);
    }
}

bool frmScheda::UsaCodice() {
    // Nothing in the window changes until the code has been read and its length accepted, so a
    // refused code leaves the sheet as it was.
    std::optional<SerieMista> serie = scelta_->LeggiCodiceScritto();
    if (!serie) {
        return false;
    }
    if (serie->domande > MassimoDomandeScheda) {
        dialoghi_.Messaggio(QStringLiteral("Il codice è di una serie di %1 domande: una scheda ne "
                                           "ha al massimo %2.")
                                .arg(serie->domande)
                                .arg(MassimoDomandeScheda),
                            QStringLiteral("Codice non valido"), IconaMessaggio::Critica);
        scelta_->CodiceScritto()->setFocus(Qt::OtherFocusReason);
        scelta_->CodiceScritto()->selectAll();
        return false;
    }
    // Starts from the controls and not from scheda_, to keep the ticks for answers and solutions.
    // With 20 questions set, a code for 12 brings 12, while one without end leaves 20.
    Scheda scheda = Scelta();
    scheda.serie.voci = serie->voci;
    scheda.serie.seme = serie->seme;
    // A series without end has the questions of any length: the sheet keeps its count.
    if (!serie->SenzaFine()) {
        scheda.serie.domande = serie->domande;
    }
    Mostra(scheda);
    // A code left in the field would be applied again by Anteprima and would undo the changes made
    // after it.
    scelta_->CodiceScritto()->clear();
    return true;
}

void frmScheda::Anteprima() {
    // A code still in the field wins over the ticked exercises; a blank field skips UsaCodice.
    // When the code is refused the chooser stays open, its reason already shown.
    if (!scelta_->CodiceScritto()->text().trimmed().isEmpty() && !UsaCodice()) {
        return;
    }
    // Checked after the code, which may itself have supplied the exercises.
    if (Scelta().serie.voci.empty()) {
        dialoghi_.Messaggio(QStringLiteral("Scegli almeno un esercizio per la scheda, oppure "
                                           "scrivi il codice di una scheda."),
                            QStringLiteral("Scheda da stampare"), IconaMessaggio::Informazione);
        scelta_->Albero()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only closes the chooser with success; the preview is opened by ChiediScheda.
    accept();
}

// Adjusts the widgets that Qt builds inside the dialog, found by their type, so it needs a dialog
// already constructed and is best called before it is shown. What is not found is simply left
// alone.
void PreparaAnteprima(QPrintPreviewDialog& anteprima) {
    anteprima.setObjectName(QStringLiteral("frmAnteprima"));
    // Wide enough for the whole toolbar: a button that does not fit goes into a menu
    // of the toolbar's own, "Stampa" first, as the last one.
    if (const QScreen* schermo = anteprima.screen()) {
        anteprima.resize(schermo->availableSize() * 4 / 5);
    }
    // Looked up in the context of Qt's own dialog, so that the comparison below holds in whatever
    // language is loaded. If no action matches, no shortcut is set.
    const QString stampa = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* azione : anteprima.findChildren<QAction*>()) {
        if (azione->text() == stampa) {
            azione->setShortcut(QKeySequence::Print);
            azione->setToolTip(
                stampa + QStringLiteral(" (") +
                QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText) +
                QLatin1Char(')'));
        }
    }
    // The toolbar's buttons take no focus of their own: from the keyboard they are
    // reached with Tab like any button.
    for (QToolButton* pulsante : anteprima.findChildren<QToolButton*>()) {
        pulsante->setFocusPolicy(Qt::StrongFocus);
        // A tool button may have no default action, and then keeps the name it has.
        if (QAction* azione = pulsante->defaultAction()) {
            pulsante->setAccessibleName(QString(azione->text()).remove(QLatin1Char('&')));
        }
    }
    for (QLineEdit* campo : anteprima.findChildren<QLineEdit*>()) {
        // The field inside an editable combo box is skipped: it belongs to the zoom, whose box is
        // named further down.
        if (!qobject_cast<QComboBox*>(campo->parentWidget())) {
            campo->setAccessibleName(QStringLiteral("Pagina"));
        }
    }
    // The pages have the focus when the preview opens: without a name a screen reader
    // says nothing of them.
    for (QPrintPreviewWidget* pagine : anteprima.findChildren<QPrintPreviewWidget*>()) {
        pagine->setAccessibleName(QStringLiteral("Pagine della scheda"));
    }
    for (QComboBox* scelta : anteprima.findChildren<QComboBox*>()) {
        scelta->setAccessibleName(QStringLiteral("Ingrandimento"));
    }
}

void ChiediScheda(ElencoDescrittori elenco, Dialoghi& dialoghi, std::uint32_t seme,
                  QWidget* genitore) {
    Scheda iniziale;
    iniziale.serie.domande = 20;
    iniziale.serie.seme = seme;
    frmScheda scelta(elenco, dialoghi, iniziale, genitore);
    dialoghi.MostraModale(scelta);
    // The choice is read from the dialog after it closes; besides a cancelled dialog, a sheet
    // without exercises stops here too, before a printer is made.
    if (scelta.result() != QDialog::Accepted || scelta.Scelta().serie.voci.empty()) {
        return;
    }
    Scheda scheda = scelta.Scelta();
    scheda.data = OrologioAttuale().Oggi();

    QPrinter stampante(QPrinter::HighResolution);
    PreparaStampanteScheda(stampante, scheda, elenco);
    QPrintPreviewDialog anteprima(&stampante, genitore);
    anteprima.setWindowTitle(QStringLiteral("Anteprima della scheda"));
    // Qt emits paintRequested whenever it needs the pages generated, possibly several times, so
    // the whole sheet is drawn at each call. scheda is captured by reference and outlives the
    // preview, being declared before it in this function.
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [&scheda, elenco](QPrinter* carta) { StampaScheda(*carta, scheda, elenco); });
    PreparaAnteprima(anteprima);
    dialoghi.MostraModale(anteprima);
}

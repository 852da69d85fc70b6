/*
 * Builds a tree of tickable exercises, buttons for ready sets and two code fields, and turns the
 * ticks into pairs of kind and sub-kind and back. An item counts as a choice only if it holds a
 * sub-kind; the groups above follow their children. A user's tick emits VociCambiate through
 * itemChanged, while Spunta ticks in silence, so its caller decides whether to announce the
 * change. The class does not refresh the displayed code by itself: its owner calls MostraCodice.
 */
#include "shell/SceltaEsercizi.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

#include "layout/Righe.h"
#include "scoring/CodiceSerie.h"
#include "shell/ElencoTipi.h"

namespace {

// What an item of the tree holds: the kind's index and its sub-kind; none on the item
// of a kind whose sub-kinds are its children.
constexpr int RuoloTipo = Qt::UserRole;
constexpr int RuoloSottotipo = Qt::UserRole + 1;

QString SenzaTasto(const QString& testo) {
    return QString(testo).remove(QLatin1Char('&'));
}

// A sub-kind without an entry in the descriptor shows its bare number, so it can still be ticked.
QString NomeSottotipo(const DescrittoreTipo& descrittore, int sottotipo) {
    const VoceTipo* voce = descrittore.VoceDel(sottotipo);
    return voce ? SenzaTasto(QString::fromUtf8(voce->testo)) : QString::number(sottotipo);
}

}  // namespace

QLabel* Didascalia(const QString& testo, QWidget* controllo, QWidget* genitore) {
    auto* didascalia = new QLabel(testo, genitore);
    didascalia->setBuddy(controllo);
    // The colon goes as well as the ampersand: "&Hai un codice? Scrivilo qui:" gets the accessible
    // name "Hai un codice? Scrivilo qui".
    controllo->setAccessibleName(SenzaTasto(testo).remove(QLatin1Char(':')).trimmed());
    return didascalia;
}

// The order in which the controls are made is also their order for the Tab key; the layouts at the
// end decide only where they stand.
SceltaEsercizi::SceltaEsercizi(ElencoDescrittori elenco, Dialoghi& dialoghi,
                               const QString& didascaliaAlbero, const QString& didascaliaCodice,
                               QWidget* accanto, QWidget* genitore)
    : QWidget(genitore), elenco_(elenco), dialoghi_(dialoghi) {
    albero_ = new QTreeWidget(this);
    albero_->setObjectName(QStringLiteral("trvEsercizi"));
    albero_->setHeaderHidden(true);
    albero_->setColumnCount(1);
    albero_->setAccessibleDescription(
        QStringLiteral("La barra spaziatrice spunta o toglie un esercizio; un tipo spunta tutti "
                       "i suoi sottotipi. La freccia a destra apre un tipo."));
    for (const DescrittoreTipo* descrittore : elenco_) {
        if (!descrittore->servizi) {
            continue;
        }
        auto* tipo = new QTreeWidgetItem(albero_, {NomeTipo(*descrittore)});
        tipo->setData(0, RuoloTipo, Indice(descrittore->Tipo()));
        const std::span<const int> sottotipi = descrittore->servizi->sottotipi;
        if (sottotipi.size() == 1) {
            tipo->setData(0, RuoloSottotipo, sottotipi.front());
            tipo->setFlags(tipo->flags() | Qt::ItemIsUserCheckable);
        } else {
            // Takes back the index set above, since this item is only a group. Without
            // RuoloSottotipo it is passed over by Voce, Voci and Spunta.
            tipo->setData(0, RuoloTipo, -1);
            // With ItemIsAutoTristate Qt works out this box from the children, half ticked when
            // they differ, and a tick here passes down to them.
            tipo->setFlags(tipo->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            for (const int sottotipo : sottotipi) {
                auto* voce = new QTreeWidgetItem(tipo, {NomeSottotipo(*descrittore, sottotipo)});
                voce->setData(0, RuoloTipo, Indice(descrittore->Tipo()));
                voce->setData(0, RuoloSottotipo, sottotipo);
                voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
                // The flag alone draws no box: an item shows one only once it has a check state.
                voce->setCheckState(0, Qt::Unchecked);
            }
        }
        tipo->setCheckState(0, Qt::Unchecked);
    }
    albero_->setCurrentItem(albero_->topLevelItem(0));
    auto* etichettaAlbero = Didascalia(didascaliaAlbero, albero_, this);

    auto* pronti = new QGroupBox(QStringLiteral("Insiemi &pronti"), this);
    auto* colonnaPronti = new QVBoxLayout;
    for (const InsiemePronto& insieme : InsiemiPronti()) {
        auto* pulsante = new QPushButton(QString::fromUtf8(insieme.nome), pronti);
        pulsante->setObjectName(NomeControllo("cmdInsieme", static_cast<int>(insiemi_.size())));
        pulsante->setAccessibleDescription(
            QStringLiteral("Spunta questi esercizi al posto di quelli scelti."));
        // The lambda holds a reference to the set, not a copy, so the sets must outlive the
        // button. The single signal after Spunta tells of the whole change at once.
        connect(pulsante, &QPushButton::clicked, this, [this, &insieme] {
            Spunta(VociDellInsieme(insieme, elenco_));
            emit VociCambiate();
        });
        colonnaPronti->addWidget(pulsante);
        insiemi_.push_back(pulsante);
    }
    pronti->setLayout(colonnaPronti);
    // Next in the order of the keyboard, before the code: made without a parent, it
    // joins the window's order here.
    accanto->setParent(this);

    codice_ = new QLineEdit(this);
    codice_->setObjectName(QStringLiteral("txtCodice"));
    codice_->setReadOnly(true);
    // Large, and every character as wide as the others, to copy it onto the board.
    fisso_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A 10 point window font gives 16 here. MostraCodice switches between this font and the
    // window's own, hence the member.
    fisso_.setPointSizeF(font().pointSizeF() * 1.6);
    fisso_.setBold(true);
    codice_->setAccessibleDescription(
        QStringLiteral("Il codice degli esercizi scelti, da scrivere alla lavagna: chi lo scrive "
                       "ha le stesse domande."));
    auto* etichettaCodice = Didascalia(didascaliaCodice, codice_, this);

    codiceScritto_ = new QLineEdit(this);
    codiceScritto_->setObjectName(QStringLiteral("txtCodiceScritto"));
    codiceScritto_->setFont(fisso_);
    auto* etichettaScritto =
        Didascalia(QStringLiteral("&Hai un codice? Scrivilo qui:"), codiceScritto_, this);
    usaCodice_ = new QPushButton(QStringLiteral("&Usa il codice"), this);
    usaCodice_->setObjectName(QStringLiteral("cmdUsaCodice"));
    usaCodice_->setAccessibleDescription(
        QStringLiteral("Spunta gli esercizi del codice scritto, senza cominciare."));
    connect(usaCodice_, &QPushButton::clicked, this, &SceltaEsercizi::CodiceChiesto);

    auto* destra = new QVBoxLayout;
    destra->addWidget(pronti);
    destra->addWidget(accanto);
    destra->addStretch();
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(etichettaAlbero);
    sinistra->addWidget(albero_);
    auto* scelte = new QHBoxLayout;
    scelte->addLayout(sinistra, 1);
    scelte->addLayout(destra, 1);
    auto* righeCodice = new QGridLayout;
    righeCodice->addWidget(etichettaCodice, 0, 0);
    righeCodice->addWidget(codice_, 0, 1, 1, 2);
    righeCodice->addWidget(etichettaScritto, 1, 0);
    righeCodice->addWidget(codiceScritto_, 1, 1);
    righeCodice->addWidget(usaCodice_, 1, 2);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addLayout(scelte, 1);
    colonna->addLayout(righeCodice);

    // Connected after the tree is filled, so that building it emits nothing. A tick on a kind with
    // children changes several items, so VociCambiate can come more than once for one click.
    connect(albero_, &QTreeWidget::itemChanged, this, [this] {
        if (!inSpunta_) {
            emit VociCambiate();
        }
    });
}

QTreeWidgetItem* SceltaEsercizi::Voce(const VoceEsercizio& voce) const {
    for (QTreeWidgetItemIterator it(albero_); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        // The isValid test is needed because a missing role reads as 0 through toInt, which could
        // pass for a real sub-kind.
        if (item->data(0, RuoloTipo).toInt() == Indice(voce.tipo) &&
            item->data(0, RuoloSottotipo).isValid() &&
            item->data(0, RuoloSottotipo).toInt() == voce.sottotipo) {
            return *it;
        }
    }
    return nullptr;
}

std::vector<VoceEsercizio> SceltaEsercizi::Voci() const {
    std::vector<VoceEsercizio> voci;
    for (QTreeWidgetItemIterator it(albero_); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        // A ticked group adds nothing itself: its ticked children stand for it.
        if (item->data(0, RuoloSottotipo).isValid() && item->checkState(0) == Qt::Checked) {
            voci.push_back({TipoDaIndice(item->data(0, RuoloTipo).toInt()),
                            item->data(0, RuoloSottotipo).toInt()});
        }
    }
    return voci;
}

void SceltaEsercizi::Spunta(const std::vector<VoceEsercizio>& voci) {
    // itemChanged arrives during setCheckState, so the flag must stay up for the whole loop.
    inSpunta_ = true;
    for (QTreeWidgetItemIterator it(albero_); *it; ++it) {
        QTreeWidgetItem* item = *it;
        // Setting a group would overwrite its children; Qt derives its state from them instead.
        if (!item->data(0, RuoloSottotipo).isValid()) {
            continue;
        }
        const VoceEsercizio voce{TipoDaIndice(item->data(0, RuoloTipo).toInt()),
                                 item->data(0, RuoloSottotipo).toInt()};
        // Pairs with no item in the tree are ignored, duplicates change nothing, and an empty list
        // clears the boxes.
        const bool scelta = std::find(voci.begin(), voci.end(), voce) != voci.end();
        item->setCheckState(0, scelta ? Qt::Checked : Qt::Unchecked);
    }
    inSpunta_ = false;
}

void SceltaEsercizi::MostraCodice(const SerieMista& serie) {
    // An empty series gets a sentence in the ordinary font and does not reach CodiceDellaSerie.
    codice_->setFont(serie.voci.empty() ? font() : fisso_);
    codice_->setText(serie.voci.empty() ? QStringLiteral("nessun esercizio scelto")
                                        : CodiceDellaSerie(serie, elenco_));
}

std::optional<SerieMista> SceltaEsercizi::LeggiCodiceScritto() {
    QString motivo;
    // The ticks stay as they are: a caller that wants the series in the tree passes its entries to
    // Spunta.
    std::optional<SerieMista> serie = LeggiCodice(codiceScritto_->text(), elenco_, &motivo);
    if (!serie) {
        dialoghi_.Messaggio(motivo, QStringLiteral("Codice non valido"), IconaMessaggio::Critica);
        // With the whole text selected after the message, typing replaces the refused code.
        codiceScritto_->setFocus(Qt::OtherFocusReason);
        codiceScritto_->selectAll();
    }
    return serie;
}

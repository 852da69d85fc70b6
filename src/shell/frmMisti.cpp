#include "shell/frmMisti.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// A caption whose access key takes the focus to the control it names, which it gives
// its accessible name.
QLabel* Didascalia(const QString& testo, QWidget* controllo, QWidget* genitore) {
    auto* didascalia = new QLabel(testo, genitore);
    didascalia->setBuddy(controllo);
    controllo->setAccessibleName(SenzaTasto(testo).remove(QLatin1Char(':')).trimmed());
    return didascalia;
}

QString NomeSottotipo(const DescrittoreTipo& descrittore, int sottotipo) {
    const VoceTipo* voce = descrittore.VoceDel(sottotipo);
    return voce ? SenzaTasto(QString::fromUtf8(voce->testo)) : QString::number(sottotipo);
}

QString TestoConteggio(int domande) {
    return domande == DomandeSenzaFine ? QStringLiteral("senza fine") : QString::number(domande);
}

}  // namespace

frmMisti::frmMisti(ElencoDescrittori elenco, Dialoghi& dialoghi, const SerieMista& iniziale,
                   QWidget* genitore)
    : QDialog(genitore), elenco_(elenco), dialoghi_(dialoghi), seme_(iniziale.seme) {
    setObjectName(QStringLiteral("frmMisti"));
    setWindowTitle(QStringLiteral("Esercizi misti"));
    setAccessibleName(QStringLiteral("Esercizi misti"));

    auto* spiegazione = new QLabel(
        QStringLiteral("Scegli gli esercizi da mescolare: le domande arrivano a caso, mai due "
                       "dello stesso tipo di seguito. Chi scrive lo stesso codice ha le stesse "
                       "domande, nello stesso ordine."),
        this);
    spiegazione->setWordWrap(true);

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
            tipo->setData(0, RuoloTipo, -1);
            tipo->setFlags(tipo->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            for (const int sottotipo : sottotipi) {
                auto* voce = new QTreeWidgetItem(tipo, {NomeSottotipo(*descrittore, sottotipo)});
                voce->setData(0, RuoloTipo, Indice(descrittore->Tipo()));
                voce->setData(0, RuoloSottotipo, sottotipo);
                voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
                voce->setCheckState(0, Qt::Unchecked);
            }
        }
        tipo->setCheckState(0, Qt::Unchecked);
    }
    albero_->setCurrentItem(albero_->topLevelItem(0));
    auto* didascaliaAlbero = Didascalia(QStringLiteral("&Esercizi da mescolare:"), albero_, this);

    auto* pronti = new QGroupBox(QStringLiteral("Insiemi &pronti"), this);
    auto* colonnaPronti = new QVBoxLayout;
    for (const InsiemePronto& insieme : InsiemiPronti()) {
        auto* pulsante = new QPushButton(QString::fromUtf8(insieme.nome), pronti);
        pulsante->setObjectName(NomeControllo("cmdInsieme", static_cast<int>(insiemi_.size())));
        pulsante->setAccessibleDescription(
            QStringLiteral("Spunta questi esercizi al posto di quelli scelti."));
        connect(pulsante, &QPushButton::clicked, this, [this, &insieme] {
            Mostra({VociDellInsieme(insieme, elenco_), Domande(), seme_});
        });
        colonnaPronti->addWidget(pulsante);
        insiemi_.push_back(pulsante);
    }
    pronti->setLayout(colonnaPronti);

    auto* quante = new QGroupBox(QStringLiteral("&Quante domande"), this);
    auto* rigaQuante = new QHBoxLayout;
    for (std::size_t i = 0; i < conteggi_.size(); ++i) {
        const bool altro = i == std::size(Conteggi);
        auto* scelta = new QRadioButton(altro ? QString() : TestoConteggio(Conteggi[i]), quante);
        scelta->setObjectName(NomeControllo("optDomande", static_cast<int>(i)));
        scelta->setVisible(!altro);
        rigaQuante->addWidget(scelta);
        connect(scelta, &QRadioButton::toggled, this, [this](bool scelto) {
            if (scelto && !inMostra_) {
                Aggiorna();
            }
        });
        conteggi_[i] = scelta;
    }
    rigaQuante->addStretch();
    quante->setLayout(rigaQuante);

    codice_ = new QLineEdit(this);
    codice_->setObjectName(QStringLiteral("txtCodice"));
    codice_->setReadOnly(true);
    // Large, and every character as wide as the others, to copy it onto the board.
    fisso_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fisso_.setPointSizeF(font().pointSizeF() * 1.6);
    fisso_.setBold(true);
    codice_->setAccessibleDescription(
        QStringLiteral("Il codice degli esercizi scelti, da scrivere alla lavagna: chi lo scrive "
                       "ha le stesse domande."));
    auto* didascaliaCodice = Didascalia(QStringLiteral("Codice della &serie:"), codice_, this);

    codiceScritto_ = new QLineEdit(this);
    codiceScritto_->setObjectName(QStringLiteral("txtCodiceScritto"));
    codiceScritto_->setFont(fisso_);
    codiceScritto_->setAccessibleDescription(
        QStringLiteral("Il codice dato dall'insegnante. Invio comincia con le sue domande."));
    auto* didascaliaScritto =
        Didascalia(QStringLiteral("&Hai un codice? Scrivilo qui:"), codiceScritto_, this);
    usaCodice_ = new QPushButton(QStringLiteral("&Usa il codice"), this);
    usaCodice_->setObjectName(QStringLiteral("cmdUsaCodice"));
    usaCodice_->setAccessibleDescription(
        QStringLiteral("Spunta gli esercizi del codice scritto, senza cominciare."));
    connect(usaCodice_, &QPushButton::clicked, this, [this] {
        if (UsaCodice()) {
            inizia_->setFocus(Qt::OtherFocusReason);
        }
    });

    inizia_ = new QPushButton(QStringLiteral("&Inizia"), this);
    inizia_->setObjectName(QStringLiteral("cmdInizia"));
    inizia_->setDefault(true);
    connect(inizia_, &QPushButton::clicked, this, &frmMisti::Inizia);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    annulla_->setObjectName(QStringLiteral("cmdAnnulla"));
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);

    auto* destra = new QVBoxLayout;
    destra->addWidget(pronti);
    destra->addWidget(quante);
    destra->addStretch();
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(didascaliaAlbero);
    sinistra->addWidget(albero_);
    auto* scelte = new QHBoxLayout;
    scelte->addLayout(sinistra, 1);
    scelte->addLayout(destra, 1);
    auto* righeCodice = new QGridLayout;
    righeCodice->addWidget(didascaliaCodice, 0, 0);
    righeCodice->addWidget(codice_, 0, 1, 1, 2);
    righeCodice->addWidget(didascaliaScritto, 1, 0);
    righeCodice->addWidget(codiceScritto_, 1, 1);
    righeCodice->addWidget(usaCodice_, 1, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(inizia_);
    pulsanti->addWidget(annulla_);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(spiegazione);
    colonna->addLayout(scelte, 1);
    colonna->addLayout(righeCodice);
    colonna->addLayout(pulsanti);

    connect(albero_, &QTreeWidget::itemChanged, this, [this] {
        if (!inMostra_) {
            Aggiorna();
        }
    });
    Mostra(iniziale);
    albero_->setFocus(Qt::OtherFocusReason);
    const QFontMetrics metriche(font());
    resize(metriche.height() * 54, metriche.height() * 32);
}

QTreeWidgetItem* frmMisti::Voce(const VoceEsercizio& voce) const {
    for (QTreeWidgetItemIterator it(albero_); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        if (item->data(0, RuoloTipo).toInt() == Indice(voce.tipo) &&
            item->data(0, RuoloSottotipo).isValid() &&
            item->data(0, RuoloSottotipo).toInt() == voce.sottotipo) {
            return *it;
        }
    }
    return nullptr;
}

int frmMisti::Domande() const {
    for (std::size_t i = 0; i < std::size(Conteggi); ++i) {
        if (conteggi_[i]->isChecked()) {
            return Conteggi[i];
        }
    }
    return altroConteggio_;
}

SerieMista frmMisti::Scelta() const {
    SerieMista serie;
    for (QTreeWidgetItemIterator it(albero_); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        if (item->data(0, RuoloSottotipo).isValid() && item->checkState(0) == Qt::Checked) {
            serie.voci.push_back({TipoDaIndice(item->data(0, RuoloTipo).toInt()),
                                  item->data(0, RuoloSottotipo).toInt()});
        }
    }
    serie.domande = Domande();
    serie.seme = seme_;
    return serie;
}

void frmMisti::Mostra(const SerieMista& serie) {
    inMostra_ = true;
    for (QTreeWidgetItemIterator it(albero_); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (!item->data(0, RuoloSottotipo).isValid()) {
            continue;
        }
        const VoceEsercizio voce{TipoDaIndice(item->data(0, RuoloTipo).toInt()),
                                 item->data(0, RuoloSottotipo).toInt()};
        const bool scelta =
            std::find(serie.voci.begin(), serie.voci.end(), voce) != serie.voci.end();
        item->setCheckState(0, scelta ? Qt::Checked : Qt::Unchecked);
    }
    const auto* tra = std::find(std::begin(Conteggi), std::end(Conteggi), serie.domande);
    const std::size_t indice = tra != std::end(Conteggi)
                                   ? static_cast<std::size_t>(tra - std::begin(Conteggi))
                                   : std::size(Conteggi);
    QRadioButton* altro = conteggi_.back();
    altro->setVisible(indice == std::size(Conteggi));
    if (indice == std::size(Conteggi)) {
        altroConteggio_ = serie.domande;
        altro->setText(TestoConteggio(serie.domande));
    }
    conteggi_[indice]->setChecked(true);
    seme_ = serie.seme;
    inMostra_ = false;
    Aggiorna();
}

void frmMisti::Aggiorna() {
    const SerieMista serie = Scelta();
    codice_->setFont(serie.voci.empty() ? font() : fisso_);
    codice_->setText(serie.voci.empty() ? QStringLiteral("nessun esercizio scelto")
                                        : CodiceDellaSerie(serie, elenco_));
}

bool frmMisti::UsaCodice() {
    QString motivo;
    const std::optional<SerieMista> serie = LeggiCodice(codiceScritto_->text(), elenco_, &motivo);
    if (!serie) {
        dialoghi_.Messaggio(motivo, QStringLiteral("Codice non valido"), IconaMessaggio::Critica);
        codiceScritto_->setFocus(Qt::OtherFocusReason);
        codiceScritto_->selectAll();
        return false;
    }
    Mostra(*serie);
    codiceScritto_->clear();
    return true;
}

void frmMisti::Inizia() {
    if (!codiceScritto_->text().trimmed().isEmpty() && !UsaCodice()) {
        return;
    }
    if (Scelta().voci.empty()) {
        dialoghi_.Messaggio(QStringLiteral("Scegli almeno un esercizio da mescolare, oppure "
                                           "scrivi il codice di una serie."),
                            QStringLiteral("Esercizi misti"), IconaMessaggio::Informazione);
        albero_->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

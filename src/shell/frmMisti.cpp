/*
 * Lets the user put together a mixed series by ticking exercises and a number of questions, or by
 * typing a code. Mostra loads a whole series into the controls and Scelta reads it back from them;
 * a change in between goes through Aggiorna, which shows the code of the present choice. The seed
 * has no control of its own: it is kept from the last series loaded, so changing the ticks does
 * not change it.
 */
#include "shell/frmMisti.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "layout/Righe.h"

namespace {

// The endless series is a special value of the count, so it is shown in words and not as a number.
QString TestoConteggio(int domande) {
    return domande == DomandeSenzaFine ? QStringLiteral("senza fine") : QString::number(domande);
}

}  // namespace

frmMisti::frmMisti(ElencoDescrittori elenco, Dialoghi& dialoghi, const SerieMista& iniziale,
                   QWidget* genitore)
    : QDialog(genitore), dialoghi_(dialoghi), seme_(iniziale.seme) {
    setObjectName(QStringLiteral("frmMisti"));
    setWindowTitle(QStringLiteral("Esercizi misti"));
    setAccessibleName(QStringLiteral("Esercizi misti"));

    auto* spiegazione = new QLabel(
        QStringLiteral("Scegli gli esercizi da mescolare: le domande arrivano a caso, mai due "
                       "dello stesso tipo di seguito. Chi scrive lo stesso codice ha le stesse "
                       "domande, nello stesso ordine."),
        this);
    spiegazione->setWordWrap(true);

    // Made without a parent: the chooser takes it, after its ready sets in the order of
    // the keyboard.
    auto* quante = new QGroupBox(QStringLiteral("&Quante domande"));
    auto* rigaQuante = new QHBoxLayout;
    for (std::size_t i = 0; i < conteggi_.size(); ++i) {
        // The last button has no count of its own: it stays hidden until a series arrives with a
        // number that is not in Conteggi.
        const bool altro = i == std::size(Conteggi);
        auto* scelta = new QRadioButton(altro ? QString() : TestoConteggio(Conteggi[i]), quante);
        scelta->setObjectName(NomeControllo("optDomande", static_cast<int>(i)));
        scelta->setVisible(!altro);
        rigaQuante->addWidget(scelta);
        connect(scelta, &QRadioButton::toggled, this, [this](bool scelto) {
            // Changing the choice toggles two buttons, the one left and the one taken; answering
            // the second alone updates the code once, with the new count.
            if (scelto && !inMostra_) {
                Aggiorna();
            }
        });
        conteggi_[i] = scelta;
    }
    rigaQuante->addStretch();
    quante->setLayout(rigaQuante);

    scelta_ = new SceltaEsercizi(elenco, dialoghi, QStringLiteral("&Esercizi da mescolare:"),
                                 QStringLiteral("Codice della &serie:"), quante, this);
    CodiceScritto()->setAccessibleDescription(
        QStringLiteral("Il codice dato dall'insegnante. Invio comincia con le sue domande."));
    connect(scelta_, &SceltaEsercizi::CodiceChiesto, this, [this] {
        // After a code that was read, the focus is on the start button, ready to begin; otherwise
        // it is not moved from here.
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

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(inizia_);
    pulsanti->addWidget(annulla_);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(spiegazione);
    colonna->addWidget(scelta_, 1);
    colonna->addLayout(pulsanti);

    connect(scelta_, &SceltaEsercizi::VociCambiate, this, [this] {
        if (!inMostra_) {
            Aggiorna();
        }
    });
    // Comes after the controls are made, since it writes to the chooser and to the buttons of the
    // count.
    Mostra(iniziale);
    Albero()->setFocus(Qt::OtherFocusReason);
    const QFontMetrics metriche(font());
    // Measured in heights of the font, so the window grows with larger text: at 16 pixels it is
    // 864 by 512.
    resize(metriche.height() * 54, metriche.height() * 32);
}

int frmMisti::Domande() const {
    for (std::size_t i = 0; i < std::size(Conteggi); ++i) {
        if (conteggi_[i]->isChecked()) {
            return Conteggi[i];
        }
    }
    // None of the fixed counts is checked, so the extra button is the one in force, with the
    // number Mostra stored for it.
    return altroConteggio_;
}

SerieMista frmMisti::Scelta() const {
    return {scelta_->Voci(), Domande(), seme_};
}

void frmMisti::Mostra(const SerieMista& serie) {
    // Ticking the entries and the count sends the same signals as the user's clicks. Without this
    // flag they would show codes made of the new exercises with the old count or seed.
    inMostra_ = true;
    scelta_->Spunta(serie.voci);
    const auto* tra = std::find(std::begin(Conteggi), std::end(Conteggi), serie.domande);
    // A count not found gives the index just past the fixed ones, which is that of the extra
    // button.
    const std::size_t indice = tra != std::end(Conteggi)
                                   ? static_cast<std::size_t>(tra - std::begin(Conteggi))
                                   : std::size(Conteggi);
    QRadioButton* altro = conteggi_.back();
    // Hidden again when a later series has one of the fixed counts.
    altro->setVisible(indice == std::size(Conteggi));
    if (indice == std::size(Conteggi)) {
        altroConteggio_ = serie.domande;
        altro->setText(TestoConteggio(serie.domande));
    }
    conteggi_[indice]->setChecked(true);
    seme_ = serie.seme;
    inMostra_ = false;
    // The signals were ignored during the loading, so the code is brought up to date here, once,
    // with all three parts in place.
    Aggiorna();
}

void frmMisti::Aggiorna() {
    scelta_->MostraCodice(Scelta());
}

bool frmMisti::UsaCodice() {
    const std::optional<SerieMista> serie = scelta_->LeggiCodiceScritto();
    // Without a readable code the present choice and the text typed both stay as they are.
    if (!serie) {
        return false;
    }
    Mostra(*serie);
    // A code left in the field would be loaded again by Inizia, over any change made to the series
    // after it.
    CodiceScritto()->clear();
    return true;
}

void frmMisti::Inizia() {
    // A code still in the field wins over the ticks, even if Enter was not pressed on it. One that
    // cannot be read keeps the dialog open, rather than starting a series other than the one asked
    // for.
    if (!CodiceScritto()->text().trimmed().isEmpty() && !UsaCodice()) {
        return;
    }
    // Checked after the code has been loaded, since that may have changed the entries.
    if (Scelta().voci.empty()) {
        dialoghi_.Messaggio(QStringLiteral("Scegli almeno un esercizio da mescolare, oppure "
                                           "scrivi il codice di una serie."),
                            QStringLiteral("Esercizi misti"), IconaMessaggio::Informazione);
        Albero()->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

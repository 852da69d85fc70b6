#include "scoring/PannelloEsercizio.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

void MostraSeEsiste(QWidget* controllo, bool mostra) {
    if (controllo) {
        controllo->setVisible(mostra);
    }
}

}  // namespace

PannelloEsercizio::PannelloEsercizio(TipoEsercizio tipo, std::span<const RigaControllo> controlli,
                                     QWidget* genitore)
    : QWidget(genitore), tipo_(tipo) {
    setObjectName(NomeControllo("Pct", Info().Pannello()));
    // Panels are opaque: the one in front hides the start text and the others.
    setAutoFillBackground(true);
    CostruisciControlli(this, controlli);
    if (QPushButton* conferma = Conferma()) {
        connect(conferma, &QPushButton::clicked, this,
                [this] { emit ConfermaRichiesta(Indice(tipo_)); });
    }
    if (QPushButton* prossima = Prossima()) {
        connect(prossima, &QPushButton::clicked, this,
                [this] { emit ProssimaRichiesta(Indice(tipo_)); });
    }
}

void PannelloEsercizio::MostraEsito(const Esito& esito, ServiziCiclo&) {
    if (!RisultatoGiusto() || !RisultatoSbagliato()) {
        return;
    }
    if (esito.Giusta()) {
        RisultatoGiusto()->show();
    } else {
        switch (Info().didascalia) {
            case DidascaliaSbagliato::ConAtteso:
                RisultatoSbagliato()->setText(QStringLiteral("SBAGLIATO: ") + esito.atteso);
                break;
            case DidascaliaSbagliato::Semplice:
                RisultatoSbagliato()->setText(QStringLiteral("SBAGLIATO"));
                break;
            case DidascaliaSbagliato::DiProgetto:
                break;
        }
        RisultatoSbagliato()->show();
    }
    ChiudiDomanda();
}

void PannelloEsercizio::ProssimaPremuta(ServiziCiclo& servizi) {
    servizi.ProssimaDomanda();
}

void PannelloEsercizio::ProssimaDomanda(const StatoPartita& stato) {
    // The button about to hide would pass the focus on to whatever follows it; the
    // pupil pressing it wants to answer the next question.
    const bool daProssima = Prossima() && window()->focusWidget() == Prossima();
    NuovaDomanda(stato);
    if (daProssima) {
        FuocoSullaRisposta();
    }
}

void PannelloEsercizio::NuovaDomanda(const StatoPartita& stato) {
    ApriDomanda();
    SvuotaRisposta();
    CreaDomanda(stato);
}

void PannelloEsercizio::DescriviDomanda(const QString& lettura) {
    // Qt tells the screen readers of the change itself. A screen reader reads the
    // description of the control it lands on, not of the panel around it: every
    // answer field carries the question as well.
    setAccessibleDescription(lettura);
    for (QLineEdit* campo : findChildren<QLineEdit*>()) {
        if (!campo->isReadOnly()) {
            campo->setAccessibleDescription(lettura);
        }
    }
    for (QCheckBox* casella : findChildren<QCheckBox*>()) {
        casella->setAccessibleDescription(lettura);
    }
}

QString PannelloEsercizio::NomeEsercizio() const {
    return QString::fromUtf8(Info().nomeEsercizio);
}

QString PannelloEsercizio::FineComplimento() const {
    return QString::fromUtf8(Info().fineComplimento);
}

void PannelloEsercizio::ApriDomanda() {
    MostraSeEsiste(Conferma(), true);
    MostraSeEsiste(Prossima(), false);
    MostraSeEsiste(RisultatoGiusto(), false);
    MostraSeEsiste(RisultatoSbagliato(), false);
}

void PannelloEsercizio::ChiudiDomanda() {
    if (Prossima() && Conferma()) {
        Prossima()->show();
        Conferma()->hide();
    }
}

QPushButton* PannelloEsercizio::Conferma() const {
    return findChild<QPushButton*>(NomeControllo("cmdConferma", Indice(tipo_)));
}

QPushButton* PannelloEsercizio::Prossima() const {
    return findChild<QPushButton*>(NomeControllo("cmdProssima", Indice(tipo_)));
}

QLabel* PannelloEsercizio::RisultatoGiusto() const {
    return findChild<QLabel*>(NomeControllo("lblRisultato", Info().risultatoGiusto));
}

QLabel* PannelloEsercizio::RisultatoSbagliato() const {
    return findChild<QLabel*>(NomeControllo("lblRisultato", Info().risultatoSbagliato));
}

QLabel* PannelloEsercizio::PunteggioEsatte() const {
    return findChild<QLabel*>(NomeControllo("lblPunteggio", Info().punteggioEsatte));
}

QLabel* PannelloEsercizio::PunteggioErrate() const {
    return findChild<QLabel*>(NomeControllo("lblPunteggio", Info().punteggioErrate));
}

void PannelloEsercizio::ConfermaSeAperta() {
    if (Conferma() && Visibile(Conferma())) {
        emit ConfermaRichiesta(Indice(tipo_));
    }
}

void PannelloEsercizio::FuocoSullaRisposta() {
    for (QWidget* controllo = nextInFocusChain(); controllo != this;
         controllo = controllo->nextInFocusChain()) {
        auto* campo = qobject_cast<QLineEdit*>(controllo);
        const bool risposta =
            (campo && !campo->isReadOnly()) || qobject_cast<QCheckBox*>(controllo);
        if (risposta && isAncestorOf(controllo) && controllo->isVisibleTo(this) &&
            controllo->isEnabled()) {
            controllo->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

#include "scoring/PannelloEsercizio.h"

#include "scoring/Disposizione.h"

#include <QLineEdit>

PannelloEsercizio::PannelloEsercizio(int tipo, QWidget* genitore) : QWidget(genitore), tipo_(tipo) {
    setObjectName(NomeControllo("Pct", tipo + 1));
    // Panels are opaque: the one in front hides the start text and the others.
    setAutoFillBackground(true);
}

void PannelloEsercizio::MostraEsito(const Esito& esito) {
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

void PannelloEsercizio::ProssimaDomanda(const StatoPartita& stato) {
    // The button about to hide would pass the focus on to whatever follows it; the
    // pupil pressing it wants to answer the next question.
    const bool daProssima = window()->focusWidget() == Prossima();
    ApriDomanda();
    SvuotaRisposta();
    CreaDomanda(stato);
    if (daProssima) {
        FuocoSullaRisposta();
    }
}

QString PannelloEsercizio::NomeEsercizio() const {
    return QString::fromUtf8(Info().nomeEsercizio);
}

QString PannelloEsercizio::FineComplimento() const {
    return QString::fromUtf8(Info().fineComplimento);
}

void PannelloEsercizio::ApriDomanda() {
    Conferma()->show();
    Prossima()->hide();
    RisultatoGiusto()->hide();
    RisultatoSbagliato()->hide();
}

void PannelloEsercizio::ChiudiDomanda() {
    Prossima()->show();
    Conferma()->hide();
}

QPushButton* PannelloEsercizio::Conferma() const {
    return Trova<QPushButton>(this, NomeControllo("cmdConferma", tipo_));
}

QPushButton* PannelloEsercizio::Prossima() const {
    return Trova<QPushButton>(this, NomeControllo("cmdProssima", tipo_));
}

QLabel* PannelloEsercizio::RisultatoGiusto() const {
    return Trova<QLabel>(this, NomeControllo("lblRisultato", Info().risultatoGiusto));
}

QLabel* PannelloEsercizio::RisultatoSbagliato() const {
    return Trova<QLabel>(this, NomeControllo("lblRisultato", Info().risultatoSbagliato));
}

QLabel* PannelloEsercizio::PunteggioEsatte() const {
    return findChild<QLabel*>(NomeControllo("lblPunteggio", Info().punteggioEsatte));
}

QLabel* PannelloEsercizio::PunteggioErrate() const {
    return findChild<QLabel*>(NomeControllo("lblPunteggio", Info().punteggioErrate));
}

void PannelloEsercizio::ConfermaSeAperta() {
    if (Visibile(Conferma())) {
        emit ConfermaRichiesta(tipo_);
    }
}

void PannelloEsercizio::FuocoSullaRisposta() {
    for (QWidget* controllo = nextInFocusChain(); controllo != this;
         controllo = controllo->nextInFocusChain()) {
        auto* campo = qobject_cast<QLineEdit*>(controllo);
        if (campo && isAncestorOf(campo) && !campo->isReadOnly() && campo->isVisibleTo(this)) {
            campo->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void PannelloEsercizio::CollegaPulsanti() {
    connect(Conferma(), &QPushButton::clicked, this, [this] { emit ConfermaRichiesta(tipo_); });
    connect(Prossima(), &QPushButton::clicked, this, [this] { emit ProssimaRichiesta(tipo_); });
}

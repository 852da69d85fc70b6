#include "scoring/PannelloEsercizio.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "layout/Annuncio.h"
#include "layout/Attesa.h"

namespace {

void MostraSeEsiste(QWidget* controllo, bool mostra) {
    if (controllo) {
        controllo->setVisible(mostra);
    }
}

}  // namespace

PannelloEsercizio::PannelloEsercizio(TipoEsercizio tipo, std::span<const RigaControllo> controlli,
                                     QWidget* genitore)
    : QWidget(genitore),
      tipo_(tipo),
      controlli_(CostruisciControlli(this, controlli)),
      conferma_(controlli_.DelRuolo<QPushButton>(RuoloConferma)),
      prossima_(controlli_.DelRuolo<QPushButton>(RuoloProssima)),
      risultatoGiusto_(controlli_.DelRuolo<QLabel>(RuoloGiusto)),
      risultatoSbagliato_(controlli_.DelRuolo<QLabel>(RuoloSbagliato)),
      punteggioEsatte_(controlli_.DelRuolo<QLabel>(RuoloEsatte)),
      punteggioErrate_(controlli_.DelRuolo<QLabel>(RuoloErrate)),
      annuncio_(new Annunciatore(this)) {
    setObjectName(NomeControllo("Pct", Info().Pannello()));
    // Panels are opaque: the one in front hides the start text.
    setAutoFillBackground(true);
    // A press that reaches a button while a wait runs or a box stands in front of the
    // window (a screen reader's action does) is not the pupil's answer to this panel.
    if (conferma_) {
        connect(conferma_, &QPushButton::clicked, this, [this] {
            if (!FinestraOccupata()) {
                emit ConfermaRichiesta();
            }
        });
    }
    if (prossima_) {
        connect(prossima_, &QPushButton::clicked, this, [this] {
            if (!FinestraOccupata()) {
                emit ProssimaRichiesta();
            }
        });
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

void PannelloEsercizio::ProssimaDomanda(ServiziCiclo& servizi) {
    // The button about to hide would pass the focus on to whatever follows it; the
    // pupil pressing it wants to answer the next question.
    const bool daProssima = Prossima() && window()->focusWidget() == Prossima();
    NuovaDomanda(servizi);
    if (daProssima) {
        FuocoSullaRisposta();
    }
}

void PannelloEsercizio::NuovaDomanda(ServiziCiclo& servizi) {
    // A control that hides while the question is redrawn passes the focus on to the
    // next, which may hide in turn: a screen reader told of every step drops what else
    // it was told meanwhile, the new question among it. The focus stays out of the
    // panel until it is put into the answer.
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && isAncestorOf(fuoco)) {
        fuoco->clearFocus();
    }
    ApriDomanda();
    SvuotaRisposta();
    CreaDomanda(servizi);
    ++domandeCreate_;
}

void PannelloEsercizio::DescriviDomanda(const QString& lettura) {
    lettura_ = lettura;
    setAccessibleDescription(lettura);
}

void PannelloEsercizio::IstruzioneCampo(QWidget* campo, const QString& istruzione) {
    QString frase = istruzione.simplified();
    if (frase.isEmpty()) {
        return;
    }
    if (!frase.endsWith(QLatin1Char('.'))) {
        frase += QLatin1Char('.');
    }
    QString descrizione = campo->accessibleDescription();
    if (descrizione.contains(frase)) {
        return;
    }
    campo->setAccessibleDescription(descrizione.isEmpty() ? frase
                                                          : descrizione + QLatin1Char(' ') + frase);
}

void PannelloEsercizio::AnnunciaDomanda() {
    annuncio_->Annuncia(lettura_);
}

void PannelloEsercizio::DescriviVerdetto(const Esito& esito) {
    if (RisultatoSbagliato()) {
        RisultatoSbagliato()->setAccessibleDescription(esito.Giusta() ? QString()
                                                                      : LetturaSoluzione());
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

void PannelloEsercizio::ConfermaSeAperta() {
    if (Conferma() && Visibile(Conferma()) && !FinestraOccupata()) {
        emit ConfermaRichiesta();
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

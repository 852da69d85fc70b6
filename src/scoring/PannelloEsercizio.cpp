#include "scoring/PannelloEsercizio.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "layout/Annuncio.h"
#include "layout/Attesa.h"
#include "layout/Tasti.h"

namespace {

void MostraSeEsiste(QWidget* controllo, bool mostra) {
    if (controllo) {
        controllo->setVisible(mostra);
    }
}

}  // namespace

PannelloEsercizio::PannelloEsercizio(const DescrittoreTipo& descrittore,
                                     std::span<const RigaControllo> controlli, QWidget* genitore)
    : QWidget(genitore),
      descrittore_(descrittore),
      controlli_(CostruisciControlli(this, controlli)),
      conferma_(controlli_.DelRuolo<QPushButton>(RuoloConferma)),
      prossima_(controlli_.DelRuolo<QPushButton>(RuoloProssima)),
      risultatoGiusto_(controlli_.DelRuolo<QLabel>(RuoloGiusto)),
      risultatoSbagliato_(controlli_.DelRuolo<QLabel>(RuoloSbagliato)),
      punteggioEsatte_(controlli_.DelRuolo<QLabel>(RuoloEsatte)),
      punteggioErrate_(controlli_.DelRuolo<QLabel>(RuoloErrate)),
      comeSiFa_(controlli_.DelRuolo<QPushButton>(RuoloComeSiFa)),
      suggerimento_(controlli_.DelRuolo<QPushButton>(RuoloSuggerimento)),
      istruzione_(controlli_.DelRuolo<QLabel>(RuoloIstruzione)),
      annuncio_(new Annunciatore(this)) {
    setObjectName(NomeControllo("Pct", Info().Pannello()));
    // Panels are opaque: the one in front hides the start text.
    setAutoFillBackground(true);
    // A press that reaches a button while a wait runs or a box stands in front of the
    // window, or while the button is hidden (a screen reader's action does), is not the
    // pupil's answer to this panel.
    if (conferma_) {
        connect(conferma_, &QPushButton::clicked, this, [this] {
            if (PressioneAccettata(conferma_)) {
                emit ConfermaRichiesta();
            }
        });
    }
    if (prossima_) {
        connect(prossima_, &QPushButton::clicked, this, [this] {
            if (PressioneAccettata(prossima_)) {
                emit ProssimaRichiesta();
            }
        });
    }
    if (comeSiFa_) {
        // A click leaves the focus where it was, on "Prossima domanda" as a rule, so
        // that Enter still moves on once the solution is closed; Tab still reaches it.
        comeSiFa_->setFocusPolicy(Qt::TabFocus);
        connect(comeSiFa_, &QPushButton::clicked, this, [this] {
            if (!FinestraOccupata()) {
                emit SoluzioneRichiesta();
            }
        });
    }
    if (suggerimento_) {
        // As "Come si fa?": a click leaves the focus in the answer, to go on typing.
        suggerimento_->setFocusPolicy(Qt::TabFocus);
        suggerimento_->setAccessibleDescription(
            QStringLiteral("Mostra i primi passaggi dello svolgimento, senza la risposta."));
        connect(suggerimento_, &QPushButton::clicked, this, [this] {
            if (PressioneAccettata(suggerimento_)) {
                emit SuggerimentoRichiesto();
            }
        });
    }
}

void PannelloEsercizio::MostraVerdetto(const Esito& esito, ServiziCiclo& servizi) {
    // A hint is for a question still to judge; a kind that moves on by itself shows it
    // again with the next.
    MostraSeEsiste(Suggerimento(), false);
    giudicata_ = SoluzioneDomanda();
    MostraSeEsiste(ComeSiFa(), static_cast<bool>(giudicata_));
    const QScopedValueRollback inVerdetto(inVerdetto_, true);
    MostraEsito(esito, servizi);
}

std::optional<Soluzione> PannelloEsercizio::SoluzioneGiudicata() const {
    if (!giudicata_) {
        return std::nullopt;
    }
    return giudicata_();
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
    // The verdict reaches the screen first; the buttons and the score that change with
    // it follow in the same pass of the event loop.
    (esito.Giusta() ? RisultatoGiusto() : RisultatoSbagliato())->repaint();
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
    Riapri();
    CreaDomanda(servizi);
    ++domandeCreate_;
}

bool PannelloEsercizio::PoniDomanda(const DomandaRegistrata& domanda) {
    const ServiziTipo* servizi = Descrittore().servizi;
    if (domanda.tipo != Tipo() || !servizi || !servizi->convalida(domanda).isEmpty()) {
        return false;
    }
    ScegliSottotipo(domanda.sottotipo);
    Riapri();
    MostraDomanda(domanda);
    ++domandeCreate_;
    return true;
}

void PannelloEsercizio::Riapri() {
    // A control that hides while the question is redrawn passes the focus on to the
    // next, which may hide in turn: a screen reader told of every step drops what else
    // it was told meanwhile, the new question among it. The focus stays out of the
    // panel until it is put into the answer.
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && isAncestorOf(fuoco)) {
        fuoco->clearFocus();
    }
    ApriDomanda();
    SvuotaRisposta();
    // A new question's answer has nothing to undo: undo would bring back the answer to
    // the question before, and Qt's redo of an edit that a rule changed as it was typed
    // can leave the cursor past the end of the text, where the next key adds a blank.
    // Only the fields with a history are written again: each write is news to a screen
    // reader, and the monomial grid has a hundred fields.
    for (QLineEdit* campo : findChildren<QLineEdit*>()) {
        if (!campo->isReadOnly() && campo->text().isEmpty() &&
            (campo->isUndoAvailable() || campo->isRedoAvailable())) {
            campo->setText(QString());
        }
    }
}

void PannelloEsercizio::DescriviDomanda(const QString& lettura) {
    lettura_ = lettura;
    QString descrizione = lettura;
    if (Istruzione() && !Istruzione()->text().isEmpty()) {
        descrizione =
            (lettura.isEmpty() ? QString() : lettura + QStringLiteral(". ")) + Istruzione()->text();
    }
    // The panel's description is the question and its instruction; the cycle announces
    // the question itself as it comes. An answer field carries what is its own (a box's
    // place in the grid, the caption beside it) and the instruction, never the whole
    // question again: the pupil would hear it twice as the question comes, and once
    // more on every box of the monomial grid.
    setAccessibleDescription(descrizione);
    const QString istruzione = Istruzione() ? Istruzione()->text() : QString();
    auto descrivi = [&](QWidget* campo) {
        const auto propria = descrizioniProprie_.try_emplace(campo, campo->accessibleDescription());
        const QString& mia = propria.first->second;
        campo->setAccessibleDescription(istruzione.isEmpty() ? mia
                                        : mia.isEmpty()      ? istruzione
                                                             : mia + QLatin1Char(' ') + istruzione);
    };
    // A grid of many boxes says it once, on its first box shown.
    bool primo = true;
    for (QWidget* campo = nextInFocusChain(); campo != this; campo = campo->nextInFocusChain()) {
        auto* testo = qobject_cast<QLineEdit*>(campo);
        const bool risposta = (testo && !testo->isReadOnly()) || qobject_cast<QCheckBox*>(campo);
        if (!risposta || !isAncestorOf(campo)) {
            continue;
        }
        if (IstruzioneInOgniCampo() || (primo && campo->isVisibleTo(this))) {
            descrivi(campo);
            primo = false;
        } else {
            const auto propria =
                descrizioniProprie_.try_emplace(campo, campo->accessibleDescription());
            campo->setAccessibleDescription(propria.first->second);
        }
    }
}

void PannelloEsercizio::InvioTraLeRisposte(std::initializer_list<QLineEdit*> campi) {
    QLineEdit* const* prossimo = campi.begin();
    for (QLineEdit* campo : campi) {
        ++prossimo;
        if (prossimo == campi.end()) {
            SuInvio(campo, [this] { ConfermaSeAperta(); });
        } else {
            QLineEdit* seguente = *prossimo;
            SuInvio(campo, [seguente] { seguente->setFocus(Qt::TabFocusReason); });
        }
    }
}

QString PannelloEsercizio::RispostaCarta() const {
    return RispostaData().trimmed().toHtmlEscaped().replace(QLatin1Char('-'), QChar(0x2212));
}

void PannelloEsercizio::InvioSulleCaselle(std::span<QCheckBox* const> caselle) {
    for (QCheckBox* casella : caselle) {
        SuInvio(casella, [this] { ConfermaSeAperta(); });
    }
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

void PannelloEsercizio::AnnunciaDomanda(const QString& prima) {
    annuncio_->Annuncia(
        prima.isEmpty() || lettura_.isEmpty() ? lettura_ : prima + QStringLiteral(": ") + lettura_);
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
    MostraSeEsiste(Suggerimento(), true);
    MostraSeEsiste(Prossima(), false);
    MostraSeEsiste(RisultatoGiusto(), false);
    MostraSeEsiste(RisultatoSbagliato(), false);
    // A kind that moves on by itself opens the next question inside its verdict step:
    // "Come si fa?" still explains the one just judged.
    if (!inVerdetto_) {
        giudicata_ = {};
        MostraSeEsiste(ComeSiFa(), false);
    }
}

void PannelloEsercizio::ChiudiDomanda() {
    if (Prossima() && Conferma()) {
        Prossima()->show();
        Conferma()->hide();
        MostraSeEsiste(Suggerimento(), false);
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

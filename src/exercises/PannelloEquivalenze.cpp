#include "exercises/PannelloEquivalenze.h"

#include <QLabel>
#include <QLineEdit>

#include "layout/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;

// In tab order: the answer, "Conferma", "Prossima domanda"; the labels take no focus.
constexpr RigaControllo Controlli[] = {
    RigaTestoDomanda("lblmcm(11)", {120, 960, 9255, 735}, "Convertire "),
    RigaEtichettaRisposta("lblmcm(9)", {120, 1920, 3135, 735}),
    RigaCampoRisposta("txtConversione", {720, 2640, 4815, 615}),
    RigaConferma("cmdConferma(8)", {5760, 2640, 1215, 615}),
    RigaProssima("cmdProssima(8)", {7320, 2640, 1695, 615}),
    RigaVerdetto("lblRisultato(16)", Verdetto::Giusto, {960, 3840, 5535, 855}),
    RigaVerdetto("lblRisultato(17)", Verdetto::Sbagliato, {1320, 3840, 7215, 855}),
    {.nome = "lblmcm(10)",
     .posto = {120, 5160, 9255, 735},
     .testo = "in  grammi",
     .colore = Rgb(0, 192, 0),
     .carattere = CarattereDomanda,
     .allineamento = Centro,
     .opzioni = Nascosto},
    RigaRisposteEsatte("lblPunteggio(16)", 1200, 120),
    RigaRisposteErrate("lblPunteggio(17)", 4560, 120),
};

}  // namespace

PannelloEquivalenze::PannelloEquivalenze(QWidget* genitore)
    : PannelloEsercizio(TipoEsercizio::Equivalenze, Controlli, genitore) {
    lblDomanda = Trova<QLabel>(this, QStringLiteral("lblmcm(11)"));
    lblRispostaGiusta = Trova<QLabel>(this, QStringLiteral("lblmcm(10)"));
    txtConversione = Trova<QLineEdit>(this, QStringLiteral("txtConversione"));
    SuInvio(txtConversione, [this] { ConfermaSeAperta(); });
}

void PannelloEquivalenze::CreaDomanda(const StatoPartita& stato) {
    RisultatoGiusto()->hide();
    RisultatoSbagliato()->hide();
    lblRispostaGiusta->hide();
    domanda_ = equivalenze_.CreaEsercizioConversioneUnita(stato.TipoMisura);
    lblDomanda->setText(domanda_.testo);
    lblRispostaGiusta->setText(domanda_.rispostaConUnita);
    DescriviDomanda(LetturaConversione(domanda_));
}

Esito PannelloEquivalenze::Verifica() {
    return VerificaConversione(domanda_, txtConversione->text());
}

void PannelloEquivalenze::DopoRispostaMancante(const Esito&, ServiziCiclo&) {
    txtConversione->setFocus(Qt::OtherFocusReason);
}

void PannelloEquivalenze::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    PannelloEsercizio::MostraEsito(esito, servizi);
    if (!esito.Giusta()) {
        lblRispostaGiusta->show();
    }
}

void PannelloEquivalenze::SvuotaRisposta() {
    txtConversione->clear();
}

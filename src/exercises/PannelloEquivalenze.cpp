#include "exercises/PannelloEquivalenze.h"

#include <QLabel>
#include <QLineEdit>

#include "exercises/SoluzioneEquivalenze.h"
#include "layout/Colori.h"
#include "layout/Tasti.h"

namespace {

enum Chiave : int { TestoDomanda, CampoConversione, RispostaGiusta };

using enum TipoControllo;
using enum Allineamento;

// In tab order: the answer, "Conferma", "Prossima domanda"; the labels take no focus.
constexpr RigaControllo Controlli_[] = {
    ConChiave(RigaTestoDomanda("lblmcm(11)", {120, 960, 9255, 735}, "Convertire "), TestoDomanda),
    RigaEtichettaRisposta("lblmcm(9)", {120, 1920, 3135, 735}),
    ConChiave(RigaCampoRisposta("txtConversione", {720, 2640, 4815, 615}), CampoConversione),
    RigaConferma("cmdConferma(8)", {5760, 2640, 1215, 615}),
    RigaIstruzione("lblIstruzione", 8, {720, 3300, 8535, 330}, "Scrivi solo il numero"),
    RigaProssima("cmdProssima(8)", {7320, 2640, 1695, 615}),
    RigaComeSiFa("cmdComeSiFa(8)", {7320, 3315, 1695, 615}),
    RigaVerdetto("lblRisultato(16)", Verdetto::Giusto, {960, 3840, 5535, 855}),
    RigaVerdetto("lblRisultato(17)", Verdetto::Sbagliato, {1320, 3840, 7215, 855}),
    {.nome = "lblmcm(10)",
     .posto = {120, 5160, 9255, 735},
     .testo = "in  grammi",
     .colore = VerdeGiusto,
     .carattere = CarattereDomanda,
     .allineamento = Centro,
     .opzioni = Nascosto,
     .chiave = RispostaGiusta},
    RigaRisposteEsatte("lblPunteggio(16)", 1200, 120),
    RigaRisposteErrate("lblPunteggio(17)", 4560, 120),
};

}  // namespace

PannelloEquivalenze::PannelloEquivalenze(QWidget* genitore)
    : PannelloEsercizio(TipoEsercizio::Equivalenze, Controlli_, genitore) {
    lblDomanda = Controlli().Di<QLabel>(TestoDomanda);
    lblRispostaGiusta = Controlli().Di<QLabel>(RispostaGiusta);
    txtConversione = Controlli().Di<QLineEdit>(CampoConversione);
    InvioTraLeRisposte({txtConversione});
}

void PannelloEquivalenze::CreaDomanda(ServiziCiclo& servizi) {
    RisultatoGiusto()->hide();
    RisultatoSbagliato()->hide();
    lblRispostaGiusta->hide();
    domanda_ = equivalenze_.CreaEsercizioConversioneUnita(servizi.Casuale(), misura_);
    lblDomanda->setText(domanda_.testo);
    lblRispostaGiusta->setText(domanda_.rispostaConUnita);
    DescriviDomanda(LetturaConversione(domanda_));
}

Esito PannelloEquivalenze::Verifica() {
    return VerificaConversione(domanda_, txtConversione->text());
}

QString PannelloEquivalenze::RispostaData() const {
    return txtConversione->text();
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

SoluzioneSuRichiesta PannelloEquivalenze::SoluzioneDomanda() const {
    return SoluzioneDi(SoluzioneConversione, domanda_);
}

void PannelloEquivalenze::SvuotaRisposta() {
    txtConversione->clear();
}

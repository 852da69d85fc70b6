#include "exercises/PannelloNumeriRelativi.h"

#include <QLabel>
#include <QLineEdit>

#include "layout/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;

// The rows are in tab order.
constexpr RigaControllo Controlli[] = {
    RigaTestoDomanda("lblmcm(12)", {120, 960, 9255, 735}, "Numeri relativi. Calcolare:"),
    {.nome = "lblmcm(13)",
     .posto = {360, 1800, 9255, 1095},
     .colore = Rgb(192, 0, 192),
     .carattere = {"Arial", 48, true},
     .allineamento = Centro},
    RigaEtichettaRisposta("lblmcm(14)", {0, 3240, 3135, 735}),
    RigaCampoRisposta("txtNumRelativi", {3240, 3240, 1695, 615}),
    RigaConferma("cmdConferma(9)", {5760, 3240, 1215, 615}),
    RigaProssima("cmdProssima(9)", {7320, 3240, 1695, 615}),
    RigaRisposteEsatte("lblPunteggio(19)", 1200, 120),
    RigaRisposteErrate("lblPunteggio(18)", 4560, 120),
    RigaVerdetto("lblRisultato(19)", Verdetto::Giusto, {960, 4320, 5535, 855}),
    RigaVerdetto("lblRisultato(18)", Verdetto::Sbagliato, {1320, 4560, 7215, 855}),
};

}  // namespace

PannelloNumeriRelativi::PannelloNumeriRelativi(QWidget* genitore)
    : PannelloEsercizio(TipoEsercizio::NumeriRelativi, Controlli, genitore) {
    lblDomanda_ = Trova<QLabel>(this, QStringLiteral("lblmcm(13)"));
    txtNumRelativi = Trova<QLineEdit>(this, QStringLiteral("txtNumRelativi"));
    SuInvio(txtNumRelativi, [this] { ConfermaSeAperta(); });
}

void PannelloNumeriRelativi::CreaDomanda(const StatoPartita& stato) {
    txtNumRelativi->clear();
    txtNumRelativi->setReadOnly(false);
    domanda_ = CreaProblemi_NumRelativiSomme(stato.OperazioneRelativi);
    lblDomanda_->setText(domanda_.testo);
    DescriviDomanda(LetturaNumeriRelativi(domanda_));
}

Esito PannelloNumeriRelativi::Verifica() {
    return VerificaNumeriRelativi(domanda_, txtNumRelativi->text());
}

void PannelloNumeriRelativi::DopoRispostaMancante(const Esito&, ServiziCiclo&) {
    txtNumRelativi->setFocus(Qt::OtherFocusReason);
}

void PannelloNumeriRelativi::SvuotaRisposta() {
    txtNumRelativi->clear();
}

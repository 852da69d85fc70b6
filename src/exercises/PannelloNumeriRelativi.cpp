#include "exercises/PannelloNumeriRelativi.h"

#include <QLabel>
#include <QLineEdit>

#include "exercises/SoluzioneNumeriRelativi.h"
#include "layout/Tasti.h"
#include "scoring/PannelloUnNumero.h"

namespace {

using enum TipoControllo;
using enum Allineamento;

const std::vector<RigaControllo> Controlli = RigheUnNumero({
    .titolo = RigaTestoDomanda("lblmcm(12)", {120, 960, 9255, 735}, "Numeri relativi. Calcolare:"),
    .domanda = {.nome = "lblmcm(13)",
                .posto = {360, 1800, 9255, 1095},
                .colore = Rgb(192, 0, 192),
                .carattere = {"Arial", 48, true},
                .allineamento = Centro},
    .risposta = "lblmcm(14)",
    .campo = "txtNumRelativi",
    .pulsanti = 9,
    .istruzione = "Scrivi il risultato: un numero intero, con il segno - se è negativo",
    .esatte = 19,
    .errate = 18,
    .giusto = 19,
    .sbagliato = 18,
});

}  // namespace

PannelloNumeriRelativi::PannelloNumeriRelativi(QWidget* genitore)
    : PannelloEsercizio(TipoEsercizio::NumeriRelativi, ::Controlli, genitore) {
    lblDomanda_ = Controlli().Di<QLabel>(DomandaUnNumero);
    txtNumRelativi = Controlli().Di<QLineEdit>(CampoUnNumero);
    InvioTraLeRisposte({txtNumRelativi});
}

void PannelloNumeriRelativi::CreaDomanda(ServiziCiclo& servizi) {
    txtNumRelativi->clear();
    txtNumRelativi->setReadOnly(false);
    domanda_ = CreaProblemi_NumRelativiSomme(
        servizi.Casuale(), operazione_ ? QString(QChar::fromLatin1(operazione_)) : QString());
    // A power is written as on paper: the exponent small and raised beside its base.
    if (domanda_.esponente.isEmpty()) {
        lblDomanda_->setTextFormat(Qt::PlainText);
        lblDomanda_->setText(domanda_.testo);
    } else {
        lblDomanda_->setTextFormat(Qt::RichText);
        lblDomanda_->setText(domanda_.testo.toHtmlEscaped() + QStringLiteral("<sup>") +
                             domanda_.esponente.toHtmlEscaped() + QStringLiteral("</sup>"));
    }
    DescriviDomanda(LetturaNumeriRelativi(domanda_));
}

Esito PannelloNumeriRelativi::Verifica() {
    return VerificaNumeriRelativi(domanda_, txtNumRelativi->text());
}

QString PannelloNumeriRelativi::RispostaData() const {
    return txtNumRelativi->text();
}

void PannelloNumeriRelativi::DopoRispostaMancante(const Esito&, ServiziCiclo&) {
    txtNumRelativi->setFocus(Qt::OtherFocusReason);
}

void PannelloNumeriRelativi::SvuotaRisposta() {
    txtNumRelativi->clear();
}

SoluzioneSuRichiesta PannelloNumeriRelativi::SoluzioneDomanda() const {
    return SoluzioneDi(SoluzioneNumeriRelativi, domanda_);
}

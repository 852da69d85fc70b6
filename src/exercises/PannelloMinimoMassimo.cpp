#include "exercises/PannelloMinimoMassimo.h"

#include <QLabel>
#include <QLineEdit>

#include "layout/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb RossoScuro = Rgb(192, 0, 0);

// The rows are in tab order.
constexpr RigaControllo ControlliMcm[] = {
    RigaTestoDomanda("lblmcm(0)", {120, 960, 9255, 735}, "Calcolare il minimo comune multiplo tra"),
    RigaTestoDomanda("lblmcm(1)", {360, 1920, 9255, 735}, "", BluDomanda, Centro),
    RigaEtichettaRisposta("lblmcm(2)", {0, 3240, 3135, 735}),
    RigaCampoRisposta("txtmcm", {3240, 3240, 1695, 615}),
    RigaConferma("cmdConferma(1)", {5760, 3240, 1215, 615}),
    RigaProssima("cmdProssima(1)", {7320, 3240, 1695, 615}),
    RigaRisposteEsatte("lblPunteggio(2)", 1200, 120),
    RigaRisposteErrate("lblPunteggio(3)", 4560, 120),
    RigaVerdetto("lblRisultato(2)", Verdetto::Giusto, {960, 4320, 5535, 855}),
    RigaVerdetto("lblRisultato(3)", Verdetto::Sbagliato, {1320, 4560, 7215, 855}),
};

constexpr RigaControllo ControlliMcd[] = {
    RigaTestoDomanda("lblmcm(5)", {120, 960, 9495, 735}, "Calcolare il Massimo Comun Divisore tra",
                     RossoScuro),
    RigaTestoDomanda("lblmcm(4)", {120, 1920, 9255, 735}, "", RossoScuro, Centro),
    RigaEtichettaRisposta("lblmcm(3)", {0, 3240, 3135, 735}, RossoScuro),
    RigaConferma("cmdConferma(2)", {5760, 3240, 1215, 615}),
    RigaCampoRisposta("txtMCD", {3240, 3240, 1695, 615}),
    RigaProssima("cmdProssima(2)", {7440, 3240, 1695, 615}),
    RigaRisposteEsatte("lblPunteggio(4)", 1320, 120),
    RigaRisposteErrate("lblPunteggio(5)", 4560, 120),
    RigaVerdetto("lblRisultato(4)", Verdetto::Giusto, {2160, 4320, 5535, 855}),
    RigaVerdetto("lblRisultato(5)", Verdetto::Sbagliato, {960, 4560, 7215, 855}),
};

bool DelMinimo(TipoEsercizio tipo) {
    return tipo == TipoEsercizio::MinimoComuneMultiplo;
}

}  // namespace

PannelloMinimoMassimo::PannelloMinimoMassimo(TipoEsercizio tipo, QWidget* genitore)
    : PannelloEsercizio(tipo,
                        DelMinimo(tipo) ? std::span<const RigaControllo>(ControlliMcm)
                                        : std::span<const RigaControllo>(ControlliMcd),
                        genitore) {
    Q_ASSERT(DelMinimo(tipo) || tipo == TipoEsercizio::MassimoComunDivisore);
    domanda_ = Trova<QLabel>(
        this, DelMinimo(tipo) ? QStringLiteral("lblmcm(1)") : QStringLiteral("lblmcm(4)"));
    risposta_ = Trova<QLineEdit>(
        this, DelMinimo(tipo) ? QStringLiteral("txtmcm") : QStringLiteral("txtMCD"));
    if (DelMinimo(tipo)) {
        // Enter in the LCM field does nothing at all; only the button confirms.
        SuInvio(risposta_, [] {});
    }
}

void PannelloMinimoMassimo::CreaDomanda(const StatoPartita&) {
    risposta_->clear();
    risposta_->setReadOnly(false);
    attuale_ =
        DelMinimo(Tipo()) ? esercizio_.CreaProblemi_m_c_m() : esercizio_.CreaProblemi_Mas_C_D();
    domanda_->setText(attuale_.testo);
    DescriviDomanda(LetturaMinimoMassimo(attuale_, DelMinimo(Tipo())));
}

Esito PannelloMinimoMassimo::Verifica() {
    return VerificaMinimoMassimo(attuale_, risposta_->text());
}

void PannelloMinimoMassimo::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    risposta_->setReadOnly(true);
    PannelloEsercizio::MostraEsito(esito, servizi);
}

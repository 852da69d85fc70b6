#include "exercises/PannelloMinimoMassimo.h"

#include <QLabel>
#include <QLineEdit>

#include "layout/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb Blu = Rgb(0, 0, 255);
constexpr QRgb RossoScuro = Rgb(192, 0, 0);
constexpr Carattere Sans24{"MS Sans Serif", 24, true};

// The rows are in tab order.
constexpr RigaControllo ControlliMcm[] = {
    {.nome = "lblmcm(0)",
     .posto = {120, 960, 9255, 735},
     .testo = "Calcolare il minimo comune multiplo tra",
     .colore = Blu,
     .carattere = Sans24},
    {.nome = "lblmcm(1)",
     .posto = {360, 1920, 9255, 735},
     .colore = Blu,
     .carattere = Sans24,
     .allineamento = Centro},
    {.nome = "lblmcm(2)",
     .posto = {0, 3240, 3135, 735},
     .testo = "Risposta:",
     .colore = Blu,
     .carattere = Sans24,
     .allineamento = Centro},
    {.nome = "txtmcm",
     .tipo = Testo,
     .posto = {3240, 3240, 1695, 615},
     .carattere = Sans24,
     .allineamento = Centro,
     .accessibile = "Risposta"},
    RigaConferma("cmdConferma(1)", {5760, 3240, 1215, 615}),
    RigaProssima("cmdProssima(1)", {7320, 3240, 1695, 615}),
    RigaRisposteEsatte("lblPunteggio(2)", 1200, 120),
    RigaRisposteErrate("lblPunteggio(3)", 4560, 120),
    RigaVerdetto("lblRisultato(2)", Verdetto::Giusto, {960, 4320, 5535, 855}),
    RigaVerdetto("lblRisultato(3)", Verdetto::Sbagliato, {1320, 4560, 7215, 855}),
};

constexpr RigaControllo ControlliMcd[] = {
    {.nome = "lblmcm(5)",
     .posto = {120, 960, 9495, 735},
     .testo = "Calcolare il Massimo Comun Divisore tra",
     .colore = RossoScuro,
     .carattere = Sans24},
    {.nome = "lblmcm(4)",
     .posto = {120, 1920, 9255, 735},
     .colore = RossoScuro,
     .carattere = Sans24,
     .allineamento = Centro},
    {.nome = "lblmcm(3)",
     .posto = {0, 3240, 3135, 735},
     .testo = "Risposta:",
     .colore = RossoScuro,
     .carattere = Sans24,
     .allineamento = Centro},
    RigaConferma("cmdConferma(2)", {5760, 3240, 1215, 615}),
    {.nome = "txtMCD",
     .tipo = Testo,
     .posto = {3240, 3240, 1695, 615},
     .carattere = Sans24,
     .allineamento = Centro,
     .accessibile = "Risposta"},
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

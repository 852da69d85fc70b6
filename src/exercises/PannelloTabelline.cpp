#include "exercises/PannelloTabelline.h"

#include <QLabel>
#include <QLineEdit>

#include "layout/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;

constexpr RigaControllo Controlli[] = {
    RigaTestoDomanda("lblmcm(8)", {120, 960, 9255, 735}, "Esercizio sulle tabelline"),
    {.nome = "lblmcm(7)",
     .tipo = Etichetta,
     .posto = {360, 1800, 9255, 1095},
     .testo = "7  x  8",
     .colore = Rgb(192, 0, 192),
     .carattere = {"Arial", 48, true},
     .allineamento = Centro},
    RigaEtichettaRisposta("lblmcm(6)", {0, 3240, 3135, 735}),
    RigaProssima("cmdProssima(7)", {7320, 3240, 1695, 615}),
    RigaConferma("cmdConferma(7)", {5760, 3240, 1215, 615}),
    RigaCampoRisposta("txtTabelline", {3240, 3240, 1695, 615}),
    RigaRisposteEsatte("lblPunteggio(14)", 1200, 120),
    RigaRisposteErrate("lblPunteggio(15)", 4560, 120),
    RigaVerdetto("lblRisultato(14)", Verdetto::Giusto, {960, 4320, 5535, 855}),
    RigaVerdetto("lblRisultato(15)", Verdetto::Sbagliato, {1320, 4560, 7215, 855}),
};

}  // namespace

PannelloTabelline::PannelloTabelline(QWidget* genitore)
    : PannelloEsercizio(TipoEsercizio::Tabelline, Controlli, genitore) {
    txtTabelline = Trova<QLineEdit>(this, QStringLiteral("txtTabelline"));
    SuInvio(txtTabelline, [this] { ConfermaSeAperta(); });
}

void PannelloTabelline::CreaDomanda(const StatoPartita&) {
    domanda_ = tabelline_.CreaEserciziTabelline(QStringLiteral("M"));
    Trova<QLabel>(this, QStringLiteral("lblmcm(7)"))->setText(domanda_.testo);
    DescriviDomanda(LetturaTabellina(domanda_));
}

Esito PannelloTabelline::Verifica() {
    return Esito::Giudica(StessoTesto(txtTabelline->text(), domanda_.atteso), domanda_.atteso);
}

void PannelloTabelline::SvuotaRisposta() {
    txtTabelline->clear();
}

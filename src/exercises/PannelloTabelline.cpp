#include "exercises/PannelloTabelline.h"

#include <QLabel>
#include <QLineEdit>

#include "layout/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb Blu = Rgb(0, 0, 255);
constexpr Carattere Sans24{"MS Sans Serif", 24, true};

constexpr RigaControllo Controlli[] = {
    {.nome = "lblmcm(8)",
     .tipo = Etichetta,
     .posto = {120, 960, 9255, 735},
     .testo = "Esercizio sulle tabelline",
     .colore = Blu,
     .carattere = Sans24},
    {.nome = "lblmcm(7)",
     .tipo = Etichetta,
     .posto = {360, 1800, 9255, 1095},
     .testo = "7  x  8",
     .colore = Rgb(192, 0, 192),
     .carattere = {"Arial", 48, true},
     .allineamento = Centro},
    {.nome = "lblmcm(6)",
     .tipo = Etichetta,
     .posto = {0, 3240, 3135, 735},
     .testo = "Risposta:",
     .colore = Blu,
     .carattere = Sans24,
     .allineamento = Centro},
    RigaProssima("cmdProssima(7)", {7320, 3240, 1695, 615}),
    RigaConferma("cmdConferma(7)", {5760, 3240, 1215, 615}),
    {.nome = "txtTabelline",
     .tipo = Testo,
     .posto = {3240, 3240, 1695, 615},
     .carattere = Sans24,
     .allineamento = Centro,
     .accessibile = "Risposta"},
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

#include "exercises/PannelloTabelline.h"

#include <QLabel>
#include <QLineEdit>

#include "scoring/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb Blu = Rgb(0, 0, 255);
constexpr Carattere Sans24{"MS Sans Serif", 24, true};

// clang-format off
constexpr RigaControllo Controlli[] = {
    {"lblmcm(8)", Etichetta, 120, 960, 9255, 735, "Esercizio sulle tabelline", Blu, 0, Sans24},
    {"lblmcm(7)", Etichetta, 360, 1800, 9255, 1095, "7  x  8", Rgb(192, 0, 192), 0,
        {"Arial", 48, true}, Centro},
    {"lblmcm(6)", Etichetta, 0, 3240, 3135, 735, "Risposta:", Blu, 0, Sans24, Centro},
    RigaProssima("cmdProssima(7)", 7320, 3240, 1695, 615),
    RigaConferma("cmdConferma(7)", 5760, 3240, 1215, 615),
    {"txtTabelline", Testo, 3240, 3240, 1695, 615, "", 0, 0, Sans24, Centro, 0,
        "Risposta"},
    RigaRisposteEsatte("lblPunteggio(14)", 1200, 120),
    RigaRisposteErrate("lblPunteggio(15)", 4560, 120),
    RigaGiusto("lblRisultato(14)", 960, 4320, 5535, 855),
    RigaSbagliato("lblRisultato(15)", 1320, 4560, 7215, 855),
};
// clang-format on

}  // namespace

PannelloTabelline::PannelloTabelline(QWidget* genitore) : PannelloEsercizio(7, genitore) {
    CostruisciControlli(this, Controlli);
    txtTabelline = Trova<QLineEdit>(this, QStringLiteral("txtTabelline"));
    SuInvio(txtTabelline, [this] { ConfermaSeAperta(); });
    CollegaPulsanti();
}

void PannelloTabelline::CreaDomanda(const StatoPartita&) {
    domanda_ = tabelline_.CreaEserciziTabelline(QStringLiteral("M"));
    Trova<QLabel>(this, QStringLiteral("lblmcm(7)"))->setText(domanda_.testo);
}

Esito PannelloTabelline::Verifica() {
    return Esito::Giudica(StessoTesto(txtTabelline->text(), domanda_.atteso), domanda_.atteso);
}

void PannelloTabelline::SvuotaRisposta() {
    txtTabelline->clear();
}

#include "exercises/PannelloPotenze.h"

#include <QLabel>
#include <QLineEdit>

#include "scoring/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb Grigio = Rgb(192, 192, 192);
constexpr QRgb GialloPallido = Rgb(255, 255, 192);
constexpr Carattere Base{"MS Sans Serif", 12, true};
constexpr Carattere Esponente{"MS Sans Serif", 9.75, true};
constexpr Carattere Operatore{"MS Sans Serif", 13.5, true};
constexpr Carattere Parentesi{"MS Sans Serif", 67.5};
constexpr unsigned DiDomanda = SolaLettura | Nascosto;

// The labels come first, so that the fields lie above the tall parentheses; the
// fields follow in the panel's tab order.
// clang-format off
constexpr RigaControllo Controlli[] = {
    {"lblParentesi(1)", Etichetta, 0, 840, 495, 2415, "(", 0, 0, Parentesi, Sinistra, Nascosto},
    {"lblParentesi(3)", Etichetta, 2040, 840, 495, 2415, "(", 0, 0, Parentesi, Sinistra, Nascosto},
    {"lblParentesi(5)", Etichetta, 4080, 840, 495, 2415, "(", 0, 0, Parentesi, Sinistra, Nascosto},
    {"lblParentesi(4)", Etichetta, 3360, 840, 495, 2415, ")", 0, 0, Parentesi, Sinistra, Nascosto},
    {"lblParentesi(6)", Etichetta, 5400, 840, 495, 2415, ")", 0, 0, Parentesi, Sinistra, Nascosto},
    {"lblOperatore(1)", Etichetta, 1680, 1680, 495, 495, "", 0, 0, Operatore, Centro, Nascosto},
    {"lblOperatore(2)", Etichetta, 3720, 1680, 495, 495, "", 0, 0, Operatore, Centro, Nascosto},
    {"lblOperatore(0)", Etichetta, 6120, 1680, 375, 375, "=", 0, 0, {"MS Sans Serif", 24, true},
        Centro},
    RigaRisposteEsatte("lblPunteggio(0)", 1440, 120),
    RigaRisposteErrate("lblPunteggio(1)", 4560, 120),
    RigaGiusto("lblRisultato(0)", 1920, 2880, 5535, 855),
    RigaSbagliato("lblRisultato(1)", 2280, 3120, 5535, 855),
    {"lblProprPot(0)", Etichetta, 4560, 4920, 855, 495, "", 0, 0, {"MS Sans Serif", 24}, Sinistra,
        Nascosto},
    {"lblProprPot(1)", Etichetta, 4800, 4560, 735, 375, "", 0, 0, {"MS Sans Serif", 13.5},
        Sinistra, Nascosto},

    {"txtBase(0)", Testo, 6720, 1680, 615, 420, "", 0, GialloPallido, Base, Centro, 0,
        "Base del risultato"},
    {"txtEsp(0)", Testo, 7200, 1200, 495, 300, "", 0, GialloPallido, Esponente, Centro, 0,
        "Esponente del risultato"},
    RigaConferma("cmdConferma(0)", 8040, 1560, 1215, 615),
    RigaProssima("cmdProssima(0)", 7680, 2280, 1695, 615),
    {"txtBase(1)", Testo, 360, 1680, 615, 420, "", 0, GialloPallido, Base, Centro, DiDomanda,
        "Base della prima potenza"},
    {"txtBase(2)", Testo, 2400, 1680, 615, 420, "", 0, GialloPallido, Base, Centro, DiDomanda,
        "Base della seconda potenza"},
    {"txtBase(3)", Testo, 4440, 1680, 615, 420, "", 0, GialloPallido, Base, Centro, DiDomanda,
        "Base della terza potenza"},
    {"txtEsp(1)", Testo, 840, 1200, 495, 300, "", 0, GialloPallido, Esponente, Centro, DiDomanda,
        "Esponente della prima potenza"},
    {"txtEsp(2)", Testo, 2880, 1200, 495, 300, "", 0, GialloPallido, Esponente, Centro, DiDomanda,
        "Esponente della seconda potenza"},
    {"txtEsp(3)", Testo, 4920, 1200, 495, 300, "", 0, GialloPallido, Esponente, Centro, DiDomanda,
        "Esponente della terza potenza"},
    {"txtEsp(4)", Testo, 5760, 960, 495, 300, "", 0, GialloPallido, Esponente, Centro, DiDomanda,
        "Esponente della parentesi"},
};
// clang-format on

}  // namespace

PannelloPotenze::PannelloPotenze(QWidget* genitore) : PannelloEsercizio(0, genitore) {
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, QColor::fromRgb(Grigio));
    setPalette(tavolozza);

    CostruisciControlli(this, Controlli);
    txtBase = TrovaSerie<QLineEdit, 4>(this, "txtBase");
    txtEsp = TrovaSerie<QLineEdit, 5>(this, "txtEsp");
    lblOperatore = TrovaSerie<QLabel, 3>(this, "lblOperatore");
    lblParentesi = TrovaSerie<QLabel, 7>(this, "lblParentesi");
    lblProprPot = TrovaSerie<QLabel, 2>(this, "lblProprPot");
    for (QLineEdit* campo : txtBase) {
        SuInvio(campo, InviaTab);
    }
    for (QLineEdit* campo : txtEsp) {
        SuInvio(campo, InviaTab);
    }
    CollegaPulsanti();
}

void PannelloPotenze::CreaDomanda(const StatoPartita& stato) {
    domanda_ = CreaProblemiProprietaPotenze(stato.PotenzeAvanzate, stato.SegnoPer);

    txtBase[0]->clear();
    txtEsp[0]->clear();
    for (QLabel* parentesi : lblParentesi) {
        if (parentesi) {
            parentesi->hide();
        }
    }
    for (std::size_t i = 1; i < txtBase.size(); ++i) {
        txtBase[i]->clear();
        txtBase[i]->hide();
    }
    for (std::size_t i = 1; i < txtEsp.size(); ++i) {
        txtEsp[i]->clear();
        txtEsp[i]->hide();
    }
    lblOperatore[1]->hide();
    lblOperatore[2]->hide();
    lblProprPot[0]->hide();
    lblProprPot[1]->hide();

    for (std::size_t i = 1; i < domanda_.posti.size(); ++i) {
        const PotenzaMostrata& potenza = domanda_.posti[i];
        if (potenza.base.isEmpty()) {
            continue;
        }
        txtBase[i]->setText(potenza.base);
        txtBase[i]->show();
        txtEsp[i]->setText(potenza.esponente);
        txtEsp[i]->show();
    }
    if (!domanda_.esponenteEsterno.isEmpty()) {
        txtEsp[4]->setText(domanda_.esponenteEsterno);
        txtEsp[4]->show();
    }
    for (std::size_t i = 1; i < domanda_.operatori.size(); ++i) {
        if (!domanda_.operatori[i].isEmpty()) {
            lblOperatore[i]->setText(domanda_.operatori[i]);
            lblOperatore[i]->show();
        }
    }
    for (std::size_t i = 0; i < lblParentesi.size(); ++i) {
        if (lblParentesi[i] && domanda_.parentesi[i]) {
            lblParentesi[i]->show();
        }
    }

    lblProprPot[0]->setText(domanda_.baseAttesa);
    lblProprPot[1]->setText(EsponenteDelRisultato(domanda_));
}

Esito PannelloPotenze::Verifica() {
    return VerificaPotenze(domanda_, txtBase[0]->text(), txtEsp[0]->text());
}

void PannelloPotenze::MostraEsito(const Esito& esito) {
    PannelloEsercizio::MostraEsito(esito);
    if (esito.Giusta()) {
        window()->repaint();
    } else {
        lblProprPot[0]->show();
        lblProprPot[1]->show();
    }
}

/*
 * Asks for the result of one operation on signed numbers, typed into a single field. The menu's
 * choice is kept in operazione_ and acts on the next question CreaDomanda makes, while the
 * question in view stays in domanda_ with its own operation. New and restored questions both pass
 * through Mostra, which resets the field and writes the label as plain or rich text. Checking,
 * registering and explaining work on domanda_, so a later menu choice doesn't affect them.
 */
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

// The leading :: is needed because inside the class Controlli names the inherited method, which
// hides the table of the same name.
PannelloNumeriRelativi::PannelloNumeriRelativi(QWidget* genitore)
    : PannelloEsercizio(DescrittoreNumeriRelativi, ::Controlli, genitore) {
    lblDomanda_ = Controlli().Di<QLabel>(DomandaUnNumero);
    txtNumRelativi = Controlli().Di<QLineEdit>(CampoUnNumero);
    InvioTraLeRisposte({txtNumRelativi});
}

void PannelloNumeriRelativi::CreaDomanda(ServiziCiclo& servizi) {
    // While no operation is chosen the value is zero, and an empty string is passed instead of one
    // holding a null character.
    Mostra(CreaProblemi_NumRelativiSomme(
        servizi.Casuale(), operazione_ ? QString(QChar::fromLatin1(operazione_)) : QString()));
}

void PannelloNumeriRelativi::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(RegistroDi<RegistroNumeriRelativi>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloNumeriRelativi::DomandaInCorso() const {
    if (domanda_.testo.isEmpty()) {
        return std::nullopt;
    }
    // The subtype comes from the question, not from operazione_: if a sum is in view and the menu
    // has just switched to products, it is still registered as a sum. Reading the first character
    // requires operazione to be non-empty whenever testo is.
    return RegistroDi<RegistroNumeriRelativi>::Registra(domanda_.operazione[0].toLatin1(),
                                                        domanda_);
}

void PannelloNumeriRelativi::Mostra(const DomandaRelativi& domanda) {
    txtNumRelativi->clear();
    txtNumRelativi->setReadOnly(false);
    domanda_ = domanda;
    // A power is written as on paper: the exponent small and raised beside its base. Its
    // plain text, "(-4)2", is no name to hear: the label is named by its reading.
    const QString lettura = LetturaNumeriRelativi(domanda_);
    // The label is reused, so both branches set the format and the accessible name; otherwise a
    // plain question after a power would keep the power's name. With an empty name Qt falls back
    // on the label's text.
    if (domanda_.esponente.isEmpty()) {
        lblDomanda_->setTextFormat(Qt::PlainText);
        lblDomanda_->setText(domanda_.testo);
        lblDomanda_->setAccessibleName(QString());
    } else {
        lblDomanda_->setTextFormat(Qt::RichText);
        // Both parts are escaped before the markup is added, so that a less-than sign in them
        // would show as itself. With "(-4)" and "2" the label shows a raised 2 after the
        // parenthesis.
        lblDomanda_->setText(domanda_.testo.toHtmlEscaped() + QStringLiteral("<sup>") +
                             domanda_.esponente.toHtmlEscaped() + QStringLiteral("</sup>"));
        lblDomanda_->setAccessibleName(lettura);
    }
    DescriviDomanda(lettura);
}

Esito PannelloNumeriRelativi::Verifica() {
    return RegistroNumeriRelativi::Verifica(domanda_, {{txtNumRelativi->text()}, {}});
}

CampiRisposta PannelloNumeriRelativi::CampiDellaRisposta() const {
    return {{txtNumRelativi}, {}};
}

QString PannelloNumeriRelativi::RispostaData() const {
    return txtNumRelativi->text();
}

void PannelloNumeriRelativi::DopoRispostaMancante(const Esito&, ServiziCiclo&) {
    txtNumRelativi->setFocus(Qt::OtherFocusReason);
}

// Empties the text only: the question and the field's read-only state stay as they are.
void PannelloNumeriRelativi::SvuotaRisposta() {
    txtNumRelativi->clear();
}

SoluzioneSuRichiesta PannelloNumeriRelativi::SoluzioneDomanda() const {
    return SoluzioneDi(SoluzioneNumeriRelativi, domanda_);
}

namespace {

constexpr VoceTipo VociRelativi[] = {
    {.nome = "mnuNumRelativiSomme",
     .testo = "Somme algebriche",
     .sottotipo = OperazioneRelativi::Somme},
    {.nome = "mnuNumRelativiDifferenze",
     .testo = "Differenze algebriche",
     .sottotipo = OperazioneRelativi::Differenze},
    {.nome = "mnuNumRelativiProdotti",
     .testo = "Prodotti",
     .sottotipo = OperazioneRelativi::Prodotti},
    {.nome = "mnuNumRelativiDivisioni",
     .testo = "Divisioni",
     .sottotipo = OperazioneRelativi::Divisioni},
    {.nome = "mnuNumRelativiElevamentoPotenza",
     .testo = "Elevamento a potenza",
     .sottotipo = OperazioneRelativi::Potenze},
};

}  // namespace

constexpr DescrittoreTipo DescrittoreNumeriRelativi{
    .info = {TipoEsercizio::NumeriRelativi, "Numeri relativi  ",
             " esercizi sui  numeri relativi senza commettere errori.",
             DidascaliaSbagliato::ConAtteso},
    .chiave = "numeri-relativi",
    .nomeMenu = "mnuNumrRel",
    .testoMenu = "Numeri relativi",
    .voci = VociRelativi,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloNumeriRelativi(genitore);
    },
    .servizi = &ServiziNumeriRelativi,
};

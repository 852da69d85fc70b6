/*
 * Runs the unit conversion exercise in one panel: a question label, one text box and a hidden
 * label with the right answer. A new question and one restored from a record both pass through
 * Mostra, which replaces domanda_ and the labels together. Checking, the written answer, the
 * solution and the record then read domanda_, so they refer to the question on screen. The unit
 * chosen in the menu is kept apart in misura_ and is used only when the next question is created.
 */
#include "exercises/PannelloEquivalenze.h"

#include <QLabel>
#include <QLineEdit>

#include "exercises/SoluzioneEquivalenze.h"
#include "layout/Colori.h"
#include "layout/Tasti.h"

namespace {

// Keys that tie rows of the table below to the lookups in the constructor; a row without one of
// them is not fetched there.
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
    RigaSuggerimento("cmdSuggerimento(8)", {7320, 2640, 1695, 615}),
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

// The base constructor receives the table before this body runs, so the lookups have controls to
// find. The three pointers have no default value and must all be set here.
PannelloEquivalenze::PannelloEquivalenze(QWidget* genitore)
    : PannelloEsercizio(DescrittoreEquivalenze, Controlli_, genitore) {
    lblDomanda = Controlli().Di<QLabel>(TestoDomanda);
    lblRispostaGiusta = Controlli().Di<QLabel>(RispostaGiusta);
    txtConversione = Controlli().Di<QLineEdit>(CampoConversione);
    InvioTraLeRisposte({txtConversione});
}

void PannelloEquivalenze::CreaDomanda(ServiziCiclo& servizi) {
    Mostra(equivalenze_.CreaEsercizioConversioneUnita(servizi.Casuale(), misura_));
}

// Shows a recorded question without drawing a random one; misura_ keeps the menu's choice.
void PannelloEquivalenze::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(RegistroDi<RegistroEquivalenze>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloEquivalenze::DomandaInCorso() const {
    if (DomandeCreate() == 0) {
        return std::nullopt;
    }
    // Filed under the question's own tipoMisura, not misura_: if the menu moves from grams to
    // litres while a gram question is showing, misura_ already holds Litro.
    return RegistroDi<RegistroEquivalenze>::Registra(domanda_.tipoMisura, domanda_);
}

// Leaves the typed text alone; emptying the box is the job of SvuotaRisposta.
void PannelloEquivalenze::Mostra(const DomandaConversione& domanda) {
    RisultatoGiusto()->hide();
    RisultatoSbagliato()->hide();
    lblRispostaGiusta->hide();
    domanda_ = domanda;
    lblDomanda->setText(domanda_.testo);
    // Written while the label is hidden, because MostraEsito only makes it visible and sets no
    // text.
    lblRispostaGiusta->setText(domanda_.rispostaConUnita);
    DescriviDomanda(LetturaConversione(domanda_));
}

Esito PannelloEquivalenze::Verifica() {
    // The texts have the same shape as the boxes in CampiDellaRisposta, one entry and an empty
    // second list; keep the two in step.
    return RegistroEquivalenze::Verifica(domanda_, {{txtConversione->text()}, {}});
}

CampiRisposta PannelloEquivalenze::CampiDellaRisposta() const {
    return {{txtConversione}, {}};
}

QString PannelloEquivalenze::RispostaData() const {
    return txtConversione->text();
}

QString PannelloEquivalenze::RispostaCarta() const {
    // The unit is escaped because this text is treated as HTML. With unitaArrivo "kg", the base
    // text is followed by a space and "kg".
    return PannelloEsercizio::RispostaCarta() + QLatin1Char(' ') +
           domanda_.unitaArrivo.toHtmlEscaped();
}

void PannelloEquivalenze::DopoRispostaMancante(const Esito&, ServiziCiclo&) {
    txtConversione->setFocus(Qt::OtherFocusReason);
}

void PannelloEquivalenze::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    PannelloEsercizio::MostraEsito(esito, servizi);
    // After a right answer the label stays hidden, as Mostra left it.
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

namespace {

// Each sottotipo is a Misura value held as a number; ScegliSottotipo casts such a number back to
// Misura::Unita.
constexpr VoceTipo VociEquivalenze[] = {
    {.nome = "mnuMetro",
     .testo = "lunghezza: metro",
     .sottotipo = Misura::Metro,
     .avviso = "Inizio esercizio sulle equivalenze del metro.",
     .stato = "Esercizio sulla conversione del metro."},
    {.nome = "mnuGrammo",
     .testo = "peso: grammo",
     .sottotipo = Misura::Grammo,
     .avviso = "Inizio esercizio sulle equivalenze del peso.",
     .stato = "Esercizio sulla equivalenza di misure di peso (grammo)."},
    {.nome = "mnuLitro",
     .testo = "capacità: litro",
     .sottotipo = Misura::Litro,
     .avviso = "Inizio esercizio sulle equivalenze di capacità.",
     .stato = "Esercizio sulla equivalenza di misure di capacità (litro)."},
    {.nome = "mnuArea",
     .testo = "Area: metro quadrato",
     .sottotipo = Misura::MetroQuadrato,
     .avviso = "Inizio esercizio sulle equivalenze del metro.",
     .stato = "Esercizio sulla conversione di superfici (metro quadrato)."},
    {.nome = "mnuMetroCubo",
     .testo = "Volume: metro cubo",
     .sottotipo = Misura::MetroCubo,
     .avviso = "Inizio esercizio sulle equivalenze del metro cubo.",
     .stato = "Esercizio sulla conversione di volume (metri cubi)."},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; a constexpr at
// namespace scope would otherwise be visible in this source file only. It also lets the
// constructor above name it before this definition.
constexpr DescrittoreTipo DescrittoreEquivalenze{
    .info = {TipoEsercizio::Equivalenze, "Equivalenze  ",
             " esercizi su equivalenze senza commettere errori.", DidascaliaSbagliato::Semplice},
    .chiave = "equivalenze",
    .nomeMenu = "mnuEquiv",
    .testoMenu = "Equivalenze",
    .voci = VociEquivalenze,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloEquivalenze(genitore);
    },
    .servizi = &ServiziEquivalenze,
};

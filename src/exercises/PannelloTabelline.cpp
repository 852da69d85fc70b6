/*
 * Lays out a one-number exercise from a table of control rows and connects its label and answer
 * field to a times-table question. A freshly drawn question and a recorded one both end in Mostra,
 * which stores it in domanda_ and shows it. Checking, the worked solution and the record then all
 * read that one copy, so a question must be shown before they are used. The descriptor at the end
 * ties the menu entries, the services and the panel's creation together.
 */
#include "exercises/PannelloTabelline.h"

#include <QLabel>
#include <QLineEdit>

#include "exercises/SoluzioneTabelline.h"
#include "layout/Tasti.h"
#include "scoring/PannelloUnNumero.h"

namespace {

using enum TipoControllo;
using enum Allineamento;

// The "7  x  8" here is only the label's initial text: Mostra overwrites it with each question's
// own.
const std::vector<RigaControllo> Controlli = RigheUnNumero({
    .titolo = RigaTestoDomanda("lblmcm(8)", {120, 960, 9255, 735}, "Esercizio sulle tabelline"),
    .domanda = {.nome = "lblmcm(7)",
                .tipo = Etichetta,
                .posto = {360, 1800, 9255, 1095},
                .testo = "7  x  8",
                .colore = Rgb(192, 0, 192),
                .carattere = {"Arial", 48, true},
                .allineamento = Centro},
    .risposta = "lblmcm(6)",
    .campo = "txtTabelline",
    .pulsanti = 7,
    .istruzione = "Scrivi il risultato della moltiplicazione: solo il numero",
    .esatte = 14,
    .errate = 15,
    .giusto = 14,
    .sbagliato = 15,
    .ordine = FormaUnNumero::Ordine::ProssimaConfermaCampo,
});

}  // namespace

// The leading :: selects the row table above; inside the class, plain Controlli is the inherited
// accessor that the body calls.
PannelloTabelline::PannelloTabelline(QWidget* genitore)
    : PannelloEsercizio(DescrittoreTabelline, ::Controlli, genitore) {
    lblDomanda_ = Controlli().Di<QLabel>(DomandaUnNumero);
    txtTabelline = Controlli().Di<QLineEdit>(CampoUnNumero);
    InvioTraLeRisposte({txtTabelline});
}

const QLabel* PannelloTabelline::Titolo() const {
    return Controlli().Di<QLabel>(TitoloUnNumero);
}

void PannelloTabelline::CreaDomanda(ServiziCiclo& servizi) {
    Mostra(tabelline_.CreaEserciziTabelline(servizi.Casuale(), QStringLiteral("M")));
}

// A recorded question goes through the register's Valida first, and only its result reaches the
// screen and domanda_.
void PannelloTabelline::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(RegistroDi<RegistroTabelline>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloTabelline::DomandaInCorso() const {
    return RegistroDi<RegistroTabelline>::Registra(0, domanda_);
}

// The copy is stored first, so the visible text and the spoken description come from the same
// question that Verifica will judge.
void PannelloTabelline::Mostra(const DomandaTabellina& domanda) {
    domanda_ = domanda;
    lblDomanda_->setText(domanda_.testo);
    DescriviDomanda(LetturaTabellina(domanda_));
}

Esito PannelloTabelline::Verifica() {
    return VerificaTesto(txtTabelline->text(), domanda_.atteso);
}

CampiRisposta PannelloTabelline::CampiDellaRisposta() const {
    return {{txtTabelline}, {}};
}

// After a missing answer the keyboard focus goes back to the field, ready for typing.
void PannelloTabelline::DopoRispostaMancante(const Esito&, ServiziCiclo&) {
    txtTabelline->setFocus(Qt::OtherFocusReason);
}

QString PannelloTabelline::RispostaData() const {
    return txtTabelline->text();
}

SoluzioneSuRichiesta PannelloTabelline::SoluzioneDomanda() const {
    return SoluzioneDi(SoluzioneTabellina, domanda_);
}

void PannelloTabelline::SvuotaRisposta() {
    txtTabelline->clear();
}

namespace {

// The division tables have an entry of their own, kept hidden.
constexpr VoceTipo VociTabelline[] = {
    {.nome = "mnuTabMoltiplicazioni", .testo = "Moltiplicazioni"},
    {.nome = "mnuTabDIvisioni", .testo = "Divisioni", .nascosta = true},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it private to this source file.
constexpr DescrittoreTipo DescrittoreTabelline{
    .info = {TipoEsercizio::Tabelline, "Tabelline",
             " esercizi su tabelline senza commettere errori.", DidascaliaSbagliato::ConAtteso},
    .chiave = "tabelline",
    .nomeMenu = "mnuTabMoltiplmenu",
    .testoMenu = "Tabelline",
    .voci = VociTabelline,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloTabelline(genitore);
    },
    .servizi = &ServiziTabelline,
};

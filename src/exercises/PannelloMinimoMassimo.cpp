/*
 * Asks for one number, the least common multiple or the greatest common divisor of the numbers
 * shown. One class serves both kinds: DelMinimo, applied to the panel's kind, picks the layout,
 * the generator, the register and the wording. A question, new or restored, goes through Mostra,
 * which keeps it in attuale_; checking, registering and explaining then read it from there. The
 * descriptors at the end tie each kind to its menu entry and to a factory for the panel.
 */
#include "exercises/PannelloMinimoMassimo.h"

#include <QLabel>
#include <QLineEdit>

#include "exercises/SoluzioneMinimoMassimo.h"
#include "layout/Colori.h"
#include "layout/Tasti.h"
#include "scoring/PannelloUnNumero.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb RossoScuro = RossoSbagliato;

const std::vector<RigaControllo> ControlliMcm = RigheUnNumero({
    .titolo = RigaTestoDomanda("lblmcm(0)", {120, 960, 9255, 735},
                               "Calcolare il minimo comune multiplo tra"),
    .domanda = RigaTestoDomanda("lblmcm(1)", {360, 1920, 9255, 735}, "", BluDomanda, Centro),
    .risposta = "lblmcm(2)",
    .campo = "txtmcm",
    .pulsanti = 1,
    .istruzione = "Scrivi il minimo comune multiplo dei numeri: solo il numero",
    .esatte = 2,
    .errate = 3,
    .giusto = 2,
    .sbagliato = 3,
});

// Unlike the LCM table, this one also sets the order of the controls, the colour and several
// positions; what a table leaves out keeps its default. The control names differ too, which
// doesn't matter because the constructor looks the widgets up by key.
const std::vector<RigaControllo> ControlliMcd = RigheUnNumero({
    .titolo = RigaTestoDomanda("lblmcm(5)", {120, 960, 9495, 735},
                               "Calcolare il Massimo Comun Divisore tra", RossoScuro),
    .domanda = RigaTestoDomanda("lblmcm(4)", {120, 1920, 9255, 735}, "", RossoScuro, Centro),
    .risposta = "lblmcm(3)",
    .campo = "txtMCD",
    .pulsanti = 2,
    .istruzione = "Scrivi il massimo comun divisore dei numeri: solo il numero",
    .esatte = 4,
    .errate = 5,
    .giusto = 4,
    .sbagliato = 5,
    .ordine = FormaUnNumero::Ordine::ConfermaCampoProssima,
    .colore = RossoScuro,
    .leftProssima = 7440,
    .leftEsatte = 1320,
    .postoGiusto = {2160, 4320, 5535, 855},
    .postoSbagliato = {960, 4560, 7215, 855},
});

// Any kind other than MinimoComuneMultiplo counts as the divisor, so a third kind would need more
// than this test.
bool DelMinimo(TipoEsercizio tipo) {
    return tipo == TipoEsercizio::MinimoComuneMultiplo;
}

}  // namespace

// The base class receives the chosen table before the body runs, so the lookups by key find their
// widgets. The tables are filled during static initialisation, and the span only refers to them.
PannelloMinimoMassimo::PannelloMinimoMassimo(TipoEsercizio tipo, QWidget* genitore)
    : PannelloEsercizio(
          DelMinimo(tipo) ? DescrittoreMinimoComuneMultiplo : DescrittoreMassimoComunDivisore,
          DelMinimo(tipo) ? std::span<const RigaControllo>(ControlliMcm)
                          : std::span<const RigaControllo>(ControlliMcd),
          genitore) {
    Q_ASSERT(DelMinimo(tipo) || tipo == TipoEsercizio::MassimoComunDivisore);
    domanda_ = Controlli().Di<QLabel>(DomandaUnNumero);
    risposta_ = Controlli().Di<QLineEdit>(CampoUnNumero);
    InvioTraLeRisposte({risposta_});
}

void PannelloMinimoMassimo::CreaDomanda(ServiziCiclo& servizi) {
    Mostra(DelMinimo(Tipo()) ? esercizio_.CreaProblemi_m_c_m(servizi.Casuale())
                             : esercizio_.CreaProblemi_Mas_C_D(servizi.Casuale()));
}

void PannelloMinimoMassimo::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(DelMinimo(Tipo()) ? RegistroDi<RegistroMinimoComuneMultiplo>::Valida(domanda)
                             : RegistroDi<RegistroMassimoComunDivisore>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloMinimoMassimo::DomandaInCorso() const {
    // An empty list of numbers means that no question has been shown yet.
    if (attuale_.numeri.empty()) {
        return std::nullopt;
    }
    // The 0 fills the place of the subtype, since neither kind has one.
    return DelMinimo(Tipo()) ? RegistroDi<RegistroMinimoComuneMultiplo>::Registra(0, attuale_)
                             : RegistroDi<RegistroMassimoComunDivisore>::Registra(0, attuale_);
}

void PannelloMinimoMassimo::Mostra(const DomandaMinimoMassimo& domanda) {
    // MostraEsito left the field read-only after the previous answer, so it has to be unlocked as
    // well as emptied.
    risposta_->clear();
    risposta_->setReadOnly(false);
    attuale_ = domanda;
    domanda_->setText(attuale_.testo);
    DescriviDomanda(LetturaMinimoMassimo(attuale_, DelMinimo(Tipo())));
}

Esito PannelloMinimoMassimo::Verifica() {
    const RispostaAlunno risposta{{risposta_->text()}, {}};
    return DelMinimo(Tipo()) ? RegistroMinimoComuneMultiplo::Verifica(attuale_, risposta)
                             : RegistroMassimoComunDivisore::Verifica(attuale_, risposta);
}

CampiRisposta PannelloMinimoMassimo::CampiDellaRisposta() const {
    return {{risposta_}, {}};
}

QString PannelloMinimoMassimo::RispostaData() const {
    return risposta_->text();
}

void PannelloMinimoMassimo::DopoRispostaMancante(const Esito&, ServiziCiclo&) {
    risposta_->setFocus(Qt::OtherFocusReason);
}

void PannelloMinimoMassimo::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    // Locked first, so that the field can't be edited while the base class presents the verdict.
    risposta_->setReadOnly(true);
    PannelloEsercizio::MostraEsito(esito, servizi);
}

SoluzioneSuRichiesta PannelloMinimoMassimo::SoluzioneDomanda() const {
    // The question and the kind are copied into the closure, so it explains this question even if
    // it runs after Mostra has replaced attuale_.
    return [domanda = attuale_, minimo = DelMinimo(Tipo())] {
        return SoluzioneMinimoMassimo(domanda, minimo);
    };
}

namespace {

constexpr VoceTipo VociMcm[] = {
    {.nome = "mnumicm", .testo = "Calcolo del m.c.m.", .avviso = "Inizio esercizio sul m.c.m."},
};
constexpr VoceTipo VociMcd[] = {
    {.nome = "mnuMCM", .testo = "Calcolo del M.C.D.", .avviso = "Inizio esercizio sul M.C.D."},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it local to this file. The constructor can use it, although it is defined further down, for
// the same reason.
constexpr DescrittoreTipo DescrittoreMinimoComuneMultiplo{
    .info = {TipoEsercizio::MinimoComuneMultiplo, "Minimo comune multiplo",
             " esercizi sul m.c.m. senza commettere errori.", DidascaliaSbagliato::ConAtteso},
    .chiave = "mcm",
    .nomeMenu = nullptr,
    .testoMenu = nullptr,
    .voci = VociMcm,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloMinimoMassimo(TipoEsercizio::MinimoComuneMultiplo, genitore);
    },
    .servizi = &ServiziMinimoComuneMultiplo,
};

constexpr DescrittoreTipo DescrittoreMassimoComunDivisore{
    .info = {TipoEsercizio::MassimoComunDivisore, "Massimo comun divisore",
             " esercizi sul M.C.D. senza commettere errori.", DidascaliaSbagliato::ConAtteso},
    .chiave = "mcd",
    .nomeMenu = nullptr,
    .testoMenu = nullptr,
    .voci = VociMcd,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloMinimoMassimo(TipoEsercizio::MassimoComunDivisore, genitore);
    },
    .servizi = &ServiziMassimoComunDivisore,
};

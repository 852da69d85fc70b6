/*
 * Shows a number with a grid of tick boxes, collects the ticks, has them judged and paints the
 * verdict on the boxes. The constructor builds the outer controls from one table and the grid from
 * another, then keeps pointers to those it needs. Drawn and recorded questions both pass through
 * Mostra, which stores the question and clears the marks of the last one. Verifica stores the
 * detailed verdict that MostraEsito paints, so it must run first. One index ties everything
 * together: row, box, highlight, tick and colour at the same position belong to the same divisor.
 */
#include "exercises/PannelloCriteriDivisibilita.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/SoluzioneCriteriDivisibilita.h"
#include "layout/Colori.h"
#include "layout/Righe.h"
#include "scoring/Riepilogo.h"

namespace {

// The keys by which the constructor finds controls once they are built. Evidenziazione and
// CasellaCriterio are each shared by a whole series, so those are fetched as lists.
enum Chiave : int { Numero, Cornice, Evidenziazione, CasellaCriterio };

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb BluScuro = Rgb(0, 0, 192);
constexpr QRgb Verde = VerdeGiusto;
constexpr QRgb Rosso = RossoVivo;
constexpr Carattere Sans18{"MS Sans Serif", 18, true};

// Some places overlap on purpose of use: the two verdict labels cover much the same area, and
// MostraEsito shows one or the other. The next-question and hint buttons have exactly the same
// place.
constexpr RigaControllo Controlli_[] = {
    RigaRisposteEsatte("lblPunteggio(13)", 1320, 120),
    RigaRisposteErrate("lblPunteggio(12)", 4680, 120),
    {.nome = "Line5", .tipo = Linea, .posto = {0, 720, 10000, 15}},
    {.nome = "Label2",
     .posto = {120, 840, 6495, 495},
     .testo = "Indica per quali numeri è divisibile",
     .colore = Rosso,
     .carattere = Sans18},
    {.nome = "txtNumDividendo",
     .tipo = Testo,
     .posto = {80, 2880, 2295, 615},
     .colore = Rgb(0, 128, 0),
     .sfondo = Rgb(255, 255, 192),
     .carattere = Sans18,
     .allineamento = Centro,
     .opzioni = SolaLettura,
     .accessibile = "Numero",
     .chiave = Numero},
    {.nome = "FrameCriteri",
     .tipo = Riquadro,
     .posto = {2520, 1440, 7215, 3375},
     .opzioni = Bordo,
     .chiave = Cornice},
    RigaVerdetto("lblRisultato(13)", Verdetto::Giusto, {120, 4800, 5535, 855}),
    RigaVerdetto("lblRisultato(12)", Verdetto::Sbagliato, {0, 5040, 5895, 855}),
    RigaConferma("cmdConferma(6)", {5400, 5040, 1815, 615}),
    RigaIstruzione("lblIstruzione", 6, {120, 5910, 9760, 330},
                   "Spunta ogni numero per cui è divisibile: possono essere più di uno"),
    RigaProssima("cmdProssima(6)", {7560, 5040, 1695, 615}),
    RigaSuggerimento("cmdSuggerimento(6)", {7560, 5040, 1695, 615}),
    RigaComeSiFa("cmdComeSiFa(6)", {7560, 5700, 1695, 540}),
};

// Each box of the grid, row by row, and the highlight around it. A box's caption is
// only its divisor; its accessible name says what ticking it means.
struct Criterio {
    const char* didascalia;
    const char* accessibile;
    Posto casella;
    Posto evidenziazione;
};
// The position of a row is the index of its tick in the answer and of its colour in the verdict,
// so reordering rows here alone would pair captions with the wrong results. Places are measured
// from the corner of the frame, not of the panel.
constexpr std::array<Criterio, NumeroCriteri> Criteri = {{
    {"2", "Divisibile per 2", {480, 600, 1455, 435}, {120, 360, 2175, 855}},
    {"3", "Divisibile per 3", {3000, 480, 1455, 495}, {2520, 360, 2175, 855}},
    {"4", "Divisibile per 4", {5280, 480, 1695, 615}, {4920, 360, 2175, 855}},
    {"5", "Divisibile per 5", {480, 1560, 1455, 435}, {120, 1320, 2175, 855}},
    {"9", "Divisibile per 9", {3000, 1440, 1455, 435}, {2520, 1320, 2175, 855}},
    {"10", "Divisibile per 10", {5280, 1560, 1455, 435}, {4920, 1320, 2175, 855}},
    {"11", "Divisibile per 11", {480, 2520, 1455, 435}, {120, 2280, 2175, 855}},
    {"25", "Divisibile per 25", {3000, 2520, 1455, 435}, {2520, 2280, 2175, 855}},
}};

// Inside the frame, after the buttons in the tab order: each highlight, then the box
// it lies beneath.
std::vector<RigaControllo> RigheCriteri() {
    // Adds two rows for each divisor, so the lists of highlights and of boxes come out equally
    // long and in the same order.
    return RigheRipetute(NumeroCriteri, [](int i, std::vector<RigaControllo>& righe) {
        const Criterio& criterio = Criteri[static_cast<std::size_t>(i)];
        righe.push_back({.nome = "Shape1",
                         .indice = i + 3,
                         .tipo = Forma,
                         .posto = criterio.evidenziazione,
                         .colore = VerdeGiusto,
                         .opzioni = Nascosto,
                         .chiave = Evidenziazione});
        righe.push_back({.nome = "chkNumDivisibile",
                         .indice = i,
                         .tipo = Casella,
                         .posto = criterio.casella,
                         .testo = criterio.didascalia,
                         .colore = BluScuro,
                         .carattere = Sans18,
                         .accessibile = criterio.accessibile,
                         .chiave = CasellaCriterio});
    });
}

}  // namespace

// The descriptor is defined further down but is a compile-time constant, so it is ready whenever a
// panel is built.
PannelloCriteriDivisibilita::PannelloCriteriDivisibilita(QWidget* genitore)
    : PannelloEsercizio(DescrittoreCriteriDivisibilita, Controlli_, genitore) {
    txtNumDividendo = Controlli().Di<QLineEdit>(Numero);
    FrameCriteri = Controlli().Di<QFrame>(Cornice);
    // A second build, because these controls are children of the frame: it must exist first, and
    // enabling or disabling it then acts on the whole grid.
    const ControlliCostruiti criteri = CostruisciControlli(FrameCriteri, RigheCriteri());
    const std::vector<QCheckBox*> caselle = criteri.Tutti<QCheckBox>(CasellaCriterio);
    const std::vector<QWidget*> evidenziazioni = criteri.Tutti<QWidget>(Evidenziazione);
    for (std::size_t i = 0; i < NumeroCriteri; ++i) {
        chkNumDivisibile[i] = caselle[i];
        Shape1[i] = evidenziazioni[i];
    }
    // Must follow the loop: until then the array holds null pointers.
    InvioSulleCaselle(chkNumDivisibile);
}

void PannelloCriteriDivisibilita::ColoraCasella(QCheckBox* casella, QRgb colore) {
    // Every colour group alike: the boxes of a judged question are disabled and must
    // still show their verdict, not the greyed text of a disabled control.
    QPalette tavolozza = casella->palette();
    tavolozza.setColor(QPalette::WindowText, QColor::fromRgb(colore));
    casella->setPalette(tavolozza);
}

// Mostra has to come first, since the notice is read from the question it stores.
void PannelloCriteriDivisibilita::CreaDomanda(ServiziCiclo& servizi) {
    Mostra(CreaProblemiCriteridiDivisibilita(servizi.Casuale()));
    servizi.Avviso(domanda_.avviso);
}

void PannelloCriteriDivisibilita::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(RegistroDi<RegistroCriteriDivisibilita>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloCriteriDivisibilita::DomandaInCorso() const {
    // Before the first question domanda_ is only a default value and must not be recorded as if it
    // had been asked.
    if (DomandeCreate() == 0) {
        return std::nullopt;
    }
    return RegistroDi<RegistroCriteriDivisibilita>::Registra(0, domanda_);
}

// Brings the panel back to its unanswered state, whatever the last verdict left behind, and lets
// the pupil confirm again.
void PannelloCriteriDivisibilita::Mostra(const DomandaCriteri& domanda) {
    domanda_ = domanda;
    // MostraEsito disabled the frame, and a box inside a disabled frame cannot be ticked.
    FrameCriteri->setEnabled(true);
    for (std::size_t i = 0; i < NumeroCriteri; ++i) {
        chkNumDivisibile[i]->setChecked(false);
        Shape1[i]->hide();
        // The colour must be reset for each box: MostraEsito leaves some untouched, and those
        // would keep the green or red of the question before.
        ColoraCasella(chkNumDivisibile[i], BluScuro);
    }
    txtNumDividendo->setText(domanda_.testoNumero);
    DescriviDomanda(LetturaCriteri(domanda_));
    Conferma()->setEnabled(true);
}

Esito PannelloCriteriDivisibilita::Verifica() {
    const std::array<bool, NumeroCriteri> spunte = Spunte(chkNumDivisibile);
    // The answer has no text fields, only the ticks in grid order. The whole verdict is kept for
    // its colours and highlights, while the caller gets just the general outcome.
    esito_ =
        VerificaCriteri(domanda_, RispostaAlunno{{}, QList<bool>(spunte.begin(), spunte.end())});
    return esito_.esito;
}

CampiRisposta PannelloCriteriDivisibilita::CampiDellaRisposta() const {
    return {{}, {chkNumDivisibile.begin(), chkNumDivisibile.end()}};
}

// Reads the boxes as they stand now, so it has to be called before Mostra unticks them for another
// question.
QString PannelloCriteriDivisibilita::RispostaData() const {
    return ElencoSpunte(NomiDivisori(), Spunte(chkNumDivisibile));
}

// The true divisors come from the question itself, so the verdict passed in is not needed.
QString PannelloCriteriDivisibilita::RispostaAttesa(const Esito&) const {
    return ElencoSpunte(NomiDivisori(), SpunteAttese(domanda_.attesi));
}

// Paints the verdict held in esito_; the one passed in only decides which of the two labels
// appears.
void PannelloCriteriDivisibilita::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    ChiudiDomanda();
    // Enter confirms from a box, which the frame now disables: the focus must not go
    // with it.
    if (FrameCriteri->isAncestorOf(QApplication::focusWidget())) {
        Prossima()->setFocus(Qt::OtherFocusReason);
    }
    // The ticks stay visible but can no longer change, so RispostaData and SoluzioneDomanda still
    // find the answer that was judged.
    FrameCriteri->setEnabled(false);
    servizi.Avviso(domanda_.soluzione);
    for (std::size_t i = 0; i < NumeroCriteri; ++i) {
        switch (esito_.colori[i]) {
            case ColoreCriterio::Verde:
                ColoraCasella(chkNumDivisibile[i], Verde);
                break;
            case ColoreCriterio::Rosso:
                ColoraCasella(chkNumDivisibile[i], Rosso);
                break;
            // The box keeps the dark blue that Mostra gave it.
            case ColoreCriterio::Invariato:
                break;
        }
        // Sets both states, so a highlight that is not wanted is hidden as surely as a wanted one
        // is shown.
        Shape1[i]->setVisible(esito_.evidenziati[i]);
    }
    if (esito.Giusta()) {
        RisultatoGiusto()->show();
    } else {
        RisultatoSbagliato()->setText(QStringLiteral("SBAGLIATO"));
        RisultatoSbagliato()->show();
    }
}

SoluzioneSuRichiesta PannelloCriteriDivisibilita::SoluzioneDomanda() const {
    // Asked at the verdict: the ticks are the pupil's answer.
    return [domanda = domanda_, spunte = Spunte(chkNumDivisibile)] {
        return SoluzioneCriteri(domanda, spunte);
    };
}

namespace {

constexpr VoceTipo VociCriteri[] = {
    {.nome = "mnuCriteriDivis", .testo = "Criteri di divisibilità"},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it a
// constexpr at namespace scope would be private to its source file.
constexpr DescrittoreTipo DescrittoreCriteriDivisibilita{
    .info = {TipoEsercizio::CriteriDivisibilita, "Criteri di divisibilità",
             " esercizi sui criteri di divisibilità senza commettere errori.",
             DidascaliaSbagliato::Semplice},
    .chiave = "criteri-divisibilita",
    .nomeMenu = nullptr,
    .testoMenu = nullptr,
    .voci = VociCriteri,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloCriteriDivisibilita(genitore);
    },
    .servizi = &ServiziCriteriDivisibilita,
};

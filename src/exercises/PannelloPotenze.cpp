/*
 * Shows an expression of up to three powers, with operators, parentheses and an outer exponent,
 * and takes the result as one base and one exponent. The layout table is assembled once from
 * repeated and fixed rows, and the constructor collects the widgets into series where slot 0
 * belongs to the result side and the higher slots to the question. Mostra fills those slots from
 * domanda_ and prepares the expected power out of sight, and MostraEsito reveals it when the
 * answer isn't right. The level is remembered with each question, apart from the level currently
 * chosen.
 */
#include "exercises/PannelloPotenze.h"

#include <QLabel>
#include <QLineEdit>

#include "exercises/SoluzionePotenze.h"
#include "layout/Colori.h"
#include "layout/Tasti.h"
#include "toolkit/Lettura.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
// Used both for the panel's window and for the background of the question fields, so that the
// fields blend in; the two must stay the same colour.
constexpr QRgb Grigio = Rgb(192, 192, 192);
constexpr QRgb GialloPallido = Rgb(255, 255, 192);
constexpr Carattere Base{"MS Sans Serif", 12, true};
constexpr Carattere Esponente{"MS Sans Serif", 9.75, true};
constexpr Carattere Operatore{"MS Sans Serif", 13.5, true};
constexpr Carattere CarattereParentesi{"MS Sans Serif", 67.5};
// The fields of the question are part of it, not boxes to fill: on the panel's grey,
// without a frame.
constexpr unsigned DiDomanda = SolaLettura | Nascosto;

// A key covers a whole series: the answer fields share BasePotenze and EsponentePotenze with the
// question fields, and indice tells them apart.
enum Chiave : int {
    ParentesiPotenze,
    OperatorePotenze,
    RisultatoAtteso,
    BasePotenze,
    EsponentePotenze
};

// A tall parenthesis: the three that open come before the powers 1, 2 and 3, the two
// that close after the powers 2 and 3.
constexpr RigaControllo Parentesi(int indice, int left, const char* testo) {
    return {.nome = "lblParentesi",
            .indice = indice,
            .tipo = Etichetta,
            .posto = {left, 840, 495, 2415},
            .testo = testo,
            .carattere = CarattereParentesi,
            .opzioni = Nascosto,
            .chiave = ParentesiPotenze};
}

// A field of the question: the base or the exponent of the power in place 1..3, which
// stand 2040 twips apart.
constexpr int PassoPotenze = 2040;
// Indexed from 0, while the fields they name carry indice 1 to 3.
constexpr const char* NomiBasi[] = {"Base della prima potenza", "Base della seconda potenza",
                                    "Base della terza potenza"};
constexpr const char* NomiEsponenti[] = {"Esponente della prima potenza",
                                         "Esponente della seconda potenza",
                                         "Esponente della terza potenza"};
constexpr RigaControllo CampoDomanda(const char* nome, int indice, Posto posto, Carattere carattere,
                                     const char* accessibile, int chiave) {
    return {.nome = nome,
            .indice = indice,
            .tipo = Testo,
            .posto = posto,
            .sfondo = Grigio,
            .carattere = carattere,
            .allineamento = Centro,
            .opzioni = DiDomanda,
            .accessibile = accessibile,
            .chiave = chiave};
}

// The rows that are neither repeated nor part of the question.
constexpr RigaControllo RigheFisse[] = {
    {.nome = "lblOperatore",
     .indice = 0,
     .tipo = Etichetta,
     .posto = {6120, 1680, 375, 375},
     .testo = "=",
     .carattere = {"MS Sans Serif", 24, true},
     .allineamento = Centro,
     .chiave = OperatorePotenze},
    // On the panel's grey, right and wrong in their darker colours.
    ConColore(RigaRisposteEsatte("lblPunteggio(0)", 1440, 120), VerdeSuGrigio),
    RigaIstruzione("lblIstruzione", 0, {240, 540, 9520, 300},
                   "Scrivi il risultato come una sola potenza: la base e, in alto, l'esponente"),
    ConColore(RigaRisposteErrate("lblPunteggio(1)", 4560, 120), RossoSuGrigio),
    ConColore(RigaVerdetto("lblRisultato(0)", Verdetto::Giusto, {1920, 2880, 5535, 855}),
              VerdeSuGrigio),
    ConColore(RigaVerdetto("lblRisultato(1)", Verdetto::Sbagliato, {2280, 3120, 5535, 855}),
              RossoSuGrigio),
    {.nome = "lblProprPot",
     .indice = 0,
     .tipo = Etichetta,
     .posto = {4560, 4920, 855, 495},
     .carattere = {"MS Sans Serif", 24},
     .opzioni = Nascosto,
     .chiave = RisultatoAtteso},
    {.nome = "lblProprPot",
     .indice = 1,
     .tipo = Etichetta,
     .posto = {4800, 4560, 735, 375},
     .carattere = {"MS Sans Serif", 13.5},
     .opzioni = Nascosto,
     .chiave = RisultatoAtteso},

    {.nome = "txtBase",
     .indice = 0,
     .tipo = Testo,
     .posto = {6720, 1680, 615, 420},
     .sfondo = GialloPallido,
     .carattere = Base,
     .allineamento = Centro,
     .accessibile = "Base del risultato",
     .chiave = BasePotenze},
    {.nome = "txtEsp",
     .indice = 0,
     .tipo = Testo,
     .posto = {7200, 1200, 495, 300},
     .sfondo = GialloPallido,
     .carattere = Esponente,
     .allineamento = Centro,
     .accessibile = "Esponente del risultato",
     .chiave = EsponentePotenze},
    RigaConferma("cmdConferma(0)", {8040, 1560, 1215, 615}),
    RigaProssima("cmdProssima(0)", {7680, 2280, 1695, 615}),
    RigaSuggerimento("cmdSuggerimento(0)", {7680, 2280, 1695, 615}),
    RigaComeSiFa("cmdComeSiFa(0)", {7680, 2955, 1695, 615}),
};

// The labels come first, so that the fields lie above the tall parentheses; the
// fields follow in the panel's tab order.
std::vector<RigaControllo> RighePotenze() {
    // The parenthesis opening before power k has the odd index 2k - 1: g = 0, 1, 2 gives 1, 3, 5
    // at left 0, 2040, 4080.
    auto righe = RigheRipetute(3, [](int g, std::vector<RigaControllo>& r) {
        r.push_back(Parentesi(2 * g + 1, PassoPotenze * g, "("));
    });
    auto aggiungi = [&righe](const std::vector<RigaControllo>& altre) {
        righe.insert(righe.end(), altre.begin(), altre.end());
    };
    // The one closing after power k has the even index 2k: g = 0, 1 gives 4, 6 at left 3360, 5400.
    // There is no index 2, as nothing closes after the first power.
    aggiungi(RigheRipetute(2, [](int g, std::vector<RigaControllo>& r) {
        r.push_back(Parentesi(2 * g + 4, 3360 + PassoPotenze * g, ")"));
    }));
    // indice starts at 1 because 0 is the fixed equals sign. The two labels stand at left 1680 and
    // 3720, in the gaps between the powers.
    aggiungi(RigheRipetute(2, [](int g, std::vector<RigaControllo>& r) {
        r.push_back({.nome = "lblOperatore",
                     .indice = g + 1,
                     .tipo = Etichetta,
                     .posto = {1680 + PassoPotenze * g, 1680, 495, 495},
                     .carattere = Operatore,
                     .allineamento = Centro,
                     .opzioni = Nascosto,
                     .chiave = OperatorePotenze});
    }));
    righe.insert(righe.end(), std::begin(RigheFisse), std::end(RigheFisse));
    // The bases stand at left 360, 2400 and 4440; each exponent, added next, starts 480 further
    // right and 480 higher.
    aggiungi(RigheRipetute(3, [](int g, std::vector<RigaControllo>& r) {
        r.push_back(CampoDomanda("txtBase", g + 1, {360 + PassoPotenze * g, 1680, 615, 420}, Base,
                                 NomiBasi[g], BasePotenze));
    }));
    aggiungi(RigheRipetute(3, [](int g, std::vector<RigaControllo>& r) {
        r.push_back(CampoDomanda("txtEsp", g + 1, {840 + PassoPotenze * g, 1200, 495, 300},
                                 Esponente, NomiEsponenti[g], EsponentePotenze));
    }));
    // This exponent has no base of its own: it applies to the parenthesis, so it stands beside the
    // last closing one, higher than the other exponents.
    righe.push_back(CampoDomanda("txtEsp", 4, {5760, 960, 495, 300}, Esponente,
                                 "Esponente della parentesi", EsponentePotenze));
    return righe;
}

const std::vector<RigaControllo> Controlli_ = RighePotenze();

}  // namespace

PannelloPotenze::PannelloPotenze(QWidget* genitore)
    : PannelloEsercizio(DescrittorePotenze, Controlli_, genitore) {
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, QColor::fromRgb(Grigio));
    setPalette(tavolozza);

    // Slot 0 of txtBase and txtEsp is the pupil's answer and the rest is the question; slot 0 of
    // lblOperatore is the equals sign. Mostra and Verifica rely on this numbering.
    txtBase = Controlli().Serie<QLineEdit, 4>(BasePotenze);
    txtEsp = Controlli().Serie<QLineEdit, 5>(EsponentePotenze);
    lblOperatore = Controlli().Serie<QLabel, 3>(OperatorePotenze);
    lblProprPot = Controlli().Serie<QLabel, 2>(RisultatoAtteso);
    // The indices 1, 3, 4, 5 and 6 have gaps, so each parenthesis is kept together with its
    // indice.
    lblParentesi = Controlli().ConIndici<QLabel>(ParentesiPotenze);
    for (std::size_t i = 1; i < txtBase.size(); ++i) {
        txtBase[i]->setFrame(false);
    }
    for (std::size_t i = 1; i < txtEsp.size(); ++i) {
        txtEsp[i]->setFrame(false);
    }
    // Only the two fields to fill in take part; those of the question are read-only.
    InvioTraLeRisposte({txtBase[0], txtEsp[0]});
}

void PannelloPotenze::CreaDomanda(ServiziCiclo& servizi) {
    Mostra(CreaProblemiProprietaPotenze(servizi.Casuale(), livello_ == LivelloPotenze::Avanzato,
                                        servizi.Stato().SegnoPer));
}

void PannelloPotenze::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(RegistroDi<RegistroPotenze>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloPotenze::DomandaInCorso() const {
    // A schema of 0 means that no question has been shown yet.
    if (domanda_.schema == 0) {
        return std::nullopt;
    }
    // Registers the level the question was shown under, which differs from livello_ if that has
    // changed since.
    return RegistroDi<RegistroPotenze>::Registra(SottotipoDi(livelloDomanda_), domanda_);
}

void PannelloPotenze::Mostra(const DomandaPotenze& domanda) {
    domanda_ = domanda;
    // A restored question takes the current livello_ too, so the level must be set before
    // MostraDomanda is called.
    livelloDomanda_ = livello_;
    txtBase[0]->clear();
    txtEsp[0]->clear();
    // Everything the question may use is hidden first, because one with fewer powers would
    // otherwise keep pieces of the one before.
    for (const auto& parentesi : lblParentesi) {
        parentesi.controllo->hide();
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

    // Place i goes to slot i of both arrays, and place 0 is skipped because slot 0 is the answer.
    // posti can have at most 4 elements, the size of txtBase.
    for (std::size_t i = 1; i < domanda_.posti.size(); ++i) {
        const PotenzaMostrata& potenza = domanda_.posti[i];
        // An empty base marks an unused place, whose exponent stays hidden too.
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
    // Starting at 1 leaves the equals sign alone; operatori can have at most 3 elements, the size
    // of lblOperatore.
    for (std::size_t i = 1; i < domanda_.operatori.size(); ++i) {
        if (!domanda_.operatori[i].isEmpty()) {
            lblOperatore[i]->setText(domanda_.operatori[i]);
            lblOperatore[i]->show();
        }
    }
    for (const auto& parentesi : lblParentesi) {
        // indice is used directly as a position, so domanda_.parentesi needs at least 7 elements
        // to reach index 6.
        parentesi.controllo->setVisible(
            domanda_.parentesi[static_cast<std::size_t>(parentesi.indice)]);
    }

    // Filled in while hidden, ready for MostraEsito to reveal.
    lblProprPot[0]->setText(domanda_.baseAttesa);
    lblProprPot[1]->setText(EsponenteDelRisultato(domanda_));
    DescriviDomanda(LetturaPotenze(domanda_));
}

Esito PannelloPotenze::Verifica() {
    return RegistroPotenze::Verifica(domanda_, {{txtBase[0]->text(), txtEsp[0]->text()}, {}});
}

CampiRisposta PannelloPotenze::CampiDellaRisposta() const {
    return {{txtBase[0], txtEsp[0]}, {}};
}

QString PannelloPotenze::RispostaData() const {
    return LetturaPotenza(SenzaSpaziEsterni(txtBase[0]->text()),
                          SenzaSpaziEsterni(txtEsp[0]->text()));
}

QString PannelloPotenze::RispostaCarta() const {
    const QString base = SenzaSpaziEsterni(txtBase[0]->text()).toHtmlEscaped();
    const QString esponente = SenzaSpaziEsterni(txtEsp[0]->text()).toHtmlEscaped();
    // replace changes the string in place, so it works on a copy of the const base. The text is
    // escaped before the superscript markup is added, or the markup would be escaped as well. A
    // base "-3" with exponent "4" gives a proper minus sign, 3 and a raised 4; an empty exponent
    // adds no markup.
    return QString(base).replace(QLatin1Char('-'), QChar(0x2212)) +
           (esponente.isEmpty() ? QString()
                                : QStringLiteral("<sup>") + esponente + QStringLiteral("</sup>"));
}

// Phrased by the same function as RispostaData, so the given and the expected power read alike.
QString PannelloPotenze::RispostaAttesa(const Esito&) const {
    return LetturaPotenza(domanda_.baseAttesa, domanda_.esponenteAttesa);
}

void PannelloPotenze::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    PannelloEsercizio::MostraEsito(esito, servizi);
    // A right answer repaints the whole window at once, without waiting for the event loop; any
    // other outcome reveals the expected base and exponent, which stay until Mostra hides them.
    if (esito.Giusta()) {
        window()->repaint();
    } else {
        lblProprPot[0]->show();
        lblProprPot[1]->show();
    }
}

SoluzioneSuRichiesta PannelloPotenze::SoluzioneDomanda() const {
    return SoluzioneDi(SoluzionePotenze, domanda_);
}

namespace {

// The subtypes come from SottotipoDi, the conversion DomandaInCorso also uses, so a menu entry and
// a registered question of the same level carry the same value.
constexpr VoceTipo VociPotenze[] = {
    {.nome = "mnuPotenze",
     .testo = "Esercizi base sulle proprietà delle potenze",
     .sottotipo = SottotipoDi(LivelloPotenze::Base),
     .avviso = "Inizio esercizio sulle proprietà delle potenze.",
     .stato = "Esercizio di base sulle proprietà delle potenze."},
    {.nome = "mnuPotenzeAvanz",
     .testo = "Esercizi avanzati sulle proprietà delle potenze",
     .sottotipo = SottotipoDi(LivelloPotenze::Avanzato),
     .avviso = "Inizio esercizio avanzato sulle proprietà delle potenze.",
     .stato = "Esercizio avanzato sulle proprietà delle potenze."},
};

}  // namespace

constexpr DescrittoreTipo DescrittorePotenze{
    .info = {TipoEsercizio::ProprietaPotenze, "Proprietà delle potenze",
             " esercizi  sulle proprietà delle potenze senza commettere errori.",
             DidascaliaSbagliato::DiProgetto},
    .chiave = "potenze",
    .nomeMenu = "mnuPot",
    .testoMenu = "Proprietà delle potenze",
    .voci = VociPotenze,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloPotenze(genitore);
    },
    .servizi = &ServiziPotenze,
};

#include "exercises/PannelloInsiemiNumerici.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "exercises/SoluzioneInsiemiNumerici.h"
#include "layout/Attesa.h"
#include "layout/Colori.h"
#include "layout/Righe.h"
#include "scoring/Riepilogo.h"
#include "toolkit/Scritto.h"

namespace {

enum Chiave : int { Cornice, Numero, CasellaInsieme };

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb BluScuro = Rgb(0, 0, 192);
constexpr Carattere Sans18{"MS Sans Serif", 18, true};
const std::array<QString, NumeroInsiemi> NomiInsiemi = {QStringLiteral("N"), QStringLiteral("Z"),
                                                        QStringLiteral("Q")};

// The frames come first, so that each lies beneath the box it surrounds.
constexpr RigaControllo Controlli_[] = {
    {.nome = "Shape1",
     .indice = 0,
     .tipo = Forma,
     .posto = {3000, 1920, 6255, 855},
     .colore = VerdeGiusto,
     .opzioni = Nascosto,
     .chiave = Cornice},
    {.nome = "Shape1",
     .indice = 1,
     .tipo = Forma,
     .posto = {3000, 2880, 6255, 855},
     .colore = VerdeGiusto,
     .opzioni = Nascosto,
     .chiave = Cornice},
    {.nome = "Shape1",
     .indice = 2,
     .tipo = Forma,
     .posto = {3000, 3840, 6255, 855},
     .colore = VerdeGiusto,
     .opzioni = Nascosto,
     .chiave = Cornice},
    RigaRisposteEsatte("lblPunteggio(6)", 1320, 120),
    RigaRisposteErrate("lblPunteggio(7)", 4680, 120),
    {.nome = "Line1", .tipo = Linea, .posto = {-120, 720, 9840, 15}},
    {.nome = "lblDomanda",
     .posto = {120, 840, 9255, 1095},
     .testo = "Indicare a quale insieme appartiene il numero indicato",
     .colore = RossoSbagliato,
     .carattere = Sans18,
     .opzioni = ACapo},
    // The number only shows the question: three lines for a fraction, never typed in.
    {.nome = "txtNumero",
     .posto = {240, 2520, 1095, 1575},
     .testo = "10\n----\n15",
     .colore = BluScuro,
     .sfondo = Rgb(255, 255, 255),
     .carattere = Sans18,
     .allineamento = Centro,
     .opzioni = ACapo | Bordo,
     .chiave = Numero},
    RigaVerdetto("lblRisultato(6)", Verdetto::Giusto, {240, 4800, 5535, 855}),
    RigaVerdetto("lblRisultato(7)", Verdetto::Sbagliato, {120, 5040, 5895, 855}),
    {.nome = "chkInsieme",
     .indice = 0,
     .tipo = Casella,
     .posto = {3360, 2040, 5415, 615},
     .testo = "Insieme N (numeri naturali)",
     .colore = BluScuro,
     .carattere = Sans18,
     .chiave = CasellaInsieme},
    {.nome = "chkInsieme",
     .indice = 1,
     .tipo = Casella,
     .posto = {3360, 3000, 5295, 495},
     .testo = "Insieme Z  (numeri relativi)",
     .colore = BluScuro,
     .carattere = Sans18,
     .chiave = CasellaInsieme},
    {.nome = "chkInsieme",
     .indice = 2,
     .tipo = Casella,
     .posto = {3360, 4080, 5535, 435},
     .testo = "Insieme Q (numeri razionali)",
     .colore = BluScuro,
     .carattere = Sans18,
     .chiave = CasellaInsieme},
    RigaConferma("cmdConferma(3)", {6000, 5040, 1215, 615}),
    RigaIstruzione("lblIstruzione", 3, {120, 5910, 9760, 330},
                   "Indica a quali insiemi appartiene il numero: possono essere più di uno"),
    RigaProssima("cmdProssima(3)", {7560, 5040, 1695, 615}),
    // Over the verdicts, which show only while it is hidden.
    RigaSuggerimento("cmdSuggerimento(3)", {4200, 5040, 1695, 615}),
    // Where "Prossima domanda", which this kind never shows, would stand: "Come si fa?"
    // shows beside "Conferma" of the next question.
    RigaComeSiFa("cmdComeSiFa(3)", {7560, 5040, 1695, 615}),
};

}  // namespace

PannelloInsiemiNumerici::PannelloInsiemiNumerici(QWidget* genitore)
    : PannelloEsercizio(DescrittoreInsiemiNumerici, Controlli_, genitore) {
    txtNumero = Controlli().Di<QLabel>(Numero);
    chkInsieme = Controlli().Serie<QCheckBox, NumeroInsiemi>(CasellaInsieme);
    Shape1 = Controlli().Serie<QWidget, NumeroInsiemi>(Cornice);
    InvioSulleCaselle(chkInsieme);
    // "Come si fa?" pressed while the verdict waits is served once the wait is over.
    RicordaPressioneInAttesa(ComeSiFa());
}

void PannelloInsiemiNumerici::CreaDomanda(ServiziCiclo& servizi) {
    Mostra(CreaProblemiInsiemiAppartenenza(servizi.Casuale()));
}

void PannelloInsiemiNumerici::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(RegistroDi<RegistroInsiemiNumerici>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloInsiemiNumerici::DomandaInCorso() const {
    if (DomandeCreate() == 0) {
        return std::nullopt;
    }
    return RegistroDi<RegistroInsiemiNumerici>::Registra(0, domanda_);
}

void PannelloInsiemiNumerici::Mostra(const DomandaInsiemi& domanda) {
    domanda_ = domanda;
    for (std::size_t i = 0; i < chkInsieme.size(); ++i) {
        chkInsieme[i]->setChecked(false);
        Shape1[i]->hide();
    }
    txtNumero->setText(domanda_.testo);
    DescriviDomanda(LetturaInsiemi(domanda_));
    Conferma()->setEnabled(true);
}

Esito PannelloInsiemiNumerici::Verifica() {
    const std::array<bool, NumeroInsiemi> spunte = Spunte(chkInsieme);
    esito_ =
        VerificaInsiemi(domanda_, RispostaAlunno{{}, QList<bool>(spunte.begin(), spunte.end())});
    return esito_.esito;
}

CampiRisposta PannelloInsiemiNumerici::CampiDellaRisposta() const {
    return {{}, {chkInsieme.begin(), chkInsieme.end()}};
}

QString PannelloInsiemiNumerici::RispostaData() const {
    return ElencoSpunte(NomiInsiemi, Spunte(chkInsieme));
}

QString PannelloInsiemiNumerici::RispostaAttesa(const Esito&) const {
    return ElencoSpunte(NomiInsiemi, SpunteAttese(domanda_.attesi));
}

void PannelloInsiemiNumerici::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    Conferma()->setEnabled(false);
    const Scritto giudicato = Scritto::Frazione(domanda_.numeratore, domanda_.denominatore)
                                  .LettoCome(LetturaInsiemi(domanda_));
    for (std::size_t i = 0; i < Shape1.size(); ++i) {
        Shape1[i]->setVisible(esito_.cornici[i]);
    }
    // A right answer counts on screen before its verdict shows; a wrong one only
    // once the wait is over, when the cycle refreshes the score.
    if (esito.Giusta()) {
        servizi.AggiornaPunteggio();
        RisultatoGiusto()->show();
        servizi.Aspetta(150);
        RisultatoGiusto()->hide();
    } else {
        RisultatoSbagliato()->show();
        servizi.Aspetta(250);
        RisultatoSbagliato()->hide();
    }
    servizi.ProssimaDomanda();
    // The cycle ends with a Tab: from the number, just before the first box in the
    // tab order, it lands on that box, ready for the next answer.
    txtNumero->setFocus(Qt::OtherFocusReason);
    // Now the panel shows the next number: the button says which one it explains.
    const QString spiegato = QStringLiteral("Spiega il numero di prima, ");
    ComeSiFa()->setToolTip(spiegato + giudicato.testo + QLatin1Char('.'));
    ComeSiFa()->setAccessibleDescription(spiegato + giudicato.lettura + QLatin1Char('.'));
    if (PremutoDuranteAttesa(ComeSiFa())) {
        // Once the cycle has finished with the verdict.
        QMetaObject::invokeMethod(this, &PannelloEsercizio::SoluzioneRichiesta,
                                  Qt::QueuedConnection);
    }
}

SoluzioneSuRichiesta PannelloInsiemiNumerici::SoluzioneDomanda() const {
    // Asked at the verdict: the ticks are the pupil's answer.
    return [domanda = domanda_, spunte = Spunte(chkInsieme)] {
        return SoluzioneInsiemi(domanda, spunte);
    };
}

namespace {

constexpr VoceTipo VociInsiemi[] = {
    {.nome = "mniInsiemi", .testo = "Insiemi numerici"},
};

}  // namespace

constexpr DescrittoreTipo DescrittoreInsiemiNumerici{
    .info = {TipoEsercizio::InsiemiNumerici, "Appartenenza agli insiemi",
             " esercizi sull'appartenenza agli insiemi senza commettere errori.",
             DidascaliaSbagliato::DiProgetto},
    .chiave = "insiemi-numerici",
    .nomeMenu = nullptr,
    .testoMenu = nullptr,
    .voci = VociInsiemi,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloInsiemiNumerici(genitore);
    },
    .servizi = &ServiziInsiemiNumerici,
};

#include "exercises/PannelloFrazioni.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "exercises/SoluzioneFrazioni.h"
#include "layout/Tasti.h"
#include "toolkit/Lettura.h"

namespace {

enum Chiave : int {
    ParentesiFrazioni,  // the places 1 and 3..6 of the question, named 20 + place
    OperatoreFrazioni,
    SegnoFrazione,  // the fractions 1..3 of the question, then the correct result
    NumeratoreFrazione,
    BarraFrazione,
    DenominatoreFrazione,
    EsponenteFrazioni,
    UgualeFrazioni,
    BarraRisposta,
    Didascalia,
    Filo,
    CampoSegno,
    CampoNumeratore,
    CampoDenominatore,
};

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb GialloPallido = Rgb(255, 255, 192);
constexpr QRgb VerdePallido = Rgb(192, 255, 192);
constexpr Carattere Termine{"MS Sans Serif", 18};
constexpr Carattere Segno{"MS Sans Serif", 18, true};
constexpr Carattere CarattereParentesi{"MS Sans Serif", 67.5};
constexpr Carattere Risposta{"MS Sans Serif", 12, true};

// The widest number an answer box must show whole: the expected numerator reaches
// five digits.
const QString CifreRisposta = QStringLiteral("00000");

constexpr RigaControllo RigaParentesi(const char* nome, int indice, int left, const char* testo) {
    return {.nome = nome,
            .indice = indice,
            .posto = {left, 840, 495, 2415},
            .testo = testo,
            .carattere = CarattereParentesi,
            .opzioni = Nascosto,
            .chiave = ParentesiFrazioni};
}
constexpr RigaControllo RigaSegno(const char* nome, Posto posto, unsigned opzioni = 0) {
    return {.nome = nome,
            .posto = posto,
            .carattere = Segno,
            .allineamento = Centro,
            .opzioni = opzioni};
}
constexpr RigaControllo RigaTermine(const char* nome, Posto posto, unsigned opzioni = 0) {
    return {.nome = nome,
            .posto = posto,
            .carattere = Termine,
            .allineamento = Centro,
            .opzioni = opzioni};
}
// A bar of width 2 from (left, y) to (left + width, y).
constexpr RigaControllo RigaBarra(const char* nome, int left, int y, int width,
                                  unsigned opzioni = 0) {
    return {.nome = nome, .tipo = Linea, .posto = {left, y - 15, width, 30}, .opzioni = opzioni};
}
// A thin vertical line from (x, top) down to (x, top + height).
constexpr RigaControllo RigaFilo(const char* nome, int x, int top, int height) {
    return {.nome = nome, .tipo = Linea, .posto = {x - 7, top, 15, height}};
}
constexpr RigaControllo RigaRisposta(const char* nome, Posto posto, Carattere carattere,
                                     const char* accessibile) {
    return {.nome = nome,
            .tipo = Testo,
            .posto = posto,
            .sfondo = GialloPallido,
            .carattere = carattere,
            .allineamento = Centro,
            .accessibile = accessibile};
}
constexpr RigaControllo RigaProssimaVerde(const char* nome, Posto posto) {
    RigaControllo riga = RigaProssima(nome, posto);
    riga.sfondo = VerdePallido;
    return riga;
}

// The labels come first, the answer boxes and buttons follow in the panel's tab
// order: sign, numerator, denominator, Conferma, Prossima domanda.
constexpr RigaControllo Controlli_[] = {
    RigaParentesi("lblParentesi", 21, 240, "("),
    ConChiave(RigaSegno("lblSegno(21)", {600, 1680, 255, 495}), SegnoFrazione),
    ConChiave(RigaTermine("lblF_Num(1)", {960, 1440, 735, 495}), NumeratoreFrazione),
    ConChiave(RigaBarra("Line2(1)", 840, 1920, 960), BarraFrazione),
    ConChiave(RigaTermine("lblF_Denom(1)", {960, 2040, 735, 375}), DenominatoreFrazione),
    ConChiave(RigaSegno("lblOperatore(21)", {2160, 1680, 255, 495}), OperatoreFrazioni),
    RigaParentesi("lblParentesi", 23, 2400, "("),
    ConChiave(RigaSegno("lblSegno(22)", {2760, 1680, 255, 495}), SegnoFrazione),
    ConChiave(RigaTermine("lblF_Num(2)", {3120, 1440, 735, 495}), NumeratoreFrazione),
    ConChiave(RigaBarra("Line2(2)", 3000, 1920, 960), BarraFrazione),
    ConChiave(RigaTermine("lblF_Denom(2)", {3120, 2040, 735, 375}), DenominatoreFrazione),
    RigaParentesi("lblParentesi", 24, 3840, ")"),
    ConChiave(RigaSegno("lblOperatore(22)", {4320, 1680, 255, 495}), OperatoreFrazioni),
    RigaParentesi("lblParentesi", 25, 4560, "("),
    ConChiave(RigaSegno("lblSegno(23)", {4920, 1680, 255, 495}, Nascosto), SegnoFrazione),
    ConChiave(RigaTermine("lblF_Num(3)", {5280, 1440, 735, 495}), NumeratoreFrazione),
    ConChiave(RigaBarra("Line2(3)", 5160, 1920, 960), BarraFrazione),
    ConChiave(RigaTermine("lblF_Denom(3)", {5280, 2040, 735, 375}), DenominatoreFrazione),
    RigaParentesi("lblParentesi", 26, 6120, ")"),
    ConChiave(RigaTermine("lblF_Esp(23)", {6480, 1080, 495, 375}, Nascosto), EsponenteFrazioni),
    {.nome = "lblOperatore(5)",
     .posto = {6720, 1680, 375, 375},
     .testo = "=",
     .carattere = {"MS Sans Serif", 24, true},
     .allineamento = Centro,
     .chiave = UgualeFrazioni},
    ConChiave(RigaBarra("Line2(0)", 7920, 1920, 960), BarraRisposta),
    {.nome = "Label1(0)",
     .posto = {7080, 3000, 855, 495},
     .testo = "Inserire segno  + o -",
     .opzioni = ACapo,
     .chiave = Didascalia},
    ConChiave(RigaFilo("Line3(0)", 7560, 2280, 720), Filo),
    {.nome = "Label1(1)",
     .posto = {8040, 3120, 1575, 615},
     .testo = "Inserire la frazione ridotta ai minimi termini",
     .opzioni = ACapo,
     .chiave = Didascalia},
    ConChiave(RigaFilo("Line3(1)", 8400, 2520, 600), Filo),
    RigaRisposteEsatte("lblPunteggio(8)", 1560, 120),
    RigaIstruzione(
        "lblIstruzione", 4, {240, 540, 9520, 300},
        "Scrivi il risultato come una sola frazione: il segno, il numeratore e il denominatore"),
    RigaRisposteErrate("lblPunteggio(9)", 4680, 120),
    RigaVerdetto("lblRisultato(9)", Verdetto::Giusto, {600, 3480, 3975, 855}),
    RigaVerdetto("lblRisultato(8)", Verdetto::Sbagliato, {120, 4320, 4935, 855}),
    ConChiave(RigaSegno("lblSegno(24)", {5640, 4560, 255, 495}, Nascosto), SegnoFrazione),
    ConChiave(RigaTermine("lblF_Num(24)", {5880, 4200, 735, 375}, Nascosto), NumeratoreFrazione),
    ConChiave(RigaBarra("Line2(4)", 5880, 4800, 960, Nascosto), BarraFrazione),
    ConChiave(RigaTermine("lblF_Denom(24)", {5880, 4920, 735, 375}, Nascosto),
              DenominatoreFrazione),

    ConChiave(
        RigaRisposta("txtFrac(3)", {7320, 1800, 495, 300}, {"MS Sans Serif", 9.75, true}, "Segno"),
        CampoSegno),
    ConChiave(RigaRisposta("txtFrac(0)", {8040, 1440, 615, 420}, Risposta, "Numeratore"),
              CampoNumeratore),
    ConChiave(RigaRisposta("txtFrac(1)", {8040, 2040, 615, 420}, Risposta, "Denominatore"),
              CampoDenominatore),
    RigaConferma("cmdConferma(4)", {7920, 3840, 1695, 615}),
    RigaProssimaVerde("cmdProssima(4)", {7920, 4680, 1695, 615}),
    RigaSuggerimento("cmdSuggerimento(4)", {7920, 4680, 1695, 615}),
    RigaComeSiFa("cmdComeSiFa(4)", {7920, 5355, 1695, 615}),
};

// A rectangle of at least the given width, centred where the original was.
QRect AlmenoLargo(const QRect& posto, int larghezza) {
    if (larghezza <= posto.width()) {
        return posto;
    }
    QRect largo(0, posto.top(), larghezza, posto.height());
    largo.moveCenter(QPoint(posto.center().x(), posto.center().y()));
    return largo;
}

// The width an answer box needs to show the text whole, frame and inner margins
// included, as the style lays them out.
int LarghezzaPerTesto(const QLineEdit* campo, const QString& testo) {
    QStyleOptionFrame opzione;
    opzione.initFrom(campo);
    opzione.lineWidth = campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, campo);
    const QMargins margini = campo->textMargins();
    // QLineEdit keeps two pixels on each side of its text, and room for the cursor.
    const int contenuto = campo->fontMetrics().horizontalAdvance(testo) + 2 * 2 + 1 +
                          margini.left() + margini.right();
    return campo->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &opzione,
                           QSize(contenuto, campo->fontMetrics().height()), campo)
        .width();
}

// A wrapped caption that needs more lines than its height holds widens, centred on its
// place, just enough to fit.
void ContieniDidascalia(QLabel* etichetta) {
    const QRect posto = etichetta->geometry();
    int larghezza = posto.width();
    while (etichetta->heightForWidth(larghezza) > posto.height() && larghezza < 3 * posto.width()) {
        ++larghezza;
    }
    etichetta->setGeometry(AlmenoLargo(posto, larghezza));
}

// The sign box lets in "+" or "-", each in place of what it held; Backspace and Enter
// empty it. Dropping those two keys once the box is empty is what passing them would
// do, and keeps a line break of pasted text out of the box.
EffettoTasto RegolaSegno(int codice) {
    switch (EffettoTastoSegno(codice)) {
        case EffettoSegno::Sostituisce:
            return {.svuota = true};
        case EffettoSegno::Svuota:
            return {.scarta = true, .svuota = true};
        case EffettoSegno::Scarta:
            break;
    }
    return Scarta;
}

// A fraction of the answer in words, as typed: its sign and, when both terms are whole
// numbers, the reading of a fraction on paper; otherwise the terms as typed.
QString LetturaRispostaFrazione(const QString& segno, const QString& numeratore,
                                const QString& denominatore) {
    bool numero = false;
    bool denominatoreNumero = false;
    const int n = numeratore.trimmed().toInt(&numero);
    const int d = denominatore.trimmed().toInt(&denominatoreNumero);
    const QString frazione =
        numero && denominatoreNumero && d != 0
            ? LetturaFrazione(n, d)
            : Parole({numeratore.trimmed(), QStringLiteral("fratto"), denominatore.trimmed()});
    return Parole({LetturaSegno(segno.trimmed()), frazione});
}

}  // namespace

PannelloFrazioni::PannelloFrazioni(QWidget* genitore)
    : PannelloEsercizio(DescrittoreFrazioni, Controlli_, genitore) {
    txtSegno = Controlli().Di<QLineEdit>(CampoSegno);
    txtNumeratore = Controlli().Di<QLineEdit>(CampoNumeratore);
    txtDenominatore = Controlli().Di<QLineEdit>(CampoDenominatore);
    lblOperatore = Controlli().Tutti<QLabel>(OperatoreFrazioni);
    lblParentesi = Controlli().ConIndici<QLabel>(ParentesiFrazioni);
    lblF_Esp23 = Controlli().Di<QLabel>(EsponenteFrazioni);

    const auto segni = Controlli().Tutti<QLabel>(SegnoFrazione);
    const auto numeratori = Controlli().Tutti<QLabel>(NumeratoreFrazione);
    const auto barre = Controlli().Tutti<QFrame>(BarraFrazione);
    const auto denominatori = Controlli().Tutti<QLabel>(DenominatoreFrazione);
    for (std::size_t k = 1; k <= 4; ++k) {
        FrazioneScritta& f = frazioni[k];
        f.segno = segni[k - 1];
        f.numeratore = numeratori[k - 1];
        f.barra = barre[k - 1];
        f.denominatore = denominatori[k - 1];
        f.postoSegno = f.segno->geometry();
        f.postoNumeratore = f.numeratore->geometry();
        f.postoBarra = f.barra->geometry();
        f.postoDenominatore = f.denominatore->geometry();
    }
    QFrame* barraRisposta = Controlli().Di<QFrame>(BarraRisposta);
    for (QFrame* barra : barre) {
        barra->setLineWidth(2);
    }
    barraRisposta->setLineWidth(2);
    for (QFrame* filo : Controlli().Tutti<QFrame>(Filo)) {
        filo->setFrameShape(QFrame::VLine);
    }

    // The boxes of the numerator and the denominator take the widest expected number
    // whole; the bar of the answer covers them.
    QRect barra = barraRisposta->geometry();
    for (QLineEdit* campo : {txtNumeratore, txtDenominatore}) {
        campo->setGeometry(AlmenoLargo(campo->geometry(), LarghezzaPerTesto(campo, CifreRisposta)));
        barra.setLeft(std::min(barra.left(), campo->geometry().left()));
        barra.setRight(std::max(barra.right(), campo->geometry().right()));
    }
    barraRisposta->setGeometry(barra);

    const std::vector<QLabel*> didascalie = Controlli().Tutti<QLabel>(Didascalia);
    for (QLabel* didascalia : didascalie) {
        ContieniDidascalia(didascalia);
    }
    // The captions point at the sign box and at the two boxes of the fraction.
    IstruzioneCampo(txtSegno, didascalie[0]->text());
    IstruzioneCampo(txtNumeratore, didascalie[1]->text());
    IstruzioneCampo(txtDenominatore, didascalie[1]->text());

    SuTasto(txtSegno, RegolaSegno);
    carattereSbagliato_ = RisultatoSbagliato()->font();
    // Installed after the sign's filter, the Enter hook is asked first: Enter moves on
    // from the sign box and never empties it.
    InvioTraLeRisposte({txtSegno, txtNumeratore, txtDenominatore});
}

const QLabel* PannelloFrazioni::Uguale() const {
    return Controlli().Di<QLabel>(UgualeFrazioni);
}

const QFrame* PannelloFrazioni::BarraDellaRisposta() const {
    return Controlli().Di<QFrame>(BarraRisposta);
}

std::vector<QLabel*> PannelloFrazioni::Didascalie() const {
    return Controlli().Tutti<QLabel>(Didascalia);
}

std::vector<QFrame*> PannelloFrazioni::Fili() const {
    return Controlli().Tutti<QFrame>(Filo);
}

void PannelloFrazioni::Scrivi(FrazioneScritta& frazione, const QString& segno,
                              const QString& numeratore, const QString& denominatore) {
    frazione.segno->setText(segno);
    frazione.numeratore->setText(numeratore);
    frazione.denominatore->setText(denominatore);
    TieniInteri(frazione);
}

// A term wider than its place widens the label, centred on the place; the bar grows
// to cover both terms, and the sign steps left by as much as the fraction grew, so
// that it stays clear of it.
void PannelloFrazioni::TieniInteri(FrazioneScritta& frazione) {
    QRect barra = frazione.postoBarra;
    for (auto [etichetta, posto] : {std::pair{frazione.numeratore, frazione.postoNumeratore},
                                    std::pair{frazione.denominatore, frazione.postoDenominatore}}) {
        const int larghezza = etichetta->fontMetrics().horizontalAdvance(etichetta->text()) + 4;
        const QRect largo = AlmenoLargo(posto, larghezza);
        etichetta->setGeometry(largo);
        barra.setLeft(std::min(barra.left(), largo.left()));
        barra.setRight(std::max(barra.right(), largo.right()));
    }
    frazione.barra->setGeometry(barra);
    frazione.segno->setGeometry(
        frazione.postoSegno.translated(barra.left() - frazione.postoBarra.left(), 0));
}

void PannelloFrazioni::MostraFrazione(const FrazioneScritta& frazione, bool mostra) {
    frazione.numeratore->setVisible(mostra);
    frazione.barra->setVisible(mostra);
    frazione.denominatore->setVisible(mostra);
}

void PannelloFrazioni::CreaDomanda(ServiziCiclo& servizi) {
    Mostra(CreaProblemiFrazioni(servizi.Casuale(), servizi.Stato().SegnoPer));
}

void PannelloFrazioni::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(RegistroDi<RegistroFrazioni>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloFrazioni::DomandaInCorso() const {
    if (DomandeCreate() == 0) {
        return std::nullopt;
    }
    return RegistroDi<RegistroFrazioni>::Registra(0, domanda_);
}

void PannelloFrazioni::Mostra(const DomandaFrazioni& domanda) {
    domanda_ = domanda;

    for (QLineEdit* campo : {txtNumeratore, txtDenominatore, txtSegno}) {
        campo->clear();
    }
    frazioni[4].segno->hide();
    MostraFrazione(frazioni[4], false);
    for (const auto& parentesi : lblParentesi) {
        parentesi.controllo->hide();
    }
    lblF_Esp23->clear();
    lblF_Esp23->hide();
    for (std::size_t k = 1; k <= 3; ++k) {
        FrazioneScritta& f = frazioni[k];
        Scrivi(f, QString(), QString(), QString());
        f.segno->hide();
        MostraFrazione(f, false);
    }
    for (QLabel* operatore : lblOperatore) {
        operatore->hide();
    }

    for (std::size_t k = 1; k <= 3; ++k) {
        const PostoFrazione& posto = domanda_.posti[k];
        if (posto.numeratore.isEmpty()) {
            continue;
        }
        FrazioneScritta& f = frazioni[k];
        Scrivi(f, posto.segno, posto.numeratore, posto.denominatore);
        f.segno->setVisible(!posto.segno.isEmpty());
        MostraFrazione(f, true);
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        QLabel* operatore = lblOperatore[i - 1];
        operatore->setText(domanda_.operatori[i]);
        operatore->setVisible(!domanda_.operatori[i].isEmpty());
    }
    // The labels are named after their place: lblParentesi(20 + place).
    for (const auto& parentesi : lblParentesi) {
        parentesi.controllo->setVisible(
            domanda_.parentesi[static_cast<std::size_t>(parentesi.indice - 20)]);
    }
    if (!domanda_.esponenteMostrato.isEmpty()) {
        lblF_Esp23->setText(domanda_.esponenteMostrato);
        lblF_Esp23->show();
    }

    txtSegno->show();
    Scrivi(frazioni[4], domanda_.segnoAtteso, domanda_.numeratoreAtteso,
           domanda_.denominatoreAtteso);
    DescriviDomanda(LetturaFrazioni(domanda_));
}

Esito PannelloFrazioni::Verifica() {
    return RegistroFrazioni::Verifica(
        domanda_, {{txtSegno->text(), txtNumeratore->text(), txtDenominatore->text()}, {}});
}

CampiRisposta PannelloFrazioni::CampiDellaRisposta() const {
    return {{txtSegno, txtNumeratore, txtDenominatore}, {}};
}

// "SBAGLIATO", or with the reason after it on as many lines as the label holds, in
// the largest size that fits.
void PannelloFrazioni::ScriviVerdettoSbagliato(const QString& motivo) {
    QLabel* verdetto = RisultatoSbagliato();
    QFont carattere = carattereSbagliato_;
    verdetto->setFont(carattere);
    verdetto->setWordWrap(!motivo.isEmpty());
    if (motivo.isEmpty()) {
        verdetto->setText(QStringLiteral("SBAGLIATO"));
        return;
    }
    verdetto->setText(QStringLiteral("SBAGLIATO: ") + motivo);
    while (carattere.pointSizeF() > 6 &&
           (verdetto->heightForWidth(verdetto->width()) > verdetto->height() ||
            verdetto->fontMetrics().horizontalAdvance(QStringLiteral("SBAGLIATO:")) >
                verdetto->width())) {
        carattere.setPointSizeF(carattere.pointSizeF() - 1);
        verdetto->setFont(carattere);
    }
}

QString PannelloFrazioni::RispostaData() const {
    return LetturaRispostaFrazione(txtSegno->text(), txtNumeratore->text(),
                                   txtDenominatore->text());
}

QString PannelloFrazioni::RispostaCarta() const {
    // As a book writes a fraction: a minus only, and no denominator 1.
    const QString numeratore = SenzaSpaziEsterni(txtNumeratore->text()).toHtmlEscaped();
    const QString denominatore = SenzaSpaziEsterni(txtDenominatore->text()).toHtmlEscaped();
    QString carta = SenzaSpaziEsterni(txtSegno->text()) == QLatin1String("-")
                        ? QString(QChar(0x2212))
                        : QString();
    carta += numeratore;
    if (!denominatore.isEmpty() && denominatore != QLatin1String("1")) {
        carta += QLatin1Char('/') + denominatore;
    }
    return carta;
}

QString PannelloFrazioni::RispostaAttesa(const Esito&) const {
    return LetturaRispostaFrazione(domanda_.segnoAtteso, domanda_.numeratoreAtteso,
                                   domanda_.denominatoreAtteso);
}

void PannelloFrazioni::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    PannelloEsercizio::MostraEsito(esito, servizi);
    if (!esito.Giusta()) {
        ScriviVerdettoSbagliato(esito.motivo);
        frazioni[4].segno->show();
        MostraFrazione(frazioni[4], true);
    }
}

SoluzioneSuRichiesta PannelloFrazioni::SoluzioneDomanda() const {
    // Asked at the verdict: the sign is the one the pupil wrote.
    return [domanda = domanda_, segno = txtSegno->text()] {
        return SoluzioneFrazioni(domanda, segno);
    };
}

namespace {

constexpr VoceTipo VociFrazioni[] = {
    {.nome = "mnuEsFrac",
     .testo = "Esercizi sulle frazioni",
     .avviso = "Inizio esercizio sulle frazioni."},
};

}  // namespace

constexpr DescrittoreTipo DescrittoreFrazioni{
    .info = {TipoEsercizio::Frazioni, "Esercizi sulle frazioni",
             " esercizi sulle frazioni senza commettere errori.", DidascaliaSbagliato::DiProgetto},
    .chiave = "frazioni",
    .nomeMenu = nullptr,
    .testoMenu = nullptr,
    .voci = VociFrazioni,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloFrazioni(genitore);
    },
    .servizi = &ServiziFrazioni,
};

#include "exercises/PannelloFrazioni.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "layout/Disposizione.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
constexpr QRgb GialloPallido = Rgb(255, 255, 192);
constexpr QRgb VerdePallido = Rgb(192, 255, 192);
constexpr Carattere Termine{"MS Sans Serif", 18};
constexpr Carattere Segno{"MS Sans Serif", 18, true};
constexpr Carattere Parentesi{"MS Sans Serif", 67.5};
constexpr Carattere Risposta{"MS Sans Serif", 12, true};

// The widest number an answer box must show whole: the expected numerator reaches
// five digits.
const QString CifreRisposta = QStringLiteral("00000");

constexpr RigaControllo RigaParentesi(const char* nome, int left, const char* testo) {
    return {.nome = nome,
            .posto = {left, 840, 495, 2415},
            .testo = testo,
            .carattere = Parentesi,
            .opzioni = Nascosto};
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
constexpr RigaControllo Controlli[] = {
    RigaParentesi("lblParentesi(21)", 240, "("),
    RigaSegno("lblSegno(21)", {600, 1680, 255, 495}),
    RigaTermine("lblF_Num(1)", {960, 1440, 735, 495}),
    RigaBarra("Line2(1)", 840, 1920, 960),
    RigaTermine("lblF_Denom(1)", {960, 2040, 735, 375}),
    RigaSegno("lblOperatore(21)", {2160, 1680, 255, 495}),
    RigaParentesi("lblParentesi(23)", 2400, "("),
    RigaSegno("lblSegno(22)", {2760, 1680, 255, 495}),
    RigaTermine("lblF_Num(2)", {3120, 1440, 735, 495}),
    RigaBarra("Line2(2)", 3000, 1920, 960),
    RigaTermine("lblF_Denom(2)", {3120, 2040, 735, 375}),
    RigaParentesi("lblParentesi(24)", 3840, ")"),
    RigaSegno("lblOperatore(22)", {4320, 1680, 255, 495}),
    RigaParentesi("lblParentesi(25)", 4560, "("),
    RigaSegno("lblSegno(23)", {4920, 1680, 255, 495}, Nascosto),
    RigaTermine("lblF_Num(3)", {5280, 1440, 735, 495}),
    RigaBarra("Line2(3)", 5160, 1920, 960),
    RigaTermine("lblF_Denom(3)", {5280, 2040, 735, 375}),
    RigaParentesi("lblParentesi(26)", 6120, ")"),
    RigaTermine("lblF_Esp(23)", {6480, 1080, 495, 375}, Nascosto),
    {.nome = "lblOperatore(5)",
     .posto = {6720, 1680, 375, 375},
     .testo = "=",
     .carattere = {"MS Sans Serif", 24, true},
     .allineamento = Centro},
    RigaBarra("Line2(0)", 7920, 1920, 960),
    {.nome = "Label1(0)",
     .posto = {7080, 3000, 855, 495},
     .testo = "Inserire segno  + o -",
     .opzioni = ACapo},
    RigaFilo("Line3(0)", 7560, 2280, 720),
    {.nome = "Label1(1)",
     .posto = {8040, 3120, 1575, 615},
     .testo = "Inserire la frazione ridotta ai minimi termini",
     .opzioni = ACapo},
    RigaFilo("Line3(1)", 8400, 2520, 600),
    RigaRisposteEsatte("lblPunteggio(8)", 1560, 120),
    RigaRisposteErrate("lblPunteggio(9)", 4680, 120),
    RigaVerdetto("lblRisultato(9)", Verdetto::Giusto, {600, 3480, 3975, 855}),
    RigaVerdetto("lblRisultato(8)", Verdetto::Sbagliato, {120, 4320, 4935, 855}),
    RigaSegno("lblSegno(24)", {5640, 4560, 255, 495}, Nascosto),
    RigaTermine("lblF_Num(24)", {5880, 4200, 735, 375}, Nascosto),
    RigaBarra("Line2(4)", 5880, 4800, 960, Nascosto),
    RigaTermine("lblF_Denom(24)", {5880, 4920, 735, 375}, Nascosto),

    RigaRisposta("txtFrac(3)", {7320, 1800, 495, 300}, {"MS Sans Serif", 9.75, true}, "Segno"),
    RigaRisposta("txtFrac(0)", {8040, 1440, 615, 420}, Risposta, "Numeratore"),
    RigaRisposta("txtFrac(1)", {8040, 2040, 615, 420}, Risposta, "Denominatore"),
    RigaConferma("cmdConferma(4)", {7920, 3840, 1695, 615}),
    RigaProssimaVerde("cmdProssima(4)", {7920, 4680, 1695, 615}),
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

}  // namespace

PannelloFrazioni::PannelloFrazioni(QWidget* genitore)
    : PannelloEsercizio(TipoEsercizio::Frazioni, Controlli, genitore) {
    txtFrac = TrovaSerie<QLineEdit, 4>(this, "txtFrac");
    lblOperatore = TrovaSerie<QLabel, 23>(this, "lblOperatore");
    lblParentesi = TrovaSerie<QLabel, 27>(this, "lblParentesi");
    lblF_Esp23 = Trova<QLabel>(this, QStringLiteral("lblF_Esp(23)"));

    const auto segni = TrovaSerie<QLabel, 25>(this, "lblSegno");
    const auto numeratori = TrovaSerie<QLabel, 25>(this, "lblF_Num");
    const auto denominatori = TrovaSerie<QLabel, 25>(this, "lblF_Denom");
    const auto barre = TrovaSerie<QFrame, 5>(this, "Line2");
    for (std::size_t k = 1; k <= 4; ++k) {
        const std::size_t indice = k == 4 ? 24 : k;
        FrazioneScritta& f = frazioni[k];
        f.segno = segni[k == 4 ? 24 : 20 + k];
        f.numeratore = numeratori[indice];
        f.barra = barre[k];
        f.denominatore = denominatori[indice];
        f.postoSegno = f.segno->geometry();
        f.postoNumeratore = f.numeratore->geometry();
        f.postoBarra = f.barra->geometry();
        f.postoDenominatore = f.denominatore->geometry();
    }
    for (QFrame* barra : barre) {
        barra->setLineWidth(2);
    }
    for (const char* filo : {"Line3(0)", "Line3(1)"}) {
        Trova<QFrame>(this, QString::fromLatin1(filo))->setFrameShape(QFrame::VLine);
    }

    // The boxes of the numerator and the denominator take the widest expected number
    // whole; the bar of the answer covers them.
    QFrame* barraRisposta = barre[0];
    QRect barra = barraRisposta->geometry();
    for (QLineEdit* campo : {txtFrac[0], txtFrac[1]}) {
        campo->setGeometry(AlmenoLargo(campo->geometry(), LarghezzaPerTesto(campo, CifreRisposta)));
        barra.setLeft(std::min(barra.left(), campo->geometry().left()));
        barra.setRight(std::max(barra.right(), campo->geometry().right()));
    }
    barraRisposta->setGeometry(barra);

    for (const char* didascalia : {"Label1(0)", "Label1(1)"}) {
        ContieniDidascalia(Trova<QLabel>(this, QString::fromLatin1(didascalia)));
    }

    SuTasto(txtFrac[3], RegolaSegno);
    carattereSbagliato_ = RisultatoSbagliato()->font();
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

void PannelloFrazioni::CreaDomanda(const StatoPartita& stato) {
    domanda_ = CreaProblemiFrazioni(stato.SegnoPer);

    for (QLineEdit* campo : txtFrac) {
        if (campo) {
            campo->clear();
        }
    }
    frazioni[4].segno->hide();
    MostraFrazione(frazioni[4], false);
    for (QLabel* parentesi : lblParentesi) {
        if (parentesi) {
            parentesi->hide();
        }
    }
    lblF_Esp23->clear();
    lblF_Esp23->hide();
    for (std::size_t k = 1; k <= 3; ++k) {
        FrazioneScritta& f = frazioni[k];
        Scrivi(f, QString(), QString(), QString());
        f.segno->hide();
        MostraFrazione(f, false);
    }
    lblOperatore[21]->hide();
    lblOperatore[22]->hide();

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
        QLabel* operatore = lblOperatore[20 + i];
        operatore->setText(domanda_.operatori[i]);
        operatore->setVisible(!domanda_.operatori[i].isEmpty());
    }
    for (std::size_t j = 1; j < domanda_.parentesi.size(); ++j) {
        if (lblParentesi[20 + j]) {
            lblParentesi[20 + j]->setVisible(domanda_.parentesi[j]);
        }
    }
    if (!domanda_.esponenteMostrato.isEmpty()) {
        lblF_Esp23->setText(domanda_.esponenteMostrato);
        lblF_Esp23->show();
    }

    txtFrac[3]->show();
    Scrivi(frazioni[4], domanda_.segnoAtteso, domanda_.numeratoreAtteso,
           domanda_.denominatoreAtteso);
    DescriviDomanda(LetturaFrazioni(domanda_));
}

Esito PannelloFrazioni::Verifica() {
    return VerificaFrazioni(domanda_, txtFrac[3]->text(), txtFrac[0]->text(), txtFrac[1]->text());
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

void PannelloFrazioni::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    PannelloEsercizio::MostraEsito(esito, servizi);
    if (!esito.Giusta()) {
        ScriviVerdettoSbagliato(esito.motivo);
        frazioni[4].segno->show();
        MostraFrazione(frazioni[4], true);
    }
}

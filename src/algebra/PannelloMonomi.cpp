#include "algebra/PannelloMonomi.h"
#include "algebra/DomandeMonomi.h"
#include "algebra/SoluzioneDomandaMonomi.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <vector>

#include "algebra/LetturaMonomi.h"
#include "layout/Tasti.h"

namespace {

enum Chiave : int {
    SegnoPosto,  // indice: the place k, 1..8
    CoefficientePosto,
    LetteraPosto,  // indice: 10 k + the letter
    EsponentePosto,
    EsponenteParentesi,  // indice 14 and 24: after the brackets 2 and 4
    ParentesiMonomi,     // indice 1..8
    OperatoreMonomi,     // indice 1..3
    DomandaMonomi_,
    SuggerimentoSegno,  // the hint and its pointers
    CasellaGriglia,     // indice: the box 1..40
    Cornice,
};

using enum TipoControllo;
using enum Allineamento;

constexpr QRgb Arancio = Rgb(255, 224, 192);
constexpr QRgb GialloPallido = Rgb(255, 255, 192);
constexpr QRgb BluScuro = Rgb(0, 0, 192);

// The question row and the solution row are written as on paper: signs, coefficients
// and letters on one line, exponents smaller and raised. The solution row is a little
// smaller, so that four terms of four letters with four-digit coefficients fit.
constexpr Carattere Principale{"MS Sans Serif", 13.5, true};
constexpr Carattere Apice{"MS Sans Serif", 9.75, true};
constexpr Carattere CarattereParentesi{"MS Sans Serif", 27};
constexpr Carattere PrincipaleSoluzione{"MS Sans Serif", 12, true};
constexpr Carattere ApiceSoluzione{"MS Sans Serif", 8.25, true};

// Where the rows stand, in 1/1440 inch: the left margin, the line the question is
// written on, and the line of the solution inside its frame.
constexpr int Margine = 240;
constexpr int LineaDomanda = 1260;
constexpr int LineaSoluzione = 720;
constexpr Posto PostoFrame = {120, 3600, 9760, 1140};

// The answer grid. Each answer monomial is 2310 wide, the next one starts 2430 further
// on. Inside it: the sign box, the coefficient box (four digits whole), then the four
// letters 330 apart, each with its exponent box raised above its right half.
constexpr int SinistraGriglia = 120;
constexpr int PassoMonomio = 2430;
constexpr int AltoEsponente = 1920;
constexpr int AltoCasella = 2160;
constexpr int AltezzaCasella = 345;
constexpr int AltezzaEsponente = 240;
constexpr Posto CasellaSegnoRel = {0, 0, 255, 0};
constexpr Posto CasellaCoeffRel = {285, 0, 540, 0};
constexpr int PrimaLettera = 855;
constexpr int PassoLettera = 330;
constexpr int LarghezzaLettera = 255;
constexpr int ScartoEsponente = 180;
constexpr int LarghezzaEsponente = 285;

constexpr Carattere CarattereSegno{"MS Sans Serif", 9.75, true};
constexpr Carattere CarattereCoeff{"MS Sans Serif", 9, true};
constexpr Carattere CarattereLettera{"MS Sans Serif", 9.75, true};
constexpr Carattere CarattereEsponente{"MS Sans Serif", 7.5, true};

constexpr int SinistraMonomio(int j) {
    return SinistraGriglia + (j - 1) * PassoMonomio;
}
constexpr int SinistraLettera(int j, int n) {
    return SinistraMonomio(j) + PrimaLettera + (n - 1) * PassoLettera;
}

// The labels of one display place, placed at first anywhere; the row is laid out
// once its texts are known.
void RighePosto(int k, int lettere, Carattere principale, Carattere apice,
                std::vector<RigaControllo>& righe) {
    righe.push_back({.nome = "lblMonSegno",
                     .indice = k,
                     .carattere = principale,
                     .opzioni = Nascosto,
                     .chiave = SegnoPosto});
    righe.push_back({.nome = "lblMonCoeff",
                     .indice = k,
                     .carattere = principale,
                     .opzioni = Nascosto,
                     .chiave = CoefficientePosto});
    for (int j = 1; j <= lettere; ++j) {
        righe.push_back({.nome = "lblMon",
                         .indice = 10 * k + j,
                         .carattere = principale,
                         .opzioni = Nascosto,
                         .chiave = LetteraPosto});
        righe.push_back({.nome = "lblMonEsp",
                         .indice = 10 * k + j,
                         .carattere = apice,
                         .opzioni = Nascosto,
                         .chiave = EsponentePosto});
    }
}

std::vector<RigaControllo> RigheDelPannello() {
    std::vector<RigaControllo> righe = {
        RigaRisposteEsatte("lblPunteggio(10)", 240, 60),
        RigaRisposteErrate("lblPunteggio(11)", 5160, 60),
        RigaIstruzione("lblIstruzione", 5, {Margine, 480, 9520, 300}),
    };
    const auto domanda = RigheRipetute(4, [](int g, std::vector<RigaControllo>& r) {
        RighePosto(g + 1, 3, Principale, Apice, r);
    });
    righe.insert(righe.end(), domanda.begin(), domanda.end());
    for (int i = 1; i <= 8; ++i) {
        righe.push_back({.nome = "lblMonParentesi",
                         .indice = i,
                         .testo = i % 2 == 1 ? "(" : ")",
                         .carattere = CarattereParentesi,
                         .opzioni = Nascosto,
                         .chiave = ParentesiMonomi});
    }
    for (int i = 1; i <= 3; ++i) {
        righe.push_back({.nome = "lblMonOperatore",
                         .indice = i,
                         .carattere = Principale,
                         .opzioni = Nascosto,
                         .chiave = OperatoreMonomi});
    }
    for (int i : {14, 24}) {
        righe.push_back({.nome = "lblMonEsp",
                         .indice = i,
                         .carattere = Apice,
                         .opzioni = Nascosto,
                         .chiave = EsponenteParentesi});
    }
    const RigaControllo altre[] = {
        {.nome = "lblMonDomanda",
         .posto = {Margine, 1560, 9520, 345},
         .testo = "Label3",
         .colore = BluScuro,
         .carattere = {"MS Sans Serif", 12, true},
         .opzioni = Nascosto,
         .chiave = DomandaMonomi_},
        {.nome = "Label1(2)",
         .posto = {SinistraGriglia, 2805, 2400, 255},
         .testo = "Inserire segno  + o -",
         .chiave = SuggerimentoSegno},
        // Pointers from the hint up to the sign boxes of the first two answer monomials.
        {.nome = "Line3(2)",
         .tipo = Linea,
         .posto = {SinistraGriglia + 112, AltoCasella + AltezzaCasella, 30, 300},
         .chiave = SuggerimentoSegno},
        {.nome = "Line3(3)",
         .tipo = Linea,
         .posto = {SinistraMonomio(2) + 112, AltoCasella + AltezzaCasella, 30, 300},
         .opzioni = Nascosto,
         .chiave = SuggerimentoSegno},
        RigaVerdetto("lblRisultato(10)", Verdetto::Giusto, {2640, 2520, 5160, 900}, "CORRETTO"),
        RigaVerdetto("lblRisultato(11)", Verdetto::Sbagliato, {2640, 2520, 5160, 900}),
        {.nome = "FrameMonomi",
         .tipo = Riquadro,
         .posto = PostoFrame,
         .opzioni = Bordo | Nascosto,
         .chiave = Cornice},
    };
    righe.insert(righe.end(), std::begin(altre), std::end(altre));

    // The grid in its tab order: per answer monomial the sign, the coefficient, then each
    // letter followed by its exponent.
    const auto griglia = RigheRipetute(MonomiGriglia, [](int g, std::vector<RigaControllo>& r) {
        const int j = g + 1;
        const int sinistra = SinistraMonomio(j);
        r.push_back({.nome = "txtMonRisultato",
                     .indice = CasellaSegno(j),
                     .tipo = Testo,
                     .posto = {sinistra + CasellaSegnoRel.left, AltoCasella, CasellaSegnoRel.width,
                               AltezzaCasella},
                     .sfondo = Arancio,
                     .carattere = CarattereSegno,
                     .allineamento = Centro,
                     .opzioni = Nascosto,
                     .chiave = CasellaGriglia});
        r.push_back({.nome = "txtMonRisultato",
                     .indice = CasellaCoefficiente(j),
                     .tipo = Testo,
                     .posto = {sinistra + CasellaCoeffRel.left, AltoCasella, CasellaCoeffRel.width,
                               AltezzaCasella},
                     .sfondo = GialloPallido,
                     .carattere = CarattereCoeff,
                     .allineamento = Centro,
                     .opzioni = Nascosto,
                     .chiave = CasellaGriglia});
        for (int n = 1; n <= LettereGriglia; ++n) {
            const int lettera = SinistraLettera(j, n);
            r.push_back({.nome = "txtMonRisultato",
                         .indice = CasellaLettera(j, n),
                         .tipo = Testo,
                         .posto = {lettera, AltoCasella, LarghezzaLettera, AltezzaCasella},
                         .sfondo = GialloPallido,
                         .carattere = CarattereLettera,
                         .allineamento = Centro,
                         .opzioni = Nascosto,
                         .chiave = CasellaGriglia});
            r.push_back({.nome = "txtMonRisultato",
                         .indice = CasellaEsponente(j, n),
                         .tipo = Testo,
                         .posto = {lettera + ScartoEsponente, AltoEsponente, LarghezzaEsponente,
                                   AltezzaEsponente},
                         .sfondo = GialloPallido,
                         .carattere = CarattereEsponente,
                         .allineamento = Centro,
                         .opzioni = Nascosto,
                         .chiave = CasellaGriglia});
        }
    });
    righe.insert(righe.end(), griglia.begin(), griglia.end());
    righe.push_back(RigaConferma("cmdConferma(5)", {8280, 2640, 1215, 615}));
    righe.push_back(RigaProssima("cmdProssima(5)", {7920, 2640, 1695, 615}));
    righe.push_back(RigaSuggerimento("cmdSuggerimento(5)", {7920, 3315, 1695, 615}));
    // Under the solution's frame: between the grid and the frame there is no room.
    righe.push_back(RigaComeSiFa("cmdComeSiFa(5)", {7920, 4860, 1695, 615}));
    return righe;
}

const std::vector<RigaControllo>& Righe() {
    static const std::vector<RigaControllo> righe = RigheDelPannello();
    return righe;
}

std::vector<RigaControllo> RigheSoluzione() {
    return RigheRipetute(SoluzioneMonomi::NumeroPosti, [](int g, std::vector<RigaControllo>& r) {
        RighePosto(SoluzioneMonomi::PrimoPosto + g, 4, PrincipaleSoluzione, ApiceSoluzione, r);
    });
}

EffettoTasto RegolaDellaCasella(RuoloCasella ruolo, int codice) {
    const TastoGriglia tasto = FiltroTastoMonomi(ruolo, codice);
    return {.scarta = tasto.scarta,
            .svuota = tasto.svuota,
            .carattere = tasto.carattere,
            .tab = tasto.tab};
}

// How a label of a written row sits against the line.
enum class Quota {
    Linea,      // sign, coefficient, letter, operator: on the line
    Esponente,  // raised beside the letter before it
    Parentesi,  // a tall bracket, centred on the letters
    Potenza,    // the exponent of a bracket, raised to the bracket's top
};

struct Pezzo {
    QLabel* etichetta;
    Quota quota;
    int spazio;  // pixels before it, when something stands before it; a null label
                 // only keeps its room for what follows
};

// Writes the shown labels one after the other from the left edge on the line (pixels),
// each as wide as its text. Returns where the row ends.
int ImpaginaRiga(const std::vector<Pezzo>& pezzi, int sinistra, int linea,
                 const QFontMetrics& principale) {
    int x = sinistra;
    bool primo = true;
    // The room before a label is the widest asked since the last label shown, so that
    // a hidden sign still keeps two terms apart.
    int spazio = 0;
    const int centro = linea - principale.ascent() * 2 / 5;
    int altoParentesi = centro;
    for (const Pezzo& pezzo : pezzi) {
        QLabel* etichetta = pezzo.etichetta;
        spazio = std::max(spazio, pezzo.spazio);
        if (!etichetta || !Visibile(etichetta) || etichetta->text().isEmpty()) {
            continue;
        }
        etichetta->adjustSize();
        const QFontMetrics metrica(etichetta->font());
        if (!primo) {
            x += spazio;
        }
        primo = false;
        spazio = 0;
        int alto = 0;
        switch (pezzo.quota) {
            case Quota::Linea:
                alto = linea - metrica.ascent();
                break;
            case Quota::Esponente:
                alto = linea - principale.ascent() * 11 / 20 - metrica.ascent();
                break;
            case Quota::Parentesi:
                alto = centro - etichetta->height() / 2;
                altoParentesi = alto;
                break;
            case Quota::Potenza:
                alto = altoParentesi - metrica.descent();
                break;
        }
        etichetta->move(x, alto);
        x += etichetta->width();
    }
    return x;
}

// A sign stands apart from the term before it, and close to a bracket opened before it.
void AggiungiPosto(std::vector<Pezzo>& pezzi, const PostoScritto& posto, int spazioSegno) {
    pezzi.push_back({posto.segno, Quota::Linea, spazioSegno});
    pezzi.push_back({posto.coefficiente, Quota::Linea, 1});
    for (std::size_t j = 0; j < posto.lettere.size(); ++j) {
        pezzi.push_back({posto.lettere[j], Quota::Linea, 1});
        pezzi.push_back({posto.esponenti[j], Quota::Esponente, 0});
    }
}

// The width a box gives its text: inside its frame, its text margins and the two
// pixels the line keeps on either side.
int SpazioTesto(const QLineEdit* casella) {
    QStyleOptionFrame opzione;
    opzione.initFrom(casella);
    opzione.rect = casella->rect();
    opzione.lineWidth = casella->hasFrame() ? casella->style()->pixelMetric(
                                                  QStyle::PM_DefaultFrameWidth, &opzione, casella)
                                            : 0;
    const QRect contenuto =
        casella->style()->subElementRect(QStyle::SE_LineEditContents, &opzione, casella);
    const QMargins margini = casella->textMargins();
    return contenuto.width() - margini.left() - margini.right() - 4;
}

// The widest number a box must show whole: four digits of a coefficient (a cube goes up
// to 8000), two of an exponent (up to 25). Where the system's face for the font is
// wider than the one the grid was drawn for, the box takes a smaller size of it.
void AdattaCarattere(QLineEdit* casella, const QString& campione) {
    QFont carattere = casella->font();
    while (QFontMetrics(carattere).horizontalAdvance(campione) > SpazioTesto(casella) &&
           carattere.pointSizeF() > 5) {
        carattere.setPointSizeF(carattere.pointSizeF() - 0.25);
        casella->setFont(carattere);
    }
}

void MostraTesto(QLabel* etichetta, const QString& testo) {
    etichetta->setText(testo);
    etichetta->setVisible(!testo.isEmpty());
}

}  // namespace

PannelloMonomi::PannelloMonomi(QWidget* genitore)
    : PannelloEsercizio(DescrittoreMonomi, Righe(), genitore) {
    FrameMonomi = Controlli().Di<QFrame>(Cornice);
    const ControlliCostruiti soluzione = CostruisciControlli(FrameMonomi, RigheSoluzione());
    // The pointers from the hint run upwards.
    suggerimentoSegno_ = Controlli().Tutti<QWidget>(SuggerimentoSegno);
    for (QWidget* controllo : suggerimentoSegno_) {
        if (auto* linea = qobject_cast<QFrame*>(controllo)) {
            linea->setFrameShape(QFrame::VLine);
        }
    }

    for (const ControlliCostruiti* costruiti : {&Controlli(), &soluzione}) {
        for (const auto& [k, segno] : costruiti->ConIndici<QLabel>(SegnoPosto)) {
            Posto(k).segno = segno;
        }
        for (const auto& [k, coefficiente] : costruiti->ConIndici<QLabel>(CoefficientePosto)) {
            Posto(k).coefficiente = coefficiente;
        }
        for (const auto& [l, lettera] : costruiti->ConIndici<QLabel>(LetteraPosto)) {
            Posto(l / 10).lettere.push_back(lettera);
        }
        for (const auto& [l, esponente] : costruiti->ConIndici<QLabel>(EsponentePosto)) {
            Posto(l / 10).esponenti.push_back(esponente);
        }
    }
    const auto caselle = Controlli().ConIndici<QLineEdit>(CasellaGriglia);
    for (const auto& [i, casella] : caselle) {
        txtMonRisultato[static_cast<std::size_t>(i)] = casella;
    }
    lblMonParentesi = Controlli().Tutti<QLabel>(ParentesiMonomi);
    lblMonOperatore = Controlli().Tutti<QLabel>(OperatoreMonomi);
    lblEspParentesi = Controlli().Tutti<QLabel>(EsponenteParentesi);
    lblMonDomanda = Controlli().Di<QLabel>(DomandaMonomi_);

    for (int i = 1; i <= NumeroCaselle; ++i) {
        QLineEdit* casella = txtMonRisultato[static_cast<std::size_t>(i)];
        casella->setAccessibleName(NomeCasella(i));
        const RuoloCasella ruolo = RuoloDellaCasella(i);
        // The hint points at the sign boxes of the first two answer monomials.
        if (ruolo == RuoloCasella::Segno && i <= CasellaSegno(2)) {
            IstruzioneCampo(casella, qobject_cast<QLabel*>(suggerimentoSegno_.front())->text());
        }
        SuTasto(casella, [ruolo](int codice) { return RegolaDellaCasella(ruolo, codice); });
        // A degree is the one box shown: Enter confirms it, as in every kind with one
        // typed number.
        if (i == CasellaCoefficiente(4)) {
            SuInvio(
                casella, [this] { ConfermaSeAperta(); }, [this] { return domanda_.domandaGrado; });
        }
        if (ruolo == RuoloCasella::Coefficiente) {
            AdattaCarattere(casella, QStringLiteral("8888"));
        } else if (ruolo == RuoloCasella::Esponente) {
            AdattaCarattere(casella, QStringLiteral("88"));
        }
    }
}

// Each text written into a box tells the screen readers its cursor moved, and a reader
// that is sent more than a few dozen such news at once drops what else came with them,
// the announcement of the question among it: a box that holds its text already is left
// alone.
namespace {
void ScriviCasella(QLineEdit* casella, const QString& testo) {
    if (casella->text() != testo) {
        casella->setText(testo);
    }
}
}  // namespace

PostoScritto& PannelloMonomi::Posto(int k) {
    return posti_[static_cast<std::size_t>(k - 1)];
}

void PannelloMonomi::Pulisci() {
    ApriDomanda();
    lblMonDomanda->hide();
    for (const PostoScritto& posto : posti_) {
        for (QLabel* etichetta : {posto.segno, posto.coefficiente}) {
            etichetta->clear();
            etichetta->hide();
        }
        for (const auto* serie : {&posto.lettere, &posto.esponenti}) {
            for (QLabel* etichetta : *serie) {
                etichetta->clear();
                etichetta->hide();
            }
        }
    }
    for (QLabel* parentesi : lblMonParentesi) {
        parentesi->hide();
    }
    for (const auto* serie : {&lblMonOperatore, &lblEspParentesi}) {
        for (QLabel* etichetta : *serie) {
            etichetta->clear();
            etichetta->hide();
        }
    }
    for (int i = 1; i <= NumeroCaselle; ++i) {
        QLineEdit* casella = txtMonRisultato[static_cast<std::size_t>(i)];
        ScriviCasella(casella, QString());
        casella->hide();
    }
    FrameMonomi->hide();
}

void PannelloMonomi::CreaDomanda(ServiziCiclo& servizi) {
    Mostra(CreaProblemiMonomi(servizi.Casuale(), sottotipo_, servizi.Stato().SegnoPer));
}

void PannelloMonomi::MostraDomanda(const DomandaRegistrata& domanda) {
    Mostra(RegistroDi<RegistroMonomi>::Valida(domanda));
}

std::optional<DomandaRegistrata> PannelloMonomi::DomandaInCorso() const {
    // Until the menu has chosen a sub-kind the panel holds no question.
    if (domanda_.TipoMonomio < SottotipoMonomi::Somma ||
        domanda_.TipoMonomio > SottotipoMonomi::Cubo) {
        return std::nullopt;
    }
    return RegistroDi<RegistroMonomi>::Registra(domanda_.TipoMonomio, domanda_);
}

void PannelloMonomi::Mostra(const DomandaMonomi& domanda) {
    domanda_ = domanda;
    Pulisci();
    ScriviDomanda();
}

void PannelloMonomi::ScriviDomanda() {
    const DomandaMonomi& d = domanda_;
    for (int k = 1; k <= 8; ++k) {
        const PostoMonomio& posto = d.Posto(k);
        PostoScritto& scritto = Posto(k);
        // A degree is a number, not a term: it shows without a sign.
        const bool grado = d.domandaGrado && k >= SoluzioneMonomi::PrimoPosto;
        MostraTesto(scritto.segno, grado ? QString() : posto.segno);
        MostraTesto(scritto.coefficiente, posto.coefficiente);
        for (int j = 1; j <= LettereDelPosto(k); ++j) {
            const auto l = static_cast<std::size_t>(j - 1);
            const QString& lettera = posto.lettere[static_cast<std::size_t>(j)];
            MostraTesto(scritto.lettere[l], lettera);
            scritto.esponenti[l]->setText(posto.esponenti[static_cast<std::size_t>(j)]);
            scritto.esponenti[l]->setVisible(!lettera.isEmpty());
        }
    }
    for (std::size_t i = 0; i < lblMonParentesi.size(); ++i) {
        lblMonParentesi[i]->setVisible(d.parentesi[i + 1]);
    }
    for (std::size_t i = 0; i < lblMonOperatore.size(); ++i) {
        MostraTesto(lblMonOperatore[i], d.operatori[i + 1]);
    }
    MostraTesto(lblEspParentesi[0], d.esponenteParentesi1);
    MostraTesto(lblEspParentesi[1], d.esponenteParentesi2);
    if (!d.testoDomanda.isEmpty()) {
        MostraTesto(lblMonDomanda, d.testoDomanda);
    }

    const GrigliaMonomi griglia = GrigliaDellaDomanda(d);
    MonomiVisControlliSoluzione(d.monomiRisposta, d.lettereRisposta);
    for (int i = 1; i <= NumeroCaselle; ++i) {
        QLineEdit* casella = txtMonRisultato[static_cast<std::size_t>(i)];
        ScriviCasella(casella, griglia.Testo(i));
        if (griglia.Visibile(i)) {
            casella->show();
        }
    }
    if (d.domandaGrado) {
        // The sign hint has nothing to point at in a degree question, and stays away
        // for the rest of the run.
        for (QWidget* controllo : suggerimentoSegno_) {
            controllo->hide();
        }
        txtMonRisultato[CasellaCoefficiente(4)]->setFocus(Qt::OtherFocusReason);
    }
    ImpaginaDomanda();
    ImpaginaSoluzione();
    Istruzione()->setText(d.istruzione);
    DescriviDomanda(LetturaMonomi(d));
}

void PannelloMonomi::MonomiVisControlliSoluzione(int monomi, int lettere) {
    const auto mostrate = CaselleMostrate(monomi, lettere);
    for (int i = 1; i <= NumeroCaselle; ++i) {
        if (mostrate[static_cast<std::size_t>(i)]) {
            txtMonRisultato[static_cast<std::size_t>(i)]->show();
        }
    }
}

void PannelloMonomi::ImpaginaDomanda() {
    std::vector<Pezzo> pezzi;
    for (int k = 1; k <= 4; ++k) {
        const auto apre = static_cast<std::size_t>(2 * k - 1);
        pezzi.push_back({lblMonParentesi[apre - 1], Quota::Parentesi, 6});
        const bool aperta = domanda_.parentesi[apre];
        AggiungiPosto(pezzi, Posto(k), aperta ? 1 : 6);
        pezzi.push_back({lblMonParentesi[apre], Quota::Parentesi, 1});
        if (k <= 2) {
            pezzi.push_back({lblEspParentesi[static_cast<std::size_t>(k - 1)], Quota::Potenza, 0});
        }
        if (k <= 3) {
            pezzi.push_back({lblMonOperatore[static_cast<std::size_t>(k - 1)], Quota::Linea, 6});
        }
    }
    const QFontMetrics principale(Posto(1).coefficiente->font());
    ImpaginaRiga(pezzi, Twip(Margine), Twip(LineaDomanda), principale);
}

void PannelloMonomi::ImpaginaSoluzione() {
    std::vector<Pezzo> pezzi;
    for (int k = SoluzioneMonomi::PrimoPosto; k <= 8; ++k) {
        AggiungiPosto(pezzi, Posto(k), 6);
        // Terms apart from each other, as the signs between them are read.
        pezzi.push_back({nullptr, Quota::Linea, 10});
    }
    const QFontMetrics principale(Posto(SoluzioneMonomi::PrimoPosto).coefficiente->font());
    ImpaginaRiga(pezzi, Twip(Margine - PostoFrame.left), Twip(LineaSoluzione), principale);
}

GrigliaMonomi PannelloMonomi::Griglia() const {
    GrigliaMonomi griglia;
    for (int i = 1; i <= NumeroCaselle; ++i) {
        const QLineEdit* casella = txtMonRisultato[static_cast<std::size_t>(i)];
        griglia.Testo(i) = casella->text();
        griglia.visibili[static_cast<std::size_t>(i)] = Visibile(casella);
    }
    return griglia;
}

Esito PannelloMonomi::Verifica() {
    return RegistroMonomi::Verifica(domanda_, {CampiDellaGriglia(Griglia()), {}});
}

CampiRisposta PannelloMonomi::CampiDellaRisposta() const {
    CampiRisposta campi;
    for (const int casella : CaselleInOrdine()) {
        campi.campi.push_back(txtMonRisultato[static_cast<std::size_t>(casella)]);
    }
    return campi;
}

QString PannelloMonomi::RispostaData() const {
    // A degree is a number: the sign the grid keeps beside it is no part of the answer.
    if (domanda_.domandaGrado) {
        return Griglia().Testo(CasellaCoefficiente(MonomiGriglia)).trimmed();
    }
    return LetturaGriglia(Griglia());
}

QString PannelloMonomi::RispostaCarta() const {
    return CartaDellaGriglia(Griglia(), domanda_.domandaGrado);
}

QString PannelloMonomi::RispostaAttesa(const Esito&) const {
    return ::LetturaSoluzione(domanda_.soluzione);
}

void PannelloMonomi::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    PannelloEsercizio::MostraEsito(esito, servizi);
    if (!esito.Giusta()) {
        FrameMonomi->show();
    }
}

void PannelloMonomi::ProssimaDomanda(ServiziCiclo& servizi) {
    // An open question has nothing to move on from: only "Prossima domanda" of an
    // answered one draws the next.
    if (Conferma() && Visibile(Conferma())) {
        return;
    }
    PannelloEsercizio::ProssimaDomanda(servizi);
}

QString PannelloMonomi::NomeEsercizio() const {
    return NomeSottotipoMonomi(domanda_.TipoMonomio);
}

QString PannelloMonomi::FineComplimento() const {
    return FineComplimentoMonomi(domanda_.TipoMonomio);
}

SoluzioneSuRichiesta PannelloMonomi::SoluzioneDomanda() const {
    // Asked at the verdict: the grid holds the pupil's answer.
    return [domanda = domanda_, griglia = Griglia()] {
        return SoluzioneDomandaMonomi(domanda, griglia);
    };
}

namespace {

using namespace SottotipoMonomi;

constexpr VoceTipo VociMonomi[] = {
    {.nome = "mnuMonGradoRel",
     .testo = "Grado relativo di un monomio",
     .sottotipo = GradoRelativo,
     .avviso = "Inizio esercizio sul grado relativo di un monomio."},
    {.nome = "mnuMonGradAssol",
     .testo = "Grado assoluto di un monomio",
     .sottotipo = GradoAssoluto,
     .avviso = "Inizio esercizio sul grado assoluto di un monomio."},
    {.nome = "mnuMonSomma",
     .testo = "Somma di monomi",
     .sottotipo = Somma,
     .avviso = "Inizio esercizio sulla somma di monomi."},
    {.nome = "mnuMonProdotti",
     .testo = "Prodotto di monomi",
     .sottotipo = Prodotto,
     .avviso = "Inizio esercizio sul prodotto di monomi."},
    {.nome = "mnuDivisioni", .testo = "Divisione di monomi", .sottotipo = Divisione},
    {.nome = "mnuMonElevamento",
     .testo = "Elevamento a potenza",
     .sottotipo = Potenza,
     .avviso = "Inizio esercizio sull'elevamento a potenza di un monomio."},
    {.nome = "mnuMonProdPolinomi",
     .testo = "Prodotto di polinomi",
     .sottotipo = ProdottoPolinomi,
     .avviso = "Inizio esercizio sul prodotto di polinomi."},
    {.nome = "mnuMon_M_C_m",
     .testo = "m.c.m. di monomi",
     .sottotipo = McmMonomi,
     .avviso = "Inizio esercizio sul m.c.m. dei monomi."},
    {.nome = "mnuMon_M_C_D",
     .testo = "M.C.D. di monomi",
     .sottotipo = McdMonomi,
     .avviso = "Inizio esercizio sul M.C.D. dei monomi."},
    {.nome = "mnuMonProdNotevoli",
     .testo = "Prodotti notevoli",
     .sottotipo = ProdottiNotevoli,
     .avviso = "Inizio esercizio sui prodotti notevoli."},
    {.nome = "mnuMonQuadrato",
     .testo = "Quadrato di binomio",
     .sottotipo = Quadrato,
     .avviso = "Inizio esercizio sul quadrato di un binomio."},
    {.nome = "mnuMonCubo",
     .testo = "Cubo di binomio",
     .sottotipo = Cubo,
     .avviso = "Inizio esercizio sul cubo di un binomio."},
};

}  // namespace

// The monomial panel names the sub-kind in progress itself: the row has no names.
constexpr DescrittoreTipo DescrittoreMonomi{
    .info = {TipoEsercizio::Monomi, "", "", DidascaliaSbagliato::DiProgetto},
    .chiave = "monomi",
    .nomeMenu = "mnuMonomi",
    .testoMenu = "Esercizi su monomi e polinomi",
    .voci = VociMonomi,
    .creaPannello = [](QWidget* genitore) -> PannelloEsercizio* {
        return new PannelloMonomi(genitore);
    },
    .servizi = &ServiziMonomi,
};

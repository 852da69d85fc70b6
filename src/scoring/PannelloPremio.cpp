/*
 * Builds two widgets from constant tables of rows: the panel that presents one award and the
 * column that gathers the cups already won. Each constructor hands its table to
 * CostruisciControlli and then fetches the finished controls by key, so the keys are the only link
 * between a row and a member pointer. Mostra fills the award panel and stores both the text to be
 * spoken and the kind to return to; AnnunciaPremio and the click on "CONTINUA" use those stored
 * values later. Aggiungi works from the state after the award and only reveals pictures that were
 * built hidden.
 */
#include "scoring/PannelloPremio.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "layout/Annuncio.h"
#include "layout/Attesa.h"
#include "layout/Colori.h"
#include "layout/Righe.h"

namespace {

// Both enums start at 0, so a key has a meaning only within its own table. A key may be shared:
// the three pictures of the award panel all carry ImmagineCoppa and are fetched together with
// Tutti, while a control that is alone under its key is fetched with Di.
enum ChiavePremio : int { ImmagineCoppa, NomeCoppa, Complimento, BottoneContinua };
enum ChiaveColonna : int { CoppaMondo, ContoMondo, SuperCoppa, ContoSuper, CoppaOro };

using enum TipoControllo;
using enum Allineamento;
constexpr Carattere SansGrassetto24{"MS Sans Serif", 24, true};
constexpr Carattere SansGrassetto18{"MS Sans Serif", 18, true};
constexpr Carattere SansGrassetto975{"MS Sans Serif", 9.75, true};
constexpr QRgb Rosso = RossoVivo;
constexpr QRgb BluScuro = Rgb(0, 0, 192);
constexpr QRgb Bianco = Rgb(255, 255, 255);

// The three pictures lie on the same spot and only the first starts visible. Mostra chooses among
// them by position, so their order must stay gold cup, Super Coppa, Coppa del Mondo. The texts of
// the two labels are only starting values, which Mostra replaces.
constexpr RigaControllo ControlliPremio[] = {
    {.nome = "imCoppa(0)",
     .tipo = Immagine,
     .posto = {3240, 120, 3045, 3975},
     .testo = ":/coppa-oro.svg",
     .chiave = ImmagineCoppa},
    {.nome = "imCoppa(1)",
     .tipo = Immagine,
     .posto = {3240, 120, 3045, 3975},
     .testo = ":/super-coppa.svg",
     .opzioni = Nascosto,
     .chiave = ImmagineCoppa},
    {.nome = "imCoppa(2)",
     .tipo = Immagine,
     .posto = {3240, 120, 3045, 3975},
     .testo = ":/coppa-mondo.svg",
     .opzioni = Nascosto,
     .chiave = ImmagineCoppa},
    {.nome = "lblNomeCoppa",
     .tipo = Etichetta,
     .posto = {840, 4200, 8415, 615},
     .testo = "C O N G R A T U L A Z I O N I",
     .colore = Rosso,
     .carattere = SansGrassetto24,
     .allineamento = Centro,
     .chiave = NomeCoppa},
    {.nome = "lblCommendation",
     .tipo = Etichetta,
     .posto = {360, 4800, 9135, 855},
     .testo = "Hai fatto 10 esercizi consecutivi correttamente.",
     .colore = Rosso,
     .carattere = SansGrassetto18,
     .allineamento = Centro,
     .opzioni = ACapo,
     .chiave = Complimento},
    {.nome = "cmdContinua",
     .tipo = Pulsante,
     .posto = {2280, 5640, 5295, 495},
     .testo = "CONTINUA",
     .sfondo = Rgb(192, 255, 192),
     .chiave = BottoneContinua},
};

constexpr RigaControllo ControlliColonna[] = {
    {.nome = "imCup(10)",
     .tipo = Immagine,
     .posto = {240, 240, 1095, 1215},
     .testo = ":/coppa-mondo.svg",
     .opzioni = Nascosto,
     .suggerimento = "Coppa del Mondo",
     .chiave = CoppaMondo},
    {.nome = "lblSumWCup",
     .tipo = Etichetta,
     .posto = {1440, 1200, 135, 255},
     .colore = BluScuro,
     .sfondo = Bianco,
     .carattere = SansGrassetto975,
     .chiave = ContoMondo},
    {.nome = "imCup(11)",
     .tipo = Immagine,
     .posto = {280, 1800, 1095, 1215},
     .testo = ":/super-coppa.svg",
     .opzioni = Nascosto,
     .suggerimento = "SuperCoppa",
     .chiave = SuperCoppa},
    {.nome = "lblNumSCup",
     .tipo = Etichetta,
     .posto = {1440, 2640, 135, 255},
     .colore = BluScuro,
     .sfondo = Bianco,
     .carattere = SansGrassetto975,
     .chiave = ContoSuper},
    {.nome = "Line4", .tipo = Linea, .posto = {0, 3120, 1680, 15}},
    {.nome = "imCup(0)",
     .tipo = Immagine,
     .posto = {120, 3240, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto,
     .chiave = CoppaOro},
    {.nome = "imCup(1)",
     .tipo = Immagine,
     .posto = {960, 3240, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto,
     .chiave = CoppaOro},
    {.nome = "imCup(2)",
     .tipo = Immagine,
     .posto = {120, 3960, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto,
     .chiave = CoppaOro},
    {.nome = "imCup(3)",
     .tipo = Immagine,
     .posto = {960, 3960, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto,
     .chiave = CoppaOro},
    {.nome = "imCup(4)",
     .tipo = Immagine,
     .posto = {120, 4680, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto,
     .chiave = CoppaOro},
    {.nome = "imCup(5)",
     .tipo = Immagine,
     .posto = {960, 4680, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto,
     .chiave = CoppaOro},
    {.nome = "imCup(6)",
     .tipo = Immagine,
     .posto = {120, 5400, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto,
     .chiave = CoppaOro},
    {.nome = "imCup(7)",
     .tipo = Immagine,
     .posto = {960, 5400, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto,
     .chiave = CoppaOro},
};

// Gives the panel a fixed background taken from a role of the application's palette. The colour is
// copied once into the Window role, so a later change of the application's palette does not reach
// it.
void Sfondo(QWidget* pannello, QPalette::ColorRole ruolo) {
    QPalette tavolozza = pannello->palette();
    tavolozza.setColor(QPalette::Window, QApplication::palette().color(ruolo));
    pannello->setPalette(tavolozza);
    // A plain child widget does not paint its own background by default; without this the colour
    // set above would not show.
    pannello->setAutoFillBackground(true);
}

// The count beside a special cup; a number of two or more digits widens the label
// to the left so that it is shown whole.
void ScriviConteggio(QLabel* etichetta, int conteggio) {
    // With wrapping on, the size hint could describe a narrower, taller label; on one line it
    // gives the full width of the number. The text must be set before the hint is read.
    etichetta->setWordWrap(false);
    etichetta->setText(QString::number(conteggio));
    const int larghezza = std::max(Twip(135), etichetta->sizeHint().width());
    // QRect::right() is left + width - 1, hence the + 1 below. A label at x 96 and 9 wide has its
    // right at 104; widened to 16 it moves to 104 - 16 + 1 = 89 and still ends at 104. Since the
    // right edge never moves, repeated calls don't make the label drift.
    const int destra = etichetta->geometry().right();
    etichetta->setGeometry(destra - larghezza + 1, etichetta->y(), larghezza, etichetta->height());
}

}  // namespace

PannelloPremio::PannelloPremio(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("Pct(0)"));
    // The system's active-border colour; Qt has no such role, and the classic border
    // colour is the face colour of the buttons.
    Sfondo(this, QPalette::Button);
    const ControlliCostruiti controlli = CostruisciControlli(this, ControlliPremio);
    imCoppa_ = controlli.Tutti<QWidget>(ImmagineCoppa);
    lblNomeCoppa_ = controlli.Di<QLabel>(NomeCoppa);
    lblCommendation_ = controlli.Di<QLabel>(Complimento);
    cmdContinua_ = controlli.Di<QPushButton>(BottoneContinua);
    annunciatore_ = new Annunciatore(this);
    // A click while FinestraOccupata() holds is dropped, not kept for later. The lambda captures
    // the panel and not the value, so it sends the kind given to the latest Mostra, or Tabelline
    // if there has been none.
    connect(cmdContinua_, &QPushButton::clicked, this, [this] {
        if (!FinestraOccupata()) {
            emit Continua(ritorno_);
        }
    });
}

// Only prepares the contents: it neither shows the panel nor speaks. It has to run before
// AnnunciaPremio, which reads the text composed here.
void PannelloPremio::Mostra(Premio premio, const QString& complimento, TipoEsercizio ritorno) {
    // Positions follow the picture rows of ControlliPremio. Premio::Nessuno shares 0 with the gold
    // cup, so some picture is shown whatever the award.
    const std::size_t mostrata = premio == Premio::SuperCoppa      ? 1
                                 : premio == Premio::CoppaDelMondo ? 2
                                                                   : 0;
    // Every picture is set each time, so the one left from the previous award is hidden again.
    for (std::size_t i = 0; i < imCoppa_.size(); ++i) {
        imCoppa_[i]->setVisible(i == mostrata);
    }
    const QString titolo =
        premio == Premio::SuperCoppa      ? QStringLiteral("Hai conquistato la Super Coppa")
        : premio == Premio::CoppaDelMondo ? QStringLiteral("Sei Campione del Mondo!!")
                                          : QStringLiteral("C O N G R A T U L A Z I O N I !!!");
    lblNomeCoppa_->setText(titolo);
    lblCommendation_->setText(complimento);
    ritorno_ = ritorno;
    // The spaced letters of the gold cup's title would be spelt out one by one.
    const QString parlato = premio == Premio::CoppaOro || premio == Premio::Nessuno
                                ? QStringLiteral("CONGRATULAZIONI!!!")
                                : titolo;
    // Kept for later because the announcement waits until the panel is in front. A gold cup with
    // the compliment "Bravo" gives "CONGRATULAZIONI!!! Bravo".
    annuncio_ = parlato + QLatin1Char(' ') + complimento;
}

void PannelloPremio::AnnunciaPremio() {
    annunciatore_->Annuncia(annuncio_);
}

void PannelloPremio::FuocoSuContinua() {
    cmdContinua_->setFocus(Qt::OtherFocusReason);
}

ColonnaCoppe::ColonnaCoppe(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("pictureCups"));
    Sfondo(this, QPalette::Base);
    const ControlliCostruiti controlli = CostruisciControlli(this, ControlliColonna);
    imCupMondo_ = controlli.Di<QWidget>(CoppaMondo);
    lblSumWCup_ = controlli.Di<QLabel>(ContoMondo);
    imCupSuper_ = controlli.Di<QWidget>(SuperCoppa);
    lblNumSCup_ = controlli.Di<QLabel>(ContoSuper);
    imCupOro_ = controlli.Tutti<QWidget>(CoppaOro);
    // A child hidden explicitly stays hidden when its parent is shown, so the column takes no part
    // in the window until the first call of Aggiungi.
    hide();
}

// A special cup has one picture; from the second on, its count stands beside it.
void ColonnaCoppe::MostraCoppaSpeciale(QWidget* immagine, QLabel* etichetta, int conteggio) {
    immagine->show();
    // With a count of 1 the picture says enough and the label stays blank; the first number ever
    // written is normally 2.
    if (conteggio > 1) {
        ScriviConteggio(etichetta, conteggio);
    }
}

// The state must already include this award: the counts are read as they stand, and the gold cup's
// position is derived from its count. An award passed with the earlier state would reveal the
// wrong place.
void ColonnaCoppe::Aggiungi(Premio premio, const StatoPartita& statoDopo) {
    show();
    switch (premio) {
        case Premio::SuperCoppa:
            MostraCoppaSpeciale(imCupSuper_, lblNumSCup_, statoDopo.SuperCoppe);
            break;
        case Premio::CoppaDelMondo:
            MostraCoppaSpeciale(imCupMondo_, lblSumWCup_, statoDopo.CoppeDelMondo);
            break;
        case Premio::CoppaOro:
            // The third gold cup (CoppeOro 3) reveals position 2, which is imCup(2). The vector
            // holds eight pictures and is indexed unchecked, so this test is what keeps the
            // position between 0 and 7.
            if (CoppaOroConImmagine(statoDopo)) {
                imCupOro_[static_cast<std::size_t>(statoDopo.CoppeOro - 1)]->show();
            }
            break;
        case Premio::Nessuno:
            break;
    }
}

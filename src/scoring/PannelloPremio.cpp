#include "scoring/PannelloPremio.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "layout/Disposizione.h"
#include "scoring/TabellaTipi.h"

namespace {

using enum TipoControllo;
using enum Allineamento;
constexpr Carattere SansGrassetto24{"MS Sans Serif", 24, true};
constexpr Carattere SansGrassetto18{"MS Sans Serif", 18, true};
constexpr Carattere SansGrassetto975{"MS Sans Serif", 9.75, true};
constexpr QRgb Rosso = Rgb(255, 0, 0);
constexpr QRgb BluScuro = Rgb(0, 0, 192);
constexpr QRgb Bianco = Rgb(255, 255, 255);

constexpr RigaControllo ControlliPremio[] = {
    {.nome = "imCoppa(0)",
     .tipo = Immagine,
     .posto = {3240, 120, 3045, 3975},
     .testo = ":/coppa-oro.svg"},
    {.nome = "imCoppa(1)",
     .tipo = Immagine,
     .posto = {3240, 120, 3045, 3975},
     .testo = ":/super-coppa.svg",
     .opzioni = Nascosto},
    {.nome = "imCoppa(2)",
     .tipo = Immagine,
     .posto = {3240, 120, 3045, 3975},
     .testo = ":/coppa-mondo.svg",
     .opzioni = Nascosto},
    {.nome = "lblNomeCoppa",
     .tipo = Etichetta,
     .posto = {840, 4200, 8415, 615},
     .testo = "C O N G R A T U L A Z I O N I",
     .colore = Rosso,
     .carattere = SansGrassetto24,
     .allineamento = Centro},
    {.nome = "lblCommendation",
     .tipo = Etichetta,
     .posto = {360, 4800, 9135, 855},
     .testo = "Hai fatto 10 esercizi consecutivi correttamente.",
     .colore = Rosso,
     .carattere = SansGrassetto18,
     .allineamento = Centro,
     .opzioni = ACapo},
    {.nome = "cmdContinua",
     .tipo = Pulsante,
     .posto = {2280, 5640, 5295, 495},
     .testo = "CONTINUA",
     .sfondo = Rgb(192, 255, 192)},
};

constexpr RigaControllo ControlliColonna[] = {
    {.nome = "imCup(10)",
     .tipo = Immagine,
     .posto = {240, 240, 1095, 1215},
     .testo = ":/coppa-mondo.svg",
     .opzioni = Nascosto,
     .suggerimento = "Coppa del Mondo"},
    {.nome = "lblSumWCup",
     .tipo = Etichetta,
     .posto = {1440, 1200, 135, 255},
     .colore = BluScuro,
     .sfondo = Bianco,
     .carattere = SansGrassetto975},
    {.nome = "imCup(11)",
     .tipo = Immagine,
     .posto = {280, 1800, 1095, 1215},
     .testo = ":/super-coppa.svg",
     .opzioni = Nascosto,
     .suggerimento = "SuperCoppa"},
    {.nome = "lblNumSCup",
     .tipo = Etichetta,
     .posto = {1440, 2640, 135, 255},
     .colore = BluScuro,
     .sfondo = Bianco,
     .carattere = SansGrassetto975},
    {.nome = "Line4", .tipo = Linea, .posto = {0, 3120, 1680, 15}},
    {.nome = "imCup(0)",
     .tipo = Immagine,
     .posto = {120, 3240, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto},
    {.nome = "imCup(1)",
     .tipo = Immagine,
     .posto = {960, 3240, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto},
    {.nome = "imCup(2)",
     .tipo = Immagine,
     .posto = {120, 3960, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto},
    {.nome = "imCup(3)",
     .tipo = Immagine,
     .posto = {960, 3960, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto},
    {.nome = "imCup(4)",
     .tipo = Immagine,
     .posto = {120, 4680, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto},
    {.nome = "imCup(5)",
     .tipo = Immagine,
     .posto = {960, 4680, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto},
    {.nome = "imCup(6)",
     .tipo = Immagine,
     .posto = {120, 5400, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto},
    {.nome = "imCup(7)",
     .tipo = Immagine,
     .posto = {960, 5400, 615, 735},
     .testo = ":/coppa-oro.svg",
     .opzioni = Nascosto},
};

const char* const NomeRitorno = "PannelloRitorno";

void Sfondo(QWidget* pannello, QPalette::ColorRole ruolo) {
    QPalette tavolozza = pannello->palette();
    tavolozza.setColor(QPalette::Window, QApplication::palette().color(ruolo));
    pannello->setPalette(tavolozza);
    pannello->setAutoFillBackground(true);
}

// The count beside a special cup; a number of two or more digits widens the label
// to the left so that it is shown whole.
void ScriviConteggio(QLabel* etichetta, int conteggio) {
    etichetta->setWordWrap(false);
    etichetta->setText(QString::number(conteggio));
    const int larghezza = std::max(Twip(135), etichetta->sizeHint().width());
    const int destra = etichetta->geometry().right();
    etichetta->setGeometry(destra - larghezza + 1, etichetta->y(), larghezza, etichetta->height());
}

}  // namespace

PannelloPremio::PannelloPremio(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("Pct(0)"));
    // The system's active-border colour; Qt has no such role, and the classic border
    // colour is the face colour of the buttons.
    Sfondo(this, QPalette::Button);
    CostruisciControlli(this, ControlliPremio);
    connect(Trova<QPushButton>(this, QStringLiteral("cmdContinua")), &QPushButton::clicked, this,
            [this] {
                hide();
                emit Continua(PannelloRitorno());
            });
}

void PannelloPremio::Mostra(Premio premio, const QString& complimento, int pannelloRitorno) {
    const int mostrata = premio == Premio::SuperCoppa ? 1 : premio == Premio::CoppaDelMondo ? 2 : 0;
    for (int i = 0; i < 3; ++i) {
        Trova<QWidget>(this, NomeControllo("imCoppa", i))->setVisible(i == mostrata);
    }
    const QString titolo =
        premio == Premio::SuperCoppa      ? QStringLiteral("Hai conquistato la Super Coppa")
        : premio == Premio::CoppaDelMondo ? QStringLiteral("Sei Campione del Mondo!!")
                                          : QStringLiteral("C O N G R A T U L A Z I O N I !!!");
    Trova<QLabel>(this, QStringLiteral("lblNomeCoppa"))->setText(titolo);
    Trova<QLabel>(this, QStringLiteral("lblCommendation"))->setText(complimento);
    setProperty(NomeRitorno, QString::number(pannelloRitorno));
    show();
    raise();
}

void PannelloPremio::FuocoSuContinua() {
    Trova<QPushButton>(this, QStringLiteral("cmdContinua"))->setFocus(Qt::OtherFocusReason);
}

int PannelloPremio::PannelloRitorno() const {
    return qRound(property(NomeRitorno).toString().toDouble());
}

ColonnaCoppe::ColonnaCoppe(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("pictureCups"));
    Sfondo(this, QPalette::Base);
    CostruisciControlli(this, ControlliColonna);
    hide();
}

// A special cup has one picture; from the second on, its count stands beside it.
void ColonnaCoppe::MostraCoppaSpeciale(const QString& immagine, const QString& etichetta,
                                       int conteggio) {
    Trova<QWidget>(this, immagine)->show();
    if (conteggio > 1) {
        ScriviConteggio(Trova<QLabel>(this, etichetta), conteggio);
    }
}

void ColonnaCoppe::Aggiungi(Premio premio, const StatoPartita& statoDopo) {
    show();
    switch (premio) {
        case Premio::SuperCoppa:
            MostraCoppaSpeciale(QStringLiteral("imCup(11)"), QStringLiteral("lblNumSCup"),
                                statoDopo.SuperCoppe);
            break;
        case Premio::CoppaDelMondo:
            MostraCoppaSpeciale(QStringLiteral("imCup(10)"), QStringLiteral("lblSumWCup"),
                                statoDopo.CoppeDelMondo);
            break;
        case Premio::CoppaOro:
            if (CoppaOroConImmagine(statoDopo)) {
                Trova<QWidget>(this, NomeControllo("imCup", statoDopo.CoppeOro - 1))->show();
            }
            break;
        case Premio::Nessuno:
            break;
    }
}

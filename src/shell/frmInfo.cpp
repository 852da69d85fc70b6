/*
 * Builds a small about window of fixed size from a constant table of labels, and paints a gradient
 * with a faint badge behind them. The rows that the code needs again carry a key, by which the
 * constructor gets their labels back.
 */
#include "shell/frmInfo.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include "layout/Colori.h"
#include "layout/Righe.h"
#include "shell/Versione.h"

namespace {

// Each key ties a row of the table below to the label fetched with it in the constructor; a row
// without further use needs none.
enum Chiave : int { Titolo, Versione };

using enum TipoControllo;
using enum Allineamento;

constexpr RigaControllo Controlli[] = {
    {.nome = "Label1",
     .tipo = Etichetta,
     .posto = {120, 120, 3975, 975},
     .testo = "Orbeda",
     .colore = VerdeGiusto,
     .carattere = {"Times New Roman", 20.25, true},
     .allineamento = Centro,
     .chiave = Titolo},
    {.nome = "lblVersione",
     .tipo = Etichetta,
     .posto = {1080, 1200, 1935, 375},
     .carattere = {"MS Sans Serif", 12, true},
     .allineamento = Centro,
     .chiave = Versione},
    {.nome = "lblCrediti(0)",
     .tipo = Etichetta,
     .posto = {240, 1800, 4095, 300},
     .testo = "Esercizi di aritmetica e di algebra",
     .carattere = {"MS Sans Serif", 9.75},
     .allineamento = Centro},
    {.nome = "lblCrediti(1)",
     .tipo = Etichetta,
     .posto = {240, 2160, 4095, 300},
     .testo = "per la scuola secondaria di primo grado",
     .carattere = {"MS Sans Serif", 9.75},
     .allineamento = Centro},
};

}  // namespace

frmInfo::frmInfo(QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Informazioni"));
    const ControlliCostruiti controlli = CostruisciControlli(this, Controlli);
    titolo_ = controlli.Di<QLabel>(Titolo);
    versione_ = controlli.Di<QLabel>(Versione);
    // The row in the table has no text because the version is put together here, from constants
    // kept elsewhere.
    versione_->setText(QStringLiteral("Ver. %1.%2").arg(VersioneMinore).arg(Revisione));
    setFixedSize(Twip(4725), Twip(2910));
}

// Qt paints a widget before its children, so the labels come out on top of this background.
void frmInfo::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    QLinearGradient sfumatura(0, 0, 0, height());
    sfumatura.setColorAt(0, QColor(255, 255, 224));
    sfumatura.setColorAt(1, QColor(200, 230, 255));
    pittore.fillRect(rect(), sfumatura);
    // The program's badge, faint, behind the texts.
    QSvgRenderer stemma(QStringLiteral(":/orbeda.svg"));
    // Set after the gradient, which must stay opaque; from here on only the badge is drawn.
    pittore.setOpacity(0.15);
    // The badge is a square of two thirds of the height, 8 pixels from the right and bottom edges:
    // at a height of 194 its side is 129 and its top at 57.
    const int lato = height() * 2 / 3;
    stemma.render(&pittore, QRectF(width() - lato - 8, height() - lato - 8, lato, lato));
}

/*
 * Draws a horizontal bar chart of right and wrong answers, on screen or compact for paper. Each
 * entry is a row of two bars, solid for right and hatched for wrong, below a legend. All lengths
 * come from Misure, which scales them from the font, so AltezzaGrafico and DisegnaGrafico agree as
 * long as they get the same font metrics and the same compact flag. MassimoGrafico gives the value
 * that fills the full bar length, and the widget ties the three together for the screen.
 */
#include "shell/GraficoRiepilogo.h"

#include <QPainter>
#include <algorithm>

namespace {

const QColor VerdeEsatte(0, 128, 0);
const QColor RossoErrate(192, 0, 0);

// The measures of the chart, as fractions of the font's height.
// On paper the chart is compact: thin bars, their numbers beside them in a smaller type.
struct Misure {
    // Members are initialised in the order they are declared, and riga reads barra and traBarre,
    // so these must stay declared before it. With a font 20 high the full chart has bars of 19, a
    // gap of 3 and rows of 2 * 19 + 3 + 9 = 50; the compact one has bars of 10, a gap of 1.6 and
    // rows of 26.6.
    Misure(const QFontMetricsF& metriche, bool compatto)
        : testo(metriche.height()),
          barra(testo * (compatto ? 0.5 : 0.95)),
          traBarre(testo * (compatto ? 0.08 : 0.15)),
          riga(2 * barra + traBarre + testo * (compatto ? 0.25 : 0.45)),
          legenda(testo * (compatto ? 1.2 : 1.7)),
          margine(testo * 0.4),
          compatto(compatto) {}
    qreal testo, barra, traBarre, riga, legenda, margine;
    bool compatto;
};

enum class Riempimento { Pieno, Tratteggio };

// A bar, or a legend's swatch: solid, or white with diagonal strokes at a spacing that
// follows the font rather than the device, so that paper shows the same hatching as
// the screen.
void DisegnaBarra(QPainter& pittore, const QRectF& barra, Riempimento riempimento,
                  const QColor& colore, qreal passo) {
    // Without this a count of zero would still show the outline, as a vertical stroke.
    if (barra.width() <= 0) {
        return;
    }
    pittore.save();
    if (riempimento == Riempimento::Pieno) {
        pittore.fillRect(barra, colore);
    } else {
        pittore.fillRect(barra, Qt::white);
        pittore.save();
        // The strokes run past both ends of the bar and are cut here. The clip is intersected with
        // the one already set, and the inner restore drops it before the outline is drawn, which
        // would otherwise lose its outer half.
        pittore.setClipRect(barra, Qt::IntersectClip);
        pittore.setPen(QPen(colore, passo * 0.3));
        // Each stroke rises at 45 degrees, moving right by the bar's height, so the first starts
        // one height to the left for the hatching to reach the top left corner.
        for (qreal x = barra.left() - barra.height(); x < barra.right(); x += passo) {
            pittore.drawLine(QPointF(x, barra.bottom()), QPointF(x + barra.height(), barra.top()));
        }
        pittore.restore();
    }
    pittore.setPen(QPen(colore.darker(130), passo * 0.15));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRect(barra);
    pittore.restore();
}

// The number of a bar on a white box with a black frame: at the end of the bar inside
// it when it fits, just after it otherwise.
void ScriviNumero(QPainter& pittore, const QRectF& barra, int numero, const Misure& misure) {
    const QString testo = QString::number(numero);
    if (misure.compatto) {
        pittore.save();
        QFont piccolo = pittore.font();
        piccolo.setPointSizeF(piccolo.pointSizeF() * 0.8);
        pittore.setFont(piccolo);
        pittore.setPen(Qt::black);
        // A compact bar is thinner than its number, so the text is centred in a box three bars
        // high around it: for a font 20 high, 30 against a text of about 16.
        pittore.drawText(QRectF(barra.right() + misure.margine, barra.top() - misure.barra,
                                misure.testo * 4, misure.barra * 3),
                         Qt::AlignLeft | Qt::AlignVCenter, testo);
        pittore.restore();
        return;
    }
    const qreal larghezza = pittore.fontMetrics().horizontalAdvance(testo) + misure.margine * 2;
    const qreal alto = barra.top() + misure.barra * 0.08;
    const QSizeF lato(larghezza, misure.barra * 0.84);
    // With a font 20 high the margin is 8; a number 10 wide needs a box of 26, which goes inside a
    // bar of at least 42 and otherwise starts 8 after its end.
    const bool dentro = barra.width() >= larghezza + misure.margine * 2;
    const QRectF riquadro(dentro ? QPointF(barra.right() - larghezza - misure.margine, alto)
                                 : QPointF(barra.right() + misure.margine, alto),
                          lato);
    pittore.save();
    pittore.setPen(QPen(Qt::black, misure.testo * 0.05));
    pittore.setBrush(Qt::white);
    pittore.drawRect(riquadro);
    pittore.drawText(riquadro, Qt::AlignCenter, testo);
    pittore.restore();
}

void DisegnaLegenda(QPainter& pittore, const QRectF& area, const Misure& misure) {
    qreal x = area.left();
    // Centres the swatch in the legend's band: for a font 20 high, (34 - 19) / 2 = 7.5 from the
    // top.
    const qreal y = area.top() + (misure.legenda - misure.barra) / 2;
    for (const auto& [riempimento, colore, testo] :
         {std::tuple{Riempimento::Pieno, VerdeEsatte, QStringLiteral("Risposte esatte")},
          std::tuple{Riempimento::Tratteggio, RossoErrate, QStringLiteral("Risposte errate")}}) {
        const QRectF campione(x, y, misure.testo * 2, misure.barra);
        DisegnaBarra(pittore, campione, riempimento, colore, misure.testo * 0.45);
        x = campione.right() + misure.margine;
        const qreal larghezza = pittore.fontMetrics().horizontalAdvance(testo);
        // The caption as tall as its text, beside a swatch that may be thinner.
        pittore.drawText(QRectF(x, campione.center().y() - misure.testo / 2,
                                larghezza + misure.margine, misure.testo),
                         Qt::AlignLeft | Qt::AlignVCenter, testo);
        x += larghezza + misure.testo * 1.5;
    }
}

}  // namespace

qreal AltezzaGrafico(const QFontMetricsF& metriche, int voci, bool compatto) {
    // For three entries and a font 20 high, 34 + 3 * 50 = 184; compact, 24 + 3 * 26.6 = 103.8.
    const Misure misure(metriche, compatto);
    return misure.legenda + misure.riga * voci;
}

int MassimoGrafico(std::span<const BarreGrafico> barre) {
    // Starting from 1 keeps DisegnaGrafico from dividing by zero when there are no entries or all
    // counts are zero.
    int massimo = 1;
    for (const BarreGrafico& barra : barre) {
        massimo = std::max({massimo, barra.esatte, barra.errate});
    }
    return massimo;
}

void DisegnaGrafico(QPainter& pittore, const QRectF& area, std::span<const BarreGrafico> barre,
                    int massimo, bool compatto) {
    // Measured for the painter's device, since a printer's resolution gives the same font other
    // sizes than the screen's.
    const QFontMetricsF metriche(pittore.font(), pittore.device());
    const Misure misure(metriche, compatto);
    pittore.save();
    pittore.setPen(Qt::black);
    DisegnaLegenda(pittore, area, misure);

    // The names take up to two fifths of the width; the bars the rest, but room for a
    // number after the longest.
    const qreal larghezzaNomi = area.width() * 0.4;
    const qreal inizioBarre = area.left() + larghezzaNomi + misure.margine;
    // A number's box outside its bar takes three margins besides the text, one before it and two
    // within; the fourth keeps it off the edge.
    const qreal spazioNumero =
        metriche.horizontalAdvance(QString::number(massimo)) + misure.margine * 4;
    // In a very narrow area the remainder could be negative and turn the bars backwards.
    const qreal lunghezza = std::max<qreal>(area.right() - inizioBarre - spazioNumero, 1);
    qreal y = area.top() + misure.legenda;
    for (const BarreGrafico& voce : barre) {
        const QRectF nome(area.left(), y, larghezzaNomi, 2 * misure.barra + misure.traBarre);
        pittore.setPen(Qt::black);
        // Compact, the name keeps to one line.
        if (misure.compatto) {
            pittore.drawText(nome, Qt::AlignRight | Qt::AlignVCenter,
                             metriche.elidedText(voce.nome, Qt::ElideMiddle, larghezzaNomi));
        } else {
            // Cut to twice the column's width, the name wraps onto about two lines, which is what
            // the height of the two bars has room for.
            pittore.drawText(nome, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
                             metriche.elidedText(voce.nome, Qt::ElideRight, larghezzaNomi * 2));
        }
        // massimo must be at least 1 and no less than any count, or the bar overruns its space.
        // With a length of 300 and a maximum of 20, 15 right answers give 225.
        const QRectF esatte(inizioBarre, y, lunghezza * voce.esatte / massimo, misure.barra);
        const QRectF errate(inizioBarre, y + misure.barra + misure.traBarre,
                            lunghezza * voce.errate / massimo, misure.barra);
        DisegnaBarra(pittore, esatte, Riempimento::Pieno, VerdeEsatte, misure.testo * 0.45);
        DisegnaBarra(pittore, errate, Riempimento::Tratteggio, RossoErrate, misure.testo * 0.45);
        ScriviNumero(pittore, esatte, voce.esatte, misure);
        ScriviNumero(pittore, errate, voce.errate, misure);
        y += misure.riga;
    }
    // The axis the bars start from.
    pittore.setPen(QPen(Qt::black, misure.testo * 0.08));
    // After the loop y is one row past the last, so a row is taken off before going down to the
    // foot of that row's second bar.
    pittore.drawLine(QPointF(inizioBarre, area.top() + misure.legenda - misure.margine),
                     QPointF(inizioBarre, y - misure.riga + 2 * misure.barra + misure.traBarre));
    pittore.restore();
}

GraficoRiepilogo::GraficoRiepilogo(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("graficoRiepilogo"));
    setBackgroundRole(QPalette::Base);
    // paintEvent paints no background of its own and relies on this fill.
    setAutoFillBackground(true);
}

void GraficoRiepilogo::Mostra(std::vector<BarreGrafico> barre) {
    barre_ = std::move(barre);
    // The height wanted depends on the number of entries, so the layout must ask for it again; a
    // repaint alone would keep the old size.
    updateGeometry();
    update();
}

QSize GraficoRiepilogo::sizeHint() const {
    const QFontMetricsF metriche(font());
    const int margine = metriche.height();
    // The margin of one font height on every side must match the one paintEvent takes off, or the
    // last row would not fit.
    return {
        40 * static_cast<int>(metriche.averageCharWidth()) + 2 * margine,
        static_cast<int>(AltezzaGrafico(metriche, static_cast<int>(barre_.size()))) + 2 * margine};
}

QSize GraficoRiepilogo::minimumSizeHint() const {
    // The width may halve because bars and names adapt to it; the height may not, since rows have
    // a fixed height.
    return {sizeHint().width() / 2, sizeHint().height()};
}

void GraficoRiepilogo::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    const int margine = fontMetrics().height();
    DisegnaGrafico(pittore, QRectF(rect()).adjusted(margine, margine, -margine, -margine), barre_,
                   MassimoGrafico(barre_));
}

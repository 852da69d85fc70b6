#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QWidget>
#include <span>
#include <vector>

#include "shell/TestiRiepilogo.h"

class QPainter;

// The bar chart of the summary: for every kind its name, a bar of right answers filled
// solid and a bar of wrong answers hatched, each with its number written on it, and
// the legend above. It reads in black and white as well as in colour. Every size
// follows the painter's font, so that the chart is the same on screen and on paper.

// The height of the chart of that many kinds, in the painter's units.
// Compact, as on paper: thin bars, their numbers beside them.
qreal AltezzaGrafico(const QFontMetricsF& metriche, int voci, bool compatto = false);
// Draws the chart in the rectangle, the bars measured against massimo answers.
void DisegnaGrafico(QPainter& pittore, const QRectF& area, std::span<const BarreGrafico> barre,
                    int massimo, bool compatto = false);
// The longest bar of the chart.
int MassimoGrafico(std::span<const BarreGrafico> barre);

// The chart on screen, as tall as its kinds need.
class GraficoRiepilogo : public QWidget {
    Q_OBJECT
  public:
    explicit GraficoRiepilogo(QWidget* genitore = nullptr);

    void Mostra(std::vector<BarreGrafico> barre);
    const std::vector<BarreGrafico>& Barre() const { return barre_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::vector<BarreGrafico> barre_;
};

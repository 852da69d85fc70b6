/*
 * Draws an SVG resource stretched over the whole widget, loading it again at each paint.
 */
#include "layout/Immagine.h"

#include <QPainter>
#include <QSvgRenderer>

Immagine::Immagine(const QString& risorsa, QWidget* genitore)
    : QWidget(genitore), risorsa_(risorsa) {}

void Immagine::paintEvent(QPaintEvent*) {
    QSvgRenderer disegno(risorsa_);
    // A picture that cannot be loaded leaves the widget unpainted.
    if (!disegno.isValid()) {
        return;
    }
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    disegno.setAspectRatioMode(Qt::IgnoreAspectRatio);
    disegno.render(&pittore, QRectF(rect()));
}

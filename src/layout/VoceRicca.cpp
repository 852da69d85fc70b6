/*
 * Paints an item in two passes on one painter: the style draws all but the text, emptied
 * beforehand in the function's own copy of the option, then the document's layout draws the text
 * from the item's corner.
 */
#include "layout/VoceRicca.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QStyle>

void DisegnaVoceRicca(QPainter* pittore, QStyleOptionViewItem voce, QTextDocument& documento,
                      qreal dentro) {
    voce.text.clear();
    const QStyle* stile = voce.widget ? voce.widget->style() : QApplication::style();
    stile->drawControl(QStyle::CE_ItemViewItem, &voce, pittore, voce.widget);
    QAbstractTextDocumentLayout::PaintContext contesto;
    contesto.palette = voce.palette;
    const bool scelta = voce.state & QStyle::State_Selected;
    contesto.palette.setColor(
        QPalette::Text, voce.palette.color(scelta ? QPalette::HighlightedText : QPalette::Text));
    pittore->save();
    pittore->translate(voce.rect.topLeft() + QPointF(dentro, 0));
    // Set after the translation, so it starts at -dentro to cover the item's whole rectangle.
    pittore->setClipRect(QRectF(QPointF(-dentro, 0), voce.rect.size()));
    documento.documentLayout()->draw(pittore, contesto);
    pittore->restore();
}

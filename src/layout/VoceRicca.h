#pragma once

#include <QStyleOptionViewItem>
#include <QTextDocument>

class QPainter;

// Draws an item of a list or a table as the style draws it (background, selection,
// focus), and over it the item's rich text, already laid out in the document, moved
// right by `dentro`, in the colour of a selected item when it is selected.
void DisegnaVoceRicca(QPainter* pittore, QStyleOptionViewItem voce, QTextDocument& documento,
                      qreal dentro = 0);

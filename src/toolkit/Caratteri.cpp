/*
 * Reads text by whole characters instead of UTF-16 units. CarattereIn decodes one character,
 * Invisibile judges its code, and SenzaInvisibiliAiLati uses both to walk inwards from each end.
 * What it returns is a view into the caller's text, which must outlive it.
 */
#include "toolkit/Caratteri.h"

#include <QChar>

bool Invisibile(char32_t codice) {
    if (QChar::isSpace(codice)) {
        return true;
    }
    const QChar::Category categoria = QChar::category(codice);
    return categoria == QChar::Other_Format || categoria == QChar::Other_Control;
}

CarattereScritto CarattereIn(QStringView testo, qsizetype posizione) {
    const QChar c = testo[posizione];
    if (c.isHighSurrogate() && posizione + 1 < testo.size() &&
        testo[posizione + 1].isLowSurrogate()) {
        return {QChar::surrogateToUcs4(c, testo[posizione + 1]), 2, true};
    }
    // A lone half still counts as one unit, so a caller stepping by unita moves on.
    if (c.isSurrogate()) {
        return {c.unicode(), 1, false};
    }
    return {c.unicode(), 1, c.category() != QChar::Other_Control};
}

QStringView SenzaInvisibiliAiLati(QStringView testo) {
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        const CarattereScritto c = CarattereIn(testo, inizio);
        if (!Invisibile(c.codice)) {
            break;
        }
        inizio += c.unita;
    }
    qsizetype fine = testo.size();
    // The bound is inizio, so three blanks alone, which leave inizio at 3, give an empty view.
    while (fine > inizio) {
        // A pair of surrogates is read from its first half.
        const qsizetype ultimo = fine - 1 > inizio && testo[fine - 1].isLowSurrogate() &&
                                         testo[fine - 2].isHighSurrogate()
                                     ? fine - 2
                                     : fine - 1;
        if (!Invisibile(CarattereIn(testo, ultimo).codice)) {
            break;
        }
        fine = ultimo;
    }
    return testo.sliced(inizio, fine - inizio);
}

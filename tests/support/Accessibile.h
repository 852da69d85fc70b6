#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

// What a screen reader is told of a control, asked through Qt's accessibility
// interface as a screen reader asks it.
inline QString TestoAccessibile(QObject* controllo, QAccessible::Text testo) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    return interfaccia ? interfaccia->text(testo) : QStringLiteral("(nessuna interfaccia)");
}
inline QString DescrizioneAccessibile(QObject* controllo) {
    return TestoAccessibile(controllo, QAccessible::Description);
}
inline QString NomeAccessibile(QObject* controllo) {
    return TestoAccessibile(controllo, QAccessible::Name);
}

// The question as a panel's description reads it: the description without the
// instruction that follows the question. A description that lacks it says so.
inline QString SenzaIstruzione(const QString& descrizione, const QString& istruzione) {
    if (istruzione.isEmpty() || descrizione == istruzione) {
        return istruzione.isEmpty() ? descrizione : QString();
    }
    const QString coda = QStringLiteral(". ") + istruzione;
    return descrizione.endsWith(coda) ? descrizione.chopped(coda.size())
                                      : QStringLiteral("(senza istruzione) ") + descrizione;
}

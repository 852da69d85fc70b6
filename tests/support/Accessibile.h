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

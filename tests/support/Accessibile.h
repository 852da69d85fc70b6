#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTest>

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

// The entry of a menu that holds the action, as a screen reader finds it.
inline QAccessibleInterface* VoceAccessibile(QAction* azione) {
    for (QObject* contenitore : azione->associatedObjects()) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(contenitore);
        for (int i = 0; menu && i < menu->childCount(); ++i) {
            if (menu->child(i)->object() == azione) {
                return menu->child(i);
            }
        }
    }
    return nullptr;
}

// The "press" a screen reader (or a test tool) sends to a button or a menu entry
// through Qt's accessibility interface, whatever stands in front of the window. A
// button answers it with a short animated click: this returns once the click has
// gone out, true when the control did emit it (clicked, triggered).
inline bool PremiDaLettoreDiSchermo(QObject* controllo) {
    auto* azione = qobject_cast<QAction*>(controllo);
    QAccessibleInterface* interfaccia =
        azione ? VoceAccessibile(azione) : QAccessible::queryAccessibleInterface(controllo);
    if (!interfaccia || !interfaccia->actionInterface()) {
        return false;
    }
    bool emesso = false;
    const QMetaObject::Connection connessione =
        azione ? QObject::connect(azione, &QAction::triggered, [&] { emesso = true; })
               : QObject::connect(qobject_cast<QAbstractButton*>(controllo),
                                  &QAbstractButton::clicked, [&] { emesso = true; });
    interfaccia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QDeadlineTimer scadenza(1000);
    while (!emesso && !scadenza.hasExpired()) {
        QTest::qWait(5);
    }
    QObject::disconnect(connessione);
    return emesso;
}

#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <vector>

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

// What a screen reader is told as the program goes on: each notification as it shows,
// read as the reader reads it (its name, and its description after it), and each move
// of the focus. Qt sends a screen reader these only while one listens, and the tests
// have none: the recorder watches the widget events Qt sends them with, and asks Qt's
// accessibility interface what it would say.
class RegistroAccessibile : public QObject {
  public:
    enum class Tipo { Annuncio, Fuoco };
    struct Evento {
        Tipo tipo;
        QObject* oggetto;
        QString detto;
    };

    RegistroAccessibile() { qApp->installEventFilter(this); }
    ~RegistroAccessibile() override { qApp->removeEventFilter(this); }

    // What the notifications said, in order; announcements waiting in the event loop
    // are sent first.
    QStringList Annunci() {
        QCoreApplication::processEvents();
        QStringList annunci;
        for (const Evento& evento : eventi) {
            if (evento.tipo == Tipo::Annuncio) {
                annunci.append(evento.detto);
            }
        }
        return annunci;
    }
    // The place of the last event of the kind; -1 if none came.
    int Ultimo(Tipo tipo) const {
        for (int i = static_cast<int>(eventi.size()) - 1; i >= 0; --i) {
            if (eventi[static_cast<std::size_t>(i)].tipo == tipo) {
                return i;
            }
        }
        return -1;
    }
    void Svuota() {
        QCoreApplication::processEvents();
        eventi.clear();
    }

    std::vector<Evento> eventi;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn) {
            eventi.push_back({Tipo::Fuoco, oggetto, NomeAccessibile(oggetto)});
        } else if (evento->type() == QEvent::Show && oggetto->isWidgetType()) {
            QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(oggetto);
            if (interfaccia && interfaccia->role() == QAccessible::Notification) {
                const QString descrizione = interfaccia->text(QAccessible::Description);
                eventi.push_back({Tipo::Annuncio, oggetto,
                                  descrizione.isEmpty() ? interfaccia->text(QAccessible::Name)
                                                        : interfaccia->text(QAccessible::Name) +
                                                              QStringLiteral(" | ") + descrizione});
            }
        }
        return false;
    }
};

#include "layout/Annuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

// What screen readers are told of an EtichettaAnnuncio.
class AccessibileAnnuncio : public QAccessibleWidget {
  public:
    explicit AccessibileAnnuncio(QLabel* etichetta)
        : QAccessibleWidget(etichetta, QAccessible::Notification) {}

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(tipo);
    }
};

QAccessibleInterface* InterfacciaAnnuncio(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("EtichettaAnnuncio") || classe == QLatin1String("Annunciatore")) {
        if (auto* etichetta = qobject_cast<EtichettaAnnuncio*>(oggetto)) {
            return new AccessibileAnnuncio(etichetta);
        }
    }
    return nullptr;
}

}  // namespace

EtichettaAnnuncio::EtichettaAnnuncio(const QString& testo, QWidget* genitore) : QLabel(genitore) {
    // Qt keeps the accessible interface it makes for a control the first time one is
    // asked for, which setting the text may already do while a screen reader listens:
    // the factory has to be in place before, and the class be this one.
    static const bool installata = [] {
        QAccessible::installFactory(InterfacciaAnnuncio);
        return true;
    }();
    Q_UNUSED(installata);
    setText(testo);
}

namespace {
int ritardo = 300;
}  // namespace

Annunciatore::Annunciatore(QWidget* genitore)
    : EtichettaAnnuncio(QString(), genitore), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("annuncio"));
    // Nothing to see and nothing to click: only screen readers know it is there.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &Annunciatore::Mostra);
}

void Annunciatore::ImpostaRitardo(int millisecondi) {
    ritardo = millisecondi;
}

void Annunciatore::Annuncia(const QString& testo) {
    if (testo.isEmpty()) {
        return;
    }
    inAttesa_ = testo;
    timer_->start(ritardo);
}

void Annunciatore::Mostra() {
    // A notification is read when it shows: hidden and shown again, the same text is
    // read again too.
    hide();
    setText(inAttesa_);
    inAttesa_.clear();
    show();
}

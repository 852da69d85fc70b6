#include "layout/Annuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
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

// How long an announcement waits at least, and at most.
int ritardo = 300;
constexpr int Massimo = 2000;
// How long the screen reader has to have asked nothing for it to be done.
constexpr int Quiete = 150;
constexpr int Passo = 50;

// A screen reader asks the program over D-Bus about what it was told, and Qt hands each
// call to its accessibility bridge through the event loop: while calls come, the reader
// is still busy with the news it got.
class AscoltaLettore : public QObject {
  public:
    AscoltaLettore() {
        ultima_.start();
        qApp->installEventFilter(this);
    }
    // Milliseconds since the reader last asked something.
    qint64 DallUltimaDomanda() const { return ultima_.elapsed(); }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::MetaCall && oggetto->inherits("QDBusVirtualObject")) {
            ultima_.restart();
        }
        return false;
    }

  private:
    QElapsedTimer ultima_;
};

AscoltaLettore& Lettore() {
    static AscoltaLettore* lettore = new AscoltaLettore;
    return *lettore;
}

}  // namespace

Annunciatore::Annunciatore(QWidget* genitore)
    : EtichettaAnnuncio(QString(), genitore), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("annuncio"));
    // Nothing to see and nothing to click: only screen readers know it is there.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    Lettore();
    connect(timer_, &QTimer::timeout, this, [this] {
        // Once the reader has asked about what it was told and then gone quiet, it
        // has caught up; one that never asks is waited for no longer than the most.
        const qint64 attesa = richiesta_.elapsed();
        const bool sentito = Lettore().DallUltimaDomanda() < attesa;
        if (ritardo == 0 || attesa >= Massimo ||
            (attesa >= ritardo && sentito && Lettore().DallUltimaDomanda() >= Quiete)) {
            Mostra();
        }
    });
}

void Annunciatore::ImpostaRitardo(int millisecondi) {
    ritardo = millisecondi;
}

void Annunciatore::Annuncia(const QString& testo) {
    if (testo.isEmpty()) {
        return;
    }
    inAttesa_ = testo;
    richiesta_.start();
    if (ritardo == 0) {
        timer_->setSingleShot(true);
        timer_->start(0);
    } else {
        timer_->setSingleShot(false);
        timer_->start(Passo);
    }
}

void Annunciatore::Mostra() {
    timer_->stop();
    // A notification is read when it shows: hidden and shown again, the same text is
    // read again too.
    hide();
    setText(inAttesa_);
    inAttesa_.clear();
    show();
}

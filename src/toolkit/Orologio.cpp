/*
 * Reads the time of day, a steady counter and a timed wait from the system, behind one shared
 * pointer to the clock in use. OrologioAttuale follows that pointer, and SostituzioneOrologio
 * saves and replaces it, then puts the saved one back when destroyed. Nested substitutions must
 * therefore end in the reverse order of their creation.
 */
#include "toolkit/Orologio.h"

#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <chrono>

namespace {

// Returns the pointer itself by reference so that a substitution can assign to it. Both statics
// are built at the first call, so the system clock exists before anyone asks for it.
Orologio*& OrologioInUso() {
    static OrologioDiSistema sistema;
    static Orologio* attuale = &sistema;
    return attuale;
}

}  // namespace

float OrologioDiSistema::SecondiDallaMezzanotte() {
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

double OrologioDiSistema::IstantePerRimescolare() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString OrologioDiSistema::TestoDataOra() {
    const QDateTime adesso = QDateTime::currentDateTime();
    const QLocale locale;
    return locale.toString(adesso.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(adesso.time(), QLocale::LongFormat).section(QLatin1Char(' '), 0, 0);
}

void OrologioDiSistema::Aspetta(float centesimi) {
    if (centesimi <= 0) {
        return;
    }
    // Rounds to the nearest millisecond: 2.5 hundredths become 25 ms, and 0.04 become 0 ms.
    const auto durata = std::chrono::round<std::chrono::milliseconds>(
        std::chrono::duration<float, std::centi>(centesimi));
    // The event loop runs through the wait and sleeps in the system until the timer
    // fires: nothing spins, and whatever else is due is handled meanwhile.
    QEventLoop attesa;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &attesa, &QEventLoop::quit);
    timer.start(durata);
    attesa.exec();
}

Orologio& OrologioAttuale() {
    return *OrologioInUso();
}

SostituzioneOrologio::SostituzioneOrologio(Orologio& orologio) : precedente_(OrologioInUso()) {
    OrologioInUso() = &orologio;
}

SostituzioneOrologio::~SostituzioneOrologio() {
    OrologioInUso() = precedente_;
}

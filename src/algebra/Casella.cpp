/*
 * Reads and writes the value of a cell that may hold a number, a text or nothing. Texts become
 * numbers through a lenient scan of their leading part, and whole numbers are then rounded and
 * clamped from that result. Unreadable input ends as 0 rather than as an error.
 */
#include "algebra/Casella.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/Numeri.h"

namespace {

// ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool Cifra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whole numbers up to this size are written digit by digit; a double holds them exactly.
constexpr double LimiteCifre = 1e15;

}  // namespace

double NumeroIniziale(const QString& testo) {
    // Blanks go first, so "1 2" reads as 12.
    QString compatto;
    for (const QChar c : testo) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r')) {
            compatto += c;
        }
    }
    // The scan only finds how long the number is; the conversion below takes that prefix. "-3x"
    // stops at i = 2 and reads -3.
    qsizetype i = 0;
    const qsizetype n = compatto.size();
    if (i < n && (compatto[i] == QLatin1Char('+') || compatto[i] == QLatin1Char('-'))) {
        ++i;
    }
    qsizetype cifre = 0;
    while (i < n && Cifra(compatto[i])) {
        ++i;
        ++cifre;
    }
    if (i < n && compatto[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && Cifra(compatto[i])) {
            ++i;
            ++cifre;
        }
    }
    // A lone sign or point has no digits and reads 0, while ".5" has one digit and goes on.
    if (cifre == 0) {
        return 0.0;
    }
    // The exponent counts only when at least one digit follows it: "3e" reads 3.
    if (i < n && (compatto[i] == QLatin1Char('e') || compatto[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (compatto[j] == QLatin1Char('+') || compatto[j] == QLatin1Char('-'))) {
            ++j;
        }
        if (j < n && Cifra(compatto[j])) {
            while (j < n && Cifra(compatto[j])) {
                ++j;
            }
            i = j;
        }
    }
    bool letto = false;
    const double valore = QLocale::c().toDouble(compatto.left(i), &letto);
    // A number too large for a double is no number at all here.
    return letto && std::isfinite(valore) ? valore : 0.0;
}

std::int32_t InteroLimitato(double valore) {
    // NaN would pass through the clamp, and casting it to an integer is undefined.
    if (std::isnan(valore)) {
        return 0;
    }
    constexpr double minimo = std::numeric_limits<std::int32_t>::min();
    constexpr double massimo = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast, which is undefined out of range: 3e9 gives 2147483647. In
    // the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int32_t>(std::nearbyint(std::clamp(valore, minimo, massimo)));
}

QString TestoNumeroLeggibile(double valore) {
    // The size limit also keeps infinity, which equals its own truncation, away from the integer
    // cast.
    if (valore == std::trunc(valore) && std::fabs(valore) < LimiteCifre) {
        return QString::number(static_cast<qint64>(valore));
    }
    return QLocale::c().toString(valore, 'g', QLocale::FloatingPointShortest);
}

double Casella::Numero() const {
    if (const double* numero = std::get_if<double>(&valore_)) {
        return *numero;
    }
    if (const QString* testo = std::get_if<QString>(&valore_)) {
        return NumeroIniziale(*testo);
    }
    return 0.0;
}

std::int32_t Casella::Intero() const {
    return InteroLimitato(Numero());
}

QString Casella::Testo() const {
    if (const QString* testo = std::get_if<QString>(&valore_)) {
        return *testo;
    }
    if (const double* numero = std::get_if<double>(&valore_)) {
        if (*numero == std::trunc(*numero) && std::fabs(*numero) < LimiteCifre) {
            return QString::number(static_cast<qint64>(*numero));
        }
        return Decimale::DaDouble(*numero).Testo();
    }
    return QString();
}

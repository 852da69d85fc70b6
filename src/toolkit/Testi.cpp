/*
 * Draws random numbers and turns numbers and signs into text and back. NumeroCasuale leaves the
 * draw to ValoreCasuale and passes the result to FormatoIngegneristico, so the text describes the
 * very number returned. The random functions keep no state of their own: their draws advance the
 * source handed in, so the order of calls decides which values come out. ValoreDaTesto goes the
 * other way, from typed text to a number.
 */
#include "toolkit/Testi.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "toolkit/Casuale.h"
#include "toolkit/Numeri.h"

namespace {

// A range whose every value is the excluded one would keep the loop drawing for
// ever; past this many attempts the last value drawn is kept. Any range with a
// usable value gives one long before.
constexpr int tentativiMassimi = 100000;

// The comparison is made in single precision because escluso is a float: 0.1 held as a double
// differs from 0.1f until it is narrowed. The negated range test also answers true for NaN.
bool DiversoDaEscluso(double v, float escluso) {
    // A value beyond the single-precision range cannot be equal to a float; the
    // conversion itself would not be defined.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) {
        return true;
    }
    return static_cast<float>(v) != escluso;
}

}  // namespace

double NumeroCasuale(SorgenteCasuale& sorgente, double lo, double hi, std::int16_t esponente,
                     const QString& unita, QString& testo, std::int16_t decimali, bool segnoCasuale,
                     float escluso) {
    const double v = ValoreCasuale(sorgente, lo, hi, esponente, segnoCasuale, escluso);
    testo = FormatoIngegneristico(v, decimali) + QLatin1Char(' ') + unita;
    return v;
}

double ValoreCasuale(SorgenteCasuale& sorgente, double lo, double hi, std::int16_t esponente,
                     bool segnoCasuale, float escluso) {
    double v = 0;
    for (int tentativo = 0; tentativo < tentativiMassimi; ++tentativo) {
        const double r = sorgente.Prossimo();
        v = std::floor(r * (hi - lo + 1)) + lo;
        v = PerPotenzaDiDieci(v, esponente);
        if (v == 0) {
            v = hi;
        }
        if (DiversoDaEscluso(v, escluso)) {
            break;
        }
    }
    if (segnoCasuale) {
        int s = 0;
        while (s == 0) {
            s = U(sorgente, 3) - 1;
        }
        v *= s;
    }
    return v;
}

// decimali is rewritten for the caller, so passing the same variable twice changes the result: -1
// becomes 0 in the first call and 2 in the second.
QString FormatoIngegneristico(double valore, std::int16_t& decimali) {
    if (decimali == 0) {
        decimali = 2;
    } else if (decimali == -1) {
        decimali = 0;
    }
    // Other negative counts have no decimal place to round to: whole numbers.
    const int cifreDecimali = decimali < 0 ? 0 : decimali;

    const bool negativo = valore < 0;
    const double v = negativo ? -valore : valore;

    struct Scala {
        double soglia;
        int potenza;
        const char* prefisso;
    };
    // The thresholds must run from large to small, since the first one not above v wins: 2500000
    // stops at 1e6 and becomes 2.5 with M, where an ascending table would stop at once at 1e-15.
    static constexpr Scala scale[] = {
        {1e12, 12, "T"}, {1e9, 9, "G"},       {1e6, 6, "M"},   {1e3, 3, "K"},     {1, 0, ""},
        {1e-3, -3, "m"}, {1e-6, -6, "micro"}, {1e-9, -9, "n"}, {1e-12, -12, "p"}, {1e-15, -15, "f"},
    };

    QString testo;
    if (std::isfinite(v)) {
        for (const Scala& scala : scale) {
            if (v >= scala.soglia) {
                testo = TestoDecimale(PerPotenzaDiDieci(v, -scala.potenza), cifreDecimali) +
                        QLatin1String(scala.prefisso);
                break;
            }
        }
    }
    if (negativo) {
        testo.prepend(QLatin1Char('-'));
    }
    return testo;
}

float SegnoCasuale(SorgenteCasuale& sorgente, QString& testoSegno) {
    int s = 0;
    // floor(r * 3) - 1 gives -1, 0 or +1; the 0 is drawn again.
    while (s == 0) {
        s = U(sorgente, 3) - 1;
    }
    testoSegno = s < 0 ? QStringLiteral("-") : QStringLiteral("+");
    return static_cast<float>(s);
}

QString TestoSegno(float segno) {
    if (segno == -1.0f) {
        return QStringLiteral("-");
    }
    if (segno == 1.0f) {
        return QStringLiteral("+");
    }
    return QString();
}

// Appending larghezza blanks first makes the text long enough for the cut: "ab" at width 4 grows
// to six characters, and left(4) keeps "ab" with two blanks.
QString RiempiConSpazi(const QString& testo, std::int16_t larghezza) {
    if (larghezza <= 0) {
        return testo;
    }
    return (testo + QString(larghezza, QLatin1Char(' '))).left(larghezza);
}

std::int16_t MinuscolaTasto(std::int16_t& codice) {
    if (codice >= 'A' && codice <= 'Z') {
        codice = static_cast<std::int16_t>(codice + ('a' - 'A'));
    }
    return codice;
}

QString PrefissoMisura(std::int16_t potenza) {
    switch (potenza) {
        case 3:
            return QStringLiteral("k");
        case 2:
            return QStringLiteral("h");
        case 1:
            return QStringLiteral("da");
        case -1:
            return QStringLiteral("d");
        case -2:
            return QStringLiteral("c");
        case -3:
            return QStringLiteral("m");
        default:
            return QString();
    }
}

double ValoreDaTesto(const QString& testo) {
    if (testo.isEmpty()) {
        return 0;
    }
    const QLocale locale;
    const QString separatore = locale.decimalPoint();
    QString copia;
    copia.reserve(testo.size());
    // Comma and point both become the locale's decimal separator, so 1,5 and 1.5 read alike;
    // 1.234,5 ends up with two separators, cannot be read and gives 0.
    for (const QChar c : testo) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            copia += separatore;
        } else {
            copia += c;
        }
    }
    bool riuscito = false;
    const double valore = locale.toDouble(copia.trimmed(), &riuscito);
    // "inf" and "nan" are not numbers a pupil types; they count as words.
    if (!riuscito || !std::isfinite(valore)) {
        return 0;
    }
    return valore;
}

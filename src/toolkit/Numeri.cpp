/*
 * Converts numbers between typed text, doubles and displayed text by way of an exact decimal. Both
 * readers strip the sign, collect the digits and end in ConDecimali, which insists that the whole
 * text is used up; DaCifre then brings the digits to one normal form. Doubles enter the same form
 * through their shortest scientific notation. Writing takes its separators from the default
 * QLocale at the moment of the call, so FissaNumeriItaliani has to run before the first text is
 * written.
 */
#include "toolkit/Numeri.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "toolkit/Caratteri.h"

namespace {

// Only ASCII digits count, which is what lets DaCifreScritte narrow each character to a char;
// QChar::isDigit would also accept those of other scripts.
bool Cifra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The digits at the start of the text, as many as there are.
QStringView CifreIniziali(QStringView testo) {
    qsizetype n = 0;
    while (n < testo.size() && Cifra(testo[n])) {
        ++n;
    }
    return testo.first(n);
}

// Takes an optional "+" or "-" off the front; true for "-".
bool TogliSegno(QStringView& testo) {
    if (!testo.isEmpty() && (testo[0] == QLatin1Char('+') || testo[0] == QLatin1Char('-'))) {
        const bool meno = testo[0] == QLatin1Char('-');
        testo = testo.sliced(1);
        return meno;
    }
    return false;
}

// A number far past any the program asks for still has to fit the exponent: a
// typed text of a million digits is simply no number.
constexpr qsizetype CifreMassime = 100000;

// The digits before and after the decimal separator, both plain ASCII digits.
std::optional<Decimale> DaCifreScritte(bool negativo, QStringView intere, QStringView decimali) {
    // Checked before copying, and it also keeps the cast of the decimal count to int in range.
    if (intere.size() + decimali.size() > CifreMassime) {
        return std::nullopt;
    }
    std::string cifre;
    cifre.reserve(static_cast<std::size_t>(intere.size() + decimali.size()));
    for (QStringView parte : {intere, decimali}) {
        for (const QChar c : parte) {
            cifre += static_cast<char>(c.unicode());
        }
    }
    // "12" and "50" become 1250 times 10^-2, which DaCifre trims to 125 times 10^-1.
    return Decimale::DaCifre(negativo, cifre, -static_cast<int>(decimali.size()));
}

// The number whose whole part is read, with what follows it: nothing, or a comma (or,
// when allowed, a point) and the decimal digits, to the end of the text.
std::optional<Decimale> ConDecimali(bool negativo, QStringView intere, QStringView resto,
                                    bool ancheIlPunto) {
    QStringView decimali;
    if (!resto.isEmpty() &&
        (resto[0] == QLatin1Char(',') || (ancheIlPunto && resto[0] == QLatin1Char('.')))) {
        decimali = CifreIniziali(resto.sliced(1));
        // A separator must be followed by a digit, so "5," is refused; a second separator, as in
        // "1,2,3", is left in resto and refused below.
        if (decimali.isEmpty()) {
            return std::nullopt;
        }
        resto = resto.sliced(1 + decimali.size());
    }
    if (!resto.isEmpty()) {
        return std::nullopt;
    }
    return DaCifreScritte(negativo, intere, decimali);
}

}  // namespace

void FissaNumeriItaliani() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

double PerPotenzaDiDieci(double v, int potenza) {
    if (potenza < 0) {
        return v / std::pow(10.0, -potenza);
    }
    return v * std::pow(10.0, potenza);
}

// Every value gets a single representation, which the defaulted == relies on: "0,50" and "0.5"
// both become 5 times 10^-1. Dropped trailing zeros move into the exponent, while leading ones do
// not affect it: "00450" with exponent -2 becomes "45" with -1.
Decimale Decimale::DaCifre(bool negativo, const std::string& cifre, int esponente) {
    Decimale d;
    const std::size_t primo = cifre.find_first_not_of('0');
    if (primo == std::string::npos) {
        return d;  // 0 has no sign
    }
    const std::size_t ultimo = cifre.find_last_not_of('0');
    d.esponente_ = esponente + static_cast<int>(cifre.size() - 1 - ultimo);
    d.cifre_ = cifre.substr(primo, ultimo - primo + 1);
    d.negativo_ = negativo;
    return d;
}

Decimale Decimale::DaDouble(double valore) {
    if (!std::isfinite(valore)) {
        return {};
    }
    // The shortest form, in scientific notation: "d.ddde-06".
    char testo[64];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific);
    if (errore != std::errc()) {
        return {};
    }
    // std::to_chars writes no terminating zero, and the atoi below needs one; the string supplies
    // it.
    const std::string scritto(testo, fine);
    const std::size_t e = scritto.find('e');
    const bool negativo = scritto[0] == '-';
    std::string cifre;
    for (std::size_t i = negativo ? 1 : 0; i < e; ++i) {
        if (scritto[i] != '.') {
            cifre += scritto[i];
        }
    }
    const int esponente = std::atoi(scritto.c_str() + e + 1);
    const int dopoLaPrima = static_cast<int>(cifre.size()) - 1;
    // The written exponent belongs to the first digit, the stored one to the last: 0.00123 is
    // "1.23e-03", so 123 with -3 - 2 = -5.
    return DaCifre(negativo, cifre, esponente - dopoLaPrima);
}

Decimale Decimale::PerPotenzaDiDieci(int potenza) const {
    Decimale risultato = *this;
    // Zero keeps exponent 0, or a scaled zero would no longer equal a plain one.
    if (!cifre_.empty()) {
        risultato.esponente_ += potenza;
    }
    return risultato;
}

QString Decimale::Testo() const {
    const QLocale locale;
    if (cifre_.empty()) {
        return locale.zeroDigit();
    }
    const QString cifre = QString::fromLatin1(cifre_);
    QString testo;
    if (esponente_ >= 0) {
        testo = cifre + QString(esponente_, QLatin1Char('0'));
    } else {
        const qsizetype decimali = -esponente_;
        // Pads so that one digit remains before the separator: 87 times 10^-7 needs 7 - 2 + 1 = 6
        // zeros, giving "00000087", split into "0" and "0000087".
        const QString tutte = decimali >= cifre.size()
                                  ? QString(decimali - cifre.size() + 1, QLatin1Char('0')) + cifre
                                  : cifre;
        testo = tutte.left(tutte.size() - decimali) + locale.decimalPoint() + tutte.right(decimali);
    }
    return negativo_ ? locale.negativeSign() + testo : testo;
}

std::optional<Decimale> LeggiDecimale(QStringView testo) {
    QStringView resto = SenzaInvisibiliAiLati(testo);
    const bool negativo = TogliSegno(resto);
    const QStringView intere = CifreIniziali(resto);
    resto = resto.sliced(intere.size());
    if (intere.isEmpty()) {
        return std::nullopt;
    }
    // A point is a decimal separator here, so "1.000" reads as 1; LeggiMigliaia reads the same
    // text as 1000.
    return ConDecimali(negativo, intere, resto, true);
}

std::optional<Decimale> LeggiMigliaia(QStringView testo) {
    QStringView resto = SenzaInvisibiliAiLati(testo);
    const bool negativo = TogliSegno(resto);
    const QStringView testa = CifreIniziali(resto);
    if (testa.isEmpty() || testa.size() > 3) {
        return std::nullopt;
    }
    QString intere = testa.toString();
    resto = resto.sliced(testa.size());
    int gruppi = 0;
    // The run after the point must be exactly three digits long: "1.2500" forms no group and is
    // refused, rather than being read as 1.250 followed by a stray 0.
    while (resto.size() >= 4 && resto[0] == QLatin1Char('.') &&
           CifreIniziali(resto.sliced(1)).size() == 3) {
        intere += resto.sliced(1, 3);
        resto = resto.sliced(4);
        ++gruppi;
    }
    if (gruppi == 0) {
        return std::nullopt;
    }
    return ConDecimali(negativo, intere, resto, false);
}

QString TestoDecimale(double valore, int decimali) {
    const Decimale breve = Decimale::DaDouble(valore);
    // A value that is not finite has become 0 in breve and is written that way.
    if (!std::isfinite(valore) || breve.Decimali() <= decimali) {
        return breve.Testo();
    }
    // Rounded on the exact binary value: std::to_chars breaks ties to even.
    std::string cifre(static_cast<std::size_t>(decimali) + 400, '\0');
    // The 400 extra characters cover the sign, the point and the 309 whole digits of the largest
    // double.
    const auto [fine, errore] = std::to_chars(cifre.data(), cifre.data() + cifre.size(), valore,
                                              std::chars_format::fixed, decimali);
    if (errore != std::errc()) {
        return breve.Testo();
    }
    const QString arrotondato = QString::fromLatin1(cifre.data(), fine - cifre.data());
    // Reading the text back removes padding zeros and the sign of a zero: with two places 1.999
    // gives "2.00" and then "2", and -0.001 gives "-0.00" and then "0". A tie such as 0.125 gives
    // "0,12".
    return LeggiDecimale(arrotondato).value_or(Decimale()).Testo();
}

QString TestoIntero(std::int64_t numero) {
    QLocale locale;
    // Changes this local copy only; the default locale keeps its grouping.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qlonglong>(numero));
}

QString TestoMigliaia(std::int64_t numero) {
    // Grouped by three whatever the locale's own rule for short numbers: 1.000 as
    // well as 12.540.
    const QString cifre = TestoIntero(numero);
    const QString separatore = QLocale().groupSeparator();
    QString testo;
    for (qsizetype i = 0; i < cifre.size(); ++i) {
        // Counts the digits still to be written: in 21208 three remain at i = 2, giving "21.208".
        // The test on i keeps a separator off the front of 123456.
        if (i > 0 && (cifre.size() - i) % 3 == 0) {
            testo += separatore;
        }
        testo += cifre[i];
    }
    return testo;
}

#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string>

// Numbers as the program writes them and reads them back from the pupil: every text
// goes through the default locale, which start-up fixes to Italian.

// Fixes the default locale to Italian (Italy), whatever the machine is set to: the
// exercises teach the decimal comma and the thousands point, and the title writes
// the date the Italian way.
void FissaNumeriItaliani();

// v times 10^potenza. A negative power is applied as a division by the exact
// 10^-potenza: 5 x 10^-3 stays the double nearest 0.005, which multiplying by the
// inexact 10^-3 misses.
double PerPotenzaDiDieci(double v, int potenza);

// A decimal number held exactly: its significant digits times a power of ten.
class Decimale {
  public:
    Decimale() = default;  // 0

    // The shortest decimal that reads back as the value: 0.1 is one tenth, not the
    // binary value nearest it. A value that is not finite gives 0.
    static Decimale DaDouble(double valore);

    // cifre (ASCII digits, zeros at either end allowed) times 10^esponente.
    static Decimale DaCifre(bool negativo, const std::string& cifre, int esponente);

    // The same number times 10^potenza, exactly.
    Decimale PerPotenzaDiDieci(int potenza) const;

    // Plain digits: at least one before the locale's decimal separator, none at the
    // end after it, no thousands separator, never an exponent ("0,0000087", "5000").
    QString Testo() const;

    // Places after the decimal separator in Testo().
    int Decimali() const { return esponente_ < 0 ? -esponente_ : 0; }

    bool operator==(const Decimale&) const = default;

  private:
    bool negativo_ = false;
    std::string cifre_;  // no 0 at either end; empty for 0
    int esponente_ = 0;
};

// A typed number read exactly: an optional sign, digits, and at most one comma or point
// followed by digits ("0,5", "0.5", "+4", "04", "-3"). Invisible characters around it
// do not count; anything else (an exponent, a blank inside, "5,", ",5") is no number.
std::optional<Decimale> LeggiDecimale(QStringView testo);

// A number grouped by thousands with points, read with its groups joined: an optional
// sign, one to three digits, one or more groups of a point and three digits, and
// optionally a comma with digits ("33.000", "1.250.000", "-1.250,5"). No value for a
// text written otherwise.
std::optional<Decimale> LeggiMigliaia(QStringView testo);

// The value rounded to at most `decimali` places, halves to the even neighbour on its
// binary value, written as Decimale::Testo writes. The value keeps its shortest
// decimal where that needs no more places: 9,2 rather than 9,199999999999999.
QString TestoDecimale(double valore, int decimali);

// A whole number in digits, with no separator: "-42", "21208".
QString TestoIntero(std::int64_t numero);

// A whole number 0 or above in digits grouped by three with the locale's thousands
// separator, also below 10000: "1.000", "21.208".
QString TestoMigliaia(std::int64_t numero);

#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <variant>

// One slot of a monomial vector or one cell of a term table: it holds a number, a
// text, or nothing. The empty text "" is a text, not nothing; both read as 0 and as "".
class Casella {
  public:
    Casella() = default;
    Casella(double numero) : valore_(numero) {}
    Casella(const QString& testo) : valore_(testo) {}
    // A literal text; taking the array keeps a literal 0 from reading as a text.
    template <std::size_t N>
    Casella(const char (&testo)[N]) : valore_(QString::fromUtf8(testo, N - 1)) {}

    bool Vuota() const { return std::holds_alternative<std::monostate>(valore_); }
    bool ContieneNumero() const { return std::holds_alternative<double>(valore_); }
    bool ContieneTesto() const { return std::holds_alternative<QString>(valore_); }

    // The value as a number: a text reads as its leading number, nothing as 0.
    double Numero() const;
    // Numero() rounded to a whole number (halves to the even neighbour) and held
    // within 32 bits.
    std::int32_t Intero() const;
    // The ordinary text form: whole numbers as plain digits, other numbers with the
    // locale's decimal separator, no grouping and no exponent; nothing gives "".
    QString Testo() const;

    void Svuota() { valore_ = std::monostate{}; }

    bool operator==(const Casella&) const = default;

  private:
    std::variant<std::monostate, double, QString> valore_;
};

// The number at the start of a text, read as far as it goes: blanks anywhere are
// ignored, then an optional sign, digits, an optional point with digits and an
// optional exponent. A text without such a number reads 0.
double NumeroIniziale(const QString& testo);

// A whole number held within 32 bits: rounded to the even neighbour, NaN giving 0.
std::int32_t InteroLimitato(double valore);

// The number written so that NumeroIniziale reads it back exactly, whatever the locale.
QString TestoNumeroLeggibile(double valore);

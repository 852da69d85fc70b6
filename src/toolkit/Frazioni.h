#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class SorgenteCasuale;

// A fraction as it is written: no sign or lowest-terms rule is enforced.
// (0, 0) is the no-result value of the procedures below.
struct Frazione {
    std::int32_t Numeratore = 0;
    std::int32_t Denominatore = 0;
    friend bool operator==(const Frazione&, const Frazione&) = default;
};

// Counter of the run that makes GeneraFrazione cycle through "I", "A", "P".
extern std::int32_t ContaTipoFrazione;

// A random fraction of the type "P", "PP", "I" or "A"; an empty type takes the next
// of the cycle and is written back.
Frazione GeneraFrazione(SorgenteCasuale& sorgente, QString& tipo, bool mantieni, bool equivalente);

// Reduces f in place (signs stay where they were) and returns it; a zero denominator
// gives (0, 0) and leaves f alone.
Frazione RiduciFrazione(Frazione& f);

// Reduced results; (0, 0) for the zero denominators and divisors each names, no value
// on a 32-bit overflow.
std::optional<Frazione> SommaFrazioni(const Frazione& a, const Frazione& b);
std::optional<Frazione> ProdottoFrazioni(const Frazione& a, const Frazione& b);
std::optional<Frazione> QuozienteFrazioni(const Frazione& a, const Frazione& b);

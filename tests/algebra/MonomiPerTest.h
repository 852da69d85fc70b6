/*
 * Builds monomials from short literals and gives GoogleTest the PrintTo overloads it looks up by
 * argument type, so a failed comparison shows slot contents.
 */
#pragma once

#include <initializer_list>
#include <ostream>
#include <utility>

#include "algebra/Monomio.h"

// An ordered monomial: the coefficient and the letters with their exponents from
// letter 1 on; every other slot holds nothing.
inline MonomioVet Monomio(double coefficiente,
                          std::initializer_list<std::pair<const char*, double>> lettere) {
    MonomioVet m;
    m[MonomioVet::SlotCoefficiente] = coefficiente;
    int j = 0;
    for (const auto& [lettera, esponente] : lettere) {
        // Raised before use because letter slots count from 1. Letters keep the order given,
        // unsorted, and callers pass at most four pairs.
        ++j;
        m[MonomioVet::SlotLettera(j)] = QString::fromUtf8(lettera);
        m[MonomioVet::SlotEsponente(j)] = esponente;
    }
    return m;
}

inline void PrintTo(const Casella& casella, std::ostream* os) {
    if (casella.Vuota()) {
        *os << "<niente>";
    } else if (casella.ContieneTesto()) {
        *os << '"' << casella.Testo().toStdString() << '"';
    } else {
        *os << casella.Numero();
    }
}

inline void PrintTo(const MonomioVet& m, std::ostream* os) {
    *os << '[';
    // Starts at slot 0, so a leftover outside the coefficient and letters is visible too.
    for (int i = 0; i < MonomioVet::NumeroSlot; ++i) {
        if (i > 0) {
            *os << ", ";
        }
        PrintTo(m[i], os);
    }
    *os << ']';
}

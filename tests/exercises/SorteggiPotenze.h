#pragma once

#include <vector>

#include "support/AmbienteProva.h"

// The draws of a powers question in the order the generator asks for them.

// The common draw of bases a, b and exponents m, n, p.
inline std::vector<Sorteggio> Comune(int a, int b, int m, int n, int p) {
    return {{a - 1, 19}, {b - 1, 19}, {m, 12}, {n, 12}, {p, 12}};
}
// The pattern r of the basic and of the advanced level.
inline std::vector<Sorteggio> Base(int r) {
    return {{r, 11}};
}
inline std::vector<Sorteggio> Avanzato(int r) {
    return {{r, 12}};
}

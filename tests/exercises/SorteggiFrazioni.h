#pragma once

#include <vector>

#include "support/AmbienteProva.h"

// The draws of a fractions question, written as the generator makes them, for the
// scripted sources of the tests.
inline std::vector<Sorteggio> Tipo(int t) {
    return {{t, 9}};
}
// A proper or improper fraction as drawn: n from 1 to 16, d from 2 to 16.
inline std::vector<Sorteggio> Fr(int n, int d) {
    return {{n - 1, 16}, {d - 2, 15}};
}
// An apparent fraction k·d over d: a numerator is drawn first and not used.
inline std::vector<Sorteggio> Ap(int k, int d) {
    return {{0, 16}, {d - 2, 15}, {k - 2, 3}};
}
inline const std::vector<Sorteggio> Piu = {{2, 3}};
inline const std::vector<Sorteggio> Meno = {{0, 3}};
inline std::vector<Sorteggio> Esp(int e) {
    return {{e, 4}};
}

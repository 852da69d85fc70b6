#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <initializer_list>
#include <utility>
#include <vector>

#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// A seeded random source and a clock that stands still, for the scope of one test:
// every reseed then happens "within the same second".
class ConSorgenteFissa : public ::testing::Test {
  protected:
    OrologioFinto orologio;
    SorgenteMescolata sorgente{20240917};
    SostituzioneOrologio sostituzioneOrologio{orologio};
    SostituzioneCasuale sostituzioneCasuale{sorgente};
};

// Another default locale until the end of its scope.
class SostituzioneLocale {
  public:
    explicit SostituzioneLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~SostituzioneLocale() { QLocale::setDefault(precedente_); }
    SostituzioneLocale(const SostituzioneLocale&) = delete;
    SostituzioneLocale& operator=(const SostituzioneLocale&) = delete;

  private:
    QLocale precedente_;
};

// Scripted draws: the value r, well inside its interval, that makes U(k) give x.
constexpr float Valore(int x, int k) {
    return (static_cast<float>(x) + 0.5f) / static_cast<float>(k);
}
// The value that makes a random integer from a to b come out as x.
constexpr float Valore(int x, int a, int b) {
    return Valore(x - a, b - a + 1);
}

// A draw written as (x, k): the value that makes U(k) give x. Groups of draws are
// laid one after the other, in the order the generator asks for them.
using Sorteggio = std::pair<int, int>;
inline std::vector<float> Valori(std::initializer_list<std::vector<Sorteggio>> gruppi) {
    std::vector<float> valori;
    for (const auto& gruppo : gruppi) {
        for (const auto& [x, k] : gruppo) {
            valori.push_back(Valore(x, k));
        }
    }
    return valori;
}

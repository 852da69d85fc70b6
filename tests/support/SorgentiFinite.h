#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Casuale.h"

// Sources that end: a generator that would draw for ever makes the test fail at once
// with a message (GoogleTest reports the exception), rather than run into the time
// limit of the test.

// The scripted values and nothing more: one draw past them is a failure.
class CopioneFinito : public SorgenteCasuale {
  public:
    explicit CopioneFinito(std::vector<float> valori) : valori_(std::move(valori)) {}
    float Prossimo() override {
        if (prossimo_ >= valori_.size()) {
            throw std::runtime_error("draw " + std::to_string(prossimo_ + 1) + " past the " +
                                     std::to_string(valori_.size()) + " of the script");
        }
        return valori_[prossimo_++];
    }
    void Rimescola(double) override {}
    std::size_t Estratti() const { return prossimo_; }

  private:
    std::vector<float> valori_;
    std::size_t prossimo_ = 0;
};

// A seeded source that allows a number of draws, counted again from each Azzera().
class SorgenteLimitata : public SorgenteCasuale {
  public:
    SorgenteLimitata(std::uint64_t seme, std::size_t massimo) : seguito_(seme), massimo_(massimo) {}
    float Prossimo() override {
        if (++estratti_ > massimo_) {
            throw std::runtime_error("more than " + std::to_string(massimo_) +
                                     " draws for one question");
        }
        return seguito_.Prossimo();
    }
    void Rimescola(double seme) override { seguito_.Rimescola(seme); }
    void Azzera() { estratti_ = 0; }

  private:
    SorgenteMescolata seguito_;
    std::size_t massimo_;
    std::size_t estratti_ = 0;
};

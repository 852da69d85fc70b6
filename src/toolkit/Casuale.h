#pragma once

#include <cstdint>
#include <vector>

// The program's one source of randomness: single-precision values in [0, 1).
// The program owns one, seeded once at start-up, and hands it to every generator as
// its first parameter; a test hands its own, seeded or scripted.
class SorgenteCasuale {
  public:
    virtual ~SorgenteCasuale() = default;
    // The next value r, 0 <= r < 1.
    virtual float Prossimo() = 0;
    // Blends a value into the current state. It never restarts a sequence: two
    // reseeds with the same value still lead to different draws.
    virtual void Rimescola(double seme) = 0;
};

// The default source: a 64-bit state advanced by the SplitMix64 step.
class SorgenteMescolata : public SorgenteCasuale {
  public:
    static constexpr std::uint64_t SemePredefinito = 0x4f72626564614d61ULL;
    explicit SorgenteMescolata(std::uint64_t seme = SemePredefinito);
    float Prossimo() override;
    void Rimescola(double seme) override;

  private:
    std::uint64_t Avanza();
    std::uint64_t stato_;
};

// A source for tests: returns the scripted values in order, then goes on with a
// source seeded with semeSeguito. Reseeds are counted but do not disturb the script.
class SorgenteCopione : public SorgenteCasuale {
  public:
    explicit SorgenteCopione(std::vector<float> valori,
                             std::uint64_t semeSeguito = SorgenteMescolata::SemePredefinito);
    float Prossimo() override;
    void Rimescola(double seme) override;

    bool Esaurito() const { return prossimo_ >= valori_.size(); }
    std::size_t Estratti() const { return prossimo_; }
    int Rimescolamenti() const { return rimescolamenti_; }

  private:
    std::vector<float> valori_;
    std::size_t prossimo_ = 0;
    int rimescolamenti_ = 0;
    SorgenteMescolata seguito_;
};

// Reseeds the source from the clock (its reading for reseeds): done once, at start-up.
void RimescolaDaOrologio(SorgenteCasuale& sorgente);

// floor(r * k) with one fresh value: a whole number 0..k-1.
int U(SorgenteCasuale& sorgente, int k);

// A random integer from a to b: floor(r * (b - a + 1)) + a.
int InteroCasuale(SorgenteCasuale& sorgente, int a, int b);

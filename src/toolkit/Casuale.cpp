#include "toolkit/Casuale.h"

#include <bit>
#include <cmath>

#include "toolkit/Orologio.h"

SorgenteMescolata::SorgenteMescolata(std::uint64_t seme) : stato_(seme) {}

std::uint64_t SorgenteMescolata::Avanza() {
    std::uint64_t z = (stato_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

float SorgenteMescolata::Prossimo() {
    // 24 random bits fill a float's mantissa exactly, so the value never rounds up to 1.
    return static_cast<float>(Avanza() >> 40) * 0x1.0p-24f;
}

void SorgenteMescolata::Rimescola(double seme) {
    // The state is kept and the seed folded in, then stirred once: the same seed
    // at two moments gives two different states.
    stato_ ^= std::bit_cast<std::uint64_t>(seme) * 0xd6e8feb86659fd93ULL;
    Avanza();
}

SorgenteCopione::SorgenteCopione(std::vector<float> valori, std::uint64_t semeSeguito)
    : valori_(std::move(valori)), seguito_(semeSeguito) {}

float SorgenteCopione::Prossimo() {
    if (prossimo_ < valori_.size()) {
        return valori_[prossimo_++];
    }
    ++prossimo_;
    return seguito_.Prossimo();
}

void SorgenteCopione::Rimescola(double) {
    ++rimescolamenti_;
}

void RimescolaDaOrologio(SorgenteCasuale& sorgente) {
    sorgente.Rimescola(OrologioAttuale().IstantePerRimescolare());
}

int U(SorgenteCasuale& sorgente, int k) {
    return static_cast<int>(std::floor(sorgente.Prossimo() * static_cast<double>(k)));
}

int InteroCasuale(SorgenteCasuale& sorgente, int a, int b) {
    return U(sorgente, b - a + 1) + a;
}

#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "toolkit/Casuale.h"

// The time below which the given share of the times lies (nearest rank), in microseconds.
double Quantile(std::vector<double>& secondi, double quota);

// Puts the median and the 99th percentile of the times, in microseconds, among the
// benchmark's counters ("mediana_us", "p99_us", with the slowest as "max_us").
void RiportaStatistiche(benchmark::State& state, std::vector<double>& secondi);

// Times one question per iteration, each drawn from a random source of its own seed.
// prepara receives the iteration number and is not timed; what it returns is handed to
// domanda, which is, with the source to draw from.
template <typename Prepara, typename Domanda>
void MisuraPerDomandaPreparata(benchmark::State& state, Prepara&& prepara, Domanda&& domanda) {
    std::vector<double> secondi;
    secondi.reserve(static_cast<std::size_t>(state.max_iterations));
    std::uint64_t iterazione = 0;
    for (auto _ : state) {
        auto preparato = prepara(iterazione);
        SorgenteMescolata sorgente(0x9e3779b97f4a7c15ULL * (iterazione + 1));
        const auto inizio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(domanda(sorgente, preparato));
        const auto fine = std::chrono::steady_clock::now();
        const double tempo = std::chrono::duration<double>(fine - inizio).count();
        state.SetIterationTime(tempo);
        secondi.push_back(tempo);
        ++iterazione;
    }
    RiportaStatistiche(state, secondi);
}

// The same with nothing to prepare: domanda receives the source and the iteration
// number, so that it can pick the point of the run the question belongs to.
template <typename Domanda>
void MisuraPerDomanda(benchmark::State& state, Domanda&& domanda) {
    MisuraPerDomandaPreparata(
        state, [](std::uint64_t iterazione) { return iterazione; }, domanda);
}

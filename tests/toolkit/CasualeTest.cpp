#include <gtest/gtest.h>

#include <vector>

#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

namespace {

std::vector<float> Estrai(SorgenteCasuale& sorgente, int quanti) {
    std::vector<float> valori;
    for (int i = 0; i < quanti; ++i) {
        valori.push_back(sorgente.Prossimo());
    }
    return valori;
}

TEST(Casuale, IValoriStannoTraZeroEUnoEsclusoEsonoUniformi) {
    SorgenteMescolata sorgente(1);
    std::vector<int> decimi(10, 0);
    constexpr int estrazioni = 100000;
    for (float r : Estrai(sorgente, estrazioni)) {
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++decimi[static_cast<std::size_t>(r * 10)];
    }
    for (int conteggio : decimi) {
        EXPECT_NEAR(conteggio, estrazioni / 10, 500);
    }
}

// Reseeding blends the value in: the same clock value twice, or the same value at
// two moments, never gives the same draws again.
TEST(Casuale, RimescolareNonRicominciaLaSequenza) {
    SorgenteMescolata sorgente(1);
    sorgente.Rimescola(36000.5);
    const auto prima = Estrai(sorgente, 5);
    sorgente.Rimescola(36000.5);
    const auto seconda = Estrai(sorgente, 5);
    EXPECT_NE(prima, seconda);

    SorgenteMescolata gemella(1);
    gemella.Rimescola(36000.5);
    EXPECT_EQ(Estrai(gemella, 5), prima);
}

// A scripted source gives its values in order, then goes on within [0, 1); reseeds are
// counted and leave the script alone.
TEST(Casuale, IlCopioneDaISuoiValoriEContaIRimescolamenti) {
    SorgenteCopione copione({0.5f, 0.25f});
    EXPECT_EQ(copione.Prossimo(), 0.5f);
    EXPECT_EQ(U(copione, 8), 2);
    EXPECT_TRUE(copione.Esaurito());
    OrologioFinto orologio;
    SostituzioneOrologio fermo(orologio);
    RimescolaDaOrologio(copione);
    EXPECT_EQ(copione.Rimescolamenti(), 1);
    // After the script the draws go on, still within [0, 1).
    const float dopo = copione.Prossimo();
    EXPECT_GE(dopo, 0.0f);
    EXPECT_LT(dopo, 1.0f);
    EXPECT_EQ(copione.Estratti(), 3u);
}

TEST(Casuale, InteroCasualeCopreGliEstremi) {
    SorgenteCopione copione({0.0f, 0.99999994f, 0.5f});
    EXPECT_EQ(InteroCasuale(copione, 2, 16), 2);
    EXPECT_EQ(InteroCasuale(copione, 2, 16), 16);
    EXPECT_EQ(InteroCasuale(copione, 1, 10), 6);
}

// The seeding at start-up mixes in the clock's reading for reseeds: a fake clock gives
// its seconds, so that a window opened by a test draws repeatably.
TEST(Casuale, IlRimescolamentoLeggeLOrologio) {
    OrologioFinto orologio;
    orologio.secondi = 4321.5f;
    SostituzioneOrologio fermo(orologio);
    SorgenteMescolata sorgente(9);
    RimescolaDaOrologio(sorgente);
    SorgenteMescolata attesa(9);
    attesa.Rimescola(4321.5);
    EXPECT_EQ(Estrai(sorgente, 5), Estrai(attesa, 5));
}

}  // namespace

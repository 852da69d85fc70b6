#include "scoring/SerieMista.h"

#include <gtest/gtest.h>

#include <map>

#include "shell/ElencoTipi.h"

namespace {

using enum TipoEsercizio;

std::vector<TipoEsercizio> TipiDi(const std::vector<VoceEsercizio>& voci) {
    std::vector<TipoEsercizio> tipi;
    for (const VoceEsercizio& voce : voci) {
        if (std::find(tipi.begin(), tipi.end(), voce.tipo) == tipi.end()) {
            tipi.push_back(voce.tipo);
        }
    }
    return tipi;
}

TEST(SerieMista, GliInsiemiProntiConIlorTipi) {
    struct Atteso {
        const char* nome;
        std::vector<TipoEsercizio> tipi;
        std::size_t voci;
    };
    const Atteso attesi[] = {
        {"Numeri interi: tabelline, m.c.m., M.C.D., numeri relativi",
         {Tabelline, MinimoComuneMultiplo, MassimoComunDivisore, NumeriRelativi},
         8},
        {"Frazioni e potenze", {ProprietaPotenze, Frazioni}, 3},
        {"Misure e divisibilità", {Equivalenze, CriteriDivisibilita}, 6},
        {"Monomi e polinomi", {Monomi}, 12},
        {"Tutto", TipiDi(VociDellElenco(ElencoTipi())), 30},
    };
    ASSERT_EQ(InsiemiPronti().size(), std::size(attesi));
    for (std::size_t i = 0; i < std::size(attesi); ++i) {
        const InsiemePronto& insieme = InsiemiPronti()[i];
        EXPECT_EQ(QString::fromUtf8(insieme.nome), QString::fromUtf8(attesi[i].nome));
        const std::vector<VoceEsercizio> voci = VociDellInsieme(insieme, ElencoTipi());
        EXPECT_EQ(TipiDi(voci), attesi[i].tipi) << attesi[i].nome;
        EXPECT_EQ(voci.size(), attesi[i].voci) << attesi[i].nome;
    }
}

// Over a long series of every ready set: each question valid and of a chosen kind and
// sub-kind, never the kind of the one before, each kind about as often as any other,
// each chosen sub-kind of a kind drawn.
TEST(SerieMista, LeDomandeSiAlternanoTraITipiScelti) {
    constexpr int Domande = 3000;
    for (const InsiemePronto& insieme : InsiemiPronti()) {
        SCOPED_TRACE(insieme.nome);
        const SerieMista serie{VociDellInsieme(insieme, ElencoTipi()), DomandeSenzaFine, 2024};
        const std::size_t tipi = TipiDi(serie.voci).size();
        std::map<int, int> perTipo;
        std::map<std::pair<int, int>, int> perVoce;
        std::optional<TipoEsercizio> prima;
        for (const DomandaRegistrata& domanda : DomandeDellaSerie(serie, ElencoTipi(), Domande)) {
            const VoceEsercizio voce{domanda.tipo, domanda.sottotipo};
            ASSERT_NE(std::find(serie.voci.begin(), serie.voci.end(), voce), serie.voci.end());
            ASSERT_TRUE(DescrittoreDel(domanda.tipo).servizi->convalida(domanda).isEmpty());
            if (tipi > 1) {
                ASSERT_NE(prima, domanda.tipo);
            }
            prima = domanda.tipo;
            ++perTipo[Indice(domanda.tipo)];
            ++perVoce[{Indice(voce.tipo), voce.sottotipo}];
        }
        EXPECT_EQ(perTipo.size(), tipi);
        EXPECT_EQ(perVoce.size(), serie.voci.size());
        for (const auto& [tipo, volte] : perTipo) {
            EXPECT_NEAR(volte, Domande / static_cast<double>(tipi), Domande * 0.05) << tipo;
        }
    }
}

// The draw is the seed's: the same series gives the same questions, another seed others.
// A series of one kind and sub-kind draws what the kind itself draws from that seed.
TEST(SerieMista, LoStessoSemeLeStesseDomande) {
    for (const InsiemePronto& insieme : InsiemiPronti()) {
        const SerieMista serie{VociDellInsieme(insieme, ElencoTipi()), 30, 555};
        const std::vector<DomandaRegistrata> prime = DomandeDellaSerie(serie, ElencoTipi());
        ASSERT_EQ(prime.size(), 30u);
        EXPECT_EQ(DomandeDellaSerie(serie, ElencoTipi()), prime);
        SerieMista altra = serie;
        altra.seme = 556;
        EXPECT_NE(DomandeDellaSerie(altra, ElencoTipi()), prime);
        // The voci in another order, or twice, are the same series.
        SerieMista rovescia = serie;
        std::reverse(rovescia.voci.begin(), rovescia.voci.end());
        rovescia.voci.push_back(rovescia.voci.front());
        EXPECT_EQ(DomandeDellaSerie(rovescia, ElencoTipi()), prime);
    }
    const SerieMista frazioni{{{Frazioni, 0}}, 5, 42};
    SorgenteMescolata sorgente(42);
    for (const DomandaRegistrata& domanda : DomandeDellaSerie(frazioni, ElencoTipi())) {
        EXPECT_EQ(domanda, DescrittoreDel(Frazioni).servizi->estrai(0, sorgente));
    }
    EXPECT_TRUE(DomandeDellaSerie({{}, 10, 1}, ElencoTipi()).empty());
    EXPECT_TRUE(DomandeDellaSerie(frazioni, ElencoTipi(), 0).empty());
    EXPECT_TRUE(DomandeDellaSerie({{{Frazioni, 0}}, DomandeSenzaFine, 1}, ElencoTipi()).empty());
}

}  // namespace

// The toolkit's rules at their edges: each case sits on one side of a limit, and the
// expected values are written out here rather than taken from the code's own tables.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "support/AmbienteProva.h"
#include "toolkit/Frazioni.h"
#include "toolkit/Interi.h"
#include "toolkit/Numeri.h"
#include "toolkit/Testi.h"

std::ostream& operator<<(std::ostream& os, const Frazione& f);

namespace {

// The counter as the program finds it at start-up, before any test moves it: read
// during the dynamic initialisation, which follows the constant one of the counter.
const std::int32_t contaAllAvvio = ContaTipoFrazione;

// Every draw of a fraction in this file goes through here.
Frazione Genera(SorgenteCasuale& sorgente, QString& tipo, bool mantieni, bool equivalente) {
    return GeneraFrazione(sorgente, tipo, mantieni, equivalente);
}

class FrazioniAiConfini : public ConSorgenteFissa {
  protected:
    void TearDown() override { ContaTipoFrazione = 0; }
};

TEST_F(FrazioniAiConfini, UnaCorsaNuovaIniziaDalleImproprie) {
    ContaTipoFrazione = contaAllAvvio;
    for (const char* atteso : {"I", "A", "P"}) {
        QString tipo;
        Genera(sorgente, tipo, false, false);
        EXPECT_EQ(tipo, QLatin1String(atteso));
    }
}

TEST_F(FrazioniAiConfini, LEquivalenteMoltiplicaPerUnoDeiSetteFattori) {
    // 3/5 is no improper fraction: its equivalent is 3/5 times the factor drawn.
    const std::int32_t fattori[] = {4, 5, 6, 8, 9, 12, 18};
    for (int indice = 0; indice < 7; ++indice) {
        SorgenteCopione copione({Valore(3, 1, 16), Valore(5, 2, 16), Valore(indice, 7)});
        QString tipo = QStringLiteral("I");
        const std::int32_t m = fattori[indice];
        EXPECT_EQ(Genera(copione, tipo, false, true), (Frazione{3 * m, 5 * m})) << "fattore " << m;
    }
}

TEST_F(FrazioniAiConfini, LEquivalenteSoloConTerminiSottoIl15) {
    // A fraction of the wrong type, in lowest terms, has an equivalent (here with the
    // factor 4) only when both its terms are below 15; otherwise the next draw is the
    // fraction.
    struct Caso {
        const char* tipo;
        std::vector<float> valori;
        Frazione attesa;
    };
    const Caso casi[] = {
        {"P", {Valore(14, 1, 16), Valore(13, 2, 16), Valore(0, 7)}, {56, 52}},
        {"P", {Valore(15, 1, 16), Valore(14, 2, 16), Valore(1, 1, 16), Valore(2, 2, 16)}, {1, 2}},
        {"I", {Valore(2, 1, 16), Valore(13, 2, 16), Valore(0, 7)}, {8, 52}},
        {"I", {Valore(2, 1, 16), Valore(15, 2, 16), Valore(3, 1, 16), Valore(2, 2, 16)}, {3, 2}},
    };
    for (const Caso& caso : casi) {
        SorgenteCopione copione(caso.valori);
        QString tipo = QLatin1String(caso.tipo);
        EXPECT_EQ(Genera(copione, tipo, false, true), caso.attesa)
            << caso.tipo << " " << caso.attesa;
        EXPECT_EQ(copione.Estratti(), caso.valori.size()) << caso.tipo << " " << caso.attesa;
    }
}

TEST(OperazioniFrazioniAiConfini, UnDenominatoreZeroNonArrivaAiProdotti) {
    // The other terms would overflow once multiplied: only a check made before any
    // product gives the no-result value instead of a failure.
    struct Caso {
        const char* nome;
        std::optional<Frazione> (*operazione)(const Frazione&, const Frazione&);
        Frazione a, b;
    };
    const Caso casi[] = {
        {"somma", SommaFrazioni, {INT_MAX, 0}, {2, 3}},
        {"somma", SommaFrazioni, {2, 3}, {INT_MAX, 0}},
        {"prodotto", ProdottoFrazioni, {INT_MAX, 3}, {2, 0}},
        {"quoziente", QuozienteFrazioni, {INT_MAX, 0}, {2, 3}},
        {"quoziente", QuozienteFrazioni, {INT_MAX, 3}, {0, 2}},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(caso.operazione(caso.a, caso.b), (Frazione{0, 0}))
            << caso.nome << " " << caso.a << " " << caso.b;
    }
}

using NumeriDistintiAiConfini = ConSorgenteFissa;

TEST_F(NumeriDistintiAiConfini, LElementoZeroNonConta) {
    // Element 0 is no draw of its own: its value may come out among the others.
    int volte = 0;
    for (int prova = 0; prova < 300; ++prova) {
        std::vector<std::int32_t> numeri(10, 0);
        numeri[0] = 20;
        GeneraNumeriDistinti(sorgente, numeri);
        const std::set<std::int32_t> diversi(numeri.begin() + 1, numeri.end());
        ASSERT_EQ(diversi.size(), 9u);
        volte += diversi.count(20) ? 1 : 0;
    }
    // Nine values of 43: about 63 times in 300.
    EXPECT_GT(volte, 30);
}

TEST(MinimoComuneMultiploAiConfini, UnDivisoreMenoUnoNonEUnFallimento) {
    // Euclid's loop gives -1 for these pairs: the quotient is still in range.
    struct Caso {
        std::int32_t a, b, atteso;
    };
    for (const Caso& caso : {Caso{-7, 3, 21}, Caso{-9, 4, 36}, Caso{-1, 5, 5}}) {
        EXPECT_EQ(MassimoComunDivisore(caso.a, caso.b), -1) << caso.a << ", " << caso.b;
        EXPECT_EQ(MinimoComuneMultiplo(caso.a, caso.b), caso.atteso) << caso.a << ", " << caso.b;
    }
}

TEST(LeggiDecimaleAiConfini, AlPiuCentomilaCifre) {
    EXPECT_TRUE(LeggiDecimale(QString(100000, QLatin1Char('7'))));
    EXPECT_TRUE(LeggiDecimale(QStringLiteral("7,") + QString(99999, QLatin1Char('1'))));
    EXPECT_FALSE(LeggiDecimale(QString(100001, QLatin1Char('7'))));
    EXPECT_FALSE(LeggiDecimale(QStringLiteral("7,") + QString(100000, QLatin1Char('1'))));
}

TEST(SorgenteMescolataAiConfini, IPrimiValoriDiSplitMix64) {
    // The published outputs of SplitMix64 from the seed 1234567; each value is the top
    // 24 bits of one output.
    constexpr std::uint64_t uscite[] = {6457827717110365317ULL, 3203168211198807973ULL,
                                        9817491932198370423ULL};
    SorgenteMescolata sorgente(1234567);
    for (const std::uint64_t uscita : uscite) {
        EXPECT_EQ(sorgente.Prossimo(), static_cast<float>(uscita >> 40) * 0x1.0p-24f) << uscita;
    }
}

TEST(FormatoIngegneristicoAiConfini, OgniPrefissoDallaSuaSoglia) {
    struct Caso {
        double valore;
        const char* testo;
    };
    const Caso casi[] = {
        {1e15, "1000T"},      {1e12, "1T"},     {999e9, "999G"},   {1e9, "1G"},
        {999e6, "999M"},      {1e6, "1M"},      {999e3, "999K"},   {1e3, "1K"},
        {999, "999"},         {1, "1"},         {0.999, "999m"},   {1e-3, "1m"},
        {999e-6, "999micro"}, {1e-6, "1micro"}, {999e-9, "999n"},  {1e-9, "1n"},
        {999e-12, "999p"},    {1e-12, "1p"},    {999e-15, "999f"}, {1e-15, "1f"},
        {9.99e-16, ""},       {-1e3, "-1K"},    {-999, "-999"},
    };
    for (const Caso& caso : casi) {
        std::int16_t decimali = 0;
        EXPECT_EQ(FormatoIngegneristico(caso.valore, decimali), QString::fromUtf8(caso.testo))
            << caso.valore;
    }
}

}  // namespace

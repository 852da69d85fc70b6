// The rules of the exercises at their edges: each scripted question sits on one side of
// a limit of its type, with the expected answer written out here, and every generator
// ends within a bounded number of draws.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "SorteggiFrazioni.h"
#include "exercises/CriteriDivisibilita.h"
#include "exercises/Equivalenze.h"
#include "exercises/EserciziFrazioni.h"
#include "exercises/InsiemiNumerici.h"
#include "exercises/MinimoMassimo.h"
#include "exercises/NumeriRelativi.h"
#include "exercises/Potenze.h"
#include "exercises/Tabelline.h"
#include "support/AmbienteProva.h"
#include "support/SorgentiFinite.h"
#include "toolkit/Casuale.h"
#include "toolkit/Frazioni.h"
#include "toolkit/Orologio.h"

namespace {

struct ConOrologioFermo : ::testing::Test {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    void TearDown() override { ContaTipoFrazione = 0; }
};

// --- Fractions ------------------------------------------------------------------------

// The one place that draws a fractions question here.
DomandaFrazioni Frazioni(SorgenteCasuale& sorgente) {
    return CreaProblemiFrazioni(sorgente, QStringLiteral("x"));
}

using FrazioniAiConfini = ConOrologioFermo;

// Each limit with a question on it, kept, and one past it, drawn again: the question
// then asked is the one after it in the script. The fraction cycle before the question:
// 0 gives improper, apparent, proper; 1 apparent, proper, improper; 2 proper, improper,
// apparent.
TEST_F(FrazioniAiConfini, OgniLimiteTieneSuDiSeELasciaOltre) {
    struct Caso {
        const char* nome;
        std::int32_t contaTipo;
        std::vector<float> valori;
        const char* segno;
        const char* numeratore;
        const char* denominatore;
    };
    const Caso casi[] = {
        // A power: both terms of the base up to 9.
        {"base 9/8", 0, Valori({Tipo(1), Fr(9, 8), Esp(2), Piu}), "+", "81", "64"},
        {"base 9/3", 1, Valori({Tipo(1), Ap(3, 3), Esp(2), Meno}), "+", "9", "1"},
        {"base 10/9 oltre", 0, Valori({Tipo(1), Fr(10, 9), Ap(3, 3), Esp(3), Meno}), "-", "27",
         "1"},
        {"base 3/10 oltre", 2, Valori({Tipo(1), Fr(3, 10), Fr(9, 8), Esp(1), Piu}), "+", "9", "8"},
        {"base 10/5 oltre", 1, Valori({Tipo(1), Ap(2, 5), Fr(8, 9), Esp(3), Meno}), "-", "512",
         "729"},
        // A sum of two: numerator up to 49, denominator up to 35.
        {"somma 47/35", 2, Valori({Tipo(2), Fr(1, 5), Fr(8, 7), Piu, Piu}), "+", "47", "35"},
        {"somma 49/9", 0, Valori({Tipo(2), Fr(13, 9), Ap(4, 2), Piu, Piu}), "+", "49", "9"},
        {"somma 50/9 oltre", 0,
         Valori({Tipo(2), Fr(14, 9), Ap(4, 2), Piu, Piu, Fr(1, 5), Fr(8, 7), Piu, Piu}), "+", "47",
         "35"},
        {"somma 49/36 oltre", 2,
         Valori({Tipo(2), Fr(1, 4), Fr(10, 9), Piu, Piu, Ap(2, 2), Fr(1, 3), Piu, Piu}), "+", "7",
         "3"},
        // A sum raised to 2 or 3: the powered terms up to 887 over 998, and within the
        // 16 bits of the answer.
        {"quadrato 289/900", 2, Valori({Tipo(3), Fr(1, 2), Fr(16, 15), Meno, Piu, Esp(2)}), "+",
         "289", "900"},
        {"quadrato 625/1089 oltre", 2,
         Valori({Tipo(3), Fr(1, 3), Fr(12, 11), Piu, Meno, Esp(2), Ap(2, 2), Fr(1, 3), Piu, Piu,
                 Esp(2)}),
         "+", "49", "9"},
        {"quadrato 841/16", 0, Valori({Tipo(3), Fr(13, 4), Ap(4, 2), Piu, Piu, Esp(2)}), "+", "841",
         "16"},
        {"quadrato 900/49 oltre", 0,
         Valori({Tipo(3), Fr(9, 7), Ap(3, 2), Piu, Piu, Esp(2), Fr(1, 2), Fr(16, 15), Meno, Piu,
                 Esp(2)}),
         "+", "289", "900"},
        {"cubo 343/729", 2, Valori({Tipo(3), Fr(1, 3), Fr(10, 9), Meno, Piu, Esp(3)}), "+", "343",
         "729"},
        {"cubo 343/1000 oltre", 2,
         Valori({Tipo(3), Fr(1, 2), Fr(6, 5), Meno, Piu, Esp(3), Ap(2, 2), Fr(1, 3), Piu, Piu,
                 Esp(2)}),
         "+", "49", "9"},
        {"cubo 729/8", 0, Valori({Tipo(3), Fr(3, 2), Ap(3, 2), Piu, Piu, Esp(3)}), "+", "729", "8"},
        {"cubo 1000/27 oltre", 0,
         Valori({Tipo(3), Fr(4, 3), Ap(2, 2), Piu, Piu, Esp(3), Fr(1, 3), Fr(10, 9), Meno, Piu,
                 Esp(3)}),
         "+", "343", "729"},
        {"cubo -29791/64", 0, Valori({Tipo(3), Fr(15, 4), Ap(4, 2), Meno, Meno, Esp(3)}), "-",
         "29791", "64"},
        {"cubo -32768/125 oltre", 0,
         Valori({Tipo(3), Fr(12, 5), Ap(4, 2), Meno, Meno, Esp(3), Fr(1, 3), Fr(10, 9), Meno, Piu,
                 Esp(3)}),
         "+", "343", "729"},
        // A sum of three: numerator up to 99, a negative one at any size, denominator up
        // to 64 (63 is the largest three such fractions reach).
        {"tre 99/26", 0, Valori({Tipo(4), Fr(3, 2), Ap(2, 2), Fr(4, 13), Piu, Piu, Piu}), "+", "99",
         "26"},
        {"tre -100/39", 0, Valori({Tipo(4), Fr(4, 3), Ap(2, 2), Fr(10, 13), Meno, Meno, Piu}), "-",
         "100", "39"},
        {"tre 61/63", 0, Valori({Tipo(4), Fr(8, 7), Ap(2, 2), Fr(1, 9), Meno, Piu, Piu}), "+", "61",
         "63"},
        {"tre 100/39 oltre", 0,
         Valori({Tipo(4), Fr(4, 3), Ap(2, 2), Fr(10, 13), Piu, Piu, Meno, Fr(3, 2), Ap(2, 2),
                 Fr(4, 13), Piu, Piu, Piu}),
         "+", "99", "26"},
        {"tre 57/65 oltre", 0,
         Valori({Tipo(4), Fr(6, 5), Ap(2, 2), Fr(1, 13), Meno, Piu, Piu, Fr(3, 2), Ap(2, 2),
                 Fr(4, 13), Piu, Piu, Piu}),
         "+", "99", "26"},
        // A fraction minus a sum: the numerator up to 99 either side of zero.
        {"meno -99/26", 0, Valori({Tipo(5), Fr(3, 2), Ap(2, 2), Fr(4, 13), Meno, Piu, Piu}), "-",
         "99", "26"},
        {"meno -61/63", 0, Valori({Tipo(5), Fr(8, 7), Ap(2, 2), Fr(1, 9), Piu, Piu, Piu}), "-",
         "61", "63"},
        {"meno -100/39 oltre", 0,
         Valori({Tipo(5), Fr(4, 3), Ap(2, 2), Fr(10, 13), Meno, Piu, Meno, Fr(3, 2), Ap(2, 2),
                 Fr(4, 13), Meno, Piu, Piu}),
         "-", "99", "26"},
        {"meno -57/65 oltre", 0,
         Valori({Tipo(5), Fr(6, 5), Ap(2, 2), Fr(1, 13), Piu, Piu, Piu, Fr(3, 2), Ap(2, 2),
                 Fr(4, 13), Meno, Piu, Piu}),
         "-", "99", "26"},
        // A product: numerator up to 99 either side of zero, denominator up to 63.
        {"prodotto 10/63", 2, Valori({Tipo(6), Fr(1, 7), Fr(10, 9), Piu, Piu}), "+", "10", "63"},
        {"prodotto -99/20", 2, Valori({Tipo(6), Fr(9, 10), Fr(11, 2), Piu, Meno}), "-", "99", "20"},
        {"prodotto 9/64 oltre", 2,
         Valori({Tipo(6), Fr(1, 8), Fr(9, 8), Piu, Piu, Ap(2, 2), Fr(1, 3), Piu, Piu}), "+", "2",
         "3"},
        {"prodotto 100/33 oltre", 2,
         Valori({Tipo(6), Fr(10, 11), Fr(10, 3), Piu, Piu, Ap(2, 2), Fr(1, 3), Piu, Piu}), "+", "2",
         "3"},
        // A quotient: denominator up to 99.
        {"quoziente 2/99", 2, Valori({Tipo(7), Fr(1, 9), Fr(11, 2), Piu, Piu}), "+", "2", "99"},
        {"quoziente 3/100 oltre", 2,
         Valori({Tipo(7), Fr(1, 10), Fr(10, 3), Piu, Piu, Ap(2, 2), Fr(1, 3), Piu, Piu}), "+", "6",
         "1"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ContaTipoFrazione = caso.contaTipo;
        CopioneFinito copione(caso.valori);
        DomandaFrazioni d;
        ASSERT_NO_THROW(d = Frazioni(copione));
        EXPECT_EQ(copione.Estratti(), caso.valori.size());
        EXPECT_EQ(d.segnoAtteso, QString::fromUtf8(caso.segno));
        EXPECT_EQ(d.numeratoreAtteso, QString::fromUtf8(caso.numeratore));
        EXPECT_EQ(d.denominatoreAtteso, QString::fromUtf8(caso.denominatore));
    }
}

TEST(FrazioniVerificaAiConfini, ZeroSuZeroNonEMaiDaRidurre) {
    for (const auto& [segno, numeratore, denominatore] :
         {std::tuple{"-", 9, 4}, std::tuple{"+", 0, 1}, std::tuple{"+", 2, 1}}) {
        DomandaFrazioni d;
        d.segnoAtteso = QString::fromUtf8(segno);
        d.numeratoreAtteso = QString::number(numeratore);
        d.denominatoreAtteso = QString::number(denominatore);
        d.risultato = {segno == std::string("-") ? -numeratore : numeratore, denominatore};
        const Esito esito =
            VerificaFrazioni(d, d.segnoAtteso, QStringLiteral("0"), QStringLiteral("0"));
        EXPECT_EQ(esito.tipo, Esito::Tipo::Sbagliata) << numeratore << "/" << denominatore;
        EXPECT_EQ(esito.motivo, QString()) << numeratore << "/" << denominatore;
    }
}

// --- LCM and GCD -----------------------------------------------------------------------

// The value that makes a draw of 8..50 give n, and the one that makes the count q.
float Numero(int n) {
    return Valore(n, 8, 50);
}
float Quanti(int q) {
    return Valore(q, 5);
}

// The one place that draws an LCM or GCD question here: question number `domanda` of a
// run, the ones before it drawn from a seed.
DomandaMinimoMassimo MinimoOMassimo(bool minimo, int domanda, SorgenteCasuale& sorgente) {
    MinimoMassimo esercizio;
    SorgenteMescolata prima(5);
    for (int i = 1; i < domanda; ++i) {
        minimo ? esercizio.CreaProblemi_m_c_m(prima) : esercizio.CreaProblemi_Mas_C_D(prima);
    }
    return minimo ? esercizio.CreaProblemi_m_c_m(sorgente)
                  : esercizio.CreaProblemi_Mas_C_D(sorgente);
}

using MinimoMassimoAiConfini = ConOrologioFermo;

// Each limit of the run's phases with a result on it: the LCM below 50 in the first five
// questions, below 100 for three numbers in questions 6 to 11, below 500 after; a GCD
// above 1. Five numbers are drawn at each attempt.
TEST_F(MinimoMassimoAiConfini, OgniLimiteDelleFasi) {
    struct Caso {
        const char* nome;
        bool minimo;
        int domanda;
        std::vector<float> valori;
        const char* atteso;
    };
    const auto numeri = [](std::initializer_list<int> n) {
        std::vector<float> v;
        for (const int x : n) {
            v.push_back(Numero(x));
        }
        return v;
    };
    const auto e = [](std::vector<float> a, const std::vector<float>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Caso casi[] = {
        {"m.c.m. 48", true, 1, e({Quanti(1)}, numeri({16, 24, 8, 9, 11})), "48"},
        {"m.c.m. 50 oltre", true, 5,
         e(e({Quanti(1)}, numeri({10, 25, 8, 9, 11})), numeri({16, 24, 8, 9, 11})), "48"},
        {"m.c.m. 99 di tre", true, 6, e({Quanti(3)}, numeri({9, 11, 33, 8, 10})), "99"},
        {"m.c.m. 100 di tre oltre", true, 11,
         e(e({Quanti(3)}, numeri({20, 25, 50, 8, 9})), numeri({9, 11, 33, 8, 10})), "99"},
        {"m.c.m. 495 di tre", true, 12, e({Quanti(2)}, numeri({45, 11, 9, 8, 10})), "495"},
        {"m.c.m. 504 di tre oltre", true, 12,
         e(e({Quanti(2)}, numeri({8, 9, 14, 10, 11})), numeri({45, 11, 9, 8, 10})), "495"},
        {"M.C.D. 2", false, 1, e({Quanti(1)}, numeri({8, 10, 9, 11, 12})), "2"},
        {"M.C.D. 1 oltre", false, 1,
         e(e({Quanti(1)}, numeri({8, 9, 10, 11, 12})), numeri({8, 10, 9, 11, 12})), "2"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CopioneFinito copione(caso.valori);
        DomandaMinimoMassimo d;
        ASSERT_NO_THROW(d = MinimoOMassimo(caso.minimo, caso.domanda, copione));
        EXPECT_EQ(copione.Estratti(), caso.valori.size());
        EXPECT_EQ(d.atteso, QString::fromUtf8(caso.atteso));
    }
}

// --- Every generator ------------------------------------------------------------------

// A generator that drew again for ever would hang its test; with this source it fails
// it at once. Far more draws than any question needs.
constexpr std::size_t EstrazioniMassime = 100000;

using OgniGeneratore = ConOrologioFermo;

TEST_F(OgniGeneratore, FinisceInPocheEstrazioni) {
    SorgenteLimitata sorgente(20250101, EstrazioniMassime);
    Tabelline tabelline;
    MinimoMassimo minimoMassimo;
    Equivalenze equivalenze;
    auto una = [&sorgente](const char* nome, int giro, auto&& genera) {
        sorgente.Azzera();
        EXPECT_NO_THROW(genera()) << nome << ", domanda " << giro;
    };
    for (int giro = 0; giro < 300; ++giro) {
        una("tabelline", giro, [&] { tabelline.CreaEserciziTabelline(sorgente); });
        una("m.c.m.", giro, [&] { minimoMassimo.CreaProblemi_m_c_m(sorgente); });
        una("M.C.D.", giro, [&] { minimoMassimo.CreaProblemi_Mas_C_D(sorgente); });
        for (const char* operazione : {"S", "D", "M", "Q", "P"}) {
            una(operazione, giro,
                [&] { CreaProblemi_NumRelativiSomme(sorgente, QLatin1String(operazione)); });
        }
        una("potenze", giro,
            [&] { CreaProblemiProprietaPotenze(sorgente, false, QStringLiteral("x")); });
        una("potenze avanzate", giro,
            [&] { CreaProblemiProprietaPotenze(sorgente, true, QStringLiteral("x")); });
        for (std::int16_t misura = 0; misura < 5; ++misura) {
            una("equivalenze", giro,
                [&] { equivalenze.CreaEsercizioConversioneUnita(sorgente, misura); });
        }
        una("insiemi", giro, [&] { CreaProblemiInsiemiAppartenenza(sorgente); });
        una("divisibilità", giro, [&] { CreaProblemiCriteridiDivisibilita(sorgente); });
        una("frazioni", giro, [&] { CreaProblemiFrazioni(sorgente, QStringLiteral("x")); });
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace

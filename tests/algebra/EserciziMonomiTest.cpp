/*
 * Checks the questions made by CreaProblemiMonomi, first from scripted draws and then from seeded
 * random ones. The scripted tests go through Scriptata, which requires each value to be consumed,
 * and compare the places of the question, where the given monomials come first and the answer
 * starts at place 5. The random tests draw many questions with PerMolteDomande, work out the
 * answer again from the given monomials and compare it as a multiset, so the order of the terms
 * does not count. The last one types each solution into a grid and hands it to VerificaMonomi.
 */
#include "algebra/DomandeMonomi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "DomandePerTest.h"
#include "algebra/VerificaMonomi.h"

// The arrangement decides which coefficients belong to like terms: 1 pairs C1 with C3 and C2 with
// C4, 2 pairs C1 with C4 and C2 with C3, 3 pairs neighbours, 4 leaves C2 alone and 5 adds up all
// four. Places missing from a case's map must be empty, because ConfrontaPosti goes through all
// eight.
TEST_F(MonomiEsercizi, SommaLeCinqueDisposizioniELaCorrezioneDelloZero) {
    struct Caso {
        int disposizione;
        std::array<int, 4> coefficienti;
        std::map<int, const char*> posti;
    };
    // The correction moves C1 away from zero on its own side: under arrangement 3, -6 + 6 = 0
    // turns C1 into -7, and the sum becomes -1.
    const std::vector<Caso> casi = {
        // C1 + C3 = 0: C1 moves away from zero, to 5.
        {1,
         {4, 2, -4, 5},
         {{1, "+5 a^2 b^3"},
          {2, "+2 x^4 y^5"},
          {3, "-4 a^2 b^3"},
          {4, "+5 x^4 y^5"},
          {5, "+1 a^2 b^3"},
          {6, "+7 x^4 y^5"}}},
        // C2 + C4 = 0 is kept: place 6 holds no term and shows nothing, not even the
        // letters of the two terms that cancel out.
        {1,
         {-2, 3, 5, -3},
         {{1, "-2 a^2 b^3"},
          {2, "+3 x^4 y^5"},
          {3, "+5 a^2 b^3"},
          {4, "-3 x^4 y^5"},
          {5, "+3 a^2 b^3"}}},
        {2,
         {1, 2, 3, -4},
         {{1, "+1 a^2 b^3"},
          {2, "+2 x^4 y^5"},
          {3, "+3 x^4 y^5"},
          {4, "-4 a^2 b^3"},
          {5, "-3 a^2 b^3"},
          {6, "+5 x^4 y^5"}}},
        {3,
         {-6, 6, 11, 1},
         {{1, "-7 f^2 g^3"},
          {2, "+6 f^2 g^3"},
          {3, "+11 b^4 c^5"},
          {4, "+1 b^4 c^5"},
          {5, "-1 f^2 g^3"},
          {6, "+12 b^4 c^5"}}},
        // Arrangement 4 keeps a sum of 0 at place 5, which shows nothing.
        {4,
         {2, -9, 3, -5},
         {{1, "+2 a^2 b^3"},
          {2, "-9 x^4 y^5"},
          {3, "+3 a^2 b^3"},
          {4, "-5 a^2 b^3"},
          {6, "-9 x^4 y^5"}}},
        {5,
         {11, 10, -9, 3},
         {{1, "+11 a^2 b^3"},
          {2, "+10 a^2 b^3"},
          {3, "-9 a^2 b^3"},
          {4, "+3 a^2 b^3"},
          {5, "+15 a^2 b^3"}}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << "arrangement " << caso.disposizione);
        // An arrangement 0 is drawn again first.
        const Estratti valori =
            Base(caso.coefficienti) + Estratti{Valore(0, 6), Valore(caso.disposizione, 6)};
        const DomandaMonomi domanda = Scriptata(1, valori);
        ConfrontaPosti(domanda, caso.posti);
        EXPECT_EQ(domanda.monomiRisposta, 2);
        EXPECT_EQ(domanda.lettereRisposta, 2);
    }
}

TEST_F(MonomiEsercizi, CoefficientiDiBaseFuoriIntervalloRiestratti) {
    // 0 and 12..14 are drawn again, each with a new sign.
    const Estratti base = Estratti{Valore(0, 15)} + Segno(1) + Estratti{Valore(12, 15)} + Segno(1) +
                          Estratti{Valore(14, 15)} + Segno(-1) + Base({-3, 1, 2, 3});
    // Each rejected coefficient takes its sign with it, so six values go by before -3 becomes C1.
    // Keeping a rejected one, or drawing again without a new sign, would shift the rest of the
    // script and fail. Arrangement 5 then adds -3 + 1 + 2 + 3 = 3.
    const DomandaMonomi domanda = Scriptata(1, base + Estratti{Valore(5, 6)});
    ConfrontaPosti(domanda, {{1, "-3 a^2 b^3"},
                             {2, "+1 a^2 b^3"},
                             {3, "+2 a^2 b^3"},
                             {4, "+3 a^2 b^3"},
                             {5, "+3 a^2 b^3"}});
}

TEST_F(MonomiEsercizi, GradoRelativoEAssoluto) {
    // The base coefficients and exponents are drawn for the degree questions too, though they do
    // not show up in the places, so the script has to begin with them.
    const Estratti monomio = Base({1, 1, 1, 1}) + Monomio(7, {{'z', 1}, {'a', 2}, {'y', 5}});
    // A letter number 0 or 4 is drawn again.
    const DomandaMonomi relativo =
        Scriptata(3, monomio + Estratti{Valore(0, 5), Valore(4, 5), Valore(2, 5)});
    // The letter number counts in sorted order, not in drawn order: the second of a, y, z is y
    // with exponent 5, whereas the second one drawn was a.
    ConfrontaPosti(relativo, {{1, "+7 a^2 y^5 z"}, {5, "+5"}});
    EXPECT_EQ(relativo.testoDomanda,
              QStringLiteral("Indicare il grado del monomio rispetto alla lettera:  y"));
    EXPECT_TRUE(relativo.domandaGrado);

    const DomandaMonomi assoluto = Scriptata(4, monomio);
    // The total degree needs no draw beyond the monomial: 2 + 5 + 1 = 8, where z counts 1 although
    // its exponent is not written.
    ConfrontaPosti(assoluto, {{1, "+7 a^2 y^5 z"}, {5, "+8"}});
    EXPECT_EQ(assoluto.testoDomanda, QStringLiteral("Indicare il grado totale del monomio:  "));
    EXPECT_TRUE(assoluto.domandaGrado);
}

TEST_F(MonomiEsercizi, PotenzaSottoIlLimite999) {
    // The coefficient -10 drawn with the monomial does not survive: the base of the power replaces
    // it, and the letters stay.
    const Estratti monomio = Base({1, 1, 1, 1}) + Monomio(-10, {{'a', 2}, {'b', 1}, {'y', 3}});
    // 6^4 = 1296 and 9^4 are drawn again; 6^2 with the sign - gives +36.
    const Estratti potenze = Estratti{Valore(5, 9), Valore(4, 6), Valore(8, 9),
                                      Valore(4, 6), Valore(5, 9), Valore(2, 6)} +
                             Segno(-1);
    // A base is the drawn number plus 1, an exponent the number itself, and the sign is drawn
    // once, after a pair is accepted: 5 and 2 make (-6)^2. Each letter's exponent is multiplied by
    // 2, so a^2 b y^3 becomes a^4 b^2 y^6.
    const DomandaMonomi domanda = Scriptata(5, monomio + potenze);
    ConfrontaPosti(domanda, {{1, "-6 a^2 b y^3"}, {5, "+36 a^4 b^2 y^6"}});
    EXPECT_EQ(domanda.esponenteParentesi1, QStringLiteral("2"));

    const Estratti cubo = Estratti{Valore(1, 9), Valore(5, 6)} + Segno(-1);
    const DomandaMonomi quinta = Scriptata(5, monomio + cubo);
    ConfrontaPosti(quinta, {{1, "-2 a^2 b y^3"}, {5, "-32 a^10 b^5 y^15"}});
    EXPECT_EQ(quinta.esponenteParentesi1, QStringLiteral("5"));
}

// The script gives the divisor, then one growth per letter, then the quotient's coefficient less 1
// and its sign. The dividend is divisor times quotient, which makes the division exact: -2 times
// +4 gives -8.
TEST_F(MonomiEsercizi, DivisioneConEsponentiCheCresconoOno) {
    const Estratti divisore = Base({1, 1, 1, 1}) + Monomio(-2, {{'a', 1}, {'b', 2}, {'z', 3}});
    const DomandaMonomi senza = Scriptata(
        7, divisore + Estratti{Valore(0, 6), Valore(0, 6), Valore(0, 6), Valore(3, 6)} + Segno(1));
    ConfrontaPosti(senza, {{1, "-8 a b^2 z^3"}, {2, "-2 a b^2 z^3"}, {5, "+4"}});
    EXPECT_EQ(senza.operatori[1], QStringLiteral(":"));

    // Growths 2, 0 and 5 turn a b^2 z^3 into a^3 b^2 z^8, and a drawn 5 with a minus makes the
    // quotient -6, so the dividend has -2 · -6 = 12. With growth 0, b drops out of the quotient.
    const DomandaMonomi con = Scriptata(
        7, divisore + Estratti{Valore(2, 6), Valore(0, 6), Valore(5, 6), Valore(5, 6)} + Segno(-1));
    ConfrontaPosti(con, {{1, "+12 a^3 b^2 z^8"}, {2, "-2 a b^2 z^3"}, {5, "-6 a^2 z^5"}});
}

TEST_F(MonomiEsercizi, ProdottoDiDueMonomi) {
    // Only a is in both factors, so its exponents add up, 2 + 1 = 3. The letters are scripted out
    // of order and still have to come out sorted.
    const DomandaMonomi domanda =
        Scriptata(8, Base({1, 1, 1, 1}) + Monomio(3, {{'b', 1}, {'a', 2}}) +
                         Monomio(-2, {{'y', 3}, {'a', 1}}));
    ConfrontaPosti(domanda, {{1, "+3 a^2 b"}, {2, "-2 a y^3"}, {5, "-6 a^3 b y^3"}});
    EXPECT_EQ(domanda.operatori[1], QStringLiteral("x"));
}

// A rejected pair is dropped whole, letters included, so the script holds two full monomials for
// each attempt. In the pair kept, the common divisor of 4 and 6 is 2, and b and y are the shared
// letters, each with its lower exponent.
TEST_F(MonomiEsercizi, MinimoEMassimoRiestraggonoLaCoppia) {
    const Estratti base = Base({1, 1, 1, 1});
    const auto tre = [](int c) { return Monomio(c, {{'a', 1}, {'b', 2}, {'y', 3}}); };
    const Estratti secondo = Monomio(6, {{'b', 4}, {'y', 1}, {'z', 2}});

    // 3 and -5 share no divisor, and 4 with -6 gives -2 in the signed loop: both drawn again.
    const DomandaMonomi mcd =
        Scriptata(11, base + tre(3) + Monomio(-5, {{'a', 1}, {'b', 1}, {'z', 1}}) + tre(4) +
                          Monomio(-6, {{'a', 1}, {'b', 1}, {'z', 1}}) + tre(-4) + secondo);
    ConfrontaPosti(mcd, {{1, "-4 a b^2 y^3"}, {2, "+6 b^4 y z^2"}, {5, "+2 b^2 y"}});
    EXPECT_EQ(mcd.operatori[1], QStringLiteral(","));
    EXPECT_EQ(mcd.testoDomanda, QStringLiteral("Calcolare il M.C.D. dei monomi indicati:"));

    // The pair kept above serves again: the least common multiple of 4 and 6 is 12, and each
    // letter of either monomial appears with its higher exponent. The minus of -4 does not reach
    // the result.
    const DomandaMonomi mcm = Scriptata(10, base + tre(-4) + secondo);
    ConfrontaPosti(mcm, {{1, "-4 a b^2 y^3"}, {2, "+6 b^4 y z^2"}, {5, "+12 a b^4 y^3 z^2"}});
    EXPECT_EQ(mcm.testoDomanda, QStringLiteral("Calcolare il m.c.m. dei monomi indicati:"));
}

TEST_F(MonomiEsercizi, ImpaginazioneDiOgniSottotipo) {
    struct Caso {
        std::int16_t tipo;
        std::vector<int> parentesi;
        const char* operatore;
        bool esponente14;
        bool testo;
        int monomi, lettere;
        bool grado;
    };
    // monomi and lettere give the room for an answer, not the exact size of one: a product of two
    // monomials with two letters each can need 4 letters, but fewer when they share one. The
    // degree kinds have 0 and 0 and are marked by grado instead.
    const std::vector<Caso> casi = {
        {1, {}, "", false, false, 2, 2, false},
        {3, {}, "", false, true, 0, 0, true},
        {4, {}, "", false, true, 0, 0, true},
        {5, {1, 2}, "", true, false, 1, 3, false},
        {7, {1, 2, 3, 4}, ":", false, false, 1, 3, false},
        {8, {1, 2, 3, 4}, "per", false, false, 1, 4, false},
        {10, {}, ",", false, true, 1, 4, false},
        {11, {}, ",", false, true, 1, 4, false},
    };
    SorgenteMescolata sorgente(5);
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << "sub-kind " << caso.tipo);
        // "per" is handed in as the multiplication sign, so among these cases it must turn up for
        // kind 8 alone; division keeps its colon and kinds 10 and 11 their comma.
        const DomandaMonomi d = CreaProblemiMonomi(sorgente, caso.tipo, QStringLiteral("per"));
        EXPECT_EQ(d.TipoMonomio, caso.tipo);
        for (int i = 1; i <= 8; ++i) {
            const bool attesa =
                std::find(caso.parentesi.begin(), caso.parentesi.end(), i) != caso.parentesi.end();
            EXPECT_EQ(d.parentesi[static_cast<std::size_t>(i)], attesa) << "bracket " << i;
        }
        EXPECT_EQ(d.operatori[1], QString::fromUtf8(caso.operatore));
        EXPECT_TRUE(d.operatori[2].isEmpty());
        EXPECT_TRUE(d.operatori[3].isEmpty());
        EXPECT_EQ(!d.esponenteParentesi1.isEmpty(), caso.esponente14);
        EXPECT_TRUE(d.esponenteParentesi2.isEmpty());
        EXPECT_EQ(!d.testoDomanda.isEmpty(), caso.testo);
        EXPECT_EQ(d.monomiRisposta, caso.monomi);
        EXPECT_EQ(d.lettereRisposta, caso.lettere);
        EXPECT_EQ(d.domandaGrado, caso.grado);
    }
}

// The blanks around some names belong to the text and are compared as they are.
// FineComplimentoMonomi adds its own, hence the double blanks around the name of kind 9.
TEST_F(MonomiEsercizi, NomiDeiSottotipiEComplimento) {
    const std::vector<std::pair<std::int16_t, const char*>> nomi = {
        {1, "Somma di monomi"},
        {2, "Prodotto di polinomi"},
        {3, "Grado relativo di un monomio"},
        {4, "Grado assoluto di un monomio"},
        {5, "Elevamento a potenza di un monomio"},
        {6, " prodotti notevoli "},
        {7, " divisioni di due monomi "},
        {8, " prodotti di due monomi "},
        {9, " quadrato di un binomio "},
        {10, "minimo comune multiplo di monomi "},
        {11, "massimo comune divisore di monomi "},
        {12, "cubo di un binomio "},
    };
    for (const auto& [tipo, nome] : nomi) {
        EXPECT_EQ(NomeSottotipoMonomi(tipo), QString::fromUtf8(nome)) << tipo;
    }
    EXPECT_EQ(FineComplimentoMonomi(9),
              QStringLiteral(" esercizi su  quadrato di un binomio  senza commettere errori."));
    EXPECT_TRUE(NomeSottotipoMonomi(0).isEmpty());
    EXPECT_TRUE(NomeSottotipoMonomi(13).isEmpty());
}

// An unknown kind is not an error: the question comes back with empty places and no monomials
// expected in the answer.
TEST_F(MonomiEsercizi, SottotipoSconosciutoLasciaIlPannelloVuoto) {
    SorgenteMescolata sorgente(3);
    const DomandaMonomi d = CreaProblemiMonomi(sorgente, 0, QStringLiteral("x"));
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(d.Posto(k), PostoMonomio());
    }
    EXPECT_EQ(d.monomiRisposta, 0);
}

TEST_F(MonomiEserciziMolti, SommaDaLaSommaDeiMonomiSimili) {
    PerMolteDomande(1, 2000, [](const DomandaMonomi& d) {
        // Like terms share both letters and exponents, so the whole letter map is the key: a^2 b^3
        // stays apart from a^3 b^2.
        std::map<std::map<QString, int>, long long> somme;
        for (int k = 1; k <= 4; ++k) {
            const Valutato v = Valuta(d.Posto(k));
            ASSERT_EQ(v.lettere.size(), 2u);
            for (const auto& [lettera, e] : v.lettere) {
                ASSERT_TRUE(e >= 2 && e <= 5) << e;
            }
            // Only the first coefficient may have been moved to 12.
            ASSERT_TRUE(v.coefficiente != 0 && std::abs(v.coefficiente) <= (k == 1 ? 12 : 11));
            somme[v.lettere] += v.coefficiente;
        }
        std::multiset<Valutato> attesi;
        for (const auto& [lettere, somma] : somme) {
            // A group that cancels out has no term in the answer, yet at least one group must
            // remain, as the size check below demands.
            if (somma != 0) {
                attesi.insert({somma, lettere});
            }
        }
        EXPECT_EQ(TerminiAttesi(d), attesi);
        EXPECT_GE(attesi.size(), 1u);
    });
}

TEST_F(MonomiEserciziMolti, GradoIlNumeroDellaLetteraOLaSomma) {
    for (std::int16_t tipo : {std::int16_t{3}, std::int16_t{4}}) {
        PerMolteDomande(tipo, 1000, [tipo](const DomandaMonomi& d) {
            const Valutato monomio = Valuta(d.Posto(1));
            ASSERT_EQ(monomio.lettere.size(), 3u);
            LettereOrdinate(d.Posto(1));
            int atteso = 0;
            if (tipo == 3) {
                // The letter asked for is read from the end of the question text, so this test
                // relies on the wording closing with it.
                const QString lettera = d.testoDomanda.right(1);
                ASSERT_TRUE(monomio.lettere.count(lettera));
                atteso = monomio.lettere.at(lettera);
            } else {
                for (const auto& [lettera, e] : monomio.lettere) {
                    atteso += e;
                }
            }
            EXPECT_EQ(TerminiAttesi(d), (std::multiset<Valutato>{{atteso, {}}}));
            for (int k = 2; k <= 4; ++k) {
                EXPECT_EQ(d.Posto(k), PostoMonomio());
            }
        });
    }
}

TEST_F(MonomiEserciziMolti, PotenzaOgniCoppiaBaseEsponenteSotto999) {
    std::set<std::pair<int, int>> coppie;
    PerMolteDomande(5, 3000, [&coppie](const DomandaMonomi& d) {
        const Valutato base = Valuta(d.Posto(1));
        const int n = d.esponenteParentesi1.toInt();
        const long long c = std::llabs(base.coefficiente);
        coppie.insert({static_cast<int>(c), n});
        // Multiplying n times by the signed coefficient settles the sign as well: plus for an even
        // n, the base's own sign for an odd one.
        Valutato atteso{1, {}};
        for (int i = 0; i < n; ++i) {
            atteso.coefficiente *= base.coefficiente;
        }
        for (const auto& [lettera, e] : base.lettere) {
            atteso.lettere[lettera] = e * n;
        }
        EXPECT_EQ(TerminiAttesi(d), (std::multiset<Valutato>{atteso}));
    });
    // The pairs seen must equal the pairs allowed, so nothing too large may be drawn and each
    // allowed pair has to turn up within the 3000 questions. 5^4 = 625 belongs, 6^4 = 1296 does
    // not. The powers nearest to 999 are 729 and 1024, so rounding in std::pow cannot move a pair
    // across the limit.
    std::set<std::pair<int, int>> possibili;
    for (int c = 1; c <= 9; ++c) {
        for (int n = 1; n <= 5; ++n) {
            if (std::pow(c, n) < 999) {
                possibili.insert({c, n});
            }
        }
    }
    EXPECT_EQ(coppie, possibili);
}

TEST_F(MonomiEserciziMolti, DivisioneSenzaEsponentiNegativi) {
    PerMolteDomande(7, 2000, [](const DomandaMonomi& d) {
        const Valutato a = Valuta(d.Posto(1));
        const Valutato b = Valuta(d.Posto(2));
        ASSERT_EQ(b.lettere.size(), 3u);
        // Exactness is asserted before the quotient is formed, because integer division would
        // silently drop a remainder.
        ASSERT_EQ(a.coefficiente % b.coefficiente, 0);
        Valutato atteso{a.coefficiente / b.coefficiente, {}};
        EXPECT_TRUE(std::llabs(atteso.coefficiente) >= 1 && std::llabs(atteso.coefficiente) <= 6);
        for (const auto& [lettera, e] : b.lettere) {
            ASSERT_TRUE(a.lettere.count(lettera));
            const int crescita = a.lettere.at(lettera) - e;
            ASSERT_TRUE(crescita >= 0 && crescita <= 5) << crescita;
            // With growth 0 the letter cancels out and must be absent from the answer, not present
            // with exponent 0.
            if (crescita > 0) {
                atteso.lettere[lettera] = crescita;
            }
        }
        // The loop has found the divisor's three letters in the dividend; a count of three here
        // rules out an extra one.
        EXPECT_EQ(a.lettere.size(), 3u);
        EXPECT_EQ(TerminiAttesi(d), (std::multiset<Valutato>{atteso}));
    });
}

TEST_F(MonomiEserciziMolti, ProdottoMinimoEMassimo) {
    struct Caso {
        std::int16_t tipo;
        std::size_t lettere;
    };
    for (const Caso caso : {Caso{8, 2}, Caso{10, 3}, Caso{11, 3}}) {
        SCOPED_TRACE(testing::Message() << "sub-kind " << caso.tipo);
        PerMolteDomande(caso.tipo, 1500, [caso](const DomandaMonomi& d) {
            const Valutato a = Valuta(d.Posto(1));
            const Valutato b = Valuta(d.Posto(2));
            ASSERT_EQ(a.lettere.size(), caso.lettere);
            ASSERT_EQ(b.lettere.size(), caso.lettere);
            LettereOrdinate(d.Posto(1));
            LettereOrdinate(d.Posto(2));
            LettereOrdinate(d.soluzione.Posto(5));
            Valutato atteso;
            const long long ca = std::llabs(a.coefficiente);
            const long long cb = std::llabs(b.coefficiente);
            if (caso.tipo == 8) {
                atteso.coefficiente = a.coefficiente * b.coefficiente;
                atteso.lettere = a.lettere;
                for (const auto& [lettera, e] : b.lettere) {
                    // For a letter found only in b, operator[] first inserts 0, so adding e gives
                    // its exponent; the m.c.m. branch relies on the same 0 with std::max.
                    atteso.lettere[lettera] += e;
                }
            } else if (caso.tipo == 10) {
                atteso.coefficiente = std::lcm(ca, cb);
                atteso.lettere = a.lettere;
                for (const auto& [lettera, e] : b.lettere) {
                    atteso.lettere[lettera] = std::max(atteso.lettere[lettera], e);
                }
            } else {
                atteso.coefficiente = std::gcd(ca, cb);
                ASSERT_GT(atteso.coefficiente, 1);
                for (const auto& [lettera, e] : a.lettere) {
                    if (b.lettere.count(lettera)) {
                        atteso.lettere[lettera] = std::min(e, b.lettere.at(lettera));
                    }
                }
            }
            EXPECT_EQ(TerminiAttesi(d), (std::multiset<Valutato>{atteso}));
        });
    }
}

// The solution typed into the grid, terms and letters in reverse order, is right; the
// same with one coefficient changed is wrong. A solution without terms is typed "+0".
TEST_F(MonomiEserciziMolti, LaSoluzioneScrittaNellaGrigliaEGiusta) {
    for (std::int16_t tipo : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(testing::Message() << "sub-kind " << tipo);
        PerMolteDomande(tipo, 300, [](const DomandaMonomi& d) {
            GrigliaMonomi griglia = GrigliaDellaDomanda(d);
            std::vector<PostoMonomio> termini;
            for (const PostoMonomio& posto : d.soluzione.posti) {
                if (posto.Termine()) {
                    termini.insert(termini.begin(), posto);
                }
            }
            if (termini.empty()) {
                termini.push_back(Termine(QStringLiteral("+0")));
            }
            // Degree questions have monomiRisposta 0 but still type one number, hence the lower
            // bound of 1.
            ASSERT_LE(static_cast<int>(termini.size()), std::max(d.monomiRisposta, 1));
            int ultimo = 0;
            for (std::size_t t = 0; t < termini.size(); ++t) {
                const PostoMonomio& posto = termini[t];
                // A degree is typed in row 4 of the grid; other answers fill the rows from 1 on.
                const int j = d.domandaGrado ? 4 : static_cast<int>(t) + 1;
                ASSERT_TRUE(griglia.Visibile(CasellaCoefficiente(j)));
                griglia.Testo(CasellaSegno(j)) = posto.segno;
                griglia.Testo(CasellaCoefficiente(j)) = posto.coefficiente;
                int n = 0;
                // n counts just the letters that exist, so the boxes fill from the first without
                // gaps even when the place has empty slots.
                for (int l = PostoMonomio::MassimoLettere; l >= 1; --l) {
                    const QString& lettera = posto.lettere[static_cast<std::size_t>(l)];
                    if (!lettera.isEmpty()) {
                        ++n;
                        ASSERT_TRUE(griglia.Visibile(CasellaLettera(j, n)));
                        griglia.Testo(CasellaLettera(j, n)) = lettera;
                        griglia.Testo(CasellaEsponente(j, n)) =
                            posto.esponenti[static_cast<std::size_t>(l)];
                    }
                }
                ultimo = j;
            }
            EXPECT_TRUE(VerificaMonomi(d, griglia).Giusta());
            // Raising the coefficient by 1 with the sign untouched gives a different value, 36 to
            // 37 or 0 to 1, so this single box is enough to make the answer wrong.
            QString& coefficiente = griglia.Testo(CasellaCoefficiente(ultimo));
            coefficiente = QString::number(coefficiente.toInt() + 1);
            EXPECT_EQ(VerificaMonomi(d, griglia).tipo, Esito::Tipo::Sbagliata);
        });
    }
}

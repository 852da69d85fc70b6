/*
 * Checks sub-kinds 2, 6, 9 and 12, where two brackets are multiplied or one is squared or cubed,
 * against results worked by hand and against a second expansion done here. Places 1 to 4 of a
 * question hold the monomials shown, places 5 to 8 the solution. The fixed cases script the draws
 * so that chosen terms merge or vanish. The random cases turn the shown places into maps from
 * letters to coefficient, multiply them with Per, and compare the surviving terms, then their
 * order, with the solution.
 */
#include "algebra/DomandeMonomi.h"
#include "algebra/Polinomi.h"

#include <gtest/gtest.h>

#include <string>

#include "DomandePerTest.h"
#include "algebra/VerificaMonomi.h"

namespace {

class MonomiPolinomi : public MonomiEserciziMolti {};

using Polinomio = std::map<std::map<QString, int>, long long>;

// Distributes p over q. The map key is the whole letter part, so products with equal letters and
// exponents add up: (2ab + 3yz)(ab + yz) meets abyz twice and stores 2 + 3 = 5. Opposite products
// leave an entry with coefficient 0, which Termini drops later.
Polinomio Per(const Polinomio& p, const Polinomio& q) {
    Polinomio r;
    for (const auto& [lettereP, cp] : p) {
        for (const auto& [lettereQ, cq] : q) {
            std::map<QString, int> lettere = lettereP;
            for (const auto& [lettera, e] : lettereQ) {
                // A letter that only q has starts at 0 in the copy, so its exponent is taken over
                // unchanged.
                lettere[lettera] += e;
            }
            r[lettere] += cp * cq;
        }
    }
    return r;
}

// Reads places primo and primo + 1, so 1 gives the first bracket and 3 the second. The
// coefficients are added, not assigned, because the two terms may be alike: 2ab + 3ab must become
// a single entry of 5.
Polinomio Binomio(const DomandaMonomi& d, int primo) {
    Polinomio p;
    for (int k = primo; k <= primo + 1; ++k) {
        const Valutato v = Valuta(d.Posto(k));
        p[v.lettere] += v.coefficiente;
    }
    return p;
}

// Being a multiset, the result says nothing about places; the order of the solution is tested
// separately through Chiave.
std::multiset<Valutato> Termini(const Polinomio& p) {
    std::multiset<Valutato> termini;
    for (const auto& [lettere, c] : p) {
        if (c != 0) {
            termini.insert({c, lettere});
        }
    }
    return termini;
}

// The merging key of a term: each letter with two digits of exponent, blanks after.
std::string Chiave(const PostoMonomio& posto) {
    // Four one-character letters with two digits each fill the twelve characters. The leading zero
    // makes text order follow numeric order: a09 comes before a15, while a9 would come after it.
    // An empty exponent box counts as 1, so ab² gives a01b02 and six blanks.
    std::string chiave;
    for (int j = 1; j <= PostoMonomio::MassimoLettere; ++j) {
        const QString& lettera = posto.lettere[static_cast<std::size_t>(j)];
        if (!lettera.isEmpty()) {
            const QString& e = posto.esponenti[static_cast<std::size_t>(j)];
            chiave += lettera.toStdString() + QString::number(e.isEmpty() ? 1 : e.toInt())
                                                  .rightJustified(2, QLatin1Char('0'))
                                                  .toStdString();
        }
    }
    chiave.resize(12, ' ');
    return chiave;
}

}  // namespace

TEST_F(MonomiPolinomi, GliEsempiSvolti) {
    struct Caso {
        std::int16_t tipo;
        Estratti monomi;
        std::map<int, const char*> posti;
    };
    // The solutions are listed in key order, not in the order of multiplication: (2ab - 3yz)(ab² +
    // 4yz) starts at place 5 with 8abyz, since a01b01 precedes both a01b02 and a02b03.
    const std::vector<Caso> casi = {
        {2,
         Monomio(2, {{'a', 1}, {'b', 1}}) + Monomio(-3, {{'y', 1}, {'z', 1}}) +
             Monomio(1, {{'a', 1}, {'b', 2}}) + Monomio(4, {{'y', 1}, {'z', 1}}),
         {{1, "+2 a b"},
          {2, "-3 y z"},
          {3, "+1 a b^2"},
          {4, "+4 y z"},
          {5, "+8 a b y z"},
          {6, "-3 a b^2 y z"},
          {7, "+2 a^2 b^3"},
          {8, "-12 y^2 z^2"}}},
        {6,
         Monomio(2, {{'a', 1}, {'b', 2}}) + Monomio(-3, {{'y', 1}, {'z', 1}}),
         {{1, "+2 a b^2"},
          {2, "-3 y z"},
          {3, "+2 a b^2"},
          {4, "+3 y z"},
          {5, "+4 a^2 b^4"},
          {6, "-9 y^2 z^2"}}},
        {9,
         Monomio(2, {{'a', 1}, {'b', 2}}) + Monomio(-3, {{'y', 1}, {'z', 1}}),
         {{1, "+2 a b^2"},
          {2, "-3 y z"},
          {5, "-12 a b^2 y z"},
          {6, "+4 a^2 b^4"},
          {7, "+9 y^2 z^2"}}},
        {12,
         Monomio(2, {{'a', 1}, {'b', 1}}) + Monomio(-1, {{'y', 1}, {'z', 2}}),
         {{1, "+2 a b"},
          {2, "-1 y z^2"},
          {5, "+6 a b y^2 z^4"},
          {6, "-12 a^2 b^2 y z^2"},
          {7, "+8 a^3 b^3"},
          {8, "-1 y^3 z^6"}}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << "sub-kind " << caso.tipo);
        ConfrontaPosti(Scriptata(caso.tipo, Base({1, 2, 3, 4}) + caso.monomi), caso.posti);
    }
}

TEST_F(MonomiPolinomi, TerminiSimiliCheSiFondonoOSvaniscono) {
    struct Caso {
        const char* descrizione;
        std::int16_t tipo;
        Estratti monomi;
        std::map<int, const char*> soluzione;
    };
    const auto ab = [](int c, int ea = 1, int eb = 1) {
        return Monomio(c, {{'a', ea}, {'b', eb}});
    };
    // Each case forces a merge that random draws may seldom give. The widest cube is (10a⁵b⁵ +
    // 10a⁵b⁵)³ = (20a⁵b⁵)³ = 8000a¹⁵b¹⁵, with four digits of coefficient and two of exponent. When
    // a bracket cancels, place 5 must still hold +0.
    const std::vector<Caso> casi = {
        {"notable product of like terms", 6, ab(3) + ab(2), {{5, "+5 a^2 b^2"}}},
        {"notable product of opposite terms", 6, ab(3) + ab(-3), {{5, "+0"}}},
        {"square of like terms", 9, ab(2) + ab(3), {{5, "+25 a^2 b^2"}}},
        {"square that cancels", 9, ab(2) + ab(-2), {{5, "+0"}}},
        {"cube of like terms, the widest",
         12,
         ab(10, 5, 5) + ab(10, 5, 5),
         {{5, "+8000 a^15 b^15"}}},
        {"cube that cancels", 12, ab(-4, 2, 3) + ab(4, 2, 3), {{5, "+0"}}},
        {"product whose second bracket is alike",
         2,
         ab(2) + Monomio(3, {{'y', 1}, {'z', 1}}) + ab(1) + ab(4),
         {{5, "+15 a b y z"}, {6, "+10 a^2 b^2"}}},
        {"product with three terms",
         2,
         ab(2) + Monomio(3, {{'y', 1}, {'z', 1}}) + Monomio(1, {{'y', 1}, {'z', 1}}) + ab(1),
         {{5, "+5 a b y z"}, {6, "+2 a^2 b^2"}, {7, "+3 y^2 z^2"}}},
        {"product whose first bracket cancels",
         2,
         ab(2) + ab(-2) + Monomio(5, {{'y', 1}, {'z', 1}}) + ab(7),
         {{5, "+0"}}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        const DomandaMonomi d = Scriptata(caso.tipo, Base({1, 2, 3, 4}) + caso.monomi);
        // A place not listed in the case must equal a default PostoMonomio, so a term left behind
        // after a merge fails too.
        for (int k = 5; k <= 8; ++k) {
            const auto atteso = caso.soluzione.find(k);
            EXPECT_EQ(d.Posto(k), atteso == caso.soluzione.end()
                                      ? PostoMonomio()
                                      : Termine(QString::fromUtf8(atteso->second)))
                << "place " << k;
        }
        // A result without terms is answered +0, and nothing else is right.
        if (d.soluzione.NumeroTermini() == 0) {
            GrigliaMonomi griglia = GrigliaDellaDomanda(d);
            ScriviMonomio(griglia, 1, QStringLiteral("+0"));
            EXPECT_TRUE(VerificaMonomi(d, griglia).Giusta());
            // The +0 stays in monomial 1, so this shows that a right zero does not excuse an extra
            // term beside it.
            ScriviMonomio(griglia, 2, QStringLiteral("+1 a^2 b^2"));
            EXPECT_EQ(VerificaMonomi(d, griglia).tipo, Esito::Tipo::Sbagliata);
        }
    }
}

TEST_F(MonomiPolinomi, ImpaginazioneEGriglia) {
    struct Caso {
        std::int16_t tipo;
        std::vector<int> parentesi;
        const char* operatore2;
        const char* esponente24;
        int monomi, lettere;
    };
    // Sub-kind 6 expects only two letters per answer monomial because its cross products cancel
    // and what survives are squares of the shown terms. The square and the cube need four, as in
    // -12ab²yz.
    const std::vector<Caso> casi = {
        {2, {1, 4, 5, 8}, "per", "", 4, 4},
        {6, {1, 4, 5, 8}, "per", "", 4, 2},
        {9, {1, 4}, "", "2", 3, 4},
        {12, {1, 4}, "", "3", 4, 4},
    };
    SorgenteMescolata sorgente(17);
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << "sub-kind " << caso.tipo);
        const DomandaMonomi d = CreaProblemiMonomi(sorgente, caso.tipo, QStringLiteral("per"));
        for (int i = 1; i <= 8; ++i) {
            const bool attesa =
                std::find(caso.parentesi.begin(), caso.parentesi.end(), i) != caso.parentesi.end();
            EXPECT_EQ(d.parentesi[static_cast<std::size_t>(i)], attesa) << "bracket " << i;
        }
        EXPECT_TRUE(d.operatori[1].isEmpty());
        EXPECT_EQ(d.operatori[2], QString::fromUtf8(caso.operatore2));
        EXPECT_TRUE(d.operatori[3].isEmpty());
        EXPECT_TRUE(d.esponenteParentesi1.isEmpty());
        EXPECT_EQ(d.esponenteParentesi2, QString::fromUtf8(caso.esponente24));
        EXPECT_TRUE(d.testoDomanda.isEmpty());
        EXPECT_EQ(d.monomiRisposta, caso.monomi);
        EXPECT_EQ(d.lettereRisposta, caso.lettere);
        EXPECT_FALSE(d.domandaGrado);
    }
}

// The solution row is the question multiplied out, like terms merged, in key order.
TEST_F(MonomiPolinomi, LaSoluzioneEIlProdottoSviluppato) {
    for (std::int16_t tipo : {2, 6, 9, 12}) {
        SCOPED_TRACE(testing::Message() << "sub-kind " << tipo);
        PerMolteDomande(tipo, 1500, [tipo](const DomandaMonomi& d) {
            for (int k = 1; k <= 4; ++k) {
                // Places 3 and 4 are filled only when there is a second bracket; for a power they
                // must stay blank, as the exponent stands for the repeated factor.
                if (k <= 2 || tipo == 2 || tipo == 6) {
                    ASSERT_EQ(Valuta(d.Posto(k)).lettere.size(), 2u);
                    const long long c = Valuta(d.Posto(k)).coefficiente;
                    ASSERT_TRUE(c != 0 && std::llabs(c) <= 10);
                    LettereOrdinate(d.Posto(k));
                } else {
                    ASSERT_EQ(d.Posto(k), PostoMonomio());
                }
            }
            const Polinomio primo = Binomio(d, 1);
            Polinomio atteso;
            if (tipo == 2 || tipo == 6) {
                if (tipo == 6) {
                    // In sub-kind 6 the second bracket must repeat the first with only its second
                    // term negated: 2ab² - 3yz is followed by 2ab² + 3yz.
                    Valutato meno = Valuta(d.Posto(2));
                    meno.coefficiente = -meno.coefficiente;
                    ASSERT_EQ(Valuta(d.Posto(3)), Valuta(d.Posto(1)));
                    ASSERT_EQ(Valuta(d.Posto(4)), meno);
                }
                atteso = Per(primo, Binomio(d, 3));
            } else {
                atteso = Per(primo, primo);
                if (tipo == 12) {
                    atteso = Per(atteso, primo);
                }
            }
            EXPECT_EQ(TerminiAttesi(d), Termini(atteso));
            // The comparison is strict, so two solution terms with the same letters and exponents
            // fail as well: they should have been merged.
            std::string precedente;
            for (const PostoMonomio& posto : d.soluzione.posti) {
                if (posto.Termine()) {
                    LettereOrdinate(posto);
                    EXPECT_LT(precedente, Chiave(posto));
                    precedente = Chiave(posto);
                }
            }
        });
    }
}

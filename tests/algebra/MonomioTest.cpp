/*
 * Tests how a monomial's letters are put in order and shown. Sorting rests on text keys in which a
 * letter is followed by its padded exponent, so the first tests fix how two keys compare, how a
 * list of them is sorted and how an exponent is written. The later ones sort whole monomials and
 * print them on one line.
 */
#include "algebra/Monomio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "MonomiPerTest.h"

TEST(ChiaviOrdinamento, BiancoPrimaDelleCifrePrimaDelleLettereEIlPrefissoPrima) {
    struct Caso {
        const char* prima;
        const char* seconda;
        bool precede;
    };
    // Blank ranks before digits and digits before letters, while "-" comes after the letters, as
    // "z99" against "-" shows. A key that begins another precedes it, and equal keys give false,
    // as a strict ordering requires.
    const Caso casi[] = {
        {" ", "0", true},
        {"9", "a", true},
        {" ", "a", true},
        {"a", "b", true},
        {"z", "a", false},
        {"a", "a0", true},
        {"a0", "a", false},
        {"a05", "a05", false},
        {"", "a", true},
        {"a01b02", "a02b01", true},
        {"a02 00", "a02b01", true},
        {" 00 00 00 00", "a01 00 00 00", true},
        {"y01z01", "a09", false},
        {"z99", "-", true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.prima) + " / " + caso.seconda);
        EXPECT_EQ(ChiavePrecede(QString::fromUtf8(caso.prima), QString::fromUtf8(caso.seconda)),
                  caso.precede);
    }
}

TEST(ChiaviOrdinamento, OrdinaQualsiasiDisposizione) {
    const std::vector<QString> ordinate = {
        QStringLiteral(" 00"), QStringLiteral("0"),   QStringLiteral("09"), QStringLiteral("1"),
        QStringLiteral("a"),   QStringLiteral("a 0"), QStringLiteral("a0"), QStringLiteral("a01"),
        QStringLiteral("a1"),  QStringLiteral("ab"),  QStringLiteral("y"),  QStringLiteral("z05")};
    // The fixed seed makes the shuffles repeatable, and as the keys are all different there is a
    // single right order.
    std::mt19937 mescola(7);
    for (int prova = 0; prova < 20; ++prova) {
        std::vector<QString> chiavi = ordinate;
        std::shuffle(chiavi.begin(), chiavi.end(), mescola);
        OrdinaChiavi(chiavi);
        EXPECT_EQ(chiavi, ordinate);
    }
}

TEST(ChiaviOrdinamento, EsponenteConAlmenoDueCifre) {
    // Padding lets text comparison follow the numbers: unpadded, "3" would sort after "12". Longer
    // exponents are not cut, and a minus sign stands outside the two digits, so -1 becomes "-01".
    EXPECT_EQ(EsponenteInChiave(3), QStringLiteral("03"));
    EXPECT_EQ(EsponenteInChiave(0), QStringLiteral("00"));
    EXPECT_EQ(EsponenteInChiave(12), QStringLiteral("12"));
    EXPECT_EQ(EsponenteInChiave(120), QStringLiteral("120"));
    EXPECT_EQ(EsponenteInChiave(-1), QStringLiteral("-01"));
}

TEST(OrdinaMonomio, OrdinaLeLettereEScartaQuelleConEsponenteZero) {
    MonomioVet conVuoti = Monomio(5, {{"b", 2}, {"a", 1}});
    conVuoti[MonomioVet::SlotLettera(3)] = "y";  // exponent slot holds nothing
    MonomioVet senzaLettera = Monomio(1, {{"", 3}, {"z", 1}});
    MonomioVet esponentiTesto;
    // Slots by number: 1 is the coefficient, 2 and 3 the first letter and its exponent, 4 and 5
    // the second. The exponents are text here, while the expected monomial has numbers.
    esponentiTesto[1] = 2.0;
    esponentiTesto[2] = "y";
    esponentiTesto[3] = "3";
    esponentiTesto[4] = "a";
    esponentiTesto[5] = "1";

    struct Caso {
        const char* nome;
        MonomioVet dato;
        MonomioVet atteso;
    };
    // A dropped letter leaves no gap: without b, the y and z of the second case move up to places
    // 2 and 3. A letter with an empty exponent and an exponent with an empty letter are dropped as
    // well. Exponents such as 120 and -2 must come back whole after sorting.
    const Caso casi[] = {
        {"z y a", Monomio(-3, {{"z", 2}, {"y", 1}, {"a", 5}}),
         Monomio(-3, {{"a", 5}, {"y", 1}, {"z", 2}})},
        {"seconda lettera con esponente 0", Monomio(4, {{"a", 2}, {"b", 0}, {"y", 3}, {"z", 1}}),
         Monomio(4, {{"a", 2}, {"y", 3}, {"z", 1}})},
        {"esponente vuoto", conVuoti, Monomio(5, {{"a", 1}, {"b", 2}})},
        {"esponente senza lettera", senzaLettera, Monomio(1, {{"z", 1}})},
        {"esponenti scritti come testo", esponentiTesto, Monomio(2, {{"a", 1}, {"y", 3}})},
        {"tutte le lettere a 0", Monomio(7, {{"a", 0}, {"b", 0}}), Monomio(7, {})},
        {"esponente oltre due cifre", Monomio(1, {{"b", 120}, {"a", 7}}),
         Monomio(1, {{"a", 7}, {"b", 120}})},
        {"esponente negativo", Monomio(1, {{"y", -2}, {"b", 3}}),
         Monomio(1, {{"b", 3}, {"y", -2}})},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        MonomioVet m = caso.dato;
        Mon_OrdinaMonomio(m);
        EXPECT_EQ(m, caso.atteso);
    }
}

TEST(OrdinaMonomio, LasciaIlCoefficienteELoSlotZeroESvuotaLoSlotDieci) {
    MonomioVet m = Monomio(2.5, {{"b", 1}, {"a", 1}});
    // Slot 0 must survive the sort, unlike slot 10, which is emptied. The coefficient 2.5 also
    // checks that nothing is rounded.
    m[0] = "segno";
    m[10] = 9.0;
    Mon_OrdinaMonomio(m);
    MonomioVet atteso = Monomio(2.5, {{"a", 1}, {"b", 1}});
    atteso[0] = "segno";
    EXPECT_EQ(m, atteso);
}

TEST(VisualizzaMonVet, UnaRigaConGliSlotDaUnoANove) {
    // The "^" is written even for an unused letter, hence the lone one at the end here and the
    // four for an empty monomial. Decimals use a comma.
    EXPECT_EQ(Mon_VisualizzaMonVet(Monomio(-6, {{"a", 3}, {"b", 4}, {"y", 1}})),
              QStringLiteral("-6a^3 b^4 y^1 ^"));
    EXPECT_EQ(Mon_VisualizzaMonVet(Monomio(1.5, {{"a", 2}, {"b", 1}, {"y", 1}, {"z", 12}})),
              QStringLiteral("1,5a^2 b^1 y^1 z^12"));
    EXPECT_EQ(Mon_VisualizzaMonVet(MonomioVet()), QStringLiteral("^ ^ ^ ^"));
}

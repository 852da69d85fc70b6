/*
 * Checks product, quotient, least common multiple and greatest common divisor of two monomials
 * through tables of cases. The four operations share one signature, two constant operands and a
 * result to fill, so a single loop can call whichever function a case names. The tests cover
 * ordinary results, a result that is also an operand, and inputs outside the usual rules, where an
 * empty coefficient marks a value that could not be given.
 */
#include "algebra/OperazioniMonomi.h"

#include <gtest/gtest.h>

#include "MonomiPerTest.h"

namespace {

using Operazione = void (*)(const MonomioVet&, const MonomioVet&, MonomioVet&);

struct Caso {
    const char* nome;
    Operazione operazione;
    MonomioVet primo;
    MonomioVet secondo;
    MonomioVet atteso;
};

// Takes its argument by value and empties the coefficient cell. The builder accepts only a number
// there, and an empty cell is not the same as 0.
MonomioVet SenzaCoefficiente(MonomioVet m) {
    m[MonomioVet::SlotCoefficiente].Svuota();
    return m;
}

}  // namespace

TEST(OperazioniMonomi, ProdottoQuozienteMcmEMcd) {
    // Exponents are added in a product and subtracted in a quotient; the multiple takes the larger
    // and the divisor the smaller, with a missing letter counting as 0. So b^2 : b^2 leaves no b,
    // and the MCD of 4a^2 and 6b is just 2. Multiple and divisor come out positive whatever the
    // signs: -3 and -5 give 15.
    const Caso casi[] = {
        {"3a2b x -2ab3y", Mon_Prodotto_DueMonomi, Monomio(3, {{"a", 2}, {"b", 1}}),
         Monomio(-2, {{"a", 1}, {"b", 3}, {"y", 1}}), Monomio(-6, {{"a", 3}, {"b", 4}, {"y", 1}})},
        {"a2b x ay3", Mon_Prodotto_DueMonomi, Monomio(1, {{"a", 2}, {"b", 1}}),
         Monomio(1, {{"a", 1}, {"y", 3}}), Monomio(1, {{"a", 3}, {"b", 1}, {"y", 3}})},
        {"5yz x -2ab", Mon_Prodotto_DueMonomi, Monomio(5, {{"y", 1}, {"z", 4}}),
         Monomio(-2, {{"a", 2}, {"b", 1}}), Monomio(-10, {{"a", 2}, {"b", 1}, {"y", 1}, {"z", 4}})},
        {"12a5b2y : 4a2b2y", Mon_Divisione_DueMonomi, Monomio(12, {{"a", 5}, {"b", 2}, {"y", 1}}),
         Monomio(4, {{"a", 2}, {"b", 2}, {"y", 1}}), Monomio(3, {{"a", 3}})},
        {"quoziente esatto non intero", Mon_Divisione_DueMonomi, Monomio(3, {{"a", 2}}),
         Monomio(2, {{"a", 1}}), Monomio(1.5, {{"a", 1}})},
        {"stesse lettere: un numero", Mon_Divisione_DueMonomi, Monomio(-18, {{"b", 2}, {"y", 1}}),
         Monomio(3, {{"b", 2}, {"y", 1}}), Monomio(-6, {})},
        {"mcm di -4a2b e 6ab3", Mon_Minimo_Com_multiplo_DueMonomi,
         Monomio(-4, {{"a", 2}, {"b", 1}}), Monomio(6, {{"a", 1}, {"b", 3}}),
         Monomio(12, {{"a", 2}, {"b", 3}})},
        {"mcm con lettere di uno solo", Mon_Minimo_Com_multiplo_DueMonomi,
         Monomio(-3, {{"b", 2}, {"y", 2}}), Monomio(-5, {{"a", 1}, {"y", 2}, {"z", 3}}),
         Monomio(15, {{"a", 1}, {"b", 2}, {"y", 2}, {"z", 3}})},
        {"MCD di -4a2b e 6ab3", Mon_Massimo_Com_divisore_DueMonomi,
         Monomio(-4, {{"a", 2}, {"b", 1}}), Monomio(6, {{"a", 1}, {"b", 3}}),
         Monomio(2, {{"a", 1}, {"b", 1}})},
        {"MCD di 4a2 e 6b", Mon_Massimo_Com_divisore_DueMonomi, Monomio(4, {{"a", 2}}),
         Monomio(6, {{"b", 1}}), Monomio(2, {})},
        {"MCD di coefficienti negativi", Mon_Massimo_Com_divisore_DueMonomi,
         Monomio(-9, {{"a", 3}, {"y", 1}, {"z", 2}}), Monomio(-6, {{"b", 1}, {"z", 5}}),
         Monomio(3, {{"z", 2}})},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The result starts full, with foreign letters and values in slots 0 and 10, so anything
        // the operation fails to overwrite or clear shows up in the comparison.
        MonomioVet risultato = Monomio(99, {{"x", 9}, {"c", 9}, {"f", 9}, {"g", 9}});
        risultato[0] = "vecchio";
        risultato[10] = 1.0;
        const MonomioVet primo = caso.primo;
        const MonomioVet secondo = caso.secondo;
        caso.operazione(primo, secondo, risultato);
        EXPECT_EQ(risultato, caso.atteso);
        // The operands must come back unchanged, so they are compared with the table's own copies.
        EXPECT_EQ(primo, caso.primo);
        EXPECT_EQ(secondo, caso.secondo);
    }
}

TEST(OperazioniMonomi, IlRisultatoPuoEssereUnOperando) {
    MonomioVet m = Monomio(2, {{"a", 1}, {"b", 2}});
    // All three arguments are the same object, so the operands must be fully read before the
    // result is written: 2 x 2 = 4, a 1 + 1 = 2, b 2 + 2 = 4.
    Mon_Prodotto_DueMonomi(m, m, m);
    EXPECT_EQ(m, Monomio(4, {{"a", 2}, {"b", 4}}));
    MonomioVet d = Monomio(8, {{"a", 3}});
    Mon_Divisione_DueMonomi(d, Monomio(2, {{"a", 1}}), d);
    EXPECT_EQ(d, Monomio(4, {{"a", 2}}));
}

// Cases no exercise produces: the result stays well defined.
TEST(OperazioniMonomi, CasiFuoriDalleRegole) {
    // A divisor letter missing from the dividend ends negative: b 0 - 1 = -1. When the coefficient
    // cannot be given the letters are still worked out: dividing by 0 empties it but leaves a 2 -
    // 1 = 1, and 2147483647 x 2 = 4294967294 is beyond a signed 32-bit integer. With five letters
    // the first operand's b, y, z and then a fill the places and c is lost; in the last case a 1 -
    // 1 = 0 frees its place, so c stays with -2.
    const Caso casi[] = {
        {"lettera del divisore assente nel dividendo", Mon_Divisione_DueMonomi,
         Monomio(6, {{"a", 2}}), Monomio(2, {{"b", 1}}), Monomio(3, {{"a", 2}, {"b", -1}})},
        {"esponente del divisore maggiore", Mon_Divisione_DueMonomi,
         Monomio(6, {{"a", 1}, {"y", 4}}), Monomio(3, {{"a", 3}, {"y", 1}}),
         Monomio(2, {{"a", -2}, {"y", 3}})},
        {"divisore con coefficiente 0", Mon_Divisione_DueMonomi, Monomio(6, {{"a", 2}}),
         Monomio(0, {{"a", 1}}), SenzaCoefficiente(Monomio(0, {{"a", 1}}))},
        {"MCD con un coefficiente 0", Mon_Massimo_Com_divisore_DueMonomi, Monomio(4, {{"a", 2}}),
         Monomio(0, {{"a", 1}}), SenzaCoefficiente(Monomio(0, {{"a", 1}}))},
        {"mcm oltre 32 bit", Mon_Minimo_Com_multiplo_DueMonomi, Monomio(2147483647, {{"a", 1}}),
         Monomio(2, {{"b", 1}}), SenzaCoefficiente(Monomio(0, {{"a", 1}, {"b", 1}}))},
        {"esponenti oltre due cifre", Mon_Prodotto_DueMonomi, Monomio(1, {{"a", 60}}),
         Monomio(1, {{"a", 60}}), Monomio(1, {{"a", 120}})},
        // Room for four letters: the fifth in walking order is left out.
        {"cinque lettere", Mon_Prodotto_DueMonomi, Monomio(1, {{"b", 1}, {"y", 1}, {"z", 1}}),
         Monomio(1, {{"a", 1}, {"c", 1}}), Monomio(1, {{"a", 1}, {"b", 1}, {"y", 1}, {"z", 1}})},
        // A letter whose exponent comes to 0 does not take one of the four places.
        {"cinque lettere di cui una sparisce", Mon_Divisione_DueMonomi,
         Monomio(4, {{"a", 1}, {"b", 1}, {"y", 1}, {"z", 1}}), Monomio(2, {{"a", 1}, {"c", 2}}),
         Monomio(2, {{"b", 1}, {"c", -2}, {"y", 1}, {"z", 1}})},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Starts empty, so an empty coefficient here shows the outcome but not that an old value
        // was cleared.
        MonomioVet risultato;
        caso.operazione(caso.primo, caso.secondo, risultato);
        EXPECT_EQ(risultato, caso.atteso);
    }
}

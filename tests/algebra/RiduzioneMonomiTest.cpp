/*
 * Checks the in-place reduction of like terms in a table of monomials. Each case gives the input
 * terms and the terms expected afterwards; Verifica writes the input into a table, derives the
 * whole expected table from it, runs the reduction and compares row by row. The expected terms are
 * listed in the order the reduction leaves them, so sorting is checked together with the sums.
 * Comparing whole tables also shows whether rows freed by merging were blanked.
 */
#include "algebra/RiduzioneMonomi.h"

#include <gtest/gtest.h>

#include <vector>

#include "MonomiPerTest.h"
#include "algebra/OperazioniMonomi.h"

namespace {

// Writes the terms from the first row on in the given order and leaves the other rows as the table
// was built. The list must fit the table's rows, since no bound is checked here.
TabellaTermini Tabella(const std::vector<MonomioVet>& termini) {
    TabellaTermini t;
    int riga = TabellaTermini::PrimaRiga;
    for (const MonomioVet& termine : termini) {
        t.ScriviRiga(riga++, termine);
    }
    return t;
}

// A reduced row: absent letters are "" with exponent 0 and column 10 is "".
MonomioVet RigaRidotta(const MonomioVet& termine) {
    MonomioVet riga;
    riga[MonomioVet::SlotCoefficiente] = termine.Coefficiente();
    // Every letter slot is read and written back, the unused ones too, so the row gets an explicit
    // value in each of them and can be compared cell by cell.
    for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
        riga[MonomioVet::SlotLettera(j)] = termine.Lettera(j);
        riga[MonomioVet::SlotEsponente(j)] = static_cast<double>(termine.Esponente(j));
    }
    riga[10] = QString();
    return riga;
}

// What the reduction must leave: the terms from row 1 on, every other cell of rows and
// columns 1..10 the empty text, row 0 and column 0 as they were.
TabellaTermini Ridotta(const TabellaTermini& prima, const std::vector<MonomioVet>& termini) {
    // Starting from a copy of the unreduced table keeps the cells of row 0 and column 0, which the
    // loops below do not clear.
    TabellaTermini t = prima;
    // Everything is blanked before the terms are written, because the result may be shorter than
    // the input: when three terms reduce to one, rows 2 and 3 must end up empty.
    for (int r = TabellaTermini::PrimaRiga; r <= TabellaTermini::UltimaRiga; ++r) {
        for (int c = 1; c < TabellaTermini::NumeroColonne; ++c) {
            t(r, c) = QString();
        }
    }
    int riga = TabellaTermini::PrimaRiga;
    for (const MonomioVet& termine : termini) {
        t.ScriviRiga(riga++, RigaRidotta(termine));
    }
    return t;
}

// Returns the product that the library call writes into its third argument, so that products can
// be nested, as the cube needs.
MonomioVet Per(const MonomioVet& a, const MonomioVet& b) {
    MonomioVet r;
    Mon_Prodotto_DueMonomi(a, b, r);
    return r;
}

// Supplies the factor 3 of the mixed terms in a cube. The monomial is taken by value, so the
// caller's one keeps its coefficient.
MonomioVet Triplo(MonomioVet m) {
    m[MonomioVet::SlotCoefficiente] = 3 * m.Coefficiente().Numero();
    return m;
}

// One reduction: the input terms in table order and the result in sorted order. An empty result
// means that every row from the first on must be blank.
struct Caso {
    const char* nome;
    std::vector<MonomioVet> termini;
    std::vector<MonomioVet> attesi;
};

void Verifica(const Caso& caso) {
    SCOPED_TRACE(caso.nome);
    TabellaTermini t = Tabella(caso.termini);
    // The expected table has to be built before the reduction, which overwrites t.
    const TabellaTermini attesa = Ridotta(t, caso.attesi);
    Mon_RiduzioneMonomiSimili(t);
    // The loop starts at row 0, which the reduction must leave alone. The trace names the row in
    // which a difference appears.
    for (int r = 0; r < TabellaTermini::NumeroRighe; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.Riga(r), attesa.Riga(r));
        EXPECT_EQ(t(r, 0), attesa(r, 0));
    }
}

}  // namespace

TEST(RiduzioneMonomiSimili, TerminiSimiliSiSommanoEQuelliANullaSpariscono) {
    // The expected order compares letter by letter with its exponent: ab^2 comes before a^2 b
    // because a has exponent 1 against 2, and a^2 comes before a^2 b because it ends first. When
    // 3a^2 b cancels, 2y moves up to the first row. The last case fills all ten rows and must
    // leave one: 10 times -3 = -30.
    const Caso casi[] = {
        {"3a2b + 2y - 3a2b",
         {Monomio(3, {{"a", 2}, {"b", 1}}), Monomio(2, {{"y", 1}}),
          Monomio(-3, {{"a", 2}, {"b", 1}})},
         {Monomio(2, {{"y", 1}})}},
        {"2a2b + 5ab2: stesse lettere, esponenti diversi",
         {Monomio(2, {{"a", 2}, {"b", 1}}), Monomio(5, {{"a", 1}, {"b", 2}})},
         {Monomio(5, {{"a", 1}, {"b", 2}}), Monomio(2, {{"a", 2}, {"b", 1}})}},
        {"tre simili e uno diverso",
         {Monomio(4, {{"y", 2}}), Monomio(-7, {{"b", 1}}), Monomio(1, {{"y", 2}}),
          Monomio(-2, {{"y", 2}})},
         {Monomio(-7, {{"b", 1}}), Monomio(3, {{"y", 2}})}},
        {"una lettera in meno viene prima",
         {Monomio(3, {{"a", 2}, {"b", 1}}), Monomio(-1, {{"a", 2}}),
          Monomio(4, {{"a", 1}, {"b", 1}})},
         {Monomio(4, {{"a", 1}, {"b", 1}}), Monomio(-1, {{"a", 2}}),
          Monomio(3, {{"a", 2}, {"b", 1}})}},
        {"tabella vuota", {}, {}},
        {"dieci termini simili",
         std::vector<MonomioVet>(10, Monomio(-3, {{"a", 1}, {"z", 5}})),
         {Monomio(-30, {{"a", 1}, {"z", 5}})}},
    };
    for (const Caso& caso : casi) {
        Verifica(caso);
    }
}

TEST(RiduzioneMonomiSimili, ProdottiParzialiDiUnProdottoDiBinomi) {
    // In these names p and m give the sign of the coefficient, and the rest spells the monomial:
    // m3yz is -3yz.
    const MonomioVet p2ab = Monomio(2, {{"a", 1}, {"b", 1}});
    const MonomioVet m3yz = Monomio(-3, {{"y", 1}, {"z", 1}});
    const MonomioVet ab2 = Monomio(1, {{"a", 1}, {"b", 2}});
    const MonomioVet p4yz = Monomio(4, {{"y", 1}, {"z", 1}});
    const MonomioVet p3y = Monomio(3, {{"y", 1}});
    const MonomioVet ab = Monomio(1, {{"a", 1}, {"b", 1}});
    const MonomioVet m3y = Monomio(-3, {{"y", 1}});
    const MonomioVet p2ab2 = Monomio(2, {{"a", 1}, {"b", 2}});
    const MonomioVet p3yz = Monomio(3, {{"y", 1}, {"z", 1}});
    const MonomioVet m1yz2 = Monomio(-1, {{"y", 1}, {"z", 2}});
    const MonomioVet m2ab = Monomio(-2, {{"a", 1}, {"b", 1}});

    // The inputs are the partial products of an expansion before any merging. In the second case
    // 2ab times -3y = -6aby and 3y times ab = 3aby join into -3aby. The square lists its mixed
    // product twice, -6 and -6 giving -12, while the cube carries its mixed terms already tripled:
    // 3 times 4 times -1 = -12. In the last case 6 and 8 meet -6 and -8, so nothing is left.
    const Caso casi[] = {
        {"(2ab - 3yz)(ab2 + 4yz): nessun simile",
         {Per(p2ab, ab2), Per(p2ab, p4yz), Per(m3yz, ab2), Per(m3yz, p4yz)},
         {Monomio(8, {{"a", 1}, {"b", 1}, {"y", 1}, {"z", 1}}),
          Monomio(-3, {{"a", 1}, {"b", 2}, {"y", 1}, {"z", 1}}), Monomio(2, {{"a", 2}, {"b", 3}}),
          Monomio(-12, {{"y", 2}, {"z", 2}})}},
        {"(2ab + 3y)(ab - 3y): i termini misti si uniscono",
         {Per(p2ab, ab), Per(p2ab, m3y), Per(p3y, ab), Per(p3y, m3y)},
         {Monomio(-3, {{"a", 1}, {"b", 1}, {"y", 1}}), Monomio(2, {{"a", 2}, {"b", 2}}),
          Monomio(-9, {{"y", 2}})}},
        {"(2ab2 - 3yz)(2ab2 + 3yz): i termini misti si annullano",
         {Per(p2ab2, p2ab2), Per(p2ab2, p3yz), Per(m3yz, p2ab2), Per(m3yz, p3yz)},
         {Monomio(4, {{"a", 2}, {"b", 4}}), Monomio(-9, {{"y", 2}, {"z", 2}})}},
        {"(2ab2 - 3yz)^2",
         {Per(p2ab2, p2ab2), Per(p2ab2, m3yz), Per(p2ab2, m3yz), Per(m3yz, m3yz)},
         {Monomio(-12, {{"a", 1}, {"b", 2}, {"y", 1}, {"z", 1}}), Monomio(4, {{"a", 2}, {"b", 4}}),
          Monomio(9, {{"y", 2}, {"z", 2}})}},
        {"(2ab - yz2)^3",
         {Per(p2ab, Per(p2ab, p2ab)), Triplo(Per(Per(p2ab, p2ab), m1yz2)),
          Triplo(Per(m1yz2, Per(p2ab, m1yz2))), Per(Per(m1yz2, m1yz2), m1yz2)},
         {Monomio(6, {{"a", 1}, {"b", 1}, {"y", 2}, {"z", 4}}),
          Monomio(-12, {{"a", 2}, {"b", 2}, {"y", 1}, {"z", 2}}), Monomio(8, {{"a", 3}, {"b", 3}}),
          Monomio(-1, {{"y", 3}, {"z", 6}})}},
        {"(2ab - 2ab)(3yz + 4yz): nessun termine",
         {Per(p2ab, p3yz), Per(p2ab, p4yz), Per(m2ab, p3yz), Per(m2ab, p4yz)},
         {}},
    };
    for (const Caso& caso : casi) {
        Verifica(caso);
    }
}

// Reducing a second time must change no cell, so blank rows must not be read as terms. Here 5a + a
// gives 6a in row 1, while -2b^3 and 2b^3 cancel.
TEST(RiduzioneMonomiSimili, UnaTabellaRidottaNonCambiaPiu) {
    TabellaTermini t = Tabella({Monomio(5, {{"a", 1}}), Monomio(-2, {{"b", 3}}),
                                Monomio(1, {{"a", 1}}), Monomio(2, {{"b", 3}})});
    Mon_RiduzioneMonomiSimili(t);
    const TabellaTermini ridotta = t;
    Mon_RiduzioneMonomiSimili(t);
    EXPECT_EQ(t, ridotta);
    EXPECT_EQ(t.Riga(1), RigaRidotta(Monomio(6, {{"a", 1}})));
    // The row after the last term holds the empty text and not a zero.
    EXPECT_EQ(t(2, 1), Casella(QString()));
}

// Rows no exercise writes: constants, exponents that do not fit two digits, sums
// beyond 16 bits.
TEST(RiduzioneMonomiSimili, CasiFuoriDalleRegole) {
    // Constants are like terms of one another and, having no letters, come first: 5 - 2 = 3.
    // Exponents 10 and 100 must stay apart even though they share their first two digits. An
    // exponent of -1 is placed after 1, so the order is not numeric there. The sum 30000 + 30000 =
    // 60000 stops at 32767 instead of wrapping to a negative number.
    const Caso casi[] = {
        {"termini costanti",
         {Monomio(5, {}), Monomio(3, {{"a", 1}}), Monomio(-2, {})},
         {Monomio(3, {}), Monomio(3, {{"a", 1}})}},
        {"costanti che si annullano", {Monomio(4, {}), Monomio(-4, {})}, {}},
        {"esponenti oltre due cifre non si confondono",
         {Monomio(1, {{"a", 100}}), Monomio(2, {{"a", 10}}), Monomio(1, {{"a", 100}})},
         {Monomio(2, {{"a", 10}}), Monomio(2, {{"a", 100}})}},
        {"esponenti negativi",
         {Monomio(1, {{"a", -1}}), Monomio(1, {{"a", 1}}), Monomio(3, {{"a", -1}})},
         {Monomio(1, {{"a", 1}}), Monomio(4, {{"a", -1}})}},
        {"somma oltre 16 bit",
         {Monomio(30000, {{"y", 1}}), Monomio(30000, {{"y", 1}})},
         {Monomio(32767, {{"y", 1}})}},
    };
    for (const Caso& caso : casi) {
        Verifica(caso);
    }
}

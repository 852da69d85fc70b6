#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "algebra/Casella.h"

// A monomial as a vector of 11 slots:
//   0        nothing
//   1        coefficient
//   2j       letter j (j = 1..4): one small letter; "" or nothing means no letter
//   2j + 1   exponent of letter j: a whole number; 0 or nothing means no letter
//   10       nothing
// An ordered monomial has distinct letters in alphabetical order, packed from letter 1,
// each with an exponent of at least 1, and nothing in the slots behind its last letter.
struct MonomioVet {
    static constexpr int NumeroSlot = 11;
    static constexpr int SlotCoefficiente = 1;
    static constexpr int MassimoLettere = 4;
    static constexpr int SlotLettera(int j) { return 2 * j; }
    static constexpr int SlotEsponente(int j) { return 2 * j + 1; }

    Casella& operator[](int i) { return slot[static_cast<std::size_t>(i)]; }
    const Casella& operator[](int i) const { return slot[static_cast<std::size_t>(i)]; }

    const Casella& Coefficiente() const { return (*this)[SlotCoefficiente]; }
    QString Lettera(int j) const { return (*this)[SlotLettera(j)].Testo(); }
    std::int32_t Esponente(int j) const { return (*this)[SlotEsponente(j)].Intero(); }

    void Svuota() { slot.fill(Casella()); }

    bool operator==(const MonomioVet&) const = default;

    std::array<Casella, NumeroSlot> slot;
};

// A polynomial as 11 x 11 cells: row r = 1..10 is one term laid out like a MonomioVet
// (column 1 the coefficient, 2j letter j, 2j + 1 its exponent); row 0 and column 0
// hold nothing, and a row without a term is empty.
struct TabellaTermini {
    static constexpr int NumeroRighe = 11;
    static constexpr int NumeroColonne = 11;
    static constexpr int PrimaRiga = 1;
    static constexpr int UltimaRiga = 10;

    Casella& operator()(int riga, int colonna) {
        return celle[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
    }
    const Casella& operator()(int riga, int colonna) const {
        return celle[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
    }

    // Columns 1..10 of a row as slots 1..10 of a vector, and back.
    MonomioVet Riga(int riga) const;
    void ScriviRiga(int riga, const MonomioVet& termine);

    bool operator==(const TabellaTermini&) const = default;

    std::array<std::array<Casella, NumeroColonne>, NumeroRighe> celle;
};

// Ordering keys are texts of small letters, digits and blanks. They sort character by
// character with a blank before the digits and the digits before the letters; a text
// that is the start of a longer one comes first. Any other character sorts after the
// letters, by its code.
bool ChiavePrecede(const QString& prima, const QString& seconda);
void OrdinaChiavi(std::vector<QString>& chiavi);

// An exponent as a key writes it: at least two digits, "-" before a negative one
// (3 gives "03", 12 "12", 120 "120", -1 "-01").
QString EsponenteInChiave(std::int32_t esponente);

// Sorts the letters alphabetically, drops those with exponent 0 and the exponents without
// a letter, and packs the rest from letter 1, each letter cut to its first character;
// slots 2..10 behind them are left holding nothing. Slots 0 and 1 are not touched.
void Mon_OrdinaMonomio(MonomioVet& monomio);

// Slots 1..9 in one line, "-6a^3 b^4 y^1 ^" for -6a³b⁴y; for inspection.
QString Mon_VisualizzaMonVet(const MonomioVet& monomio);

#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "algebra/Monomio.h"
#include "algebra/MonomioCasuale.h"

class SorgenteCasuale;

// The questions of the monomial panel. One question is up to eight monomials, each at a
// display place: places 1..4 are the question row, places 5..8 the solution row, which
// holds the expected answer and is shown only after a wrong answer.

// The sub-kinds the menu chooses; the value is the TipoMonomio of the questions.
namespace SottotipoMonomi {
enum Sottotipo : std::int16_t {
    Somma = 1,
    ProdottoPolinomi = 2,
    GradoRelativo = 3,
    GradoAssoluto = 4,
    Potenza = 5,
    ProdottiNotevoli = 6,
    Divisione = 7,
    Prodotto = 8,
    Quadrato = 9,
    McmMonomi = 10,
    McdMonomi = 11,
    Cubo = 12,
};
}  // namespace SottotipoMonomi

// One display place as the panel writes it: lblMonSegno(k), lblMonCoeff(k), and the
// letters lblMon(10k + j) with their raised exponents lblMonEsp(10k + j).
struct PostoMonomio {
    static constexpr int MassimoLettere = 4;

    QString segno;         // "+" or "-"; "" when the place shows no coefficient
    QString coefficiente;  // the absolute value in plain digits; "" with no sign
    // Elements 1..4; "" is no letter. An exponent 1 is written as "".
    std::array<QString, MassimoLettere + 1> lettere;
    std::array<QString, MassimoLettere + 1> esponenti;

    // Whether the place holds a term: a sign and a coefficient other than 0.
    bool Termine() const;

    bool operator==(const PostoMonomio&) const = default;
};

// The expected answer: the terms at places 5..8, in the order the solution row shows them.
struct SoluzioneMonomi {
    static constexpr int PrimoPosto = 5;
    static constexpr int NumeroPosti = 4;

    std::array<PostoMonomio, NumeroPosti> posti;

    PostoMonomio& Posto(int k) { return posti[static_cast<std::size_t>(k - PrimoPosto)]; }
    const PostoMonomio& Posto(int k) const {
        return posti[static_cast<std::size_t>(k - PrimoPosto)];
    }
    int NumeroTermini() const;

    bool operator==(const SoluzioneMonomi&) const = default;
};

// The numbers a question is made of, as its draws gave them: the question is built from
// them alone (DomandaDaiNumeri), so that they are the whole question.
struct NumeriMonomi {
    std::int16_t TipoMonomio = 0;
    // The sum only: the arrangement of its letters (1..5), the coefficients C1..C4 of the
    // question places (C1 already moved away from a sum of 0, where the arrangement does
    // so) and the base exponents E1..E4.
    int disposizione = 0;
    std::array<int, 4> coefficienti{};
    std::array<int, 4> esponenti{};
    // Every other sub-kind: the monomials drawn, in the order of the question places they
    // stand at (the quotient: dividend, then divisor). The notable product, the square and
    // the cube keep M1 and M2, which their other places repeat.
    std::vector<NumeriMonomio> monomi;
    // The relative degree: which letter of the monomial it asks of, 1..3 in its order.
    int lettera = 0;
    // The power: the exponent of the bracket, 1..5.
    int potenza = 0;

    bool operator==(const NumeriMonomi&) const = default;
};

// A question of the monomial panel, with its expected answer.
struct DomandaMonomi {
    static constexpr int PostiDomanda = 4;

    std::int16_t TipoMonomio = 0;

    // Places 1..4 of the question row; element 0 is unused.
    std::array<PostoMonomio, PostiDomanda + 1> domanda;
    SoluzioneMonomi soluzione;

    // lblMonParentesi(1..8): "(" before and ")" after question place k are 2k - 1 and 2k.
    std::array<bool, 2 * PostiDomanda + 1> parentesi{};
    // lblMonOperatore(1..3), between places 1 and 2, 2 and 3, 3 and 4; "" is hidden.
    std::array<QString, PostiDomanda> operatori;
    // lblMonEsp(14) and lblMonEsp(24): raised after the closing bracket of place 1 and 2.
    QString esponenteParentesi1;
    QString esponenteParentesi2;
    // lblMonDomanda; "" is hidden.
    QString testoDomanda;
    // The letter a relative degree is asked of; "" in every other question.
    QString letteraGrado;
    // The line that tells the pupil what to write and in what form.
    QString istruzione;

    // The part of the answer grid the question needs: MonomiVisControlliSoluzione with
    // this many answer monomials of this many letters; 0 calls it not at all.
    int monomiRisposta = 0;
    int lettereRisposta = 0;
    // A degree question: only the coefficient box of the fourth answer monomial is shown,
    // its sign box holds "+" unseen, and the focus goes into it. The sign hint of the
    // grid is hidden from then on.
    bool domandaGrado = false;

    // What the question was built from.
    NumeriMonomi numeri;

    PostoMonomio& Posto(int k) {
        return k >= SoluzioneMonomi::PrimoPosto ? soluzione.Posto(k)
                                                : domanda[static_cast<std::size_t>(k)];
    }
    const PostoMonomio& Posto(int k) const {
        return k >= SoluzioneMonomi::PrimoPosto ? soluzione.Posto(k)
                                                : domanda[static_cast<std::size_t>(k)];
    }

    bool operator==(const DomandaMonomi&) const = default;
};

// The generator's display tables, all zero and "" at the start of a question.
// CoeffMon(k) is the coefficient of place k (0: no sign and no coefficient);
// LetteraMon(10k + j) and EspMon(10k + j) letter j of place k and its exponent.
// Elements 1..4 of CoeffMon and EspMon first hold the base values the set-up draws.
struct TabelleMonomi {
    std::array<std::int32_t, 101> CoeffMon{};
    std::array<QString, 101> LetteraMon;
    std::array<std::int16_t, 101> EspMon{};
};

// Letters a place can show: three in the question row, four in the solution row.
constexpr int LettereDelPosto(int posto) {
    return posto >= SoluzioneMonomi::PrimoPosto ? 4 : 3;
}

// Copies a vector into place k of the tables: its coefficient as a whole number and as
// many letters as the place shows (slots holding nothing give "" and 0).
void CopiaInPosto(TabelleMonomi& tabelle, int posto, const MonomioVet& monomio);

// The display step: writes places 1..8 of the tables into the question. A place with a
// coefficient shows its sign and absolute value, and its letters with their exponents
// ("" for 1); a solution place without a coefficient shows nothing at all. A solution
// without any term shows "+0" at its first place, as the pupil answers it, so that the
// solution row never stands empty.
void MostraMonomi(const TabelleMonomi& tabelle, DomandaMonomi& domanda);

// The common set-up of every question: the base values C1..C4 and E1..E4 drawn, which
// only the sum keeps.
void ValoriDiBase(SorgenteCasuale& sorgente, std::array<int, 4>& coefficienti,
                  std::array<int, 4>& esponenti);

// The draws of a monomial sub-kind (sum, degree, power, quotient, product, m.c.m. and
// M.C.D.) after the set-up, into its numbers; false, and nothing drawn, for any other
// sub-kind. The polynomial sub-kinds draw theirs in Polinomi.
bool EstraiMonomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio, NumeriMonomi& numeri);

// The branch of a monomial sub-kind built from its numbers, before the display step: the
// tables hold the numbers' base values; false, and the tables left alone, for any other
// sub-kind. The polynomial sub-kinds have their branch in Polinomi.
bool RamoMonomi(const NumeriMonomi& numeri, TabelleMonomi& tabelle, DomandaMonomi& domanda,
                const QString& segnoPer);

// The sum of monomials with its arrangement (1..5) and coefficients C1..C4: the
// coefficient of solution place 5, and whether the draw moves C1 away from zero when
// that coefficient is 0 (every arrangement but the fourth).
std::int32_t SommaDelPosto5(int disposizione, const std::array<int, 4>& coefficienti);
bool SommaNullaCorretta(int disposizione);

// Whether the coefficients of the two monomials suit the question: an m.c.m. below 200,
// or an M.C.D. above 1 (which the signed Euclid loop may give negative: no M.C.D. question
// has such a pair). The draw takes a pair again, whole, until they do.
bool CoefficientiAdatti(std::int16_t TipoMonomio, int primo, int secondo);

// What the pupil of the sub-kind writes, and in what form: one line; "" outside 1..12.
QString IstruzioneMonomi(std::int16_t TipoMonomio);

// The sub-kind's name for the hand-over to the cups, blanks included; "" outside 1..12.
QString NomeSottotipoMonomi(std::int16_t TipoMonomio);
// What follows "Hai fatto <streak>" in the compliment of an award.
QString FineComplimentoMonomi(std::int16_t TipoMonomio);

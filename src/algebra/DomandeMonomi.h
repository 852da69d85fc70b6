#pragma once

#include <QString>
#include <cstdint>

#include "algebra/EserciziMonomi.h"
#include "scoring/DomandaRegistrata.h"

// A new question of the sub-kind, monomial or polynomial; "x" is written as segnoPer.
// Reseeds the random source from the clock first. A sub-kind outside 1..12 gives an
// empty question.
DomandaMonomi CreaProblemiMonomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio,
                                 const QString& segnoPer);

// The two halves of CreaProblemiMonomi, without the reseed: the numbers of a question drawn,
// and the question built from its numbers alone, as a drawn question is.
NumeriMonomi EstraiNumeriMonomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio);
DomandaMonomi DomandaDaiNumeri(const NumeriMonomi& numeri, const QString& segnoPer);

// A question of the monomial panel as a record; its sub-kind is TipoMonomio, its numbers
// the question's monomials as they were drawn:
//   the sum:       {"disposizione": 1..5, "coeff": [C1, C2, C3, C4], "esp": [E1, E2, E3, E4]}
//                  (the coefficients as the question shows them);
//   every other:   {"coeff": [c1, ...], "a": [...], "b": [...], "y": [...], "z": [...]}, one
//                  element per monomial in the order of the question's places, each letter
//                  list giving that letter's exponent in each monomial (0: not there);
//                  "coeff": [-6], "a": [2], "b": [0], "y": [1], "z": [3] is -6a²yz³;
//   the relative degree adds "lettera": 1..3, which of the monomial's letters in order;
//   the power adds "n": 1..5, the exponent of the bracket.
// The product, the notable product, the square and the cube write their multiplication
// sign as the program does, "x".
struct RegistroMonomi {
    using Domanda = DomandaMonomi;
    static constexpr TipoEsercizio Tipo = TipoEsercizio::Monomi;
    static constexpr int Sottotipi[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    static DomandaMonomi Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaMonomi& domanda);
    static DomandaMonomi Leggi(int sottotipo, LettoreNumeri& lettore);
    // The question row (and the question's text under it) and the solution row: on screen
    // as the panel writes them ("(+3a²b) x (-2ab³y)"), on paper as a book does
    // ("(3a<sup>2</sup>b) · (−2ab<sup>3</sup>y)"); a degree is its number.
    static TestoMatematico TestoDomanda(const DomandaMonomi& domanda);
    static TestoMatematico TestoRisposta(const DomandaMonomi& domanda);
    // The grid filled as the solution row reads, its boxes in the panel's tab order (see
    // CampiDellaGriglia): each term in the next answer monomial from the first, a degree
    // in the coefficient box of the fourth after its "+".
    static RispostaAlunno Giusta(const DomandaMonomi& domanda);
    // The grid's boxes in the panel's tab order, as the panel checks them; a box not given
    // stands as the question leaves it.
    static Esito Verifica(const DomandaMonomi& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaMonomi& domanda);
    // A degree is a number; every other answer a monomial or a polynomial.
    static SpazioRisposta Spazio(int sottotipo) {
        const bool grado = sottotipo == SottotipoMonomi::GradoRelativo ||
                           sottotipo == SottotipoMonomi::GradoAssoluto;
        return {grado ? FormaRisposta::Numero : FormaRisposta::Righe, {}};
    }
};
extern const ServiziTipo ServiziMonomi;

struct GrigliaMonomi;
// What the pupil built in the grid, written on paper as the solution row is: each term
// with its sign, no coefficient 1 before letters; a degree is the number in its box.
QString CartaDellaGriglia(const GrigliaMonomi& griglia, bool grado);

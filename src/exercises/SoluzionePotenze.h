#pragma once

#include <vector>

#include "exercises/Potenze.h"
#include "toolkit/Soluzione.h"

// The worked solution of a question on the properties of powers: one property at a
// time, each named with its rule, its exponents' (or bases') arithmetic written out,
// down to the single power.

struct PotenzaIntera {
    int base = 0;
    int esponente = 0;
    friend bool operator==(const PotenzaIntera&, const PotenzaIntera&) = default;
};

// An expression of powers: one power, the product or the quotient of two expressions,
// or an expression between parentheses raised to an exponent.
struct EspressionePotenze {
    enum class Tipo { Potenza, Prodotto, Quoziente, Elevata };
    Tipo tipo = Tipo::Potenza;
    // Potenza: the power. Elevata: only the exponent outside the parentheses counts.
    PotenzaIntera potenza;
    // The two terms of a product or quotient; the one expression raised.
    std::vector<EspressionePotenze> termini;
    // A product or quotient written between parentheses.
    bool parentesi = false;
    friend bool operator==(const EspressionePotenze&, const EspressionePotenze&) = default;
};

enum class ProprietaPotenze {
    ProdottoStessaBase,
    QuozienteStessaBase,
    PotenzaDiPotenza,
    ProdottoStessoEsponente,
    QuozienteStessoEsponente,
};

// One property applied to two powers (a power of a power: to a power and the exponent
// outside, which is all that secondo holds then, with base 0).
struct PassoPotenze {
    ProprietaPotenze proprieta = ProprietaPotenze::ProdottoStessaBase;
    PotenzaIntera primo;
    PotenzaIntera secondo;
    PotenzaIntera risultato;
    // The whole expression before and after the step.
    EspressionePotenze prima;
    EspressionePotenze dopo;
};

// The question's expression, read from the powers, operators and parentheses it shows.
EspressionePotenze EspressioneDellaDomanda(const DomandaPotenze& domanda);

// The steps from the question to one power, the innermost pair first, from the left.
std::vector<PassoPotenze> PassiPotenze(const DomandaPotenze& domanda);

// "Scrivi come una sola potenza: 2<sup>5</sup> · (6<sup>2</sup> : 3<sup>2</sup>)" and
// one step for each property applied; the last ends with the power of the result.
Soluzione SoluzionePotenze(const DomandaPotenze& domanda);

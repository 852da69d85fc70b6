#pragma once

#include <array>
#include <optional>
#include <vector>

#include "exercises/CriteriDivisibilita.h"
#include "toolkit/Soluzione.h"

// The worked solution of a divisibility question: for each of the eight divisors its
// criterion, the criterion tried on the number, and the verdict.

enum class Criterio {
    UltimaCifra,      // 2, 5, 10
    UltimeDueCifre,   // 4, 25
    SommaCifre,       // 3, 9
    DifferenzaPosti,  // 11
};

struct ProvaCriterio {
    int divisore = 0;
    Criterio criterio = Criterio::UltimaCifra;
    // SommaCifre: all the digits, from the left. DifferenzaPosti: the digits of the odd
    // places counted from the right (units, hundreds, ...) in addendi, of the even places
    // (tens, thousands, ...) in addendiPari, each from the right.
    std::vector<int> addendi;
    std::vector<int> addendiPari;
    int somma = 0;
    int sommaPari = 0;
    // What the criterion is tried on: the last digit, the last two digits, the sum of the
    // digits, or the larger sum minus the smaller.
    int numeroProva = 0;
    // numeroProva = divisore · quoziente + resto, 0 <= resto < divisore.
    int quoziente = 0;
    int resto = 0;
    bool divisibile = false;
};

std::array<ProvaCriterio, NumeroCriteri> ProveCriteri(const DomandaCriteri& domanda);

// "Per quali numeri è divisibile 19.492?", one step for each divisor in the order of the
// boxes, and last the divisors found, as the notice band writes them.
Soluzione SoluzioneCriteri(const DomandaCriteri& domanda);
// The same after an answer, with the pupil's ticks: the boxes ticked or left wrongly come
// first, each saying what the pupil did ("Hai segnato 3: la somma delle cifre è 16, che
// non è un multiplo di 3, ..."), then the others in the order of the boxes.
Soluzione SoluzioneCriteri(const DomandaCriteri& domanda,
                           const std::optional<std::array<bool, NumeroCriteri>>& spunte);

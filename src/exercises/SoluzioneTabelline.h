#pragma once

#include "exercises/Tabelline.h"
#include "toolkit/Soluzione.h"

// The worked solution of a product of the tables: the product as a fact of its table,
// then one way to get it from an easier product.

// The easier product a table's fact is got from.
enum class ViaTabellina {
    PerUno,        // 1 · 7 = 7: a number times 1 stays as it is
    PerDieci,      // 7 · 10 = 70: a zero is written after the number
    Doppio,        // 2 · 7 = 7 + 7 = 14
    MetaDiDieci,   // 5 · 8 = 10 · 8 : 2 = 80 : 2 = 40
    Distributiva,  // 7 · 8 = 7 · 10 − 7 · 2 = 70 − 14 = 56
};

struct PassiTabellina {
    int primo = 0;
    int secondo = 0;
    int prodotto = 0;
    ViaTabellina via = ViaTabellina::Distributiva;
    // The factor the easier product replaces: the first one or the second.
    bool sulPrimo = false;
    int altro = 0;  // the factor that stays
    // Distributiva: the replaced factor as vicino + resto (or vicino − resto when meno),
    // with vicino 10, 5 or 2. PerDieci and MetaDiDieci: vicino is 10.
    int vicino = 0;
    int resto = 0;
    bool meno = false;
    // altro · vicino and altro · resto.
    int parzialeVicino = 0;
    int parzialeResto = 0;
};

// The two factors read from the question and the way to their product.
PassiTabellina PassiDellaTabellina(const DomandaTabellina& domanda);

// "Calcola 7 · 8": the fact of the table, then the way from the easier product,
// ending with the product.
Soluzione SoluzioneTabellina(const DomandaTabellina& domanda);

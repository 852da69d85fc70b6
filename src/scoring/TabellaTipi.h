#pragma once

#include <QString>

// The exercise kinds. The value is the index in the names of the kind's "Conferma"
// and "Prossima domanda" buttons; the kind's panel is Pct(value + 1).
enum class TipoEsercizio : int {
    ProprietaPotenze = 0,
    MinimoComuneMultiplo = 1,
    MassimoComunDivisore = 2,
    InsiemiNumerici = 3,
    Frazioni = 4,
    Monomi = 5,
    CriteriDivisibilita = 6,
    Tabelline = 7,
    Equivalenze = 8,
    NumeriRelativi = 9,
};
constexpr int NumeroTipi = 10;

constexpr int Indice(TipoEsercizio tipo) {
    return static_cast<int>(tipo);
}

// What the wrong-verdict label reads once the answer is judged.
enum class DidascaliaSbagliato {
    DiProgetto,  // the label keeps its own caption
    ConAtteso,   // "SBAGLIATO: " and the expected answer
    Semplice,    // "SBAGLIATO"
};

// One exercise kind's row of the kind table: the texts it hands to the cups and its
// wrong verdict. Each kind's descriptor holds its row.
struct InfoTipo {
    TipoEsercizio tipo;
    const char* nomeEsercizio;
    const char* fineComplimento;  // what follows "Hai fatto <streak>"
    DidascaliaSbagliato didascalia;

    int Pannello() const { return Indice(tipo) + 1; }
};

// Whether a value is one of the kinds, for the indices 0..9 of the buttons.
bool TipoValido(int indice);
TipoEsercizio TipoDaIndice(int indice);

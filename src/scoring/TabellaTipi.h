#pragma once

#include <QString>
#include <array>

// The exercise kinds. The value is the index of the kind's "Conferma" and
// "Prossima domanda" buttons; the kind's panel is Pct(value + 1).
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

// One exercise kind: its controls (by index) and the texts it hands to the cups.
struct InfoTipo {
    TipoEsercizio tipo;
    int risultatoGiusto;  // lblRisultato(i) shown on a right answer
    int risultatoSbagliato;
    int punteggioEsatte;  // lblPunteggio(i) for right answers
    int punteggioErrate;
    const char* nomeEsercizio;
    const char* fineComplimento;  // what follows "Hai fatto <streak>"
    DidascaliaSbagliato didascalia;

    int Pannello() const { return Indice(tipo) + 1; }
};

extern const std::array<InfoTipo, NumeroTipi> TabellaTipi;

// The kind's row of the table.
const InfoTipo& InfoDelTipo(TipoEsercizio tipo);

// The kind with that index, for the indices 0..9 of the buttons.
bool TipoValido(int indice);
TipoEsercizio TipoDaIndice(int indice);

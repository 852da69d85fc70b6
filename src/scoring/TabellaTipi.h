#pragma once

#include <QString>
#include <array>

// What the wrong-verdict label reads once the answer is judged.
enum class DidascaliaSbagliato {
    DiProgetto,  // the label keeps its own caption
    ConAtteso,   // "SBAGLIATO: " and the expected answer
    Semplice,    // "SBAGLIATO"
};

// One exercise kind: its controls (by index) and the texts it hands to the cups.
struct InfoTipo {
    int tipo;
    int risultatoGiusto;  // lblRisultato(i) shown on a right answer
    int risultatoSbagliato;
    int punteggioEsatte;  // lblPunteggio(i) for right answers
    int punteggioErrate;
    const char* nomeEsercizio;
    const char* fineComplimento;  // what follows "Hai fatto <streak>"
    DidascaliaSbagliato didascalia;

    int Pannello() const { return tipo + 1; }
};

constexpr int NumeroTipi = 10;
extern const std::array<InfoTipo, NumeroTipi> TabellaTipi;

// The kind's row; kinds are 0..9.
const InfoTipo& InfoDelTipo(int tipo);

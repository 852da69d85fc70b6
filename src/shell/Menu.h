#pragma once

#include <optional>
#include <span>

#include "scoring/TabellaTipi.h"

// What an entry that opens no exercise does.
enum class Comando {
    Nessuno,
    Coppe,
    Riepilogo,
    Esci,
    Info,
    Misti,
    NuovoQuaderno,
    ApriQuaderno,
    SalvaQuadernoCome,
    ChiudiQuaderno,
    RiepilogoClasse,
    Scheda,
    Ripasso
};

// One entry of the menu bar. An entry with a kind is an exercise entry, taken from the
// kind's descriptor; the others are menus (with entries under them) or commands of
// their own.
struct VoceMenu {
    const char* nome;                        // objectName of the action or menu
    const char* padre;                       // the menu it belongs to; nullptr for the menu bar
    const char* testo;                       // caption with its access key
    std::optional<TipoEsercizio> tipo = {};  // the exercise kind of an exercise entry
    int sottotipo = 0;                       // as the kind's own enum values it
    const char* avviso = nullptr;            // start notice, before " Vediamo se riesci..."
    const char* stato = nullptr;             // status-line text
    bool nascosta = false;
    Comando comando = Comando::Nessuno;
};

// The entries, parents first: "File", "Esercizi" with the entries of every kind of the
// list of kinds, in its order, then "Esercizi misti..." and "Ripasso degli errori", and
// "?".
std::span<const VoceMenu> VociMenu();

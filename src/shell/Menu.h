#pragma once

#include <optional>
#include <span>

#include "scoring/TabellaTipi.h"

// Which sub-kind an exercise entry sets before it opens its kind.
enum class Selettore { Nessuno, PotenzeAvanzate, TipoMisura, OperazioneRelativi, TipoMonomio };

// One entry of the menu bar. An entry with a kind is an exercise entry; the others
// are menus (with entries under them) or commands of their own.
struct VoceMenu {
    const char* nome;                        // objectName of the action or menu
    const char* padre;                       // the menu it belongs to; nullptr for the menu bar
    const char* testo;                       // caption with its access key
    std::optional<TipoEsercizio> tipo = {};  // the exercise kind of an exercise entry
    Selettore selettore = Selettore::Nessuno;
    int valore = 0;                // the sub-kind value (the letter's code for OperazioneRelativi)
    const char* avviso = nullptr;  // start notice, before " Vediamo se riesci..."
    const char* stato = nullptr;   // status-line text
    bool nascosta = false;
};

std::span<const VoceMenu> VociMenu();

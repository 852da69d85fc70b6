#pragma once

#include <optional>
#include <span>
#include <variant>

#include "algebra/EserciziMonomi.h"
#include "exercises/Equivalenze.h"
#include "exercises/NumeriRelativi.h"
#include "exercises/Potenze.h"
#include "scoring/TabellaTipi.h"

// The sub-kind an exercise entry chooses before it opens its kind, as the kind names it.
using Sottotipo = std::variant<std::monostate, LivelloPotenze, Misura::Unita,
                               OperazioneRelativi::Operazione, SottotipoMonomi::Sottotipo>;

// What an entry that opens no exercise does.
enum class Comando { Nessuno, Coppe, Riepilogo, Esci, Info };

// One entry of the menu bar. An entry with a kind is an exercise entry; the others
// are menus (with entries under them) or commands of their own.
struct VoceMenu {
    const char* nome;                        // objectName of the action or menu
    const char* padre;                       // the menu it belongs to; nullptr for the menu bar
    const char* testo;                       // caption with its access key
    std::optional<TipoEsercizio> tipo = {};  // the exercise kind of an exercise entry
    Sottotipo sottotipo = {};
    const char* avviso = nullptr;  // start notice, before " Vediamo se riesci..."
    const char* stato = nullptr;   // status-line text
    bool nascosta = false;
    Comando comando = Comando::Nessuno;
};

std::span<const VoceMenu> VociMenu();

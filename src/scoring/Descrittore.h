#pragma once

#include <span>

#include "scoring/DomandaRegistrata.h"
#include "scoring/TabellaTipi.h"

class PannelloEsercizio;
class QWidget;

// An entry of the "Esercizi" menu that opens the kind: its objectName, its caption
// (with the access key), the sub-kind it chooses as the kind's own enum values it (0
// for a kind with one), the start notice (before " Vediamo se riesci...") and the
// status-line text. A hidden entry stands in the menu and opens nothing.
struct VoceTipo {
    const char* nome;
    const char* testo;
    int sottotipo = 0;
    const char* avviso = nullptr;
    const char* stato = nullptr;
    bool nascosta = false;
};

// A sub-kind as the menu entries carry it.
template <typename Enum>
constexpr int SottotipoDi(Enum valore) {
    return static_cast<int>(valore);
}

// Everything the program knows of one exercise kind, in one place beside its panel:
// its value, its row of the kind table, its menu entries (under a menu of its own when
// it has a caption for one), the maker of its panel and its pure services. The list of kinds is a
// list of these; nothing else names a kind.
struct DescrittoreTipo {
    InfoTipo info;  // with the kind's value
    // The kind's name in a record written as text: never changed once given.
    const char* chiave;
    // The kind's own menu under "Esercizi": objectName and caption; none (null) when
    // its entries stand in "Esercizi" itself.
    const char* nomeMenu;
    const char* testoMenu;
    std::span<const VoceTipo> voci;
    PannelloEsercizio* (*creaPannello)(QWidget* genitore);
    // What the kind does without a panel.
    const ServiziTipo* servizi = nullptr;

    // The entry that chooses the sub-kind, or null.
    const VoceTipo* VoceDel(int sottotipo) const {
        for (const VoceTipo& voce : voci) {
            if (!voce.nascosta && voce.sottotipo == sottotipo) {
                return &voce;
            }
        }
        return nullptr;
    }
    TipoEsercizio Tipo() const { return info.tipo; }
};

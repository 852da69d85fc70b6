/*
 * Builds the menu bar as one flat list in which each entry names its parent by string. Voci lays
 * down the fixed "File" entries first, then "Esercizi" with what ElencoTipi gives for each kind,
 * then the fixed commands and "?". VociMenu builds the list at its first call and from then on
 * returns a view of the same vector.
 */
#include "shell/Menu.h"

#include <vector>

#include "shell/ElencoTipi.h"

namespace {

// clang-format off
const VoceMenu VociFile[] = {
    {"mnuF", nullptr, "&File"},
    {"mnuCoppe", "mnuF", "Visualizza coppe conquistate", {}, {}, nullptr, nullptr, false, Comando::Coppe},
    {"mnuRiepilogo", "mnuF", "&Riepilogo della sessione", {}, {}, nullptr, nullptr, false,
        Comando::Riepilogo},
    {"mnuScheda", "mnuF", "Scheda da s&tampare...", {}, {}, nullptr, nullptr, false, Comando::Scheda},
    {"mnuNuovoQuaderno", "mnuF", "&Nuovo quaderno...", {}, {}, nullptr, nullptr, false,
        Comando::NuovoQuaderno},
    {"mnuApriQuaderno", "mnuF", "&Apri quaderno...", {}, {}, nullptr, nullptr, false,
        Comando::ApriQuaderno},
    {"mnuSalvaQuadernoCome", "mnuF", "&Salva quaderno come...", {}, {}, nullptr, nullptr, false,
        Comando::SalvaQuadernoCome},
    {"mnuChiudiQuaderno", "mnuF", "&Chiudi quaderno", {}, {}, nullptr, nullptr, false,
        Comando::ChiudiQuaderno},
    {"mnuRiepilogoClasse", "mnuF", "Riepilogo della c&lasse...", {}, {}, nullptr, nullptr, false,
        Comando::RiepilogoClasse},
    {"mnuE", "mnuF", "&Esci", {}, {}, nullptr, nullptr, false, Comando::Esci},
};
const VoceMenu VoceEsercizi = {"mnuEs", nullptr, "&Esercizi"};
const VoceMenu VoceMisti = {"mnuMisti", "mnuEs", "Esercizi misti...", {}, {}, nullptr, nullptr, false,
    Comando::Misti};
const VoceMenu VoceRipasso = {"mnuRipasso", "mnuEs", "&Ripasso degli errori", {}, {}, nullptr,
    nullptr, false, Comando::Ripasso};
const VoceMenu VociInfo[] = {
    {"mnuQ", nullptr, "&?"},
    {"mnuI", "mnuQ", "Info", {}, {}, nullptr, nullptr, false, Comando::Info},
};
// clang-format on

std::vector<VoceMenu> Voci() {
    std::vector<VoceMenu> voci(std::begin(VociFile), std::end(VociFile));
    voci.push_back(VoceEsercizi);
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        const char* padre = VoceEsercizi.nome;
        // A kind with a nomeMenu gets a submenu under mnuEs, and padre moves to it; the entries of
        // a kind without one hang straight from mnuEs. The submenu is pushed before its entries to
        // keep parents first.
        if (descrittore->nomeMenu) {
            voci.push_back({descrittore->nomeMenu, padre, descrittore->testoMenu});
            padre = descrittore->nomeMenu;
        }
        for (const VoceTipo& voce : descrittore->voci) {
            voci.push_back(
                {.nome = voce.nome,
                 .padre = padre,
                 .testo = voce.testo,
                 // A hidden entry opens nothing.
                 .tipo = voce.nascosta ? std::nullopt : std::optional(descrittore->Tipo()),
                 .sottotipo = voce.sottotipo,
                 .avviso = voce.avviso,
                 .stato = voce.stato,
                 .nascosta = voce.nascosta});
        }
    }
    voci.push_back(VoceMisti);
    voci.push_back(VoceRipasso);
    voci.insert(voci.end(), std::begin(VociInfo), std::end(VociInfo));
    return voci;
}

}  // namespace

std::span<const VoceMenu> VociMenu() {
    // Static because the span only points into the vector: a local one would be gone on return.
    // The entries hold bare pointers to the descriptors' names and texts, so those strings must
    // last as long as the menu is used.
    static const std::vector<VoceMenu> voci = Voci();
    return voci;
}

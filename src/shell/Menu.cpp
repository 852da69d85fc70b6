/*
 * Describes the whole menu bar as one flat table, from which a builder can create menus and
 * actions without knowing the exercises. Rows are tied together by name: each names its parent,
 * and a parent's row stands before those of its children, so a single pass from top to bottom can
 * resolve the links. For example mnuMetro hangs under mnuEquiv, that under mnuEs, and mnuEs, with
 * no parent, sits on the bar itself. A row then either carries an exercise kind, with a sub-kind
 * where one applies, or a command, or neither when it merely holds other entries or is hidden.
 */
#include "shell/Menu.h"

namespace {

using enum TipoEsercizio;
using enum LivelloPotenze;
using namespace Misura;
using namespace OperazioneRelativi;
using namespace SottotipoMonomi;

// clang-format off
const VoceMenu Voci[] = {
    {"mnuF", nullptr, "&File"},
    {"mnuCoppe", "mnuF", "Visualizza coppe conquistate", {}, {}, nullptr, nullptr, false, Comando::Coppe},
    {"mnuRiepilogo", "mnuF", "&Riepilogo della sessione", {}, {}, nullptr, nullptr, false,
        Comando::Riepilogo},
    {"mnuE", "mnuF", "&Esci", {}, {}, nullptr, nullptr, false, Comando::Esci},

    {"mnuEs", nullptr, "&Esercizi"},
    {"mnuTabMoltiplmenu", "mnuEs", "Tabelline"},
    {"mnuTabMoltiplicazioni", "mnuTabMoltiplmenu", "Moltiplicazioni", Tabelline},
    {"mnuTabDIvisioni", "mnuTabMoltiplmenu", "Divisioni", std::nullopt, {}, nullptr, nullptr, true},
    {"mnuPot", "mnuEs", "Proprietà delle potenze"},
    {"mnuPotenze", "mnuPot", "Esercizi base sulle proprietà delle potenze", ProprietaPotenze, Base,
        "Inizio esercizio sulla proprietà delle potenze.",
        "Esercizio di base sulle proprietà delle potenze."},
    {"mnuPotenzeAvanz", "mnuPot", "Esercizi avanzati sulle proprietà delle potenze", ProprietaPotenze,
        Avanzato, "Inizio esercizio avanzato sulla proprietà delle potenze.",
        "Esercizio avanzato sulle proprietà delle potenze."},
    {"mnuEquiv", "mnuEs", "Equivalenze"},
    {"mnuMetro", "mnuEquiv", "lunghezza: metro", Equivalenze, Metro,
        "Inizio esercizio sulle equivalenze del metro.", "Esercizio sulla conversione del metro."},
    {"mnuGrammo", "mnuEquiv", "peso: grammo", Equivalenze, Grammo,
        "Inizio esercizio sulle equivalenze del peso.",
        "Esercizio sulla equivalenza di misure di peso (grammo)."},
    {"mnuLitro", "mnuEquiv", "capacità: litro", Equivalenze, Litro,
        "Inizio esercizio sulle equivalenze di capacità.",
        "Esercizio sulla equivalenza di misure di capacità (litro)."},
    {"mnuArea", "mnuEquiv", "Area: metro quadrato", Equivalenze, MetroQuadrato,
        "Inizio esercizio sulle equivalenze del metro.",
        "Esercizio sulla conversione di superfici (metro quadrato)."},
    {"mnuMetroCubo", "mnuEquiv", "Volume: metro cubo", Equivalenze, MetroCubo,
        "Inizio esercizio sulle equivalenze del metro cubo.",
        "Esercizio sulla conversione di volume (metri cubi)."},
    {"mnuCriteriDivis", "mnuEs", "Criteri di divisibilità", CriteriDivisibilita},
    {"mnumicm", "mnuEs", "Calcolo del m.c.m.", MinimoComuneMultiplo, {}, "Inizio esercizio sul m.c.m."},
    {"mnuMCM", "mnuEs", "Calcolo del M.C.D.", MassimoComunDivisore, {}, "Inizio esercizio sul M.C.D."},
    {"mnuNumrRel", "mnuEs", "Numeri relativi"},
    {"mnuNumRelativiSomme", "mnuNumrRel", "Somme algebriche", NumeriRelativi, Somme},
    {"mnuNumRelativiDifferenze", "mnuNumrRel", "Differenze algebriche", NumeriRelativi, Differenze},
    {"mnuNumRelativiProdotti", "mnuNumrRel", "Prodotti", NumeriRelativi, Prodotti},
    {"mnuNumRelativiDivisioni", "mnuNumrRel", "Divisioni", NumeriRelativi, Divisioni},
    {"mnuNumRelativiElevamentoPotenza", "mnuNumrRel", "Elevamento a potenza", NumeriRelativi,
        Potenze},
    {"mnuEsFrac", "mnuEs", "Esercizi sulle frazioni", Frazioni, {},
        "Inizio esercizio sulle frazioni."},
    {"mniInsiemi", "mnuEs", "Insiemi numerici", InsiemiNumerici},
    {"mnuMonomi", "mnuEs", "Esercizi su monomi e polinomi"},
    {"mnuMonGradoRel", "mnuMonomi", "Grado relativo di un monomio", Monomi, GradoRelativo,
        "Inizio esercizio sul grado relativo di un monomio."},
    {"mnuMonGradAssol", "mnuMonomi", "Grado assoluto di un monomio", Monomi, GradoAssoluto,
        "Inizio esercizio sul grado assoluto di un monomio."},
    {"mnuMonSomma", "mnuMonomi", "Somma di monomi", Monomi, Somma,
        "Inizio esercizio sulla somma di monomi."},
    {"mnuMonProdotti", "mnuMonomi", "Prodotto di monomi", Monomi, Prodotto,
        "Inizio esercizio sul prodotto di monomi."},
    {"mnuDivisioni", "mnuMonomi", "Divisione di monomi", Monomi, Divisione},
    {"mnuMonElevamento", "mnuMonomi", "Elevamento a potenza", Monomi, Potenza,
        "Inizio esercizio sull'elevamento a potenza di un monomio."},
    {"mnuMonProdPolinomi", "mnuMonomi", "Prodotto di polinomi", Monomi, ProdottoPolinomi,
        "Inizio esercizio sul prodotto di polinomi."},
    {"mnuMon_M_C_m", "mnuMonomi", "m.c.m. di monomi", Monomi, McmMonomi,
        "Inizio esercizio sul m.c.m. dei Monomi."},
    {"mnuMon_M_C_D", "mnuMonomi", "M.C.D. di monomi", Monomi, McdMonomi,
        "Inizio esercizio sul M.C.D dei monomi."},
    {"mnuMonProdNotevoli", "mnuMonomi", "Prodotti notevoli", Monomi, ProdottiNotevoli,
        "Inizio esercizio sui prodotti notevoli."},
    {"mnuMonQuadrato", "mnuMonomi", "Quadrato di binomio", Monomi, Quadrato,
        "Inizio esercizio sul quadrato di un binomio."},
    {"mnuMonCubo", "mnuMonomi", "Cubo di binomio", Monomi, Cubo,
        "Inizio esercizio sul cubo di un binomio."},

    {"mnuQ", nullptr, "&?"},
    {"mnuI", "mnuQ", "Info", {}, {}, nullptr, nullptr, false, Comando::Info},
};
// clang-format on

}  // namespace

// Hands out a view of the static table, with no copy, valid for the whole run; its length follows
// the array, so a new row needs no count updated. Fields are positional: a command row fills the
// kind and sub-kind with {}, meaning no kind and std::monostate, to reach the later fields, and
// omitted ones take the defaults of VoceMenu. The type of the sub-kind's constant picks the
// variant's alternative, so near twins are not interchangeable: Divisioni and Potenze belong to
// the relative numbers, Divisione and Potenza to the monomials. Renaming a menu means changing the
// parent field of its children too.
std::span<const VoceMenu> VociMenu() {
    return Voci;
}

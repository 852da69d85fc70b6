#include "shell/Menu.h"

namespace {

using enum Selettore;
using enum TipoEsercizio;

// clang-format off
constexpr VoceMenu Voci[] = {
    {"mnuF", nullptr, "&File"},
    {"mnuCoppe", "mnuF", "Visualizza coppe conquistate"},
    {"mnuE", "mnuF", "&Esci"},

    {"mnuEs", nullptr, "&Esercizi"},
    {"mnuTabMoltiplmenu", "mnuEs", "Tabelline"},
    {"mnuTabMoltiplicazioni", "mnuTabMoltiplmenu", "Moltiplicazioni", Tabelline},
    {"mnuTabDIvisioni", "mnuTabMoltiplmenu", "Divisioni", std::nullopt, Nessuno, 0, nullptr, nullptr, true},
    {"mnuPot", "mnuEs", "Proprietà delle potenze"},
    {"mnuPotenze", "mnuPot", "Esercizi base sulle proprietà delle potenze", ProprietaPotenze, PotenzeAvanzate, 0,
        "Inizio esercizio sulla proprietà delle potenze.",
        "Esercizio di base sulle proprietà delle potenze."},
    {"mnuPotenzeAvanz", "mnuPot", "Esercizi avanzati sulle proprietà delle potenze", ProprietaPotenze,
        PotenzeAvanzate, 1, "Inizio esercizio avanzato sulla proprietà delle potenze.",
        "Esercizio avanzato sulle proprietà delle potenze."},
    {"mnuEquiv", "mnuEs", "Equivalenze"},
    {"mnuMetro", "mnuEquiv", "lunghezza: metro", Equivalenze, TipoMisura, 0,
        "Inizio esercizio sulle equivalenze del metro.", "Esercizio sulla conversione del metro."},
    {"mnuGrammo", "mnuEquiv", "peso: grammo", Equivalenze, TipoMisura, 1,
        "Inizio esercizio sulle equivalenze del peso.",
        "Esercizio sulla equivalenza di misure di peso (grammo)."},
    {"mnuLitro", "mnuEquiv", "capacità: litro", Equivalenze, TipoMisura, 2,
        "Inizio esercizio sulle equivalenze di capacità.",
        "Esercizio sulla equivalenza di misure di capacità (litro)."},
    {"mnuArea", "mnuEquiv", "Area: metro quadrato", Equivalenze, TipoMisura, 3,
        "Inizio esercizio sulle equivalenze del metro.",
        "Esercizio sulla conversione di superfici (metro quadrato)."},
    {"mnuMetroCubo", "mnuEquiv", "Volume: metro cubo", Equivalenze, TipoMisura, 4,
        "Inizio esercizio sulle equivalenze del metro cubo.",
        "Esercizio sulla conversione di volume (metri cubi)."},
    {"mnuCriteriDivis", "mnuEs", "Criteri di divisibilità", CriteriDivisibilita},
    {"mnumicm", "mnuEs", "Calcolo del m.c.m.", MinimoComuneMultiplo, Nessuno, 0, "Inizio esercizio sul m.c.m."},
    {"mnuMCM", "mnuEs", "Calcolo del M.C.D.", MassimoComunDivisore, Nessuno, 0, "Inizio esercizio sul M.C.D."},
    {"mnuNumrRel", "mnuEs", "Numeri relativi"},
    {"mnuNumRelativiSomme", "mnuNumrRel", "Somme algebriche", NumeriRelativi, OperazioneRelativi, 'S'},
    {"mnuNumRelativiDifferenze", "mnuNumrRel", "Differenze algebriche", NumeriRelativi, OperazioneRelativi, 'D'},
    {"mnuNumRelativiProdotti", "mnuNumrRel", "Prodotti", NumeriRelativi, OperazioneRelativi, 'M'},
    {"mnuNumRelativiDivisioni", "mnuNumrRel", "Divisioni", NumeriRelativi, OperazioneRelativi, 'Q'},
    {"mnuNumRelativiElevamentoPotenza", "mnuNumrRel", "Elevamento a potenza", NumeriRelativi,
        OperazioneRelativi, 'P'},
    {"mnuEsFrac", "mnuEs", "Esercizi sulle frazioni", Frazioni, Nessuno, 0,
        "Inizio esercizio sulle frazioni."},
    {"mniInsiemi", "mnuEs", "Insiemi numerici", InsiemiNumerici},
    {"mnuMonomi", "mnuEs", "Esercizi su monomi e polinomi"},
    {"mnuMonGradoRel", "mnuMonomi", "Grado relativo di un monomio", Monomi, TipoMonomio, 3,
        "Inizio esercizio sul grado relativo di un monomio."},
    {"mnuMonGradAssol", "mnuMonomi", "Grado assoluto di un monomio", Monomi, TipoMonomio, 4,
        "Inizio esercizio sul grado assoluto di un monomio."},
    {"mnuMonSomma", "mnuMonomi", "Somma di monomi", Monomi, TipoMonomio, 1,
        "Inizio esercizio sulla somma di monomi."},
    {"mnuMonProdotti", "mnuMonomi", "Prodotto di monomi", Monomi, TipoMonomio, 8,
        "Inizio esercizio sul prodotto di monomi."},
    {"mnuDivisioni", "mnuMonomi", "Divisione di monomi", Monomi, TipoMonomio, 7},
    {"mnuMonElevamento", "mnuMonomi", "Elevamento a potenza", Monomi, TipoMonomio, 5,
        "Inizio esercizio sull'elevamento a potenza di un monomio."},
    {"mnuMonProdPolinomi", "mnuMonomi", "Prodotto di polinomi", Monomi, TipoMonomio, 2,
        "Inizio esercizio sul prodotto di polinomi."},
    {"mnuMon_M_C_m", "mnuMonomi", "m.c.m. di monomi", Monomi, TipoMonomio, 10,
        "Inizio esercizio sul m.c.m. dei Monomi."},
    {"mnuMon_M_C_D", "mnuMonomi", "M.C.D. di monomi", Monomi, TipoMonomio, 11,
        "Inizio esercizio sul M.C.D dei monomi."},
    {"mnuMonProdNotevoli", "mnuMonomi", "Prodotti notevoli", Monomi, TipoMonomio, 6,
        "Inizio esercizio sui prodotti notevoli."},
    {"mnuMonQuadrato", "mnuMonomi", "Quadrato di binomio", Monomi, TipoMonomio, 9,
        "Inizio esercizio sul quadrato di un binomio."},
    {"mnuMonCubo", "mnuMonomi", "Cubo di binomio", Monomi, TipoMonomio, 12,
        "Inizio esercizio sul cubo di un binomio."},

    {"mnuQ", nullptr, "&?"},
    {"mnuI", "mnuQ", "Info"},
};
// clang-format on

}  // namespace

std::span<const VoceMenu> VociMenu() {
    return Voci;
}

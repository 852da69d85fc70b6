#include "shell/Menu.h"

namespace {

using enum Selettore;

// clang-format off
constexpr VoceMenu Voci[] = {
    {"mnuF", nullptr, "&File"},
    {"mnuCoppe", "mnuF", "Visualizza coppe conquistate"},
    {"mnuE", "mnuF", "E&xit"},

    {"mnuEs", nullptr, "&Esercizi"},
    {"mnuTabMoltiplmenu", "mnuEs", "Tabelline"},
    {"mnuTabMoltiplicazioni", "mnuTabMoltiplmenu", "Moltiplicazioni", 7},
    {"mnuTabDIvisioni", "mnuTabMoltiplmenu", "Divisioni", -1, Nessuno, 0, nullptr, nullptr, true},
    {"mnuPot", "mnuEs", "Proprietà delle potenze"},
    {"mnuPotenze", "mnuPot", "Esercizi base sulle proprietà delle potenze", 0, PotenzeAvanzate, 0,
        "Inizio esercizio sulla proprietà delle potenze.",
        "Esercizio di base sulle proprietà delle potenze."},
    {"mnuPotenzeAvanz", "mnuPot", "Esercizi avanzati sulle proprietà delle potenze", 0,
        PotenzeAvanzate, 1, "Inizio esercizio avanzato sulla proprietà delle potenze.",
        "Esercizio avanzato sulle proprietà delle potenze."},
    {"mnuEquiv", "mnuEs", "Equivalenze"},
    {"mnuMetro", "mnuEquiv", "lunghezza: metro", 8, TipoMisura, 0,
        "Inizio esercizio sulla equivalenze del metro.", "Esercizio sulla conversione del metro."},
    {"mnuGrammo", "mnuEquiv", "peso: grammo", 8, TipoMisura, 1,
        "Inizio esercizio sulla equivalenze del peso.",
        "Esercizio sulla equivalenza di misure di peso (grammo)."},
    {"mnuLitro", "mnuEquiv", "capacità: litro", 8, TipoMisura, 2,
        "Inizio esercizio sulla equivalenze di capacità.",
        "Esercizio sulla equivalenza di misure di capacità (litro)."},
    {"mnuArea", "mnuEquiv", "Area: metro quadrato", 8, TipoMisura, 3,
        "Inizio esercizio sulla equivalenze del metro.",
        "Esercizio sulla conversione di superfici ( metro quadrato)."},
    {"mnuMetroCubo", "mnuEquiv", "Volume: metro cubo", 8, TipoMisura, 4,
        "Inizio esercizio sulle equivalenze del metro cubo.",
        "Esercizio sulla conversione di volume (metri cubi)."},
    {"mnuCriteriDivis", "mnuEs", "Criteri di divisibilità", 6},
    {"mnumicm", "mnuEs", "Calcolo del m.c.m", 1, Nessuno, 0, "Inizio esercizio sul m.c.m."},
    {"mnuMCM", "mnuEs", "Calcolo del M.C.D.", 2, Nessuno, 0, "Inizio esercizio sul M.C.D."},
    {"mnuNumrRel", "mnuEs", "Numeri relativi"},
    {"mnuNumRelativiSomme", "mnuNumrRel", "Somme algebriche", 9, OperazioneRelativi, 'S'},
    {"mnuNumRelativiDifferenze", "mnuNumrRel", "Differenze algebriche", 9, OperazioneRelativi, 'D'},
    {"mnuNumRelativiProdotti", "mnuNumrRel", "Prodotti", 9, OperazioneRelativi, 'M'},
    {"mnuNumRelativiDivisioni", "mnuNumrRel", "Divisioni", 9, OperazioneRelativi, 'Q'},
    {"mnuNumRelativiElevamentoPotenza", "mnuNumrRel", "Elevamento a potenza", 9,
        OperazioneRelativi, 'P'},
    {"mnuEsFrac", "mnuEs", "Esercizi sulle frazioni", 4, Nessuno, 0,
        "Inizio esercizio sulle frazioni."},
    {"mniInsiemi", "mnuEs", "Insiemi numerici", 3},
    {"mnuMonomi", "mnuEs", "Esercizi su monomi e polinomi"},
    {"mnuMonGradoRel", "mnuMonomi", "Grado relativo di un monomio", 5, TipoMonomio, 3,
        "Inizio esercizio sul grado relativo di un monomio."},
    {"mnuMonGradAssol", "mnuMonomi", "Grado Assoluto di un monomio", 5, TipoMonomio, 4,
        "Inizio esercizio sul grado assoluto di un monomio."},
    {"mnuMonSomma", "mnuMonomi", "Somma di monomi", 5, TipoMonomio, 1,
        "Inizio esercizio sulla somma di monomi."},
    {"mnuMonProdotti", "mnuMonomi", "Prodotto di monomi", 5, TipoMonomio, 8,
        "Inizio esercizio sul prodotto di monomi."},
    {"mnuDivisioni", "mnuMonomi", "Divisione di monomi", 5, TipoMonomio, 7},
    {"mnuMonElevamento", "mnuMonomi", "Elevamento a potenza", 5, TipoMonomio, 5,
        "Inizio esercizio sull'elevamento a potenza di un monomio."},
    {"mnuMonProdPolinomi", "mnuMonomi", "Prodotto di polinomi", 5, TipoMonomio, 2,
        "Inizio esercizio sul prodotto di polinomi."},
    {"mnuMon_M_C_m", "mnuMonomi", "m.c.m.  di monomi", 5, TipoMonomio, 10,
        "Inizio esercizio sul m.c.m. dei Monomi."},
    {"mnuMon_M_C_D", "mnuMonomi", "M.C.D. di monomi", 5, TipoMonomio, 11,
        "Inizio esercizio sul M.C.D dei monomi."},
    {"mnuMonProdNotevoli", "mnuMonomi", "Prodotti notevoli", 5, TipoMonomio, 6,
        "Inizio esercizio sui prodotti notevoli."},
    {"mnuMonQuadrato", "mnuMonomi", "Quadrato di binomio", 5, TipoMonomio, 9,
        "Inizio esercizio sul quadrato  di un monomio."},
    {"mnuMonCubo", "mnuMonomi", "Cubo di binomio", 5, TipoMonomio, 12,
        "Inizio esercizio sul cubo di un bionomio."},

    {"mnuQ", nullptr, "&?"},
    {"mnuI", "mnuQ", "Info"},
};
// clang-format on

}  // namespace

std::span<const VoceMenu> VociMenu() {
    return Voci;
}

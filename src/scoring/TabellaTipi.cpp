#include "scoring/TabellaTipi.h"

using enum DidascaliaSbagliato;

// clang-format off
const std::array<InfoTipo, NumeroTipi> TabellaTipi = {{
    {0,  0,  1,  0,  1, "Proprietà delle potenze",
         " esercizi  sulle proprietà delle potenze senza commettere errori.", DiProgetto},
    {1,  2,  3,  2,  3, "Minimo comune multiplo",
         " esercizi sul m.c.m. senza commettere errori.", ConAtteso},
    {2,  4,  5,  4,  5, "Massimo comun divisore",
         " esercizi sul M.C.D. senza commettere errori.", ConAtteso},
    {3,  6,  7,  6,  7, "Appartenenza agli insiemi",
         " esercizi sull'appartenenza agli insiemi senza commettere errori.", DiProgetto},
    {4,  9,  8,  8,  9, "Esercizi sulle frazioni",
         " esercizi sulle frazioni senza commettere errori.", DiProgetto},
    // The monomial panel names the sub-kind in progress itself.
    {5, 10, 11, 10, 11, "", "", DiProgetto},
    {6, 13, 12, 13, 12, "Criteri di divisibilità",
         " esercizi sui criteri di divisibilità senza commettere errori.", Semplice},
    {7, 14, 15, 14, 15, "Tabeline  ",
         " esercizi su tabelline senza commettere errori.", ConAtteso},
    {8, 16, 17, 16, 17, "Equivalenze  ",
         " esercizi su equivalenze senza commettere errori.", Semplice},
    {9, 19, 18, 19, 18, "Numeri relativi  ",
         " esercizi sui  numeri relativi senza commettere errori.", ConAtteso},
}};
// clang-format on

const InfoTipo& InfoDelTipo(int tipo) {
    return TabellaTipi.at(static_cast<std::size_t>(tipo));
}

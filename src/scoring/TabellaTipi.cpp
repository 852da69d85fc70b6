#include "scoring/TabellaTipi.h"

#include <algorithm>

using enum DidascaliaSbagliato;
using enum TipoEsercizio;

// clang-format off
const std::array<InfoTipo, NumeroTipi> TabellaTipi = {{
    {ProprietaPotenze, 0,  1,  0,  1, "Proprietà delle potenze",
         " esercizi  sulle proprietà delle potenze senza commettere errori.", DiProgetto},
    {MinimoComuneMultiplo, 2,  3,  2,  3, "Minimo comune multiplo",
         " esercizi sul m.c.m. senza commettere errori.", ConAtteso},
    {MassimoComunDivisore, 4,  5,  4,  5, "Massimo comun divisore",
         " esercizi sul M.C.D. senza commettere errori.", ConAtteso},
    {InsiemiNumerici, 6,  7,  6,  7, "Appartenenza agli insiemi",
         " esercizi sull'appartenenza agli insiemi senza commettere errori.", DiProgetto},
    {Frazioni, 9,  8,  8,  9, "Esercizi sulle frazioni",
         " esercizi sulle frazioni senza commettere errori.", DiProgetto},
    // The monomial panel names the sub-kind in progress itself.
    {Monomi, 10, 11, 10, 11, "", "", DiProgetto},
    {CriteriDivisibilita, 13, 12, 13, 12, "Criteri di divisibilità",
         " esercizi sui criteri di divisibilità senza commettere errori.", Semplice},
    {Tabelline, 14, 15, 14, 15, "Tabelline",
         " esercizi su tabelline senza commettere errori.", ConAtteso},
    {Equivalenze, 16, 17, 16, 17, "Equivalenze  ",
         " esercizi su equivalenze senza commettere errori.", Semplice},
    {NumeriRelativi, 19, 18, 19, 18, "Numeri relativi  ",
         " esercizi sui  numeri relativi senza commettere errori.", ConAtteso},
}};
// clang-format on

const InfoTipo& InfoDelTipo(TipoEsercizio tipo) {
    const auto riga = std::find_if(TabellaTipi.begin(), TabellaTipi.end(),
                                   [tipo](const InfoTipo& info) { return info.tipo == tipo; });
    Q_ASSERT(riga != TabellaTipi.end());
    return *riga;
}

bool TipoValido(int indice) {
    return indice >= 0 && indice < NumeroTipi;
}

TipoEsercizio TipoDaIndice(int indice) {
    Q_ASSERT(TipoValido(indice));
    return static_cast<TipoEsercizio>(indice);
}

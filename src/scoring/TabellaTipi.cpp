/*
 * Holds one constant row of texts and verdict style for each exercise kind, found through the kind
 * stored in the row, and turns plain button indices into kinds. An index from outside goes through
 * the range check first, then the conversion, and only then the row lookup.
 */
#include "scoring/TabellaTipi.h"

#include <algorithm>

using enum DidascaliaSbagliato;
using enum TipoEsercizio;

// clang-format off
const std::array<InfoTipo, NumeroTipi> TabellaTipi = {{
    {ProprietaPotenze, "Proprietà delle potenze",
         " esercizi  sulle proprietà delle potenze senza commettere errori.", DiProgetto},
    {MinimoComuneMultiplo, "Minimo comune multiplo",
         " esercizi sul m.c.m. senza commettere errori.", ConAtteso},
    {MassimoComunDivisore, "Massimo comun divisore",
         " esercizi sul M.C.D. senza commettere errori.", ConAtteso},
    {InsiemiNumerici, "Appartenenza agli insiemi",
         " esercizi sull'appartenenza agli insiemi senza commettere errori.", DiProgetto},
    {Frazioni, "Esercizi sulle frazioni",
         " esercizi sulle frazioni senza commettere errori.", DiProgetto},
    // The monomial panel names the sub-kind in progress itself.
    {Monomi, "", "", DiProgetto},
    {CriteriDivisibilita, "Criteri di divisibilità",
         " esercizi sui criteri di divisibilità senza commettere errori.", Semplice},
    {Tabelline, "Tabelline",
         " esercizi su tabelline senza commettere errori.", ConAtteso},
    {Equivalenze, "Equivalenze  ",
         " esercizi su equivalenze senza commettere errori.", Semplice},
    {NumeriRelativi, "Numeri relativi  ",
         " esercizi sui  numeri relativi senza commettere errori.", ConAtteso},
}};
// clang-format on

const InfoTipo& InfoDelTipo(TipoEsercizio tipo) {
    // The search compares the stored kind, not the position, so reordering the rows changes no
    // result.
    const auto riga = std::find_if(TabellaTipi.begin(), TabellaTipi.end(),
                                   [tipo](const InfoTipo& info) { return info.tipo == tipo; });
    // A kind added to the enumeration needs a row here, because the line below dereferences the
    // result.
    Q_ASSERT(riga != TabellaTipi.end());
    return *riga;
}

bool TipoValido(int indice) {
    return indice >= 0 && indice < NumeroTipi;
}

// Precondition: the index lies in 0..9; 7 gives Tabelline, while -1 and 10 trip the assertion in
// debug builds.
TipoEsercizio TipoDaIndice(int indice) {
    Q_ASSERT(TipoValido(indice));
    return static_cast<TipoEsercizio>(indice);
}

#include "scoring/TabellaTipi.h"

bool TipoValido(int indice) {
    return indice >= 0 && indice < NumeroTipi;
}

// Precondition: the index lies in 0..9; 7 gives Tabelline, while -1 and 10 trip the assertion in
// debug builds.
TipoEsercizio TipoDaIndice(int indice) {
    Q_ASSERT(TipoValido(indice));
    return static_cast<TipoEsercizio>(indice);
}

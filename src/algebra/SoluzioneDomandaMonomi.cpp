#include "algebra/SoluzioneDomandaMonomi.h"

#include "algebra/SvolgimentoMonomi.h"
#include "algebra/SvolgimentoPolinomi.h"

Soluzione SoluzioneDomandaMonomi(const DomandaMonomi& domanda) {
    using namespace SottotipoMonomi;
    switch (domanda.TipoMonomio) {
        case ProdottoPolinomi:
        case ProdottiNotevoli:
        case Quadrato:
        case Cubo:
            return SoluzioneDaiPassi(SvolgimentoPolinomi(domanda));
        default:
            return SoluzioneDaiPassi(SvolgimentoMonomi(domanda));
    }
}

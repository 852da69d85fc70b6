#include "algebra/SoluzioneDomandaMonomi.h"

#include "algebra/LetturaMonomi.h"
#include "algebra/SvolgimentoMonomi.h"
#include "algebra/SvolgimentoPolinomi.h"

Soluzione SoluzioneDomandaMonomi(const DomandaMonomi& domanda) {
    using namespace SottotipoMonomi;
    Soluzione soluzione;
    switch (domanda.TipoMonomio) {
        case ProdottoPolinomi:
        case ProdottiNotevoli:
        case Quadrato:
        case Cubo:
            soluzione = SoluzioneDaiPassi(SvolgimentoPolinomi(domanda));
            break;
        default:
            soluzione = SoluzioneDaiPassi(SvolgimentoMonomi(domanda));
            break;
    }
    // The title writes the algebra with raised digits, which a screen reader would
    // read as plain numbers: it hears the question as the panel reads it.
    if (!soluzione.passaggi.empty()) {
        soluzione.letturaTitolo = LetturaMonomi(domanda);
    }
    return soluzione;
}

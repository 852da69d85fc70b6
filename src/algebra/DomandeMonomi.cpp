#include "algebra/DomandeMonomi.h"

#include "algebra/Polinomi.h"

DomandaMonomi CreaProblemiMonomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio,
                                 const QString& segnoPer) {
    using namespace SottotipoMonomi;
    DomandaMonomi d;
    d.TipoMonomio = TipoMonomio;
    d.istruzione = IstruzioneMonomi(TipoMonomio);
    if (TipoMonomio < Somma || TipoMonomio > Cubo) {
        return d;
    }
    TabelleMonomi t;
    PreparaTabelle(sorgente, t);
    if (!RamoMonomi(sorgente, TipoMonomio, t, d, segnoPer)) {
        RamoPolinomi(sorgente, TipoMonomio, t, d, segnoPer);
    }
    MostraMonomi(t, d);
    return d;
}

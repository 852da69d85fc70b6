/*
 * Makes a whole question in a fixed order: reseed, draw the base values, let one branch fill the
 * tables, then turn them into text. Sub-kinds RamoMonomi declines go to RamoPolinomi.
 */
#include "algebra/DomandeMonomi.h"

#include "algebra/Polinomi.h"
#include "toolkit/Casuale.h"

DomandaMonomi CreaProblemiMonomi(std::int16_t TipoMonomio, const QString& segnoPer) {
    using namespace SottotipoMonomi;
    RimescolaDaOrologio();
    DomandaMonomi d;
    d.TipoMonomio = TipoMonomio;
    d.istruzione = IstruzioneMonomi(TipoMonomio);
    if (TipoMonomio < Somma || TipoMonomio > Cubo) {
        return d;
    }
    TabelleMonomi t;
    PreparaTabelle(t);
    if (!RamoMonomi(TipoMonomio, t, d, segnoPer)) {
        RamoPolinomi(TipoMonomio, t, d, segnoPer);
    }
    MostraMonomi(t, d);
    return d;
}

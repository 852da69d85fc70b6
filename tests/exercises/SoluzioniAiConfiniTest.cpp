// Worked solutions on the questions the generators draw: what a step says about the
// step before it.

#include <gtest/gtest.h>

#include <QString>

#include "exercises/EserciziFrazioni.h"
#include "exercises/SoluzioneFrazioni.h"
#include "support/AmbienteProva.h"
#include "toolkit/Frazioni.h"

namespace {

using Op = OperazioneFrazioni;

class FrazioniPassiAiConfini : public ConSorgenteFissa {
  protected:
    void TearDown() override { ContaTipoFrazione = 0; }
};

// A fraction just reduced is in lowest terms: no step says so again, unless it is a
// whole number, which is written over 1. One that needed no reduction is shown to be in
// lowest terms before the result.
TEST_F(FrazioniPassiAiConfini, UnaFrazioneAppenaRidottaNonSiRiduceDiNuovo) {
    int ridotte = 0;
    int giaRidotte = 0;
    for (int i = 0; i < 3000; ++i) {
        const DomandaFrazioni d = CreaProblemiFrazioni(sorgente, QStringLiteral("x"));
        const PassiFrazioni p = SvolgimentoFrazioni(d);
        ASSERT_GE(p.passi.size(), 2u);
        const PassoFrazioni& prima = p.passi[p.passi.size() - 2];
        ASSERT_EQ(prima.operazione, Op::Riduzione) << "tipo " << d.tipo;
        ASSERT_EQ(prima.dopo.size(), 1u);
        if (p.passi.size() >= 3 && prima.numero == 1 && prima.dopo[0].Denominatore != 1) {
            const PassoFrazioni& ancoraPrima = p.passi[p.passi.size() - 3];
            ASSERT_FALSE(ancoraPrima.operazione == Op::Riduzione && ancoraPrima.numero > 1)
                << "tipo " << d.tipo << ": " << p.soluzione.passaggi.back().testo.toStdString();
        }
        ridotte += prima.numero > 1;
        giaRidotte += prima.numero == 1 && prima.dopo[0].Denominatore != 1;
    }
    EXPECT_GT(ridotte, 0);
    EXPECT_GT(giaRidotte, 0);
}

}  // namespace

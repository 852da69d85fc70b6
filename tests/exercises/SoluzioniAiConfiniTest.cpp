// Worked solutions on the questions the generators draw: what a step says about the
// step before it.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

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

// Over many drawn powers, every exponent 0 makes its base 1, and the step says so.
TEST_F(FrazioniPassiAiConfini, LaPotenzaAllaZeroVale1) {
    int zeri = 0;
    for (int i = 0; i < 3000; ++i) {
        const DomandaFrazioni d = CreaProblemiFrazioni(sorgente, QStringLiteral("x"));
        if ((d.tipo != 1 && d.tipo != 3) || d.esponente != 0) {
            continue;
        }
        ++zeri;
        const PassiFrazioni p = SvolgimentoFrazioni(d);
        ASSERT_FALSE(p.passi.empty());
        const auto passo = std::find_if(p.passi.begin(), p.passi.end(), [](const PassoFrazioni& x) {
            return x.operazione == Op::PotenzaTermini;
        });
        ASSERT_NE(passo, p.passi.end()) << "tipo " << d.tipo;
        const Passaggio& scritto =
            p.soluzione.passaggi[static_cast<std::size_t>(passo - p.passi.begin())];
        ASSERT_TRUE(scritto.testo.endsWith(QStringLiteral(" = 1."))) << scritto.testo.toStdString();
        ASSERT_TRUE(scritto.lettura.endsWith(QStringLiteral(" uguale 1.")))
            << scritto.lettura.toStdString();
    }
    EXPECT_GT(zeri, 0);
}

}  // namespace

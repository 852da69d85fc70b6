// Worked solutions on the questions the generators draw: what a step says about the
// step before it.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "exercises/EserciziFrazioni.h"
#include "exercises/SoluzioneFrazioni.h"
#include "shell/ElencoTipi.h"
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

// Records at the edge of a rule of the worked steps: a step that must say, one that must
// not, and the hint, where the case is about it.
TEST(PassiAlConfine, DeiRecordScritti) {
    struct Caso {
        const char* record;
        const char* detto;     // in some step
        const char* nonDetto;  // in none
        std::optional<QStringList> suggerimento;
    };
    const Caso casi[] = {
        // A quotient is kept up to a denominator of 99.
        {R"({"tipo":"frazioni","sottotipo":0,"numeri":{"tipo":7,"numeratori":[2,11],)"
         R"("denominatori":[9,5],"segni":[1,1]}})",
         "(2 · 5)/(9 · 11) = 10/99", "", std::nullopt},
        // 10 has two digits: they form 10; 8 has one.
        {R"({"tipo":"criteri-divisibilita","sottotipo":0,"numeri":{"fattore":1,"numero":10}})",
         "Le ultime due cifre di 10 formano 10", "10 ha una sola cifra", std::nullopt},
        {R"({"tipo":"criteri-divisibilita","sottotipo":0,"numeri":{"fattore":1,"numero":8}})",
         "8 ha una sola cifra: 8 è un multiplo di 4", "Le ultime due cifre di 8", std::nullopt},
        // A whole base is raised without parentheses.
        {R"({"tipo":"frazioni","sottotipo":0,"numeri":{"tipo":1,"numeratori":[6],)"
         R"("denominatori":[2],"segni":[1],"esponente":2}})",
         "Si calcola la potenza: 3<sup>2</sup> = 9", "(3)", std::nullopt},
        // A whole result: a step preparing the operands is a hint unless it writes the
        // result's number, as the common denominator 2 of 1/2 + 3/2 = 2 does.
        {R"({"tipo":"frazioni","sottotipo":0,"numeri":{"tipo":2,"numeratori":[5,7],)"
         R"("denominatori":[6,6],"segni":[1,1]}})",
         "hanno già lo stesso denominatore 6", "",
         QStringList{"Le frazioni hanno già lo stesso "
                     "denominatore 6."}},
        {R"({"tipo":"frazioni","sottotipo":0,"numeri":{"tipo":2,"numeratori":[1,3],)"
         R"("denominatori":[2,2],"segni":[1,1]}})",
         "hanno già lo stesso denominatore 2", "", QStringList{}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.record);
        QString motivo;
        QJsonObject oggetto = QJsonDocument::fromJson(QByteArray(caso.record)).object();
        oggetto.insert(QStringLiteral("formato"), 1);
        const std::optional<DomandaRegistrata> domanda = LeggiDomanda(oggetto, &motivo);
        ASSERT_TRUE(domanda) << motivo.toStdString();
        const Soluzione soluzione = DescrittoreDel(domanda->tipo).servizi->soluzione(*domanda);
        QStringList passi;
        for (const Passaggio& passaggio : soluzione.passaggi) {
            passi.append(passaggio.testo);
        }
        const QString tutti = passi.join(QLatin1Char('\n'));
        EXPECT_TRUE(tutti.contains(QString::fromUtf8(caso.detto))) << tutti.toStdString();
        if (*caso.nonDetto) {
            EXPECT_FALSE(tutti.contains(QString::fromUtf8(caso.nonDetto))) << tutti.toStdString();
        }
        if (caso.suggerimento) {
            QStringList suggerimento;
            for (const Passaggio& passaggio : soluzione.Suggerimento()) {
                suggerimento.append(passaggio.testo);
            }
            EXPECT_EQ(suggerimento, *caso.suggerimento);
        }
    }
}

}  // namespace

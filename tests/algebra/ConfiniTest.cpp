// The monomial rules over many drawn questions, checked against what this file works
// out on its own: every question drawn within a bounded number of draws, and the worked
// LCM and GCD saying of each coefficient whether it is prime.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>

#include "algebra/DomandeMonomi.h"
#include "algebra/SoluzioneDomandaMonomi.h"
#include "support/SorgentiFinite.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

namespace {

class MonomiAiConfini : public ::testing::Test {
  protected:
    // The one place that draws a question here.
    DomandaMonomi Domanda(std::int16_t sottotipo) {
        sorgente.Azzera();
        return CreaProblemiMonomi(sorgente, sottotipo, QStringLiteral("x"));
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    // Far more draws than any question needs: a generator that drew again for ever
    // fails its test at once.
    SorgenteLimitata sorgente{20250101, 100000};
};

TEST_F(MonomiAiConfini, OgniSottotipoFinisceInPocheEstrazioni) {
    for (std::int16_t sottotipo = SottotipoMonomi::Somma; sottotipo <= SottotipoMonomi::Cubo;
         ++sottotipo) {
        for (int giro = 0; giro < 300; ++giro) {
            ASSERT_NO_THROW(Domanda(sottotipo))
                << "sottotipo " << sottotipo << ", domanda " << giro;
        }
    }
}

bool Primo(int n) {
    if (n < 2) {
        return false;
    }
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

// The factorisation step names each coefficient above 1 once: "7 è primo" for a prime,
// "12 = 2²·3" for any other.
TEST_F(MonomiAiConfini, LaScomposizioneDiceQualiCoefficientiSonoPrimi) {
    const QString inizio =
        QStringLiteral("Si scompongono in fattori primi i coefficienti, presi senza segno: ");
    int primi = 0;
    int composti = 0;
    for (const std::int16_t sottotipo : {SottotipoMonomi::McmMonomi, SottotipoMonomi::McdMonomi}) {
        for (int giro = 0; giro < 500; ++giro) {
            const DomandaMonomi d = Domanda(sottotipo);
            QStringList voci;
            for (const Passaggio& passaggio : SoluzioneDomandaMonomi(d).passaggi) {
                if (passaggio.testo.startsWith(inizio)) {
                    // The step ends with its full stop.
                    QString elenco = passaggio.testo.mid(inizio.size());
                    if (elenco.endsWith(QLatin1Char('.'))) {
                        elenco.chop(1);
                    }
                    voci = elenco.split(QStringLiteral("; "));
                }
            }
            QStringList attese;
            for (const int k : {1, 2}) {
                const int c = d.Posto(k).coefficiente.toInt();
                const QString numero = QString::number(c);
                if (c < 2 || (k == 2 && d.Posto(1).coefficiente == numero)) {
                    continue;
                }
                attese.append(Primo(c) ? numero + QStringLiteral(" è primo")
                                       : numero + QStringLiteral(" = "));
                Primo(c) ? ++primi : ++composti;
            }
            ASSERT_EQ(voci.size(), attese.size()) << voci.join(QStringLiteral("; ")).toStdString();
            for (qsizetype i = 0; i < voci.size(); ++i) {
                ASSERT_TRUE(voci[i] == attese[i] || (attese[i].endsWith(QStringLiteral(" = ")) &&
                                                     voci[i].startsWith(attese[i])))
                    << voci[i].toStdString();
            }
        }
    }
    EXPECT_GT(primi, 0);
    EXPECT_GT(composti, 0);
}

}  // namespace

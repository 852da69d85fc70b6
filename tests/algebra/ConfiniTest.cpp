// The monomial rules over many drawn questions, checked against what this file works
// out on its own: every question drawn within a bounded number of draws, the worked
// steps written so that each expression stands apart and each letter ends as the answer
// writes it, the LCM and GCD saying of each coefficient whether it is prime; and the
// names of the answer boxes and of the sub-kinds, written out.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <variant>

#include "algebra/DomandeMonomi.h"
#include "algebra/EserciziMonomi.h"
#include "algebra/PassiMonomi.h"
#include "algebra/SoluzioneDomandaMonomi.h"
#include "algebra/SvolgimentoMonomi.h"
#include "algebra/SvolgimentoPolinomi.h"
#include "algebra/VerificaMonomi.h"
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

using E = EspressioneMonomi;

PassiMonomi Passi(const DomandaMonomi& d) {
    using namespace SottotipoMonomi;
    const std::int16_t t = d.TipoMonomio;
    return t == ProdottoPolinomi || t == ProdottiNotevoli || t == Quadrato || t == Cubo
               ? SvolgimentoPolinomi(d)
               : SvolgimentoMonomi(d);
}

// Two expressions written one after the other would read as one: "a³ y⁵" as a product.
TEST_F(MonomiAiConfini, TraDueEspressioniCiSonoSempreParole) {
    for (std::int16_t sottotipo = SottotipoMonomi::Somma; sottotipo <= SottotipoMonomi::Cubo;
         ++sottotipo) {
        for (int giro = 0; giro < 300; ++giro) {
            const PassiMonomi passi = Passi(Domanda(sottotipo));
            for (std::size_t p = 0; p < passi.passi.size(); ++p) {
                const auto& pezzi = passi.passi[p].pezzi;
                for (std::size_t i = 1; i < pezzi.size(); ++i) {
                    ASSERT_FALSE(std::holds_alternative<CatenaUguaglianze>(pezzi[i - 1]) &&
                                 std::holds_alternative<CatenaUguaglianze>(pezzi[i]))
                        << "sottotipo " << sottotipo << ", passo " << p << ", pezzo " << i;
                }
            }
        }
    }
}

bool LetteraSola(const E& e) {
    return e.tipo == E::Tipo::Monomio && e.monomio.coefficiente == 1 &&
           e.monomio.lettere.size() == 1;
}

// In a product or a quotient each letter's chain, a² · a³ = a^(2+3) = a⁵, ends as the
// answer grid takes the letter: with its exponent, or 1 when it cancels out.
TEST_F(MonomiAiConfini, OgniLetteraFinisceComeNellaRisposta) {
    int catene = 0;
    for (const std::int16_t sottotipo : {SottotipoMonomi::Prodotto, SottotipoMonomi::Divisione}) {
        for (int giro = 0; giro < 500; ++giro) {
            for (const PassoMonomi& passo : Passi(Domanda(sottotipo)).passi) {
                for (const auto& pezzo : passo.pezzi) {
                    const auto* catena = std::get_if<CatenaUguaglianze>(&pezzo);
                    if (catena == nullptr || catena->membri.size() < 2) {
                        continue;
                    }
                    const E& primo = catena->membri.front();
                    const bool traLettere =
                        (primo.tipo == E::Tipo::Prodotto || primo.tipo == E::Tipo::Quoziente) &&
                        primo.Figli().size() == 2 && LetteraSola(primo.Figli()[0]) &&
                        LetteraSola(primo.Figli()[1]);
                    if (!traLettere) {
                        continue;
                    }
                    ++catene;
                    const E& ultimo = catena->membri.back();
                    ASSERT_TRUE(LetteraSola(ultimo) ||
                                (ultimo.tipo == E::Tipo::Numero && ultimo.numero == 1))
                        << TestoEspressioneMonomi(ultimo).toStdString();
                }
            }
        }
    }
    EXPECT_GT(catene, 0);
}

// A sum may take away its first addend as well as the others: each is written with its minus.
TEST(MonomiScritturaAiConfini, OgniAddendoToltoHaIlSuoMeno) {
    using S = EspressioneMonomi;
    const std::pair<S, const char*> casi[] = {
        {S::Somma({S::Numero(3), S::Numero(2)}, {true, false}), "\u22123 + 2"},
        {S::Somma({S::Numero(-3), S::Numero(2)}, {true, true}), "\u2212(\u22123) \u2212 2"},
        {S::Somma({S::Numero(3), S::Numero(-2)}, {false, true}), "3 \u2212 (\u22122)"},
    };
    for (const auto& [somma, scritta] : casi) {
        EXPECT_EQ(TestoEspressioneMonomi(somma), QString::fromUtf8(scritta));
    }
}

TEST(MonomiNomiAiConfini, OgniCasellaDellaGrigliaDiceCosEDiQualeMonomio) {
    const std::pair<int, const char*> casi[] = {
        {1, "Segno del monomio 1"},
        {2, "Coefficiente del monomio 1"},
        {3, "Lettera 1 del monomio 1"},
        {6, "Lettera 4 del monomio 1"},
        {7, "Esponente della lettera 1 del monomio 1"},
        {10, "Esponente della lettera 4 del monomio 1"},
        {11, "Segno del monomio 2"},
        {25, "Lettera 3 del monomio 3"},
        {38, "Esponente della lettera 2 del monomio 4"},
        {40, "Esponente della lettera 4 del monomio 4"},
    };
    for (const auto& [casella, nome] : casi) {
        EXPECT_EQ(NomeCasella(casella), QString::fromUtf8(nome)) << casella;
    }
}

TEST(MonomiNomiAiConfini, UnSottotipoFuoriElencoNonHaNomeNeIstruzione) {
    for (const std::int16_t sottotipo : {-1, 0, 13, 100}) {
        EXPECT_EQ(NomeSottotipoMonomi(sottotipo), QString()) << sottotipo;
        EXPECT_EQ(IstruzioneMonomi(sottotipo), QString()) << sottotipo;
    }
    EXPECT_EQ(NomeSottotipoMonomi(SottotipoMonomi::Cubo), QStringLiteral("cubo di un binomio "));
    EXPECT_EQ(NomeSottotipoMonomi(SottotipoMonomi::Somma), QStringLiteral("Somma di monomi"));
}

}  // namespace

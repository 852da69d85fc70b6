#include <gtest/gtest.h>

#include "quaderno/FileQuaderno.h"
#include "quaderno/Quaderno.h"
#include "quaderno/QuadernoPerTest.h"
#include "shell/ElencoQuaderno.h"

namespace {

// A question of the kind at that place in the list: questions of different kinds are
// never equal.
DomandaRegistrata Domanda(int seme, std::size_t tipo = 0) {
    SorgenteMescolata casuale(static_cast<std::uint64_t>(seme));
    const DescrittoreTipo& descrittore = *ElencoTipi()[tipo % ElencoTipi().size()];
    return descrittore.servizi->estrai(descrittore.servizi->sottotipi.front(), casuale);
}

TEST(QuadernoScatole, GiorniDelleCinqueScatole) {
    EXPECT_EQ(GiorniDellaScatola(1), 1);
    EXPECT_EQ(GiorniDellaScatola(2), 2);
    EXPECT_EQ(GiorniDellaScatola(3), 4);
    EXPECT_EQ(GiorniDellaScatola(4), 8);
    EXPECT_EQ(GiorniDellaScatola(5), 16);
}

// A question wrong today comes back tomorrow, not today; right every day it is asked,
// it climbs the boxes on days 1, 3, 7, 15 and leaves the review on day 31.
TEST(QuadernoScatole, GiusteOgniVoltaEsceDopoLaQuintaScatola) {
    const QDate primo(2026, 12, 20);
    Quaderno quaderno;
    const DomandaRegistrata domanda = Domanda(1);
    quaderno.RegistraErrore({primo, domanda, {}});
    EXPECT_TRUE(quaderno.DaRipassare(primo).empty());
    std::vector<int> giorniChiesti;
    for (int giorno = 0; giorno <= 365; ++giorno) {
        const QDate oggi = primo.addDays(giorno);
        const auto dovute = quaderno.DaRipassare(oggi);
        if (!dovute.empty()) {
            ASSERT_EQ(dovute, std::vector{domanda});
            giorniChiesti.push_back(giorno);
            quaderno.RegistraRipasso(domanda, true, oggi);
        }
    }
    EXPECT_EQ(giorniChiesti, (std::vector{1, 3, 7, 15, 31}));
    EXPECT_TRUE(quaderno.ripasso.empty());
    EXPECT_EQ(quaderno.errori.size(), 1u);
}

TEST(QuadernoScatole, SbagliataTornaNellaPrimaEUnaNonDovutaNonSiMuove) {
    const QDate oggi(2027, 12, 30);  // across the end of a year
    Quaderno quaderno;
    const DomandaRegistrata domanda = Domanda(2);
    quaderno.RegistraErrore({oggi, domanda, {}});
    // Answered right again the same day, in the session's own review: it is not due.
    quaderno.RegistraRipasso(domanda, true, oggi);
    ASSERT_EQ(quaderno.ripasso.size(), 1u);
    EXPECT_EQ(quaderno.ripasso[0].scatola, 1);
    EXPECT_EQ(quaderno.ripasso[0].prossima, QDate(2027, 12, 31));
    quaderno.RegistraRipasso(domanda, true, {2027, 12, 31});
    quaderno.RegistraRipasso(domanda, true, {2028, 1, 2});
    EXPECT_EQ(quaderno.ripasso[0].scatola, 3);
    EXPECT_EQ(quaderno.ripasso[0].prossima, QDate(2028, 1, 6));
    // Late by a month, and wrong: back to box 1, tomorrow.
    quaderno.RegistraRipasso(domanda, false, {2028, 2, 28});
    EXPECT_EQ(quaderno.ripasso[0].scatola, 1);
    EXPECT_EQ(quaderno.ripasso[0].prossima, QDate(2028, 2, 29));
    // Wrong again outside the review: one card, not two.
    quaderno.RegistraErrore({{2028, 3, 1}, domanda, {}});
    EXPECT_EQ(quaderno.ripasso.size(), 1u);
    EXPECT_EQ(quaderno.errori.size(), 2u);
}

TEST(QuadernoScatole, LeDovuteDaPiuTempoPrimaEIlimitiDegliElenchi) {
    const QDate oggi(2026, 12, 22);
    Quaderno quaderno;
    for (int i = 0; i < 600; ++i) {
        quaderno.RegistraErrore({oggi.addDays(-600 + i), Domanda(i), QString::number(i)});
    }
    EXPECT_EQ(quaderno.errori.size(), Quaderno::MassimoErrori);
    EXPECT_EQ(quaderno.errori.front().risposta, QStringLiteral("100"));
    EXPECT_LE(quaderno.ripasso.size(), Quaderno::MassimoRipasso);
    quaderno.ripasso = {{Domanda(1, 1), 2, oggi.addDays(-1)},
                        {Domanda(2, 2), 1, oggi.addDays(1)},
                        {Domanda(3, 3), 4, oggi.addDays(-9)},
                        {Domanda(4, 4), 1, oggi}};
    EXPECT_EQ(quaderno.DaRipassare(oggi),
              (std::vector{Domanda(3, 3), Domanda(1, 1), Domanda(4, 4)}));
    EXPECT_EQ(quaderno.QuanteDaRipassare(oggi), 3);
}

// The session as the notebook keeps it: every counter of the summary's rows, the hints
// among them, and the start as a time of day.
TEST(QuadernoSessione, DalRiepilogo) {
    Riepilogo riepilogo;
    riepilogo.Inizia(QStringLiteral("ANNA"), QStringLiteral("22/12/26, 09:30"), 9 * 3600 + 30 * 60);
    riepilogo.Data(QDate(2026, 12, 22));
    const VoceEsercizio voce{TipoEsercizio::Tabelline, 0};
    VerdettoRiepilogo verdetto;
    verdetto.voce = voce;
    verdetto.giusta = true;
    verdetto.serie = 1;
    riepilogo.Conta(verdetto);
    verdetto.giusta = false;
    verdetto.serie = 0;
    riepilogo.Conta(verdetto);
    riepilogo.ContaSuggerimento(voce);
    riepilogo.ContaComeSiFa(voce);
    const SessioneQuaderno sessione = SessioneDalRiepilogo(riepilogo, QTime(10, 0));
    EXPECT_EQ(sessione.data, QDate(2026, 12, 22));
    EXPECT_EQ(sessione.inizio, QTime(9, 30));
    EXPECT_EQ(sessione.fine, QTime(10, 0));
    ASSERT_EQ(sessione.righe.size(), 1u);
    EXPECT_EQ(sessione.righe[0], (RigaSessione{voce, 1, 1, 1, 0, 1, 1}));
}

TEST(QuadernoScatole, LAvvisoDelleDomandeDiOggi) {
    EXPECT_EQ(TestoOggiDaRipassare(7), QStringLiteral("Oggi ci sono 7 domande da ripassare"));
    EXPECT_EQ(TestoOggiDaRipassare(1), QStringLiteral("Oggi c'è 1 domanda da ripassare"));
    EXPECT_EQ(TestoOggiDaRipassare(1234), QStringLiteral("Oggi ci sono 1234 domande da ripassare"));
}

}  // namespace

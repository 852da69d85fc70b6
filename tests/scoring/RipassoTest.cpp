#include "scoring/Ripasso.h"

#include <gtest/gtest.h>

#include <map>

#include "toolkit/Casuale.h"

[[maybe_unused]] static void PrintTo(const DomandaRegistrata& d, std::ostream* uscita) {
    *uscita << Indice(d.tipo) << "/" << d.sottotipo << " n=" << d.numeri.value("n").toInt();
}

namespace {

using enum TipoEsercizio;

// A question as the review keeps it; the numbers only tell questions apart.
DomandaRegistrata D(TipoEsercizio tipo, int numero, int sottotipo = 0) {
    return {tipo, sottotipo, QJsonObject{{QStringLiteral("n"), numero}}};
}

// Asks the next question and answers it; the question asked, or none.
std::optional<Ripasso::Proposta> Rispondi(Ripasso& ripasso, bool giusta,
                                          const DomandaRegistrata& nuovaDisegnata = {}) {
    std::optional<Ripasso::Proposta> proposta = ripasso.Prossima();
    if (proposta) {
        ripasso.Giudica(giusta, proposta->nuova ? nuovaDisegnata : proposta->domanda);
    }
    return proposta;
}

TEST(Ripasso, VuotoNonProponeNulla) {
    Ripasso ripasso;
    EXPECT_FALSE(ripasso.Prossima());
    EXPECT_FALSE(ripasso.Giudica(true, D(Tabelline, 1)));
    EXPECT_EQ(ripasso.DaRivedere(), 0);
}

// The oldest first, the kinds in turn; with one kind left, in order of age.
TEST(Ripasso, PrimaLePiuVecchieATurnoPerTipo) {
    Ripasso ripasso;
    for (const DomandaRegistrata& d :
         {D(Tabelline, 1), D(Tabelline, 2), D(Tabelline, 3), D(Frazioni, 4), D(Frazioni, 5)}) {
        ripasso.Aggiungi(d);
    }
    std::vector<DomandaRegistrata> chieste;
    for (int i = 0; i < 5; ++i) {
        chieste.push_back(Rispondi(ripasso, false)->domanda);
    }
    EXPECT_EQ(chieste,
              (std::vector<DomandaRegistrata>{D(Tabelline, 1), D(Frazioni, 4), D(Tabelline, 2),
                                              D(Frazioni, 5), D(Tabelline, 3)}));
}

// Three questions of one kind answered right every time: each leaves at its second right
// answer, two others having come between.
TEST(Ripasso, EsceDopoDueGiusteConDueAltreInMezzo) {
    Ripasso ripasso;
    for (int n = 1; n <= 3; ++n) {
        ripasso.Aggiungi(D(ProprietaPotenze, n));
    }
    std::vector<std::pair<int, bool>> visto;
    while (std::optional<Ripasso::Proposta> p = ripasso.Prossima()) {
        ASSERT_FALSE(p->nuova);
        visto.push_back({p->domanda.numeri.value("n").toInt(), ripasso.Giudica(true, p->domanda)});
    }
    EXPECT_EQ(visto, (std::vector<std::pair<int, bool>>{
                         {1, false}, {2, false}, {3, false}, {1, true}, {2, true}, {3, true}}));
    EXPECT_EQ(ripasso.DaRivedere(), 0);
}

// One mistake alone: nothing else can come between its answers, so the review asks new
// questions of its kind and sub-kind; one of them answered wrong joins it.
TEST(Ripasso, DaSolaLaSpazianoDomandeNuoveDelSuoTipo) {
    Ripasso ripasso;
    const DomandaRegistrata metro = D(Equivalenze, 1, 3);
    ripasso.Aggiungi(metro);

    EXPECT_EQ(Rispondi(ripasso, false)->domanda, metro);
    // Never the same question straight after itself, not even alone.
    const std::optional<Ripasso::Proposta> dopoErrore =
        Rispondi(ripasso, true, D(Equivalenze, 7, 3));
    ASSERT_TRUE(dopoErrore && dopoErrore->nuova);
    EXPECT_EQ(dopoErrore->domanda.tipo, Equivalenze);
    EXPECT_EQ(dopoErrore->domanda.sottotipo, 3);
    EXPECT_EQ(Rispondi(ripasso, true)->domanda, metro);
    EXPECT_TRUE(ripasso.GiustaUnaVolta(metro));
    ASSERT_TRUE(Rispondi(ripasso, true, D(Equivalenze, 8, 3))->nuova);
    // The new question answered wrong is a mistake of the session like any other.
    ASSERT_TRUE(Rispondi(ripasso, false, D(Equivalenze, 9, 3))->nuova);
    EXPECT_EQ(ripasso.DaRivedere(), 2);

    // The review goes round: the question never asked comes before the one asked.
    EXPECT_EQ(Rispondi(ripasso, true)->domanda, D(Equivalenze, 9, 3));
    const std::optional<Ripasso::Proposta> terza = ripasso.Prossima();
    ASSERT_TRUE(terza && !terza->nuova);
    EXPECT_EQ(terza->domanda, metro);
    EXPECT_TRUE(ripasso.Giudica(true, metro));
    EXPECT_EQ(ripasso.Domande(), (std::vector<DomandaRegistrata>{D(Equivalenze, 9, 3)}));
}

// A wrong answer after the first right one starts the question over; so does the same
// question answered wrong outside the review, which keeps its place.
TEST(Ripasso, UnErroreRicominciaDaCapo) {
    Ripasso ripasso;
    const DomandaRegistrata a = D(Tabelline, 1), b = D(Tabelline, 2), c = D(Tabelline, 3);
    for (const DomandaRegistrata& d : {a, b, c}) {
        ripasso.Aggiungi(d);
    }
    Rispondi(ripasso, true);   // a
    Rispondi(ripasso, true);   // b
    Rispondi(ripasso, true);   // c
    Rispondi(ripasso, false);  // a, again from the start
    EXPECT_FALSE(ripasso.GiustaUnaVolta(a));
    ripasso.Aggiungi(b);
    EXPECT_FALSE(ripasso.GiustaUnaVolta(b));
    EXPECT_EQ(ripasso.Domande(), (std::vector<DomandaRegistrata>{a, b, c}));

    // c leaves first; a and b each need two right answers again.
    std::vector<DomandaRegistrata> uscite;
    while (std::optional<Ripasso::Proposta> p = ripasso.Prossima()) {
        if (ripasso.Giudica(true, p->nuova ? D(Tabelline, 99) : p->domanda)) {
            uscite.push_back(p->domanda);
        }
    }
    EXPECT_EQ(uscite, (std::vector<DomandaRegistrata>{c, b, a}));
}

// After its first right answer a question waits for two others: with two mistakes of
// two kinds, a new question of its kind comes between, never the other mistake twice.
TEST(Ripasso, AspettaDueAltrePrimaDiTornare) {
    Ripasso ripasso;
    const DomandaRegistrata a = D(Tabelline, 1), b = D(Frazioni, 2);
    ripasso.Aggiungi(a);
    ripasso.Aggiungi(b);
    EXPECT_EQ(Rispondi(ripasso, true)->domanda, a);
    EXPECT_EQ(Rispondi(ripasso, false)->domanda, b);
    const std::optional<Ripasso::Proposta> nuova = Rispondi(ripasso, true, D(Tabelline, 3));
    ASSERT_TRUE(nuova && nuova->nuova);
    EXPECT_EQ(nuova->domanda.tipo, Tabelline);
    EXPECT_EQ(Rispondi(ripasso, true)->domanda, b);
    const std::optional<Ripasso::Proposta> ancora = ripasso.Prossima();
    ASSERT_TRUE(ancora && !ancora->nuova);
    EXPECT_EQ(ancora->domanda, a);
    EXPECT_TRUE(ripasso.Giudica(true, a));
}

// Thousands of answers, right or wrong at random, over several kinds and sub-kinds: never
// one kind twice in a row while the review holds two; a question leaves exactly when it
// has been answered right twice since its last mistake with two others between, and
// every question asked again is one the review holds.
TEST(Ripasso, LeRegoleReggonoConRisposteACaso) {
    for (std::uint64_t seme = 1; seme <= 20; ++seme) {
        SCOPED_TRACE(seme);
        SorgenteMescolata caso(seme);
        Ripasso ripasso;
        int prossimoNumero = 0;
        auto nuova = [&](TipoEsercizio tipo, int sottotipo) {
            return D(tipo, ++prossimoNumero, sottotipo);
        };
        const TipoEsercizio tipi[] = {Tabelline, Frazioni, Monomi};
        for (int i = 0; i < 12; ++i) {
            ripasso.Aggiungi(nuova(tipi[U(caso, 3)], U(caso, 2)));
        }
        // The pupil's own account: for each question, the answers counted since its last
        // mistake, as the numbers of the answer they were.
        std::map<int, std::vector<int>> giuste;
        std::optional<TipoEsercizio> ultimo;
        std::optional<DomandaRegistrata> precedente;
        int risposte = 0;
        const double probabilitaGiusta = 0.5 + 0.4 * static_cast<double>(seme % 2);
        while (std::optional<Ripasso::Proposta> p = ripasso.Prossima()) {
            ASSERT_LT(++risposte, 5000);
            const std::vector<DomandaRegistrata> prima = ripasso.Domande();
            const bool piuTipi = std::any_of(prima.begin(), prima.end(), [&](const auto& d) {
                return d.tipo != prima.front().tipo;
            });
            if (piuTipi && ultimo) {
                ASSERT_NE(p->domanda.tipo, *ultimo);
            }
            ultimo = p->domanda.tipo;
            if (!p->nuova) {
                ASSERT_NE(std::optional(p->domanda), precedente);
            }
            precedente = p->nuova ? std::nullopt : std::optional(p->domanda);
            if (!p->nuova) {
                ASSERT_TRUE(ripasso.Contiene(p->domanda));
            }
            const bool giusta = caso.Prossimo() < probabilitaGiusta;
            const DomandaRegistrata giudicata =
                p->nuova ? nuova(p->domanda.tipo, p->domanda.sottotipo) : p->domanda;
            const int numero = giudicata.numeri.value("n").toInt();
            const bool uscita = ripasso.Giudica(giusta, giudicata);
            if (p->nuova) {
                ASSERT_FALSE(uscita);
                ASSERT_EQ(ripasso.Contiene(giudicata), !giusta);
                continue;
            }
            std::vector<int>& sue = giuste[numero];
            if (!giusta) {
                sue.clear();
            } else if (sue.empty() || risposte - sue.front() - 1 < Ripasso::AltreInMezzo) {
                if (sue.empty()) {
                    sue.push_back(risposte);
                }
            } else {
                sue.push_back(risposte);
            }
            ASSERT_EQ(uscita, sue.size() == Ripasso::GiusteNecessarie);
            ASSERT_EQ(ripasso.Contiene(giudicata), !uscita);
            if (uscita) {
                giuste.erase(numero);
            }
        }
        EXPECT_EQ(ripasso.DaRivedere(), 0);
    }
}

// A list made again from what it holds goes on as the one it was taken from: the same
// questions in the same turn, leaving at the same answers.
TEST(Ripasso, RifattaDalleSueVociVaAvantiUguale) {
    Ripasso ripasso;
    for (int n = 1; n <= 4; ++n) {
        ripasso.Aggiungi(D(n % 2 ? Tabelline : Frazioni, n));
    }
    for (int i = 0; i < 5; ++i) {
        Rispondi(ripasso, i != 2);
    }
    Ripasso rifatta(ripasso.Salvato());
    EXPECT_EQ(rifatta.Salvato(), ripasso.Salvato());
    for (int i = 0; i < 12; ++i) {
        const std::optional<Ripasso::Proposta> a = ripasso.Prossima();
        const std::optional<Ripasso::Proposta> b = rifatta.Prossima();
        ASSERT_EQ(a.has_value(), b.has_value());
        if (!a) {
            break;
        }
        ASSERT_EQ(a->domanda, b->domanda) << i;
        ASSERT_EQ(a->nuova, b->nuova);
        const DomandaRegistrata giudicata = a->nuova ? D(a->domanda.tipo, 100 + i) : a->domanda;
        EXPECT_EQ(ripasso.Giudica(true, giudicata), rifatta.Giudica(true, giudicata));
    }
}

TEST(Ripasso, IlTestoDiceQuanteNeRestano) {
    EXPECT_EQ(TestoDaRivedere(3), "Ripasso: 3 domande da rivedere");
    EXPECT_EQ(TestoDaRivedere(1), "Ripasso: 1 domanda da rivedere");
    EXPECT_EQ(TestoDaRivedere(0), "Ripasso: nessuna domanda da rivedere");
}

}  // namespace

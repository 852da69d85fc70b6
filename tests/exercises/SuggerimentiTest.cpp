#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "shell/ElencoTipi.h"
#include "support/Suggerimenti.h"
#include "toolkit/Casuale.h"

namespace {

// One kind of the list of kinds at a time, so that the kinds run side by side.
class Suggerimenti : public testing::TestWithParam<const DescrittoreTipo*> {};

// Ten thousand questions of the kind, its sub-kinds in turn, each drawn as the program
// draws it: no step of a hint shows the right answer, its terms or its value beyond what
// the question shows, and the last step, which ends with the result, is never a hint
// whole (its rule may be). The same reading finds the answer in that last step for most
// questions, so it is not blind (not for those whose question shows the answer, as
// m.c.m.(24, 48) = 48 does); and most questions of every kind have a hint.
TEST_P(Suggerimenti, NessunoSvelaLaRispostaSuDiecimilaDomande) {
    constexpr int Domande = 10000;
    const DescrittoreTipo& descrittore = *GetParam();
    const ServiziTipo& servizi = *descrittore.servizi;
    SorgenteMescolata sorgente(20261222 + static_cast<std::uint64_t>(Indice(descrittore.Tipo())));
    int conSuggerimento = 0;
    int ultimiLetti = 0;
    int errori = 0;
    for (int n = 0; n < Domande && errori < 5; ++n) {
        const int sottotipo =
            servizi.sottotipi[static_cast<std::size_t>(n) % servizi.sottotipi.size()];
        const DomandaRegistrata domanda = servizi.estrai(sottotipo, sorgente);
        const Soluzione soluzione = servizi.soluzione(domanda);
        ASSERT_FALSE(soluzione.passaggi.empty());
        const std::vector<Passaggio> suggerimento = soluzione.Suggerimento();
        if (!suggerimento.empty()) {
            ++conSuggerimento;
        }
        const LettoreRisposta lettore(servizi, domanda, soluzione.titolo);
        const QStringList svelati = lettore.Svelati(suggerimento);
        const Passaggio& ultimo = soluzione.passaggi.back();
        if (!svelati.isEmpty() || ultimo.suggerimento == ultimo.testo) {
            ++errori;
            ADD_FAILURE() << soluzione.titolo.toStdString() << ": "
                          << svelati.join(QStringLiteral("; ")).toStdString();
        }
        for (const Passaggio& passo : suggerimento) {
            EXPECT_FALSE(passo.lettura.isEmpty()) << passo.testo.toStdString();
        }
        if (!lettore.Svelati({ultimo}).isEmpty()) {
            ++ultimiLetti;
        }
    }
    std::cout << descrittore.chiave << ": " << conSuggerimento << " suggerimenti, " << ultimiLetti
              << " ultimi passaggi letti\n";
    EXPECT_GT(conSuggerimento, Domande / 2);
    EXPECT_GT(ultimiLetti, Domande * 2 / 3);
}

INSTANTIATE_TEST_SUITE_P(OgniTipo, Suggerimenti, testing::ValuesIn(ElencoTipi()),
                         [](const testing::TestParamInfo<const DescrittoreTipo*>& info) {
                             std::string nome = info.param->chiave;
                             std::erase(nome, '-');
                             return nome;
                         });

}  // namespace

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "FinestraMisura.h"
#include "Misura.h"
#include "scoring/Ripasso.h"
#include "shell/Avvio.h"
#include "shell/ElencoTipi.h"
#include "shell/PraticaRipasso.h"
#include "toolkit/Orologio.h"

namespace {

// The kinds whose answer is one typed number, in turn: the menu entry that opens each and
// its answer field.
struct TipoConCampo {
    const char* voce;
    TipoEsercizio tipo;
    const char* campo;
};
constexpr std::array<TipoConCampo, 5> Tipi = {{
    {"mnuTabMoltiplicazioni", TipoEsercizio::Tabelline, "txtTabelline"},
    {"mnumicm", TipoEsercizio::MinimoComuneMultiplo, "txtmcm"},
    {"mnuNumRelativiProdotti", TipoEsercizio::NumeriRelativi, "txtNumRelativi"},
    {"mnuMCM", TipoEsercizio::MassimoComunDivisore, "txtMCD"},
    {"mnuMetro", TipoEsercizio::Equivalenze, "txtConversione"},
}};

// The main window of a session with 500 questions answered wrong, the tables, the m.c.m., the
// relative numbers, the M.C.D. and the conversions in turn, each opened from the menu, its
// wrong answer typed and confirmed.
struct Sessione {
    DialoghiMisura dialoghi;
    SorgenteMescolata casuale;
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione{orologio};
    std::unique_ptr<frmOrbeda> finestra;

    static constexpr int Errori = 500;
    int sbagliate = 0;

    bool Prepara(benchmark::State& state) {
        finestra = FinestraAperta(state, dialoghi, casuale);
        if (!finestra) {
            return false;
        }
        // A question drawn again is the same mistake: wrong answers go on until 500
        // different questions wait.
        const Ripasso& ripasso = finestra->RipassoErrori().Lista();
        for (std::size_t n = 0; ripasso.DaRivedere() < Errori && n < 4 * Errori; ++n) {
            const TipoConCampo& tipo = Tipi[n % Tipi.size()];
            finestra->findChild<QAction*>(QString::fromLatin1(tipo.voce))->trigger();
            if (!Rispondi(tipo.tipo, false)) {
                return false;
            }
            ++sbagliate;
        }
        QCoreApplication::processEvents();
        return ripasso.DaRivedere() == Errori;
    }

    PannelloEsercizio& Pannello(TipoEsercizio tipo) { return *finestra->PannelloDelTipo(tipo); }

    // The question of the kind's panel answered right or wrong, typed from its record.
    bool Rispondi(TipoEsercizio tipo, bool giusta) {
        PannelloEsercizio& pannello = Pannello(tipo);
        const std::optional<DomandaRegistrata> domanda = pannello.DomandaInCorso();
        const TipoConCampo* conCampo = nullptr;
        for (const TipoConCampo& t : Tipi) {
            if (t.tipo == tipo) {
                conCampo = &t;
            }
        }
        auto* campo = conCampo
                          ? pannello.findChild<QLineEdit*>(QString::fromLatin1(conCampo->campo))
                          : nullptr;
        if (!domanda || !campo) {
            return false;
        }
        const QString giustaScritta =
            DescrittoreDel(tipo).servizi->rispostaGiusta(*domanda).campi[0];
        campo->setText(giusta ? giustaScritta : giustaScritta + QStringLiteral("1"));
        pannello.Conferma()->click();
        if (finestra->Pila()->currentWidget() == finestra->Pct(0)) {
            finestra->findChild<QPushButton*>(QStringLiteral("cmdContinua"))->click();
        }
        QCoreApplication::processEvents();
        return true;
    }
    PannelloEsercizio* Davanti() {
        return qobject_cast<PannelloEsercizio*>(finestra->Pila()->currentWidget());
    }
};

void Tempo(benchmark::State& state, std::vector<double>& secondi,
           std::chrono::steady_clock::time_point inizio) {
    const double tempo =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    state.SetIterationTime(tempo);
    secondi.push_back(tempo);
}

// "Ripasso degli errori" chosen with 500 questions to review, its first question shown and
// the window painted; before each, untimed, a kind chosen from the menu ends the review.
void RipassoInizio(benchmark::State& state) {
    Sessione sessione;
    if (!sessione.Prepara(state)) {
        if (sessione.finestra) {
            state.SkipWithError("la sessione non ha 500 errori");
        }
        return;
    }
    QAction* ripasso = sessione.finestra->findChild<QAction*>(QStringLiteral("mnuRipasso"));
    std::vector<double> secondi;
    std::uint64_t iterazione = 0;
    for (auto _ : state) {
        sessione.finestra
            ->findChild<QAction*>(QString::fromLatin1(Tipi[iterazione++ % Tipi.size()].voce))
            ->trigger();
        QCoreApplication::processEvents();
        const auto inizio = std::chrono::steady_clock::now();
        ripasso->trigger();
        QCoreApplication::processEvents();
        Tempo(state, secondi, inizio);
    }
    RiportaStatistiche(state, secondi);
    state.counters["da_rivedere"] = sessione.finestra->RipassoErrori().Lista().DaRivedere();
    state.counters["sbagliate"] = sessione.sbagliate;
}

// "Prossima domanda" in the review of 500 questions: the next one posed again in its own
// panel, the panel brought to the front and the window painted. Before each, untimed, the
// question in front answered, right one time in three: some leave.
void RipassoProssima(benchmark::State& state) {
    Sessione sessione;
    if (!sessione.Prepara(state)) {
        if (sessione.finestra) {
            state.SkipWithError("la sessione non ha 500 errori");
        }
        return;
    }
    sessione.finestra->findChild<QAction*>(QStringLiteral("mnuRipasso"))->trigger();
    QCoreApplication::processEvents();
    std::vector<double> secondi;
    std::uint64_t iterazione = 0;
    for (auto _ : state) {
        PannelloEsercizio* davanti = sessione.Davanti();
        if (!davanti || !sessione.Rispondi(davanti->Tipo(), iterazione++ % 3 == 0)) {
            state.SkipWithError("il ripasso non ha una domanda davanti");
            return;
        }
        const auto inizio = std::chrono::steady_clock::now();
        davanti->Prossima()->click();
        QCoreApplication::processEvents();
        Tempo(state, secondi, inizio);
    }
    RiportaStatistiche(state, secondi);
    state.counters["da_rivedere"] = sessione.finestra->RipassoErrori().Lista().DaRivedere();
}

// The review's choice alone: the next of 500 questions of five kinds, and its verdict,
// right one time in three.
void RipassoScelta(benchmark::State& state) {
    Ripasso ripasso;
    for (int n = 0; n < Sessione::Errori; ++n) {
        ripasso.Aggiungi({Tipi[static_cast<std::size_t>(n) % Tipi.size()].tipo, 0,
                          QJsonObject{{QStringLiteral("n"), n}}});
    }
    std::vector<double> secondi;
    std::uint64_t iterazione = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const std::optional<Ripasso::Proposta> proposta = ripasso.Prossima();
        if (proposta) {
            ripasso.Giudica(iterazione++ % 3 == 0, proposta->domanda);
        }
        Tempo(state, secondi, inizio);
    }
    RiportaStatistiche(state, secondi);
    state.counters["da_rivedere"] = ripasso.DaRivedere();
}

BENCHMARK(RipassoScelta)->UseManualTime()->Iterations(1000);
BENCHMARK(RipassoInizio)->UseManualTime()->Iterations(300);
BENCHMARK(RipassoProssima)->UseManualTime()->Iterations(1000);

}  // namespace

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FinestraMisura.h"
#include "Misura.h"
#include "shell/Avvio.h"
#include "shell/Menu.h"

namespace {

// Answers the name prompt, and every message box at once: the pupil's reading time is

// Counts the paint events of a widget: a switch that paints nothing of its panel is

// One switch as the pupil sees it: the entry chosen, its panel shown with its first
// question drawn, and the window painted and handed to the window system.
void Cambia(QAction& voce) {
    voce.trigger();
    QCoreApplication::processEvents();
}

// The switch to the entry's panel, each time from the panel of another kind: the entries
// of every other kind in turn, chosen before each timed switch and not timed. The first
// switch to the panel after its window opened is "primo_us".
void CambioMenu(benchmark::State& state, const VoceMenu* voce) {
    DialoghiMisura dialoghi;
    SorgenteMescolata casuale;
    const std::unique_ptr<frmOrbeda> finestra = FinestraAperta(state, dialoghi, casuale);
    if (!finestra) {
        return;
    }
    QAction* azione = finestra->findChild<QAction*>(QString::fromLatin1(voce->nome));
    std::vector<QAction*> provenienze;
    for (const VoceMenu& altra : VociMenu()) {
        if (altra.tipo && !altra.nascosta && *altra.tipo != *voce->tipo) {
            provenienze.push_back(finestra->findChild<QAction*>(QString::fromLatin1(altra.nome)));
        }
    }
    if (!azione || provenienze.empty() ||
        std::find(provenienze.begin(), provenienze.end(), nullptr) != provenienze.end()) {
        state.SkipWithError("manca una voce del menu");
        return;
    }
    ContaPitture conta;
    finestra->PannelloDelTipo(*voce->tipo)->installEventFilter(&conta);

    const auto inizio = std::chrono::steady_clock::now();
    Cambia(*azione);
    const auto fine = std::chrono::steady_clock::now();
    state.counters["primo_us"] = std::chrono::duration<double>(fine - inizio).count() * 1e6;

    // A message box in a timed switch would wait for the pupil in the program, and the
    // double answers it at once: "messaggi" shows whether there was any.
    conta.pitture = 0;
    int messaggi = 0;
    MisuraPerDomandaPreparata(
        state,
        [&](std::uint64_t iterazione) {
            Cambia(*provenienze[iterazione % provenienze.size()]);
            return azione;
        },
        [&](SorgenteCasuale&, QAction* scelta) {
            const int prima = dialoghi.messaggi;
            Cambia(*scelta);
            messaggi += dialoghi.messaggi - prima;
            return finestra->isVisible();
        });
    state.counters["pitture"] =
        benchmark::Counter(conta.pitture, benchmark::Counter::kAvgIterations);
    state.counters["messaggi"] = benchmark::Counter(messaggi, benchmark::Counter::kAvgIterations);
}

// Every exercise entry the pupil can choose.
const bool registrati = [] {
    for (const VoceMenu& voce : VociMenu()) {
        if (voce.tipo && !voce.nascosta) {
            benchmark::RegisterBenchmark((std::string("CambioMenu/") + voce.nome).c_str(),
                                         CambioMenu, &voce)
                ->UseManualTime()
                ->Iterations(1000);
        }
    }
    return true;
}();

}  // namespace

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FinestraMisura.h"
#include "Misura.h"
#include "scoring/SerieMista.h"
#include "shell/Avvio.h"
#include "shell/ElencoTipi.h"
#include "shell/frmMisti.h"

namespace {

// One question of a series of the ready set at a time, the series going on: its kind,
// its sub-kind and the question from the kind's services.
void EstrazioneDelMisto(benchmark::State& state, const InsiemePronto* insieme) {
    state.SetLabel(insieme->nome);
    EstrazioneMista estrazione(
        {VociDellInsieme(*insieme, ElencoTipi()), DomandeSenzaFine, 20260317}, ElencoTipi());
    MisuraPerDomanda(
        state, [&](SorgenteCasuale&, std::uint64_t) { return estrazione.Prossima().sottotipo; });
}

// Answers the name prompt and every box at once, and fills in the chooser of the mixed
// exercises with the ready set, without end.
class DialoghiMisti : public Dialoghi {
  public:
    explicit DialoghiMisti(std::size_t insieme) : insieme_(insieme) {}
    QString ChiediTesto(const QString&, const QString&) override { return QStringLiteral("anna"); }
    RispostaMessaggio Messaggio(const QString&, const QString&, IconaMessaggio,
                                PulsantiMessaggio pulsanti) override {
        ++messaggi;
        return pulsanti == PulsantiMessaggio::Ok ? RispostaMessaggio::Ok : RispostaMessaggio::No;
    }
    void MostraModale(QDialog& finestra) override {
        if (auto* scelta = qobject_cast<frmMisti*>(&finestra)) {
            scelta->Insiemi().at(insieme_)->click();
            scelta->Conteggio(std::size(frmMisti::Conteggi) - 1)->click();
            scelta->PulsanteInizia()->click();
        }
    }
    void MostraSoluzione(const Soluzione&) override {}

    int messaggi = 0;

  private:
    std::size_t insieme_;
};

// "Prossima domanda" in a series of the ready set, as the pupil sees it: the next
// question drawn, posed in its own kind's panel brought to the front, the band and the
// announcement written, and the window painted and handed to the window system.
void ProssimaDelMisto(benchmark::State& state, std::size_t insieme) {
    state.SetLabel(InsiemiPronti()[insieme].nome);
    DialoghiMisti dialoghi(insieme);
    SorgenteMescolata casuale;
    const std::unique_ptr<frmOrbeda> finestra = FinestraAperta(state, dialoghi, casuale);
    if (!finestra) {
        return;
    }
    finestra->findChild<QAction*>(QStringLiteral("mnuMisti"))->trigger();
    QCoreApplication::processEvents();
    if (!finestra->Ciclo().Fonte()) {
        state.SkipWithError("la serie non e' cominciata");
        return;
    }
    MisuraPerDomanda(state, [&](SorgenteCasuale&, std::uint64_t) {
        const auto* davanti = qobject_cast<PannelloEsercizio*>(finestra->Pila()->currentWidget());
        finestra->Ciclo().ProssimaDomanda(davanti ? davanti->Tipo() : TipoEsercizio::Tabelline);
        QCoreApplication::processEvents();
        return finestra->Pila()->currentIndex();
    });
    state.counters["messaggi"] =
        benchmark::Counter(dialoghi.messaggi, benchmark::Counter::kAvgIterations);
}

const bool registrati = [] {
    for (std::size_t i = 0; i < InsiemiPronti().size(); ++i) {
        const std::string numero = std::to_string(i);
        benchmark::RegisterBenchmark(("EstrazioneMista/" + numero).c_str(), EstrazioneDelMisto,
                                     &InsiemiPronti()[i])
            ->UseManualTime()
            ->Iterations(100000);
        benchmark::RegisterBenchmark(("ProssimaMista/" + numero).c_str(), ProssimaDelMisto, i)
            ->UseManualTime()
            ->Iterations(2000);
    }
    return true;
}();

}  // namespace

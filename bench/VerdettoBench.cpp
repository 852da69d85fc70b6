#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "FinestraMisura.h"
#include "Misura.h"
#include "exercises/PannelloTabelline.h"
#include "layout/Righe.h"
#include "shell/Avvio.h"

namespace {

void Tasto(QWidget* campo, int tasto, const QString& testo) {
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(campo, &premuto);
    QKeyEvent rilasciato(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(campo, &rilasciato);
}

// The answer typed key by key, and the window painted as it shows it: not timed. The
// window comes to the front first, and has repainted what its activation changed before
// the answer is typed, as when the pupil comes back to it.
void Scrivi(QWidget* finestra, QLineEdit* campo, const QString& risposta) {
    finestra->activateWindow();
    for (int giro = 0; giro < 3; ++giro) {
        QCoreApplication::processEvents();
    }
    campo->setFocus(Qt::OtherFocusReason);
    for (const QChar carattere : risposta) {
        Tasto(campo, carattere.unicode(), QString(carattere));
    }
    for (int giro = 0; giro < 3; ++giro) {
        QCoreApplication::processEvents();
    }
}

// Enter in the field, then the event loop until it has painted the verdict, as it would
// put it on the screen: at least one turn, so that whatever the key left to paint is
// painted too. The time from the key to there, or nothing if the verdict never painted.
std::optional<double> InvioFinoAlVerdetto(QLineEdit* campo, const ContaPitture& verdetto) {
    const int prima = verdetto.pitture;
    const auto inizio = std::chrono::steady_clock::now();
    Tasto(campo, Qt::Key_Return, QStringLiteral("\r"));
    for (int giro = 0; giro < 100; ++giro) {
        QCoreApplication::processEvents();
        if (verdetto.pitture != prima) {
            const auto fine = std::chrono::steady_clock::now();
            return std::chrono::duration<double>(fine - inizio).count();
        }
    }
    return std::nullopt;
}

// The bare program it is measured against: one field and one label, Enter writes the
// verdict into the label.
class ProgrammaNudo {
  public:
    ProgrammaNudo() {
        auto* disposizione = new QVBoxLayout(&finestra);
        campo = new QLineEdit(&finestra);
        etichetta = new QLabel(&finestra);
        disposizione->addWidget(campo);
        disposizione->addWidget(etichetta);
        QObject::connect(campo, &QLineEdit::returnPressed, etichetta, [this] {
            etichetta->setText(campo->text() == QLatin1String("56") ? QStringLiteral("GIUSTO")
                                                                    : QStringLiteral("SBAGLIATO"));
        });
        etichetta->installEventFilter(&pitture);
        finestra.show();
        QCoreApplication::processEvents();
    }

    // The field emptied and the verdict taken away, as the next question does.
    void Prepara(const QString& risposta) {
        campo->clear();
        etichetta->clear();
        Scrivi(&finestra, campo, risposta);
    }

    QWidget finestra;
    QLineEdit* campo;
    QLabel* etichetta;
    ContaPitture pitture;
};

// Key to painted verdict in the tables, right or wrong answers, against the bare program
// in the same iteration, each with its own window in front in turn. Right answers begin
// a new exercise from the menu before the tenth in a row, which would win a cup and
// show the award in place of the verdict.
void Verdetto(benchmark::State& state, bool giuste) {
    DialoghiMisura dialoghi;
    SorgenteMescolata casuale;
    const std::unique_ptr<frmOrbeda> finestra = FinestraAperta(state, dialoghi, casuale);
    if (!finestra) {
        return;
    }
    auto* voce = finestra->findChild<QAction*>(QStringLiteral("mnuTabMoltiplicazioni"));
    if (!voce) {
        state.SkipWithError("manca la voce delle tabelline");
        return;
    }
    voce->trigger();
    QCoreApplication::processEvents();
    auto& pannello = finestra->Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
    auto* campo = pannello.findChild<QLineEdit*>(QStringLiteral("txtTabelline"));
    ContaPitture pittureVerdetto;
    pannello.RisultatoGiusto()->installEventFilter(&pittureVerdetto);
    pannello.RisultatoSbagliato()->installEventFilter(&pittureVerdetto);
    ProgrammaNudo nudo;

    int serie = 0;
    auto prepara = [&] {
        if (giuste && serie == 9) {
            voce->trigger();
            serie = 0;
        } else if (Visibile(pannello.Prossima())) {
            pannello.Prossima()->click();
        }
        QCoreApplication::processEvents();
        const QString atteso = pannello.Domanda().atteso;
        Scrivi(finestra.get(), campo, giuste ? atteso : atteso + QLatin1Char('1'));
        ++serie;
    };
    // The first verdicts lay out and paint what has not been before.
    for (int volta = 0; volta < 3; ++volta) {
        prepara();
        nudo.Prepara(QStringLiteral("56"));
        if (!InvioFinoAlVerdetto(campo, pittureVerdetto) ||
            !InvioFinoAlVerdetto(nudo.campo, nudo.pitture)) {
            state.SkipWithError("verdetto mai dipinto");
            return;
        }
    }

    std::vector<double> orbeda;
    std::vector<double> bare;
    orbeda.reserve(static_cast<std::size_t>(state.max_iterations));
    bare.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        prepara();
        const std::optional<double> tempo = InvioFinoAlVerdetto(campo, pittureVerdetto);
        nudo.Prepara(giuste ? QStringLiteral("56") : QStringLiteral("561"));
        const std::optional<double> tempoNudo = InvioFinoAlVerdetto(nudo.campo, nudo.pitture);
        if (!tempo || !tempoNudo) {
            state.SkipWithError("verdetto mai dipinto");
            return;
        }
        state.SetIterationTime(*tempo);
        orbeda.push_back(*tempo);
        bare.push_back(*tempoNudo);
    }
    RiportaStatistiche(state, orbeda);
    const double medianaNudo = Quantile(bare, 0.5);
    const double p99Nudo = Quantile(bare, 0.99);
    state.counters["nudo_mediana_us"] = medianaNudo;
    state.counters["nudo_p99_us"] = p99Nudo;
    state.counters["rapporto_mediana"] = state.counters["mediana_us"].value / medianaNudo;
    state.counters["rapporto_p99"] = state.counters["p99_us"].value / p99Nudo;
}

BENCHMARK_CAPTURE(Verdetto, Tabelline_giuste, true)->UseManualTime()->Iterations(1000);
BENCHMARK_CAPTURE(Verdetto, Tabelline_sbagliate, false)->UseManualTime()->Iterations(1000);

}  // namespace

#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <memory>

#include "scoring/Dialoghi.h"
#include "shell/Avvio.h"
#include "shell/frmOrbeda.h"
#include "toolkit/Casuale.h"

// What the benchmarks of the real window share.

// Answers the name prompt, and every message box at once: the pupil's reading time is no
// part of what is measured.
class DialoghiMisura : public Dialoghi {
  public:
    QString ChiediTesto(const QString&, const QString&) override { return QStringLiteral("anna"); }
    RispostaMessaggio Messaggio(const QString&, const QString&, IconaMessaggio,
                                PulsantiMessaggio pulsanti) override {
        ++messaggi;
        return pulsanti == PulsantiMessaggio::Ok ? RispostaMessaggio::Ok : RispostaMessaggio::No;
    }
    void MostraModale(QDialog&) override {}
    void MostraSoluzione(const Soluzione&) override {}

    int messaggi = 0;
};

// Counts the paint events of the widgets it watches: what paints nothing is not measured
// at all.
class ContaPitture : public QObject {
  public:
    int pitture = 0;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            ++pitture;
        }
        return false;
    }
};

// The real window past the name prompt, with its first events handled; none, and the
// benchmark marked as not run, when it does not open. The source must outlive it.
inline std::unique_ptr<frmOrbeda> FinestraAperta(benchmark::State& state, Dialoghi& dialoghi,
                                                 SorgenteCasuale& casuale) {
    std::unique_ptr<frmOrbeda> finestra = Main(dialoghi, casuale);
    if (!finestra) {
        state.SkipWithError("nessuna finestra");
        return nullptr;
    }
    QCoreApplication::processEvents();
    return finestra;
}

#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "scoring/Dialoghi.h"

// A stand-in for tests: records every box and answers from a script.
class DialoghiRegistrati : public Dialoghi {
  public:
    struct MessaggioRegistrato {
        QString testo;
        QString titolo;
        IconaMessaggio icona;
        PulsantiMessaggio pulsanti;
    };

    QString ChiediTesto(const QString& domanda, const QString& titolo) override;
    RispostaMessaggio Messaggio(const QString& testo, const QString& titolo, IconaMessaggio icona,
                                PulsantiMessaggio pulsanti) override;
    void MostraModale(QDialog& finestra) override;
    void MostraSoluzione(const Soluzione& soluzione) override;
    void MostraSuggerimento(const Soluzione& suggerimento) override;
    QString ScegliFile(SceltaFile scelta, const QString& titolo, const QString& proposto,
                       const QString& filtro) override;

    // Answers to give, in order; once they run out the prompt gets the empty text and
    // a question gets No.
    std::deque<QString> testiDaDare;
    std::deque<RispostaMessaggio> risposteDaDare;

    std::vector<MessaggioRegistrato> messaggi;
    std::vector<MessaggioRegistrato> richieste;  // the input boxes shown: prompt and title
    QStringList finestreModali;                  // the titles of the windows shown modally
    // Whether a window shown modally is closed with its accepting button.
    bool accettaFinestre = false;
    // Where set, drives a window shown modally as the pupil would, in its place: the
    // window's own buttons then close it.
    std::function<void(QDialog&)> mentreModale;
    std::vector<Soluzione> soluzioni;     // the worked solutions shown
    std::vector<Soluzione> suggerimenti;  // the hints shown
    // The files the file dialogs choose, in order; once they run out a dialog is cancelled.
    std::deque<QString> fileDaDare;
    struct SceltaRegistrata {
        SceltaFile scelta;
        QString titolo;
        QString proposto;
    };
    std::vector<SceltaRegistrata> scelteFile;
    // Runs while a worked solution stands in front, as the pupil would meanwhile: a
    // real window takes the focus, for one.
    std::function<void()> mentreSoluzione;
};

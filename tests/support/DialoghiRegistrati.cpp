/*
 * Answers each dialog at once from queues the test fills, and records what was asked. Recording
 * comes before the answer or callback, so a callback already finds its own box in the lists.
 */
#include "support/DialoghiRegistrati.h"

#include <QDialog>

QString DialoghiRegistrati::ChiediTesto(const QString& domanda, const QString& titolo) {
    richieste.push_back({domanda, titolo, IconaMessaggio::Domanda, PulsantiMessaggio::Ok});
    if (testiDaDare.empty()) {
        return {};
    }
    QString testo = testiDaDare.front();
    testiDaDare.pop_front();
    return testo;
}

RispostaMessaggio DialoghiRegistrati::Messaggio(const QString& testo, const QString& titolo,
                                                IconaMessaggio icona, PulsantiMessaggio pulsanti) {
    messaggi.push_back({testo, titolo, icona, pulsanti});
    // A box with only Ok takes nothing from the queue: with one answer queued, an Ok box followed
    // by a question leaves that answer to the question.
    if (pulsanti == PulsantiMessaggio::Ok) {
        return RispostaMessaggio::Ok;
    }
    if (risposteDaDare.empty()) {
        return RispostaMessaggio::No;
    }
    RispostaMessaggio risposta = risposteDaDare.front();
    risposteDaDare.pop_front();
    return risposta;
}

void DialoghiRegistrati::MostraModale(QDialog& finestra) {
    finestreModali.append(finestra.windowTitle());
    finestra.setResult(accettaFinestre ? QDialog::Accepted : QDialog::Rejected);
    // The callback starts from Rejected whatever accettaFinestre says, so a window it leaves open
    // counts as refused.
    if (mentreModale) {
        finestra.setResult(QDialog::Rejected);
        mentreModale(finestra);
    }
}

void DialoghiRegistrati::MostraSoluzione(const Soluzione& soluzione) {
    soluzioni.push_back(soluzione);
    if (mentreSoluzione) {
        mentreSoluzione();
    }
}

void DialoghiRegistrati::MostraSuggerimento(const Soluzione& suggerimento) {
    suggerimenti.push_back(suggerimento);
}

QString DialoghiRegistrati::ScegliFile(SceltaFile scelta, const QString& titolo,
                                       const QString& proposto, const QString& /*filtro*/) {
    // A cancelled choice is recorded too; the filter is not kept.
    scelteFile.push_back({scelta, titolo, proposto});
    if (fileDaDare.empty()) {
        return {};
    }
    QString file = fileDaDare.front();
    fileDaDare.pop_front();
    return file;
}

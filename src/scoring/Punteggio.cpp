/*
 * Puts into words the score, the progress towards the next cup and the list of cups won. Each
 * function builds its text afresh from the StatoPartita it is given and keeps nothing, so a caller
 * asks again once the state has changed.
 */
#include "scoring/Punteggio.h"

#include "scoring/Coppe.h"

QString TestoRisposteEsatte(const StatoPartita& stato) {
    return QStringLiteral("Risposte esatte: %1").arg(stato.RisposteEsatte);
}

QString TestoRisposteErrate(const StatoPartita& stato) {
    return QStringLiteral("Risposte errate: %1").arg(stato.RisposteErrate);
}

namespace {

// "Mancano 7 risposte esatte", and with one to go "Manca 1 risposta esatta".
QString RisposteMancanti(int mancano) {
    return mancano == 1 ? QStringLiteral("Manca 1 risposta esatta")
                        : QStringLiteral("Mancano %1 risposte esatte").arg(mancano);
}

}  // namespace

std::optional<QString> TestoAvanzamento(const StatoPartita& stato) {
    if (stato.CoppeVinte <= 0 && stato.RisposteConsecutive <= 0) {
        return std::nullopt;
    }
    // The remainder restarts the count after each full streak, so the result runs from 1 to
    // SogliaCoppa and is not 0: a streak that has just reached the threshold has a whole one to
    // go. Were the threshold 10, a streak of 13 would leave 10 - 3 = 7.
    const QString mancano = RisposteMancanti(SogliaCoppa - stato.RisposteConsecutive % SogliaCoppa);
    const QString fatti = QString::number(stato.EserciziFatti);
    if (stato.CoppeVinte <= 0) {
        return QStringLiteral(
                   "Non è stata conquistata nessuna coppa finora. %1 per la prossima. "
                   "Esercizi fatti: %2")
            .arg(mancano, fatti);
    }
    if (stato.CoppeVinte == 1) {
        return QStringLiteral(
                   "È stata conquistata una sola coppa finora. %1 per la prossima. "
                   "Esercizi fatti: %2")
            .arg(mancano, fatti);
    }
    return QStringLiteral("Sono state conquistate %1 coppe. %2 per la prossima. Esercizi fatti: %3")
        .arg(QString::number(stato.CoppeVinte), mancano, fatti);
}

QString TestoElencoCoppe(const StatoPartita& stato) {
    QString elenco;
    for (qsizetype i = 0; i < stato.ElencoCoppe.size(); ++i) {
        const auto n = static_cast<std::size_t>(i);
        // The two lists are matched by position. Where PremiCoppe is the shorter, the line keeps
        // its number and exercise but names no cup.
        const Premio premio = n < stato.PremiCoppe.size() ? stato.PremiCoppe[n] : Premio::Nessuno;
        elenco += QStringLiteral("%1) ").arg(i + 1);
        if (premio != Premio::Nessuno) {
            elenco += NomePremio(premio) + QStringLiteral(": ");
        }
        // The exercise text is appended, not passed through arg(), so a percent sign in it stays
        // as it is.
        elenco += stato.ElencoCoppe[i] + QStringLiteral("\r\n");
    }
    return elenco;
}

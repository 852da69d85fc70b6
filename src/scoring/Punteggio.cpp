#include "scoring/Punteggio.h"

#include "scoring/Coppe.h"

QString TestoRisposteEsatte(const StatoPartita& stato) {
    return QStringLiteral("Risposte esatte: %1").arg(stato.RisposteEsatte);
}

QString TestoRisposteErrate(const StatoPartita& stato) {
    return QStringLiteral("Risposte errate: %1").arg(stato.RisposteErrate);
}

std::optional<QString> TestoAvanzamento(const StatoPartita& stato) {
    const int mancano = SogliaCoppa - stato.RisposteConsecutive % SogliaCoppa;
    const QString fatti = QString::number(stato.EserciziFatti);
    if (stato.CoppeVinte <= 0) {
        if (stato.RisposteConsecutive <= 0) {
            return std::nullopt;
        }
        return QStringLiteral(
                   "Non è stata conquistata nessuna coppa finora. Mancano %1 risposte esatte "
                   "per la prossima. Esercizi fatti: %2")
            .arg(mancano)
            .arg(fatti);
    }
    if (stato.CoppeVinte == 1) {
        return QStringLiteral(
                   "E' stata conquistata una sola coppa finora. Mancano %1 risposte esatte  "
                   "per la prossima. Esercizi fatti: %2")
            .arg(mancano)
            .arg(fatti);
    }
    return QStringLiteral(
               "Sono state conquistate %1 coppe. Mancano %2 risposte esatte per la prossima. "
               "Esercizi fatti: %3")
        .arg(stato.CoppeVinte)
        .arg(mancano)
        .arg(fatti);
}

QString TestoElencoCoppe(const StatoPartita& stato) {
    QString elenco;
    for (qsizetype i = 0; i < stato.ElencoCoppe.size(); ++i) {
        const auto n = static_cast<std::size_t>(i);
        const Premio premio = n < stato.PremiCoppe.size() ? stato.PremiCoppe[n] : Premio::Nessuno;
        elenco += QStringLiteral("%1) ").arg(i + 1);
        if (premio != Premio::Nessuno) {
            elenco += NomePremio(premio) + QStringLiteral(": ");
        }
        elenco += stato.ElencoCoppe[i] + QStringLiteral("\r\n");
    }
    return elenco;
}

/*
 * Adds up right answers and answers given for each kind of exercise over three spans of time, and
 * writes them as table cells. The spans overlap: an answer of the current session counts in all
 * three. Each row follows the order of the columns in ColonneStorico.
 */
#include "shell/StoricoQuaderno.h"

#include <array>

#include "shell/ElencoTipi.h"

namespace {

struct Conti {
    int esatte = 0;
    int risposte = 0;

    void Aggiungi(const RigaSessione& riga) {
        esatte += riga.esatte;
        risposte += riga.Risposte();
    }
    QString Testo() const {
        if (risposte == 0) {
            return QStringLiteral("–");
        }
        // Whole-number rounding, halves upwards: 1 of 8 gives (200 + 8) / 16 = 13, 2 of 3 gives
        // 403 / 6 = 67.
        const qint64 percento = (static_cast<qint64>(esatte) * 200 + risposte) / (2LL * risposte);
        return QString::number(percento) + QStringLiteral(" % su ") + QString::number(risposte);
    }
};

}  // namespace

QStringList ColonneStorico() {
    return {QStringLiteral("Esercizio"), QStringLiteral("Questa sessione"),
            QStringLiteral("Ultimi 7 giorni"), QStringLiteral("Tutte le sessioni")};
}

std::vector<QStringList> CelleStorico(const Quaderno& precedenti, const SessioneQuaderno& inCorso,
                                      const QDate& oggi) {
    // this session, the last 7 days, all: per kind
    std::array<std::array<Conti, 3>, NumeroTipi> conti{};
    // Today is one of the seven days: on the 10th the span starts on the 4th.
    const QDate primoGiorno = oggi.addDays(-6);
    auto conta = [&](const SessioneQuaderno& sessione, bool corrente) {
        const bool recente = sessione.data >= primoGiorno && sessione.data <= oggi;
        for (const RigaSessione& riga : sessione.righe) {
            auto& delTipo = conti[static_cast<std::size_t>(Indice(riga.voce.tipo))];
            if (corrente) {
                delTipo[0].Aggiungi(riga);
            }
            // The current session counts here whatever its date, and only once.
            if (recente || corrente) {
                delTipo[1].Aggiungi(riga);
            }
            delTipo[2].Aggiungi(riga);
        }
    };
    for (const SessioneQuaderno& sessione : precedenti.sessioni) {
        conta(sessione, false);
    }
    conta(inCorso, true);
    std::vector<QStringList> righe;
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        const auto& delTipo = conti[static_cast<std::size_t>(Indice(descrittore->Tipo()))];
        // The last span includes the others, so zero here means no answers at all.
        if (delTipo[2].risposte == 0) {
            continue;
        }
        righe.push_back(
            {NomeTipo(*descrittore), delTipo[0].Testo(), delTipo[1].Testo(), delTipo[2].Testo()});
    }
    return righe;
}

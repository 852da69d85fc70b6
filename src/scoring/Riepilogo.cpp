/*
 * Keeps the running counts of a practice session and tells its listeners when they change. A
 * verdict enters through Conta, which updates the row of its kind, the row of its practice if it
 * has one, the time spent and the list of wrong answers, and only then emits its signals. Rows are
 * created the first time something is counted for them. Times are seconds since midnight, so a
 * negative difference is read as a passage over midnight.
 */
#include "scoring/Riepilogo.h"

#include <algorithm>

namespace {

constexpr int SecondiGiorno = 24 * 60 * 60;

}  // namespace

int RigaRiepilogo::Percentuale() const {
    const int risposte = Risposte();
    // Doubling both sides rounds in whole numbers: 1 right out of 8 gives (200 + 8) / 16 = 13,
    // where plain division would give 12.
    return risposte > 0 ? (esatte * 200 + risposte) / (2 * risposte) : 0;
}

void RigaRiepilogo::Conta(const VerdettoRiepilogo& verdetto) {
    if (verdetto.giusta) {
        ++esatte;
    } else {
        ++errate;
    }
    serieMassima = std::max(serieMassima, verdetto.serie);
    if (verdetto.premio != Premio::Nessuno) {
        ++coppe;
    }
}

void Riepilogo::Inizia(const QString& alunno, const QString& inizio, float secondiInizio) {
    alunno_ = alunno;
    inizio_ = inizio;
    secondiInizio_ = secondiInizio;
    emit Aggiornato();
}

int Riepilogo::SecondiTrascorsi(float secondiAdesso) const {
    int trascorsi = static_cast<int>(secondiAdesso - secondiInizio_);
    // A start at 86390 and a present time of 10 give -86380, and adding a day makes 20 seconds.
    // Only one midnight can be made good this way.
    if (trascorsi < 0) {
        trascorsi += SecondiGiorno;
    }
    return trascorsi;
}

void Riepilogo::Sceglie(const VoceEsercizio& /*voce*/, float momento) {
    // Only the clock is set: a kind chosen but left without a verdict, hint or "Come si fa?" gets
    // no row.
    ultimo_ = momento;
}

// Finds the row or appends an empty one. The reference points into righe_, so it holds only until
// another row is added.
RigaRiepilogo& Riepilogo::Riga(const VoceEsercizio& voce) {
    auto riga = std::find_if(righe_.begin(), righe_.end(),
                             [&](const RigaRiepilogo& r) { return r.voce == voce; });
    if (riga == righe_.end()) {
        riga = righe_.insert(righe_.end(), RigaRiepilogo{.voce = voce});
    }
    return *riga;
}

void Riepilogo::ContaComeSiFa(const VoceEsercizio& voce) {
    ++Riga(voce).comeSiFa;
    emit Aggiornato();
}

void Riepilogo::Conta(const VerdettoRiepilogo& verdetto, const QString& pratica) {
    ++risposte_;
    RigaRiepilogo* riga = &Riga(verdetto.voce);
    riga->Conta(verdetto);
    if (!pratica.isEmpty()) {
        auto suaRiga = std::find_if(pratiche_.begin(), pratiche_.end(),
                                    [&](const RigaPratica& p) { return p.nome == pratica; });
        if (suaRiga == pratiche_.end()) {
            suaRiga = pratiche_.insert(pratiche_.end(), RigaPratica{.nome = pratica, .conti = {}});
        }
        // The practice row takes answers, streak and cups only; the seconds below go to the row of
        // the kind.
        suaRiga->conti.Conta(verdetto);
    }
    // The time since the choice, or since the last verdict: the time spent on this
    // question, which in a practice of mixed kinds follows one of another kind.
    if (verdetto.momento >= 0) {
        // With no earlier moment to measure from, the verdict adds no time and just starts the
        // clock. A verdict of unknown time leaves ultimo_ alone, so the next known one covers both
        // questions.
        if (ultimo_ >= 0) {
            int trascorsi = static_cast<int>(verdetto.momento - ultimo_);
            if (trascorsi < 0) {
                trascorsi += SecondiGiorno;
            }
            riga->secondi += trascorsi;
        }
        ultimo_ = verdetto.momento;
    }
    if (!verdetto.giusta) {
        // risposte_ has already gone up, so the first answer of the session is number 1.
        errori_.push_front({risposte_, verdetto.voce, verdetto.sbagliata});
        QString& risposta = errori_.front().sbagliata.risposta;
        if (risposta.trimmed().isEmpty()) {
            risposta = QStringLiteral("nessuna risposta");
        }
        // New errors enter at the front, so the one dropped at the back is the oldest; the errate
        // counters still include it.
        if (errori_.size() > MassimoErrori) {
            errori_.pop_back();
            ++tralasciati_;
        }
    }
    emit Contato(verdetto, pratica);
    emit Aggiornato();
}

void Riepilogo::ContaSuggerimento(const VoceEsercizio& voce) {
    ++Riga(voce).suggerimenti;
    emit Aggiornato();
}

void Riepilogo::CorrettaNelRipasso(const DomandaRegistrata& domanda) {
    bool corrette = false;
    for (ErroreRiepilogo& errore : errori_) {
        // An error without a record never matches. The same question missed several times is
        // marked in every entry, and listeners are told once, only if something changed.
        if (!errore.correttaNelRipasso && errore.sbagliata.registro == domanda) {
            errore.correttaNelRipasso = true;
            corrette = true;
        }
    }
    if (corrette) {
        emit Aggiornato();
    }
}

RigaRiepilogo Riepilogo::Totale() const {
    RigaRiepilogo totale;
    for (const RigaRiepilogo& riga : righe_) {
        totale.esatte += riga.esatte;
        totale.errate += riga.errate;
        totale.coppe += riga.coppe;
        totale.secondi += riga.secondi;
        totale.comeSiFa += riga.comeSiFa;
        totale.suggerimenti += riga.suggerimenti;
        // The best streak is the highest of the rows, not their sum; the total's own voce keeps
        // its default and means nothing.
        totale.serieMassima = std::max(totale.serieMassima, riga.serieMassima);
    }
    return totale;
}

QString TestoDurata(int secondi) {
    // Leftover seconds are dropped and a negative length counts as zero: 7199 seconds are 119
    // minutes, written "1 ora e 59 minuti".
    const int minuti = std::max(secondi, 0) / 60;
    if (minuti == 0) {
        return QStringLiteral("meno di un minuto");
    }
    const int ore = minuti / 60;
    const int resto = minuti % 60;
    auto conta = [](int n, const char* uno, const char* molti) {
        return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? uno : molti);
    };
    QString testoMinuti = conta(resto, "minuto", "minuti");
    if (ore == 0) {
        return testoMinuti;
    }
    const QString testoOre = conta(ore, "ora", "ore");
    return resto == 0 ? testoOre : testoOre + QStringLiteral(" e ") + testoMinuti;
}

#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <deque>
#include <vector>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Riepilogo.h"

// The pupil's notebook in memory: who, every session, the last wrong answers and the
// questions the review brings back on later days. The model is the truth; the file is
// its copy.

// The counters of one kind and sub-kind in one session.
struct RigaSessione {
    VoceEsercizio voce;
    int esatte = 0;
    int errate = 0;
    int serieMassima = 0;
    int coppe = 0;
    int aiuti = 0;
    int comeSiFa = 0;

    int Risposte() const { return esatte + errate; }
    bool operator==(const RigaSessione&) const = default;
};

struct SessioneQuaderno {
    QDate data;
    QTime inizio;
    QTime fine;
    std::vector<RigaSessione> righe;

    bool operator==(const SessioneQuaderno&) const = default;
};

// A wrong answer kept: the day, the question as a record and what the pupil answered
// (words, shown as plain text only).
struct ErroreQuaderno {
    QDate data;
    DomandaRegistrata domanda;
    QString risposta;

    bool operator==(const ErroreQuaderno&) const = default;
};

// A question of the review across days: its box (1 to 5) and the day it comes back.
struct SchedaRipasso {
    DomandaRegistrata domanda;
    int scatola = 1;
    QDate prossima;

    bool operator==(const SchedaRipasso&) const = default;
};

struct Quaderno {
    // The notebook keeps only the newest wrong answers, and as many questions to review.
    static constexpr std::size_t MassimoErrori = 500;
    static constexpr std::size_t MassimoRipasso = 500;
    static constexpr int Scatole = 5;

    QString nome;
    std::vector<SessioneQuaderno> sessioni;
    std::deque<ErroreQuaderno> errori;   // the oldest first
    std::vector<SchedaRipasso> ripasso;  // in the order they were first answered wrong

    bool operator==(const Quaderno&) const = default;

    // A wrong answer: kept in the list, and its question into box 1, back tomorrow.
    void RegistraErrore(const ErroreQuaderno& errore);
    // A question of the review answered on the given day. Only a question that was due
    // moves: right, up a box (out of the review from box 5); wrong, back to box 1.
    void RegistraRipasso(const DomandaRegistrata& domanda, bool giusta, const QDate& oggi);
    // The questions due on the given day, those due longest first.
    std::vector<DomandaRegistrata> DaRipassare(const QDate& oggi) const;
    int QuanteDaRipassare(const QDate& oggi) const;
};

// The days a question waits in each box before it comes back: 1, 2, 4, 8 and 16.
int GiorniDellaScatola(int scatola);

// The notice band as the review opens with questions of earlier days:
// "Oggi ci sono 7 domande da ripassare", "Oggi c'è 1 domanda da ripassare".
QString TestoOggiDaRipassare(int quante);

// The session as the summary counts it so far, ended at the given time.
SessioneQuaderno SessioneDalRiepilogo(const Riepilogo& riepilogo, const QTime& fine);

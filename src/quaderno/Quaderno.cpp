/*
 * Keeps a bounded list of wrong answers and a review in boxes whose waits double. An error creates
 * a card or sends an existing one back to box 1; an answer to a due card then moves it up, back or
 * out, and the queries pick the cards whose day has come. The caller passes the day in, so nothing
 * here reads a clock.
 */
#include "quaderno/Quaderno.h"

#include <algorithm>

int GiorniDellaScatola(int scatola) {
    // The clamp keeps the shift between 0 and 4: box 3 gives 1 << 2 = 4 days, and a box of 0 still
    // gives 1.
    return 1 << (std::clamp(scatola, 1, Quaderno::Scatole) - 1);
}

void Quaderno::RegistraErrore(const ErroreQuaderno& errore) {
    errori.push_back(errore);
    while (errori.size() > MassimoErrori) {
        errori.pop_front();
    }
    auto scheda = std::find_if(ripasso.begin(), ripasso.end(),
                               [&](const SchedaRipasso& s) { return s.domanda == errore.domanda; });
    if (scheda == ripasso.end()) {
        ripasso.push_back({errore.domanda, 1, {}});
        // Adding may move the vector's storage, so the iterator is taken anew.
        scheda = ripasso.end() - 1;
    }
    scheda->scatola = 1;
    scheda->prossima = errore.data.addDays(GiorniDellaScatola(1));
    // A call adds at most one card, so one removal is enough; the card first answered wrong goes,
    // whatever its box.
    if (ripasso.size() > MassimoRipasso) {
        ripasso.erase(ripasso.begin());
    }
}

void Quaderno::RegistraRipasso(const DomandaRegistrata& domanda, bool giusta, const QDate& oggi) {
    const auto scheda = std::find_if(ripasso.begin(), ripasso.end(),
                                     [&](const SchedaRipasso& s) { return s.domanda == domanda; });
    // An answer moves the day to tomorrow or later, so a second answer on the same day changes
    // nothing.
    if (scheda == ripasso.end() || scheda->prossima > oggi) {
        return;
    }
    if (!giusta) {
        scheda->scatola = 1;
    } else if (scheda->scatola == Scatole) {
        ripasso.erase(scheda);
        // The erased card's iterator is no longer valid, so the date step below must not run.
        return;
    } else {
        ++scheda->scatola;
    }
    scheda->prossima = oggi.addDays(GiorniDellaScatola(scheda->scatola));
}

std::vector<DomandaRegistrata> Quaderno::DaRipassare(const QDate& oggi) const {
    std::vector<const SchedaRipasso*> dovute;
    for (const SchedaRipasso& scheda : ripasso) {
        if (scheda.prossima <= oggi) {
            dovute.push_back(&scheda);
        }
    }
    // Stable, so that cards due on the same day keep their order in the review.
    std::stable_sort(dovute.begin(), dovute.end(),
                     [](const auto* a, const auto* b) { return a->prossima < b->prossima; });
    std::vector<DomandaRegistrata> domande;
    domande.reserve(dovute.size());
    for (const SchedaRipasso* scheda : dovute) {
        domande.push_back(scheda->domanda);
    }
    return domande;
}

int Quaderno::QuanteDaRipassare(const QDate& oggi) const {
    return static_cast<int>(std::count_if(ripasso.begin(), ripasso.end(),
                                          [&](const auto& s) { return s.prossima <= oggi; }));
}

QString TestoOggiDaRipassare(int quante) {
    return quante == 1 ? QStringLiteral("Oggi c'è 1 domanda da ripassare")
                       : QStringLiteral("Oggi ci sono %1 domande da ripassare").arg(quante);
}

SessioneQuaderno SessioneDalRiepilogo(const Riepilogo& riepilogo, const QTime& fine) {
    SessioneQuaderno sessione;
    sessione.data = riepilogo.Data();
    // The remainder comes before the multiplication: 86410 seconds become 10, then 10000 ms, which
    // is 00:00:10.
    sessione.inizio = QTime::fromMSecsSinceStartOfDay(static_cast<int>(riepilogo.SecondiInizio()) %
                                                      (24 * 3600) * 1000);
    sessione.fine = fine;
    for (const RigaRiepilogo& riga : riepilogo.Righe()) {
        sessione.righe.push_back({.voce = riga.voce,
                                  .esatte = riga.esatte,
                                  .errate = riga.errate,
                                  .serieMassima = riga.serieMassima,
                                  .coppe = riga.coppe,
                                  .aiuti = riga.suggerimenti,
                                  .comeSiFa = riga.comeSiFa});
    }
    return sessione;
}

/*
 * Builds one notebook with sessions, wrong answers and review cards, its dates counted from the
 * day passed in. The seed is fixed and one question is drawn per kind in list order, so a change
 * in that order or in the number of draws changes the questions that follow.
 */
#pragma once

#include <QDate>

#include "quaderno/Quaderno.h"
#include "shell/ElencoTipi.h"
#include "toolkit/Casuale.h"

// A small notebook with something in every part: two sessions of several kinds, wrong
// answers drawn from every kind of the list, questions in every box.
inline Quaderno QuadernoDiProva(const QDate& oggi = {2026, 12, 22}) {
    SorgenteMescolata casuale(4242);
    Quaderno quaderno;
    quaderno.nome = QStringLiteral("ANNA ROSSI");
    auto ultimo = [](TipoEsercizio tipo) { return DescrittoreDel(tipo).servizi->sottotipi.back(); };
    quaderno.sessioni.push_back(
        {oggi.addDays(-3),
         QTime(9, 5, 0),
         QTime(9, 40, 12),
         {{{TipoEsercizio::Tabelline, 0}, 12, 3, 7, 0, 1, 2},
          {{TipoEsercizio::Frazioni, ultimo(TipoEsercizio::Frazioni)}, 4, 4, 2, 0, 0, 1}}});
    // Starts at 23:50 and ends at 00:10, so the end reads earlier than the start: a length taken
    // as plain end minus start would be negative.
    quaderno.sessioni.push_back(
        {oggi,
         QTime(23, 50, 0),
         QTime(0, 10, 0),
         {{{TipoEsercizio::Monomi, ultimo(TipoEsercizio::Monomi)}, 30, 1, 25, 2, 0, 0}}});
    int scatola = 0;
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        const int sottotipo = descrittore->servizi->sottotipi.front();
        const DomandaRegistrata domanda = descrittore->servizi->estrai(sottotipo, casuale);
        quaderno.errori.push_back({oggi.addDays(-1), domanda, QStringLiteral("12 «<b>x</b>»")});
        // With five boxes, counter 0 gives box 1 due four days ago, 4 gives box 5 due today, and 5
        // wraps to box 1 due tomorrow.
        quaderno.ripasso.push_back(
            {domanda, scatola % Quaderno::Scatole + 1, oggi.addDays(scatola - 4)});
        ++scatola;
    }
    return quaderno;
}

#pragma once

#include <QString>

#include "scoring/Dialoghi.h"

// The verdict of a kind's check on what the pupil typed or ticked.
struct Esito {
    enum class Tipo { Mancante, Giusta, Sbagliata };

    Tipo tipo = Tipo::Sbagliata;
    QString atteso;  // the expected answer, for a wrong verdict that names it
    // The message box of a missing answer.
    QString messaggio;
    QString titolo;
    IconaMessaggio icona = IconaMessaggio::Informazione;

    static Esito Giudica(bool giusta, const QString& atteso = {}) {
        return {giusta ? Tipo::Giusta : Tipo::Sbagliata, atteso, {}, {}, {}};
    }
    static Esito Mancante(const QString& messaggio, const QString& titolo, IconaMessaggio icona) {
        return {Tipo::Mancante, {}, messaggio, titolo, icona};
    }
    bool Giusta() const { return tipo == Tipo::Giusta; }
};

// The blanks at both ends of a typed answer do not count; everything else does,
// character by character (so "07" is not "7").
inline QString SenzaSpaziEsterni(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == QLatin1Char(' ')) {
        ++inizio;
    }
    while (fine > inizio && testo[fine - 1] == QLatin1Char(' ')) {
        --fine;
    }
    return testo.mid(inizio, fine - inizio);
}

inline bool StessoTesto(const QString& risposta, const QString& atteso) {
    return SenzaSpaziEsterni(risposta) == SenzaSpaziEsterni(atteso);
}

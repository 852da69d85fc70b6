#pragma once

#include <QString>
#include <array>
#include <cstddef>

#include "scoring/Dialoghi.h"
#include "toolkit/Caratteri.h"

// The verdict of a kind's check on what the pupil typed or ticked.
struct Esito {
    enum class Tipo { Mancante, Giusta, Sbagliata };

    Tipo tipo = Tipo::Sbagliata;
    QString atteso;  // the expected answer, for a wrong verdict that names it
    QString motivo;  // why a wrong answer is wrong, where the check can say it
    // The message box of a missing answer.
    QString messaggio;
    QString titolo;
    IconaMessaggio icona = IconaMessaggio::Informazione;

    static Esito Giudica(bool giusta, const QString& atteso = {}) {
        return {giusta ? Tipo::Giusta : Tipo::Sbagliata, atteso, {}, {}, {}, {}};
    }
    static Esito Sbagliata(const QString& motivo) {
        return {Tipo::Sbagliata, {}, motivo, {}, {}, {}};
    }
    static Esito Mancante(const QString& messaggio, const QString& titolo, IconaMessaggio icona) {
        return {Tipo::Mancante, {}, {}, messaggio, titolo, icona};
    }
    bool Giusta() const { return tipo == Tipo::Giusta; }
};

// What shows nothing at either end of a typed answer does not count (blanks of any
// kind, zero-width and direction marks); everything else does, character by character
// (so "07" is not "7").
inline QString SenzaSpaziEsterni(const QString& testo) {
    return SenzaInvisibiliAiLati(testo).toString();
}

// Ticked boxes against their tags ("S" for a box that should be ticked): the number
// of boxes that differ, and, when any does, the boxes to mark, every one that should
// be ticked.
template <std::size_t N>
struct ConfrontoSpunte {
    int errori = 0;
    std::array<bool, N> daSegnare{};
};
template <std::size_t N>
ConfrontoSpunte<N> ConfrontaSpunte(const std::array<QString, N>& attese,
                                   const std::array<bool, N>& spunte) {
    ConfrontoSpunte<N> confronto;
    for (std::size_t i = 0; i < N; ++i) {
        if (spunte[i] != (attese[i] == QLatin1String("S"))) {
            ++confronto.errori;
        }
    }
    if (confronto.errori > 0) {
        for (std::size_t i = 0; i < N; ++i) {
            confronto.daSegnare[i] = attese[i] == QLatin1String("S");
        }
    }
    return confronto;
}

inline bool StessoTesto(const QString& risposta, const QString& atteso) {
    return SenzaSpaziEsterni(risposta) == SenzaSpaziEsterni(atteso);
}

// The message of an answer field left empty, in the kinds whose answer is one number.
inline Esito RispostaMancante() {
    return Esito::Mancante(QStringLiteral("Inserire una risposta e poi premere conferma"),
                           QStringLiteral("Manca la risposta"), IconaMessaggio::Informazione);
}

// An answer typed into one field and compared as text with the expected one: an empty
// answer is missing, never wrong.
inline Esito VerificaTesto(const QString& risposta, const QString& atteso) {
    if (SenzaSpaziEsterni(risposta).isEmpty()) {
        return RispostaMancante();
    }
    return Esito::Giudica(StessoTesto(risposta, atteso), atteso);
}

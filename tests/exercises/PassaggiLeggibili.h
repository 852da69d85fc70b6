#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <ostream>

#include "toolkit/Soluzione.h"

// Every step has its picture and its words, and the words hold no markup and no sign
// a speech synthesiser would spell out; nor does the title as it is read (its own words,
// or the title itself where it has none).
inline void ControllaLetture(const Soluzione& soluzione) {
    static const QRegularExpression simboli(
        QStringLiteral("[<>&=^\u00b7\u2212\u2192\u2026\u00b2\u00b3()+*/-]"));
    EXPECT_FALSE(soluzione.titolo.isEmpty());
    const QString titoloLetto =
        soluzione.letturaTitolo.isEmpty() ? soluzione.titolo : soluzione.letturaTitolo;
    EXPECT_FALSE(titoloLetto.contains(simboli)) << titoloLetto.toStdString();
    for (const Passaggio& passaggio : soluzione.passaggi) {
        EXPECT_FALSE(passaggio.testo.isEmpty());
        EXPECT_FALSE(passaggio.lettura.isEmpty());
        EXPECT_FALSE(passaggio.lettura.contains(simboli)) << passaggio.lettura.toStdString();
    }
}

// The steps' pictures and words, to compare with a table in one assertion.
inline std::vector<QString> Testi(const Soluzione& soluzione) {
    std::vector<QString> testi;
    for (const Passaggio& passaggio : soluzione.passaggi) {
        testi.push_back(passaggio.testo);
    }
    return testi;
}
inline std::vector<QString> Letture(const Soluzione& soluzione) {
    std::vector<QString> letture;
    for (const Passaggio& passaggio : soluzione.passaggi) {
        letture.push_back(passaggio.lettura);
    }
    return letture;
}

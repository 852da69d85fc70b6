#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "toolkit/Soluzione.h"

// Failures print the texts, not their bytes, also in the messages streamed after a check.
inline std::ostream& operator<<(std::ostream& uscita, const QString& testo) {
    return uscita << '"' << testo.toStdString() << '"';
}
inline void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << testo;
}

// Every step is shown and read; a reading is words and digits with their punctuation,
// none of the markup or the symbols a speech synthesiser would spell out.
inline void ControllaLetture(const Soluzione& soluzione) {
    ASSERT_FALSE(soluzione.titolo.isEmpty());
    ASSERT_FALSE(soluzione.passaggi.empty());
    EXPECT_FALSE(soluzione.titolo.contains(QLatin1Char('<'))) << soluzione.titolo;
    static const QString simboli = QStringLiteral("<>&/()|=+*^\u00b7\u2212-\u2026");
    for (const Passaggio& p : soluzione.passaggi) {
        EXPECT_FALSE(p.testo.isEmpty());
        ASSERT_FALSE(p.lettura.isEmpty()) << p.testo;
        for (const QChar c : p.lettura) {
            ASSERT_FALSE(simboli.contains(c)) << p.lettura << " (" << p.testo << ")";
        }
    }
}

// The steps as the window shows them and as they are read, in order.
inline void ControllaTesti(const Soluzione& soluzione, const QString& titolo,
                           const std::vector<std::pair<QString, QString>>& passi) {
    EXPECT_EQ(soluzione.titolo, titolo);
    ASSERT_EQ(soluzione.passaggi.size(), passi.size()) << titolo;
    for (std::size_t i = 0; i < passi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(soluzione.passaggi[i].testo, passi[i].first);
        EXPECT_EQ(soluzione.passaggi[i].lettura, passi[i].second);
    }
}

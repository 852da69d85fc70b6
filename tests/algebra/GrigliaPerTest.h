#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

#include "algebra/EserciziMonomi.h"
#include "algebra/VerificaMonomi.h"

// Monomials written in one line, as a test reads them: "+3 a^2 b" is the sign, the
// coefficient, then each letter with its exponent after "^" (none: left empty). "_"
// stands for an empty sign or coefficient box, "^4" alone for an exponent box filled
// beside an empty letter box, and "%" for a blank letter box.

inline PostoMonomio Termine(const QString& scritto) {
    PostoMonomio posto;
    const QStringList parti = scritto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!parti.isEmpty() && parti[0] != QLatin1String("_")) {
        posto.segno = parti[0].left(1);
        posto.coefficiente = parti[0].mid(1);
    }
    for (qsizetype i = 1; i < parti.size(); ++i) {
        const QStringList le = parti[i].split(QLatin1Char('^'));
        posto.lettere[static_cast<std::size_t>(i)] = le[0];
        posto.esponenti[static_cast<std::size_t>(i)] = le.size() > 1 ? le[1] : QString();
    }
    return posto;
}

inline SoluzioneMonomi SoluzioneDiTermini(const QStringList& termini) {
    SoluzioneMonomi soluzione;
    for (qsizetype i = 0; i < termini.size(); ++i) {
        soluzione.posti[static_cast<std::size_t>(i)] = Termine(termini[i]);
    }
    return soluzione;
}

// Answer monomial j of the grid from its line; every box shown.
inline void ScriviMonomio(GrigliaMonomi& griglia, int j, const QString& scritto) {
    const QStringList parti = scritto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto casella = [](const QString& testo) {
        return testo == QLatin1String("_") ? QString() : testo;
    };
    if (!parti.isEmpty()) {
        griglia.Testo(CasellaSegno(j)) = casella(parti[0].left(1));
        griglia.Testo(CasellaCoefficiente(j)) = casella(parti[0].mid(1));
    }
    for (qsizetype n = 1; n < parti.size(); ++n) {
        const QStringList le = parti[n].split(QLatin1Char('^'));
        const int i = static_cast<int>(n);
        griglia.Testo(CasellaLettera(j, i)) =
            le[0] == QLatin1String("%") ? QStringLiteral(" ") : le[0];
        griglia.Testo(CasellaEsponente(j, i)) = le.size() > 1 ? le[1] : QString();
    }
}

inline GrigliaMonomi Griglia(const QStringList& monomi) {
    GrigliaMonomi griglia;
    griglia.visibili.fill(true);
    for (qsizetype j = 0; j < monomi.size(); ++j) {
        ScriviMonomio(griglia, static_cast<int>(j) + 1, monomi[j]);
    }
    return griglia;
}

inline void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

// "+3 a^2 b", as the places are written above.
inline void PrintTo(const PostoMonomio& posto, std::ostream* uscita) {
    QString testo =
        (posto.segno.isEmpty() ? QStringLiteral("_") : posto.segno) + posto.coefficiente;
    for (int j = 1; j <= PostoMonomio::MassimoLettere; ++j) {
        const auto i = static_cast<std::size_t>(j);
        if (!posto.lettere[i].isEmpty() || !posto.esponenti[i].isEmpty()) {
            testo += QLatin1Char(' ') + posto.lettere[i];
            if (!posto.esponenti[i].isEmpty()) {
                testo += QLatin1Char('^') + posto.esponenti[i];
            }
        }
    }
    *uscita << testo.toStdString();
}

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "GrigliaPerTest.h"
#include "algebra/DomandeMonomi.h"
#include "support/AmbienteProva.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// Scripted draws of the monomial questions, and the questions read back as algebra.

using Estratti = std::vector<float>;

inline Estratti operator+(Estratti a, const Estratti& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Estratti Segno(int s) {
    return {Valore(s < 0 ? 0 : 2, 3)};
}

// The common set-up: four base coefficients with their signs, four base exponents.
inline Estratti Base(std::array<int, 4> coefficienti, std::array<int, 4> esponenti = {2, 3, 4, 5}) {
    Estratti v;
    for (int c : coefficienti) {
        v = v + Estratti{Valore(std::abs(c), 15)} + Segno(c);
    }
    for (int e : esponenti) {
        v.push_back(Valore(e - 2, 4));
    }
    return v;
}

// The draws of a random monomial: its coefficient, then each letter with its exponent.
inline Estratti Monomio(int coefficiente, std::initializer_list<std::pair<char, int>> lettere) {
    const std::map<char, int> codice = {{'a', 1}, {'b', 2}, {'y', 3}, {'z', 4}};
    Estratti v = Estratti{Valore(std::abs(coefficiente) - 1, 10)} + Segno(coefficiente);
    for (const auto& [lettera, esponente] : lettere) {
        v.push_back(Valore(codice.at(lettera), 6));
        v.push_back(Valore(esponente, 6));
    }
    return v;
}

// The question of a sub-kind drawn from scripted values, all of which it must use.
inline DomandaMonomi Scriptata(std::int16_t tipo, const Estratti& valori) {
    SorgenteCopione copione(valori);
    DomandaMonomi domanda = CreaProblemiMonomi(copione, tipo, QStringLiteral("x"));
    EXPECT_TRUE(copione.Esaurito());
    EXPECT_EQ(copione.Estratti(), valori.size());
    return domanda;
}

inline void ConfrontaPosti(const DomandaMonomi& domanda, const std::map<int, const char*>& attesi) {
    for (int k = 1; k <= 8; ++k) {
        const auto atteso = attesi.find(k);
        const PostoMonomio posto =
            atteso == attesi.end() ? PostoMonomio() : Termine(QString::fromUtf8(atteso->second));
        EXPECT_EQ(domanda.Posto(k), posto) << "place " << k;
    }
}

// A place read as algebra: its signed coefficient and each letter's exponent.
struct Valutato {
    long long coefficiente = 0;
    std::map<QString, int> lettere;
    bool operator==(const Valutato&) const = default;
    auto operator<=>(const Valutato&) const = default;
};

inline Valutato Valuta(const PostoMonomio& posto) {
    Valutato v;
    v.coefficiente = posto.coefficiente.toLongLong() * (posto.segno == QLatin1String("-") ? -1 : 1);
    for (int j = 1; j <= PostoMonomio::MassimoLettere; ++j) {
        const QString& lettera = posto.lettere[static_cast<std::size_t>(j)];
        if (!lettera.isEmpty()) {
            const QString& e = posto.esponenti[static_cast<std::size_t>(j)];
            EXPECT_NE(e, QStringLiteral("1"));
            EXPECT_EQ(v.lettere.count(lettera), 0u) << "letter twice";
            v.lettere[lettera] = e.isEmpty() ? 1 : e.toInt();
        }
    }
    return v;
}

inline std::multiset<Valutato> TerminiAttesi(const DomandaMonomi& domanda) {
    std::multiset<Valutato> termini;
    for (const PostoMonomio& posto : domanda.soluzione.posti) {
        if (posto.Termine()) {
            termini.insert(Valuta(posto));
        }
    }
    return termini;
}

// The letters of a place in the order shown, each one small letter, sorted.
inline void LettereOrdinate(const PostoMonomio& posto) {
    QString precedente;
    for (int j = 1; j <= PostoMonomio::MassimoLettere; ++j) {
        const QString& lettera = posto.lettere[static_cast<std::size_t>(j)];
        if (lettera.isEmpty()) {
            continue;
        }
        EXPECT_EQ(lettera.size(), 1);
        EXPECT_LT(precedente, lettera);
        precedente = lettera;
    }
}

class MonomiEsercizi : public ::testing::Test {
  protected:
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

// Many questions from a seeded source.
class MonomiEserciziMolti : public MonomiEsercizi {
  protected:
    template <typename Prova>
    void PerMolteDomande(std::int16_t tipo, int quante, Prova prova) {
        SorgenteMescolata sorgente(7919u + static_cast<unsigned>(tipo));
        for (int i = 0; i < quante; ++i) {
            const DomandaMonomi domanda = CreaProblemiMonomi(sorgente, tipo, QStringLiteral("x"));
            SCOPED_TRACE(testing::Message() << "question " << i);
            prova(domanda);
            if (HasFatalFailure() || HasNonfatalFailure()) {
                return;
            }
        }
    }
};

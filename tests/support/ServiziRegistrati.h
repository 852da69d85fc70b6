/*
 * Lets a test run code written against ServiziCiclo and then read back what it asked for. The four
 * actions append their names to one list, which fixes the order between different calls, while
 * texts and waits also land in lists of their own.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "scoring/ServiziCiclo.h"

// A stand-in for the cycle's services: records what a kind asked of them, in order.
class ServiziRegistrati : public ServiziCiclo {
  public:
    // Reading the state adds nothing to chiamate; a test prepares stato directly beforehand.
    const StatoPartita& Stato() const override { return stato; }
    void AggiornaPunteggio() override { chiamate.append(QStringLiteral("AggiornaPunteggio")); }
    void Avviso(const QString& testo) override {
        chiamate.append(QStringLiteral("Avviso"));
        avvisi.append(testo);
    }
    void Aspetta(float centesimi) override {
        chiamate.append(QStringLiteral("Aspetta"));
        attese.push_back(centesimi);
    }
    void ProssimaDomanda() override { chiamate.append(QStringLiteral("ProssimaDomanda")); }

    StatoPartita stato;
    QStringList chiamate;
    QStringList avvisi;
    std::vector<float> attese;
};

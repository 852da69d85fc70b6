#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "scoring/ServiziCiclo.h"
#include "toolkit/Casuale.h"

// A stand-in for the cycle's services: records what a kind asked of them, in order.
// The questions are drawn from its own seeded source.
class ServiziRegistrati : public ServiziCiclo {
  public:
    const StatoPartita& Stato() const override { return stato; }
    SorgenteCasuale& Casuale() override { return casuale; }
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
    SorgenteMescolata casuale;
    QStringList chiamate;
    QStringList avvisi;
    std::vector<float> attese;
};

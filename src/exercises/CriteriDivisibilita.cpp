#include "exercises/CriteriDivisibilita.h"

#include <QStringList>

#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Numeri.h"

namespace {

const QString Si = QStringLiteral("S");

int Fattore(SorgenteCasuale& sorgente) {
    switch (U(sorgente, 4) + 1) {
        case 1:
            return 22;
        case 2:
            return 99;
        case 3:
            return 20;
        default:
            return 1;
    }
}

}  // namespace

DomandaCriteri CreaProblemiCriteridiDivisibilita(SorgenteCasuale& sorgente) {
    DomandaCriteri domanda;
    domanda.fattore = Fattore(sorgente);
    // Every number kept has at least one of 2, 5 and 11 among its divisors; with the
    // factor 1 the odd numbers without 5 or 11 are drawn again. The upper bound is
    // never reached by the factors there are.
    int& n = domanda.numero;
    do {
        n = domanda.fattore * (U(sorgente, 1000) + 1);
    } while ((n % 2 != 0 && n % 5 != 0 && n % 11 != 0) || n > 99998);

    QStringList divisori;
    for (std::size_t i = 0; i < DivisoriCriteri.size(); ++i) {
        if (n % DivisoriCriteri[i] == 0) {
            domanda.attesi[i] = Si;
            divisori.append(QString::number(DivisoriCriteri[i]));
        }
    }
    domanda.testoNumero = TestoMigliaia(n);
    domanda.soluzione = QStringLiteral("Il numero ") + domanda.testoNumero +
                        QStringLiteral(" è divisibile per: ") + divisori.join(QStringLiteral(", "));
    domanda.avviso = QStringLiteral("Per quali numeri è divisibile: ") + TestoIntero(n);
    return domanda;
}

QString LetturaCriteri(const DomandaCriteri& domanda) {
    // Grouped, "1.980" could be heard as a decimal.
    return LetturaNumero(domanda.numero);
}

EsitoCriteri VerificaCriteri(const DomandaCriteri& domanda,
                             const std::array<bool, NumeroCriteri>& spunte) {
    EsitoCriteri esito;
    for (std::size_t i = 0; i < spunte.size(); ++i) {
        const bool divisore = domanda.attesi[i] == Si;
        if (spunte[i]) {
            esito.colori[i] = divisore ? ColoreCriterio::Verde : ColoreCriterio::Rosso;
        } else {
            esito.colori[i] = divisore ? ColoreCriterio::Rosso : ColoreCriterio::Invariato;
        }
    }
    const auto confronto = ConfrontaSpunte(domanda.attesi, spunte);
    esito.errori = confronto.errori;
    esito.evidenziati = confronto.daSegnare;
    esito.esito = Esito::Giudica(esito.errori == 0);
    return esito;
}

QString LetturaSoluzioneCriteri(const DomandaCriteri& domanda) {
    QStringList divisori;
    for (std::size_t i = 0; i < DivisoriCriteri.size(); ++i) {
        if (domanda.attesi[i] == Si) {
            divisori.append(QString::number(DivisoriCriteri[i]));
        }
    }
    if (divisori.isEmpty()) {
        return QStringLiteral("Il numero non è divisibile per nessuno di questi numeri.");
    }
    return QStringLiteral("Il numero è divisibile per ") + LetturaElenco(divisori) +
           QLatin1Char('.');
}

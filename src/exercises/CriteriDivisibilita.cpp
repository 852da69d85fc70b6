/*
 * Draws a divisibility question, judges the pupil's ticks and offers both to the exercise
 * registry. A question is fixed by its factor and its number: Criteri derives the expected ticks
 * and the texts from them, so a drawn question and one read back by Leggi are built the same way.
 * The expected ticks and DivisoriCriteri share their positions, and checking, colouring and
 * reading aloud all rely on it.
 */
#include "exercises/CriteriDivisibilita.h"

#include <QStringList>

#include "exercises/SoluzioneCriteriDivisibilita.h"
#include "scoring/Riepilogo.h"
#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Numeri.h"

namespace {

// The mark of an expected tick. Code that fills or reads attesi has to use this same text.
const QString Si = QStringLiteral("S");

// Leggi accepts just these four factors, so a new one has to be added there too.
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

namespace {

// Every number kept has at least one of 2, 5 and 11 among its divisors; the upper bound
// is never reached by the factors there are.
bool DaEstrarreDiNuovo(int numero) {
    // Only the factor 1 can fail the first part: 20 and 22 are even and 99 is a multiple of 11.
    // The largest product is 99 · 1000 = 99000, below the bound.
    return (numero % 2 != 0 && numero % 5 != 0 && numero % 11 != 0) || numero > 99998;
}

// The question of the factor and the number: the ticks it asks for and its texts.
DomandaCriteri Criteri(int fattore, int numero) {
    DomandaCriteri domanda;
    domanda.fattore = fattore;
    domanda.numero = numero;
    QStringList divisori;
    for (std::size_t i = 0; i < DivisoriCriteri.size(); ++i) {
        // 1980 leaves no remainder by 11 (11 · 180), which would be marked, but leaves 6 by 7,
        // which would not.
        if (numero % DivisoriCriteri[i] == 0) {
            domanda.attesi[i] = Si;
            divisori.append(QString::number(DivisoriCriteri[i]));
        }
    }
    domanda.testoNumero = TestoMigliaia(numero);
    domanda.soluzione = QStringLiteral("Il numero ") + domanda.testoNumero +
                        QStringLiteral(" è divisibile per: ") + divisori.join(QStringLiteral(", "));
    domanda.avviso = QStringLiteral("Per quali numeri è divisibile: ") + TestoIntero(numero);
    return domanda;
}

}  // namespace

DomandaCriteri CreaProblemiCriteridiDivisibilita(SorgenteCasuale& sorgente) {
    const int fattore = Fattore(sorgente);
    // With the factor 1 the odd numbers without 5 or 11 are drawn again.
    int numero = 0;
    // Only the number is drawn again, never the factor. With the factor 1, 21 is refused, while 33
    // is kept for its 11.
    do {
        numero = fattore * (U(sorgente, 1000) + 1);
    } while (DaEstrarreDiNuovo(numero));
    return Criteri(fattore, numero);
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
            // A divisor left unticked turns red like a wrong tick, so the pupil sees what was
            // missed. A box rightly left empty keeps its colour.
            esito.colori[i] = divisore ? ColoreCriterio::Rosso : ColoreCriterio::Invariato;
        }
    }
    const auto confronto = ConfrontaSpunte(domanda.attesi, spunte);
    esito.errori = confronto.errori;
    esito.evidenziati = confronto.daSegnare;
    // There is no partial credit: one wrong or missing tick makes the whole answer wrong.
    esito.esito = Esito::Giudica(esito.errori == 0);
    return esito;
}

EsitoCriteri VerificaCriteri(const DomandaCriteri& domanda, const RispostaAlunno& risposta) {
    std::array<bool, NumeroCriteri> spunte{};
    for (std::size_t i = 0; i < spunte.size(); ++i) {
        // An answer with fewer ticks than boxes reads as not ticked for the rest, instead of
        // running past the end of the list.
        spunte[i] = risposta.spunte.value(static_cast<qsizetype>(i), false);
    }
    return VerificaCriteri(domanda, spunte);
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

std::array<QString, NumeroCriteri> NomiDivisori() {
    std::array<QString, NumeroCriteri> nomi;
    for (std::size_t i = 0; i < NumeroCriteri; ++i) {
        nomi[i] = QString::number(DivisoriCriteri[i]);
    }
    return nomi;
}

// The unnamed int plays no part in the draw.
DomandaCriteri RegistroCriteriDivisibilita::Estrai(int, SorgenteCasuale& casuale) {
    return CreaProblemiCriteridiDivisibilita(casuale);
}

// Two numbers are enough, since Leggi rebuilds the ticks and the texts through Criteri.
QJsonObject RegistroCriteriDivisibilita::Numeri(const DomandaCriteri& domanda) {
    return {{QStringLiteral("fattore"), domanda.fattore},
            {QStringLiteral("numero"), domanda.numero}};
}

DomandaCriteri RegistroCriteriDivisibilita::Leggi(int, LettoreNumeri& lettore) {
    // The factor is read and checked first because the number is then divided by it. For 20 and
    // 1980 the remainder is 0 and 1980 / 20 = 99 is within 1000, so the pair is accepted.
    const int fattore = lettore.Intero("fattore", 1, 99);
    lettore.Esigi(fattore == 1 || fattore == 20 || fattore == 22 || fattore == 99,
                  QStringLiteral("il fattore %1 non è 1, 20, 22 o 99").arg(fattore));
    const int numero = lettore.Intero("numero", 1, 99000);
    lettore.Esigi(
        numero % fattore == 0 && numero / fattore <= 1000,
        QStringLiteral("%1 non è %2 volte un numero da 1 a 1000").arg(numero).arg(fattore));
    // The same test as in the draw, so a number that could not have been drawn is not accepted
    // here either.
    lettore.Esigi(!DaEstrarreDiNuovo(numero),
                  QStringLiteral("%1 non è divisibile né per 2, né per 5, né per 11").arg(numero));
    return Criteri(fattore, numero);
}

TestoMatematico RegistroCriteriDivisibilita::TestoDomanda(const DomandaCriteri& domanda) {
    return {domanda.testoNumero, domanda.testoNumero, LetturaCriteri(domanda)};
}

TestoMatematico RegistroCriteriDivisibilita::TestoRisposta(const DomandaCriteri& domanda) {
    const QString divisori = ElencoSpunte(NomiDivisori(), SpunteAttese(domanda.attesi));
    return {divisori, divisori, LetturaSoluzioneCriteri(domanda)};
}

RispostaAlunno RegistroCriteriDivisibilita::Giusta(const DomandaCriteri& domanda) {
    const std::array<bool, NumeroCriteri> spunte = SpunteAttese(domanda.attesi);
    // The answer consists of ticks alone; its first member stays empty.
    return {{}, QList<bool>(spunte.begin(), spunte.end())};
}

Esito RegistroCriteriDivisibilita::Verifica(const DomandaCriteri& domanda,
                                            const RispostaAlunno& risposta) {
    // The colours and the error count are dropped here, as the registry asks only for the verdict.
    return VerificaCriteri(domanda, risposta).esito;
}

Soluzione RegistroCriteriDivisibilita::Svolgimento(const DomandaCriteri& domanda) {
    return SoluzioneCriteri(domanda);
}

// constinit makes the compiler insist on constant initialisation, so the table is ready before any
// code that runs at start-up uses it.
constinit const ServiziTipo ServiziCriteriDivisibilita =
    RegistroDi<RegistroCriteriDivisibilita>::Servizi();

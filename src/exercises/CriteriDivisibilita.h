#pragma once

#include <QString>
#include <array>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Esito.h"

class SorgenteCasuale;

// The divisibility criteria: a whole number from 2 to 99000 and the eight divisors
// 2, 3, 4, 5, 9, 10, 11 and 25; the pupil ticks exactly those that divide it.

constexpr int NumeroCriteri = 8;
// The divisor of each box, in box order.
constexpr std::array<int, NumeroCriteri> DivisoriCriteri = {2, 3, 4, 5, 9, 10, 11, 25};
// The divisors as the boxes and the summary name them: "2", "3", ... "25".
std::array<QString, NumeroCriteri> NomiDivisori();

struct DomandaCriteri {
    int fattore = 1;  // 22, 99, 20 or 1: the number is a multiple of it
    int numero = 0;
    // The expected tick of each box: "S" when its divisor divides the number.
    std::array<QString, NumeroCriteri> attesi;
    // The number grouped by thousands, as its box shows it.
    QString testoNumero;
    // "Il numero 1.980 è divisibile per: 2, 3, 4, 5, 9, 10, 11"
    QString soluzione;
    // The question in the notice band, with the number in plain digits.
    QString avviso;

    bool operator==(const DomandaCriteri&) const = default;
};

// A new question.
DomandaCriteri CreaProblemiCriteridiDivisibilita(SorgenteCasuale& sorgente);

// The number as a screen reader reads it, in plain digits: "1980".
QString LetturaCriteri(const DomandaCriteri& domanda);

// The text colour of a box after the check.
enum class ColoreCriterio {
    Invariato,  // not ticked and not a divisor
    Verde,      // a divisor, ticked
    Rosso,      // ticked but not a divisor, or a divisor left empty
};

struct EsitoCriteri {
    Esito esito;
    int errori = 0;
    std::array<ColoreCriterio, NumeroCriteri> colori{};
    // The highlights around every true divisor, shown when anything was wrong.
    std::array<bool, NumeroCriteri> evidenziati{};
};

// The check of the ticks; whatever the boxes show is judged.
EsitoCriteri VerificaCriteri(const DomandaCriteri& domanda,
                             const std::array<bool, NumeroCriteri>& spunte);
// The same check of the boxes in the order of their divisors; a box the answer leaves
// out is not ticked.
EsitoCriteri VerificaCriteri(const DomandaCriteri& domanda, const RispostaAlunno& risposta);

// The right divisors as a wrong verdict reads them out: "Il numero è divisibile per 2, 3
// e 11."; a number that none of them divides says so.
QString LetturaSoluzioneCriteri(const DomandaCriteri& domanda);

// A question of the divisibility criteria as a record: the factor drawn and the number,
// a multiple of it: {"fattore": 99, "numero": 1980}.
struct RegistroCriteriDivisibilita {
    using Domanda = DomandaCriteri;
    static constexpr TipoEsercizio Tipo = TipoEsercizio::CriteriDivisibilita;
    static constexpr int Sottotipi[] = {0};

    static DomandaCriteri Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaCriteri& domanda);
    static DomandaCriteri Leggi(int sottotipo, LettoreNumeri& lettore);
    // The number grouped by thousands, as its box shows it ("1.980"); the true
    // divisors, "2, 3, 4, 5, 9, 10, 11".
    static TestoMatematico TestoDomanda(const DomandaCriteri& domanda);
    static TestoMatematico TestoRisposta(const DomandaCriteri& domanda);
    // The ticks of the boxes in the order of their divisors, 2, 3, 4, 5, 9, 10, 11, 25.
    static RispostaAlunno Giusta(const DomandaCriteri& domanda);
    static Esito Verifica(const DomandaCriteri& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaCriteri& domanda);
    static SpazioRisposta Spazio(int) {
        const std::array<QString, NumeroCriteri> nomi = NomiDivisori();
        return {FormaRisposta::Spunte, QStringList(nomi.begin(), nomi.end())};
    }
};
extern const ServiziTipo ServiziCriteriDivisibilita;

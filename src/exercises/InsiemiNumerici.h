#pragma once

#include <QString>
#include <array>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Esito.h"

class SorgenteCasuale;

// Membership of a number in the sets N, Z and Q: a natural number, a whole number
// that may be negative, or a fraction that is not a whole number. The pupil ticks
// every set the number belongs to.

// The boxes N, Z and Q, in this order.
constexpr int NumeroInsiemi = 3;

struct DomandaInsiemi {
    int tipo = 1;  // 1 natural, 2 whole, 3 and 4 fraction
    // The number: numeratore / denominatore, with denominatore 1 for types 1 and 2.
    int numeratore = 0;
    int denominatore = 1;
    // The number as its box shows it: one line for a whole number, three for a
    // fraction (numerator, bar, denominator), separated by "\n".
    QString testo;
    // The expected tick of each box: "S" when the number belongs to the set.
    std::array<QString, NumeroInsiemi> attesi;

    bool operator==(const DomandaInsiemi&) const = default;
};

// A new question.
DomandaInsiemi CreaProblemiInsiemiAppartenenza(SorgenteCasuale& sorgente);

// A whole number as a conversion with a sign position writes it: a blank before 0
// and positive numbers, the minus sign before negative ones; never grouped.
QString TestoConSegno(int numero);

// The number as a screen reader reads it: "12", "meno 7", "meno 7 terzi".
QString LetturaInsiemi(const DomandaInsiemi& domanda);

struct EsitoInsiemi {
    Esito esito;
    int errori = 0;  // boxes ticked against their tag, or left empty against it
    // The frames around the right sets, shown when anything was wrong.
    std::array<bool, NumeroInsiemi> cornici{};
};

// The check of the ticks; no tick at all is a missing answer.
EsitoInsiemi VerificaInsiemi(const DomandaInsiemi& domanda,
                             const std::array<bool, NumeroInsiemi>& spunte);
// The same check of the boxes N, Z and Q in this order; a box the answer leaves out is
// not ticked.
EsitoInsiemi VerificaInsiemi(const DomandaInsiemi& domanda, const RispostaAlunno& risposta);

// The right sets as a wrong verdict reads them out: "Il numero appartiene a Z e a Q."
QString LetturaSoluzioneInsiemi(const DomandaInsiemi& domanda);

// A question of the number sets as a record: its type and the number, a whole number
// {"tipo": 2, "numero": -42} or a fraction {"tipo": 3, "numeratore": -7, "denominatore": 3}.
struct RegistroInsiemiNumerici {
    using Domanda = DomandaInsiemi;
    static constexpr TipoEsercizio Tipo = TipoEsercizio::InsiemiNumerici;
    static constexpr int Sottotipi[] = {0};

    static DomandaInsiemi Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaInsiemi& domanda);
    static DomandaInsiemi Leggi(int sottotipo, LettoreNumeri& lettore);
    // The number as its box shows it and as a book writes it ("\u22127/3"); the right
    // sets, "Z, Q".
    static TestoMatematico TestoDomanda(const DomandaInsiemi& domanda);
    static TestoMatematico TestoRisposta(const DomandaInsiemi& domanda);
    // The ticks of the boxes N, Z and Q, in this order.
    static RispostaAlunno Giusta(const DomandaInsiemi& domanda);
    static Esito Verifica(const DomandaInsiemi& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaInsiemi& domanda);
    static SpazioRisposta Spazio(int) {
        return {FormaRisposta::Spunte,
                {QStringLiteral("N"), QStringLiteral("Z"), QStringLiteral("Q")}};
    }
};
extern const ServiziTipo ServiziInsiemiNumerici;

#pragma once

#include <QString>
#include <array>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Esito.h"

class SorgenteCasuale;

// The properties of powers: an expression of two or three powers of natural
// numbers, to be written as one power. The basic level has five patterns with one
// operation; the advanced level adds five with two operations and parentheses.

// One power of the expression as the panel shows it; an empty base leaves its
// place hidden.
struct PotenzaMostrata {
    QString base;
    QString esponente;

    bool operator==(const PotenzaMostrata&) const = default;
};

struct DomandaPotenze {
    int schema = 0;  // 1..10
    // The values the pattern used; in pattern 5, a is the product c x b.
    int a = 0, b = 0, m = 0, n = 0, p = 0;

    // Places 1..3 of the expression, from left to right; element 0 is unused.
    std::array<PotenzaMostrata, 4> posti;
    // The exponent outside the closing parenthesis, as in (a^m)^n.
    QString esponenteEsterno;
    // The operators between places 1 and 2 and between 2 and 3; empty: none.
    std::array<QString, 3> operatori;
    // Parentheses 1..6: 1, 3 and 5 open before places 1, 2 and 3; 4 and 6 close
    // after places 2 and 3 (2 is never used).
    std::array<bool, 7> parentesi{};

    // The result as one power, in plain digits.
    QString baseAttesa;
    QString esponenteAttesa;

    bool operator==(const DomandaPotenze&) const = default;
};

// A new question of the level; "x" is written as segnoPer.
DomandaPotenze CreaProblemiProprietaPotenze(SorgenteCasuale& sorgente, bool avanzate,
                                            const QString& segnoPer);

// The question of the pattern with the values it keeps (a drawn one's a, b, m, n, p):
// what it shows and the power it expects, as the generator writes them.
DomandaPotenze DomandaPotenzeDa(int schema, int a, int b, int m, int n, int p,
                                const QString& segnoPer);

// The two levels the menu chooses.
enum class LivelloPotenze { Base, Avanzato };

// The exponent of the correct result as the panel raises it beside the base: three
// blanks before it clear a two-digit base.
QString EsponenteDelRisultato(const DomandaPotenze& domanda);

// The expression as a screen reader reads it: "2 all'ottava per 2 alla settima,
// tutto diviso 2 al quadrato".
QString LetturaPotenze(const DomandaPotenze& domanda);

// The check of what the pupil typed for the base and the exponent of the result.
Esito VerificaPotenze(const DomandaPotenze& domanda, const QString& base, const QString& esponente);

// The right result as a wrong verdict reads it out: "Il risultato giusto è 3 elevato
// alla 11."
QString LetturaSoluzionePotenze(const DomandaPotenze& domanda);

// A question on the powers as a record: the level is the sub-kind, the numbers are the
// pattern and the values a, b, m, n and p the generator kept.
struct RegistroPotenze {
    using Domanda = DomandaPotenze;
    static constexpr TipoEsercizio Tipo = TipoEsercizio::ProprietaPotenze;
    static constexpr int Sottotipi[] = {static_cast<int>(LivelloPotenze::Base),
                                        static_cast<int>(LivelloPotenze::Avanzato)};
    // The multiplication sign of a record's question: the one the program writes.
    static constexpr const char* SegnoPer = "x";

    static DomandaPotenze Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaPotenze& domanda);
    // Refuses what the pattern's draw could not give: values out of its ranges, and the
    // equal bases and exponents, or the order of the exponents, it draws again for.
    static DomandaPotenze Leggi(int sottotipo, LettoreNumeri& lettore);
    // "2⁵ x (6² : 3²)" on screen, "2<sup>5</sup> · (6<sup>2</sup> : 3<sup>2</sup>)" on
    // paper; the result as one power.
    static TestoMatematico TestoDomanda(const DomandaPotenze& domanda);
    static TestoMatematico TestoRisposta(const DomandaPotenze& domanda);
    // The fields txtBase(0) and txtEsp(0): the base, then the exponent.
    static RispostaAlunno Giusta(const DomandaPotenze& domanda);
    static Esito Verifica(const DomandaPotenze& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaPotenze& domanda);
    static SpazioRisposta Spazio(int) { return {FormaRisposta::Potenza, {}}; }
};
extern const ServiziTipo ServiziPotenze;

#pragma once

#include <QString>
#include <array>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Esito.h"
#include "toolkit/Frazioni.h"

class SorgenteCasuale;

// Calculation with signed fractions: an expression of one, two or three fractions,
// to be written as one signed fraction in lowest terms. Seven types of question:
//   1 ( s3 F3 )^e              power of a fraction, e = 0..3
//   2 ( s2 F2 s3 F3 )          sum of two fractions
//   3 ( s2 F2 s3 F3 )^S        power of a sum, S = 0, 2 or 3
//   4 ( s1 F1 s2 F2 s3 F3 )    sum of three fractions
//   5 s1 F1 - ( s2 F2 s3 F3 )  a fraction minus a sum
//   6 ( s2 F2 ) x ( s3 F3 )    product
//   7 ( s2 F2 ) : ( s3 F3 )    quotient
// F1, F2 and F3 are named after the three places of the expression, from left to right.

// One place of the expression as the panel shows it: the fraction's terms (both
// positive) and the sign written in front of it. An empty numerator leaves the place
// hidden, an empty sign leaves its sign hidden.
struct PostoFrazione {
    QString segno;
    QString numeratore;
    QString denominatore;

    bool operator==(const PostoFrazione&) const = default;
};

struct DomandaFrazioni {
    int tipo = 0;  // 1..7

    // The operands as drawn, with positive terms, and the sign of each; element 0
    // is unused, places the type leaves empty stay (0, 0).
    std::array<Frazione, 4> operandi{};
    std::array<float, 4> segni{};
    int esponente = 0;   // e of type 1, S of type 3
    Frazione risultato;  // in lowest terms, the sign on the numerator

    // Places 1..3 of the expression.
    std::array<PostoFrazione, 4> posti;
    // The signs or operators between places 1 and 2 and between places 2 and 3;
    // empty: hidden.
    std::array<QString, 3> operatori;
    // The tall parentheses by their number: 1 opens before place 1, 3 before place 2,
    // 4 closes after place 2, 5 opens before place 3, 6 closes after place 3
    // (2 is never used).
    std::array<bool, 7> parentesi{};
    // The exponent raised after the last closing parenthesis; empty: hidden.
    QString esponenteMostrato;

    // The result in plain digits: its sign ("+" or "-"), the magnitude of its
    // numerator, its denominator. A zero result shows "+", and either sign is right.
    QString segnoAtteso;
    QString numeratoreAtteso;
    QString denominatoreAtteso;

    bool operator==(const DomandaFrazioni&) const = default;
};

// A new question of a type drawn at random; the product is written as segnoPer.
DomandaFrazioni CreaProblemiFrazioni(SorgenteCasuale& sorgente, const QString& segnoPer);

// The expression as a screen reader reads it: "meno 2 terzi, al cubo".
QString LetturaFrazioni(const DomandaFrazioni& domanda);

// The check of the sign, numerator and denominator the pupil typed, compared as texts
// with the expected ones. A fraction equal to the result but not in lowest terms is
// wrong with the reason "la frazione va ridotta ai minimi termini".
Esito VerificaFrazioni(const DomandaFrazioni& domanda, const QString& segno,
                       const QString& numeratore, const QString& denominatore);

// What one key does to the sign box, which holds "+", "-" or nothing. The code is the
// character typed, 8 for Backspace and 13 for Enter. Text pasted or dropped into the
// box goes through the same rule, character by character.
enum class EffettoSegno {
    Scarta,       // the key never reaches the box
    Svuota,       // Backspace and Enter: the box is left empty
    Sostituisce,  // "+" and "-": the sign takes the place of what the box held
};
EffettoSegno EffettoTastoSegno(int codice);

// The right result as a wrong verdict reads it out: "Il risultato giusto è meno 1 sesto."
// Zero is read as 0, whatever sign and denominator are typed with it.
QString LetturaSoluzioneFrazioni(const DomandaFrazioni& domanda);

// A question of the fractions as a record: its type, the operands of the places the
// type uses (positive terms, as drawn) with their signs, and the exponent of types 1
// and 3:
//   {"tipo": 5, "numeratori": [1, 7, 4], "denominatori": [2, 3, 2], "segni": [1, -1, 1]}
// the lists in the order of the places, from left to right.
struct RegistroFrazioni {
    using Domanda = DomandaFrazioni;
    static constexpr TipoEsercizio Tipo = TipoEsercizio::Frazioni;
    static constexpr int Sottotipi[] = {0};

    // A question of any type, the cycle of the fractions' types started at a random
    // point; the run's cycle is left where it was.
    static DomandaFrazioni Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaFrazioni& domanda);
    static DomandaFrazioni Leggi(int sottotipo, LettoreNumeri& lettore);
    // "(+5/2 - 6/3)²" on screen, "(+5/2 − 6/3)<sup>2</sup>" on paper; the result as
    // the boxes take it ("-1/6") and as a book writes it ("−1/6", "+3", "0").
    static TestoMatematico TestoDomanda(const DomandaFrazioni& domanda);
    static TestoMatematico TestoRisposta(const DomandaFrazioni& domanda);
    // The fields in the order the check takes them: the sign, the numerator, the
    // denominator.
    static RispostaAlunno Giusta(const DomandaFrazioni& domanda);
    static Esito Verifica(const DomandaFrazioni& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaFrazioni& domanda);
    static SpazioRisposta Spazio(int) { return {FormaRisposta::Frazione, {}}; }
};
extern const ServiziTipo ServiziFrazioni;

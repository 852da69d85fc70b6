#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "toolkit/Soluzione.h"

struct AddendoScritto;

// The pieces the worked solutions of the number kinds are written with. Each piece is
// written twice: as the window shows it (Qt rich text: the minus sign U+2212,
// exponents in <sup>, fractions as a/b, "·" and ":") and in the words a screen reader
// speaks. Numbers are plain digits, never grouped, so they need no locale. The titles
// of the solutions are plain text: an exponent there is a superscript character.
struct Scrittura {
    QString testo;
    QString lettura;

    // The shown texts are joined as they stand; the words with one blank, none before
    // a punctuation mark.
    Scrittura& operator+=(const Scrittura& altra);
    Passaggio Passo() const { return {testo, lettura.trimmed()}; }

    // Words shown and read alike (the shown text escaped); or shown one way and read
    // another: Frase("m.c.m.", "minimo comune multiplo").
    static Scrittura Frase(const QString& parole);
    static Scrittura Frase(const QString& mostrata, const QString& letta);

    // "12", "−3".
    static Scrittura Intero(std::int64_t numero);
    // A relative number with its sign: "+7", "−3"; 0 has none.
    static Scrittura Relativo(std::int64_t numero);
    // "−2/3", with the sign of the whole fraction in front; a denominator 1 is left out
    // ("3") unless conUno.
    static Scrittura Frazione(std::int64_t numeratore, std::int64_t denominatore,
                              bool conUno = false);
    // The same with "+" in front of a positive fraction: "+2/3".
    static Scrittura FrazioneRelativa(std::int64_t numeratore, std::int64_t denominatore,
                                      bool conUno = false);
    // The base with the exponent raised, read "base elevato alla 3"; a base that is
    // more than one number (a fraction, a term in parentheses) is read with a pause
    // before the exponent.
    static Scrittura Potenza(const Scrittura& base, std::int64_t esponente, bool pausa);
    // "(…)", read without the parentheses.
    static Scrittura TraParentesi(const Scrittura& dentro);

    static Scrittura Punto();   // the full stop that ends a step
    static Scrittura Uguale();  // " = ", "uguale"
    // "+" or "−" alone, read "più" or "meno"; Operatore with a blank on either side.
    static Scrittura Segno(int segno);
    static Scrittura Operatore(int segno);
    static Scrittura Per();     // " · ", "per"
    static Scrittura Diviso();  // " : ", "diviso"

    // "a, b e c".
    static Scrittura Elenco(const std::vector<Scrittura>& voci);
    // The items joined by Per(): "2<sup>2</sup> · 3 · 5".
    static Scrittura Prodotto(const std::vector<Scrittura>& fattori);
    // An algebraic sum: the first term with its sign, each other after "+" or "−":
    // "+15/6 − 12/6".
    static Scrittura SommaAlgebrica(const std::vector<AddendoScritto>& addendi);
    // "m.c.m.(12, 18, 30)" or "M.C.D.(17, 12)", read as "minimo comune multiplo di 12,
    // 18 e 30".
    static Scrittura Sigla(bool minimo, const std::vector<std::int64_t>& numeri);
};
Scrittura operator+(Scrittura prima, const Scrittura& dopo);

// A term of an algebraic sum: its sign (-1 or +1) and the writing of its magnitude.
struct AddendoScritto {
    int segno;
    Scrittura modulo;
};

// The exponent as superscript characters, for the titles, which are plain text: "³".
QString Apice(std::int64_t esponente);

// The rule of signs a step applies.
enum class RegolaSegni {
    Concordi,          // two numbers of the same sign
    Discordi,          // two numbers of opposite signs
    BasePositiva,      // a power of a positive base
    EsponentePari,     // a negative base raised to an even exponent
    EsponenteDispari,  // a negative base raised to an odd exponent
};
RegolaSegni RegolaDueNumeri(std::int64_t primo, std::int64_t secondo);
RegolaSegni RegolaPotenza(std::int64_t base, std::int64_t esponente);

// "Gli addendi +7 e −3 hanno segni discordi: si sottraggono i valori assoluti e si lascia
// il segno del numero con il valore assoluto maggiore", or, for two opposite numbers,
// that their sum is 0. No full stop: the caller goes on or ends the sentence.
Scrittura RegolaSomma(std::int64_t primo, std::int64_t secondo);
// "I fattori +7 e −3 hanno segni discordi: il prodotto è negativo"; of a quotient, "il
// dividendo … e il divisore …" and "il quoziente". The two numbers as written.
Scrittura RegolaProdotto(const Scrittura& primo, const Scrittura& secondo, RegolaSegni regola,
                         bool quoziente);
// "La base −3 è negativa e l'esponente 2 è pari: la potenza è positiva".
Scrittura RegolaDellaPotenza(const Scrittura& base, std::int64_t esponente, RegolaSegni regola);

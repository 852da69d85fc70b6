#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "toolkit/Soluzione.h"

// Mathematics written twice, side by side: for the eye in Qt rich text (the minus sign
// U+2212, exponents in <sup>, "·" for a product, ":" for a division, fractions as a/b with
// no blank inside) and for the ear in the words a screen reader speaks (built with
// toolkit/Lettura). A line is written piece by piece with +=; numbers are plain digits,
// never grouped, so they need no locale.
struct Scritto {
    QString testo;
    QString lettura;

    // The shown texts are joined as they stand; the words with one blank, none before a
    // punctuation mark. The words of a piece keep the blanks it is written with until
    // they are joined.
    Scritto& operator+=(const Scritto& altro);
    friend Scritto operator+(Scritto prima, const Scritto& dopo) {
        prima += dopo;
        return prima;
    }
    friend bool operator==(const Scritto&, const Scritto&) = default;

    // The line as a step of a worked solution. A step that begins with a word is a
    // sentence, and ends with a full stop when it has no mark of its own at the end.
    Passaggio Passo() const;
    // The line as a step that may be shown whole as a hint; or as a step of which only
    // the part given, the rule it begins with, may be.
    Passaggio PassoSuggerito() const { return PassoSuggerito(*this); }
    Passaggio PassoSuggerito(const Scritto& suggerimento) const;
    // The same writing read with other words: an expression the reader of Lettura.h says
    // as a whole, with its parentheses only where they count.
    Scritto LettoCome(const QString& parole) const { return {testo, parole}; }
    // The shown text as one line of plain text: exponents as raised characters (a²b³),
    // no markup.
    QString TestoSemplice() const;
    // An exponent as raised characters, for a line of plain text: "⁵", "¹²".
    static QString Apice(std::int64_t esponente);

    // Words shown (escaped) and read alike; or shown one way and read another:
    // Frase("m.c.m.", "minimo comune multiplo").
    static Scritto Frase(const QString& parole);
    static Scritto Frase(const QString& mostrate, const QString& lette);
    // Words shown in bold, read plainly.
    static Scritto Grassetto(const QString& parole);
    // Shown and not read, as a member of a chain that the words skip; read and not shown,
    // as the reason a step gives the ear.
    static Scritto Muto(const Scritto& scritto);
    static Scritto Detto(const Scritto& scritto);
    // A new line on the screen; for the ear, the blank between two words.
    static Scritto ACapo();

    // "12", "−3".
    static Scritto Intero(std::int64_t numero);
    // A relative number with its sign: "+7", "−3"; 0 has none.
    static Scritto Relativo(std::int64_t numero);
    // "−2/3", read "meno 2 terzi", with the sign of the whole fraction in front; a
    // denominator 1 is left out ("3") unless conUno.
    static Scritto Frazione(std::int64_t numeratore, std::int64_t denominatore,
                            bool conUno = false);
    // The same with "+" in front of a positive fraction: "+2/3".
    static Scritto FrazioneRelativa(std::int64_t numeratore, std::int64_t denominatore,
                                    bool conUno = false);
    // The line of a fraction between two written terms, "2<sup>3</sup>/5<sup>3</sup>", read
    // after a pause: "2 al cubo, fratto 5 al cubo"; with tutto, "…, tutto
    // fratto 12", for a numerator the listener might take for its last term alone. A term
    // that needs parentheses comes with them.
    static Scritto Fratto(const Scritto& sopra, const Scritto& sotto, bool tutto = false);
    // The base with the exponent raised, read "base al cubo" (LetturaEsponente); with
    // pausa, for a base that is more than one number (a fraction, a term in parentheses),
    // "base, al cubo".
    static Scritto Potenza(const Scritto& base, const Scritto& esponente, bool pausa = false);
    static Scritto Potenza(const Scritto& base, std::int64_t esponente, bool pausa = false);
    // "(…)", read without the parentheses.
    static Scritto TraParentesi(const Scritto& dentro);

    static Scritto Punto();   // the full stop that ends a sentence
    static Scritto Uguale();  // " = ", "uguale"
    // "+" or "−" alone, read "più" or "meno"; Operatore with a blank on either side.
    static Scritto Segno(int segno);
    static Scritto Operatore(int segno);
    static Scritto Per();     // " · ", "per"
    static Scritto Diviso();  // " : ", "diviso"
    // An operation written without its blanks, as inside an exponent: "2+1".
    static Scritto Stretto(const Scritto& operazione);

    // "a, b e c".
    static Scritto Elenco(const std::vector<Scritto>& voci);
    // The factors joined by Per(): "2<sup>2</sup> · 3 · 5".
    static Scritto Prodotto(const std::vector<Scritto>& fattori);
    // A term of an algebraic sum: its sign (-1 or +1) and the writing of its magnitude.
    struct Addendo;
    // The first term with its sign, each other after "+" or "−": "+15/6 − 12/6".
    static Scritto SommaAlgebrica(const std::vector<Addendo>& addendi);
    // The members joined by Uguale(): "7 · 8 = 56".
    static Scritto Uguaglianze(const std::vector<Scritto>& membri);
    // An abbreviation applied to its arguments, "m.c.m.(12, 18, 30)", read by its name:
    // "minimo comune multiplo di 12, 18 e 30".
    static Scritto Sigla(const QString& sigla, const QString& nome,
                         const std::vector<Scritto>& argomenti);
    // "m.c.m.(12, 18)" or "M.C.D.(17, 12)" of whole numbers, read "massimo comun divisore
    // di 17 e 12".
    static Scritto Sigla(bool minimo, const std::vector<std::int64_t>& numeri);
};

struct Scritto::Addendo {
    int segno;
    Scritto modulo;
};

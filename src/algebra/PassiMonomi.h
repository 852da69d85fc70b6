#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "algebra/EserciziMonomi.h"
#include "toolkit/Scritto.h"
#include "toolkit/Soluzione.h"

// The worked solution of a monomial question kept as mathematics: every line is words and
// chains of equal expressions, which are written and read from these values. The same values
// let the steps be checked with exact arithmetic.

// A monomial with exact values: a whole coefficient and its letters, each with its exponent.
struct TermineEsatto {
    std::int64_t coefficiente = 0;
    std::map<QString, int> lettere;

    bool operator==(const TermineEsatto&) const = default;
};

// The term of a display place: its signed coefficient and its letters ("" is exponent 1).
TermineEsatto TermineDelPosto(const PostoMonomio& posto);

// An expression of the steps: numbers, monomials, and what is done with them.
struct EspressioneMonomi {
    enum class Tipo {
        Numero,     // numero
        Monomio,    // monomio
        Somma,      // the addends in Figli(), each perhaps subtracted
        Prodotto,   // the factors in Figli()
        Quoziente,  // Figli()[0] : Figli()[1]
        Potenza,    // Figli()[0] raised to Figli()[1]
        Mcm,        // m.c.m. of Figli()
        Mcd,        // M.C.D. of Figli()
        Grado,      // the degree of monomio, with respect to lettera when there is one
    };

    Tipo tipo = Tipo::Numero;
    std::int64_t numero = 0;
    TermineEsatto monomio;
    QString lettera;
    // Numero, Monomio: a positive value is written with its "+", as a relative number.
    bool conSegno = false;
    // Monomio: a letter part alone, its coefficient 1 left unwritten.
    bool soloLettere = false;
    // Prodotto: the factors side by side, as in 2AB or (3 + 2)a²b, with no "·".
    bool accostati = false;

    static EspressioneMonomi Numero(std::int64_t valore, bool conSegno = false);
    static EspressioneMonomi Monomio(const TermineEsatto& termine, bool conSegno = false);
    // The letter part of a term; a letter alone when it is given with exponent 1.
    static EspressioneMonomi Lettere(const std::map<QString, int>& lettere);
    static EspressioneMonomi Lettera(const QString& lettera, int esponente = 1);
    // A sum of terms as a polynomial: one term stands alone, none is the number 0. In the
    // form the panel expects, the first term carries its sign.
    static EspressioneMonomi Polinomio(const std::vector<TermineEsatto>& termini,
                                       bool formaPannello = false);
    static EspressioneMonomi Somma(std::vector<EspressioneMonomi> addendi,
                                   std::vector<bool> sottratti = {});
    static EspressioneMonomi Prodotto(std::vector<EspressioneMonomi> fattori,
                                      bool accostati = false);
    static EspressioneMonomi Quoziente(EspressioneMonomi dividendo, EspressioneMonomi divisore);
    static EspressioneMonomi Potenza(EspressioneMonomi base, EspressioneMonomi esponente);
    static EspressioneMonomi Mcm(std::vector<EspressioneMonomi> argomenti);
    static EspressioneMonomi Mcd(std::vector<EspressioneMonomi> argomenti);
    static EspressioneMonomi Grado(const TermineEsatto& termine, const QString& lettera = {});

    // The operands: addends, factors, base and exponent, arguments.
    const std::vector<EspressioneMonomi>& Figli() const;
    // Somma: whether addend i is taken away ("a − (−b)").
    bool Sottratto(std::size_t i) const;

    // The same expression, written the same way.
    bool operator==(const EspressioneMonomi& altra) const;

  private:
    // Shared by the copies: a step starts from the expression the step before ended with.
    std::shared_ptr<const std::vector<EspressioneMonomi>> figli_;
    std::uint32_t sottratti_ = 0;
    static EspressioneMonomi ConFigli(Tipo tipo, std::vector<EspressioneMonomi> figli);
};

// Written for the eye and for the ear, the brackets said only where they count.
Scritto ScritturaEspressioneMonomi(const EspressioneMonomi& espressione);
// What the eye sees of it.
QString TestoEspressioneMonomi(const EspressioneMonomi& espressione);
// One line of plain text, exponents as raised digits (a²b³): for a title.
QString TestoSempliceEspressioneMonomi(const EspressioneMonomi& espressione);

// Members that are all equal, written one after the other with "=".
struct CatenaUguaglianze {
    std::vector<EspressioneMonomi> membri;
    // The members before this one are named by the words around the chain and not written:
    // "il grado è 2 + 5 + 1 = 8" holds the degree itself as its first member.
    std::size_t primoScritto = 0;
    // A name given to a value ("A = 2ab²"), not an equality of values.
    bool definizione = false;

    // Adds a member, unless it is the last one again.
    CatenaUguaglianze& Poi(EspressioneMonomi membro);
};

// One line: words and chains in the order they are written and read.
struct PassoMonomi {
    std::vector<std::variant<Scritto, CatenaUguaglianze>> pezzi;

    PassoMonomi& Dici(const QString& parole);
    // Words written one way and read another ("m.c.m." is read "minimo comune multiplo").
    PassoMonomi& Dici(const QString& testo, const QString& lettura);
    PassoMonomi& Scrivi(CatenaUguaglianze catena);
    // A single expression, such as a monomial named in a sentence.
    PassoMonomi& Scrivi(EspressioneMonomi espressione);
    // Expressions named in a sentence, as a list: "a, b e c".
    PassoMonomi& Elenca(const std::vector<EspressioneMonomi>& voci);
};

struct PassiMonomi {
    QString titolo;  // plain text
    std::vector<PassoMonomi> passi;
    // The first steps that say the rule and set the terms out, never a term of the result:
    // the hint.
    std::size_t suggerimenti = 0;
};

// The steps written and read, one line each.
Soluzione SoluzioneDaiPassi(const PassiMonomi& passi);

// Like terms gathered: each group where its first term stands, its coefficients summed in
// brackets before the common letter part ((3 + 2)a²b); a term with no like term stays as it
// is. The terms that do not cancel are the reduced polynomial, in the same order.
struct RiduzioneTermini {
    std::vector<std::vector<TermineEsatto>> gruppi;  // like terms together, in order
    EspressioneMonomi raccolti;
    std::vector<TermineEsatto> ridotti;
    bool simili = false;     // two terms at least were alike
    bool annullati = false;  // some like terms cancelled each other
};
RiduzioneTermini RiduciTermini(const std::vector<TermineEsatto>& termini);

// The line that sums like terms: the words, then the gathered terms and the reduced
// polynomial in the form the panel expects; the terms before gathering are its first member,
// named by the lines before it and not written.
PassoMonomi PassoSommaSimili(const QString& parole, const std::vector<TermineEsatto>& termini,
                             const RiduzioneTermini& riduzione);

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The mathematics of a question in the words a screen reader speaks. Numbers stay in
// digits, which the reader says in its own language; signs and operations become
// Italian words, and a fraction is read as on paper ("2 terzi").

// "più" for "+", "meno" for "-"; the empty text for anything else.
QString LetturaSegno(const QString& segno);

// The operation written between two terms: "più", "meno", "per" for any multiplication
// sign, "diviso" for ":" and "/", "e" for the comma between the items of a list;
// anything else as written.
QString LetturaOperatore(const QString& operatore);

// A whole number in digits, "meno 3" for a negative one.
QString LetturaNumero(std::int64_t numero);

// The numerator in digits and the denominator as its ordinal from 2 to 10, singular
// after 1 ("1 mezzo", "3 quarti", "7 decimi"); any other denominator after "fratto"
// ("5 fratto 12"). A negative term puts "meno" in front.
QString LetturaFrazione(std::int64_t numeratore, std::int64_t denominatore);

// A power as a book says it: the exponent by its ordinal from 1 to 20, "al quadrato",
// "al cubo", "alla quarta" .. "alla ventesima" (elided before a vowel: "all'ottava"), "alla
// prima"; any other exponent in digits or as written, "alla 21", "alla 0", "alla n".
QString AllaPotenza(const QString& esponente);
// What is said after a base raised to the exponent: AllaPotenza, with "elevato" before
// an exponent that has no ordinal ("al cubo", "elevato alla 21"); empty for no exponent.
QString LetturaEsponente(const QString& esponente);
// "2 all'ottava", "meno 4 al quadrato", "2 elevato alla 21".
QString LetturaPotenza(const QString& base, const QString& esponente);

// "12, 18 e 30".
QString LetturaElenco(const QStringList& voci);

// The words joined by one blank, the empty ones left out.
QString Parole(const QStringList& parole);

// The sentence a wrong verdict adds for the ear: "Il risultato giusto è 3 all'undicesima."
QString FraseRisultatoGiusto(const QString& lettura);

// An expression read from left to right: terms, the operations between them and groups
// in parentheses one level deep, a group perhaps raised to a power. A listener cannot
// see the parentheses, so they are said only where they change the meaning:
//   a group that is the whole expression, or holds one term, needs none:
//     "più 5 mezzi meno 2 terzi", "7 più meno 3";
//   its power follows a pause, with "tutto" when the group is more than one plain
//   number or fraction: "meno 2 terzi, al cubo", "2 all'ottava, tutto al cubo";
//   a group of several terms that opens the expression ends with "tutto" before what
//   follows: "2 all'ottava per 2 alla settima, tutto diviso 2 al quadrato";
//   one that closes it starts with "tra parentesi": "più 1 mezzo meno, tra parentesi,
//   meno 2 terzi più 3 quarti";
//   any other is said as "aperta parentesi ... chiusa parentesi".
class LetturaEspressione {
  public:
    // A term already in words; composto when it is itself a power or a product of
    // several factors (a power, a monomial with letters).
    void Termine(const QString& parole, bool composto = false);
    // The operation as written: "+", "x", ":", ",".
    void Operatore(const QString& operatore);
    void Apri();
    // Closes the group, raised to the exponent when there is one.
    void Chiudi(const QString& esponente = QString());

    QString Testo() const;

  private:
    struct Pezzo {
        enum Tipo { Termine, Operatore, Apri, Chiudi } tipo;
        QString testo;  // the words of a term or an operation, the exponent of a group
        bool composto = false;
    };
    std::vector<Pezzo> pezzi_;
};

// An expression laid out on three places, as the powers and the fractions write it:
// parentheses 1, 3 and 5 open before places 1, 2 and 3, parentheses 4 and 6 close
// after places 2 and 3 (the last raised to esponenteFinale, when there is one), and
// operatori[k] stands between places k and k + 1. termine(lettura, k) adds the term
// of place k, if the place holds one.
template <typename Termine>
QString LetturaTrePosti(const std::array<bool, 7>& parentesi,
                        const std::array<QString, 3>& operatori, const QString& esponenteFinale,
                        Termine termine) {
    constexpr std::array<std::size_t, 4> apre = {0, 1, 3, 5};
    constexpr std::array<std::size_t, 4> chiude = {0, 0, 4, 6};
    LetturaEspressione lettura;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (parentesi[apre[k]]) {
            lettura.Apri();
        }
        termine(lettura, k);
        if (chiude[k] && parentesi[chiude[k]]) {
            lettura.Chiudi(k == 3 ? esponenteFinale : QString());
        }
        if (k < 3) {
            lettura.Operatore(operatori[k]);
        }
    }
    return lettura.Testo();
}

/*
 * Checks the worked steps of the monomial and polynomial exercises, first by arithmetic and then
 * word by word. A small exact calculator turns expressions and question records into sorted
 * polynomials. ProvaUguaglianze uses it to compare the members of each equality chain with one
 * another, and the last result with the value worked out from the record. ProvaScrittura then
 * compares the written and spoken lines with those same steps. The scripted examples fix complete
 * titles and lines, and the closing tests cover a question without a sub-kind and the lines added
 * for a wrong answer. Polynomials compare with plain == because the arithmetic helpers return them
 * through Pulito, which gives equal values one form.
 */
#include "algebra/SoluzioneDomandaMonomi.h"
#include "algebra/SvolgimentoMonomi.h"
#include "algebra/SvolgimentoPolinomi.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstdlib>
#include <map>
#include <numeric>
#include <variant>

// The test helpers name a function Soluzione, after the expected answer they build.
#include "DomandePerTest.h"

namespace {

using E = EspressioneMonomi;

// ---- The steps' values, computed here on their own ----

// A polynomial as its terms: the exponents of the letters a..z and A..Z (0: no such letter)
// with the coefficient, sorted by the letters, each letter part once, none with coefficient 0.
using Lettere = std::array<std::int8_t, 52>;
using ValoreEsatto = std::vector<std::pair<Lettere, long long>>;

// Gives a letter its place in the exponent table: 'c' goes to 2 and 'B' to 27. Only the first
// character is read, so the string must not be empty and must begin with an unaccented Latin
// letter; another character could give an index outside the 52 places.
std::size_t Indice(const QString& lettera) {
    const char16_t c = lettera.at(0).unicode();
    // One comparison tells the two ranges apart because in Unicode the lower-case letters come
    // after the upper-case ones.
    return c >= u'a' ? c - u'a' : 26 + (c - u'A');
}

// Spreads a letter-to-exponent map over the fixed table, so that letter parts can be compared and
// sorted as arrays. A letter missing from the map and one present with exponent 0 give the same
// table, which is what makes them equal here.
Lettere DaMappa(const std::map<QString, int>& mappa) {
    Lettere lettere{};
    for (const auto& [lettera, e] : mappa) {
        // Adds to the slot instead of overwriting it, so keys that lead to the same index would
        // have their exponents summed. The cast is needed because the sum of a std::int8_t and an
        // int is an int; the total has to stay within -128 to 127.
        lettere[Indice(lettera)] = static_cast<std::int8_t>(lettere[Indice(lettera)] + e);
    }
    return lettere;
}

// The way back from DaMappa. A letter whose exponent came to 0 gets no entry, so a letter that
// cancelled in a division leaves the same map as a term that never held it.
std::map<QString, int> AMappa(const Lettere& lettere) {
    std::map<QString, int> mappa;
    for (std::size_t i = 0; i < lettere.size(); ++i) {
        if (lettere[i] != 0) {
            // Undoes Indice: place 2 becomes 'c', place 27 becomes 'A' + 1, that is 'B'.
            mappa[QChar(static_cast<char16_t>(i < 26 ? u'a' + i : u'A' + (i - 26)))] = lettere[i];
        }
    }
    return mappa;
}

// Like terms summed, the terms sorted, those that cancel left out.
ValoreEsatto Pulito(ValoreEsatto p) {
    // Sorting by letters puts like terms next to each other, and the loop below relies on that,
    // since it looks only at the last term it stored. For 2a + 3b − 2a the order becomes 3b, 2a,
    // −2a, the table of b being the smaller one; the two terms in a then meet and cancel. The
    // order among like terms is not fixed and does not matter to their sum.
    std::sort(p.begin(), p.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    ValoreEsatto r;
    for (const auto& [lettere, c] : p) {
        if (!r.empty() && r.back().first == lettere) {
            r.back().second += c;
        } else {
            r.emplace_back(lettere, c);
        }
    }
    // Zeros go out only after the merging, as a running sum can pass through 0 and leave it again,
    // as in 2 − 2 + 5. From here on the zero polynomial is the empty vector, and Intero and
    // UnTermine test for exactly that.
    std::erase_if(r, [](const auto& termine) { return termine.second == 0; });
    return r;
}

// A number is a term whose exponents are all 0. Passing through Pulito makes Costante(0) the empty
// vector, equal to a sum whose terms cancelled.
ValoreEsatto Costante(long long c) {
    return Pulito({{Lettere{}, c}});
}

// Builds a polynomial of one term, or of none: with coefficient 0 the letters disappear too, so 0a
// and 0b are the same value.
ValoreEsatto Termine(long long c, const Lettere& lettere) {
    return Pulito({{lettere, c}});
}

// Adds q to p, or subtracts it when segno is -1. The terms are just appended, and Pulito does the
// merging: 5a plus 4a with segno -1 becomes the list 5a, −4a and then a. p is taken by value
// because it is the working copy.
ValoreEsatto Piu(ValoreEsatto p, const ValoreEsatto& q, long long segno = 1) {
    for (const auto& [lettere, c] : q) {
        p.emplace_back(lettere, segno * c);
    }
    return Pulito(std::move(p));
}

// Multiplies every term of p by every term of q, adding exponents and multiplying coefficients. (a
// + b) · (a − b) first gives a², −ab, ab and −b²; Pulito then cancels the middle pair. If either
// factor is the zero polynomial the loops produce nothing, which is again zero.
ValoreEsatto Per(const ValoreEsatto& p, const ValoreEsatto& q) {
    ValoreEsatto r;
    r.reserve(p.size() * q.size());
    for (const auto& [lp, cp] : p) {
        for (const auto& [lq, cq] : q) {
            // Left without initial values because the loop that follows fills all 52 places.
            Lettere l;
            for (std::size_t i = 0; i < l.size(); ++i) {
                l[i] = static_cast<std::int8_t>(lp[i] + lq[i]);
            }
            r.emplace_back(l, cp * cq);
        }
    }
    return Pulito(std::move(r));
}

// A whole number the value must be, to stand as an exponent or a degree.
long long Intero(const ValoreEsatto& p) {
    // Zero has no terms, so it must be caught before p.begin() is read below. An exponent written
    // as 1 − 1 arrives here in this form.
    if (p.empty()) {
        return 0;
    }
    // EXPECT is used and not ASSERT because an ASSERT macro returns without a value, which a
    // function with a result cannot do. After a failure the work therefore goes on with the first
    // term's coefficient, and the test is already marked as failed.
    EXPECT_EQ(p.size(), 1u);
    EXPECT_EQ(p.begin()->first, Lettere{}) << "not a number";
    return p.begin()->second;
}

// The value as one term; a polynomial of several terms fails.
std::pair<long long, Lettere> UnTermine(const ValoreEsatto& p) {
    // Zero counts as a monomial with coefficient 0 and no letters. The callers see the coefficient
    // first in the pair, the reverse of the order inside ValoreEsatto.
    if (p.empty()) {
        return {0, {}};
    }
    EXPECT_EQ(p.size(), 1u) << "not a monomial";
    return {p.begin()->second, p.begin()->first};
}

// Raises to a whole power. From 0 upwards it multiplies repeatedly; below 0 it inverts a single
// term, which stays within whole coefficients only if the coefficient is 1 or -1. As an example,
// (−a²) to the power −3 is −a with exponent −6.
ValoreEsatto Elevato(const ValoreEsatto& base, long long n) {
    if (n < 0) {
        const auto [c, lettere] = UnTermine(base);
        EXPECT_TRUE(c == 1 || c == -1) << "a negative power of a coefficient";
        Lettere inverse;
        for (std::size_t i = 0; i < lettere.size(); ++i) {
            inverse[i] = static_cast<std::int8_t>(lettere[i] * n);
        }
        // The sign of a negative power: an even exponent gives 1, an odd one keeps c. With c = -1
        // and n = -3, (-n) % 2 is 1 and the coefficient stays -1.
        return Termine((-n) % 2 == 0 ? 1 : c, inverse);
    }
    // Starting from 1 makes a power with exponent 0 equal to 1 without a case of its own, as the
    // steps expect when they write b^0 = 1.
    ValoreEsatto r = Costante(1);
    for (long long i = 0; i < n; ++i) {
        r = Per(r, base);
    }
    return r;
}

// Divides a polynomial by one monomial, term by term: coefficients are divided and exponents
// subtracted. For 12a³b²z⁸ : (−2ab²z³) the coefficient is −6 and the exponents are 2, 0 and 5, so
// b is gone. An exponent may also come out negative; that is not refused here.
ValoreEsatto Diviso(const ValoreEsatto& dividendo, const ValoreEsatto& divisore) {
    const auto [c, lettere] = UnTermine(divisore);
    EXPECT_NE(c, 0);
    // The EXPECT above records the failure but does not stop the function, so this return keeps
    // the remainder and the division below from running with a zero divisor.
    if (c == 0) {
        return {};
    }
    ValoreEsatto r;
    for (const auto& [l, cd] : dividendo) {
        // The remainder must be 0 since coefficients are whole numbers here. If it is not, the
        // test fails and the quotient below is cut towards zero.
        EXPECT_EQ(cd % c, 0) << "a quotient that is not whole";
        Lettere q = l;
        for (std::size_t i = 0; i < q.size(); ++i) {
            q[i] = static_cast<std::int8_t>(q[i] - lettere[i]);
        }
        r.emplace_back(q, cd / c);
    }
    return Pulito(r);
}

// m.c.m. or M.C.D. of monomials: of the coefficients without sign, each letter with the
// largest or the smallest exponent (a letter missing from one has exponent 0 there).
ValoreEsatto MinimoOMassimo(const std::vector<ValoreEsatto>& argomenti, bool minimo) {
    // Each starting value leaves the first coefficient unchanged: lcm(1, 4) is 4 and gcd(0, 4) is
    // 4. With 6 as the next argument the results are 12 and 2.
    long long c = minimo ? 1 : 0;
    Lettere r{};
    for (std::size_t k = 0; k < argomenti.size(); ++k) {
        const auto [ca, lettere] = UnTermine(argomenti[k]);
        c = minimo ? std::lcm(c, std::llabs(ca)) : std::gcd(c, std::llabs(ca));
        for (std::size_t i = 0; i < r.size(); ++i) {
            // The first monomial sets the exponents directly. Comparing it with the zeros in r
            // would make every smallest exponent 0 at most, and the M.C.D. would lose its letters.
            // For −4ab²y³ and 6b⁴yz² the largest exponents give ab⁴y³z² and the smallest give b²y.
            r[i] = k == 0   ? lettere[i]
                   : minimo ? std::max(r[i], lettere[i])
                            : std::min(r[i], lettere[i]);
        }
    }
    // The coefficient is positive because the signs were removed before lcm and gcd: −4 and 6 give
    // +12, not −12.
    return Termine(c, r);
}

// Evaluates an expression tree from the leaves up. Details of writing such as conSegno and
// soloLettere are not read, so members that differ only in them have the same value;
// FormaDelPannello looks at those flags separately.
ValoreEsatto Calcola(const E& e) {
    switch (e.tipo) {
        case E::Tipo::Numero:
            return Costante(e.numero);
        case E::Tipo::Monomio:
            return Termine(e.monomio.coefficiente, DaMappa(e.monomio.lettere));
        case E::Tipo::Somma: {
            // The empty polynomial is zero, the right start for a sum. The sign of each child
            // comes from Sottratto: in 5 − 4 the second child is evaluated as 4 and subtracted.
            ValoreEsatto r;
            for (std::size_t i = 0; i < e.Figli().size(); ++i) {
                r = Piu(r, Calcola(e.Figli()[i]), e.Sottratto(i) ? -1 : 1);
            }
            return r;
        }
        case E::Tipo::Prodotto: {
            // A product has to start from 1, because an empty polynomial is zero and would wipe
            // out every factor.
            ValoreEsatto r = Costante(1);
            for (const E& fattore : e.Figli()) {
                r = Per(r, Calcola(fattore));
            }
            return r;
        }
        case E::Tipo::Quoziente:
            return Diviso(Calcola(e.Figli().at(0)), Calcola(e.Figli().at(1)));
        case E::Tipo::Potenza:
            // The exponent is an expression too, such as the 2 · 2 in a^{2·2}, so it is evaluated
            // first and must come to a plain number. Intero reports a failure if letters are left
            // in it.
            return Elevato(Calcola(e.Figli().at(0)), Intero(Calcola(e.Figli().at(1))));
        case E::Tipo::Mcm:
        case E::Tipo::Mcd: {
            // The arguments are evaluated before they are compared, and each must come to a single
            // term, since MinimoOMassimo reads them through UnTermine.
            std::vector<ValoreEsatto> argomenti;
            for (const E& argomento : e.Figli()) {
                argomenti.push_back(Calcola(argomento));
            }
            return MinimoOMassimo(argomenti, e.tipo == E::Tipo::Mcm);
        }
        case E::Tipo::Grado: {
            // An empty lettera asks for the degree over all letters, otherwise only the named
            // letter counts. For 7a²y⁵z this gives 2 + 5 + 1 = 8 overall and 5 for y. The
            // coefficient plays no part.
            long long grado = 0;
            for (const auto& [lettera, esponente] : e.monomio.lettere) {
                if (e.lettera.isEmpty() || e.lettera == lettera) {
                    grado += esponente;
                }
            }
            return Costante(grado);
        }
    }
    // Reached only with a tipo outside the cases above, as each of them returns; the value is then
    // the zero polynomial.
    return {};
}

// Brings the result of Valuta into the form used for comparing. A coefficient of 0 turns into the
// zero polynomial, whatever letters came with it.
ValoreEsatto DaValutato(const Valutato& v) {
    return Termine(v.coefficiente, DaMappa(v.lettere));
}

// The value of the k-th monomial in the question, counted from 1. The products of binomials use
// places 1 and 2 for the first factor and 3 and 4 for the second.
ValoreEsatto Posto(const DomandaMonomi& d, int k) {
    return DaValutato(Valuta(d.Posto(k)));
}

// What the question asks, worked out from its record.
ValoreEsatto ValoreDellaDomanda(const DomandaMonomi& d) {
    using namespace SottotipoMonomi;
    // Works from the question's own monomials and never looks at the steps, so a chain of true
    // equalities about the wrong expression is still caught. A sub-kind not listed here gives the
    // zero polynomial.
    switch (d.TipoMonomio) {
        case Somma: {
            // The four places are added with their own signs, so no separate subtraction is
            // needed: 5, −4 in a²b³ and 2, 5 in x⁴y⁵ give a²b³ + 7x⁴y⁵.
            ValoreEsatto r;
            for (int k = 1; k <= 4; ++k) {
                r = Piu(r, Posto(d, k));
            }
            return r;
        }
        case GradoRelativo:
        case GradoAssoluto: {
            // Both degree questions read place 1 alone. The relative one counts just letteraGrado,
            // and a letter the monomial does not hold leaves the degree at 0.
            long long grado = 0;
            for (const auto& [lettera, e] : Valuta(d.Posto(1)).lettere) {
                if (d.TipoMonomio == GradoAssoluto || lettera == d.letteraGrado) {
                    grado += e;
                }
            }
            return Costante(grado);
        }
        case Potenza:
            // The exponent is kept as text. toInt gives 0 for text that is not a number, and the
            // expected value would then be 1.
            return Elevato(Posto(d, 1), d.esponenteParentesi1.toInt());
        case Divisione:
            return Diviso(Posto(d, 1), Posto(d, 2));
        case Prodotto:
            return Per(Posto(d, 1), Posto(d, 2));
        case McmMonomi:
        case McdMonomi:
            return MinimoOMassimo({Posto(d, 1), Posto(d, 2)}, d.TipoMonomio == McmMonomi);
        case ProdottoPolinomi:
        case ProdottiNotevoli:
            // The notable products are multiplied out in full here, without the formula A² − B²
            // that their steps use, so the two routes check each other. For (2ab² − 3yz) · (2ab² +
            // 3yz) the mixed products cancel and 4a²b⁴ − 9y²z² is left.
            return Per(Piu(Posto(d, 1), Posto(d, 2)), Piu(Posto(d, 3), Posto(d, 4)));
        case Quadrato:
            // A square or a cube has one binomial, so only places 1 and 2 are read, and Elevato
            // multiplies it by itself without using the formula for the square or the cube.
            return Elevato(Piu(Posto(d, 1), Posto(d, 2)), 2);
        case Cubo:
            return Elevato(Piu(Posto(d, 1), Posto(d, 2)), 3);
    }
    return {};
}

// Picks the builder of the steps by sub-kind: 2 (product of binomials), 6 (sum by difference), 9
// (square) and 12 (cube) are polynomial questions, the rest go to the monomial builder. A new
// polynomial sub-kind has to be added to this condition too, or its questions would be sent to the
// wrong builder.
PassiMonomi Passi(const DomandaMonomi& d) {
    const std::int16_t t = d.TipoMonomio;
    const bool polinomio = t == 2 || t == 6 || t == 9 || t == 12;
    return polinomio ? SvolgimentoPolinomi(d) : SvolgimentoMonomi(d);
}

// The result as the panel expects it: each term once, none 0, the first with its sign;
// a polynomial with no term is +0.
void FormaDelPannello(const E& risultato) {
    // A plain number must show its sign, as in +4 or +0; a negative one carries it already.
    if (risultato.tipo == E::Tipo::Numero) {
        EXPECT_TRUE(risultato.conSegno || risultato.numero < 0);
        return;
    }
    // A result with one term is not a sum, so it is wrapped in a list of one and goes through the
    // same checks as a longer one.
    const std::vector<E> termini =
        risultato.tipo == E::Tipo::Somma ? risultato.Figli() : std::vector<E>{risultato};
    // Collects the letter parts already met. insert reports false in second when one comes back,
    // which means that two like terms were left unsummed, as 2ab + 3ab would be.
    std::set<std::map<QString, int>> parti;
    for (std::size_t i = 0; i < termini.size(); ++i) {
        ASSERT_EQ(termini[i].tipo, E::Tipo::Monomio);
        EXPECT_NE(termini[i].monomio.coefficiente, 0);
        EXPECT_FALSE(termini[i].soloLettere);
        EXPECT_TRUE(parti.insert(termini[i].monomio.lettere).second) << "like terms left";
        // Only the first term needs an explicit sign, as in +a²b³ + 7x⁴y⁵; between later terms the
        // sum itself writes the plus or minus.
        if (i == 0) {
            EXPECT_TRUE(termini[i].conSegno || termini[i].monomio.coefficiente < 0);
        }
    }
    // A negative term of the result must hold the minus in its coefficient and not be marked as
    // subtracted. A result built as 4a²b⁴ less 9y²z² has the right value, but it fails here.
    for (std::size_t i = 0; i < termini.size(); ++i) {
        EXPECT_FALSE(risultato.Sottratto(i));
    }
}

// Turns a value into the form TerminiAttesi uses. A multiset ignores the order of the terms, so
// the result may list them differently from the expected answer.
std::multiset<Valutato> TerminiDi(const ValoreEsatto& p) {
    std::multiset<Valutato> termini;
    for (const auto& [lettere, c] : p) {
        termini.insert({c, AMappa(lettere)});
    }
    return termini;
}

// The result the last line ends with.
const E& Risultato(const PassiMonomi& passi) {
    // Needs at least one step with at least one piece, and the last piece must be a chain with
    // members; std::get throws if it holds another type. The reference points into passi, so passi
    // must outlive its use.
    return std::get<CatenaUguaglianze>(passi.passi.back().pezzi.back()).membri.back();
}

// Every line a true equality, the last ending with the expected answer.
void ProvaUguaglianze(const DomandaMonomi& d) {
    const PassiMonomi passi = Passi(d);
    // These are ASSERTs because the code further down takes back() and front() of the same lists,
    // which must not be empty.
    ASSERT_FALSE(passi.passi.empty());
    ASSERT_FALSE(passi.titolo.isEmpty());
    for (std::size_t p = 0; p < passi.passi.size(); ++p) {
        ASSERT_FALSE(passi.passi[p].pezzi.empty()) << "step " << p;
        for (const auto& pezzo : passi.passi[p].pezzi) {
            const auto* catena = std::get_if<CatenaUguaglianze>(&pezzo);
            // Pieces that are not chains have nothing to evaluate, and a chain marked definizione
            // is not held to be an equality between its members.
            if (catena == nullptr || catena->definizione) {
                continue;
            }
            ASSERT_FALSE(catena->membri.empty());
            // Comparing each member with the first is enough, because equality carries over from
            // one member to the next. In a³ : a = a^{3−1} = a² the second and third are both
            // checked against a³ : a. Chains in the same step are not compared with each other, as
            // each letter or coefficient has its own.
            const ValoreEsatto primo = Calcola(catena->membri.front());
            for (std::size_t m = 1; m < catena->membri.size(); ++m) {
                ASSERT_EQ(Calcola(catena->membri[m]), primo)
                    << "step " << p << ", member " << m << ": "
                    << TestoEspressioneMonomi(catena->membri[m]).toStdString();
            }
        }
    }

    // get_if gives null where std::get would throw, so a last line that ends in some other piece
    // is reported as a failed check with its message.
    const auto* ultima = std::get_if<CatenaUguaglianze>(&passi.passi.back().pezzi.back());
    ASSERT_NE(ultima, nullptr) << "the last line ends with its result";
    const E& risultato = ultima->membri.back();
    const ValoreEsatto atteso = ValoreDellaDomanda(d);
    ASSERT_EQ(Calcola(risultato), atteso);
    // A degree is answered with a number, found as text in the coefficient of place 5 of the
    // solution. It is compared without a plus, so degree 8 must be stored there as "8".
    if (d.domandaGrado) {
        ASSERT_EQ(risultato.tipo, E::Tipo::Numero);
        EXPECT_EQ(QString::number(risultato.numero), d.soluzione.Posto(5).coefficiente);
    } else {
        // Calcola has already merged like terms and dropped zeros, so this comparison alone would
        // accept 2ab + 3ab for 5ab. FormaDelPannello looks at the expression as it was built and
        // refuses it.
        EXPECT_EQ(TerminiDi(Calcola(risultato)), TerminiAttesi(d));
        FormaDelPannello(risultato);
    }
}

// Every line written and read, the last ending with the result as written.
void ProvaScrittura(const DomandaMonomi& d) {
    // The steps are built here a second time as expressions, next to the finished text from the
    // same question, to have something to hold the text against.
    const PassiMonomi passi = Passi(d);
    const auto soluzione = SoluzioneDomandaMonomi(d);
    EXPECT_EQ(soluzione.titolo, passi.titolo);
    // The number of lines must match before the last line is compared with the last step;
    // otherwise the two could belong to different steps.
    ASSERT_EQ(soluzione.passaggi.size(), passi.passi.size());
    // What a speech synthesiser would spell out.
    const auto simbolo = [](QChar c) {
        // Only the reading is searched for these, since the written text needs them: raised
        // exponents are written with sup tags. Both the hyphen and the true minus are listed, so a
        // sign that was copied instead of spoken as "meno" is found in either form.
        switch (c.unicode()) {
            case u'<':
            case u'>':
            case u'&':
            case u'^':
            case u'=':
            case u'+':
            case u'-':
            case u'(':
            case u')':
            case u'\u2212':
            case u'\u00b7':
            case u'\u00b2':
            case u'\u00b3':
                return true;
            default:
                return false;
        }
    };
    for (const Passaggio& passaggio : soluzione.passaggi) {
        EXPECT_FALSE(passaggio.testo.isEmpty());
        EXPECT_FALSE(passaggio.lettura.isEmpty());
        EXPECT_TRUE(std::none_of(passaggio.lettura.begin(), passaggio.lettura.end(), simbolo))
            << passaggio.lettura.toStdString();
    }
    // A last step that is a sentence ends with its full stop.
    QString ultimo = soluzione.passaggi.back().testo;
    // Both conditions are needed. A bare equality starts with a bracket or a small letter and has
    // no full stop to remove, while the M.C.D. line starts with a capital but ends with its
    // result.
    if (ultimo.at(0).isUpper() && ultimo.endsWith(QLatin1Char('.'))) {
        ultimo.chop(1);
    }
    // Ties the text to the expression: the line must close with the written form of the very
    // member that ProvaUguaglianze compares with the expected answer.
    EXPECT_TRUE(ultimo.endsWith(TestoEspressioneMonomi(Risultato(passi)))) << ultimo.toStdString();
}

// Joins the shared fixture with a parameter, the sub-kind number, so that one test body runs for
// each of them. The parameter has the type TipoMonomio is read into in Passi.
class SvolgimentoMonomiMolti : public MonomiEserciziMolti,
                               public testing::WithParamInterface<std::int16_t> {};

}  // namespace

// The figure is ten times the one for the writing test below, because whether an equality holds
// depends on the values drawn: coefficients that cancel or letters that meet show up only in some
// questions.
TEST_P(SvolgimentoMonomiMolti, OgniPassaggioEUnUguaglianzaVeraEFinisceConLaSoluzione) {
    PerMolteDomande(GetParam(), 10000, ProvaUguaglianze);
}

// Writing and reading do not change with the values; the worked examples below read the
// unusual shapes (terms that cancel, like terms) word by word.
TEST_P(SvolgimentoMonomiMolti, OgniPassaggioScrittoELettoSenzaSimboli) {
    PerMolteDomande(GetParam(), 1000, ProvaScrittura);
}

// Range leaves out its end, so this runs sub-kinds 1 to 12. Without this line the two TEST_P
// bodies above would have no parameter to run with. A sub-kind added after 12 needs the end moved.
INSTANTIATE_TEST_SUITE_P(OgniSottotipo, SvolgimentoMonomiMolti,
                         testing::Range<std::int16_t>(1, 13));

namespace {

// A worked example: the question drawn from scripted values and every line as the window
// shows it and as a screen reader says it. In the lines "^2" and "^{2+1}" stand for the
// raised exponents.
struct PassoAtteso {
    // In the compact notation, which Ricco turns into tags before the comparison.
    const char* testo;
    // Compared exactly as it stands, so exponents must be in words here: a "^2" would not be
    // converted.
    const char* lettura;
};

// One example with its input and its expected output. tipo and valori go to Scriptata to rebuild
// the question; titolo is both the expected title and the label shown with a failure.
struct EsempioSvolto {
    std::int16_t tipo;
    // The draws in the order in which building the question uses them. Changing that order in the
    // generator changes the question these values produce, and the title comparison shows it
    // first.
    Estratti valori;
    const char* titolo;
    std::vector<PassoAtteso> passi;
};

// A line of words alone, read as it is written.
PassoAtteso Frase(const char* parole) {
    // Gives the same text to both fields. It suits only sentences without raised exponents or
    // operators, because Ricco is applied to the written side alone and the spoken side must be
    // plain words.
    return {parole, parole};
}

// Expands the compact notation: "a^{2+1} = a^3" becomes a with 2+1 in sup tags, then a with 3 in
// sup tags. The braces are needed when the exponent is more than digits, since the second pattern
// takes digits only.
QString Ricco(const char* compatto) {
    // The group stops at the first closing brace, so two braced exponents on one line stay
    // separate.
    static const QRegularExpression graffe(QStringLiteral("\\^\\{([^}]*)\\}"));
    static const QRegularExpression cifre(QStringLiteral("\\^(\\d+)"));
    return QString::fromUtf8(compatto)
        .replace(graffe, QStringLiteral("<sup>\\1</sup>"))
        .replace(cifre, QStringLiteral("<sup>\\1</sup>"));
}

void ConfrontaEsempi(const std::vector<EsempioSvolto>& esempi) {
    for (const EsempioSvolto& esempio : esempi) {
        // Adds the example's title to the failures in this round of the loop; without it they
        // would show only a step number, which is the same for many examples.
        SCOPED_TRACE(esempio.titolo);
        const auto soluzione = SoluzioneDomandaMonomi(Scriptata(esempio.tipo, esempio.valori));
        EXPECT_EQ(soluzione.titolo, QString::fromUtf8(esempio.titolo));
        // Protects the indexing below. As an ASSERT it leaves the whole function, so the examples
        // after one with a wrong number of lines are not compared in that run.
        ASSERT_EQ(soluzione.passaggi.size(), esempio.passi.size());
        for (std::size_t i = 0; i < esempio.passi.size(); ++i) {
            // Text and reading are checked with EXPECT, so a single run shows all differing lines
            // of an example that has the right number of steps.
            EXPECT_EQ(soluzione.passaggi[i].testo, Ricco(esempio.passi[i].testo))
                << "step " << i << ": " << soluzione.passaggi[i].testo.toStdString();
            EXPECT_EQ(soluzione.passaggi[i].lettura, QString::fromUtf8(esempio.passi[i].lettura))
                << "step " << i << ": " << soluzione.passaggi[i].lettura.toStdString();
        }
    }
}

}  // namespace

// The base values of the set-up are drawn first; the branch's own draws follow.
TEST_F(MonomiEsercizi, EsempiSvoltiDeiMonomi) {
    // The set-up draws that come before the monomials of the sub-kinds other than the sum. These
    // ones do not appear in the titles of those examples, but leaving them out would shift every
    // later draw.
    const Estratti uno = Base({1, 1, 1, 1});
    // The letters are given as z, a, y while the expected titles show 7a²y⁵z, so the examples also
    // fix that the question puts them in alphabetical order.
    const Estratti grado = uno + Monomio(7, {{'z', 1}, {'a', 2}, {'y', 5}});
    // The divisor is scripted first and the dividend is derived from it. In the first division the
    // draws 2, 0 and 5 raise the exponents 1, 2, 3 to 3, 2, 8; the draw 5 with sign -1 gives the
    // quotient −6, and −6 · (−2) = +12. That keeps the quotient whole. In the second, 0, 0, 0 and
    // 3 give the same letters and −8.
    const Estratti divisore = uno + Monomio(-2, {{'a', 1}, {'b', 2}, {'z', 3}});
    // The first monomial for both the m.c.m. and the M.C.D. The two examples use the same pair, so
    // their lines can be read side by side: 12ab⁴y³z² against 2b²y.
    const auto tre = [](int c) { return Monomio(c, {{'a', 1}, {'b', 2}, {'y', 3}}); };
    // The lines two examples share.
    const PassoAtteso regolaSomma = Frase(
        "Si sommano tra loro solo i monomi simili, cioè quelli con la stessa parte "
        "letterale.");
    // Shared by the example for y, whose exponent is written, and the one for z, whose exponent 1
    // is not; only the second line of the two differs.
    const PassoAtteso regolaGradoRelativo = Frase(
        "Il grado di un monomio rispetto a una lettera è l'esponente con cui quella lettera "
        "compare nel monomio.");
    // The same rule opens the division that leaves letters and the one where all of them cancel.
    const PassoAtteso regolaQuoziente = Frase(
        "Il quoziente di due monomi ha per coefficiente il quoziente dei coefficienti; per "
        "ogni lettera, dall'esponente del dividendo si sottrae quello del divisore.");
    // Shared because both examples have coefficients −4 and 6. The sign is dropped before
    // factoring, and from 2² and 2 · 3 the next line takes 2² · 3 = 12 for the multiple or 2 for
    // the divisor.
    const PassoAtteso scomposizione = {
        "Si scompongono in fattori primi i coefficienti, presi senza segno: 4 = 2^2; 6 = 2 · "
        "3.",
        "Si scompongono in fattori primi i coefficienti, presi senza segno: 4 uguale 2 "
        "al quadrato; 6 uguale 2 per 3."};
    // Covers the eight sub-kinds that Passi gives to the monomial builder: 1, 3, 4, 5, 7, 8, 10
    // and 11. In the power example the scripted −10 does not reach the title; the later draws
    // replace it with −6. In the expected lines the final result has its sign in front even when
    // positive, as in +4 or +36a⁴b²y⁶, because that is the form the panel expects.
    ConfrontaEsempi({
        // 4 − 4 would cancel: the first coefficient moves away from zero, to 5.
        {1,
         Base({4, 2, -4, 5}) + Estratti{Valore(1, 6)},
         "Calcola 5a²b³ + 2x⁴y⁵ − 4a²b³ + 5x⁴y⁵",
         {
             regolaSomma,
             {"Sono simili 5a^2b^3 e −4a^2b^3; sono simili 2x^4y^5 e 5x^4y^5.",
              "Sono simili 5 a al quadrato b al cubo e meno 4 a al quadrato b al cubo; "
              "sono simili 2 x alla quarta y alla quinta e 5 x alla quarta y alla quinta."},
             {"Si raccolgono i monomi simili: 5a^2b^3 + 2x^4y^5 − 4a^2b^3 + 5x^4y^5 = (5 − "
              "4)a^2b^3 + (2 + 5)x^4y^5.",
              "Si raccolgono i monomi simili: 5 a al quadrato b al cubo più 2 x alla quarta y "
              "alla quinta meno 4 a al quadrato b al cubo più 5 x alla quarta y alla quinta "
              "uguale aperta parentesi 5 meno 4 chiusa parentesi per a al quadrato b al cubo "
              "più aperta parentesi 2 più 5 chiusa parentesi per x alla quarta y alla quinta."},
             {"Si sommano i coefficienti e si lascia la parte letterale: (5 − 4)a^2b^3 + (2 + "
              "5)x^4y^5 = +a^2b^3 + 7x^4y^5.",
              "Si sommano i coefficienti e si lascia la parte letterale: aperta parentesi 5 meno 4 "
              "chiusa parentesi per a al quadrato b al cubo più aperta parentesi 2 più 5 "
              "chiusa parentesi per x alla quarta y alla quinta uguale più a al quadrato b "
              "al cubo più 7 x alla quarta y alla quinta."},
         }},
        // Three like terms that cancel, and a term with no like term.
        {1,
         Base({2, -9, 3, -5}) + Estratti{Valore(4, 6)},
         "Calcola 2a²b³ − 9x⁴y⁵ + 3a²b³ − 5a²b³",
         {
             regolaSomma,
             {"Sono simili 2a^2b^3, 3a^2b^3 e −5a^2b^3; −9x^4y^5 non ha monomi simili.",
              "Sono simili 2 a al quadrato b al cubo, 3 a al quadrato b al cubo e meno 5 a "
              "al quadrato b al cubo; meno 9 x alla quarta y alla quinta non ha monomi "
              "simili."},
             {"Si raccolgono i monomi simili: 2a^2b^3 − 9x^4y^5 + 3a^2b^3 − 5a^2b^3 = (2 + 3 − "
              "5)a^2b^3 − 9x^4y^5.",
              "Si raccolgono i monomi simili: 2 a al quadrato b al cubo meno 9 x alla quarta y "
              "alla quinta più 3 a al quadrato b al cubo meno 5 a al quadrato b al cubo "
              "uguale aperta parentesi 2 più 3 meno 5 chiusa parentesi per a al quadrato b "
              "al cubo meno 9 x alla quarta y alla quinta."},
             {"Si sommano i coefficienti e si lascia la parte letterale; un termine che si annulla "
              "non si scrive: (2 + 3 − 5)a^2b^3 − 9x^4y^5 = −9x^4y^5.",
              "Si sommano i coefficienti e si lascia la parte letterale; un termine che si annulla "
              "non si scrive: aperta parentesi 2 più 3 meno 5 chiusa parentesi per a al quadrato "
              "b al cubo meno 9 x alla quarta y alla quinta uguale meno 9 x alla quarta y "
              "alla quinta."},
         }},
        {3,
         grado + Estratti{Valore(2, 5)},
         "Grado del monomio 7a²y⁵z rispetto alla lettera y",
         {
             regolaGradoRelativo,
             {"Nel monomio 7a^2y^5z la lettera y ha esponente 5: il grado rispetto a y è 5.",
              "Nel monomio 7 a al quadrato y alla quinta z la lettera y ha esponente 5: il grado "
              "rispetto a y è 5."},
         }},
        // The exponent 1, not written.
        {3,
         grado + Estratti{Valore(3, 5)},
         "Grado del monomio 7a²y⁵z rispetto alla lettera z",
         {
             regolaGradoRelativo,
             {"Nel monomio 7a^2y^5z la lettera z ha esponente 1, che non si scrive: il grado "
              "rispetto a z è 1.",
              "Nel monomio 7 a al quadrato y alla quinta z la lettera z ha esponente 1, che non "
              "si scrive: il grado rispetto a z è 1."},
         }},
        {4,
         grado,
         "Grado del monomio 7a²y⁵z",
         {
             Frase("Il grado di un monomio è la somma degli esponenti di tutte le sue lettere; una "
                   "lettera senza esponente scritto ha esponente 1."),
             {"Nel monomio 7a^2y^5z gli esponenti sono 2, 5 e 1: il grado è 2 + 5 + 1 = 8.",
              "Nel monomio 7 a al quadrato y alla quinta z gli esponenti sono 2, 5 e 1: il grado "
              "è 2 più 5 più 1 uguale 8."},
         }},
        {5,
         uno + Monomio(-10, {{'a', 2}, {'b', 1}, {'y', 3}}) + Estratti{Valore(5, 9), Valore(2, 6)} +
             Segno(-1),
         "Calcola (−6a²by³)²",
         {
             Frase("La potenza di un monomio ha per coefficiente la potenza del coefficiente; "
                   "l'esponente di ogni lettera si moltiplica per l'esponente della potenza."),
             {"Coefficiente: (−6)^2 = (−6) · (−6) = +36; base negativa ed esponente pari: la "
              "potenza è positiva.",
              "Coefficiente: meno 6, al quadrato uguale meno 6 per meno 6 uguale più 36; base "
              "negativa ed esponente pari: la potenza è positiva."},
             {"Lettere: (a^2)^2 = a^{2·2} = a^4; (b^1)^2 = b^{1·2} = b^2; (y^3)^2 = y^{3·2} = y^6.",
              "Lettere: a al quadrato, tutto al quadrato uguale a con esponente 2 per 2 uguale "
              "a alla quarta; b alla prima, tutto al quadrato uguale b con esponente 1 per 2 "
              "uguale "
              "b al quadrato; y al cubo, tutto al quadrato uguale y con esponente 3 per 2 "
              "uguale y alla sesta."},
             {"(−6a^2by^3)^2 = +36a^4b^2y^6",
              "meno 6 a al quadrato b y al cubo, tutto al quadrato uguale più 36 a "
              "alla quarta b al quadrato y alla sesta"},
         }},
        {7,
         divisore + Estratti{Valore(2, 6), Valore(0, 6), Valore(5, 6), Valore(5, 6)} + Segno(-1),
         "Calcola (+12a³b²z⁸) : (−2ab²z³)",
         {
             regolaQuoziente,
             // The sign rule before the operation it decides.
             {"Coefficiente: segni discordi, il quoziente è negativo: (+12) : (−2) = −6.",
              "Coefficiente: segni discordi, il quoziente è negativo: più 12 diviso meno 2 uguale "
              "meno 6."},
             {"Lettere: a^3 : a = a^{3−1} = a^2; b^2 : b^2 = b^{2−2} = b^0 = 1; z^8 : z^3 = "
              "z^{8−3} = z^5; una potenza con esponente 0 vale 1 e la lettera non si scrive.",
              "Lettere: a al cubo diviso a uguale a con esponente 3 meno 1 uguale a "
              "al quadrato; b al quadrato diviso b al quadrato uguale b con esponente 2 meno 2 "
              "uguale b elevato alla 0 uguale 1; z all'ottava diviso z al cubo uguale z con "
              "esponente "
              "8 meno 3 uguale z alla quinta; una potenza con esponente 0 vale 1 e la lettera non "
              "si scrive."},
             {"(+12a^3b^2z^8) : (−2ab^2z^3) = −6a^2z^5",
              "più 12 a al cubo b al quadrato z all'ottava diviso meno 2 a b al quadrato z "
              "al cubo uguale meno 6 a al quadrato z alla quinta"},
         }},
        // Every letter cancels: the quotient is a number.
        {7,
         divisore + Estratti{Valore(0, 6), Valore(0, 6), Valore(0, 6), Valore(3, 6)} + Segno(1),
         "Calcola (−8ab²z³) : (−2ab²z³)",
         {
             regolaQuoziente,
             {"Coefficiente: segni concordi, il quoziente è positivo: (−8) : (−2) = +4.",
              "Coefficiente: segni concordi, il quoziente è positivo: meno 8 diviso meno 2 uguale "
              "più 4."},
             {"Lettere: a : a = a^{1−1} = a^0 = 1; b^2 : b^2 = b^{2−2} = b^0 = 1; z^3 : z^3 = "
              "z^{3−3} = z^0 = 1; una potenza con esponente 0 vale 1 e la lettera non si scrive.",
              "Lettere: a diviso a uguale a con esponente 1 meno 1 uguale a elevato alla 0 uguale "
              "1; b "
              "al quadrato diviso b al quadrato uguale b con esponente 2 meno 2 uguale b elevato "
              "alla 0 "
              "uguale 1; z al cubo diviso z al cubo uguale z con esponente 3 meno 3 uguale z "
              "elevato alla 0 uguale 1; una potenza con esponente 0 vale 1 e la lettera non si "
              "scrive."},
             {"(−8ab^2z^3) : (−2ab^2z^3) = +4",
              "meno 8 a b al quadrato z al cubo diviso meno 2 a b al quadrato z al cubo "
              "uguale più 4"},
         }},
        {8,
         uno + Monomio(3, {{'b', 1}, {'a', 2}}) + Monomio(-2, {{'y', 3}, {'a', 1}}),
         "Calcola (+3a²b) · (−2ay³)",
         {
             Frase(
                 "Il prodotto di due monomi ha per coefficiente il prodotto dei coefficienti; ogni "
                 "lettera si scrive una volta sola, con la somma dei suoi esponenti."),
             {"Coefficiente: segni discordi, il prodotto è negativo: (+3) · (−2) = −6.",
              "Coefficiente: segni discordi, il prodotto è negativo: più 3 per meno 2 uguale meno "
              "6."},
             {"Lettere: a^2 · a = a^{2+1} = a^3; b è solo nel primo monomio e resta com'è; y^3 è "
              "solo nel secondo monomio e resta com'è.",
              "Lettere: a al quadrato per a uguale a con esponente 2 più 1 uguale a al cubo; b "
              "è solo nel primo monomio e resta com'è; y al cubo è solo nel secondo monomio e "
              "resta com'è."},
             {"(+3a^2b) · (−2ay^3) = −6a^3by^3",
              "più 3 a al quadrato b per meno 2 a y al cubo uguale meno 6 a al cubo b y "
              "al cubo"},
         }},
        {10,
         uno + tre(-4) + Monomio(6, {{'b', 4}, {'y', 1}, {'z', 2}}),
         "Calcola il m.c.m. dei monomi −4ab²y³ e 6b⁴yz²",
         {
             {"Il m.c.m. di due monomi ha per coefficiente il m.c.m. dei coefficienti, presi senza "
              "segno, e contiene tutte le lettere, comuni e non comuni, una sola volta con il "
              "massimo esponente.",
              "Il minimo comune multiplo di due monomi ha per coefficiente il minimo comune "
              "multiplo dei coefficienti, presi senza segno, e contiene tutte le lettere, comuni e "
              "non comuni, una sola volta con il massimo esponente."},
             scomposizione,
             {"Si prendono i fattori comuni e non comuni, una sola volta con il massimo esponente: "
              "m.c.m.(4, 6) = 2^2 · 3 = 12.",
              "Si prendono i fattori comuni e non comuni, una sola volta con il massimo esponente: "
              "minimo comune multiplo di 4 e 6 uguale 2 al quadrato per 3 uguale 12."},
             {"Per le lettere: a è solo nel primo monomio, si prende a; b ha esponenti 2 e 4, si "
              "prende b^4; y ha esponenti 3 e 1, si prende y^3; z è solo nel secondo monomio, si "
              "prende z^2.",
              "Per le lettere: a è solo nel primo monomio, si prende a; b ha esponenti 2 e 4, si "
              "prende b alla quarta; y ha esponenti 3 e 1, si prende y al cubo; z è solo nel "
              "secondo monomio, si prende z al quadrato."},
             {"m.c.m.(−4ab^2y^3, 6b^4yz^2) = +12ab^4y^3z^2",
              "minimo comune multiplo di meno 4 a b al quadrato y al cubo e 6 b alla quarta y "
              "z al quadrato uguale più 12 a b alla quarta y al cubo z al quadrato"},
         }},
        {11,
         uno + tre(-4) + Monomio(6, {{'b', 4}, {'y', 1}, {'z', 2}}),
         "Calcola il M.C.D. dei monomi −4ab²y³ e 6b⁴yz²",
         {
             {"Il M.C.D. di due monomi ha per coefficiente il M.C.D. dei coefficienti, presi senza "
              "segno, e contiene solo le lettere comuni, con il minimo esponente.",
              "Il massimo comun divisore di due monomi ha per coefficiente il massimo comun "
              "divisore dei coefficienti, presi senza segno, e contiene solo le lettere comuni, "
              "con il minimo esponente."},
             scomposizione,
             {"Si prendono i soli fattori comuni, con il minimo esponente: M.C.D.(4, 6) = 2.",
              "Si prendono i soli fattori comuni, con il minimo esponente: massimo comun divisore "
              "di 4 e 6 uguale 2."},
             {"Per le lettere: a è solo nel primo monomio, non si prende; b ha esponenti 2 e 4, si "
              "prende b^2; y ha esponenti 3 e 1, si prende y; z è solo nel secondo monomio, non si "
              "prende.",
              "Per le lettere: a è solo nel primo monomio, non si prende; b ha esponenti 2 e 4, si "
              "prende b al quadrato; y ha esponenti 3 e 1, si prende y; z è solo nel secondo "
              "monomio, non si prende."},
             {"M.C.D.(−4ab^2y^3, 6b^4yz^2) = +2b^2y",
              "massimo comun divisore di meno 4 a b al quadrato y al cubo e 6 b alla quarta y "
              "z al quadrato uguale più 2 b al quadrato y"},
         }},
    });
}

// Covers the four sub-kinds of the polynomial builder: 2, 6, 9 and 12. The first three have one
// example whose results are all unlike and one that leaves like terms, which needs a further step
// to sum them.
TEST_F(MonomiEsercizi, EsempiSvoltiDeiPolinomi) {
    const Estratti uno = Base({1, 1, 1, 1});
    // A monomial in a and b. The calls below pass only the coefficient and leave both exponents at
    // 1, so the monomials it makes are like terms.
    const auto ab = [](int c, int ea = 1, int eb = 1) {
        return Monomio(c, {{'a', ea}, {'b', eb}});
    };
    // The lines two examples share.
    const PassoAtteso regolaProdotto = Frase(
        "Si moltiplica ogni termine del primo binomio per ogni termine del secondo; nel "
        "prodotto di due monomi si moltiplicano i coefficienti e si sommano gli esponenti "
        "delle lettere uguali.");
    // The capital A and B are names in the formula, and the reading keeps them as letters. The
    // brackets are spoken as well, since without them "A più B per A meno B" would mean a
    // different expression.
    const PassoAtteso regolaSommaPerDifferenza = {
        "Il prodotto della somma di due monomi per la loro differenza è uguale al quadrato "
        "del primo meno il quadrato del secondo: (A + B) · (A − B) = A^2 − B^2.",
        "Il prodotto della somma di due monomi per la loro differenza è uguale al quadrato "
        "del primo meno il quadrato del secondo: aperta parentesi A più B chiusa parentesi "
        "per aperta parentesi A meno B chiusa parentesi uguale A al quadrato meno B "
        "al quadrato."};
    // For the square, B keeps its sign. The formula is then always a sum, and the minus of the
    // middle term comes from the arithmetic: 2 · 2ab² · (−3yz) = −12ab²yz.
    const PassoAtteso nomi = {"Qui A = 2ab^2 e B = −3yz.",
                              "Qui A uguale 2 a b al quadrato e B uguale meno 3 y z."};
    // In the sum by the difference B is the term whose sign changes, written positive.
    const PassoAtteso nomiSommaPerDifferenza = {"Qui A = 2ab^2 e B = 3yz.",
                                                "Qui A uguale 2 a b al quadrato e B uguale 3 y z."};
    // The two ways of reading a power meet in these examples. When it is a whole side of an
    // equality it is read with "tutto al quadrato"; when it is one term among others the brackets
    // are spoken, so that the listener knows how far the square reaches.
    const PassoAtteso regolaQuadrato = {
        "Il quadrato di un binomio è il quadrato del primo termine, più il doppio prodotto "
        "del primo per il secondo, più il quadrato del secondo: (A + B)^2 = A^2 + 2AB + B^2.",
        "Il quadrato di un binomio è il quadrato del primo termine, più il doppio prodotto "
        "del primo per il secondo, più il quadrato del secondo: A più B, tutto "
        "al quadrato uguale A al quadrato più 2 per A per B più B al quadrato."};
    // The leading plus marks the final result. Where like terms remain, the "Quindi si ottiene"
    // line has none, as in 2a²b² + 8a²b² + 3abyz + 12abyz, and the added last line gives +10a²b² +
    // 15abyz. For sub-kind 6 only two monomials are scripted, and the second binomial repeats them
    // with the sign of B changed. In the cube, 3 · 4a²b² · (−yz²) gives −12a²b²yz².
    ConfrontaEsempi({
        {2,
         uno + Monomio(2, {{'a', 1}, {'b', 1}}) + Monomio(-3, {{'y', 1}, {'z', 1}}) +
             Monomio(1, {{'a', 1}, {'b', 2}}) + Monomio(4, {{'y', 1}, {'z', 1}}),
         "Calcola (2ab − 3yz) · (ab² + 4yz)",
         {
             regolaProdotto,
             {"(2ab − 3yz) · (ab^2 + 4yz) = (2ab) · (ab^2) + (2ab) · (4yz) + (−3yz) · (ab^2) + "
              "(−3yz) · (4yz)",
              "aperta parentesi 2 a b meno 3 y z chiusa parentesi per aperta parentesi a b "
              "al quadrato più 4 y z chiusa parentesi uguale 2 a b per a b al quadrato più 2 a b "
              "per 4 y z più meno 3 y z per a b al quadrato più meno 3 y z per 4 y z"},
             {"Si calcola ogni prodotto: (2ab) · (ab^2) = 2a^2b^3; (2ab) · (4yz) = 8abyz; (−3yz) · "
              "(ab^2) = −3ab^2yz; (−3yz) · (4yz) = −12y^2z^2.",
              "Si calcola ogni prodotto: 2 a b per a b al quadrato uguale 2 a al quadrato b al "
              "cubo; 2 a b per 4 y z uguale 8 a b y z; meno 3 y z per a b al quadrato uguale meno "
              "3 a b al quadrato y z; meno 3 y z per 4 y z uguale meno 12 y al quadrato z al "
              "quadrato."},
             {"Quindi si ottiene +2a^2b^3 + 8abyz − 3ab^2yz − 12y^2z^2.",
              "Quindi si ottiene più 2 a al quadrato b al cubo più 8 a b y z "
              "meno 3 a b al quadrato y z meno 12 y al quadrato z al quadrato."},
         }},
        // The second binomial of like terms: the products are alike in pairs.
        {2,
         uno + ab(2) + Monomio(3, {{'y', 1}, {'z', 1}}) + ab(1) + ab(4),
         "Calcola (2ab + 3yz) · (ab + 4ab)",
         {
             regolaProdotto,
             {"(2ab + 3yz) · (ab + 4ab) = (2ab) · (ab) + (2ab) · (4ab) + (3yz) · (ab) + (3yz) · "
              "(4ab)",
              "aperta parentesi 2 a b più 3 y z chiusa parentesi per aperta parentesi a b più 4 "
              "a b chiusa parentesi uguale 2 a b per a b più 2 a b per 4 a b più 3 y z per a b "
              "più 3 y z per 4 a b"},
             {"Si calcola ogni prodotto: (2ab) · (ab) = 2a^2b^2; (2ab) · (4ab) = 8a^2b^2; (3yz) · "
              "(ab) = 3abyz; (3yz) · (4ab) = 12abyz.",
              "Si calcola ogni prodotto: 2 a b per a b uguale 2 a al quadrato b al quadrato; 2 a b "
              "per 4 a b uguale 8 a al quadrato b al quadrato; 3 y z per a b uguale 3 a b y z; 3 y "
              "z per 4 a b uguale 12 a b y z."},
             {"Quindi si ottiene 2a^2b^2 + 8a^2b^2 + 3abyz + 12abyz.",
              "Quindi si ottiene 2 a al quadrato b al quadrato più 8 a "
              "al quadrato b al quadrato più 3 a b y z più 12 a b y z."},
             {"Si sommano i monomi simili: (2 + 8)a^2b^2 + (3 + 12)abyz = +10a^2b^2 + 15abyz.",
              "Si sommano i monomi simili: aperta parentesi 2 più 8 chiusa parentesi per a "
              "al quadrato b al quadrato più aperta parentesi 3 più 12 chiusa parentesi per a b y "
              "z "
              "uguale più 10 a al quadrato b al quadrato più 15 a b y z."},
         }},
        {6,
         uno + Monomio(2, {{'a', 1}, {'b', 2}}) + Monomio(-3, {{'y', 1}, {'z', 1}}),
         "Calcola (2ab² − 3yz) · (2ab² + 3yz)",
         {
             regolaSommaPerDifferenza,
             nomiSommaPerDifferenza,
             {"Si applica la formula: (2ab^2 − 3yz) · (2ab^2 + 3yz) = (2ab^2)^2 − (3yz)^2.",
              "Si applica la formula: aperta parentesi 2 a b al quadrato meno 3 y z chiusa "
              "parentesi per aperta parentesi 2 a b al quadrato più 3 y z chiusa parentesi uguale "
              "aperta parentesi 2 a b al quadrato chiusa parentesi al quadrato meno aperta "
              "parentesi 3 y z chiusa parentesi al quadrato."},
             {"Si calcolano i quadrati: (2ab^2)^2 = 4a^2b^4; (3yz)^2 = 9y^2z^2.",
              "Si calcolano i quadrati: 2 a b al quadrato, tutto al quadrato uguale 4 a al "
              "quadrato b alla quarta; 3 y z, tutto al quadrato uguale 9 y al quadrato z al "
              "quadrato."},
             {"Quindi si ottiene +4a^2b^4 − 9y^2z^2.",
              "Quindi si ottiene più 4 a al quadrato b alla quarta meno 9 y "
              "al quadrato z al quadrato."},
         }},
        // Like terms: their squares are alike too.
        {6,
         uno + ab(3) + ab(2),
         "Calcola (3ab + 2ab) · (3ab − 2ab)",
         {
             regolaSommaPerDifferenza,
             {"Qui A = 3ab e B = 2ab.", "Qui A uguale 3 a b e B uguale 2 a b."},
             {"Si applica la formula: (3ab + 2ab) · (3ab − 2ab) = (3ab)^2 − (2ab)^2.",
              "Si applica la formula: aperta parentesi 3 a b più 2 a b chiusa parentesi per aperta "
              "parentesi 3 a b meno 2 a b chiusa parentesi uguale aperta parentesi 3 a b chiusa "
              "parentesi al quadrato meno aperta parentesi 2 a b chiusa parentesi "
              "al quadrato."},
             {"Si calcolano i quadrati: (3ab)^2 = 9a^2b^2; (2ab)^2 = 4a^2b^2.",
              "Si calcolano i quadrati: 3 a b, tutto al quadrato uguale 9 a al quadrato b al "
              "quadrato; 2 a b, tutto al quadrato uguale 4 a al quadrato b al quadrato."},
             {"Quindi si ottiene 9a^2b^2 − 4a^2b^2.",
              "Quindi si ottiene 9 a al quadrato b al quadrato meno 4 a "
              "al quadrato b al quadrato."},
             {"Si sommano i monomi simili: (9 − 4)a^2b^2 = +5a^2b^2.",
              "Si sommano i monomi simili: 9 meno 4, tutto per a al quadrato b al quadrato "
              "uguale più 5 a al quadrato b al quadrato."},
         }},
        {9,
         uno + Monomio(2, {{'a', 1}, {'b', 2}}) + Monomio(-3, {{'y', 1}, {'z', 1}}),
         "Calcola (2ab² − 3yz)²",
         {
             regolaQuadrato,
             nomi,
             {"Si applica la formula: (2ab^2 − 3yz)^2 = (2ab^2)^2 + 2 · (2ab^2) · (−3yz) + "
              "(−3yz)^2.",
              "Si applica la formula: 2 a b al quadrato meno 3 y z, tutto al quadrato uguale "
              "aperta parentesi 2 a b al quadrato chiusa parentesi al quadrato più 2 per 2 a b "
              "al quadrato per meno 3 y z più aperta parentesi meno 3 y z chiusa parentesi "
              "al quadrato."},
             {"Si calcolano i quadrati e il doppio prodotto: (2ab^2)^2 = 4a^2b^4; 2 · (2ab^2) · "
              "(−3yz) = −12ab^2yz; (−3yz)^2 = 9y^2z^2.",
              "Si calcolano i quadrati e il doppio prodotto: 2 a b al quadrato, tutto al quadrato "
              "uguale 4 a al quadrato b alla quarta; 2 per 2 a b al quadrato per meno 3 y z uguale "
              "meno 12 a b al quadrato y z; meno 3 y z, tutto al quadrato uguale 9 y al quadrato z "
              "al quadrato."},
             {"Quindi si ottiene +4a^2b^4 − 12ab^2yz + "
              "9y^2z^2.",
              "Quindi si ottiene più 4 a al quadrato b "
              "alla quarta meno 12 a b al quadrato y z più 9 y al quadrato z al quadrato."},
         }},
        // Opposite terms: nothing is left, written +0.
        {9,
         uno + ab(2) + ab(-2),
         "Calcola (2ab − 2ab)²",
         {
             regolaQuadrato,
             {"Qui A = 2ab e B = −2ab.", "Qui A uguale 2 a b e B uguale meno 2 a b."},
             {"Si applica la formula: (2ab − 2ab)^2 = (2ab)^2 + 2 · (2ab) · (−2ab) + (−2ab)^2.",
              "Si applica la formula: 2 a b meno 2 a b, tutto al quadrato uguale aperta "
              "parentesi 2 a b chiusa parentesi al quadrato più 2 per 2 a b per meno 2 a b più "
              "aperta parentesi meno 2 a b chiusa parentesi al quadrato."},
             {"Si calcolano i quadrati e il doppio prodotto: (2ab)^2 = 4a^2b^2; 2 · (2ab) · (−2ab) "
              "= −8a^2b^2; (−2ab)^2 = 4a^2b^2.",
              "Si calcolano i quadrati e il doppio prodotto: 2 a b, tutto al quadrato uguale 4 a "
              "al quadrato b al quadrato; 2 per 2 a b per meno 2 a b uguale meno 8 a al quadrato b "
              "al quadrato; meno 2 a b, tutto al quadrato uguale 4 a al quadrato b al quadrato."},
             {"Quindi si ottiene 4a^2b^2 − 8a^2b^2 + 4a^2b^2.",
              "Quindi si ottiene 4 a al quadrato b "
              "al quadrato meno 8 a al quadrato b al quadrato più 4 a al quadrato b al quadrato."},
             {"Si sommano i monomi simili; un termine che si annulla non si scrive: (4 − 8 + "
              "4)a^2b^2 = +0.",
              "Si sommano i monomi simili; un termine che si annulla non si scrive: 4 meno 8 più "
              "4, tutto per a al quadrato b al quadrato uguale più 0."},
         }},
        {12,
         uno + Monomio(2, {{'a', 1}, {'b', 1}}) + Monomio(-1, {{'y', 1}, {'z', 2}}),
         "Calcola (2ab − yz²)³",
         {
             {"Il cubo di un binomio è il cubo del primo termine, più il triplo prodotto del "
              "quadrato del primo per il secondo, più il triplo prodotto del primo per il quadrato "
              "del secondo, più il cubo del secondo: (A + B)^3 = A^3 + 3A^2B + 3AB^2 + B^3.",
              "Il cubo di un binomio è il cubo del primo termine, più il triplo prodotto del "
              "quadrato del primo per il secondo, più il triplo prodotto del primo per il quadrato "
              "del secondo, più il cubo del secondo: A più B, tutto al cubo uguale A "
              "al cubo più 3 per A al quadrato per B più 3 per A per B al quadrato più B "
              "al cubo."},
             {"Qui A = 2ab e B = −yz^2.", "Qui A uguale 2 a b e B uguale meno y z al quadrato."},
             {"Si applica la formula: (2ab − yz^2)^3 = (2ab)^3 + 3 · (2ab)^2 · (−yz^2) + 3 · "
              "(2ab) · (−yz^2)^2 + (−yz^2)^3.",
              "Si applica la formula: 2 a b meno y z al quadrato, tutto al cubo uguale "
              "aperta parentesi 2 a b chiusa parentesi al cubo più 3 per aperta parentesi 2 "
              "a b chiusa parentesi al quadrato per meno y z al quadrato più 3 per 2 a b per "
              "aperta parentesi meno y z al quadrato chiusa parentesi al quadrato più aperta "
              "parentesi meno y z al quadrato chiusa parentesi al cubo."},
             {"Calcolando le potenze si ottiene 8a^3b^3 + 3 · (4a^2b^2) · (−yz^2) + 3 · (2ab) · "
              "(y^2z^4) − y^3z^6.",
              "Calcolando le potenze si ottiene 8 a al cubo b al cubo più 3 per 4 a "
              "al quadrato b al quadrato per meno y z al quadrato più 3 per 2 a b per y "
              "al quadrato z alla quarta meno y al cubo z alla sesta."},
             {"Calcolando i prodotti si ottiene +8a^3b^3 − 12a^2b^2yz^2 + 6aby^2z^4 − y^3z^6.",
              "Calcolando i prodotti si ottiene più 8 a al cubo b al cubo meno 12 a "
              "al quadrato b al quadrato y z al quadrato più 6 a b y al quadrato z alla quarta "
              "meno "
              "y al cubo z alla sesta."},
         }},
    });
}

// A question of no sub-kind has nothing to work out.
TEST_F(MonomiEsercizi, SenzaSottotipoNessunPassaggio) {
    // A record left as it is constructed, with no sub-kind chosen. The expected outcome is an
    // empty list of steps, not an error.
    DomandaMonomi vuota;
    EXPECT_TRUE(SoluzioneDomandaMonomi(vuota).passaggi.empty());
    // The first number after the twelve sub-kinds, the same end that the Range above leaves out.
    // If a thirteenth is ever added, this value must move with it.
    vuota.TipoMonomio = 13;
    EXPECT_TRUE(SoluzioneDomandaMonomi(vuota).passaggi.empty());
}

namespace {

// A grid filled term by term: sign, coefficient, then letters with their exponents.
GrigliaMonomi Scritta(const std::vector<std::pair<QString, std::vector<QString>>>& termini) {
    GrigliaMonomi griglia;
    for (std::size_t j = 0; j < termini.size(); ++j) {
        // The list counts from 0 and the grid's monomials from 1. An entry with an empty
        // coefficient and no letters still takes up its position, which is how a test puts its
        // term in the fourth monomial.
        const int m = static_cast<int>(j) + 1;
        const QString& coefficiente = termini[j].first;
        // The first character is the sign and the rest the coefficient, so "+6" fills the boxes
        // with "+" and "6". The sign must always be given: "6" alone would land in the sign box.
        // An empty string leaves both boxes empty.
        griglia.Testo(CasellaSegno(m)) = coefficiente.left(1);
        griglia.Testo(CasellaCoefficiente(m)) = coefficiente.mid(1);
        const auto& lettere = termini[j].second;
        // Letters and exponents alternate, so the step is 2: for a, 3, b, "", y, 3 the loop takes
        // places 0, 2 and 4. Writing the condition as l + 1 < size also holds for an empty list,
        // where size() - 1 would wrap round to a huge number.
        for (std::size_t l = 0; l + 1 < lettere.size(); l += 2) {
            const int n = static_cast<int>(l / 2) + 1;
            griglia.Testo(CasellaLettera(m, n)) = lettere[l];
            // An empty exponent is kept as an empty box. The right answer at the end of the last
            // test has b written this way, so it has to be read as exponent 1.
            griglia.Testo(CasellaEsponente(m, n)) = lettere[l + 1];
        }
    }
    return griglia;
}

}  // namespace

// After a wrong answer the steps end with what differs from the result: a term with the
// letters right and the coefficient wrong, a term that is not in it, a term missing.
TEST_F(MonomiEsercizi, DiconoIlTermineSbagliato) {
    const Estratti uno = Base({1, 1, 1, 1});
    // (+3a²b) · (−2ay³) = −6a³by³
    const DomandaMonomi prodotto =
        Scriptata(8, uno + Monomio(3, {{'b', 1}, {'a', 2}}) + Monomio(-2, {{'y', 3}, {'a', 1}}));
    // The steps without a pupil's answer, used as the measure: each wrong answer below is judged
    // by how many lines it adds to these.
    const Soluzione semplice = SoluzioneDomandaMonomi(prodotto);
    // Letters right, sign wrong. The term is paired with the right one by its letters, so a single
    // line names both, instead of calling one extra and the other missing.
    const Soluzione segno =
        SoluzioneDomandaMonomi(prodotto, Scritta({{"+6", {"a", "3", "b", "", "y", "3"}}}));
    // Exactly one line more, which also makes sure that the back() read next is the added line and
    // not the last of the ordinary steps.
    ASSERT_EQ(segno.passaggi.size(), semplice.passaggi.size() + 1);
    EXPECT_EQ(segno.passaggi.back(),
              (Passaggio{QStringLiteral("Hai scritto +6a<sup>3</sup>by<sup>3</sup>: il termine "
                                        "giusto è −6a<sup>3</sup>by<sup>3</sup>."),
                         QStringLiteral("Hai scritto più 6 a al cubo b y al cubo: il termine "
                                        "giusto è meno 6 a al cubo b y al cubo.")}));
    // The same term in the grid's last monomial, the others left blank.
    EXPECT_EQ(SoluzioneDomandaMonomi(
                  prodotto,
                  Scritta({{"", {}}, {"", {}}, {"", {}}, {"+6", {"a", "3", "b", "", "y", "3"}}})),
              segno);
    // Coefficient right, but a has exponent 2 instead of 3. With other letters the term has no
    // partner in the result, so two lines are added: one for the term that does not belong and one
    // for the term that is missing.
    const Soluzione lettere =
        SoluzioneDomandaMonomi(prodotto, Scritta({{"-6", {"a", "2", "b", "", "y", "3"}}}));
    // Fixes the count before the lines are picked from the end, so that size() - 2 is the first of
    // the two added lines.
    ASSERT_EQ(lettere.passaggi.size(), semplice.passaggi.size() + 2);
    EXPECT_EQ(lettere.passaggi[lettere.passaggi.size() - 2].testo,
              "Hai scritto −6a<sup>2</sup>by<sup>3</sup>, che non è un termine del risultato.");
    // The missing term comes last, so the explanation closes on the right term and not on the
    // wrong one.
    EXPECT_EQ(lettere.passaggi.back().testo,
              "Nella tua risposta manca il termine −6a<sup>3</sup>by<sup>3</sup>.");
    // The right answer, letters in another order, adds nothing.
    EXPECT_EQ(SoluzioneDomandaMonomi(prodotto, Scritta({{"-6", {"y", "3", "a", "3", "b", ""}}})),
              semplice);
}

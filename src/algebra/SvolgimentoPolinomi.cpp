/*
 * Builds the worked solution of a polynomial question as an ordered list of steps.
 * SvolgimentoPolinomi reads the question's terms and hands them to one of four builders, which
 * append to the same PassiMonomi, so the order of the calls is the order in which the pupil reads
 * the steps. Two things run side by side: E expressions, which show a calculation as written, and
 * TermineEsatto values, which Per and Volte work out. The builders pair them, so a formula and its
 * results must be kept in the same order. Conclusione comes last in each builder, because it ends
 * with the answer.
 */
#include "algebra/SvolgimentoPolinomi.h"

#include <algorithm>
#include <utility>

namespace {

using E = EspressioneMonomi;

// The product starts as a copy of a, then b's exponents are added letter by letter. A letter that
// a lacks is created by operator[] with exponent 0 before the addition. For 2ab times −3b:
// coefficient 2 · (−3) = −6, a keeps 1, b becomes 1 + 1 = 2, giving −6ab².
TermineEsatto Per(const TermineEsatto& a, const TermineEsatto& b) {
    TermineEsatto prodotto{a.coefficiente * b.coefficiente, a.lettere};
    for (const auto& [lettera, esponente] : b.lettere) {
        prodotto.lettere[lettera] += esponente;
    }
    return prodotto;
}

// The term arrives by value, so the caller's one keeps its coefficient. The letters stay as they
// are: 2 times −6ab gives −12ab, and a factor of −1 turns a square into the one to subtract.
TermineEsatto Volte(std::int64_t fattore, TermineEsatto termine) {
    termine.coefficiente *= fattore;
    return termine;
}

E Monomio(const TermineEsatto& termine) {
    return E::Monomio(termine);
}

// Builds the power as it is to be written, without working it out. The value shown beside it has
// to come from Per.
E Elevato(E base, int esponente) {
    return E::Potenza(std::move(base), E::Numero(esponente));
}

E Binomio(const TermineEsatto& primo, const TermineEsatto& secondo) {
    return E::Polinomio({primo, secondo});
}

// The formula with its terms named A and B, then what A and B stand for here.
void Formula(PassiMonomi& passi, const QString& parole, E sinistra, E destra,
             const TermineEsatto& a, const TermineEsatto& b) {
    // Adds two steps, first the equality in A and B, then their values. Applica has to come after
    // it, because the line it adds makes sense only once A and B are known.
    CatenaUguaglianze formula;
    formula.Poi(std::move(sinistra)).Poi(std::move(destra));
    passi.passi.emplace_back().Dici(parole).Scrivi(std::move(formula));

    const auto nome = [](const QString& lettera, const TermineEsatto& termine) {
        CatenaUguaglianze definizione;
        definizione.Poi(E::Lettera(lettera)).Poi(Monomio(termine));
        // Sets "A = ..." apart from the chains that state a computed equality.
        definizione.definizione = true;
        return definizione;
    };
    passi.passi.emplace_back()
        .Dici(QStringLiteral("Qui "))
        .Scrivi(nome(QStringLiteral("A"), a))
        .Dici(QStringLiteral(" e "))
        .Scrivi(nome(QStringLiteral("B"), b));
}

void Applica(PassiMonomi& passi, const E& domanda, const E& applicata) {
    CatenaUguaglianze catena;
    catena.Poi(domanda).Poi(applicata);
    passi.passi.emplace_back().Dici(QStringLiteral("Si applica la formula: ")).Scrivi(catena);
}

// Each term of the line before worked out on its own, "(2ab)² = 4a²b²; 2 · (2ab) · (−3yz) =
// −12abyz", as a pupil computes them before writing the sum.
void Calcoli(PassiMonomi& passi, const QString& parole,
             const std::vector<std::pair<E, TermineEsatto>>& conti) {
    // A reference into the list of steps: appending another step before the last use of passo
    // could leave it dangling.
    PassoMonomi& passo = passi.passi.emplace_back();
    passo.Dici(parole);
    for (std::size_t i = 0; i < conti.size(); ++i) {
        // The separator goes before each calculation but the first, so the closing point follows
        // the last one directly.
        if (i > 0) {
            passo.Dici(QStringLiteral("; "));
        }
        CatenaUguaglianze catena;
        catena.Poi(conti[i].first).Poi(Monomio(conti[i].second));
        passo.Scrivi(std::move(catena));
    }
    passo.Dici(QStringLiteral("."));
}

// The terms the last line worked out; when some are alike, one more line sums them.
void Conclusione(PassiMonomi& passi, const QString& parole, const E& prima,
                 const std::vector<TermineEsatto>& termini) {
    const RiduzioneTermini riduzione = RiduciTermini(termini);
    CatenaUguaglianze catena;
    // The flag is true only when no terms are alike: this line is then the last one and has to be
    // the answer itself. Otherwise the step added below closes the solution.
    catena.Poi(prima).Poi(E::Polinomio(termini, !riduzione.simili));
    // Element 0 of the chain is prima, which the caller has already shown in an earlier step; 1 is
    // the polynomial just worked out.
    catena.primoScritto = 1;
    passi.passi.emplace_back().Dici(parole).Scrivi(std::move(catena));
    // For (a + 2b)(a + 3b) the terms are a², 3ab, 2ab and 6b²: the two in ab are alike, so a
    // further step brings them to 5ab.
    if (riduzione.simili) {
        passi.passi.push_back(
            PassoSommaSimili(QStringLiteral("Si sommano i monomi simili"), termini, riduzione));
    }
}

void ProdottoDiBinomi(PassiMonomi& passi, const std::array<TermineEsatto, 5>& m) {
    const E domanda = E::Prodotto({Binomio(m[1], m[2]), Binomio(m[3], m[4])});
    passi.titolo = QStringLiteral("Calcola ") + TestoSempliceEspressioneMonomi(domanda);
    passi.passi.emplace_back().Dici(
        QStringLiteral("Si moltiplica ogni termine del primo binomio per ogni termine del "
                       "secondo; nel prodotto di due monomi si moltiplicano i coefficienti e si "
                       "sommano gli esponenti delle lettere uguali."));
    std::vector<E> prodotti;
    std::vector<TermineEsatto> termini;
    std::vector<std::pair<E, TermineEsatto>> conti;
    // The pairs come as 1·3, 1·4, 2·3, 2·4, the order in which a pupil multiplies out. The three
    // lists grow together, so each product written stands at the same position as its value.
    for (const std::size_t i : {1u, 2u}) {
        for (const std::size_t j : {3u, 4u}) {
            prodotti.push_back(E::Prodotto({Monomio(m[i]), Monomio(m[j])}));
            termini.push_back(Per(m[i], m[j]));
            conti.emplace_back(prodotti.back(), termini.back());
        }
    }
    // The list of products is given away here. Calcoli can still show them because conti holds its
    // own copies.
    const E sviluppo = E::Somma(std::move(prodotti));
    CatenaUguaglianze catena;
    catena.Poi(domanda).Poi(sviluppo);
    passi.passi.emplace_back().Scrivi(std::move(catena));
    Calcoli(passi, QStringLiteral("Si calcola ogni prodotto: "), conti);
    Conclusione(passi, QStringLiteral("Quindi si ottiene "), sviluppo, termini);
    // The rule and the products written out, none worked yet.
    passi.suggerimenti = 2;
}

void SommaPerDifferenza(PassiMonomi& passi, const std::array<TermineEsatto, 5>& m) {
    const E domanda = E::Prodotto({Binomio(m[1], m[2]), Binomio(m[3], m[4])});
    passi.titolo = QStringLiteral("Calcola ") + TestoSempliceEspressioneMonomi(domanda);
    const E a = E::Lettera(QStringLiteral("A"));
    const E b = E::Lettera(QStringLiteral("B"));
    // A is the term with the same sign in both binomials, B the one whose sign changes,
    // written without it: (A + B)(A − B) with B positive, as a book names them.
    const std::size_t uguale = m[1] == m[3] ? 1 : 2;
    const TermineEsatto& primo = m[uguale];
    // 3 − uguale is the other place of the first binomial. For (−2a + b)(2a + b) the first terms
    // differ, so uguale is 2, A is b, and B comes from place 3 − 2 = 1: −2a, made positive as 2a.
    // When the first terms differ, the second ones are taken to be equal without a check. Dropping
    // B's sign leaves the result alone, since B is only squared: b² − 4a².
    TermineEsatto secondo = m[3 - uguale];
    secondo.coefficiente = secondo.coefficiente < 0 ? -secondo.coefficiente : secondo.coefficiente;
    Formula(passi,
            QStringLiteral("Il prodotto della somma di due monomi per la loro differenza è uguale "
                           "al quadrato del primo meno il quadrato del secondo: "),
            E::Prodotto({E::Somma({a, b}), E::Somma({a, b}, {false, true})}),
            E::Somma({Elevato(a, 2), Elevato(b, 2)}, {false, true}), primo, secondo);
    const E applicata =
        E::Somma({Elevato(Monomio(primo), 2), Elevato(Monomio(secondo), 2)}, {false, true});
    Applica(passi, domanda, applicata);
    Calcoli(passi, QStringLiteral("Si calcolano i quadrati: "),
            {{Elevato(Monomio(primo), 2), Per(primo, primo)},
             {Elevato(Monomio(secondo), 2), Per(secondo, secondo)}});
    // Calcoli has shown both squares as positive values, so the minus of the formula enters here
    // through Volte. With A = 3x and B = 2y the squares are 9x² and 4y², and the terms passed on
    // are 9x² and −4y².
    Conclusione(passi, QStringLiteral("Quindi si ottiene "), applicata,
                {Per(primo, primo), Volte(-1, Per(secondo, secondo))});
}

// One formula serves sums and differences, because A and B keep their own signs. For (2a − 3b)², B
// is −3b: the double product is 2 · 2a · (−3b) = −12ab and the last square is +9b², giving 4a² −
// 12ab + 9b².
void QuadratoDiBinomio(PassiMonomi& passi, const std::array<TermineEsatto, 5>& m) {
    const E domanda = Elevato(Binomio(m[1], m[2]), 2);
    passi.titolo = QStringLiteral("Calcola ") + TestoSempliceEspressioneMonomi(domanda);
    const E a = E::Lettera(QStringLiteral("A"));
    const E b = E::Lettera(QStringLiteral("B"));
    Formula(passi,
            QStringLiteral("Il quadrato di un binomio è il quadrato del primo termine, più il "
                           "doppio prodotto del primo per il secondo, più il quadrato del "
                           "secondo: "),
            Elevato(E::Somma({a, b}), 2),
            E::Somma({Elevato(a, 2), E::Prodotto({E::Numero(2), a, b}, true), Elevato(b, 2)}), m[1],
            m[2]);
    const E applicata = E::Somma({Elevato(Monomio(m[1]), 2),
                                  E::Prodotto({E::Numero(2), Monomio(m[1]), Monomio(m[2])}),
                                  Elevato(Monomio(m[2]), 2)});
    Applica(passi, domanda, applicata);
    Calcoli(passi, QStringLiteral("Si calcolano i quadrati e il doppio prodotto: "),
            {{Elevato(Monomio(m[1]), 2), Per(m[1], m[1])},
             {E::Prodotto({E::Numero(2), Monomio(m[1]), Monomio(m[2])}), Volte(2, Per(m[1], m[2]))},
             {Elevato(Monomio(m[2]), 2), Per(m[2], m[2])}});
    Conclusione(passi, QStringLiteral("Quindi si ottiene "), applicata,
                {Per(m[1], m[1]), Volte(2, Per(m[1], m[2])), Per(m[2], m[2])});
}

void CuboDiBinomio(PassiMonomi& passi, const std::array<TermineEsatto, 5>& m) {
    const E domanda = Elevato(Binomio(m[1], m[2]), 3);
    passi.titolo = QStringLiteral("Calcola ") + TestoSempliceEspressioneMonomi(domanda);
    const E a = E::Lettera(QStringLiteral("A"));
    const E b = E::Lettera(QStringLiteral("B"));
    const E tre = E::Numero(3);
    Formula(passi,
            QStringLiteral("Il cubo di un binomio è il cubo del primo termine, più il triplo "
                           "prodotto del quadrato del primo per il secondo, più il triplo prodotto "
                           "del primo per il quadrato del secondo, più il cubo del secondo: "),
            Elevato(E::Somma({a, b}), 3),
            E::Somma({Elevato(a, 3), E::Prodotto({tre, Elevato(a, 2), b}, true),
                      E::Prodotto({tre, a, Elevato(b, 2)}, true), Elevato(b, 3)}),
            m[1], m[2]);
    const E m1 = Monomio(m[1]);
    const E m2 = Monomio(m[2]);
    const E applicata = E::Somma({Elevato(m1, 3), E::Prodotto({tre, Elevato(m1, 2), m2}),
                                  E::Prodotto({tre, m1, Elevato(m2, 2)}), Elevato(m2, 3)});
    Applica(passi, domanda, applicata);

    // The squares are worked out once and used for both the cubes and the triple products. For (2a
    // − b)³ they are 4a² and b²; then 4a² · 2a = 8a³, 3 · 4a² · (−b) = −12a²b, 3 · 2a · b² = 6ab²
    // and b² · (−b) = −b³.
    const TermineEsatto quadrato1 = Per(m[1], m[1]);
    const TermineEsatto quadrato2 = Per(m[2], m[2]);
    // A halfway line that the square does not have: powers are worked out while the products by 3
    // are still only written, so the pupil does one kind of calculation at a time.
    const E potenze =
        E::Somma({Monomio(Per(quadrato1, m[1])), E::Prodotto({tre, Monomio(quadrato1), m2}),
                  E::Prodotto({tre, m1, Monomio(quadrato2)}), Monomio(Per(quadrato2, m[2]))});
    CatenaUguaglianze catena;
    catena.Poi(applicata).Poi(potenze);
    catena.primoScritto = 1;
    passi.passi.emplace_back()
        .Dici(QStringLiteral("Calcolando le potenze si ottiene "))
        .Scrivi(std::move(catena));
    Conclusione(passi, QStringLiteral("Calcolando i prodotti si ottiene "), potenze,
                {Per(quadrato1, m[1]), Volte(3, Per(quadrato1, m[2])),
                 Volte(3, Per(m[1], quadrato2)), Per(quadrato2, m[2])});
}

}  // namespace

// A sub-kind without a builder falls through to the default and returns an empty list of steps.
// The square and the cube read only m[1] and m[2].
PassiMonomi SvolgimentoPolinomi(const DomandaMonomi& domanda) {
    using namespace SottotipoMonomi;
    // M1..M4 at the question places of the same number; element 0 is unused.
    std::array<TermineEsatto, 5> m;
    for (int k = 1; k <= DomandaMonomi::PostiDomanda; ++k) {
        m[static_cast<std::size_t>(k)] = TermineDelPosto(domanda.Posto(k));
    }
    PassiMonomi passi;
    switch (domanda.TipoMonomio) {
        case ProdottoPolinomi:
            ProdottoDiBinomi(passi, m);
            break;
        case ProdottiNotevoli:
            SommaPerDifferenza(passi, m);
            break;
        case Quadrato:
            QuadratoDiBinomio(passi, m);
            break;
        case Cubo:
            CuboDiBinomio(passi, m);
            break;
        default:
            break;
    }
    // A notable product: the formula, what A and B stand for, the formula applied.
    if (domanda.TipoMonomio != ProdottoPolinomi) {
        // ProdottoDiBinomi has set its own count of 2. The minimum keeps the count at 0 for a
        // sub-kind that has no steps.
        passi.suggerimenti = std::min<std::size_t>(3, passi.passi.size());
    }
    return passi;
}

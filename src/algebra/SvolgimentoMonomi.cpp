/*
 * Writes the worked solution of the questions on monomials: the rule, the partial calculations and
 * a closing equality, as a list of steps in Italian. The result is computed again from the
 * operands in the question's places, not read from the stored answer. SvolgimentoMonomi picks a
 * builder by sub-kind; the builder joins sentences (Dici) and formulas (Scrivi), with chains of
 * equalities gathered in a CatenaUguaglianze. For powers, products, quotients, m.c.m. and M.C.D.
 * the result starts as a bare coefficient and the loop that explains the letters also adds them,
 * so the closing step must be built after that loop. Finally suggerimenti counts the leading steps
 * that can be shown as hints without giving the answer away.
 */
#include "algebra/SvolgimentoMonomi.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

#include "toolkit/Interi.h"

namespace {

using E = EspressioneMonomi;
TermineEsatto TermineIn(const DomandaMonomi& domanda, int posto) {
    return TermineDelPosto(domanda.Posto(posto));
}

QString Semplice(const E& espressione) {
    return TestoSempliceEspressioneMonomi(espressione);
}

QString Numero(std::int64_t numero) {
    return QString::number(numero);
}

// Repeated multiplication in whole numbers, so there is no rounding: −2 to the 3 goes 1, −2, 4,
// −8. An exponent of 0 gives 1. The power must fit in 64 bits, as nothing here checks it.
std::int64_t Elevato(std::int64_t base, int esponente) {
    std::int64_t potenza = 1;
    for (int i = 0; i < esponente; ++i) {
        potenza *= base;
    }
    return potenza;
}

std::int64_t Assoluto(std::int64_t numero) {
    return numero < 0 ? -numero : numero;
}

// "m.c.m." and "M.C.D." as a screen reader says them.
QString LetturaSigle(QString testo) {
    // The text comes in by value, so the caller's written form keeps its abbreviations and this
    // copy alone is changed for the voice.
    return testo.replace(QStringLiteral("m.c.m."), QStringLiteral("minimo comune multiplo"))
        .replace(QStringLiteral("M.C.D."), QStringLiteral("massimo comun divisore"));
}

// The rule of signs for the coefficient of a product or a quotient, said before the
// operation it decides.
QString RegolaSegni(std::int64_t a, std::int64_t b, const QString& risultato) {
    // Comparing the two "is negative" tests tells like signs from unlike ones: −6 and 2 give true
    // and false, hence discordi. The phrase ends with a colon because the chain of the coefficient
    // is written right after it.
    return (a < 0) == (b < 0)
               ? QStringLiteral("segni concordi, ") + risultato + QStringLiteral(" è positivo: ")
               : QStringLiteral("segni discordi, ") + risultato + QStringLiteral(" è negativo: ");
}

// Each letter of two monomials, alphabetically, with its exponent in each (0 where absent).
struct LetteraDiDue {
    // Stays empty while the map is being filled; LettereDiDue copies it from the map key at the
    // end.
    QString lettera;
    int primo = 0;
    int secondo = 0;
};

// Merges the letters through a map, which sorts them and creates a missing entry with both
// exponents at 0. From a²b and b³c come a (2, 0), b (1, 3) and c (0, 1), so a 0 tells the callers
// that the letter is absent from that monomial.
std::vector<LetteraDiDue> LettereDiDue(const TermineEsatto& a, const TermineEsatto& b) {
    std::map<QString, LetteraDiDue> lettere;
    for (const auto& [lettera, esponente] : a.lettere) {
        lettere[lettera].primo = esponente;
    }
    for (const auto& [lettera, esponente] : b.lettere) {
        lettere[lettera].secondo = esponente;
    }
    std::vector<LetteraDiDue> elenco;
    for (auto& [lettera, esponenti] : lettere) {
        esponenti.lettera = lettera;
        elenco.push_back(esponenti);
    }
    return elenco;
}

// ---- Sum of monomials ----

PassiMonomi SvolgiSomma(const DomandaMonomi& domanda) {
    // Places without a term are skipped, so the sum is made of the filled ones in question order.
    // The same list feeds the title, the grouping and the last step, which keeps the three in
    // agreement.
    std::vector<TermineEsatto> termini;
    for (int k = 1; k <= DomandaMonomi::PostiDomanda; ++k) {
        if (domanda.Posto(k).Termine()) {
            termini.push_back(TermineIn(domanda, k));
        }
    }
    const E somma = E::Polinomio(termini);
    const RiduzioneTermini riduzione = RiduciTermini(termini);

    PassiMonomi passi;
    passi.titolo = QStringLiteral("Calcola ") + Semplice(somma);
    passi.passi.emplace_back().Dici(
        QStringLiteral("Si sommano tra loro solo i monomi simili, cioè quelli con la stessa "
                       "parte letterale."));

    PassoMonomi& simili = passi.passi.emplace_back();
    // All the groups go into one sentence, parted by semicolons. That is why "Sono simili" has its
    // capital in the first group alone, and why the full stop is added after the loop.
    for (std::size_t g = 0; g < riduzione.gruppi.size(); ++g) {
        const auto& gruppo = riduzione.gruppi[g];
        if (g > 0) {
            simili.Dici(QStringLiteral("; "));
        }
        // A term with no like term is named as such instead of being listed as a group of one. For
        // 3a + 2b − a, the group of a lists two monomials and 2b is said to have none.
        if (gruppo.size() == 1) {
            simili.Scrivi(E::Monomio(gruppo.front())).Dici(QStringLiteral(" non ha monomi simili"));
            continue;
        }
        std::vector<E> monomi;
        for (const TermineEsatto& termine : gruppo) {
            monomi.push_back(E::Monomio(termine));
        }
        simili.Dici(g == 0 ? QStringLiteral("Sono simili ") : QStringLiteral("sono simili "))
            .Elenca(monomi);
    }
    simili.Dici(QStringLiteral("."));

    CatenaUguaglianze raccolta;
    // The first member is the sum as asked, the second the same terms put side by side by group,
    // with nothing added up yet.
    raccolta.Poi(somma).Poi(riduzione.raccolti);
    passi.passi.emplace_back()
        .Dici(QStringLiteral("Si raccolgono i monomi simili: "))
        .Scrivi(raccolta);
    passi.passi.push_back(
        PassoSommaSimili(QStringLiteral("Si sommano i coefficienti e si lascia la parte letterale"),
                         termini, riduzione));
    // The rule and the list of like terms may be shown as hints; the collected terms and the sum
    // may not.
    passi.suggerimenti = 2;
    return passi;
}

// ---- Degree ----

PassiMonomi SvolgiGrado(const DomandaMonomi& domanda, bool relativo) {
    const TermineEsatto monomio = TermineIn(domanda, 1);
    PassiMonomi passi;
    passi.titolo = QStringLiteral("Grado del monomio ") + Semplice(E::Monomio(monomio));
    // Kept apart from the list until it is complete: the rule, worded differently in the two
    // branches below, has to enter the list first.
    PassoMonomi passo;
    passo.Dici(QStringLiteral("Nel monomio ")).Scrivi(E::Monomio(monomio));
    CatenaUguaglianze grado;
    if (relativo) {
        const QString& lettera = domanda.letteraGrado;
        const auto trovata = monomio.lettere.find(lettera);
        // A letter that does not occur in the monomial is a valid question, with degree 0: its
        // absence from the map is an answer and not an error.
        const int esponente = trovata == monomio.lettere.end() ? 0 : trovata->second;
        passi.titolo += QStringLiteral(" rispetto alla lettera ") + lettera;
        passi.passi.emplace_back().Dici(
            QStringLiteral("Il grado di un monomio rispetto a una lettera è l'esponente con cui "
                           "quella lettera compare nel monomio."));
        const QString laLettera = QStringLiteral(" la lettera ") + lettera;
        // Exponent 1 has its own wording because it is not visible in the monomial, and a pupil
        // could take a bare letter for exponent 0.
        passo.Dici(esponente == 0 ? laLettera + QStringLiteral(" non compare")
                   : esponente == 1
                       ? laLettera + QStringLiteral(" ha esponente 1, che non si scrive")
                       : laLettera + QStringLiteral(" ha esponente ") + Numero(esponente));
        passo.Dici(QStringLiteral(": il grado rispetto a ") + lettera + QStringLiteral(" è "));
        grado.Poi(E::Grado(monomio, lettera)).Poi(E::Numero(esponente));
    } else {
        passi.passi.emplace_back().Dici(
            QStringLiteral("Il grado di un monomio è la somma degli esponenti di tutte le sue "
                           "lettere; una lettera senza esponente scritto ha esponente 1."));
        std::vector<E> addendi;
        int somma = 0;
        // One pass collects the addends to show and their total. For a²bc³ the sentence lists 2, 1
        // and 3, and the chain goes on with 2 + 1 + 3 = 6.
        for (const auto& [lettera, esponente] : monomio.lettere) {
            addendi.push_back(E::Numero(esponente));
            somma += esponente;
        }
        passo.Dici(QStringLiteral(" gli esponenti sono "))
            .Elenca(addendi)
            .Dici(QStringLiteral(": il grado è "));
        grado.Poi(E::Grado(monomio)).Poi(E::Somma(std::move(addendi))).Poi(E::Numero(somma));
    }
    // The chain is written from its second member on: the first, the degree as a symbol, has just
    // been said in words by "il grado è".
    grado.primoScritto = 1;
    passo.Scrivi(std::move(grado));
    passi.passi.push_back(std::move(passo));
    // The rule of the total degree names the exponent 1 of a letter written bare: for a
    // monomial of degree 1 it is the answer.
    const bool gradoUno =
        !relativo && monomio.lettere.size() == 1 && monomio.lettere.begin()->second == 1;
    passi.suggerimenti = gradoUno ? 0 : 1;
    return passi;
}

// ---- Power ----

PassiMonomi SvolgiPotenza(const DomandaMonomi& domanda) {
    // The power is worked out in two parts, coefficient and letters, joined in the last step. For
    // −2a²b to the 3, the coefficient is −8 and the letters are a⁶b³.
    const TermineEsatto monomio = TermineIn(domanda, 1);
    // The exponent is stored as text; toInt returns 0 for a text that is not a number.
    const int n = domanda.esponenteParentesi1.toInt();
    const E potenza = E::Potenza(E::Monomio(monomio, true), E::Numero(n));
    TermineEsatto risultato{Elevato(monomio.coefficiente, n), {}};

    PassiMonomi passi;
    passi.titolo = QStringLiteral("Calcola ") + Semplice(potenza);
    passi.passi.emplace_back().Dici(
        QStringLiteral("La potenza di un monomio ha per coefficiente la potenza del "
                       "coefficiente; l'esponente di ogni lettera si moltiplica per l'esponente "
                       "della potenza."));

    const E base = E::Numero(monomio.coefficiente, true);
    CatenaUguaglianze coefficiente;
    coefficiente.Poi(E::Potenza(base, E::Numero(n)));
    // The power is spelled out as n equal factors, −2 to the 3 as (−2)(−2)(−2). With exponent 1
    // that member would only repeat the base, so it is left out.
    if (n >= 2) {
        coefficiente.Poi(E::Prodotto(std::vector<E>(static_cast<std::size_t>(n), base)));
    }
    coefficiente.Poi(E::Numero(risultato.coefficiente, true));
    PassoMonomi& passoCoefficiente = passi.passi.emplace_back();
    passoCoefficiente.Dici(QStringLiteral("Coefficiente: ")).Scrivi(std::move(coefficiente));
    // The parity of the exponent settles the sign for a negative base alone, so a positive one
    // gets no remark.
    if (monomio.coefficiente < 0) {
        passoCoefficiente.Dici(
            n % 2 == 0
                ? QStringLiteral("; base negativa ed esponente pari: la potenza è positiva")
                : QStringLiteral("; base negativa ed esponente dispari: la potenza è negativa"));
    }

    PassoMonomi& lettere = passi.passi.emplace_back();
    lettere.Dici(QStringLiteral("Lettere: "));
    for (const auto& [lettera, esponente] : monomio.lettere) {
        // The result doubles as the "not the first" flag: the end of the loop adds a letter to it
        // each time, so it is empty just on the first pass. The separator must therefore be
        // decided before that.
        if (!risultato.lettere.empty()) {
            lettere.Dici(QStringLiteral("; "));
        }
        // A letter without exponent is written with its 1, which is multiplied too.
        const E base = esponente == 1 ? E::Potenza(E::Lettera(lettera), E::Numero(1))
                                      : E::Lettera(lettera, esponente);
        CatenaUguaglianze catena;
        // The middle member shows the product of the exponents before it is computed: a² to the 3,
        // then a with exponent 2 · 3, then a⁶.
        catena.Poi(E::Potenza(base, E::Numero(n)))
            .Poi(E::Potenza(E::Lettera(lettera), E::Prodotto({E::Numero(esponente), E::Numero(n)})))
            .Poi(E::Lettera(lettera, esponente * n));
        lettere.Scrivi(std::move(catena));
        risultato.lettere[lettera] = esponente * n;
    }

    CatenaUguaglianze finale;
    finale.Poi(potenza).Poi(E::Monomio(risultato, true));
    passi.passi.emplace_back().Scrivi(std::move(finale));
    // The rule is the one hint, since the step after it already gives the coefficient of the
    // answer.
    passi.suggerimenti = 1;
    return passi;
}

// ---- Product and quotient ----

PassiMonomi SvolgiProdottoOQuoziente(const DomandaMonomi& domanda, bool quoziente) {
    // Product and quotient share the whole path: the flag changes the operation, the wording and
    // whether exponents are added or subtracted. The order of the operands matters for the
    // quotient, where place 1 is the dividend.
    const TermineEsatto a = TermineIn(domanda, 1);
    const TermineEsatto b = TermineIn(domanda, 2);
    const auto operazione = [quoziente](E primo, E secondo) {
        return quoziente ? E::Quoziente(std::move(primo), std::move(secondo))
                         : E::Prodotto({std::move(primo), std::move(secondo)});
    };
    const E operazioneMonomi = operazione(E::Monomio(a, true), E::Monomio(b, true));
    // The test on 0 avoids an integer division by zero, which is undefined in C++. The division
    // drops any remainder, so the equality shown holds when the second coefficient divides the
    // first, as in −12 : 4 = −3.
    TermineEsatto risultato{quoziente ? (b.coefficiente != 0 ? a.coefficiente / b.coefficiente : 0)
                                      : a.coefficiente * b.coefficiente,
                            {}};

    PassiMonomi passi;
    passi.titolo = QStringLiteral("Calcola ") + Semplice(operazioneMonomi);
    passi.passi.emplace_back().Dici(
        quoziente
            ? QStringLiteral("Il quoziente di due monomi ha per coefficiente il quoziente dei "
                             "coefficienti; per ogni lettera, dall'esponente del dividendo si "
                             "sottrae quello del divisore.")
            : QStringLiteral("Il prodotto di due monomi ha per coefficiente il prodotto dei "
                             "coefficienti; ogni lettera si scrive una volta sola, con la somma "
                             "dei suoi esponenti."));

    CatenaUguaglianze coefficiente;
    coefficiente.Poi(operazione(E::Numero(a.coefficiente, true), E::Numero(b.coefficiente, true)))
        .Poi(E::Numero(risultato.coefficiente, true));
    passi.passi.emplace_back()
        .Dici(QStringLiteral("Coefficiente: ") + RegolaSegni(a.coefficiente, b.coefficiente,
                                                             quoziente
                                                                 ? QStringLiteral("il quoziente")
                                                                 : QStringLiteral("il prodotto")))
        .Scrivi(std::move(coefficiente));

    PassoMonomi& lettere = passi.passi.emplace_back();
    lettere.Dici(QStringLiteral("Lettere: "));
    bool annullate = false;
    // A flag of its own is needed for the separators here. The result cannot serve, as it may
    // already hold letters set aside and not yet written, and it lacks those that cancelled out.
    bool prima = true;
    // The letters of one monomial only, in the first and in the second.
    std::array<std::vector<E>, 2> soltanto;
    for (const LetteraDiDue& l : LettereDiDue(a, b)) {
        // A letter that needs no calculation is set aside and described after the chains. In a
        // quotient this holds for letters of the dividend alone: one found just in the divisor
        // still has to be subtracted, 0 − 2 = −2, and goes on to the chain below.
        if (l.secondo == 0 || (l.primo == 0 && !quoziente)) {
            const int esponente = l.secondo == 0 ? l.primo : l.secondo;
            soltanto[l.secondo == 0 ? 0 : 1].push_back(E::Lettera(l.lettera, esponente));
            risultato.lettere[l.lettera] = esponente;
            continue;
        }
        const int esponente = quoziente ? l.primo - l.secondo : l.primo + l.secondo;
        CatenaUguaglianze catena;
        catena.Poi(operazione(E::Lettera(l.lettera, l.primo), E::Lettera(l.lettera, l.secondo)));
        // The second flag turns the second addend into a subtraction for the quotient: a⁵ : a²
        // passes through a with exponent 5 − 2, the product through 5 + 2.
        catena.Poi(
            E::Potenza(E::Lettera(l.lettera),
                       E::Somma({E::Numero(l.primo), E::Numero(l.secondo)}, {false, quoziente})));
        // Equal exponents cancel the letter: a³ : a³ becomes a with exponent 0, then 1. It is not
        // added to the result, so the final monomial does not show it.
        if (esponente == 0) {
            catena.Poi(E::Potenza(E::Lettera(l.lettera), E::Numero(0))).Poi(E::Numero(1));
            annullate = true;
        } else {
            // A negative exponent is built as an explicit power, while a positive one uses the
            // ordinary form of a letter. Both are kept in the result.
            catena.Poi(esponente > 0 ? E::Lettera(l.lettera, esponente)
                                     : E::Potenza(E::Lettera(l.lettera), E::Numero(esponente)));
            risultato.lettere[l.lettera] = esponente;
        }
        if (!prima) {
            lettere.Dici(QStringLiteral("; "));
        }
        lettere.Scrivi(std::move(catena));
        prima = false;
    }
    // The letters set aside come last, first those of the first monomial, then those of the
    // second. For a quotient the second list stays empty, since letters of the divisor have all
    // been through a chain, so "nel dividendo" fits whatever is written here.
    for (std::size_t m = 0; m < soltanto.size(); ++m) {
        const std::vector<E>& sole = soltanto[m];
        if (sole.empty()) {
            continue;
        }
        if (!prima) {
            lettere.Dici(QStringLiteral("; "));
        }
        lettere.Elenca(sole);
        const bool una = sole.size() == 1;
        const QString dove = quoziente ? QStringLiteral(" nel dividendo")
                             : m == 0  ? QStringLiteral(" nel primo monomio")
                                       : QStringLiteral(" nel secondo monomio");
        lettere.Dici(
            (una ? QStringLiteral(" è solo") : QStringLiteral(" sono solo")) + dove +
            (una ? QStringLiteral(" e resta com'è") : QStringLiteral(" e restano come sono")));
        prima = false;
    }
    // Said once at the end, however many letters have cancelled.
    if (annullate) {
        lettere.Dici(
            QStringLiteral("; una potenza con esponente 0 vale 1 e la lettera non si "
                           "scrive"));
    }

    CatenaUguaglianze finale;
    finale.Poi(operazioneMonomi).Poi(E::Monomio(risultato, true));
    passi.passi.emplace_back().Scrivi(std::move(finale));
    passi.suggerimenti = 1;
    return passi;
}

// ---- m.c.m. and M.C.D. ----

// The number as a product of prime powers; 1 stays 1.
E Fattori(std::int64_t numero) {
    // 12 gives 2² · 3: an exponent of 1 is not written. A lone factor is returned as it is, so
    // that 7 or 2³ does not become a product of one element.
    std::vector<E> fattori;
    for (const FattorePrimo& f : FattoriPrimi(numero)) {
        fattori.push_back(f.esponente == 1
                              ? E::Numero(f.primo)
                              : E::Potenza(E::Numero(f.primo), E::Numero(f.esponente)));
    }
    if (fattori.empty()) {
        fattori.push_back(E::Numero(numero));
    }
    return fattori.size() == 1 ? fattori.front() : E::Prodotto(std::move(fattori));
}

// Prime means a single factor with exponent 1: 7 passes, 8 = 2³ fails on the exponent, and 1 fails
// because it has no factors.
bool Primo(std::int64_t numero) {
    const Scomposizione fattori = FattoriPrimi(numero);
    return fattori.size() == 1 && fattori.front().esponente == 1;
}

// Both operations follow the same steps, coefficients first and then letters, and the flag chooses
// between greatest and least exponents. With 12a²b and 18b³c the m.c.m. is 36a²b³c and the M.C.D.
// is 6b.
PassiMonomi SvolgiMinimoOMassimo(const DomandaMonomi& domanda, bool minimo) {
    const TermineEsatto a = TermineIn(domanda, 1);
    const TermineEsatto b = TermineIn(domanda, 2);
    const auto operazione = [minimo](std::vector<E> argomenti) {
        return minimo ? E::Mcm(std::move(argomenti)) : E::Mcd(std::move(argomenti));
    };
    const QString sigla = minimo ? QStringLiteral("m.c.m.") : QStringLiteral("M.C.D.");
    const std::int64_t ca = Assoluto(a.coefficiente);
    const std::int64_t cb = Assoluto(b.coefficiente);
    // Computed on the values without sign, so the result is positive whatever the signs of the two
    // monomials.
    TermineEsatto risultato{minimo ? std::lcm(ca, cb) : std::gcd(ca, cb), {}};

    PassiMonomi passi;
    passi.titolo = QStringLiteral("Calcola il ") + sigla + QStringLiteral(" dei monomi ") +
                   Semplice(E::Monomio(a)) + QStringLiteral(" e ") + Semplice(E::Monomio(b));
    // Hands over each text twice, as written and as spoken, and returns the step so that a formula
    // can be chained after it.
    const auto dici = [](PassoMonomi& passo, const QString& testo) -> PassoMonomi& {
        return passo.Dici(testo, LetturaSigle(testo));
    };
    dici(passi.passi.emplace_back(),
         minimo ? QStringLiteral("Il m.c.m. di due monomi ha per coefficiente il m.c.m. dei "
                                 "coefficienti, presi senza segno, e contiene tutte le lettere, "
                                 "comuni e non comuni, una sola volta con il massimo esponente.")
                : QStringLiteral("Il M.C.D. di due monomi ha per coefficiente il M.C.D. dei "
                                 "coefficienti, presi senza segno, e contiene solo le lettere "
                                 "comuni, con il minimo esponente."));

    std::vector<std::int64_t> daScomporre;
    for (const std::int64_t c : {ca, cb}) {
        // A coefficient of 1 has nothing to factor, and two equal coefficients are factored once.
        // With 1 and 1 the list stays empty: the step is left out and the hints at the end drop
        // from two to one.
        if (c > 1 && std::find(daScomporre.begin(), daScomporre.end(), c) == daScomporre.end()) {
            daScomporre.push_back(c);
        }
    }
    if (!daScomporre.empty()) {
        PassoMonomi& scomposizione = passi.passi.emplace_back();
        scomposizione.Dici(
            QStringLiteral("Si scompongono in fattori primi i coefficienti, presi senza segno: "));
        for (std::size_t i = 0; i < daScomporre.size(); ++i) {
            const std::int64_t c = daScomporre[i];
            if (i > 0) {
                scomposizione.Dici(QStringLiteral("; "));
            }
            // For a prime the chain would read 7 = 7, so a sentence takes its place.
            if (Primo(c)) {
                scomposizione.Scrivi(E::Numero(c)).Dici(QStringLiteral(" è primo"));
            } else {
                CatenaUguaglianze catena;
                catena.Poi(E::Numero(c)).Poi(Fattori(c));
                scomposizione.Scrivi(std::move(catena));
            }
        }
    }

    CatenaUguaglianze coefficiente;
    // The middle member shows which prime factors were taken: for 12 and 18 the m.c.m. is 2² · 3²
    // = 36 and the M.C.D. is 2 · 3 = 6.
    coefficiente.Poi(operazione({E::Numero(ca), E::Numero(cb)}))
        .Poi(Fattori(risultato.coefficiente))
        .Poi(E::Numero(risultato.coefficiente));
    dici(passi.passi.emplace_back(),
         minimo ? QStringLiteral("Si prendono i fattori comuni e non comuni, una sola volta con il "
                                 "massimo esponente: ")
                : QStringLiteral("Si prendono i soli fattori comuni, con il minimo esponente: "))
        .Scrivi(std::move(coefficiente));

    PassoMonomi& lettere = passi.passi.emplace_back();
    lettere.Dici(QStringLiteral("Per le lettere: "));
    const std::vector<LetteraDiDue> elenco = LettereDiDue(a, b);
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const LetteraDiDue& l = elenco[i];
        if (i > 0) {
            lettere.Dici(QStringLiteral("; "));
        }
        const bool comune = l.primo > 0 && l.secondo > 0;
        // An absent letter counts as exponent 0, so the maximum works for letters of one monomial
        // too. For the M.C.D. a letter that is not common gets 0, which means it is not taken.
        const int esponente = minimo   ? std::max(l.primo, l.secondo)
                              : comune ? std::min(l.primo, l.secondo)
                                       : 0;
        // Exponent 0 stands as the number 1, which keeps the equalities true: the m.c.m. of a² and
        // 1 is a², their M.C.D. is 1.
        const auto argomento = [&l](int e) {
            return e > 0 ? E::Lettera(l.lettera, e) : E::Numero(1);
        };
        CatenaUguaglianze catena;
        catena.Poi(operazione({argomento(l.primo), argomento(l.secondo)}))
            .Poi(argomento(esponente));
        // The operation on the left is not written, because the words before the chain already
        // describe it; the line goes straight to the power that is taken.
        catena.primoScritto = 1;
        if (comune) {
            lettere.Dici(l.primo == l.secondo
                             ? l.lettera + QStringLiteral(" ha esponente ") + Numero(l.primo) +
                                   QStringLiteral(" in tutti e due, si prende ")
                             : l.lettera + QStringLiteral(" ha esponenti ") + Numero(l.primo) +
                                   QStringLiteral(" e ") + Numero(l.secondo) +
                                   QStringLiteral(", si prende "));
        } else {
            lettere.Dici(
                l.lettera +
                (l.primo > 0 ? QStringLiteral(" è solo nel primo monomio")
                             : QStringLiteral(" è solo nel secondo monomio")) +
                (minimo ? QStringLiteral(", si prende ") : QStringLiteral(", non si prende")));
            // The sentence ends with "non si prende", so nothing may follow it. Moving the start
            // past the last member leaves the chain in the step with no member written.
            if (!minimo) {
                catena.primoScritto = catena.membri.size();
            }
        }
        lettere.Scrivi(std::move(catena));
        // Letters not taken stay out of the result, so the final monomial holds exactly those the
        // sentences above said to take.
        if (esponente > 0) {
            risultato.lettere[l.lettera] = esponente;
        }
    }

    CatenaUguaglianze finale;
    // Here the monomials keep their own signs, while the coefficient steps worked on values
    // without sign.
    finale.Poi(operazione({E::Monomio(a), E::Monomio(b)})).Poi(E::Monomio(risultato, true));
    passi.passi.emplace_back().Scrivi(std::move(finale));
    // The rule and the coefficients in prime factors.
    passi.suggerimenti = daScomporre.empty() ? 1 : 2;
    return passi;
}

}  // namespace

// Sub-kinds that differ in one operation share a builder, and the comparison passed as a flag
// tells it which of the two was asked. A new sub-kind needs its own case here, or it falls into
// the default and gets an empty result with no title and no steps.
PassiMonomi SvolgimentoMonomi(const DomandaMonomi& domanda) {
    using namespace SottotipoMonomi;
    const std::int16_t tipo = domanda.TipoMonomio;
    switch (tipo) {
        case Somma:
            return SvolgiSomma(domanda);
        case GradoRelativo:
        case GradoAssoluto:
            return SvolgiGrado(domanda, tipo == GradoRelativo);
        case Potenza:
            return SvolgiPotenza(domanda);
        case Divisione:
        case Prodotto:
            return SvolgiProdottoOQuoziente(domanda, tipo == Divisione);
        case McmMonomi:
        case McdMonomi:
            return SvolgiMinimoOMassimo(domanda, tipo == McmMonomi);
        default:
            return {};
    }
}

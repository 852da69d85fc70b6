/*
 * Works out the least common multiple or the greatest common divisor of a question's numbers
 * through their prime factors, and writes each stage as a step. The flag minimo chooses between
 * the two throughout: the wording, the exponents taken and the label of the result. The
 * factorisations are made first and kept, Presi then selects from all of them together, and the
 * result is the product of what it selected.
 */
#include "exercises/SoluzioneMinimoMassimo.h"

#include <algorithm>
#include <map>

#include "toolkit/Lettura.h"
#include "toolkit/Scritto.h"

namespace {

using S = Scritto;

// "2<sup>2</sup> · 3 · 5": an exponent 1 is not written.
S Scritta(const Scomposizione& fattori) {
    std::vector<S> potenze;
    for (const FattorePrimo& f : fattori) {
        potenze.push_back(f.esponente == 1 ? S::Intero(f.primo)
                                           : S::Potenza(S::Intero(f.primo), f.esponente));
    }
    return S::Prodotto(potenze);
}

// Whole-number multiplication keeps the value exact: prime 2 with exponent 3 gives 2, 4, 8. The
// power has to fit in 64 bits.
std::int64_t Valore(const FattorePrimo& f) {
    std::int64_t valore = 1;
    for (int i = 0; i < f.esponente; ++i) {
        valore *= f.primo;
    }
    return valore;
}

// The factors of every number with their largest exponent (the LCM), or those of all
// the numbers with their smallest (the GCD).
Scomposizione Presi(const std::vector<Scomposizione>& scomposizioni, bool minimo) {
    // Each prime collects one exponent for each number that contains it, so the length of its list
    // says how many numbers share it. For 12 and 18 the lists are 2: {2, 1} and 3: {1, 2}. The map
    // keeps the primes in ascending order, and so does the result.
    std::map<std::int64_t, std::vector<int>> esponenti;
    for (const Scomposizione& s : scomposizioni) {
        for (const FattorePrimo& f : s) {
            esponenti[f.primo].push_back(f.esponente);
        }
    }
    Scomposizione presi;
    // With the lists of 12 and 18 the multiple takes 2² and 3², which make 36, and the divisor
    // takes 2 and 3, which make 6. A list is never empty, since a key is created by its first
    // exponent, so dereferencing the largest or smallest is valid.
    for (const auto& [primo, di] : esponenti) {
        if (minimo) {
            presi.push_back({primo, *std::max_element(di.begin(), di.end())});
        } else if (di.size() == scomposizioni.size()) {
            // A prime missing from some number has a shorter list and is left out: of 12 and 20,
            // the 3 is in 12 alone, so only 2² remains and the divisor is 4.
            presi.push_back({primo, *std::min_element(di.begin(), di.end())});
        }
    }
    return presi;
}

}  // namespace

PassiMinimoMassimo SvolgimentoMinimoMassimo(const DomandaMinimoMassimo& domanda, bool minimo) {
    PassiMinimoMassimo p;
    std::vector<std::int64_t> numeri(domanda.numeri.begin(), domanda.numeri.end());
    QStringList letti;
    for (const std::int64_t n : numeri) {
        letti.append(LetturaNumero(n));
    }
    p.soluzione.titolo = (minimo ? QStringLiteral("Calcola il minimo comune multiplo di ")
                                 : QStringLiteral("Calcola il massimo comun divisore di ")) +
                         LetturaElenco(letti);

    // The instruction on a line of its own, then each number's factors on one of theirs.
    p.soluzione.passaggi.push_back(
        S::Frase(QStringLiteral("Si scompone ogni numero in fattori primi.")).Passo());
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        const Scomposizione fattori = FattoriPrimi(numeri[i]);
        S riga = S::Intero(numeri[i]) + S::Uguale() + Scritta(fattori);
        // Both conditions are needed to call the number prime: 23 has the one factor 23 with
        // exponent 1, while 4 = 2² also has one factor, but with exponent 2. The note is shown in
        // parentheses and read after a comma.
        if (fattori.size() == 1 && fattori.front().esponente == 1) {
            riga += S::Frase(QStringLiteral(" (è un numero primo)"),
                             QStringLiteral(", è un numero primo"));
        }
        p.soluzione.passaggi.push_back((riga + S::Punto()).Passo());
        p.scomposizioni.push_back(fattori);
    }

    // This has to wait for the loop above, because a factor is common only if its count equals the
    // number of all the factorisations.
    p.presi = Presi(p.scomposizioni, minimo);
    // The abbreviation is for the eye and the full name for the voice.
    const S sigla =
        minimo ? S::Frase(QStringLiteral("Il m.c.m."), QStringLiteral("Il minimo comune multiplo"))
               : S::Frase(QStringLiteral("Il M.C.D."), QStringLiteral("Il massimo comun divisore"));
    // The rule opens with a space, to follow the label, and has no ending: the step goes on with
    // ": " and the factors, the hint closes with a stop.
    const QString regola =
        minimo ? QStringLiteral(
                     " è il prodotto dei fattori comuni e non comuni, presi una sola "
                     "volta con il massimo esponente")
               : QStringLiteral(" è il prodotto dei fattori comuni con il minimo esponente");
    // Numbers with no common prime factor (never drawn) have the divisor 1. The rule without
    // the factors it takes is a hint.
    p.soluzione.passaggi.push_back(
        p.presi.empty()
            ? S::Frase(QStringLiteral("I numeri non hanno fattori primi comuni: il M.C.D. è 1."),
                       QStringLiteral("I numeri non hanno fattori primi comuni: il massimo comun "
                                      "divisore è 1."))
                  .Passo()
            : (sigla + S::Frase(regola + QStringLiteral(": ")) + Scritta(p.presi) + S::Punto())
                  .PassoSuggerito(sigla + S::Frase(regola + QLatin1Char('.'))));

    // The powers, then their values where any exponent is above 1, then the product.
    S prodotto = S::Sigla(minimo, numeri).LettoCome(LetturaMinimoMassimo(domanda, minimo)) +
                 S::Uguale() + Scritta(p.presi);
    // Holds one value for each factor in presi, in the same order.
    std::vector<S> valori;
    // Starting from 1 also gives the right divisor when no factor is common, as the loop below
    // then does nothing.
    p.risultato = 1;
    bool conPotenze = false;
    for (const FattorePrimo& f : p.presi) {
        valori.push_back(S::Intero(Valore(f)));
        p.risultato *= Valore(f);
        conPotenze = conPotenze || f.esponente > 1;
    }
    // For 2² · 3² this adds "= 4 · 9". Without exponents above 1 the values would repeat the
    // factors, and with a single power its value is already the result, which is added next.
    if (conPotenze && valori.size() > 1) {
        prodotto += S::Uguale() + S::Prodotto(valori);
    }
    // The result is left out only for one factor with exponent 1, where the line already ends with
    // it: for 4 and 6 the divisor is written as 2 and needs no second "= 2". With no factors, the
    // equals sign written before the empty product serves for the 1.
    if (conPotenze || valori.size() != 1) {
        prodotto += (valori.empty() ? S() : S::Uguale()) + S::Intero(p.risultato);
    }
    p.soluzione.passaggi.push_back(prodotto.Passo());

    // A factorisation is a hint, but for one whose prime is the result itself (a M.C.D. of 2
    // from 2 · 23): the first keeps then only its opening words.
    const bool risultatoNellaDomanda =
        std::find(numeri.begin(), numeri.end(), p.risultato) != numeri.end();
    for (std::size_t i = 0; i < p.scomposizioni.size(); ++i) {
        const Scomposizione& fattori = p.scomposizioni[i];
        const bool svela = !risultatoNellaDomanda &&
                           std::any_of(fattori.begin(), fattori.end(), [&](const FattorePrimo& f) {
                               return f.primo == p.risultato;
                           });
        Passaggio& passaggio = p.soluzione.passaggi[i];
        if (!svela) {
            passaggio.suggerimento = passaggio.testo;
            passaggio.letturaSuggerimento = passaggio.lettura;
        } else if (i == 0) {
            const Passaggio apertura =
                S::Frase(QStringLiteral("Si scompone ogni numero in fattori primi.")).Passo();
            passaggio.suggerimento = apertura.testo;
            passaggio.letturaSuggerimento = apertura.lettura;
        }
    }
    return p;
}

// For callers that need just the text; the factorisations and the numeric result are dropped.
Soluzione SoluzioneMinimoMassimo(const DomandaMinimoMassimo& domanda, bool minimo) {
    return SvolgimentoMinimoMassimo(domanda, minimo).soluzione;
}

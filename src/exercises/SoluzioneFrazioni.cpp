/*
 * Turns a fractions question into a worked solution: a list of steps, each holding both the exact
 * values and the sentence shown to the pupil. SvolgimentoFrazioni signs the operands, writes the
 * expression, reduces the operands, then chains the operations that the question's type calls for.
 * Each operation is a method of Svolgimento that adds its steps through Aggiungi and returns a
 * signed fraction, which feeds the next one. Two flags in that object remember whether the last
 * step was a real reduction and whether a value has already been worked out, so the order of the
 * calls matters. A last pass, possible only once the result is known, takes back hints that would
 * give it away.
 */
#include "exercises/SoluzioneFrazioni.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "toolkit/Interi.h"
#include "toolkit/Lettura.h"

namespace {

// Items that hold commas of their own, one after the other with "; ".
Scritto PuntoEVirgola(const std::vector<Scritto>& voci) {
    // An empty list gives an empty text, since the separator is written only before the second
    // item and those after it.
    Scritto scritto;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (i > 0) {
            scritto += Scritto::Frase(QStringLiteral("; "));
        }
        scritto += voci[i];
    }
    return scritto;
}

using S = Scritto;
using Op = OperazioneFrazioni;

// The lowest int32 value has no positive counterpart, so n must be above it.
std::int32_t Modulo(std::int32_t n) {
    return n < 0 ? -n : n;
}

// Zero counts as positive: an addend of 0 is joined with a plus, and a factor of 0 keeps a plus
// when its sign is put back.
int SegnoDi(std::int64_t n) {
    return n < 0 ? -1 : 1;
}

// Of two whole numbers, the second positive.
std::int32_t Mcd(std::int32_t a, std::int32_t b) {
    // Callers divide by this value and treat 1 as "nothing to cancel", so a missing GCD falls back
    // to 1 and leaves the terms as they are. Taking the magnitude keeps the divisor from flipping
    // signs.
    return Modulo(MassimoComunDivisore(a, b).value_or(1));
}

// Overwrites the sign rather than multiplying by it: −5/4 with 1 gives 5/4, and with −1 stays
// −5/4. segno must be 1 or −1, because it is also a factor of the numerator.
Frazione ConSegno(Frazione f, int segno) {
    f.Numeratore = segno * Modulo(f.Numeratore);
    return f;
}

// For magnitudes, where the sign is written apart or does not matter; conUno asks for a
// denominator of 1 to be written too.
S Fr(const Frazione& f, bool conUno = false) {
    return S::Frazione(f.Numeratore, f.Denominatore, conUno);
}

// For signed values, the counterpart of Fr.
S FrRel(const Frazione& f, bool conUno = false) {
    return S::FrazioneRelativa(f.Numeratore, f.Denominatore, conUno);
}

// Splits each addend into a sign and a magnitude, −5/4 into −1 and 5/4, so that the sign can serve
// as the operator between two terms instead of being written twice.
S Addendi(const std::vector<Frazione>& addendi) {
    std::vector<S::Addendo> termini;
    for (const Frazione& f : addendi) {
        termini.push_back({SegnoDi(f.Numeratore), Fr(ConSegno(f, 1))});
    }
    return S::SommaAlgebrica(termini);
}

// The expression of the question, written from its operands: "+1/3 − (−5/4 + 15/5)".
S Espressione(const DomandaFrazioni& d, const std::array<Frazione, 4>& f) {
    // The operands fill the places from the right: a single one is f[3], two are f[2] and f[3].
    // The last branch serves both 6 and 7, and would take an unknown type as a quotient, so the
    // caller must refuse those first.
    switch (d.tipo) {
        case 1:
            return S::Potenza(S::TraParentesi(FrRel(f[3])), d.esponente, true);
        case 2:
            return S::TraParentesi(Addendi({f[2], f[3]}));
        case 3:
            return S::Potenza(S::TraParentesi(Addendi({f[2], f[3]})), d.esponente, true);
        case 4:
            return S::TraParentesi(Addendi({f[1], f[2], f[3]}));
        case 5:
            return FrRel(f[1]) + S::Operatore(-1) + S::TraParentesi(Addendi({f[2], f[3]}));
        default:
            return S::TraParentesi(FrRel(f[2])) + (d.tipo == 6 ? S::Per() : S::Diviso()) +
                   S::TraParentesi(FrRel(f[3]));
    }
}

// Whether the step writes the result's magnitude: as a fraction of its values, or, for a
// whole result, as one of its numbers.
bool MostraIlRisultato(const PassoFrazioni& passo, const Frazione& risultato) {
    // Widened to 64 bits before the absolute value and the cross products, which could exceed 32
    // bits. Signs are dropped, because a step showing 2 gives away a result of −2 just as well.
    const std::int64_t a = std::abs(static_cast<std::int64_t>(risultato.Numeratore));
    const std::int64_t b = risultato.Denominatore;
    if (b == 0) {
        return false;
    }
    // Compares by cross multiplication, so the terms need not be reduced: 8/4 against 2/1 gives 8
    // · 1 = 2 · 4.
    auto uguale = [&](const Frazione& f) {
        return f.Denominatore != 0 &&
               std::abs(static_cast<std::int64_t>(f.Numeratore)) * b == a * f.Denominatore;
    };
    // Only for a whole result: with −3/1, a 3 standing as a numerator, a denominator or the step's
    // numero already shows the magnitude.
    auto numero = [&](std::int64_t n) { return b == 1 && std::abs(n) == a; };
    for (const std::vector<Frazione>* frazioni : {&passo.prima, &passo.dopo}) {
        for (const Frazione& f : *frazioni) {
            if (uguale(f) || numero(f.Numeratore) || numero(f.Denominatore)) {
                return true;
            }
        }
    }
    return numero(passo.numero);
}

// The steps written one after the other, each with its values.
class Svolgimento {
  public:
    // Its two lists, the records and the shown steps, grow together in Aggiungi only. Adding to
    // one of them elsewhere would break the shared index that the final hint check relies on.
    PassiFrazioni passi;

    // The single way to add a step: it updates both flags, then stores the record and its sentence
    // at the same index.
    void Aggiungi(PassoFrazioni passo, const S& scritto) {
        // Rewritten at each call, so it speaks of the latest step alone. The test on numero leaves
        // out the Riduzione record of InMinimiTermini, which has numero 1 and divides nothing.
        ridotta_ = passo.operazione == Op::Riduzione && passo.numero > 1;
        // The steps that make the operands ready are the hint, up to the first that works
        // out a value.
        switch (passo.operazione) {
            case Op::SommaRelativi:
            case Op::Croce:
            case Op::ProdottoTermini:
            case Op::PotenzaTermini:
            case Op::Riduzione:
            case Op::Risultato:
                // Never goes back to false. In a type 5 question the second sum therefore gives no
                // hints, not even for its common denominator, because the first sum has already
                // worked out values.
                calcolato_ = true;
                break;
            default:
                break;
        }
        // The record is moved away here, so whatever needs its contents must come before this
        // line.
        passi.passi.push_back(std::move(passo));
        passi.soluzione.passaggi.push_back(calcolato_ ? scritto.Passo() : scritto.PassoSuggerito());
    }

    // An operand not in lowest terms (an apparent fraction) is reduced before anything
    // else is done with it.
    Frazione Semplifica(const Frazione& f) {
        // Works on the magnitude and puts the sign back at the end: −15/5 is shown as 15/5 = 3/1
        // with divisor 5, and −3/1 is returned.
        const Frazione modulo = ConSegno(f, 1);
        const std::int32_t g = Mcd(modulo.Numeratore, modulo.Denominatore);
        // Already in lowest terms: no step is added, so a question with reduced operands starts
        // straight at its first operation.
        if (g <= 1) {
            return f;
        }
        const Frazione ridotta{modulo.Numeratore / g, modulo.Denominatore / g};
        Aggiungi(
            {.operazione = Op::Semplificazione, .prima = {modulo}, .dopo = {ridotta}, .numero = g},
            S::Frase(QStringLiteral("Prima si semplifica ")) + Fr(modulo) +
                S::Frase(QStringLiteral(" dividendo numeratore e denominatore per ")) +
                S::Intero(g) + S::Frase(QStringLiteral(": ")) + Fr(modulo) + S::Uguale() +
                Fr(ridotta) + S::Punto());
        return ConSegno(ridotta, SegnoDi(f.Numeratore));
    }

    // The least common denominator, the equivalent fractions, the numerators added two
    // at a time, then the sum in lowest terms. Whole numbers alone are added as they
    // are. The premise, where there is one, opens the first step: "Si calcola prima la
    // somma tra parentesi".
    Frazione Somma(const std::vector<Frazione>& addendi, const S& premessa) {
        // The list must hold at least one addend and the denominators must not be 0: the code
        // reads the first element and divides by each denominator.
        std::vector<std::int64_t> denominatori;
        std::int32_t comune = 1;
        bool uguali = true;
        for (const Frazione& f : addendi) {
            denominatori.push_back(f.Denominatore);
            // Built up one denominator at a time: 3 and then 4 give 3 and then 12.
            comune = MinimoComuneMultiplo(comune, f.Denominatore).value_or(0);
            uguali = uguali && f.Denominatore == addendi.front().Denominatore;
        }
        // With positive denominators the LCM is 1 only when each of them is 1, that is, when only
        // whole numbers are added.
        const bool interi = comune == 1;
        std::vector<Frazione> equivalenti;
        std::vector<S> cambiate;
        std::int32_t totale = 0;
        for (const Frazione& f : addendi) {
            // The division is exact because comune is a multiple of each denominator. For −5/4 and
            // 3/1 it is 4: the numerators become −5 · 1 = −5 and 3 · 4 = 12, and totale ends at 7.
            const Frazione e{f.Numeratore * (comune / f.Denominatore), comune};
            equivalenti.push_back(e);
            totale += e.Numeratore;
            // How the new numerator is found: the common denominator divided by the old
            // one, times the old numerator ("33 : 3 · 1 = 11"); a whole number times the
            // denominator ("3 · 4 = 12").
            if (e.Denominatore != f.Denominatore) {
                const S calcolo =
                    f.Denominatore == 1
                        ? S::Intero(Modulo(f.Numeratore)) + S::Per() + S::Intero(comune)
                        : S::Intero(comune) + S::Diviso() + S::Intero(f.Denominatore) + S::Per() +
                              S::Intero(Modulo(f.Numeratore));
                cambiate.push_back(calcolo + S::Uguale() + S::Intero(Modulo(e.Numeratore)) +
                                   S::Frase(QStringLiteral(", quindi ")) + FrRel(f) + S::Uguale() +
                                   FrRel(e));
            }
        }
        // Left over the common denominator on purpose: the steps below show it in this form, and
        // only the closing call to Riduci brings it to lowest terms.
        const Frazione somma{totale, comune};

        // Whole numbers skip the talk of denominators, but still leave a SommaNumeratori record
        // ahead of the additions. Here the premise runs on into the same sentence.
        if (interi) {
            Aggiungi(
                {.operazione = Op::SommaNumeratori,
                 .prima = addendi,
                 .dopo = {somma},
                 .numero = comune},
                (premessa.testo.isEmpty()
                     ? S::Frase(QStringLiteral("Si sommano i numeri interi ")) + Addendi(addendi)
                     : premessa + S::Frase(QStringLiteral(", una somma di numeri interi"))) +
                    S::Punto());
        } else {
            // Here the premise is a sentence of its own, so it needs its full stop and space;
            // without a premise nothing is put in front.
            const S apertura =
                premessa.testo.isEmpty() ? S() : premessa + S::Frase(QStringLiteral(". "));
            Aggiungi(
                {.operazione = Op::DenominatoreComune,
                 .prima = addendi,
                 .dopo = {},
                 .numero = comune},
                apertura +
                    (uguali ? S::Frase(
                                  QStringLiteral("Le frazioni hanno già lo stesso denominatore ")) +
                                  S::Intero(comune)
                            : S::Frase(QStringLiteral("Il minimo comune denominatore è il "
                                                      "m.c.m. dei denominatori: "),
                                       QStringLiteral("Il minimo comune denominatore è il "
                                                      "minimo comune multiplo dei "
                                                      "denominatori: ")) +
                                  S::Sigla(true, denominatori) + S::Uguale() + S::Intero(comune)) +
                    S::Punto());
            // Empty exactly when the addends share one denominator, as in 1/4 + 3/4, since that is
            // then the common one. The step would have nothing to rewrite.
            if (!cambiate.empty()) {
                Aggiungi({.operazione = Op::Equivalenti,
                          .prima = addendi,
                          .dopo = equivalenti,
                          .numero = comune},
                         S::Frase(QStringLiteral("Si scrive ogni frazione con il denominatore ")) +
                             S::Intero(comune) + S::Frase(QStringLiteral(": ")) +
                             PuntoEVirgola(cambiate) + S::Punto());
            }
            // The same split as in Addendi, applied to bare numerators, so that 4/12 and −21/12
            // give 4 − 21 above a single 12.
            std::vector<S::Addendo> numeratori;
            for (const Frazione& e : equivalenti) {
                numeratori.push_back({SegnoDi(e.Numeratore), S::Intero(Modulo(e.Numeratore))});
            }
            Aggiungi({.operazione = Op::SommaNumeratori,
                      .prima = equivalenti,
                      .dopo = {somma},
                      .numero = comune},
                     S::Frase(QStringLiteral(
                         "Si sommano i numeratori e si lascia il denominatore comune: ")) +
                         Addendi(equivalenti) + S::Uguale() +
                         S::Fratto(S::TraParentesi(S::SommaAlgebrica(numeratori)),
                                   S::Intero(comune), true) +
                         S::Punto());
        }

        // A running sum, since the sign rule covers two numbers at a time: numerators −4, 3 and 5
        // give −4 + 3 = −1, then −1 + 5 = 4. Three addends make two steps, and the last partial
        // sum equals totale.
        std::int32_t parziale = equivalenti.front().Numeratore;
        for (std::size_t i = 1; i < equivalenti.size(); ++i) {
            const std::int32_t prossimo = equivalenti[i].Numeratore;
            const std::int32_t nuovo = parziale + prossimo;
            S scritto = RegolaSomma(parziale, prossimo) + S::Frase(QStringLiteral(", quindi ")) +
                        S::Relativo(parziale) + S::Operatore(SegnoDi(prossimo)) +
                        S::Intero(Modulo(prossimo)) + S::Uguale() + S::Relativo(nuovo);
            // Only the last addition may name the fraction, as before it the sum is partial. For
            // whole numbers nuovo is already the sum, so nothing is added.
            if (i + 1 == equivalenti.size() && !interi) {
                scritto += S::Frase(QStringLiteral(" e la somma è ")) + FrRel(somma, true);
            }
            // Numerators are recorded over 1 because a record holds its values as fractions.
            Aggiungi({.operazione = Op::SommaRelativi,
                      .prima = {{parziale, 1}, {prossimo, 1}},
                      .dopo = {{nuovo, 1}},
                      .regola = RegolaDueNumeri(parziale, prossimo)},
                     scritto + S::Punto());
            parziale = nuovo;
        }
        // May add a Riduzione step. Callers thus get lowest terms, which the power, the product
        // and the next sum build on.
        return Riduci(somma);
    }

    // A bracket after a minus sign: what it holds changes sign.
    Frazione Opposto(const Frazione& f) {
        // The sign sits on the numerator, so negating that is enough and the denominator stays
        // positive.
        const Frazione opposto{-f.Numeratore, f.Denominatore};
        Aggiungi({.operazione = Op::Opposto, .prima = {f}, .dopo = {opposto}},
                 S::Frase(QStringLiteral("Si toglie la parentesi preceduta dal segno \u2212, "
                                         "cambiando il segno di ciò che contiene: "),
                          QStringLiteral("Si toglie la parentesi preceduta dal segno meno, "
                                         "cambiando il segno di ciò che contiene: ")) +
                     S::Segno(-1) + S::TraParentesi(FrRel(f)) + S::Uguale() + FrRel(opposto) +
                     S::Punto());
        return opposto;
    }

    // A quotient becomes the product by the reciprocal; then the sign by the rule, the
    // factors cancelled crosswise and multiplied term by term.
    Frazione Prodotto(Frazione a, Frazione b, bool quoziente) {
        // The divisor must not be 0, because its numerator becomes a denominator.
        if (quoziente) {
            // The sign has to move along with the swap: −3/4 is first turned into 4/3 on
            // magnitudes, then signed to −4/3, which keeps the denominator positive.
            const Frazione reciproco =
                ConSegno({b.Denominatore, Modulo(b.Numeratore)}, SegnoDi(b.Numeratore));
            Aggiungi({.operazione = Op::Reciproco, .prima = {a, b}, .dopo = {a, reciproco}},
                     S::Frase(QStringLiteral("Per dividere si moltiplica la prima frazione per "
                                             "il reciproco della seconda: ")) +
                         S::TraParentesi(FrRel(a)) + S::Diviso() + S::TraParentesi(FrRel(b)) +
                         S::Uguale() + S::TraParentesi(FrRel(a)) + S::Per() +
                         S::TraParentesi(FrRel(reciproco)) + S::Punto());
            // From here on a quotient follows the same path as a product.
            b = reciproco;
        }
        // Numerators alone decide the sign, since denominators are positive. It is settled before
        // any multiplication and kept in segno until the end.
        const RegolaSegni regola = RegolaDueNumeri(a.Numeratore, b.Numeratore);
        const int segno = regola == RegolaSegni::Concordi ? 1 : -1;
        Aggiungi({.operazione = Op::SegnoProdotto,
                  .prima = {a, b},
                  .dopo = {},
                  .numero = 0,
                  .segno = segno,
                  .regola = regola},
                 RegolaProdotto(FrRel(a), FrRel(b), regola, false) + S::Punto());

        // Magnitudes only from here; the sign returns once, in firmato.
        Frazione x = ConSegno(a, 1);
        Frazione y = ConSegno(b, 1);
        // Each numerator is paired with the other factor's denominator. For −5/4 · 8/15, g1 is the
        // GCD of 5 and 15, that is 5, and g2 that of 8 and 4, that is 4.
        const std::int32_t g1 = Mcd(x.Numeratore, y.Denominatore);
        const std::int32_t g2 = Mcd(y.Numeratore, x.Denominatore);
        if (g1 > 1 || g2 > 1) {
            // Each divisor leaves one numerator and one denominator, so the product keeps its
            // value: 5/4 · 8/15 becomes 1/1 · 2/3.
            const Frazione x2{x.Numeratore / g1, x.Denominatore / g2};
            const Frazione y2{y.Numeratore / g2, y.Denominatore / g1};
            std::vector<S> coppie;
            // Names only the pairs that really cancel; a divisor of 1 adds nothing to the
            // sentence.
            const auto coppia = [&coppie](std::int32_t sopra, std::int32_t sotto, std::int32_t g) {
                if (g > 1) {
                    coppie.push_back(S::Intero(sopra) + S::Frase(QStringLiteral(" con ")) +
                                     S::Intero(sotto) + S::Frase(QStringLiteral(" per ")) +
                                     S::Intero(g));
                }
            };
            coppia(x.Numeratore, y.Denominatore, g1);
            coppia(y.Numeratore, x.Denominatore, g2);
            Aggiungi({.operazione = Op::Croce, .prima = {x, y}, .dopo = {x2, y2}},
                     S::Frase(QStringLiteral("Si semplifica in croce ")) + S::Elenco(coppie) +
                         S::Frase(QStringLiteral(": ")) + Fr(x, true) + S::Per() + Fr(y, true) +
                         S::Uguale() + Fr(x2, true) + S::Per() + Fr(y2, true) + S::Punto());
            x = x2;
            y = y2;
        }

        // In the example 1/1 · 2/3 gives 2/3, and the sign makes it −2/3. The record keeps both
        // forms, magnitude first.
        const Frazione prodotto{x.Numeratore * y.Numeratore, x.Denominatore * y.Denominatore};
        const Frazione firmato = ConSegno(prodotto, segno);
        Aggiungi({.operazione = Op::ProdottoTermini,
                  .prima = {x, y},
                  .dopo = {prodotto, firmato},
                  .segno = segno},
                 S::Frase(QStringLiteral("Si moltiplicano i numeratori tra loro e i "
                                         "denominatori tra loro: ")) +
                     Fr(x, true) + S::Per() + Fr(y, true) + S::Uguale() +
                     S::Fratto(S::TraParentesi(
                                   S::Prodotto({S::Intero(x.Numeratore), S::Intero(y.Numeratore)})),
                               S::TraParentesi(S::Prodotto(
                                   {S::Intero(x.Denominatore), S::Intero(y.Denominatore)}))) +
                     S::Uguale() + Fr(prodotto, true) + ConIlSegno(segno, firmato, false));
        // The factors arrive in lowest terms and have been cancelled crosswise, so normally there
        // is nothing left to divide and no step is added.
        return Riduci(firmato);
    }

    // The sign by the parity of the exponent, then numerator and denominator raised.
    Frazione Potenza(const Frazione& base, int esponente) {
        const S scritta = S::Potenza(S::TraParentesi(FrRel(base)), esponente, true);
        // Leaves before the sign step, as the answer is 1 whatever the sign of the base. The base
        // must not be 0, as the sentence itself says.
        if (esponente == 0) {
            const Frazione uno{1, 1};
            Aggiungi(
                {.operazione = Op::PotenzaTermini,
                 .prima = {base},
                 .dopo = {uno, uno},
                 .numero = 0,
                 .segno = 1},
                S::Frase(QStringLiteral("Ogni numero diverso da 0 elevato alla 0 è uguale a 1: ")) +
                    scritta + S::Uguale() + S::Intero(1) + S::Punto());
            return uno;
        }
        // Only a negative base with an odd exponent gives a minus. The rule is kept in the record
        // too, so that the values and the sentence agree.
        const RegolaSegni regola = RegolaPotenza(base.Numeratore, esponente);
        const int segno = regola == RegolaSegni::EsponenteDispari ? -1 : 1;
        Aggiungi({.operazione = Op::SegnoPotenza,
                  .prima = {base},
                  .dopo = {},
                  .numero = esponente,
                  .segno = segno,
                  .regola = regola},
                 RegolaDellaPotenza(FrRel(base), esponente, regola) + S::Punto());

        const Frazione modulo = ConSegno(base, 1);
        // The exponent is expected to be positive here; the loop multiplies the magnitudes that
        // many times, so −3/2 to the third gives 27 and 8. A fraction holds 32-bit terms, so both
        // powers must fit in 32 bits for the conversion below.
        std::int64_t numeratore = 1;
        std::int64_t denominatore = 1;
        for (int i = 0; i < esponente; ++i) {
            numeratore *= modulo.Numeratore;
            denominatore *= modulo.Denominatore;
        }
        const Frazione potenza{static_cast<std::int32_t>(numeratore),
                               static_cast<std::int32_t>(denominatore)};
        const Frazione firmata = ConSegno(potenza, segno);
        // A whole base is raised without brackets, while a fraction needs them, or the exponent
        // would seem to belong to the numerator alone.
        const bool intera = modulo.Denominatore == 1;
        const S moduloElevato =
            S::Potenza(intera ? Fr(modulo) : S::TraParentesi(Fr(modulo)), esponente, !intera);
        S scritto;
        // Tested before the whole-number case, so that 5 to the first is explained by the rule for
        // exponent 1 and not as a calculation.
        if (esponente == 1) {
            scritto = S::Frase(QStringLiteral("Una potenza con esponente 1 è uguale alla base: ")) +
                      moduloElevato + S::Uguale() + Fr(potenza);
        } else if (intera) {
            scritto = S::Frase(QStringLiteral("Si calcola la potenza: ")) + moduloElevato +
                      S::Uguale() + Fr(potenza);
        } else {
            scritto =
                S::Frase(QStringLiteral("Si elevano ") + AllaPotenza(QString::number(esponente)) +
                         QStringLiteral(" il numeratore e il denominatore: ")) +
                moduloElevato + S::Uguale() +
                S::Fratto(S::Potenza(S::Intero(modulo.Numeratore), esponente),
                          S::Potenza(S::Intero(modulo.Denominatore), esponente)) +
                S::Uguale() + Fr(potenza);
        }
        // No full stop is added here, because ConIlSegno closes the sentence itself.
        Aggiungi({.operazione = Op::PotenzaTermini,
                  .prima = {modulo},
                  .dopo = {potenza, firmata},
                  .numero = esponente,
                  .segno = segno},
                 scritto + ConIlSegno(segno, firmata, true));
        // Raising a fraction in lowest terms creates no common factor, so this normally returns
        // the value without a step.
        return Riduci(firmata);
    }

    // Numerator and denominator divided by their GCD, where it is more than 1.
    Frazione Riduci(const Frazione& f) {
        // The divisor is positive even for a negative numerator, so the sign survives: −6/8 with 2
        // gives −3/4.
        const std::int32_t g = Mcd(f.Numeratore, f.Denominatore);
        if (g <= 1) {
            return f;
        }
        const Frazione ridotta{f.Numeratore / g, f.Denominatore / g};
        // Zero gets a wording of its own, in which 0/12 divided by 12 is simply worth 0 and the
        // GCD is not brought up.
        const S scritto =
            f.Numeratore == 0
                ? S::Frase(QStringLiteral("Il numeratore è 0: la frazione vale 0, quindi ")) +
                      Fr(f, true) + S::Uguale() + Fr(ridotta)
                : S::Frase(QStringLiteral("Si riduce ai minimi termini dividendo numeratore e "
                                          "denominatore per il loro M.C.D.: "),
                           QStringLiteral("Si riduce ai minimi termini dividendo numeratore e "
                                          "denominatore per il loro massimo comun divisore: ")) +
                      S::Sigla(false, {Modulo(f.Numeratore), f.Denominatore}) + S::Uguale() +
                      S::Intero(g) + S::Frase(QStringLiteral(", quindi ")) + FrRel(f) +
                      S::Uguale() + FrRel(ridotta);
        Aggiungi({.operazione = Op::Riduzione, .prima = {f}, .dopo = {ridotta}, .numero = g},
                 scritto + S::Punto());
        return ridotta;
    }

    // A whole result is written over 1, as the answer boxes take it; any other, unless
    // the last step reduced it, is shown to be in lowest terms.
    void InMinimiTermini(const Frazione& f) {
        // Must be called right after the last operation, since ridotta_ describes the latest step
        // only. A sum reduced from 6/8 to 3/4 needs nothing more, while 8/4 reduced to 2/1 still
        // gets the sentence about the denominator 1.
        if (ridotta_ && f.Denominatore != 1) {
            return;
        }
        const S scritto =
            f.Denominatore == 1
                ? S::Frase(QStringLiteral("Il risultato è un numero intero e si scrive con il "
                                          "denominatore 1: ")) +
                      FrRel(f) + S::Uguale() + Relativa(f)
                : FrRel(f) + S::Frase(QStringLiteral(" è già ridotta ai minimi termini: ")) +
                      S::Sigla(false, {Modulo(f.Numeratore), f.Denominatore}) + S::Uguale() +
                      S::Intero(1);
        // With numero 1 and equal values before and after, the record says that nothing was
        // divided, and Aggiungi does not take it for a reduction.
        Aggiungi({.operazione = Op::Riduzione, .prima = {f}, .dopo = {f}, .numero = 1},
                 scritto + S::Punto());
    }

    // The result as the answer boxes take it: a sign, also before 0, and a denominator,
    // also 1.
    static S Relativa(const Frazione& f) {
        // The plus before 0 is written explicitly, giving +0/1, and the other values go through
        // the signed form.
        return f.Numeratore == 0 ? S::Segno(1) + Fr(f, true) : FrRel(f, true);
    }

  private:
    // ", e con il segno − il prodotto è −3/2".
    static S ConIlSegno(int segno, const Frazione& firmata, bool potenza) {
        // Ends with its own full stop, so callers must not add another.
        return S::Frase(QStringLiteral(", e con il segno ")) + S::Segno(segno) +
               S::Frase(potenza ? QStringLiteral(" la potenza è ")
                                : QStringLiteral(" il prodotto è ")) +
               FrRel(firmata) + S::Punto();
    }

    // True while the latest step is a reduction by more than 1; read by InMinimiTermini.
    bool ridotta_ = false;
    // True from the first step that works out a value onwards; from then on steps are added
    // without a hint.
    bool calcolato_ = false;
};

}  // namespace

PassiFrazioni SvolgimentoFrazioni(const DomandaFrazioni& domanda) {
    // Both switches on the type send unknown values to the product branch, so they are stopped
    // here.
    if (domanda.tipo < 1 || domanda.tipo > 7) {
        return {};
    }
    // The places the question shows, with the operands' signs on their numerators.
    std::array<bool, 4> usati{};
    // Places are numbered 1 to 3, as in the question; index 0 is left unused to keep the same
    // numbers.
    std::array<Frazione, 4> operandi{};
    std::vector<Frazione> mostrati;
    for (std::size_t k = 1; k <= 3; ++k) {
        // A place whose numerator text is empty is not part of the question: it is neither reduced
        // nor listed among the operands.
        usati[k] = !domanda.posti[k].numeratore.isEmpty();
        if (usati[k]) {
            // The sign comes from segni alone, replacing any sign on the stored operand; only a
            // negative entry gives a minus.
            operandi[k] = ConSegno(domanda.operandi[k], domanda.segni[k] < 0 ? -1 : 1);
            mostrati.push_back(operandi[k]);
        }
    }

    Svolgimento s;
    // Built from the operands as shown, before any reduction, because the title and the last step
    // must both repeat the question as it was asked.
    const S espressione = Espressione(domanda, operandi).LettoCome(LetturaFrazioni(domanda));
    // The title is one plain line: the exponent of a power as a superscript character.
    s.passi.soluzione.titolo = QStringLiteral("Calcola ") + espressione.TestoSemplice();
    s.passi.soluzione.letturaTitolo = QStringLiteral("Calcola ") + espressione.lettura;

    // A separate copy is reduced, so operandi keeps the values the question shows.
    std::array<Frazione, 4> f = operandi;
    // All the reductions come before the first operation, in the order of the places.
    for (std::size_t k = 1; k <= 3; ++k) {
        if (usati[k]) {
            f[k] = s.Semplifica(f[k]);
        }
    }
    Frazione r;
    switch (domanda.tipo) {
        case 1:
            r = s.Potenza(f[3], domanda.esponente);
            break;
        case 2:
            r = s.Somma({f[2], f[3]}, S());
            break;
        case 3:
            // The power takes the sum already reduced, so its base is in lowest terms as in type
            // 1.
            r = s.Somma({f[2], f[3]},
                        S::Frase(QStringLiteral(
                            "Si calcola prima la somma tra parentesi, poi la potenza")));
            r = s.Potenza(r, domanda.esponente);
            break;
        case 4:
            r = s.Somma({f[1], f[2], f[3]}, S());
            break;
        // For +1/3 − (−5/4 + 15/5), 15/5 has become 3/1, the bracket gives 7/4, its opposite is
        // −7/4, and 4/12 − 21/12 gives −17/12. Turning the subtraction into a sum with the
        // opposite lets Somma serve twice.
        case 5: {
            const Frazione interna = s.Somma(
                {f[2], f[3]}, S::Frase(QStringLiteral("Si calcola prima la somma tra parentesi")));
            const Frazione opposta = s.Opposto(interna);
            r = s.Somma({f[1], opposta},
                        S::Frase(QStringLiteral("Resta da calcolare ")) + Addendi({f[1], opposta}));
            break;
        }
        // Types 6 and 7 only, since the others were refused at the start; 7 is the quotient.
        default:
            r = s.Prodotto(f[2], f[3], domanda.tipo == 7);
            break;
    }
    // Has to come before the Risultato step, which would reset the flag this call reads.
    s.InMinimiTermini(r);
    // No full stop after the result: the step ends with the value itself.
    s.Aggiungi({.operazione = Op::Risultato, .prima = mostrati, .dopo = {r}},
               S::Frase(QStringLiteral("Risultato: ")) + espressione + S::Uguale() +
                   Svolgimento::Relativa(r));
    // A step that makes the operands ready may show the result already, as 8/4 = 2 does for
    // (8/4)¹, or a number that is the whole result: it is no hint then.
    for (std::size_t i = 0; i < s.passi.passi.size(); ++i) {
        if (MostraIlRisultato(s.passi.passi[i], r)) {
            s.passi.soluzione.passaggi[i].suggerimento.clear();
            s.passi.soluzione.passaggi[i].letturaSuggerimento.clear();
        }
    }
    return s.passi;
}

Soluzione SoluzioneFrazioni(const DomandaFrazioni& domanda) {
    return SvolgimentoFrazioni(domanda).soluzione;
}

Soluzione SoluzioneFrazioni(const DomandaFrazioni& domanda, const QString& segnoAlunno) {
    Soluzione soluzione = SoluzioneFrazioni(domanda);
    const QString segno = segnoAlunno.trimmed();
    // The sign is judged against the expected answer stored in the question, not against the
    // result worked out above.
    const bool negativo = domanda.segnoAtteso == QLatin1String("-");
    // Zero has either sign; a sign that is neither was told at the verdict.
    if (domanda.numeratoreAtteso == QLatin1String("0") ||
        (segno != QLatin1String("+") && segno != QLatin1String("-")) ||
        (segno == QLatin1String("-")) == negativo) {
        // Also reached when the pupil's sign is right: for a negative result, "-" makes both sides
        // of the last comparison true.
        return soluzione;
    }
    // Goes after the result and has no record of its own, which is possible because only the
    // Soluzione is returned here, without the list of operations. It carries no hint, as it names
    // the right sign.
    soluzione.passaggi.push_back(
        (S::Frase(QStringLiteral("Hai scritto il segno ")) + S::Segno(negativo ? 1 : -1) +
         S::Frase(negativo ? QStringLiteral(", ma il risultato è negativo: il segno giusto è ")
                           : QStringLiteral(", ma il risultato è positivo: il segno giusto è ")) +
         S::Segno(negativo ? -1 : 1) + S::Punto())
            .Passo());
    return soluzione;
}

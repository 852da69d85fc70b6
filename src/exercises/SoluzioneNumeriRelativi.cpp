/*
 * Explains a sum, difference, product, quotient or power of signed numbers, settling the sign
 * apart from the absolute values. SvolgimentoNumeriRelativi reads the operation letter, puts the
 * two numbers in primo and secondo, and calls one of three helpers, which computes the result and
 * appends its steps. The helpers work on those two fields, so they must be set beforehand, and the
 * closing lines read the result the helper leaves. A difference goes through the helper for sums
 * with its second number negated.
 */
#include "exercises/SoluzioneNumeriRelativi.h"

#include <cstdlib>

#include "toolkit/Lettura.h"

namespace {

using S = Scritto;

// "(+7) + (−3)": each number in parentheses with its sign.
S Operazione(std::int64_t primo, const S& operatore, std::int64_t secondo) {
    return S::TraParentesi(S::Relativo(primo)) + operatore + S::TraParentesi(S::Relativo(secondo));
}

// An exponent of 0 skips the loop and gives 1. A negative base gets its sign from the
// multiplications: −2 to the 3 goes −2, 4, −8.
std::int64_t ElevatoA(std::int64_t base, std::int64_t esponente) {
    std::int64_t potenza = 1;
    for (std::int64_t i = 0; i < esponente; ++i) {
        potenza *= base;
    }
    return potenza;
}

// The addends' rule, then their absolute values added or subtracted.
void Somma(PassiRelativi& p) {
    p.regola = RegolaDueNumeri(p.primo, p.secondo);
    p.primoAssoluto = std::llabs(p.primo);
    p.secondoAssoluto = std::llabs(p.secondo);
    // The result comes from the signed numbers, and the absolute value is taken from it; the
    // branches below only put the calculation into words and do not compute it again.
    p.risultato = p.primo + p.secondo;
    p.risultatoAssoluti = std::llabs(p.risultato);
    // The rules of the signs are the hint, but for two opposites, whose rule says their
    // sum; the absolute values worked out give the result.
    const S regola = RegolaSomma(p.primo, p.secondo) + S::Punto();
    p.soluzione.passaggi.push_back(p.risultato == 0 ? regola.Passo() : regola.PassoSuggerito());

    const S valori = S::Frase(QStringLiteral("I valori assoluti sono ")) +
                     S::Intero(p.primoAssoluto) + S::Frase(QStringLiteral(" e ")) +
                     S::Intero(p.secondoAssoluto) + S::Frase(QStringLiteral(": "));
    S calcolo;
    // With equal signs the absolute values are added: −5 and −3 give "5 + 3 = 8", and the common
    // sign is the minus of the first addend.
    if (p.regola == RegolaSegni::Concordi) {
        calcolo = S::Intero(p.primoAssoluto) + S::Operatore(1) + S::Intero(p.secondoAssoluto) +
                  S::Uguale() + S::Intero(p.risultatoAssoluti) +
                  S::Frase(QStringLiteral(" e il segno comune è ")) +
                  S::Segno(p.primo < 0 ? -1 : 1);
    } else {
        // The larger absolute value is written first so that the subtraction never goes below 0:
        // +3 and −7 give "7 − 3 = 4", with the sign of −7. On a tie the order makes no difference.
        const bool primoMaggiore = p.primoAssoluto >= p.secondoAssoluto;
        calcolo = S::Intero(primoMaggiore ? p.primoAssoluto : p.secondoAssoluto) +
                  S::Operatore(-1) +
                  S::Intero(primoMaggiore ? p.secondoAssoluto : p.primoAssoluto) + S::Uguale() +
                  S::Intero(p.risultatoAssoluti);
        // Two opposites give 0, which has no sign, so the clause about the sign is left out.
        if (p.risultato != 0) {
            calcolo += S::Frase(QStringLiteral(" e il segno è quello di ")) +
                       S::Relativo(primoMaggiore ? p.primo : p.secondo);
        }
    }
    p.soluzione.passaggi.push_back((valori + calcolo + S::Punto()).Passo());
}

// The sign by the rule, then the absolute values multiplied or divided.
void ProdottoOQuoziente(PassiRelativi& p, bool quoziente) {
    p.regola = RegolaDueNumeri(p.primo, p.secondo);
    p.primoAssoluto = std::llabs(p.primo);
    p.secondoAssoluto = std::llabs(p.secondo);
    // The caller builds the dividend as a multiple of the divisor, so the integer division leaves
    // no remainder. The divisor must not be 0.
    p.risultato = quoziente ? p.primo / p.secondo : p.primo * p.secondo;
    p.risultatoAssoluti = std::llabs(p.risultato);
    // The rule of signs is a step of its own and can be shown as a hint; the next step holds the
    // number itself and so has none.
    p.soluzione.passaggi.push_back(
        (RegolaProdotto(S::Relativo(p.primo), S::Relativo(p.secondo), p.regola, quoziente) +
         S::Punto())
            .PassoSuggerito());
    p.soluzione.passaggi.push_back(
        (S::Frase(quoziente ? QStringLiteral("Si dividono i valori assoluti: ")
                            : QStringLiteral("Si moltiplicano i valori assoluti: ")) +
         S::Intero(p.primoAssoluto) + (quoziente ? S::Diviso() : S::Per()) +
         S::Intero(p.secondoAssoluto) + S::Uguale() + S::Intero(p.risultatoAssoluti) + S::Punto())
            .Passo());
}

// The sign by the parity of the exponent, then the power of the absolute value; a
// power with exponent 0 is 1 whatever the sign of its base, and has no sign rule.
void Potenza(PassiRelativi& p, const S& espressione) {
    p.regola = RegolaPotenza(p.primo, p.secondo);
    p.primoAssoluto = std::llabs(p.primo);
    // The exponent is copied as it is, because it counts factors.
    p.secondoAssoluto = p.secondo;
    // The power is worked out twice, on the absolute value for the steps and on the signed base
    // for the result: a base of −2 with exponent 3 gives 8 and −8.
    p.risultatoAssoluti = ElevatoA(p.primoAssoluto, p.secondo);
    p.risultato = ElevatoA(p.primo, p.secondo);
    // The values above are already set, so leaving here keeps the result 1, and the caller still
    // adds the title and the closing line.
    if (p.secondo == 0) {
        p.soluzione.passaggi.push_back(
            (S::Frase(QStringLiteral("Ogni numero diverso da 0 elevato alla 0 è uguale a 1: ")) +
             espressione + S::Uguale() + S::Intero(1) + S::Punto())
                .Passo());
        return;
    }
    p.soluzione.passaggi.push_back(
        (RegolaDellaPotenza(S::Relativo(p.primo), p.secondo, p.regola) + S::Punto())
            .PassoSuggerito());

    const S potenza = S::Potenza(S::Intero(p.primoAssoluto), p.secondo);
    S calcolo;
    // With exponent 1 there is no multiplication to write out, so the step states the rule
    // instead.
    if (p.secondo == 1) {
        calcolo =
            S::Frase(QStringLiteral("Una potenza con esponente 1 è uguale alla base: ")) + potenza;
    } else {
        // For −2 to the 3 the step shows 2³ = 2 · 2 · 2, and the lines after the branch add "= 8".
        // The exponent becomes the number of copies in the list, so it must not be negative, as
        // the cast would turn it into a huge count.
        calcolo = S::Frase(QStringLiteral("Si eleva ") + AllaPotenza(QString::number(p.secondo)) +
                           QStringLiteral(" il valore assoluto della base: ")) +
                  potenza + S::Uguale() +
                  S::Prodotto(std::vector<S>(static_cast<std::size_t>(p.secondo),
                                             S::Intero(p.primoAssoluto)));
    }
    p.soluzione.passaggi.push_back(
        (calcolo + S::Uguale() + S::Intero(p.risultatoAssoluti) + S::Punto()).Passo());
}

}  // namespace

PassiRelativi SvolgimentoNumeriRelativi(const DomandaRelativi& domanda) {
    PassiRelativi p;
    const QString& op = domanda.operazione;
    // The question is read as the kind reads it.
    S espressione;
    // Taken once and used both for the title and for the closing line.
    const QString letta = LetturaNumeriRelativi(domanda);
    if (op == QLatin1String("S") || op == QLatin1String("D")) {
        p.calcolo = CalcoloRelativi::Somma;
        p.differenza = op == QLatin1String("D");
        p.primo = domanda.x;
        // y is widened to 64 bits before the minus, so that even the lowest 32-bit value would
        // have an opposite.
        p.secondo = p.differenza ? -static_cast<std::int64_t>(domanda.y) : domanda.y;
        // The expression keeps the question's own minus and second number, not the negated one in
        // secondo.
        espressione =
            Operazione(domanda.x, p.differenza ? S::Operatore(-1) : S::Operatore(1), domanda.y)
                .LettoCome(letta);
        // For 7 and −3 this step reads "(+7) − (−3) = (+7) + (+3)". It is added before Somma runs,
        // because the rule that follows speaks of the rewritten sum.
        if (p.differenza) {
            p.soluzione.passaggi.push_back(
                (S::Frase(
                     QStringLiteral("Per sottrarre un numero relativo si somma il suo opposto: ")) +
                 espressione + S::Uguale() + Operazione(p.primo, S::Operatore(1), p.secondo) +
                 S::Punto())
                    .PassoSuggerito());
        }
        Somma(p);
    } else if (op == QLatin1String("M") || op == QLatin1String("Q")) {
        const bool quoziente = op == QLatin1String("Q");
        p.calcolo = quoziente ? CalcoloRelativi::Quoziente : CalcoloRelativi::Prodotto;
        // For a quotient x is the answer and not the dividend: x = −4 and y = 3 ask (−12) : (+3).
        // The product is made in 64 bits, and dividing it by y gives x back exactly.
        p.primo = quoziente ? static_cast<std::int64_t>(domanda.x) * domanda.y : domanda.x;
        p.secondo = domanda.y;
        espressione = Operazione(p.primo, quoziente ? S::Diviso() : S::Per(), p.secondo);
        ProdottoOQuoziente(p, quoziente);
    } else if (op == QLatin1String("P")) {
        p.calcolo = CalcoloRelativi::Potenza;
        // In a power y is the base and x the exponent: x = 3 and y = −2 ask for (−2)³.
        p.primo = domanda.y;
        p.secondo = domanda.x;
        espressione =
            S::Potenza(S::TraParentesi(S::Relativo(p.primo)), p.secondo, true).LettoCome(letta);
        Potenza(p, espressione);
    } else {
        // Returns with calcolo still Nessuno, the numbers at 0 and no title set.
        p.soluzione.passaggi.push_back(
            S::Frase(QStringLiteral("Non c'è nessuna operazione: il risultato è 0")).Passo());
        return p;
    }
    // Each comparison counts as 0 or 1: −8 gives 0 − 1 = −1, and 0 gives 0 − 0 = 0.
    p.segno = (p.risultato > 0) - (p.risultato < 0);
    // Product and quotient have no reading of their own until here; the other kinds needed it
    // earlier, for their steps, and get the same one again.
    espressione = espressione.LettoCome(letta);
    // The title is one plain line: the exponent of a power as a superscript character.
    p.soluzione.titolo = QStringLiteral("Calcola ") + espressione.TestoSemplice();
    p.soluzione.letturaTitolo = QStringLiteral("Calcola ") + letta;
    p.soluzione.passaggi.push_back((espressione + S::Uguale() + S::Relativo(p.risultato)).Passo());
    return p;
}

Soluzione SoluzioneNumeriRelativi(const DomandaRelativi& domanda) {
    return SvolgimentoNumeriRelativi(domanda).soluzione;
}

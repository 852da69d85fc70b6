/*
 * Builds the worked explanation, in Italian, of whether a number belongs to N, Z and Q.
 * SvolgimentoInsiemi writes the title, hands the number to one of two helpers according to whether
 * the denominator is 1, and closes with a step naming the sets to tick. Both helpers fill the same
 * PassiInsiemi, appending steps and setting appartiene, so one of them must run before the closing
 * step reads it. The overload that takes the pupil's ticks compares them with appartiene and puts
 * a sentence for each mismatch ahead of the steps.
 */
#include "exercises/SoluzioneInsiemiNumerici.h"

#include <cstdlib>

#include "toolkit/Scritto.h"

namespace {

using S = Scritto;

// "0, 1, 2, 3, …", read without the dots.
S Naturali() {
    // There is no closing stop here: callers add ": " before the number, or a stop when the
    // sentence stands alone as the hint.
    return S::Frase(QStringLiteral("I numeri naturali sono 0, 1, 2, 3, \u2026"),
                    QStringLiteral("I numeri naturali sono 0, 1, 2, 3 e così via"));
}

// A whole number written as a fraction over 1 is rational.
S Razionale(std::int64_t n) {
    // Unlike Naturali, this ends with its own stop, so the caller adds nothing after it.
    return S::Frase(QStringLiteral(
               "Ogni numero intero si può scrivere come frazione con denominatore 1: ")) +
           S::Intero(n) + S::Uguale() + S::Frazione(n, 1, true) +
           S::Frase(QStringLiteral(", quindi è un numero razionale e appartiene a Q."));
}

// The number is written and read as the question has it.
void Intero(PassiInsiemi& p, std::int32_t n, const S& numero) {
    // quoziente and resto keep their default 0 on this path, as there is no division to show.
    p.ridotta = {n, 1};
    std::vector<Passaggio>& passi = p.soluzione.passaggi;
    // 0 counts as natural, so it takes this branch.
    if (n >= 0) {
        // The definitions the steps begin with are the hint; what follows them decides.
        passi.push_back((Naturali() + S::Frase(QStringLiteral(": ")) + numero +
                         S::Frase(QStringLiteral(" è un numero naturale e appartiene a N.")))
                            .PassoSuggerito(Naturali() + S::Punto()));
        // Kept without an ending, because the step goes on with ": " and the hint closes with a
        // stop.
        const QString regolaRelativo =
            QStringLiteral("Ogni numero naturale è anche un numero intero relativo");
        const S relativo = S::Frase(regolaRelativo + QStringLiteral(": "));
        // 0 has no signed form to show: 5 gives "5 = +5, quindi appartiene a Z.", while 0 goes
        // straight to "0 appartiene a Z."
        passi.push_back((n > 0 ? relativo + numero + S::Uguale() + S::Relativo(n) +
                                     S::Frase(QStringLiteral(", quindi appartiene a Z."))
                               : relativo + numero + S::Frase(QStringLiteral(" appartiene a Z.")))
                            .PassoSuggerito(S::Frase(regolaRelativo + QLatin1Char('.'))));
    } else {
        passi.push_back((Naturali() + S::Frase(QStringLiteral(": ")) + numero +
                         S::Frase(QStringLiteral(" è negativo e non appartiene a N.")))
                            .PassoSuggerito(Naturali() + S::Punto()));
        // This step gets no hint text: the sentence is nothing but the answer, with no general
        // rule to show apart from it.
        passi.push_back(
            (numero + S::Frase(QStringLiteral(" è un numero intero relativo: appartiene a Z.")))
                .Passo());
    }
    // The hint stops before the equality and the conclusion about Q.
    passi.push_back(Razionale(n).PassoSuggerito(
        S::Frase(QStringLiteral("Ogni numero intero si può scrivere come frazione con "
                                "denominatore 1."))));
    // The order is N, Z, Q, the same as nomi below. The sign decides N alone; Z and Q hold for any
    // whole number.
    p.appartiene = {n >= 0, true, true};
}

// The caller must pass a fraction whose value is not whole, with b above 0: the sentences and
// appartiene are fixed and do not depend on resto.
void Frazionario(PassiInsiemi& p, std::int32_t a, std::int32_t b, const S& frazione) {
    std::vector<Passaggio>& passi = p.soluzione.passaggi;
    p.ridotta = {a, b};
    RiduciFrazione(p.ridotta);
    // Both terms were divided by the same number, so the old denominator over the new one gives it
    // back: −18/12 becomes −3/2, and 12 / 2 = 6. This has to follow the reduction.
    p.divisore = b / p.ridotta.Denominatore;
    const S ridotta = S::Frazione(p.ridotta.Numeratore, p.ridotta.Denominatore);
    // For −18/12 the step shows that the M.C.D. of 18 and 12 is 6, taken on the magnitude of the
    // numerator. A fraction already in lowest terms has no such step.
    if (p.divisore > 1) {
        passi.push_back((S::Frase(QStringLiteral("Si semplifica la frazione: ")) +
                         S::Sigla(false, {std::abs(a), b}) + S::Uguale() + S::Intero(p.divisore) +
                         S::Frase(QStringLiteral(", quindi ")) + frazione + S::Uguale() + ridotta +
                         S::Punto())
                            .PassoSuggerito());
    }
    // The division is done on the magnitude because % takes the sign of the dividend: −7/2 is
    // explained as 7 : 2 = 3 with remainder 1, not −1.
    const std::int32_t modulo = std::abs(p.ridotta.Numeratore);
    p.quoziente = modulo / p.ridotta.Denominatore;
    p.resto = modulo % p.ridotta.Denominatore;
    // After a reduction the numerator and denominator are those of the reduced fraction.
    passi.push_back(
        ((p.divisore > 1 ? S::Frase(QStringLiteral("In ")) + ridotta +
                               S::Frase(QStringLiteral(" il numeratore "))
                         : S::Frase(QStringLiteral("Il numeratore "))) +
         S::Intero(modulo) + S::Frase(QStringLiteral(" non è un multiplo del denominatore ")) +
         S::Intero(p.ridotta.Denominatore) + S::Frase(QStringLiteral(", perché ")) +
         S::Intero(modulo) + S::Diviso() + S::Intero(p.ridotta.Denominatore) + S::Uguale() +
         S::Intero(p.quoziente) + S::Frase(QStringLiteral(" con resto ")) + S::Intero(p.resto) +
         S::Frase(QStringLiteral(": ")) + frazione +
         S::Frase(QStringLiteral(" non è un numero intero.")))
            .Passo());
    // Not being whole rules out N and Z together, so one sentence settles both; the sign is
    // mentioned just for a negative fraction.
    passi.push_back((frazione +
                     S::Frase(a < 0 ? QStringLiteral(" è negativo e non è intero")
                                    : QStringLiteral(" non è intero")) +
                     S::Frase(QStringLiteral(": non appartiene né a N né a Z.")))
                        .Passo());
    passi.push_back((frazione + S::Frase(QStringLiteral(
                                    " è una frazione di numeri interi: è un numero razionale "
                                    "e appartiene a Q.")))
                        .Passo());
    p.appartiene = {false, false, true};
}

}  // namespace

PassiInsiemi SvolgimentoInsiemi(const DomandaInsiemi& domanda) {
    PassiInsiemi p;
    const bool intero = domanda.denominatore == 1;
    // One object carries the written number and its reading, and is passed on to the helpers so
    // that title and steps say it the same way.
    const S numero =
        S::Frazione(domanda.numeratore, domanda.denominatore).LettoCome(LetturaInsiemi(domanda));
    const S titolo = S::Frase(QStringLiteral("A quali insiemi appartiene ")) + numero +
                     S::Frase(QStringLiteral("?"));
    p.soluzione.titolo = titolo.testo;
    p.soluzione.letturaTitolo = titolo.lettura;
    if (intero) {
        Intero(p, domanda.numeratore, numero);
    } else {
        Frazionario(p, domanda.numeratore, domanda.denominatore, numero);
    }

    // Filled in the order N, Z, Q: 5 gives all three, −42 gives Z and Q, 3/4 gives Q alone.
    std::vector<S> insiemi;
    const char* nomi[NumeroInsiemi] = {"N", "Z", "Q"};
    for (std::size_t i = 0; i < NumeroInsiemi; ++i) {
        if (p.appartiene[i]) {
            insiemi.push_back(S::Frase(QLatin1String(nomi[i])));
        }
    }
    // The list is never empty, since both helpers set Q to true; a single entry therefore means Q,
    // and takes the singular wording.
    const S segna = insiemi.size() == 1 ? S::Frase(QStringLiteral("Quindi si segna solo "))
                                        : S::Frase(QStringLiteral("Quindi si segnano "));
    p.soluzione.passaggi.push_back((segna + S::Elenco(insiemi) + S::Punto()).Passo());
    return p;
}

Soluzione SoluzioneInsiemi(const DomandaInsiemi& domanda) {
    return SvolgimentoInsiemi(domanda).soluzione;
}

Soluzione SoluzioneInsiemi(const DomandaInsiemi& domanda,
                           const std::array<bool, NumeroInsiemi>& spunte) {
    // This copy receives the extra steps, while p below is read for appartiene.
    Soluzione soluzione = SoluzioneInsiemi(domanda);
    const PassiInsiemi p = SvolgimentoInsiemi(domanda);
    const S numero =
        S::Frazione(domanda.numeratore, domanda.denominatore).LettoCome(LetturaInsiemi(domanda));
    const char* nomi[NumeroInsiemi] = {"N", "Z", "Q"};
    std::vector<Passaggio> sbagliati;
    for (std::size_t i = 0; i < NumeroInsiemi; ++i) {
        // spunte follows the order N, Z, Q too. A box rightly ticked or rightly left empty adds no
        // sentence.
        if (spunte[i] == p.appartiene[i]) {
            continue;
        }
        const QString insieme = QLatin1String(nomi[i]);
        // For 3/4 with Z ticked and Q left empty there are two sentences, first "Hai segnato Z, ma
        // …", then "Non hai segnato Q, ma …". With a fully right answer the list stays empty and
        // the insertion below changes nothing.
        sbagliati.push_back(
            (spunte[i]
                 ? S::Frase(QStringLiteral("Hai segnato ") + insieme + QStringLiteral(", ma ")) +
                       numero +
                       S::Frase(QStringLiteral(" non appartiene a ") + insieme + QLatin1Char('.'))
                 : S::Frase(QStringLiteral("Non hai segnato ") + insieme +
                            QStringLiteral(", ma ")) +
                       numero +
                       S::Frase(QStringLiteral(" appartiene a ") + insieme + QLatin1Char('.')))
                .Passo());
    }
    // What the pupil got wrong first, then why.
    soluzione.passaggi.insert(soluzione.passaggi.begin(), sbagliati.begin(), sbagliati.end());
    return soluzione;
}

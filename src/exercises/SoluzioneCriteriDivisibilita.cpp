/*
 * Explains, divisor by divisor, whether a number is divisible, and ends with the list of divisors
 * that fit. Prova does the arithmetic first and leaves the reduced number, its quotient and its
 * remainder in a ProvaCriterio; ProvaScritta and Multiplo then only put those values into words.
 * The verdict of each step therefore rests on the same figures as its explanation. The text is
 * gathered in a RigaPassaggio, which keeps the shown and the spoken version together.
 */
#include "exercises/SoluzioneCriteriDivisibilita.h"

#include <QStringList>
#include <algorithm>

#include "exercises/RigaPassaggio.h"
#include "toolkit/Lettura.h"

namespace {

QString N(int numero) {
    return QString::number(numero);
}

// The default covers 2, 5 and 10, for which the last digit decides. Any other new divisor would
// land there too, so it needs a case of its own here as well as an entry in enunciati.
Criterio CriterioDi(int divisore) {
    switch (divisore) {
        case 4:
        case 25:
            return Criterio::UltimeDueCifre;
        case 3:
        case 9:
            return Criterio::SommaCifre;
        case 11:
            return Criterio::DifferenzaPosti;
        default:
            return Criterio::UltimaCifra;
    }
}

// The digits of the number, from the left.
std::vector<int> Cifre(int numero) {
    std::vector<int> cifre;
    for (const QChar c : QString::number(numero)) {
        // The number must not be negative: a minus sign would enter the list as −1, the value
        // digitValue gives for a character that is no digit.
        cifre.push_back(c.digitValue());
    }
    return cifre;
}

int Somma(const std::vector<int>& addendi) {
    int somma = 0;
    for (int a : addendi) {
        somma += a;
    }
    return somma;
}

// Reduces the number to a smaller one that is divisible by the divisor exactly when the number is,
// then divides that. For 19492 and 4 it keeps 92 = 4 · 23, remainder 0; for 3 it keeps the digit
// sum 25 = 3 · 8 + 1, so not divisible.
ProvaCriterio Prova(int numero, int divisore) {
    ProvaCriterio p;
    p.divisore = divisore;
    p.criterio = CriterioDi(divisore);
    const std::vector<int> cifre = Cifre(numero);
    switch (p.criterio) {
        case Criterio::UltimaCifra:
            // Enough for 2, 5 and 10, because each of them divides 10 and so everything before the
            // last digit.
            p.numeroProva = numero % 10;
            break;
        case Criterio::UltimeDueCifre:
            // 4 and 25 divide 100, so the hundreds and above do not affect the result.
            p.numeroProva = numero % 100;
            break;
        case Criterio::SommaCifre:
            // Each power of 10 leaves remainder 1 when divided by 3 or 9, so a digit counts the
            // same in any place.
            p.addendi = cifre;
            p.somma = Somma(p.addendi);
            p.numeroProva = p.somma;
            break;
        case Criterio::DifferenzaPosti:
            // Places counted from the right: the units are the first, an odd place.
            for (std::size_t posto = 1; posto <= cifre.size(); ++posto) {
                (posto % 2 == 1 ? p.addendi : p.addendiPari).push_back(cifre[cifre.size() - posto]);
            }
            p.somma = Somma(p.addendi);
            p.sommaPari = Somma(p.addendiPari);
            // Taking the smaller from the larger keeps the result from being negative and matches
            // the subtraction that is written out. For 19492 the odd places give 2 + 4 + 1 = 7 and
            // the even ones 9 + 9 = 18, hence 11, which is a multiple of 11.
            p.numeroProva = std::max(p.somma, p.sommaPari) - std::min(p.somma, p.sommaPari);
            break;
    }
    p.quoziente = p.numeroProva / divisore;
    p.resto = p.numeroProva % divisore;
    p.divisibile = p.resto == 0;
    return p;
}

// "1 + 9 + 4 + 9 + 2 = 25", or the one digit alone.
std::vector<MembroCalcolo> SommaScritta(const std::vector<int>& addendi, int somma) {
    MembroCalcolo membro;
    for (int a : addendi) {
        if (!membro.isEmpty()) {
            membro.append(QStringLiteral("+"));
        }
        membro.append(N(a));
    }
    // With one digit there is nothing to add, so only the total is returned; otherwise the line
    // would read "7 = 7".
    if (addendi.size() <= 1) {
        return {{N(somma)}};
    }
    return {membro, {N(somma)}};
}

// " è un multiplo di 4 (92 = 4 · 23)", " non è un multiplo di 4 (26 = 4 · 6 + 2)"; a
// number below the divisor needs no division.
void Multiplo(RigaPassaggio& riga, const ProvaCriterio& p) {
    riga.Testo((p.divisibile ? QStringLiteral(" è un multiplo di ")
                             : QStringLiteral(" non è un multiplo di ")) +
               N(p.divisore));
    // This also covers a test number of 0, which counts as a multiple and gets no division in
    // parentheses.
    if (p.quoziente == 0) {
        return;
    }
    MembroCalcolo divisione{N(p.divisore), QStringLiteral("x"), N(p.quoziente)};
    // The remainder is written only when there is one: 92 gives "4 · 23", 26 gives "4 · 6 + 2".
    if (p.resto != 0) {
        divisione << QStringLiteral("+") << N(p.resto);
    }
    // The parentheses are for the eye; the ear gets a comma in front and nothing at the end.
    riga.Diverso(QStringLiteral(" ("), QStringLiteral(", "))
        .Calcolo({{N(p.numeroProva)}, divisione})
        .Diverso(QStringLiteral(")"), QString());
}

struct Enunciato {
    int divisore;
    const char* regola;
};

// The criteria as a textbook states them.
constexpr Enunciato enunciati[] = {
    {2, "se la sua ultima cifra è pari, cioè 0, 2, 4, 6 o 8"},
    {3, "se la somma delle sue cifre è un multiplo di 3"},
    {4, "se le sue ultime due cifre sono 00 oppure formano un multiplo di 4"},
    {5, "se la sua ultima cifra è 0 o 5"},
    {9, "se la somma delle sue cifre è un multiplo di 9"},
    {10, "se la sua ultima cifra è 0"},
    {11,
     "se la differenza tra la somma delle cifre di posto dispari e quella delle cifre di "
     "posto pari, contando da destra e togliendo la minore dalla maggiore, è 0 oppure un "
     "multiplo di 11"},
    {25, "se le sue ultime due cifre sono 00, 25, 50 o 75"},
};

QString Regola(int divisore) {
    for (const Enunciato& e : enunciati) {
        if (e.divisore == divisore) {
            // The sentences contain accented letters, so their bytes are read as UTF-8.
            return QString::fromUtf8(e.regola);
        }
    }
    // A divisor without an entry gives an empty rule, and the step would be written with nothing
    // after its "divisibile per".
    return QString();
}

// The test of the criterion on the number, up to the colon before the verdict.
void ProvaScritta(RigaPassaggio& riga, const DomandaCriteri& domanda, const ProvaCriterio& p,
                  const QString& numero, const QString& numeroLetto) {
    // Puts the number after some opening words, in its two forms: as the panel shows it and in the
    // digits to be read.
    const auto diNumero = [&](const QString& prima) {
        riga.Testo(prima).Diverso(numero, numeroLetto);
    };
    switch (p.criterio) {
        case Criterio::UltimaCifra: {
            diNumero(QStringLiteral("L'ultima cifra di "));
            QString giudizio;
            // Only the rule for 2 speaks of even and odd; for 5 and 10 the digit itself is enough
            // to compare with the rule.
            if (p.divisore == 2) {
                giudizio = p.numeroProva % 2 == 0 ? QStringLiteral(", che è pari")
                                                  : QStringLiteral(", che è dispari");
            }
            riga.Testo(QStringLiteral(" è ") + N(p.numeroProva) + giudizio);
            break;
        }
        case Criterio::UltimeDueCifre: {
            // The test is on the whole number and not on numeroProva: 104 also leaves 4, but it
            // does have two last digits, "04".
            if (domanda.numero < 10) {
                riga.Diverso(numero, numeroLetto).Testo(QStringLiteral(" ha una sola cifra"));
                // For 4 the single digit is tested like any number, as in 8 = 4 · 2. For 25 the
                // sentence ends with the digit count.
                if (p.divisore == 4) {
                    riga.Testo(QStringLiteral(": ") + N(p.numeroProva));
                    Multiplo(riga, p);
                }
                break;
            }
            // Padded to two places, so that 19504 shows "04" and not "4".
            const QString due = QStringLiteral("%1").arg(p.numeroProva, 2, 10, QLatin1Char('0'));
            diNumero(QStringLiteral("Le ultime due cifre di "));
            // For 25, and for 00, the rule lists the endings themselves, so the digits are quoted
            // without a division.
            if (p.divisore != 4 || due == QLatin1String("00")) {
                riga.Testo(QStringLiteral(" sono ") + due);
                break;
            }
            riga.Testo(QStringLiteral(" formano ") + due);
            if (p.numeroProva < 10) {
                // "04" is the number 4.
                riga.Testo(QStringLiteral(", cioè ") + N(p.numeroProva));
            }
            riga.Testo(QStringLiteral(", che"));
            Multiplo(riga, p);
            break;
        }
        case Criterio::SommaCifre:
            riga.Testo(QStringLiteral("La somma delle cifre è "))
                .Calcolo(SommaScritta(p.addendi, p.somma))
                .Testo(QStringLiteral(", che"));
            Multiplo(riga, p);
            break;
        case Criterio::DifferenzaPosti: {
            const auto gruppo = [&riga](const QString& nome, const std::vector<int>& addendi,
                                        int somma) {
                riga.Testo(nome);
                // Only the even places can be empty, when the number has a single digit; their sum
                // is then 0.
                if (addendi.empty()) {
                    riga.Diverso(QStringLiteral("0 (non ce ne sono)"),
                                 QStringLiteral("0, non ce ne sono"));
                } else {
                    riga.Calcolo(SommaScritta(addendi, somma));
                }
            };
            gruppo(QStringLiteral("Somma delle cifre di posto dispari: "), p.addendi, p.somma);
            gruppo(QStringLiteral("; somma delle cifre di posto pari: "), p.addendiPari,
                   p.sommaPari);
            riga.Testo(QStringLiteral("; differenza: "))
                .Calcolo({{N(std::max(p.somma, p.sommaPari)), QStringLiteral("-"),
                           N(std::min(p.somma, p.sommaPari))},
                          {N(p.numeroProva)}});
            // A difference of 0 is named in the rule as a case of its own, so the sentence goes
            // straight on to the verdict.
            if (p.numeroProva != 0) {
                riga.Testo(QStringLiteral(", che"));
                Multiplo(riga, p);
            }
            break;
        }
    }
}

}  // namespace

std::array<ProvaCriterio, NumeroCriteri> ProveCriteri(const DomandaCriteri& domanda) {
    std::array<ProvaCriterio, NumeroCriteri> prove;
    for (std::size_t i = 0; i < prove.size(); ++i) {
        // The results follow the order of DivisoriCriteri, which is also the order of the steps in
        // the solution.
        prove[i] = Prova(domanda.numero, DivisoriCriteri[i]);
    }
    return prove;
}

Soluzione SoluzioneCriteri(const DomandaCriteri& domanda) {
    // Shown as the panel shows it, read in plain digits: grouped, "19.492" could be
    // heard as a decimal.
    const QString numero = domanda.testoNumero.toHtmlEscaped();
    const QString numeroLetto = LetturaCriteri(domanda);
    Soluzione soluzione;
    soluzione.titolo = QStringLiteral("Per quali numeri è divisibile ") + numero + QLatin1Char('?');

    QStringList divisori;
    for (const ProvaCriterio& p : ProveCriteri(domanda)) {
        RigaPassaggio riga;
        const QString d = N(p.divisore);
        riga.Grassetto(QStringLiteral("Divisibilità per ") + d)
            .Testo(QStringLiteral(": un numero è divisibile per ") + d + QLatin1Char(' ') +
                   Regola(p.divisore) + QLatin1Char('.'))
            .ACapo();
        ProvaScritta(riga, domanda, p, numero, numeroLetto);
        // ProvaScritta leaves its sentence open, without a full stop, so that the verdict can
        // continue it here.
        riga.Testo(QStringLiteral(", quindi ")).Diverso(numero, numeroLetto);
        if (p.divisibile) {
            riga.Diverso(QStringLiteral(" <b>è divisibile</b>"), QStringLiteral(" è divisibile"));
            // Collected in the order of the steps for the closing sentence, where they are read
            // out.
            divisori.append(d);
        } else {
            riga.Diverso(QStringLiteral(" <b>non è divisibile</b>"),
                         QStringLiteral(" non è divisibile"));
        }
        riga.Testo(QStringLiteral(" per ") + d + QLatin1Char('.'));
        soluzione.passaggi.push_back(riga.Fine());
    }

    // The shown sentence comes ready-made from the question, while the spoken one is put together
    // from the verdicts above; the two must name the same divisors.
    soluzione.passaggi.push_back(
        RigaPassaggio()
            .Diverso(domanda.soluzione.toHtmlEscaped(),
                     Parole({QStringLiteral("Il numero"), numeroLetto,
                             QStringLiteral("è divisibile per"), LetturaElenco(divisori)}))
            .Fine());
    return soluzione;
}

/*
 * Tries the divisibility criteria on a number and writes the worked solution, one step for each
 * divisor and a closing step with the divisors found. Prova does the arithmetic and leaves it in a
 * ProvaCriterio; ProvaScritta and Multiplo only put those figures into words, so a verdict and its
 * explanation cannot disagree. SoluzioneCriteri joins rule, test and verdict, and uses the pupil's
 * ticks, when there are any, to decide the order and opening of the steps. The tests and the ticks
 * are matched by index, both in the order of DivisoriCriteri.
 */
#include "exercises/SoluzioneCriteriDivisibilita.h"

#include <QStringList>
#include <algorithm>

#include "toolkit/Lettura.h"
#include "toolkit/Scritto.h"

namespace {

using S = Scritto;

QString N(int numero) {
    return QString::number(numero);
}

// The divisors 2, 5 and 10 fall to the default, and so would a new divisor without a case of its
// own: it would be tested on its last digit.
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
    // Expects a number that is not negative: a minus sign is not a digit and would enter the list
    // as −1.
    for (const QChar c : QString::number(numero)) {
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

// Reduces the number to a smaller one, numeroProva, that is a multiple of the divisor exactly when
// the number is, then divides that. With 19492 and 11 the odd places give 2 + 4 + 1 = 7, the even
// ones 9 + 9 = 18, and the difference 11 leaves remainder 0.
ProvaCriterio Prova(int numero, int divisore) {
    ProvaCriterio p;
    p.divisore = divisore;
    p.criterio = CriterioDi(divisore);
    const std::vector<int> cifre = Cifre(numero);
    switch (p.criterio) {
        case Criterio::UltimaCifra:
            p.numeroProva = numero % 10;
            break;
        case Criterio::UltimeDueCifre:
            p.numeroProva = numero % 100;
            break;
        case Criterio::SommaCifre:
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
            // Larger minus smaller keeps the value from going negative, as ProvaCriterio promises.
            // For 11 the remainder may therefore differ from that of the number itself, but one is
            // 0 exactly when the other is.
            p.numeroProva = std::max(p.somma, p.sommaPari) - std::min(p.somma, p.sommaPari);
            break;
    }
    // Quotient and remainder belong to numeroProva, not to the number: 1926 tried with 4 gives 26,
    // so 6 and 2.
    p.quoziente = p.numeroProva / divisore;
    p.resto = p.numeroProva % divisore;
    p.divisibile = p.resto == 0;
    return p;
}

// "1 + 9 + 4 + 9 + 2 = 25", or the one digit alone.
S SommaScritta(const std::vector<int>& addendi, int somma) {
    // A single digit has nothing to add up, and "7 = 7" would say nothing.
    if (addendi.size() <= 1) {
        return S::Intero(somma);
    }
    S membro;
    for (int a : addendi) {
        // An empty text marks the first digit, which takes no "+" before it.
        if (!membro.testo.isEmpty()) {
            membro += S::Operatore(1);
        }
        membro += S::Intero(a);
    }
    return S::Uguaglianze({membro, S::Intero(somma)});
}

// " è un multiplo di 4 (92 = 4 · 23)", " non è un multiplo di 4 (26 = 4 · 6 + 2)"; a
// number below the divisor needs no division.
S Multiplo(const ProvaCriterio& p) {
    S multiplo = S::Frase((p.divisibile ? QStringLiteral(" è un multiplo di ")
                                        : QStringLiteral(" non è un multiplo di ")) +
                          N(p.divisore));
    // This also covers a numeroProva of 0, which is called a multiple without showing a division.
    if (p.quoziente == 0) {
        return multiplo;
    }
    S divisione = S::Intero(p.divisore) + S::Per() + S::Intero(p.quoziente);
    if (p.resto != 0) {
        divisione += S::Operatore(1) + S::Intero(p.resto);
    }
    // The bracket is a pause for the ear.
    return multiplo + S::Frase(QStringLiteral(" ("), QStringLiteral(",")) +
           S::Uguaglianze({S::Intero(p.numeroProva), divisione}) +
           S::Muto(S::Frase(QStringLiteral(")")));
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

// The table must have an entry for each divisor in DivisoriCriteri: one that is not found gives an
// empty string, and the sentence would stop after "è divisibile per". The texts hold accented
// letters in plain char strings, hence fromUtf8.
QString Regola(int divisore) {
    for (const Enunciato& e : enunciati) {
        if (e.divisore == divisore) {
            return QString::fromUtf8(e.regola);
        }
    }
    return QString();
}

// The test of the criterion on the number, up to the colon before the verdict.
S ProvaScritta(const DomandaCriteri& domanda, const ProvaCriterio& p, const S& numero) {
    switch (p.criterio) {
        case Criterio::UltimaCifra: {
            QString giudizio;
            // Only the rule for 2 speaks of even digits; for 5 and 10 the digit itself settles the
            // question.
            if (p.divisore == 2) {
                giudizio = p.numeroProva % 2 == 0 ? QStringLiteral(", che è pari")
                                                  : QStringLiteral(", che è dispari");
            }
            return S::Frase(QStringLiteral("L'ultima cifra di ")) + numero +
                   S::Frase(QStringLiteral(" è ") + N(p.numeroProva) + giudizio);
        }
        case Criterio::UltimeDueCifre: {
            // A one-digit number has no last two digits to quote. For 4 the digit is still tested,
            // as in 8 = 4 · 2; for 25 it is enough to say there is only one digit.
            if (domanda.numero < 10) {
                S riga = numero + S::Frase(QStringLiteral(" ha una sola cifra"));
                if (p.divisore == 4) {
                    riga += S::Frase(QStringLiteral(": ") + N(p.numeroProva)) + Multiplo(p);
                }
                return riga;
            }
            // Padded to two digits so that 1904 shows "04", the digits as they stand in the
            // number, and not "4".
            const QString due = QStringLiteral("%1").arg(p.numeroProva, 2, 10, QLatin1Char('0'));
            S riga = S::Frase(QStringLiteral("Le ultime due cifre di ")) + numero;
            // The rule for 25 lists the endings that pass, and 00 is named in the rule for 4, so
            // in these cases the digits need no division after them.
            if (p.divisore != 4 || due == QLatin1String("00")) {
                return riga + S::Frase(QStringLiteral(" sono ") + due);
            }
            riga += S::Frase(QStringLiteral(" formano ") + due);
            if (p.numeroProva < 10) {
                // "04" is the number 4.
                riga += S::Frase(QStringLiteral(", cioè ") + N(p.numeroProva));
            }
            return riga + S::Frase(QStringLiteral(", che")) + Multiplo(p);
        }
        case Criterio::SommaCifre:
            return S::Frase(QStringLiteral("La somma delle cifre è ")) +
                   SommaScritta(p.addendi, p.somma) + S::Frase(QStringLiteral(", che")) +
                   Multiplo(p);
        case Criterio::DifferenzaPosti: {
            // A group is empty only for the even places of a one-digit number; its sum is then
            // given as 0 with the reason, shown in brackets and read after a comma.
            const auto gruppo = [](const QString& nome, const std::vector<int>& addendi,
                                   int somma) {
                return S::Frase(nome) + (addendi.empty()
                                             ? S::Frase(QStringLiteral("0 (non ce ne sono)"),
                                                        QStringLiteral("0, non ce ne sono"))
                                             : SommaScritta(addendi, somma));
            };
            S riga =
                gruppo(QStringLiteral("Somma delle cifre di posto dispari: "), p.addendi, p.somma) +
                gruppo(QStringLiteral("; somma delle cifre di posto pari: "), p.addendiPari,
                       p.sommaPari) +
                S::Frase(QStringLiteral("; differenza: ")) +
                S::Uguaglianze({S::Intero(std::max(p.somma, p.sommaPari)) + S::Operatore(-1) +
                                    S::Intero(std::min(p.somma, p.sommaPari)),
                                S::Intero(p.numeroProva)});
            // The rule names 0 as a passing difference, so only other values go on to be compared
            // with multiples of 11.
            if (p.numeroProva != 0) {
                riga += S::Frase(QStringLiteral(", che")) + Multiplo(p);
            }
            return riga;
        }
    }
    // Each case above returns, so this is reached only by a value outside the enum.
    return {};
}

}  // namespace

std::array<ProvaCriterio, NumeroCriteri> ProveCriteri(const DomandaCriteri& domanda) {
    std::array<ProvaCriterio, NumeroCriteri> prove;
    for (std::size_t i = 0; i < prove.size(); ++i) {
        prove[i] = Prova(domanda.numero, DivisoriCriteri[i]);
    }
    return prove;
}

Soluzione SoluzioneCriteri(const DomandaCriteri& domanda) {
    // Without ticks no step counts as wrong, so the steps stay in the order of the divisors.
    return SoluzioneCriteri(domanda, std::nullopt);
}

Soluzione SoluzioneCriteri(const DomandaCriteri& domanda,
                           const std::optional<std::array<bool, NumeroCriteri>>& spunte) {
    // Shown as the panel shows it, read in plain digits: grouped, "19.492" could be
    // heard as a decimal.
    const S numero = S::Frase(domanda.testoNumero, LetturaCriteri(domanda));
    Soluzione soluzione;
    soluzione.titolo = (S::Frase(QStringLiteral("Per quali numeri è divisibile ")) + numero +
                        S::Frase(QStringLiteral("?")))
                           .testo;

    QStringList divisori;
    std::vector<Passaggio> sbagliati;
    std::vector<Passaggio> giusti;
    const auto prove = ProveCriteri(domanda);
    for (std::size_t i = 0; i < prove.size(); ++i) {
        const ProvaCriterio& p = prove[i];
        const QString d = N(p.divisore);
        const S regola = S::Grassetto(QStringLiteral("Divisibilità per ") + d) +
                         S::Frase(QStringLiteral(": un numero è divisibile per ") + d +
                                  QLatin1Char(' ') + Regola(p.divisore) + QLatin1Char('.'));
        // The test ends without a full stop so that ", quindi" can follow it; the sentence is
        // closed after the verdict.
        S verdetto = ProvaScritta(domanda, p, numero) + S::Frase(QStringLiteral(", quindi ")) +
                     numero + S::Frase(QStringLiteral(" "));
        if (p.divisibile) {
            verdetto += S::Grassetto(QStringLiteral("è divisibile"));
            divisori.append(d);
        } else {
            verdetto += S::Grassetto(QStringLiteral("non è divisibile"));
        }
        verdetto += S::Frase(QStringLiteral(" per ") + d + QLatin1Char('.'));
        // A box the pupil got wrong says so first, then why, then the criterion.
        if (spunte && (*spunte)[i] != p.divisibile) {
            S dopo = verdetto;
            // "La somma delle cifre ..." goes on the sentence after the colon.
            for (QString* testo : {&dopo.testo, &dopo.lettura}) {
                // The first letter goes lower case unless the second is a capital, which leaves
                // words written in capitals alone. "L'ultima" becomes "l'ultima", and an opening
                // digit does not change. The shown and the read text are both treated, so they
                // stay alike.
                if (!testo->isEmpty() && !(testo->size() > 1 && testo->at(1).isUpper())) {
                    (*testo)[0] = testo->at(0).toLower();
                }
            }
            const S detto = S::Grassetto((*spunte)[i] ? QStringLiteral("Hai segnato ") + d
                                                      : QStringLiteral("Non hai segnato ") + d) +
                            S::Frase(QStringLiteral(": ")) + dopo + S::ACapo() + regola;
            // Only the criterion is handed over for the hint, in both branches, so the verdict is
            // not part of it.
            sbagliati.push_back(detto.PassoSuggerito(regola));
        } else {
            giusti.push_back((regola + S::ACapo() + verdetto).PassoSuggerito(regola));
        }
    }
    // The criteria the pupil got wrong come first, the others after them.
    soluzione.passaggi = sbagliati;
    soluzione.passaggi.insert(soluzione.passaggi.end(), giusti.begin(), giusti.end());

    // The divisors were gathered in the loop, so they are read in the order of the boxes even when
    // the steps above have been rearranged.
    soluzione.passaggi.push_back(
        S::Frase(domanda.soluzione,
                 Parole({QStringLiteral("Il numero"), numero.lettura,
                         QStringLiteral("è divisibile per"), LetturaElenco(divisori)}))
            .Passo());
    return soluzione;
}

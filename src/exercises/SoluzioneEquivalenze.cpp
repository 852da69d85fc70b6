/*
 * Works out a conversion between two multiples of a unit and writes its solution step by step.
 * Quantities are kept as a string of digits and a power of ten, so a conversion only changes the
 * exponent and brings in no rounding. DecimaleDi turns the double into that form,
 * PassiDellaConversione computes the figures, and SoluzioneConversione words them in four steps:
 * ladder, factor, comma, result. The last part of SoluzioneConversione finds steps by position to
 * remove hints that would give the answer away, so the order of the steps matters.
 */
#include "exercises/SoluzioneEquivalenze.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "toolkit/Scritto.h"
#include "toolkit/Testi.h"

namespace {

using S = Scritto;

// Brings digits and exponent to a single form, so that equal values compare equal: leading zeros
// go, and trailing zeros move into the exponent. "1200" with 0 becomes "12" with 2; "005" with −2
// becomes "5" with −2. Zero and an empty string both give the default value.
NumeroDecimale Normale(QString cifre, int esponente) {
    while (cifre.size() > 1 && cifre.startsWith(QLatin1Char('0'))) {
        cifre.remove(0, 1);
    }
    while (cifre.size() > 1 && cifre.endsWith(QLatin1Char('0'))) {
        cifre.chop(1);
        ++esponente;
    }
    if (cifre.isEmpty() || cifre == QLatin1String("0")) {
        return {};
    }
    return {cifre, esponente};
}

QString Unita(const DomandaConversione& domanda, int potenza) {
    return PrefissoMisura(static_cast<std::int16_t>(potenza)) +
           UnitaDellaMisura(domanda.tipoMisura);
}

QString Nome(const DomandaConversione& domanda, int potenza, const NumeroDecimale& numero) {
    // The singular is for exactly 1: 10 has the same digit "1" but exponent 1, and takes the
    // plural.
    const bool una = numero == NumeroDecimale{QStringLiteral("1"), 0};
    return NomeDellaMisura(domanda.tipoMisura, potenza, una);
}

// The whole part of a long number grouped by thousands with a thin space that never
// breaks, "10 000 000 000", as a book prints it: the digits the pupil types stay plain.
QString Raggruppata(const QString& cifre) {
    const QString virgola = QLocale(QLocale::Italian, QLocale::Italy).decimalPoint();
    // Only the digits before the comma are grouped; without a comma the whole string is the whole
    // part.
    const qsizetype fine = cifre.contains(virgola) ? cifre.indexOf(virgola) : cifre.size();
    // Up to four digits the number stays plain: 1000 is unchanged, 10000 is split.
    if (fine < 5) {
        return cifre;
    }
    QString raggruppata = cifre.mid(fine);
    // Groups are cut from the right and put in front of the decimals: "1234567,5" starts from ",5"
    // and takes "567", "234" and "1". No space goes before the leftmost group.
    for (qsizetype i = fine; i > 0; i -= 3) {
        const qsizetype inizio = std::max<qsizetype>(0, i - 3);
        raggruppata.prepend(cifre.mid(inizio, i - inizio));
        if (inizio > 0) {
            raggruppata.prepend(QChar(0x202f));
        }
    }
    return raggruppata;
}

// The number with its unit, "5 km", read "5 chilometri".
S ConUnita(const DomandaConversione& domanda, const NumeroDecimale& numero, int potenza) {
    const QString cifre = ScritturaDecimale(numero);
    return S::Frase(Raggruppata(cifre) + QLatin1Char(' ') + Unita(domanda, potenza),
                    cifre + QLatin1Char(' ') + Nome(domanda, potenza, numero));
}

// A number in digits, with its decimal comma, shown grouped and read as digits.
S Decimale(const NumeroDecimale& numero) {
    const QString cifre = ScritturaDecimale(numero);
    return S::Frase(Raggruppata(cifre), cifre);
}

QString Posti(int posti) {
    return QString::number(posti) +
           (posti == 1 ? QStringLiteral(" posto") : QStringLiteral(" posti"));
}

// Zeros are written in where the comma moves past the digits there are: past the
// decimals towards the right, past the whole part towards the left.
bool ServonoZeri(const PassiConversione& p) {
    const int decimali = std::max(0, -p.quantita.esponente);
    // How many digits stand before the comma: "350" is kept as "35" with exponent 1, which gives
    // 3. For 0,05 it is −1.
    const int interi = static_cast<int>(p.quantita.cifre.size()) + p.quantita.esponente;
    // Going right, 3,5 by 100 has one decimal for two places and needs a zero, while 3,25 does
    // not. Going left, equality counts too: 35 divided by 100 uses up both digits, and 0,35 needs
    // a zero before the comma.
    return p.siMoltiplica ? decimali < p.posti : interi <= p.posti;
}

}  // namespace

// The sign is dropped. Without a precision, to_chars writes the shortest digits that give back the
// same double, so 0.1 stays "0.1", and the fixed format rules out exponents. A value too long for
// the buffer gives the default number.
NumeroDecimale DecimaleDi(double valore) {
    std::array<char, 64> testo{};
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(),
                                              std::abs(valore), std::chars_format::fixed);
    if (errore != std::errc()) {
        return {};
    }
    // to_chars adds no terminator, so the length comes from the end pointer. Its decimal mark is a
    // point whatever the locale.
    const QString scritto = QString::fromLatin1(testo.data(), fine - testo.data());
    const qsizetype punto = scritto.indexOf(QLatin1Char('.'));
    if (punto < 0) {
        return Normale(scritto, 0);
    }
    const QString decimali = scritto.mid(punto + 1);
    // The point is removed and counted in the exponent: "2.05" becomes "205" with −2.
    return Normale(scritto.left(punto) + decimali, -static_cast<int>(decimali.size()));
}

NumeroDecimale SpostaVirgola(const NumeroDecimale& numero, int potenza) {
    // Zero keeps its exponent: with 2 added, ScritturaDecimale would write it as "000".
    if (numero.cifre == QLatin1String("0")) {
        return numero;
    }
    return {numero.cifre, numero.esponente + potenza};
}

QString ScritturaDecimale(const NumeroDecimale& numero) {
    if (numero.esponente >= 0) {
        return numero.cifre + QString(numero.esponente, QLatin1Char('0'));
    }
    const int decimali = -numero.esponente;
    QString cifre = numero.cifre;
    // Pads on the left until one digit remains before the comma: "5" with −2 becomes "005" and is
    // written "0,05".
    if (cifre.size() <= decimali) {
        cifre = QString(decimali - cifre.size() + 1, QLatin1Char('0')) + cifre;
    }
    const QString virgola = QLocale(QLocale::Italian, QLocale::Italy).decimalPoint();
    return cifre.left(cifre.size() - decimali) + virgola + cifre.right(decimali);
}

// Going to a lower power means a smaller unit and so a multiplication. From power 0 to −2, with 2
// places a step, there are 2 steps worth 100 each, 4 places and a factor of 10000.
PassiConversione PassiDellaConversione(const DomandaConversione& domanda) {
    PassiConversione p;
    const int da = domanda.potenzaPartenza;
    const int a = domanda.potenzaArrivo;
    const int verso = a > da ? 1 : -1;
    // The ladder holds both ends and each power between them, in the direction of the conversion.
    // Equal powers give one rung and no steps.
    for (int potenza = da;; potenza += verso) {
        p.scala.push_back(potenza);
        if (potenza == a) {
            break;
        }
    }
    const int passo = PassoDellaMisura(domanda.tipoMisura);
    p.passi = std::abs(a - da);
    p.valorePasso = passo == 1 ? 10 : passo == 2 ? 100 : 1000;
    p.siMoltiplica = da > a;
    p.posti = p.passi * passo;
    // The factor is a power of ten from 1 upwards in both directions; siMoltiplica says whether to
    // multiply or divide by it, and the signed shift below gives the result.
    p.fattore = {QStringLiteral("1"), p.posti};
    p.quantita = DecimaleDi(domanda.quantita);
    p.risultato = SpostaVirgola(p.quantita, (da - a) * passo);
    return p;
}

Soluzione SoluzioneConversione(const DomandaConversione& domanda) {
    const PassiConversione p = PassiDellaConversione(domanda);
    const int da = domanda.potenzaPartenza;
    const int a = domanda.potenzaArrivo;
    const QString unitaDa = Unita(domanda, da);
    const QString unitaA = Unita(domanda, a);
    const QString nomeDa = NomeDellaMisura(domanda.tipoMisura, da, false);
    const QString nomeA = NomeDellaMisura(domanda.tipoMisura, a, false);
    const S daA =
        S::Frase(unitaDa + QStringLiteral(" a ") + unitaA, nomeDa + QStringLiteral(" a ") + nomeA);

    Soluzione soluzione;
    const QString quantita = ScritturaDecimale(p.quantita);
    const S titolo =
        S::Frase(QStringLiteral("Completa l'equivalenza: ") + quantita + QLatin1Char(' ') +
                     unitaDa + QStringLiteral(" = \u2026 ") + unitaA,
                 QStringLiteral("Completa l'equivalenza: ") + quantita + QLatin1Char(' ') +
                     Nome(domanda, da, p.quantita) + QStringLiteral(" in ") + nomeA);
    soluzione.titolo = titolo.testo;
    soluzione.letturaTitolo = titolo.lettura;

    QStringList scalaScritta;
    QStringList scalaLetta;
    for (int potenza : p.scala) {
        scalaScritta.append(Unita(domanda, potenza));
        scalaLetta.append(NomeDellaMisura(domanda.tipoMisura, potenza, false));
    }
    soluzione.passaggi.push_back((S::Frase(QStringLiteral("La scala dei prefissi da ")) + daA +
                                  S::Frase(QStringLiteral(": ")) +
                                  S::Frase(scalaScritta.join(QStringLiteral(" \u2192 ")),
                                           scalaLetta.join(QStringLiteral(", "))))
                                     .PassoSuggerito());

    const QString valore = QString::number(p.valorePasso);
    const QString ogni = domanda.tipoMisura == Misura::MetroQuadrato
                             ? QStringLiteral("Nelle misure di superficie ogni")
                         : domanda.tipoMisura == Misura::MetroCubo
                             ? QStringLiteral("Nelle misure di volume ogni")
                             : QStringLiteral("Ogni");
    // The step value is repeated once for each step, "10 · 10 · 10", and set equal to the whole
    // factor. A single step stops at the first part, since "10 = 10" adds nothing.
    std::vector<S> calcoloFattore{
        S::Prodotto(std::vector<S>(static_cast<std::size_t>(p.passi), S::Intero(p.valorePasso)))};
    if (p.passi > 1) {
        calcoloFattore.push_back(Decimale(p.fattore));
    }
    const QString passi = p.passi == 1 ? QStringLiteral("c'è 1 passo")
                                       : QStringLiteral("ci sono %1 passi").arg(p.passi);
    soluzione.passaggi.push_back(
        (S::Frase(QStringLiteral("Da ")) + daA +
         S::Frase(QLatin1Char(' ') + passi + QStringLiteral(". ") + ogni +
                  QStringLiteral(" passo vale ") + valore +
                  (p.siMoltiplica ? QStringLiteral(", quindi si moltiplica per ")
                                  : QStringLiteral(", quindi si divide per "))) +
         S::Uguaglianze(calcoloFattore))
            .PassoSuggerito());

    // A whole number has no comma to move: it takes its zeros on the right.
    const bool intero = p.quantita.esponente >= 0;
    const QString zeri = p.posti == 1 ? QStringLiteral("si scrive uno zero")
                                      : QStringLiteral("si scrivono %1 zeri").arg(p.posti);
    // Three wordings: a whole number multiplied gains zeros, other multiplications move the comma
    // right, and divisions move it left even when the number is whole.
    soluzione.passaggi.push_back(
        S::Frase(
            p.siMoltiplica && intero
                ? QStringLiteral("Si passa a un'unità più piccola: il numero diventa più grande"
                                 "; è un numero intero, quindi ") +
                      zeri + QStringLiteral(" alla sua destra")
                : (p.siMoltiplica
                       ? QStringLiteral("Si passa a un'unità più piccola: il numero "
                                        "diventa più grande e la virgola si sposta di ")
                       : QStringLiteral("Si passa a un'unità più grande: il numero "
                                        "diventa più piccolo e la virgola si sposta di ")) +
                      Posti(p.posti) +
                      (p.siMoltiplica ? QStringLiteral(" verso destra")
                                      : QStringLiteral(" verso sinistra")) +
                      (ServonoZeri(p) ? QStringLiteral(", scrivendo gli zeri che servono")
                                      : QString()))
            .PassoSuggerito());

    // The sum is given first in bare numbers, then with the units: 5 · 1000 = 5000, quindi 5 km =
    // 5000 m. This step holds the result, so unlike the others it is closed with Passo.
    soluzione.passaggi.push_back(
        (S::Uguaglianze({Decimale(p.quantita) + (p.siMoltiplica ? S::Per() : S::Diviso()) +
                             Decimale(p.fattore),
                         Decimale(p.risultato)}) +
         S::Frase(QStringLiteral(", quindi ")) +
         S::Uguaglianze({ConUnita(domanda, p.quantita, da), ConUnita(domanda, p.risultato, a)}))
            .Passo());

    // The ladder, the factor and the way of the comma are the hint, but for a step whose
    // number is the result itself: 1 m is 10 dm, and 10 is the factor.
    auto eIlRisultato = [&p](int numero) { return p.risultato == DecimaleDi(numero); };
    // The second step names the number of steps, the value of one and the whole factor, so each is
    // compared: 3000 m are 3 km after 3 steps, and 1 m is 100 cm with factor 100. The index is the
    // step's place in the list, and a step added earlier would shift it.
    if (eIlRisultato(p.passi) || eIlRisultato(p.valorePasso) || p.risultato == p.fattore) {
        soluzione.passaggi[1].suggerimento.clear();
        soluzione.passaggi[1].letturaSuggerimento.clear();
    }
    // The third step tells by how many places or zeros the number changes, and that count can be
    // the answer as well, as with 3000 m and 3 places.
    if (eIlRisultato(p.posti)) {
        soluzione.passaggi[2].suggerimento.clear();
        soluzione.passaggi[2].letturaSuggerimento.clear();
    }
    return soluzione;
}

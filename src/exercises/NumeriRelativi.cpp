/*
 * Builds, reads aloud, judges and records questions on signed whole numbers. The generator draws
 * two numbers for an operation's letter, and Leggi reads two back from a record; both hand them to
 * DomandaRelativiDa, so a drawn and a recorded question get the same texts and result. The parts
 * of x and y change with the operation, so each function that names, reads or writes them branches
 * on it. The ranges in the generator and in Leggi must stay equal, or drawn questions and accepted
 * records would differ. No state is kept between calls.
 */
#include "exercises/NumeriRelativi.h"

#include <cstdlib>
#include <optional>

#include "exercises/SoluzioneNumeriRelativi.h"
#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Numeri.h"
#include "toolkit/Scritto.h"

namespace {

// The screen form, with a plain hyphen and no plus: 7 gives "(7)" and -3 gives "(-3)".
// RelativoTraParentesi makes the paper form.
QString InParentesi(int numero) {
    return QLatin1Char('(') + QString::number(numero) + QLatin1Char(')');
}

// "(a)   op   (b)": each number in its parentheses, three blanks either side of the
// operator.
QString TraParentesi(int a, const QString& operatore, int b) {
    const QLatin1String treSpazi("   ");
    return InParentesi(a) + treSpazi + operatore + treSpazi + InParentesi(b);
}

// Multiplies base by itself esponente times, starting from 1, so exponent 0 gives 1 whatever the
// base. The sign follows the factors: -3 with exponent 2 gives 9, with exponent 1 gives -3.
int Potenza(int base, int esponente) {
    int risultato = 1;
    for (int i = 0; i < esponente; ++i) {
        risultato *= base;
    }
    return risultato;
}

}  // namespace

// The ranges are not checked here: the generator and Leggi see to them before they call.
DomandaRelativi DomandaRelativiDa(const QString& operazione, int x, int y) {
    DomandaRelativi d;
    d.operazione = operazione;
    const QString& op = operazione;
    if (op == QLatin1String("S")) {
        d.testo = TraParentesi(x, QStringLiteral("+"), y);
        d.atteso = QString::number(x + y);
    } else if (op == QLatin1String("D")) {
        d.testo = TraParentesi(x, QStringLiteral("-"), y);
        d.atteso = QString::number(x - y);
    } else if (op == QLatin1String("M")) {
        d.testo = TraParentesi(x, QStringLiteral("x"), y);
        d.atteso = QString::number(x * y);
    } else if (op == QLatin1String("Q")) {
        // x is the quotient, so the dividend is made on the spot: x = 2 and y = -4 show "(-8)   :
        // (-4)" and expect 2.
        d.testo = TraParentesi(x * y, QStringLiteral(":"), y);
        d.atteso = QString::number(x);
    } else if (op == QLatin1String("P")) {
        // The roles turn round: y is the base and x the exponent. With x = 2 and y = -3 the text
        // is "(-3)", the exponent "2" and the result "9".
        d.testo = InParentesi(y);
        d.esponente = QString::number(x);
        d.atteso = QString::number(Potenza(y, x));
    } else {
        // Returns before the numbers are stored, so x and y stay 0 and the text stays empty; the
        // letter received is kept.
        d.atteso = QStringLiteral("0");
        return d;
    }
    d.x = x;
    d.y = y;
    return d;
}

DomandaRelativi CreaProblemi_NumRelativiSomme(SorgenteCasuale& sorgente,
                                              const QString& OperazioneRelativi) {
    const QString& op = OperazioneRelativi;
    int x = 0;
    int y = 0;
    // A first number of 0 sends both numbers back to be drawn. The second comes from a range that
    // ends at -1, so a divisor is never 0.
    if (op == QLatin1String("S") || op == QLatin1String("D") || op == QLatin1String("M")) {
        do {
            x = InteroCasuale(sorgente, -10, 9);
            y = InteroCasuale(sorgente, -10, -1);
        } while (x == 0);
    } else if (op == QLatin1String("Q")) {
        // The quotient is drawn and the dividend made from it, so the division is exact.
        do {
            x = InteroCasuale(sorgente, -5, 2);
            y = InteroCasuale(sorgente, -10, -1);
        } while (x == 0);
    } else if (op == QLatin1String("P")) {
        // The result stays below 100 either way: the square of -10 is drawn again.
        do {
            x = InteroCasuale(sorgente, 0, 2);
            y = InteroCasuale(sorgente, -10, -1);
        } while (Potenza(std::abs(y), x) >= 100);
    }
    // An unknown letter has drawn nothing and arrives here with two zeros, which give the empty
    // question.
    return DomandaRelativiDa(OperazioneRelativi, x, y);
}

// Works from the operation and the numbers, not from the screen text, so the spacing there can
// change without touching the reading.
QString LetturaNumeriRelativi(const DomandaRelativi& domanda) {
    // The negative number stands in parentheses as the question writes it.
    LetturaEspressione lettura;
    const QString& op = domanda.operazione;
    if (op == QLatin1String("P")) {
        lettura.Apri();
        lettura.Termine(LetturaNumero(domanda.y));
        lettura.Chiudi(QString::number(domanda.x));
        return lettura.Testo();
    }
    const std::pair<const char*, const char*> operazioni[] = {
        {"S", "+"}, {"D", "-"}, {"M", "x"}, {"Q", ":"}};
    // The four letters differ, so at most one row adds terms; an empty question matches none and
    // the reading stays empty.
    for (const auto& [lettera, segno] : operazioni) {
        if (op == QLatin1String(lettera)) {
            const int primo = op == QLatin1String("Q") ? domanda.x * domanda.y : domanda.x;
            lettura.Termine(LetturaNumero(primo));
            lettura.Operatore(QLatin1String(segno));
            lettura.Apri();
            lettura.Termine(LetturaNumero(domanda.y));
            lettura.Chiudi();
        }
    }
    return lettura.Testo();
}

Esito VerificaNumeriRelativi(const DomandaRelativi& domanda, const QString& risposta) {
    if (SenzaSpaziEsterni(risposta).isEmpty()) {
        return Esito::Mancante(QStringLiteral("Inserire una risposta e poi premere conferma"),
                               QStringLiteral("Manca la risposta"), IconaMessaggio::Informazione);
    }
    // Both sides go through the same reader, so the comparison is between two values of one type
    // and not between spellings.
    const std::optional<Decimale> dato = LeggiDecimale(risposta);
    const std::optional<Decimale> atteso = LeggiDecimale(domanda.atteso);
    // The two presence tests must come before the dereferences: text that is no number leaves dato
    // empty, and reading an empty optional is undefined.
    return Esito::Giudica(dato && atteso && *dato == *atteso, domanda.atteso);
}

namespace {

using enum OperazioneRelativi::Operazione;

// The sub-kind is the character code of its letter, so a cast turns it back into text. An unlisted
// value gives an empty string, which DomandaRelativiDa treats as an unknown operation.
QString Lettera(int operazione) {
    switch (operazione) {
        case Somme:
        case Differenze:
        case Prodotti:
        case Divisioni:
        case Potenze:
            return QString(QChar::fromLatin1(static_cast<char>(operazione)));
        default:
            return {};
    }
}

// The way back from Lettera. The length test keeps the index valid, and 0 matches no operation.
int OperazioneDi(const DomandaRelativi& domanda) {
    return domanda.operazione.size() == 1 ? domanda.operazione[0].toLatin1() : 0;
}

// The paper's writing of a relative number: its sign always, and the true minus.
QString Relativo(int numero) {
    if (numero == 0) {
        return QStringLiteral("0");
    }
    // The sign is written by hand, so abs must drop the hyphen that QString::number would add to a
    // negative number.
    return (numero > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) +
           QString::number(std::abs(numero));
}

QString RelativoTraParentesi(int numero) {
    return QLatin1Char('(') + Relativo(numero) + QLatin1Char(')');
}

}  // namespace

DomandaRelativi RegistroNumeriRelativi::Estrai(int sottotipo, SorgenteCasuale& casuale) {
    return CreaProblemi_NumRelativiSomme(casuale, Lettera(sottotipo));
}

// The names written here are the ones Leggi asks for; a name changed on one side only would break
// the reading of records.
QJsonObject RegistroNumeriRelativi::Numeri(const DomandaRelativi& domanda) {
    switch (OperazioneDi(domanda)) {
        case Divisioni:
            return {{QStringLiteral("quoziente"), domanda.x},
                    {QStringLiteral("divisore"), domanda.y}};
        case Potenze:
            return {{QStringLiteral("base"), domanda.y}, {QStringLiteral("esponente"), domanda.x}};
        default:
            return {{QStringLiteral("primo"), domanda.x}, {QStringLiteral("secondo"), domanda.y}};
    }
}

DomandaRelativi RegistroNumeriRelativi::Leggi(int sottotipo, LettoreNumeri& lettore) {
    int x = 0;
    int y = 0;
    switch (sottotipo) {
        case Somme:
        case Differenze:
        case Prodotti:
            x = lettore.Intero("primo", -10, 9);
            y = lettore.Intero("secondo", -10, -1);
            // The range runs through 0, so the value the generator draws again needs a test of its
            // own.
            lettore.Esigi(x != 0, QStringLiteral("il primo numero è 0"));
            break;
        case Divisioni:
            x = lettore.Intero("quoziente", -5, 2);
            y = lettore.Intero("divisore", -10, -1);
            lettore.Esigi(x != 0, QStringLiteral("il quoziente è 0"));
            break;
        case Potenze:
            y = lettore.Intero("base", -10, -1);
            x = lettore.Intero("esponente", 0, 2);
            // Base -10 and exponent 2 are each in range, yet together give 100: only the pair can
            // be refused. -9 with exponent 2 gives 81 and passes.
            lettore.Esigi(Potenza(std::abs(y), x) < 100,
                          QStringLiteral("la potenza vale 100 o più"));
            break;
        default:
            break;
    }
    return DomandaRelativiDa(Lettera(sottotipo), x, y);
}

TestoMatematico RegistroNumeriRelativi::TestoDomanda(const DomandaRelativi& domanda) {
    const QString lettura = LetturaNumeriRelativi(domanda);
    const int operazione = OperazioneDi(domanda);
    if (operazione == Potenze) {
        // The text of a power holds its base alone, so the exponent is added here, once for the
        // screen and once as superscript markup for paper.
        return {domanda.testo + Scritto::Apice(domanda.x),
                RelativoTraParentesi(domanda.y) + QStringLiteral("<sup>%1</sup>").arg(domanda.x),
                lettura};
    }
    const QString segno = operazione == Somme        ? QStringLiteral("+")
                          : operazione == Differenze ? QStringLiteral("\u2212")
                          : operazione == Prodotti   ? QStringLiteral("\u00b7")
                                                     : QStringLiteral(":");
    // Only the quotient is stored, so the dividend is worked out again: x = -2 and y = -4 are
    // written with +8 first.
    const int primo = operazione == Divisioni ? domanda.x * domanda.y : domanda.x;
    return {domanda.testo,
            RelativoTraParentesi(primo) + QLatin1Char(' ') + segno + QLatin1Char(' ') +
                RelativoTraParentesi(domanda.y),
            lettura};
}

TestoMatematico RegistroNumeriRelativi::TestoRisposta(const DomandaRelativi& domanda) {
    // The expected text was written by QString::number, so it converts back exactly; Relativo then
    // gives it the paper sign.
    const int risultato = domanda.atteso.toInt();
    return {domanda.atteso, Relativo(risultato), LetturaNumero(risultato)};
}

RispostaAlunno RegistroNumeriRelativi::Giusta(const DomandaRelativi& domanda) {
    return {{domanda.atteso}, {}};
}

Esito RegistroNumeriRelativi::Verifica(const DomandaRelativi& domanda,
                                       const RispostaAlunno& risposta) {
    // A list with no field gives an empty string here, which is judged as a missing answer.
    return VerificaNumeriRelativi(domanda, risposta.campi.value(0));
}

Soluzione RegistroNumeriRelativi::Svolgimento(const DomandaRelativi& domanda) {
    return SoluzioneNumeriRelativi(domanda);
}

// constinit makes the compiler refuse any initialisation at run time, so other static objects can
// use this table whatever the order of start-up.
constinit const ServiziTipo ServiziNumeriRelativi = RegistroDi<RegistroNumeriRelativi>::Servizi();

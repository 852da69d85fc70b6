/*
 * Builds, checks and records the questions that ask which of the sets N, Z and Q a number belongs
 * to. A random draw and a stored record both end in Insiemi, which works out the expected ticks
 * and the box text from the type and the two terms, so a record needs only the numbers. The check
 * compares the pupil's ticks with those expected ones, and the record functions at the end adapt
 * the same steps to the interface shared by the exercises. Denominator 1 marks a whole number
 * throughout, so no fraction may carry it.
 */
#include "exercises/InsiemiNumerici.h"

#include <algorithm>
#include <cstdlib>

#include "exercises/SoluzioneInsiemiNumerici.h"
#include "scoring/Riepilogo.h"
#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Numeri.h"

namespace {

// The tag of an expected tick; LetturaSoluzioneInsiemi compares with the same letter written out,
// so the two must change together.
const QString Si = QStringLiteral("S");

}  // namespace

QString TestoConSegno(int numero) {
    return numero < 0 ? TestoIntero(numero) : QLatin1Char(' ') + TestoIntero(numero);
}

namespace {

// The question of a type and its number (over 1 for a whole number), with the ticks it
// asks for and the number as its box shows it.
DomandaInsiemi Insiemi(int tipo, int numeratore, int denominatore) {
    DomandaInsiemi domanda;
    domanda.tipo = tipo;
    domanda.numeratore = numeratore;
    domanda.denominatore = denominatore;
    if (denominatore == 1) {
        // Z and Q hold for every whole number, N from 0 upwards: 12 expects all three ticks, -42
        // only Z and Q.
        domanda.attesi = {numeratore >= 0 ? Si : QString(), Si, Si};
        domanda.testo = TestoConSegno(numeratore);
    } else {
        // Nothing here reduces the fraction: 6/3 would expect Q alone although it is 2, so callers
        // must rule out multiples of the denominator.
        domanda.attesi = {QString(), QString(), Si};
        const int a = numeratore;
        // The minus goes on the line of the bar, not on the numerator: -7/3 becomes " 7", "_ ___"
        // and " 3".
        domanda.testo = TestoConSegno(a < 0 ? -a : a) + QLatin1Char('\n') +
                        (a < 0 ? QStringLiteral("_ ___") : QStringLiteral("___")) +
                        QLatin1Char('\n') + TestoConSegno(denominatore);
    }
    return domanda;
}

}  // namespace

DomandaInsiemi CreaProblemiInsiemiAppartenenza(SorgenteCasuale& sorgente) {
    int tipo = 0;
    // The draw covers 1..5; the 5 is drawn again so that each type has a quarter.
    do {
        tipo = InteroCasuale(sorgente, 1, 5);
    } while (tipo == 5);

    switch (tipo) {
        case 1:
            return Insiemi(tipo, InteroCasuale(sorgente, 0, 199), 1);
        case 2:
            // Type 2 can also draw 0 or a positive number, which belongs to N too; that is why the
            // ticks follow the number and not the type.
            return Insiemi(tipo, InteroCasuale(sorgente, -100, 99), 1);
        default: {
            // A fraction that is not a whole number; it need not be in lowest terms.
            int a = 0;
            int b = 1;
            // Denominator 1 divides everything and is therefore always drawn again. 6/4 is kept,
            // 6/3 is not.
            do {
                a = InteroCasuale(sorgente, -30, 29);
                b = InteroCasuale(sorgente, 1, 30);
            } while (a == 0 || a % b == 0);
            return Insiemi(tipo, a, b);
        }
    }
}

QString LetturaInsiemi(const DomandaInsiemi& domanda) {
    return domanda.denominatore == 1 ? LetturaNumero(domanda.numeratore)
                                     : LetturaFrazione(domanda.numeratore, domanda.denominatore);
}

EsitoInsiemi VerificaInsiemi(const DomandaInsiemi& domanda,
                             const std::array<bool, NumeroInsiemi>& spunte) {
    EsitoInsiemi esito;
    // Every number shown belongs to Q at least: no tick is no answer yet.
    if (std::find(spunte.begin(), spunte.end(), true) == spunte.end()) {
        esito.esito =
            Esito::Mancante(QStringLiteral("Spuntare almeno un insieme e poi premere conferma"),
                            QStringLiteral("Manca la risposta"), IconaMessaggio::Informazione);
        // Here errori is still 0 and no frame is set, so errori alone does not tell a right answer
        // from a missing one; esito does.
        return esito;
    }
    const auto confronto = ConfrontaSpunte(domanda.attesi, spunte);
    esito.errori = confronto.errori;
    esito.cornici = confronto.daSegnare;
    // A single wrong box makes the answer wrong: for 12 with only Q ticked, N and Z are missing
    // and errori is 2.
    esito.esito = Esito::Giudica(esito.errori == 0);
    return esito;
}

EsitoInsiemi VerificaInsiemi(const DomandaInsiemi& domanda, const RispostaAlunno& risposta) {
    std::array<bool, NumeroInsiemi> spunte{};
    for (std::size_t i = 0; i < spunte.size(); ++i) {
        // A list shorter than three reads as unticked boxes instead of going out of range; further
        // elements are ignored.
        spunte[i] = risposta.spunte.value(static_cast<qsizetype>(i), false);
    }
    return VerificaInsiemi(domanda, spunte);
}

QString LetturaSoluzioneInsiemi(const DomandaInsiemi& domanda) {
    // The preposition is part of each name, so that it is repeated in the sentence: "a Z e a Q". Q
    // is expected for every number, hence the list is never empty.
    static constexpr std::array<const char*, NumeroInsiemi> nomi = {"a N", "a Z", "a Q"};
    QStringList insiemi;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        if (domanda.attesi[i] == QLatin1String("S")) {
            insiemi.append(QString::fromLatin1(nomi[i]));
        }
    }
    return QStringLiteral("Il numero appartiene ") + LetturaElenco(insiemi) + QLatin1Char('.');
}

namespace {

// In the order of attesi, because names and ticks are matched by position.
const std::array<QString, NumeroInsiemi> NomiInsiemi = {QStringLiteral("N"), QStringLiteral("Z"),
                                                        QStringLiteral("Q")};

}  // namespace

DomandaInsiemi RegistroInsiemiNumerici::Estrai(int, SorgenteCasuale& casuale) {
    return CreaProblemiInsiemiAppartenenza(casuale);
}

QJsonObject RegistroInsiemiNumerici::Numeri(const DomandaInsiemi& domanda) {
    // The fields differ by kind of number, and Leggi chooses them by tipo; the two agree because
    // types 1 and 2 have denominator 1 and types 3 and 4 never do.
    if (domanda.denominatore == 1) {
        return {{QStringLiteral("tipo"), domanda.tipo},
                {QStringLiteral("numero"), domanda.numeratore}};
    }
    return {{QStringLiteral("tipo"), domanda.tipo},
            {QStringLiteral("numeratore"), domanda.numeratore},
            {QStringLiteral("denominatore"), domanda.denominatore}};
}

DomandaInsiemi RegistroInsiemiNumerici::Leggi(int, LettoreNumeri& lettore) {
    // The ranges below repeat those of the draw; widening one without the other would refuse
    // questions the program itself can ask.
    const int tipo = lettore.Intero("tipo", 1, 4);
    switch (tipo) {
        case 1:
            return Insiemi(tipo, lettore.Intero("numero", 0, 199), 1);
        case 2:
            return Insiemi(tipo, lettore.Intero("numero", -100, 99), 1);
        default: {
            // The least value of a faulty field is -30 over 1: a record refused anyway.
            const int a = lettore.Intero("numeratore", -30, 29);
            // The lower bound 1 also keeps the remainder below from dividing by zero.
            const int b = lettore.Intero("denominatore", 1, 30);
            lettore.Esigi(a != 0, QStringLiteral("il numeratore della frazione è 0"));
            lettore.Esigi(a % b != 0,
                          QStringLiteral("la frazione %1/%2 è un numero intero").arg(a).arg(b));
            return Insiemi(tipo, a, b);
        }
    }
}

TestoMatematico RegistroInsiemiNumerici::TestoDomanda(const DomandaInsiemi& domanda) {
    // The paper text is built from the number and not from testo, which has a leading blank and
    // line breaks: -7/3 gives the typographic minus followed by "7/3".
    QString carta = domanda.numeratore < 0 ? QStringLiteral("\u2212") : QString();
    carta += QString::number(std::abs(domanda.numeratore));
    if (domanda.denominatore != 1) {
        carta += QLatin1Char('/') + QString::number(domanda.denominatore);
    }
    return {domanda.testo, carta, LetturaInsiemi(domanda)};
}

TestoMatematico RegistroInsiemiNumerici::TestoRisposta(const DomandaInsiemi& domanda) {
    const QString insiemi = ElencoSpunte(NomiInsiemi, SpunteAttese(domanda.attesi));
    return {insiemi, insiemi, LetturaSoluzioneInsiemi(domanda)};
}

RispostaAlunno RegistroInsiemiNumerici::Giusta(const DomandaInsiemi& domanda) {
    const std::array<bool, NumeroInsiemi> spunte = SpunteAttese(domanda.attesi);
    // The typed fields stay empty, since Verifica looks only at the ticks.
    return {{}, QList<bool>(spunte.begin(), spunte.end())};
}

Esito RegistroInsiemiNumerici::Verifica(const DomandaInsiemi& domanda,
                                        const RispostaAlunno& risposta) {
    // The count of errors and the frames are dropped here; a caller that needs them must use
    // VerificaInsiemi.
    return VerificaInsiemi(domanda, risposta).esito;
}

Soluzione RegistroInsiemiNumerici::Svolgimento(const DomandaInsiemi& domanda) {
    return SoluzioneInsiemi(domanda);
}

constinit const ServiziTipo ServiziInsiemiNumerici = RegistroDi<RegistroInsiemiNumerici>::Servizi();

#include "exercises/InsiemiNumerici.h"

#include <algorithm>

#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Numeri.h"

namespace {

const QString Si = QStringLiteral("S");

}  // namespace

QString TestoConSegno(int numero) {
    return numero < 0 ? TestoIntero(numero) : QLatin1Char(' ') + TestoIntero(numero);
}

DomandaInsiemi CreaProblemiInsiemiAppartenenza() {
    DomandaInsiemi domanda;
    // The draw covers 1..5; the 5 is drawn again so that each type has a quarter.
    do {
        domanda.tipo = InteroCasuale(1, 5);
    } while (domanda.tipo == 5);

    auto& attesi = domanda.attesi;
    switch (domanda.tipo) {
        case 1:
            domanda.numeratore = InteroCasuale(0, 199);
            attesi = {Si, Si, Si};
            break;
        case 2:
            domanda.numeratore = InteroCasuale(-100, 99);
            attesi = {domanda.numeratore >= 0 ? Si : QString(), Si, Si};
            break;
        default: {
            // A fraction that is not a whole number; it need not be in lowest terms.
            int a = 0;
            int b = 1;
            do {
                a = InteroCasuale(-30, 29);
                b = InteroCasuale(1, 30);
            } while (a == 0 || a % b == 0);
            domanda.numeratore = a;
            domanda.denominatore = b;
            attesi = {QString(), QString(), Si};
            break;
        }
    }

    if (domanda.denominatore == 1) {
        domanda.testo = TestoConSegno(domanda.numeratore);
    } else {
        const int a = domanda.numeratore;
        domanda.testo = TestoConSegno(a < 0 ? -a : a) + QLatin1Char('\n') +
                        (a < 0 ? QStringLiteral("_ ___") : QStringLiteral("___")) +
                        QLatin1Char('\n') + TestoConSegno(domanda.denominatore);
    }
    return domanda;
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
        return esito;
    }
    const auto confronto = ConfrontaSpunte(domanda.attesi, spunte);
    esito.errori = confronto.errori;
    esito.cornici = confronto.daSegnare;
    esito.esito = Esito::Giudica(esito.errori == 0);
    return esito;
}

QString LetturaSoluzioneInsiemi(const DomandaInsiemi& domanda) {
    static constexpr std::array<const char*, NumeroInsiemi> nomi = {"a N", "a Z", "a Q"};
    QStringList insiemi;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        if (domanda.attesi[i] == QLatin1String("S")) {
            insiemi.append(QString::fromLatin1(nomi[i]));
        }
    }
    return QStringLiteral("Il numero appartiene ") + LetturaElenco(insiemi) + QLatin1Char('.');
}

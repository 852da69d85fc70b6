#include "exercises/NumeriRelativi.h"

#include <cstdlib>
#include <optional>

#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Numeri.h"

namespace {

QString InParentesi(int numero) {
    return QLatin1Char('(') + QString::number(numero) + QLatin1Char(')');
}

// "(a)   op   (b)": each number in its parentheses, three blanks either side of the
// operator.
QString TraParentesi(int a, const QString& operatore, int b) {
    const QLatin1String treSpazi("   ");
    return InParentesi(a) + treSpazi + operatore + treSpazi + InParentesi(b);
}

int Potenza(int base, int esponente) {
    int risultato = 1;
    for (int i = 0; i < esponente; ++i) {
        risultato *= base;
    }
    return risultato;
}

}  // namespace

DomandaRelativi CreaProblemi_NumRelativiSomme(SorgenteCasuale& sorgente,
                                              const QString& OperazioneRelativi) {
    DomandaRelativi d;
    d.operazione = OperazioneRelativi;
    const QString& op = OperazioneRelativi;
    if (op == QLatin1String("S") || op == QLatin1String("D") || op == QLatin1String("M")) {
        do {
            d.x = InteroCasuale(sorgente, -10, 9);
            d.y = InteroCasuale(sorgente, -10, -1);
        } while (d.x == 0);
        if (op == QLatin1String("S")) {
            d.testo = TraParentesi(d.x, QStringLiteral("+"), d.y);
            d.atteso = QString::number(d.x + d.y);
        } else if (op == QLatin1String("D")) {
            d.testo = TraParentesi(d.x, QStringLiteral("-"), d.y);
            d.atteso = QString::number(d.x - d.y);
        } else {
            d.testo = TraParentesi(d.x, QStringLiteral("x"), d.y);
            d.atteso = QString::number(d.x * d.y);
        }
    } else if (op == QLatin1String("Q")) {
        // The quotient is drawn and the dividend made from it, so the division is exact.
        do {
            d.x = InteroCasuale(sorgente, -5, 2);
            d.y = InteroCasuale(sorgente, -10, -1);
        } while (d.x == 0);
        d.testo = TraParentesi(d.x * d.y, QStringLiteral(":"), d.y);
        d.atteso = QString::number(d.x);
    } else if (op == QLatin1String("P")) {
        // The result stays below 100 either way: the square of -10 is drawn again.
        do {
            d.x = InteroCasuale(sorgente, 0, 2);
            d.y = InteroCasuale(sorgente, -10, -1);
        } while (Potenza(std::abs(d.y), d.x) >= 100);
        d.testo = InParentesi(d.y);
        d.esponente = QString::number(d.x);
        d.atteso = QString::number(Potenza(d.y, d.x));
    } else {
        d.atteso = QStringLiteral("0");
    }
    return d;
}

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
    const std::optional<Decimale> dato = LeggiDecimale(risposta);
    const std::optional<Decimale> atteso = LeggiDecimale(domanda.atteso);
    return Esito::Giudica(dato && atteso && *dato == *atteso, domanda.atteso);
}

#include "exercises/MinimoMassimo.h"

#include <optional>

#include "scoring/StatoPartita.h"
#include "toolkit/Casuale.h"
#include "toolkit/Interi.h"
#include "toolkit/Lettura.h"

namespace {

struct Regola {
    // Of the numbers a, b and, where they are greater than 0, c and d.
    std::optional<std::int32_t> (*calcolo)(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                           std::int32_t, std::int32_t);
    int limiteFacile;  // questions 1 to 5: two numbers
    int limiteMedio;   // questions 6 to 11, where four numbers were drawn and three are used
    int minimo;        // the result must be greater than this
};

constexpr int limiteNormale = 500;

DomandaMinimoMassimo Crea(SorgenteCasuale& sorgente, std::int16_t domanda, const Regola& regola) {
    // 0 and 4 are drawn again, so that two, three and four numbers have the same chance.
    int q = 0;
    do {
        q = InteroCasuale(sorgente, 0, 4);
    } while (q < 1 || q > 3);
    int limite = limiteNormale;
    if (domanda < 6) {
        q = 1;
        limite = regola.limiteFacile;
    }
    if (q == 3 && domanda < 12) {
        q = 2;
        limite = regola.limiteMedio;
    }

    // Five numbers are drawn at each attempt whatever q is: elements 1..5, element 0
    // unused. The result decides whether the whole attempt is kept.
    std::vector<std::int32_t> estratti(6);
    std::optional<std::int32_t> risultato;
    do {
        GeneraNumeriDistinti(sorgente, estratti);
        risultato = regola.calcolo(estratti[1], estratti[2], q >= 2 ? estratti[3] : 0,
                                   q >= 3 ? estratti[4] : 0, 0, 0);
    } while (!risultato || *risultato <= regola.minimo || *risultato >= limite);

    DomandaMinimoMassimo nuova;
    nuova.numeri.assign(estratti.begin() + 1, estratti.begin() + 2 + q);
    for (const std::int32_t n : nuova.numeri) {
        if (!nuova.testo.isEmpty()) {
            nuova.testo += QString(10, QLatin1Char(' '));
        }
        nuova.testo += QString::number(n);
    }
    nuova.atteso = QString::number(*risultato);
    return nuova;
}

}  // namespace

DomandaMinimoMassimo MinimoMassimo::CreaProblemi_m_c_m(SorgenteCasuale& sorgente) {
    Incrementa(ContaDomandeMCM_);
    return Crea(sorgente, ContaDomandeMCM_, {MinimoComuneMultiploNumeri, 50, 100, 0});
}

DomandaMinimoMassimo MinimoMassimo::CreaProblemi_Mas_C_D(SorgenteCasuale& sorgente) {
    Incrementa(ContaDomandeMCD_);
    // A divisor 1 would be no exercise: the result is at least 2.
    return Crea(sorgente, ContaDomandeMCD_, {MassimoComunDivisoreNumeri, 40, 80, 1});
}

Esito VerificaMinimoMassimo(const DomandaMinimoMassimo& domanda, const QString& risposta) {
    return VerificaTesto(risposta, domanda.atteso);
}

QString LetturaMinimoMassimo(const DomandaMinimoMassimo& domanda, bool minimo) {
    QStringList numeri;
    for (const std::int32_t n : domanda.numeri) {
        numeri.append(LetturaNumero(n));
    }
    return (minimo ? QStringLiteral("minimo comune multiplo di ")
                   : QStringLiteral("massimo comun divisore di ")) +
           LetturaElenco(numeri);
}

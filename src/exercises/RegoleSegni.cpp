/*
 * Picks the rule of signs that fits two numbers or a power and writes the Italian sentence that
 * explains it. RegolaDueNumeri and RegolaPotenza classify the numbers; RegolaProdotto and
 * RegolaDellaPotenza receive that result as an argument and word it as given, without comparing it
 * with the operands they print. RegolaSomma starts from the numbers themselves and does its own
 * classification.
 */
#include "exercises/RegoleSegni.h"

#include <cstdlib>

RegolaSegni RegolaDueNumeri(std::int64_t primo, std::int64_t secondo) {
    // Zero counts as non-negative: 0 and 5 come out Concordi, 0 and −5 Discordi.
    return (primo < 0) == (secondo < 0) ? RegolaSegni::Concordi : RegolaSegni::Discordi;
}

RegolaSegni RegolaPotenza(std::int64_t base, std::int64_t esponente) {
    if (base >= 0) {
        return RegolaSegni::BasePositiva;
    }
    // The test is against 0, not 1, because in C++ the remainder of a negative odd number is −1.
    return esponente % 2 == 0 ? RegolaSegni::EsponentePari : RegolaSegni::EsponenteDispari;
}

Scritto RegolaSomma(std::int64_t primo, std::int64_t secondo) {
    using S = Scritto;
    const Scritto addendi = S::Frase(QStringLiteral("Gli addendi ")) + S::Relativo(primo) +
                            S::Frase(QStringLiteral(" e ")) + S::Relativo(secondo);
    if (RegolaDueNumeri(primo, secondo) == RegolaSegni::Concordi) {
        return addendi + S::Frase(QStringLiteral(" hanno segni concordi: si sommano i valori "
                                                 "assoluti e si lascia il segno comune"));
    }
    // The signs differ by now, so equal absolute values mean opposites, as +3 and −3. This has to
    // come before the last sentence, which needs one absolute value to be the greater.
    if (std::llabs(primo) == std::llabs(secondo)) {
        return addendi + S::Frase(QStringLiteral(" hanno segni discordi e lo stesso valore "
                                                 "assoluto: sono opposti e la loro somma è 0"));
    }
    return addendi + S::Frase(QStringLiteral(" hanno segni discordi: si sottraggono i valori "
                                             "assoluti e si lascia il segno del numero con il "
                                             "valore assoluto maggiore"));
}

Scritto RegolaProdotto(const Scritto& primo, const Scritto& secondo, RegolaSegni regola,
                       bool quoziente) {
    using S = Scritto;
    // Whatever is not Concordi is worded as discordi and negative, so the caller should pass what
    // RegolaDueNumeri returns.
    const bool concordi = regola == RegolaSegni::Concordi;
    return S::Frase(quoziente ? QStringLiteral("Il dividendo ") : QStringLiteral("I fattori ")) +
           primo + S::Frase(quoziente ? QStringLiteral(" e il divisore ") : QStringLiteral(" e ")) +
           secondo +
           S::Frase(
               QStringLiteral(" hanno segni ") +
               (concordi ? QStringLiteral("concordi: ") : QStringLiteral("discordi: ")) +
               (quoziente ? QStringLiteral("il quoziente è ") : QStringLiteral("il prodotto è ")) +
               (concordi ? QStringLiteral("positivo") : QStringLiteral("negativo")));
}

Scritto RegolaDellaPotenza(const Scritto& base, std::int64_t esponente, RegolaSegni regola) {
    using S = Scritto;
    if (regola == RegolaSegni::BasePositiva) {
        return S::Frase(QStringLiteral("La base ")) + base +
               S::Frase(QStringLiteral(" è positiva: la potenza è positiva"));
    }
    const bool pari = regola == RegolaSegni::EsponentePari;
    return S::Frase(QStringLiteral("La base ")) + base +
           S::Frase(QStringLiteral(" è negativa e l'esponente ")) + S::Intero(esponente) +
           S::Frase(pari ? QStringLiteral(" è pari: la potenza è positiva")
                         : QStringLiteral(" è dispari: la potenza è negativa"));
}

/*
 * Explains a product of two factors in two rows: the fact itself, then a way to reach it through
 * an easier calculation. PassiDellaTabellina reads the factors from the question's text and lets
 * Scegli pick the way and fill in the partial results; SoluzioneTabellina then only puts those
 * values into words. Scegli needs both factors in place, and the fields it leaves at zero are ones
 * the chosen way does not use.
 */
#include "exercises/SoluzioneTabelline.h"

#include "exercises/RigaPassaggio.h"

namespace {

QString N(int numero) {
    return QString::number(numero);
}

// "del 7", "dell'8": the article before a number that starts with a vowel.
QString Del(int numero) {
    return (numero == 1 || numero == 8 ? QStringLiteral("dell'") : QStringLiteral("del ")) +
           N(numero);
}

// The product with the factor in its place of the question replaced by other pieces.
MembroCalcolo AlPosto(const PassiTabellina& p, const MembroCalcolo& alPostoDelFattore) {
    // The factors keep the order of the question, so the pupil recognises the product: with 10 in
    // place of the 8, 7 x 8 becomes 7 x 10; with 10 in place of the 5, 5 x 8 becomes 10 x 8.
    MembroCalcolo altro{QStringLiteral("x"), N(p.altro)};
    if (p.sulPrimo) {
        return alPostoDelFattore + altro;
    }
    return MembroCalcolo{N(p.altro), QStringLiteral("x")} + alPostoDelFattore;
}

// The factor that is replaced by an easier one: the special factors 1, 10, 2 and 5 in
// this order; otherwise the larger factor (the second of two equal ones), written as
// the nearest of 10, 5 and 2 with what is missing or left over.
void Scegli(PassiTabellina& p) {
    // Tries the second factor first, so when both are equal the second is the one replaced.
    // sulPrimo changes only on a match.
    const auto sceglie = [&p](int fattore) {
        if (p.secondo == fattore) {
            p.sulPrimo = false;
            return true;
        }
        if (p.primo == fattore) {
            p.sulPrimo = true;
            return true;
        }
        return false;
    };
    // The order settles products with two special factors: 1 x 10 is explained by the 1, and 2 x 5
    // as the double of 5, not as half of 2 x 10.
    if (sceglie(1)) {
        p.via = ViaTabellina::PerUno;
    } else if (sceglie(10)) {
        p.via = ViaTabellina::PerDieci;
    } else if (sceglie(2)) {
        p.via = ViaTabellina::Doppio;
    } else if (sceglie(5)) {
        p.via = ViaTabellina::MetaDiDieci;
    } else {
        p.via = ViaTabellina::Distributiva;
        p.sulPrimo = p.primo > p.secondo;
    }
    const int fattore = p.sulPrimo ? p.primo : p.secondo;
    p.altro = p.sulPrimo ? p.secondo : p.primo;
    switch (p.via) {
        case ViaTabellina::PerUno:
        case ViaTabellina::Doppio:
            break;
        case ViaTabellina::PerDieci:
        case ViaTabellina::MetaDiDieci:
            // For a factor of 5 the partial result is twice the product: 5 x 8 keeps 80 here, and
            // the row halves it to 40.
            p.vicino = 10;
            p.parzialeVicino = p.altro * 10;
            break;
        case ViaTabellina::Distributiva:
            // Within the tables the larger factor here is 3, 4, 6, 7, 8 or 9. From 7 up it is
            // taken from 10, so 7 is 10 - 3 and not 5 + 2; 4 is 5 - 1, 6 is 5 + 1 and 3 is 2 + 1.
            // For 6 x 6 the partial results are 30 and 6, which add up to 36.
            p.vicino = fattore >= 7 ? 10 : fattore >= 4 ? 5 : 2;
            p.meno = fattore < p.vicino;
            p.resto = p.meno ? p.vicino - fattore : fattore - p.vicino;
            p.parzialeVicino = p.altro * p.vicino;
            p.parzialeResto = p.altro * p.resto;
            break;
    }
}

}  // namespace

PassiTabellina PassiDellaTabellina(const DomandaTabellina& domanda) {
    PassiTabellina p;
    const QStringList fattori = domanda.testo.split(QLatin1Char('x'));
    // Text that does not split into exactly two parts leaves both factors, and so the product, at
    // 0.
    if (fattori.size() == 2) {
        p.primo = fattori[0].trimmed().toInt();
        p.secondo = fattori[1].trimmed().toInt();
    }
    p.prodotto = p.primo * p.secondo;
    Scegli(p);
    return p;
}

Soluzione SoluzioneTabellina(const DomandaTabellina& domanda) {
    const PassiTabellina p = PassiDellaTabellina(domanda);
    const MembroCalcolo prodotto{N(p.primo), QStringLiteral("x"), N(p.secondo)};
    const MembroCalcolo risultato{N(p.prodotto)};
    Soluzione soluzione;
    soluzione.titolo = QStringLiteral("Calcola ") + TestoCalcolo({prodotto});
    soluzione.letturaTitolo = QStringLiteral("Calcola ") + LetturaCalcolo({prodotto});

    soluzione.passaggi.push_back(RigaPassaggio()
                                     .Grassetto(QStringLiteral("Tabellina ") + Del(p.primo))
                                     .Testo(QStringLiteral(": "))
                                     .Calcolo({prodotto, risultato})
                                     .Fine());

    RigaPassaggio via;
    const QString fattore = N(p.sulPrimo ? p.primo : p.secondo);
    switch (p.via) {
        case ViaTabellina::PerUno:
            via.Testo(QStringLiteral("Un numero moltiplicato per 1 resta uguale: "))
                .Calcolo({prodotto, risultato});
            break;
        case ViaTabellina::PerDieci:
            via.Testo(QStringLiteral("Per moltiplicare un numero per 10 si scrive uno zero alla "
                                     "sua destra: "))
                .Calcolo({prodotto, risultato});
            break;
        case ViaTabellina::Doppio:
            via.Testo(QStringLiteral("Moltiplicare per 2 vuol dire fare il doppio: "))
                .Calcolo({prodotto, {N(p.altro), QStringLiteral("+"), N(p.altro)}, risultato});
            break;
        // The division by 2 follows the whole replaced product: 5 x 8 = 10 x 8 : 2 = 80 : 2 = 40.
        case ViaTabellina::MetaDiDieci:
            via.Testo(QStringLiteral("Moltiplicare per 5 è come moltiplicare per 10 e poi "
                                     "dividere per 2: "))
                .Calcolo({prodotto,
                          AlPosto(p, {N(10)}) + MembroCalcolo{":", "2"},
                          {N(p.parzialeVicino), QStringLiteral(":"), QStringLiteral("2")},
                          risultato});
            break;
        // The same sign joins the split factor, the two products and their values. For 7 x 8 the
        // row first gives 8 = 10 - 2, then 7 x 8 = 7 x 10 - 7 x 2 = 70 - 14 = 56.
        case ViaTabellina::Distributiva: {
            const QString segno = p.meno ? QStringLiteral("-") : QStringLiteral("+");
            via.Testo(QStringLiteral("Si ricava da prodotti più facili: "))
                .Calcolo({{fattore}, {N(p.vicino), segno, N(p.resto)}})
                .Testo(QStringLiteral(", quindi "))
                .Calcolo(
                    {prodotto,
                     AlPosto(p, {N(p.vicino)}) + MembroCalcolo{segno} + AlPosto(p, {N(p.resto)}),
                     {N(p.parzialeVicino), segno, N(p.parzialeResto)},
                     risultato});
            break;
        }
    }
    soluzione.passaggi.push_back(via.Fine());
    return soluzione;
}

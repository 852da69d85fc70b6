/*
 * Turns a multiplication question into a written solution of two steps: the fact itself, then a
 * way to reach it from an easier product. The factors are read out of the question's text into a
 * PassiTabellina, where Scegli decides which factor gives way and fills in the partial products.
 * SoluzioneTabellina only words what it finds there, so the choice of route and all the partial
 * arithmetic stay apart from the phrasing.
 */
#include "exercises/SoluzioneTabelline.h"

#include <QStringList>

#include "toolkit/Scritto.h"

namespace {

using S = Scritto;

QString N(int numero) {
    return QString::number(numero);
}

S I(int numero) {
    return S::Intero(numero);
}

// "del 7", "dell'8": the article before a number that starts with a vowel.
QString Del(int numero) {
    // Between 1 and 10 only "uno" and "otto" begin with a vowel.
    return (numero == 1 || numero == 8 ? QStringLiteral("dell'") : QStringLiteral("del ")) +
           N(numero);
}

// The product with the factor in its place of the question replaced by another number.
S AlPosto(const PassiTabellina& p, int alPostoDelFattore) {
    // Keeps the order of the question: with 10 for the 8, 6 · 8 gives 6 · 10 and 8 · 6 gives 10 ·
    // 6.
    return p.sulPrimo ? I(alPostoDelFattore) + S::Per() + I(p.altro)
                      : I(p.altro) + S::Per() + I(alPostoDelFattore);
}

// The factor that is replaced by an easier one: the special factors 1, 10, 2 and 5 in
// this order; otherwise the larger factor (the second of two equal ones), written as
// the nearest of 10, 5 and 2 with what is missing or left over.
void Scegli(PassiTabellina& p) {
    // Besides answering whether the number is a factor, it records the side in sulPrimo. The
    // second factor is tried first, so 2 · 2 replaces the second.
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
    // The order settles products with two special factors: 1 · 10 is told as times 1, and 2 · 5 as
    // a double, 5 + 5.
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
    // PerUno and Doppio leave vicino and the partial products at 0; their wording never reads
    // them.
    switch (p.via) {
        case ViaTabellina::PerUno:
        case ViaTabellina::Doppio:
            break;
        case ViaTabellina::PerDieci:
        case ViaTabellina::MetaDiDieci:
            p.vicino = 10;
            p.parzialeVicino = p.altro * 10;
            break;
        case ViaTabellina::Distributiva:
            // With factors up to 10, only 3, 4 and 6 to 9 get here: 3 = 2 + 1, 4 = 5 − 1, 6 = 5 +
            // 1, 7 = 10 − 3. The sign lives in meno, so resto is not negative. For 6 · 8 the 8
            // becomes 10 − 2, and the partial products are 60 and 12.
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
    // A text that does not split into exactly two parts leaves both factors, and so the product,
    // at 0.
    if (fattori.size() == 2) {
        p.primo = fattori[0].trimmed().toInt();
        p.secondo = fattori[1].trimmed().toInt();
    }
    p.prodotto = p.primo * p.secondo;
    // Has to come after both factors are set, since the route and the partial products are
    // computed from them.
    Scegli(p);
    return p;
}

Soluzione SoluzioneTabellina(const DomandaTabellina& domanda) {
    const PassiTabellina p = PassiDellaTabellina(domanda);
    const S prodotto = I(p.primo) + S::Per() + I(p.secondo);
    const S risultato = I(p.prodotto);
    Soluzione soluzione;
    const S titolo = S::Frase(QStringLiteral("Calcola ")) + prodotto;
    soluzione.titolo = titolo.testo;
    soluzione.letturaTitolo = titolo.lettura;

    soluzione.passaggi.push_back((S::Grassetto(QStringLiteral("Tabellina ") + Del(p.primo)) +
                                  S::Frase(QStringLiteral(": ")) +
                                  S::Uguaglianze({prodotto, risultato}))
                                     .Passo());

    // The way to the product begins with the rule it follows, which is the hint: it never
    // names the product.
    S regola;
    S via;
    const int fattore = p.sulPrimo ? p.primo : p.secondo;
    switch (p.via) {
        case ViaTabellina::PerUno:
            regola = S::Frase(QStringLiteral("Un numero moltiplicato per 1 resta uguale"));
            via = regola + S::Frase(QStringLiteral(": ")) + S::Uguaglianze({prodotto, risultato});
            break;
        case ViaTabellina::PerDieci:
            regola =
                S::Frase(QStringLiteral("Per moltiplicare un numero per 10 si scrive uno zero "
                                        "alla sua destra"));
            via = regola + S::Frase(QStringLiteral(": ")) + S::Uguaglianze({prodotto, risultato});
            break;
        case ViaTabellina::Doppio:
            regola = S::Frase(QStringLiteral("Moltiplicare per 2 vuol dire fare il doppio"));
            // The doubled number is altro, so 2 · 7 and 7 · 2 both go through 7 + 7.
            via = regola + S::Frase(QStringLiteral(": ")) +
                  S::Uguaglianze({prodotto, I(p.altro) + S::Operatore(1) + I(p.altro), risultato});
            break;
        case ViaTabellina::MetaDiDieci:
            regola =
                S::Frase(QStringLiteral("Moltiplicare per 5 è come moltiplicare per 10 e poi "
                                        "dividere per 2"));
            // For 8 · 5: 8 · 10 : 2, then 80 : 2, then 40.
            via = regola + S::Frase(QStringLiteral(": ")) +
                  S::Uguaglianze({prodotto, AlPosto(p, 10) + S::Diviso() + I(2),
                                  I(p.parzialeVicino) + S::Diviso() + I(2), risultato});
            break;
        case ViaTabellina::Distributiva: {
            const S segno = S::Operatore(p.meno ? -1 : 1);
            // Here the rule is the split of the factor alone, such as 8 = 10 − 2; the way goes on
            // with 7 · 8 = 7 · 10 − 7 · 2 = 70 − 14 = 56. The same sign serves all three places.
            regola = S::Frase(QStringLiteral("Si ricava da prodotti più facili: ")) +
                     S::Uguaglianze({I(fattore), I(p.vicino) + segno + I(p.resto)});
            via = regola + S::Frase(QStringLiteral(", quindi ")) +
                  S::Uguaglianze({prodotto, AlPosto(p, p.vicino) + segno + AlPosto(p, p.resto),
                                  I(p.parzialeVicino) + segno + I(p.parzialeResto), risultato});
            break;
        }
    }
    soluzione.passaggi.push_back(via.PassoSuggerito(regola + S::Punto()));
    return soluzione;
}

#include "exercises/Potenze.h"

#include <utility>

#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"

namespace {

struct Valori {
    int a, b, m, n, p;
};

// Two bases a and b from 1 to 19, three exponents m, n and p from 0 to 11. Equal
// bases, an exponent equal to its neighbour, or a base equal to the first exponent
// are drawn again: they would let an answer with base and exponent swapped, or with
// an exponent copied from the question, come out right by chance.
Valori SorteggioComune(SorgenteCasuale& sorgente) {
    Valori v{};
    do {
        v.a = U(sorgente, 19) + 1;
        v.b = U(sorgente, 19) + 1;
        v.m = U(sorgente, 12);
        v.n = U(sorgente, 12);
        v.p = U(sorgente, 12);
    } while (v.a == v.b || v.m == v.n || v.n == v.p || v.a == v.m);
    return v;
}

// The patterns of two operations throw the first draw away and draw whole again
// until their own condition holds as well.
template <typename Condizione>
Valori SorteggioFinche(SorgenteCasuale& sorgente, Condizione condizione) {
    Valori v{};
    do {
        v = SorteggioComune(sorgente);
    } while (!condizione(v));
    return v;
}

// The draw covers a few values outside the level, which are drawn again, so that
// every pattern of the level is equally likely.
int Schema(SorgenteCasuale& sorgente, bool avanzate) {
    int r = 0;
    if (avanzate) {
        do {
            r = U(sorgente, 12);
        } while (r < 1 || r > 10);
    } else {
        do {
            r = U(sorgente, 11);
        } while (r < 1 || r > 5);
    }
    return r;
}

QString Testo(int numero) {
    return QString::number(numero);
}

}  // namespace

DomandaPotenze CreaProblemiProprietaPotenze(SorgenteCasuale& sorgente, bool avanzate,
                                            const QString& segnoPer) {
    Valori v = SorteggioComune(sorgente);

    DomandaPotenze domanda;
    domanda.schema = Schema(sorgente, avanzate);
    const QString& per = segnoPer;
    const QString diviso = QStringLiteral(":");
    auto metti = [&domanda](std::size_t posto, int base, int esponente) {
        domanda.posti[posto] = {Testo(base), Testo(esponente)};
    };
    auto parentesi = [&domanda](std::size_t apre, std::size_t chiude) {
        domanda.parentesi[apre] = true;
        domanda.parentesi[chiude] = true;
    };
    int base = 0;
    int esponente = 0;

    switch (domanda.schema) {
        case 1:  // a^m x a^n
            metti(2, v.a, v.m);
            metti(3, v.a, v.n);
            domanda.operatori[2] = per;
            base = v.a;
            esponente = v.m + v.n;
            break;
        case 2:  // a^m : a^n with m > n
            if (v.m < v.n) {
                std::swap(v.m, v.n);
            }
            metti(2, v.a, v.m);
            metti(3, v.a, v.n);
            domanda.operatori[2] = diviso;
            base = v.a;
            esponente = v.m - v.n;
            break;
        case 3:  // (a^m)^n
            metti(3, v.a, v.m);
            domanda.esponenteEsterno = Testo(v.n);
            parentesi(5, 6);
            base = v.a;
            esponente = v.m * v.n;
            break;
        case 4:  // a^m x b^m, bases of one digit
            do {
                v.a = U(sorgente, 9) + 1;
                v.b = U(sorgente, 9) + 1;
            } while (v.a == v.b || v.a == v.m);
            metti(2, v.a, v.m);
            metti(3, v.b, v.m);
            domanda.operatori[2] = per;
            base = v.a * v.b;
            esponente = v.m;
            break;
        case 5: {  // (c·b)^m : b^m, the first base shown as the product
            // A quotient base c of 1 or equal to b would repeat a base of the question
            // in the answer; c·b = m would put the first exponent beside an equal base.
            int c = 0;
            do {
                c = U(sorgente, 5) + 1;
                v.b = U(sorgente, 9) + 1;
            } while (c * v.b == v.m || c == v.b || c < 2);
            v.a = c * v.b;
            metti(2, v.a, v.m);
            metti(3, v.b, v.m);
            domanda.operatori[2] = diviso;
            base = c;
            esponente = v.m;
            break;
        }
        case 6:  // (a^m x a^n) : a^p
            v = SorteggioFinche(sorgente, [](const Valori& w) { return w.m + w.n > w.p; });
            metti(1, v.a, v.m);
            metti(2, v.a, v.n);
            metti(3, v.a, v.p);
            domanda.operatori = {QString(), per, diviso};
            parentesi(1, 4);
            base = v.a;
            esponente = v.m + v.n - v.p;
            break;
        case 7:  // a^m : (a^n x a^p)
            v = SorteggioFinche(sorgente, [](const Valori& w) { return w.m - w.n - w.p >= 1; });
            metti(1, v.a, v.m);
            metti(2, v.a, v.n);
            metti(3, v.a, v.p);
            domanda.operatori = {QString(), diviso, per};
            parentesi(3, 6);
            base = v.a;
            esponente = v.m - (v.n + v.p);
            break;
        case 8:    // a^m x ((a·b)^n : b^n)
        case 9: {  // ((a·b)^m : a^m) x b^n
            // Bases from 2 to 10: the product shown stays below 100, and no base 1
            // hides which power the quotient leaves.
            v = SorteggioFinche(sorgente, [](const Valori& w) {
                return w.m > w.n && w.a >= 2 && w.a <= 10 && w.b >= 2 && w.b <= 10;
            });
            if (domanda.schema == 8) {
                metti(1, v.a, v.m);
                metti(2, v.a * v.b, v.n);
                metti(3, v.b, v.n);
                domanda.operatori = {QString(), per, diviso};
                parentesi(3, 6);
                base = v.a;
            } else {
                metti(1, v.a * v.b, v.m);
                metti(2, v.a, v.m);
                metti(3, v.b, v.n);
                domanda.operatori = {QString(), diviso, per};
                parentesi(1, 4);
                base = v.b;
            }
            esponente = v.m + v.n;
            break;
        }
        case 10:  // a^m : a^n : a^p, from left to right
            v = SorteggioFinche(
                sorgente, [](const Valori& w) { return w.m - w.n >= 1 && w.m - w.n - w.p >= 1; });
            metti(1, v.a, v.m);
            metti(2, v.a, v.n);
            metti(3, v.a, v.p);
            domanda.operatori = {QString(), diviso, diviso};
            base = v.a;
            esponente = v.m - v.n - v.p;
            break;
        default:
            break;
    }

    domanda.a = v.a;
    domanda.b = v.b;
    domanda.m = v.m;
    domanda.n = v.n;
    domanda.p = v.p;
    domanda.baseAttesa = Testo(base);
    domanda.esponenteAttesa = Testo(esponente);
    return domanda;
}

QString EsponenteDelRisultato(const DomandaPotenze& domanda) {
    const QString spazio = domanda.baseAttesa.size() == 2 ? QStringLiteral("   ") : QString();
    return spazio + domanda.esponenteAttesa;
}

QString LetturaPotenze(const DomandaPotenze& domanda) {
    return LetturaTrePosti(domanda.parentesi, domanda.operatori, domanda.esponenteEsterno,
                           [&](LetturaEspressione& lettura, std::size_t k) {
                               const PotenzaMostrata& potenza = domanda.posti[k];
                               if (!potenza.base.isEmpty()) {
                                   lettura.Termine(LetturaPotenza(potenza.base, potenza.esponente),
                                                   true);
                               }
                           });
}

Esito VerificaPotenze(const DomandaPotenze& domanda, const QString& base,
                      const QString& esponente) {
    const QString baseScritta = SenzaSpaziEsterni(base);
    if (baseScritta.isEmpty()) {
        return Esito::Mancante(
            QStringLiteral("Attenzione, inserire il numero della base del risultato."),
            QStringLiteral("Manca la base"), IconaMessaggio::Informazione);
    }
    const QString esponenteScritto = SenzaSpaziEsterni(esponente);
    if (esponenteScritto.isEmpty()) {
        return Esito::Mancante(
            QStringLiteral("Attenzione, inserire il numero per l'esponente, anche se il numero "
                           "dovesse essere 1."),
            QStringLiteral("Manca l'esponente"), IconaMessaggio::Informazione);
    }
    return Esito::Giudica(baseScritta == domanda.baseAttesa &&
                          esponenteScritto == domanda.esponenteAttesa);
}

QString LetturaSoluzionePotenze(const DomandaPotenze& domanda) {
    return FraseRisultatoGiusto(LetturaPotenza(domanda.baseAttesa, domanda.esponenteAttesa));
}

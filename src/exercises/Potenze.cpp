#include "exercises/Potenze.h"

#include <utility>

#include "exercises/SoluzionePotenze.h"
#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Scritto.h"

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

// The values of the pattern, drawn in the generator's order: each pattern redraws
// what its own conditions need, and pattern 2 puts the larger exponent first.
Valori SorteggioDelloSchema(SorgenteCasuale& sorgente, int schema, Valori v) {
    switch (schema) {
        case 2:
            if (v.m < v.n) {
                std::swap(v.m, v.n);
            }
            break;
        case 4:
            do {
                v.a = U(sorgente, 9) + 1;
                v.b = U(sorgente, 9) + 1;
            } while (v.a == v.b || v.a == v.m);
            break;
        case 5: {
            // A quotient base c of 1 or equal to b would repeat a base of the question
            // in the answer; c·b = m would put the first exponent beside an equal base.
            int c = 0;
            do {
                c = U(sorgente, 5) + 1;
                v.b = U(sorgente, 9) + 1;
            } while (c * v.b == v.m || c == v.b || c < 2);
            v.a = c * v.b;
            break;
        }
        case 6:
            v = SorteggioFinche(sorgente, [](const Valori& w) { return w.m + w.n > w.p; });
            break;
        case 7:
            v = SorteggioFinche(sorgente, [](const Valori& w) { return w.m - w.n - w.p >= 1; });
            break;
        case 8:
        case 9:
            // Bases from 2 to 10: the product shown stays below 100, and no base 1
            // hides which power the quotient leaves.
            v = SorteggioFinche(sorgente, [](const Valori& w) {
                return w.m > w.n && w.a >= 2 && w.a <= 10 && w.b >= 2 && w.b <= 10;
            });
            break;
        case 10:
            v = SorteggioFinche(
                sorgente, [](const Valori& w) { return w.m - w.n >= 1 && w.m - w.n - w.p >= 1; });
            break;
        default:
            break;
    }
    return v;
}

}  // namespace

DomandaPotenze DomandaPotenzeDa(int schema, int a, int b, int m, int n, int p,
                                const QString& segnoPer) {
    DomandaPotenze domanda;
    domanda.schema = schema;
    domanda.a = a;
    domanda.b = b;
    domanda.m = m;
    domanda.n = n;
    domanda.p = p;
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

    switch (schema) {
        case 1:  // a^m x a^n
            metti(2, a, m);
            metti(3, a, n);
            domanda.operatori[2] = per;
            base = a;
            esponente = m + n;
            break;
        case 2:  // a^m : a^n with m > n
            metti(2, a, m);
            metti(3, a, n);
            domanda.operatori[2] = diviso;
            base = a;
            esponente = m - n;
            break;
        case 3:  // (a^m)^n
            metti(3, a, m);
            domanda.esponenteEsterno = Testo(n);
            parentesi(5, 6);
            base = a;
            esponente = m * n;
            break;
        case 4:  // a^m x b^m, bases of one digit
            metti(2, a, m);
            metti(3, b, m);
            domanda.operatori[2] = per;
            base = a * b;
            esponente = m;
            break;
        case 5:  // (c·b)^m : b^m, the first base shown as the product
            metti(2, a, m);
            metti(3, b, m);
            domanda.operatori[2] = diviso;
            base = b != 0 ? a / b : 0;
            esponente = m;
            break;
        case 6:  // (a^m x a^n) : a^p
            metti(1, a, m);
            metti(2, a, n);
            metti(3, a, p);
            domanda.operatori = {QString(), per, diviso};
            parentesi(1, 4);
            base = a;
            esponente = m + n - p;
            break;
        case 7:  // a^m : (a^n x a^p)
            metti(1, a, m);
            metti(2, a, n);
            metti(3, a, p);
            domanda.operatori = {QString(), diviso, per};
            parentesi(3, 6);
            base = a;
            esponente = m - (n + p);
            break;
        case 8:  // a^m x ((a·b)^n : b^n)
            metti(1, a, m);
            metti(2, a * b, n);
            metti(3, b, n);
            domanda.operatori = {QString(), per, diviso};
            parentesi(3, 6);
            base = a;
            esponente = m + n;
            break;
        case 9:  // ((a·b)^m : a^m) x b^n
            metti(1, a * b, m);
            metti(2, a, m);
            metti(3, b, n);
            domanda.operatori = {QString(), diviso, per};
            parentesi(1, 4);
            base = b;
            esponente = m + n;
            break;
        case 10:  // a^m : a^n : a^p, from left to right
            metti(1, a, m);
            metti(2, a, n);
            metti(3, a, p);
            domanda.operatori = {QString(), diviso, diviso};
            base = a;
            esponente = m - n - p;
            break;
        default:
            break;
    }

    domanda.baseAttesa = Testo(base);
    domanda.esponenteAttesa = Testo(esponente);
    return domanda;
}

DomandaPotenze CreaProblemiProprietaPotenze(SorgenteCasuale& sorgente, bool avanzate,
                                            const QString& segnoPer) {
    const Valori comune = SorteggioComune(sorgente);
    const int schema = Schema(sorgente, avanzate);
    const Valori v = SorteggioDelloSchema(sorgente, schema, comune);
    return DomandaPotenzeDa(schema, v.a, v.b, v.m, v.n, v.p, segnoPer);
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

namespace {

QString Per() {
    return QString::fromLatin1(RegistroPotenze::SegnoPer);
}

// An exponent raised in a plain text, as the panel raises it: "2⁵".
QString Apici(const QString& esponente) {
    return Scritto::Apice(esponente.toInt());
}

QString Sup(const QString& esponente) {
    return QStringLiteral("<sup>") + esponente + QStringLiteral("</sup>");
}

// The expression as the eye reads it, in its two writings: on screen with the panel's
// operators and raised digits, on paper with "·" for the product and <sup> exponents.
TestoMatematico Espressione(const DomandaPotenze& domanda) {
    constexpr std::array<std::size_t, 4> apre = {0, 1, 3, 5};
    constexpr std::array<std::size_t, 4> chiude = {0, 0, 4, 6};
    TestoMatematico testo;
    auto aggiungi = [&testo](const QString& schermo, const QString& carta) {
        testo.schermo += schermo;
        testo.carta += carta;
    };
    for (std::size_t k = 1; k <= 3; ++k) {
        if (domanda.parentesi[apre[k]]) {
            aggiungi(QStringLiteral("("), QStringLiteral("("));
        }
        const PotenzaMostrata& potenza = domanda.posti[k];
        if (!potenza.base.isEmpty()) {
            aggiungi(potenza.base + Apici(potenza.esponente),
                     potenza.base + Sup(potenza.esponente));
        }
        if (chiude[k] && domanda.parentesi[chiude[k]]) {
            aggiungi(QStringLiteral(")"), QStringLiteral(")"));
            if (k == 3 && !domanda.esponenteEsterno.isEmpty()) {
                aggiungi(Apici(domanda.esponenteEsterno), Sup(domanda.esponenteEsterno));
            }
        }
        if (k < 3 && !domanda.operatori[k].isEmpty()) {
            const QString& operatore = domanda.operatori[k];
            const QString scritto =
                operatore == QLatin1String(":") ? operatore : QStringLiteral("\u00b7");
            aggiungi(QLatin1Char(' ') + operatore + QLatin1Char(' '),
                     QLatin1Char(' ') + scritto + QLatin1Char(' '));
        }
    }
    return testo;
}

}  // namespace

DomandaPotenze RegistroPotenze::Estrai(int sottotipo, SorgenteCasuale& casuale) {
    return CreaProblemiProprietaPotenze(
        casuale, sottotipo == static_cast<int>(LivelloPotenze::Avanzato), Per());
}

QJsonObject RegistroPotenze::Numeri(const DomandaPotenze& domanda) {
    return {{QStringLiteral("schema"), domanda.schema}, {QStringLiteral("a"), domanda.a},
            {QStringLiteral("b"), domanda.b},           {QStringLiteral("m"), domanda.m},
            {QStringLiteral("n"), domanda.n},           {QStringLiteral("p"), domanda.p}};
}

DomandaPotenze RegistroPotenze::Leggi(int sottotipo, LettoreNumeri& lettore) {
    const bool avanzate = sottotipo == static_cast<int>(LivelloPotenze::Avanzato);
    const int schema = lettore.Intero("schema", 1, avanzate ? 10 : 5);
    // The bases of one digit (4, 5), the bases from 2 to 10 (8, 9); in pattern 5 a is
    // the product shown.
    const bool unaCifra = schema == 4 || schema == 5;
    const bool finoADieci = schema == 8 || schema == 9;
    const int a = schema == 5  ? lettore.Intero("a", 2, 45)
                  : unaCifra   ? lettore.Intero("a", 1, 9)
                  : finoADieci ? lettore.Intero("a", 2, 10)
                               : lettore.Intero("a", 1, 19);
    const int b = unaCifra     ? lettore.Intero("b", 1, 9)
                  : finoADieci ? lettore.Intero("b", 2, 10)
                               : lettore.Intero("b", 1, 19);
    const int m = lettore.Intero("m", 0, 11);
    const int n = lettore.Intero("n", 0, 11);
    const int p = lettore.Intero("p", 0, 11);

    lettore.Esigi(a != b, QStringLiteral("le basi a e b sono uguali"));
    if (schema == 2) {
        // The exponents may have been exchanged after the draw: the draw's rules held for
        // m and n either way round.
        lettore.Esigi(m > n, QStringLiteral("nella forma 2 l'esponente m non supera n"));
        lettore.Esigi((a != m && n != p) || (a != n && m != p),
                      QStringLiteral("nella forma 2 a o p è uguale a un esponente che "
                                     "l'estrazione esclude"));
    } else {
        lettore.Esigi(m != n, QStringLiteral("gli esponenti m e n sono uguali"));
        lettore.Esigi(n != p, QStringLiteral("gli esponenti n e p sono uguali"));
        lettore.Esigi(a != m, QStringLiteral("la base a è uguale all'esponente m"));
    }
    switch (schema) {
        case 5:
            lettore.Esigi(a % b == 0 && a / b >= 2 && a / b <= 5 && a / b != b,
                          QStringLiteral("nella forma 5 la base a non è b per un numero da 2 "
                                         "a 5 diverso da b"));
            break;
        case 6:
            lettore.Esigi(m + n > p, QStringLiteral("nella forma 6 m + n non supera p"));
            break;
        case 7:
        case 10:
            lettore.Esigi(m - n - p >= 1,
                          QStringLiteral("nella forma %1 m − n − p è minore di 1").arg(schema));
            break;
        case 8:
        case 9:
            lettore.Esigi(m > n, QStringLiteral("nella forma %1 m non supera n").arg(schema));
            break;
        default:
            break;
    }
    return DomandaPotenzeDa(schema, a, b, m, n, p, Per());
}

TestoMatematico RegistroPotenze::TestoDomanda(const DomandaPotenze& domanda) {
    TestoMatematico testo = Espressione(domanda);
    testo.lettura = LetturaPotenze(domanda);
    return testo;
}

TestoMatematico RegistroPotenze::TestoRisposta(const DomandaPotenze& domanda) {
    return {domanda.baseAttesa + Apici(domanda.esponenteAttesa),
            domanda.baseAttesa + Sup(domanda.esponenteAttesa),
            LetturaPotenza(domanda.baseAttesa, domanda.esponenteAttesa)};
}

RispostaAlunno RegistroPotenze::Giusta(const DomandaPotenze& domanda) {
    return {{domanda.baseAttesa, domanda.esponenteAttesa}, {}};
}

Esito RegistroPotenze::Verifica(const DomandaPotenze& domanda, const RispostaAlunno& risposta) {
    return VerificaPotenze(domanda, risposta.campi.value(0), risposta.campi.value(1));
}

Soluzione RegistroPotenze::Svolgimento(const DomandaPotenze& domanda) {
    return SoluzionePotenze(domanda);
}

constinit const ServiziTipo ServiziPotenze = RegistroDi<RegistroPotenze>::Servizi();

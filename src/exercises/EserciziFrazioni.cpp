#include "exercises/EserciziFrazioni.h"

#include <QJsonArray>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <span>

#include "exercises/SoluzioneFrazioni.h"
#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Testi.h"

namespace {

// The expected terms are kept as 16-bit numbers.
constexpr std::int64_t TermineMassimo = 32767;

// The next fraction of the cycle proper, improper, apparent: positive terms, in lowest
// terms unless apparent.
Frazione Operando(SorgenteCasuale& sorgente) {
    QString tipo;
    return GeneraFrazione(sorgente, tipo, false, false);
}

Frazione ConSegno(Frazione f, float segno) {
    if (segno < 0) {
        f.Numeratore = -f.Numeratore;
    }
    return f;
}

std::int64_t Potenza(std::int64_t base, int esponente) {
    std::int64_t risultato = 1;
    for (int i = 0; i < esponente; ++i) {
        risultato *= base;
    }
    return risultato;
}

// A result with 64-bit terms brought to lowest terms, or no value when a term does
// not fit the 16 bits of the expected answer.
std::optional<Frazione> InMinimiTermini(std::int64_t numeratore, std::int64_t denominatore) {
    if (std::llabs(numeratore) > TermineMassimo || std::llabs(denominatore) > TermineMassimo) {
        return std::nullopt;
    }
    Frazione f{static_cast<std::int32_t>(numeratore), static_cast<std::int32_t>(denominatore)};
    return RiduciFrazione(f);
}

std::optional<Frazione> Ridotta(std::optional<Frazione> f) {
    if (f) {
        RiduciFrazione(*f);
    }
    return f;
}

// The numbers of one attempt of a type: the operands with positive terms and their
// signs (places the type leaves empty stay (0, 0) and 0), and the exponent.
struct Estrazione {
    std::array<Frazione, 4> operandi{};
    std::array<float, 4> segni{};
    int esponente = 0;

    void Segno(SorgenteCasuale& sorgente, std::size_t posto) {
        QString testo;
        segni[posto] = SegnoCasuale(sorgente, testo);
    }
    Frazione Firmato(std::size_t posto) const { return ConSegno(operandi[posto], segni[posto]); }
};

// The places each type writes its operands in, from left to right.
std::span<const std::size_t> PostiDelTipo(int tipo) {
    static constexpr std::size_t uno[] = {3};
    static constexpr std::size_t due[] = {2, 3};
    static constexpr std::size_t tre[] = {1, 2, 3};
    switch (tipo) {
        case 1:
            return uno;
        case 4:
        case 5:
            return tre;
        default:
            return due;
    }
}

// A base with both terms up to 9, raised to e = 0..3.
Estrazione PotenzaDiUnaFrazione(SorgenteCasuale& sorgente) {
    Estrazione x;
    do {
        x.operandi[3] = Operando(sorgente);
    } while (x.operandi[3].Numeratore > 9 || x.operandi[3].Denominatore > 9);
    x.esponente = U(sorgente, 4);
    x.Segno(sorgente, 3);
    return x;
}

// Two fractions at places 2 and 3: a sum, a product or a quotient.
Estrazione DueFrazioni(SorgenteCasuale& sorgente) {
    Estrazione x;
    x.operandi[2] = Operando(sorgente);
    x.operandi[3] = Operando(sorgente);
    x.Segno(sorgente, 2);
    x.Segno(sorgente, 3);
    return x;
}

// The sum of two fractions raised to S = 0, 2 or 3.
Estrazione PotenzaDiUnaSomma(SorgenteCasuale& sorgente) {
    Estrazione x = DueFrazioni(sorgente);
    do {
        x.esponente = U(sorgente, 4);
    } while (x.esponente == 1);
    return x;
}

// Three fractions, at places 1, 2 and 3.
Estrazione TreFrazioni(SorgenteCasuale& sorgente) {
    Estrazione x;
    for (std::size_t posto = 1; posto <= 3; ++posto) {
        x.operandi[posto] = Operando(sorgente);
    }
    for (std::size_t posto = 1; posto <= 3; ++posto) {
        x.Segno(sorgente, posto);
    }
    return x;
}

Estrazione Tentativo(SorgenteCasuale& sorgente, int tipo) {
    switch (tipo) {
        case 1:
            return PotenzaDiUnaFrazione(sorgente);
        case 3:
            return PotenzaDiUnaSomma(sorgente);
        case 4:
        case 5:
            return TreFrazioni(sorgente);
        default:
            return DueFrazioni(sorgente);
    }
}

std::optional<Frazione> Elevata(const std::optional<Frazione>& f, int esponente) {
    if (!f) {
        return std::nullopt;
    }
    return InMinimiTermini(Potenza(f->Numeratore, esponente), Potenza(f->Denominatore, esponente));
}

// The result of the numbers, in lowest terms; no value when a term leaves the 16 bits of
// the expected answer. Types 4 and 5 work out the inner sum first: type 5 takes it away.
std::optional<Frazione> Risultato(int tipo, const Estrazione& x) {
    switch (tipo) {
        case 1:
            // An apparent base such as 6/2 raised as written is not in lowest terms: the
            // result is reduced, as the pupil is asked to write it. At most 9^3.
            return Elevata(x.Firmato(3), x.esponente);
        case 2:
            return Ridotta(SommaFrazioni(x.Firmato(2), x.Firmato(3)));
        case 3:
            return Elevata(Ridotta(SommaFrazioni(x.Firmato(2), x.Firmato(3))), x.esponente);
        case 4:
        case 5: {
            std::optional<Frazione> interna = Ridotta(SommaFrazioni(x.Firmato(2), x.Firmato(3)));
            if (!interna) {
                return std::nullopt;
            }
            if (tipo == 5) {
                interna->Numeratore = -interna->Numeratore;
            }
            return Ridotta(SommaFrazioni(x.Firmato(1), *interna));
        }
        case 6:
            return Ridotta(ProdottoFrazioni(x.Firmato(2), x.Firmato(3)));
        default:
            return Ridotta(QuozienteFrazioni(x.Firmato(2), x.Firmato(3)));
    }
}

// The bound of types 2, 3 and 4 is on the signed numerator: a negative one never
// breaks it.
bool Entro(const std::optional<Frazione>& r, std::int32_t numeratore, std::int32_t denominatore) {
    return r && r->Denominatore <= denominatore && r->Numeratore <= numeratore;
}
bool EntroInModulo(const std::optional<Frazione>& r, std::int32_t numeratore,
                   std::int32_t denominatore) {
    return r && r->Denominatore <= denominatore && std::abs(r->Numeratore) <= numeratore;
}

// The results each type keeps; the draws of an attempt are made again for any other.
// Beside its bound on a positive numerator, type 3 draws again for a negative sum cubed
// beyond the 16 bits of the expected answer ((-36/5)^3 has a numerator of 46656).
bool EntroILimiti(int tipo, const std::optional<Frazione>& r) {
    switch (tipo) {
        case 1:
            return r.has_value();
        case 2:
            return Entro(r, 49, 35);
        case 3:
            return Entro(r, 887, 998);
        case 4:
            return Entro(r, 99, 64);
        case 5:
            return EntroInModulo(r, 99, 64);
        case 6:
            return EntroInModulo(r, 99, 63);
        default:
            return EntroInModulo(r, 99, 99);
    }
}

QString Testo(std::int64_t numero) {
    return QString::number(numero);
}

// A term typed in plain digits, small enough to be multiplied by an expected term.
std::optional<std::int64_t> TermineScritto(const QString& testo) {
    if (testo.isEmpty() || testo.size() > 9) {
        return std::nullopt;
    }
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    return testo.toLongLong();
}

// The typed terms make a fraction equal to the result that is not in lowest terms:
// 4 over 6 for 2 over 3, 0 over 5 for 0 over 1.
bool EquivalenteDaRidurre(const Frazione& risultato, const QString& numeratore,
                          const QString& denominatore) {
    const std::optional<std::int64_t> n = TermineScritto(numeratore);
    const std::optional<std::int64_t> d = TermineScritto(denominatore);
    if (!n || !d || *d == 0 || std::gcd(*n, *d) == 1) {
        return false;
    }
    return *n * risultato.Denominatore == std::llabs(risultato.Numeratore) * *d;
}

// The question of the numbers kept, written as the panel shows it.
DomandaFrazioni Scritta(int tipo, const Estrazione& x, const Frazione& risultato,
                        const QString& segnoPer) {
    DomandaFrazioni d;
    d.tipo = tipo;
    d.operandi = x.operandi;
    d.segni = x.segni;
    d.esponente = x.esponente;
    d.risultato = risultato;

    auto posto = [&](std::size_t k, const QString& segno) {
        d.posti[k] = {segno, Testo(x.operandi[k].Numeratore), Testo(x.operandi[k].Denominatore)};
    };
    auto parentesi = [&d](std::initializer_list<std::size_t> numeri) {
        for (std::size_t numero : numeri) {
            d.parentesi[numero] = true;
        }
    };
    auto s = [&x](std::size_t k) { return TestoSegno(x.segni[k]); };
    switch (d.tipo) {
        case 1:
            posto(3, s(3));
            parentesi({5, 6});
            d.esponenteMostrato = Testo(d.esponente);
            break;
        case 2:
        case 3:
            // The sign of the second term of a sum is written as the operator before it.
            posto(2, s(2));
            posto(3, QString());
            d.operatori[2] = s(3);
            parentesi({3, 6});
            if (d.tipo == 3) {
                d.esponenteMostrato = Testo(d.esponente);
            }
            break;
        case 4:
            posto(1, s(1));
            posto(2, QString());
            posto(3, QString());
            d.operatori = {QString(), s(2), s(3)};
            parentesi({1, 6});
            break;
        case 5:
            posto(1, s(1));
            posto(2, s(2));
            posto(3, QString());
            d.operatori = {QString(), QStringLiteral("-"), s(3)};
            parentesi({3, 6});
            break;
        default:
            // Each factor stands in its own parentheses with its own sign.
            posto(2, s(2));
            posto(3, s(3));
            d.operatori[2] = d.tipo == 6 ? segnoPer : QStringLiteral(":");
            parentesi({3, 4, 5, 6});
            break;
    }

    d.segnoAtteso = d.risultato.Numeratore < 0 ? QStringLiteral("-") : QStringLiteral("+");
    d.numeratoreAtteso = Testo(std::llabs(d.risultato.Numeratore));
    d.denominatoreAtteso = Testo(d.risultato.Denominatore);
    return d;
}

}  // namespace

DomandaFrazioni CreaProblemiFrazioni(SorgenteCasuale& sorgente, const QString& segnoPer) {
    int tipo = 0;
    // The draw covers two values past the seven types, which are drawn again.
    do {
        tipo = U(sorgente, 9);
    } while (tipo < 1 || tipo > 7);

    Estrazione x;
    std::optional<Frazione> risultato;
    do {
        x = Tentativo(sorgente, tipo);
        risultato = Risultato(tipo, x);
    } while (!EntroILimiti(tipo, risultato));
    return Scritta(tipo, x, *risultato, segnoPer);
}

QString LetturaFrazioni(const DomandaFrazioni& domanda) {
    return LetturaTrePosti(
        domanda.parentesi, domanda.operatori, domanda.esponenteMostrato,
        [&](LetturaEspressione& lettura, std::size_t k) {
            const PostoFrazione& posto = domanda.posti[k];
            if (!posto.numeratore.isEmpty()) {
                const Frazione& f = domanda.operandi[k];
                lettura.Termine(Parole(
                    {LetturaSegno(posto.segno), LetturaFrazione(f.Numeratore, f.Denominatore)}));
            }
        });
}

Esito VerificaFrazioni(const DomandaFrazioni& domanda, const QString& segno,
                       const QString& numeratore, const QString& denominatore) {
    const QString numeratoreScritto = SenzaSpaziEsterni(numeratore);
    if (numeratoreScritto.isEmpty()) {
        return Esito::Mancante(QStringLiteral("Inserire un numeratore. "),
                               QStringLiteral("Manca il numeratore"), IconaMessaggio::Critica);
    }
    const QString denominatoreScritto = SenzaSpaziEsterni(denominatore);
    if (denominatoreScritto.isEmpty()) {
        return Esito::Mancante(
            QStringLiteral("Inserire un denominatore. Inserirlo anche se si tratta di 1."),
            QStringLiteral("Manca il denominatore"), IconaMessaggio::Critica);
    }
    // The sign box is tested untrimmed: a blank alone is not missing, only wrong.
    if (segno.isEmpty()) {
        return Esito::Mancante(QStringLiteral("Inserire un segno."),
                               QStringLiteral("Manca il segno"), IconaMessaggio::Critica);
    }
    const QString segnoScritto = SenzaSpaziEsterni(segno);
    // Zero has no sign: "+ 0/1" and "- 0/1" are both right.
    const bool segnoGiusto =
        domanda.numeratoreAtteso == QLatin1String("0")
            ? segnoScritto == QLatin1String("+") || segnoScritto == QLatin1String("-")
            : segnoScritto == domanda.segnoAtteso;
    if (segnoGiusto && numeratoreScritto == domanda.numeratoreAtteso &&
        denominatoreScritto == domanda.denominatoreAtteso) {
        return Esito::Giudica(true);
    }
    if (segnoGiusto &&
        EquivalenteDaRidurre(domanda.risultato, numeratoreScritto, denominatoreScritto)) {
        return Esito::Sbagliata(QStringLiteral("la frazione va ridotta ai minimi termini"));
    }
    return Esito::Giudica(false);
}

EffettoSegno EffettoTastoSegno(int codice) {
    switch (codice) {
        case 8:
        case 13:
            return EffettoSegno::Svuota;
        case '+':
        case '-':
            return EffettoSegno::Sostituisce;
        default:
            return EffettoSegno::Scarta;
    }
}

QString LetturaSoluzioneFrazioni(const DomandaFrazioni& domanda) {
    if (domanda.numeratoreAtteso == QLatin1String("0")) {
        return FraseRisultatoGiusto(QStringLiteral("0"));
    }
    return FraseRisultatoGiusto(Parole({LetturaSegno(domanda.segnoAtteso),
                                        LetturaFrazione(domanda.numeratoreAtteso.toLongLong(),
                                                        domanda.denominatoreAtteso.toLongLong())}));
}

namespace {

// The product sign the run writes between the factors of type 6.
const QString SegnoPerRegistrato = QStringLiteral("x");

// The three kinds of fraction the cycle of the draws gives in turn, in its order.
enum class Specie { Propria, Impropria, Apparente, Nessuna };

// Proper and improper fractions come in lowest terms with terms up to 16 and a
// denominator from 2; an apparent one is 2, 3 or 4 times its denominator over it.
Specie SpecieDi(const Frazione& f) {
    const std::int32_t n = f.Numeratore;
    const std::int32_t d = f.Denominatore;
    if (n < 1 || d < 2 || d > 16) {
        return Specie::Nessuna;
    }
    if (n % d == 0) {
        return n / d >= 2 && n / d <= 4 ? Specie::Apparente : Specie::Nessuna;
    }
    if (n > 16 || std::gcd(n, d) != 1) {
        return Specie::Nessuna;
    }
    return n < d ? Specie::Propria : Specie::Impropria;
}

Specie Seguente(Specie specie) {
    return static_cast<Specie>((static_cast<int>(specie) + 1) % 3);
}

// The writings of the expression and of the result: on screen with the panel's own
// signs and a raised exponent as a superscript character, on paper in rich text with
// the true minus, "·" and the exponent in <sup>.
QString SegnoScritto(const QString& segno, bool carta) {
    return carta && segno == QLatin1String("-") ? QStringLiteral("\u2212") : segno;
}

QString OperatoreScritto(const QString& operatore, bool carta) {
    if (!carta) {
        return operatore;
    }
    if (operatore == QLatin1String("-")) {
        return QStringLiteral("\u2212");
    }
    if (operatore == QLatin1String("+") || operatore == QLatin1String(":")) {
        return operatore;
    }
    return QStringLiteral("\u00b7");
}

QString EsponenteScritto(const QString& esponente, bool carta) {
    if (carta) {
        return QStringLiteral("<sup>") + esponente + QStringLiteral("</sup>");
    }
    static const QString apici = QStringLiteral("\u2070\u00b9\u00b2\u00b3");
    const int cifra = esponente.toInt();
    return cifra >= 0 && cifra < apici.size() ? QString(apici[cifra]) : esponente;
}

// The places, parentheses and operators in the order the panel lays them out.
QString Espressione(const DomandaFrazioni& d, bool carta) {
    constexpr std::array<std::size_t, 4> apre = {0, 1, 3, 5};
    constexpr std::array<std::size_t, 4> chiude = {0, 0, 4, 6};
    QString testo;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (d.parentesi[apre[k]]) {
            testo += QLatin1Char('(');
        }
        const PostoFrazione& posto = d.posti[k];
        if (!posto.numeratore.isEmpty()) {
            testo += SegnoScritto(posto.segno, carta) + posto.numeratore + QLatin1Char('/') +
                     posto.denominatore;
        }
        if (chiude[k] && d.parentesi[chiude[k]]) {
            testo += QLatin1Char(')');
            if (k == 3 && !d.esponenteMostrato.isEmpty()) {
                testo += EsponenteScritto(d.esponenteMostrato, carta);
            }
        }
        if (k < 3 && !d.operatori[k].isEmpty()) {
            testo += QLatin1Char(' ') + OperatoreScritto(d.operatori[k], carta) + QLatin1Char(' ');
        }
    }
    return testo;
}

}  // namespace

DomandaFrazioni RegistroFrazioni::Estrai(int, SorgenteCasuale& casuale) {
    const std::int32_t cicloDellaPartita = ContaTipoFrazione;
    ContaTipoFrazione = U(casuale, 3);
    DomandaFrazioni domanda = CreaProblemiFrazioni(casuale, SegnoPerRegistrato);
    ContaTipoFrazione = cicloDellaPartita;
    return domanda;
}

QJsonObject RegistroFrazioni::Numeri(const DomandaFrazioni& domanda) {
    QJsonArray numeratori;
    QJsonArray denominatori;
    QJsonArray segni;
    for (const std::size_t posto : PostiDelTipo(domanda.tipo)) {
        numeratori.append(domanda.operandi[posto].Numeratore);
        denominatori.append(domanda.operandi[posto].Denominatore);
        segni.append(domanda.segni[posto] < 0 ? -1 : 1);
    }
    QJsonObject numeri{{QStringLiteral("tipo"), domanda.tipo},
                       {QStringLiteral("numeratori"), numeratori},
                       {QStringLiteral("denominatori"), denominatori},
                       {QStringLiteral("segni"), segni}};
    if (domanda.tipo == 1 || domanda.tipo == 3) {
        numeri.insert(QStringLiteral("esponente"), domanda.esponente);
    }
    return numeri;
}

DomandaFrazioni RegistroFrazioni::Leggi(int, LettoreNumeri& lettore) {
    const int tipo = lettore.Intero("tipo", 1, 7);
    const std::span<const std::size_t> posti = PostiDelTipo(tipo);
    const auto quanti = static_cast<qsizetype>(posti.size());
    // An apparent fraction reaches 4 times 16.
    const QList<int> numeratori = lettore.Interi("numeratori", quanti, quanti, 1, 64);
    const QList<int> denominatori = lettore.Interi("denominatori", quanti, quanti, 2, 16);
    const QList<int> segni = lettore.Interi("segni", quanti, quanti, -1, 1);
    Estrazione x;
    if (tipo == 1 || tipo == 3) {
        x.esponente = lettore.Intero("esponente", 0, 3);
        lettore.Esigi(tipo == 1 || x.esponente != 1,
                      QStringLiteral("la potenza di una somma non ha mai l'esponente 1"));
    }
    if (!lettore.Valido()) {
        return {};
    }

    std::optional<Specie> precedente;
    for (qsizetype i = 0; i < quanti; ++i) {
        const std::size_t posto = posti[static_cast<std::size_t>(i)];
        x.operandi[posto] = {numeratori[i], denominatori[i]};
        lettore.Esigi(segni[i] != 0, QStringLiteral("un segno vale 0, non +1 o \u22121"));
        x.segni[posto] = segni[i] < 0 ? -1.0F : 1.0F;
        const Specie specie = SpecieDi(x.operandi[posto]);
        lettore.Esigi(specie != Specie::Nessuna,
                      QStringLiteral("la frazione %1/%2 non è propria o impropria ai minimi "
                                     "termini né apparente")
                          .arg(numeratori[i])
                          .arg(denominatori[i]));
        // The draws of one attempt follow the cycle; the base of a power is drawn until
        // it is small enough, which may skip any number of turns.
        lettore.Esigi(tipo == 1 || !precedente || specie == Seguente(*precedente),
                      QStringLiteral("le frazioni non si seguono come propria, impropria, "
                                     "apparente"));
        precedente = specie;
    }
    lettore.Esigi(tipo != 1 || (x.operandi[3].Numeratore <= 9 && x.operandi[3].Denominatore <= 9),
                  QStringLiteral("la base della potenza ha un termine oltre 9"));
    if (!lettore.Valido()) {
        return {};
    }
    const std::optional<Frazione> risultato = Risultato(tipo, x);
    lettore.Esigi(
        EntroILimiti(tipo, risultato),
        QStringLiteral("il risultato esce dai limiti delle domande di tipo %1").arg(tipo));
    return Scritta(tipo, x, risultato.value_or(Frazione{0, 1}), SegnoPerRegistrato);
}

TestoMatematico RegistroFrazioni::TestoDomanda(const DomandaFrazioni& domanda) {
    return {Espressione(domanda, false), Espressione(domanda, true), LetturaFrazioni(domanda)};
}

TestoMatematico RegistroFrazioni::TestoRisposta(const DomandaFrazioni& domanda) {
    const QString schermo = domanda.segnoAtteso + domanda.numeratoreAtteso + QLatin1Char('/') +
                            domanda.denominatoreAtteso;
    // A book writes no sign before 0 and no denominator 1.
    QString carta;
    if (domanda.numeratoreAtteso == QLatin1String("0")) {
        carta = QStringLiteral("0");
    } else {
        carta = SegnoScritto(domanda.segnoAtteso, true) + domanda.numeratoreAtteso;
        if (domanda.denominatoreAtteso != QLatin1String("1")) {
            carta += QLatin1Char('/') + domanda.denominatoreAtteso;
        }
    }
    return {schermo, carta, LetturaSoluzioneFrazioni(domanda)};
}

RispostaAlunno RegistroFrazioni::Giusta(const DomandaFrazioni& domanda) {
    return {{domanda.segnoAtteso, domanda.numeratoreAtteso, domanda.denominatoreAtteso}, {}};
}

Esito RegistroFrazioni::Verifica(const DomandaFrazioni& domanda, const RispostaAlunno& risposta) {
    return VerificaFrazioni(domanda, risposta.campi.value(0), risposta.campi.value(1),
                            risposta.campi.value(2));
}

Soluzione RegistroFrazioni::Svolgimento(const DomandaFrazioni& domanda) {
    return SoluzioneFrazioni(domanda);
}

constinit const ServiziTipo ServiziFrazioni = RegistroDi<RegistroFrazioni>::Servizi();

/*
 * Draws two to four numbers, asks for their least common multiple or greatest common divisor, and
 * checks and records the question. The flag minimo picks the operation and its limits through
 * RegolaDel, so both exercises share one drawing loop. That loop draws whole attempts until the
 * result fits the stage of the run, which depends on the question number. DomandaMinimoMassimoDa
 * then builds the question, for a draw as for a stored record, and recomputes the expected answer
 * from the numbers. The two MinimoMassimo methods advance their counter before drawing, while the
 * record template leaves the counters alone and passes a question number of its own.
 */
#include "exercises/MinimoMassimo.h"

#include <QJsonArray>
#include <algorithm>
#include <optional>

#include "exercises/SoluzioneMinimoMassimo.h"
#include "scoring/StatoPartita.h"
#include "toolkit/Casuale.h"
#include "toolkit/Interi.h"
#include "toolkit/Lettura.h"

namespace {

struct Regola {
    // Of the numbers a, b and, where they are greater than 0, c and d.
    std::optional<std::int32_t> (*calcolo)(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                           std::int32_t, std::int32_t);
    // The limits are exclusive: with 50 the largest result accepted is 49.
    int limiteFacile;  // questions 1 to 5: two numbers
    int limiteMedio;   // questions 6 to 11, where four numbers were drawn and three are used
    int minimo;        // the result must be greater than this
};

// The limit from question 12 on, and already from question 6 when two or three numbers were drawn
// directly.
constexpr int limiteNormale = 500;

// A divisor 1 would be no exercise: the result is at least 2.
Regola RegolaDel(bool minimo) {
    return minimo ? Regola{MinimoComuneMultiploNumeri, 50, 100, 0}
                  : Regola{MassimoComunDivisoreNumeri, 40, 80, 1};
}

// The LCM or the GCD of the numbers; none when there are fewer than two.
std::optional<std::int32_t> Risultato(const std::vector<std::int32_t>& numeri, bool minimo) {
    if (numeri.size() < 2) {
        return std::nullopt;
    }
    // Places past the end of the list become 0, which the calculation leaves out: 12 and 18 are
    // passed as 12, 18, 0, 0, 0, 0. Numbers after the sixth would be ignored.
    const auto numero = [&numeri](std::size_t i) { return i < numeri.size() ? numeri[i] : 0; };
    return RegolaDel(minimo).calcolo(numero(0), numero(1), numero(2), numero(3), numero(4),
                                     numero(5));
}

}  // namespace

DomandaMinimoMassimo DomandaMinimoMassimoDa(std::vector<std::int32_t> numeri, bool minimo) {
    DomandaMinimoMassimo nuova;
    // The parameter is empty-handed after the move, so everything below reads nuova.numeri.
    nuova.numeri = std::move(numeri);
    for (const std::int32_t n : nuova.numeri) {
        // Ten blanks go between numbers and none before the first.
        if (!nuova.testo.isEmpty()) {
            nuova.testo += QString(10, QLatin1Char(' '));
        }
        nuova.testo += QString::number(n);
    }
    // Without a result, as with fewer than two numbers, atteso keeps its default and no answer is
    // set.
    if (const std::optional<std::int32_t> risultato = Risultato(nuova.numeri, minimo)) {
        nuova.atteso = QString::number(*risultato);
    }
    return nuova;
}

DomandaMinimoMassimo CreaProblemiMinimoMassimo(SorgenteCasuale& sorgente, bool minimo,
                                               std::int16_t domanda) {
    const Regola regola = RegolaDel(minimo);
    // 0 and 4 are drawn again, so that two, three and four numbers have the same chance.
    int q = 0;
    // q is one less than the count of numbers: 1 stands for two numbers, 3 for four.
    do {
        q = InteroCasuale(sorgente, 0, 4);
    } while (q < 1 || q > 3);
    int limite = limiteNormale;
    // The first five questions override the q just drawn, so the draw is spent even where it has
    // no effect.
    if (domanda < 6) {
        q = 1;
        limite = regola.limiteFacile;
    }
    // Only a drawn q of 3 is lowered and gets the middle limit; a q of 1 or 2 in questions 6 to 11
    // keeps the normal one.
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
        // Unused places are passed as 0. An empty result must be tested before it is dereferenced,
        // and it leads to a new attempt like one out of bounds. In question 3 the LCM of 12 and 18
        // is 36 and is kept; that of 20 and 45 is 180 and all numbers are drawn again.
        risultato = regola.calcolo(estratti[1], estratti[2], q >= 2 ? estratti[3] : 0,
                                   q >= 3 ? estratti[4] : 0, 0, 0);
    } while (!risultato || *risultato <= regola.minimo || *risultato >= limite);

    // The end is exclusive: q = 1 takes elements 1 and 2, q = 3 takes elements 1 to 4, and element
    // 5 is never used.
    return DomandaMinimoMassimoDa({estratti.begin() + 1, estratti.begin() + 2 + q}, minimo);
}

DomandaMinimoMassimo MinimoMassimo::CreaProblemi_m_c_m(SorgenteCasuale& sorgente) {
    // Counted first, so that the number passed on is that of the question being drawn. The other
    // exercise has its own counter, and each gets harder at its own pace.
    Incrementa(ContaDomandeMCM_);
    return CreaProblemiMinimoMassimo(sorgente, true, ContaDomandeMCM_);
}

DomandaMinimoMassimo MinimoMassimo::CreaProblemi_Mas_C_D(SorgenteCasuale& sorgente) {
    Incrementa(ContaDomandeMCD_);
    return CreaProblemiMinimoMassimo(sorgente, false, ContaDomandeMCD_);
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

template <bool Minimo>
DomandaMinimoMassimo RegistroMinimoMassimo<Minimo>::Estrai(int, SorgenteCasuale& casuale) {
    // The first question number of each stretch, enough to select its limits without a run in
    // progress.
    constexpr std::int16_t primaDelTratto[] = {1, 6, 12};
    // The product is truncated to an index: 0.5 gives 1.5, then 1, hence question 6. The minimum
    // keeps the index inside the array should the product reach 3.
    const auto tratto = std::min<std::size_t>(static_cast<std::size_t>(casuale.Prossimo() * 3.0F),
                                              std::size(primaDelTratto) - 1);
    return CreaProblemiMinimoMassimo(casuale, Minimo, primaDelTratto[tratto]);
}

template <bool Minimo>
QJsonObject RegistroMinimoMassimo<Minimo>::Numeri(const DomandaMinimoMassimo& domanda) {
    // The result is not stored, since Leggi computes it again from the numbers.
    QJsonArray elenco;
    for (const std::int32_t numero : domanda.numeri) {
        elenco.append(numero);
    }
    return {{QStringLiteral("elenco"), elenco}};
}

template <bool Minimo>
DomandaMinimoMassimo RegistroMinimoMassimo<Minimo>::Leggi(int, LettoreNumeri& lettore) {
    const QList<int> elenco = lettore.Interi("elenco", 2, 4, 8, 50);
    std::vector<std::int32_t> numeri(elenco.begin(), elenco.end());
    // Equal numbers are neighbours only once sorted: 12, 18, 12 becomes 12, 12, 18. A copy is
    // sorted because the question must show the numbers in their recorded order.
    std::vector<std::int32_t> ordinati = numeri;
    std::sort(ordinati.begin(), ordinati.end());
    lettore.Esigi(std::adjacent_find(ordinati.begin(), ordinati.end()) == ordinati.end(),
                  QStringLiteral("i numeri non sono tutti diversi"));
    DomandaMinimoMassimo domanda = DomandaMinimoMassimoDa(std::move(numeri), Minimo);
    // The result is judged only when the list itself was accepted, so a faulty list gets no second
    // complaint about its result. For example 8 and 9 pass for the LCM, 72, but not for the GCD,
    // 1.
    if (lettore.Valido()) {
        // Every stretch of the run keeps the result below the normal limit; the early
        // ones keep it lower, with fewer numbers.
        const std::optional<std::int32_t> risultato = Risultato(domanda.numeri, Minimo);
        lettore.Esigi(
            risultato && *risultato > RegolaDel(Minimo).minimo && *risultato < limiteNormale,
            QStringLiteral("il %1 vale %2: nessuna domanda lo chiede")
                .arg(Minimo ? QStringLiteral("m.c.m.") : QStringLiteral("M.C.D."), domanda.atteso));
    }
    return domanda;
}

template <bool Minimo>
TestoMatematico RegistroMinimoMassimo<Minimo>::TestoDomanda(const DomandaMinimoMassimo& domanda) {
    QStringList numeri;
    for (const std::int32_t numero : domanda.numeri) {
        numeri.append(QString::number(numero));
    }
    const QString sigla = Minimo ? QStringLiteral("m.c.m.") : QStringLiteral("M.C.D.");
    return {domanda.testo,
            sigla + QLatin1Char('(') + numeri.join(QStringLiteral(", ")) + QLatin1Char(')'),
            LetturaMinimoMassimo(domanda, Minimo)};
}

template <bool Minimo>
TestoMatematico RegistroMinimoMassimo<Minimo>::TestoRisposta(const DomandaMinimoMassimo& domanda) {
    return {domanda.atteso, domanda.atteso, domanda.atteso};
}

template <bool Minimo>
RispostaAlunno RegistroMinimoMassimo<Minimo>::Giusta(const DomandaMinimoMassimo& domanda) {
    // The answer is the first and only typed field, the one Verifica reads.
    return {{domanda.atteso}, {}};
}

template <bool Minimo>
Esito RegistroMinimoMassimo<Minimo>::Verifica(const DomandaMinimoMassimo& domanda,
                                              const RispostaAlunno& risposta) {
    // An answer without fields yields an empty text here instead of an access out of range.
    return VerificaMinimoMassimo(domanda, risposta.campi.value(0));
}

template <bool Minimo>
Soluzione RegistroMinimoMassimo<Minimo>::Svolgimento(const DomandaMinimoMassimo& domanda) {
    return SoluzioneMinimoMassimo(domanda, Minimo);
}

// The template's members are defined in this source file, so other sources can link to them only
// through these two instantiations.
template struct RegistroMinimoMassimo<true>;
template struct RegistroMinimoMassimo<false>;

// Both tables are initialised at compile time, so static initialisers elsewhere can already read
// them.
constinit const ServiziTipo ServiziMinimoComuneMultiplo =
    RegistroDi<RegistroMinimoComuneMultiplo>::Servizi();
constinit const ServiziTipo ServiziMassimoComunDivisore =
    RegistroDi<RegistroMassimoComunDivisore>::Servizi();

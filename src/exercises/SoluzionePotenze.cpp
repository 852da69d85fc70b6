/*
 * Turns an expression of powers into a single power by applying one property at a time, and writes
 * each application as a step. The question becomes a tree of EspressionePotenze nodes; Riduci
 * finds the innermost pair, joins it, puts the result in its place and hands the step to a
 * callback, round after round. PassiPotenze collects those steps as data and SoluzionePotenze as
 * text, so the two follow the same reduction. A node to replace is recognised by its address, so a
 * pointer to it is good only with the very tree it came from.
 */
#include "exercises/SoluzionePotenze.h"

#include <optional>

#include "toolkit/Lettura.h"
#include "toolkit/Scritto.h"

namespace {

using S = Scritto;
using Tipo = EspressionePotenze::Tipo;

QString N(int numero) {
    return QString::number(numero);
}

EspressionePotenze Foglia(const PotenzaIntera& potenza) {
    return {Tipo::Potenza, potenza, {}, false};
}

EspressionePotenze Operazione(const QString& operatore, EspressionePotenze sinistra,
                              EspressionePotenze destra, bool parentesi) {
    // Any operator other than ":" is taken as a product.
    const Tipo tipo = operatore == QLatin1String(":") ? Tipo::Quoziente : Tipo::Prodotto;
    return {tipo, {}, {std::move(sinistra), std::move(destra)}, parentesi};
}

// The expression as shown; the subexpression sostituita, when given, is written as
// sostituto instead.
S Scrivi(const EspressionePotenze& e, const EspressionePotenze* sostituita = nullptr,
         const S& sostituto = S()) {
    // The comparison is by address and not by value: in an expression with two equal parts, only
    // the chosen one must be replaced.
    if (&e == sostituita) {
        return sostituto;
    }
    switch (e.tipo) {
        case Tipo::Potenza:
            return S::Potenza(S::Intero(e.potenza.base), e.potenza.esponente);
        // A raised term has one subterm, and its outer exponent is in potenza.esponente, whose
        // base is not used. The parentheses are written here whatever the subterm's own flag says.
        case Tipo::Elevata:
            return S::Potenza(S::TraParentesi(Scrivi(e.termini[0], sostituita, sostituto)),
                              e.potenza.esponente);
        case Tipo::Prodotto:
        case Tipo::Quoziente:
            break;
    }
    const S scritta = Scrivi(e.termini[0], sostituita, sostituto) +
                      (e.tipo == Tipo::Prodotto ? S::Per() : S::Diviso()) +
                      Scrivi(e.termini[1], sostituita, sostituto);
    return e.parentesi ? S::TraParentesi(scritta) : scritta;
}

// Walks the tree in the same left-to-right order as Scrivi, so the words follow the writing; a
// change to the shape of the tree must be made in both.
void Leggi(LetturaEspressione& lettura, const EspressionePotenze& e) {
    switch (e.tipo) {
        case Tipo::Potenza:
            lettura.Termine(LetturaPotenza(N(e.potenza.base), N(e.potenza.esponente)), true);
            return;
        case Tipo::Elevata:
            lettura.Apri();
            Leggi(lettura, e.termini[0]);
            // The outer exponent is passed with the closing bracket, as it belongs to all that the
            // bracket holds.
            lettura.Chiudi(N(e.potenza.esponente));
            return;
        case Tipo::Prodotto:
        case Tipo::Quoziente:
            break;
    }
    if (e.parentesi) {
        lettura.Apri();
    }
    Leggi(lettura, e.termini[0]);
    lettura.Operatore(e.tipo == Tipo::Prodotto ? QStringLiteral("x") : QStringLiteral(":"));
    Leggi(lettura, e.termini[1]);
    if (e.parentesi) {
        lettura.Chiudi();
    }
}

QString Letta(const EspressionePotenze& e) {
    LetturaEspressione lettura;
    Leggi(lettura, e);
    return lettura.Testo();
}

// The expression shown and read as a whole, its brackets said only where they count.
S Espressione(const EspressionePotenze& e) {
    return Scrivi(e).LettoCome(Letta(e));
}

// The first pair of powers that a property joins: innermost first, from the left.
const EspressionePotenze* DaRidurre(const EspressionePotenze& e) {
    // Subterms are searched before the node itself: in (2³ · 2²) : 2⁴ the product is returned
    // first, and the quotient only in the next round, when its left side has become 2⁵.
    for (const EspressionePotenze& termine : e.termini) {
        if (const EspressionePotenze* interna = DaRidurre(termine)) {
            return interna;
        }
    }
    // A lone power has nothing to join; when the whole expression is one, this null ends the
    // reduction.
    if (e.tipo == Tipo::Potenza) {
        return nullptr;
    }
    for (const EspressionePotenze& termine : e.termini) {
        if (termine.tipo != Tipo::Potenza) {
            return nullptr;
        }
    }
    // The terms of the returned node are all plain powers, so Applica can read their bases and
    // exponents directly. The pointer leads into e and lasts only as long as that tree is neither
    // changed nor destroyed.
    return &e;
}

// Returns a new tree and leaves e as it was, because a step keeps the expression both before and
// after.
EspressionePotenze Sostituisci(const EspressionePotenze& e, const EspressionePotenze* vecchia,
                               const EspressionePotenze& nuova) {
    if (&e == vecchia) {
        return nuova;
    }
    EspressionePotenze copia = e;
    // The recursion goes through the terms of e and not those of copia: the copies have other
    // addresses and would never match vecchia.
    for (std::size_t i = 0; i < e.termini.size(); ++i) {
        copia.termini[i] = Sostituisci(e.termini[i], vecchia, nuova);
    }
    return copia;
}

// The property that joins the pair, and the arithmetic it asks for: on the exponents
// (5 + 2) or on the bases.
struct Applicazione {
    ProprietaPotenze proprieta;
    PotenzaIntera primo;
    PotenzaIntera secondo;
    PotenzaIntera risultato;
    S calcolo;
};

// Expects a node as DaRidurre returns it. Gives an empty value when no property fits, as with 2³ ·
// 3², where both bases and exponents differ.
std::optional<Applicazione> Applica(const EspressionePotenze& coppia) {
    const PotenzaIntera x = coppia.termini[0].potenza;
    if (coppia.tipo == Tipo::Elevata) {
        // Only the outer exponent matters here, so the base is set to 0. For (2³)² the exponents
        // give 3 · 2 = 6 and the result is 2⁶.
        const PotenzaIntera fuori{0, coppia.potenza.esponente};
        return Applicazione{ProprietaPotenze::PotenzaDiPotenza,
                            x,
                            fuori,
                            {x.base, x.esponente * fuori.esponente},
                            S::Intero(x.esponente) + S::Per() + S::Intero(fuori.esponente)};
    }
    const PotenzaIntera y = coppia.termini[1].potenza;
    const bool prodotto = coppia.tipo == Tipo::Prodotto;
    // A quotient must not lead to a negative exponent: 2⁵ : 2² gives 2³, while 2² : 2⁵ is refused.
    // Equal bases are tried before equal exponents, so 2³ · 2³ becomes 2⁶ and not 4³.
    if (x.base == y.base && (prodotto || x.esponente >= y.esponente)) {
        return Applicazione{
            prodotto ? ProprietaPotenze::ProdottoStessaBase : ProprietaPotenze::QuozienteStessaBase,
            x,
            y,
            {x.base, prodotto ? x.esponente + y.esponente : x.esponente - y.esponente},
            S::Intero(x.esponente) + S::Operatore(prodotto ? 1 : -1) + S::Intero(y.esponente)};
    }
    // The bases of a quotient must divide exactly: 6³ : 2³ gives 3³, while 7³ : 2³ fits no
    // property. The test against 0 has to come before the remainder, which is undefined for a
    // divisor of 0.
    if (x.esponente == y.esponente && (prodotto || (y.base != 0 && x.base % y.base == 0))) {
        return Applicazione{
            prodotto ? ProprietaPotenze::ProdottoStessoEsponente
                     : ProprietaPotenze::QuozienteStessoEsponente,
            x,
            y,
            {prodotto ? x.base * y.base : x.base / y.base, x.esponente},
            S::Intero(x.base) + (prodotto ? S::Per() : S::Diviso()) + S::Intero(y.base)};
    }
    return std::nullopt;
}

struct Regola {
    const char* nome;
    const char* regola;
    // True when the arithmetic is done on the exponents, false when it is done on the bases.
    bool sugliEsponenti;
};

const Regola& RegolaDi(ProprietaPotenze proprieta) {
    // The rows are picked by the numeric value of the property, so they must stay in the order of
    // ProprietaPotenze, and a new property needs its row at the matching place. The table is
    // static because a reference to a row is returned.
    static const Regola regole[] = {
        {"Prodotto di potenze con la stessa base", "si lascia la base e si sommano gli esponenti",
         true},
        {"Quoziente di potenze con la stessa base",
         "si lascia la base e si sottraggono gli esponenti", true},
        {"Potenza di una potenza", "si lascia la base e si moltiplicano gli esponenti", true},
        {"Prodotto di potenze con lo stesso esponente",
         "si moltiplicano le basi e si lascia l'esponente", false},
        {"Quoziente di potenze con lo stesso esponente",
         "si dividono le basi e si lascia l'esponente", false},
    };
    return regole[static_cast<int>(proprieta)];
}

// coppia must point inside passo.prima, otherwise Scrivi finds no match and the middle expression
// shows no arithmetic.
Passaggio PassaggioDi(const PassoPotenze& passo, const EspressionePotenze* coppia,
                      const S& calcolo) {
    const Regola& regola = RegolaDi(passo.proprieta);
    // 2<sup>5 + 2</sup> or (2 · 5)<sup>3</sup>: the arithmetic in its place.
    const S conto = regola.sugliEsponenti
                        ? S::Potenza(S::Intero(passo.risultato.base), calcolo)
                        : S::Potenza(S::TraParentesi(calcolo), passo.risultato.esponente);
    // The number the arithmetic gives: 7 for 2⁵ · 2², from 5 + 2, and 10 for 2³ · 5³, from 2 · 5.
    const int fatto = regola.sugliEsponenti ? passo.risultato.esponente : passo.risultato.base;
    // The words go from the expression before to the one after, and say the arithmetic
    // last.
    // The property and its rule are the hint; the line under them works it out.
    const S proprieta =
        S::Grassetto(QString::fromUtf8(regola.nome)) +
        S::Frase(QStringLiteral(": ") + QString::fromUtf8(regola.regola) + QLatin1Char('.'));
    // For 2⁵ · 2² the line shows the pair, then 2 with exponent 5 + 2, then 2⁷. The middle part is
    // shown but kept out of the reading, which says "perché" and the equality 5 + 2 = 7 at the end
    // instead.
    return (proprieta + S::ACapo() + Espressione(passo.prima) + S::Uguale() +
            S::Muto(Scrivi(passo.prima, coppia, conto) + S::Uguale()) + Espressione(passo.dopo) +
            S::Detto(S::Frase(QStringLiteral(", perché ")) +
                     S::Uguaglianze({calcolo, S::Intero(fatto)})))
        .PassoSuggerito(proprieta);
}

// Joins one pair after the other until one power is left (or no property fits); each
// step comes with the pair it joined, inside its expression before, and the arithmetic.
template <typename Ogni>
void Riduci(const DomandaPotenze& domanda, Ogni ogni) {
    EspressionePotenze attuale = EspressioneDellaDomanda(domanda);
    for (;;) {
        PassoPotenze passo;
        passo.prima = attuale;
        // The pair is looked for in passo.prima and not in attuale, so that its address belongs to
        // the expression handed over with the step and is not touched when attuale is replaced.
        const EspressionePotenze* coppia = DaRidurre(passo.prima);
        // Both ways to finish meet here: no pair is left, or the pair found fits no property. In
        // the second case the expression stays partly reduced.
        const std::optional<Applicazione> a = coppia ? Applica(*coppia) : std::nullopt;
        if (!a) {
            return;
        }
        passo.proprieta = a->proprieta;
        passo.primo = a->primo;
        passo.secondo = a->secondo;
        passo.risultato = a->risultato;
        // A node with one or two terms gives way to a single power, so the tree shrinks in each
        // round and the loop must end.
        passo.dopo = Sostituisci(passo.prima, coppia, Foglia(a->risultato));
        attuale = passo.dopo;
        // passo lives for this round only and coppia points into it, so a callback may copy the
        // step but must not keep the pointer.
        ogni(passo, coppia, a->calcolo);
    }
}

}  // namespace

EspressionePotenze EspressioneDellaDomanda(const DomandaPotenze& domanda) {
    std::vector<std::size_t> posti;
    std::vector<EspressionePotenze> termini;
    // The places used are 1 to 3, and those with an empty base are skipped. posti remembers which
    // place each term came from, which is needed to find the operator between two terms.
    for (std::size_t k = 1; k <= 3; ++k) {
        const PotenzaMostrata& p = domanda.posti[k];
        if (!p.base.isEmpty()) {
            posti.push_back(k);
            // toInt gives 0 for text that is not a number, an empty exponent included.
            termini.push_back(Foglia({p.base.toInt(), p.esponente.toInt()}));
        }
    }
    if (termini.empty()) {
        return {};
    }
    if (!domanda.esponenteEsterno.isEmpty()) {
        // The outer exponent goes to the last power shown: 2³ with an outer 2 becomes (2³)². The
        // old term is copied into the new node before the assignment overwrites it.
        EspressionePotenze& ultimo = termini.back();
        ultimo = {Tipo::Elevata, {0, domanda.esponenteEsterno.toInt()}, {ultimo}, false};
    }
    if (termini.size() == 2) {
        // The operator is the one that follows the first filled place, which need not be place 1.
        return Operazione(domanda.operatori[posti[0]], termini[0], termini[1], false);
    }
    if (termini.size() == 3) {
        // Parentheses count only when both are there: 3 and 6 enclose the last two powers, 1 and 4
        // the first two. The first case changes the grouping, so 2⁷ : (2³ : 2²) joins the right
        // pair first. In the second the grouping is from the left anyway, and the flag only makes
        // the parentheses appear.
        if (domanda.parentesi[3] && domanda.parentesi[6]) {
            return Operazione(domanda.operatori[1], termini[0],
                              Operazione(domanda.operatori[2], termini[1], termini[2], true),
                              false);
        }
        // Without parentheses the quotients go from left to right.
        return Operazione(domanda.operatori[2],
                          Operazione(domanda.operatori[1], termini[0], termini[1],
                                     domanda.parentesi[1] && domanda.parentesi[4]),
                          termini[2], false);
    }
    // A single term is returned as it is, either a plain power or one raised to the outer
    // exponent.
    return termini[0];
}

std::vector<PassoPotenze> PassiPotenze(const DomandaPotenze& domanda) {
    std::vector<PassoPotenze> passi;
    // The pair is ignored on purpose: its address belongs to the step inside Riduci, not to the
    // copy stored here.
    Riduci(domanda, [&passi](const PassoPotenze& passo, const EspressionePotenze*, const S&) {
        passi.push_back(passo);
    });
    return passi;
}

Soluzione SoluzionePotenze(const DomandaPotenze& domanda) {
    Soluzione soluzione;
    const S titolo = S::Frase(QStringLiteral("Scrivi come una sola potenza: ")) +
                     Espressione(EspressioneDellaDomanda(domanda));
    soluzione.titolo = titolo.testo;
    soluzione.letturaTitolo = titolo.lettura;
    // The text is made during the callback, while the pair is still valid. If the question is
    // already a single power, or no property fits, the solution has a title and no steps.
    Riduci(domanda, [&soluzione](const PassoPotenze& passo, const EspressionePotenze* coppia,
                                 const S& calcolo) {
        soluzione.passaggi.push_back(PassaggioDi(passo, coppia, calcolo));
    });
    return soluzione;
}

/*
 * Builds the worked solutions for monomials and polynomials as expression trees and turns them
 * into text for the eye and words for a listener. The factories make nodes whose children are
 * shared and constant; one recursion writes a node with the brackets its position demands, and a
 * second one puts the same node into words, following the same sign and bracket choices. Steps
 * collect phrases, lists and chains of equalities, and the chains stay trees until
 * SoluzioneDaiPassi renders them, so equal neighbouring members can still be dropped while a chain
 * grows. Like terms are grouped first, and the result then feeds a ready-made step.
 */
#include "algebra/PassiMonomi.h"

#include <QStringList>
#include <utility>

#include "algebra/LetturaMonomi.h"
#include "toolkit/Lettura.h"

namespace {

using E = EspressioneMonomi;
using Tipo = EspressioneMonomi::Tipo;

// Where an expression stands decides its brackets: a signed number or monomial is bracketed
// as a factor, a base or after a minus; a sum as a factor or a base.
enum class Posto { Libero, Fattore, Base, Sottratto, Esponente };

using S = Scritto;

// The dot given to the expression reader as the operator of a product; the written product takes
// its sign from S::Per() instead.
const QString Per = QStringLiteral("\u00b7");

// The digits without the sign, for places where the sign is said or stored apart.
QString Cifre(std::int64_t numero) {
    return QString::number(numero < 0 ? -numero : numero);
}

bool Atomo(const E& e) {
    return e.tipo == Tipo::Numero || e.tipo == Tipo::Monomio;
}

// Meaningful for a Numero or a Monomio only, so Negativo tests Atomo first: a Grado also fills the
// monomio field, but has no sign of its own.
std::int64_t ValoreSegnato(const E& e) {
    return e.tipo == Tipo::Numero ? e.numero : e.monomio.coefficiente;
}

// A number or a monomial with a minus written before it.
bool Negativo(const E& e) {
    return Atomo(e) && ValoreSegnato(e) < 0;
}

// Works on its own copy, so the tree is untouched. Callers test Negativo first: with −3b the
// caller puts the minus in the operator and goes on with 3b.
E Opposto(E e) {
    if (e.tipo == Tipo::Numero) {
        e.numero = -e.numero;
    } else {
        e.monomio.coefficiente = -e.monomio.coefficiente;
    }
    return e;
}

// A letter alone, with exponent 1: it takes an exponent without brackets.
bool LetteraSola(const E& e) {
    return e.tipo == Tipo::Monomio && e.soloLettere && e.monomio.lettere.size() == 1 &&
           e.monomio.lettere.begin()->second == 1;
}

// The one rule for brackets, used by both writing and reading so that they agree. In the positions
// Libero and Esponente nothing is bracketed. The m.c.m., the M.C.D. and the degree never are.
bool TraParentesi(const E& e, Posto posto) {
    switch (e.tipo) {
        case Tipo::Numero:
            return (posto == Posto::Fattore || posto == Posto::Base || posto == Posto::Sottratto) &&
                   (e.numero < 0 || e.conSegno);
        case Tipo::Monomio: {
            const bool segnato = e.monomio.coefficiente < 0 || e.conSegno;
            // Letters without a coefficient are bracketed only as a base with more than one letter
            // or an exponent: (a²)³ and (ab)², but a³. This comes before the switch because as a
            // factor they stay bare.
            if (e.soloLettere) {
                return posto == Posto::Base && !LetteraSola(e);
            }
            switch (posto) {
                case Posto::Fattore:
                case Posto::Base:
                    // As a factor or a base 5a is bracketed even without a sign, while a monomial
                    // with no letters and no sign, such as 5, is not.
                    return segnato || !e.monomio.lettere.empty();
                case Posto::Sottratto:
                    return segnato;
                default:
                    return false;
            }
        }
        case Tipo::Somma:
            // After a minus the brackets keep the whole sum subtracted: a − (b + c), not a − b +
            // c.
            return posto == Posto::Fattore || posto == Posto::Base || posto == Posto::Sottratto;
        case Tipo::Prodotto:
        case Tipo::Quoziente:
            return posto == Posto::Fattore || posto == Posto::Base;
        case Tipo::Potenza:
            // A power needs brackets only when raised again; as a factor it stays bare.
            return posto == Posto::Base;
        default:
            return false;
    }
}

// ---- Writing ----
//
// An expression is written for the eye only: the words of a member come from the reader
// below, which knows the whole of it.

QString Leggi(const E& e, bool annidato);

// A number, or the coefficient of a monomial, with its "+" when it is written as a relative
// number.
S ConSegno(std::int64_t numero, bool conSegno) {
    // Zero counts as positive here, so with conSegno it is written +0.
    return (conSegno && numero >= 0 ? S::Segno(1) : S()) + S::Intero(numero);
}

// A coefficient 1 before letters is not written, as a book writes −a³y: only its sign.
bool UnoSottinteso(const TermineEsatto& t) {
    return !t.lettere.empty() && (t.coefficiente == 1 || t.coefficiente == -1);
}

// With coefficient 3 the number is written, with −1 before letters only the minus, with 1 only the
// "+" that conSegno asks for, otherwise nothing before the letters.
S ScriviTermine(const E& e) {
    const TermineEsatto& t = e.monomio;
    S scritto;
    // The test for no letters makes a constant keep its number: without it a term of 1 with no
    // letters would be written as nothing.
    if ((!e.soloLettere || t.lettere.empty()) && !UnoSottinteso(t)) {
        scritto = ConSegno(t.coefficiente, e.conSegno);
    } else if (t.coefficiente < 0) {
        scritto = S::Segno(-1);
    } else if (e.conSegno) {
        scritto = S::Segno(1);
    }
    for (const auto& [lettera, esponente] : t.lettere) {
        // Only the exponent 1 is left out; a 0 is written. The letters come in the order of the
        // map's keys.
        scritto += esponente == 1 ? S::Frase(lettera) : S::Potenza(S::Frase(lettera), esponente);
    }
    return scritto;
}

S Scrivi(const E& e, Posto posto);

// The operation between two items: spaced on the line, tight in an exponent.
S Operazione(const S& operazione, Posto posto) {
    return posto == Posto::Esponente ? S::Stretto(operazione) : operazione;
}

// A negative addend turns the operator into a minus and loses its own: a and −3b give a − 3b. One
// marked as subtracted keeps its sign in brackets: a − (−3b).
S ScriviSomma(const E& e, Posto posto) {
    // Passed down so that operators nested in an exponent stay tight too.
    const Posto interno = posto == Posto::Esponente ? Posto::Esponente : Posto::Libero;
    S somma;
    for (std::size_t i = 0; i < e.Figli().size(); ++i) {
        const E& addendo = e.Figli()[i];
        if (e.Sottratto(i)) {
            // Before the first addend the minus is a sign and not an operation between two items.
            somma += (i == 0 ? S::Segno(-1) : Operazione(S::Operatore(-1), posto)) +
                     Scrivi(addendo, Posto::Sottratto);
        } else if (i == 0) {
            somma += Scrivi(addendo, interno);
        } else if (Negativo(addendo) && !addendo.conSegno) {
            somma += Operazione(S::Operatore(-1), posto) + Scrivi(Opposto(addendo), interno);
        } else {
            somma += Operazione(S::Operatore(1), posto) + Scrivi(addendo, interno);
        }
    }
    return somma;
}

// The m.c.m. or the M.C.D. of the arguments, each read on its own.
S Sigla(const E& e) {
    // Leggi takes the words of an m.c.m. or M.C.D. from the Scritto built here, so text and
    // reading share the same arguments.
    std::vector<S> argomenti;
    for (const E& argomento : e.Figli()) {
        argomenti.push_back(Scrivi(argomento, Posto::Libero).LettoCome(Leggi(argomento, true)));
    }
    return e.tipo == Tipo::Mcm ? S::Sigla(QStringLiteral("m.c.m."),
                                          QStringLiteral("minimo comune multiplo"), argomenti)
                               : S::Sigla(QStringLiteral("M.C.D."),
                                          QStringLiteral("massimo comun divisore"), argomenti);
}

// Writes the inside first and adds the brackets at the end. The position received decides the
// brackets and the tight operators; the children get positions of their own from the kind of node.
S Scrivi(const E& e, Posto posto) {
    S scritto;
    switch (e.tipo) {
        case Tipo::Numero:
            scritto = ConSegno(e.numero, e.conSegno);
            break;
        case Tipo::Monomio:
            scritto = ScriviTermine(e);
            break;
        case Tipo::Somma:
            scritto = ScriviSomma(e, posto);
            break;
        case Tipo::Prodotto:
            for (std::size_t i = 0; i < e.Figli().size(); ++i) {
                // Factors set side by side have no dot, as in (3 − 1)a.
                if (i > 0 && !e.accostati) {
                    scritto += Operazione(S::Per(), posto);
                }
                scritto += Scrivi(e.Figli()[i], Posto::Fattore);
            }
            break;
        case Tipo::Quoziente:
            scritto = Scrivi(e.Figli()[0], Posto::Fattore) + Operazione(S::Diviso(), posto) +
                      Scrivi(e.Figli()[1], Posto::Fattore);
            break;
        case Tipo::Potenza:
            scritto = S::Potenza(Scrivi(e.Figli()[0], Posto::Base),
                                 Scrivi(e.Figli()[1], Posto::Esponente));
            break;
        case Tipo::Mcm:
        case Tipo::Mcd:
            scritto = Sigla(e);
            break;
        case Tipo::Grado:
            // The monomial is rebuilt without conSegno, so a positive one has no "+" here. An
            // empty letter leaves out "rispetto a".
            scritto = S::Frase(QStringLiteral("grado di ")) + ScriviTermine(E::Monomio(e.monomio));
            if (!e.lettera.isEmpty()) {
                scritto += S::Frase(QStringLiteral(" rispetto a ") + e.lettera);
            }
            break;
    }
    return TraParentesi(e, posto) ? S::TraParentesi(scritto) : scritto;
}

// ---- Reading ----
//
// A line's member is read with the expression reader, which says its brackets only where
// they change the meaning. An item inside a term of it (a product among the addends of a
// sum) is read in words of its own, where a bracket of several terms is said aloud.

bool Composto(const E& e) {
    // Goes to the reader with each term: a monomial with letters, a power or a product counts as
    // composed, a plain number does not.
    return (e.tipo == Tipo::Monomio && !e.monomio.lettere.empty()) || e.tipo == Tipo::Potenza ||
           e.tipo == Tipo::Prodotto;
}

// A bracket raised to a number: (−2)³, (a²)³, (2ab)².
bool PotenzaDiGruppo(const E& e) {
    return e.tipo == Tipo::Potenza && TraParentesi(e.Figli()[0], Posto::Base) &&
           e.Figli()[1].tipo == Tipo::Numero;
}

// The sign said before addend i of a sum, and the addend as it is then read.
std::pair<QString, E> AddendoLetto(const E& somma, std::size_t i) {
    // Makes the same choices as ScriviSomma, so the words follow the written signs. For a and −3b
    // the second addend gives "-" and 3b; a subtracted −3b gives "-" and −3b. The first addend,
    // unless subtracted, has an empty operator and keeps its own sign.
    const E& addendo = somma.Figli()[i];
    const bool sottratto = somma.Sottratto(i);
    if (sottratto) {
        return {QStringLiteral("-"), addendo};
    }
    if (i > 0 && Negativo(addendo) && !addendo.conSegno) {
        return {QStringLiteral("-"), Opposto(addendo)};
    }
    return {i > 0 ? QStringLiteral("+") : QString(), addendo};
}

Posto PostoAddendo(const E& somma, std::size_t i) {
    return somma.Sottratto(i) ? Posto::Sottratto : Posto::Libero;
}

QString LeggiPezzoAnnidato(const E& e, Posto posto) {
    const QString aperta = QStringLiteral("aperta parentesi");
    const QString chiusa = QStringLiteral("chiusa parentesi");
    // Tested before the brackets of the whole: in (−2)³ they belong to the base, and TraParentesi
    // on the power itself would not find them.
    if (PotenzaDiGruppo(e)) {
        return Parole({aperta, Leggi(e.Figli()[0], true), chiusa,
                       LetturaEsponente(QString::number(e.Figli()[1].numero))});
    }
    // The brackets of a single number or monomial are not said: (−2) is read just as −2.
    if (TraParentesi(e, posto) && !Atomo(e)) {
        return Parole({aperta, Leggi(e, true), chiusa});
    }
    return Leggi(e, true);
}

// The items inside a bracket of the member, each in its own words.
void AlimentaInterno(const E& e, LetturaEspressione& lettura) {
    // A sum is split into operators and addends for the reader; anything else goes in as one term.
    if (e.tipo != Tipo::Somma) {
        lettura.Termine(Leggi(e, true), Composto(e));
        return;
    }
    for (std::size_t i = 0; i < e.Figli().size(); ++i) {
        const auto [segno, addendo] = AddendoLetto(e, i);
        lettura.Operatore(segno);
        lettura.Termine(LeggiPezzoAnnidato(addendo, PostoAddendo(e, i)), Composto(addendo));
    }
}

// A nested item becomes one term with its brackets already in words. Otherwise brackets go to the
// reader through Apri and Chiudi, which for the power of a group also carries the exponent.
void AlimentaPezzo(const E& e, Posto posto, bool annidato, LetturaEspressione& lettura) {
    if (annidato) {
        lettura.Termine(LeggiPezzoAnnidato(e, posto), Composto(e));
    } else if (PotenzaDiGruppo(e)) {
        lettura.Apri();
        AlimentaInterno(e.Figli()[0], lettura);
        lettura.Chiudi(QString::number(e.Figli()[1].numero));
    } else if (TraParentesi(e, posto)) {
        lettura.Apri();
        AlimentaInterno(e, lettura);
        lettura.Chiudi();
    } else {
        lettura.Termine(Leggi(e, true), Composto(e));
    }
}

void Alimenta(const E& e, bool annidato, LetturaEspressione& lettura) {
    switch (e.tipo) {
        case Tipo::Somma:
            for (std::size_t i = 0; i < e.Figli().size(); ++i) {
                const auto [segno, addendo] = AddendoLetto(e, i);
                lettura.Operatore(segno);
                AlimentaPezzo(addendo, PostoAddendo(e, i), annidato, lettura);
            }
            break;
        case Tipo::Prodotto:
            for (std::size_t i = 0; i < e.Figli().size(); ++i) {
                if (i > 0) {
                    // The dot goes to the reader also for factors written side by side, so (3 −
                    // 1)a is read as a product.
                    lettura.Operatore(Per);
                }
                AlimentaPezzo(e.Figli()[i], Posto::Fattore, annidato, lettura);
            }
            break;
        case Tipo::Quoziente:
            AlimentaPezzo(e.Figli()[0], Posto::Fattore, annidato, lettura);
            lettura.Operatore(QStringLiteral(":"));
            AlimentaPezzo(e.Figli()[1], Posto::Fattore, annidato, lettura);
            break;
        default:
            AlimentaPezzo(e, Posto::Libero, annidato, lettura);
            break;
    }
}

// Puts a monomial in the form of a panel place, so that it is read by the same function as the
// places. A coefficient of 1 or −1 before letters stays empty, with the minus kept in the sign.
PostoMonomio PostoLetto(const E& e) {
    PostoMonomio posto;
    const TermineEsatto& t = e.monomio;
    if (!e.soloLettere || t.lettere.empty()) {
        posto.segno = t.coefficiente < 0 ? QStringLiteral("-")
                      : e.conSegno       ? QStringLiteral("+")
                                         : QString();
        if (!UnoSottinteso(t)) {
            posto.coefficiente = Cifre(t.coefficiente);
        }
    }
    std::size_t j = 0;
    for (const auto& [lettera, esponente] : t.lettere) {
        // The letters start at index 1, so slot 0 stays empty; the loop stops when the slots are
        // used up, before writing past the end.
        if (++j >= posto.lettere.size()) {
            break;
        }
        posto.lettere[j] = lettera;
        posto.esponenti[j] = esponente == 1 ? QString() : QString::number(esponente);
    }
    return posto;
}

// With annidato the item is inside a term and its brackets are said in words; without it the
// reader receives them as brackets. Numbers, monomials and simple powers are read at once; sums,
// products, quotients and powers of a bracketed base go through LetturaEspressione.
QString Leggi(const E& e, bool annidato) {
    switch (e.tipo) {
        case Tipo::Numero:
            return e.conSegno && e.numero >= 0 ? QStringLiteral("più ") + Cifre(e.numero)
                                               : LetturaNumero(e.numero);
        case Tipo::Monomio:
            return LetturaPostoMonomio(PostoLetto(e));
        case Tipo::Potenza:
            if (LetteraSola(e.Figli()[0])) {
                const QString& lettera = e.Figli()[0].monomio.lettere.begin()->first;
                if (e.Figli()[1].tipo == Tipo::Numero) {
                    // The exponent as written, 1 and 0 too.
                    PostoMonomio posto;
                    posto.lettere[1] = lettera;
                    posto.esponenti[1] = QString::number(e.Figli()[1].numero);
                    return LetturaPostoMonomio(posto);
                }
                // An exponent that is not a number is read as an expression of its own.
                return Parole(
                    {lettera, QStringLiteral("con esponente"), Leggi(e.Figli()[1], true)});
            }
            if (!TraParentesi(e.Figli()[0], Posto::Base)) {
                // Reached by a base that needs no brackets and is not a lone letter, such as the 2
                // in 2³.
                return LetturaPotenza(Leggi(e.Figli()[0], true), Leggi(e.Figli()[1], true));
            }
            break;
        case Tipo::Mcm:
        case Tipo::Mcd:
            return Sigla(e).lettura;
        case Tipo::Grado:
            return Parole({QStringLiteral("grado di"), Leggi(E::Monomio(e.monomio), true),
                           e.lettera.isEmpty() ? QString() : QStringLiteral("rispetto a"),
                           e.lettera});
        default:
            break;
    }
    LetturaEspressione lettura;
    Alimenta(e, annidato, lettura);
    return lettura.Testo();
}

// ---- Steps ----

S ScritturaCatena(const CatenaUguaglianze& catena) {
    std::vector<S> membri;
    // Members before primoScritto are left out of the line; they stay in the chain because Poi
    // compares against them.
    for (std::size_t i = catena.primoScritto; i < catena.membri.size(); ++i) {
        membri.push_back(ScritturaEspressioneMonomi(catena.membri[i]));
    }
    return S::Uguaglianze(membri);
}

}  // namespace

TermineEsatto TermineDelPosto(const PostoMonomio& posto) {
    TermineEsatto termine;
    // toLongLong gives 0 for text that is not a number, so an empty coefficient becomes 0, not 1.
    termine.coefficiente = posto.coefficiente.toLongLong();
    if (posto.segno == QLatin1String("-")) {
        termine.coefficiente = -termine.coefficiente;
    }
    for (std::size_t j = 1; j < posto.lettere.size(); ++j) {
        if (!posto.lettere[j].isEmpty()) {
            const QString& esponente = posto.esponenti[j];
            // Adding merges a letter that stands in two slots: a² and a give a³. An empty exponent
            // counts 1.
            termine.lettere[posto.lettere[j]] += esponente.isEmpty() ? 1 : esponente.toInt();
        }
    }
    return termine;
}

E EspressioneMonomi::Numero(std::int64_t valore, bool conSegno) {
    E e;
    e.tipo = Tipo::Numero;
    e.numero = valore;
    e.conSegno = conSegno;
    return e;
}

E EspressioneMonomi::Monomio(const TermineEsatto& termine, bool conSegno) {
    E e;
    e.tipo = Tipo::Monomio;
    e.monomio = termine;
    e.conSegno = conSegno;
    return e;
}

// The coefficient is set to 1 and soloLettere keeps it from being written, so the letters can
// follow a bracket that holds the coefficients.
E EspressioneMonomi::Lettere(const std::map<QString, int>& lettere) {
    E e = Monomio({1, lettere});
    e.soloLettere = true;
    return e;
}

E EspressioneMonomi::Lettera(const QString& lettera, int esponente) {
    return Lettere({{lettera, esponente}});
}

// No terms give the number 0, and one term gives the bare monomial instead of a sum of one addend.
E EspressioneMonomi::Polinomio(const std::vector<TermineEsatto>& termini, bool formaPannello) {
    if (termini.empty()) {
        return Numero(0, formaPannello);
    }
    std::vector<E> addendi;
    for (const TermineEsatto& termine : termini) {
        // addendi is empty only for the first term, so only that one gets the sign: 3a and −2b
        // give +3a − 2b. The later signs come from the operators.
        addendi.push_back(Monomio(termine, formaPannello && addendi.empty()));
    }
    return addendi.size() == 1 ? addendi.front() : Somma(std::move(addendi));
}

// Copies of a node share the same children, which is why the vector is constant: a change would
// show in the copies too.
E EspressioneMonomi::ConFigli(Tipo tipo, std::vector<E> figli) {
    E e;
    e.tipo = tipo;
    e.figli_ = std::make_shared<const std::vector<E>>(std::move(figli));
    return e;
}

E EspressioneMonomi::Somma(std::vector<E> addendi, std::vector<bool> sottratti) {
    E e = ConFigli(Tipo::Somma, std::move(addendi));
    // One bit for each addend, so marks past the 32nd are ignored. A shorter vector leaves the
    // remaining addends added.
    for (std::size_t i = 0; i < sottratti.size() && i < 32; ++i) {
        if (sottratti[i]) {
            e.sottratti_ |= 1u << i;
        }
    }
    return e;
}

E EspressioneMonomi::Prodotto(std::vector<E> fattori, bool accostati) {
    E e = ConFigli(Tipo::Prodotto, std::move(fattori));
    e.accostati = accostati;
    return e;
}

// The order matters: writing and reading take child 0 as the dividend and child 1 as the divisor.
E EspressioneMonomi::Quoziente(E dividendo, E divisore) {
    return ConFigli(Tipo::Quoziente, {std::move(dividendo), std::move(divisore)});
}

// Child 0 is the base and child 1 the exponent, as the writer and the reader expect.
E EspressioneMonomi::Potenza(E base, E esponente) {
    return ConFigli(Tipo::Potenza, {std::move(base), std::move(esponente)});
}

E EspressioneMonomi::Mcm(std::vector<E> argomenti) {
    return ConFigli(Tipo::Mcm, std::move(argomenti));
}

E EspressioneMonomi::Mcd(std::vector<E> argomenti) {
    return ConFigli(Tipo::Mcd, std::move(argomenti));
}

E EspressioneMonomi::Grado(const TermineEsatto& termine, const QString& lettera) {
    E e;
    e.tipo = Tipo::Grado;
    e.monomio = termine;
    e.lettera = lettera;
    return e;
}

// A node without children returns a shared empty vector, so loops need no null check. The
// reference to real children holds as long as some copy of the node keeps them.
const std::vector<E>& EspressioneMonomi::Figli() const {
    static const std::vector<E> nessuno;
    return figli_ ? *figli_ : nessuno;
}

bool EspressioneMonomi::Sottratto(std::size_t i) const {
    // The bound comes first because shifting a 32-bit value by 32 or more is undefined.
    return i < 32 && (sottratti_ >> i & 1u) != 0;
}

// Compares form, not value: 3a and +3a differ because of conSegno, and so do the same addends in
// another order. Shared children are recognised by their pointer, which spares the walk down the
// tree.
bool EspressioneMonomi::operator==(const E& altra) const {
    return tipo == altra.tipo && numero == altra.numero && monomio == altra.monomio &&
           lettera == altra.lettera && conSegno == altra.conSegno &&
           soloLettere == altra.soloLettere && accostati == altra.accostati &&
           sottratti_ == altra.sottratti_ && (figli_ == altra.figli_ || Figli() == altra.Figli());
}

Scritto ScritturaEspressioneMonomi(const EspressioneMonomi& espressione) {
    // The words are made from the whole tree at the outermost level, hence annidato false.
    return Scrivi(espressione, Posto::Libero).LettoCome(Leggi(espressione, false));
}

QString TestoEspressioneMonomi(const EspressioneMonomi& espressione) {
    return Scrivi(espressione, Posto::Libero).testo;
}

QString TestoSempliceEspressioneMonomi(const EspressioneMonomi& espressione) {
    return Scrivi(espressione, Posto::Libero).TestoSemplice();
}

// A member equal to the last one is dropped, so a step that changes nothing does not give "x = x".
// Only the last member is compared; an earlier one may come back.
CatenaUguaglianze& CatenaUguaglianze::Poi(EspressioneMonomi membro) {
    if (membri.empty() || !(membri.back() == membro)) {
        membri.push_back(std::move(membro));
    }
    return *this;
}

PassoMonomi& PassoMonomi::Dici(const QString& parole) {
    return Dici(parole, parole);
}

PassoMonomi& PassoMonomi::Dici(const QString& testo, const QString& lettura) {
    pezzi.emplace_back(Scritto::Frase(testo, lettura));
    return *this;
}

PassoMonomi& PassoMonomi::Scrivi(CatenaUguaglianze catena) {
    pezzi.emplace_back(std::move(catena));
    return *this;
}

// A single expression becomes a chain of one member and is rendered with the other chains.
PassoMonomi& PassoMonomi::Scrivi(EspressioneMonomi espressione) {
    CatenaUguaglianze catena;
    catena.membri.push_back(std::move(espressione));
    return Scrivi(std::move(catena));
}

PassoMonomi& PassoMonomi::Elenca(const std::vector<EspressioneMonomi>& voci) {
    std::vector<Scritto> scritte;
    for (const EspressioneMonomi& voce : voci) {
        scritte.push_back(ScritturaEspressioneMonomi(voce));
    }
    // Unlike a chain, a list is rendered at once and stored as finished text.
    pezzi.emplace_back(Scritto::Elenco(scritte));
    return *this;
}

Soluzione SoluzioneDaiPassi(const PassiMonomi& passi) {
    Soluzione soluzione;
    soluzione.titolo = passi.titolo;
    for (const PassoMonomi& passo : passi.passi) {
        Scritto riga;
        for (const auto& pezzo : passo.pezzi) {
            if (const auto* frase = std::get_if<Scritto>(&pezzo)) {
                riga += *frase;
            } else {
                riga += ScritturaCatena(std::get<CatenaUguaglianze>(pezzo));
            }
        }
        // The rows already added serve as the index of the step: with suggerimenti equal to 2, the
        // first two steps are marked as suggested and the others are plain.
        soluzione.passaggi.push_back(
            soluzione.passaggi.size() < passi.suggerimenti ? riga.PassoSuggerito() : riga.Passo());
    }
    return soluzione;
}

// For 3a, 2b, −a the groups are {3a, −a} and {2b}, raccolti is (3 − 1)a + 2b, ridotti holds 2a and
// 2b, and simili is true. Groups keep the order in which their letters first appear.
RiduzioneTermini RiduciTermini(const std::vector<TermineEsatto>& termini) {
    RiduzioneTermini r;
    for (const TermineEsatto& termine : termini) {
        auto gruppo = r.gruppi.begin();
        // Terms are alike when letters and exponents both match: a² and a stay apart, and
        // constants, with no letters, form a group of their own.
        while (gruppo != r.gruppi.end() && gruppo->front().lettere != termine.lettere) {
            ++gruppo;
        }
        if (gruppo == r.gruppi.end()) {
            r.gruppi.push_back({termine});
        } else {
            gruppo->push_back(termine);
            r.simili = true;
        }
    }
    std::vector<E> addendi;
    for (const auto& gruppo : r.gruppi) {
        if (gruppo.size() == 1) {
            addendi.push_back(E::Monomio(gruppo.front()));
            r.ridotti.push_back(gruppo.front());
            continue;
        }
        std::vector<E> coefficienti;
        std::int64_t somma = 0;
        for (const TermineEsatto& termine : gruppo) {
            // Coefficients go in as numbers of a sum, so 3 and −1 are written 3 − 1.
            coefficienti.push_back(E::Numero(termine.coefficiente));
            somma += termine.coefficiente;
        }
        E raccolto = E::Somma(std::move(coefficienti));
        const auto& lettere = gruppo.front().lettere;
        // Constants have no letters to collect, so their sum stays as it is, for example 5 + 2.
        if (!lettere.empty()) {
            raccolto = E::Prodotto({std::move(raccolto), E::Lettere(lettere)}, true);
        }
        addendi.push_back(std::move(raccolto));
        // A group that cancels remains visible in raccolti, as in (2 − 2)a, but has no term in
        // ridotti; if no term is left, Polinomio writes the result as 0.
        if (somma == 0) {
            r.annullati = true;
        } else {
            r.ridotti.push_back({somma, lettere});
        }
    }
    r.raccolti = addendi.size() == 1 ? addendi.front() : E::Somma(std::move(addendi));
    return r;
}

// For 3a, 2b, −a the line after the words is (3 − 1)a + 2b = +2a + 2b.
PassoMonomi PassoSommaSimili(const QString& parole, const std::vector<TermineEsatto>& termini,
                             const RiduzioneTermini& riduzione) {
    CatenaUguaglianze catena;
    catena.membri.push_back(E::Polinomio(termini));
    catena.Poi(riduzione.raccolti).Poi(E::Polinomio(riduzione.ridotti, true));
    // The starting polynomial is in the chain only for comparison. With nothing to collect, as in
    // 3a + 2b, raccolti equals it and is dropped, and the line shows just the result +3a + 2b.
    catena.primoScritto = 1;
    PassoMonomi passo;
    passo.Dici(parole + (riduzione.annullati
                             ? QStringLiteral("; un termine che si annulla non si scrive: ")
                             : QStringLiteral(": ")));
    passo.Scrivi(std::move(catena));
    return passo;
}

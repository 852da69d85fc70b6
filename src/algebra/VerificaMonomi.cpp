/*
 * Holds the logic of the monomial answer grid: the box order and roles, the key filter, the
 * reading of typed numbers and the check of an answer. VerificaMonomi first looks for a missing
 * answer, then GiudicaMonomi turns the boxes into trimmed monomials with Leggi, drops the ones
 * that write no term and looks for a pairing with the solution in which Corrisponde accepts each
 * pair. CampiDellaGriglia and ScriviCampi share the order of CaselleInOrdine, so texts taken out
 * go back into the same boxes. Nothing is kept between calls: the state is in the grid passed in.
 */
#include "algebra/VerificaMonomi.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

using namespace SottotipoMonomi;

// Boxes, monomials and letters are numbered from 1, so the arrays indexed this way have one
// element more than needed and leave element 0 alone.
constexpr std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

bool Vuoto(const QString& testo) {
    return SenzaSpaziEsterni(testo).isEmpty();
}

// An exponent of 1 is the one that may also be left out.
bool EsponenteUno(const QString& esponente) {
    // Left blank, "1", "01" and "1,0" all count as 1; "0" and a text that is no number do not.
    const QString e = SenzaSpaziEsterni(esponente);
    if (e.isEmpty()) {
        return true;
    }
    const auto valore = ValoreScritto(e);
    return valore && *valore == 1.0;
}

bool EsponentiUguali(const QString& atteso, const QString& scritto) {
    const QString a = SenzaSpaziEsterni(atteso);
    const QString s = SenzaSpaziEsterni(scritto);
    // Only the exponent 1 is compared by value. Elsewhere the texts must agree, so "02" does not
    // match "2", while "01" matches an empty box.
    return a == s || (EsponenteUno(a) && EsponenteUno(s));
}

// An answer monomial as typed: its boxes with what shows nothing at both ends taken off.
struct MonomioScritto {
    QString segno;
    QString coefficiente;
    std::array<QString, LettereGriglia + 1> lettere;
    std::array<QString, LettereGriglia + 1> esponenti;

    // A single filled box is enough. A sign left alone therefore counts as a written monomial:
    // Zero does not drop it, since an empty coefficient has no value, and Corrisponde then refuses
    // it.
    bool Presente() const {
        if (!segno.isEmpty() || !coefficiente.isEmpty()) {
            return true;
        }
        return std::any_of(lettere.begin(), lettere.end(),
                           [](const QString& t) { return !t.isEmpty(); }) ||
               std::any_of(esponenti.begin(), esponenti.end(),
                           [](const QString& t) { return !t.isEmpty(); });
    }
    // A bare coefficient 0, with or without a sign, writes no term.
    bool Zero() const {
        // Any letter or exponent makes the monomial count, even with coefficient 0: "0" is
        // dropped, "0a" stays and has to match a term.
        for (int n = 1; n <= LettereGriglia; ++n) {
            if (!lettere[Indice(n)].isEmpty() || !esponenti[Indice(n)].isEmpty()) {
                return false;
            }
        }
        const auto valore = ValoreScritto(coefficiente);
        return valore && *valore == 0.0;
    }
};

// Reads the ten boxes of monomial j whether or not they are shown. The "+" that a degree question
// puts in the fourth sign box is thus part of the answer.
MonomioScritto Leggi(const GrigliaMonomi& griglia, int j) {
    MonomioScritto m;
    m.segno = SenzaSpaziEsterni(griglia.Testo(CasellaSegno(j)));
    m.coefficiente = SenzaSpaziEsterni(griglia.Testo(CasellaCoefficiente(j)));
    for (int n = 1; n <= LettereGriglia; ++n) {
        m.lettere[Indice(n)] = SenzaSpaziEsterni(griglia.Testo(CasellaLettera(j, n)));
        m.esponenti[Indice(n)] = SenzaSpaziEsterni(griglia.Testo(CasellaEsponente(j, n)));
    }
    return m;
}

// The sign is compared as text and the coefficient by value, so "03" matches "3". An empty or
// unreadable coefficient matches nothing, not even a coefficient of 1.
bool Corrisponde(const MonomioScritto& m, const PostoMonomio& termine) {
    if (m.segno != termine.segno) {
        return false;
    }
    const auto coefficiente = ValoreScritto(m.coefficiente);
    const auto atteso = ValoreScritto(termine.coefficiente);
    if (!coefficiente || !atteso || *coefficiente != *atteso) {
        return false;
    }
    int scritte = 0;
    for (int n = 1; n <= LettereGriglia; ++n) {
        if (m.lettere[Indice(n)].isEmpty()) {
            // An exponent without its letter belongs to nothing.
            if (!m.esponenti[Indice(n)].isEmpty()) {
                return false;
            }
        } else {
            ++scritte;
        }
    }
    // The solution's letters are distinct: with as many letters written, each found
    // exactly once means the two sets are the same.
    int attese = 0;
    for (int l = 1; l <= PostoMonomio::MassimoLettere; ++l) {
        const QString& lettera = termine.lettere[Indice(l)];
        if (lettera.isEmpty()) {
            continue;
        }
        ++attese;
        int trovate = 0;
        bool esponenteGiusto = false;
        // The search goes on after a hit so as to count repeats: "a" typed in two boxes gives 2
        // and is refused, even if one of them has the right exponent.
        for (int n = 1; n <= LettereGriglia; ++n) {
            if (m.lettere[Indice(n)] == lettera) {
                ++trovate;
                esponenteGiusto =
                    EsponentiUguali(termine.esponenti[Indice(l)], m.esponenti[Indice(n)]);
            }
        }
        if (trovate != 1 || !esponenteGiusto) {
            return false;
        }
    }
    // Catches letters in excess: for the term ab, the letters a, b and c typed pass the loop
    // above, but 3 written against 2 expected is refused.
    return scritte == attese;
}

Esito Manca(const char* messaggio, const char* titolo) {
    return Esito::Mancante(QString::fromUtf8(messaggio), QString::fromUtf8(titolo),
                           IconaMessaggio::Critica);
}

// A hidden box is never reported as missing, because the pupil has no way to fill it.
bool CasellaMostrataVuota(const GrigliaMonomi& griglia, int casella) {
    return griglia.Visibile(casella) && Vuoto(griglia.Testo(casella));
}

}  // namespace

RuoloCasella RuoloDellaCasella(int casella) {
    // Position 0 to 9 within the monomial. Box 24 gives 23 % 10 = 3, a letter; box 27 gives 6, the
    // first of the exponents.
    const int posizione = (casella - 1) % 10;
    if (posizione == 0) {
        return RuoloCasella::Segno;
    }
    if (posizione == 1) {
        return RuoloCasella::Coefficiente;
    }
    return posizione < 6 ? RuoloCasella::Lettera : RuoloCasella::Esponente;
}

std::array<int, NumeroCaselle> CaselleInOrdine() {
    // The loops write 4 · (2 + 2 · 4) = 40 entries, which fills the array exactly. The grid
    // constants have to change together, or i runs past the end or leaves zeros.
    std::array<int, NumeroCaselle> ordine{};
    std::size_t i = 0;
    for (int j = 1; j <= MonomiGriglia; ++j) {
        ordine[i++] = CasellaSegno(j);
        ordine[i++] = CasellaCoefficiente(j);
        for (int n = 1; n <= LettereGriglia; ++n) {
            ordine[i++] = CasellaLettera(j, n);
            ordine[i++] = CasellaEsponente(j, n);
        }
    }
    return ordine;
}

QStringList CampiDellaGriglia(const GrigliaMonomi& griglia) {
    QStringList campi;
    for (const int casella : CaselleInOrdine()) {
        campi.append(griglia.Testo(casella));
    }
    return campi;
}

void ScriviCampi(GrigliaMonomi& griglia, const QStringList& campi) {
    const auto ordine = CaselleInOrdine();
    // A short list leaves the remaining boxes as they were, and texts beyond the fortieth are
    // ignored.
    for (qsizetype i = 0; i < campi.size() && i < static_cast<qsizetype>(ordine.size()); ++i) {
        griglia.Testo(ordine[static_cast<std::size_t>(i)]) = campi[i];
    }
}

std::array<bool, NumeroCaselle + 1> CaselleMostrate(int monomi, int lettere) {
    std::array<bool, NumeroCaselle + 1> mostrate{};
    // The minimum keeps the box numbers inside the array when a question asks for more than the
    // grid has. A count of 0 shows nothing.
    for (int j = 1; j <= std::min(monomi, MonomiGriglia); ++j) {
        mostrate[Indice(CasellaSegno(j))] = true;
        mostrate[Indice(CasellaCoefficiente(j))] = true;
        for (int n = 1; n <= std::min(lettere, LettereGriglia); ++n) {
            mostrate[Indice(CasellaLettera(j, n))] = true;
            mostrate[Indice(CasellaEsponente(j, n))] = true;
        }
    }
    return mostrate;
}

GrigliaMonomi GrigliaDellaDomanda(const DomandaMonomi& domanda) {
    GrigliaMonomi griglia;
    griglia.visibili = CaselleMostrate(domanda.monomiRisposta, domanda.lettereRisposta);
    if (domanda.domandaGrado) {
        // A degree is answered in the fourth monomial, the same coefficient box that
        // VerificaMonomi checks. The sign is filled in because Corrisponde compares it too, while
        // the pupil is asked only for the number.
        griglia.visibili[Indice(CasellaCoefficiente(4))] = true;
        griglia.Testo(CasellaSegno(4)) = QStringLiteral("+");
    }
    return griglia;
}

TastoGriglia FiltroTastoMonomi(RuoloCasella ruolo, int codice) {
    constexpr TastoGriglia passa{};
    constexpr TastoGriglia scarta{.scarta = true};
    const bool invio = codice == 13;
    const bool indietro = codice == 8;
    // The codes 48 to 58: the digits and the colon after them.
    const bool cifra = codice >= '0' && codice <= ':';
    switch (ruolo) {
        case RuoloCasella::Segno:
            if (codice == '+' || codice == '-') {
                // Emptying without dropping is what makes the new sign replace the old one.
                return {.svuota = true};
            }
            if (indietro) {
                return {.scarta = true, .svuota = true};
            }
            // Enter keeps the sign typed before it.
            return {.scarta = true, .tab = invio};
        case RuoloCasella::Coefficiente:
            return invio ? TastoGriglia{.scarta = true, .tab = true} : passa;
        case RuoloCasella::Lettera:
            // Dropped keys and Enter are dealt with before any result that empties the box;
            // otherwise they would wipe the letter already there.
            if (indietro || cifra) {
                return scarta;
            }
            // Enter keeps the letter typed before it.
            if (invio) {
                return {.scarta = true, .tab = true};
            }
            // The offset from 'A' is carried over to 'a': 'B' is 66, and 66 − 65 + 97 = 98 is 'b'.
            // Corrisponde compares letters exactly, so the case matters.
            if (codice >= 'A' && codice <= 'Z') {
                return {.svuota = true, .carattere = QChar(codice - 'A' + 'a')};
            }
            return {.svuota = true};
        case RuoloCasella::Esponente:
            return indietro || cifra ? passa : scarta;
    }
    return scarta;
}

std::optional<double> ValoreScritto(const QString& testo) {
    // Digits, then at most one point or comma with digits after it; a sign in front.
    QString numero;
    // A second separator falls through to the refusal below, so "1.000,5" is no number. Blanks are
    // skipped wherever they stand: "1 000" reads 1000.
    bool separatore = false;
    bool cifre = false;
    for (const QChar c : testo) {
        if (c.isSpace()) {
            continue;
        }
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            cifre = true;
            numero += c;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !separatore) {
            separatore = true;
            numero += QLatin1Char('.');
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && numero.isEmpty()) {
            // Accepted only while nothing has been collected, so "3-2" and "+-3" are refused.
            numero += c;
        } else {
            return std::nullopt;
        }
    }
    // A sign or a separator alone gets this far without a digit and has no value.
    if (!cifre) {
        return std::nullopt;
    }
    bool letto = false;
    const double valore = numero.toDouble(&letto);
    if (!letto) {
        return std::nullopt;
    }
    return valore;
}

Esito VerificaMonomi(const DomandaMonomi& domanda, const GrigliaMonomi& griglia) {
    switch (domanda.TipoMonomio) {
        case GradoRelativo:
        case GradoAssoluto:
            if (CasellaMostrataVuota(griglia, CasellaCoefficiente(4))) {
                return Manca("Inserire valore per il grado. ", "Manca la risposta");
            }
            break;
        default:
            // Only the first monomial is checked for gaps, the sign before the coefficient. A gap
            // in a later one is left to the verdict.
            if (CasellaMostrataVuota(griglia, CasellaSegno(1))) {
                return Manca("Inserire un segno nella prima casella. ", "Manca il segno");
            }
            if (CasellaMostrataVuota(griglia, CasellaCoefficiente(1))) {
                return Manca("Inserire almeno un coefficiente. ", "Manca il coefficiente");
            }
            break;
    }
    return GiudicaMonomi(domanda.soluzione, griglia);
}

Esito GiudicaMonomi(const SoluzioneMonomi& soluzione, const GrigliaMonomi& griglia) {
    std::vector<MonomioScritto> scritti;
    for (int j = 1; j <= MonomiGriglia; ++j) {
        MonomioScritto m = Leggi(griglia, j);
        if (m.Presente() && !m.Zero()) {
            scritti.push_back(std::move(m));
        }
    }
    // Pointers into the solution, which the caller keeps alive for the whole call.
    std::vector<const PostoMonomio*> termini;
    for (const PostoMonomio& posto : soluzione.posti) {
        if (posto.Termine()) {
            termini.push_back(&posto);
        }
    }
    // Besides settling the verdict early, equal sizes are what allows ordine to be indexed by the
    // position in scritti. With both lists empty the loop below runs once, finds nothing to refuse
    // and judges the answer right.
    if (scritti.size() != termini.size()) {
        return Esito::Giudica(false);
    }
    // At most four on each side: trying every pairing is cheap.
    std::vector<std::size_t> ordine(termini.size());
    // next_permutation goes through every order only when it starts from the ascending one. Four
    // terms make 24 orders at most.
    std::iota(ordine.begin(), ordine.end(), 0);
    do {
        bool tutti = true;
        for (std::size_t i = 0; i < scritti.size() && tutti; ++i) {
            tutti = Corrisponde(scritti[i], *termini[ordine[i]]);
        }
        if (tutti) {
            return Esito::Giudica(true);
        }
    } while (std::next_permutation(ordine.begin(), ordine.end()));
    return Esito::Giudica(false);
}

QString NomeCasella(int casella) {
    // Box 27 gives j = 26 / 10 + 1 = 3 and n = 6, so it is the exponent of letter 6 − 5 = 1 of
    // monomial 3. Letters start at n = 2, hence n − 1 for them.
    const int j = (casella - 1) / 10 + 1;
    const int n = (casella - 1) % 10;
    const QString monomio = QStringLiteral(" del monomio %1").arg(j);
    switch (RuoloDellaCasella(casella)) {
        case RuoloCasella::Segno:
            return QStringLiteral("Segno") + monomio;
        case RuoloCasella::Coefficiente:
            return QStringLiteral("Coefficiente") + monomio;
        case RuoloCasella::Lettera:
            return QStringLiteral("Lettera %1").arg(n - 1) + monomio;
        case RuoloCasella::Esponente:
            break;
    }
    return QStringLiteral("Esponente della lettera %1").arg(n - 5) + monomio;
}

/*
 * Turns a monomial exercise into numbers, then into the strings of its question and solution. The
 * Estrai functions draw from the random source into NumeriMonomi; the Ramo functions use no random
 * source and fill TabelleMonomi and DomandaMonomi, with places 1 to 4 for the question and the
 * answer from place 5 on. MostraMonomi then turns the tables into signs, digits and letters, so it
 * has to run after the branch. For the sum, the base values must be drawn before EstraiSomma and
 * be in the tables before RamoSomma. The last functions supply the wording for each sub-kind.
 */
#include "algebra/EserciziMonomi.h"

#include <cmath>
#include <cstdlib>

#include "algebra/MonomioCasuale.h"
#include "algebra/OperazioniMonomi.h"
#include "toolkit/Casuale.h"
#include "toolkit/Interi.h"
#include "toolkit/Testi.h"

namespace {

constexpr std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

std::int32_t& Coeff(TabelleMonomi& t, int k) {
    return t.CoeffMon[Indice(k)];
}
// Letter j of place k sits in cell 10k + j: letter 2 of place 5 is cell 52. The first place starts
// at cell 11, which leaves the cells below 10 free for the base exponents that RamoSomma reads.
QString& Lettera(TabelleMonomi& t, int k, int j) {
    return t.LetteraMon[Indice(10 * k + j)];
}
std::int16_t& Esp(TabelleMonomi& t, int k, int j) {
    return t.EspMon[Indice(10 * k + j)];
}

// Reduces the drawn sign to -1 or 1, never 0, so multiplying by it cannot wipe out a coefficient.
// The text SegnoCasuale fills in is not used here.
int Segno(SorgenteCasuale& sorgente) {
    QString testo;
    return SegnoCasuale(sorgente, testo) < 0 ? -1 : 1;
}

// Keeps just the numbers of the drawn monomial. The Ramo functions rebuild the monomial from them,
// so a question made from given numbers takes the same path as a drawn one.
NumeriMonomio Estratto(SorgenteCasuale& sorgente, std::int16_t lettere) {
    MonomioVet m;
    Mon_Genera_MonomioVet(sorgente, m, lettere);
    return NumeriDelMonomio(m);
}

// Marks both ends of the range included. The power marks 1 to 2 for its single monomial, the
// quotient and the product 1 to 4 for their two.
void ParentesiDomanda(DomandaMonomi& d, int da, int a) {
    for (int i = da; i <= a; ++i) {
        d.parentesi[Indice(i)] = true;
    }
}

// The sum: four monomials of two letters each, alike in pairs or more, as one of five
// arrangements of the letters gives them.
struct Coppia {
    const char* prima;
    const char* seconda;
    int esponente;  // the base exponent of the first letter; the second takes the next
};
// The number picks the base exponents: ab and fg take the first and second, xy and bc the third
// and fourth. Two places with the same pair therefore get the same letters and the same exponents,
// which is what makes them like terms.
constexpr Coppia ab{"a", "b", 1};
constexpr Coppia xy{"x", "y", 3};
constexpr Coppia fg{"f", "g", 1};
constexpr Coppia bc{"b", "c", 3};
struct Disposizione {
    Coppia posti[4];
    // Which question places add up into solution places 5 and 6.
    bool in5[4];
    // Each question place is true in exactly one of in5 and in6, and the places that share a
    // solution place hold the same pair. A new arrangement must keep both rules, or unlike terms
    // would be added together.
    bool in6[4];
    bool correggi;  // a sum of 0 at place 5 moves C1 away from zero
};
// Row i is arrangement i + 1. The fourth leaves a sum of 0 at place 5 as it is; the question still
// has an answer then, because place 6 is C2 alone.
constexpr Disposizione Disposizioni[5] = {
    {{ab, xy, ab, xy}, {true, false, true, false}, {false, true, false, true}, true},
    {{ab, xy, xy, ab}, {true, false, false, true}, {false, true, true, false}, true},
    {{fg, fg, bc, bc}, {true, true, false, false}, {false, false, true, true}, true},
    {{ab, xy, ab, ab}, {true, false, true, true}, {false, true, false, false}, false},
    {{ab, ab, ab, ab}, {true, true, true, true}, {false, false, false, false}, true},
};

// With coefficients 3, -2, 5, 4 and the first arrangement, place 5 gets 3 + 5 = 8 and place 6 gets
// -2 + 4 = 2.
std::int32_t SommaDi(const std::array<int, 4>& coefficienti, const bool (&quali)[4]) {
    std::int32_t s = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (quali[k]) {
            s += coefficienti[k];
        }
    }
    return s;
}

// Needs the four base coefficients already in n, since the test for a null sum reads them.
void EstraiSomma(SorgenteCasuale& sorgente, NumeriMonomi& n) {
    int disposizione = 0;
    do {
        disposizione = U(sorgente, 6);
    } while (disposizione < 1 || disposizione > 5);
    n.disposizione = disposizione;
    if (SommaNullaCorretta(disposizione) && SommaDelPosto5(disposizione, n.coefficienti) == 0) {
        // Moving away from zero keeps C1 from becoming 0 itself: with C1 = 3 and C3 = -3 in the
        // first arrangement, C1 becomes 4 and the sum 1. C1 can reach 12 or -12 this way, one
        // beyond the range of the base draw.
        n.coefficienti[0] += n.coefficienti[0] < 0 ? -1 : 1;
    }
}

// Requires an arrangement in 1..5, as it indexes the table unchecked. It writes no coefficient at
// places 1 to 4 and takes the base exponents from cells 1 to 4 of EspMon, not from n, so both must
// be in the tables before the call.
void RamoSomma(const NumeriMonomi& n, TabelleMonomi& t, DomandaMonomi& d) {
    const Disposizione& scelta = Disposizioni[n.disposizione - 1];
    const auto scriviCoppia = [&t](int k, const Coppia& coppia) {
        Lettera(t, k, 1) = QString::fromLatin1(coppia.prima);
        Esp(t, k, 1) = t.EspMon[Indice(coppia.esponente)];
        Lettera(t, k, 2) = QString::fromLatin1(coppia.seconda);
        Esp(t, k, 2) = t.EspMon[Indice(coppia.esponente + 1)];
    };
    for (int k = 1; k <= 4; ++k) {
        scriviCoppia(k, scelta.posti[k - 1]);
    }
    // The letters of each solution place are those of the first question place that adds
    // into it; arrangement 5 has nothing at place 6.
    Coeff(t, 5) = SommaDi(n.coefficienti, scelta.in5);
    Coeff(t, 6) = SommaDi(n.coefficienti, scelta.in6);
    for (int k = 1; k <= 4; ++k) {
        if (scelta.in5[k - 1]) {
            scriviCoppia(5, scelta.posti[k - 1]);
            break;
        }
    }
    // In the fifth arrangement no place matches, so place 6 gets no letters and keeps the
    // coefficient 0 that the empty sum gave it.
    for (int k = 1; k <= 4; ++k) {
        if (scelta.in6[k - 1]) {
            scriviCoppia(6, scelta.posti[k - 1]);
            break;
        }
    }
    d.monomiRisposta = 2;
    d.lettereRisposta = 2;
}

void EstraiGrado(SorgenteCasuale& sorgente, NumeriMonomi& n, bool relativo) {
    n.monomi = {Estratto(sorgente, 3)};
    if (relativo) {
        int k = 0;
        do {
            k = U(sorgente, 5);
        } while (k < 1 || k > 3);
        n.lettera = k;
    }
}

// The degree travels as the coefficient of place 5 with no letters written beside it, so
// MostraMonomi prints it like any other coefficient. For exponents 2, 1 and 3 the total degree is
// 6, and the degree relative to the third letter is 3.
void RamoGrado(const NumeriMonomi& n, TabelleMonomi& t, DomandaMonomi& d, bool relativo) {
    const MonomioVet a = MonomioDeiNumeri(n.monomi[0]);
    CopiaInPosto(t, 1, a);
    if (relativo) {
        const int k = n.lettera;
        Coeff(t, 5) = a.Esponente(k);
        d.letteraGrado = a.Lettera(k);
        d.testoDomanda =
            QStringLiteral("Indicare il grado del monomio rispetto alla lettera:  ") + a.Lettera(k);
    } else {
        Coeff(t, 5) = a.Esponente(1) + a.Esponente(2) + a.Esponente(3);
        d.testoDomanda = QStringLiteral("Indicare il grado totale del monomio:  ");
    }
    Coeff(t, 2) = 0;
    Coeff(t, 3) = 0;
    Coeff(t, 4) = 0;
    d.domandaGrado = true;
}

void EstraiPotenza(SorgenteCasuale& sorgente, NumeriMonomi& n) {
    NumeriMonomio a = Estratto(sorgente, 3);
    int c = 0;
    int esponente = 0;
    // The power of the coefficient stays below 999: three digits at most.
    do {
        c = U(sorgente, 9) + 1;
        esponente = Mon_Genera_Esponente(sorgente);
    } while (std::pow(c, esponente) >= 999);
    // The drawn coefficient gives way to the one just drawn, with a sign of its own.
    a.coefficiente = Segno(sorgente) * c;
    n.monomi = {a};
    n.potenza = esponente;
}

void RamoPotenza(const NumeriMonomi& n, TabelleMonomi& t, DomandaMonomi& d) {
    const MonomioVet a = MonomioDeiNumeri(n.monomi[0]);
    CopiaInPosto(t, 1, a);

    // Multiplying the signed coefficient in integers gives the sign along with the value: -2 to
    // the 3rd comes out as -8, to the 4th as 16.
    std::int32_t potenza = 1;
    for (int i = 0; i < n.potenza; ++i) {
        potenza *= n.monomi[0].coefficiente;
    }
    Coeff(t, 5) = potenza;
    for (int j = 1; j <= 3; ++j) {
        Lettera(t, 5, j) = a.Lettera(j);
        Esp(t, 5, j) = static_cast<std::int16_t>(a.Esponente(j) * n.potenza);
    }
    Coeff(t, 2) = 0;
    Coeff(t, 3) = 0;
    Coeff(t, 4) = 0;
    ParentesiDomanda(d, 1, 2);
    d.esponenteParentesi1 = QString::number(n.potenza);
    d.monomiRisposta = 1;
    d.lettereRisposta = 3;
}

// A result read back through a row of a term table, as the quotient and the product
// write theirs: every cell by its leading number, an empty one giving 0.
void CopiaTramiteTabella(TabelleMonomi& t, int posto, const MonomioVet& risultato) {
    TabellaTermini tabella;
    tabella.ScriviRiga(1, risultato);
    CopiaInPosto(t, posto, tabella.Riga(1));
}

void EstraiDivisione(SorgenteCasuale& sorgente, NumeriMonomi& n) {
    const NumeriMonomio b = Estratto(sorgente, 3);
    // The dividend has the divisor's letters, each exponent grown by 0..5, so that the
    // quotient never has a negative exponent.
    NumeriMonomio a;
    // A letter missing from the divisor keeps exponent 0 in the dividend too.
    for (std::size_t i = 0; i < a.esponenti.size(); ++i) {
        if (b.esponenti[i] != 0) {
            a.esponenti[i] = b.esponenti[i] + U(sorgente, 6);
        }
    }
    // The dividend is built from the quotient, so the division is exact: divisor -4, q = 3 and s =
    // -1 give the dividend 12, and 12 : -4 = -3. Drawing q and s in separate statements fixes the
    // order in which they use the random source.
    const int q = U(sorgente, 6) + 1;
    const int s = Segno(sorgente);
    a.coefficiente = s * q * b.coefficiente;
    n.monomi = {a, b};
}

void RamoDivisione(const NumeriMonomi& n, TabelleMonomi& t, DomandaMonomi& d) {
    const MonomioVet a = MonomioDeiNumeri(n.monomi[0]);
    const MonomioVet b = MonomioDeiNumeri(n.monomi[1]);
    CopiaInPosto(t, 2, b);
    CopiaInPosto(t, 1, a);
    Coeff(t, 3) = 0;
    Coeff(t, 4) = 0;
    ParentesiDomanda(d, 1, 4);
    d.operatori[1] = QStringLiteral(":");

    MonomioVet r;
    Mon_Divisione_DueMonomi(a, b, r);
    CopiaTramiteTabella(t, 5, r);
    d.monomiRisposta = 1;
    d.lettereRisposta = 3;
}

void RamoProdotto(const NumeriMonomi& n, TabelleMonomi& t, DomandaMonomi& d,
                  const QString& segnoPer) {
    const MonomioVet a = MonomioDeiNumeri(n.monomi[0]);
    const MonomioVet b = MonomioDeiNumeri(n.monomi[1]);
    CopiaInPosto(t, 1, a);
    CopiaInPosto(t, 2, b);
    Coeff(t, 3) = 0;
    Coeff(t, 4) = 0;
    ParentesiDomanda(d, 1, 4);
    d.operatori[1] = segnoPer;

    MonomioVet r;
    Mon_Prodotto_DueMonomi(a, b, r);
    CopiaTramiteTabella(t, 5, r);
    d.monomiRisposta = 1;
    // Two monomials of two letters each can bring up to four different letters into the product,
    // hence one more than for the quotient.
    d.lettereRisposta = 4;
}

// The least common multiple or the greatest common divisor of two monomials of three
// letters. The pair is drawn again, whole, until its coefficients suit the question
// (CoefficientiAdatti).
void EstraiMinimoOMassimo(SorgenteCasuale& sorgente, NumeriMonomi& n, bool minimo) {
    NumeriMonomio a;
    NumeriMonomio b;
    do {
        a = Estratto(sorgente, 3);
        b = Estratto(sorgente, 3);
    } while (!CoefficientiAdatti(minimo ? SottotipoMonomi::McmMonomi : SottotipoMonomi::McdMonomi,
                                 a.coefficiente, b.coefficiente));
    n.monomi = {a, b};
}

void RamoMinimoOMassimo(const NumeriMonomi& n, TabelleMonomi& t, DomandaMonomi& d, bool minimo) {
    const MonomioVet a = MonomioDeiNumeri(n.monomi[0]);
    const MonomioVet b = MonomioDeiNumeri(n.monomi[1]);
    CopiaInPosto(t, 1, a);
    CopiaInPosto(t, 2, b);
    Coeff(t, 3) = 0;
    Coeff(t, 4) = 0;
    d.operatori[1] = QStringLiteral(",");
    MonomioVet r;
    if (minimo) {
        d.testoDomanda = QStringLiteral("Calcolare il m.c.m. dei monomi indicati:");
        Mon_Minimo_Com_multiplo_DueMonomi(a, b, r);
    } else {
        d.testoDomanda = QStringLiteral("Calcolare il M.C.D. dei monomi indicati:");
        Mon_Massimo_Com_divisore_DueMonomi(a, b, r);
    }
    CopiaInPosto(t, 5, r);
    d.monomiRisposta = 1;
    d.lettereRisposta = 4;
}

}  // namespace

// A place showing "+" and "0" is not a term, so a null answer counts zero terms even after
// MostraMonomi has written its zero.
bool PostoMonomio::Termine() const {
    return !segno.isEmpty() && !coefficiente.isEmpty() && coefficiente != QLatin1String("0");
}

int SoluzioneMonomi::NumeroTermini() const {
    int n = 0;
    for (const PostoMonomio& posto : posti) {
        n += posto.Termine() ? 1 : 0;
    }
    return n;
}

// Overwrites just the coefficient and as many letter cells as the place has. The coefficient is
// taken as an integer.
void CopiaInPosto(TabelleMonomi& tabelle, int posto, const MonomioVet& monomio) {
    Coeff(tabelle, posto) = monomio.Coefficiente().Intero();
    for (int j = 1; j <= LettereDelPosto(posto); ++j) {
        Lettera(tabelle, posto, j) = monomio.Lettera(j);
        Esp(tabelle, posto, j) = static_cast<std::int16_t>(monomio.Esponente(j));
    }
}

// Each place is cleared before it is filled, so nothing survives from an earlier question. A
// coefficient of -6 with a to the 2nd and y to the 1st becomes sign "-", coefficient "6", a with
// "2" and y with an empty exponent.
void MostraMonomi(const TabelleMonomi& tabelle, DomandaMonomi& domanda) {
    for (int k = 1; k <= 8; ++k) {
        PostoMonomio& posto = domanda.Posto(k);
        posto = PostoMonomio();
        const std::int32_t c = tabelle.CoeffMon[Indice(k)];
        if (c != 0) {
            posto.segno = c < 0 ? QStringLiteral("-") : QStringLiteral("+");
            // Widening before taking the absolute value keeps the lowest 32-bit value from
            // overflowing.
            posto.coefficiente = QString::number(std::abs(static_cast<qint64>(c)));
        } else if (k >= SoluzioneMonomi::PrimoPosto) {
            // A solution place without a term shows nothing: the letters of two terms
            // that cancel out would read as a term of the answer.
            continue;
        }
        for (int j = 1; j <= LettereDelPosto(k); ++j) {
            const QString& lettera = tabelle.LetteraMon[Indice(10 * k + j)];
            if (!lettera.isEmpty()) {
                const std::int16_t e = tabelle.EspMon[Indice(10 * k + j)];
                posto.lettere[Indice(j)] = lettera;
                posto.esponenti[Indice(j)] = e == 1 ? QString() : QString::number(e);
            }
        }
    }
    SoluzioneMonomi& soluzione = domanda.soluzione;
    // When no term is left the answer is written as +0, so the solution is not blank.
    if (soluzione.NumeroTermini() == 0) {
        PostoMonomio& primo = soluzione.Posto(SoluzioneMonomi::PrimoPosto);
        primo.segno = QStringLiteral("+");
        primo.coefficiente = QStringLiteral("0");
    }
}

// Steps 6 and 7 of every question: four base coefficients -11..-1 and 1..11, drawn
// with their sign until the value lands in range, and four base exponents 2..5.
void ValoriDiBase(SorgenteCasuale& sorgente, std::array<int, 4>& coefficienti,
                  std::array<int, 4>& esponenti) {
    for (int& coefficiente : coefficienti) {
        int c = 0;
        int s = 0;
        do {
            // Values run from 0 to 14, and 0, 12, 13 and 14 are thrown back. The sign is drawn on
            // every attempt, so a rejected value uses up a sign as well.
            c = U(sorgente, 15);
            s = Segno(sorgente);
        } while (c < 1 || c > 11);
        coefficiente = s * c;
    }
    for (int& esponente : esponenti) {
        esponente = U(sorgente, 4) + 2;
    }
}

// An arrangement outside 1..5 also gives 0, which looks like a true null sum; SommaNullaCorretta
// is false for it, so testing both together avoids a needless correction.
std::int32_t SommaDelPosto5(int disposizione, const std::array<int, 4>& coefficienti) {
    if (disposizione < 1 || disposizione > 5) {
        return 0;
    }
    return SommaDi(coefficienti, Disposizioni[disposizione - 1].in5);
}

bool SommaNullaCorretta(int disposizione) {
    return disposizione >= 1 && disposizione <= 5 && Disposizioni[disposizione - 1].correggi;
}

// Any sub-kind other than McmMonomi is judged by the greatest common divisor. 12 and 18 suit both
// questions, with multiple 36 and divisor 6; 4 and 9 fail the second, their divisor being 1. A
// calculation without a result counts as unsuitable, so the pair is drawn again.
bool CoefficientiAdatti(std::int16_t TipoMonomio, int primo, int secondo) {
    if (TipoMonomio == SottotipoMonomi::McmMonomi) {
        const auto m = MinimoComuneMultiploNumeri(primo, secondo, 0, 0, 0, 0);
        return m && *m < 200;
    }
    const auto m = MassimoComunDivisoreNumeri(primo, secondo, 0, 0, 0, 0);
    return m && *m > 1;
}

// Does not store the sub-kind in n, while RamoMonomi chooses its branch from n.TipoMonomio; the
// caller has to set it. False means that nothing was drawn here and n is unchanged, as for the
// cube.
bool EstraiMonomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio, NumeriMonomi& n) {
    using namespace SottotipoMonomi;
    switch (TipoMonomio) {
        case Somma:
            EstraiSomma(sorgente, n);
            return true;
        case GradoRelativo:
        case GradoAssoluto:
            EstraiGrado(sorgente, n, TipoMonomio == GradoRelativo);
            return true;
        case Potenza:
            EstraiPotenza(sorgente, n);
            return true;
        case Divisione:
            EstraiDivisione(sorgente, n);
            return true;
        case Prodotto:
            n.monomi = {Estratto(sorgente, 2)};
            n.monomi.push_back(Estratto(sorgente, 2));
            return true;
        case McmMonomi:
        case McdMonomi:
            EstraiMinimoOMassimo(sorgente, n, TipoMonomio == McmMonomi);
            return true;
        default:
            return false;
    }
}

// Handles the same sub-kinds as EstraiMonomi, and the two switches must stay in step: a branch
// reads the monomials, letter or power that its drawing function stored. On false, t and d are
// untouched.
bool RamoMonomi(const NumeriMonomi& n, TabelleMonomi& t, DomandaMonomi& d,
                const QString& segnoPer) {
    using namespace SottotipoMonomi;
    switch (n.TipoMonomio) {
        case Somma:
            RamoSomma(n, t, d);
            return true;
        case GradoRelativo:
        case GradoAssoluto:
            RamoGrado(n, t, d, n.TipoMonomio == GradoRelativo);
            return true;
        case Potenza:
            RamoPotenza(n, t, d);
            return true;
        case Divisione:
            RamoDivisione(n, t, d);
            return true;
        case Prodotto:
            RamoProdotto(n, t, d, segnoPer);
            return true;
        case McmMonomi:
        case McdMonomi:
            RamoMinimoOMassimo(n, t, d, n.TipoMonomio == McmMonomi);
            return true;
        default:
            return false;
    }
}

namespace {

// Each sub-kind's name for the cups, with its blanks, and its instruction.
struct TestiSottotipo {
    const char* nome;
    const char* istruzione;
};

TestiSottotipo TestiDelSottotipo(std::int16_t TipoMonomio) {
    using namespace SottotipoMonomi;
    // The position in the table is the sub-kind number, so the order of the rows matters. Row 0
    // holds the empty texts returned for a number out of range.
    static const TestiSottotipo testi[] = {
        {"", ""},
        {"Somma di monomi",
         "Scrivi la somma ridotta: per ogni monomio segno, coefficiente, lettere ed esponenti"},
        {"Prodotto di polinomi",
         "Scrivi il prodotto ridotto: per ogni monomio segno, coefficiente, lettere ed esponenti"},
        {"Grado relativo di un monomio", "Scrivi il grado: solo il numero"},
        {"Grado assoluto di un monomio", "Scrivi il grado: solo il numero"},
        {"Elevamento a potenza di un monomio",
         "Scrivi la potenza del monomio: segno, coefficiente, lettere ed esponenti"},
        {" prodotti notevoli ",
         "Scrivi il prodotto ridotto: per ogni monomio segno, coefficiente, lettere ed esponenti"},
        {" divisioni di due monomi ",
         "Scrivi il quoziente: segno, coefficiente, lettere ed esponenti"},
        {" prodotti di due monomi ",
         "Scrivi il prodotto: segno, coefficiente, lettere ed esponenti"},
        {" quadrato di un binomio ",
         "Scrivi il quadrato ridotto: per ogni monomio segno, coefficiente, lettere ed esponenti"},
        {"minimo comune multiplo di monomi ",
         "Scrivi il m.c.m.: segno, coefficiente, lettere ed esponenti"},
        {"massimo comune divisore di monomi ",
         "Scrivi il M.C.D.: segno, coefficiente, lettere ed esponenti"},
        {"cubo di un binomio ",
         "Scrivi il cubo ridotto: per ogni monomio segno, coefficiente, lettere ed esponenti"},
    };
    if (TipoMonomio < Somma || TipoMonomio > Cubo) {
        return testi[0];
    }
    return testi[TipoMonomio];
}

}  // namespace

QString IstruzioneMonomi(std::int16_t TipoMonomio) {
    return QString::fromUtf8(TestiDelSottotipo(TipoMonomio).istruzione);
}

QString NomeSottotipoMonomi(std::int16_t TipoMonomio) {
    return QString::fromUtf8(TestiDelSottotipo(TipoMonomio).nome);
}

// The name goes in with its own blanks: the sum gives " esercizi su Somma di monomi senza
// commettere errori."
QString FineComplimentoMonomi(std::int16_t TipoMonomio) {
    return QStringLiteral(" esercizi su ") + NomeSottotipoMonomi(TipoMonomio) +
           QStringLiteral(" senza commettere errori.");
}

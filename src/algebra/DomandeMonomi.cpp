/*
 * Makes monomial and polynomial questions, writes them out as text and checks their answers. A
 * question starts as a NumeriMonomi, either drawn from a random source or read from JSON and held
 * to the ranges of a draw; both ways meet in DomandaDaiNumeri, which takes no random source, so
 * the same numbers and sign go through the same steps. The finished DomandaMonomi then feeds the
 * text builders, which write one row for the screen and one in rich text for paper. Answers travel
 * as the fields of a GrigliaMonomi, both when the right one is produced and when a given one is
 * checked. ServiziMonomi is the table through which the RegistroMonomi functions are offered.
 */
#include "algebra/DomandeMonomi.h"

#include <QJsonArray>
#include <cstdlib>

#include "algebra/LetturaMonomi.h"
#include "algebra/Polinomi.h"
#include "algebra/SoluzioneDomandaMonomi.h"
#include "algebra/VerificaMonomi.h"
#include "toolkit/Casuale.h"

using namespace SottotipoMonomi;

// Drawing and building are kept apart so that numbers read back from JSON can take the second step
// alone. The multiplication sign plays no part in the draw.
DomandaMonomi CreaProblemiMonomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio,
                                 const QString& segnoPer) {
    return DomandaDaiNumeri(EstraiNumeriMonomi(sorgente, TipoMonomio), segnoPer);
}

// Draws only the numbers of a question. A kind outside Somma..Cubo takes nothing from the source
// and comes back with just its TipoMonomio set, which DomandaDaiNumeri then turns into a question
// without terms.
NumeriMonomi EstraiNumeriMonomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio) {
    NumeriMonomi numeri;
    numeri.TipoMonomio = TipoMonomio;
    if (TipoMonomio < Somma || TipoMonomio > Cubo) {
        return numeri;
    }
    // This draw comes first for each valid kind, even where its values are cleared below. Skipping
    // it for some kinds would change which numbers the later draws get from the same state of the
    // source.
    ValoriDiBase(sorgente, numeri.coefficienti, numeri.esponenti);
    // A false result means that the kind is not one of the monomial ones, and the polynomial draw
    // takes over. DomandaDaiNumeri splits the kinds in the same way, so a new kind needs a branch
    // on both sides.
    if (!EstraiMonomi(sorgente, TipoMonomio, numeri)) {
        EstraiPolinomi(sorgente, TipoMonomio, numeri);
    }
    // Every question draws the base values; only the sum shows them.
    if (TipoMonomio != Somma) {
        numeri.coefficienti = {};
        numeri.esponenti = {};
    }
    return numeri;
}

// Fills the working tables from the numbers, lets one of the two branches work the question out,
// and has MostraMonomi carry the tables into the question. The numbers are stored in the question
// too, since RegistroMonomi::Numeri writes them out from there.
DomandaMonomi DomandaDaiNumeri(const NumeriMonomi& numeri, const QString& segnoPer) {
    DomandaMonomi d;
    d.TipoMonomio = numeri.TipoMonomio;
    d.istruzione = IstruzioneMonomi(numeri.TipoMonomio);
    d.numeri = numeri;
    if (numeri.TipoMonomio < Somma || numeri.TipoMonomio > Cubo) {
        return d;
    }
    TabelleMonomi t;
    // The tables count from 1 and the arrays from 0: coefficienti[0] goes to CoeffMon[1]. For
    // kinds other than the sum these values are zeros, both after a draw and after a reading.
    for (std::size_t i = 0; i < numeri.coefficienti.size(); ++i) {
        t.CoeffMon[i + 1] = numeri.coefficienti[i];
        t.EspMon[i + 1] = static_cast<std::int16_t>(numeri.esponenti[i]);
    }
    if (!RamoMonomi(numeri, t, d, segnoPer)) {
        RamoPolinomi(numeri, t, d, segnoPer);
    }
    MostraMonomi(t, d);
    return d;
}

namespace {

// The multiplication sign the program writes between two factors (the run's SegnoPer).
const QString SegnoPer = QStringLiteral("x");

// How many monomials a sub-kind draws, and with how many letters each; the quotient's
// dividend is not drawn but made from its divisor.
struct FormaNumeri {
    int monomi = 0;
    int lettere = 0;
};

// These counts set the exact length of the lists LeggiMonomi accepts and the number of letters
// each drawn monomial must have. The sum does not pass through here, as LeggiSomma reads it; the
// kinds not named take two monomials of two letters.
FormaNumeri FormaDel(int sottotipo) {
    switch (sottotipo) {
        case GradoRelativo:
        case GradoAssoluto:
        case Potenza:
            return {1, 3};
        case Divisione:
        case McmMonomi:
        case McdMonomi:
            return {2, 3};
        case ProdottoPolinomi:
            return {4, 2};
        default:
            return {2, 2};
    }
}

QByteArray ChiaveLettera(int i) {
    return LetteraAlfabeto(i).toLatin1();
}

template <std::size_t N>
QJsonArray Elenco(const std::array<int, N>& numeri) {
    QJsonArray elenco;
    for (const int numero : numeri) {
        elenco.append(numero);
    }
    return elenco;
}

// A monomial as Mon_Genera_MonomioVet draws it: a coefficient -massimo..massimo other
// than 0, and as many letters as asked, each with an exponent 1..5.
void EsigiEstratto(LettoreNumeri& lettore, const NumeriMonomio& m, int indice, int lettere,
                   int massimo) {
    // The message has %3 twice, and QString::arg replaces both with the one value: a limit of 10
    // reads "−10…10".
    lettore.Esigi(m.coefficiente != 0 && std::abs(m.coefficiente) <= massimo,
                  QStringLiteral("il coefficiente del monomio %1 vale %2, fuori da −%3…%3 senza 0")
                      .arg(indice)
                      .arg(m.coefficiente)
                      .arg(massimo));
    // Only the upper end is tested, because an exponent of 0 stands for a letter the monomial does
    // not have, and the reader has already refused negative ones. The letter count below then
    // tells whether enough letters are present.
    for (const int e : m.esponenti) {
        lettore.Esigi(
            e <= 5,
            QStringLiteral("un esponente del monomio %1 vale %2, fuori da 1…5").arg(indice).arg(e));
    }
    lettore.Esigi(m.NumeroLettere() == lettere,
                  QStringLiteral("il monomio %1 ha %2 lettere, non %3")
                      .arg(indice)
                      .arg(m.NumeroLettere())
                      .arg(lettere));
}

// The dividend has the divisor's letters, each exponent 0..5 above the divisor's, and the
// divisor's coefficient times -6..6 other than 0.
void EsigiDividendo(LettoreNumeri& lettore, const NumeriMonomio& dividendo,
                    const NumeriMonomio& divisore) {
    // With a divisor of 4 and exponent 2 on a letter, a dividend of −24 and exponent 5 passes: the
    // exponent rises by 3 and the quotient is −6. A letter missing from the divisor must be
    // missing from the dividend as well.
    for (std::size_t i = 0; i < dividendo.esponenti.size(); ++i) {
        const int esponenteDivisore = divisore.esponenti[i];
        const int aumento = dividendo.esponenti[i] - esponenteDivisore;
        if (esponenteDivisore == 0) {
            lettore.Esigi(aumento == 0, QStringLiteral("il dividendo ha una lettera che il "
                                                       "divisore non ha"));
        } else {
            lettore.Esigi(aumento >= 0 && aumento <= 5,
                          QStringLiteral("un esponente del dividendo supera quello del divisore "
                                         "di %1, non di 0…5")
                              .arg(aumento));
        }
    }
    // The division and the remainder below are undefined for a divisor of 0.
    if (divisore.coefficiente == 0) {
        return;
    }
    const int quoziente = dividendo.coefficiente / divisore.coefficiente;
    // A dividend of 0 leaves no remainder, so it takes the separate test on the quotient to refuse
    // it.
    lettore.Esigi(dividendo.coefficiente % divisore.coefficiente == 0 && quoziente != 0 &&
                      std::abs(quoziente) <= 6,
                  QStringLiteral("il coefficiente del dividendo non è quello del divisore per "
                                 "un numero da −6 a 6 senza 0"));
}

// Reads the sum in two passes: the reader first checks the length and the wide range of each list,
// then the tighter rules are applied to the copied values. The wide range reaches 12 only for the
// sake of the first coefficient; the other three must stay within 11.
void LeggiSomma(LettoreNumeri& lettore, NumeriMonomi& n) {
    n.disposizione = lettore.Intero("disposizione", 1, 5);
    const QList<int> coefficienti = lettore.Interi("coeff", 4, 4, -12, 12);
    const QList<int> esponenti = lettore.Interi("esp", 4, 4, 2, 5);
    // The lists are indexed up to 3 below, so they are used only once the reader has accepted
    // them.
    if (!lettore.Valido()) {
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        n.coefficienti[i] = coefficienti[static_cast<qsizetype>(i)];
        n.esponenti[i] = esponenti[static_cast<qsizetype>(i)];
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const int c = n.coefficienti[i];
        lettore.Esigi(c != 0 && (i == 0 || std::abs(c) <= 11),
                      QStringLiteral("il coefficiente %1 vale %2, fuori da −11…11 senza 0")
                          .arg(i + 1)
                          .arg(c));
    }
    const std::int32_t somma = SommaDelPosto5(n.disposizione, n.coefficienti);
    const int c1 = n.coefficienti[0];
    // In the layouts where a null sum is corrected, a first coefficient of 12 is accepted only if
    // the sum is 1, and −12 only if it is −1: the mark left by a step of one away from 0. With 12
    // and a sum of 4 the numbers are refused, since no draw gives them.
    if (SommaNullaCorretta(n.disposizione)) {
        lettore.Esigi(somma != 0, QStringLiteral("la somma del primo termine è 0"));
        // Only C1 moved away from a sum of 0 goes beyond 11.
        lettore.Esigi(std::abs(c1) <= 11 || somma == (c1 < 0 ? -1 : 1),
                      QStringLiteral("il coefficiente 1 vale %1 senza una somma nulla da "
                                     "correggere")
                          .arg(c1));
    } else {
        lettore.Esigi(std::abs(c1) <= 11,
                      QStringLiteral("il coefficiente 1 vale %1, fuori da −11…11 senza 0").arg(c1));
    }
}

// Reads every kind but the sum. The checks go from wide to narrow, and each stage stops at the
// first invalid reading because the next one relies on it: first list lengths and outer ranges,
// then each monomial by itself, then the rules that tie the numbers of a kind together.
void LeggiMonomi(LettoreNumeri& lettore, NumeriMonomi& n) {
    const int sottotipo = n.TipoMonomio;
    const FormaNumeri forma = FormaDel(sottotipo);
    // Wide enough for the quotient's dividend; each monomial is held to its own range below.
    const QList<int> coefficienti = lettore.Interi("coeff", forma.monomi, forma.monomi, -60, 60);
    // One list for each letter, holding that letter's exponent in each monomial. The limit of 10
    // is a divisor's 5 plus the rise of 5 a dividend may have, just as 60 above is 10 times 6.
    std::array<QList<int>, LettereAlfabeto> esponenti;
    for (int i = 1; i <= LettereAlfabeto; ++i) {
        // The key is a temporary array that lives until the end of this call, so its pointer must
        // not be kept for later.
        esponenti[static_cast<std::size_t>(i - 1)] =
            lettore.Interi(ChiaveLettera(i).constData(), forma.monomi, forma.monomi, 0, 10);
    }
    if (sottotipo == GradoRelativo) {
        n.lettera = lettore.Intero("lettera", 1, 3);
    }
    if (sottotipo == Potenza) {
        n.potenza = lettore.Intero("n", 1, 5);
    }
    if (!lettore.Valido()) {
        return;
    }
    // Turns the lists by letter back into monomials. With coefficients 3, −5 and exponents 2, 1
    // for the first letter, the first monomial gets 3 and exponent 2, the second −5 and exponent
    // 1.
    for (qsizetype j = 0; j < forma.monomi; ++j) {
        NumeriMonomio m;
        m.coefficiente = coefficienti[j];
        for (std::size_t i = 0; i < m.esponenti.size(); ++i) {
            m.esponenti[i] = esponenti[i][j];
        }
        n.monomi.push_back(m);
    }
    for (std::size_t j = 0; j < n.monomi.size(); ++j) {
        // The dividend comes first and may go beyond the limits of a drawn monomial;
        // EsigiDividendo checks it later against the divisor, which does go through this loop.
        if (sottotipo == Divisione && j == 0) {
            continue;
        }
        EsigiEstratto(lettore, n.monomi[j], static_cast<int>(j) + 1, forma.lettere,
                      sottotipo == Potenza ? 9 : 10);
    }
    // The checks by kind need sound monomials: the divisor must not be 0, and the base of a power
    // must be at most 9 for the product below to stay small.
    if (!lettore.Valido()) {
        return;
    }
    switch (sottotipo) {
        case Divisione:
            EsigiDividendo(lettore, n.monomi[0], n.monomi[1]);
            break;
        case Potenza: {
            int potenza = 1;
            // The base is at most 9 and the exponent at most 5, so the product reaches 59049 at
            // the most and fits an int. As examples, 9 to the third gives 729 and passes, while 4
            // to the fifth gives 1024 and is refused.
            for (int i = 0; i < n.potenza; ++i) {
                potenza *= std::abs(n.monomi[0].coefficiente);
            }
            lettore.Esigi(potenza < 999,
                          QStringLiteral("la potenza del coefficiente, %1 alla %2, fa %3: non è "
                                         "sotto 999")
                              .arg(std::abs(n.monomi[0].coefficiente))
                              .arg(n.potenza)
                              .arg(potenza));
            break;
        }
        case McmMonomi:
        case McdMonomi:
            lettore.Esigi(CoefficientiAdatti(n.TipoMonomio, n.monomi[0].coefficiente,
                                             n.monomi[1].coefficiente),
                          sottotipo == McmMonomi
                              ? QStringLiteral("il m.c.m. dei coefficienti non è sotto 200")
                              : QStringLiteral("il M.C.D. dei coefficienti non è sopra 1"));
            break;
        default:
            break;
    }
}

// The question and the answer written outside the panel: on screen with the panel's
// signs and raised digits, on paper in Qt rich text as a book writes them.
enum class Foglio { Schermo, Carta };

// The true minus sign for paper. The places of a question hold the plain hyphen as their sign, and
// TermineCarta swaps it for this one.
const QString Meno = QStringLiteral("\u2212");

// Replaces each digit 0 to 9 with its superscript character, taking the distance from '0' as the
// index into the table; other characters pass unchanged. The table is needed because the Unicode
// superscripts are not contiguous: 1, 2 and 3 lie apart from the rest.
QString CifreAlte(const QString& cifre) {
    static const char16_t* const alte =
        u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
    QString testo;
    for (const QChar c : cifre) {
        testo +=
            c >= QLatin1Char('0') && c <= QLatin1Char('9') ? QChar(alte[c.unicode() - u'0']) : c;
    }
    return testo;
}

// An empty exponent gives an empty text on both sheets, so that paper gets no empty raised
// element.
QString Esponente(const QString& esponente, Foglio foglio) {
    if (esponente.isEmpty()) {
        return {};
    }
    return foglio == Foglio::Schermo
               ? CifreAlte(esponente)
               : QStringLiteral("<sup>") + esponente.toHtmlEscaped() + QStringLiteral("</sup>");
}

// Index 0 is skipped because letters are numbered from 1 in a place. An exponent whose letter is
// empty is left out with it.
QString Lettere(const PostoMonomio& posto, Foglio foglio) {
    QString testo;
    for (std::size_t j = 1; j < posto.lettere.size(); ++j) {
        if (!posto.lettere[j].isEmpty()) {
            testo +=
                (foglio == Foglio::Carta ? posto.lettere[j].toHtmlEscaped() : posto.lettere[j]) +
                Esponente(posto.esponenti[j], foglio);
        }
    }
    return testo;
}

// A coefficient alone does not count: a place is written only if it has a sign or a letter. Either
// sheet would do for the test, as both leave the same places empty.
bool Scritto(const PostoMonomio& posto) {
    return !posto.segno.isEmpty() || !Lettere(posto, Foglio::Schermo).isEmpty();
}

// A term on paper: no coefficient 1 before letters; its sign as the start of an expression
// ("−", and nothing for "+") or between two terms.
QString TermineCarta(const PostoMonomio& posto, bool primo) {
    // Any sign other than the hyphen counts as plus, an empty one included.
    const bool meno = posto.segno == QLatin1String("-");
    QString testo;
    if (primo) {
        testo = meno ? Meno : QString();
    } else {
        testo = meno ? QStringLiteral(" ") + Meno + QStringLiteral(" ") : QStringLiteral(" + ");
    }
    const QString lettere = Lettere(posto, Foglio::Carta);
    // A 1 without letters has to stay, or the term would vanish: "+", "1" and the letter a give "
    // + a" after another term, while "+" and "1" alone give " + 1".
    if (posto.coefficiente != QLatin1String("1") || lettere.isEmpty()) {
        testo += posto.coefficiente.toHtmlEscaped();
    }
    return testo + lettere;
}

// The comma and the colon look the same on both sheets. Any other operator keeps its own sign on
// screen but becomes the raised dot on paper, so an operator that is not a product would need a
// case of its own here.
QString Operatore(const QString& operatore, Foglio foglio) {
    if (operatore == QLatin1String(",")) {
        return QStringLiteral(", ");
    }
    if (operatore == QLatin1String(":")) {
        return QStringLiteral(" : ");
    }
    return foglio == Foglio::Schermo ? QStringLiteral(" ") + operatore + QStringLiteral(" ")
                                     : QStringLiteral(" \u00b7 ");
}

// The question row as the panel lays it out: brackets, terms, operators, the powers of the
// brackets.
QString RigaDomanda(const DomandaMonomi& d, Foglio foglio) {
    QString riga;
    // On paper, whether a term starts an expression; on screen, whether one stands before.
    bool inizio = true;
    for (int k = 1; k <= DomandaMonomi::PostiDomanda; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Brackets are stored in pairs, the opening one of place i at 2i − 1 and the closing one
        // at 2i: place 2 has 3 and 4. The operator with index i stands between place i and the
        // next.
        if (d.parentesi[2 * i - 1]) {
            riga += QLatin1Char('(');
            inizio = true;
        }
        const PostoMonomio& posto = d.Posto(k);
        if (Scritto(posto)) {
            if (foglio == Foglio::Carta) {
                riga += TermineCarta(posto, inizio);
            } else {
                // The screen keeps what paper drops: "+", "1" and the letter a with exponent 2
                // read "+1a²" here, but just a with its raised 2 at the start of an expression on
                // paper.
                riga += (inizio ? QString() : QStringLiteral(" ")) + posto.segno +
                        posto.coefficiente + Lettere(posto, foglio);
            }
            inizio = false;
        }
        if (d.parentesi[2 * i]) {
            riga += QLatin1Char(')');
            // The power belongs to the place where the bracket closes, and only the first two
            // places have one; for the others the empty text writes nothing.
            riga += Esponente(k == 1   ? d.esponenteParentesi1
                              : k == 2 ? d.esponenteParentesi2
                                       : QString(),
                              foglio);
        }
        if (k < DomandaMonomi::PostiDomanda && !d.operatori[i].isEmpty()) {
            riga += Operatore(d.operatori[i], foglio);
            // A term after an operator starts a new expression, so on paper it loses its plus
            // sign, as it does after an opening bracket.
            inizio = true;
        }
    }
    return riga;
}

// The solution row: every place that shows a term, or the 0 of a solution without one.
QString RigaSoluzione(const SoluzioneMonomi& soluzione, Foglio foglio) {
    QString riga;
    for (const PostoMonomio& posto : soluzione.posti) {
        // Here the sign alone tells whether a place is in use. The places may have gaps, so the
        // first term is recognised by the row still being empty and not by its index.
        if (posto.segno.isEmpty()) {
            continue;
        }
        if (foglio == Foglio::Carta) {
            riga += TermineCarta(posto, riga.isEmpty());
        } else {
            riga += (riga.isEmpty() ? QString() : QStringLiteral(" ")) + posto.segno +
                    posto.coefficiente + Lettere(posto, foglio);
        }
    }
    return riga;
}

}  // namespace

DomandaMonomi RegistroMonomi::Estrai(int sottotipo, SorgenteCasuale& casuale) {
    return CreaProblemiMonomi(casuale, static_cast<std::int16_t>(sottotipo), SegnoPer);
}

// Writes the same keys that LeggiSomma and LeggiMonomi ask for, so a key or a layout changed here
// must be changed there as well, or saved numbers can no longer be read.
QJsonObject RegistroMonomi::Numeri(const DomandaMonomi& domanda) {
    const NumeriMonomi& n = domanda.numeri;
    QJsonObject numeri;
    if (n.TipoMonomio == Somma) {
        numeri[QStringLiteral("disposizione")] = n.disposizione;
        numeri[QStringLiteral("coeff")] = Elenco(n.coefficienti);
        numeri[QStringLiteral("esp")] = Elenco(n.esponenti);
        return numeri;
    }
    QJsonArray coefficienti;
    std::array<QJsonArray, LettereAlfabeto> esponenti;
    // Exponents are stored by letter and not by monomial: each letter's list gets one entry per
    // monomial, zeros included, which keeps all the lists as long as the coefficients.
    for (const NumeriMonomio& m : n.monomi) {
        coefficienti.append(m.coefficiente);
        for (std::size_t i = 0; i < esponenti.size(); ++i) {
            esponenti[i].append(m.esponenti[i]);
        }
    }
    numeri[QStringLiteral("coeff")] = coefficienti;
    for (int i = 1; i <= LettereAlfabeto; ++i) {
        numeri[LetteraAlfabeto(i)] = esponenti[static_cast<std::size_t>(i - 1)];
    }
    if (n.TipoMonomio == GradoRelativo) {
        numeri[QStringLiteral("lettera")] = n.lettera;
    }
    if (n.TipoMonomio == Potenza) {
        numeri[QStringLiteral("n")] = n.potenza;
    }
    return numeri;
}

DomandaMonomi RegistroMonomi::Leggi(int sottotipo, LettoreNumeri& lettore) {
    if (sottotipo < Somma || sottotipo > Cubo) {
        return {};
    }
    NumeriMonomi numeri;
    numeri.TipoMonomio = static_cast<std::int16_t>(sottotipo);
    if (sottotipo == Somma) {
        LeggiSomma(lettore, numeri);
    } else {
        LeggiMonomi(lettore, numeri);
    }
    // Nothing is built from refused numbers: the branches get only values that a draw could have
    // given, and the caller receives an empty question.
    if (!lettore.Valido()) {
        return {};
    }
    return DomandaDaiNumeri(numeri, SegnoPer);
}

TestoMatematico RegistroMonomi::TestoDomanda(const DomandaMonomi& domanda) {
    QString schermo = RigaDomanda(domanda, Foglio::Schermo);
    QString carta = RigaDomanda(domanda, Foglio::Carta);
    if (!domanda.testoDomanda.isEmpty()) {
        schermo += QLatin1Char('\n') + domanda.testoDomanda;
        // Rich text needs its own line break and escaped characters; simplified() also turns any
        // line breaks inside the text into single spaces.
        carta += QStringLiteral("<br>") + domanda.testoDomanda.simplified().toHtmlEscaped();
    }
    return {schermo, carta, LetturaMonomi(domanda)};
}

TestoMatematico RegistroMonomi::TestoRisposta(const DomandaMonomi& domanda) {
    const QString lettura = LetturaRisultatoMonomi(domanda);
    // A degree is a number, not a term: the panel shows it without its sign.
    if (domanda.domandaGrado) {
        const QString& grado = domanda.soluzione.posti[0].coefficiente;
        return {grado, grado, lettura};
    }
    return {RigaSoluzione(domanda.soluzione, Foglio::Schermo),
            RigaSoluzione(domanda.soluzione, Foglio::Carta), lettura};
}

// Fills a grid as a right answer would and returns its fields. Since the result has the form of an
// ordinary answer, it can be handed to Verifica like any other.
RispostaAlunno RegistroMonomi::Giusta(const DomandaMonomi& domanda) {
    GrigliaMonomi griglia;
    if (domanda.domandaGrado) {
        // A degree sits in the last monomial of the grid, with a plus sign. CartaDellaGriglia
        // reads it from the same cell, so the two must move together.
        griglia.Testo(CasellaSegno(MonomiGriglia)) = QStringLiteral("+");
        griglia.Testo(CasellaCoefficiente(MonomiGriglia)) = domanda.soluzione.posti[0].coefficiente;
    } else {
        int j = 0;
        for (const PostoMonomio& posto : domanda.soluzione.posti) {
            // Empty places are passed over and the terms packed from the first monomial of the
            // grid: terms in places 1 and 3 of the solution end up in monomials 1 and 2. The limit
            // keeps j within the grid.
            if (posto.segno.isEmpty() || j == MonomiGriglia) {
                continue;
            }
            ++j;
            griglia.Testo(CasellaSegno(j)) = posto.segno;
            griglia.Testo(CasellaCoefficiente(j)) = posto.coefficiente;
            for (int n = 1; n <= LettereGriglia; ++n) {
                griglia.Testo(CasellaLettera(j, n)) = posto.lettere[static_cast<std::size_t>(n)];
                griglia.Testo(CasellaEsponente(j, n)) =
                    posto.esponenti[static_cast<std::size_t>(n)];
            }
        }
    }
    return {CampiDellaGriglia(griglia), {}};
}

Esito RegistroMonomi::Verifica(const DomandaMonomi& domanda, const RispostaAlunno& risposta) {
    // The order matters: the grid is first set up from the question, then the given fields are
    // written over it, and only the combined grid is checked.
    GrigliaMonomi griglia = GrigliaDellaDomanda(domanda);
    ScriviCampi(griglia, risposta.campi);
    return VerificaMonomi(domanda, griglia);
}

Soluzione RegistroMonomi::Svolgimento(const DomandaMonomi& domanda) {
    return SoluzioneDomandaMonomi(domanda);
}

// With constinit the table must be filled by constant initialisation, or the build fails. Code
// that runs during the start-up of other source files can thus already find it complete.
constinit const ServiziTipo ServiziMonomi = RegistroDi<RegistroMonomi>::Servizi();

// Writes the contents of a grid as a row for paper, by copying each monomial into a PostoMonomio
// and reusing TermineCarta. The cells are trimmed first, so a cell holding only blanks counts as
// empty, and the text that reaches the row is escaped.
QString CartaDellaGriglia(const GrigliaMonomi& griglia, bool grado) {
    if (grado) {
        return griglia.Testo(CasellaCoefficiente(MonomiGriglia)).trimmed().toHtmlEscaped();
    }
    QString riga;
    for (int j = 1; j <= MonomiGriglia; ++j) {
        PostoMonomio posto;
        posto.segno = griglia.Testo(CasellaSegno(j)).trimmed();
        posto.coefficiente = griglia.Testo(CasellaCoefficiente(j)).trimmed();
        for (int l = 1; l <= LettereGriglia; ++l) {
            const auto i = static_cast<std::size_t>(l);
            posto.lettere[i] = griglia.Testo(CasellaLettera(j, l)).trimmed();
            posto.esponenti[i] = griglia.Testo(CasellaEsponente(j, l)).trimmed();
        }
        // A monomial with no more than its sign holds no term.
        if (posto.coefficiente.isEmpty() && Lettere(posto, Foglio::Schermo).isEmpty()) {
            continue;
        }
        // The first term written gets the form of a start even if blank monomials come before it:
        // with the first empty and "+", "3", a in the second, the row is "3a" and not " + 3a".
        riga += TermineCarta(posto, riga.isEmpty());
    }
    return riga;
}

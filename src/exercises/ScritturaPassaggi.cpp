/*
 * Builds the phrases of worked solutions as pairs of shown text and spoken words. Small factories
 * make numbers, signs, fractions and powers; operator+= joins them, pasting the shown texts as
 * they are and letting Unisci settle the blanks between the words. The rule functions at the end
 * first classify the signs of the numbers and then put the matching sentence together from the
 * same pieces. Since both halves of a pair grow in step, a new piece must always fill in both.
 */
#include "exercises/ScritturaPassaggi.h"

#include <QStringList>
#include <cstdlib>

#include "toolkit/Lettura.h"

namespace {

const QString Meno = QStringLiteral("\u2212");

// Adds the words of the next piece after those already there: a blank between them,
// none before a punctuation mark. The words of a phrase keep the blanks it is shown
// with until they are joined.
void Unisci(QString& prima, const QString& dopo) {
    // Only the blanks at the ends go; those inside the phrase stay. A piece that is blank or empty
    // adds nothing, not even a separator.
    const QStringView parole = QStringView(dopo).trimmed();
    if (parole.isEmpty()) {
        return;
    }
    // Blanks left at the end of the earlier words are removed first, so that "7 " followed by ","
    // gives "7," and "7 " followed by " e " gives "7 e" with a single blank.
    while (prima.endsWith(QLatin1Char(' '))) {
        prima.chop(1);
    }
    const char16_t c = parole.front().unicode();
    if (!prima.isEmpty() && c != u',' && c != u'.' && c != u':' && c != u';') {
        prima += QLatin1Char(' ');
    }
    prima += parole;
}

// The digits of the magnitude; the words of the number come from the readers.
QString Cifre(std::int64_t numero) {
    // The negation is done on the unsigned value because the lowest 64-bit number has no positive
    // counterpart in the signed type; negating it there would overflow.
    return QString::number(numero < 0 ? -static_cast<std::uint64_t>(numero)
                                      : static_cast<std::uint64_t>(numero));
}

QString SegnoMostrato(int segno) {
    return segno < 0 ? Meno : QStringLiteral("+");
}

QString SegnoLetto(int segno) {
    return LetturaSegno(segno < 0 ? QStringLiteral("-") : QStringLiteral("+"));
}

int SegnoDi(std::int64_t numero) {
    return (numero > 0) - (numero < 0);
}

}  // namespace

Scrittura& Scrittura::operator+=(const Scrittura& altra) {
    testo += altra.testo;
    Unisci(lettura, altra.lettura);
    return *this;
}

// The first operand is taken by value, so the sum grows in a copy and the caller's piece stays as
// it was.
Scrittura operator+(Scrittura prima, const Scrittura& dopo) {
    prima += dopo;
    return prima;
}

Scrittura Scrittura::Frase(const QString& parole) {
    return Frase(parole, parole);
}

Scrittura Scrittura::Frase(const QString& mostrata, const QString& letta) {
    // Text without any of these three characters is passed on untouched, double quotes included,
    // which toHtmlEscaped would turn into an entity. Markup cannot be passed through Frase: its
    // tags would be shown literally.
    const bool marcatura = mostrata.contains(QLatin1Char('<')) ||
                           mostrata.contains(QLatin1Char('>')) ||
                           mostrata.contains(QLatin1Char('&'));
    return {marcatura ? mostrata.toHtmlEscaped() : mostrata, letta};
}

Scrittura Scrittura::Intero(std::int64_t numero) {
    return {(numero < 0 ? Meno : QString()) + Cifre(numero), LetturaNumero(numero)};
}

Scrittura Scrittura::Relativo(std::int64_t numero) {
    if (numero == 0) {
        return Intero(0);
    }
    // The sign comes from Segno and the digits from Cifre, which drops the sign, so −3 gets one
    // minus and not two.
    return Segno(SegnoDi(numero)) + Scrittura{Cifre(numero), Cifre(numero)};
}

Scrittura Scrittura::Frazione(std::int64_t numeratore, std::int64_t denominatore, bool conUno) {
    // The fraction is negative when exactly one of its terms is: −2/3 and 2/−3 are both shown as
    // "−2/3", while −2/−3 is shown as "2/3". A zero numerator never takes a minus.
    const bool negativa = numeratore != 0 && (numeratore < 0) != (denominatore < 0);
    // Only a denominator of exactly 1 is dropped; Intero then writes the sign itself. With −1 the
    // fraction form stays, so 3 over −1 is shown as "−3/1".
    if (denominatore == 1 && !conUno) {
        return Intero(numeratore);
    }
    return {
        (negativa ? Meno : QString()) + Cifre(numeratore) + QLatin1Char('/') + Cifre(denominatore),
        LetturaFrazione(numeratore, denominatore)};
}

Scrittura Scrittura::FrazioneRelativa(std::int64_t numeratore, std::int64_t denominatore,
                                      bool conUno) {
    Scrittura frazione = Frazione(numeratore, denominatore, conUno);
    // Zero takes no sign and a negative fraction already has its minus from Frazione, so only a
    // positive one goes on to receive the "+".
    if (numeratore == 0 || (numeratore < 0) != (denominatore < 0)) {
        return frazione;
    }
    return Segno(1) + frazione;
}

Scrittura Scrittura::Potenza(const Scrittura& base, std::int64_t esponente, bool pausa) {
    const QString e = QString::number(esponente);
    // The tags are added to the base text as it stands, so the base must already be valid rich
    // text. The pause is a comma in the spoken words alone.
    return {base.testo + QStringLiteral("<sup>") + e + QStringLiteral("</sup>"),
            pausa ? base.lettura + QStringLiteral(", elevato alla ") + e
                  : LetturaPotenza(base.lettura, e)};
}

Scrittura Scrittura::TraParentesi(const Scrittura& dentro) {
    return {QLatin1Char('(') + dentro.testo + QLatin1Char(')'), dentro.lettura};
}

Scrittura Scrittura::Punto() {
    return Frase(QStringLiteral("."));
}

Scrittura Scrittura::Uguale() {
    return {QStringLiteral(" = "), QStringLiteral("uguale")};
}

Scrittura Scrittura::Segno(int segno) {
    // Any value that is not negative, 0 included, gives a plus.
    return {SegnoMostrato(segno), SegnoLetto(segno)};
}

Scrittura Scrittura::Operatore(int segno) {
    // Only the shown text needs its blanks here; those between the spoken words are put in when
    // the pieces are joined.
    return {QLatin1Char(' ') + SegnoMostrato(segno) + QLatin1Char(' '), SegnoLetto(segno)};
}

Scrittura Scrittura::Per() {
    return {QStringLiteral(" \u00b7 "), LetturaOperatore(QStringLiteral("\u00b7"))};
}

Scrittura Scrittura::Diviso() {
    return {QStringLiteral(" : "), LetturaOperatore(QStringLiteral(":"))};
}

Scrittura Scrittura::Elenco(const std::vector<Scrittura>& voci) {
    Scrittura elenco;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (i > 0) {
            // The last item is preceded by " e " and the others after the first by a comma: two
            // items give "a e b", three give "a, b e c". A single item gets no separator, and an
            // empty list gives an empty piece.
            elenco +=
                i + 1 == voci.size() ? Frase(QStringLiteral(" e ")) : Frase(QStringLiteral(", "));
        }
        elenco += voci[i];
    }
    return elenco;
}

Scrittura Scrittura::Prodotto(const std::vector<Scrittura>& fattori) {
    Scrittura prodotto;
    for (std::size_t i = 0; i < fattori.size(); ++i) {
        if (i > 0) {
            prodotto += Per();
        }
        prodotto += fattori[i];
    }
    return prodotto;
}

Scrittura Scrittura::SommaAlgebrica(const std::vector<AddendoScritto>& addendi) {
    Scrittura somma;
    for (std::size_t i = 0; i < addendi.size(); ++i) {
        const AddendoScritto& a = addendi[i];
        // The sign stands tight against the first term and has blanks around it before the later
        // ones. The magnitude must come without a sign of its own, or two would be written.
        somma += (i == 0 ? Segno(a.segno) : Operatore(a.segno)) + a.modulo;
    }
    return somma;
}

Scrittura Scrittura::Sigla(bool minimo, const std::vector<std::int64_t>& numeri) {
    QStringList mostrati;
    QStringList letti;
    for (const std::int64_t n : numeri) {
        mostrati.append(Intero(n).testo);
        letti.append(LetturaNumero(n));
    }
    const QString sigla = minimo ? QStringLiteral("m.c.m.") : QStringLiteral("M.C.D.");
    const QString nome = minimo ? QStringLiteral("minimo comune multiplo di ")
                                : QStringLiteral("massimo comun divisore di ");
    return {sigla + QLatin1Char('(') + mostrati.join(QStringLiteral(", ")) + QLatin1Char(')'),
            nome + LetturaElenco(letti)};
}

QString Apice(std::int64_t esponente) {
    // The characters stand in order from 0 to 9, so the value of a digit is its index: 12 becomes
    // "¹²". A table is needed because the code points of the superscript digits are not
    // consecutive.
    static const QString apici =
        QStringLiteral("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079");
    QString testo;
    for (const QChar cifra : QString::number(esponente)) {
        // The only character other than a digit that a whole number can yield is the minus, which
        // gets its superscript form.
        testo += cifra.isDigit() ? apici[cifra.digitValue()] : QChar(0x207b);
    }
    return testo;
}

RegolaSegni RegolaDueNumeri(std::int64_t primo, std::int64_t secondo) {
    // Zero is grouped with the positive numbers: 0 and 7 are Concordi, 0 and −3 Discordi.
    return (primo < 0) == (secondo < 0) ? RegolaSegni::Concordi : RegolaSegni::Discordi;
}

RegolaSegni RegolaPotenza(std::int64_t base, std::int64_t esponente) {
    if (base >= 0) {
        return RegolaSegni::BasePositiva;
    }
    // Comparing the remainder with 0 also works for negative exponents, where an odd one leaves −1
    // and not 1.
    return esponente % 2 == 0 ? RegolaSegni::EsponentePari : RegolaSegni::EsponenteDispari;
}

Scrittura RegolaSomma(std::int64_t primo, std::int64_t secondo) {
    using S = Scrittura;
    const Scrittura addendi = S::Frase(QStringLiteral("Gli addendi ")) + S::Relativo(primo) +
                              S::Frase(QStringLiteral(" e ")) + S::Relativo(secondo);
    // Equal signs must be ruled out before the absolute values are compared: +5 and +5 have the
    // same absolute value but are not opposites.
    if (RegolaDueNumeri(primo, secondo) == RegolaSegni::Concordi) {
        return addendi + S::Frase(QStringLiteral(" hanno segni concordi: si sommano i valori "
                                                 "assoluti e si lascia il segno comune"));
    }
    if (std::llabs(primo) == std::llabs(secondo)) {
        return addendi + S::Frase(QStringLiteral(" hanno segni discordi e lo stesso valore "
                                                 "assoluto: sono opposti e la loro somma è 0"));
    }
    return addendi + S::Frase(QStringLiteral(" hanno segni discordi: si sottraggono i valori "
                                             "assoluti e si lascia il segno del numero con il "
                                             "valore assoluto maggiore"));
}

Scrittura RegolaProdotto(const Scrittura& primo, const Scrittura& secondo, RegolaSegni regola,
                         bool quoziente) {
    using S = Scrittura;
    // The numbers arrive already written, so their signs cannot be checked here: the caller must
    // pass the rule that RegolaDueNumeri gives for them.
    const bool concordi = regola == RegolaSegni::Concordi;
    return S::Frase(quoziente ? QStringLiteral("Il dividendo ") : QStringLiteral("I fattori ")) +
           primo + S::Frase(quoziente ? QStringLiteral(" e il divisore ") : QStringLiteral(" e ")) +
           secondo +
           S::Frase(
               QStringLiteral(" hanno segni ") +
               (concordi ? QStringLiteral("concordi: ") : QStringLiteral("discordi: ")) +
               (quoziente ? QStringLiteral("il quoziente è ") : QStringLiteral("il prodotto è ")) +
               (concordi ? QStringLiteral("positivo") : QStringLiteral("negativo")));
}

Scrittura RegolaDellaPotenza(const Scrittura& base, std::int64_t esponente, RegolaSegni regola) {
    using S = Scrittura;
    if (regola == RegolaSegni::BasePositiva) {
        return S::Frase(QStringLiteral("La base ")) + base +
               S::Frase(QStringLiteral(" è positiva: la potenza è positiva"));
    }
    // Even or odd is taken from the rule, while the exponent is only printed, so the two arguments
    // must belong to the same power.
    const bool pari = regola == RegolaSegni::EsponentePari;
    return S::Frase(QStringLiteral("La base ")) + base +
           S::Frase(QStringLiteral(" è negativa e l'esponente ")) + S::Intero(esponente) +
           S::Frase(pari ? QStringLiteral(" è pari: la potenza è positiva")
                         : QStringLiteral(" è dispari: la potenza è negativa"));
}

/*
 * Builds a line of mathematics as a pair of strings, one shown as rich text and one spoken, so
 * that both grow together. Small factories make the pieces, larger ones such as sums, lists and
 * powers combine them, and the joining of two pieces goes through operator+=. There the shown
 * halves are put end to end, so a piece carries its own blanks, while the spoken halves are spaced
 * by Unisci. Passo then turns a finished line into a step of a solution, and TestoSemplice reduces
 * the shown half to plain characters.
 */
#include "toolkit/Scritto.h"

#include <QStringList>

#include "toolkit/Lettura.h"

namespace {

// Alto compares characters with the front of this string, so it must stay a single character.
const QString Meno = QStringLiteral("\u2212");

// Adds the words of the next piece after those already there: a blank between them,
// none before a punctuation mark.
void Unisci(QString& prima, const QString& dopo) {
    const QStringView parole = QStringView(dopo).trimmed();
    // A piece with no words, such as one from Muto or ACapo, must leave no second blank behind.
    if (parole.isEmpty()) {
        return;
    }
    while (prima.endsWith(QLatin1Char(' '))) {
        prima.chop(1);
    }
    // "2 al cubo" followed by ", fratto" gives "2 al cubo, fratto": the comma attaches to the word
    // before it. The first piece of a line gets no blank either.
    if (!prima.isEmpty() && !QStringView(u",.:;?!").contains(parole.front())) {
        prima += QLatin1Char(' ');
    }
    prima += parole;
}

// The digits of the magnitude; the most negative number has no positive twin.
QString Cifre(std::int64_t numero) {
    // The sign is lost here and the caller writes it. Negating after the cast to unsigned is
    // defined for the whole range, so the lowest value gives 9223372036854775808 instead of
    // overflowing.
    return QString::number(numero < 0 ? -static_cast<std::uint64_t>(numero)
                                      : static_cast<std::uint64_t>(numero));
}

// Zero counts as positive here and in SegnoLetto, so a caller that wants a bare 0 must handle it
// first, as Relativo does.
QString SegnoMostrato(int segno) {
    return segno < 0 ? Meno : QStringLiteral("+");
}

// LetturaSegno knows the ASCII hyphen, not the U+2212 that is shown, so the sign is passed in that
// form.
QString SegnoLetto(int segno) {
    return LetturaSegno(segno < 0 ? QStringLiteral("-") : QStringLiteral("+"));
}

// The sign of the whole fraction: 2/-3 is negative, -2/-3 is not, and a zero numerator never is,
// whatever the denominator.
bool Negativa(std::int64_t numeratore, std::int64_t denominatore) {
    return numeratore != 0 && (numeratore < 0) != (denominatore < 0);
}

// A character of an exponent on a plain line.
QChar Alto(QChar c) {
    // A table is needed because the raised 1, 2 and 3 lie apart from the other raised digits in
    // Unicode.
    static const char16_t* const cifre =
        u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        return {cifre[c.unicode() - u'0']};
    }
    if (c == QLatin1Char('+')) {
        return {u'\u207a'};
    }
    // Both forms of minus arrive here: U+2212 from Intero, the ASCII one from the number Apice
    // formats.
    if (c == QLatin1Char('-') || c == Meno.front()) {
        return {u'\u207b'};
    }
    return c;
}

// The character an entity of escaped text stands for; none for an unknown one.
QChar Entita(QStringView nome) {
    // These four are the entities toHtmlEscaped produces.
    if (nome == u"lt") {
        return QLatin1Char('<');
    }
    if (nome == u"gt") {
        return QLatin1Char('>');
    }
    if (nome == u"amp") {
        return QLatin1Char('&');
    }
    if (nome == u"quot") {
        return QLatin1Char('"');
    }
    return {};
}

// The pieces one after the other, tra between two of them and traUltimi before the last.
Scritto Uniti(const std::vector<Scritto>& pezzi, const Scritto& tra, const Scritto& traUltimi) {
    Scritto uniti;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        if (i > 0) {
            // With two pieces only traUltimi is used; with three, tra comes first and traUltimi
            // second. A single piece gets neither, and no pieces give an empty Scritto.
            uniti += i + 1 == pezzi.size() ? traUltimi : tra;
        }
        uniti += pezzi[i];
    }
    return uniti;
}

}  // namespace

namespace {

// "Coefficiente: …", "Si semplifica …": a capital letter, then a small one.
bool IniziaConUnaParola(const QString& testo) {
    // "Si semplifica" passes, while "M.C.D.(17, 12)" fails on its second character and "+2/3" on
    // its first, so formulas get no full stop.
    return testo.size() > 1 && testo[0].isUpper() && testo[1].isLower();
}

bool ConPuntoFinale(const QString& testo) {
    const QString fine = testo.trimmed();
    return fine.endsWith(QLatin1Char('.')) || fine.endsWith(QLatin1Char(':')) ||
           fine.endsWith(QLatin1Char('?')) || fine.endsWith(QLatin1Char('!'));
}

}  // namespace

Passaggio Scritto::Passo() const {
    Passaggio passo{testo, lettura.trimmed()};
    // The shown text alone decides whether the step is a sentence. The words get their own check,
    // since they may already end with a mark that the text lacks.
    if (IniziaConUnaParola(passo.testo) && !ConPuntoFinale(passo.testo)) {
        passo.testo += QLatin1Char('.');
        if (!ConPuntoFinale(passo.lettura)) {
            passo.lettura += QLatin1Char('.');
        }
    }
    return passo;
}

Passaggio Scritto::PassoSuggerito(const Scritto& suggerimento) const {
    Passaggio passo = Passo();
    // The hint goes through Passo by itself, so a rule cut from a longer sentence still gets its
    // own full stop.
    const Passaggio suggerito = suggerimento.Passo();
    passo.suggerimento = suggerito.testo;
    passo.letturaSuggerimento = suggerito.lettura;
    return passo;
}

Scritto& Scritto::operator+=(const Scritto& altro) {
    testo += altro.testo;
    Unisci(lettura, altro.lettura);
    return *this;
}

QString Scritto::TestoSemplice() const {
    QString semplice;
    semplice.reserve(testo.size());
    int apici = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        QChar c = testo[i];
        if (c == QLatin1Char('<')) {
            // A "<" with no ">" after it is kept as an ordinary character.
            const qsizetype fine = testo.indexOf(QLatin1Char('>'), i);
            if (fine >= 0) {
                const QStringView marca = QStringView(testo).sliced(i + 1, fine - i - 1);
                if (marca == u"sup") {
                    // A depth rather than a flag, so closing an inner exponent does not end the
                    // outer one.
                    ++apici;
                } else if (marca == u"/sup" && apici > 0) {
                    --apici;
                }
                i = fine;
                continue;
            }
        } else if (c == QLatin1Char('&')) {
            const qsizetype fine = testo.indexOf(QLatin1Char(';'), i);
            const QChar letto =
                fine >= 0 ? Entita(QStringView(testo).sliced(i + 1, fine - i - 1)) : QChar();
            // An unknown entity leaves the "&" in place and the text after it is copied as it
            // stands.
            if (!letto.isNull()) {
                c = letto;
                i = fine;
            }
        }
        semplice += apici > 0 ? Alto(c) : c;
    }
    return semplice;
}

Scritto Scritto::Frase(const QString& parole) {
    return Frase(parole, parole);
}

Scritto Scritto::Frase(const QString& mostrate, const QString& lette) {
    // Only the shown half is rich text; escaping the words too would make entities audible.
    return {mostrate.toHtmlEscaped(), lette};
}

Scritto Scritto::Grassetto(const QString& parole) {
    return {QStringLiteral("<b>") + parole.toHtmlEscaped() + QStringLiteral("</b>"), parole};
}

Scritto Scritto::Muto(const Scritto& scritto) {
    return {scritto.testo, QString()};
}

Scritto Scritto::Detto(const Scritto& scritto) {
    return {QString(), scritto.lettura};
}

Scritto Scritto::ACapo() {
    return {QStringLiteral("<br>"), QString()};
}

Scritto Scritto::Intero(std::int64_t numero) {
    return {(numero < 0 ? Meno : QString()) + Cifre(numero), LetturaNumero(numero)};
}

Scritto Scritto::Relativo(std::int64_t numero) {
    if (numero == 0) {
        return Intero(0);
    }
    // Segno adds the sign to both halves, so the digits are given bare: -3 is read "meno 3".
    return Segno(numero < 0 ? -1 : 1) + Scritto{Cifre(numero), Cifre(numero)};
}

Scritto Scritto::Frazione(std::int64_t numeratore, std::int64_t denominatore, bool conUno) {
    if (denominatore == 1 && !conUno) {
        return Intero(numeratore);
    }
    return {(Negativa(numeratore, denominatore) ? Meno : QString()) + Cifre(numeratore) +
                QLatin1Char('/') + Cifre(denominatore),
            LetturaFrazione(numeratore, denominatore)};
}

Scritto Scritto::FrazioneRelativa(std::int64_t numeratore, std::int64_t denominatore, bool conUno) {
    Scritto frazione = Frazione(numeratore, denominatore, conUno);
    // A negative fraction already carries its minus from Frazione, and zero takes no sign.
    if (numeratore == 0 || Negativa(numeratore, denominatore)) {
        return frazione;
    }
    return Segno(1) + frazione;
}

Scritto Scritto::Fratto(const Scritto& sopra, const Scritto& sotto, bool tutto) {
    return sopra +
           Scritto{QStringLiteral("/"),
                   tutto ? QStringLiteral(", tutto fratto") : QStringLiteral(", fratto")} +
           sotto;
}

Scritto Scritto::Potenza(const Scritto& base, const Scritto& esponente, bool pausa) {
    // The exponent's words are used, not its shown text, which may hold U+2212 or tags.
    const QString elevato = LetturaEsponente(esponente.lettura);
    // The pause is added only when something follows it; otherwise an empty exponent would leave a
    // comma hanging in the reading.
    return base + Scritto{QStringLiteral("<sup>") + esponente.testo + QStringLiteral("</sup>"),
                          pausa && !elevato.isEmpty() ? QStringLiteral(", ") + elevato : elevato};
}

Scritto Scritto::Potenza(const Scritto& base, std::int64_t esponente, bool pausa) {
    return Potenza(base, Intero(esponente), pausa);
}

Scritto Scritto::TraParentesi(const Scritto& dentro) {
    // The words do not tell where the group ends, so a caller marks it when it matters, with pausa
    // in Potenza or tutto in Fratto.
    return {QLatin1Char('(') + dentro.testo + QLatin1Char(')'), dentro.lettura};
}

Scritto Scritto::Punto() {
    return Frase(QStringLiteral("."));
}

Scritto Scritto::Uguale() {
    return {QStringLiteral(" = "), QStringLiteral("uguale")};
}

Scritto Scritto::Segno(int segno) {
    return {SegnoMostrato(segno), SegnoLetto(segno)};
}

Scritto Scritto::Operatore(int segno) {
    return {QLatin1Char(' ') + SegnoMostrato(segno) + QLatin1Char(' '), SegnoLetto(segno)};
}

Scritto Scritto::Per() {
    return {QStringLiteral(" \u00b7 "), LetturaOperatore(QStringLiteral("\u00b7"))};
}

Scritto Scritto::Diviso() {
    return {QStringLiteral(" : "), LetturaOperatore(QStringLiteral(":"))};
}

Scritto Scritto::Stretto(const Scritto& operazione) {
    return {operazione.testo.trimmed(), operazione.lettura};
}

Scritto Scritto::Elenco(const std::vector<Scritto>& voci) {
    return Uniti(voci, Frase(QStringLiteral(", ")), Frase(QStringLiteral(" e ")));
}

Scritto Scritto::Prodotto(const std::vector<Scritto>& fattori) {
    return Uniti(fattori, Per(), Per());
}

Scritto Scritto::SommaAlgebrica(const std::vector<Addendo>& addendi) {
    Scritto somma;
    for (std::size_t i = 0; i < addendi.size(); ++i) {
        const Addendo& a = addendi[i];
        // The sign comes from segno alone, so modulo must be unsigned or the line would show two
        // signs. Addends (1, 15/6) and (-1, 12/6) give "+15/6 − 12/6".
        somma += (i == 0 ? Segno(a.segno) : Operatore(a.segno)) + a.modulo;
    }
    return somma;
}

Scritto Scritto::Uguaglianze(const std::vector<Scritto>& membri) {
    return Uniti(membri, Uguale(), Uguale());
}

Scritto Scritto::Sigla(const QString& sigla, const QString& nome,
                       const std::vector<Scritto>& argomenti) {
    QStringList mostrati;
    QStringList letti;
    for (const Scritto& a : argomenti) {
        mostrati.append(a.testo);
        letti.append(a.lettura);
    }
    // The two halves are joined differently: commas throughout for the eye, LetturaElenco with its
    // final "e" for the ear.
    return {sigla.toHtmlEscaped() + QLatin1Char('(') + mostrati.join(QStringLiteral(", ")) +
                QLatin1Char(')'),
            nome + QStringLiteral(" di ") + LetturaElenco(letti)};
}

Scritto Scritto::Sigla(bool minimo, const std::vector<std::int64_t>& numeri) {
    std::vector<Scritto> argomenti;
    for (const std::int64_t n : numeri) {
        argomenti.push_back(Intero(n));
    }
    return minimo ? Sigla(QStringLiteral("m.c.m."), QStringLiteral("minimo comune multiplo"),
                          argomenti)
                  : Sigla(QStringLiteral("M.C.D."), QStringLiteral("massimo comun divisore"),
                          argomenti);
}

QString Scritto::Apice(std::int64_t esponente) {
    // Borrows the tag handling of TestoSemplice: -12 is wrapped as an exponent, then comes out as
    // "⁻¹²".
    return Scritto{QStringLiteral("<sup>%1</sup>").arg(esponente), {}}.TestoSemplice();
}

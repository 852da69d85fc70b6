/*
 * Finds the places where the steps of a hint show a question's answer. The texts of answer,
 * question and hint all go through TestoPiano first, since the searches compare plain characters
 * and know nothing of markup. The constructor of LettoreRisposta cuts the answer into pieces and,
 * where it can, a value, then drops what the question itself shows; Svelati looks for what is left
 * in each step. Pieces are matched as text by ContieneIntero, the value as a number by Numeri and
 * TraINumeri.
 */
#include "support/Suggerimenti.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The order matters: a character's index is its digit, and TestoPiano turns the index straight
// into that digit.
const QString Apici = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");

// The characters that carry a number or a word on. With the bar and the braces among them, 3 is
// not found in "3/4" nor in "10^{3}".
bool Carattere(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('^') || c == QLatin1Char('{') ||
           c == QLatin1Char('}') || c == QLatin1Char('/');
}

// Whether the needle stands in the text whole: nothing of a number, a word or an exponent
// goes on at either end, and a list does not go on with another item.
bool ContieneIntero(const QString& testo, const QString& ago) {
    // An empty needle would be found in every text, so an empty answer would count as shown
    // everywhere.
    if (ago.isEmpty()) {
        return false;
    }
    static const QRegularExpression listaPrima(QStringLiteral("\\d, $"));
    static const QRegularExpression listaDopo(QStringLiteral("^(, \\d| o \\d| e \\d)"));
    const bool lista = ago.contains(QLatin1String(", "));
    // A rejected place does not end the search: in "145 e 45" the 45 at index 1 fails on the digit
    // before it, and the one at index 6 is taken.
    for (qsizetype da = testo.indexOf(ago); da >= 0; da = testo.indexOf(ago, da + 1)) {
        const qsizetype fine = da + ago.size();
        const QChar prima = da > 0 ? testo[da - 1] : QChar(' ');
        const QChar dopo = fine < testo.size() ? testo[fine] : QChar(' ');
        const QChar dopoAncora = fine + 1 < testo.size() ? testo[fine + 1] : QChar(' ');
        if (Carattere(prima) || Carattere(dopo)) {
            continue;
        }
        // A decimal goes on after its comma or point.
        if ((prima == QLatin1Char(',') || prima == QLatin1Char('.')) && da > 1 &&
            testo[da - 2].isDigit()) {
            continue;
        }
        // Only a digit straight after the mark makes a decimal: 4 is rejected in "4,5" but found
        // in "4, 5" or before a full stop.
        if ((dopo == QLatin1Char(',') || dopo == QLatin1Char('.')) && dopoAncora.isDigit()) {
            continue;
        }
        if (lista && (testo.left(da).contains(listaPrima) || testo.mid(fine).contains(listaDopo))) {
            continue;
        }
        return true;
    }
    return false;
}

// A number as written: digits with a decimal comma or thousands points, or a fraction.
std::optional<double> Valore(const QString& scritto) {
    const qsizetype barra = scritto.indexOf(QLatin1Char('/'));
    if (barra >= 0) {
        const std::optional<double> sopra = Valore(scritto.left(barra));
        const std::optional<double> sotto = Valore(scritto.mid(barra + 1));
        // An unreadable side or a zero below the bar gives no value, so Numeri leaves "3/0" out.
        if (!sopra || !sotto || *sotto == 0) {
            return std::nullopt;
        }
        return *sopra / *sotto;
    }
    QString cifre = scritto;
    // The points go first: "1.234,5" becomes "1234,5" and then "1234.5". In the other order the
    // new decimal point would be removed too.
    cifre.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool numero = false;
    const double valore = cifre.toDouble(&numero);
    return numero ? std::optional(valore) : std::nullopt;
}

// The numbers a plain line shows, by magnitude; never an exponent.
std::vector<double> Numeri(const QString& testo) {
    std::vector<double> numeri;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar prima = i > 0 ? testo[i - 1] : QChar(' ');
        // A digit inside a word, an exponent or a number already passed over starts nothing. A
        // minus is not in the list, so "-17" gives 17, which is how values come out by magnitude.
        if (!testo[i].isDigit() || prima.isLetterOrNumber() || prima == QLatin1Char('^') ||
            prima == QLatin1Char('{') || prima == QLatin1Char('.') || prima == QLatin1Char(',') ||
            prima == QLatin1Char('/')) {
            continue;
        }
        qsizetype fine = i;
        auto cifre = [&] {
            while (fine < testo.size() && testo[fine].isDigit()) {
                ++fine;
            }
        };
        cifre();
        // Thousands points and a decimal comma, each between digits; then a fraction bar.
        while (fine + 1 < testo.size() &&
               (testo[fine] == QLatin1Char('.') || testo[fine] == QLatin1Char(',')) &&
               testo[fine + 1].isDigit()) {
            ++fine;
            cifre();
        }
        // The bar is taken into the number, so that "3/4" gives the single value 0.75 and not a 3
        // and a 4.
        if (fine + 1 < testo.size() && testo[fine] == QLatin1Char('/') &&
            testo[fine + 1].isDigit()) {
            ++fine;
            cifre();
        }
        if (const std::optional<double> valore = Valore(testo.mid(i, fine - i))) {
            numeri.push_back(*valore);
        }
        // The loop's own step then skips the character at fine, which is no digit, so no number is
        // lost.
        i = fine;
    }
    return numeri;
}

// The tolerance scales with the larger of the two, so 0 equals only 0, and 1/3 does not equal
// 0,333.
bool Uguali(double a, double b) {
    // Relative: the answers of the conversions go down to 10⁻¹², and a 0 is none of them.
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

bool TraINumeri(const std::vector<double>& numeri, double valore) {
    return std::any_of(numeri.begin(), numeri.end(), [&](double n) { return Uguali(n, valore); });
}

// Knows only the plain "-", so the text must have been through TestoPiano. Signs inside stay: "-3
// + 4" becomes "3 + 4".
QString SenzaSegno(QString testo) {
    testo = testo.trimmed();
    while (testo.startsWith(QLatin1Char('+')) || testo.startsWith(QLatin1Char('-'))) {
        testo = testo.mid(1).trimmed();
    }
    return testo;
}

}  // namespace

QString TestoPiano(const QString& ricco) {
    static const std::pair<const char*, QChar> entita[] = {
        {"lt", QLatin1Char('<')},   {"gt", QLatin1Char('>')},   {"amp", QLatin1Char('&')},
        {"quot", QLatin1Char('"')}, {"#39", QLatin1Char('\'')}, {"nbsp", QLatin1Char(' ')},
    };
    QString piano;
    piano.reserve(ricco.size());
    for (qsizetype i = 0; i < ricco.size(); ++i) {
        const QChar c = ricco[i];
        if (c == QLatin1Char('<')) {
            const qsizetype fine = ricco.indexOf(QLatin1Char('>'), i);
            const QStringView marca = QStringView(ricco).mid(i + 1, fine - i - 1);
            // A line break leaves a blank, so that "4<br>5" does not read as 45. Tags not named
            // here vanish without one.
            if (marca == QLatin1String("sup")) {
                piano += QStringLiteral("^{");
            } else if (marca == QLatin1String("/sup")) {
                piano += QLatin1Char('}');
            } else if (marca.startsWith(QLatin1String("br"))) {
                piano += QLatin1Char(' ');
            }
            // A "<" that no ">" follows takes the rest of the text with it, so a less-than sign
            // has to come as an entity.
            i = fine < 0 ? ricco.size() : fine;
            continue;
        }
        if (c == QLatin1Char('&')) {
            const qsizetype fine = ricco.indexOf(QLatin1Char(';'), i);
            const QStringView nome = QStringView(ricco).mid(i + 1, fine - i - 1);
            const auto trovata =
                std::find_if(std::begin(entita), std::end(entita),
                             [&](const auto& e) { return nome == QLatin1String(e.first); });
            // The decoded character is added without being read again, so an escaped tag stays
            // text. An ampersand that opens no entity of the table is copied as it stands.
            if (fine > i && trovata != std::end(entita)) {
                piano += trovata->second;
                i = fine;
                continue;
            }
        }
        // A run of superscripts shares one pair of braces: "10¹²" becomes "10^{12}", the same as
        // with a sup tag, so the two writings match each other.
        if (const qsizetype cifra = Apici.indexOf(c); cifra >= 0) {
            piano += QStringLiteral("^{");
            for (; i < ricco.size() && Apici.contains(ricco[i]); ++i) {
                piano += QChar('0' + static_cast<char>(Apici.indexOf(ricco[i])));
            }
            piano += QLatin1Char('}');
            // The inner loop stops one past the run; without this step back the outer loop would
            // skip the character after the exponent.
            --i;
            continue;
        }
        // The thin space that groups a long number's digits, "10 000", is no blank between
        // two numbers.
        if (c == QChar(0x202f)) {
            continue;
        }
        piano += c == QChar(0x2212) ? QLatin1Char('-') : c == QChar(0x00a0) ? QLatin1Char(' ') : c;
    }
    return piano.simplified();
}

QStringList RispostaNelSuggerimento(const ServiziTipo& servizi, const DomandaRegistrata& domanda,
                                    const std::vector<Passaggio>& suggerimento) {
    return LettoreRisposta(servizi, domanda, servizi.soluzione(domanda).titolo)
        .Svelati(suggerimento);
}

LettoreRisposta::LettoreRisposta(const ServiziTipo& servizi, const DomandaRegistrata& domanda,
                                 const QString& titolo) {
    const QString risposta = SenzaSegno(TestoPiano(servizi.risposta(domanda).carta));
    // The bar between the two texts keeps a number or a list from running on from the end of the
    // card into the title.
    domanda_ =
        TestoPiano(servizi.domanda(domanda).carta) + QStringLiteral(" | ") + TestoPiano(titolo);
    const bool spunte = !servizi.rispostaGiusta(domanda).spunte.isEmpty();

    static const QRegularExpression soloNumero(QStringLiteral("^\\d+(?:[.,]\\d+)*(?:/\\d+)?$"));
    const bool unaSpunta = spunte && !risposta.contains(QLatin1String(", "));
    if (!(unaSpunta && risposta.contains(soloNumero))) {
        pezzi_.append(risposta);
    }
    // A list as a sentence writes it: "N, Z e Q".
    if (const qsizetype ultima = risposta.lastIndexOf(QLatin1String(", ")); ultima > 0) {
        pezzi_.append(risposta.left(ultima) + QStringLiteral(" e ") + risposta.mid(ultima + 2));
    }
    // The terms of a sum, each on its own.
    if (!spunte) {
        // The blanks are part of the separator, so the minus in "10^{-3}" does not split the
        // power.
        static const QRegularExpression segni(QStringLiteral(" [+-] "));
        const QStringList termini = risposta.split(segni);
        if (termini.size() > 1) {
            for (const QString& termine : termini) {
                pezzi_.append(SenzaSegno(termine));
            }
        }
    }
    // The value: one number or one fraction, with its unit after it, if any.
    if (!spunte) {
        const QString primo = risposta.section(QLatin1Char(' '), 0, 0);
        const QString resto = risposta.section(QLatin1Char(' '), 1);
        // At most one word may follow the number: "12 cm" gives 12, while "3 + 4" leaves "+ 4" and
        // has no value.
        if (primo.contains(soloNumero) && !resto.contains(QLatin1Char(' '))) {
            valore_ = Valore(primo);
        }
    }
    numeriDomanda_ = Numeri(domanda_);
    // A piece the question shows is no news in a hint.
    pezzi_.removeIf([this](const QString& pezzo) { return ContieneIntero(domanda_, pezzo); });
    // Text and value are dropped apart: for the answer 3/4, a question showing "0,75" clears the
    // value but leaves the piece "3/4" to be looked for.
    if (valore_ && TraINumeri(numeriDomanda_, *valore_)) {
        valore_.reset();
    }
}

QStringList LettoreRisposta::Svelati(const std::vector<Passaggio>& suggerimento) const {
    QStringList trovati;
    for (const Passaggio& passo : suggerimento) {
        const QString testo = TestoPiano(passo.testo);
        for (const QString& pezzo : pezzi_) {
            if (ContieneIntero(testo, pezzo)) {
                // Both texts go in with one call, so a "%2" inside the piece is not taken for a
                // place to fill.
                trovati.append(QStringLiteral("«%1» in «%2»").arg(pezzo, testo));
            }
        }
        // Catches other writings of the answer, such as "0,75" for 3/4. A step that shows the
        // answer as written can be listed twice, once for the piece and once for the value.
        if (valore_ && TraINumeri(Numeri(testo), *valore_)) {
            trovati.append(QStringLiteral("il valore %1 in «%2»").arg(*valore_).arg(testo));
        }
    }
    return trovati;
}

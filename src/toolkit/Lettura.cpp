/*
 * Puts signs, numbers, fractions, powers and whole expressions into Italian words. The free
 * functions word one element each, and an empty string means there is nothing to say, which Parole
 * drops when it joins the parts. LetturaEspressione only records pieces as they are added, so they
 * must arrive in reading order. Testo then gathers them into top-level items and chooses, from the
 * number and place of the bracketed groups, how the brackets are spoken.
 */
#include "toolkit/Lettura.h"

#include <algorithm>
#include <array>

namespace {

// The denominators pupils read as ordinals, in the singular and the plural.
struct Ordinale {
    const char* singolare;
    const char* plurale;
};
// Indexed by the denominator itself, so entries 0 and 1 are fillers that LetturaFrazione never
// looks up.
constexpr std::array<Ordinale, 11> Ordinali = {{
    {"", ""},
    {"", ""},
    {"mezzo", "mezzi"},
    {"terzo", "terzi"},
    {"quarto", "quarti"},
    {"quinto", "quinti"},
    {"sesto", "sesti"},
    {"settimo", "settimi"},
    {"ottavo", "ottavi"},
    {"nono", "noni"},
    {"decimo", "decimi"},
}};

// The digits of the magnitude; the most negative number has no positive twin.
QString Cifre(std::int64_t numero) {
    QString testo = QString::number(numero);
    if (testo.startsWith(QLatin1Char('-'))) {
        testo.remove(0, 1);
    }
    return testo;
}

// One item of the expression at the top level: a term, an operation, or a group.
struct Voce {
    // Only a group has its terms counted and can carry an exponent; for other items those fields
    // keep their defaults.
    bool gruppo = false;
    QString testo = QString();  // the words of the item; of a group, those inside it
    int termini = 0;
    // Of a group, the flag of the last term added; it matters only when the group holds a single
    // term.
    bool composto = false;
    QString esponente = QString();
};

}  // namespace

// Anything but the plain ASCII plus and minus gives an empty string, blanks around the sign aside.
QString LetturaSegno(const QString& segno) {
    const QString s = segno.trimmed();
    if (s == QLatin1String("+")) {
        return QStringLiteral("più");
    }
    if (s == QLatin1String("-")) {
        return QStringLiteral("meno");
    }
    return QString();
}

// Multiplication and division each have several spellings. A sign not known here comes back
// trimmed but unworded, so "=" stays "=".
QString LetturaOperatore(const QString& operatore) {
    QString o = operatore.trimmed();
    if (o == QLatin1String("+") || o == QLatin1String("-")) {
        return LetturaSegno(o);
    }
    for (const char16_t* per : {u"x", u"X", u"\u00d7", u"\u00b7", u"*"}) {
        if (o == QStringView(per)) {
            return QStringLiteral("per");
        }
    }
    if (o == QLatin1String(":") || o == QLatin1String("/") || o == QStringView(u"\u00f7")) {
        return QStringLiteral("diviso");
    }
    if (o == QLatin1String(",")) {
        return QStringLiteral("e");
    }
    return o;
}

QString LetturaNumero(std::int64_t numero) {
    // The sign is spoken and the digits come from Cifre, so -7 reads "meno 7".
    return numero < 0 ? QStringLiteral("meno ") + Cifre(numero) : Cifre(numero);
}

QString LetturaFrazione(std::int64_t numeratore, std::int64_t denominatore) {
    // One sign for the whole fraction: -3/-4 reads "3 quarti", 3/-4 reads "meno 3 quarti", and a
    // zero numerator never takes a "meno".
    const bool negativa = numeratore != 0 && (numeratore < 0) != (denominatore < 0);
    const QString sopra = Cifre(numeratore);
    const QString sotto = Cifre(denominatore);
    // Only 2 to 10 have an ordinal, which also keeps the index inside the table: 5/8 reads "5
    // ottavi", 5/11 reads "5 fratto 11".
    const bool ordinale = sotto.size() <= 2 && sotto.toInt() >= 2 && sotto.toInt() <= 10;
    QString lettura;
    if (ordinale) {
        const Ordinale& o = Ordinali[static_cast<std::size_t>(sotto.toInt())];
        lettura = sopra + QLatin1Char(' ') +
                  QString::fromLatin1(sopra == QLatin1String("1") ? o.singolare : o.plurale);
    } else {
        lettura = sopra + QStringLiteral(" fratto ") + sotto;
    }
    return negativa ? QStringLiteral("meno ") + lettura : lettura;
}

namespace {

// The exponents read by their ordinals, 1 to 20.
constexpr std::array<const char*, 21> OrdinaliEsponente = {"",
                                                           "alla prima",
                                                           "al quadrato",
                                                           "al cubo",
                                                           "alla quarta",
                                                           "alla quinta",
                                                           "alla sesta",
                                                           "alla settima",
                                                           "all'ottava",
                                                           "alla nona",
                                                           "alla decima",
                                                           "all'undicesima",
                                                           "alla dodicesima",
                                                           "alla tredicesima",
                                                           "alla quattordicesima",
                                                           "alla quindicesima",
                                                           "alla sedicesima",
                                                           "alla diciassettesima",
                                                           "alla diciottesima",
                                                           "alla diciannovesima",
                                                           "alla ventesima"};

// The ordinal's words, or null for an exponent without one.
const char* OrdinaleEsponente(const QString& esponente) {
    // Entry 0 of the table is a filler, so exponents below 1 are refused along with text that is
    // not a number.
    bool numero = false;
    const int e = esponente.trimmed().toInt(&numero);
    // "02" or "+2" is no exponent a book writes.
    if (!numero || e < 1 || e >= static_cast<int>(OrdinaliEsponente.size()) ||
        QString::number(e) != esponente.trimmed()) {
        return nullptr;
    }
    return OrdinaliEsponente[static_cast<std::size_t>(e)];
}

}  // namespace

QString AllaPotenza(const QString& esponente) {
    if (const char* ordinale = OrdinaleEsponente(esponente)) {
        return QString::fromLatin1(ordinale);
    }
    // Without an ordinal the exponent is spoken as written: "n" gives "alla n", "21" gives "alla
    // 21".
    return QStringLiteral("alla ") + esponente.trimmed();
}

QString LetturaEsponente(const QString& esponente) {
    if (esponente.trimmed().isEmpty()) {
        return QString();
    }
    const QString alla = AllaPotenza(esponente);
    // An ordinal stands on its own, "al cubo"; any other exponent needs the verb in front,
    // "elevato alla n".
    return OrdinaleEsponente(esponente) ? alla : QStringLiteral("elevato ") + alla;
}

QString LetturaPotenza(const QString& base, const QString& esponente) {
    // With a blank exponent LetturaEsponente is empty and Parole leaves the base alone.
    return Parole({base, LetturaEsponente(esponente)});
}

QString LetturaElenco(const QStringList& voci) {
    if (voci.size() <= 1) {
        return voci.isEmpty() ? QString() : voci.front();
    }
    // Commas between all but the last two, which take "e": a, b, c reads "a, b e c", and two items
    // read "a e b".
    return voci.mid(0, voci.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
           voci.back();
}

QString Parole(const QStringList& parole) {
    QStringList piene;
    for (const QString& parola : parole) {
        if (!parola.isEmpty()) {
            piene.append(parola);
        }
    }
    return piene.join(QLatin1Char(' '));
}

void LetturaEspressione::Termine(const QString& parole, bool composto) {
    // The words are stored as given, while an operator's sign is turned into words only in Testo.
    pezzi_.push_back({Pezzo::Termine, parole, composto});
}

void LetturaEspressione::Operatore(const QString& operatore) {
    pezzi_.push_back({Pezzo::Operatore, operatore});
}

void LetturaEspressione::Apri() {
    pezzi_.push_back({Pezzo::Apri, QString()});
}

void LetturaEspressione::Chiudi(const QString& esponente) {
    // The exponent travels in the piece's text field; an empty one means a bracket without a
    // power.
    pezzi_.push_back({Pezzo::Chiudi, esponente});
}

// The recorded pieces are read and not consumed, so calling it again gives the same text.
QString LetturaEspressione::Testo() const {
    // The pieces gathered into the items of the top level; a group left open ends
    // with the expression, a bracket closed twice counts once.
    std::vector<Voce> voci;
    bool aperto = false;
    for (const Pezzo& pezzo : pezzi_) {
        switch (pezzo.tipo) {
            case Pezzo::Apri:
                // A bracket opened inside an open group adds nothing: its contents join the outer
                // group.
                if (!aperto) {
                    voci.push_back({.gruppo = true});
                    aperto = true;
                }
                break;
            case Pezzo::Chiudi:
                if (aperto) {
                    voci.back().esponente = pezzo.testo;
                    aperto = false;
                }
                break;
            case Pezzo::Termine:
            case Pezzo::Operatore: {
                const bool termine = pezzo.tipo == Pezzo::Termine;
                const QString parole = termine ? pezzo.testo : LetturaOperatore(pezzo.testo);
                // A piece without words is dropped before it can count as a term.
                if (parole.isEmpty()) {
                    break;
                }
                if (!aperto) {
                    voci.push_back({.testo = parole, .composto = pezzo.composto});
                    break;
                }
                Voce& gruppo = voci.back();
                gruppo.testo = Parole({gruppo.testo, parole});
                if (termine) {
                    // Operators do not count, so a minus followed by 3 in brackets is a group of
                    // one term.
                    ++gruppo.termini;
                    gruppo.composto = pezzo.composto;
                }
                break;
            }
        }
    }
    // Must come before the counting below: an empty pair of brackets would otherwise shift which
    // item is first, last or alone.
    std::erase_if(voci, [](const Voce& v) { return v.testo.isEmpty(); });

    const auto gruppiLunghi =
        std::count_if(voci.begin(), voci.end(), [](const Voce& v) { return v.termini > 1; });
    QString testo;
    const auto unisci = [&testo](const QString& parte) { testo = Parole({testo, parte}); };
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Voce& v = voci[i];
        const bool potenza = !v.esponente.isEmpty();
        // Brackets around a single term without a power are not spoken.
        if (!v.gruppo || (v.termini <= 1 && !potenza)) {
            unisci(v.testo);
        } else if (voci.size() == 1) {
            QString parte = v.testo;
            if (potenza) {
                // "tutto" tells that the power covers more than the last word: (a + b) squared
                // reads "a più b, tutto al quadrato", while a simple x in brackets reads "x, al
                // quadrato".
                const bool tutto = v.termini > 1 || v.composto;
                parte += (tutto ? QStringLiteral(", tutto ") : QStringLiteral(", ")) +
                         LetturaEsponente(v.esponente);
            }
            unisci(parte);
        } else if (!potenza && gruppiLunghi == 1 && i == 0) {
            // The group reached here is itself the only long one, since shorter groups without a
            // power were handled above. (a + b) x c reads "a più b, tutto per c".
            unisci(v.testo + QStringLiteral(", tutto"));
        } else if (!potenza && gruppiLunghi == 1 && i + 1 == voci.size()) {
            // Appended directly, because unisci would put a blank before the comma. c x (a + b)
            // reads "c per, tra parentesi, a più b"; the group is not the first item, so some text
            // already stands before it.
            testo += QStringLiteral(", tra parentesi, ") + v.testo;
        } else {
            // With several long groups, one in the middle, or a power beside other items, the
            // short forms would be ambiguous, so both brackets are spoken and the exponent follows
            // the closing one.
            unisci(Parole({QStringLiteral("aperta parentesi"), v.testo,
                           QStringLiteral("chiusa parentesi"), LetturaEsponente(v.esponente)}));
        }
    }
    return testo;
}

QString FraseRisultatoGiusto(const QString& lettura) {
    // The full stop is added here, so the reading passed in comes without one.
    return QStringLiteral("Il risultato giusto è ") + lettura + QLatin1Char('.');
}

/*
 * Writes a solution step as two parallel strings, rich text for the window and words for the ear.
 * The methods that add a piece all end in Diverso, which extends both strings and returns the
 * object so that calls can be chained. Calculations pass twice through Catena, once per version,
 * so both keep the same order.
 */
#include "exercises/RigaPassaggio.h"

#include "toolkit/Lettura.h"

namespace {

// Matches the whole piece: "-" is an operation, while "-3" counts as a number.
bool Operazione(const QString& pezzo) {
    return pezzo == QLatin1String("+") || pezzo == QLatin1String("-") ||
           pezzo == QLatin1String("x") || pezzo == QLatin1String(":");
}

QString Scritto(const QString& pezzo) {
    if (pezzo == QLatin1String("x")) {
        return QStringLiteral("\u00b7");
    }
    if (pezzo == QLatin1String("-")) {
        return QStringLiteral("\u2212");
    }
    return pezzo.toHtmlEscaped();
}

QString Letto(const QString& pezzo) {
    return Operazione(pezzo) ? LetturaOperatore(pezzo) : pezzo;
}

template <typename Pezzo>
QString Catena(const std::vector<MembroCalcolo>& membri, const QString& uguale, Pezzo pezzo) {
    QStringList scritti;
    for (const MembroCalcolo& membro : membri) {
        QStringList pezzi;
        for (const QString& p : membro) {
            pezzi.append(pezzo(p));
        }
        scritti.append(pezzi.join(QLatin1Char(' ')));
    }
    return scritti.join(uguale);
}

}  // namespace

QString TestoCalcolo(const std::vector<MembroCalcolo>& membri) {
    return Catena(membri, QStringLiteral(" = "), Scritto);
}

QString LetturaCalcolo(const std::vector<MembroCalcolo>& membri) {
    return Catena(membri, QStringLiteral(" uguale "), Letto);
}

RigaPassaggio& RigaPassaggio::Testo(const QString& parole) {
    return Diverso(parole.toHtmlEscaped(), parole);
}

// The words are escaped before the tags go round them; the other way round the tags would appear
// as text.
RigaPassaggio& RigaPassaggio::Grassetto(const QString& parole) {
    return Diverso(QStringLiteral("<b>") + parole.toHtmlEscaped() + QStringLiteral("</b>"), parole);
}

RigaPassaggio& RigaPassaggio::Calcolo(const std::vector<MembroCalcolo>& membri) {
    return Diverso(TestoCalcolo(membri), LetturaCalcolo(membri));
}

// No separator is put between pieces, so callers supply their own blanks.
RigaPassaggio& RigaPassaggio::Diverso(const QString& testo, const QString& lettura) {
    testo_ += testo;
    lettura_ += lettura;
    return *this;
}

RigaPassaggio& RigaPassaggio::ACapo() {
    return Diverso(QStringLiteral("<br>"), QStringLiteral(" "));
}

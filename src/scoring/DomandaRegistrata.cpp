/*
 * Writes a question as a JSON record and reads its numbers back, checking type and range. The
 * readers of LettoreNumeri look a key up in numeri_ and report trouble through Rifiuta instead of
 * stopping, so several fields can be read in a row. After a refusal the values returned are only
 * placeholders.
 */
#include "scoring/DomandaRegistrata.h"

#include <QJsonArray>

QJsonObject InJson(const DomandaRegistrata& domanda, const char* chiaveTipo) {
    return {{QStringLiteral("formato"), FormatoDomanda},
            {QStringLiteral("tipo"), QString::fromLatin1(chiaveTipo)},
            {QStringLiteral("sottotipo"), domanda.sottotipo},
            {QStringLiteral("numeri"), domanda.numeri}};
}

namespace {

// A JSON number that is a whole number within int, as every number of a record is.
std::optional<int> InteroJson(const QJsonValue& valore) {
    if (!valore.isDouble()) {
        return std::nullopt;
    }
    const double numero = valore.toDouble();
    // The range tests come first because converting a double outside int is undefined. 3.0 is
    // accepted as 3, while 3.5 differs from its truncated value and is refused.
    if (numero < -2147483648.0 || numero > 2147483647.0 || numero != static_cast<int>(numero)) {
        return std::nullopt;
    }
    return static_cast<int>(numero);
}

}  // namespace

void LettoreNumeri::Rifiuta(const QString& motivo) {
    // Only the first reason is kept; later refusals do not overwrite it.
    if (motivo_.isEmpty()) {
        motivo_ = motivo;
    }
}

int LettoreNumeri::Intero(const char* chiave, int minimo, int massimo) {
    const QString nome = QString::fromLatin1(chiave);
    // A missing key yields an undefined value, which is not a number, so it is refused like a
    // wrong type.
    const std::optional<int> numero = InteroJson(numeri_.value(nome));
    if (!numero) {
        Rifiuta(QStringLiteral("«%1» non è un numero intero").arg(nome));
        return minimo;
    }
    if (*numero < minimo || *numero > massimo) {
        Rifiuta(QStringLiteral("«%1» vale %2, fuori da %3…%4")
                    .arg(nome)
                    .arg(*numero)
                    .arg(minimo)
                    .arg(massimo));
        return minimo;
    }
    return *numero;
}

bool LettoreNumeri::Vero(const char* chiave) {
    const QString nome = QString::fromLatin1(chiave);
    const QJsonValue valore = numeri_.value(nome);
    // Strictly a JSON boolean: the numbers 0 and 1 are refused too.
    if (!valore.isBool()) {
        Rifiuta(QStringLiteral("«%1» non è vero o falso").arg(nome));
        return false;
    }
    return valore.toBool();
}

QList<int> LettoreNumeri::Interi(const char* chiave, qsizetype minimaLunghezza,
                                 qsizetype massimaLunghezza, int minimo, int massimo) {
    const QString nome = QString::fromLatin1(chiave);
    const QJsonValue valore = numeri_.value(nome);
    if (!valore.isArray()) {
        Rifiuta(QStringLiteral("«%1» non è un elenco di numeri").arg(nome));
        return {};
    }
    const QJsonArray elenco = valore.toArray();
    if (elenco.size() < minimaLunghezza || elenco.size() > massimaLunghezza) {
        Rifiuta(QStringLiteral("«%1» ha %2 numeri, non da %3 a %4")
                    .arg(nome)
                    .arg(elenco.size())
                    .arg(minimaLunghezza)
                    .arg(massimaLunghezza));
        return {};
    }
    QList<int> numeri;
    for (const auto& elemento : elenco) {
        const std::optional<int> numero = InteroJson(elemento);
        // One bad element refuses the whole list. The empty list returned may be shorter than
        // minimaLunghezza, so it must not be indexed before the refusal is checked.
        if (!numero || *numero < minimo || *numero > massimo) {
            Rifiuta(QStringLiteral("«%1» ha un numero fuori da %2…%3")
                        .arg(nome)
                        .arg(minimo)
                        .arg(massimo));
            return {};
        }
        numeri.append(*numero);
    }
    return numeri;
}

/*
 * Supplies the questions of the tables, either from a shuffled round of all hundred or as
 * independent draws for a record. Both build the same text, and that text is what the factors are
 * later read back from, by its first and last two characters. Its spacing is therefore a format
 * shared by the product, the record's numbers and the paper version.
 */
#include "exercises/Tabelline.h"

#include <QStringList>

#include "exercises/SoluzioneTabelline.h"
#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"

DomandaTabellina Tabelline::CreaEserciziTabelline(SorgenteCasuale& sorgente, const QString&) {
    ++NumeroTabellina_;
    // The count runs from 1 to 100 and starts at 0, so the first call already draws an order
    // before any element is read.
    if (NumeroTabellina_ > 100) {
        NumeroTabellina_ = 1;
    }
    if (NumeroTabellina_ == 1) {
        NuovoOrdine(sorgente);
    }
    const QString& testo = DomandeTabelline_[static_cast<std::size_t>(NumeroTabellina_)];
    return {testo, ProdottoDellaDomanda(testo)};
}

void Tabelline::NuovoOrdine(SorgenteCasuale& sorgente) {
    QStringList rimaste;
    for (int i = 1; i <= 10; ++i) {
        // 3 x 7 and 7 x 3 are separate questions.
        for (int j = 1; j <= 10; ++j) {
            rimaste.append(QStringLiteral("%1  x  %2").arg(i).arg(j));
        }
    }
    // Each question still in the list has the same chance of coming next.
    for (std::size_t n = 1; !rimaste.isEmpty(); ++n) {
        // The cap keeps the position inside the list; takeAt then removes the question, so it
        // cannot come twice in a round.
        const int posizione = std::min(U(sorgente, static_cast<int>(rimaste.size())),
                                       static_cast<int>(rimaste.size()) - 1);
        DomandeTabelline_[n] = rimaste.takeAt(posizione);
    }
}

QString ProdottoDellaDomanda(const QString& domanda) {
    // Two characters hold a 10 whole, while a single digit brings a space along, "7 " or " 8",
    // which trimming removes.
    const int primo = domanda.left(2).trimmed().toInt();
    const int secondo = domanda.right(2).trimmed().toInt();
    return QString::number(primo * secondo);
}

QString LetturaTabellina(const DomandaTabellina& domanda) {
    QStringList parole;
    // The double spaces around the x would otherwise yield empty words.
    for (const QString& parte : domanda.testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        parole.append(LetturaOperatore(parte));
    }
    return Parole(parole);
}

namespace {

DomandaTabellina Tabellina(int primo, int secondo) {
    const QString testo = QStringLiteral("%1  x  %2").arg(primo).arg(secondo);
    return {testo, ProdottoDellaDomanda(testo)};
}

int Fattore(const QString& testo) {
    return testo.trimmed().toInt();
}

}  // namespace

DomandaTabellina RegistroTabelline::Estrai(int, SorgenteCasuale& casuale) {
    // Drawn in separate statements, the first factor always takes the first number from the
    // source; the order of two calls inside one argument list would not be fixed.
    const int primo = U(casuale, 10) + 1;
    const int secondo = U(casuale, 10) + 1;
    return Tabellina(primo, secondo);
}

QJsonObject RegistroTabelline::Numeri(const DomandaTabellina& domanda) {
    return {{QStringLiteral("primo"), Fattore(domanda.testo.left(2))},
            {QStringLiteral("secondo"), Fattore(domanda.testo.right(2))}};
}

DomandaTabellina RegistroTabelline::Leggi(int, LettoreNumeri& lettore) {
    // The bounds keep each factor within the two characters it is read back from.
    const int primo = lettore.Intero("primo", 1, 10);
    const int secondo = lettore.Intero("secondo", 1, 10);
    return Tabellina(primo, secondo);
}

TestoMatematico RegistroTabelline::TestoDomanda(const DomandaTabellina& domanda) {
    const QString carta = QStringLiteral("%1 \u00b7 %2")
                              .arg(Fattore(domanda.testo.left(2)))
                              .arg(Fattore(domanda.testo.right(2)));
    return {domanda.testo, carta, LetturaTabellina(domanda)};
}

TestoMatematico RegistroTabelline::TestoRisposta(const DomandaTabellina& domanda) {
    return {domanda.atteso, domanda.atteso, domanda.atteso};
}

RispostaAlunno RegistroTabelline::Giusta(const DomandaTabellina& domanda) {
    return {{domanda.atteso}, {}};
}

Esito RegistroTabelline::Verifica(const DomandaTabellina& domanda, const RispostaAlunno& risposta) {
    // An answer with no field at all is compared as an empty text.
    return VerificaTesto(risposta.campi.value(0), domanda.atteso);
}

Soluzione RegistroTabelline::Svolgimento(const DomandaTabellina& domanda) {
    return SoluzioneTabellina(domanda);
}

// Initialised at compile time, so it is ready whatever order other static objects are built in.
constinit const ServiziTipo ServiziTabelline = RegistroDi<RegistroTabelline>::Servizi();

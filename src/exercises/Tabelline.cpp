#include "exercises/Tabelline.h"

#include <QStringList>

#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"

DomandaTabellina Tabelline::CreaEserciziTabelline(SorgenteCasuale& sorgente, const QString&) {
    ++NumeroTabellina_;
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
        for (int j = 1; j <= 10; ++j) {
            rimaste.append(QStringLiteral("%1  x  %2").arg(i).arg(j));
        }
    }
    // Each question still in the list has the same chance of coming next.
    for (std::size_t n = 1; !rimaste.isEmpty(); ++n) {
        const int posizione = std::min(U(sorgente, static_cast<int>(rimaste.size())),
                                       static_cast<int>(rimaste.size()) - 1);
        DomandeTabelline_[n] = rimaste.takeAt(posizione);
    }
}

QString ProdottoDellaDomanda(const QString& domanda) {
    const int primo = domanda.left(2).trimmed().toInt();
    const int secondo = domanda.right(2).trimmed().toInt();
    return QString::number(primo * secondo);
}

QString LetturaTabellina(const DomandaTabellina& domanda) {
    QStringList parole;
    for (const QString& parte : domanda.testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        parole.append(LetturaOperatore(parte));
    }
    return Parole(parole);
}

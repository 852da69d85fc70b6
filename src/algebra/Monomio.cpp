/*
 * Holds the row and vector copies of a polynomial table, the ordering of text keys, and the normal
 * form of a monomial built on it. Mon_OrdinaMonomio writes each letter and its exponent as one
 * key, sorts the keys and reads them back into the slots, so the key format and the reading back
 * must change together.
 */
#include "algebra/Monomio.h"

#include <algorithm>
#include <tuple>

#include "toolkit/Testi.h"

namespace {

// Blank, digits, small letters, then everything else; within a class by code.
std::tuple<int, char16_t> Rango(QChar c) {
    const char16_t codice = c.unicode();
    if (codice == u' ') {
        return {0, codice};
    }
    if (codice >= u'0' && codice <= u'9') {
        return {1, codice};
    }
    if (codice >= u'a' && codice <= u'z') {
        return {2, codice};
    }
    return {3, codice};
}

}  // namespace

MonomioVet TabellaTermini::Riga(int riga) const {
    MonomioVet termine;
    for (int colonna = 1; colonna < NumeroColonne; ++colonna) {
        termine[colonna] = (*this)(riga, colonna);
    }
    return termine;
}

// Column 0 of the table is not written, just as Riga leaves slot 0 of its vector empty.
void TabellaTermini::ScriviRiga(int riga, const MonomioVet& termine) {
    for (int colonna = 1; colonna < NumeroColonne; ++colonna) {
        (*this)(riga, colonna) = termine[colonna];
    }
}

bool ChiavePrecede(const QString& prima, const QString& seconda) {
    const qsizetype comune = std::min(prima.size(), seconda.size());
    for (qsizetype i = 0; i < comune; ++i) {
        const auto a = Rango(prima[i]);
        const auto b = Rango(seconda[i]);
        // The class decides first and the code only within a class: "a03" comes before "a12", and
        // "a12" before "a-01", since "-" ranks behind the digits.
        if (a != b) {
            return a < b;
        }
    }
    return prima.size() < seconda.size();
}

void OrdinaChiavi(std::vector<QString>& chiavi) {
    std::stable_sort(chiavi.begin(), chiavi.end(), ChiavePrecede);
}

QString EsponenteInChiave(std::int32_t esponente) {
    // Widened to 64 bits because the smallest 32-bit number has no positive counterpart in 32
    // bits.
    const qint64 valore = esponente;
    const QString cifre =
        QString::number(valore < 0 ? -valore : valore).rightJustified(2, QLatin1Char('0'));
    return valore < 0 ? QLatin1Char('-') + cifre : cifre;
}

// Letters b, a with exponents 3, 2 become "b03", "a02", sort to "a02", "b03" and return as a² b³.
// Equal letters are not merged: they stay as neighbouring pairs, so distinct letters are up to the
// caller.
void Mon_OrdinaMonomio(MonomioVet& monomio) {
    std::vector<QString> chiavi;
    for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
        const std::int32_t esponente = monomio.Esponente(j);
        const QString lettera = RiempiConSpazi(monomio.Lettera(j), 1);
        // A pair without a letter is no letter, whatever exponent it carries.
        if (esponente == 0 || lettera == QLatin1String(" ")) {
            continue;
        }
        chiavi.push_back(lettera + EsponenteInChiave(esponente));
    }
    OrdinaChiavi(chiavi);

    // Cleared only now that the keys hold all that is needed; this also empties the slots behind
    // the last letter.
    for (int i = MonomioVet::SlotLettera(1); i < MonomioVet::NumeroSlot; ++i) {
        monomio[i].Svuota();
    }
    int k = 0;
    for (const QString& chiave : chiavi) {
        ++k;
        monomio[MonomioVet::SlotLettera(k)] = chiave.left(1);
        // Everything after the letter is the exponent, so one wider than two digits or
        // a negative one comes back whole.
        monomio[MonomioVet::SlotEsponente(k)] = static_cast<double>(chiave.mid(1).toInt());
    }
}

QString Mon_VisualizzaMonVet(const MonomioVet& monomio) {
    QString testo = monomio[1].Testo();
    for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
        if (j > 1) {
            testo += QLatin1Char(' ');
        }
        testo += monomio[MonomioVet::SlotLettera(j)].Testo() + QLatin1Char('^') +
                 monomio[MonomioVet::SlotEsponente(j)].Testo();
    }
    return testo;
}

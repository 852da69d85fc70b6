/*
 * Draws random monomials and converts them between two forms: the slot vector, with its letters
 * packed from the first, and NumeriMonomio, with each alphabet letter's exponent at a fixed
 * position. The letter draw and both conversions go through LetteraAlfabeto, so they share one
 * order of letters. The number and order of draws decide which monomial a given random source
 * yields.
 */
#include "algebra/MonomioCasuale.h"

#include <algorithm>
#include <array>

#include "toolkit/Casuale.h"
#include "toolkit/Testi.h"

QString LetteraAlfabeto(int i) {
    // MonomioDeiNumeri writes letters in this order without sorting them, so the table must stay
    // alphabetical.
    static const std::array<QString, LettereAlfabeto> alfabeto = {
        QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("y"), QStringLiteral("z")};
    // Positions count from 1 and are not checked here: callers must keep i within 1..4.
    return alfabeto[static_cast<std::size_t>(i - 1)];
}

QString Mon_Genera_lettera(SorgenteCasuale& sorgente) {
    int x = 0;
    // Six equal chances, of which 0 and 5 are drawn again.
    do {
        x = U(sorgente, 6);
    } while (x < 1 || x > LettereAlfabeto);
    return LetteraAlfabeto(x);
}

std::int16_t Mon_Genera_Esponente(SorgenteCasuale& sorgente) {
    int x = 0;
    do {
        // A 0 is drawn again because an exponent 0 would make the letter vanish in the ordering.
        x = U(sorgente, 6);
    } while (x < 1);
    return static_cast<std::int16_t>(x);
}

void Mon_Genera_MonomioVet(SorgenteCasuale& sorgente, MonomioVet& risultato,
                           std::int16_t numeroLettere) {
    // The alphabet has four letters: asking for more could never be satisfied.
    const int n = std::clamp<int>(numeroLettere, 0, MonomioVet::MassimoLettere);

    // The size is 1..10, so the coefficient cannot be 0; the sign multiplies it below, and 7 with
    // a negative sign gives -7.
    const int c = U(sorgente, 10) + 1;
    QString testoSegno;
    const float s = SegnoCasuale(sorgente, testoSegno);

    std::array<QString, MonomioVet::MassimoLettere> lettere;
    std::array<std::int16_t, MonomioVet::MassimoLettere> esponenti{};
    for (int i = 0; i < n; ++i) {
        // The search ends before element i, or the new letter would find itself and be drawn
        // forever.
        const auto precedenti = lettere.begin() + i;
        // Letter and exponent are drawn again together until the letter is new.
        do {
            lettere[static_cast<std::size_t>(i)] = Mon_Genera_lettera(sorgente);
            esponenti[static_cast<std::size_t>(i)] = Mon_Genera_Esponente(sorgente);
        } while (std::find(lettere.begin(), precedenti, lettere[static_cast<std::size_t>(i)]) !=
                 precedenti);
    }

    risultato.Svuota();
    risultato[MonomioVet::SlotCoefficiente] = static_cast<double>(s) * c;
    // Places beyond n get an empty letter and exponent 0, which the ordering drops; y² and a³
    // drawn in that order become a³y².
    for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
        risultato[MonomioVet::SlotLettera(j)] = lettere[static_cast<std::size_t>(j - 1)];
        risultato[MonomioVet::SlotEsponente(j)] =
            static_cast<double>(esponenti[static_cast<std::size_t>(j - 1)]);
    }
    Mon_OrdinaMonomio(risultato);
}

int NumeriMonomio::NumeroLettere() const {
    return static_cast<int>(
        std::count_if(esponenti.begin(), esponenti.end(), [](int e) { return e != 0; }));
}

// Letters are matched by their text: a³y² gives the exponents 3, 0, 2, 0. A letter outside the
// alphabet finds no match and is left out of the numbers.
NumeriMonomio NumeriDelMonomio(const MonomioVet& monomio) {
    NumeriMonomio numeri;
    numeri.coefficiente = monomio.Coefficiente().Intero();
    for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
        const QString lettera = monomio.Lettera(j);
        for (int i = 1; i <= LettereAlfabeto && !lettera.isEmpty(); ++i) {
            if (lettera == LetteraAlfabeto(i)) {
                numeri.esponenti[static_cast<std::size_t>(i - 1)] = monomio.Esponente(j);
                break;
            }
        }
    }
    return numeri;
}

MonomioVet MonomioDeiNumeri(const NumeriMonomio& numeri) {
    // The alphabet is in order: its letters written one after the other, packed, are the
    // ordered vector Mon_OrdinaMonomio would make of them.
    MonomioVet monomio;
    monomio[MonomioVet::SlotCoefficiente] = static_cast<double>(numeri.coefficiente);
    int j = 0;
    for (int i = 1; i <= LettereAlfabeto; ++i) {
        const int esponente = numeri.esponenti[static_cast<std::size_t>(i - 1)];
        // j advances only for a letter that is present: exponents 0, 2, 0, 5 put b² in slots 2 and
        // 3 and z⁵ in slots 4 and 5, with no gap.
        if (esponente != 0) {
            ++j;
            monomio[MonomioVet::SlotLettera(j)] = LetteraAlfabeto(i);
            monomio[MonomioVet::SlotEsponente(j)] = static_cast<double>(esponente);
        }
    }
    return monomio;
}

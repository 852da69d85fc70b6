/*
 * Draws the monomials of binomial products and powers, and expands each question into its answer.
 * EstraiPolinomi stores the drawn numbers in a NumeriMonomi; RamoPolinomi rebuilds the monomials
 * from it, fills the question places, brackets and exponent, and forms four partial products.
 * These go through one shared reduction of like terms before reaching the answer places. The
 * second step draws nothing at random, so the same numbers give the same question, and it takes
 * the question type from numeri.TipoMonomio, which the first step leaves unset.
 */
#include "algebra/Polinomi.h"

#include <array>

#include "algebra/MonomioCasuale.h"
#include "algebra/OperazioniMonomi.h"
#include "algebra/RiduzioneMonomi.h"

namespace {

using namespace SottotipoMonomi;

MonomioVet Per(const MonomioVet& primo, const MonomioVet& secondo) {
    MonomioVet r;
    Mon_Prodotto_DueMonomi(primo, secondo, r);
    return r;
}

// The product of (M1 M2) and (M3 M4), term by term.
std::array<MonomioVet, 4> ProdottiDiBinomi(const std::array<MonomioVet, 5>& m) {
    return {Per(m[1], m[3]), Per(m[1], m[4]), Per(m[2], m[3]), Per(m[2], m[4])};
}

MonomioVet Triplo(MonomioVet monomio) {
    monomio[MonomioVet::SlotCoefficiente] = 3.0 * monomio.Coefficiente().Numero();
    return monomio;
}

bool Polinomio(std::int16_t TipoMonomio) {
    return TipoMonomio == ProdottoPolinomi || TipoMonomio == ProdottiNotevoli ||
           TipoMonomio == Quadrato || TipoMonomio == Cubo;
}

}  // namespace

// For a type outside this family it returns false before drawing or clearing, so both the random
// source and numeri stay as they were.
bool EstraiPolinomi(SorgenteCasuale& sorgente, std::int16_t TipoMonomio, NumeriMonomi& numeri) {
    if (!Polinomio(TipoMonomio)) {
        return false;
    }
    // M1 and M2, then M3 and M4 where the question has two more of its own.
    const int quanti = TipoMonomio == ProdottoPolinomi ? 4 : 2;
    // RamoPolinomi assigns monomials by position, so leftovers from an earlier draw would take the
    // places of M1 and M2.
    numeri.monomi.clear();
    for (int i = 0; i < quanti; ++i) {
        MonomioVet m;
        Mon_Genera_MonomioVet(sorgente, m, 2);
        numeri.monomi.push_back(NumeriDelMonomio(m));
    }
    return true;
}

void RamoPolinomi(const NumeriMonomi& numeri, TabelleMonomi& tabelle, DomandaMonomi& domanda,
                  const QString& segnoPer) {
    const std::int16_t TipoMonomio = numeri.TipoMonomio;
    if (!Polinomio(TipoMonomio)) {
        return;
    }
    // M1..M4 at the question places of the same number; element 0 is unused.
    std::array<MonomioVet, 5> m;
    // Stops at the shorter of the two, so a list of two leaves m[3] and m[4] default until a case
    // below fills them.
    for (std::size_t i = 0; i < numeri.monomi.size() && i + 1 < m.size(); ++i) {
        m[i + 1] = MonomioDeiNumeri(numeri.monomi[i]);
    }
    CopiaInPosto(tabelle, 1, m[1]);
    CopiaInPosto(tabelle, 2, m[2]);

    std::array<MonomioVet, 4> prodotti;
    switch (TipoMonomio) {
        case ProdottoPolinomi:
        case ProdottiNotevoli:
            // Sum times difference: 2a and 3b give (2a + 3b)(2a − 3b), with products 4a², −6ab,
            // 6ab and −9b², whose middle pair is opposite.
            if (TipoMonomio == ProdottiNotevoli) {
                m[3] = m[1];
                m[4] = m[2];
                m[4][MonomioVet::SlotCoefficiente] = -m[2].Coefficiente().Numero();
            }
            CopiaInPosto(tabelle, 3, m[3]);
            CopiaInPosto(tabelle, 4, m[4]);
            for (int i : {1, 4, 5, 8}) {
                domanda.parentesi[static_cast<std::size_t>(i)] = true;
            }
            domanda.operatori[2] = segnoPer;
            prodotti = ProdottiDiBinomi(m);
            domanda.monomiRisposta = 4;
            domanda.lettereRisposta = TipoMonomio == ProdottoPolinomi ? 4 : 2;
            break;
        // Only Quadrato and Cubo get here, because the guard above turned other types away.
        default: {
            tabelle.CoeffMon[3] = 0;
            tabelle.CoeffMon[4] = 0;
            domanda.parentesi[1] = true;
            domanda.parentesi[4] = true;
            if (TipoMonomio == Quadrato) {
                domanda.esponenteParentesi2 = QStringLiteral("2");
                const MonomioVet doppio = Per(m[1], m[2]);
                // The mixed product is entered twice and left to the reduction to sum: (2a + 3b)²
                // gives 4a², 6ab, 6ab, 9b², hence 12ab.
                prodotti = {Per(m[1], m[1]), doppio, doppio, Per(m[2], m[2])};
                domanda.monomiRisposta = 3;
            } else {
                domanda.esponenteParentesi2 = QStringLiteral("3");
                // Each inner product first, then the other factor, as the cube is written
                // out: M1(M1 M1), 3 (M1 M1) M2, 3 M2 (M1 M2), (M2 M2) M2.
                const MonomioVet quadrato1 = Per(m[1], m[1]);
                const MonomioVet misto = Per(m[1], m[2]);
                const MonomioVet quadrato2 = Per(m[2], m[2]);
                // With 2a and b the rows are 8a³, 12a²b, 6ab² and b³.
                prodotti = {Per(m[1], quadrato1), Triplo(Per(quadrato1, m[2])),
                            Triplo(Per(m[2], misto)), Per(quadrato2, m[2])};
                domanda.monomiRisposta = 4;
            }
            domanda.lettereRisposta = 4;
            break;
        }
    }

    TabellaTermini termini;
    for (int r = 1; r <= 4; ++r) {
        termini.ScriviRiga(r, prodotti[static_cast<std::size_t>(r - 1)]);
    }
    Mon_RiduzioneMonomiSimili(termini);
    for (int r = 1; r <= 4; ++r) {
        // Row 1 lands on PrimoPosto itself, and the rest follow in order.
        CopiaInPosto(tabelle, SoluzioneMonomi::PrimoPosto - 1 + r, termini.Riga(r));
    }
}

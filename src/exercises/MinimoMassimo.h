#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Esito.h"

class SorgenteCasuale;

// The least common multiple and the greatest common divisor of two to four different
// whole numbers from 8 to 50. Each kind counts its questions over the whole run: the
// first five use two numbers and a small result, questions 6 to 11 at most three.
struct DomandaMinimoMassimo {
    std::vector<std::int32_t> numeri;  // the 2, 3 or 4 numbers, in the order shown
    QString testo;                     // the numbers, ten blanks apart
    QString atteso;                    // the LCM or the GCD in plain digits

    bool operator==(const DomandaMinimoMassimo&) const = default;
};

class MinimoMassimo {
  public:
    // A least common multiple below the question's limit.
    DomandaMinimoMassimo CreaProblemi_m_c_m(SorgenteCasuale& sorgente);
    // A greatest common divisor greater than 1 and below the question's limit.
    DomandaMinimoMassimo CreaProblemi_Mas_C_D(SorgenteCasuale& sorgente);

    // The questions drawn so far in the run; they stop at the largest 16-bit value
    // rather than wrap, so the easy questions never come back.
    std::int16_t ContaDomandeMCM() const { return ContaDomandeMCM_; }
    std::int16_t ContaDomandeMCD() const { return ContaDomandeMCD_; }

  private:
    std::int16_t ContaDomandeMCM_ = 0;
    std::int16_t ContaDomandeMCD_ = 0;
};

// The question with the given number in the run, of the least common multiple (minimo)
// or of the greatest common divisor: the draws of the generators above.
DomandaMinimoMassimo CreaProblemiMinimoMassimo(SorgenteCasuale& sorgente, bool minimo,
                                               std::int16_t domanda);

// The question of the numbers, in the order shown: its text and its result as the
// generators write them.
DomandaMinimoMassimo DomandaMinimoMassimoDa(std::vector<std::int32_t> numeri, bool minimo);

// The question as a screen reader reads it, of the least common multiple (minimo) or
// of the greatest common divisor: "minimo comune multiplo di 12, 18 e 30".
QString LetturaMinimoMassimo(const DomandaMinimoMassimo& domanda, bool minimo);

// The typed answer against the expected one, both trimmed of blanks, character by
// character: "036" is not 36. An empty answer is missing, not wrong.
Esito VerificaMinimoMassimo(const DomandaMinimoMassimo& domanda, const QString& risposta);

// A question of either kind as a record: the numbers shown, in their order. The question
// number the panel counts is not kept: Estrai draws one of each stretch of the run (the
// first five, the sixth to the eleventh, the later ones) as likely, and a record read
// back is checked against what any of them could give.
template <bool Minimo>
struct RegistroMinimoMassimo {
    using Domanda = DomandaMinimoMassimo;
    static constexpr TipoEsercizio Tipo =
        Minimo ? TipoEsercizio::MinimoComuneMultiplo : TipoEsercizio::MassimoComunDivisore;
    static constexpr int Sottotipi[] = {0};

    static DomandaMinimoMassimo Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaMinimoMassimo& domanda);
    static DomandaMinimoMassimo Leggi(int sottotipo, LettoreNumeri& lettore);
    // "12          18" on screen, "m.c.m.(12, 18)" or "M.C.D.(12, 18)" on paper; the result.
    static TestoMatematico TestoDomanda(const DomandaMinimoMassimo& domanda);
    static TestoMatematico TestoRisposta(const DomandaMinimoMassimo& domanda);
    // The one field txtmcm or txtMCD.
    static RispostaAlunno Giusta(const DomandaMinimoMassimo& domanda);
    static Esito Verifica(const DomandaMinimoMassimo& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaMinimoMassimo& domanda);
};
using RegistroMinimoComuneMultiplo = RegistroMinimoMassimo<true>;
using RegistroMassimoComunDivisore = RegistroMinimoMassimo<false>;
extern template struct RegistroMinimoMassimo<true>;
extern template struct RegistroMinimoMassimo<false>;
extern const ServiziTipo ServiziMinimoComuneMultiplo;
extern const ServiziTipo ServiziMassimoComunDivisore;

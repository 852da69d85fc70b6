#pragma once

#include <QString>
#include <cstdint>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Esito.h"

class SorgenteCasuale;

// Conversions of a quantity between two metric prefixes of one unit: metres,
// grams, litres, square and cubic metres ("    5 km =  _ _ _ _ _ _ _ _  m").
// The pupil types the number only.

// The unit the menu chooses; the value is the tipoMisura of the questions.
namespace Misura {
enum Unita : std::int16_t {
    Metro = 0,
    Grammo = 1,
    Litro = 2,
    MetroQuadrato = 3,
    MetroCubo = 4,
};
}  // namespace Misura

struct DomandaConversione {
    std::int16_t tipoMisura = Misura::Metro;
    // The powers of ten of the given and of the asked prefix, -3..3.
    int potenzaPartenza = 0;
    int potenzaArrivo = 0;
    double quantita = 0;   // in the given prefix
    double risultato = 0;  // the same quantity in the asked prefix

    QString testo;             // the question: "    5 km =  _ _ _ _ _ _ _ _  m"
    QString unitaArrivo;       // the asked unit as the question writes it: "m", "cm\u00b2"
    QString rispostaConUnita;  // the right answer with its unit: "5000 m", "300 cm\u00b2"
    QString atteso;            // the right answer in plain digits: "5000", "0,0000087"

    bool operator==(const DomandaConversione&) const = default;
};

class Equivalenze {
  public:
    Equivalenze() = default;
    // A generator that goes on from that point of a run.
    Equivalenze(std::int32_t contaConversioni, std::int16_t ultimoPrefissoArrivo)
        : ContaConversioni_(contaConversioni), UltimoPrefissoArrivo_(ultimoPrefissoArrivo) {}

    // A new question in the unit of tipoMisura (an unknown one is taken as metres).
    // The direction alternates over the whole run whatever the unit, starting towards
    // a larger unit (the number shrinks), and the asked prefix is never the previous
    // question's.
    DomandaConversione CreaEsercizioConversioneUnita(SorgenteCasuale& sorgente,
                                                     std::int16_t tipoMisura);

    std::int32_t ContaConversioni() const { return ContaConversioni_; }
    std::int16_t UltimoPrefissoArrivo() const { return UltimoPrefissoArrivo_; }

  private:
    std::int32_t ContaConversioni_ = 0;
    std::int16_t UltimoPrefissoArrivo_ = 0;
};

// The question as a screen reader reads it: "5 chilometri in metri", "1 ettogrammo in
// centigrammi", "0,25 metri quadrati in decimetri quadrati".
QString LetturaConversione(const DomandaConversione& domanda);

// The check of what the pupil typed: the typed decimal, with comma or point as
// separator and the asked unit allowed after it, is compared exactly with the
// expected one. Blank is missing, and so is a number grouped by thousands whose
// groups joined are right ("33.000" for 33000), with a message that asks for it
// without the points; anything else is wrong.
Esito VerificaConversione(const DomandaConversione& domanda, const QString& risposta);

// The unit of a measure as the question writes it ("m", "m²") and the powers of ten
// of one prefix step (1, 2 for square and 3 for cubic metres); an unknown measure is
// taken as metres.
QString UnitaDellaMisura(std::int16_t tipoMisura);
int PassoDellaMisura(std::int16_t tipoMisura);

// The unit with the prefix of a power of ten read aloud: "chilometri", "decimetro
// quadrato" (una: the singular).
QString NomeDellaMisura(std::int16_t tipoMisura, int potenza, bool una);

// The right result as a wrong verdict reads it out, in plain decimals and with the
// unit in words: "Il risultato giusto è 0,0000069 ettometri."
QString LetturaSoluzioneConversione(const DomandaConversione& domanda);

// A question of the conversions as a record, its sub-kind the unit (Misura::Unita): the
// powers of ten of the given and of the asked prefix and the quantity as its significant
// digits times a power of ten; 0,25 hm to dm is
//   {"partenza": 2, "arrivo": -1, "cifre": 25, "esponente": -2}
struct RegistroEquivalenze {
    using Domanda = DomandaConversione;
    static constexpr TipoEsercizio Tipo = TipoEsercizio::Equivalenze;
    static constexpr int Sottotipi[] = {Misura::Metro, Misura::Grammo, Misura::Litro,
                                        Misura::MetroQuadrato, Misura::MetroCubo};

    // A question of the unit at any point of a run: towards a larger or a smaller unit,
    // after a question that asked for any prefix.
    static DomandaConversione Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaConversione& domanda);
    static DomandaConversione Leggi(int sottotipo, LettoreNumeri& lettore);
    // The question as the panel shows it and on paper, "3 dm<sup>2</sup> = … cm<sup>2</sup>";
    // the result with its unit.
    static TestoMatematico TestoDomanda(const DomandaConversione& domanda);
    static TestoMatematico TestoRisposta(const DomandaConversione& domanda);
    // The one answer field.
    static RispostaAlunno Giusta(const DomandaConversione& domanda);
    static Esito Verifica(const DomandaConversione& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaConversione& domanda);
};
extern const ServiziTipo ServiziEquivalenze;

#pragma once

#include <cstdint>
#include <vector>

#include "exercises/EserciziFrazioni.h"
#include "exercises/RegoleSegni.h"
#include "toolkit/Frazioni.h"
#include "toolkit/Soluzione.h"

// The worked solution of a fractions question, one operation at a time in the order
// of precedence, with the exact values each step works on. Signs are carried by the
// numerators; denominators are positive.
enum class OperazioneFrazioni {
    Semplificazione,     // prima {f}, dopo {f in lowest terms}, numero: the divisor; on magnitudes
    Reciproco,           // prima {a, b}, dopo {a, 1/b}: a divided by b is a times 1/b
    SegnoProdotto,       // prima {a, b}: the factors; segno and regola: the product's sign
    SegnoPotenza,        // prima {base}, numero: the exponent; segno and regola: the power's
    DenominatoreComune,  // prima: the addends; numero: the LCM of their denominators
    Equivalenti,         // prima: the addends; dopo: the same values over numero
    SommaNumeratori,     // prima: the addends over numero; dopo {sum of numerators / numero}
    SommaRelativi,       // prima {a/1, b/1}: two numerators, or a partial sum and the next
                         // numerator; dopo {a + b over 1}; regola: the rule applied
    Opposto,             // prima {f}, dopo {-f}: a bracket after a minus sign taken away
    Croce,               // prima {a, b}, dopo {a', b'}: magnitudes of two factors cancelled
                         // crosswise
    ProdottoTermini,     // prima {a, b} magnitudes; dopo {a·b term by term, the same with
                         // segno}
    PotenzaTermini,      // prima {base}, numero: the exponent; dopo {|n|^e / d^e, the same
                         // with segno}
    Riduzione,           // prima {f}, numero: the GCD of its terms, dopo {f divided by it}
    Risultato,           // prima: the operands as shown; dopo {the result}
};

struct PassoFrazioni {
    OperazioneFrazioni operazione = OperazioneFrazioni::Risultato;
    std::vector<Frazione> prima;
    std::vector<Frazione> dopo;
    std::int64_t numero = 0;
    int segno = 0;
    RegolaSegni regola = RegolaSegni::Concordi;
};

struct PassiFrazioni {
    std::vector<PassoFrazioni> passi;  // passi[k] is shown as soluzione.passaggi[k]
    Soluzione soluzione;
};

// The last step ends with the result as the answer boxes take it, a sign, a numerator
// and a denominator, 1 and 0 included: "… = −17/12", "… = +3/1", "… = +0/1". A record
// that holds no question (a type other than 1..7) gives no steps.
PassiFrazioni SvolgimentoFrazioni(const DomandaFrazioni& domanda);
Soluzione SoluzioneFrazioni(const DomandaFrazioni& domanda);
// The same after an answer: a sign the pupil wrote against the result's is said last
// ("Hai scritto il segno +, ma il risultato è negativo: il segno giusto è −.").
Soluzione SoluzioneFrazioni(const DomandaFrazioni& domanda, const QString& segnoAlunno);

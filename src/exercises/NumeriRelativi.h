#pragma once

#include <QString>

#include "scoring/DomandaRegistrata.h"
#include "scoring/Esito.h"

class SorgenteCasuale;

// Signed whole numbers: sums, differences, products, quotients and powers, each
// with a negative second number.
struct DomandaRelativi {
    QString operazione;  // "S", "D", "M", "Q" or "P"
    // The first operand, the quotient or the exponent; the second operand, the
    // divisor or the base, always negative.
    int x = 0;
    int y = 0;
    QString testo;      // "(7)   +   (-3)"; for a power its base, "(-3)"
    QString esponente;  // the raised exponent of a power, "2"; "" in the other operations
    QString atteso;     // the result in plain digits

    bool operator==(const DomandaRelativi&) const = default;
};

// The operations the menu chooses, by the letter their questions carry.
namespace OperazioneRelativi {
enum Operazione : char {
    Somme = 'S',
    Differenze = 'D',
    Prodotti = 'M',
    Divisioni = 'Q',
    Potenze = 'P',
};
}  // namespace OperazioneRelativi

// A question of the operation OperazioneRelativi; any other letter gives an empty
// question whose result is 0.
DomandaRelativi CreaProblemi_NumRelativiSomme(SorgenteCasuale& sorgente,
                                              const QString& OperazioneRelativi);

// The question of the operation with the two numbers the generator draws (x and y as
// the record keeps them), its texts and its result as the generator writes them.
DomandaRelativi DomandaRelativiDa(const QString& operazione, int x, int y);

// The question as a screen reader reads it: "7 più meno 3", "meno 3, al quadrato";
// an empty question reads as nothing.
QString LetturaNumeriRelativi(const DomandaRelativi& domanda);

// A blank answer is missing; any other is read as an exact decimal and compared by
// value ("+4", "04", "4,0" and "4.0" are 4), and a text that is no number is wrong.
Esito VerificaNumeriRelativi(const DomandaRelativi& domanda, const QString& risposta);

// A question on relative numbers as a record: the operation's letter is the sub-kind;
// the numbers are named by their part in it: "primo" and "secondo" of a sum, a
// difference or a product, "quoziente" and "divisore" of a division (the dividend is
// their product), "base" and "esponente" of a power.
struct RegistroNumeriRelativi {
    using Domanda = DomandaRelativi;
    static constexpr TipoEsercizio Tipo = TipoEsercizio::NumeriRelativi;
    static constexpr int Sottotipi[] = {OperazioneRelativi::Somme, OperazioneRelativi::Differenze,
                                        OperazioneRelativi::Prodotti, OperazioneRelativi::Divisioni,
                                        OperazioneRelativi::Potenze};

    static DomandaRelativi Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaRelativi& domanda);
    static DomandaRelativi Leggi(int sottotipo, LettoreNumeri& lettore);
    // "(7)   +   (-3)" on screen, "(+7) + (−3)" on paper; the result, on paper with its
    // sign: "+4".
    static TestoMatematico TestoDomanda(const DomandaRelativi& domanda);
    static TestoMatematico TestoRisposta(const DomandaRelativi& domanda);
    // The one field txtNumRelativi.
    static RispostaAlunno Giusta(const DomandaRelativi& domanda);
    static Esito Verifica(const DomandaRelativi& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaRelativi& domanda);
};
extern const ServiziTipo ServiziNumeriRelativi;

#pragma once

#include <QString>
#include <vector>

#include "exercises/Equivalenze.h"
#include "toolkit/Soluzione.h"

// The worked solution of a conversion: the ladder of prefixes from the given unit to
// the asked one, the number of steps and what each is worth, which way the comma moves,
// and the result, computed on the decimal digits (never on a binary value).

// A decimal number held exactly: its significant digits and a power of ten.
struct NumeroDecimale {
    QString cifre = QStringLiteral("0");  // no zero at either end, "0" for zero: "25"
    int esponente = 0;                    // the value is cifre · 10^esponente: 0,025 is 25, −3
    friend bool operator==(const NumeroDecimale&, const NumeroDecimale&) = default;
};

// The shortest decimal that reads back as the value: the quantity the question shows.
NumeroDecimale DecimaleDi(double valore);
// The number times 10^potenza, exactly.
NumeroDecimale SpostaVirgola(const NumeroDecimale& numero, int potenza);
// Plain digits with the Italian decimal comma, never grouped, never in exponent form:
// "0,0000025", "5000".
QString ScritturaDecimale(const NumeroDecimale& numero);

struct PassiConversione {
    // The powers of ten of the prefixes from the given one to the asked one, one apart.
    std::vector<int> scala;
    int passi = 0;
    int valorePasso = 10;       // 10, 100 or 1000
    bool siMoltiplica = false;  // towards a smaller unit, where the number grows
    int posti = 0;              // the places the comma moves
    NumeroDecimale fattore;     // valorePasso to the power passi
    NumeroDecimale quantita;
    NumeroDecimale risultato;
};

PassiConversione PassiDellaConversione(const DomandaConversione& domanda);

// "Completa l'equivalenza: 5 km = … m"; the last step ends with the result and its
// unit, "5 km = 5000 m", as the panel shows the right answer.
Soluzione SoluzioneConversione(const DomandaConversione& domanda);

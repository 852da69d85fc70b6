#pragma once

#include <QString>
#include <cstdint>

class SorgenteCasuale;

// Random values with their text, signs, and the reading and writing of number texts.

// A random whole number lo..hi scaled by 10^esponente (a 0 becomes hi), never equal
// to escluso, with a random sign when segnoCasuale; testo receives its text and unit.
// A range that holds nothing but escluso gives up after many draws and keeps the last.
double NumeroCasuale(SorgenteCasuale& sorgente, double lo, double hi, std::int16_t esponente,
                     const QString& unita, QString& testo, std::int16_t decimali, bool segnoCasuale,
                     float escluso);
// The same draw, with no text: for callers that only want the number.
double ValoreCasuale(SorgenteCasuale& sorgente, double lo, double hi, std::int16_t esponente,
                     bool segnoCasuale, float escluso);

// The value with a metric prefix ("1,5K"), rounded to decimali places with halves to
// the even neighbour; decimali 0 becomes 2 and -1 becomes 0, and the caller's variable
// receives the new value. Below 10^-15, and for an infinite value, only the sign is left.
QString FormatoIngegneristico(double valore, std::int16_t& decimali);

// -1 or +1, each with the same chance; testoSegno receives "-" or "+".
float SegnoCasuale(SorgenteCasuale& sorgente, QString& testoSegno);

// "-" for -1, "+" for +1, the empty text otherwise.
QString TestoSegno(float segno);

// The text padded with blanks or cut to exactly larghezza characters; unchanged when
// larghezza <= 0.
QString RiempiConSpazi(const QString& testo, std::int16_t larghezza);

// Turns the code of a capital letter A..Z into its small letter, in place.
std::int16_t MinuscolaTasto(std::int16_t& codice);

// "k", "h", "da", "", "d", "c", "m" for the powers 3 .. -3; the empty text otherwise.
QString PrefissoMisura(std::int16_t potenza);

// A typed decimal number, with comma or point as separator and an optional exponent;
// 0 for anything else. The checks read typed answers exactly, with LeggiDecimale.
double ValoreDaTesto(const QString& testo);

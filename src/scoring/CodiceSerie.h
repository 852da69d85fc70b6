#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "scoring/SerieMista.h"

// A mixed series as a short code a teacher writes on the board ("M7K2QX4-PA3DE9F"):
// every pupil who types it gets the same questions in the same order.
//
// A code is 13 characters of a number in base 31 and one check character, written as
// two groups of seven. The 31 characters are the digits 2 to 9 and the capital letters
// but I, L and O, so that nothing can be read as another (0 and O, 1, I and L); typed
// in, case, blanks and dashes do not matter.
//
// The number holds, from its lowest bit: the format (4 bits), the count of questions
// (6 bits, 0 for a series without end), the kinds and sub-kinds chosen (30 bits, one for
// each in the order of VociDellElenco) and the seed (24 bits, the highest, so that two
// codes of the same choice differ from their first character). The kinds are why a code
// depends on the list of kinds: on its order and on the sub-kinds each kind draws.
// A kind or a sub-kind added, removed or moved, or a kind's draw changed so that a seed
// gives other questions, makes the same code mean another series: that is a new
// format, with FormatoCodice one more, and the old codes refused as what they are.
// Every format keeps its number in the four lowest bits and the same check character,
// so that a newer code is known as newer by an older program.
//
// The check character makes the weighted sum of all characters, by their place in the
// alphabet, a multiple of 31 (weight 1 for the check character, 2, 3, ... for the others
// from the first): one character mistyped, or two characters swapped, never gives a
// code that reads.

constexpr int FormatoCodice = 1;
// The kinds and sub-kinds a code of this format chooses among.
constexpr int VociDelFormato = 30;

// The code of the series, its kinds and sub-kinds among those of the list; the series
// has at least one of them, a count and a seed within their limits.
QString CodiceDellaSerie(const SerieMista& serie, ElencoDescrittori elenco);

// The series a typed code stands for, or nothing with the reason in Italian (a code
// malformed, of a newer format, with a wrong check character, choosing nothing).
std::optional<SerieMista> LeggiCodice(const QString& codice, ElencoDescrittori elenco,
                                      QString* motivo);

// The questions the code stands for, as many as its series has (DomandeDellaSerie),
// or nothing with the reason.
std::optional<std::vector<DomandaRegistrata>> DomandeDelCodice(const QString& codice,
                                                               ElencoDescrittori elenco,
                                                               QString* motivo);

// The code of a number as it is written: its 13 characters, the check character, the
// dash between the groups. LeggiCodice reads it back only when it is a series of this
// format; tests make with it the codes no series gives.
QString CodiceDelNumero(std::uint64_t numero);
// The check character of the characters before it, each of the alphabet.
QChar CarattereDiControllo(const QString& caratteri);

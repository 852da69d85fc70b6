#pragma once

#include "layout/Righe.h"

// The colours of the texts that say something by their colour: right in green, wrong in
// red. Each has a contrast of at least 4.5:1, the rule for text everyone can read,
// against what it stands on: the light grey of the panels, the white and the pale
// yellow of fields and boxes, the pale blue of the about window. The powers panel is a
// darker grey and has a darker pair of its own. Each is the nearest colour to the one
// first chosen that passes; the dark red of a wrong answer passed already.
constexpr QRgb VerdeGiusto = Rgb(0, 110, 0);
constexpr QRgb RossoSbagliato = Rgb(192, 0, 0);
// In place of the pure red of the titles that call the pupil's attention.
constexpr QRgb RossoVivo = Rgb(210, 0, 0);
constexpr QRgb VerdeSuGrigio = Rgb(0, 88, 0);
constexpr QRgb RossoSuGrigio = Rgb(155, 0, 0);

#pragma once

#include <QString>
#include <optional>

#include "scoring/StatoPartita.h"

QString TestoRisposteEsatte(const StatoPartita& stato);
QString TestoRisposteErrate(const StatoPartita& stato);

// The progress notice of the notice band; none while no cup is won and no
// streak is running, so the band keeps what it shows.
std::optional<QString> TestoAvanzamento(const StatoPartita& stato);

// The text of "Visualizza coppe conquistate": one numbered line per award, the cup and
// the exercise that won it: "1) Coppa d'oro: Tabeline  ".
QString TestoElencoCoppe(const StatoPartita& stato);

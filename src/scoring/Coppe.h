#pragma once

#include <QString>

#include "scoring/StatoPartita.h"

// The award the streak in the state has just earned, if any: every full ten wins
// a cup, 30 a Super Coppa, 50 a Coppa del Mondo, and the fifth cup of the run is a
// Super Coppa while no Coppa del Mondo has been won.
Premio PremioVinto(const StatoPartita& stato);

// Counts the award in the run: the counters, the list of cups and, after a Coppa
// del Mondo, a new streak.
void AssegnaPremio(StatoPartita& stato, Premio premio, const QString& nomeEsercizio);

// The cup's name as the cup list writes it: "Coppa d'oro", "Super Coppa", "Coppa del Mondo".
QString NomePremio(Premio premio);

// Whether the gold cup just counted has a picture in the cup column (room for eight).
bool CoppaOroConImmagine(const StatoPartita& statoDopo);

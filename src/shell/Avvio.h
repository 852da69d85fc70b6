#pragma once

#include <QString>
#include <memory>

#include "scoring/Dialoghi.h"
#include "shell/frmOrbeda.h"

// The title bar: program, version, the pupil's name in capitals and the start time.
QString TitoloFinestra(const QString& nome, const QString& dataOra);

// Fixes the number settings to Italian, seeds the random source from the clock, asks the
// pupil's name and opens the main window; with no name there is no window.
std::unique_ptr<frmOrbeda> Main(Dialoghi& dialoghi);

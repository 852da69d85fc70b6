#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "scoring/Dialoghi.h"
#include "shell/frmOrbeda.h"

// The title bar: program, version, the pupil's name in capitals and the start time.
QString TitoloFinestra(const QString& nome, const QString& dataOra);
// What a screen reader calls the window, read again after every box that closes: the
// program and the pupil, without the version, the blanks and the start time.
QString NomeAccessibileFinestra(const QString& nome);

// Fixes the number settings to Italian, seeds the random source from the clock, asks the
// pupil's name and opens the main window, which draws its questions from casuale; with no
// name there is no window. casuale must outlive the window.
std::unique_ptr<frmOrbeda> Main(Dialoghi& dialoghi, SorgenteCasuale& casuale);

// What the program was started with, once the window is open: one argument is a
// notebook to open; anything else is said and left, and the program goes on as without.
void ApriArgomenti(frmOrbeda& finestra, Dialoghi& dialoghi, const QStringList& argomenti);

// The program from its start to its end: the application with its style, fonts and Qt's
// Italian texts, the name prompt, the window and its event loop. casuale is the program's
// one random source.
int Esegui(int argc, char** argv, SorgenteCasuale& casuale);

#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "toolkit/Soluzione.h"

class QDialog;

// The modal boxes of the program: the name prompt, the message boxes, the worked
// solution of "Come si fa?" and the hint of "Suggerimento".
enum class IconaMessaggio { Informazione, Domanda, Critica };
enum class PulsantiMessaggio { Ok, SiNo };
enum class RispostaMessaggio { Ok, Si, No };
// What a file dialog chooses: a file to open, where to save, a folder to read.
enum class SceltaFile { Apri, Salva, Cartella };

class Dialoghi {
  public:
    virtual ~Dialoghi() = default;
    // A modal input box; the empty text when the pupil cancels.
    virtual QString ChiediTesto(const QString& domanda, const QString& titolo) = 0;
    // A modal message box; with Sì and No, No is the default button.
    virtual RispostaMessaggio Messaggio(const QString& testo, const QString& titolo,
                                        IconaMessaggio icona,
                                        PulsantiMessaggio pulsanti = PulsantiMessaggio::Ok) = 0;
    // Shows a window of the program modally: nothing else takes input meanwhile.
    virtual void MostraModale(QDialog& finestra) = 0;
    // The worked solution, step by step, in a modal window that Esc and Enter close.
    virtual void MostraSoluzione(const Soluzione& soluzione) = 0;
    // A hint, the steps that do not give the answer away, in the same kind of window.
    virtual void MostraSuggerimento(const Soluzione& suggerimento) {
        MostraSoluzione(suggerimento);
    }
    // A file or folder chosen in a file dialog, starting at proposto (a folder, or a file
    // name to suggest) and showing the files of filtro ("Quaderni di Orbeda (*.orbeda)");
    // the empty text when the pupil cancels. The program reads and writes no file the
    // pupil did not choose here: where there is no dialog, none is chosen.
    virtual QString ScegliFile(SceltaFile /*scelta*/, const QString& /*titolo*/,
                               const QString& /*proposto*/, const QString& /*filtro*/) {
        return {};
    }
};

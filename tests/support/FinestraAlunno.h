#pragma once

#include <QAction>
#include <memory>

#include "shell/Avvio.h"
#include "support/Controlli.h"
#include "support/DialoghiRegistrati.h"
#include "toolkit/Casuale.h"

// The main window as a pupil opens it: a name typed at the prompt, the window shown. Its
// questions are drawn from the source the test hands over, which outlives the window, or
// from its own. Header only: the test programs of the shell link the window, the others
// need not.
struct FinestraAlunno {
    FinestraAlunno() : FinestraAlunno(propria) {}
    explicit FinestraAlunno(SorgenteCasuale& casuale) {
        dialoghi.testiDaDare = {QStringLiteral("anna")};
        finestra = Main(dialoghi, casuale);
    }
    // The entry of the menu with that objectName.
    QAction* VoceDelMenu(const QString& nome) const {
        return Controllo<QAction>(finestra.get(), nome);
    }

    SorgenteMescolata propria;
    DialoghiRegistrati dialoghi;
    std::unique_ptr<frmOrbeda> finestra;
};

#pragma once

#include <QAction>
#include <memory>

#include "shell/Avvio.h"
#include "support/Controlli.h"
#include "support/DialoghiRegistrati.h"

// The main window as a pupil opens it: a name typed at the prompt, the window shown.
// Header only: the test programs of the shell link the window, the others need not.
struct FinestraAlunno {
    FinestraAlunno() {
        dialoghi.testiDaDare = {QStringLiteral("anna")};
        finestra = Main(dialoghi);
    }
    // The entry of the menu with that objectName.
    QAction* VoceDelMenu(const QString& nome) const {
        return Controllo<QAction>(finestra.get(), nome);
    }

    DialoghiRegistrati dialoghi;
    std::unique_ptr<frmOrbeda> finestra;
};

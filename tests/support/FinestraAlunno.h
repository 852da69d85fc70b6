#pragma once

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
    template <typename T = QWidget>
    T* C(const QString& nome) const {
        return Controllo<T>(finestra.get(), nome);
    }

    DialoghiRegistrati dialoghi;
    std::unique_ptr<frmOrbeda> finestra;
};

#pragma once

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
    template <typename T = QWidget>
    T* C(const QString& nome) const {
        return Controllo<T>(finestra.get(), nome);
    }

    SorgenteMescolata propria;
    DialoghiRegistrati dialoghi;
    std::unique_ptr<frmOrbeda> finestra;
};

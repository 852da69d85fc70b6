#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <vector>

#include "shell/ElencoTipi.h"
#include "shell/frmOrbeda.h"

// What any press that reached the main window would change: the run, the page in
// front, every panel's question (its reading) and state, the two texts under the
// panels, and the boxes opened meanwhile. Header only, as the window it reads.
struct Impronta {
    int fatti = 0, esatte = 0, errate = 0, serie = 0, coppe = 0, pagina = 0;
    QString avviso, esercizio;
    std::vector<QString> domande;
    std::vector<bool> aperti;  // per panel: Conferma shown, then Prossima domanda shown
    int scatole = 0;
    bool operator==(const Impronta&) const = default;
};

inline Impronta ImprontaDi(const frmOrbeda& finestra, int scatole) {
    const StatoPartita& s = finestra.Stato();
    Impronta impronta{s.EserciziFatti,
                      s.RisposteEsatte,
                      s.RisposteErrate,
                      s.RisposteConsecutive,
                      s.CoppeVinte,
                      finestra.Pila()->currentIndex(),
                      finestra.EtichettaAvviso()->text(),
                      finestra.EtichettaEsercizio()->text(),
                      {},
                      {},
                      scatole};
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        const PannelloEsercizio* pannello = finestra.PannelloDelTipo(descrittore->Tipo());
        impronta.domande.push_back(pannello->accessibleDescription());
        impronta.aperti.push_back(pannello->Conferma() && Visibile(pannello->Conferma()));
        impronta.aperti.push_back(pannello->Prossima() && Visibile(pannello->Prossima()));
    }
    return impronta;
}

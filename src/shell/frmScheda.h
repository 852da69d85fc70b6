#pragma once

#include <QDialog>

#include "scoring/Dialoghi.h"
#include "scoring/SerieMista.h"
#include "shell/SceltaEsercizi.h"
#include "shell/StampaScheda.h"

class QCheckBox;
class QPrintPreviewDialog;
class QPrinter;
class QPushButton;
class QSpinBox;

// The chooser of "Scheda da stampare...": the kinds and sub-kinds as for the mixed
// exercises, how many questions, whether the answers and the worked solutions follow
// them, and the code of the sheet, which gives on screen the same questions in the same
// order. "Anteprima di stampa..." takes a code still in the field first.
class frmScheda : public QDialog {
    Q_OBJECT
  public:
    frmScheda(ElencoDescrittori elenco, Dialoghi& dialoghi, const Scheda& iniziale,
              QWidget* genitore = nullptr);

    Scheda Scelta() const;
    void Mostra(const Scheda& scheda);
    // The code in the field, used; false, with the reason shown, for one that cannot be
    // read or that has more questions than a sheet.
    bool UsaCodice();

    SceltaEsercizi* Esercizi() const { return scelta_; }
    QSpinBox* NumeroDomande() const { return domande_; }
    QCheckBox* ConSoluzioni() const { return soluzioni_; }
    QCheckBox* ConSvolgimenti() const { return svolgimenti_; }
    QPushButton* PulsanteAnteprima() const { return anteprima_; }
    QPushButton* PulsanteAnnulla() const { return annulla_; }

  private:
    void Anteprima();
    void Aggiorna();

    ElencoDescrittori elenco_;
    Dialoghi& dialoghi_;
    Scheda scheda_;
    SceltaEsercizi* scelta_;
    QSpinBox* domande_;
    QCheckBox* soluzioni_;
    QCheckBox* svolgimenti_;
    QPushButton* anteprima_;
    QPushButton* annulla_;
    bool inMostra_ = false;
};

// The print preview of the sheet, in Italian, its buttons reachable from the keyboard
// and named for a screen reader; printing, to a printer or to a PDF, goes through Qt's
// print dialog from its "Stampa" button.
void PreparaAnteprima(QPrintPreviewDialog& anteprima);

// "Scheda da stampare...": the chooser, then the preview of the sheet chosen, both shown
// through the dialogs; seme is the seed of the new sheet's questions. Nothing is written
// unless a printer or a file is chosen in the preview.
void ChiediScheda(ElencoDescrittori elenco, Dialoghi& dialoghi, std::uint32_t seme,
                  QWidget* genitore);

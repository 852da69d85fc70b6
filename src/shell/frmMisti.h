#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "scoring/Dialoghi.h"
#include "scoring/SerieMista.h"
#include "shell/SceltaEsercizi.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The chooser of "Esercizi misti...": the kinds and their sub-kinds as a tree of boxes
// (a kind ticks or clears its sub-kinds), the ready sets, how many questions, the code of
// the series as it is chosen, and a field for a code to type in. A code typed in, once
// used, chooses what it stands for; one that cannot be read is refused with its reason
// and nothing else changes. "Inizia" takes a code still in the field first.
class frmMisti : public QDialog {
    Q_OBJECT
  public:
    // The tree holds the kinds of the list; iniziale gives the ticks, the count and the
    // seed the chooser opens with.
    frmMisti(ElencoDescrittori elenco, Dialoghi& dialoghi, const SerieMista& iniziale,
             QWidget* genitore = nullptr);

    // The series chosen: the ticked sub-kinds, the count, the seed.
    SerieMista Scelta() const;
    // Ticks what the series chose, its count and its seed, as a code used does.
    void Mostra(const SerieMista& serie);
    // The code in the field, used; false, with the reason shown, for one that cannot be read.
    bool UsaCodice();

    static constexpr int Conteggi[] = {10, 20, 30, DomandeSenzaFine};

    QTreeWidget* Albero() const { return scelta_->Albero(); }
    const std::vector<QPushButton*>& Insiemi() const { return scelta_->Insiemi(); }
    // The counts' buttons, in the order of Conteggi, and one for any other count a code
    // brings, shown only then.
    QRadioButton* Conteggio(std::size_t indice) const { return conteggi_.at(indice); }
    QLineEdit* CodiceMostrato() const { return scelta_->CodiceMostrato(); }
    QLineEdit* CodiceScritto() const { return scelta_->CodiceScritto(); }
    QPushButton* PulsanteUsaCodice() const { return scelta_->PulsanteUsaCodice(); }
    QPushButton* PulsanteInizia() const { return inizia_; }
    QPushButton* PulsanteAnnulla() const { return annulla_; }
    // The item of a kind's sub-kind (the kind's own item for a kind with one).
    QTreeWidgetItem* Voce(const VoceEsercizio& voce) const { return scelta_->Voce(voce); }

  private:
    void Inizia();
    void Aggiorna();
    int Domande() const;

    Dialoghi& dialoghi_;
    std::uint32_t seme_;
    int altroConteggio_ = 0;
    SceltaEsercizi* scelta_;
    std::array<QRadioButton*, std::size(Conteggi) + 1> conteggi_{};
    QPushButton* inizia_;
    QPushButton* annulla_;
    // Ticks set by the program, not the pupil: the code follows once, at the end.
    bool inMostra_ = false;
};

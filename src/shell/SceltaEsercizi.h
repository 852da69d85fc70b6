#pragma once

#include <QFont>
#include <QWidget>
#include <optional>
#include <vector>

#include "scoring/Dialoghi.h"
#include "scoring/SerieMista.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// A caption whose access key takes the focus to the control it names, which it gives
// its accessible name.
QLabel* Didascalia(const QString& testo, QWidget* controllo, QWidget* genitore);

// The choice of kinds and sub-kinds shared by the windows that draw a series: the tree
// of boxes (a kind ticks or clears its sub-kinds), the ready sets, the code of what is
// chosen and a field for a code to type in. The window around it adds, beside the ready
// sets, what else a series needs (how many questions), and makes the code from it.
class SceltaEsercizi : public QWidget {
    Q_OBJECT
  public:
    // accanto stands under the ready sets; the captions name the tree and the code.
    SceltaEsercizi(ElencoDescrittori elenco, Dialoghi& dialoghi, const QString& didascaliaAlbero,
                   const QString& didascaliaCodice, QWidget* accanto, QWidget* genitore);

    // The ticked sub-kinds, in the tree's order.
    std::vector<VoceEsercizio> Voci() const;
    // Ticks these and clears the others, without VociCambiate.
    void Spunta(const std::vector<VoceEsercizio>& voci);
    // Shows the code of the series, or that nothing is chosen.
    void MostraCodice(const SerieMista& serie);
    // The series of the code in the field; nothing, with the reason shown and the field
    // selected, for one that cannot be read.
    std::optional<SerieMista> LeggiCodiceScritto();

    QTreeWidget* Albero() const { return albero_; }
    const std::vector<QPushButton*>& Insiemi() const { return insiemi_; }
    QLineEdit* CodiceMostrato() const { return codice_; }
    QLineEdit* CodiceScritto() const { return codiceScritto_; }
    QPushButton* PulsanteUsaCodice() const { return usaCodice_; }
    // The item of a kind's sub-kind (the kind's own item for a kind with one).
    QTreeWidgetItem* Voce(const VoceEsercizio& voce) const;

  signals:
    // A box ticked or cleared by the user, or a ready set chosen.
    void VociCambiate();
    // "Usa il codice" pressed.
    void CodiceChiesto();

  private:
    ElencoDescrittori elenco_;
    Dialoghi& dialoghi_;
    QTreeWidget* albero_;
    std::vector<QPushButton*> insiemi_;
    QLineEdit* codice_;
    QFont fisso_;
    QLineEdit* codiceScritto_;
    QPushButton* usaCodice_;
    // Ticks set by the program, not the user.
    bool inSpunta_ = false;
};

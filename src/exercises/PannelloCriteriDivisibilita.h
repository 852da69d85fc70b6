#pragma once

#include <array>

#include "exercises/CriteriDivisibilita.h"
#include "scoring/PannelloEsercizio.h"

class QCheckBox;
class QFrame;
class QLineEdit;

// The divisibility criteria: the number, eight boxes for the divisors 2, 3, 4, 5,
// 9, 10, 11 and 25; the verdict colours every box and frames the true divisors
// after a wrong answer, and the notice band gives the solution.
class PannelloCriteriDivisibilita : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloCriteriDivisibilita(QWidget* genitore);

    void CreaDomanda(ServiziCiclo& servizi) override;
    Esito Verifica() override;
    CampiRisposta CampiDellaRisposta() const override;
    // The divisors ticked and the true ones: "2, 3, 9".
    QString RispostaData() const override;
    QString RispostaAttesa(const Esito& esito) const override;
    QString LetturaSoluzione() const override { return LetturaSoluzioneCriteri(domanda_); }
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;

    // None before the first question.
    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    const DomandaCriteri& Domanda() const { return domanda_; }
    const QLineEdit* CampoNumero() const { return txtNumDividendo; }
    const QFrame* RiquadroCaselle() const { return FrameCriteri; }
    // The boxes of the divisors, and the highlight of each.
    const std::array<QCheckBox*, NumeroCriteri>& Caselle() const { return chkNumDivisibile; }
    const std::array<QWidget*, NumeroCriteri>& Evidenziazioni() const { return Shape1; }

  protected:
    // The notice band, where a drawn question is asked too, is the cycle's: a question
    // posed without it shows in the panel alone.
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    void Mostra(const DomandaCriteri& domanda);

    void ColoraCasella(QCheckBox* casella, QRgb colore);

    QLineEdit* txtNumDividendo;
    QFrame* FrameCriteri;
    std::array<QCheckBox*, NumeroCriteri> chkNumDivisibile{};
    std::array<QWidget*, NumeroCriteri> Shape1{};  // Shape1(3)..Shape1(10)
    DomandaCriteri domanda_;
    EsitoCriteri esito_;
};

// The kind, its menu entries and its panel.
extern const DescrittoreTipo DescrittoreCriteriDivisibilita;

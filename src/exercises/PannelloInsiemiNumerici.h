#pragma once

#include <array>

#include "exercises/InsiemiNumerici.h"
#include "scoring/PannelloEsercizio.h"

class QCheckBox;
class QLabel;
class QWidget;

// The sets N, Z and Q: the number, three boxes to tick, and no "Prossima domanda":
// the verdict stays for a moment, with the right sets framed after a wrong answer,
// and the next question follows by itself.
class PannelloInsiemiNumerici : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloInsiemiNumerici(QWidget* genitore);

    void CreaDomanda(ServiziCiclo& servizi) override;
    Esito Verifica() override;
    CampiRisposta CampiDellaRisposta() const override;
    // The sets ticked and the right ones: "N, Z".
    QString RispostaData() const override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;
    QString RispostaAttesa(const Esito& esito) const override;
    QString LetturaSoluzione() const override { return LetturaSoluzioneInsiemi(domanda_); }
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;

    // None before the first question.
    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    const DomandaInsiemi& Domanda() const { return domanda_; }
    QLabel* EtichettaNumero() const { return txtNumero; }
    // The boxes of N, Z and Q, and the frames around them.
    const std::array<QCheckBox*, NumeroInsiemi>& Caselle() const { return chkInsieme; }
    const std::array<QWidget*, NumeroInsiemi>& Cornici() const { return Shape1; }

  protected:
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    void Mostra(const DomandaInsiemi& domanda);

    QLabel* txtNumero;
    std::array<QCheckBox*, NumeroInsiemi> chkInsieme{};
    std::array<QWidget*, NumeroInsiemi> Shape1{};
    DomandaInsiemi domanda_;
    EsitoInsiemi esito_;
};

// The kind, its menu entries and its panel.
extern const DescrittoreTipo DescrittoreInsiemiNumerici;

#pragma once

#include "exercises/NumeriRelativi.h"
#include "scoring/PannelloEsercizio.h"

class QLabel;
class QLineEdit;

// Sums, differences, products, quotients and powers of signed numbers, the operation
// chosen from the menu; Enter confirms.
class PannelloNumeriRelativi : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloNumeriRelativi(QWidget* genitore);

    void CreaDomanda(ServiziCiclo& servizi) override;
    // The operation the menu chose, for the questions from the next one on; until
    // one is chosen the questions are empty.
    void ScegliSottotipo(int operazione) override {
        operazione_ = static_cast<OperazioneRelativi::Operazione>(operazione);
    }
    void ScegliOperazione(OperazioneRelativi::Operazione operazione) {
        ScegliSottotipo(operazione);
    }
    OperazioneRelativi::Operazione Operazione() const { return operazione_; }
    int ValoreSottotipo() const override { return operazione_; }
    Esito Verifica() override;
    CampiRisposta CampiDellaRisposta() const override;
    QString RispostaData() const override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;
    void DopoRispostaMancante(const Esito& esito, ServiziCiclo& servizi) override;

    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    const DomandaRelativi& Domanda() const { return domanda_; }
    const QLabel* EtichettaDomanda() const { return lblDomanda_; }
    QLineEdit* CampoRisposta() const { return txtNumRelativi; }

  protected:
    void SvuotaRisposta() override;
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    void Mostra(const DomandaRelativi& domanda);

    QLabel* lblDomanda_;
    QLineEdit* txtNumRelativi;
    OperazioneRelativi::Operazione operazione_{};
    DomandaRelativi domanda_;
};

// The kind, its menu entries and its panel.
extern const DescrittoreTipo DescrittoreNumeriRelativi;

#pragma once

#include "exercises/MinimoMassimo.h"
#include "scoring/PannelloEsercizio.h"

class QLabel;
class QLineEdit;

// The least common multiple (kind MinimoComuneMultiplo) or the greatest common
// divisor (kind MassimoComunDivisore) of the numbers shown. The two panels differ
// only in their layout table and in Enter, which the LCM field drops.
class PannelloMinimoMassimo : public PannelloEsercizio {
    Q_OBJECT
  public:
    PannelloMinimoMassimo(TipoEsercizio tipo, QWidget* genitore);

    void CreaDomanda(ServiziCiclo& servizi) override;
    Esito Verifica() override;
    CampiRisposta CampiDellaRisposta() const override;
    QString RispostaData() const override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;
    void DopoRispostaMancante(const Esito& esito, ServiziCiclo& servizi) override;
    // The answer field stays locked until the next question.
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;

    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    const MinimoMassimo& Contatori() const { return esercizio_; }
    const DomandaMinimoMassimo& Domanda() const { return attuale_; }
    QLabel* EtichettaDomanda() const { return domanda_; }
    QLineEdit* CampoRisposta() const { return risposta_; }

  protected:
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    void Mostra(const DomandaMinimoMassimo& domanda);

    QLabel* domanda_;
    QLineEdit* risposta_;
    MinimoMassimo esercizio_;
    DomandaMinimoMassimo attuale_;
};

// The two kinds, their menu entries and their panel.
extern const DescrittoreTipo DescrittoreMinimoComuneMultiplo;
extern const DescrittoreTipo DescrittoreMassimoComunDivisore;

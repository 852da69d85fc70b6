#pragma once

#include "exercises/Equivalenze.h"
#include "scoring/PannelloEsercizio.h"

class QLabel;
class QLineEdit;

// Unit conversions: the quantity with its prefix, the number in the asked prefix
// typed and confirmed; a wrong answer shows the right one with its unit.
class PannelloEquivalenze : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloEquivalenze(QWidget* genitore);

    // A new question in the unit the menu chose; the verdicts and the right answer
    // are hidden, the buttons stay as they are.
    void CreaDomanda(ServiziCiclo& servizi) override;
    // The unit the menu chose, for the questions from the next one on.
    void ScegliSottotipo(int misura) override { misura_ = static_cast<Misura::Unita>(misura); }
    void ScegliMisura(Misura::Unita misura) { ScegliSottotipo(misura); }
    Misura::Unita Unita() const { return misura_; }
    int ValoreSottotipo() const override { return misura_; }
    Esito Verifica() override;
    CampiRisposta CampiDellaRisposta() const override;
    QString RispostaData() const override;
    // The number with the asked unit, "0,11 kg".
    QString RispostaCarta() const override;
    // The right answer with its unit.
    QString RispostaAttesa(const Esito&) const override { return domanda_.rispostaConUnita; }
    QString LetturaSoluzione() const override { return LetturaSoluzioneConversione(domanda_); }
    void DopoRispostaMancante(const Esito& esito, ServiziCiclo& servizi) override;
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;

    // None before the first question.
    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    const DomandaConversione& Domanda() const { return domanda_; }
    const QLabel* EtichettaDomanda() const { return lblDomanda; }
    const QLabel* EtichettaRispostaGiusta() const { return lblRispostaGiusta; }
    QLineEdit* CampoRisposta() const { return txtConversione; }

  protected:
    void SvuotaRisposta() override;
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    void Mostra(const DomandaConversione& domanda);

    QLabel* lblDomanda;         // lblmcm(11)
    QLabel* lblRispostaGiusta;  // lblmcm(10)
    QLineEdit* txtConversione;
    Misura::Unita misura_ = Misura::Metro;
    Equivalenze equivalenze_;
    DomandaConversione domanda_;
};

// The kind, its menu entries and its panel.
extern const DescrittoreTipo DescrittoreEquivalenze;

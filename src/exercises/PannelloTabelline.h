/*
 * Declares a panel that holds one multiplication question and the single field where its result is
 * typed. The base class drives it through the overrides, while the public accessors expose the
 * question and controls for reading.
 */
#pragma once

#include "exercises/Tabelline.h"
#include "scoring/PannelloEsercizio.h"

class QLabel;
class QLineEdit;

// The multiplication tables: one product at a time, typed and confirmed.
class PannelloTabelline : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloTabelline(QWidget* genitore);

    void CreaDomanda(ServiziCiclo& servizi) override;
    Esito Verifica() override;
    CampiRisposta CampiDellaRisposta() const override;
    QString RispostaData() const override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;
    void DopoRispostaMancante(const Esito& esito, ServiziCiclo& servizi) override;

    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    // The reference follows the panel's current question: the next one shown replaces its
    // contents, so copy it to keep it.
    const DomandaTabellina& Domanda() const { return domanda_; }
    const QLabel* Titolo() const;
    const QLabel* EtichettaDomanda() const { return lblDomanda_; }
    QLineEdit* CampoRisposta() const { return txtTabelline; }

  protected:
    // Empties the typed text only; domanda_ stays as it was.
    void SvuotaRisposta() override;
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    void Mostra(const DomandaTabellina& domanda);

    // These pointers have no default value; the constructor fills them from the built controls.
    QLabel* lblDomanda_;
    QLineEdit* txtTabelline;
    Tabelline tabelline_;
    DomandaTabellina domanda_;
};

// The kind, its menu entries and its panel.
extern const DescrittoreTipo DescrittoreTabelline;

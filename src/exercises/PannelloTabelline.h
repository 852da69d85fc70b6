#pragma once

#include "exercises/Tabelline.h"
#include "scoring/PannelloEsercizio.h"

class QLineEdit;

// The multiplication tables: one product at a time, typed and confirmed.
class PannelloTabelline : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloTabelline(QWidget* genitore);

    void CreaDomanda(const StatoPartita& stato) override;
    Esito Verifica() override;

    const DomandaTabellina& Domanda() const { return domanda_; }

  protected:
    void SvuotaRisposta() override;

  private:
    QLineEdit* txtTabelline;
    Tabelline tabelline_;
    DomandaTabellina domanda_;
};

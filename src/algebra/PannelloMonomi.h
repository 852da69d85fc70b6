#pragma once

#include <array>

#include "algebra/EserciziMonomi.h"
#include "algebra/VerificaMonomi.h"
#include "scoring/PannelloEsercizio.h"

class QFrame;
class QLabel;
class QLineEdit;

// The monomials and polynomials: the question written as algebra on paper, the answer
// built box by box in a grid of four signed monomials, and the expected answer in a
// solution row that shows after a wrong answer.
class PannelloMonomi : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloMonomi(QWidget* genitore);

    // A new question of the sub-kind the menu chose.
    void CreaDomanda(const StatoPartita& stato) override;
    Esito Verifica() override;
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;
    // "Prossima domanda" draws the next question of the sub-kind at once; the
    // generator reopens the panel itself.
    void ProssimaPremuta(ServiziCiclo& servizi) override;
    // The cycle's next-question step has nothing to do here.
    void ProssimaDomanda(const StatoPartita&) override {}

    QString NomeEsercizio() const override;
    QString FineComplimento() const override;

    // Shows sign and coefficient of the first monomi answer monomials and their first
    // lettere letters with the exponents; hides nothing and changes no text.
    void MonomiVisControlliSoluzione(int monomi, int lettere);

    const DomandaMonomi& Domanda() const { return domanda_; }
    // The grid's texts and what of it is shown.
    GrigliaMonomi Griglia() const;

  private:
    void Pulisci();
    void MostraDomanda();
    void ImpaginaDomanda();
    void ImpaginaSoluzione();

    // Elements by their index in the control arrays; the others stay null.
    std::array<QLineEdit*, NumeroCaselle + 1> txtMonRisultato{};
    std::array<QLabel*, 9> lblMonSegno{};
    std::array<QLabel*, 9> lblMonCoeff{};
    std::array<QLabel*, 89> lblMon{};
    std::array<QLabel*, 89> lblMonEsp{};
    std::array<QLabel*, 9> lblMonParentesi{};
    std::array<QLabel*, 4> lblMonOperatore{};
    QLabel* lblMonDomanda = nullptr;
    QFrame* FrameMonomi = nullptr;

    DomandaMonomi domanda_;
};

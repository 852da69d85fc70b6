#pragma once

#include <array>
#include <vector>

#include "algebra/DomandeMonomi.h"
#include "algebra/EserciziMonomi.h"
#include "algebra/LetturaMonomi.h"
#include "algebra/VerificaMonomi.h"
#include "scoring/PannelloEsercizio.h"

class QFrame;
class QLabel;
class QLineEdit;

// The labels of one written place of a row: sign, coefficient, and each letter with its
// exponent.
struct PostoScritto {
    QLabel* segno = nullptr;
    QLabel* coefficiente = nullptr;
    std::vector<QLabel*> lettere;
    std::vector<QLabel*> esponenti;
};

// The monomials and polynomials: the question written as algebra on paper, the answer
// built box by box in a grid of four signed monomials, and the expected answer in a
// solution row that shows after a wrong answer.
class PannelloMonomi : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloMonomi(QWidget* genitore);

    // A new question of the sub-kind the menu chose.
    void CreaDomanda(ServiziCiclo& servizi) override;
    // The sub-kind the menu chose, for the questions from the next one on; until one
    // is chosen the questions are empty.
    void ScegliSottotipo(int sottotipo) override {
        sottotipo_ = static_cast<SottotipoMonomi::Sottotipo>(sottotipo);
    }
    SottotipoMonomi::Sottotipo Sottotipo() const { return sottotipo_; }
    int ValoreSottotipo() const override { return sottotipo_; }
    Esito Verifica() override;
    // The boxes in the order of the grid's fields (CaselleInOrdine).
    CampiRisposta CampiDellaRisposta() const override;
    // The terms built in the grid and those of the solution, read as words.
    QString RispostaData() const override;
    QString RispostaCarta() const override;
    bool IstruzioneInOgniCampo() const override { return false; }
    SoluzioneSuRichiesta SoluzioneDomanda() const override;
    QString RispostaAttesa(const Esito& esito) const override;
    QString LetturaSoluzione() const override { return LetturaSoluzioneMonomi(domanda_); }
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;
    // "Prossima domanda" draws the next question of the sub-kind; a question still
    // open stays as it is.
    void ProssimaDomanda(ServiziCiclo& servizi) override;

    QString NomeEsercizio() const override;
    QString FineComplimento() const override;

    // Shows sign and coefficient of the first monomi answer monomials and their first
    // lettere letters with the exponents; hides nothing and changes no text.
    void MonomiVisControlliSoluzione(int monomi, int lettere);

    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    const DomandaMonomi& Domanda() const { return domanda_; }
    // The grid's boxes by their number 1..40, the question's line of text, the powers of
    // the brackets 2 and 4, the hint of the sign with its pointers, the frame of the
    // solution row, and the labels of the places 1..4 of the question and 5..8 of the
    // solution row.
    const std::array<QLineEdit*, NumeroCaselle + 1>& Caselle() const { return txtMonRisultato; }
    const QLabel* EtichettaDomanda() const { return lblMonDomanda; }
    const std::vector<QLabel*>& EsponentiParentesi() const { return lblEspParentesi; }
    const std::vector<QWidget*>& IndicazioniSegno() const { return suggerimentoSegno_; }
    const QFrame* CorniceSoluzione() const { return FrameMonomi; }
    const PostoScritto& PostoDi(int k) const { return posti_.at(static_cast<std::size_t>(k - 1)); }
    // The grid's texts and what of it is shown.
    GrigliaMonomi Griglia() const;

  protected:
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    // A question, drawn or given, written into the cleared panel.
    void Mostra(const DomandaMonomi& domanda);
    void Pulisci();
    void ScriviDomanda();
    void ImpaginaDomanda();
    void ImpaginaSoluzione();

    PostoScritto& Posto(int k);

    // The boxes by their number 1..40, as the grid's rules count them.
    std::array<QLineEdit*, NumeroCaselle + 1> txtMonRisultato{};
    // The places 1..4 of the question and 5..8 of the solution row.
    std::array<PostoScritto, 8> posti_;
    std::vector<QLabel*> lblMonParentesi;      // the brackets 1..8, opening and closing by turns
    std::vector<QLabel*> lblMonOperatore;      // between the places 1..4
    std::vector<QLabel*> lblEspParentesi;      // the powers of the brackets 2 and 4
    std::vector<QWidget*> suggerimentoSegno_;  // "Inserire segno + o -" and its pointers
    QLabel* lblMonDomanda = nullptr;
    QFrame* FrameMonomi = nullptr;

    SottotipoMonomi::Sottotipo sottotipo_{};
    DomandaMonomi domanda_;
};

// The kind, its menu entries and its panel.
extern const DescrittoreTipo DescrittoreMonomi;

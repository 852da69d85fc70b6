#pragma once

#include <QFont>
#include <array>

#include "exercises/EserciziFrazioni.h"
#include "scoring/PannelloEsercizio.h"

class QFrame;
class QLabel;
class QLineEdit;

// Signed fractions: the expression laid out as fractions written on paper (numerator,
// bar, denominator, the sign in front at the height of the bar), tall parentheses and
// a raised exponent; the result typed as a sign, a numerator and a denominator.
class PannelloFrazioni : public PannelloEsercizio {
    Q_OBJECT
  public:
    explicit PannelloFrazioni(QWidget* genitore);

    void CreaDomanda(ServiziCiclo& servizi) override;
    Esito Verifica() override;
    CampiRisposta CampiDellaRisposta() const override;
    // The fraction typed and the right one, read as words: "meno 3 quarti".
    QString RispostaData() const override;
    QString RispostaCarta() const override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;
    QString RispostaAttesa(const Esito& esito) const override;
    QString LetturaSoluzione() const override { return LetturaSoluzioneFrazioni(domanda_); }
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;

    // None before the first question.
    std::optional<DomandaRegistrata> DomandaInCorso() const override;

    const DomandaFrazioni& Domanda() const { return domanda_; }
    // The answer's boxes.
    QLineEdit* SegnoRisposta() const { return txtSegno; }
    QLineEdit* NumeratoreRisposta() const { return txtNumeratore; }
    QLineEdit* DenominatoreRisposta() const { return txtDenominatore; }
    // The written fractions: the places 1..3 of the question, 4 the correct result.
    const QLabel* SegnoScritto(std::size_t posto) const { return frazioni.at(posto).segno; }
    const QLabel* NumeratoreScritto(std::size_t posto) const {
        return frazioni.at(posto).numeratore;
    }
    const QFrame* BarraScritta(std::size_t posto) const { return frazioni.at(posto).barra; }
    const QLabel* DenominatoreScritto(std::size_t posto) const {
        return frazioni.at(posto).denominatore;
    }
    const std::vector<QLabel*>& EtichetteOperatore() const { return lblOperatore; }
    const std::vector<ControlliCostruiti::ConIndice<QLabel>>& EtichetteParentesi() const {
        return lblParentesi;
    }
    const QLabel* EsponenteScritto() const { return lblF_Esp23; }
    const QLabel* Uguale() const;
    // The bar over the answer's numerator and denominator, the captions beside the boxes
    // and the lines from them up to the boxes.
    const QFrame* BarraDellaRisposta() const;
    std::vector<QLabel*> Didascalie() const;
    std::vector<QFrame*> Fili() const;

  protected:
    void MostraDomanda(const DomandaRegistrata& domanda) override;

  private:
    void Mostra(const DomandaFrazioni& domanda);
    // The places of a written fraction: 1..3 in the question, 4 the correct result.
    struct FrazioneScritta {
        QLabel* segno = nullptr;
        QLabel* numeratore = nullptr;
        QFrame* barra = nullptr;
        QLabel* denominatore = nullptr;
        // Where the layout puts them.
        QRect postoSegno, postoNumeratore, postoBarra, postoDenominatore;
    };
    void Scrivi(FrazioneScritta& frazione, const QString& segno, const QString& numeratore,
                const QString& denominatore);
    void MostraFrazione(const FrazioneScritta& frazione, bool mostra);
    static void TieniInteri(FrazioneScritta& frazione);
    void ScriviVerdettoSbagliato(const QString& motivo);

    QLineEdit* txtSegno;
    QLineEdit* txtNumeratore;
    QLineEdit* txtDenominatore;
    std::array<FrazioneScritta, 5> frazioni;
    std::vector<QLabel*> lblOperatore;  // between the places 1 and 2, 2 and 3
    std::vector<ControlliCostruiti::ConIndice<QLabel>> lblParentesi;
    QLabel* lblF_Esp23 = nullptr;
    QFont carattereSbagliato_;  // the wrong verdict's font in the layout
    DomandaFrazioni domanda_;
};

// The kind, its menu entries and its panel.
extern const DescrittoreTipo DescrittoreFrazioni;

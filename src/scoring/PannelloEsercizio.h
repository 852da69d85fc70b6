#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "scoring/Disposizione.h"
#include "scoring/Esito.h"
#include "scoring/StatoPartita.h"
#include "scoring/TabellaTipi.h"

// The rows every kind's panel has, in the same look everywhere: the two score labels,
// the two verdicts, "Conferma" and "Prossima domanda". Only places and names differ.
constexpr Carattere CarattereVerdetto{"Arial", 39, true};

constexpr RigaControllo RigaRisposteEsatte(const char* nome, int left, int top) {
    return {nome, TipoControllo::Etichetta, left,           top, 2535,
            375,  "Risposte esatte:",       Rgb(0, 128, 0), 0,   {"MS Sans Serif", 13.5}};
}
constexpr RigaControllo RigaRisposteErrate(const char* nome, int left, int top) {
    return {nome, TipoControllo::Etichetta, left,           top, 2535,
            375,  "Risposte errate:",       Rgb(192, 0, 0), 0,   {"MS Sans Serif", 13.5}};
}
constexpr RigaControllo RigaGiusto(const char* nome, int left, int top, int width, int height) {
    return {nome,
            TipoControllo::Etichetta,
            left,
            top,
            width,
            height,
            "GIUSTO",
            Rgb(0, 192, 0),
            0,
            CarattereVerdetto,
            Allineamento::Centro,
            Nascosto};
}
constexpr RigaControllo RigaSbagliato(const char* nome, int left, int top, int width, int height) {
    return {nome,
            TipoControllo::Etichetta,
            left,
            top,
            width,
            height,
            "SBAGLIATO",
            Rgb(192, 0, 0),
            0,
            CarattereVerdetto,
            Allineamento::Centro,
            Nascosto};
}
constexpr RigaControllo RigaConferma(const char* nome, int left, int top, int width, int height) {
    return {nome, TipoControllo::Pulsante, left, top, width, height, "Conferma",
            0,    Rgb(192, 255, 192)};
}
constexpr RigaControllo RigaProssima(const char* nome, int left, int top, int width, int height) {
    return {nome,
            TipoControllo::Pulsante,
            left,
            top,
            width,
            height,
            "Prossima domanda",
            0,
            Rgb(255, 192, 255),
            {},
            Allineamento::Sinistra,
            Nascosto};
}

// What a kind's panel gives the answer cycle. The panel draws its questions
// (the generator), reads its controls into the check, and shows the verdict; the
// cycle does the counting, the cups and everything around them.
//
// A panel is open (Conferma shown, Prossima domanda and the verdicts hidden) or
// answered (Conferma hidden, Prossima domanda and one verdict shown).
class PannelloEsercizio : public QWidget {
    Q_OBJECT
  public:
    PannelloEsercizio(int tipo, QWidget* genitore);

    int Tipo() const { return tipo_; }
    const InfoTipo& Info() const { return InfoDelTipo(tipo_); }

    // The generator: a new question written into the controls.
    virtual void CreaDomanda(const StatoPartita& stato) = 0;
    // The check of what the pupil typed or ticked.
    virtual Esito Verifica() = 0;
    // After the missing-answer message; a kind may put the focus into the empty field.
    virtual void DopoRispostaMancante(const Esito&) {}
    // Shows the verdict label (with the caption the kind table gives it) and puts
    // the panel into the answered state; kinds add what they show beside it.
    virtual void MostraEsito(const Esito& esito);
    // "Prossima domanda": reopens the panel, clears the answer and asks the generator.
    virtual void ProssimaDomanda(const StatoPartita& stato);

    // The hand-over to the cups.
    virtual QString NomeEsercizio() const;
    virtual QString FineComplimento() const;

    void ApriDomanda();
    void ChiudiDomanda();

    QPushButton* Conferma() const;
    QPushButton* Prossima() const;
    QLabel* RisultatoGiusto() const;
    QLabel* RisultatoSbagliato() const;
    // The score labels; none on a panel not built yet.
    QLabel* PunteggioEsatte() const;
    QLabel* PunteggioErrate() const;

    // Confirms as the button does, while the button is showing: Enter in the
    // fields that confirm, and nothing once the answer is judged.
    void ConfermaSeAperta();

    // Puts the focus into the first answer field of the tab order, so that the pupil
    // can type at once; a panel without one leaves the focus alone.
    void FuocoSullaRisposta();

  signals:
    void ConfermaRichiesta(int tipo);
    void ProssimaRichiesta(int tipo);

  protected:
    // Connects Conferma and Prossima domanda; call once the controls exist.
    void CollegaPulsanti();
    // Empties the answer before the next question; nothing by default.
    virtual void SvuotaRisposta() {}

  private:
    int tipo_;
};

// A kind whose exercise is not built yet: its panel stands empty.
class PannelloVuoto : public PannelloEsercizio {
    Q_OBJECT
  public:
    using PannelloEsercizio::PannelloEsercizio;
    void CreaDomanda(const StatoPartita&) override {}
    Esito Verifica() override { return Esito::Giudica(false); }
};

#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <span>

#include "layout/Disposizione.h"
#include "scoring/Esito.h"
#include "scoring/ServiziCiclo.h"
#include "scoring/StatoPartita.h"
#include "scoring/TabellaTipi.h"

// The rows every kind's panel has, in the same look everywhere: the two score labels,
// the two verdicts, "Conferma" and "Prossima domanda". Only places and names differ.
constexpr Carattere CarattereVerdetto{"Arial", 39, true};
constexpr Carattere CarattereRisposte{"MS Sans Serif", 13.5};

constexpr RigaControllo RigaRisposteEsatte(const char* nome, int left, int top) {
    return {.nome = nome,
            .posto = {left, top, 2535, 375},
            .testo = "Risposte esatte:",
            .colore = Rgb(0, 128, 0),
            .carattere = CarattereRisposte};
}
constexpr RigaControllo RigaRisposteErrate(const char* nome, int left, int top) {
    return {.nome = nome,
            .posto = {left, top, 2535, 375},
            .testo = "Risposte errate:",
            .colore = Rgb(192, 0, 0),
            .carattere = CarattereRisposte};
}

// A verdict label, hidden until the answer is judged: green for a right answer
// ("GIUSTO", or the kind's own caption), red for a wrong one. Screen readers announce
// it whenever it shows, whichever step of the kind shows it.
enum class Verdetto { Giusto, Sbagliato };
constexpr RigaControllo RigaVerdetto(const char* nome, Verdetto verdetto, Posto posto,
                                     const char* didascalia = nullptr) {
    const bool giusto = verdetto == Verdetto::Giusto;
    return {.nome = nome,
            .posto = posto,
            .testo = didascalia ? didascalia
                     : giusto   ? "GIUSTO"
                                : "SBAGLIATO",
            .colore = giusto ? Rgb(0, 192, 0) : Rgb(192, 0, 0),
            .carattere = CarattereVerdetto,
            .allineamento = Allineamento::Centro,
            .opzioni = Nascosto | Annuncio};
}
constexpr RigaControllo RigaConferma(const char* nome, Posto posto) {
    return {.nome = nome,
            .tipo = TipoControllo::Pulsante,
            .posto = posto,
            .testo = "Conferma",
            .sfondo = Rgb(192, 255, 192)};
}
constexpr RigaControllo RigaProssima(const char* nome, Posto posto) {
    return {.nome = nome,
            .tipo = TipoControllo::Pulsante,
            .posto = posto,
            .testo = "Prossima domanda",
            .sfondo = Rgb(255, 192, 255),
            .opzioni = Nascosto};
}

// The kinds whose answer is one typed number share the look of their texts: the
// question's caption and "Risposta:" in large bold blue (or the kind's colour), the
// answer in a large centred field.
constexpr QRgb BluDomanda = Rgb(0, 0, 255);
constexpr Carattere CarattereDomanda{"MS Sans Serif", 24, true};

constexpr RigaControllo RigaTestoDomanda(const char* nome, Posto posto, const char* testo = "",
                                         QRgb colore = BluDomanda,
                                         Allineamento allineamento = Allineamento::Sinistra) {
    return {.nome = nome,
            .posto = posto,
            .testo = testo,
            .colore = colore,
            .carattere = CarattereDomanda,
            .allineamento = allineamento};
}
constexpr RigaControllo RigaEtichettaRisposta(const char* nome, Posto posto,
                                              QRgb colore = BluDomanda) {
    return RigaTestoDomanda(nome, posto, "Risposta:", colore, Allineamento::Centro);
}
constexpr RigaControllo RigaCampoRisposta(const char* nome, Posto posto) {
    return {.nome = nome,
            .tipo = TipoControllo::Testo,
            .posto = posto,
            .carattere = CarattereDomanda,
            .allineamento = Allineamento::Centro,
            .accessibile = "Risposta"};
}

// What a kind's panel gives the answer cycle. The panel is built from its layout
// table; it draws its questions (the generator), reads its controls into the check,
// and shows the verdict; the cycle does the counting, the cups and everything around
// them, and lends the panel its services (ServiziCiclo) for the verdict step.
//
// A panel is open (Conferma shown, Prossima domanda and the verdicts hidden) or
// answered (Conferma hidden, Prossima domanda and one verdict shown).
class PannelloEsercizio : public QWidget {
    Q_OBJECT
  public:
    // Builds the controls of the table and connects "Conferma" and "Prossima domanda".
    PannelloEsercizio(TipoEsercizio tipo, std::span<const RigaControllo> controlli,
                      QWidget* genitore);

    TipoEsercizio Tipo() const { return tipo_; }
    const InfoTipo& Info() const { return InfoDelTipo(tipo_); }

    // The generator: a new question written into the controls.
    virtual void CreaDomanda(const StatoPartita& stato) = 0;
    // The check of what the pupil typed or ticked.
    virtual Esito Verifica() = 0;
    // After the missing-answer message; a kind may put the focus into the empty field.
    virtual void DopoRispostaMancante(const Esito&, ServiziCiclo&) {}
    // The verdict step, after the cycle has counted the answer: shows the verdict
    // label (with the caption the kind table gives it) and puts the panel into the
    // answered state; kinds add what they show beside it.
    virtual void MostraEsito(const Esito& esito, ServiziCiclo& servizi);
    // "Prossima domanda" pressed: by default the kind's ProssimaDomanda.
    virtual void ProssimaPremuta(ServiziCiclo& servizi);
    // "Prossima domanda" of the kind: by default NuovaDomanda.
    virtual void ProssimaDomanda(const StatoPartita& stato);
    // Reopens the panel, clears the answer and asks the generator: a question opened
    // from the menu starts this way too, so that no verdict of an earlier question
    // stays beside it.
    void NuovaDomanda(const StatoPartita& stato);

    // The hand-over to the cups.
    virtual QString NomeEsercizio() const;
    virtual QString FineComplimento() const;

    void ApriDomanda();
    void ChiudiDomanda();

    // The controls the kind table names; null on a panel that lacks them.
    QPushButton* Conferma() const;
    QPushButton* Prossima() const;
    QLabel* RisultatoGiusto() const;
    QLabel* RisultatoSbagliato() const;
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
    // The notice band, for a kind whose generator asks its question there too.
    void AvvisoRichiesto(const QString& testo);

  protected:
    // Empties the answer before the next question; nothing by default.
    virtual void SvuotaRisposta() {}
    // The question read as words, for screen readers: the panel's accessible
    // description, which the kind writes with every question it draws.
    void DescriviDomanda(const QString& lettura);

  private:
    TipoEsercizio tipo_;
};

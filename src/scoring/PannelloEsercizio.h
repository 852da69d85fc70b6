#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <span>

#include "layout/Righe.h"
#include "scoring/Esito.h"
#include "scoring/ServiziCiclo.h"
#include "scoring/StatoPartita.h"
#include "scoring/TabellaTipi.h"

class Annunciatore;

// The controls every kind's panel has, which the panel base links itself: a row made by
// the makers below carries its role.
enum RuoloPannello : int {
    RuoloConferma,
    RuoloProssima,
    RuoloGiusto,
    RuoloSbagliato,
    RuoloEsatte,
    RuoloErrate,
};

// The rows every kind's panel has, in the same look everywhere: the two score labels,
// the two verdicts, "Conferma" and "Prossima domanda". Only places and names differ.
constexpr Carattere CarattereVerdetto{"Arial", 39, true};
constexpr Carattere CarattereRisposte{"MS Sans Serif", 13.5};

constexpr RigaControllo RigaRisposteEsatte(const char* nome, int left, int top) {
    return {.nome = nome,
            .posto = {left, top, 2535, 375},
            .testo = "Risposte esatte:",
            .colore = Rgb(0, 128, 0),
            .carattere = CarattereRisposte,
            .ruolo = RuoloEsatte};
}
constexpr RigaControllo RigaRisposteErrate(const char* nome, int left, int top) {
    return {.nome = nome,
            .posto = {left, top, 2535, 375},
            .testo = "Risposte errate:",
            .colore = Rgb(192, 0, 0),
            .carattere = CarattereRisposte,
            .ruolo = RuoloErrate};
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
            .opzioni = Nascosto | Annuncio,
            .ruolo = giusto ? RuoloGiusto : RuoloSbagliato};
}
constexpr RigaControllo RigaConferma(const char* nome, Posto posto) {
    return {.nome = nome,
            .tipo = TipoControllo::Pulsante,
            .posto = posto,
            .testo = "Conferma",
            .sfondo = Rgb(192, 255, 192),
            .ruolo = RuoloConferma};
}
constexpr RigaControllo RigaProssima(const char* nome, Posto posto) {
    return {.nome = nome,
            .tipo = TipoControllo::Pulsante,
            .posto = posto,
            .testo = "Prossima domanda",
            .sfondo = Rgb(255, 192, 255),
            .opzioni = Nascosto,
            .ruolo = RuoloProssima};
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
// them, and lends the panel its services (ServiziCiclo) for the question and the
// verdict steps.
//
// A panel is open (Conferma shown, Prossima domanda and the verdicts hidden) or
// answered (Conferma hidden, Prossima domanda and one verdict shown).
class PannelloEsercizio : public QWidget {
    Q_OBJECT
  public:
    // Builds the controls of the table; "Conferma" and "Prossima domanda" ask the
    // cycle through the signals below.
    PannelloEsercizio(TipoEsercizio tipo, std::span<const RigaControllo> controlli,
                      QWidget* genitore);

    TipoEsercizio Tipo() const { return tipo_; }
    const InfoTipo& Info() const { return InfoDelTipo(tipo_); }

    // The generator: a new question written into the controls. A kind that asks its
    // question in the notice band too writes it through the services.
    virtual void CreaDomanda(ServiziCiclo& servizi) = 0;
    // The check of what the pupil typed or ticked.
    virtual Esito Verifica() = 0;
    // After the missing-answer message; a kind may put the focus into the empty field.
    virtual void DopoRispostaMancante(const Esito&, ServiziCiclo&) {}
    // The verdict step, after the cycle has counted the answer: shows the verdict
    // label (with the caption the kind table gives it) and puts the panel into the
    // answered state; kinds add what they show beside it.
    virtual void MostraEsito(const Esito& esito, ServiziCiclo& servizi);
    // The next question: the panel reopened, the answer cleared, a question drawn.
    // The focus goes into the answer when the pupil pressed "Prossima domanda".
    virtual void ProssimaDomanda(ServiziCiclo& servizi);
    // Reopens the panel, clears the answer and asks the generator: a question opened
    // from the menu starts this way too, so that no verdict of an earlier question
    // stays beside it.
    void NuovaDomanda(ServiziCiclo& servizi);

    // The right answer of the question, as a sentence read to a screen reader after a
    // wrong verdict ("Il risultato giusto è 3 elevato alla 11."); empty where the verdict's
    // caption names the right answer itself.
    virtual QString LetturaSoluzione() const { return {}; }

    // What a screen reader says without the pupil moving. The cycle announces each new
    // question once it is drawn and the focus has gone where it goes; before a verdict
    // shows, it gives the wrong verdict the right answer to say after its caption.
    void AnnunciaDomanda();
    void DescriviVerdetto(const Esito& esito);
    // The question as read aloud, and how many questions the panel has drawn.
    const QString& LetturaDomanda() const { return lettura_; }
    int DomandeCreate() const { return domandeCreate_; }

    // The hand-over to the cups.
    virtual QString NomeEsercizio() const;
    virtual QString FineComplimento() const;

    void ApriDomanda();
    void ChiudiDomanda();

    // The controls every panel has; a panel built without one of them has null here.
    QPushButton* Conferma() const { return conferma_; }
    QPushButton* Prossima() const { return prossima_; }
    QLabel* RisultatoGiusto() const { return risultatoGiusto_; }
    QLabel* RisultatoSbagliato() const { return risultatoSbagliato_; }
    QLabel* PunteggioEsatte() const { return punteggioEsatte_; }
    QLabel* PunteggioErrate() const { return punteggioErrate_; }

    // Confirms as the button does, while the button is showing: Enter in the
    // fields that confirm, and nothing once the answer is judged.
    void ConfermaSeAperta();

    // An instruction written beside an answer field ("Inserire segno + o -") becomes part
    // of what a screen reader says on the field: its description holds each instruction
    // given it, once, as sentences in turn.
    static void IstruzioneCampo(QWidget* campo, const QString& istruzione);

    // Puts the focus into the first answer field of the tab order, so that the pupil
    // can type at once; a panel without one leaves the focus alone.
    void FuocoSullaRisposta();

  signals:
    void ConfermaRichiesta();
    void ProssimaRichiesta();

  protected:
    // What the table made, for the kind's own typed links.
    const ControlliCostruiti& Controlli() const { return controlli_; }
    // Empties the answer before the next question; nothing by default.
    virtual void SvuotaRisposta() {}
    // The question read as words, for screen readers: the panel's accessible
    // description, which the kind writes with every question it draws, and what the
    // cycle announces. The answer fields do not repeat it: the pupil would hear it
    // twice wherever the focus lands on one as the question comes.
    void DescriviDomanda(const QString& lettura);

  private:
    TipoEsercizio tipo_;
    ControlliCostruiti controlli_;
    QPushButton* conferma_;
    QPushButton* prossima_;
    QLabel* risultatoGiusto_;
    QLabel* risultatoSbagliato_;
    QLabel* punteggioEsatte_;
    QLabel* punteggioErrate_;
    Annunciatore* annuncio_;
    QString lettura_;
    int domandeCreate_ = 0;
};

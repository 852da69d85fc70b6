#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "scoring/Descrittore.h"
#include "scoring/Esito.h"
#include "scoring/PannelloRighe.h"
#include "scoring/ServiziCiclo.h"
#include "scoring/StatoPartita.h"
#include "scoring/TabellaTipi.h"
#include "toolkit/Soluzione.h"

class Annunciatore;

// Whether each box is ticked.
template <std::size_t N>
std::array<bool, N> Spunte(const std::array<QCheckBox*, N>& caselle) {
    std::array<bool, N> spunte{};
    for (std::size_t i = 0; i < N; ++i) {
        spunte[i] = caselle[i]->isChecked();
    }
    return spunte;
}

// A worked solution still to build: the record of its question is copied in, the
// steps are made only when the pupil asks for them.
using SoluzioneSuRichiesta = std::function<Soluzione()>;

// The worked solution of the question in the record, by the kind's builder.
template <typename Domanda>
SoluzioneSuRichiesta SoluzioneDi(Soluzione (*costruisci)(const Domanda&), const Domanda& domanda) {
    return [costruisci, domanda] { return costruisci(domanda); };
}

// The controls a panel takes its answer from, in the order its check reads them: the
// typed fields as RispostaAlunno::campi, the boxes as its spunte.
struct CampiRisposta {
    std::vector<QLineEdit*> campi;
    std::vector<QCheckBox*> spunte;
};

// What a kind's panel gives the answer cycle. The panel is built from its layout
// table; it draws its questions (the generator), reads its controls into the check,
// and shows the verdict; the cycle does the counting, the cups and everything around
// them, and lends the panel its services (ServiziCiclo) for the question and the
// verdict steps.
//
// A panel is open (Conferma shown, Prossima domanda and the verdicts hidden) or
// answered (Conferma hidden, Prossima domanda and one verdict shown).
//
// "Come si fa?" shows with every verdict of a kind that has worked solutions and hides
// when the next question opens; a kind that moves on by itself in its verdict step
// keeps it, for the question just judged, until the next verdict. "Suggerimento" shows
// with "Conferma", while the question is open.
class PannelloEsercizio : public QWidget {
    Q_OBJECT
  public:
    // Builds the controls of the table; "Conferma", "Prossima domanda" and "Come si
    // fa?" ask the cycle through the signals below.
    PannelloEsercizio(const DescrittoreTipo& descrittore, std::span<const RigaControllo> controlli,
                      QWidget* genitore);

    const DescrittoreTipo& Descrittore() const { return descrittore_; }
    TipoEsercizio Tipo() const { return descrittore_.Tipo(); }
    const InfoTipo& Info() const { return descrittore_.info; }

    // The sub-kind the menu chose, as the kind's own enum values it, for the questions
    // from the next one on; a kind with one sub-kind ignores it.
    virtual void ScegliSottotipo(int) {}

    // The generator: a new question written into the controls. A kind that asks its
    // question in the notice band too writes it through the services.
    virtual void CreaDomanda(ServiziCiclo& servizi) = 0;
    // The check of what the pupil typed or ticked.
    virtual Esito Verifica() = 0;
    // The fields and boxes Verifica reads, in its order: what the kind's rispostaGiusta
    // gives goes into them one for one.
    virtual CampiRisposta CampiDellaRisposta() const = 0;
    // After the missing-answer message; a kind may put the focus into the empty field.
    virtual void DopoRispostaMancante(const Esito&, ServiziCiclo&) {}
    // The verdict step, after the cycle has counted the answer: shows the verdict
    // label (with the caption the kind table gives it) and puts the panel into the
    // answered state; kinds add what they show beside it.
    virtual void MostraEsito(const Esito& esito, ServiziCiclo& servizi);
    // The verdict step as the cycle runs it: the question just judged is kept for
    // "Come si fa?", which shows, then the kind's MostraEsito.
    void MostraVerdetto(const Esito& esito, ServiziCiclo& servizi);
    // The worked solution of the question now in the controls, to build when asked:
    // SoluzioneDi(SoluzioneKind, domanda_). None by default, and then "Come si fa?"
    // never shows.
    virtual SoluzioneSuRichiesta SoluzioneDomanda() const { return {}; }
    // The worked solution of the question last judged, built now; none once the next
    // question has opened (for a kind that moves on by itself: once the next is judged).
    std::optional<Soluzione> SoluzioneGiudicata() const;
    // The next question: the panel reopened, the answer cleared, a question drawn.
    // The focus goes into the answer when the pupil pressed "Prossima domanda".
    virtual void ProssimaDomanda(ServiziCiclo& servizi);
    // Reopens the panel, clears the answer and asks the generator: a question opened
    // from the menu starts this way too, so that no verdict of an earlier question
    // stays beside it.
    void NuovaDomanda(ServiziCiclo& servizi);
    // The question in the controls as a value, where the kind has records.
    virtual std::optional<DomandaRegistrata> DomandaInCorso() const { return std::nullopt; }
    // Reopens the panel with a given question, shown exactly as when it was drawn, its
    // sub-kind chosen with it: false, and nothing changed, for a record of another kind
    // or one that its kind's services refuse.
    bool PoniDomanda(const DomandaRegistrata& domanda);

    // The right answer of the question, as a sentence read to a screen reader after a
    // wrong verdict ("Il risultato giusto è 3 all'undicesima."); empty where the verdict's
    // caption names the right answer itself.
    virtual QString LetturaSoluzione() const { return {}; }

    // What a screen reader says without the pupil moving. The cycle announces each new
    // question once it is drawn and the focus has gone where it goes (after prima, where
    // the question needs saying what it is: "Esercizi sulle frazioni: ..."); before a
    // verdict shows, it gives the wrong verdict the right answer to say after its caption.
    void AnnunciaDomanda(const QString& prima = {});
    void DescriviVerdetto(const Esito& esito);
    // The question as read aloud, and how many questions the panel has drawn.
    const QString& LetturaDomanda() const { return lettura_; }
    int DomandeCreate() const { return domandeCreate_; }

    // The hand-over to the cups.
    virtual QString NomeEsercizio() const;
    virtual QString FineComplimento() const;

    // What the summary of the session keeps of an answer: the sub-kind in progress as
    // the kind's enum values it (0 for a kind with one), the question as read to
    // screen readers, what the pupil typed or ticked, and the right answer.
    virtual int ValoreSottotipo() const { return 0; }
    // Whether every answer field carries the instruction, or only the first one shown.
    virtual bool IstruzioneInOgniCampo() const { return true; }
    virtual QString RispostaData() const = 0;
    // The pupil's answer as paper writes it (rich text: raised exponents, the true minus);
    // by default RispostaData, its minus signs true ones.
    virtual QString RispostaCarta() const;
    virtual QString RispostaAttesa(const Esito& esito) const { return esito.atteso; }

    void ApriDomanda();
    void ChiudiDomanda();

    // The controls every panel has; a panel built without one of them has null here.
    QPushButton* Conferma() const { return conferma_; }
    QPushButton* Prossima() const { return prossima_; }
    QLabel* RisultatoGiusto() const { return risultatoGiusto_; }
    QLabel* RisultatoSbagliato() const { return risultatoSbagliato_; }
    QLabel* PunteggioEsatte() const { return punteggioEsatte_; }
    QLabel* PunteggioErrate() const { return punteggioErrate_; }
    QPushButton* ComeSiFa() const { return comeSiFa_; }
    QPushButton* Suggerimento() const { return suggerimento_; }
    QLabel* Istruzione() const { return istruzione_; }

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
    void SoluzioneRichiesta();
    void SuggerimentoRichiesto();

  protected:
    // What the table made, for the kind's own typed links.
    const ControlliCostruiti& Controlli() const { return controlli_; }
    // Enter, the same in every kind with typed answers: in each answer field but the
    // last it moves on to the next one, in the last it confirms while "Conferma" shows.
    void InvioTraLeRisposte(std::initializer_list<QLineEdit*> campi);
    // Enter in any of the boxes to tick confirms, while "Conferma" shows; space ticks.
    void InvioSulleCaselle(std::span<QCheckBox* const> caselle);
    // Empties the answer before the next question; nothing by default.
    virtual void SvuotaRisposta() {}
    // Writes a valid record of the kind into the controls, as CreaDomanda writes the
    // question it draws.
    virtual void MostraDomanda(const DomandaRegistrata&) {}
    // The question read as words, for screen readers, followed by the panel's
    // instruction: the panel's accessible description, which the kind writes with every
    // question it draws; the cycle announces the question itself. The answer fields
    // carry the instruction, not the question again.
    void DescriviDomanda(const QString& lettura);

  private:
    // The panel open and its answer empty, the focus out of it, before a question.
    void Riapri();

    const DescrittoreTipo& descrittore_;
    ControlliCostruiti controlli_;
    QPushButton* conferma_;
    QPushButton* prossima_;
    QLabel* risultatoGiusto_;
    QLabel* risultatoSbagliato_;
    QLabel* punteggioEsatte_;
    QLabel* punteggioErrate_;
    QPushButton* comeSiFa_;
    QPushButton* suggerimento_;
    SoluzioneSuRichiesta giudicata_;
    // Inside MostraVerdetto: a question opened now follows the one just judged.
    bool inVerdetto_ = false;
    QLabel* istruzione_;
    Annunciatore* annuncio_;
    QString lettura_;  // the question read as words, without the instruction
    // What each answer field says of itself, before the instruction is added.
    std::map<const QWidget*, QString> descrizioniProprie_;
    int domandeCreate_ = 0;
};

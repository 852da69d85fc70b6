#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "layout/Zoom.h"
#include "scoring/CicloRisposte.h"
#include "scoring/Dialoghi.h"
#include "scoring/PannelloEsercizio.h"
#include "scoring/PannelloPremio.h"
#include "scoring/StatoPartita.h"

class EserciziMisti;
class PraticaRipasso;
class QLabel;
class QStackedWidget;
class QuadernoAlunno;
class frmClasse;
class frmRiepilogo;
struct VoceMenu;

// The main window: it owns the run state, the panels and the menu. Its questions are
// drawn from casuale, the program's random source, which outlives the window.
class frmOrbeda : public QMainWindow, public FinestraEsercizi {
    Q_OBJECT
  public:
    frmOrbeda(Dialoghi& dialoghi, SorgenteCasuale& casuale, QWidget* genitore = nullptr);
    ~frmOrbeda() override;

    // Switches to the kind's panel and draws its first question.
    void Esercizio(TipoEsercizio tipo);

    void Avviso(const QString& testo) override;
    void ScriviEsercizio(const QString& testo) override;
    void Aspetta(float centesimi) override;

    const StatoPartita& Stato() const { return stato_; }
    // Pct(0) is the award panel, Pct(k + 1) the panel of kind k.
    QWidget* Pct(int indice) const { return pannelli_.at(static_cast<std::size_t>(indice)); }
    PannelloEsercizio* PannelloDelTipo(TipoEsercizio tipo) const;
    // The kind's panel as the class the factory made it.
    template <typename P>
    P& Pannello(TipoEsercizio tipo) const {
        return *static_cast<P*>(PannelloDelTipo(tipo));
    }
    QStackedWidget* Pila() const { return pila_; }
    PannelloPremio* PannelloDelPremio() const { return premio_; }
    const ColonnaCoppe* Colonna() const { return pictureCups; }
    // The start text, the status line and the notice band.
    const QLabel* EtichettaNews() const { return lblNews; }
    const QLabel* EtichettaEsercizio() const { return lblEsercizio; }
    const QLabel* EtichettaAvviso() const { return lblAvviso; }
    CicloRisposte& Ciclo() { return *ciclo_; }
    // The summary of the session, and its window once it has been opened.
    const Riepilogo& RiepilogoSessione() const { return ciclo_->RiepilogoSessione(); }
    frmRiepilogo* FinestraRiepilogo() const { return finestraRiepilogo_; }
    // The mixed exercises, chosen from "Esercizi misti..." and run by the cycle.
    EserciziMisti& Misti() { return *misti_; }
    // The pupil's notebook, open or not, and the class summary once it has been opened.
    QuadernoAlunno& QuadernoAperto() { return *quaderno_; }
    frmClasse* FinestraClasse() const { return finestraClasse_; }
    // The review of the session's mistakes, which every wrong answer joins.
    PraticaRipasso& RipassoErrori() { return *ripasso_; }
    // "Ripasso degli errori" (the menu, the summary, the result of the mixed exercises):
    // the review from its first question, or a message when there is nothing to review.
    void IniziaRipasso();

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void Carica();
    void CostruisciMenu();
    void Scelta(const VoceMenu& voce);
    void SceltaEsercizio(const VoceMenu& voce);
    void mnuCoppe_Click();
    void mnuRiepilogo_Click();
    void mnuMisti_Click();
    // The review is over: back to the kind practised before it, as chosen anew.
    void DopoRipasso();
    void mnuI_Click();
    void mnuRiepilogoClasse_Click();
    void AbilitaVociQuaderno();
    void MostraQuadernoNelRiepilogo();

    Dialoghi& dialoghi_;
    SorgenteCasuale& casuale_;
    // The zoom the window is drawn at, chosen for the screen before any control is made.
    std::optional<SostituzioneZoom> zoom_;
    StatoPartita stato_;
    QStackedWidget* pila_ = nullptr;
    std::array<QWidget*, NumeroTipi + 1> pannelli_{};
    PannelloPremio* premio_ = nullptr;
    ColonnaCoppe* pictureCups = nullptr;
    QLabel* lblNews = nullptr;
    QLabel* lblEsercizio = nullptr;
    QLabel* lblAvviso = nullptr;
    std::unique_ptr<CicloRisposte> ciclo_;
    std::unique_ptr<EserciziMisti> misti_;
    std::unique_ptr<PraticaRipasso> ripasso_;
    // The kind and sub-kind practised before the review, to go back to after it.
    std::optional<VoceEsercizio> primaDelRipasso_;
    // The start or the end of the review, where an award stands in front: after its
    // "CONTINUA".
    std::function<void()> dopoPremio_;
    // Built when first opened: the program starts without it.
    frmRiepilogo* finestraRiepilogo_ = nullptr;
    QuadernoAlunno* quaderno_ = nullptr;
    frmClasse* finestraClasse_ = nullptr;
    // A close asked for during a wait, to ask about once the wait is over.
    bool chiusuraRimandata_ = false;
};

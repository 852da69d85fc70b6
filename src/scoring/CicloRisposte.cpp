#include "scoring/CicloRisposte.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>

#include "layout/Tasti.h"
#include "scoring/Coppe.h"
#include "scoring/Punteggio.h"
#include "toolkit/Orologio.h"

// The services of the cycle for one kind's panel.
class CicloRisposte::Servizi : public ServiziCiclo {
  public:
    Servizi(CicloRisposte& ciclo, TipoEsercizio tipo) : ciclo_(ciclo), tipo_(tipo) {}
    const StatoPartita& Stato() const override { return ciclo_.stato_; }
    SorgenteCasuale& Casuale() override { return ciclo_.casuale_; }
    void AggiornaPunteggio() override { ciclo_.AggiornaPunteggio(tipo_); }
    void Avviso(const QString& testo) override { ciclo_.finestra_.Avviso(testo); }
    void Aspetta(float centesimi) override { ciclo_.finestra_.Aspetta(centesimi); }
    void ProssimaDomanda() override { ciclo_.ProssimaDomanda(tipo_); }

  private:
    CicloRisposte& ciclo_;
    TipoEsercizio tipo_;
};

// With serie 3 the compliment is "Hai fatto 3" followed by the panel's own ending. The panel's
// kind travels along as the place to return to after the award.
Consegna ConsegnaDelTipo(const PannelloEsercizio& pannello, int serie) {
    return {pannello.NomeEsercizio(),
            QStringLiteral("Hai fatto ") + QString::number(serie) + pannello.FineComplimento(),
            pannello.Tipo()};
}

Consegna ConsegnaDellaFonte(const FonteDomande& fonte, int serie, TipoEsercizio ritorno) {
    return {fonte.NomeEsercizio(),
            QStringLiteral("Hai fatto ") + QString::number(serie) + fonte.FineComplimento(),
            ritorno};
}

CicloRisposte::CicloRisposte(StatoPartita& stato, Dialoghi& dialoghi, SorgenteCasuale& casuale,
                             FinestraEsercizi& finestra, QStackedWidget& pila,
                             std::array<PannelloEsercizio*, NumeroTipi> pannelli,
                             PannelloPremio& premio, ColonnaCoppe& colonna)
    : stato_(stato),
      dialoghi_(dialoghi),
      casuale_(casuale),
      finestra_(finestra),
      pila_(pila),
      pannelli_(pannelli),
      premio_(premio),
      colonna_(colonna) {
    for (PannelloEsercizio* pannello : pannelli_) {
        const TipoEsercizio tipo = pannello->Tipo();
        QObject::connect(pannello, &PannelloEsercizio::ConfermaRichiesta, pannello,
                         [this, tipo] { Conferma(tipo); });
        QObject::connect(pannello, &PannelloEsercizio::ProssimaRichiesta, pannello,
                         [this, tipo] { ProssimaDomanda(tipo); });
        QObject::connect(pannello, &PannelloEsercizio::SoluzioneRichiesta, pannello,
                         [this, tipo] { ComeSiFa(tipo); });
        QObject::connect(pannello, &PannelloEsercizio::SuggerimentoRichiesto, pannello,
                         [this, tipo] { Suggerimento(tipo); });
    }
    suggerite_.fill(-1);
    QObject::connect(&premio_, &PannelloPremio::Continua, &premio_,
                     [this](TipoEsercizio ritorno) { Continua(ritorno); });
}

// The array is indexed by kind, so each panel must sit at the index of its own Tipo(), or a signal
// from one panel would drive another. A kind out of range gives null, which the callers test for.
PannelloEsercizio* CicloRisposte::Pannello(TipoEsercizio tipo) const {
    return TipoValido(Indice(tipo)) ? pannelli_[static_cast<std::size_t>(Indice(tipo))] : nullptr;
}

void CicloRisposte::Esercizio(TipoEsercizio tipo) {
    LasciaFonte();
    PannelloEsercizio* pannello = Pannello(tipo);
    if (!pannello) {
        return;
    }
    pila_.setCurrentWidget(pannello);
    AggiornaPunteggio(tipo);
    riepilogo_.Sceglie({tipo, pannello->ValoreSottotipo()},
                       OrologioAttuale().SecondiDallaMezzanotte());
    Servizi servizi(*this, tipo);
    pannello->NuovaDomanda(servizi);
    pannello->FuocoSullaRisposta();
    pannello->AnnunciaDomanda();
}

void CicloRisposte::Conferma(TipoEsercizio tipo) {
    Incrementa(stato_.EserciziFatti);

    QString nomeEsercizio;
    FonteDomande* const fonte = fonte_;
    const int postePrima = poste_;
    PannelloEsercizio* daGiudicare = Pannello(tipo);
    // A panel without "Conferma" has no question to judge.
    if (daGiudicare && daGiudicare->Conferma()) {
        PannelloEsercizio& pannello = *daGiudicare;
        Servizi servizi(*this, tipo);
        const Esito esito = pannello.Verifica();
        if (esito.tipo == Esito::Tipo::Mancante) {
            dialoghi_.Messaggio(esito.messaggio, esito.titolo, esito.icona);
            pannello.DopoRispostaMancante(esito, servizi);
            return;
        }
        if (esito.Giusta()) {
            Incrementa(stato_.RisposteEsatte);
            Incrementa(stato_.RisposteConsecutive);
        } else {
            stato_.RisposteConsecutive = 0;
            Incrementa(stato_.RisposteErrate);
        }
        // The summary takes the question and the answer before the verdict step, which
        // may already draw the next question.
        VerdettoRiepilogo verdetto;
        verdetto.voce = {tipo, pannello.ValoreSottotipo()};
        verdetto.giusta = esito.Giusta();
        verdetto.serie = stato_.RisposteConsecutive;
        verdetto.momento = OrologioAttuale().SecondiDallaMezzanotte();
        if (!verdetto.giusta) {
            verdetto.sbagliata = {pannello.LetturaDomanda(), pannello.RispostaData(),
                                  pannello.RispostaAttesa(esito), pannello.DomandaInCorso(),
                                  pannello.RispostaCarta()};
        }
        // A question of a practice counts for it too.
        const std::optional<DomandaRegistrata> giudicata =
            fonte && posta_ == daGiudicare ? domandaPosta_ : std::nullopt;
        pannello.DescriviVerdetto(esito);
        pannello.MostraVerdetto(esito, servizi);
        // A cup won in a practice goes back to its question in front, which a kind that
        // moves on by itself has already posed.
        const Consegna consegna = fonte ? ConsegnaDellaFonte(*fonte, stato_.RisposteConsecutive,
                                                             posta_ ? posta_->Tipo() : tipo)
                                        : ConsegnaDelTipo(pannello, stato_.RisposteConsecutive);
        nomeEsercizio = consegna.NomeEsercizio;
        verdetto.premio = PassoCoppa(consegna);
        riepilogo_.Conta(verdetto, giudicata ? fonte->NomeEsercizio() : QString());
        if (giudicata) {
            fonte->Contata(verdetto, *giudicata);
        }
        AggiornaPunteggio(tipo);
    }
    finestra_.ScriviEsercizio(nomeEsercizio);
    // The practice's next question, posed already by a kind that moves on by itself,
    // is open: the band says so again; in another panel, its score is the run's, and the
    // pupil answers it there.
    const bool seguente = fonte && fonte_ == fonte && poste_ != postePrima;
    const bool spostata = seguente && posta_ != daGiudicare;
    if (seguente) {
        if (spostata) {
            AggiornaPunteggio(posta_->Tipo());
        }
        finestra_.Avviso(fonte->Avviso());
    }
    if (spostata && pila_.currentWidget() == posta_) {
        posta_->FuocoSullaRisposta();
    }
    // Wherever the focus is in the window, an answered question goes on with Enter on
    // "Prossima domanda", which takes it at once: passed on first, it would stop on the
    // control after the field, to be repainted and told to a screen reader for nothing.
    // Otherwise it moves on as Tab would.
    if (!spostata && daGiudicare && daGiudicare->Prossima() && Visibile(daGiudicare->Prossima()) &&
        QApplication::focusWidget() &&
        QApplication::focusWidget()->window() == daGiudicare->window()) {
        daGiudicare->Prossima()->setFocus(Qt::TabFocusReason);
    } else if (!spostata) {
        PassaFuocoAvanti(&premio_);
    }
    // An award stands in front of the exercise: Enter goes to "CONTINUA".
    if (pila_.currentWidget() == &premio_) {
        premio_.FuocoSuContinua();
        premio_.AnnunciaPremio();
    }
    // The result of a practice comes once its last verdict shows.
    if (fonte_ && fonte_->Finita()) {
        FonteDomande* finita = fonte_;
        LasciaFonte();
        finita->Conclusa();
    }
}

void CicloRisposte::ProssimaDomanda(TipoEsercizio tipo) {
    // A practice over gives no question: the kind in front goes on by itself.
    if (fonte_ && PoniDallaFonte()) {
        return;
    }
    if (PannelloEsercizio* pannello = Pannello(tipo)) {
        Servizi servizi(*this, tipo);
        const int prima = pannello->DomandeCreate();
        pannello->ProssimaDomanda(servizi);
        // A question still open stays as it was, and is not announced again.
        if (pannello->DomandeCreate() != prima) {
            pannello->AnnunciaDomanda();
        }
    }
}

bool CicloRisposte::IniziaFonte(FonteDomande& fonte) {
    fonte_ = &fonte;
    if (!PoniDallaFonte()) {
        LasciaFonte();
        return false;
    }
    return true;
}

void CicloRisposte::LasciaFonte() {
    fonte_ = nullptr;
    posta_ = nullptr;
    domandaPosta_.reset();
}

bool CicloRisposte::PoniDallaFonte() {
    const std::optional<DomandaRegistrata> domanda = fonte_->Prossima();
    PannelloEsercizio* pannello = domanda ? Pannello(domanda->tipo) : nullptr;
    if (!pannello || !pannello->PoniDomanda(*domanda)) {
        return false;
    }
    posta_ = pannello;
    domandaPosta_ = domanda;
    ++poste_;
    pila_.setCurrentWidget(pannello);
    AggiornaPunteggio(pannello->Tipo());
    finestra_.Avviso(fonte_->Avviso());
    pannello->FuocoSullaRisposta();
    pannello->AnnunciaDomanda(fonte_->PrimaDellaDomanda(*domanda));
    return true;
}

void CicloRisposte::ComeSiFa(TipoEsercizio tipo) {
    const PannelloEsercizio* pannello = Pannello(tipo);
    const std::optional<Soluzione> soluzione =
        pannello ? pannello->SoluzioneGiudicata() : std::nullopt;
    if (!soluzione) {
        return;
    }
    riepilogo_.ContaComeSiFa({tipo, pannello->ValoreSottotipo()});
    // The window takes the focus while it stands in front; the pupil goes on from where
    // they were, with Enter on "Prossima domanda" as before.
    const QPointer<QWidget> fuoco = QApplication::focusWidget();
    dialoghi_.MostraSoluzione(*soluzione);
    if (fuoco) {
        fuoco->setFocus(Qt::OtherFocusReason);
    }
}

void CicloRisposte::Suggerimento(TipoEsercizio tipo) {
    PannelloEsercizio* pannello = Pannello(tipo);
    // A hint is for a question still to answer.
    if (!pannello || !pannello->Conferma() || !Visibile(pannello->Conferma())) {
        return;
    }
    const SoluzioneSuRichiesta costruisci = pannello->SoluzioneDomanda();
    if (!costruisci) {
        return;
    }
    const Soluzione soluzione = costruisci();
    Soluzione suggerimento{soluzione.titolo, soluzione.Suggerimento(), soluzione.letturaTitolo};
    if (suggerimento.passaggi.empty()) {
        const QString testo = QString::fromUtf8(
            "Per questa domanda non c'è un suggerimento che non sveli la risposta: prova a "
            "rispondere, e dopo la risposta «Come si fa?» mostra tutto lo svolgimento.");
        suggerimento.passaggi.push_back({testo, testo});
    } else if (suggerite_[static_cast<std::size_t>(Indice(tipo))] != pannello->DomandeCreate()) {
        // One hint a question, however often the pupil looks at it again.
        suggerite_[static_cast<std::size_t>(Indice(tipo))] = pannello->DomandeCreate();
        riepilogo_.ContaSuggerimento({tipo, pannello->ValoreSottotipo()});
    }
    const QPointer<QWidget> fuoco = QApplication::focusWidget();
    dialoghi_.MostraSuggerimento(suggerimento);
    if (fuoco) {
        fuoco->setFocus(Qt::OtherFocusReason);
    }
}

void CicloRisposte::AggiornaPunteggio(TipoEsercizio tipo) {
    if (const PannelloEsercizio* pannello = Pannello(tipo)) {
        // A panel may have no score labels; the progress notice below does not depend on them.
        if (QLabel* esatte = pannello->PunteggioEsatte()) {
            esatte->setText(TestoRisposteEsatte(stato_));
        }
        if (QLabel* errate = pannello->PunteggioErrate()) {
            errate->setText(TestoRisposteErrate(stato_));
        }
    }
    if (const auto avviso = TestoAvanzamento(stato_)) {
        finestra_.Avviso(*avviso);
    }
}

void CicloRisposte::Continua(TipoEsercizio ritorno) {
    PannelloEsercizio* pannello = Pannello(ritorno);
    if (!pannello) {
        return;
    }
    pila_.setCurrentWidget(pannello);
    // Back at the answered question, Enter brings the next one.
    if (pannello->Prossima() && Visibile(pannello->Prossima())) {
        pannello->Prossima()->setFocus(Qt::OtherFocusReason);
    } else {
        // Without a "Prossima domanda" button set to show, the pupil goes straight back to the
        // answer field. No question is drawn here in either case.
        pannello->FuocoSullaRisposta();
    }
}

Premio CicloRisposte::PassoCoppa(const Consegna& consegna) {
    const Premio premio = PremioVinto(stato_);
    if (premio == Premio::Nessuno) {
        return premio;
    }
    // The award is entered in the state before the column receives that state. Putting the award
    // page in front is also what Conferma tests at its end to move the focus there.
    AssegnaPremio(stato_, premio, consegna.NomeEsercizio);
    colonna_.Aggiungi(premio, stato_);
    premio_.Mostra(premio, consegna.Complimento, consegna.Ritorno);
    pila_.setCurrentWidget(&premio_);
    return premio;
}

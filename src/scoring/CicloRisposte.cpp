#include "scoring/CicloRisposte.h"

#include <QApplication>

#include "layout/Disposizione.h"
#include "scoring/Coppe.h"
#include "scoring/Punteggio.h"

// The services of the cycle for one kind's panel.
class CicloRisposte::Servizi : public ServiziCiclo {
  public:
    Servizi(CicloRisposte& ciclo, int tipo) : ciclo_(ciclo), tipo_(tipo) {}
    const StatoPartita& Stato() const override { return ciclo_.stato_; }
    void AggiornaPunteggio() override { ciclo_.AggiornaPunteggio(tipo_); }
    void Avviso(const QString& testo) override { ciclo_.finestra_.Avviso(testo); }
    void Aspetta(float centesimi) override { ciclo_.finestra_.Aspetta(centesimi); }
    void ProssimaDomanda() override { ciclo_.ProssimaDomanda(tipo_); }

  private:
    CicloRisposte& ciclo_;
    int tipo_;
};

Consegna ConsegnaDelTipo(const PannelloEsercizio& pannello, int serie) {
    return {pannello.NomeEsercizio(),
            QStringLiteral("Hai fatto ") + QString::number(serie) + pannello.FineComplimento(),
            pannello.Info().Pannello()};
}

CicloRisposte::CicloRisposte(StatoPartita& stato, Dialoghi& dialoghi, FinestraEsercizi& finestra,
                             std::array<PannelloEsercizio*, NumeroTipi> pannelli,
                             PannelloPremio& premio, ColonnaCoppe& colonna)
    : stato_(stato),
      dialoghi_(dialoghi),
      finestra_(finestra),
      pannelli_(pannelli),
      premio_(premio),
      colonna_(colonna) {
    for (PannelloEsercizio* pannello : pannelli_) {
        QObject::connect(pannello, &PannelloEsercizio::ConfermaRichiesta, pannello,
                         [this](int tipo) { Conferma(tipo); });
        QObject::connect(pannello, &PannelloEsercizio::ProssimaRichiesta, pannello,
                         [this](int tipo) { cmdProssima_Click(tipo); });
        QObject::connect(pannello, &PannelloEsercizio::AvvisoRichiesto, pannello,
                         [this](const QString& testo) { finestra_.Avviso(testo); });
    }
    QObject::connect(&premio_, &PannelloPremio::Continua, &premio_,
                     [this](int pannello) { cmdContinua_Click(pannello); });
}

PannelloEsercizio* CicloRisposte::Pannello(int tipo) const {
    return TipoValido(tipo) ? pannelli_[static_cast<std::size_t>(tipo)] : nullptr;
}

void CicloRisposte::Esercizio(int tipo) {
    premio_.hide();
    for (PannelloEsercizio* pannello : pannelli_) {
        pannello->hide();
    }
    if (!TipoValido(tipo)) {
        return;
    }
    PannelloEsercizio& pannello = *pannelli_[static_cast<std::size_t>(tipo)];
    pannello.show();
    AggiornaPunteggio(tipo);
    pannello.NuovaDomanda(stato_);
    pannello.FuocoSullaRisposta();
}

void CicloRisposte::Conferma(int tipo) {
    stato_.SogliaCoppa = 10;
    Incrementa(stato_.EserciziFatti);

    QString nomeEsercizio;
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
        pannello.MostraEsito(esito, servizi);
        const Consegna consegna = ConsegnaDelTipo(pannello, stato_.RisposteConsecutive);
        nomeEsercizio = consegna.NomeEsercizio;
        PassoCoppa(consegna);
        AggiornaPunteggio(tipo);
    }
    finestra_.ScriviEsercizio(nomeEsercizio);
    InviaTab(&premio_);
    // Wherever the Tab took the focus, an answered question goes on with Enter on
    // "Prossima domanda".
    if (daGiudicare && daGiudicare->Prossima() && Visibile(daGiudicare->Prossima()) &&
        QApplication::focusWidget() &&
        QApplication::focusWidget()->window() == daGiudicare->window()) {
        daGiudicare->Prossima()->setFocus(Qt::TabFocusReason);
    }
    // An award stands in front of the exercise: Enter goes to "CONTINUA", not to a
    // button hidden behind it.
    if (Visibile(&premio_)) {
        premio_.FuocoSuContinua();
    }
}

void CicloRisposte::cmdProssima_Click(int tipo) {
    if (PannelloEsercizio* pannello = Pannello(tipo)) {
        Servizi servizi(*this, tipo);
        pannello->ProssimaPremuta(servizi);
    }
}

void CicloRisposte::ProssimaDomanda(int tipo) {
    if (PannelloEsercizio* pannello = Pannello(tipo)) {
        pannello->ProssimaDomanda(stato_);
    }
}

void CicloRisposte::AggiornaPunteggio(int tipo) {
    if (TipoValido(tipo)) {
        const PannelloEsercizio& pannello = *pannelli_[static_cast<std::size_t>(tipo)];
        if (QLabel* esatte = pannello.PunteggioEsatte()) {
            esatte->setText(TestoRisposteEsatte(stato_));
        }
        if (QLabel* errate = pannello.PunteggioErrate()) {
            errate->setText(TestoRisposteErrate(stato_));
        }
    }
    if (const auto avviso = TestoAvanzamento(stato_)) {
        finestra_.Avviso(*avviso);
    }
}

void CicloRisposte::cmdContinua_Click(int pannello) {
    if (pannello == 0) {
        premio_.show();
        premio_.raise();
        return;
    }
    if (!TipoValido(pannello - 1)) {
        return;
    }
    PannelloEsercizio* ritorno = pannelli_[static_cast<std::size_t>(pannello - 1)];
    ritorno->show();
    ritorno->raise();
    // Back at the answered question, Enter brings the next one.
    if (Visibile(ritorno->Prossima())) {
        ritorno->Prossima()->setFocus(Qt::OtherFocusReason);
    } else {
        ritorno->FuocoSullaRisposta();
    }
}

void CicloRisposte::PassoCoppa(const Consegna& consegna) {
    const Premio premio = PremioVinto(stato_);
    if (premio == Premio::Nessuno) {
        return;
    }
    AssegnaPremio(stato_, premio, consegna.NomeEsercizio);
    colonna_.Aggiungi(premio, stato_);
    premio_.Mostra(premio, consegna.Complimento, consegna.PannelloRitorno);
}

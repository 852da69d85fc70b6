#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloFrazioni.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"
#include "scoring/Punteggio.h"
#include "shell/Menu.h"
#include "shell/frmOrbeda.h"
#include "support/FinestraAlunno.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

namespace {

// A restless pupil: random menu entries, keys, clicks and windows, as many as
// ORBEDA_EVENTI_ALUNNO says (20,000 by default), from the seed ORBEDA_SEME_ALUNNO.
// After every event the rules that always hold are checked; a failure names the
// seed and the last events, so that it can be replayed.
class AlunnoCasuale {
  public:
    explicit AlunnoCasuale(unsigned seme) : seme_(seme), caso_(seme), sorgente_(seme) {}

    void Gioca(int eventi) {
        QApplication::setActiveWindow(alunno_.finestra.get());
        for (int i = 0; i < eventi && !::testing::Test::HasFailure(); ++i) {
            UnEvento();
            Verifica();
        }
    }

  private:
    frmOrbeda& Finestra() { return *alunno_.finestra; }

    int Tra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso_); }

    void Annota(const QString& evento) {
        ultimi_.push_back(evento.toStdString());
        if (ultimi_.size() > 25) {
            ultimi_.pop_front();
        }
    }

    void UnEvento() {
        const int scelta = Tra(0, 99);
        if (scelta < 6) {
            ScegliDalMenu();
        } else if (scelta < 55) {
            PremiTasto();
        } else if (scelta < 97) {
            Clicca();
        } else if (scelta < 98) {
            Annota(QStringLiteral("menu Visualizza coppe conquistate"));
            Finestra().findChild<QAction*>(QStringLiteral("mnuCoppe"))->trigger();
        } else if (scelta < 99) {
            Annota(QStringLiteral("menu Info"));
            Finestra().findChild<QAction*>(QStringLiteral("mnuI"))->trigger();
        } else {
            Annota(QStringLiteral("chiusura, risposta No"));
            alunno_.dialoghi.risposteDaDare = {RispostaMessaggio::No};
            Finestra().close();
        }
    }

    void ScegliDalMenu() {
        std::vector<const VoceMenu*> esercizi;
        for (const VoceMenu& voce : VociMenu()) {
            if (voce.tipo && !voce.nascosta) {
                esercizi.push_back(&voce);
            }
        }
        const VoceMenu* voce = esercizi[static_cast<std::size_t>(Tra(0, int(esercizi.size()) - 1))];
        Annota(QStringLiteral("menu ") + QString::fromLatin1(voce->nome));
        tipo_ = Indice(*voce->tipo);
        Finestra().findChild<QAction*>(QString::fromLatin1(voce->nome))->trigger();
    }

    void PremiTasto() {
        static const Qt::Key speciali[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
                                           Qt::Key_Return,    Qt::Key_Tab,    Qt::Key_Escape};
        static const QString caratteri = QStringLiteral("0123456789+-,. abxyzAB0123456789");
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco) {
            fuoco = &Finestra();
        }
        if (Tra(0, 2) == 0) {
            const Qt::Key tasto = speciali[Tra(0, 5)];
            Annota(QStringLiteral("tasto %1 su %2")
                       .arg(QKeySequence(tasto).toString(), fuoco->objectName()));
            QTest::keyClick(fuoco, tasto);
        } else {
            const QChar c = caratteri[Tra(0, int(caratteri.size()) - 1)];
            Annota(QStringLiteral("carattere '%1' su %2").arg(c).arg(fuoco->objectName()));
            QTest::keyClick(fuoco, c.toLatin1());
        }
    }

    void Clicca() {
        std::vector<QWidget*> bersagli;
        for (QWidget* controllo : Finestra().findChildren<QWidget*>()) {
            const bool cliccabile =
                qobject_cast<QAbstractButton*>(controllo) || qobject_cast<QLineEdit*>(controllo);
            if (cliccabile && controllo->isVisible() && controllo->isEnabled()) {
                bersagli.push_back(controllo);
            }
        }
        if (bersagli.empty()) {
            return;
        }
        // The buttons of the cycle come up more often than a random control would.
        QWidget* bersaglio = bersagli[static_cast<std::size_t>(Tra(0, int(bersagli.size()) - 1))];
        for (QWidget* controllo : bersagli) {
            const QString nome = controllo->objectName();
            if (Tra(0, 3) == 0 && (nome.startsWith(QLatin1String("cmdConferma")) ||
                                   nome.startsWith(QLatin1String("cmdProssima")) ||
                                   nome == QLatin1String("cmdContinua"))) {
                bersaglio = controllo;
                break;
            }
        }
        Annota(QStringLiteral("clic su ") + bersaglio->objectName());
        QTest::mouseClick(bersaglio, Qt::LeftButton, Qt::NoModifier, bersaglio->rect().center());
    }

    void Fallisci(const std::string& regola) {
        std::ostringstream testo;
        testo << regola << "\nseme: " << seme_ << " (ORBEDA_SEME_ALUNNO=" << seme_
              << ")\nultimi eventi:";
        for (const std::string& evento : ultimi_) {
            testo << "\n  " << evento;
        }
        ADD_FAILURE() << testo.str();
    }

    void Verifica() {
        const StatoPartita& stato = Finestra().Stato();
        if (stato.CoppeVinte != stato.CoppeOro + stato.SuperCoppe + stato.CoppeDelMondo) {
            Fallisci("CoppeVinte non e' la somma delle coppe");
        }
        if (stato.RisposteEsatte + stato.RisposteErrate > stato.EserciziFatti) {
            Fallisci("piu' risposte giudicate che conferme");
        }
        if (!Finestra().isVisible()) {
            Fallisci("la finestra si e' chiusa");
        }
        int davanti = 0;
        for (int tipo = 0; tipo < NumeroTipi; ++tipo) {
            PannelloEsercizio* pannello = Finestra().PannelloDelTipo(TipoDaIndice(tipo));
            if (Visibile(pannello)) {
                ++davanti;
            }
            if (pannello->Conferma() && Visibile(pannello->Conferma()) &&
                Visibile(pannello->Prossima())) {
                Fallisci("pannello " + std::to_string(tipo) + " aperto e risposto insieme");
            }
        }
        if (davanti > 1) {
            Fallisci("piu' di un pannello davanti");
        }
        VerificaRisultatiMostrati();
        if (tipo_ >= 0) {
            PannelloEsercizio* pannello = Finestra().PannelloDelTipo(TipoDaIndice(tipo_));
            if (pannello->PunteggioEsatte() &&
                (pannello->PunteggioEsatte()->text() != TestoRisposteEsatte(stato) ||
                 pannello->PunteggioErrate()->text() != TestoRisposteErrate(stato))) {
                Fallisci("il punteggio mostrato non e' quello della partita");
            }
        }
    }

    // A label that shows, shows what the question's record holds.
    void Concorda(const QString& nome, const QString& atteso) {
        auto* etichetta = Finestra().findChild<QLabel*>(nome);
        if (etichetta && etichetta->isVisible() && etichetta->text() != atteso) {
            Fallisci(nome.toStdString() + " mostra \"" + etichetta->text().toStdString() +
                     "\" invece di \"" + atteso.toStdString() + "\"");
        }
    }

    template <typename Pannello>
    const Pannello* Di(TipoEsercizio tipo) {
        return static_cast<const Pannello*>(Finestra().PannelloDelTipo(tipo));
    }

    void VerificaRisultatiMostrati() {
        using enum TipoEsercizio;
        const QString sbagliato = QStringLiteral("SBAGLIATO: ");
        Concorda(QStringLiteral("lblRisultato(15)"),
                 sbagliato + Di<PannelloTabelline>(Tabelline)->Domanda().atteso);
        Concorda(QStringLiteral("lblRisultato(3)"),
                 sbagliato + Di<PannelloMinimoMassimo>(MinimoComuneMultiplo)->Domanda().atteso);
        Concorda(QStringLiteral("lblRisultato(5)"),
                 sbagliato + Di<PannelloMinimoMassimo>(MassimoComunDivisore)->Domanda().atteso);
        Concorda(QStringLiteral("lblRisultato(18)"),
                 sbagliato + Di<PannelloNumeriRelativi>(NumeriRelativi)->Domanda().atteso);
        Concorda(QStringLiteral("lblmcm(10)"),
                 Di<PannelloEquivalenze>(Equivalenze)->Domanda().rispostaConUnita);
        Concorda(QStringLiteral("lblProprPot(0)"),
                 Di<PannelloPotenze>(ProprietaPotenze)->Domanda().baseAttesa);
        const DomandaFrazioni& frazione = Di<PannelloFrazioni>(Frazioni)->Domanda();
        Concorda(QStringLiteral("lblF_Num(24)"), frazione.numeratoreAtteso);
        Concorda(QStringLiteral("lblF_Denom(24)"), frazione.denominatoreAtteso);
    }

    unsigned seme_;
    std::mt19937 caso_;
    SorgenteMescolata sorgente_;
    SostituzioneCasuale sostituzioneCasuale_{sorgente_};
    OrologioFinto orologio_;
    SostituzioneOrologio sostituzioneOrologio_{orologio_};
    FinestraAlunno alunno_;
    int tipo_ = -1;
    std::deque<std::string> ultimi_;
};

int DaAmbiente(const char* nome, int predefinito) {
    const char* valore = std::getenv(nome);
    return valore ? std::atoi(valore) : predefinito;
}

TEST(AlunnoCasuale, LeRegoleReggonoDopoOgniEvento) {
    const unsigned seme = static_cast<unsigned>(DaAmbiente("ORBEDA_SEME_ALUNNO", 20261222));
    AlunnoCasuale alunno(seme);
    alunno.Gioca(DaAmbiente("ORBEDA_EVENTI_ALUNNO", 20000));
}

}  // namespace

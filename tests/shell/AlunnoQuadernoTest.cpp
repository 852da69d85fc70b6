/*
 * Drives the pupil's window through a long run of random events and checks after them that the
 * notebook on disk equals the one in memory. The fixture holds a fake clock, a temporary folder, a
 * window with scripted dialogs and a seeded random source. The test picks an event, lets the
 * helpers answer, close or reopen, then compares the file at percorso with Quaderno_().Attuale().
 * That path has to follow the open notebook, because both the reopening and the comparison on disk
 * read from it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "quaderno/FileQuaderno.h"
#include "shell/ElencoQuaderno.h"
#include "shell/ElencoTipi.h"
#include "shell/Menu.h"
#include "shell/QuadernoAlunno.h"
#include "shell/frmOrbeda.h"
#include "support/FinestraAlunno.h"
#include "toolkit/Orologio.h"

namespace {

// A pupil who practises with a notebook over many days, at random: every kind of the
// menu, answers right and wrong, the clock running by seconds and by days, the notebook
// closed and opened again, saved elsewhere, made anew. Whatever was written is what is
// read back, every time.
class AlunnoConQuaderno : public ::testing::Test {
  protected:
    // Declaration order matters: the substitution refers to this clock, and the window is built
    // after the clock and the folder, so it is destroyed before them.
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione{orologio};
    QTemporaryDir cartella;
    FinestraAlunno alunno;
    // With the variable unset the conversion gives 0 and the seed is 33, so a plain run repeats
    // the same events; another value gives another sequence.
    SorgenteMescolata casuale{qEnvironmentVariableIntValue("ORBEDA_SEME_ALUNNO") + 33u};
    // Pointers to elements of the menu list, which therefore has to outlive the test.
    std::vector<const VoceMenu*> voci;
    QString percorso;
    int riaperture = 0;
    int risposte = 0;

    QuadernoAlunno& Quaderno_() { return alunno.finestra->QuadernoAperto(); }
    int Caso(int da, int a) { return InteroCasuale(casuale, da, a); }

    void SetUp() override {
        for (const VoceMenu& voce : VociMenu()) {
            if (voce.tipo && !voce.nascosta) {
                voci.push_back(&voce);
            }
        }
        // Puts an exercise in front before the first event, so that Davanti() has a panel to find.
        alunno.finestra->findChild<QAction*>(QLatin1String(voci.front()->nome))->trigger();
    }

    Quaderno Letto(const QString& file) {
        LetturaQuaderno letto = LeggiFileQuaderno(file, TipiDellElenco());
        // A fatal assertion can't be used in a function that returns a value, so a failed reading
        // is recorded here and an empty notebook goes back to the caller.
        EXPECT_TRUE(letto.quaderno) << letto.motivo.toStdString();
        return letto.quaderno.value_or(Quaderno{});
    }

    // Compares the page shown by the stack with the panel of each kind; null when the page in
    // front belongs to none of them.
    PannelloEsercizio* Davanti() {
        for (int t = 0; t < NumeroTipi; ++t) {
            PannelloEsercizio* pannello = alunno.finestra->PannelloDelTipo(TipoDaIndice(t));
            if (alunno.finestra->Pila()->currentWidget() == pannello) {
                return pannello;
            }
        }
        return nullptr;
    }

    // The question in front answered from its record, right or, where one digit changed
    // makes it wrong, wrong; confirmed.
    void Rispondi(bool giusta) {
        PannelloEsercizio* pannello = Davanti();
        // An event may land while no question can be confirmed. It then passes without an answer
        // and risposte doesn't grow.
        if (!pannello || !pannello->Conferma() || !pannello->Conferma()->isVisible() ||
            !pannello->Conferma()->isEnabled()) {
            return;
        }
        const auto domanda = pannello->DomandaInCorso();
        const ServiziTipo* servizi = pannello->Descrittore().servizi;
        if (!domanda || !servizi) {
            return;
        }
        RispostaAlunno risposta = servizi->rispostaGiusta(*domanda);
        if (!giusta) {
            bool cambiata = false;
            for (QString& testo : risposta.campi) {
                for (QChar& c : testo) {
                    if (!cambiata && c.isDigit()) {
                        // The digit changes inside risposta itself, so verifica sees the altered
                        // answer: 19 becomes 29 and, if that isn't judged wrong, 28 is tried next
                        // with the first change kept. A 9 goes down to 8 so that it stays one
                        // digit.
                        c = c == QLatin1Char('9') ? QLatin1Char('8') : QChar(c.unicode() + 1);
                        cambiata =
                            servizi->verifica(*domanda, risposta).tipo == Esito::Tipo::Sbagliata;
                    }
                }
            }
            // Answers made of ticks alone have no digit to change, so the first tick is flipped.
            // With neither digits nor ticks the right answer is given.
            if (!cambiata && !risposta.spunte.isEmpty()) {
                risposta.spunte[0] = !risposta.spunte[0];
            }
        }
        const CampiRisposta campi = pannello->CampiDellaRisposta();
        // Fields and ticks are matched by index below, so both counts must agree first.
        if (static_cast<qsizetype>(campi.campi.size()) != risposta.campi.size() ||
            static_cast<qsizetype>(campi.spunte.size()) != risposta.spunte.size()) {
            return;
        }
        for (std::size_t i = 0; i < campi.campi.size(); ++i) {
            // isVisibleTo asks whether the field would show within its panel; a hidden one ends
            // the attempt before anything is confirmed.
            if (!campi.campi[i]->isVisibleTo(pannello)) {
                return;
            }
            campi.campi[i]->setText(risposta.campi[static_cast<qsizetype>(i)]);
        }
        for (std::size_t i = 0; i < campi.spunte.size(); ++i) {
            campi.spunte[i]->setChecked(risposta.spunte[static_cast<qsizetype>(i)]);
        }
        pannello->Conferma()->click();
        ++risposte;
        if (pannello->Prossima() && pannello->Prossima()->isVisible()) {
            pannello->Prossima()->click();
        }
    }

    // Closes the notebook and opens it again: what it held is what was written.
    void Riapri() {
        // Taken before closing, as the reference for both the file and the notebook read again. No
        // clock step of the test falls in between, so the session's end must match too.
        const Quaderno atteso = Quaderno_().Attuale();
        ASSERT_TRUE(Quaderno_().Chiudi());
        ASSERT_TRUE(Letto(percorso) == atteso)
            << TestoQuaderno(Letto(percorso), TipiDellElenco()).toStdString() << "\n----\n"
            << TestoQuaderno(atteso, TipiDellElenco()).toStdString();
        ASSERT_TRUE(Quaderno_().ApriFile(percorso));
        // After reopening, the sessions of before are found in Precedenti(), apart from the
        // session now starting.
        ASSERT_TRUE(Quaderno_().Precedenti() == atteso);
        ASSERT_FALSE(Quaderno_().SolaLettura());
        ++riaperture;
    }
};

TEST_F(AlunnoConQuaderno, CioCheSiLeggeECioCheSiEScritto) {
    // The variable is divided by ten and 2000 is the floor: unset gives 2000 events, 50000 gives
    // 5000.
    const int eventi = std::max(qEnvironmentVariableIntValue("ORBEDA_EVENTI_ALUNNO") / 10, 2000);
    percorso = cartella.filePath(QStringLiteral("anna.orbeda"));
    // The dialog's answer has to be ready before the action is triggered, because the file is
    // asked for during the trigger.
    alunno.dialoghi.fileDaDare = {percorso};
    alunno.finestra->findChild<QAction*>(QStringLiteral("mnuNuovoQuaderno"))->trigger();
    ASSERT_TRUE(Quaderno_().Aperto());
    // A fatal failure inside Riapri() only leaves that helper, so the loop has to look for it and
    // stop.
    for (int evento = 0; evento < eventi && !HasFatalFailure(); ++evento) {
        SCOPED_TRACE(evento);
        // Cases 0 to 4 get one draw in twenty each; the other sixteen answer a question.
        switch (Caso(0, 19)) {
            case 0:
                alunno.finestra
                    ->findChild<QAction*>(QLatin1String(
                        voci[static_cast<std::size_t>(Caso(0, static_cast<int>(voci.size()) - 1))]
                            ->nome))
                    ->trigger();
                break;
            case 1:
                orologio.secondi += static_cast<float>(Caso(0, 5));
                break;
            case 2:
                // The next day, or a week later.
                orologio.oggi = orologio.oggi.addDays(Caso(0, 1) ? 1 : 7);
                // A new day restarts at 28800 seconds instead of carrying on from the count of the
                // day before.
                orologio.secondi = 8 * 3600;
                break;
            case 3:
                Riapri();
                break;
            case 4:
                // A second draw makes saving elsewhere rare, about one event in 200; the event
                // number in the name keeps every copy a new file.
                if (Caso(0, 9) == 0) {
                    const QString copia =
                        cartella.filePath(QStringLiteral("copia%1.orbeda").arg(evento));
                    alunno.dialoghi.fileDaDare = {copia};
                    alunno.finestra->findChild<QAction*>(QStringLiteral("mnuSalvaQuadernoCome"))
                        ->trigger();
                    ASSERT_EQ(Quaderno_().Percorso(), copia);
                    ASSERT_TRUE(Letto(copia) == Quaderno_().Attuale());
                    // From here on the notebook lives in the copy, so later readings must use its
                    // path.
                    percorso = copia;
                }
                break;
            default:
                // Draws 1 and 2 out of 0 to 2 ask for a right answer, so about one in three is
                // meant to be wrong.
                Rispondi(Caso(0, 2) > 0);
                orologio.secondi += static_cast<float>(Caso(0, 2));
                break;
        }
        // What is on disk, once nothing waits, is the notebook as it stands, but for the
        // end of this session, which runs on since the save.
        if (Quaderno_().Salvato()) {
            Quaderno atteso = Quaderno_().Attuale();
            const Quaderno letto = Letto(percorso);
            // The end is copied only when the session counts agree; a missing or extra session is
            // left for the comparison to catch.
            if (!atteso.sessioni.empty() && letto.sessioni.size() == atteso.sessioni.size()) {
                atteso.sessioni.back().fine = letto.sessioni.back().fine;
            }
            ASSERT_TRUE(letto == atteso);
        }
    }
    Riapri();
    // These floors make sure the run did real work: with 2000 events about 100 reopenings and 1600
    // attempts to answer are expected, well above what is asked.
    EXPECT_GT(riaperture, 20);
    EXPECT_GT(risposte, 500);
    EXPECT_GT(Quaderno_().Precedenti().sessioni.size(), 10u);
    EXPECT_FALSE(Quaderno_().Precedenti().errori.empty());
    // The empty case comes first because back() needs at least one message.
    EXPECT_TRUE(alunno.dialoghi.messaggi.empty() ||
                !alunno.dialoghi.messaggi.back().testo.contains(QStringLiteral("non è stato")));
}

}  // namespace

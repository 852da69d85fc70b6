#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "exercises/PannelloTabelline.h"
#include "quaderno/FileQuaderno.h"
#include "shell/ElencoQuaderno.h"
#include "shell/QuadernoAlunno.h"
#include "shell/frmOrbeda.h"
#include "shell/frmRiepilogo.h"
#include "support/FinestraAlunno.h"
#include "toolkit/Orologio.h"

namespace {

QByteArray Contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Quaderno LettoDa(const QString& percorso) {
    LetturaQuaderno letto = LeggiFileQuaderno(percorso, TipiDellElenco());
    EXPECT_TRUE(letto.quaderno) << letto.motivo.toStdString();
    return letto.quaderno.value_or(Quaderno{});
}

// The main window with the clock standing still, the tables chosen, and a folder of
// its own for the notebooks.
struct QuadernoNellaFinestra : ::testing::Test {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione{orologio};
    // Before the window: its notebook lets its lock go before the folder goes.
    QTemporaryDir cartella;
    FinestraAlunno alunno;
    QString percorso = cartella.filePath(QStringLiteral("ANNA.orbeda"));

    frmOrbeda& Finestra() { return *alunno.finestra; }
    QuadernoAlunno& Quaderno_() { return Finestra().QuadernoAperto(); }
    void Scegli(const char* nome) { alunno.VoceDelMenu(QLatin1String(nome))->trigger(); }
    void SetUp() override { Scegli("mnuTabMoltiplicazioni"); }
    // Answers the question in front, right or wrong; the record of the question.
    DomandaRegistrata Rispondi(bool giusta) {
        auto& pannello = Finestra().Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
        const DomandaRegistrata domanda = *pannello.DomandaInCorso();
        const QString atteso = pannello.Domanda().atteso;
        pannello.CampoRisposta()->setText(giusta ? atteso : atteso + QStringLiteral("0"));
        pannello.Conferma()->click();
        if (pannello.Prossima()->isVisible()) {
            pannello.Prossima()->click();
        }
        return domanda;
    }
    void Crea() {
        alunno.dialoghi.fileDaDare = {percorso};
        Scegli("mnuNuovoQuaderno");
        ASSERT_TRUE(Quaderno_().Aperto());
    }
};

// A new notebook takes the session so far; each verdict is written at most every two
// seconds, the rest when the notebook closes; its wrong answers come back tomorrow.
TEST_F(QuadernoNellaFinestra, NuovoSalvaOgniDueSecondiEChiude) {
    EXPECT_FALSE(alunno.VoceDelMenu(QStringLiteral("mnuChiudiQuaderno"))->isEnabled());
    const DomandaRegistrata sbagliata = Rispondi(false);
    Rispondi(true);
    Crea();
    ASSERT_EQ(alunno.dialoghi.scelteFile.size(), 1u);
    EXPECT_TRUE(alunno.dialoghi.scelteFile[0].proposto.endsWith(QStringLiteral("/ANNA.orbeda")));
    EXPECT_TRUE(alunno.VoceDelMenu(QStringLiteral("mnuChiudiQuaderno"))->isEnabled());
    EXPECT_TRUE(Finestra().windowTitle().endsWith(QStringLiteral("Quaderno: ANNA.orbeda")));
    EXPECT_TRUE(QFileInfo::exists(percorso + QStringLiteral(".lock")));

    orologio.secondi += 2;
    Rispondi(true);
    Quaderno letto = LettoDa(percorso);
    EXPECT_EQ(letto.nome, QStringLiteral("ANNA"));
    ASSERT_EQ(letto.sessioni.size(), 1u);
    ASSERT_EQ(letto.sessioni[0].righe.size(), 1u);
    EXPECT_EQ(letto.sessioni[0].righe[0].esatte, 2);
    EXPECT_EQ(letto.sessioni[0].righe[0].errate, 1);
    EXPECT_EQ(letto.sessioni[0].data, orologio.oggi);
    ASSERT_EQ(letto.errori.size(), 1u);
    EXPECT_EQ(letto.errori[0].domanda, sbagliata);
    ASSERT_EQ(letto.ripasso.size(), 1u);
    EXPECT_EQ(letto.ripasso[0].prossima, orologio.oggi.addDays(1));

    // Within two seconds of the last save: nothing written yet.
    const QByteArray prima = Contenuto(percorso);
    orologio.secondi += 1;
    Rispondi(false);
    EXPECT_EQ(Contenuto(percorso), prima);
    EXPECT_FALSE(Quaderno_().Salvato());
    orologio.secondi += 1;
    Rispondi(true);
    EXPECT_NE(Contenuto(percorso), prima);
    EXPECT_EQ(LettoDa(percorso).sessioni[0].righe[0].Risposte(), 5);

    Rispondi(false);
    EXPECT_EQ(LettoDa(percorso).sessioni[0].righe[0].Risposte(), 5);
    Scegli("mnuChiudiQuaderno");
    EXPECT_FALSE(Quaderno_().Aperto());
    EXPECT_FALSE(QFileInfo::exists(percorso + QStringLiteral(".lock")));
    letto = LettoDa(percorso);
    EXPECT_EQ(letto.sessioni[0].righe[0].Risposte(), 6);
    EXPECT_EQ(letto.errori.size(), 3u);
    EXPECT_FALSE(Finestra().windowTitle().contains(QStringLiteral("Quaderno")));
    EXPECT_TRUE(alunno.dialoghi.messaggi.empty());
}

// Opened again another day: the earlier session stays, this one is added; a second
// window opening it meanwhile only reads it, and says so.
TEST_F(QuadernoNellaFinestra, RiapertoUnAltroGiornoEInUnaSecondaFinestra) {
    Crea();
    Rispondi(false);
    ASSERT_TRUE(Quaderno_().Chiudi());
    const QByteArray scritto = Contenuto(percorso);

    orologio.oggi = orologio.oggi.addDays(1);
    ASSERT_TRUE(Quaderno_().ApriFile(percorso));
    {
        FinestraAlunno seconda;
        ASSERT_TRUE(seconda.finestra->QuadernoAperto().ApriFile(percorso));
        EXPECT_TRUE(seconda.finestra->QuadernoAperto().SolaLettura());
        ASSERT_EQ(seconda.dialoghi.messaggi.size(), 1u);
        EXPECT_TRUE(seconda.dialoghi.messaggi[0].testo.contains(
            QStringLiteral("è aperto in sola lettura: è già aperto in un'altra finestra")));
        EXPECT_TRUE(seconda.finestra->windowTitle().endsWith(QStringLiteral("(sola lettura)")));
    }
    EXPECT_EQ(Contenuto(percorso), scritto);
    EXPECT_EQ(LettoDa(percorso).QuanteDaRipassare(orologio.oggi), 1);
    orologio.secondi += 5;
    Rispondi(true);
    const Quaderno letto = LettoDa(percorso);
    ASSERT_EQ(letto.sessioni.size(), 2u);
    EXPECT_EQ(letto.sessioni[1].righe[0].esatte, 1);
    EXPECT_EQ(letto.sessioni[1].righe[0].errate, 0);
}

// The review across days: a question answered wrong is due tomorrow, not today; answered
// right when due it moves up a box, and waits two days.
TEST_F(QuadernoNellaFinestra, LeDomandeDiOggiDalleSessioniPrecedenti) {
    Crea();
    const DomandaRegistrata sbagliata = Rispondi(false);
    EXPECT_TRUE(Quaderno_().DaRipassareOggi().empty());
    // Answered right the same day: not due, it stays in box 1.
    Quaderno_().Ripassata(sbagliata, true);
    ASSERT_TRUE(Quaderno_().Chiudi());
    EXPECT_EQ(LettoDa(percorso).ripasso.at(0).scatola, 1);

    orologio.oggi = orologio.oggi.addDays(1);
    ASSERT_TRUE(Quaderno_().ApriFile(percorso));
    EXPECT_EQ(Quaderno_().DaRipassareOggi(), std::vector{sbagliata});
    Quaderno_().Ripassata(sbagliata, true);
    EXPECT_TRUE(Quaderno_().DaRipassareOggi().empty());
    ASSERT_TRUE(Quaderno_().Chiudi());
    const Quaderno letto = LettoDa(percorso);
    ASSERT_EQ(letto.ripasso.size(), 1u);
    EXPECT_EQ(letto.ripasso[0].scatola, 2);
    EXPECT_EQ(letto.ripasso[0].prossima, orologio.oggi.addDays(2));
    EXPECT_TRUE(Quaderno_().DaRipassareOggi().empty());
}

// "Ripasso degli errori" on a later day brings the notebook's questions due today, says
// how many, and poses them as they were asked; right, a question moves up a box.
TEST_F(QuadernoNellaFinestra, IlRipassoPortaLeDomandeDiOggi) {
    Crea();
    const DomandaRegistrata sbagliata = Rispondi(false);
    ASSERT_TRUE(Quaderno_().Chiudi());

    orologio.oggi = orologio.oggi.addDays(1);
    FinestraAlunno domani;
    frmOrbeda& finestra = *domani.finestra;
    ASSERT_TRUE(finestra.QuadernoAperto().ApriFile(percorso));
    domani.VoceDelMenu(QStringLiteral("mnuRipasso"))->trigger();
    EXPECT_EQ(finestra.EtichettaAvviso()->text(),
              QStringLiteral("Oggi c'è 1 domanda da ripassare"));
    auto& pannello = finestra.Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
    ASSERT_EQ(pannello.DomandaInCorso(), sbagliata);
    pannello.CampoRisposta()->setText(pannello.Domanda().atteso);
    pannello.Conferma()->click();
    ASSERT_TRUE(finestra.QuadernoAperto().Chiudi());
    const Quaderno letto = LettoDa(percorso);
    ASSERT_EQ(letto.ripasso.size(), 1u);
    EXPECT_EQ(letto.ripasso[0].scatola, 2);
    EXPECT_EQ(letto.ripasso[0].prossima, orologio.oggi.addDays(2));
    ASSERT_EQ(letto.sessioni.size(), 2u);
    EXPECT_EQ(letto.sessioni[1].righe.at(0).esatte, 1);
}

// A file that is no notebook: its message, the file as it was, nothing open.
TEST_F(QuadernoNellaFinestra, UnFileGuastoNonSiApre) {
    const QString guasto = cartella.filePath(QStringLiteral("compito.orbeda"));
    QFile file(guasto);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"formato\": 1, \"programma\": \"Orbeda\", \"nome\": 3}");
    file.close();
    const QString titolo = Finestra().windowTitle();
    alunno.dialoghi.fileDaDare = {guasto};
    Scegli("mnuApriQuaderno");
    EXPECT_FALSE(Quaderno_().Aperto());
    ASSERT_EQ(alunno.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(alunno.dialoghi.messaggi[0].testo,
              QStringLiteral("Il file «compito.orbeda» non è stato aperto: «nome» non è un testo "
                             "valido.\r\nIl file non è stato modificato."));
    EXPECT_EQ(Finestra().windowTitle(), titolo);
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"compito.orbeda"});
}

// A name in markup is shown as it was written: in the title and in the summary.
TEST_F(QuadernoNellaFinestra, UnNomeInMarcatureSiMostraComTesto) {
    Quaderno quaderno;
    quaderno.nome = QStringLiteral("<b>x</b>");
    QString motivo;
    ASSERT_TRUE(FileQuaderno::Crea(percorso, quaderno, TipiDellElenco(), &motivo));
    ASSERT_TRUE(Quaderno_().ApriFile(percorso));
    EXPECT_TRUE(Finestra().windowTitle().contains(QStringLiteral("Alunno : <B>X</B>")));
    Scegli("mnuRiepilogo");
    const QLabel* nome = Finestra().FinestraRiepilogo()->Alunno();
    EXPECT_TRUE(nome->text().contains(QStringLiteral("<B>X</B>")));
    EXPECT_EQ(nome->textFormat(), Qt::PlainText);
}

// The folder taken away mid-session: said once, the answers kept, and saved elsewhere
// with "Salva quaderno come...".
TEST_F(QuadernoNellaFinestra, SalvataggioFallitoESalvaCome) {
    QTemporaryDir chiavetta;
    percorso = chiavetta.filePath(QStringLiteral("ANNA.orbeda"));
    Crea();
    ASSERT_TRUE(chiavetta.remove());
    const QString altrove = cartella.filePath(QStringLiteral("copia.orbeda"));
    alunno.dialoghi.risposteDaDare = {RispostaMessaggio::Si};
    alunno.dialoghi.fileDaDare = {altrove};
    orologio.secondi += 3;
    Rispondi(false);
    ASSERT_EQ(alunno.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(alunno.dialoghi.messaggi[0].testo,
              QStringLiteral("Il quaderno «ANNA.orbeda» non è stato salvato: la cartella non c'è "
                             "più.\r\nLe risposte restano nel programma. Vuoi salvare il quaderno "
                             "con un altro nome o in un'altra cartella (Salva quaderno come...)?"));
    EXPECT_EQ(Quaderno_().Percorso(), altrove);
    EXPECT_EQ(LettoDa(altrove).errori.size(), 1u);
    orologio.secondi += 3;
    Rispondi(true);
    EXPECT_EQ(LettoDa(altrove).sessioni[0].righe[0].Risposte(), 2);
    EXPECT_EQ(alunno.dialoghi.messaggi.size(), 1u);
}

TEST_F(QuadernoNellaFinestra, UscitaSalvaIlQuaderno) {
    Crea();
    Rispondi(true);
    alunno.dialoghi.risposteDaDare = {RispostaMessaggio::Si};
    Finestra().close();
    EXPECT_EQ(alunno.dialoghi.messaggi.back().testo,
              QStringLiteral("Sei veramente sicuro di volere uscire?"));
    EXPECT_FALSE(Quaderno_().Aperto());
    EXPECT_EQ(LettoDa(percorso).sessioni[0].righe[0].esatte, 1);
}

// The one argument opens its notebook; anything else is said, and nothing opens.
TEST_F(QuadernoNellaFinestra, LArgomentoDelProgramma) {
    QString motivo;
    Quaderno quaderno;
    quaderno.nome = QStringLiteral("LUCA");
    ASSERT_TRUE(FileQuaderno::Crea(percorso, quaderno, TipiDellElenco(), &motivo));
    ApriArgomenti(Finestra(), alunno.dialoghi, {QStringLiteral("--aiuto")});
    ApriArgomenti(Finestra(), alunno.dialoghi, {percorso, percorso});
    EXPECT_FALSE(Quaderno_().Aperto());
    ASSERT_EQ(alunno.dialoghi.messaggi.size(), 2u);
    EXPECT_TRUE(alunno.dialoghi.messaggi[0].testo.startsWith(
        QStringLiteral("Orbeda si avvia soltanto con il nome di un quaderno da aprire: «--aiuto» "
                       "non è stato usato.")));
    ApriArgomenti(Finestra(), alunno.dialoghi, {percorso});
    EXPECT_TRUE(Quaderno_().Aperto());
    EXPECT_TRUE(Finestra().windowTitle().contains(QStringLiteral("Alunno : LUCA")));
    EXPECT_EQ(Finestra().RiepilogoSessione().Alunno(), QStringLiteral("LUCA"));
}

}  // namespace

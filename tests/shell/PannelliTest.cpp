#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "algebra/PannelloMonomi.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "shell/ElencoTipi.h"
#include "shell/frmOrbeda.h"
#include "support/Accessibile.h"
#include "support/FinestraAlunno.h"
#include "support/ServiziRegistrati.h"

namespace {

// Every panel the factory builds has the controls its row of the kind table names.
TEST(Pannelli, OgniPannelloHaIControlliDellaTabellaDeiTipi) {
    for (int indice = 0; indice < NumeroTipi; ++indice) {
        const TipoEsercizio tipo = TipoDaIndice(indice);
        SCOPED_TRACE(indice);
        QWidget area;
        PannelloEsercizio* pannello = CreaPannello(tipo, &area);
        EXPECT_EQ(pannello->Tipo(), tipo);
        EXPECT_EQ(pannello->objectName(), NomeControllo("Pct", indice + 1));
        EXPECT_EQ(pannello->Conferma(),
                  Controllo<QPushButton>(pannello, NomeControllo("cmdConferma", indice)));
        EXPECT_EQ(pannello->Prossima(),
                  Controllo<QPushButton>(pannello, NomeControllo("cmdProssima", indice)));
        for (QLabel* etichetta : {pannello->RisultatoGiusto(), pannello->RisultatoSbagliato(),
                                  pannello->PunteggioEsatte(), pannello->PunteggioErrate()}) {
            ASSERT_NE(etichetta, nullptr);
            EXPECT_TRUE(etichetta->objectName().startsWith("lblRisultato(") ||
                        etichetta->objectName().startsWith("lblPunteggio("))
                << etichetta->objectName().toStdString();
        }
    }
}

// What a screen reader is told of every panel: each answer field says what it is for,
// and each verdict is a notification, read out whenever it shows.
TEST(Pannelli, OgniCampoHaUnNomeEOgniVerdettoSiAnnuncia) {
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        SCOPED_TRACE(descrittore->chiave);
        QWidget area;
        PannelloEsercizio* pannello = CreaPannello(descrittore->Tipo(), &area);
        if (auto* monomi = qobject_cast<PannelloMonomi*>(pannello)) {
            monomi->ScegliSottotipo(SottotipoMonomi::Somma);
        }
        if (auto* relativi = qobject_cast<PannelloNumeriRelativi*>(pannello)) {
            relativi->ScegliOperazione(OperazioneRelativi::Somme);
        }
        ServiziRegistrati servizi;
        pannello->CreaDomanda(servizi);
        const QString domanda = pannello->accessibleDescription();
        EXPECT_FALSE(domanda.isEmpty());
        for (QLineEdit* campo : pannello->findChildren<QLineEdit*>()) {
            EXPECT_FALSE(NomeAccessibile(campo).isEmpty()) << campo->objectName().toStdString();
            // The question is announced as it comes; a field that repeated it would
            // be heard saying it again where the focus lands.
            EXPECT_FALSE(campo->accessibleDescription().contains(domanda))
                << campo->objectName().toStdString();
        }
        // The wrong verdict reads out the right answer where its caption does not.
        EXPECT_EQ(pannello->LetturaSoluzione().isEmpty(),
                  InfoDelTipo(pannello->Tipo()).didascalia == DidascaliaSbagliato::ConAtteso);
        for (QLabel* verdetto : {pannello->RisultatoGiusto(), pannello->RisultatoSbagliato()}) {
            QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(verdetto);
            ASSERT_NE(interfaccia, nullptr);
            EXPECT_EQ(interfaccia->role(), QAccessible::Notification)
                << verdetto->objectName().toStdString();
            EXPECT_EQ(interfaccia->text(QAccessible::Name), verdetto->text());
        }
    }
}

struct PannelliNellaFinestra : ::testing::Test, FinestraAlunno {
    const StatoPartita& Stato() const { return finestra->Stato(); }
    CicloRisposte& Ciclo() { return finestra->Ciclo(); }
    bool Aperto(TipoEsercizio tipo) {
        PannelloEsercizio* pannello = finestra->PannelloDelTipo(tipo);
        return pannello->Conferma() && Visibile(pannello->Conferma()) &&
               !Visibile(pannello->Prossima());
    }
};

// On the real window, for every kind: "Prossima domanda" reopens the panel with a
// new question, and confirming or asking the next question in any state never fails.
TEST_F(PannelliNellaFinestra, ConfermaEProssimaDomandaSuOgniTipo) {
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        SCOPED_TRACE(descrittore->chiave);
        const TipoEsercizio tipo = descrittore->Tipo();
        finestra->Esercizio(tipo);
        Ciclo().ProssimaDomanda(tipo);
        EXPECT_TRUE(Aperto(tipo));
        Ciclo().Conferma(tipo);
        Ciclo().ProssimaDomanda(tipo);
    }
}

TEST_F(PannelliNellaFinestra, LaRigaDiStatoELaColonnaHannoLoSfondoDellaFinestra) {
    const QLabel* esercizio = finestra->EtichettaEsercizio();
    const QLabel* avviso = finestra->EtichettaAvviso();
    const QColor bianco = esercizio->palette().color(QPalette::Window);
    EXPECT_EQ(bianco, QApplication::palette().color(QPalette::Base));
    EXPECT_TRUE(esercizio->autoFillBackground());
    EXPECT_EQ(avviso->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_EQ(finestra->Colonna()->palette().color(QPalette::Window), bianco);
    // One-line labels keep their number on the line; the long texts wrap.
    EXPECT_FALSE(esercizio->wordWrap());
    EXPECT_TRUE(avviso->wordWrap());
    EXPECT_TRUE(finestra->EtichettaNews()->wordWrap());
    EXPECT_FALSE(
        finestra->PannelloDelTipo(TipoEsercizio::Tabelline)->PunteggioEsatte()->wordWrap());
}

}  // namespace

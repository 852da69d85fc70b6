#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "scoring/Punteggio.h"
#include "support/BancoCiclo.h"
#include "toolkit/Orologio.h"

namespace {

QString Testo(QWidget* controllo) {
    return static_cast<QLabel*>(controllo)->text();
}

TEST(CicloRisposte, UnaRispostaGiustaContaEChiudeLaDomanda) {
    BancoCiclo banco;
    banco.Pannello(7).prossimoEsito = Esito::Giudica(true, QStringLiteral("56"));
    banco.ciclo->Conferma(TipoDaIndice(7));

    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 1);
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_TRUE(Visibile(banco.Controllo("lblRisultato(14)")));
    EXPECT_FALSE(Visibile(banco.Controllo("lblRisultato(15)")));
    EXPECT_FALSE(Visibile(banco.Controllo("cmdConferma(7)")));
    EXPECT_TRUE(Visibile(banco.Controllo("cmdProssima(7)")));
    EXPECT_EQ(Testo(banco.Controllo("lblPunteggio(14)")), "Risposte esatte: 1");
    EXPECT_EQ(Testo(banco.Controllo("lblPunteggio(15)")), "Risposte errate: 0");
    EXPECT_EQ(banco.finestra.esercizio, "Tabelline");
}

// The caption of the wrong verdict follows the kind: with the expected answer,
// a plain "SBAGLIATO", or the label's own caption.
TEST(CicloRisposte, LaRispostaSbagliataScriveIlVerdettoDelTipo) {
    struct Caso {
        int tipo;
        const char* etichetta;
        const char* didascalia;
    };
    for (const Caso& caso :
         {Caso{7, "lblRisultato(15)", "SBAGLIATO: 42"}, Caso{1, "lblRisultato(3)", "SBAGLIATO: 42"},
          Caso{9, "lblRisultato(18)", "SBAGLIATO: 42"}, Caso{6, "lblRisultato(12)", "SBAGLIATO"},
          Caso{8, "lblRisultato(17)", "SBAGLIATO"}, Caso{0, "lblRisultato(1)", "di progetto"},
          Caso{4, "lblRisultato(8)", "di progetto"}}) {
        SCOPED_TRACE(caso.tipo);
        BancoCiclo banco;
        banco.stato.RisposteConsecutive = 4;
        banco.Pannello(caso.tipo).prossimoEsito = Esito::Giudica(false, QStringLiteral("42"));
        banco.ciclo->Conferma(TipoDaIndice(caso.tipo));
        EXPECT_EQ(Testo(banco.Controllo(caso.etichetta)), caso.didascalia);
        EXPECT_TRUE(Visibile(banco.Controllo(caso.etichetta)));
        EXPECT_EQ(banco.stato.RisposteConsecutive, 0);
        EXPECT_EQ(banco.stato.RisposteErrate, 1);
        EXPECT_EQ(banco.finestra.esercizio,
                  QString::fromUtf8(InfoDelTipo(TipoDaIndice(caso.tipo)).nomeEsercizio));
    }
}

TEST(CicloRisposte, UnaRispostaMancanteCambiaSoloGliEserciziFatti) {
    BancoCiclo banco;
    banco.Rispondi(0, true, 3);
    banco.finestra.esercizio = QStringLiteral("stato di prima");
    const QString avvisoPrima = banco.finestra.avviso;
    banco.Pannello(0).prossimoEsito =
        Esito::Mancante(QStringLiteral("Attenzione"), QStringLiteral("Manca la base"),
                        IconaMessaggio::Informazione);

    banco.ciclo->Conferma(TipoDaIndice(0));

    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca la base");
    EXPECT_EQ(banco.dialoghi.messaggi[0].icona, IconaMessaggio::Informazione);
    EXPECT_EQ(banco.stato.EserciziFatti, 4);
    EXPECT_EQ(banco.stato.RisposteEsatte, 3);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 3);
    EXPECT_EQ(Testo(banco.Controllo("lblPunteggio(0)")), "Risposte esatte: 3");
    EXPECT_EQ(banco.finestra.esercizio, "stato di prima");
    EXPECT_EQ(banco.finestra.avviso, avvisoPrima);
    EXPECT_TRUE(Visibile(banco.Controllo("cmdConferma(0)")));
    EXPECT_FALSE(Visibile(banco.Controllo("cmdProssima(0)")));
}

TEST(CicloRisposte, ProssimaDomandaRiapreIlPannelloEChiedeUnaDomanda) {
    BancoCiclo banco;
    banco.Pannello(2).prossimoEsito = Esito::Giudica(false);
    banco.ciclo->Conferma(TipoDaIndice(2));
    banco.ciclo->ProssimaDomanda(TipoDaIndice(2));

    EXPECT_EQ(banco.Pannello(2).domande, 1);
    EXPECT_TRUE(Visibile(banco.Controllo("cmdConferma(2)")));
    EXPECT_FALSE(Visibile(banco.Controllo("cmdProssima(2)")));
    EXPECT_FALSE(Visibile(banco.Controllo("lblRisultato(4)")));
    EXPECT_FALSE(Visibile(banco.Controllo("lblRisultato(5)")));
}

TEST(CicloRisposte, IlPulsanteConfermaPassaDalCiclo) {
    BancoCiclo banco;
    static_cast<QPushButton*>(banco.Controllo("cmdConferma(3)"))->click();
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    static_cast<QPushButton*>(banco.Controllo("cmdProssima(3)"))->click();
    EXPECT_EQ(banco.Pannello(3).domande, 1);
}

// A kind outside 0..9 still counts the press and writes the (empty) exercise name.
TEST(CicloRisposte, UnTipoInesistenteContaSoloLaPressione) {
    BancoCiclo banco;
    banco.finestra.esercizio = QStringLiteral("prima");
    banco.ciclo->Conferma(static_cast<TipoEsercizio>(12));
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteEsatte, 0);
    EXPECT_EQ(banco.finestra.esercizio, "");
}

// At 32767 presses the counter stays there: the notice keeps a sensible number.
TEST(CicloRisposte, GliEserciziFattiSiFermanoAlLimite) {
    BancoCiclo banco;
    banco.stato.EserciziFatti = 32766;
    banco.Rispondi(7, true, 3);
    EXPECT_EQ(banco.stato.EserciziFatti, 32767);
    EXPECT_EQ(banco.stato.RisposteEsatte, 3);
    EXPECT_TRUE(banco.finestra.avviso.endsWith("Esercizi fatti: 32767"));
}

}  // namespace

namespace {

// A kind whose verdict step does it all itself, as a kind that moves on by itself
// does: refreshes the score, writes the notice band, holds the verdict, draws the
// next question.
class PannelloCheProsegue : public PannelloProva {
  public:
    using PannelloProva::PannelloProva;
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override {
        servizi.AggiornaPunteggio();
        punteggioDuranteIlVerdetto = PunteggioErrate()->text();
        servizi.Avviso(QStringLiteral("soluzione"));
        servizi.Aspetta(esito.Giusta() ? 150 : 250);
        servizi.ProssimaDomanda();
    }
    QString punteggioDuranteIlVerdetto;
};

}  // namespace

// Whatever its index, a kind gets the same services: the cycle knows no kind by number.
TEST(CicloRisposte, UnTipoUsaIServiziDelCicloNelSuoVerdetto) {
    for (int tipo = 0; tipo < NumeroTipi; ++tipo) {
        SCOPED_TRACE(tipo);
        OrologioFinto orologio;
        SostituzioneOrologio sostituzione(orologio);
        BancoCiclo banco([tipo](TipoEsercizio t, QWidget* genitore) -> PannelloEsercizio* {
            return Indice(t) == tipo ? new PannelloCheProsegue(t, genitore) : nullptr;
        });
        banco.Apri(tipo);
        auto& pannello = banco.Vero<PannelloCheProsegue>(tipo);
        const int domandePrima = pannello.domande;
        pannello.prossimoEsito = Esito::Giudica(false);

        banco.ciclo->Conferma(TipoDaIndice(tipo));

        EXPECT_EQ(pannello.punteggioDuranteIlVerdetto, "Risposte errate: 1");
        // With no streak and no cup the cycle leaves the notice band to the kind.
        EXPECT_EQ(banco.finestra.avviso, "soluzione");
        EXPECT_EQ(orologio.attese, std::vector<float>{250});
        EXPECT_EQ(pannello.domande, domandePrima + 1);
        EXPECT_TRUE(Visibile(pannello.Conferma()));
        EXPECT_EQ(banco.stato.RisposteErrate, 1);
    }
}

// Next question and confirm on an index that has no kind change nothing.
TEST(CicloRisposte, UnIndiceSenzaTipoNonCambiaNulla) {
    BancoCiclo banco;
    for (int indice : {-1, NumeroTipi, 32767}) {
        const auto tipo = static_cast<TipoEsercizio>(indice);
        banco.ciclo->ProssimaDomanda(tipo);
        banco.ciclo->Esercizio(tipo);
        banco.ciclo->Conferma(tipo);
    }
    EXPECT_EQ(banco.stato.RisposteEsatte + banco.stato.RisposteErrate, 0);
    EXPECT_EQ(banco.stato.EserciziFatti, 3);
    EXPECT_EQ(banco.finestra.esercizio, "");
}

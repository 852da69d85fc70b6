#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "scoring/Punteggio.h"
#include "support/BancoCiclo.h"
#include "toolkit/Orologio.h"

namespace {

using enum TipoEsercizio;

TEST(CicloRisposte, UnaRispostaGiustaContaEChiudeLaDomanda) {
    BancoCiclo banco;
    PannelloProva& pannello = banco.Pannello(Tabelline);
    pannello.prossimoEsito = Esito::Giudica(true, QStringLiteral("56"));
    banco.ciclo->Conferma(Tabelline);

    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 1);
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_TRUE(Visibile(pannello.RisultatoGiusto()));
    EXPECT_FALSE(Visibile(pannello.RisultatoSbagliato()));
    // Confirm gives way to Next once the answer is judged, so the same question cannot be
    // confirmed twice from the panel.
    EXPECT_FALSE(Visibile(pannello.Conferma()));
    EXPECT_TRUE(Visibile(pannello.Prossima()));
    EXPECT_EQ(pannello.PunteggioEsatte()->text(), "Risposte esatte: 1");
    EXPECT_EQ(pannello.PunteggioErrate()->text(), "Risposte errate: 0");
    EXPECT_EQ(banco.finestra.esercizio, "Tabelline");
}

// The caption of the wrong verdict follows the kind: with the expected answer,
// a plain "SBAGLIATO", or the label's own caption.
TEST(CicloRisposte, LaRispostaSbagliataScriveIlVerdettoDelTipo) {
    struct Caso {
        TipoEsercizio tipo;
        const char* didascalia;
    };
    for (const Caso& caso :
         {Caso{Tabelline, "SBAGLIATO: 42"}, Caso{MinimoComuneMultiplo, "SBAGLIATO: 42"},
          Caso{NumeriRelativi, "SBAGLIATO: 42"}, Caso{CriteriDivisibilita, "SBAGLIATO"},
          Caso{Equivalenze, "SBAGLIATO"}, Caso{ProprietaPotenze, "di progetto"},
          Caso{Frazioni, "di progetto"}}) {
        SCOPED_TRACE(DescrittoreDel(caso.tipo).chiave);
        BancoCiclo banco;
        // A streak of 4 to begin with makes the later check for 0 prove a reset; from a fresh
        // bench it would hold even if nothing were reset.
        banco.stato.RisposteConsecutive = 4;
        PannelloProva& pannello = banco.Pannello(caso.tipo);
        pannello.prossimoEsito = Esito::Giudica(false, QStringLiteral("42"));
        banco.ciclo->Conferma(caso.tipo);
        EXPECT_EQ(pannello.RisultatoSbagliato()->text(), caso.didascalia);
        EXPECT_TRUE(Visibile(pannello.RisultatoSbagliato()));
        EXPECT_EQ(banco.stato.RisposteConsecutive, 0);
        EXPECT_EQ(banco.stato.RisposteErrate, 1);
        EXPECT_EQ(banco.finestra.esercizio,
                  QString::fromUtf8(InfoDelTipo(caso.tipo).nomeEsercizio));
    }
}

TEST(CicloRisposte, UnaRispostaMancanteCambiaSoloGliEserciziFatti) {
    BancoCiclo banco;
    banco.Rispondi(ProprietaPotenze, true, 3);
    // A judged answer writes the kind's exercise name here, so this marker survives only if the
    // missing answer stops before that step.
    banco.finestra.esercizio = QStringLiteral("stato di prima");
    const QString avvisoPrima = banco.finestra.avviso;
    PannelloProva& pannello = banco.Pannello(ProprietaPotenze);
    pannello.prossimoEsito =
        Esito::Mancante(QStringLiteral("Attenzione"), QStringLiteral("Manca la base"),
                        IconaMessaggio::Informazione);

    banco.ciclo->Conferma(ProprietaPotenze);

    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca la base");
    EXPECT_EQ(banco.dialoghi.messaggi[0].icona, IconaMessaggio::Informazione);
    // Three judged answers and the missing one make four presses, while the right answers and the
    // streak stay at 3.
    EXPECT_EQ(banco.stato.EserciziFatti, 4);
    EXPECT_EQ(banco.stato.RisposteEsatte, 3);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 3);
    EXPECT_EQ(pannello.PunteggioEsatte()->text(), "Risposte esatte: 3");
    EXPECT_EQ(banco.finestra.esercizio, "stato di prima");
    EXPECT_EQ(banco.finestra.avviso, avvisoPrima);
    // The question is still open: Confirm stays so that the answer can be completed and pressed
    // again.
    EXPECT_TRUE(Visibile(pannello.Conferma()));
    EXPECT_FALSE(Visibile(pannello.Prossima()));
}

TEST(CicloRisposte, ProssimaDomandaRiapreIlPannelloEChiedeUnaDomanda) {
    BancoCiclo banco;
    PannelloProva& pannello = banco.Pannello(MassimoComunDivisore);
    // The wrong verdict comes first so that its label and the Next button are showing; otherwise
    // the checks below would not prove that the panel was reopened.
    pannello.prossimoEsito = Esito::Giudica(false);
    banco.ciclo->Conferma(MassimoComunDivisore);
    banco.ciclo->ProssimaDomanda(MassimoComunDivisore);

    // The panel was never opened from the menu, so the single question counted is the one drawn by
    // the next step; confirming draws none.
    EXPECT_EQ(pannello.domande, 1);
    EXPECT_TRUE(Visibile(pannello.Conferma()));
    EXPECT_FALSE(Visibile(pannello.Prossima()));
    EXPECT_FALSE(Visibile(pannello.RisultatoGiusto()));
    EXPECT_FALSE(Visibile(pannello.RisultatoSbagliato()));
}

TEST(CicloRisposte, IlPulsanteConfermaPassaDalCiclo) {
    BancoCiclo banco;
    PannelloProva& pannello = banco.Pannello(InsiemiNumerici);
    pannello.Conferma()->click();
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    pannello.Prossima()->click();
    EXPECT_EQ(pannello.domande, 1);
}

// A kind outside 0..9 still counts the press and writes the (empty) exercise name.
TEST(CicloRisposte, UnTipoInesistenteContaSoloLaPressione) {
    BancoCiclo banco;
    // A name that is not empty to begin with shows that the cycle really overwrites it with the
    // empty one.
    banco.finestra.esercizio = QStringLiteral("prima");
    banco.ciclo->Conferma(static_cast<TipoEsercizio>(12));
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteEsatte, 0);
    EXPECT_EQ(banco.finestra.esercizio, "");
}

// At 32767 presses the counter stays there: the notice keeps a sensible number.
TEST(CicloRisposte, GliEserciziFattiSiFermanoAlLimite) {
    BancoCiclo banco;
    // One below the limit: the first of the three answers brings the counter to 32767 and the
    // other two leave it there, while the right answers still go up to 3.
    banco.stato.EserciziFatti = 32766;
    banco.Rispondi(Tabelline, true, 3);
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
        // Read before the verdict step ends, so the text proves that the score was refreshed by
        // the service just called and not by the cycle afterwards.
        punteggioDuranteIlVerdetto = PunteggioErrate()->text();
        servizi.Avviso(QStringLiteral("soluzione"));
        servizi.Aspetta(esito.Giusta() ? 150 : 250);
        // Runs while the cycle is still inside its confirm step, so whatever the cycle does after
        // the verdict must not close the panel that this call has just reopened.
        servizi.ProssimaDomanda();
    }
    QString punteggioDuranteIlVerdetto;
};

}  // namespace

// Whatever its index, a kind gets the same services: the cycle knows no kind by number.
TEST(CicloRisposte, UnTipoUsaIServiziDelCicloNelSuoVerdetto) {
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        const TipoEsercizio tipo = descrittore->Tipo();
        SCOPED_TRACE(descrittore->chiave);
        OrologioFinto orologio;
        // Declared after the clock it refers to and before the bench, so that on leaving the loop
        // body the bench goes first, then the substitution, then the clock.
        SostituzioneOrologio sostituzione(orologio);
        BancoCiclo banco([tipo](TipoEsercizio t, QWidget* genitore) -> PannelloEsercizio* {
            return t == tipo ? new PannelloCheProsegue(t, genitore) : nullptr;
        });
        banco.Apri(tipo);
        auto& pannello = banco.Vero<PannelloCheProsegue>(tipo);
        // Opening the kind already asks a question, so the count is taken after it and the verdict
        // step must add exactly one.
        const int domandePrima = pannello.domande;
        pannello.prossimoEsito = Esito::Giudica(false);

        banco.ciclo->Conferma(tipo);

        EXPECT_EQ(pannello.punteggioDuranteIlVerdetto, "Risposte errate: 1");
        // With no streak and no cup the cycle leaves the notice band to the kind.
        EXPECT_EQ(banco.finestra.avviso, "soluzione");
        // One wait, of the length chosen for a wrong answer; a right one would have recorded 150.
        EXPECT_EQ(orologio.attese, std::vector<float>{250});
        EXPECT_EQ(pannello.domande, domandePrima + 1);
        EXPECT_TRUE(Visibile(pannello.Conferma()));
        EXPECT_EQ(banco.stato.RisposteErrate, 1);
    }
}

// Next question and confirm on an index that has no kind change nothing.
TEST(CicloRisposte, UnIndiceSenzaTipoNonCambiaNulla) {
    BancoCiclo banco;
    // One index before the first kind, one just past the last, and one far beyond the list.
    for (int indice : {-1, NumeroTipi, 32767}) {
        const auto tipo = static_cast<TipoEsercizio>(indice);
        banco.ciclo->ProssimaDomanda(tipo);
        banco.ciclo->Esercizio(tipo);
        banco.ciclo->Conferma(tipo);
    }
    EXPECT_EQ(banco.stato.RisposteEsatte + banco.stato.RisposteErrate, 0);
    // Each of the three confirms still counts as a press, though nothing is judged; the calls for
    // the next question and the exercise add none.
    EXPECT_EQ(banco.stato.EserciziFatti, 3);
    EXPECT_EQ(banco.finestra.esercizio, "");
}

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <functional>

#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloFrazioni.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"
#include "scoring/Riepilogo.h"
#include "support/BancoCiclo.h"
#include "support/PannelliDeiNumeri.h"
#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Orologio.h"

[[maybe_unused]] static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

using enum TipoEsercizio;

// The real panels of the number kinds and the powers in the real cycle, questions
// drawn from a seeded source: what the summary keeps of a wrong answer, kind by kind.
class RiepilogoDeiTipi : public ::testing::Test {
  protected:
    RiepilogoDeiTipi() : banco(sorgente, PannelloDeiNumeri) {}

    template <typename T>
    T& Pannello(TipoEsercizio tipo) {
        return banco.Vero<T>(tipo);
    }
    static void Scrivi(QLineEdit* campo, const QString& testo) { campo->setText(testo); }
    static void Spunta(QCheckBox* casella) { casella->setChecked(true); }
    // The kind opened, a wrong answer given and confirmed: the entry of the list, the
    // question as read before the answer.
    struct Voce {
        QString lettura;
        ErroreRiepilogo errore;
    };
    Voce Sbaglia(TipoEsercizio tipo, const std::function<void()>& rispondi) {
        banco.Apri(tipo);
        const QString lettura = banco.Vero<PannelloEsercizio>(tipo).LetturaDomanda();
        rispondi();
        const int errate = banco.stato.RisposteErrate;
        banco.ciclo->Conferma(tipo);
        EXPECT_EQ(banco.stato.RisposteErrate, errate + 1) << "the answer was not wrong";
        const auto& errori = banco.ciclo->RiepilogoSessione().Errori();
        return {lettura, errori.empty() ? ErroreRiepilogo{} : errori.front()};
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    SorgenteMescolata sorgente{11};
    BancoCiclo banco;
};

// The kinds of one typed number keep what was typed and the expected number; the
// conversions give it with its unit; each row is its kind's sub-kind.
TEST_F(RiepilogoDeiTipi, UnNumeroScrittoELaRispostaAttesa) {
    const Voce tabellina = Sbaglia(Tabelline, [&] {
        Scrivi(Pannello<PannelloTabelline>(Tabelline).CampoRisposta(),
               Pannello<PannelloTabelline>(Tabelline).Domanda().atteso + "0");
    });
    const DomandaTabellina& domandaTabellina = Pannello<PannelloTabelline>(Tabelline).Domanda();
    EXPECT_EQ(tabellina.errore.sbagliata.domanda, LetturaTabellina(domandaTabellina));
    EXPECT_EQ(tabellina.errore.sbagliata.risposta, domandaTabellina.atteso + "0");
    EXPECT_EQ(tabellina.errore.sbagliata.giusta, domandaTabellina.atteso);

    const Voce mcm = Sbaglia(MinimoComuneMultiplo, [&] {
        Scrivi(Pannello<PannelloMinimoMassimo>(MinimoComuneMultiplo).CampoRisposta(), "1");
    });
    EXPECT_EQ(mcm.errore.sbagliata.domanda, mcm.lettura);
    EXPECT_TRUE(mcm.lettura.startsWith("minimo comune multiplo di ")) << mcm.lettura.toStdString();
    EXPECT_EQ(mcm.errore.sbagliata.risposta, "1");
    EXPECT_EQ(mcm.errore.sbagliata.giusta,
              Pannello<PannelloMinimoMassimo>(MinimoComuneMultiplo).Domanda().atteso);

    Pannello<PannelloNumeriRelativi>(NumeriRelativi).ScegliOperazione(OperazioneRelativi::Somme);
    const Voce relativi = Sbaglia(NumeriRelativi, [&] {
        Scrivi(Pannello<PannelloNumeriRelativi>(NumeriRelativi).CampoRisposta(), "999");
    });
    EXPECT_EQ(relativi.errore.sbagliata.risposta, "999");
    EXPECT_EQ(relativi.errore.sbagliata.giusta,
              Pannello<PannelloNumeriRelativi>(NumeriRelativi).Domanda().atteso);
    EXPECT_EQ(relativi.errore.voce, (VoceEsercizio{NumeriRelativi, OperazioneRelativi::Somme}));

    Pannello<PannelloEquivalenze>(Equivalenze).ScegliMisura(Misura::Grammo);
    const Voce grammi = Sbaglia(Equivalenze, [&] {
        Scrivi(Pannello<PannelloEquivalenze>(Equivalenze).CampoRisposta(), "-1");
    });
    const DomandaConversione& conversione = Pannello<PannelloEquivalenze>(Equivalenze).Domanda();
    EXPECT_EQ(grammi.errore.sbagliata.domanda, LetturaConversione(conversione));
    EXPECT_EQ(grammi.errore.sbagliata.giusta, conversione.rispostaConUnita);
    EXPECT_TRUE(grammi.errore.sbagliata.giusta.endsWith("g"))
        << grammi.errore.sbagliata.giusta.toStdString();
    EXPECT_EQ(grammi.errore.voce, (VoceEsercizio{Equivalenze, Misura::Grammo}));
    // On paper the number with its unit, the true minus.
    EXPECT_EQ(grammi.errore.sbagliata.rispostaCarta, "\u22121 " + conversione.unitaArrivo);

    const auto& righe = banco.ciclo->RiepilogoSessione().Righe();
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[3].voce, (VoceEsercizio{Equivalenze, Misura::Grammo}));
}

// The powers and the fractions are read as words, the pupil's answer as typed.
TEST_F(RiepilogoDeiTipi, PotenzeEFrazioniInParole) {
    Pannello<PannelloPotenze>(ProprietaPotenze).ScegliLivello(LivelloPotenze::Avanzato);
    // No base of the questions is 0.
    const Voce potenze = Sbaglia(ProprietaPotenze, [&] {
        Scrivi(Pannello<PannelloPotenze>(ProprietaPotenze).CampiBase()[0], " 0");
        Scrivi(Pannello<PannelloPotenze>(ProprietaPotenze).CampiEsponente()[0], "12 ");
    });
    const DomandaPotenze& potenza = Pannello<PannelloPotenze>(ProprietaPotenze).Domanda();
    EXPECT_EQ(potenze.errore.sbagliata.domanda, potenze.lettura);
    // Words, not the markup of the raised exponents.
    EXPECT_TRUE(potenze.lettura.contains(" al") && !potenze.lettura.contains('<'))
        << potenze.lettura.toStdString();
    EXPECT_EQ(potenze.errore.sbagliata.risposta, "0 alla dodicesima");
    EXPECT_EQ(potenze.errore.sbagliata.giusta,
              LetturaPotenza(potenza.baseAttesa, potenza.esponenteAttesa));
    EXPECT_EQ(potenze.errore.voce,
              (VoceEsercizio{ProprietaPotenze, static_cast<int>(LivelloPotenze::Avanzato)}));
    // On paper: the pupil's power with its exponent raised, and the record the kind
    // writes the question and the right answer from.
    EXPECT_EQ(potenze.errore.sbagliata.rispostaCarta, "0<sup>12</sup>");
    ASSERT_TRUE(potenze.errore.sbagliata.registro.has_value());
    EXPECT_EQ(ServiziPotenze.risposta(*potenze.errore.sbagliata.registro).carta,
              potenza.baseAttesa + "<sup>" + potenza.esponenteAttesa + "</sup>");

    QString numeratore;
    const Voce frazioni = Sbaglia(Frazioni, [&] {
        const PannelloFrazioni& pannello = Pannello<PannelloFrazioni>(Frazioni);
        const DomandaFrazioni& d = pannello.Domanda();
        // A sign other than the right one, or a wrong numerator for a zero result.
        numeratore = d.numeratoreAtteso == "0" ? "5" : "2";
        Scrivi(pannello.SegnoRisposta(), d.segnoAtteso == "-" ? "+" : "-");
        Scrivi(pannello.NumeratoreRisposta(), numeratore);
        Scrivi(pannello.DenominatoreRisposta(), "3");
    });
    const DomandaFrazioni& frazione = Pannello<PannelloFrazioni>(Frazioni).Domanda();
    const QString segnoDato = frazione.segnoAtteso == "-" ? "più " : "meno ";
    EXPECT_EQ(frazioni.errore.sbagliata.risposta, segnoDato + numeratore + " terzi");
    EXPECT_EQ(frazioni.errore.sbagliata.giusta,
              LetturaSegno(frazione.segnoAtteso) + " " +
                  LetturaFrazione(frazione.numeratoreAtteso.toInt(),
                                  frazione.denominatoreAtteso.toInt()));
    EXPECT_EQ(frazioni.errore.sbagliata.domanda, frazioni.lettura);
    EXPECT_EQ(frazioni.errore.sbagliata.rispostaCarta,
              (frazione.segnoAtteso == "-" ? "" : "\u2212") + numeratore + "/3");
}

// Ticked boxes are listed by their names; the divisibility criteria give the true
// divisors, the number sets the question that was judged although the next one is
// already drawn when the verdict step ends.
TEST_F(RiepilogoDeiTipi, LeCaselleSpuntatePerNome) {
    // A number divisible by 2 and 25 is divisible by 5 and 10 as well: always wrong.
    const Voce criteri = Sbaglia(CriteriDivisibilita, [&] {
        const auto& caselle = Pannello<PannelloCriteriDivisibilita>(CriteriDivisibilita).Caselle();
        Spunta(caselle[0]);
        Spunta(caselle[7]);
    });
    const DomandaCriteri& numero =
        Pannello<PannelloCriteriDivisibilita>(CriteriDivisibilita).Domanda();
    QStringList divisori;
    for (std::size_t i = 0; i < NumeroCriteri; ++i) {
        if (numero.numero % DivisoriCriteri[i] == 0) {
            divisori.append(QString::number(DivisoriCriteri[i]));
        }
    }
    EXPECT_EQ(criteri.errore.sbagliata.risposta, "2, 25");
    EXPECT_EQ(criteri.errore.sbagliata.giusta,
              divisori.isEmpty() ? QStringLiteral("nessuna casella") : divisori.join(", "));
    EXPECT_EQ(criteri.errore.sbagliata.domanda, QString::number(numero.numero));

    for (int volta = 0; volta < 4; ++volta) {
        DomandaInsiemi giudicata;
        const Voce insiemi = Sbaglia(InsiemiNumerici, [&] {
            giudicata = Pannello<PannelloInsiemiNumerici>(InsiemiNumerici).Domanda();
            // A fraction is not in N; any whole number is in Z as well as in Q.
            const bool frazione = giudicata.attesi[1] != "S";
            Spunta(Pannello<PannelloInsiemiNumerici>(InsiemiNumerici).Caselle()[frazione ? 0 : 2]);
        });
        SCOPED_TRACE(insiemi.lettura.toStdString());
        const bool frazione = giudicata.attesi[1] != "S";
        EXPECT_EQ(insiemi.errore.sbagliata.domanda, insiemi.lettura);
        EXPECT_EQ(insiemi.errore.sbagliata.risposta, frazione ? "N" : "Q");
        EXPECT_EQ(insiemi.errore.sbagliata.giusta, frazione                     ? "Q"
                                                   : giudicata.attesi[0] == "S" ? "N, Z, Q"
                                                                                : "Z, Q");
    }
}

}  // namespace

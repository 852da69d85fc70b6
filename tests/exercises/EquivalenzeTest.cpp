#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "exercises/Equivalenze.h"
#include "exercises/PannelloEquivalenze.h"
#include "support/AmbienteProva.h"
#include "support/BancoCiclo.h"
#include "support/ServiziRegistrati.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The draws of one attempt at the two prefixes, powers -3..3.
void Tentativo(std::vector<float>& valori, int partenza, int arrivo) {
    valori.push_back(Valore(partenza + 3, 7));
    valori.push_back(Valore(arrivo + 3, 7));
}

// The draws of the quantity: the power -3..2 and the whole number 0..100.
void Quantita(std::vector<float>& valori, int esponente, int intero) {
    valori.push_back(Valore(esponente + 3, 6));
    valori.push_back(Valore(intero, 101));
}

struct EquivalenzeTest : ::testing::Test {
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

TEST_F(EquivalenzeTest, DomandeDiUnaPartitaComeLeScrive) {
    struct Caso {
        std::int16_t misura;
        int partenza, arrivo, esponente, intero;
        const char* testo;
        const char* atteso;
        const char* rispostaConUnita;
    };
    // One run: the direction alternates across the units, shrinking first.
    const Caso casi[] = {
        {Misura::Metro, 0, 3, 0, 5, "    5 m =  _ _ _ _ _ _ _ _  km", "0,005", "0,005 km"},
        {Misura::Metro, 3, 0, 0, 5, "    5 km =  _ _ _ _ _ _ _ _  m", "5000", "5000 m"},
        {Misura::Grammo, -3, 1, -3, 25, "    0,025 mg =  _ _ _ _ _ _ _ _  dag", "2,5E-06",
         "2,5E-06 dag"},
        {Misura::MetroQuadrato, -1, -2, 0, 3, "    3 dm\u00b2 =  _ _ _ _ _ _ _ _  cm\u00b2", "300",
         "300 cm^2"},
        // A drawn 0 becomes 100, not scaled by the power.
        {Misura::Litro, -3, 2, 2, 0, "    100 ml =  _ _ _ _ _ _ _ _  hl", "0,001", "0,001 hl"},
        {Misura::MetroCubo, 0, -1, 0, 2, "    2 m\u00b3 =  _ _ _ _ _ _ _ _  dm\u00b3", "2000",
         "2000 dm^3"},
        {Misura::MetroQuadrato, -3, 2, 2, 100, "    10000 mm\u00b2 =  _ _ _ _ _ _ _ _  hm\u00b2",
         "1E-06", "1E-06 hm^2"},
        {Misura::MetroQuadrato, 2, -3, 2, 100, "    10000 hm\u00b2 =  _ _ _ _ _ _ _ _  mm\u00b2",
         "100000000000000", "100000000000000 mm^2"},
    };
    std::vector<float> valori;
    for (const Caso& caso : casi) {
        Tentativo(valori, caso.partenza, caso.arrivo);
        Quantita(valori, caso.esponente, caso.intero);
    }
    SorgenteCopione copione(valori);
    SostituzioneCasuale sostituzione(copione);
    Equivalenze equivalenze;
    for (const Caso& caso : casi) {
        const DomandaConversione domanda = equivalenze.CreaEsercizioConversioneUnita(caso.misura);
        EXPECT_EQ(domanda.testo, QString::fromUtf8(caso.testo));
        EXPECT_EQ(domanda.atteso, caso.atteso) << caso.testo;
        EXPECT_EQ(domanda.rispostaConUnita, caso.rispostaConUnita) << caso.testo;
        EXPECT_EQ(equivalenze.UltimoPrefissoArrivo(), caso.arrivo);
    }
    EXPECT_EQ(copione.Estratti(), valori.size());
    EXPECT_EQ(equivalenze.ContaConversioni(), 8);
    // The generator and the quantity each reseed once per question.
    EXPECT_EQ(copione.Rimescolamenti(), 16);
}

TEST_F(EquivalenzeTest, ITentativiFuoriRegolaSiRipetono) {
    // The first question of a run: towards a larger unit, not into the plain unit.
    struct Caso {
        std::int16_t misura;
        std::vector<std::pair<int, int>> tentativi;  // the last one is accepted
    };
    const Caso casi[] = {
        // The plain unit as target, then the wrong direction.
        {Misura::Metro, {{1, 0}, {2, 1}, {1, 2}}},
        {Misura::Grammo, {{2, 2}, {-3, 3}}},
        // A kilolitre on either side.
        {Misura::Litro, {{0, 3}, {-1, 2}}},
        // Six prefix steps for areas, four for volumes.
        {Misura::MetroQuadrato, {{-3, 3}, {-2, 3}}},
        {Misura::MetroCubo, {{-1, 3}, {-2, 2}, {0, 3}}},
    };
    for (const Caso& caso : casi) {
        std::vector<float> valori;
        for (const auto& [partenza, arrivo] : caso.tentativi) {
            Tentativo(valori, partenza, arrivo);
        }
        Quantita(valori, 0, 7);
        SorgenteCopione copione(valori);
        SostituzioneCasuale sostituzione(copione);
        Equivalenze equivalenze;
        const DomandaConversione domanda = equivalenze.CreaEsercizioConversioneUnita(caso.misura);
        EXPECT_EQ(domanda.potenzaPartenza, caso.tentativi.back().first) << caso.misura;
        EXPECT_EQ(domanda.potenzaArrivo, caso.tentativi.back().second) << caso.misura;
        EXPECT_EQ(domanda.quantita, 7.0);
        EXPECT_EQ(copione.Estratti(), valori.size()) << caso.misura;
    }
}

// The powers of the prefixes as the question writes them.
int PotenzaDelPrefisso(const QString& prefisso) {
    static const QMap<QString, int> potenze = {{"k", 3},  {"h", 2},  {"da", 1}, {"", 0},
                                               {"d", -1}, {"c", -2}, {"m", -3}};
    EXPECT_TRUE(potenze.contains(prefisso)) << prefisso.toStdString();
    return potenze.value(prefisso, 99);
}

double Letto(const QString& testo) {
    bool riuscito = false;
    const double valore = QLocale().toDouble(testo, &riuscito);
    EXPECT_TRUE(riuscito) << testo.toStdString();
    return valore;
}

// Every question of a long run read back from its text: the prefixes and the
// quantity it shows give the expected result, and the draws keep every rule of
// the unit without leaving out any pair of prefixes the rules allow.
TEST_F(EquivalenzeTest, LeDomandeRispettanoLeRegoleEDannoOgniCoppiaAmmessa) {
    struct Unita {
        std::int16_t tipo;
        QString domanda;
        QString risposta;
        int passo;
        int saltoMassimo;  // prefix steps
        int coppieAmmesse;
    };
    const Unita misure[] = {
        {Misura::Metro, "m", "m", 1, 6, 42},
        {Misura::Grammo, "g", "g", 1, 6, 42},
        {Misura::Litro, "l", "l", 1, 5, 30},  // no kilo: powers -3..2
        {Misura::MetroQuadrato, QString::fromUtf8("m\u00b2"), "m^2", 2, 5, 40},
        {Misura::MetroCubo, QString::fromUtf8("m\u00b3"), "m^3", 3, 3, 30},
    };
    const QRegularExpression forma(
        QStringLiteral("^    ([0-9,]+) (\\S*) =  _ _ _ _ _ _ _ _  (\\S*)$"));

    SorgenteMescolata sorgente(58);
    SostituzioneCasuale sostituzione(sorgente);
    Equivalenze equivalenze;
    int arrivoPrecedente = 0;
    std::map<int, std::set<std::pair<int, int>>> coppie;
    // The quantities in thousandths: a whole number 1..100 times 10^0..10^5.
    std::set<long long> possibili;
    for (long long intero = 1; intero <= 100; ++intero) {
        for (long long scala = 1; scala <= 100000; scala *= 10) {
            possibili.insert(intero * scala);
        }
    }
    std::set<long long> millesimi;
    for (int n = 1; n <= 20000; ++n) {
        const Unita& misura = misure[(n / 7) % 5];
        const DomandaConversione domanda = equivalenze.CreaEsercizioConversioneUnita(misura.tipo);
        const QRegularExpressionMatch parti = forma.match(domanda.testo);
        ASSERT_TRUE(parti.hasMatch()) << domanda.testo.toStdString();
        ASSERT_TRUE(parti.captured(2).endsWith(misura.domanda)) << domanda.testo.toStdString();
        ASSERT_TRUE(parti.captured(3).endsWith(misura.domanda)) << domanda.testo.toStdString();
        const QString prefissoArrivo = parti.captured(3).chopped(misura.domanda.size());
        const int partenza = PotenzaDelPrefisso(parti.captured(2).chopped(misura.domanda.size()));
        const int arrivo = PotenzaDelPrefisso(prefissoArrivo);
        const double quantita = Letto(parti.captured(1));
        // Thousandths at most: the binary value never shows through.
        ASSERT_LE(parti.captured(1).section(',', 1).size(), 3) << domanda.testo.toStdString();

        ASSERT_NE(arrivo, arrivoPrecedente) << n;
        arrivoPrecedente = arrivo;
        if (n % 2 == 1) {
            ASSERT_LT(partenza, arrivo) << n;
        } else {
            ASSERT_GT(partenza, arrivo) << n;
        }
        ASSERT_LE(std::abs(partenza - arrivo), misura.saltoMassimo) << domanda.testo.toStdString();
        if (misura.tipo == Misura::Litro) {
            ASSERT_LT(partenza, 3);
            ASSERT_LT(arrivo, 3);
        }

        const double inMillesimi = quantita * 1000;
        ASSERT_NEAR(inMillesimi, std::round(inMillesimi), 1e-9) << domanda.testo.toStdString();
        millesimi.insert(std::llround(inMillesimi));

        // No group separator: a point in an Italian number would be one.
        ASSERT_FALSE(domanda.atteso.contains('.')) << domanda.atteso.toStdString();
        const long double atteso =
            static_cast<long double>(quantita) *
            std::pow(10.0L, static_cast<long double>((partenza - arrivo) * misura.passo));
        ASSERT_NEAR(Letto(domanda.atteso) / atteso, 1.0L, 1e-14L) << domanda.atteso.toStdString();
        ASSERT_EQ(domanda.rispostaConUnita,
                  domanda.atteso + ' ' + prefissoArrivo + misura.risposta);

        coppie[misura.tipo].insert({partenza, arrivo});
    }
    for (const Unita& misura : misure) {
        EXPECT_EQ(coppie[misura.tipo].size(), static_cast<std::size_t>(misura.coppieAmmesse))
            << misura.tipo;
    }
    EXPECT_EQ(millesimi, possibili);
    EXPECT_EQ(equivalenze.ContaConversioni(), 20000);
}

TEST_F(EquivalenzeTest, LaPrimaDomandaRimpicciolisceVersoUnPrefisso) {
    SorgenteMescolata sorgente(11);
    SostituzioneCasuale sostituzione(sorgente);
    for (int partita = 0; partita < 300; ++partita) {
        Equivalenze equivalenze;
        const DomandaConversione domanda = equivalenze.CreaEsercizioConversioneUnita(Misura::Metro);
        ASSERT_NE(domanda.potenzaArrivo, 0);
        ASSERT_LT(domanda.potenzaPartenza, domanda.potenzaArrivo);
        ASSERT_LT(domanda.risultato, domanda.quantita);
    }
}

TEST(EquivalenzeScrittura, RisultatiDaUnoE13AUnoE16) {
    const std::pair<double, const char*> casi[] = {
        {1e-13, "1E-13"},
        {2.5e-6, "2,5E-06"},
        {5e-5, "5E-05"},
        {0.0001, "0,0001"},
        {0.00012, "0,00012"},
        {0.005, "0,005"},
        {0.25, "0,25"},
        {1.0 / 3, "0,333333333333333"},
        {0.07 * 100, "7"},  // 7,000000000000001 in binary
        {5000, "5000"},
        {1234567.5, "1234567,5"},
        {1e14, "100000000000000"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {2.5e16, "2,5E+16"},
    };
    for (const auto& [valore, testo] : casi) {
        EXPECT_EQ(ScritturaGenerale(valore), testo) << valore;
    }

    const std::pair<double, const char*> domande[] = {
        {5, "5"},       {0.25, "0,25"},     {0.001, "0,001"},
        {0.07, "0,07"}, {92 / 10.0, "9,2"},  // 9,199999999999999 in binary
        {100, "100"},   {10000, "10000"},   {1.0 / 3, "0,333333333333333"},
        {2e-16, "0"},
    };
    for (const auto& [valore, testo] : domande) {
        EXPECT_EQ(ScritturaDomanda(valore), testo) << valore;
    }

    SostituzioneLocale inglese(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ScritturaGenerale(5000), "5000");
    EXPECT_EQ(ScritturaGenerale(0.25), "0.25");
    EXPECT_EQ(ScritturaGenerale(1e-5), "1E-05");
    EXPECT_EQ(ScritturaDomanda(12345.5), "12345.5");
}

DomandaConversione ConAtteso(const char* atteso) {
    DomandaConversione domanda;
    domanda.atteso = QString::fromLatin1(atteso);
    return domanda;
}

TEST(EquivalenzeVerifica, ConfrontaIValoriInEntrambeLeScritture) {
    struct Caso {
        const char* atteso;
        const char* risposta;
        bool giusta;
    };
    const Caso casi[] = {
        {"5000", "5000", true},
        {"5000", "5000,0", true},
        {"5000", " 5000 ", true},
        {"5000", "+5000", true},
        {"5000", "5E3", true},
        // The point is a decimal separator, never a thousands one.
        {"5000", "5.000", false},
        {"5000", "5,000", false},
        {"5000", "50000", false},
        {"0,25", "0,25", true},
        {"0,25", "0.25", true},
        {"0,25", "0,250", true},
        {"0,25", "0,26", false},
        {"1E-05", "0,00001", true},
        {"1E-05", "1e-5", true},
        {"1E-05", "0,0001", false},
        {"2,5E-06", "0.0000025", true},
        // Not a number at all is wrong, not 0.
        {"5000", "abc", false},
        {"5000", "5000abc", false},
        {"0,25", "1,2,3", false},
        {"5000", "inf", false},
        {"5000", "0", false},
        // Even where the value would be 0.
        {"0", "abc", false},
        {"0", "4abc", false},
        {"0", "0,0", true},
    };
    for (const Caso& caso : casi) {
        const Esito esito = VerificaConversione(ConAtteso(caso.atteso), caso.risposta);
        EXPECT_EQ(esito.tipo, caso.giusta ? Esito::Tipo::Giusta : Esito::Tipo::Sbagliata)
            << caso.atteso << " <- " << caso.risposta;
        EXPECT_EQ(esito.atteso, caso.atteso);
    }

    SostituzioneLocale inglese(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(VerificaConversione(ConAtteso("0.25"), "0,25").Giusta());
    EXPECT_TRUE(VerificaConversione(ConAtteso("0.25"), "0.25").Giusta());
    EXPECT_FALSE(VerificaConversione(ConAtteso("5000"), "5,000").Giusta());
}

TEST(EquivalenzeVerifica, UnaRispostaVuotaManca) {
    for (const char* risposta : {"", "   "}) {
        const Esito esito = VerificaConversione(ConAtteso("5000"), risposta);
        EXPECT_EQ(esito.tipo, Esito::Tipo::Mancante) << '"' << risposta << '"';
        EXPECT_EQ(esito.messaggio, "Inserire una risposta e poi premere conferma");
        EXPECT_EQ(esito.titolo, "Manca la risposta");
        EXPECT_EQ(esito.icona, IconaMessaggio::Informazione);
    }
}

struct EquivalenzePannello : ::testing::Test {
    EquivalenzePannello()
        : banco([](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::Equivalenze ? new PannelloEquivalenze(genitore)
                                                        : nullptr;
          }) {}
    PannelloEquivalenze& Pannello() { return banco.Vero<PannelloEquivalenze>(8); }
    QLineEdit* Campo() { return static_cast<QLineEdit*>(banco.Controllo("txtConversione")); }
    QLabel* Etichetta(const char* nome) { return static_cast<QLabel*>(banco.Controllo(nome)); }
    QPushButton* Pulsante(const char* nome) {
        return static_cast<QPushButton*>(banco.Controllo(nome));
    }
    bool Mostrato(const char* nome) { return Visibile(banco.Controllo(nome)); }
    void Scrivi(const QString& testo) {
        Campo()->clear();
        QTest::keyClicks(Campo(), testo);
        QTest::keyClick(Campo(), Qt::Key_Return);
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    SorgenteMescolata sorgente{31};
    SostituzioneCasuale sostituzioneCasuale{sorgente};
    BancoCiclo banco;
};

TEST_F(EquivalenzePannello, InvioConfermaUnaVoltaConVirgolaOPunto) {
    Pannello().ScegliMisura(Misura::Grammo);
    banco.Apri(8);
    EXPECT_EQ(Etichetta("lblmcm(11)")->text(), Pannello().Domanda().testo);
    EXPECT_TRUE(Pannello().Domanda().testo.endsWith("g"));
    // Typed with a point where the expected text has a comma.
    const QString atteso = Pannello().Domanda().atteso;
    ASSERT_TRUE(atteso.contains(',')) << atteso.toStdString();
    Scrivi(QString(atteso).replace(',', '.'));
    QTest::keyClick(Campo(), Qt::Key_Return);
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_TRUE(Mostrato("lblRisultato(16)"));
    EXPECT_FALSE(Mostrato("lblmcm(10)"));
    EXPECT_FALSE(Mostrato("cmdConferma(8)"));
    EXPECT_TRUE(Mostrato("cmdProssima(8)"));
    EXPECT_EQ(banco.finestra.esercizio, "Equivalenze  ");
    // The Enter never reaches the field.
    EXPECT_EQ(Campo()->text(), QString(atteso).replace(',', '.'));
}

TEST_F(EquivalenzePannello, UnaRispostaSbagliataMostraQuellaGiustaConLUnita) {
    std::vector<float> valori;
    Tentativo(valori, 0, 3);
    Quantita(valori, 0, 5);
    Tentativo(valori, 3, 0);
    Quantita(valori, 0, 5);
    SorgenteCopione copione(valori);
    SostituzioneCasuale sostituzione(copione);
    banco.Apri(8);
    Scrivi("0,005");
    ASSERT_TRUE(Mostrato("lblRisultato(16)"));
    Pulsante("cmdProssima(8)")->click();
    ASSERT_EQ(Etichetta("lblmcm(11)")->text(), "    5 km =  _ _ _ _ _ _ _ _  m");

    banco.stato.RisposteConsecutive = 4;
    Scrivi("5.000");
    EXPECT_EQ(Etichetta("lblRisultato(17)")->text(), "SBAGLIATO");
    EXPECT_TRUE(Mostrato("lblRisultato(17)"));
    EXPECT_FALSE(Mostrato("lblRisultato(16)"));
    EXPECT_EQ(Etichetta("lblmcm(10)")->text(), "5000 m");
    EXPECT_TRUE(Mostrato("lblmcm(10)"));
    EXPECT_EQ(banco.stato.RisposteErrate, 1);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 0);

    Pulsante("cmdProssima(8)")->click();
    EXPECT_FALSE(Mostrato("lblmcm(10)"));
    EXPECT_FALSE(Mostrato("lblRisultato(17)"));
    EXPECT_TRUE(Mostrato("cmdConferma(8)"));
    EXPECT_EQ(Campo()->text(), "");
    EXPECT_EQ(Etichetta("lblmcm(10)")->text(), Pannello().Domanda().rispostaConUnita);
}

TEST_F(EquivalenzePannello, UnaRispostaVuotaSiRifiutaERiportaNelCampo) {
    banco.Apri(8);
    Campo()->setText("   ");
    Pulsante("cmdConferma(8)")->setFocus();
    Pulsante("cmdConferma(8)")->click();
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].testo, "Inserire una risposta e poi premere conferma");
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca la risposta");
    EXPECT_EQ(banco.dialoghi.messaggi[0].icona, IconaMessaggio::Informazione);
    EXPECT_EQ(banco.area->focusWidget(), Campo());
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteErrate, 0);
    EXPECT_TRUE(Mostrato("cmdConferma(8)"));
    EXPECT_FALSE(Mostrato("lblRisultato(17)"));
    EXPECT_EQ(banco.finestra.esercizio, "");
}

// A unit chosen from the menu opens a new question: verdicts, right answer and the
// answer typed before are gone, and "Conferma" is back.
TEST_F(EquivalenzePannello, UnaMisuraDalMenuApreUnaDomandaNuova) {
    banco.Apri(8);
    Scrivi("abc");
    ASSERT_TRUE(Mostrato("lblRisultato(17)"));
    ASSERT_TRUE(Mostrato("lblmcm(10)"));
    const int arrivoPrima = Pannello().Domanda().potenzaArrivo;

    Pannello().ScegliMisura(Misura::MetroQuadrato);
    banco.Apri(8);
    EXPECT_TRUE(Etichetta("lblmcm(11)")->text().endsWith(QString::fromUtf8("m\u00b2")));
    EXPECT_NE(Pannello().Domanda().potenzaArrivo, arrivoPrima);
    // The run goes on: the second question grows the number.
    EXPECT_GT(Pannello().Domanda().potenzaPartenza, Pannello().Domanda().potenzaArrivo);
    EXPECT_FALSE(Mostrato("lblRisultato(17)"));
    EXPECT_FALSE(Mostrato("lblmcm(10)"));
    EXPECT_TRUE(Mostrato("cmdConferma(8)"));
    EXPECT_FALSE(Mostrato("cmdProssima(8)"));
    EXPECT_EQ(Campo()->text(), "");
}

TEST_F(EquivalenzePannello, LaTabulazioneVaDalCampoAiPulsanti) {
    std::vector<QWidget*> ordine;
    for (QWidget* w = Campo(); ordine.size() < 3; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            ordine.push_back(w);
        }
    }
    EXPECT_EQ(ordine, (std::vector<QWidget*>{Campo(), Pulsante("cmdConferma(8)"),
                                             Pulsante("cmdProssima(8)")}));
}

// Nothing the question or the right answer can read is cut off by its label.
TEST_F(EquivalenzePannello, LeDomandeELeRisposteStannoNelleEtichette) {
    InstallaSostituzioniCaratteri();
    const QFontMetrics domanda(Etichetta("lblmcm(11)")->font());
    const QFontMetrics risposta(Etichetta("lblmcm(10)")->font());
    for (std::int16_t misura = 0; misura < 5; ++misura) {
        Pannello().ScegliMisura(static_cast<Misura::Unita>(misura));
        ServiziRegistrati servizi;
        for (int n = 0; n < 2000; ++n) {
            Pannello().CreaDomanda(servizi);
            const QString testo = Etichetta("lblmcm(11)")->text();
            ASSERT_LE(domanda.horizontalAdvance(testo), Etichetta("lblmcm(11)")->width())
                << testo.toStdString();
            ASSERT_LE(risposta.horizontalAdvance(Etichetta("lblmcm(10)")->text()),
                      Etichetta("lblmcm(10)")->width())
                << Etichetta("lblmcm(10)")->text().toStdString();
        }
    }
}

}  // namespace

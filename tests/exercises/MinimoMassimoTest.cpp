#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "exercises/MinimoMassimo.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "support/AmbienteProva.h"
#include "support/BancoCiclo.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The value that makes a draw of 8..50 give n.
float Numero(int n) {
    return Valore(n, 8, 50);
}
// The value that makes the draw of 0..4 give q.
float Quanti(int q) {
    return Valore(q, 5);
}

// The same values over and over.
class SorgenteCiclica : public SorgenteCasuale {
  public:
    explicit SorgenteCiclica(std::vector<float> valori) : valori_(std::move(valori)) {}
    float Prossimo() override { return valori_[prossimo_++ % valori_.size()]; }
    void Rimescola(double) override {}

  private:
    std::vector<float> valori_;
    std::size_t prossimo_ = 0;
};

using MinimoMassimoTest = ConSorgenteFissa;

enum class Calcolo { Mcm, Mcd };

DomandaMinimoMassimo Crea(SorgenteCasuale& sorgente, MinimoMassimo& esercizio, Calcolo calcolo) {
    return calcolo == Calcolo::Mcm ? esercizio.CreaProblemi_m_c_m(sorgente)
                                   : esercizio.CreaProblemi_Mas_C_D(sorgente);
}

// Over many runs of twenty questions each: what every question shows and expects,
// and how many numbers each phase of the run uses.
TEST_F(MinimoMassimoTest, LeDomandeDiMoltePartiteRispettanoLeFasi) {
    for (const Calcolo calcolo : {Calcolo::Mcm, Calcolo::Mcd}) {
        SCOPED_TRACE(calcolo == Calcolo::Mcm ? "m.c.m." : "M.C.D.");
        SorgenteMescolata sorgente(calcolo == Calcolo::Mcm ? 31 : 32);
        // quanti[fase][numbers]: phases 1..5, 6..11, 12..20.
        std::array<std::map<std::size_t, int>, 3> quanti;
        int tripleSopraCento = 0;
        constexpr int partite = 300;
        for (int partita = 0; partita < partite; ++partita) {
            MinimoMassimo esercizio;
            for (int domanda = 1; domanda <= 20; ++domanda) {
                const DomandaMinimoMassimo d = Crea(sorgente, esercizio, calcolo);
                const auto& n = d.numeri;
                ASSERT_GE(n.size(), 2u);
                ASSERT_LE(n.size(), 4u);
                EXPECT_EQ(std::set<std::int32_t>(n.begin(), n.end()).size(), n.size());
                QStringList scritti;
                int risultato = calcolo == Calcolo::Mcm ? 1 : 0;
                for (const std::int32_t x : n) {
                    EXPECT_GE(x, 8);
                    EXPECT_LE(x, 50);
                    scritti.append(QString::number(x));
                    risultato =
                        calcolo == Calcolo::Mcm ? std::lcm(risultato, x) : std::gcd(risultato, x);
                }
                ASSERT_EQ(d.testo, scritti.join(QString(10, QLatin1Char(' '))));
                ASSERT_EQ(d.atteso, QString::number(risultato)) << d.testo.toStdString();

                const int fase = domanda <= 5 ? 0 : domanda <= 11 ? 1 : 2;
                ++quanti[static_cast<std::size_t>(fase)][n.size()];
                const int facile = calcolo == Calcolo::Mcm ? 50 : 40;
                const int medio = calcolo == Calcolo::Mcm ? 100 : 80;
                if (calcolo == Calcolo::Mcd) {
                    EXPECT_GE(risultato, 2) << d.testo.toStdString();
                }
                EXPECT_LT(risultato, fase == 0 ? facile : 500) << d.testo.toStdString();
                if (fase == 1 && n.size() == 3 && risultato >= medio) {
                    ++tripleSopraCento;
                }
            }
            EXPECT_EQ(
                calcolo == Calcolo::Mcm ? esercizio.ContaDomandeMCM() : esercizio.ContaDomandeMCD(),
                20);
        }

        EXPECT_EQ(quanti[0], (std::map<std::size_t, int>{{2, 5 * partite}}));
        // Questions 6 to 11: two numbers a third of the time, three the rest; a draw
        // of four becomes three under the tighter limit, so only the draws of three
        // may reach it.
        const int medie = 6 * partite;
        EXPECT_EQ(quanti[1].count(4), 0u);
        EXPECT_NEAR(quanti[1][2], medie / 3, medie / 20);
        EXPECT_NEAR(quanti[1][3], 2 * medie / 3, medie / 20);
        if (calcolo == Calcolo::Mcm) {
            EXPECT_GT(tripleSopraCento, 0);
            EXPECT_LT(tripleSopraCento, quanti[1][3] / 2 + medie / 20);
        }
        // From question 12: two, three and four numbers alike.
        const int ultime = 9 * partite;
        for (const std::size_t numeri : {2u, 3u, 4u}) {
            EXPECT_NEAR(quanti[2][numeri], ultime / 3, ultime / 20) << numeri;
        }
    }
}

// The draws in order: the count q (0 and 4 drawn again), then five numbers per
// attempt, none of them reseeding; an attempt over the limit is drawn again whole.
TEST_F(MinimoMassimoTest, IValoriEstrattiDiventanoLaDomanda) {
    struct Caso {
        const char* nome;
        Calcolo calcolo;
        int primaDomanda;  // the question number in the run
        std::vector<float> copione;
        const char* testo;
        const char* atteso;
    };
    const QString d10(10, QLatin1Char(' '));
    const std::vector<float> quattro = {Numero(8), Numero(12), Numero(16), Numero(24), Numero(10)};
    auto dopo = [](std::vector<float> prima, const std::vector<float>& poi) {
        prima.insert(prima.end(), poi.begin(), poi.end());
        return prima;
    };
    const Caso casi[] = {
        {"quattro numeri dalla dodicesima", Calcolo::Mcm, 12,
         dopo({Quanti(0), Quanti(4), Quanti(3)}, quattro), "8%1 12%1 16%1 24", "48"},
        {"tre al posto di quattro", Calcolo::Mcm, 6, dopo({Quanti(3)}, quattro), "8%1 12%1 16",
         "48"},
        {"due nelle prime cinque", Calcolo::Mcm, 1, dopo({Quanti(3)}, quattro), "8%1 12", "24"},
        // 47 and 43 have the multiple 2021: over 50, so five more numbers are drawn.
        {"un tentativo scartato", Calcolo::Mcm, 1,
         dopo({Quanti(1), Numero(47), Numero(43), Numero(9), Numero(11), Numero(13)}, quattro),
         "8%1 12", "24"},
        // A second element equal to the first is drawn again by itself.
        {"un doppione estratto di nuovo",
         Calcolo::Mcd,
         12,
         {Quanti(1), Numero(30), Numero(30), Numero(45), Numero(8), Numero(9), Numero(10)},
         "30%1 45",
         "15"},
        {"divisore 1 scartato", Calcolo::Mcd, 1,
         dopo({Quanti(2), Numero(9), Numero(10), Numero(11), Numero(13), Numero(14)}, quattro),
         "8%1 12", "4"},
        // Questions 6 to 11: three numbers drawn keep the limit 500, four drawn become
        // three under the limit 100, where 8, 12 and 20 with their multiple 120 fail.
        {"tre numeri con limite 500",
         Calcolo::Mcm,
         6,
         {Quanti(2), Numero(8), Numero(12), Numero(20), Numero(9), Numero(10)},
         "8%1 12%1 20",
         "120"},
        {"tre numeri con limite 100", Calcolo::Mcm, 6,
         dopo({Quanti(3), Numero(8), Numero(12), Numero(20), Numero(9), Numero(10)}, quattro),
         "8%1 12%1 16", "48"},
        {"tre numeri al posto di quattro",
         Calcolo::Mcd,
         11,
         {Quanti(3), Numero(8), Numero(16), Numero(24), Numero(32), Numero(9)},
         "8%1 16%1 24",
         "8"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        MinimoMassimo esercizio;
        {
            SorgenteMescolata prima(5);
            for (int i = 1; i < caso.primaDomanda; ++i) {
                Crea(prima, esercizio, caso.calcolo);
            }
        }
        SorgenteCopione copione(caso.copione);
        const DomandaMinimoMassimo d = Crea(copione, esercizio, caso.calcolo);
        EXPECT_EQ(d.testo, QString::fromLatin1(caso.testo).replace(QStringLiteral("%1 "), d10));
        EXPECT_EQ(d.atteso, QString::fromLatin1(caso.atteso));
        EXPECT_TRUE(copione.Esaurito());
        EXPECT_EQ(copione.Estratti(), caso.copione.size());
        EXPECT_EQ(copione.Rimescolamenti(), 0);
    }
}

// The counters stop at 32767 instead of wrapping to negative values, which would
// bring back the questions of two numbers.
TEST_F(MinimoMassimoTest, IContatoriNonRicominciano) {
    SorgenteCiclica sorgente(
        {Quanti(3), Numero(8), Numero(12), Numero(16), Numero(24), Numero(10)});
    MinimoMassimo esercizio;
    for (int i = 0; i < 32767 + 5; ++i) {
        esercizio.CreaProblemi_m_c_m(sorgente);
    }
    EXPECT_EQ(esercizio.ContaDomandeMCM(), 32767);
    EXPECT_EQ(esercizio.ContaDomandeMCD(), 0);
    EXPECT_EQ(esercizio.CreaProblemi_m_c_m(sorgente).numeri.size(), 4u);
    // The other kind keeps its own count.
    EXPECT_EQ(esercizio.CreaProblemi_Mas_C_D(sorgente).numeri.size(), 2u);
    EXPECT_EQ(esercizio.ContaDomandeMCD(), 1);
}

TEST_F(MinimoMassimoTest, LaRispostaSiConfrontaComeTesto) {
    DomandaMinimoMassimo d;
    d.atteso = QStringLiteral("36");
    const std::pair<const char*, bool> casi[] = {
        {"36", true},    {"  36 ", true}, {"036", false}, {"36.0", false},
        {"36,0", false}, {"+36", false},  {"3 6", false}, {"180", false},
    };
    for (const auto& [risposta, giusta] : casi) {
        const Esito esito = VerificaMinimoMassimo(d, QString::fromLatin1(risposta));
        EXPECT_EQ(esito.tipo, giusta ? Esito::Tipo::Giusta : Esito::Tipo::Sbagliata)
            << '"' << risposta << '"';
        EXPECT_EQ(esito.atteso, "36");
    }
    // Nothing typed is no answer, not a wrong one.
    for (const char* vuota : {"", "   "}) {
        const Esito esito = VerificaMinimoMassimo(d, QString::fromLatin1(vuota));
        EXPECT_EQ(esito.tipo, Esito::Tipo::Mancante) << '"' << vuota << '"';
        EXPECT_EQ(esito.titolo, "Manca la risposta");
    }
}

// The two panels through the real answer cycle.
struct PannelloMinimoMassimoTest : ConSorgenteFissa {
    struct Nomi {
        TipoEsercizio tipo;
        const char* nomeEsercizio;
    };
    static constexpr Nomi mcm{TipoEsercizio::MinimoComuneMultiplo, "Minimo comune multiplo"};
    static constexpr Nomi mcd{TipoEsercizio::MassimoComunDivisore, "Massimo comun divisore"};

    PannelloMinimoMassimoTest()
        : banco(sorgente, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              if (tipo == TipoEsercizio::MinimoComuneMultiplo ||
                  tipo == TipoEsercizio::MassimoComunDivisore) {
                  return new PannelloMinimoMassimo(tipo, genitore);
              }
              return nullptr;
          }) {}

    PannelloMinimoMassimo& Pannello(const Nomi& n) {
        return banco.Vero<PannelloMinimoMassimo>(n.tipo);
    }
    QLineEdit* Campo(const Nomi& n) { return Pannello(n).CampoRisposta(); }
    QLabel* Domanda(const Nomi& n) { return Pannello(n).EtichettaDomanda(); }
    // The result worked out from the numbers the question shows.
    QString Atteso(const Nomi& n) {
        int risultato = n.tipo == TipoEsercizio::MinimoComuneMultiplo ? 1 : 0;
        for (const QString& numero :
             Domanda(n)->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            risultato = n.tipo == TipoEsercizio::MinimoComuneMultiplo
                            ? std::lcm(risultato, numero.toInt())
                            : std::gcd(risultato, numero.toInt());
        }
        return QString::number(risultato);
    }

    BancoCiclo banco;
};

TEST_F(PannelloMinimoMassimoTest, IlCampoRestaBloccatoFinoAllaProssimaDomanda) {
    for (const Nomi& n : {mcm, mcd}) {
        SCOPED_TRACE(n.nomeEsercizio);
        banco.Apri(n.tipo);
        const QString atteso = Atteso(n);
        Campo(n)->setText(QStringLiteral(" 0") + atteso);
        Pannello(n).Conferma()->click();
        EXPECT_EQ(banco.stato.RisposteErrate, 1);
        EXPECT_TRUE(Visibile(Pannello(n).RisultatoSbagliato()));
        EXPECT_EQ(Pannello(n).RisultatoSbagliato()->text(), "SBAGLIATO: " + atteso);
        EXPECT_EQ(banco.finestra.esercizio, QString::fromLatin1(n.nomeEsercizio));
        // Locked: what the pupil types now is lost, and the verdict stays true.
        QTest::keyClicks(Campo(n), QStringLiteral("9"));
        EXPECT_EQ(Campo(n)->text(), " 0" + atteso);

        const QString primaDomanda = Domanda(n)->text();
        Pannello(n).Prossima()->click();
        EXPECT_EQ(Campo(n)->text(), "");
        EXPECT_FALSE(Campo(n)->isReadOnly());
        QTest::keyClicks(Campo(n), Atteso(n) + QStringLiteral("  "));
        Pannello(n).Conferma()->click();
        EXPECT_EQ(banco.stato.RisposteEsatte, 1);
        EXPECT_TRUE(Visibile(Pannello(n).RisultatoGiusto()));
        EXPECT_FALSE(Visibile(Pannello(n).RisultatoSbagliato()));
        EXPECT_TRUE(Campo(n)->isReadOnly());
        // Both questions count for the run; the other kind keeps its own count.
        const auto& contatori = Pannello(n).Contatori();
        EXPECT_EQ(n.tipo == TipoEsercizio::MinimoComuneMultiplo ? contatori.ContaDomandeMCM()
                                                                : contatori.ContaDomandeMCD(),
                  2);
        EXPECT_NE(Domanda(n)->text(), primaDomanda);
    }
}

// Types keys into whatever has the focus and says where the focus is then.
QWidget* Premi(Qt::Key tasto, const QString& testo = {}) {
    if (!testo.isEmpty()) {
        QTest::keyClicks(QApplication::focusWidget(), testo);
    }
    QTest::keyClick(QApplication::focusWidget(), tasto);
    return QApplication::focusWidget();
}

// Enter in the field confirms, as in every kind with one typed answer; the answer
// judged, Enter brings the next question. The keyboard reaches "Conferma" in the order
// each panel gives its controls.
TEST_F(PannelloMinimoMassimoTest, LaTastieraPassaPerIPulsanti) {
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    struct Caso {
        Nomi n;
        Qt::Key versoConferma;
    };
    for (const Caso& caso : {Caso{mcm, Qt::Key_Tab}, Caso{mcd, Qt::Key_Backtab}}) {
        const Nomi& n = caso.n;
        SCOPED_TRACE(n.nomeEsercizio);
        banco.stato.EserciziFatti = 0;
        banco.stato.RisposteEsatte = 0;
        banco.Apri(n.tipo);
        ASSERT_EQ(QApplication::focusWidget(), Campo(n));
        EXPECT_EQ(Premi(caso.versoConferma), Pannello(n).Conferma());
        Campo(n)->setFocus();

        EXPECT_EQ(Premi(Qt::Key_Return, Atteso(n)), Pannello(n).Prossima());
        EXPECT_EQ(banco.stato.EserciziFatti, 1);
        EXPECT_EQ(banco.stato.RisposteEsatte, 1);
        EXPECT_EQ(Premi(Qt::Key_Return), Campo(n));
        EXPECT_TRUE(Visibile(Pannello(n).Conferma()));
    }
}

// Four numbers, and the wrong verdict with the largest result, show whole.
TEST_F(PannelloMinimoMassimoTest, ITestiPiuLarghiSiVedonoInteri) {
    for (const Nomi& n : {mcm, mcd}) {
        SCOPED_TRACE(n.nomeEsercizio);
        banco.Apri(n.tipo);
        QLabel* domanda = Domanda(n);
        QLabel* sbagliato = Pannello(n).RisultatoSbagliato();
        std::size_t piuNumeri = 0;
        for (int i = 0; i < 300; ++i) {
            banco.ciclo->ProssimaDomanda(n.tipo);
            piuNumeri = std::max<std::size_t>(
                piuNumeri, domanda->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
            ASSERT_GE(domanda->width(), domanda->sizeHint().width())
                << domanda->text().toStdString();
        }
        EXPECT_EQ(piuNumeri, 4u);
        domanda->setText(QStringLiteral("48          49          50          47"));
        EXPECT_GE(domanda->width(), domanda->sizeHint().width());
        sbagliato->setText(QStringLiteral("SBAGLIATO: 499"));
        EXPECT_GE(sbagliato->width(), sbagliato->sizeHint().width());
        EXPECT_GE(Campo(n)->width(), Campo(n)->fontMetrics().horizontalAdvance("499") + 12);
    }
}

}  // namespace

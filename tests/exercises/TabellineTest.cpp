/*
 * Checks the times-table exercise at two levels. The first tests drive Tabelline directly with a
 * chosen source of random numbers and read back its question order and its counter. The later ones
 * work on a PannelloTabelline opened inside a BancoCiclo: they fill the answer field, press Enter,
 * then read the labels and the counters in banco.stato. The fixture opens the exercise in its
 * constructor, so a panel test starts with a question already on show. The right answer is worked
 * out from that question's text, so these tests hold whichever question is drawn.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "exercises/PannelloTabelline.h"
#include "exercises/Tabelline.h"
#include "support/BancoCiclo.h"
#include "toolkit/Casuale.h"

namespace {

TEST(Tabelline, CentoDomandeDiverseCopronoTutteLeTabelline) {
    // A set drops repeats, so 100 entries after 100 draws mean that no question came twice within
    // the round. The nested loops then pin the exact wording of each pair, with two spaces on both
    // sides of the x.
    SorgenteMescolata sorgente(7);
    Tabelline tabelline;
    QSet<QString> viste;
    for (int n = 1; n <= 100; ++n) {
        const DomandaTabellina domanda = tabelline.CreaEserciziTabelline(sorgente);
        EXPECT_EQ(tabelline.NumeroTabellina(), n);
        viste.insert(domanda.testo);
    }
    EXPECT_EQ(viste.size(), 100);
    for (int i = 1; i <= 10; ++i) {
        for (int j = 1; j <= 10; ++j) {
            EXPECT_TRUE(viste.contains(QStringLiteral("%1  x  %2").arg(i).arg(j))) << i << j;
        }
    }

    // The order is copied before the next draw, because the 101st question starts a new round: the
    // counter goes from 100 back to 1 and the list takes another order. Question n stands at index
    // n, so the first of the round is at [1], not at [0].
    const auto primoOrdine = tabelline.DomandeTabelline();
    const DomandaTabellina centunesima = tabelline.CreaEserciziTabelline(sorgente);
    EXPECT_EQ(tabelline.NumeroTabellina(), 1);
    EXPECT_NE(tabelline.DomandeTabelline(), primoOrdine);
    EXPECT_EQ(centunesima.testo, tabelline.DomandeTabelline()[1]);
}

// The draw takes each remaining question with the same chance: a value just below
// 1 always takes the last one left, 0 the first.
TEST(Tabelline, LOrdineSegueLaSorgente) {
    // With 100 questions left, 0.9999 of 100 is 99.99, still short of 100, so the last one, 10 x
    // 10, comes first and the order runs backwards down to 1 x 1. One call is enough to read index
    // 100, since the whole order is drawn along with the first question.
    SorgenteCopione sempreUltima(std::vector<float>(100, 0.9999f));
    Tabelline tabelline;
    EXPECT_EQ(tabelline.CreaEserciziTabelline(sempreUltima).testo, "10  x  10");
    EXPECT_EQ(tabelline.DomandeTabelline()[100], "1  x  1");

    SorgenteCopione semprePrima(std::vector<float>(100, 0.0f));
    Tabelline inOrdine;
    EXPECT_EQ(inOrdine.CreaEserciziTabelline(semprePrima).testo, "1  x  1");
    EXPECT_EQ(inOrdine.DomandeTabelline()[100], "10  x  10");
}

TEST(Tabelline, IlProdottoAttesoVieneDaiDueFattori) {
    // The two-digit factors move the place where the second number starts (10 x 4) or ends (3 x
    // 10), so reading the factors at fixed positions would fail here.
    const std::pair<const char*, const char*> casi[] = {{"7  x  8", "56"},
                                                        {"1  x  1", "1"},
                                                        {"10  x  10", "100"},
                                                        {"3  x  10", "30"},
                                                        {"10  x  4", "40"}};
    for (const auto& [domanda, prodotto] : casi) {
        EXPECT_EQ(ProdottoDellaDomanda(QString::fromLatin1(domanda)), prodotto) << domanda;
    }
}

struct PannelloTabellineTest : ::testing::Test {
    PannelloTabellineTest()
        : banco([](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              // Only one exercise is known here; for another type the factory returns a null
              // pointer, so tests on this fixture open nothing but Tabelline.
              return tipo == TipoEsercizio::Tabelline ? new PannelloTabelline(genitore) : nullptr;
          }) {
        banco.Apri(TipoEsercizio::Tabelline);
    }
    PannelloTabelline& Pannello() {
        return banco.Vero<PannelloTabelline>(TipoEsercizio::Tabelline);
    }
    QLineEdit* Campo() { return Pannello().CampoRisposta(); }
    QString Domanda() { return Pannello().EtichettaDomanda()->text(); }
    // Read from the label at the moment of the call. A test that moves on to another question has
    // to ask again, or it holds the product of the old one.
    QString Atteso() { return ProdottoDellaDomanda(Domanda()); }
    // setText() replaces the whole field without key events; only the Return goes the way of the
    // keyboard and confirms the answer.
    void Scrivi(const QString& testo) {
        Campo()->setText(testo);
        QTest::keyClick(Campo(), Qt::Key_Return);
    }

    BancoCiclo banco;
};

TEST_F(PannelloTabellineTest, IlTestoSiConfrontaCarattereDopoCarattere) {
    struct Caso {
        QString risposta;
        bool giusta;
    };
    // Verifica() is called directly, with no Enter, so all six cases are judged on the same
    // question and one expected value serves them all. Blanks around the answer are ignored, but
    // an equal number written otherwise is wrong: for 56, "056", "56.0" and "56,0" all fail.
    const QString atteso = Atteso();
    for (const Caso& caso :
         {Caso{"  " + atteso + " ", true}, Caso{atteso, true}, Caso{"0" + atteso, false},
          Caso{atteso + ".0", false}, Caso{atteso + ",0", false}, Caso{"x" + atteso, false}}) {
        SCOPED_TRACE(caso.risposta.toStdString());
        Campo()->setText(caso.risposta);
        const Esito esito = Pannello().Verifica();
        EXPECT_EQ(esito.tipo, caso.giusta ? Esito::Tipo::Giusta : Esito::Tipo::Sbagliata);
    }
}

// A right answer pasted with a character that shows nothing after it or before it.
TEST_F(PannelloTabellineTest, QuelloCheNonSiVedeIntornoAllaRispostaNonConta) {
    int giuste = 0;
    // Four invisible strings on two sides make eight rounds, so giuste ends at 8 while the count
    // of wrong answers stays at 0.
    for (const char16_t* invisibile : {u"\u00a0", u"\u200b", u"\u200f", u"\ufeff\u2060"}) {
        for (bool dopo : {true, false}) {
            const QString atteso = Atteso();
            const QString extra = QString::fromUtf16(invisibile);
            QApplication::clipboard()->setText(dopo ? atteso + extra : extra + atteso);
            Campo()->clear();
            Campo()->paste();
            QTest::keyClick(Campo(), Qt::Key_Return);
            EXPECT_EQ(banco.stato.RisposteEsatte, ++giuste) << Campo()->text().toStdString();
            EXPECT_EQ(banco.stato.RisposteErrate, 0);
            // Opens the next question: an answered one takes no further Enter, and the count could
            // not rise in the next round.
            Pannello().Prossima()->click();
        }
    }
}

TEST_F(PannelloTabellineTest, UnaRispostaSbagliataMostraIlProdotto) {
    // A streak is set by hand, so that finding 0 afterwards shows that the wrong answer cleared
    // it.
    banco.stato.RisposteConsecutive = 5;
    const QString atteso = Atteso();
    Scrivi("0" + atteso);
    EXPECT_EQ(Pannello().RisultatoSbagliato()->text(), "SBAGLIATO: " + atteso);
    EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_EQ(banco.stato.RisposteConsecutive, 0);
    EXPECT_EQ(banco.stato.RisposteErrate, 1);
    EXPECT_TRUE(Campo()->isEnabled());
    EXPECT_FALSE(Campo()->isReadOnly());
}

TEST_F(PannelloTabellineTest, DueInvioConfermanoUnaVolta) {
    Scrivi(Atteso());
    QTest::keyClick(Campo(), Qt::Key_Return);
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    // The Enter never reaches the field.
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
}

// A question opened again from the menu is a new, open question: no verdict of the
// question before stays beside it.
TEST_F(PannelloTabellineTest, RiaprireDalMenuApreUnaDomandaNuova) {
    const QString primaDomanda = Domanda();
    // Leaves a wrong verdict and a half-typed answer behind, so that reopening has something to
    // clear. The extra 0 makes the answer ten times the product, 560 for 56, which can't be right.
    Scrivi(Atteso() + QStringLiteral("0"));
    Campo()->setText(QStringLiteral("12"));
    banco.Apri(TipoEsercizio::Tabelline);
    EXPECT_NE(Domanda(), primaDomanda);
    EXPECT_EQ(Campo()->text(), "");
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_FALSE(Visibile(Pannello().Prossima()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
}

TEST_F(PannelloTabellineTest, UnaDomandaRispostaAttendeProssimaDomanda) {
    Scrivi(Atteso());
    // The field still takes text from code, so Enter is pressed on a field that is not empty: it
    // is the answered state that keeps the exercise from being counted twice.
    Campo()->setText(QStringLiteral("12"));
    EXPECT_FALSE(Visibile(Pannello().Conferma()));
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    // Enter is dropped while the question is answered.
    QTest::keyClick(Campo(), Qt::Key_Return);
    EXPECT_EQ(banco.stato.EserciziFatti, 1);

    // "Prossima domanda" empties the field, reopens the panel and, pressed from the
    // keyboard, hands the focus to the field.
    Pannello().Prossima()->setFocus();
    // click() does not move the focus by itself, so the button is given it first, as when it is
    // pressed from the keyboard.
    Pannello().Prossima()->click();
    EXPECT_EQ(banco.area->focusWidget(), Campo());
    EXPECT_EQ(Campo()->text(), "");
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
}

TEST_F(PannelloTabellineTest, IlCampoHaUnNomeAccessibile) {
    EXPECT_EQ(Campo()->accessibleName(), "Risposta");
}

}  // namespace

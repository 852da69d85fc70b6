#include "algebra/PannelloMonomi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "DomandePerTest.h"
#include "support/Accessibile.h"
#include "support/BancoCiclo.h"

namespace {

struct MonomiPannello : ::testing::Test {
    MonomiPannello()
        : banco(copione, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::Monomi ? new PannelloMonomi(genitore) : nullptr;
          }) {
        banco.area->resize(Twip(10000), Twip(6255));
        banco.area->show();
        QApplication::setActiveWindow(banco.area.get());
    }

    PannelloMonomi& Pannello() { return banco.Vero<PannelloMonomi>(TipoEsercizio::Monomi); }
    QLineEdit* Casella(int i) { return Pannello().Caselle()[static_cast<std::size_t>(i)]; }
    QWidget* Fuoco() { return QApplication::focusWidget(); }
    // The hint of the sign, with its pointer up to the first sign box.
    const QWidget* IndicazioneSegno() { return Pannello().IndicazioniSegno()[0]; }
    const QWidget* PuntatoreSegno() { return Pannello().IndicazioniSegno()[1]; }
    void Premi(int tasto) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(tasto)); }
    void Scrivi(const QString& testo) { QTest::keyClicks(QApplication::focusWidget(), testo); }

    // The sub-kind opened from the menu with the scripted draws.
    void Apri(std::int16_t tipo, const Estratti& valori) {
        copione = SorgenteCopione(valori);
        banco.Vero<PannelloMonomi>(TipoEsercizio::Monomi)
            .ScegliSottotipo(static_cast<SottotipoMonomi::Sottotipo>(tipo));
        banco.Apri(TipoEsercizio::Monomi);
        ASSERT_TRUE(copione.Esaurito());
    }
    void Conferma() { Pannello().Conferma()->click(); }

    // The labels of the solution row that show a text, from left to right.
    std::vector<QLabel*> RigaSoluzione() {
        std::vector<QLabel*> etichette;
        for (QLabel* l : Pannello().CorniceSoluzione()->findChildren<QLabel*>()) {
            if (Visibile(l) && !l->text().isEmpty()) {
                etichette.push_back(l);
            }
        }
        std::sort(etichette.begin(), etichette.end(),
                  [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        return etichette;
    }
    QString TestoSoluzione() {
        std::vector<const QLabel*> esponenti;
        for (int k = SoluzioneMonomi::PrimoPosto;
             k < SoluzioneMonomi::PrimoPosto + SoluzioneMonomi::NumeroPosti; ++k) {
            const std::vector<QLabel*>& posto = Pannello().PostoDi(k).esponenti;
            esponenti.insert(esponenti.end(), posto.begin(), posto.end());
        }
        QString testo;
        for (QLabel* l : RigaSoluzione()) {
            const bool esponente =
                std::find(esponenti.begin(), esponenti.end(), l) != esponenti.end();
            testo += (esponente ? "^" : "") + l->text();
        }
        return testo;
    }

    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    // The source the cycle draws from: each question's script is written into it.
    SorgenteCopione copione{{}};
    BancoCiclo banco;
};

// (-6 a^2 b y^3)^2 = +36 a^4 b^2 y^6
Estratti PotenzaDiMeno6() {
    return Base({1, 1, 1, 1}) + Monomio(-10, {{'a', 2}, {'b', 1}, {'y', 3}}) +
           Estratti{Valore(5, 9), Valore(2, 6)} + Segno(-1);
}

QRect Cursore(QLineEdit* casella) {
    return casella->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// Whether the box shows its whole text: with the text wider than the box, moving the
// cursor from the start to the end would scroll it.
bool TestoIntero(QLineEdit* casella) {
    casella->setCursorPosition(0);
    const int inizio = Cursore(casella).center().x();
    casella->setCursorPosition(static_cast<int>(casella->text().size()));
    const int fine = Cursore(casella).center().x();
    return fine - inizio == casella->fontMetrics().horizontalAdvance(casella->text()) &&
           Cursore(casella).right() <= casella->width();
}

// What a screen reader says on the grid: each box its short name, the sign boxes the
// hint written under them, and none the question, which is announced as it comes.
TEST_F(MonomiPannello, LeCaselleHannoUnaDescrizioneBreve) {
    Apri(5, PotenzaDiMeno6());
    // The panel's instruction is said once, on the first box.
    const QString istruzione = Pannello().Istruzione()->text();
    for (int i = 1; i <= NumeroCaselle; ++i) {
        QString descrizione = DescrizioneAccessibile(Casella(i));
        if (i == CasellaSegno(1)) {
            EXPECT_TRUE(descrizione.endsWith(QLatin1Char(' ') + istruzione)) << i;
            descrizione.chop(istruzione.size() + 1);
        }
        if (i == CasellaSegno(1) || i == CasellaSegno(2)) {
            EXPECT_EQ(descrizione, "Inserire segno + o -.") << i;
        } else {
            EXPECT_TRUE(descrizione.isEmpty()) << i;
        }
    }
    EXPECT_EQ(NomeAccessibile(Casella(CasellaCoefficiente(2))), "Coefficiente del monomio 2");
    EXPECT_FALSE(Pannello().LetturaDomanda().isEmpty());
}

// A question still open stays as it is on "Prossima domanda", and is not announced
// again.
TEST_F(MonomiPannello, UnaDomandaApertaNonSiRiannuncia) {
    Apri(5, PotenzaDiMeno6());
    RegistroAccessibile registro;
    EXPECT_EQ(registro.Annunci(), QStringList{Pannello().LetturaDomanda()});
    registro.Svuota();
    banco.ciclo->ProssimaDomanda(TipoEsercizio::Monomi);
    EXPECT_TRUE(registro.Annunci().isEmpty());
}

}  // namespace

TEST_F(MonomiPannello, UnaRispostaScrittaConLaTastieraECorretta) {
    Apri(5, PotenzaDiMeno6());
    EXPECT_EQ(Pannello().EsponentiParentesi()[0]->text(), "2");
    EXPECT_EQ(Fuoco(), Casella(1));

    // A sign, then Enter: the sign stays and the coefficient box is next.
    Scrivi("x-");
    Premi(Qt::Key_Return);
    EXPECT_EQ(Casella(1)->text(), "-");
    EXPECT_EQ(Fuoco(), Casella(2));
    Casella(1)->setFocus();
    Premi(Qt::Key_Plus);
    EXPECT_EQ(Casella(1)->text(), "+");
    Premi(Qt::Key_Backspace);
    EXPECT_EQ(Casella(1)->text(), "");
    Premi(Qt::Key_Minus);
    Premi(Qt::Key_Plus);
    Premi(Qt::Key_Return);
    EXPECT_EQ(Casella(1)->text(), "+");

    Scrivi("36");
    Premi(Qt::Key_Return);
    // A capital turns small, digits are dropped, Enter keeps the letter and moves on to
    // its exponent.
    EXPECT_EQ(Fuoco(), Casella(3));
    Scrivi("Y7");
    Premi(Qt::Key_Return);
    EXPECT_EQ(Casella(3)->text(), "y");
    EXPECT_EQ(Fuoco(), Casella(7));
    // Enter does nothing in an exponent box: Tab moves on.
    Scrivi("6a");
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), Casella(7));
    EXPECT_EQ(Casella(7)->text(), "6");
    Premi(Qt::Key_Tab);
    Scrivi("a");
    Premi(Qt::Key_Return);
    Scrivi("4");
    Premi(Qt::Key_Tab);
    Scrivi("b");
    Premi(Qt::Key_Return);
    Scrivi("2");
    Premi(Qt::Key_Tab);
    EXPECT_EQ(Fuoco(), Pannello().Conferma());

    Premi(Qt::Key_Return);
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_EQ(Pannello().RisultatoGiusto()->text(), "CORRETTO");
    EXPECT_FALSE(Visibile(Pannello().CorniceSoluzione()));
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_EQ(banco.finestra.esercizio, "Elevamento a potenza di un monomio");
    EXPECT_EQ(Fuoco(), Pannello().Prossima());

    // "Prossima domanda" draws the next power at once, with an empty grid.
    Premi(Qt::Key_Return);
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_FALSE(Visibile(Pannello().Prossima()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_EQ(Casella(1)->text(), "");
    EXPECT_EQ(Pannello().Domanda().TipoMonomio, 5);
    EXPECT_EQ(Fuoco(), Casella(1));
}

TEST_F(MonomiPannello, UnaRispostaSbagliataMostraLaSoluzioneScrittaComeAlgebra) {
    Apri(5, PotenzaDiMeno6());
    Casella(1)->setText("+");
    Casella(2)->setText("36");
    Casella(3)->setText("a");
    Casella(7)->setText("4");
    Conferma();
    EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_EQ(Pannello().RisultatoSbagliato()->text(), "SBAGLIATO");
    EXPECT_TRUE(Visibile(Pannello().CorniceSoluzione()));
    EXPECT_EQ(TestoSoluzione(), "+36a^4b^2y^6");
    // The pupil's entries stay.
    EXPECT_EQ(Casella(2)->text(), "36");
    EXPECT_EQ(banco.stato.RisposteErrate, 1);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 0);

    // Exponents are smaller and raised above the line of their letters.
    const QLabel* a = Pannello().PostoDi(5).lettere[0];
    const QLabel* quattro = Pannello().PostoDi(5).esponenti[0];
    EXPECT_LT(quattro->font().pointSizeF(), a->font().pointSizeF());
    EXPECT_LT(quattro->y() + quattro->fontMetrics().ascent(), a->y() + a->fontMetrics().ascent());
    EXPECT_GE(quattro->x(), a->x() + a->width());
}

// A solution place that holds no term shows nothing: the two terms of the sum that
// cancel out (+3x^4y^5 and -3x^4y^5) leave no letters beside the one term of the
// answer. A degree is a number and shows without a sign.
TEST_F(MonomiPannello, LaRigaDellaSoluzioneMostraSoloLaSoluzione) {
    Apri(1, Base({-2, 3, 5, -3}) + Estratti{Valore(1, 6)});
    Casella(1)->setText("+");
    Casella(2)->setText("1");
    Conferma();
    ASSERT_TRUE(Visibile(Pannello().CorniceSoluzione()));
    EXPECT_EQ(TestoSoluzione(), "+3a^2b^3");

    Apri(4, Base({1, 1, 1, 1}) + Monomio(7, {{'z', 1}, {'a', 2}, {'y', 5}}));
    Casella(32)->setText("7");
    Conferma();
    ASSERT_TRUE(Visibile(Pannello().CorniceSoluzione()));
    EXPECT_EQ(TestoSoluzione(), "8");
}

TEST_F(MonomiPannello, IlCuboPiuLargoSiVedeIntero) {
    const auto ab = [](int c) { return Monomio(c, {{'a', 5}, {'b', 5}}); };
    const auto yz = [](int c) { return Monomio(c, {{'y', 5}, {'z', 5}}); };
    Apri(12, Base({1, 1, 1, 1}) + ab(10) + yz(-10));
    EXPECT_EQ(Pannello().Domanda().monomiRisposta, 4);
    Casella(1)->setText("+");
    Casella(2)->setText("1");
    Conferma();
    ASSERT_TRUE(Visibile(Pannello().CorniceSoluzione()));
    EXPECT_EQ(TestoSoluzione(), "+3000a^5b^5y^10z^10-3000a^10b^10y^5z^5+1000a^15b^15-1000y^15z^15");
    // Every label as wide as its text, none over the next, all inside the frame.
    const std::vector<QLabel*> riga = RigaSoluzione();
    const QRect dentro = Pannello().CorniceSoluzione()->contentsRect();
    for (std::size_t i = 0; i < riga.size(); ++i) {
        SCOPED_TRACE(riga[i]->objectName().toStdString());
        EXPECT_GE(riga[i]->width(), riga[i]->fontMetrics().horizontalAdvance(riga[i]->text()));
        EXPECT_TRUE(dentro.contains(riga[i]->geometry()));
        if (i + 1 < riga.size()) {
            EXPECT_LE(riga[i]->geometry().right(), riga[i + 1]->x());
        }
    }
    // The widest numbers of an answer fit their boxes.
    for (int j = 1; j <= 4; ++j) {
        Casella(CasellaCoefficiente(j))->setText("8000");
        EXPECT_TRUE(TestoIntero(Casella(CasellaCoefficiente(j)))) << j;
        for (int n = 1; n <= 4; ++n) {
            Casella(CasellaEsponente(j, n))->setText("15");
            EXPECT_TRUE(TestoIntero(Casella(CasellaEsponente(j, n)))) << j << ", " << n;
        }
    }

    // A cube that cancels shows +0 and is answered +0.
    Apri(12, Base({1, 1, 1, 1}) + ab(-4) + ab(4));
    EXPECT_FALSE(Visibile(Pannello().CorniceSoluzione()));
    Casella(1)->setText("+");
    Casella(2)->setText("0");
    Conferma();
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_EQ(TestoSoluzione(), "+0");
}

TEST_F(MonomiPannello, RisposteMancantiEDomandeSenzaControllo) {
    // The degree: box 32 alone, its sign box holding "+" unseen.
    Apri(4, Base({1, 1, 1, 1}) + Monomio(7, {{'z', 1}, {'a', 2}, {'y', 5}}));
    EXPECT_EQ(Pannello().EtichettaDomanda()->text(), "Indicare il grado totale del monomio:  ");
    for (int i = 1; i <= NumeroCaselle; ++i) {
        EXPECT_EQ(Visibile(Casella(i)), i == 32) << i;
    }
    EXPECT_EQ(Fuoco(), Casella(32));
    EXPECT_FALSE(Visibile(IndicazioneSegno()));
    Conferma();
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].testo, "Inserire valore per il grado. ");
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca la risposta");
    EXPECT_EQ(banco.dialoghi.messaggi[0].icona, IconaMessaggio::Critica);
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteErrate, 0);
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    // Enter in the one box confirms, as in every kind with one typed number.
    Casella(32)->setFocus();
    Premi(Qt::Key_Return);
    EXPECT_EQ(banco.dialoghi.messaggi.size(), 2u);
    Scrivi("8");
    Premi(Qt::Key_Return);
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_EQ(banco.finestra.esercizio, "Grado assoluto di un monomio");

    // The LCM leaves an empty grid unjudged, as every sub-kind does; a wrong answer
    // shows the solution. In its grid Enter moves on from box to box.
    banco.dialoghi.messaggi.clear();
    Apri(10, Base({1, 1, 1, 1}) + Monomio(-4, {{'a', 1}, {'b', 2}, {'y', 3}}) +
                 Monomio(6, {{'b', 4}, {'y', 1}, {'z', 2}}));
    Casella(2)->setFocus();
    Premi(Qt::Key_Return);
    EXPECT_EQ(Fuoco(), Casella(3));
    EXPECT_TRUE(banco.dialoghi.messaggi.empty());
    Conferma();
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca il segno");
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    Casella(1)->setText("+");
    Casella(2)->setText("12");
    Conferma();
    EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_EQ(TestoSoluzione(), "+12ab^4y^3z^2");
    // The sign hint a degree question hid stays hidden.
    EXPECT_FALSE(Visibile(IndicazioneSegno()));
    EXPECT_FALSE(Visibile(PuntatoreSegno()));
}

TEST_F(MonomiPannello, SommaOrdineDiTabulazioneEMancaIlSegno) {
    Apri(1, Base({4, 2, -4, 5}) + Estratti{Valore(1, 6)});
    EXPECT_TRUE(Visibile(IndicazioneSegno()));
    std::vector<QWidget*> ordine;
    for (int passi = 0; passi < 13; ++passi) {
        ordine.push_back(Fuoco());
        Premi(Qt::Key_Tab);
    }
    std::vector<QWidget*> atteso;
    for (int casella : {1, 2, 3, 7, 4, 8, 11, 12, 13, 17, 14, 18}) {
        atteso.push_back(Casella(casella));
    }
    atteso.push_back(Pannello().Conferma());
    EXPECT_EQ(ordine, atteso);

    Casella(2)->setText("1");
    Conferma();
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca il segno");
    Casella(1)->setText("+");
    Casella(2)->clear();
    Conferma();
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 2u);
    EXPECT_EQ(banco.dialoghi.messaggi[1].titolo, "Manca il coefficiente");

    // The cycle's own next-question step leaves the monomials alone.
    const DomandaMonomi prima = Pannello().Domanda();
    banco.ciclo->ProssimaDomanda(TipoEsercizio::Monomi);
    EXPECT_EQ(Pannello().Domanda().soluzione.posti, prima.soluzione.posti);
}

TEST_F(MonomiPannello, IncollaELasciaCadereComeSeDigitato) {
    Apri(8,
         Base({1, 1, 1, 1}) + Monomio(3, {{'b', 1}, {'a', 2}}) + Monomio(-2, {{'y', 3}, {'a', 1}}));
    struct Caso {
        int casella;
        const char* prima;
        const char* incollato;
        const char* dopo;
    };
    for (const Caso& caso :
         {Caso{1, "", "12+3-4", "-"}, Caso{1, "-", "x", "-"}, Caso{2, "", "6", "6"},
          Caso{3, "b", "xY7", "y"}, Caso{3, "b", "12:", "b"}, Caso{7, "1", "2a3", "123"},
          Caso{7, "", "x", ""},
          // A character is taken whole or not at all; a control character never.
          Caso{3, "b", "\U0001f600", "\U0001f600"}, Caso{7, "1", "\U0001f6002", "12"},
          Caso{7, "2", "\b", "2"}, Caso{1, "+", "\b", "+"}}) {
        SCOPED_TRACE(testing::Message() << caso.casella << ": " << caso.incollato);
        QLineEdit* casella = Casella(caso.casella);
        casella->setText(QString::fromUtf8(caso.prima));
        casella->setFocus();
        casella->end(false);
        QApplication::clipboard()->setText(QString::fromUtf8(caso.incollato));
        casella->paste();
        EXPECT_EQ(casella->text(), QString::fromUtf8(caso.dopo));
    }

    QLineEdit* lettera = Casella(4);
    lettera->setText("a");
    QMimeData dati;
    dati.setText(QStringLiteral("9Zq"));
    const QPoint punto = lettera->rect().center();
    QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lettera, &entra);
    QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lettera, &lascia);
    EXPECT_EQ(lettera->text(), "q");
}

/*
 * Checks the divisibility exercise at three levels: drawing a question, judging a set of ticks,
 * and the panel running in the answer cycle. The drawing tests feed scripted values to the
 * generator, or tally the outcome of many draws. The judging test hands bare questions and tick
 * arrays to VerificaCriteri. The panel tests open the exercise on a bench with 1980 as the
 * scripted question, tick boxes, press buttons and read back colours, highlights, notice and
 * counters. Divisors go by position throughout: place i of each eight-element array belongs to
 * DivisoriCriteri[i].
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <array>
#include <map>
#include <vector>

#include "exercises/CriteriDivisibilita.h"
#include "exercises/PannelloCriteriDivisibilita.h"
#include "layout/Colori.h"
#include "support/AmbienteProva.h"
#include "support/BancoCiclo.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// GoogleTest finds PrintTo through argument-dependent lookup, which for QString searches the
// global namespace, so this must stay outside the anonymous namespace below. Being static, it does
// not clash at link time with the same function in another test file.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The mark a question carries at the place of each divisor that divides its number; the places of
// the others hold an empty string.
const QString S = QStringLiteral("S");

// The factor by its place in the draw: 22, 99, 20, 1.
float Fattore(int fattore) {
    // The key is the factor, the value its place among the four. Fattore(99) looks up 1 and
    // scripts place 1 of 4. A factor outside the table makes at() throw, so a mistyped row fails
    // instead of scripting some other factor.
    const std::map<int, int> posto = {{22, 0}, {99, 1}, {20, 2}, {1, 3}};
    return Valore(posto.at(fattore), 4);
}
// The multipliers run from 1 to 1000 and the places from 0 to 999, hence the minus one.
// Fattore(22) followed by Moltiplicatore(90) scripts place 89 and gives 22 * 90 = 1980.
float Moltiplicatore(int b) {
    return Valore(b - 1, 1000);
}

// Turns a list of divisors into the eight marks, finding each one's place by searching
// DivisoriCriteri. Attesi({5, 11}) marks places 3 and 6 and leaves the other six empty. A value
// that is not among the eight divisors leaves no trace, so a typing slip in a list shows up as a
// missing mark.
std::array<QString, 8> Attesi(std::initializer_list<int> divisori) {
    std::array<QString, 8> attesi;
    for (int d : divisori) {
        for (std::size_t i = 0; i < DivisoriCriteri.size(); ++i) {
            if (DivisoriCriteri[i] == d) {
                attesi[i] = S;
            }
        }
    }
    return attesi;
}

// Each row scripts the factor first and then one multiplier for every attempt. In the row for 55
// the factor 1 is drawn once, and 1, 3, 7 and 55 are successive multipliers: a refused number
// repeats the multiplier, not the factor.
TEST(CriteriDivisibilita, LaDomandaSegueIlCopione) {
    struct Caso {
        std::vector<float> valori;
        int numero;
        std::array<QString, 8> attesi;
        const char* testoNumero;
        const char* soluzione;
    };
    // The rows reach different corners: 99 * 1000 = 99000 is the largest number there can be, 990
    // has no group separator, and 1000 and 99000 are the ones that 25 divides.
    const Caso casi[] = {
        {{Fattore(22), Moltiplicatore(90)},
         1980,
         Attesi({2, 3, 4, 5, 9, 10, 11}),
         "1.980",
         "Il numero 1.980 è divisibile per: 2, 3, 4, 5, 9, 10, 11"},
        {{Fattore(1), Moltiplicatore(1000)},
         1000,
         Attesi({2, 4, 5, 10, 25}),
         "1.000",
         "Il numero 1.000 è divisibile per: 2, 4, 5, 10, 25"},
        {{Fattore(99), Moltiplicatore(10)},
         990,
         Attesi({2, 3, 5, 9, 10, 11}),
         "990",
         "Il numero 990 è divisibile per: 2, 3, 5, 9, 10, 11"},
        {{Fattore(20), Moltiplicatore(627)},
         12540,
         Attesi({2, 3, 4, 5, 10, 11}),
         "12.540",
         "Il numero 12.540 è divisibile per: 2, 3, 4, 5, 10, 11"},
        {{Fattore(99), Moltiplicatore(1000)},
         99000,
         Attesi({2, 3, 4, 5, 9, 10, 11, 25}),
         "99.000",
         "Il numero 99.000 è divisibile per: 2, 3, 4, 5, 9, 10, 11, 25"},
        // Odd numbers with neither 5 nor 11 are drawn again: 1, 3 and 7 give way
        // to 55, 1 only to 2.
        {{Fattore(1), Moltiplicatore(1), Moltiplicatore(3), Moltiplicatore(7), Moltiplicatore(55)},
         55,
         Attesi({5, 11}),
         "55",
         "Il numero 55 è divisibile per: 5, 11"},
        {{Fattore(1), Moltiplicatore(1), Moltiplicatore(2)},
         2,
         Attesi({2}),
         "2",
         "Il numero 2 è divisibile per: 2"},
    };
    for (const Caso& caso : casi) {
        // Clock, replacement and source are made anew for each row, so no row inherits draws or
        // time from the one before. The replacement is declared after the clock it is built from
        // and is therefore destroyed before it.
        OrologioFinto orologio;
        SostituzioneOrologio fermo(orologio);
        SorgenteCopione copione(caso.valori);
        const DomandaCriteri d = CreaProblemiCriteridiDivisibilita(copione);
        EXPECT_EQ(d.numero, caso.numero);
        // The whole array is compared, so a mark on a number that does not divide fails just as a
        // missing mark does.
        EXPECT_EQ(d.attesi, caso.attesi) << caso.numero;
        EXPECT_EQ(d.testoNumero, QString::fromUtf8(caso.testoNumero));
        EXPECT_EQ(d.soluzione, QString::fromUtf8(caso.soluzione));
        // The notice carries the number without grouping, 1980, while testoNumero and the solution
        // write 1.980: arg() with a plain %1 adds no separators.
        EXPECT_EQ(d.avviso, QStringLiteral("Per quali numeri è divisibile: %1").arg(caso.numero));
        // Together these checks tie the generator to the script's length: one draw too many or too
        // few for a row fails here even when the number comes out right. The last one requires
        // that the source was not reseeded on the way.
        EXPECT_TRUE(copione.Esaurito()) << caso.numero;
        EXPECT_EQ(copione.Estratti(), caso.valori.size()) << caso.numero;
        EXPECT_EQ(copione.Rimescolamenti(), 0) << caso.numero;
    }
}

// Over many questions: the four factors equally likely, every number a multiple of
// its factor with the tags telling its divisors, and with the factor 1 exactly the
// numbers 2..1000 that are even or multiples of 5 or 11.
class CriteriDivisibilitaSorteggi : public ConSorgenteFissa {};

// Where the scripted test fixes single questions, this one looks at the distribution and at the
// rules every drawn question must keep.
TEST_F(CriteriDivisibilitaSorteggi, FattoriEquiprobabiliENumeriAccettati) {
    constexpr int domande = 40000;
    std::map<int, int> perFattore;
    QSet<int> conFattoreUno;
    for (int i = 0; i < domande; ++i) {
        const DomandaCriteri d = CreaProblemiCriteridiDivisibilita(sorgente);
        ++perFattore[d.fattore];
        // The factor 1 refuses the number 1 and the other factors start at 20, so 2 is the
        // smallest number. The upper limit is 99 * 1000.
        ASSERT_GE(d.numero, 2);
        ASSERT_LE(d.numero, 99000);
        // Dividing the number by its factor gives back the multiplier, which must be whole and at
        // most 1000.
        ASSERT_EQ(d.numero % d.fattore, 0);
        ASSERT_LE(d.numero / d.fattore, 1000);
        bool qualcuno = false;
        for (std::size_t k = 0; k < DivisoriCriteri.size(); ++k) {
            const bool divide = d.numero % DivisoriCriteri[k] == 0;
            // Qt compares a null and an empty string as equal, so QString() stands for "no mark"
            // however the generator left that place.
            ASSERT_EQ(d.attesi[k], divide ? S : QString()) << d.numero;
            qualcuno = qualcuno || divide;
        }
        // A question without a single right box could only be answered by ticking nothing. The
        // factors 22, 99 and 20 bring divisors of their own; with the factor 1 it is the redrawing
        // that prevents it.
        ASSERT_TRUE(qualcuno) << d.numero;
        // The grouped text reads back as the number.
        ASSERT_EQ(QString(d.testoNumero).remove(QLatin1Char('.')).toInt(), d.numero);
        ASSERT_TRUE(d.soluzione.startsWith(QStringLiteral("Il numero ") + d.testoNumero +
                                           QStringLiteral(" è divisibile per: ")));
        if (d.fattore == 1) {
            conFattoreUno.insert(d.numero);
        }
    }
    // The size is checked before the loop below because operator[] would add an entry for a
    // missing factor. It also rules out a fifth factor.
    ASSERT_EQ(perFattore.size(), 4u);
    for (int fattore : {22, 99, 20, 1}) {
        // With 40000 questions each factor is expected 10000 times, with a standard deviation of
        // about 87. The margin of 450 is a little over five of those, wide enough for chance and
        // narrow enough to expose uneven weights.
        EXPECT_NEAR(perFattore[fattore], domande / 4, 450) << fattore;
    }
    QSet<int> accettabili;
    for (int n = 1; n <= 1000; ++n) {
        // Divisibility by 3 alone does not admit a number: 9 and 21 are drawn again although 3
        // divides them.
        if (n % 2 == 0 || n % 5 == 0 || n % 11 == 0) {
            accettabili.insert(n);
        }
    }
    // By inclusion and exclusion: 500 + 200 + 90 multiples of 2, 5 and 11, less 100 + 45 + 18
    // counted twice, plus the 9 multiples of 110, makes 636.
    EXPECT_EQ(accettabili.size(), 636);
    // Equality of the sets demands both that nothing else was accepted and that each of the 636
    // numbers turned up. About 10000 questions have the factor 1, some 16 for each number; far
    // fewer questions would leave gaps.
    EXPECT_EQ(conFattoreUno, accettabili);
}

// Fills in the marks and nothing else, so the judging test relies on VerificaCriteri working from
// the marks alone.
DomandaCriteri Domanda(std::initializer_list<int> divisori) {
    DomandaCriteri d;
    d.attesi = Attesi(divisori);
    return d;
}

// A box is green when ticked and a divisor, red when its tick is wrong or missing, and unchanged
// when rightly left empty. The error count is the number of red boxes: for 55 with 2 and 5 ticked,
// 2 is red, 5 green and 11 red, which makes two.
TEST(CriteriDivisibilita, LaVerificaColoraOgniCasellaEEvidenziaIDivisori) {
    using enum ColoreCriterio;
    constexpr auto I = Invariato;
    constexpr auto V = Verde;
    constexpr auto R = Rosso;
    // 1980: 2, 3, 4, 5, 9, 10, 11 and not 25.
    const DomandaCriteri d1980 = Domanda({2, 3, 4, 5, 9, 10, 11});
    const std::array<bool, 8> veri = {true, true, true, true, true, true, true, false};
    // The empty braces set all eight ticks to false.
    const std::array<bool, 8> nessuno{};
    struct Caso {
        const char* nome;
        DomandaCriteri domanda;
        std::array<bool, 8> spunte;
        bool giusta;
        int errori;
        std::array<ColoreCriterio, 8> colori;
    };
    const Caso casi[] = {
        {"esatta", d1980, veri, true, 0, {V, V, V, V, V, V, V, I}},
        {"uno in piu",
         d1980,
         {true, true, true, true, true, true, true, true},
         false,
         1,
         {V, V, V, V, V, V, V, R}},
        {"uno in meno",
         d1980,
         {true, false, true, true, true, true, true, false},
         false,
         1,
         {V, R, V, V, V, V, V, I}},
        {"nessuna spunta", d1980, nessuno, false, 7, {R, R, R, R, R, R, R, I}},
        {"55 con 2 e 5",
         Domanda({5, 11}),
         {true, false, false, true, false, false, false, false},
         false,
         2,
         {R, I, I, V, I, I, R, I}},
    };
    for (const Caso& caso : casi) {
        const EsitoCriteri esito = VerificaCriteri(caso.domanda, caso.spunte);
        EXPECT_EQ(esito.esito.Giusta(), caso.giusta) << caso.nome;
        // Ticking nothing is an answer like another: it is judged wrong, with seven errors for
        // 1980, and not sent back as missing.
        EXPECT_NE(esito.esito.tipo, Esito::Tipo::Mancante) << caso.nome;
        EXPECT_EQ(esito.errori, caso.errori) << caso.nome;
        EXPECT_EQ(esito.colori, caso.colori) << caso.nome;
        // Highlights on every true divisor once anything is wrong, none otherwise.
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(esito.evidenziati[i], !caso.giusta && caso.domanda.attesi[i] == S)
                << caso.nome << " casella " << i;
        }
    }
}

// From here on Verde and Rosso are the panel's QRgb colours; in the judging test above the same
// names meant ColoreCriterio values, through a using declaration that ends with that function.
// qRgb makes an opaque colour, as QColor::rgb() does, so the two compare directly.
constexpr QRgb BluScuro = qRgb(0, 0, 192);
constexpr QRgb Verde = VerdeGiusto;
constexpr QRgb Rosso = RossoVivo;

// The panel in the real answer cycle, with 1980 as its first question.
struct CriteriDivisibilitaPannello : ::testing::Test {
    // The bench asks this function for a panel by kind and gets one for the exercise under test,
    // nullptr for the rest. Opening the exercise here draws the first question, so each test
    // starts with 1980 on the panel.
    CriteriDivisibilitaPannello()
        : banco(copione, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::CriteriDivisibilita
                         ? new PannelloCriteriDivisibilita(genitore)
                         : nullptr;
          }) {
        banco.Apri(TipoEsercizio::CriteriDivisibilita);
    }
    PannelloCriteriDivisibilita& Pannello() {
        return banco.Vero<PannelloCriteriDivisibilita>(TipoEsercizio::CriteriDivisibilita);
    }
    QCheckBox* Casella(int i) { return Pannello().Caselle()[static_cast<std::size_t>(i)]; }
    const QWidget* Evidenziazione(int i) {
        return Pannello().Evidenziazioni()[static_cast<std::size_t>(i)];
    }
    const QWidget* Riquadro() { return Pannello().RiquadroCaselle(); }
    QPushButton* Conferma() { return Pannello().Conferma(); }
    QPushButton* Prossima() { return Pannello().Prossima(); }
    // Sets all eight boxes, so those not listed are unticked as well and a second call replaces
    // the first. It changes the state directly, without going through mouse or keyboard.
    void Spunta(std::initializer_list<int> divisori) {
        const std::array<QString, 8> spunte = Attesi(divisori);
        for (int i = 0; i < 8; ++i) {
            Casella(i)->setChecked(spunte[static_cast<std::size_t>(i)] == S);
        }
    }
    // The colour the box's text is drawn in, in the state the box is in.
    QRgb Colore(int i) {
        QCheckBox* casella = Casella(i);
        // Qt draws a disabled control from a separate colour group. After "Conferma" the boxes are
        // disabled, and a verdict colour set for the active group alone would not be what the
        // pupil sees.
        const auto gruppo = casella->isEnabled() ? QPalette::Active : QPalette::Disabled;
        return casella->palette().color(gruppo, QPalette::WindowText).rgb();
    }

    // The order of these members matters: the bench is built from the source and draws while the
    // exercise opens, so clock, replacement and source must exist before it. Destruction runs
    // backwards and takes the bench away first.
    OrologioFinto orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    SorgenteCopione copione{{Fattore(22), Moltiplicatore(90)}};
    BancoCiclo banco;
};

TEST_F(CriteriDivisibilitaPannello, LaDomandaSiScriveNelPannelloENellAvviso) {
    EXPECT_EQ(banco.finestra.avviso, QString::fromUtf8("Per quali numeri è divisibile: 1980"));
    const QLineEdit* numero = Pannello().CampoNumero();
    EXPECT_EQ(numero->text(), "1.980");
    EXPECT_TRUE(numero->isReadOnly());
    EXPECT_TRUE(Riquadro()->isEnabled());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Casella(i)->text(),
                  QString::number(DivisoriCriteri[static_cast<std::size_t>(i)]));
        // The boxes must be children of the frame, since closing the question disables the frame
        // and Qt passes that on to its children.
        EXPECT_EQ(Casella(i)->parentWidget(), Riquadro());
        EXPECT_FALSE(Casella(i)->isChecked());
        EXPECT_EQ(Colore(i), BluScuro) << i;
        EXPECT_FALSE(Visibile(Evidenziazione(i))) << i;
    }
    EXPECT_EQ(copione.Rimescolamenti(), 0);
}

// All true divisors and 25 besides: the extra box red, the others green, every true
// divisor highlighted, the solution in the notice band while no cup is won.
TEST_F(CriteriDivisibilitaPannello, UnaCasellaInPiuESbagliata) {
    Spunta({2, 3, 4, 5, 9, 10, 11, 25});
    Conferma()->click();

    EXPECT_EQ(banco.stato.RisposteErrate, 1);
    EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_EQ(Pannello().RisultatoSbagliato()->text(), "SBAGLIATO");
    EXPECT_FALSE(Visibile(Conferma()));
    EXPECT_TRUE(Visibile(Prossima()));
    EXPECT_FALSE(Riquadro()->isEnabled());
    EXPECT_EQ(banco.finestra.avviso,
              QString::fromUtf8("Il numero 1.980 è divisibile per: 2, 3, 4, 5, 9, 10, 11"));
    EXPECT_EQ(banco.finestra.esercizio, QString::fromUtf8("Criteri di divisibilità"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Colore(i), Verde) << i;
        EXPECT_TRUE(Visibile(Evidenziazione(i))) << i;
    }
    // Colour and highlight say different things: red marks the wrong tick, while the highlight
    // marks a true divisor, which 25 is not for 1980.
    EXPECT_EQ(Colore(7), Rosso);
    EXPECT_FALSE(Visibile(Evidenziazione(7)));

    // The closed boxes refuse every change.
    QTest::mouseClick(Casella(7), Qt::LeftButton);
    QTest::mouseClick(Casella(0), Qt::LeftButton);
    EXPECT_TRUE(Casella(7)->isChecked());
    EXPECT_TRUE(Casella(0)->isChecked());
}

// Disabled, the boxes still draw their verdict colours, not the grey of a
// disabled control.
TEST_F(CriteriDivisibilitaPannello, IColoriRestanoLeggibiliADomandaChiusa) {
    Spunta({2, 25});
    Conferma()->click();
    ASSERT_FALSE(Casella(0)->isEnabled());
    // Renders the control into an image and counts the pixels close to a colour. Each channel may
    // differ by less than 40, which takes in the slightly blended edges of the text; the palette
    // alone would not prove what is really painted.
    auto pixel = [](QWidget* controllo, QRgb colore) {
        const QImage immagine = controllo->grab().toImage();
        int trovati = 0;
        for (int y = 0; y < immagine.height(); ++y) {
            for (int x = 0; x < immagine.width(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                const QColor atteso = QColor::fromRgb(colore);
                // The condition adds 1 for a matching pixel and 0 otherwise.
                trovati += std::abs(c.red() - atteso.red()) < 40 &&
                           std::abs(c.green() - atteso.green()) < 40 &&
                           std::abs(c.blue() - atteso.blue()) < 40;
            }
        }
        return trovati;
    };
    EXPECT_GT(pixel(Casella(0), Verde), 20);  // 2, ticked and right
    EXPECT_GT(pixel(Casella(1), Rosso), 20);  // 3, missing
    EXPECT_GT(pixel(Casella(7), Rosso), 20);  // 25, ticked and wrong
    EXPECT_EQ(pixel(Casella(7), Verde), 0);
}

// After a right answer the notice speaks of progress instead of the solution: one right answer
// leaves 9 to go. The box of 25, rightly left empty, keeps its dark blue even though the question
// is closed.
TEST_F(CriteriDivisibilitaPannello, GiustaMostraLAvanzamentoENessunaEvidenziazione) {
    Spunta({2, 3, 4, 5, 9, 10, 11});
    Conferma()->click();
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_TRUE(banco.finestra.avviso.startsWith(
        QString::fromUtf8("Non è stata conquistata nessuna coppa finora. Mancano 9 risposte")));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Colore(i), i < 7 ? Verde : BluScuro) << i;
        EXPECT_FALSE(Visibile(Evidenziazione(i))) << i;
    }
}

// Once a cup is won the progress notice replaces the solution after any answer.
TEST_F(CriteriDivisibilitaPannello, DopoUnaCoppaLAvanzamentoSostituisceLaSoluzione) {
    // The state is set by hand before the confirmation, because the notice is put together when
    // the answer is judged. Total and gold count are raised together so that they agree.
    banco.stato.CoppeVinte = 1;
    banco.stato.CoppeOro = 1;
    // With no box ticked all seven divisors are missing, hence the seven red boxes below, and the
    // wrong answer leaves the full 10 to go.
    Spunta({});
    Conferma()->click();
    EXPECT_TRUE(banco.finestra.avviso.startsWith(
        QString::fromUtf8("È stata conquistata una sola coppa finora. Mancano 10")));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Colore(i), Rosso) << i;
    }
}

TEST_F(CriteriDivisibilitaPannello, ProssimaDomandaRiapreTutto) {
    Spunta({2, 25});
    Conferma()->click();
    Prossima()->click();

    // The script holds the first question only, so the second is not known in advance and the
    // texts are compared with what the panel reports as its question.
    const DomandaCriteri& d = Pannello().Domanda();
    EXPECT_EQ(banco.finestra.avviso,
              QString::fromUtf8("Per quali numeri è divisibile: ") + QString::number(d.numero));
    EXPECT_EQ(Pannello().CampoNumero()->text(), d.testoNumero);
    EXPECT_TRUE(Riquadro()->isEnabled());
    EXPECT_TRUE(Visibile(Conferma()));
    EXPECT_FALSE(Visibile(Prossima()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(Casella(i)->isChecked()) << i;
        EXPECT_EQ(Colore(i), BluScuro) << i;
        EXPECT_FALSE(Visibile(Evidenziazione(i))) << i;
    }
    EXPECT_EQ(copione.Rimescolamenti(), 0);
}

// With the keyboard alone: the boxes after the buttons in the tab order, space ticks,
// Enter in any box confirms, Enter again brings the next question, which starts on
// the first box.
TEST_F(CriteriDivisibilitaPannello, SiRispondeConLaSolaTastiera) {
    // QApplication::focusWidget() gives a widget only while one of the program's windows is
    // active. Without the wait for activation it could be null and the key presses below would
    // have no target.
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(banco.area.get()));
    Pannello().FuocoSullaRisposta();
    ASSERT_EQ(QApplication::focusWidget(), Casella(0));
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(QApplication::focusWidget(), Casella(i));
        QTest::keyClick(Casella(i), Qt::Key_Space);
        // No Tab after the seventh box: the focus stays on 11, and the Enter below is pressed in a
        // box rather than on the button. The box of 25 is never reached and stays empty, as 1980
        // requires.
        if (i < 6) {
            QTest::keyClick(Casella(i), Qt::Key_Tab);
        }
    }
    // Space has ticked boxes without judging anything yet.
    EXPECT_EQ(banco.stato.RisposteEsatte + banco.stato.RisposteErrate, 0);
    // The key goes to whatever holds the focus, not to a named widget, so the test follows the
    // path a pupil's keyboard would take.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    ASSERT_EQ(QApplication::focusWidget(), Prossima());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Visibile(Conferma()));
    EXPECT_EQ(QApplication::focusWidget(), Casella(0));
}

}  // namespace

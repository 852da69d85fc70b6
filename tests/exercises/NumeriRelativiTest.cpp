/*
 * Checks the signed-number exercise at three levels: the generator that writes a question, the
 * function that judges an answer, and the panel that shows the one and collects the other. Calcola
 * works a result out of the question's text alone, so the expected answer held by the program is
 * compared with a second computation. The generator tests draw from a seeded or a scripted source
 * and read the record that comes back; the judging tests fill a record by hand. The panel tests go
 * through the fixture, which chooses an operation, opens the exercise on a bench, types into the
 * field and then reads the bench's counters, messages and labels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "exercises/NumeriRelativi.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "support/Accessibile.h"
#include "support/AmbienteProva.h"
#include "support/BancoCiclo.h"
#include "toolkit/Casuale.h"

// GoogleTest finds this printer by looking in the namespace of QString, so it has to stay outside
// the unnamed namespace below.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The result of a question computed from its text alone, as the pupil reads it: two
// numbers in parentheses, three blanks either side of the operator, or a power with its
// exponent raised.
std::optional<long long> Calcola(const QString& testo) {
    // Anchored at both ends, so stray text around the operation makes the match fail. The groups
    // are first number, operator and second number; each number keeps its minus sign.
    static const QRegularExpression operazione(
        QStringLiteral(R"(^\((-?\d+)\)   ([-+x:])   \((-?\d+)\)$)"));
    static const QRegularExpression potenza(QStringLiteral(R"(^\((-?\d+)\)<sup>(\d+)</sup>$)"));
    if (const auto m = operazione.match(testo); m.hasMatch()) {
        const long long a = m.captured(1).toLongLong();
        const long long b = m.captured(3).toLongLong();
        // The pattern admits just four operators, so the default case is the division.
        switch (m.captured(2).at(0).toLatin1()) {
            case '+':
                return a + b;
            case '-':
                return a - b;
            case 'x':
                return a * b;
            default:
                // The zero test comes first because a % b with b = 0 is undefined. A division with
                // a remainder has no result either: -6 : -3 gives 2, while 7 : -3 gives nothing.
                if (b == 0 || a % b != 0) {
                    return std::nullopt;
                }
                return a / b;
        }
    }
    if (const auto m = potenza.match(testo); m.hasMatch()) {
        // Starting from 1 makes the exponent 0 give 1 without a special case: (-7) to the 0 is 1,
        // and (-3) squared is 1 * -3 * -3 = 9.
        long long v = 1;
        for (int i = 0; i < m.captured(2).toInt(); ++i) {
            v *= m.captured(1).toLongLong();
        }
        return v;
    }
    return std::nullopt;
}
// The question as the panel writes it.
std::optional<long long> Calcola(const DomandaRelativi& d) {
    // A power keeps its exponent outside the text, so the markup is put back before parsing:
    // "(-3)" and "2" become "(-3)<sup>2</sup>". An exponent "0" is not empty and still counts as a
    // power.
    return Calcola(d.esponente.isEmpty() ? d.testo
                                         : d.testo + QStringLiteral("<sup>") + d.esponente +
                                               QStringLiteral("</sup>"));
}

// Over many seeded questions of each letter: the text gives the expected result,
// the second number is negative, and every value of the ranges turns up.
TEST(NumeriRelativi, LeDomandeDiOgniOperazione) {
    SorgenteMescolata sorgente(44);
    std::set<int> tutti;
    for (int i = -10; i <= 9; ++i) {
        tutti.insert(i);
    }
    const std::set<int> negativi = {-10, -9, -8, -7, -6, -5, -4, -3, -2, -1};
    struct Caso {
        const char* lettera;
        std::set<int> x;
    };
    std::set<int> senzaZero = tutti;
    senzaZero.erase(0);
    // What x means depends on the letter. For S, D and M it is the first operand, for Q the
    // quotient, from which the dividend is made, and for P the exponent; y is the second number,
    // or the base of the power.
    const Caso casi[] = {{"S", senzaZero},
                         {"D", senzaZero},
                         {"M", senzaZero},
                         {"Q", {-5, -4, -3, -2, -1, 1, 2}},
                         {"P", {0, 1, 2}}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.lettera);
        std::set<int> visteX, visteY;
        std::set<std::pair<int, int>> potenze;
        for (int prova = 0; prova < 3000; ++prova) {
            const DomandaRelativi d =
                CreaProblemi_NumRelativiSomme(sorgente, QString::fromLatin1(caso.lettera));
            visteX.insert(d.x);
            visteY.insert(d.y);
            const std::optional<long long> valore = Calcola(d);
            // Has to stop the test here, since the next line dereferences the optional.
            ASSERT_TRUE(valore) << d.testo.toStdString();
            ASSERT_EQ(d.atteso, QString::number(*valore)) << d.testo.toStdString();
            // The bound of 100 is what rules out -10 squared, the one power of these ranges that
            // reaches it; -9 squared is 81.
            if (QLatin1String(caso.lettera) == QLatin1String("P")) {
                EXPECT_LT(std::abs(*valore), 100) << d.testo.toStdString();
                potenze.insert({d.y, d.x});
            }
        }
        // Comparing whole sets checks two things at once: no value outside the range was drawn,
        // and none inside it was missed in 3000 draws.
        EXPECT_EQ(visteX, caso.x);
        EXPECT_EQ(visteY, negativi);
        if (QLatin1String(caso.lettera) == QLatin1String("P")) {
            // Every base with the exponents 0 and 1, every base but -10 squared.
            EXPECT_EQ(potenze.size(), 29u);
            // The pairs hold the base first, then the exponent. Ten bases by three exponents make
            // 30, less this one pair.
            EXPECT_FALSE(potenze.contains({-10, 2}));
        }
    }
}

// The exact writing, from scripted draws; a first operand 0 is drawn again with its
// partner, and no draw reseeds.
TEST(NumeriRelativi, IlTestoDellaDomanda) {
    struct Caso {
        const char* lettera;
        std::vector<float> copione;
        const char* testo;
        const char* atteso;
        const char* esponente = "";
    };
    // The scripts follow the order of the draws. Q takes the quotient and then the divisor, so -5
    // and -10 are written as 50 : -10. P takes the exponent before the base, and its last row
    // draws 2 with -10, which is refused, so both are drawn again as 1 and -10. A letter that
    // names no operation draws nothing and expects "0".
    const Caso casi[] = {
        {"S", {Valore(7, -10, 9), Valore(-3, -10, -1)}, "(7)   +   (-3)", "4"},
        {"D",
         {Valore(0, -10, 9), Valore(-5, -10, -1), Valore(-2, -10, 9), Valore(-10, -10, -1)},
         "(-2)   -   (-10)",
         "8"},
        {"M", {Valore(9, -10, 9), Valore(-10, -10, -1)}, "(9)   x   (-10)", "-90"},
        {"Q", {Valore(2, -5, 2), Valore(-3, -10, -1)}, "(-6)   :   (-3)", "2"},
        {"Q", {Valore(-5, -5, 2), Valore(-10, -10, -1)}, "(50)   :   (-10)", "-5"},
        // A power: the base, and its exponent apart, to be raised.
        {"P", {Valore(2, 0, 2), Valore(-3, -10, -1)}, "(-3)", "9", "2"},
        {"P", {Valore(0, 0, 2), Valore(-7, -10, -1)}, "(-7)", "1", "0"},
        {"P",
         {Valore(2, 0, 2), Valore(-10, -10, -1), Valore(1, 0, 2), Valore(-10, -10, -1)},
         "(-10)",
         "-10",
         "1"},
        {"X", {}, "", "0"},
        {"", {}, "", "0"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo);
        SorgenteCopione copione(caso.copione);
        const DomandaRelativi d =
            CreaProblemi_NumRelativiSomme(copione, QString::fromLatin1(caso.lettera));
        EXPECT_EQ(d.testo, QString::fromLatin1(caso.testo));
        EXPECT_EQ(d.esponente, QString::fromLatin1(caso.esponente));
        EXPECT_EQ(d.atteso, QString::fromLatin1(caso.atteso));
        // The count proves that the script was used to its end and not beyond, so a refused pair
        // costs exactly two more draws: the D row takes four.
        EXPECT_EQ(copione.Estratti(), caso.copione.size());
        EXPECT_EQ(copione.Rimescolamenti(), 0);
    }
}

// Values are compared, whatever their writing; a text that is no number is wrong,
// even where the result is 0.
TEST(NumeriRelativi, LaRispostaSiConfrontaPerValore) {
    struct Caso {
        const char* atteso;
        const char* risposta;
        bool giusta;
    };
    // clang-format off
    const Caso casi[] = {
        {"4", "4", true},      {"4", "+4", true},    {"4", "4.0", true},     {"4", "4,0", true},
        {"4", "  4 ", true},   {"4", "04", true},    {"4", "5", false},      {"4", "-4", false},
        {"4", "4abc", false},  {"4", "4 4", false},  {"-90", "-90", true},   {"-90", "- 90", false},
        {"0", "0", true},      {"0", "-0", true},    {"0", "0,0", true},     {"0", "abc", false},
        {"0", "1,2,3", false}, {"0", "4abc", false}, {"-5", "-5,000", true},
        // Exactly: no binary value in between, no exponent.
        {"1", "1,0000000000000001", false}, {"1", "0,99999999999999999", false},
        {"1000", "1e3", false},             {"-7", "-7,00000000000000000000", true},
        // What shows nothing around the number does not count.
        {"-7", "-7\u00a0", true}, {"-7", "\u200b-7\u200f", true}, {"-7", "-\u200b7", false},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        DomandaRelativi d;
        d.atteso = QString::fromLatin1(caso.atteso);
        // The answers are decoded as UTF-8 because some hold no-break or zero-width characters,
        // which Latin-1 decoding would split into other characters.
        const Esito esito = VerificaNumeriRelativi(d, QString::fromUtf8(caso.risposta));
        EXPECT_EQ(esito.tipo, caso.giusta ? Esito::Tipo::Giusta : Esito::Tipo::Sbagliata)
            << caso.atteso << " <- \"" << caso.risposta << '"';
        // The verdict carries the expected text whether the answer was right or wrong.
        EXPECT_EQ(esito.atteso, d.atteso);
    }
}

TEST(NumeriRelativi, UnaRispostaVuotaManca) {
    DomandaRelativi d;
    // The expected result is 0 on purpose: an empty text converted to a number gives 0, so an
    // answer not recognised as missing could pass for a right one.
    d.atteso = QStringLiteral("0");
    // The last text shows nothing on screen, a no-break space and a zero-width space, and must
    // count as empty too.
    for (const char* vuota : {"", "   ", "\u00a0\u200b"}) {
        const Esito esito = VerificaNumeriRelativi(d, QString::fromUtf8(vuota));
        EXPECT_EQ(esito.tipo, Esito::Tipo::Mancante) << '"' << vuota << '"';
        EXPECT_EQ(esito.messaggio, "Inserire una risposta e poi premere conferma");
        EXPECT_EQ(esito.titolo, "Manca la risposta");
        EXPECT_EQ(esito.icona, IconaMessaggio::Informazione);
    }
}

// Puts the real panel on the test bench. The factory builds a panel for this one exercise and
// returns null for the other types, so the bench has no other real panel.
struct PannelloNumeriRelativiTest : ConSorgenteFissa {
    PannelloNumeriRelativiTest()
        : banco([](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::NumeriRelativi ? new PannelloNumeriRelativi(genitore)
                                                           : nullptr;
          }) {}
    PannelloNumeriRelativi& Pannello() {
        return banco.Vero<PannelloNumeriRelativi>(TipoEsercizio::NumeriRelativi);
    }
    // The operation is chosen before the opening, because opening already poses a question. The
    // letter itself is the enumerator's value; an empty string stands for the value-initialised
    // operation.
    void Apri(const char* operazione) {
        banco.Vero<PannelloNumeriRelativi>(TipoEsercizio::NumeriRelativi)
            .ScegliOperazione(operazione[0]
                                  ? static_cast<OperazioneRelativi::Operazione>(operazione[0])
                                  : OperazioneRelativi::Operazione{});
        banco.Apri(TipoEsercizio::NumeriRelativi);
    }
    QLineEdit* Campo() { return Pannello().CampoRisposta(); }
    QString Domanda() { return Pannello().EtichettaDomanda()->text(); }
    // The result worked out from the question shown.
    long long Atteso() { return Calcola(Domanda()).value_or(1000); }
    // Enter goes to the field itself, so the answer takes the keyboard's path and not that of the
    // Conferma button.
    void Scrivi(const QString& testo) {
        Campo()->setText(testo);
        QTest::keyClick(Campo(), Qt::Key_Return);
    }

    BancoCiclo banco;
};

TEST_F(PannelloNumeriRelativiTest, InvioConfermaUnaVolta) {
    for (const char* operazione : {"S", "D", "M", "Q", "P"}) {
        SCOPED_TRACE(operazione);
        // One bench serves all five operations, so this counter is put back by hand.
        // RisposteEsatte is not, and is still expected to be 1 in each round: opening the exercise
        // starts it again.
        banco.stato.EserciziFatti = 0;
        Apri(operazione);
        const long long atteso = Atteso();
        ASSERT_NE(atteso, 1000) << Domanda().toStdString();
        // Another writing of the same value: "+4,0" for 4.
        Scrivi(QStringLiteral(" ") + (atteso >= 0 ? "+" : "") + QString::number(atteso) +
               QStringLiteral(",0"));
        // A second Enter on the answered question must change nothing; the counters below still
        // expect 1.
        QTest::keyClick(Campo(), Qt::Key_Return);
        EXPECT_EQ(banco.stato.EserciziFatti, 1);
        EXPECT_EQ(banco.stato.RisposteEsatte, 1);
        EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
        EXPECT_FALSE(Visibile(Pannello().Conferma()));
        EXPECT_EQ(banco.finestra.esercizio, "Numeri relativi  ");
        // "Prossima domanda" empties the field for a new question of the same operation.
        Pannello().Prossima()->click();
        EXPECT_EQ(Campo()->text(), "");
        EXPECT_TRUE(Calcola(Domanda()));
        EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
    }
}

TEST_F(PannelloNumeriRelativiTest, UnTestoCheNonENumeroESbagliato) {
    Apri("S");
    // Set after the opening and above 0, so that the fall back to 0 can be seen.
    banco.stato.RisposteConsecutive = 4;
    Scrivi(QStringLiteral("abc"));
    EXPECT_EQ(banco.stato.RisposteErrate, 1);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 0);
    // The question stays on screen after a wrong answer, so its result can still be worked out
    // from the label.
    EXPECT_EQ(Pannello().RisultatoSbagliato()->text(), "SBAGLIATO: " + QString::number(Atteso()));
    EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
    // The field stays open; Enter no longer confirms.
    EXPECT_FALSE(Campo()->isReadOnly());
    QTest::keyClick(Campo(), Qt::Key_Return);
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
}

TEST_F(PannelloNumeriRelativiTest, UnaRispostaVuotaNonContaMaRiportaIlCursoreNelCampo) {
    // Keyboard focus needs a shown and active window; without these two lines the last check would
    // have no focused widget to look at.
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    Apri("M");
    const QString domanda = Domanda();
    // Focus starts on the button, so finding it in the field at the end proves that the panel
    // moved it there.
    Pannello().Conferma()->setFocus();
    Campo()->setText(QStringLiteral("  "));
    Pannello().Conferma()->click();
    // Stops the test when no message came, since front() on an empty list is undefined.
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    const auto& box = banco.dialoghi.messaggi.front();
    EXPECT_EQ(box.testo, "Inserire una risposta e poi premere conferma");
    EXPECT_EQ(box.titolo, "Manca la risposta");
    EXPECT_EQ(box.icona, IconaMessaggio::Informazione);
    // The attempt adds to the exercises done, yet to neither the right nor the wrong answers.
    EXPECT_EQ(banco.stato.EserciziFatti, 1);
    EXPECT_EQ(banco.stato.RisposteEsatte + banco.stato.RisposteErrate, 0);
    EXPECT_TRUE(Visibile(Pannello().Conferma()));
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_EQ(banco.finestra.esercizio, "");
    EXPECT_EQ(Domanda(), domanda);
    EXPECT_EQ(QApplication::focusWidget(), Campo());
}

// A screen reader names the question by what it is: a power by its reading, as it is
// announced, not by its plain text "(-4)2"; any other operation by its text.
TEST_F(PannelloNumeriRelativiTest, LaPotenzaSiChiamaComeSiLegge) {
    PannelloNumeriRelativi& pannello = Pannello();
    // The accessor gives a const label; the cast serves to pass it to NomeAccessibile, and the
    // test changes nothing through it.
    auto* domanda = const_cast<QLabel*>(pannello.EtichettaDomanda());
    // PoniDomanda takes the base and exponent from the given data, so the question is known
    // without scripting any draw.
    ASSERT_TRUE(pannello.PoniDomanda({TipoEsercizio::NumeriRelativi, OperazioneRelativi::Potenze,
                                      QJsonObject{{"base", -4}, {"esponente", 2}}}));
    // The pause keeps the base's sign under the power: (−4)², not −4².
    EXPECT_EQ(NomeAccessibile(domanda), "meno 4, al quadrato");
    EXPECT_EQ(pannello.LetturaDomanda(), "meno 4, al quadrato");
    ASSERT_TRUE(pannello.PoniDomanda({TipoEsercizio::NumeriRelativi, OperazioneRelativi::Potenze,
                                      QJsonObject{{"base", -2}, {"esponente", 0}}}));
    EXPECT_EQ(NomeAccessibile(domanda), "meno 2, elevato alla 0");
    // Going back to a sum checks that the reading of the last power does not stay behind as the
    // label's name.
    Apri("S");
    EXPECT_EQ(NomeAccessibile(domanda), Domanda());
}

// Every question of every operation, its result typed into the field and the wrong
// verdict that names it show whole.
TEST_F(PannelloNumeriRelativiTest, ITestiPiuLarghiSiVedonoInteri) {
    const QLabel* domanda = Pannello().EtichettaDomanda();
    QLabel* sbagliato = Pannello().RisultatoSbagliato();
    for (const char* operazione : {"S", "D", "M", "Q", "P"}) {
        Apri(operazione);
        for (int i = 0; i < 500; ++i) {
            // Asks the cycle for the next question directly, with no answer in between, to go
            // through many texts quickly.
            banco.ciclo->ProssimaDomanda(TipoEsercizio::NumeriRelativi);
            const QString atteso = QString::number(Atteso());
            // A label narrower than its size hint would cut its text.
            ASSERT_GE(domanda->width(), domanda->sizeHint().width())
                << domanda->text().toStdString();
            sbagliato->setText("SBAGLIATO: " + atteso);
            ASSERT_GE(sbagliato->width(), sbagliato->sizeHint().width()) << atteso.toStdString();
            // The size hint of a QLineEdit does not follow its text, so the width is measured from
            // the font, with 12 pixels to spare.
            ASSERT_GE(Campo()->width(), Campo()->fontMetrics().horizontalAdvance(atteso) + 12)
                << atteso.toStdString();
        }
    }
}

}  // namespace

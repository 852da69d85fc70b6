#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "exercises/InsiemiNumerici.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/SoluzioneInsiemiNumerici.h"
#include "layout/Colori.h"
#include "support/Accessibile.h"
#include "support/AmbienteProva.h"
#include "support/BancoCiclo.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"
#include "toolkit/Scritto.h"

// gtest looks this up through the namespace of the argument, which for QString is the global one,
// so it has to stay outside the unnamed namespace below. With it a failed comparison prints the
// text in quotes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The two tags a question can carry for a set, S where the number belongs to it and No where it
// does not. In every array of three the order is N, Z, Q.
const QString S = QStringLiteral("S");
const QString No;

// The type is scripted as a draw from 1 to 5, although questions only come out with types 1 to 4:
// a drawn 5 is thrown away and the type is drawn again.
float Tipo(int t) {
    return Valore(t, 1, 5);
}

// One scripted question: valori are the draws in the order the code must ask for them, and the
// other fields what must come out. estratti is the number of draws used up, so a script that is
// not read exactly as far as expected fails even when the question itself looks right.
struct CasoCopione {
    const char* nome;
    std::vector<float> valori;
    int tipo;
    int numeratore, denominatore;
    const char* testo;
    std::array<QString, 3> attesi;
    std::size_t estratti;
};

TEST(InsiemiNumerici, LaDomandaSegueIlCopione) {
    const CasoCopione casi[] = {
        {"zero naturale", {Tipo(1), Valore(0, 0, 199)}, 1, 0, 1, " 0", {S, S, S}, 2},
        {"zero intero", {Tipo(2), Valore(0, -100, 99)}, 2, 0, 1, " 0", {S, S, S}, 2},
        {"il tipo 5 si ripesca",
         {Tipo(5), Tipo(5), Tipo(1), Valore(199, 0, 199)},
         1,
         199,
         1,
         " 199",
         {S, S, S},
         4},
        {"negativo", {Tipo(2), Valore(-42, -100, 99)}, 2, -42, 1, "-42", {No, S, S}, 2},
        {"estremo negativo", {Tipo(2), Valore(-100, -100, 99)}, 2, -100, 1, "-100", {No, S, S}, 2},
        {"positivo intero", {Tipo(2), Valore(99, -100, 99)}, 2, 99, 1, " 99", {S, S, S}, 2},
        {"frazione non ridotta",
         {Tipo(3), Valore(6, -30, 29), Valore(4, 1, 30)},
         3,
         6,
         4,
         " 6\n___\n 4",
         {No, No, S},
         3},
        {"frazione negativa",
         {Tipo(4), Valore(-29, -30, 29), Valore(30, 1, 30)},
         4,
         -29,
         30,
         " 29\n_ ___\n 30",
         {No, No, S},
         3},
        // Zero, a whole quotient, a denominator 1 and a negative whole quotient are
        // all drawn again, numerator and denominator together.
        {"frazioni intere ripescate",
         {Tipo(3), Valore(0, -30, 29), Valore(7, 1, 30), Valore(6, -30, 29), Valore(3, 1, 30),
          Valore(5, -30, 29), Valore(1, 1, 30), Valore(-30, -30, 29), Valore(15, 1, 30),
          Valore(-30, -30, 29), Valore(7, 1, 30)},
         3,
         -30,
         7,
         " 30\n_ ___\n 7",
         {No, No, S},
         11},
    };
    for (const CasoCopione& caso : casi) {
        SorgenteCopione copione(caso.valori);
        const DomandaInsiemi domanda = CreaProblemiInsiemiAppartenenza(copione);
        EXPECT_EQ(domanda.tipo, caso.tipo) << caso.nome;
        EXPECT_EQ(domanda.numeratore, caso.numeratore) << caso.nome;
        EXPECT_EQ(domanda.denominatore, caso.denominatore) << caso.nome;
        EXPECT_EQ(domanda.testo, QString::fromUtf8(caso.testo)) << caso.nome;
        EXPECT_EQ(domanda.attesi, caso.attesi) << caso.nome;
        EXPECT_EQ(copione.Estratti(), caso.estratti) << caso.nome;
        EXPECT_EQ(copione.Rimescolamenti(), 0) << caso.nome;
    }
}

// The number read back from the text of its box: one line for a whole number, or
// numerator, bar and denominator.
struct NumeroLetto {
    int numeratore = 0;
    int denominatore = 1;
    bool letto = false;
};

// Goes back from the text to the numbers without using the code that wrote it, so the two can be
// compared. With any unexpected layout letto stays false, and the caller has to check it before it
// trusts the numbers.
NumeroLetto Leggi(const QString& testo) {
    const QStringList righe = testo.split(QLatin1Char('\n'));
    NumeroLetto numero;
    auto intero = [](const QString& riga, int& valore) {
        // The sign position: a blank before every number that is not negative.
        if (!riga.startsWith(QLatin1Char(' ')) && !riga.startsWith(QLatin1Char('-'))) {
            return false;
        }
        bool ok = false;
        valore = riga.trimmed().toInt(&ok);
        // The sign must stand in the first position and agree with the value: "-0" is refused, and
        // so is a minus after a blank. Reading riga[0] is possible because an empty row has
        // already been turned away by the check on the first character.
        return ok && (riga[0] == QLatin1Char('-')) == (valore < 0);
    };
    if (righe.size() == 1) {
        numero.letto = intero(righe[0], numero.numeratore);
    } else if (righe.size() == 3 && (righe[1] == "___" || righe[1] == "_ ___")) {
        // In a fraction the numerator is written without its sign, so both numbers must be
        // positive here. For " 29", "_ ___", " 30" the rows give 29 and 30, and the bar with the
        // extra mark then turns the numerator into -29.
        numero.letto = intero(righe[0], numero.numeratore) && numero.numeratore > 0 &&
                       intero(righe[2], numero.denominatore) && numero.denominatore > 0;
        if (righe[1] == "_ ___") {
            numero.numeratore = -numero.numeratore;
        }
    }
    return numero;
}

// Over many questions: the four types equally likely, 0 asked both ways, every
// fraction not whole, and every tag the truth about the number its box shows.
class InsiemiNumericiSorteggi : public ConSorgenteFissa {};

TEST_F(InsiemiNumericiSorteggi, TipiEquiprobabiliEEtichetteVere) {
    constexpr int domande = 40000;
    std::map<int, int> perTipo;
    int zeriNaturali = 0;
    int zeriInteri = 0;
    int negativi = 0;
    int minimoA = 0, massimoA = 0, massimoB = 0;
    for (int i = 0; i < domande; ++i) {
        const DomandaInsiemi d = CreaProblemiInsiemiAppartenenza(sorgente);
        ++perTipo[d.tipo];
        const NumeroLetto letto = Leggi(d.testo);
        ASSERT_TRUE(letto.letto) << d.testo.toStdString();
        ASSERT_EQ(letto.numeratore, d.numeratore) << d.testo.toStdString();
        ASSERT_EQ(letto.denominatore, d.denominatore) << d.testo.toStdString();

        const bool intero = d.numeratore % d.denominatore == 0;
        const bool naturale = intero && d.numeratore >= 0;
        ASSERT_EQ(d.attesi[0] == S, naturale) << d.testo.toStdString();
        ASSERT_EQ(d.attesi[1] == S, intero) << d.testo.toStdString();
        ASSERT_EQ(d.attesi[2], S);
        for (const QString& tag : d.attesi) {
            ASSERT_TRUE(tag.isEmpty() || tag == S);
        }

        switch (d.tipo) {
            case 1:
                ASSERT_GE(d.numeratore, 0);
                ASSERT_LE(d.numeratore, 199);
                zeriNaturali += d.numeratore == 0;
                break;
            case 2:
                ASSERT_GE(d.numeratore, -100);
                ASSERT_LE(d.numeratore, 99);
                zeriInteri += d.numeratore == 0;
                negativi += d.numeratore < 0;
                break;
            default:
                ASSERT_FALSE(intero) << d.testo.toStdString();
                ASSERT_GE(d.denominatore, 2);
                minimoA = std::min(minimoA, d.numeratore);
                massimoA = std::max(massimoA, d.numeratore);
                massimoB = std::max(massimoB, d.denominatore);
                break;
        }
    }
    ASSERT_EQ(perTipo.size(), 4u);
    for (const auto& [tipo, volte] : perTipo) {
        // A quarter each: 10000 expected, a standard deviation of about 87.
        EXPECT_NEAR(volte, domande / 4, 450) << "tipo " << tipo;
    }
    EXPECT_GT(zeriNaturali, 0);
    EXPECT_GT(zeriInteri, 0);
    // Half of the whole numbers of type 2 are negative.
    EXPECT_NEAR(negativi, perTipo[2] / 2, 300);
    EXPECT_EQ(minimoA, -30);
    EXPECT_EQ(massimoA, 29);
    EXPECT_EQ(massimoB, 30);
}

TEST(InsiemiNumerici, IlTestoDelNumeroPassaPerLaLocale) {
    // Zero counts as not negative and takes the blank. Leggi relies on this first position being
    // filled in every number.
    EXPECT_EQ(TestoConSegno(57), " 57");
    EXPECT_EQ(TestoConSegno(0), " 0");
    EXPECT_EQ(TestoConSegno(-42), "-42");
    // Never grouped, whatever the locale would do with a longer number.
    EXPECT_EQ(TestoConSegno(1234), " 1234");
}

// Fills in only the number and its tags. The type and the text keep their defaults, because the
// cases below expect a verdict that depends on nothing else.
DomandaInsiemi Domanda(int numeratore, int denominatore, std::array<QString, 3> attesi) {
    DomandaInsiemi d;
    d.numeratore = numeratore;
    d.denominatore = denominatore;
    d.attesi = std::move(attesi);
    return d;
}

TEST(InsiemiNumerici, LaVerificaContaLeSpunteSbagliateEIncorniciaIGiusti) {
    struct Caso {
        const char* nome;
        DomandaInsiemi domanda;
        std::array<bool, 3> spunte;
        bool giusta;
        int errori;
        std::array<bool, 3> cornici;
    };
    const Caso casi[] = {
        {"zero, tutti", Domanda(0, 1, {S, S, S}), {true, true, true}, true, 0, {}},
        {"zero senza N",
         Domanda(0, 1, {S, S, S}),
         {false, true, true},
         false,
         1,
         {true, true, true}},
        {"-42, Z e Q", Domanda(-42, 1, {No, S, S}), {false, true, true}, true, 0, {}},
        {"-42 anche N",
         Domanda(-42, 1, {No, S, S}),
         {true, true, true},
         false,
         1,
         {false, true, true}},
        {"6/4 solo Q", Domanda(6, 4, {No, No, S}), {false, false, true}, true, 0, {}},
        {"6/4 anche Z",
         Domanda(6, 4, {No, No, S}),
         {false, true, true},
         false,
         1,
         {false, false, true}},
        {"tutto rovesciato",
         Domanda(-3, 1, {No, S, S}),
         {true, false, false},
         false,
         3,
         {false, true, true}},
    };
    for (const Caso& caso : casi) {
        const EsitoInsiemi esito = VerificaInsiemi(caso.domanda, caso.spunte);
        EXPECT_EQ(esito.esito.Giusta(), caso.giusta) << caso.nome;
        EXPECT_NE(esito.esito.tipo, Esito::Tipo::Mancante) << caso.nome;
        EXPECT_EQ(esito.errori, caso.errori) << caso.nome;
        EXPECT_EQ(esito.cornici, caso.cornici) << caso.nome;
    }
    // Every number shown belongs to Q: no tick is no answer, with its message, never
    // a wrong one.
    const EsitoInsiemi nessuna = VerificaInsiemi(Domanda(6, 4, {No, No, S}), {false, false, false});
    EXPECT_EQ(nessuna.esito.tipo, Esito::Tipo::Mancante);
    EXPECT_EQ(nessuna.esito.titolo, "Manca la risposta");
    EXPECT_EQ(nessuna.esito.messaggio, "Spuntare almeno un insieme e poi premere conferma");
    EXPECT_EQ(nessuna.cornici, (std::array<bool, NumeroInsiemi>{}));
}

// A clock that stands still and lets the test look at the window while it waits.
class OrologioCheGuarda : public OrologioFinto {
  public:
    // The base class goes first so that the wait is already recorded in attese when the callback
    // runs. The callback is optional, as calling an empty std::function would throw. It runs
    // inside the click that confirms the answer, so it may capture the locals of the test by
    // reference.
    void Aspetta(float centesimi) override {
        OrologioFinto::Aspetta(centesimi);
        if (durante) {
            durante();
        }
    }
    std::function<void()> durante;
};

// The panel in the real answer cycle, with -42 as its first question.
struct InsiemiNumericiPannello : ::testing::Test {
    InsiemiNumericiPannello()
        : banco(copione, [](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
              return tipo == TipoEsercizio::InsiemiNumerici ? new PannelloInsiemiNumerici(genitore)
                                                            : nullptr;
          }) {
        banco.Apri(TipoEsercizio::InsiemiNumerici);
    }
    PannelloInsiemiNumerici& Pannello() {
        return banco.Vero<PannelloInsiemiNumerici>(TipoEsercizio::InsiemiNumerici);
    }
    QCheckBox* Casella(int i) { return Pannello().Caselle()[static_cast<std::size_t>(i)]; }
    QWidget* Cornice(int i) { return Pannello().Cornici()[static_cast<std::size_t>(i)]; }
    QPushButton* Conferma() { return Pannello().Conferma(); }
    QString Numero() { return Pannello().EtichettaNumero()->text(); }
    void Spunta(std::array<bool, 3> spunte) {
        for (int i = 0; i < 3; ++i) {
            Casella(i)->setChecked(spunte[static_cast<std::size_t>(i)]);
        }
    }
    void SpuntaGiuste() {
        for (int i = 0; i < 3; ++i) {
            Casella(i)->setChecked(Pannello().Domanda().attesi[static_cast<std::size_t>(i)] == S);
        }
    }
    std::array<bool, 3> Spunte() {
        return {Casella(0)->isChecked(), Casella(1)->isChecked(), Casella(2)->isChecked()};
    }
    std::array<bool, 3> CorniciVisibili() {
        return {Visibile(Cornice(0)), Visibile(Cornice(1)), Visibile(Cornice(2))};
    }

    OrologioCheGuarda orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    SorgenteCopione copione{{Tipo(2), Valore(-42, -100, 99)}};
    BancoCiclo banco;
};

TEST_F(InsiemiNumericiPannello, LaDomandaSiScriveNelPannello) {
    EXPECT_EQ(Numero(), "-42");
    EXPECT_EQ(Spunte(), (std::array<bool, 3>{}));
    EXPECT_EQ(CorniciVisibili(), (std::array<bool, 3>{}));
    EXPECT_TRUE(Visibile(Conferma()));
    EXPECT_TRUE(Conferma()->isEnabled());
    EXPECT_FALSE(Visibile(Pannello().Prossima()));
    EXPECT_EQ(Casella(1)->text(), "Insieme Z  (numeri relativi)");
}

// The widest numbers the draw can give fit their box, line by line and all three
// lines together.
TEST_F(InsiemiNumericiPannello, OgniNumeroSiVedeIntero) {
    QLabel* numero = Pannello().EtichettaNumero();
    const QFontMetrics metrica(numero->font());
    for (const QString& testo : {TestoConSegno(-100), TestoConSegno(199),
                                 TestoConSegno(30) + "\n_ ___\n" + TestoConSegno(29),
                                 TestoConSegno(29) + "\n___\n" + TestoConSegno(30)}) {
        numero->setText(testo);
        const QRect spazio = numero->contentsRect();
        EXPECT_LE(metrica.boundingRect(spazio, int(numero->alignment()) | Qt::TextWordWrap, testo)
                      .height(),
                  spazio.height())
            << testo.toStdString();
        for (const QString& riga : testo.split('\n')) {
            EXPECT_LE(metrica.horizontalAdvance(riga), spazio.width()) << riga.toStdString();
        }
    }
}

// A wrong answer: the right sets framed beside the verdict, the count of wrong
// answers shown only after the wait, then the next question by itself.
TEST_F(InsiemiNumericiPannello, SbagliataIncorniciaAspettaEPassaOltre) {
    banco.stato.RisposteConsecutive = 4;
    Spunta({true, true, true});
    bool guardato = false;
    orologio.durante = [&] {
        guardato = true;
        EXPECT_TRUE(Visibile(Pannello().RisultatoSbagliato()));
        EXPECT_EQ(Pannello().RisultatoSbagliato()->text(), "SBAGLIATO");
        EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
        EXPECT_EQ(CorniciVisibili(), (std::array<bool, 3>{false, true, true}));
        EXPECT_TRUE(Visibile(Conferma()));
        EXPECT_FALSE(Conferma()->isEnabled());
        EXPECT_EQ(Pannello().PunteggioErrate()->text(), "Risposte errate: 0");
    };
    Conferma()->click();

    EXPECT_TRUE(guardato);
    EXPECT_EQ(orologio.attese, std::vector<float>{250});
    EXPECT_EQ(banco.stato.RisposteErrate, 1);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 0);
    EXPECT_EQ(Pannello().PunteggioErrate()->text(), "Risposte errate: 1");
    EXPECT_EQ(banco.finestra.esercizio, "Appartenenza agli insiemi");
    // The next question is open already: no verdict, no frame, no tick.
    EXPECT_NE(Numero(), "-42");
    EXPECT_EQ(Numero(), Pannello().Domanda().testo);
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    EXPECT_EQ(CorniciVisibili(), (std::array<bool, 3>{}));
    EXPECT_EQ(Spunte(), (std::array<bool, 3>{}));
    EXPECT_TRUE(Conferma()->isEnabled());
    EXPECT_FALSE(Visibile(Pannello().Prossima()));
}

TEST_F(InsiemiNumericiPannello, GiustaContaPrimaDelVerdettoEPassaOltre) {
    SpuntaGiuste();
    bool guardato = false;
    orologio.durante = [&] {
        guardato = true;
        EXPECT_TRUE(Visibile(Pannello().RisultatoGiusto()));
        EXPECT_EQ(Pannello().PunteggioEsatte()->text(), "Risposte esatte: 1");
        EXPECT_EQ(CorniciVisibili(), (std::array<bool, 3>{}));
        EXPECT_FALSE(Conferma()->isEnabled());
    };
    Conferma()->click();

    EXPECT_TRUE(guardato);
    EXPECT_EQ(orologio.attese, std::vector<float>{150});
    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_EQ(banco.stato.RisposteConsecutive, 1);
    EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));
    EXPECT_TRUE(Conferma()->isEnabled());
    EXPECT_FALSE(Visibile(Pannello().Prossima()));
}

// The tenth right answer: the award covers the next question, which "CONTINUA"
// brings back with the keyboard on its first box.
TEST_F(InsiemiNumericiPannello, LaCoppaCopreLaDomandaSuccessiva) {
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(banco.area.get()));
    for (int i = 0; i < 10; ++i) {
        SpuntaGiuste();
        Conferma()->click();
    }
    EXPECT_TRUE(Visibile(banco.premio));
    EXPECT_EQ(banco.premio->Congratulazioni()->text(),
              "Hai fatto 10 esercizi sull'appartenenza agli insiemi senza commettere errori.");
    EXPECT_EQ(banco.stato.ElencoCoppe, QStringList{"Appartenenza agli insiemi"});
    EXPECT_TRUE(Conferma()->isEnabled());
    EXPECT_FALSE(Visibile(Pannello().RisultatoGiusto()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Visibile(banco.premio));
    EXPECT_EQ(QApplication::focusWidget(), Casella(0));
}

// With the keyboard alone: space ticks, Tab moves on, Enter confirms from any box,
// and the next question starts on its first box. Enter with nothing ticked gives the
// missing-answer message and judges nothing.
TEST_F(InsiemiNumericiPannello, SiRispondeConLaSolaTastiera) {
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(banco.area.get()));
    Pannello().FuocoSullaRisposta();
    ASSERT_EQ(QApplication::focusWidget(), Casella(0));
    QTest::keyClick(Casella(0), Qt::Key_Return);
    ASSERT_EQ(banco.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(banco.dialoghi.messaggi[0].titolo, "Manca la risposta");
    EXPECT_EQ(banco.stato.RisposteEsatte + banco.stato.RisposteErrate, 0);
    EXPECT_FALSE(Visibile(Pannello().RisultatoSbagliato()));
    // -42: Z and Q, confirmed from the box of Z.
    QTest::keyClick(Casella(0), Qt::Key_Tab);
    QTest::keyClick(Casella(1), Qt::Key_Space);
    QTest::keyClick(Casella(1), Qt::Key_Tab);
    QTest::keyClick(Casella(2), Qt::Key_Space);
    QTest::keyClick(Casella(2), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), Casella(1));
    QTest::keyClick(Casella(1), Qt::Key_Enter);

    EXPECT_EQ(banco.stato.RisposteEsatte, 1);
    EXPECT_EQ(QApplication::focusWidget(), Casella(0));
}

// The wait as the main window does it: the verdict and the frames are on screen
// before it starts, and what the pupil clicks or types meanwhile reaches nothing.
class FinestraCheAspetta : public FinestraFinta {
  public:
    // The window is only borrowed and must outlive this object.
    explicit FinestraCheAspetta(QWidget* finestra) : finestra_(finestra) {}
    void Aspetta(float centesimi) override { AspettaSenzaInput(finestra_, centesimi); }

  private:
    QWidget* finestra_;
};

struct InsiemiNumericiAttesa : ::testing::Test {
    InsiemiNumericiAttesa() : area(std::make_unique<QWidget>()), finestra(area.get()) {
        auto* pila = new QStackedWidget(area.get());
        pila->resize(700, 450);
        premio = new PannelloPremio(pila);
        pila->addWidget(premio);
        for (const DescrittoreTipo* descrittore : ElencoTipi()) {
            const TipoEsercizio tipo = descrittore->Tipo();
            PannelloEsercizio*& posto = pannelli[static_cast<std::size_t>(Indice(tipo))];
            if (tipo == TipoEsercizio::InsiemiNumerici) {
                insiemi = new PannelloInsiemiNumerici(pila);
                posto = insiemi;
            } else {
                posto = new PannelloProva(tipo, pila);
            }
            pila->addWidget(posto);
        }
        auto* colonna = new ColonnaCoppe(area.get());
        ciclo = std::make_unique<CicloRisposte>(stato, dialoghi, copione, finestra, *pila, pannelli,
                                                *premio, *colonna);
        area->resize(700, 450);
        area->show();
        QApplication::setActiveWindow(area.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(area.get()));
        ciclo->Esercizio(TipoEsercizio::InsiemiNumerici);
        QCoreApplication::processEvents();
    }
    QCheckBox* Casella(int i) { return insiemi->Caselle()[static_cast<std::size_t>(i)]; }
    QPushButton* Conferma() { return insiemi->Conferma(); }

    OrologioCheGuarda orologio;
    SostituzioneOrologio sostituzioneOrologio{orologio};
    SorgenteCopione copione{{Tipo(2), Valore(-42, -100, 99)}};
    StatoPartita stato;
    DialoghiRegistrati dialoghi;
    std::unique_ptr<QWidget> area;
    FinestraCheAspetta finestra;
    std::array<PannelloEsercizio*, NumeroTipi> pannelli{};
    PannelloInsiemiNumerici* insiemi = nullptr;
    PannelloPremio* premio = nullptr;
    std::unique_ptr<CicloRisposte> ciclo;
};

// How many pixels of the region of the control, as the screen shows it, have
// about that colour.
int PixelDelColore(const QImage& schermo, const QWidget* controllo, QRgb colore) {
    // Positions are turned into window coordinates, because the image starts at the corner of the
    // window, and then into pixels of the image: with a ratio of 2, a control whose left edge is
    // at 10 is read from column 20.
    const QRect zona(controllo->mapTo(controllo->window(), QPoint(0, 0)), controllo->size());
    const qreal scala = schermo.devicePixelRatio();
    int trovati = 0;
    for (int y = int(zona.top() * scala); y <= int(zona.bottom() * scala); ++y) {
        for (int x = int(zona.left() * scala); x <= int(zona.right() * scala); ++x) {
            const QColor c = schermo.pixelColor(x, y);
            const QColor atteso = QColor::fromRgb(colore);
            // Each channel may be off by up to 39, which leaves room for smoothed edges; one
            // channel beyond that rules the pixel out.
            if (std::abs(c.red() - atteso.red()) < 40 &&
                std::abs(c.green() - atteso.green()) < 40 &&
                std::abs(c.blue() - atteso.blue()) < 40) {
                ++trovati;
            }
        }
    }
    return trovati;
}

TEST_F(InsiemiNumericiAttesa, VerdettoECorniciSonoASchermoPrimaDellAttesa) {
    Casella(0)->setChecked(true);
    QImage schermo;
    orologio.durante = [&] { schermo = area->screen()->grabWindow(area->winId()).toImage(); };
    Conferma()->click();
    ASSERT_FALSE(schermo.isNull());
    EXPECT_GT(PixelDelColore(schermo, insiemi->RisultatoSbagliato(), RossoSbagliato), 200);
    EXPECT_GT(PixelDelColore(schermo, insiemi->Cornici()[1], VerdeGiusto), 200);
    EXPECT_EQ(PixelDelColore(schermo, insiemi->Cornici()[0], VerdeGiusto), 0);
}

TEST_F(InsiemiNumericiAttesa, LInputDuranteLAttesaVieneScartato) {
    int menuAperto = 0;
    auto* menu = new QAction(area.get());
    menu->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E));
    area->addAction(menu);
    QObject::connect(menu, &QAction::triggered, [&] { ++menuAperto; });

    // What the pupil does while the verdict shows reaches the queue during the wait
    // and is handed out at the first chance: a second click on "Conferma", a click
    // and a space bar on the boxes, the access key of a menu.
    orologio.durante = [&] {
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                QTest::mouseClick(Conferma(), Qt::LeftButton);
                QTest::mouseClick(Casella(0), Qt::LeftButton);
                QTest::keyClick(Casella(1), Qt::Key_Space);
                QTest::keyClick(area->windowHandle(), Qt::Key_E, Qt::AltModifier);
            },
            Qt::QueuedConnection);
    };
    Casella(0)->setChecked(true);
    QTest::mouseClick(Conferma(), Qt::LeftButton);
    orologio.durante = nullptr;
    // Back in the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(stato.EserciziFatti, 1);
    EXPECT_EQ(stato.RisposteErrate, 1);
    EXPECT_FALSE(Casella(0)->isChecked());
    EXPECT_FALSE(Casella(1)->isChecked());
    EXPECT_FALSE(Casella(2)->isChecked());
    EXPECT_EQ(menuAperto, 0);
    EXPECT_TRUE(Conferma()->isEnabled());
    EXPECT_FALSE(Visibile(insiemi->RisultatoSbagliato()));

    // Once the wait is over the same input counts again.
    QTest::mouseClick(Casella(0), Qt::LeftButton);
    EXPECT_TRUE(Casella(0)->isChecked());
    QTest::keyClick(area->windowHandle(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(menuAperto, 1);
}

// "Come si fa?" pressed while the wrong verdict waits (a click, or Alt+C) does nothing
// during the wait, and is served once it is over: the steps of the number just judged,
// not of the one now on screen. The button then says which number it explains; once
// the next number is judged it explains that one.
TEST_F(InsiemiNumericiAttesa, ComeSiFaPremutoDuranteLAttesaArrivaDopo) {
    for (const bool tastiera : {false, true}) {
        SCOPED_TRACE(tastiera ? "Alt+C" : "clic");
        dialoghi.soluzioni.clear();
        const DomandaInsiemi prima = insiemi->Domanda();
        std::size_t durante = 99;
        orologio.durante = [&] {
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    ASSERT_TRUE(Visibile(insiemi->ComeSiFa()));
                    // As the system hands them: to the window.
                    if (tastiera) {
                        QTest::keyClick(area->windowHandle(), Qt::Key_C, Qt::AltModifier);
                    } else {
                        QTest::mouseClick(area->windowHandle(), Qt::LeftButton, {},
                                          insiemi->ComeSiFa()->mapTo(
                                              area.get(), insiemi->ComeSiFa()->rect().center()));
                    }
                    durante = dialoghi.soluzioni.size();
                },
                Qt::QueuedConnection);
        };
        // Nothing ticked is no answer: tick against the tags.
        Casella(0)->setChecked(prima.attesi[0] != QLatin1String("S"));
        Casella(2)->setChecked(true);
        QTest::mouseClick(Conferma(), Qt::LeftButton);
        orologio.durante = nullptr;
        EXPECT_EQ(durante, 0u);
        ASSERT_NE(insiemi->Domanda().testo, prima.testo);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialoghi.soluzioni.size(), 1u);
        EXPECT_EQ(dialoghi.soluzioni[0].titolo, SoluzioneInsiemi(prima).titolo);
        const QString numero = Scritto::Frazione(prima.numeratore, prima.denominatore).testo;
        EXPECT_EQ(dialoghi.soluzioni[0].titolo, "A quali insiemi appartiene " + numero + "?");
        EXPECT_EQ(insiemi->ComeSiFa()->toolTip(), "Spiega il numero di prima, " + numero + ".");
        EXPECT_EQ(DescrizioneAccessibile(insiemi->ComeSiFa()),
                  "Spiega il numero di prima, " + LetturaInsiemi(prima) + ".");

        // A press after the wait is served at once, still of the number judged; the
        // next verdict hands the button over to the next number.
        insiemi->ComeSiFa()->click();
        ASSERT_EQ(dialoghi.soluzioni.size(), 2u);
        EXPECT_EQ(dialoghi.soluzioni[1].titolo, SoluzioneInsiemi(prima).titolo);
    }
}

// Under a screen reader the verdict, with the sets the number belongs to, is told as it
// shows, so that it is heard while the wait runs; the next question only after the wait.
TEST_F(InsiemiNumericiPannello, IlVerdettoSiSenteDuranteLAttesaPoiLaDomandaDopo) {
    banco.area->show();
    RegistroAccessibile registro;
    // Drops whatever has been announced up to now, so the list holds only what the answer brings
    // about.
    registro.Svuota();
    QStringList durante;
    orologio.durante = [&] { durante = registro.Annunci(); };
    Spunta({true, false, false});  // -42 is in Z and Q
    Conferma()->click();
    // The message names the sets of the number and not those ticked: N was chosen, Z and Q are
    // read out. The copy made during the wait must hold this entry alone, and the final list adds
    // the next question after it, with no repeats.
    EXPECT_EQ(durante, QStringList{"SBAGLIATO | Il numero appartiene a Z e a Q."});
    EXPECT_EQ(registro.Annunci(), (QStringList{"SBAGLIATO | Il numero appartiene a Z e a Q.",
                                               Pannello().LetturaDomanda()}));
}

}  // namespace

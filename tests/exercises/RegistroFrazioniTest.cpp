/*
 * Checks that a question about numbers survives being reduced to a small JSON record and rebuilt,
 * for fractions, number sets, divisibility and unit conversions. The path runs from a drawn
 * question to its record, back to an equal question, then through the type's services, which word
 * it, answer it and grade it, and finally into the real panel, where it is answered and posed
 * again. Hand-written records pin the exact wording, and lists of broken ones pin the reason given
 * for refusing them. The helpers in the middle turn a panel into a list of strings and type
 * answers into it, so two moments of the same panel can be compared. Fixed seeds keep the draws
 * repeatable.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <ostream>
#include <set>
#include <utility>

#include "DomandeRifiutate.h"
#include "exercises/CriteriDivisibilita.h"
#include "exercises/Equivalenze.h"
#include "exercises/EserciziFrazioni.h"
#include "exercises/InsiemiNumerici.h"
#include "shell/ElencoTipi.h"
#include "support/BancoCiclo.h"
#include "support/PannelliDeiNumeri.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// Text that does not parse gives an empty object here, not an error, so a slip in a hand-written
// record shows up later, when the record is validated.
QJsonObject Oggetto(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Compact JSON on one line, so that a failure names the exact numbers that caused it and they can
// be pasted into a new case.
std::string InTesto(const QJsonObject& numeri) {
    return QJsonDocument(numeri).toJson(QJsonDocument::Compact).toStdString();
}

// Every question a registry draws, its numbers read back, is the question drawn: the
// same texts, the same expected answer, field by field.
template <typename R>
void SiRicostruisconoUguali(unsigned seme) {
    for (const int sottotipo : R::Sottotipi) {
        // The seed shifts with the subtype, so subtypes do not replay one sequence, and a failure
        // comes back identical on the next run.
        SorgenteMescolata casuale(seme + static_cast<unsigned>(sottotipo));
        for (int i = 0; i < 2000; ++i) {
            const typename R::Domanda estratta = R::Estrai(sottotipo, casuale);
            const DomandaRegistrata registrata = RegistroDi<R>::Registra(sottotipo, estratta);
            QString motivo;
            // Leggi hands back an optional and writes into motivo why it refused, which the
            // assertion below prints beside the numbers.
            const auto riletta = RegistroDi<R>::Leggi(registrata, &motivo);
            ASSERT_TRUE(riletta.has_value())
                << InTesto(registrata.numeri) << " " << motivo.toStdString();
            // The comparison uses the question's own equality, so a field the record fails to
            // carry is caught only if that operator looks at it. A failed ASSERT leaves this
            // helper alone: the test that called it goes on with the next registry.
            ASSERT_TRUE(*riletta == estratta) << InTesto(registrata.numeri);
        }
    }
}

// Each registry gets its own base seed. A new kind of numeric question joins the check with one
// more line here, provided its registry offers Sottotipi, Estrai, Registra and Leggi.
TEST(RegistriDeiNumeri, OgniDomandaEstrattaSiRicostruisceUgualeDaiSuoiNumeri) {
    SiRicostruisconoUguali<RegistroFrazioni>(11);
    SiRicostruisconoUguali<RegistroInsiemiNumerici>(12);
    SiRicostruisconoUguali<RegistroCriteriDivisibilita>(13);
    SiRicostruisconoUguali<RegistroEquivalenze>(14);
}

// The kinds whose generator keeps a count for the run: drawn from outside a run, every
// question they can ask comes, and the run's own count is left alone.
TEST(RegistriDeiNumeri, LEstrazioneDaOgniDomandaSenzaToccareLaPartita) {
    // Set to a known value before drawing, so that the check after the loop can tell whether
    // Estrai moved it.
    ContaTipoFrazione = 1;
    SorgenteMescolata casuale(21);
    // Each type with each kind of fraction first: proper, improper, apparent.
    std::set<std::pair<int, int>> frazioni;
    // There are 21 pairs to meet, so 3000 draws give about 140 chances to each if they come
    // evenly. With the seed fixed, the outcome does not vary between runs.
    for (int i = 0; i < 3000; ++i) {
        const DomandaFrazioni d = RegistroFrazioni::Estrai(0, casuale);
        // The first operand's place depends on how many there are: index 4 minus their number.
        // Type 1 has one operand and starts at 3, types 4 and 5 have three and start at 1, the
        // others have two and start at 2.
        const Frazione& prima = d.operandi[d.tipo == 1 ? 3 : d.tipo >= 4 && d.tipo <= 5 ? 1 : 2];
        // Whole multiples are tested first because they also exceed their denominator: 6/3 leaves
        // no remainder and gives 2, 5/3 gives 1, 2/3 gives 0. With the tests swapped, 6/3 would
        // count as improper.
        const int specie = prima.Numeratore % prima.Denominatore == 0 ? 2
                           : prima.Numeratore > prima.Denominatore    ? 1
                                                                      : 0;
        frazioni.emplace(d.tipo, specie);
    }
    // Seven types by three kinds of first fraction. The set drops repeats, so a pair that is not
    // drawn leaves the size short of 21.
    EXPECT_EQ(frazioni.size(), 7U * 3U);
    EXPECT_EQ(ContaTipoFrazione, 1);

    for (const int misura : RegistroEquivalenze::Sottotipi) {
        // Counts the ordered pairs of units that the rules allow, worked out here independently of
        // the generator. Of the 49 pairs from -3 to 3, 7 have equal ends, which leaves 42 where no
        // other rule applies.
        int ammesse = 0;
        for (int partenza = -3; partenza <= 3; ++partenza) {
            for (int arrivo = -3; arrivo <= 3; ++arrivo) {
                const int salto = std::abs(partenza - arrivo);
                // The condition adds 1 or 0. Litres lose the pairs touching 3, leaving 6 x 5 = 30.
                // Square metres lose the two pairs that are 6 steps apart, leaving 40. Cubic
                // metres keep jumps of 1, 2 and 3, which is (6 + 5 + 4) x 2 = 30.
                ammesse += salto > 0 &&
                           !(misura == Misura::Litro && (partenza == 3 || arrivo == 3)) &&
                           !(misura == Misura::MetroQuadrato && salto > 5) &&
                           !(misura == Misura::MetroCubo && salto > 3);
            }
        }
        std::set<std::pair<int, int>> coppie;
        for (int i = 0; i < 3000; ++i) {
            const DomandaConversione d = RegistroEquivalenze::Estrai(misura, casuale);
            coppie.emplace(d.potenzaPartenza, d.potenzaArrivo);
        }
        // A failure prints the measure, since the same check runs for each subtype.
        EXPECT_EQ(static_cast<int>(coppie.size()), ammesse) << misura;
    }
}

// A record and what it shows: the question on screen and on paper, its reading, the
// right answer on screen and on paper, and the answer as the pupil gives it.
struct CasoScritto {
    TipoEsercizio tipo;
    int sottotipo;
    // The record's inner numbers as JSON. The same text also labels failures, so each case can be
    // told from its neighbours.
    const char* numeri;
    // Screen text as the panel shows it, with the plain hyphen as minus and raised digits as
    // characters. A set-theory fraction spans three lines, its sign in front of the bar.
    const char* schermo;
    // Paper text, where minus is U+2212 and powers are written with sup tags, so the same question
    // differs from its screen form in bytes.
    const char* carta;
    const char* lettura;
    const char* rispostaSchermo;
    const char* rispostaCarta;
    // Typed fields first, ticks second. A fraction is answered in three fields, sign, numerator
    // and denominator; the other kinds use one field or a row of ticks.
    RispostaAlunno giusta;
};

TEST(RegistriDeiNumeri, UnRecordSiScriveComeLoMostraIlPannelloEComeSuCarta) {
    using enum TipoEsercizio;
    // The empty tick list shared by the cases that are answered by typing.
    const QList<bool> no;
    // Two rows traced. Type 5 takes its minus from the type, not from segni: 1/2 - (3/2 + 4/2) =
    // -6/2, reduced to -3/1 on screen and -3 on paper. In conversions the quantity is cifre times
    // ten to esponente: 11 and -2 give 0,11 kg, and the four steps from 3 to -1 make 1100 dg. A
    // step is worth 100 for squares and 1000 for cubes, so 0,025 cubic metres become 0,000025
    // cubic decametres. Divisibility ticks stand for 2, 3, 4, 5, 9, 10, 11, 25 in that order.
    const CasoScritto casi[] = {
        {Frazioni,
         0,
         R"({"tipo":5,"numeratori":[1,3,4],"denominatori":[2,2,2],"segni":[1,1,1]})",
         "+1/2 - (+3/2 + 4/2)",
         "+1/2 \u2212 (+3/2 + 4/2)",
         "più 1 mezzo meno, tra parentesi, più 3 mezzi più 4 mezzi",
         "-3/1",
         "\u22123",
         {{"-", "3", "1"}, no}},
        // A zero result: either sign is right, and a book writes no sign.
        {Frazioni,
         0,
         R"({"tipo":4,"numeratori":[1,3,4],"denominatori":[2,2,2],"segni":[1,1,-1]})",
         "(+1/2 + 3/2 - 4/2)",
         "(+1/2 + 3/2 \u2212 4/2)",
         "più 1 mezzo più 3 mezzi meno 4 mezzi",
         "+0/1",
         "0",
         {{"+", "0", "1"}, no}},
        {Frazioni,
         0,
         R"({"tipo":1,"numeratori":[2],"denominatori":[3],"segni":[-1],"esponente":3})",
         "(-2/3)\u00b3",
         "(\u22122/3)<sup>3</sup>",
         "meno 2 terzi, al cubo",
         "-8/27",
         "\u22128/27",
         {{"-", "8", "27"}, no}},
        {Frazioni,
         0,
         R"({"tipo":3,"numeratori":[1,5],"denominatori":[2,3],"segni":[1,1],"esponente":0})",
         "(+1/2 + 5/3)\u2070",
         "(+1/2 + 5/3)<sup>0</sup>",
         "più 1 mezzo più 5 terzi, tutto elevato alla 0",
         "+1/1",
         "+1",
         {{"+", "1", "1"}, no}},
        // The bound of a sum is on its signed numerator: -63/16 is kept, +63/16 is not.
        {Frazioni,
         0,
         R"({"tipo":2,"numeratori":[6,15],"denominatori":[2,16],"segni":[-1,-1]})",
         "(-6/2 - 15/16)",
         "(\u22126/2 \u2212 15/16)",
         "meno 6 mezzi meno 15 fratto 16",
         "-63/16",
         "\u221263/16",
         {{"-", "63", "16"}, no}},
        {Frazioni,
         0,
         R"({"tipo":6,"numeratori":[2,9],"denominatori":[3,4],"segni":[1,-1]})",
         "(+2/3) x (-9/4)",
         "(+2/3) \u00b7 (\u22129/4)",
         "più 2 terzi per meno 9 quarti",
         "-3/2",
         "\u22123/2",
         {{"-", "3", "2"}, no}},
        {Frazioni,
         0,
         R"({"tipo":7,"numeratori":[3,6],"denominatori":[2,3],"segni":[1,-1]})",
         "(+3/2) : (-6/3)",
         "(+3/2) : (\u22126/3)",
         "più 3 mezzi diviso meno 6 terzi",
         "-3/4",
         "\u22123/4",
         {{"-", "3", "4"}, no}},

        {InsiemiNumerici,
         0,
         R"({"tipo":2,"numero":-42})",
         "-42",
         "\u221242",
         "meno 42",
         "Z, Q",
         "Z, Q",
         {{}, {false, true, true}}},
        {InsiemiNumerici,
         0,
         R"({"tipo":1,"numero":0})",
         " 0",
         "0",
         "0",
         "N, Z, Q",
         "N, Z, Q",
         {{}, {true, true, true}}},
        {InsiemiNumerici,
         0,
         R"({"tipo":4,"numeratore":-6,"denominatore":4})",
         " 6\n_ ___\n 4",
         "\u22126/4",
         "meno 6 quarti",
         "Q",
         "Q",
         {{}, {false, false, true}}},

        {CriteriDivisibilita,
         0,
         R"({"fattore":99,"numero":1980})",
         "1.980",
         "1.980",
         "1980",
         "2, 3, 4, 5, 9, 10, 11",
         "2, 3, 4, 5, 9, 10, 11",
         {{}, {true, true, true, true, true, true, true, false}}},
        {CriteriDivisibilita,
         0,
         R"({"fattore":1,"numero":1000})",
         "1.000",
         "1.000",
         "1000",
         "2, 4, 5, 10, 25",
         "2, 4, 5, 10, 25",
         {{}, {true, false, true, true, false, true, false, true}}},

        {Equivalenze,
         Misura::Metro,
         R"({"partenza":3,"arrivo":0,"cifre":5,"esponente":0})",
         "    5 km =  _ _ _ _ _ _ _ _  m",
         "5 km = … m",
         "5 chilometri in metri",
         "5000 m",
         "5000 m",
         {{"5000"}, no}},
        {Equivalenze,
         Misura::Grammo,
         R"({"partenza":3,"arrivo":-1,"cifre":11,"esponente":-2})",
         "    0,11 kg =  _ _ _ _ _ _ _ _  dg",
         "0,11 kg = … dg",
         "0,11 chilogrammi in decigrammi",
         "1100 dg",
         "1100 dg",
         {{"1100"}, no}},
        {Equivalenze,
         Misura::MetroQuadrato,
         R"({"partenza":-1,"arrivo":-2,"cifre":3,"esponente":0})",
         "    3 dm\u00b2 =  _ _ _ _ _ _ _ _  cm\u00b2",
         "3 dm<sup>2</sup> = … cm<sup>2</sup>",
         "3 decimetri quadrati in centimetri quadrati",
         "300 cm\u00b2",
         "300 cm<sup>2</sup>",
         {{"300"}, no}},
        {Equivalenze,
         Misura::MetroCubo,
         R"({"partenza":0,"arrivo":1,"cifre":25,"esponente":-3})",
         "    0,025 m\u00b3 =  _ _ _ _ _ _ _ _  dam\u00b3",
         "0,025 m<sup>3</sup> = … dam<sup>3</sup>",
         "0,025 metri cubi in decametri cubi",
         "0,000025 dam\u00b3",
         "0,000025 dam<sup>3</sup>",
         {{"0,000025"}, no}},
    };
    for (const CasoScritto& caso : casi) {
        const ServiziTipo& servizi = *DescrittoreDel(caso.tipo).servizi;
        const DomandaRegistrata domanda{caso.tipo, caso.sottotipo, Oggetto(caso.numeri)};
        SCOPED_TRACE(caso.numeri);
        // Validation comes first and with ASSERT, because the calls below are meant for a valid
        // record. A refusal ends the whole test, and the remaining cases do not run.
        ASSERT_EQ(servizi.convalida(domanda), QString());
        EXPECT_EQ(servizi.domanda(domanda),
                  (TestoMatematico{QString::fromUtf8(caso.schermo), QString::fromUtf8(caso.carta),
                                   QString::fromUtf8(caso.lettura)}));
        // Only the two written forms of the answer are compared; the case table holds no spoken
        // form for it.
        const TestoMatematico risposta = servizi.risposta(domanda);
        EXPECT_EQ(risposta.schermo, QString::fromUtf8(caso.rispostaSchermo));
        EXPECT_EQ(risposta.carta, QString::fromUtf8(caso.rispostaCarta));
        // The two checks close the circle: the services must produce this very answer, and must
        // also grade it as right. For a zero result the first one fixes the sign as plus.
        EXPECT_EQ(servizi.rispostaGiusta(domanda), caso.giusta);
        EXPECT_TRUE(servizi.verifica(domanda, caso.giusta).Giusta());
    }
}

// Everything the panel shows: each named control shown, with its place, text, tick,
// state and colour, and what a screen reader says of the panel. The score and "Come si
// fa?" belong to the run, not to the question.
std::vector<QString> Vista(const PannelloEsercizio& pannello) {
    // The spoken description goes in first, so two views differ even when only the text for a
    // screen reader has changed.
    std::vector<QString> vista{pannello.accessibleDescription()};
    // The search goes down through nested widgets and follows the object tree, so two views of an
    // unchanged panel list the controls in the same order and can be compared entry by entry.
    for (const QWidget* controllo : pannello.findChildren<QWidget*>()) {
        const QString nome = controllo->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("lblPunteggio")) ||
            nome.startsWith(QLatin1String("cmdComeSiFa"))) {
            continue;
        }
        // Visibility is asked relative to the panel, which works even when the window itself is
        // not on screen. A hidden control leaves just its name, so old text or an old position
        // behind it does not make two views differ.
        if (!controllo->isVisibleTo(&pannello)) {
            vista.push_back(nome + QStringLiteral(" nascosto"));
            continue;
        }
        QString testo;
        bool spuntato = false;
        // A control that is none of these three keeps an empty text but still reports its place,
        // state and colour. Check boxes come under the button case, which is where the tick is
        // read.
        if (const auto* etichetta = qobject_cast<const QLabel*>(controllo)) {
            testo = etichetta->text();
        } else if (const auto* campo = qobject_cast<const QLineEdit*>(controllo)) {
            testo = campo->text();
        } else if (const auto* pulsante = qobject_cast<const QAbstractButton*>(controllo)) {
            testo = pulsante->text();
            spuntato = pulsante->isChecked();
        }
        const QRect posto = controllo->geometry();
        // Each arg call fills the lowest-numbered marker still present, so the calls must stay in
        // the order of the markers.
        vista.push_back(QStringLiteral("%1 %2,%3 %4x%5 «%6» %7 %8 %9")
                            .arg(nome)
                            .arg(posto.x())
                            .arg(posto.y())
                            .arg(posto.width())
                            .arg(posto.height())
                            .arg(testo)
                            .arg(spuntato)
                            .arg(controllo->isEnabled())
                            .arg(controllo->palette().color(QPalette::WindowText).name()));
    }
    return vista;
}

// The answer given as the pupil gives it: the fields typed and the boxes ticked in the
// panel's tab order.
void Rispondi(PannelloEsercizio& pannello, const RispostaAlunno& risposta) {
    // Fields and ticks are counted apart because the answer keeps them in two lists, while the tab
    // order may mix them.
    qsizetype campo = 0;
    qsizetype spunta = 0;
    // The focus chain is a ring through the whole window. The walk starts after the panel and ends
    // on coming back to it, and widgets outside the panel are passed over on the way.
    for (QWidget* c = pannello.nextInFocusChain(); c != &pannello; c = c->nextInFocusChain()) {
        if (!pannello.isAncestorOf(c) || !c->isVisibleTo(&pannello)) {
            continue;
        }
        // A read-only field shows something and takes no answer, so it must not use up an entry.
        // It then fails the check box test too and is left untouched.
        if (auto* testo = qobject_cast<QLineEdit*>(c); testo && !testo->isReadOnly()) {
            // Reading past the end of the list gives an empty text instead of failing, so a panel
            // with too many fields is reported by the counts below.
            testo->setText(risposta.campi.value(campo++));
        } else if (auto* casella = qobject_cast<QCheckBox*>(c)) {
            casella->setChecked(risposta.spunte.value(spunta++));
        }
    }
    // Both counts must match exactly: an answer with an entry left over, or a panel with one input
    // too many, means that the services and the panel disagree on the shape of the answer.
    EXPECT_EQ(campo, risposta.campi.size());
    EXPECT_EQ(spunta, risposta.spunte.size());
}

// The right answer of the services, given in the panel, is right there. A question
// posed again after a wrong verdict shows as it showed when it was drawn, and so does
// its wrong verdict, where the panel waits with it for "Prossima domanda".
TEST(RegistriDeiNumeri, LaRispostaGiustaSiDaNelPannelloELaDomandaPostaSiVedeComeEstratta) {
    // Declared before the object that receives it, so it is destroyed after it and stays valid for
    // as long as the replacement lasts.
    OrologioFinto orologio;
    const SostituzioneOrologio sostituzioneOrologio(orologio);
    SorgenteMescolata casuale(5);
    BancoCiclo banco(PannelloDeiNumeri);
    using enum TipoEsercizio;
    for (const TipoEsercizio tipo : {Frazioni, InsiemiNumerici, CriteriDivisibilita, Equivalenze}) {
        const ServiziTipo& servizi = *DescrittoreDel(tipo).servizi;
        PannelloEsercizio& pannello = *banco.pannelli[static_cast<std::size_t>(Indice(tipo))];
        // Gives a wrong answer through the cycle, as a pupil would, and returns what is then
        // visible. The count must be exactly 1 at every call, so no earlier mistake may still be
        // counted. The window's notice is added last, so comparing two results covers it along
        // with the panel.
        auto sbagliaEGuarda = [&](const RispostaAlunno& sbagliata) {
            Rispondi(pannello, sbagliata);
            banco.ciclo->Conferma(tipo);
            EXPECT_EQ(banco.stato.RisposteErrate, 1);
            banco.NuovoEsercizio();
            std::vector<QString> vista = Vista(pannello);
            vista.push_back(banco.finestra.avviso);
            return vista;
        };
        // Before its first opening a panel has no question to hand out; the loop below relies on
        // one being there after Apri.
        EXPECT_FALSE(pannello.DomandaInCorso().has_value());
        for (const int sottotipo : servizi.sottotipi) {
            pannello.ScegliSottotipo(sottotipo);
            banco.Apri(tipo);
            for (int i = 0; i < 20; ++i) {
                // A copy is kept, because the panel is answered and moved on before the same
                // question is posed again.
                const std::optional<DomandaRegistrata> domanda = pannello.DomandaInCorso();
                ASSERT_TRUE(domanda.has_value());
                SCOPED_TRACE(InTesto(domanda->numeri));
                // Taken before anything is typed. This is the reference for the view after
                // PoniDomanda.
                const std::vector<QString> estratta = Vista(pannello);

                const RispostaAlunno giusta = servizi.rispostaGiusta(*domanda);
                Rispondi(pannello, giusta);
                // The panel is asked for its verdict directly, without Conferma, and the same
                // question is then answered wrongly through the cycle.
                EXPECT_TRUE(pannello.Verifica().Giusta());
                // One more digit, or the first box the other way.
                RispostaAlunno sbagliata = giusta;
                // An answer without fields is made of ticks. With fields, the last one grows: 5000
                // becomes 50001, and -8/27 becomes -8/271.
                if (sbagliata.campi.isEmpty()) {
                    sbagliata.spunte[0] = !sbagliata.spunte[0];
                } else {
                    sbagliata.campi.back() += QLatin1Char('1');
                }
                const std::vector<QString> verdetto = sbagliaEGuarda(sbagliata);
                // Read while the wrong verdict is still showing, since posing the question again
                // replaces what the panel displays.
                const bool attende = pannello.Prossima()->isVisibleTo(&pannello);

                ASSERT_TRUE(pannello.PoniDomanda(*domanda));
                // Equality here means that typed text, ticks, colours and disabled controls left
                // by the wrong verdict have gone, and that nothing has moved.
                EXPECT_EQ(Vista(pannello), estratta);
                // Repeating the mistake must reproduce the first verdict entirely, notice
                // included. It is compared only where the panel was waiting after the first one.
                if (attende) {
                    EXPECT_EQ(sbagliaEGuarda(sbagliata), verdetto);
                }
                // Moves on to another question, so the next round starts from a newly shown one.
                banco.ciclo->ProssimaDomanda(tipo);
            }
        }
    }
}

// Opens the outer record and stops just before the inner numbers. Adjacent literals are joined by
// the compiler, so each case adds the inner object plus one extra closing brace for the outer one.
#define FRAZIONI R"({"formato":1,"tipo":"frazioni","sottotipo":0,"numeri":)"
// Each case pairs a record with wording from its refusal. Fractions must follow the cycle proper,
// improper, apparent, starting anywhere: 6/2 then 15/16 is accepted above because apparent is
// followed by proper, while 1/2 then 1/3 is two proper ones in a row. The value 1e300 is valid
// JSON that no int can hold, so it has to be refused as out of range. For type 3 an exponent of 1
// is refused, though 0 is accepted in the written cases.
INSTANTIATE_TEST_SUITE_P(
    Frazioni, DomandeRifiutate,
    testing::Values(
        RecordRotto{FRAZIONI R"({"tipo":8,"numeratori":[1],"denominatori":[2],"segni":[1]}})",
                    "«tipo» vale 8"},
        RecordRotto{FRAZIONI
                    R"({"tipo":2,"numeratori":[1,3,4],"denominatori":[2,2],"segni":[1,1]}})",
                    "«numeratori» ha 3 numeri"},
        RecordRotto{FRAZIONI R"({"tipo":2,"numeratori":[1,5],"denominatori":[0,3],"segni":[1,1]}})",
                    "«denominatori» ha un numero fuori"},
        RecordRotto{FRAZIONI
                    R"({"tipo":2,"numeratori":[1e300,5],"denominatori":[2,3],"segni":[1,1]}})",
                    "«numeratori» ha un numero fuori"},
        RecordRotto{FRAZIONI R"({"tipo":2,"numeratori":[1,5],"denominatori":[2,3],"segni":[0,1]}})",
                    "un segno vale 0"},
        RecordRotto{FRAZIONI R"({"tipo":2,"numeratori":[2,5],"denominatori":[4,3],"segni":[1,1]}})",
                    "la frazione 2/4 non è propria o impropria ai minimi termini né apparente"},
        // An apparent fraction is 2, 3 or 4 times its denominator over it.
        RecordRotto{FRAZIONI
                    R"({"tipo":2,"numeratori":[5,10],"denominatori":[3,2],"segni":[1,1]}})",
                    "la frazione 10/2 non è propria"},
        RecordRotto{FRAZIONI R"({"tipo":2,"numeratori":[5,3],"denominatori":[3,3],"segni":[1,1]}})",
                    "la frazione 3/3 non è propria"},
        RecordRotto{FRAZIONI R"({"tipo":2,"numeratori":[5,3],"denominatori":[2,1],"segni":[1,1]}})",
                    "«denominatori» ha un numero fuori"},
        RecordRotto{FRAZIONI R"({"tipo":2,"numeratori":[1,1],"denominatori":[2,3],"segni":[1,1]}})",
                    "non si seguono come propria, impropria, apparente"},
        RecordRotto{FRAZIONI
                    R"({"tipo":4,"numeratori":[4,5,1],"denominatori":[2,3,2],"segni":[1,1,1]}})",
                    "non si seguono"},
        RecordRotto{FRAZIONI
                    R"({"tipo":1,"numeratori":[10],"denominatori":[3],"segni":[1],"esponente":2}})",
                    "la base della potenza ha un termine oltre 9"},
        RecordRotto{
            FRAZIONI
            R"({"tipo":3,"numeratori":[1,5],"denominatori":[2,3],"segni":[1,1],"esponente":1}})",
            "l'esponente 1"},
        RecordRotto{FRAZIONI R"({"tipo":3,"numeratori":[1,5],"denominatori":[2,3],"segni":[1,1]}})",
                    "«esponente» non è un numero intero"},
        RecordRotto{FRAZIONI
                    R"({"tipo":1,"numeratori":[2],"denominatori":[3],"segni":[1],"esponente":4}})",
                    "«esponente» vale 4"},
        // Drawn again: +63/16 breaks the bound of a sum, 225/256 that of a quotient.
        RecordRotto{FRAZIONI
                    R"({"tipo":2,"numeratori":[6,15],"denominatori":[2,16],"segni":[1,1]}})",
                    "il risultato esce dai limiti delle domande di tipo 2"},
        RecordRotto{FRAZIONI
                    R"({"tipo":7,"numeratori":[15,16],"denominatori":[16,15],"segni":[1,1]}})",
                    "il risultato esce dai limiti delle domande di tipo 7"},
        // A quotient is kept up to a denominator of 99: 3/10 : 10/3 = 9/100 is not.
        RecordRotto{FRAZIONI
                    R"({"tipo":7,"numeratori":[3,10],"denominatori":[10,3],"segni":[1,1]}})",
                    "il risultato esce dai limiti delle domande di tipo 7"},
        RecordRotto{FRAZIONI R"({"tipo":2,"denominatori":[2,3],"segni":[1,1]}})",
                    "«numeratori» non è un elenco"}));
#undef FRAZIONI

#define INSIEMI R"({"formato":1,"tipo":"insiemi-numerici","sottotipo":0,"numeri":)"
// Types 1 and 2 read numero, types 3 and 4 read numeratore and denominatore, so the last case
// fails on the missing numerator. A fraction that is really a whole number is refused, as -6/3 =
// -2 is, but it need not be in lowest terms: -6/4 is accepted above.
INSTANTIATE_TEST_SUITE_P(
    InsiemiNumerici, DomandeRifiutate,
    testing::Values(RecordRotto{INSIEMI R"({"tipo":5,"numero":3}})", "«tipo» vale 5"},
                    RecordRotto{INSIEMI R"({"tipo":1,"numero":-1}})", "«numero» vale -1"},
                    RecordRotto{INSIEMI R"({"tipo":2,"numero":100}})", "«numero» vale 100"},
                    RecordRotto{INSIEMI R"({"tipo":3,"numeratore":7,"denominatore":0}})",
                                "«denominatore» vale 0"},
                    RecordRotto{INSIEMI R"({"tipo":4,"numeratore":0,"denominatore":3}})",
                                "il numeratore della frazione è 0"},
                    RecordRotto{INSIEMI R"({"tipo":3,"numeratore":-6,"denominatore":3}})",
                                "la frazione -6/3 è un numero intero"},
                    RecordRotto{INSIEMI R"({"tipo":3,"numeratore":7,"denominatore":1}})",
                                "la frazione 7/1 è un numero intero"},
                    RecordRotto{INSIEMI R"({"tipo":4,"numero":7}})",
                                "«numeratore» non è un numero intero"}));
#undef INSIEMI

#define CRITERI R"({"formato":1,"tipo":"criteri-divisibilita","sottotipo":0,"numeri":)"
// 1981 is 99 x 20 + 1, so it is no multiple. 22022 and 99099 are both 1001 times their factor, yet
// the refusals differ: the first is within the range of numero and fails on the multiplier, the
// second is already outside the range. With factor 1 the number itself must be divisible by 2, 5
// or 11.
INSTANTIATE_TEST_SUITE_P(
    CriteriDivisibilita, DomandeRifiutate,
    testing::Values(RecordRotto{CRITERI R"({"fattore":7,"numero":14}})",
                                "il fattore 7 non è 1, 20, 22 o 99"},
                    RecordRotto{CRITERI R"({"fattore":99,"numero":1981}})",
                                "1981 non è 99 volte un numero da 1 a 1000"},
                    RecordRotto{CRITERI R"({"fattore":22,"numero":22022}})",
                                "22022 non è 22 volte un numero da 1 a 1000"},
                    RecordRotto{CRITERI R"({"fattore":99,"numero":99099}})", "«numero» vale 99099"},
                    RecordRotto{CRITERI R"({"fattore":1,"numero":7}})",
                                "7 non è divisibile né per 2, né per 5, né per 11"},
                    RecordRotto{CRITERI R"({"fattore":1,"numero":1}})", "1 non è divisibile"},
                    RecordRotto{CRITERI R"({"fattore":1}})", "«numero» non è un numero intero"}));
#undef CRITERI

// The argument is turned into text exactly as written, so it must be a plain digit: a name such as
// Misura::Metro would end up in the JSON as that name.
#define EQUIVALENZE(sottotipo) \
    R"({"formato":1,"tipo":"equivalenze","sottotipo":)" #sottotipo R"(,"numeri":)"
// Distances are differences of exponents: 3 to -3 is 6 steps, over the 5 allowed for squares, and
// 3 to -1 is 4, over the 3 allowed for cubes. Digits ending in 0 are refused because 50 with
// exponent -1 is the same quantity as 5 with exponent 0. An exponent of 4 is reported through the
// quantity it makes, 5 · 10^4, while -4 is refused as a value of its own.
INSTANTIATE_TEST_SUITE_P(
    Equivalenze, DomandeRifiutate,
    testing::Values(
        RecordRotto{EQUIVALENZE(5) R"({"partenza":3,"arrivo":0,"cifre":5,"esponente":0}})",
                    "il sottotipo 5 non esiste"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":2,"arrivo":2,"cifre":5,"esponente":0}})",
                    "le due unità sono la stessa"},
        RecordRotto{EQUIVALENZE(2) R"({"partenza":3,"arrivo":0,"cifre":5,"esponente":0}})",
                    "il kilolitro non si usa"},
        RecordRotto{EQUIVALENZE(3) R"({"partenza":3,"arrivo":-3,"cifre":5,"esponente":0}})",
                    "più di 5 passi"},
        RecordRotto{EQUIVALENZE(4) R"({"partenza":3,"arrivo":-1,"cifre":5,"esponente":0}})",
                    "più di 3 passi"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":4,"arrivo":0,"cifre":5,"esponente":0}})",
                    "«partenza» vale 4"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":3,"arrivo":-1e300,"cifre":5,"esponente":0}})",
                    "«arrivo»"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":3,"arrivo":0,"cifre":0,"esponente":0}})",
                    "«cifre» vale 0"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":3,"arrivo":0,"cifre":100,"esponente":0}})",
                    "«cifre» vale 100"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":3,"arrivo":0,"cifre":50,"esponente":-1}})",
                    "«cifre» finisce con 0"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":3,"arrivo":0,"cifre":5,"esponente":4}})",
                    "la quantità 5 · 10^4"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":3,"arrivo":0,"cifre":11,"esponente":3}})",
                    "la quantità 11 · 10^3"},
        RecordRotto{EQUIVALENZE(0) R"({"partenza":3,"arrivo":0,"cifre":5,"esponente":-4}})",
                    "«esponente» vale -4"}));
#undef EQUIVALENZE

}  // namespace

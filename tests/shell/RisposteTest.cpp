/*
 * Drives the application's main window through its menu entries and checks rules that hold across
 * the kinds of exercise: what Enter does, how an empty answer is met, what the instruction line
 * says, and how a question's fields differ from the answer's. Three of the tests walk a table of
 * entries, triggering each one, fetching the panel by its kind and then acting on the widgets of
 * that panel. The fixture gives each test a window of its own, so score and focus carry over only
 * from one row to the next within a test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloFrazioni.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"
#include "exercises/Tabelline.h"
#include "support/Accessibile.h"
#include "support/FinestraAlunno.h"
#include "toolkit/Orologio.h"

// Must stay outside the unnamed namespace: GoogleTest finds PrintTo by argument-dependent lookup,
// in the namespace of QString itself. Moved below, it would not be found, and a failed comparison
// would no longer show the text between quotes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// Every kind as the pupil opens it, from the menu of the real window.
struct InOgniTipo : ::testing::Test, FinestraAlunno {
    // A widget gets the keyboard focus only while its window is the active one, and the tests
    // below read QApplication::focusWidget().
    InOgniTipo() { QApplication::setActiveWindow(finestra.get()); }
    void Scegli(const char* voce) { VoceDelMenu(QString::fromLatin1(voce))->trigger(); }
    const StatoPartita& Stato() const { return finestra->Stato(); }
    template <typename P>
    P& Pannello(TipoEsercizio tipo) const {
        return finestra->Pannello<P>(tipo);
    }
    QWidget* Fuoco() const { return QApplication::focusWidget(); }
    // The number sets hold their verdict for a moment: the clock of a test does not wait.
    OrologioFinto orologio;
    // Declared after the clock it refers to, so it is built after it and destroyed before it. The
    // window belongs to a base class: it already exists when the clock is replaced, and outlives
    // the replacement.
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

// The kinds with typed answers, and their answer fields in the order they are filled.
struct CampiDelTipo {
    const char* voce;
    TipoEsercizio tipo;
    // A plain function pointer, so the lambdas of the table can capture nothing. The window comes
    // as an argument because the table is built once, while each test has a window, and so fields,
    // of its own.
    std::vector<QLineEdit*> (*campi)(const frmOrbeda& finestra);
};
// Within a row the order of the fields matters: the Enter test expects the focus to go from each
// to the one after it, and the last to confirm. Monomials have no row here; the later tables list
// them by sub-kind.
const std::vector<CampiDelTipo> TipiScritti = {
    {"mnuTabMoltiplicazioni", TipoEsercizio::Tabelline,
     [](const frmOrbeda& f) -> std::vector<QLineEdit*> {
         return {f.Pannello<PannelloTabelline>(TipoEsercizio::Tabelline).CampoRisposta()};
     }},
    {"mnumicm", TipoEsercizio::MinimoComuneMultiplo,
     [](const frmOrbeda& f) -> std::vector<QLineEdit*> {
         return {f.Pannello<PannelloMinimoMassimo>(TipoEsercizio::MinimoComuneMultiplo)
                     .CampoRisposta()};
     }},
    {"mnuMCM", TipoEsercizio::MassimoComunDivisore,
     [](const frmOrbeda& f) -> std::vector<QLineEdit*> {
         return {f.Pannello<PannelloMinimoMassimo>(TipoEsercizio::MassimoComunDivisore)
                     .CampoRisposta()};
     }},
    {"mnuMetro", TipoEsercizio::Equivalenze,
     [](const frmOrbeda& f) -> std::vector<QLineEdit*> {
         return {f.Pannello<PannelloEquivalenze>(TipoEsercizio::Equivalenze).CampoRisposta()};
     }},
    {"mnuNumRelativiSomme", TipoEsercizio::NumeriRelativi,
     [](const frmOrbeda& f) -> std::vector<QLineEdit*> {
         return {f.Pannello<PannelloNumeriRelativi>(TipoEsercizio::NumeriRelativi).CampoRisposta()};
     }},
    {"mnuPotenze", TipoEsercizio::ProprietaPotenze,
     [](const frmOrbeda& f) -> std::vector<QLineEdit*> {
         const auto& potenze = f.Pannello<PannelloPotenze>(TipoEsercizio::ProprietaPotenze);
         // Only the first base and the first exponent belong to the answer; the later ones are
         // part of the question, as the last test of the file checks.
         return {potenze.CampiBase()[0], potenze.CampiEsponente()[0]};
     }},
    {"mnuEsFrac", TipoEsercizio::Frazioni,
     [](const frmOrbeda& f) -> std::vector<QLineEdit*> {
         const auto& frazioni = f.Pannello<PannelloFrazioni>(TipoEsercizio::Frazioni);
         return {frazioni.SegnoRisposta(), frazioni.NumeratoreRisposta(),
                 frazioni.DenominatoreRisposta()};
     }},
};

// One rule for Enter in every kind: in an earlier answer field it moves on to the next
// field and keeps what was typed; in the last it confirms while "Conferma" shows, and
// once the answer is judged it does nothing more.
TEST_F(InOgniTipo, InvioPassaAlCampoSeguenteEDallUltimoConferma) {
    for (const CampiDelTipo& caso : TipiScritti) {
        SCOPED_TRACE(caso.voce);
        Scegli(caso.voce);
        PannelloEsercizio* pannello = finestra->PannelloDelTipo(caso.tipo);
        const std::vector<QLineEdit*> campi = caso.campi(*finestra);
        const int fatti = Stato().EserciziFatti;
        for (std::size_t i = 0; i < campi.size(); ++i) {
            QLineEdit* campo = campi[i];
            const std::string nome = campo->objectName().toStdString();
            campo->setFocus();
            // Stops here if the field cannot take the focus, since the checks on where Enter moves
            // it would then mean nothing.
            ASSERT_EQ(Fuoco(), campo);
            // A three-field answer starts with the sign, which takes "+"; anything else takes "1".
            // So fractions get "+", "1", "1", powers "1", "1" and the tables "1". Whether that is
            // right does not matter: the test only counts that it was judged.
            const QString scritto = QString::fromLatin1(i == 0 && campi.size() == 3 ? "+" : "1");
            QTest::keyClicks(campo, scritto);
            QTest::keyClick(campo, Qt::Key_Return);
            EXPECT_EQ(campo->text(), scritto) << nome;
            if (i + 1 < campi.size()) {
                EXPECT_EQ(Fuoco(), campi[i + 1]) << nome;
                EXPECT_EQ(Stato().EserciziFatti, fatti);
            }
        }
        // Judged, right or wrong.
        EXPECT_EQ(Stato().EserciziFatti, fatti + 1);
        EXPECT_FALSE(Visibile(pannello->Conferma()));
        EXPECT_TRUE(Visibile(pannello->Prossima()));
        QLineEdit* ultimo = campi.back();
        // The focus is put back in the field, wherever the verdict left it, so that this Enter
        // tries the judged field and not a button.
        ultimo->setFocus();
        QTest::keyClick(ultimo, Qt::Key_Return);
        EXPECT_EQ(Stato().EserciziFatti, fatti + 1);
    }
}

// An empty answer is no answer: its message, the question open, no verdict, the score
// as it was. In every kind with typed answers, every monomial sub-kind included.
TEST_F(InOgniTipo, UnaRispostaVuotaNonContaMaiComeSbagliata) {
    struct Caso {
        const char* voce;
        TipoEsercizio tipo;
        const char* titolo;
    };
    // The title names the part found missing. For fractions it is the numerator, although the sign
    // box comes before it, so an empty sign is not what the message is about; monomials ask for
    // the sign, except the two degree entries, which have a plain answer to give.
    const Caso casi[] = {
        {"mnuTabMoltiplicazioni", TipoEsercizio::Tabelline, "Manca la risposta"},
        {"mnumicm", TipoEsercizio::MinimoComuneMultiplo, "Manca la risposta"},
        {"mnuMCM", TipoEsercizio::MassimoComunDivisore, "Manca la risposta"},
        {"mnuMetro", TipoEsercizio::Equivalenze, "Manca la risposta"},
        {"mnuNumRelativiDivisioni", TipoEsercizio::NumeriRelativi, "Manca la risposta"},
        {"mnuPotenzeAvanz", TipoEsercizio::ProprietaPotenze, "Manca la base"},
        {"mnuEsFrac", TipoEsercizio::Frazioni, "Manca il numeratore"},
        {"mnuMonSomma", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuMonProdPolinomi", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuMonGradoRel", TipoEsercizio::Monomi, "Manca la risposta"},
        {"mnuMonGradAssol", TipoEsercizio::Monomi, "Manca la risposta"},
        {"mnuMonElevamento", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuMonProdNotevoli", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuDivisioni", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuMonProdotti", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuMonQuadrato", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuMon_M_C_m", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuMon_M_C_D", TipoEsercizio::Monomi, "Manca il segno"},
        {"mnuMonCubo", TipoEsercizio::Monomi, "Manca il segno"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.voce);
        Scegli(caso.voce);
        PannelloEsercizio* pannello = finestra->PannelloDelTipo(caso.tipo);
        // Blanks are nothing typed.
        for (QLineEdit* campo : pannello->findChildren<QLineEdit*>()) {
            // Blanks go only where a pupil could type them: setText is not checked by a validator,
            // so a field that has one is left empty. Read-only, hidden and already filled fields
            // are skipped, which keeps the question as it was asked.
            if (!campo->isReadOnly() && Visibile(campo) && campo->text().isEmpty() &&
                !campo->validator()) {
                campo->setText(QStringLiteral("  "));
            }
        }
        // Drops the messages of the earlier rows, so that the one expected below comes from this
        // click.
        dialoghi.messaggi.clear();
        const int fatti = Stato().EserciziFatti;
        pannello->Conferma()->click();
        ASSERT_EQ(dialoghi.messaggi.size(), 1u);
        EXPECT_EQ(dialoghi.messaggi[0].titolo, QString::fromUtf8(caso.titolo));
        EXPECT_EQ(Stato().EserciziFatti, fatti + 1);
        // No row of this test confirms a filled answer, so both counts stay at zero from the first
        // row to the last.
        EXPECT_EQ(Stato().RisposteEsatte + Stato().RisposteErrate, 0);
        EXPECT_TRUE(Visibile(pannello->Conferma()));
        EXPECT_FALSE(Visibile(pannello->RisultatoSbagliato()));
    }
}

// The tables answered right, then Enter, Enter, Enter: the second question is moved on
// to and, left empty, is not judged; the streak goes on.
TEST_F(InOgniTipo, InvioSuUnaTabellinaVuotaNonInterrompeLaSerie) {
    Scegli("mnuTabMoltiplicazioni");
    const auto& tabelline = Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
    QLineEdit* campo = tabelline.CampoRisposta();
    campo->setFocus();
    QTest::keyClicks(campo, ProdottoDellaDomanda(tabelline.EtichettaDomanda()->text()));
    for (int i = 0; i < 3; ++i) {
        // Sent to whatever has the focus, not to the answer field: the first Enter confirms, the
        // second moves on from the verdict, the third confirms the new, empty question. Sent to
        // the field, the second would do nothing, as a judged field ignores Enter.
        QTest::keyClick(Fuoco(), Qt::Key_Return);
    }
    // One is the right answer at the start: a verdict on the empty question would have made it 0
    // or 2.
    EXPECT_EQ(Stato().RisposteConsecutive, 1);
    EXPECT_EQ(Stato().RisposteErrate, 0);
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(dialoghi.messaggi[0].titolo, "Manca la risposta");
    EXPECT_EQ(Fuoco(), campo);
}

// Every panel says in one line what to write and in what form; the line shows whole,
// and a screen reader hears it with the question in every answer field.
TEST_F(InOgniTipo, OgniPannelloDiceCosaScrivereEInQualeForma) {
    struct Caso {
        const char* voce;
        TipoEsercizio tipo;
        const char* istruzione;
    };
    const char* grado = "Scrivi il grado: solo il numero";
    const Caso casi[] = {
        {"mnuTabMoltiplicazioni", TipoEsercizio::Tabelline,
         "Scrivi il risultato della moltiplicazione: solo il numero"},
        {"mnumicm", TipoEsercizio::MinimoComuneMultiplo,
         "Scrivi il minimo comune multiplo dei numeri: solo il numero"},
        {"mnuMCM", TipoEsercizio::MassimoComunDivisore,
         "Scrivi il massimo comun divisore dei numeri: solo il numero"},
        {"mnuMetroCubo", TipoEsercizio::Equivalenze, "Scrivi solo il numero"},
        {"mnuNumRelativiProdotti", TipoEsercizio::NumeriRelativi,
         "Scrivi il risultato: un numero intero, con il segno - se è negativo"},
        {"mnuPotenze", TipoEsercizio::ProprietaPotenze,
         "Scrivi il risultato come una sola potenza: la base e, in alto, l'esponente"},
        {"mnuEsFrac", TipoEsercizio::Frazioni,
         "Scrivi il risultato come una sola frazione: il segno, il numeratore e il "
         "denominatore"},
        {"mniInsiemi", TipoEsercizio::InsiemiNumerici,
         "Indica a quali insiemi appartiene il numero: possono essere più di uno"},
        {"mnuCriteriDivis", TipoEsercizio::CriteriDivisibilita,
         "Spunta ogni numero per cui è divisibile: possono essere più di uno"},
        {"mnuMonSomma", TipoEsercizio::Monomi,
         "Scrivi la somma ridotta: per ogni monomio segno, coefficiente, lettere ed esponenti"},
        {"mnuMonProdPolinomi", TipoEsercizio::Monomi,
         "Scrivi il prodotto ridotto: per ogni monomio segno, coefficiente, lettere ed "
         "esponenti"},
        {"mnuMonGradoRel", TipoEsercizio::Monomi, grado},
        {"mnuMonGradAssol", TipoEsercizio::Monomi, grado},
        {"mnuMonElevamento", TipoEsercizio::Monomi,
         "Scrivi la potenza del monomio: segno, coefficiente, lettere ed esponenti"},
        {"mnuMonProdNotevoli", TipoEsercizio::Monomi,
         "Scrivi il prodotto ridotto: per ogni monomio segno, coefficiente, lettere ed "
         "esponenti"},
        {"mnuDivisioni", TipoEsercizio::Monomi,
         "Scrivi il quoziente: segno, coefficiente, lettere ed esponenti"},
        {"mnuMonProdotti", TipoEsercizio::Monomi,
         "Scrivi il prodotto: segno, coefficiente, lettere ed esponenti"},
        {"mnuMonQuadrato", TipoEsercizio::Monomi,
         "Scrivi il quadrato ridotto: per ogni monomio segno, coefficiente, lettere ed "
         "esponenti"},
        {"mnuMon_M_C_m", TipoEsercizio::Monomi,
         "Scrivi il m.c.m.: segno, coefficiente, lettere ed esponenti"},
        {"mnuMon_M_C_D", TipoEsercizio::Monomi,
         "Scrivi il M.C.D.: segno, coefficiente, lettere ed esponenti"},
        {"mnuMonCubo", TipoEsercizio::Monomi,
         "Scrivi il cubo ridotto: per ogni monomio segno, coefficiente, lettere ed esponenti"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.voce);
        Scegli(caso.voce);
        PannelloEsercizio* pannello = finestra->PannelloDelTipo(caso.tipo);
        QLabel* istruzione = pannello->Istruzione();
        ASSERT_NE(istruzione, nullptr);
        // Read as UTF-8, because some of the texts have accented letters; the menu names are plain
        // ASCII and can go through Latin-1.
        const QString testo = QString::fromUtf8(caso.istruzione);
        EXPECT_EQ(istruzione->text(), testo);
        EXPECT_TRUE(istruzione->isVisible());
        EXPECT_FALSE(istruzione->wordWrap());
        // With word wrap off, a label at least as wide as its size hint shows its line uncut.
        EXPECT_GE(istruzione->width(), istruzione->sizeHint().width());
        EXPECT_TRUE(pannello->rect().contains(istruzione->geometry()));
        // Nothing else of the open question lies over it.
        for (QWidget* altro : pannello->findChildren<QWidget*>()) {
            // Only direct children of the panel are compared, because geometry() is relative to
            // the parent and two rectangles with different parents cannot be set against each
            // other. Other labels are left out of the check.
            if (altro != istruzione && altro->isVisible() && altro->parentWidget() == pannello &&
                !qobject_cast<QLabel*>(altro)) {
                EXPECT_FALSE(altro->geometry().intersects(istruzione->geometry()))
                    << altro->objectName().toStdString();
            }
        }
        EXPECT_TRUE(DescrizioneAccessibile(pannello).endsWith(testo));
        // Every answer field says it; the monomial grid says it once, on its first box.
        int risposte = 0;
        for (QWidget* campo : pannello->findChildren<QWidget*>()) {
            auto* testoScritto = qobject_cast<QLineEdit*>(campo);
            if ((testoScritto && !testoScritto->isReadOnly()) || qobject_cast<QCheckBox*>(campo)) {
                // Writable text fields and check boxes count as answers, while read-only fields
                // belong to the question. One that lacks the instruction is accepted only if the
                // panel declares that it does not repeat it in each field.
                if (DescrizioneAccessibile(campo).endsWith(testo)) {
                    ++risposte;
                } else {
                    EXPECT_FALSE(pannello->IstruzioneInOgniCampo())
                        << campo->objectName().toStdString();
                }
            }
        }
        // Without this, a panel that does not repeat the instruction would pass even if none of
        // its fields said it.
        EXPECT_GT(risposte, 0);
    }
}

// The fields of a powers question are part of it, not boxes to fill: without a frame,
// on the panel's own grey, unlike the answer's yellow fields.
TEST_F(InOgniTipo, ICampiDellaDomandaSulePotenzeNonSembranoRisposte) {
    Scegli("mnuPotenzeAvanz");
    const auto& pannello = Pannello<PannelloPotenze>(TipoEsercizio::ProprietaPotenze);
    const QColor sfondo = pannello.palette().color(QPalette::Window);
    const auto& basi = pannello.CampiBase();
    const auto& esponenti = pannello.CampiEsponente();
    // The fields from index 1 on: three bases and four exponents. Index 0 of both lists is the
    // answer and is checked apart below.
    for (const QLineEdit* campo :
         {basi[1], basi[2], basi[3], esponenti[1], esponenti[2], esponenti[3], esponenti[4]}) {
        SCOPED_TRACE(campo->objectName().toStdString());
        EXPECT_FALSE(campo->hasFrame());
        // Base is the colour a text field paints behind its text, Window the one behind the panel,
        // so equal colours make the field blend in.
        EXPECT_EQ(campo->palette().color(QPalette::Base), sfondo);
    }
    for (const QLineEdit* campo : {basi[0], esponenti[0]}) {
        EXPECT_TRUE(campo->hasFrame()) << campo->objectName().toStdString();
        EXPECT_NE(campo->palette().color(QPalette::Base), sfondo)
            << campo->objectName().toStdString();
    }
}

}  // namespace

/*
 * Starts the program under four process locales and checks that numbers and dates keep their
 * Italian form in the title, the labels and the answers read back. The fixture sets the locale,
 * queues a text for the dialogs and opens the window; a test then writes the draws it wants into
 * the shared script, triggers a menu entry and reads the panel that opens. The script has to be in
 * place before the entry is triggered, because the question is drawn from it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <vector>

#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "shell/Avvio.h"
#include "support/AmbienteProva.h"
#include "support/Controlli.h"
#include "support/DialoghiRegistrati.h"
#include "toolkit/Casuale.h"

namespace {

// The program started on a machine set to another language: whatever it is set to,
// the pupil meets the same Italian numbers and date.
struct LinguaDellaMacchina : ::testing::TestWithParam<const char*> {
    // The text is queued before Main runs, so that it is there if a dialog asks during the start.
    // The members below, the locale first, are already built by then.
    LinguaDellaMacchina() {
        dialoghi.testiDaDare = {QStringLiteral("anna")};
        finestra = Main(dialoghi, copione);
    }
    void Scegli(const char* voce) {
        Controllo<QAction>(finestra.get(), QString::fromLatin1(voce))->trigger();
    }
    static void Rispondi(QLineEdit* campo, const char* risposta) {
        campo->setText(QString::fromUtf8(risposta));
        QTest::keyClick(campo, Qt::Key_Return);
    }
    template <typename P>
    P& Pannello(TipoEsercizio tipo) const {
        return finestra->Pannello<P>(tipo);
    }

    // Set before the window exists, as the machine is before the program starts.
    LinguaDelProcesso processo{GetParam()};
    DialoghiRegistrati dialoghi;
    // The program's source: each test writes its script into it.
    SorgenteCopione copione{{}};
    // Declared last and so destroyed first, while the dialogs and the script handed to Main still
    // exist.
    std::unique_ptr<frmOrbeda> finestra;
};

TEST_P(LinguaDellaMacchina, IlTitoloHaLaDataAllItaliana) {
    ASSERT_NE(finestra, nullptr);
    const QString oggi = QLocale(QLocale::Italian, QLocale::Italy)
                             .toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString titolo = finestra->windowTitle();
    EXPECT_TRUE(titolo.contains(QStringLiteral("Inizio: ") + oggi + QLatin1Char(' ')))
        << titolo.toStdString();
    // The clock runs on, so the time is matched by its shape alone, at the very end of the title.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(" \\d\\d:\\d\\d:\\d\\d$")).match(titolo).hasMatch())
        << titolo.toStdString();
}

// A question takes four draws: unit given, unit asked, scale, digits. Scale 3 leaves 5 as it is,
// scale 0 turns 82 into 0,082 and scale 2 turns 72 into 7,2.
TEST_P(LinguaDellaMacchina, LeEquivalenzeScrivonoELegganoLaVirgola) {
    // 5 cm in dm, 0,082 hm in m, 7,2 mm in hm: the prefixes, then the quantity.
    copione = SorgenteCopione({Valore(1, 7), Valore(2, 7), Valore(3, 6), Valore(5, 101),
                               Valore(5, 7), Valore(3, 7), Valore(0, 6), Valore(82, 101),
                               Valore(0, 7), Valore(5, 7), Valore(2, 6), Valore(72, 101)});
    Scegli("mnuMetro");
    const auto& pannello = Pannello<PannelloEquivalenze>(TipoEsercizio::Equivalenze);
    EXPECT_EQ(pannello.EtichettaDomanda()->text(), "    5 cm =  _ _ _ _ _ _ _ _  dm");
    EXPECT_EQ(pannello.EtichettaRispostaGiusta()->text(), "0,5 dm");
    // The label writes a comma, yet an answer typed with a point counts as right too.
    Rispondi(pannello.CampoRisposta(), "0.5");
    EXPECT_EQ(finestra->Stato().RisposteEsatte, 1);
    pannello.Prossima()->click();

    EXPECT_EQ(pannello.EtichettaDomanda()->text(), "    0,082 hm =  _ _ _ _ _ _ _ _  m");
    // 8 is the right answer 8,2 cut at its comma, so it has to be judged wrong.
    Rispondi(pannello.CampoRisposta(), "8");
    EXPECT_EQ(finestra->Stato().RisposteErrate, 1);
    EXPECT_TRUE(pannello.EtichettaRispostaGiusta()->isVisible());
    EXPECT_EQ(pannello.EtichettaRispostaGiusta()->text(), "8,2 m");
    pannello.Prossima()->click();

    EXPECT_EQ(pannello.EtichettaDomanda()->text(), "    7,2 mm =  _ _ _ _ _ _ _ _  hm");
    Rispondi(pannello.CampoRisposta(), "0,000072");
    EXPECT_EQ(finestra->Stato().RisposteEsatte, 2);
    EXPECT_TRUE(copione.Esaurito());
}

// A draw of 963 out of 1000 gives 964, and 22 * 964 = 21208.
TEST_P(LinguaDellaMacchina, IlNumeroDellaDivisibilitaHaIlPuntoDelleMigliaia) {
    // The factor 22 and 964 times it.
    copione = SorgenteCopione({Valore(0, 4), Valore(963, 1000)});
    Scegli("mnuCriteriDivis");
    const auto& pannello =
        Pannello<PannelloCriteriDivisibilita>(TipoEsercizio::CriteriDivisibilita);
    EXPECT_EQ(pannello.CampoNumero()->text(), "21.208");
    EXPECT_EQ(finestra->EtichettaAvviso()->text(),
              QString::fromUtf8("Per quali numeri è divisibile: 21208"));
    // Confirmed with nothing chosen: the notice still lists the divisors, now with the point in
    // the number.
    pannello.Conferma()->click();
    EXPECT_EQ(finestra->EtichettaAvviso()->text(),
              QString::fromUtf8("Il numero 21.208 è divisibile per: 2, 4, 11"));
}

TEST_P(LinguaDellaMacchina, GliInsiemiNumericiScrivonoIlNumeroSenzaSeparatori) {
    copione = SorgenteCopione({Valore(2, 1, 5), Valore(-42, -100, 99)});
    Scegli("mniInsiemi");
    EXPECT_EQ(
        Pannello<PannelloInsiemiNumerici>(TipoEsercizio::InsiemiNumerici).EtichettaNumero()->text(),
        "-42");
}

// GoogleTest allows no point or hyphen in a test name, so "en_US.UTF-8" becomes "en_USUTF8"; the
// four names stay distinct.
INSTANTIATE_TEST_SUITE_P(Lingue, LinguaDellaMacchina,
                         ::testing::Values("C", "C.UTF-8", "en_US.UTF-8", "it_IT.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             QString nome = QString::fromLatin1(info.param);
                             nome.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
                             return nome.toStdString();
                         });

}  // namespace

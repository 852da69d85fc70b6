#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "scoring/CodiceSerie.h"
#include "shell/ElencoTipi.h"
#include "shell/EserciziMisti.h"
#include "shell/frmMisti.h"
#include "shell/frmRiepilogo.h"
#include "support/Accessibile.h"
#include "support/FinestraAlunno.h"

[[maybe_unused]] static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

using enum TipoEsercizio;

struct Scelta : ::testing::Test {
    DialoghiRegistrati dialoghi;
    frmMisti finestra{ElencoTipi(), dialoghi, SerieMista{{}, 10, 4321}};

    QString CodiceMostrato() const { return finestra.CodiceMostrato()->text(); }
    QString CodiceAtteso() const { return CodiceDellaSerie(finestra.Scelta(), ElencoTipi()); }
};

// Every kind and sub-kind of the list is in the tree; a kind ticks and clears its
// sub-kinds, and shows when only some are ticked; the code follows every change.
TEST_F(Scelta, LAlberoHaOgniTipoEOgniSottotipo) {
    QTreeWidget* albero = finestra.Albero();
    EXPECT_EQ(albero->topLevelItemCount(), static_cast<int>(ElencoTipi().size()));
    for (const VoceEsercizio& voce : VociDellElenco(ElencoTipi())) {
        ASSERT_TRUE(finestra.Voce(voce)) << Indice(voce.tipo) << "/" << voce.sottotipo;
        EXPECT_EQ(finestra.Voce(voce)->checkState(0), Qt::Unchecked);
    }
    EXPECT_TRUE(finestra.Scelta().voci.empty());
    EXPECT_EQ(CodiceMostrato(), "nessun esercizio scelto");
    EXPECT_EQ(finestra.Voce({Equivalenze, 3})->text(0), "Area: metro quadrato");
    EXPECT_EQ(finestra.Voce({Tabelline, 0})->text(0), "Tabelline");

    QTreeWidgetItem* equivalenze = finestra.Voce({Equivalenze, 0})->parent();
    ASSERT_TRUE(equivalenze);
    EXPECT_EQ(equivalenze->text(0), "Equivalenze");
    equivalenze->setCheckState(0, Qt::Checked);
    std::vector<VoceEsercizio> attese;
    for (int misura = 0; misura < 5; ++misura) {
        attese.push_back({Equivalenze, misura});
    }
    EXPECT_EQ(finestra.Scelta().voci, attese);
    EXPECT_EQ(CodiceMostrato(), CodiceAtteso());

    finestra.Voce({Equivalenze, 2})->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(equivalenze->checkState(0), Qt::PartiallyChecked);
    attese.erase(attese.begin() + 2);
    EXPECT_EQ(finestra.Scelta().voci, attese);
    EXPECT_EQ(CodiceMostrato(), CodiceAtteso());

    // From the keyboard: the space bar ticks the item the pupil is on.
    albero->setFocus();
    albero->setCurrentItem(finestra.Voce({Frazioni, 0}));
    QTest::keyClick(albero, Qt::Key_Space);
    EXPECT_EQ(finestra.Voce({Frazioni, 0})->checkState(0), Qt::Checked);
    EXPECT_EQ(finestra.Scelta().voci.size(), attese.size() + 1);
    EXPECT_EQ(CodiceMostrato(), CodiceAtteso());
}

// The ready sets tick their kinds in place of the choice; the count is one of four,
// and the code follows it; every control says first what it shows.
TEST_F(Scelta, GliInsiemiProntiEIlNumeroDiDomande) {
    ASSERT_EQ(finestra.Insiemi().size(), InsiemiPronti().size());
    finestra.Voce({Tabelline, 0})->setCheckState(0, Qt::Checked);
    for (std::size_t i = 0; i < InsiemiPronti().size(); ++i) {
        QPushButton* pulsante = finestra.Insiemi()[i];
        EXPECT_EQ(pulsante->text(), QString::fromUtf8(InsiemiPronti()[i].nome));
        EXPECT_EQ(NomeAccessibile(pulsante), pulsante->text());
        pulsante->click();
        EXPECT_EQ(finestra.Scelta().voci, VociDellInsieme(InsiemiPronti()[i], ElencoTipi()));
        EXPECT_EQ(CodiceMostrato(), CodiceAtteso());
    }
    const QString tutto = CodiceMostrato();
    const char* testi[] = {"10", "20", "30", "senza fine"};
    for (std::size_t i = 0; i < std::size(frmMisti::Conteggi); ++i) {
        QRadioButton* conteggio = finestra.Conteggio(i);
        EXPECT_EQ(conteggio->text(), testi[i]);
        EXPECT_EQ(NomeAccessibile(conteggio), testi[i]);
        conteggio->click();
        EXPECT_EQ(finestra.Scelta().domande, frmMisti::Conteggi[i]);
        EXPECT_EQ(CodiceMostrato(), CodiceAtteso());
    }
    EXPECT_NE(CodiceMostrato(), tutto);
    EXPECT_EQ(finestra.Scelta().seme, 4321u);
    EXPECT_FALSE(finestra.Conteggio(std::size(frmMisti::Conteggi))->isVisibleTo(&finestra));

    EXPECT_TRUE(NomeAccessibile(finestra.Albero()).startsWith("Esercizi da mescolare"));
    EXPECT_TRUE(NomeAccessibile(finestra.CodiceMostrato()).startsWith("Codice della serie"));
    EXPECT_TRUE(
        NomeAccessibile(finestra.CodiceScritto()).startsWith("Hai un codice? Scrivilo qui"));
    EXPECT_EQ(NomeAccessibile(finestra.PulsanteUsaCodice()), "Usa il codice");
    EXPECT_EQ(NomeAccessibile(finestra.PulsanteInizia()), "Inizia");
    EXPECT_EQ(finestra.windowTitle(), "Esercizi misti");
}

// A code typed in and used chooses what it stands for, any count it has included; a
// code that cannot be read is refused with its reason and changes nothing.
TEST_F(Scelta, IlCodiceScrittoScegliePerIlPupillo) {
    const SerieMista serie{VociDellInsieme(InsiemiPronti()[2], ElencoTipi()), 45, 99};
    const QString codice = CodiceDellaSerie(serie, ElencoTipi());
    finestra.CodiceScritto()->setText(codice.toLower().remove(QLatin1Char('-')));
    finestra.PulsanteUsaCodice()->click();
    EXPECT_TRUE(dialoghi.messaggi.empty());
    EXPECT_EQ(finestra.Scelta(), serie);
    EXPECT_EQ(CodiceMostrato(), codice);
    EXPECT_TRUE(finestra.CodiceScritto()->text().isEmpty());
    QRadioButton* altro = finestra.Conteggio(std::size(frmMisti::Conteggi));
    EXPECT_TRUE(altro->isVisibleTo(&finestra));
    EXPECT_TRUE(altro->isChecked());
    EXPECT_EQ(altro->text(), "45");

    for (const QString& sbagliato :
         {QStringLiteral("M7K2-QX4P"), QString(codice).replace(1, 1, QLatin1Char('O')),
          CodiceDelNumero(2), QString()}) {
        SCOPED_TRACE(sbagliato.toStdString());
        dialoghi.messaggi.clear();
        finestra.CodiceScritto()->setText(sbagliato);
        EXPECT_FALSE(finestra.UsaCodice());
        QString motivo;
        EXPECT_FALSE(LeggiCodice(sbagliato, ElencoTipi(), &motivo));
        ASSERT_EQ(dialoghi.messaggi.size(), 1u);
        EXPECT_EQ(dialoghi.messaggi[0].testo, motivo);
        EXPECT_EQ(dialoghi.messaggi[0].titolo, "Codice non valido");
        EXPECT_EQ(finestra.Scelta(), serie);
        EXPECT_EQ(finestra.CodiceScritto()->text(), sbagliato);
    }
}

// "Inizia" takes a code still in the field, Enter there included; it refuses a code
// that cannot be read and a choice of nothing, and then the chooser stays open.
TEST_F(Scelta, IniziaConIlCodiceOConLaScelta) {
    finestra.show();
    finestra.PulsanteInizia()->click();
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(dialoghi.messaggi[0].testo,
              "Scegli almeno un esercizio da mescolare, oppure scrivi il codice di una serie.");
    EXPECT_TRUE(finestra.isVisible());
    finestra.CodiceScritto()->setText(QStringLiteral("ABC"));
    finestra.PulsanteInizia()->click();
    EXPECT_EQ(dialoghi.messaggi.size(), 2u);
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_EQ(finestra.result(), QDialog::Rejected);

    const SerieMista serie{{{Frazioni, 0}, {Monomi, 9}}, DomandeSenzaFine, 7};
    finestra.CodiceScritto()->setText(CodiceDellaSerie(serie, ElencoTipi()));
    QTest::keyClick(finestra.CodiceScritto(), Qt::Key_Return);
    EXPECT_EQ(dialoghi.messaggi.size(), 2u);
    EXPECT_EQ(finestra.result(), QDialog::Accepted);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(finestra.Scelta(), serie);
}

// The main window with its chooser driven as the pupil would.
struct Misti : ::testing::Test, FinestraAlunno {
    Misti() {
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
    }
    // Chooses the series of the code from "Esercizi misti...".
    void Scegli(const QString& codice) {
        dialoghi.mentreModale = [codice](QDialog& scatola) {
            auto& scelta = static_cast<frmMisti&>(scatola);
            scelta.CodiceScritto()->setText(codice);
            scelta.PulsanteInizia()->click();
        };
        VoceDelMenu(QStringLiteral("mnuMisti"))->trigger();
        dialoghi.mentreModale = {};
    }
    PannelloEsercizio* Davanti() const {
        return qobject_cast<PannelloEsercizio*>(finestra->Pila()->currentWidget());
    }
    QString Avviso() const { return finestra->EtichettaAvviso()->text(); }
    QString RigaEsercizio() const { return finestra->EtichettaEsercizio()->text(); }
    // Types the answer, right or not, into the field the focus is in, and confirms.
    void Rispondi(bool giusta) {
        PannelloEsercizio* pannello = Davanti();
        const DomandaRegistrata domanda = *pannello->DomandaInCorso();
        auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(campo);
        ASSERT_TRUE(pannello->isAncestorOf(campo));
        const QString giusto =
            DescrittoreDel(domanda.tipo).servizi->rispostaGiusta(domanda).campi.value(0);
        QTest::keyClicks(campo, giusta ? giusto : QStringLiteral("1000001"));
        pannello->Conferma()->click();
    }
};

// A series of twenty from a code, through the window: each question in its kind's
// panel, never the kind of the one before, the band counting them; ten right in a
// row across the kinds win a cup for the mix; at the end the result, with the kinds
// of the wrong answers, and the review of the errors offered where the program has it.
// The same code again gives the same questions; the summary counts the mix as a row.
TEST_F(Misti, UnaSerieDaUnCodiceFinoAlRisultato) {
    const SerieMista interi{VociDellInsieme(InsiemiPronti()[0], ElencoTipi()), 20, 2026};
    const QString codice = CodiceDellaSerie(interi, ElencoTipi());
    std::vector<DomandaRegistrata> ripassate;
    finestra->Misti().ImpostaRipassoErrori(
        [&](const std::vector<DomandaRegistrata>& sbagliate) { ripassate = sbagliate; });
    dialoghi.risposteDaDare = {RispostaMessaggio::Si};
    Scegli(codice);
    EXPECT_EQ(RigaEsercizio(), "Esercizi misti");

    std::vector<DomandaRegistrata> domande;
    std::vector<DomandaRegistrata> sbagliate;
    int serie = 0;
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        PannelloEsercizio* pannello = Davanti();
        ASSERT_TRUE(pannello);
        const DomandaRegistrata domanda = *pannello->DomandaInCorso();
        EXPECT_EQ(domanda.tipo, pannello->Tipo());
        if (!domande.empty()) {
            EXPECT_NE(domanda.tipo, domande.back().tipo);
        }
        domande.push_back(domanda);
        EXPECT_EQ(Avviso(), QStringLiteral("Esercizi misti: domanda %1 di 20").arg(i));
        const bool giusta = i != 12 && i != 17;
        if (!giusta) {
            sbagliate.push_back(domanda);
        }
        Rispondi(giusta);
        serie = giusta ? serie + 1 : 0;
        EXPECT_EQ(RigaEsercizio(), "Esercizi misti");
        EXPECT_EQ(finestra->Stato().RisposteConsecutive, serie);
        if (i == 10) {
            ASSERT_EQ(finestra->Pila()->currentWidget(), finestra->Pct(0));
            EXPECT_EQ(finestra->PannelloDelPremio()->Congratulazioni()->text(),
                      "Hai fatto 10 esercizi misti senza commettere errori.");
            EXPECT_EQ(finestra->Stato().ElencoCoppe.back(), "Esercizi misti");
            finestra->PannelloDelPremio()->PulsanteContinua()->click();
            EXPECT_EQ(Davanti(), pannello);
        }
        if (i < 20) {
            EXPECT_TRUE(dialoghi.messaggi.empty());
            pannello->Prossima()->click();
        }
    }
    EXPECT_EQ(domande, DomandeDellaSerie(interi, ElencoTipi()));
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    QStringList tipi;
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        if (std::any_of(sbagliate.begin(), sbagliate.end(),
                        [&](const auto& d) { return d.tipo == descrittore->Tipo(); })) {
            tipi.append(NomeTipo(*descrittore));
        }
    }
    EXPECT_EQ(dialoghi.messaggi[0].testo,
              QStringLiteral("Esercizi misti finiti: 18 giuste su 20.\r\nErrori in: ") +
                  tipi.join(QStringLiteral(", ")) +
                  QStringLiteral(".\r\n\r\nVuoi fare il ripasso degli errori?"));
    EXPECT_EQ(dialoghi.messaggi[0].titolo, "Esercizi misti");
    EXPECT_EQ(ripassate, sbagliate);
    EXPECT_EQ(finestra->Ciclo().Fonte(), nullptr);

    // Once more, every answer right, without a review: the same questions, a result
    // to read.
    finestra->Misti().ImpostaRipassoErrori({});
    dialoghi.messaggi.clear();
    Scegli(codice);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(*Davanti()->DomandaInCorso(), domande[static_cast<std::size_t>(i)]) << i;
        Rispondi(true);
        if (finestra->Pila()->currentWidget() == finestra->Pct(0)) {
            finestra->PannelloDelPremio()->PulsanteContinua()->click();
        }
        if (i < 19) {
            Davanti()->Prossima()->click();
        }
    }
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(dialoghi.messaggi[0].testo,
              "Esercizi misti finiti: 20 giuste su 20.\r\nNessun errore: complimenti!");
    EXPECT_EQ(dialoghi.messaggi[0].pulsanti, PulsantiMessaggio::Ok);

    // The summary: each question in its kind's row, the mix as a row of its own just
    // before the total.
    const Riepilogo& riepilogo = finestra->RiepilogoSessione();
    EXPECT_EQ(riepilogo.Totale().Risposte(), 40);
    ASSERT_EQ(riepilogo.Pratiche().size(), 1u);
    EXPECT_EQ(riepilogo.Pratiche()[0].conti.esatte, 38);
    EXPECT_EQ(riepilogo.Pratiche()[0].conti.errate, 2);
    EXPECT_EQ(riepilogo.Pratiche()[0].conti.coppe, 3);
    finestra->findChild<QAction*>("mnuRiepilogo")->trigger();
    const QTableWidget* tabella = finestra->FinestraRiepilogo()->Tabella();
    const int righe = tabella->rowCount();
    ASSERT_EQ(righe, static_cast<int>(riepilogo.Righe().size()) + 2);
    EXPECT_EQ(tabella->item(righe - 2, 0)->text(), "Esercizi misti");
    EXPECT_EQ(tabella->item(righe - 2, 1)->text(), "40");
    EXPECT_EQ(tabella->item(righe - 1, 0)->text(), "Totale");
}

// A question posed, from a series or drawn by its kind, starts with nothing to undo:
// the answer to the one before does not come back.
TEST_F(Misti, UnaNuovaDomandaNonHaNullaDaAnnullare) {
    Scegli(CodiceDellaSerie({{{Tabelline, 0}}, 3, 11}, ElencoTipi()));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Rispondi(false);
        Davanti()->Prossima()->click();
        auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(campo);
        QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(campo->text(), "");
        QTest::keyClicks(campo, QStringLiteral("7"));
        EXPECT_EQ(campo->text(), "7");
        campo->clear();
    }
    finestra->findChild<QAction*>("mnuTabMoltiplicazioni")->trigger();
}

// An exercise of the menu leaves the mix; the chooser cancelled changes nothing; a
// series without end goes on and counts its questions without a total.
TEST_F(Misti, IlMenuLasciaLaSerie) {
    Scegli(CodiceDellaSerie(
        {VociDellInsieme(InsiemiPronti()[0], ElencoTipi()), DomandeSenzaFine, 5}, ElencoTipi()));
    EXPECT_EQ(Avviso(), "Esercizi misti: domanda 1");
    for (int i = 2; i <= 70; ++i) {
        Rispondi(i % 9 != 0);
        if (finestra->Pila()->currentWidget() == finestra->Pct(0)) {
            finestra->PannelloDelPremio()->PulsanteContinua()->click();
        }
        Davanti()->Prossima()->click();
        EXPECT_EQ(Avviso(), QStringLiteral("Esercizi misti: domanda %1").arg(i));
    }
    EXPECT_TRUE(dialoghi.messaggi.empty());

    dialoghi.accettaFinestre = false;
    PannelloEsercizio* prima = Davanti();
    VoceDelMenu(QStringLiteral("mnuMisti"))->trigger();
    EXPECT_EQ(dialoghi.finestreModali.back(), "Esercizi misti");
    EXPECT_EQ(Davanti(), prima);
    EXPECT_NE(finestra->Ciclo().Fonte(), nullptr);

    finestra->findChild<QAction*>("mnuTabMoltiplicazioni")->trigger();
    EXPECT_EQ(finestra->Ciclo().Fonte(), nullptr);
    PannelloEsercizio* tabelline = finestra->PannelloDelTipo(Tabelline);
    EXPECT_EQ(Davanti(), tabelline);
    tabelline->Conferma()->click();
    tabelline->Prossima()->click();
    EXPECT_EQ(Davanti(), tabelline);
    EXPECT_FALSE(Avviso().startsWith("Esercizi misti"));
    EXPECT_EQ(RigaEsercizio(), "Tabelline");

    // The window closed leaves the series too.
    Scegli(CodiceDellaSerie({{{Frazioni, 0}}, 10, 5}, ElencoTipi()));
    EXPECT_NE(finestra->Ciclo().Fonte(), nullptr);
    dialoghi.risposteDaDare = {RispostaMessaggio::Si};
    finestra->close();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(finestra->Ciclo().Fonte(), nullptr);
}

}  // namespace

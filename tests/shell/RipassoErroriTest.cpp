#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "scoring/CodiceSerie.h"
#include "shell/ElencoTipi.h"
#include "shell/EserciziMisti.h"
#include "shell/PraticaRipasso.h"
#include "shell/frmMisti.h"
#include "shell/frmRiepilogo.h"
#include "support/Accessibile.h"
#include "support/FinestraAlunno.h"
#include "support/Suggerimenti.h"
#include "toolkit/Casuale.h"

[[maybe_unused]] static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}
[[maybe_unused]] static void PrintTo(const DomandaRegistrata& d, std::ostream* uscita) {
    *uscita << Indice(d.tipo) << "/" << d.sottotipo;
}

namespace {

using enum TipoEsercizio;

// The main window, driven as the pupil would: menu entries, typed answers, buttons.
struct RipassoErrori : ::testing::Test, FinestraAlunno {
    RipassoErrori() {
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
    }
    void Voce(const char* nome) { VoceDelMenu(QString::fromLatin1(nome))->trigger(); }
    PannelloEsercizio* Davanti() const {
        return qobject_cast<PannelloEsercizio*>(finestra->Pila()->currentWidget());
    }
    QString Avviso() const { return finestra->EtichettaAvviso()->text(); }
    QString RigaEsercizio() const { return finestra->EtichettaEsercizio()->text(); }
    const Ripasso& Lista() { return finestra->RipassoErrori().Lista(); }
    bool InRipasso() { return finestra->Ciclo().Fonte() == &finestra->RipassoErrori(); }
    // Types the answer, right or not, into the field the focus is in, and confirms; an
    // award in front is gone on from. The question answered.
    DomandaRegistrata Rispondi(bool giusta) {
        PannelloEsercizio* pannello = Davanti();
        const DomandaRegistrata domanda = *pannello->DomandaInCorso();
        auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_TRUE(campo && pannello->isAncestorOf(campo));
        if (!campo) {
            return domanda;
        }
        const QString giusto =
            DescrittoreDel(domanda.tipo).servizi->rispostaGiusta(domanda).campi.value(0);
        QTest::keyClicks(campo, giusta ? giusto : QStringLiteral("1000001"));
        pannello->Conferma()->click();
        return domanda;
    }
    void Avanti() {
        if (finestra->Pila()->currentWidget() == finestra->Pct(0)) {
            finestra->PannelloDelPremio()->PulsanteContinua()->click();
        }
        if (PannelloEsercizio* pannello = Davanti(); pannello && Visibile(pannello->Prossima())) {
            pannello->Prossima()->click();
        }
    }
};

// Mistakes in two kinds, then the review from the menu answered right throughout: every
// question comes back in its own panel exactly as it was asked, announced after "Ripasso"
// and its kind, the oldest first and the kinds in turn, each until it has been right
// twice apart; ten right answers in a row win a cup named after the review; at the end
// the message, and the kind last practised opens again with a score of its own. The
// summary counts the review as a practice and puts the mistakes right.
TEST_F(RipassoErrori, LeDomandeSbagliateTornanoFinoAEssereGiuste) {
    std::vector<DomandaRegistrata> sbagliate;
    Voce("mnuTabMoltiplicazioni");
    for (const bool giusta : {false, true, false, false}) {
        const DomandaRegistrata domanda = Rispondi(giusta);
        if (!giusta && std::find(sbagliate.begin(), sbagliate.end(), domanda) == sbagliate.end()) {
            sbagliate.push_back(domanda);
        }
        Avanti();
    }
    Voce("mnumicm");
    for (int i = 0; i < 2; ++i) {
        sbagliate.push_back(Rispondi(false));
        Avanti();
    }
    ASSERT_EQ(Lista().Domande(), sbagliate);

    RegistroAccessibile registro;
    Voce("mnuRipasso");
    ASSERT_TRUE(InRipasso());
    EXPECT_EQ(finestra->Stato().RisposteErrate, 0);
    EXPECT_EQ(Avviso(), QStringLiteral("Ripasso: %1 domande da rivedere").arg(sbagliate.size()));
    EXPECT_EQ(RigaEsercizio(), "Ripasso degli errori");
    ASSERT_EQ(Davanti(), finestra->PannelloDelTipo(Tabelline));
    EXPECT_EQ(*Davanti()->DomandaInCorso(), sbagliate[0]);
    const QStringList annunci = registro.Annunci();
    ASSERT_FALSE(annunci.isEmpty());
    EXPECT_EQ(annunci.back(), "Ripasso, Tabelline: " + Davanti()->LetturaDomanda());

    std::vector<DomandaRegistrata> chieste;
    while (InRipasso()) {
        ASSERT_LT(chieste.size(), 40u);
        const DomandaRegistrata domanda = *Davanti()->DomandaInCorso();
        EXPECT_EQ(domanda.tipo, Davanti()->Tipo());
        chieste.push_back(domanda);
        const int restano = Lista().DaRivedere();
        Rispondi(true);
        if (chieste.size() == 10) {
            ASSERT_EQ(finestra->Pila()->currentWidget(), finestra->Pct(0));
            EXPECT_EQ(finestra->Stato().ElencoCoppe.back(), "Ripasso degli errori");
            EXPECT_EQ(finestra->PannelloDelPremio()->Congratulazioni()->text(),
                      "Hai fatto 10 esercizi di ripasso senza commettere errori.");
        }
        const int rimaste = Lista().DaRivedere();
        EXPECT_LE(rimaste, restano);
        Avanti();
        // Each question says in the band how many are left.
        if (InRipasso()) {
            EXPECT_EQ(Avviso(), QStringLiteral("Ripasso: %1 %2 da rivedere")
                                    .arg(rimaste)
                                    .arg(rimaste == 1 ? "domanda" : "domande"));
        }
    }
    // The oldest mistakes first, the kinds in turn while both are there.
    ASSERT_GE(chieste.size(), 2 * sbagliate.size());
    EXPECT_EQ(chieste[0], sbagliate[0]);
    EXPECT_EQ(chieste[1], sbagliate[sbagliate.size() - 2]);
    EXPECT_EQ(chieste[2], sbagliate[1]);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_NE(chieste[i].tipo, chieste[i - 1].tipo) << i;
    }
    ASSERT_FALSE(dialoghi.messaggi.empty());
    EXPECT_EQ(dialoghi.messaggi.back().testo, "Nessuna domanda da rivedere.");
    EXPECT_EQ(dialoghi.messaggi.back().titolo, "Ripasso degli errori");
    EXPECT_EQ(Davanti(), finestra->PannelloDelTipo(MinimoComuneMultiplo));
    EXPECT_TRUE(Visibile(Davanti()->Conferma()));
    EXPECT_EQ(finestra->Stato().RisposteEsatte, 0);
    EXPECT_EQ(RigaEsercizio(), Davanti()->NomeEsercizio());
    EXPECT_TRUE(Lista().Vuoto());

    const Riepilogo& riepilogo = finestra->RiepilogoSessione();
    ASSERT_EQ(riepilogo.Pratiche().size(), 1u);
    EXPECT_EQ(riepilogo.Pratiche()[0].nome, "Ripasso degli errori");
    EXPECT_EQ(riepilogo.Pratiche()[0].conti.esatte, static_cast<int>(chieste.size()));
    EXPECT_EQ(riepilogo.Totale().Risposte(), 6 + static_cast<int>(chieste.size()));
    for (const ErroreRiepilogo& errore : riepilogo.Errori()) {
        EXPECT_TRUE(errore.correttaNelRipasso) << errore.numero;
    }
}

// A wrong answer in the review is one more mistake of the session and starts the question
// over; once right, its entries are put right. A menu entry leaves the review, whose list
// waits for the next one; "Ripassa gli errori" in the summary starts it again. With
// nothing to review, only the message.
TEST_F(RipassoErrori, UnErroreRicominciaEIlMenuLoLascia) {
    Voce("mnumicm");
    Voce("mnuRipasso");
    EXPECT_FALSE(InRipasso());
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(dialoghi.messaggi[0].testo, "Nessuna domanda da rivedere.");
    EXPECT_TRUE(Visibile(Davanti()->Conferma()));

    const DomandaRegistrata sbagliata = Rispondi(false);
    Avanti();
    Voce("mnuRipasso");
    EXPECT_EQ(Rispondi(false), sbagliata);
    EXPECT_EQ(finestra->RiepilogoSessione().Errori().size(), 2u);
    EXPECT_EQ(Lista().DaRivedere(), 1);
    EXPECT_FALSE(Lista().GiustaUnaVolta(sbagliata));
    Avanti();
    // Never the same question straight after itself: a new one of its kind between.
    EXPECT_NE(*Davanti()->DomandaInCorso(), sbagliata);
    EXPECT_EQ(Davanti()->Tipo(), MinimoComuneMultiplo);
    Rispondi(true);
    Avanti();
    EXPECT_EQ(Rispondi(true), sbagliata);
    EXPECT_TRUE(Lista().GiustaUnaVolta(sbagliata));
    for (const ErroreRiepilogo& errore : finestra->RiepilogoSessione().Errori()) {
        EXPECT_TRUE(errore.correttaNelRipasso);
    }
    Avanti();

    Voce("mnuTabMoltiplicazioni");
    EXPECT_FALSE(InRipasso());
    Rispondi(true);
    EXPECT_EQ(Lista().DaRivedere(), 1);
    EXPECT_EQ(RigaEsercizio(), Davanti()->NomeEsercizio());

    Voce("mnuRiepilogo");
    frmRiepilogo* riepilogo = finestra->FinestraRiepilogo();
    ASSERT_TRUE(riepilogo);
    EXPECT_EQ(NomeAccessibile(riepilogo->Ripassa()), "Ripassa gli errori");
    riepilogo->Ripassa()->click();
    EXPECT_TRUE(InRipasso());
    EXPECT_EQ(Avviso(), "Ripasso: 1 domanda da rivedere");
    EXPECT_EQ(Davanti()->Tipo(), MinimoComuneMultiplo);
}

// The result of a mixed series offers the review of its mistakes: Sì starts it at once,
// each of them in the list; a series chosen meanwhile leaves the review, which keeps it.
TEST_F(RipassoErrori, DalRisultatoDegliEserciziMisti) {
    dialoghi.mentreModale = [](QDialog& scatola) {
        auto& scelta = static_cast<frmMisti&>(scatola);
        scelta.CodiceScritto()->setText(CodiceDellaSerie({{{Tabelline, 0}}, 10, 3}, ElencoTipi()));
        scelta.PulsanteInizia()->click();
    };
    dialoghi.risposteDaDare = {RispostaMessaggio::Si};
    Voce("mnuMisti");
    std::vector<DomandaRegistrata> sbagliate;
    for (int i = 0; i < 10; ++i) {
        const DomandaRegistrata domanda = Rispondi(i % 4 != 1);
        if (i % 4 == 1) {
            sbagliate.push_back(domanda);
        }
        if (i < 9) {
            Avanti();
        }
    }
    ASSERT_TRUE(InRipasso());
    EXPECT_EQ(dialoghi.messaggi.back().pulsanti, PulsantiMessaggio::SiNo);
    EXPECT_EQ(Lista().Domande(), sbagliate);
    EXPECT_EQ(*Davanti()->DomandaInCorso(), sbagliate[0]);
    EXPECT_EQ(Avviso(), "Ripasso: 3 domande da rivedere");

    Voce("mnuMisti");
    EXPECT_EQ(finestra->Ciclo().Fonte(), &finestra->Misti());
    EXPECT_EQ(Lista().DaRivedere(), 3);
}

// "Suggerimento" shows with the open question and hides with its verdict: the hint is the
// steps the kind's solution marks, none of which holds the answer; the question stays
// open, the focus in the answer, the streak goes on, and the summary counts one hint for
// the question however often it is asked. Its access key is its own: Alt+S.
TEST_F(RipassoErrori, IlSuggerimentoLasciaLaDomandaAperta) {
    Voce("mnuTabMoltiplicazioni");
    Rispondi(true);
    Avanti();
    PannelloEsercizio* pannello = Davanti();
    QPushButton* suggerimento = pannello->Suggerimento();
    ASSERT_TRUE(suggerimento);
    EXPECT_TRUE(Visibile(suggerimento));
    EXPECT_EQ(NomeAccessibile(suggerimento), "Suggerimento");
    QWidget* campo = QApplication::focusWidget();
    const DomandaRegistrata domanda = *pannello->DomandaInCorso();
    const ServiziTipo& servizi = *DescrittoreDel(Tabelline).servizi;
    EXPECT_EQ(suggerimento->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    for (const QAbstractButton* altro : finestra->findChildren<QAbstractButton*>()) {
        EXPECT_TRUE(altro == suggerimento || !pannello->isAncestorOf(altro) ||
                    altro->shortcut() != suggerimento->shortcut())
            << altro->objectName().toStdString();
    }
    suggerimento->click();
    suggerimento->click();
    ASSERT_EQ(dialoghi.suggerimenti.size(), 2u);
    const Soluzione& mostrato = dialoghi.suggerimenti[0];
    EXPECT_EQ(mostrato.passaggi, servizi.soluzione(domanda).Suggerimento());
    EXPECT_FALSE(mostrato.passaggi.empty());
    EXPECT_TRUE(RispostaNelSuggerimento(servizi, domanda, mostrato.passaggi).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), campo);
    EXPECT_TRUE(Visibile(pannello->Conferma()));
    EXPECT_EQ(finestra->Stato().RisposteConsecutive, 1);
    const auto suggeriti = [this] { return finestra->RiepilogoSessione().Totale().suggerimenti; };
    EXPECT_EQ(suggeriti(), 1);

    Rispondi(true);
    EXPECT_FALSE(Visibile(suggerimento));
    EXPECT_EQ(finestra->Stato().RisposteConsecutive, 2);
    finestra->Ciclo().Suggerimento(Tabelline);
    EXPECT_EQ(dialoghi.suggerimenti.size(), 2u);
    Avanti();
    EXPECT_TRUE(Visibile(suggerimento));
    suggerimento->click();
    EXPECT_EQ(suggeriti(), 2);
}

}  // namespace

namespace {

// Every kind's panel has "Suggerimento" with its open question, named for a screen reader
// by what it shows, inside the panel and clear of "Conferma" and of the answer's controls.
TEST_F(RipassoErrori, OgniPannelloHaIlSuggerimento) {
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        SCOPED_TRACE(descrittore->chiave);
        finestra->Esercizio(descrittore->Tipo());
        PannelloEsercizio* pannello = finestra->PannelloDelTipo(descrittore->Tipo());
        QPushButton* suggerimento = pannello->Suggerimento();
        ASSERT_TRUE(suggerimento);
        EXPECT_TRUE(Visibile(suggerimento));
        EXPECT_EQ(suggerimento->text(), "&Suggerimento");
        EXPECT_EQ(NomeAccessibile(suggerimento), "Suggerimento");
        const QRect posto = suggerimento->geometry();
        EXPECT_TRUE(pannello->rect().contains(posto));
        EXPECT_FALSE(posto.intersects(pannello->Conferma()->geometry()));
        const CampiRisposta campi = pannello->CampiDellaRisposta();
        for (const QWidget* campo : campi.campi) {
            if (campo->parentWidget() == pannello && campo->isVisible()) {
                EXPECT_FALSE(posto.intersects(campo->geometry()))
                    << campo->objectName().toStdString();
            }
        }
    }
}

// The one question of the list, answered wrong, is not asked again straight away: the
// question of its kind between is drawn again while it comes out equal to it.
TEST(PraticaDelRipasso, LaDomandaInMezzoNonELaStessa) {
    SorgenteCopione tre_per_quattro({0.25F, 0.35F});
    const DomandaRegistrata sbagliata =
        DescrittoreDel(TipoEsercizio::Tabelline).servizi->estrai(0, tre_per_quattro);
    SorgenteCopione sei_per_sette({0.55F, 0.65F});
    const DomandaRegistrata altra =
        DescrittoreDel(TipoEsercizio::Tabelline).servizi->estrai(0, sei_per_sette);
    ASSERT_NE(sbagliata, altra);

    DialoghiRegistrati dialoghi;
    Riepilogo riepilogo;
    SorgenteCopione casuale({0.25F, 0.35F, 0.55F, 0.65F});
    PraticaRipasso pratica(dialoghi, ElencoTipi(), casuale, riepilogo);
    pratica.Lista().Aggiungi(sbagliata);
    ASSERT_EQ(pratica.Prossima(), sbagliata);
    VerdettoRiepilogo verdetto;
    verdetto.voce = {TipoEsercizio::Tabelline, 0};
    pratica.Contata(verdetto, sbagliata);
    EXPECT_EQ(pratica.Prossima(), altra);
    EXPECT_TRUE(casuale.Esaurito());
}

}  // namespace

/*
 * Checks how the session summary counts verdicts into rows, totals, a list of wrong answers,
 * percentages and practice time. The first three tests go through BancoCiclo: they prepare a
 * panel, confirm, and read what the cycle passed to the summary. The others work directly on a
 * Riepilogo or on one row, which lets them choose exact counts and times of day. Each test builds
 * its own objects, so no count carries over from one to another.
 */
#include "scoring/Riepilogo.h"

#include <gtest/gtest.h>

#include <map>

#include <QSignalSpy>

#include "support/BancoCiclo.h"

// Lets a failed comparison print the text itself. It stands outside the unnamed namespace, beside
// QString, because GoogleTest finds it by argument-dependent lookup.
[[maybe_unused]] static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

using enum TipoEsercizio;

struct RigaAttesa {
    TipoEsercizio tipo;
    int esatte, errate, serieMassima, coppe;
};

// Compares by position, so the order of the rows is checked along with their counts. Every
// expected row has sub-kind 0.
void ConfrontaRighe(const Riepilogo& riepilogo, std::initializer_list<RigaAttesa> attese) {
    // On a mismatch this leaves the helper only, not the calling test, and so the iterator below
    // never runs past the last row.
    ASSERT_EQ(riepilogo.Righe().size(), attese.size());
    auto riga = riepilogo.Righe().begin();
    for (const RigaAttesa& attesa : attese) {
        SCOPED_TRACE(Indice(attesa.tipo));
        EXPECT_EQ(riga->voce, (VoceEsercizio{attesa.tipo, 0}));
        EXPECT_EQ(riga->esatte, attesa.esatte);
        EXPECT_EQ(riga->errate, attesa.errate);
        EXPECT_EQ(riga->serieMassima, attesa.serieMassima);
        EXPECT_EQ(riga->coppe, attesa.coppe);
        ++riga;
    }
}

// A session through the real cycle: the tables, the m.c.m. up to a cup, a missing
// answer, the tables chosen again. Each menu choice starts the panel's score again;
// the summary keeps counting, row by row in the order first practised.
TEST(Riepilogo, LeRigheSeguonoLaSessioneNelCiclo) {
    BancoCiclo banco;
    const Riepilogo& riepilogo = banco.ciclo->RiepilogoSessione();
    int verdettiEsatti = 0;
    int verdettiErrati = 0;
    // Keeps a tally apart from the summary, so that the total is checked against the answers given
    // and not only against the rows.
    auto rispondi = [&](TipoEsercizio tipo, bool giusta, int volte) {
        banco.Rispondi(tipo, giusta, volte);
        (giusta ? verdettiEsatti : verdettiErrati) += volte;
    };

    banco.Apri(Tabelline);
    rispondi(Tabelline, true, 3);
    rispondi(Tabelline, false, 1);
    rispondi(Tabelline, true, 2);
    banco.Apri(MinimoComuneMultiplo);
    rispondi(MinimoComuneMultiplo, false, 2);
    // The streak starts from zero after the two wrong answers and passes ten once on its way to
    // 12, hence a single cup.
    rispondi(MinimoComuneMultiplo, true, 12);
    EXPECT_EQ(banco.stato.CoppeVinte, 1);
    banco.Pannello(MinimoComuneMultiplo).prossimoEsito = Esito::Mancante(
        QStringLiteral("Manca"), QStringLiteral("Manca la risposta"), IconaMessaggio::Informazione);
    banco.ciclo->Conferma(MinimoComuneMultiplo);
    banco.Apri(Tabelline);
    EXPECT_EQ(banco.stato.RisposteEsatte, 0);
    rispondi(Tabelline, true, 4);

    // The tables were answered 3 right, 1 wrong, 2 right, then 4 right after the second choice: 9
    // right and 1 wrong. The longest streak is 4 and not 2 + 4 = 6, because choosing from the menu
    // breaks the streak.
    ConfrontaRighe(riepilogo, {{Tabelline, 9, 1, 4, 0}, {MinimoComuneMultiplo, 12, 2, 12, 1}});
    const RigaRiepilogo totale = riepilogo.Totale();
    EXPECT_EQ(totale.esatte, verdettiEsatti);
    EXPECT_EQ(totale.errate, verdettiErrati);
    // The missing answer is a confirmation but not a verdict: 25 confirmations, 24 answers.
    // EserciziFatti runs on across menu choices, unlike RisposteEsatte.
    EXPECT_EQ(totale.Risposte(), banco.stato.EserciziFatti - 1);
    // The total takes the longest streak of the rows, 12, and not their sum, 16.
    EXPECT_EQ(totale.serieMassima, 12);
    EXPECT_EQ(totale.coppe, banco.stato.CoppeVinte);
    EXPECT_EQ(totale.Percentuale(), 88);  // 21 of 24, 87.5 rounded up
}

// Every verdict tells the window once; a missing answer changes nothing.
TEST(Riepilogo, OgniVerdettoAggiornaUnaVoltaEUnaRispostaMancanteMai) {
    BancoCiclo banco;
    // The spy must exist before the first answer, since it records only signals sent after it is
    // connected.
    QSignalSpy aggiornamenti(&banco.ciclo->RiepilogoSessione(), &Riepilogo::Aggiornato);
    banco.Rispondi(Frazioni, false, 2);
    EXPECT_EQ(aggiornamenti.count(), 2);
    banco.Pannello(Frazioni).prossimoEsito = Esito::Mancante(
        QStringLiteral("Inserire"), QStringLiteral("Manca il numeratore"), IconaMessaggio::Critica);
    banco.ciclo->Conferma(Frazioni);
    EXPECT_EQ(aggiornamenti.count(), 2);
    EXPECT_EQ(banco.ciclo->RiepilogoSessione().Totale().Risposte(), 2);
    EXPECT_EQ(banco.ciclo->RiepilogoSessione().Errori().size(), 2u);
}

// The wrong answers, the newest first, with the question as read, the answer given
// and the right one; a blank answer is named as none.
TEST(Riepilogo, GliErroriDallUltimo) {
    BancoCiclo banco;
    PannelloProva& tabelline = banco.Pannello(Tabelline);
    tabelline.Descrivi(QStringLiteral("6 per 7"));
    tabelline.rispostaData = QStringLiteral("48");
    banco.Rispondi(Tabelline, false);
    banco.Rispondi(Tabelline, true);
    tabelline.Descrivi(QStringLiteral("8 per 5"));
    tabelline.rispostaData = QStringLiteral("  ");
    banco.Rispondi(Tabelline, false);

    const auto& errori = banco.ciclo->RiepilogoSessione().Errori();
    ASSERT_EQ(errori.size(), 2u);
    // The number is the answer's place among all the answers, right ones included: wrong, right,
    // wrong gives 1 and 3.
    EXPECT_EQ(errori[0].numero, 3);
    EXPECT_EQ(errori[0].sbagliata.domanda, "8 per 5");
    EXPECT_EQ(errori[0].sbagliata.risposta, "nessuna risposta");
    // The test sets the question and the answer given but not the right one, so the panel's own 42
    // is expected even beside "8 per 5".
    EXPECT_EQ(errori[0].sbagliata.giusta, "42");
    EXPECT_EQ(errori[1].numero, 1);
    EXPECT_EQ(errori[1].sbagliata.domanda, "6 per 7");
    EXPECT_EQ(errori[1].sbagliata.risposta, "48");
}

// A long session keeps the newest 500 wrong answers and counts the others.
TEST(Riepilogo, GliErroriSiFermanoAiPiuRecenti) {
    struct Caso {
        int errori;
        std::size_t tenuti;
        int tralasciati;
    };
    // One below the limit, at it, one past it and several past it.
    for (const Caso& caso :
         {Caso{499, 499, 0}, Caso{500, 500, 0}, Caso{501, 500, 1}, Caso{503, 500, 3}}) {
        SCOPED_TRACE(caso.errori);
        Riepilogo riepilogo;
        for (int i = 1; i <= caso.errori; ++i) {
            riepilogo.Conta(
                {.voce = {Tabelline, 0},
                 .giusta = false,
                 .serie = 0,
                 .premio = Premio::Nessuno,
                 .sbagliata = {QString::number(i), QStringLiteral("0"), QString(), {}, {}}});
        }
        // Stops here if the size is wrong, because front() and back() need a list that is not
        // empty.
        ASSERT_EQ(riepilogo.Errori().size(), caso.tenuti);
        EXPECT_EQ(riepilogo.ErroriTralasciati(), caso.tralasciati);
        EXPECT_EQ(riepilogo.Errori().front().numero, caso.errori);
        // The oldest are dropped first: with 503 mistakes, numbers 1 to 3 go, the back holds 4 and
        // the front 503.
        EXPECT_EQ(riepilogo.Errori().back().numero, caso.tralasciati + 1);
        EXPECT_EQ(riepilogo.Errori().back().sbagliata.domanda,
                  QString::number(caso.tralasciati + 1));
        // Dropped mistakes still count in the total; only their details are lost.
        EXPECT_EQ(riepilogo.Totale().errate, caso.errori);
    }
}

// Halves round up: 1 of 8 is 12.5 and gives 13, 199 of 200 is 99.5 and gives 100, so 100 does not
// mean free of mistakes. With no answers the result is 0, without a division by zero.
TEST(Riepilogo, LaPercentualeArrotondata) {
    struct Caso {
        int esatte, errate, percentuale;
    };
    for (const Caso& caso : {Caso{0, 0, 0}, Caso{1, 0, 100}, Caso{0, 3, 0}, Caso{2, 1, 67},
                             Caso{1, 2, 33}, Caso{1, 7, 13}, Caso{199, 1, 100}, Caso{1, 199, 1}}) {
        RigaRiepilogo riga;
        riga.esatte = caso.esatte;
        riga.errate = caso.errate;
        EXPECT_EQ(riga.Percentuale(), caso.percentuale) << caso.esatte << "/" << caso.errate;
    }
}

TEST(Riepilogo, IlTempoTrascorsoAncheOltreLaMezzanotte) {
    Riepilogo riepilogo;
    riepilogo.Inizia(QStringLiteral("ANNA"), QStringLiteral("22/12/26, 23:50"), 85800.0f);
    EXPECT_EQ(riepilogo.SecondiTrascorsi(85830.5f), 30);
    // 85800 is 23:50 and 600 is 00:10. A time earlier than the start belongs to the next day: 600
    // + 86400 - 85800 = 1200.
    EXPECT_EQ(riepilogo.SecondiTrascorsi(600.0f), 1200);

    // Midnight itself, 0 seconds, is a time known: a choice or a verdict there counts.
    struct Caso {
        float scelta, verdetto;
        int secondi;
    };
    // The first case crosses midnight, 10 seconds from 86390 to 0; the second starts on it.
    // Reading 0 as "no time" would lose both spans.
    for (const Caso caso : {Caso{86390.0f, 0.0f, 10}, Caso{0.0f, 12.0f, 12}}) {
        Riepilogo tempi;
        tempi.Sceglie({Tabelline, 0}, caso.scelta);
        tempi.Conta({.voce = {Tabelline, 0},
                     .giusta = true,
                     .serie = 1,
                     .premio = Premio::Nessuno,
                     .sbagliata = {},
                     .momento = caso.verdetto});
        ASSERT_EQ(tempi.Righe().size(), 1u);
        EXPECT_EQ(tempi.Righe().front().secondi, caso.secondi)
            << caso.scelta << " " << caso.verdetto;
    }

    // Seconds beyond the whole minute are dropped, so 25 minutes and 59 seconds stay 25. Hours and
    // minutes each have their singular, and a whole hour names no minutes.
    const std::pair<int, const char*> durate[] = {{59, "meno di un minuto"},
                                                  {60, "1 minuto"},
                                                  {25 * 60 + 59, "25 minuti"},
                                                  {59 * 60, "59 minuti"},
                                                  {3600, "1 ora"},
                                                  {3600 + 5 * 60, "1 ora e 5 minuti"},
                                                  {2 * 3600 + 60, "2 ore e 1 minuto"}};
    for (const auto& [secondi, testo] : durate) {
        EXPECT_EQ(TestoDurata(secondi), testo) << secondi;
    }
}

// Each verdict counts the time since the choice or the verdict before it, of whatever
// kind: in a practice of mixed kinds each kind gets the time spent on its questions. A
// verdict with nothing before it counts none.
TEST(Riepilogo, OgniVerdettoContaIlTempoDallUltimo) {
    auto verdetto = [](VoceEsercizio voce, float momento) {
        return VerdettoRiepilogo{.voce = voce,
                                 .giusta = true,
                                 .serie = 1,
                                 .premio = Premio::Nessuno,
                                 .sbagliata = {},
                                 .momento = momento};
    };
    Riepilogo riepilogo;
    riepilogo.Conta(verdetto({Frazioni, 0}, 100.0f));
    // The choice replaces the verdict at 100 as the starting point, so the 100 seconds between
    // them go to no row.
    riepilogo.Sceglie({Tabelline, 0}, 200.0f);
    riepilogo.Conta(verdetto({Tabelline, 0}, 210.0f));
    // Measured from the tables' verdict at 210, not from the choice at 200: 30 seconds. The next
    // verdict, at 250, then gives the tables 10 more.
    riepilogo.Conta(verdetto({MinimoComuneMultiplo, 0}, 240.0f));
    riepilogo.Conta(verdetto({Tabelline, 0}, 250.0f));
    std::map<TipoEsercizio, int> secondi;
    for (const RigaRiepilogo& riga : riepilogo.Righe()) {
        secondi[riga.voce.tipo] = riga.secondi;
    }
    EXPECT_EQ(secondi[Frazioni], 0);
    EXPECT_EQ(secondi[Tabelline], 10 + 10);
    EXPECT_EQ(secondi[MinimoComuneMultiplo], 30);
}

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>

#include "support/Accessibile.h"
#include "support/BancoCiclo.h"
#include "toolkit/Orologio.h"

namespace {

// The cycle with its panels shown, as a screen reader hears it.
struct AnnunciDelCiclo : ::testing::Test {
    AnnunciDelCiclo() {
        banco.area->show();
        QApplication::setActiveWindow(banco.area.get());
        registro.Svuota();
    }
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione{orologio};
    BancoCiclo banco;
    RegistroAccessibile registro;
};

// A kind opened from the menu says its question once, after the focus has gone into
// the panel, so that what the reader says of the focus does not come in between.
TEST_F(AnnunciDelCiclo, LaPrimaDomandaSiAnnunciaDopoIlFuoco) {
    banco.Apri(TipoEsercizio::Tabelline);
    EXPECT_EQ(registro.Annunci(), QStringList{"domanda 1"});
    EXPECT_GT(registro.Ultimo(RegistroAccessibile::Tipo::Annuncio),
              registro.Ultimo(RegistroAccessibile::Tipo::Fuoco));
}

// "Prossima domanda" announces the question it draws, after the verdict of the one
// before. (The stand-in panels' verdicts read "di progetto".)
TEST_F(AnnunciDelCiclo, LaProssimaDomandaSiAnnuncia) {
    const TipoEsercizio tipo = TipoEsercizio::NumeriRelativi;
    banco.Apri(tipo);
    for (int i = 0; i < 2; ++i) {
        registro.Annunci();
        banco.ciclo->Conferma(tipo);
        banco.ciclo->ProssimaDomanda(tipo);
    }
    EXPECT_EQ(registro.Annunci(),
              (QStringList{"domanda 1", "di progetto", "domanda 2", "di progetto", "domanda 3"}));
}

// A question announced while an earlier one still waits is the only one heard.
TEST_F(AnnunciDelCiclo, DueDomandeDiFilaSiSenteLUltima) {
    const TipoEsercizio tipo = TipoEsercizio::NumeriRelativi;
    banco.Apri(tipo);
    banco.Rispondi(tipo, true, 1);
    EXPECT_EQ(registro.Annunci(), (QStringList{"di progetto", "domanda 2"}));
}

// A wrong verdict says its caption, then the right answer as the kind reads it; a right
// one says only its caption.
TEST_F(AnnunciDelCiclo, IlVerdettoSbagliatoDiceIlRisultatoGiusto) {
    const TipoEsercizio tipo = TipoEsercizio::ProprietaPotenze;
    banco.Apri(tipo);
    PannelloProva& pannello = banco.Pannello(tipo);
    pannello.soluzione = QStringLiteral("Il risultato giusto è 3 all'undicesima.");
    registro.Svuota();

    pannello.prossimoEsito = Esito::Giudica(false);
    banco.ciclo->Conferma(tipo);
    EXPECT_EQ(registro.Annunci(),
              QStringList{"di progetto | Il risultato giusto è 3 all'undicesima."});
    // The name still begins with what the label shows.
    EXPECT_EQ(NomeAccessibile(pannello.RisultatoSbagliato()),
              pannello.RisultatoSbagliato()->text());

    banco.ciclo->ProssimaDomanda(tipo);
    registro.Svuota();
    pannello.prossimoEsito = Esito::Giudica(true);
    banco.ciclo->Conferma(tipo);
    EXPECT_EQ(registro.Annunci(), QStringList{"di progetto"});
}

// Ten right answers in a row: the verdict, then, once the focus is on "CONTINUA", the
// award with its congratulations, said as words rather than spelt out.
TEST_F(AnnunciDelCiclo, LaCoppaSiAnnunciaConIComplimenti) {
    const TipoEsercizio tipo = TipoEsercizio::Tabelline;
    banco.Apri(tipo);
    banco.Rispondi(tipo, true, 9);
    registro.Svuota();
    banco.Pannello(tipo).prossimoEsito = Esito::Giudica(true);
    banco.ciclo->Conferma(tipo);

    const QStringList annunci = registro.Annunci();
    ASSERT_EQ(annunci.size(), 2);
    EXPECT_EQ(annunci[0], "di progetto");
    EXPECT_EQ(annunci[1], "CONGRATULAZIONI!!! Hai fatto 10" +
                              QString::fromUtf8(InfoDelTipo(tipo).fineComplimento));
    EXPECT_EQ(banco.area->focusWidget(), banco.premio->PulsanteContinua());
    EXPECT_GT(registro.Ultimo(RegistroAccessibile::Tipo::Annuncio),
              registro.Ultimo(RegistroAccessibile::Tipo::Fuoco));
}

// Each instruction given a field becomes a sentence of its description, once.
TEST(IstruzioneCampo, OgniIstruzioneUnaFraseUnaVolta) {
    QWidget campo;
    PannelloEsercizio::IstruzioneCampo(&campo, QStringLiteral("Inserire segno  + o -"));
    PannelloEsercizio::IstruzioneCampo(&campo, QStringLiteral("Inserire segno + o -"));
    PannelloEsercizio::IstruzioneCampo(&campo, QStringLiteral("Poi premere Conferma."));
    PannelloEsercizio::IstruzioneCampo(&campo, QString());
    EXPECT_EQ(campo.accessibleDescription(), "Inserire segno + o -. Poi premere Conferma.");
}

}  // namespace

/*
 * Checks the Italian words a screen reader is given for exercise questions and for right answers.
 * The fixture tests drive real panels through the answer cycle: a seed fixes the question, then
 * the text on the label and the accessible description are compared with a table. The remaining
 * tests fill question structs by hand and call the reading functions directly, with no panel. In
 * the fixture the order matters: the menu choice comes first, then the seed, then the opening that
 * draws the question.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "exercises/Equivalenze.h"
#include "exercises/EserciziFrazioni.h"
#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloTabelline.h"
#include "exercises/Potenze.h"
#include "support/Accessibile.h"
#include "support/BancoCiclo.h"
#include "support/PannelliDeiNumeri.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// Lets GoogleTest print a QString as quoted text when a comparison fails. It is found through the
// argument's namespace, so it stays at global scope, where QString lives, and not in the unnamed
// namespace below.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

// The real panels of the number kinds, each question drawn from a seeded source, and
// what a screen reader is told of the panel's question.
class BancoLettura : public ::testing::Test {
  protected:
    BancoLettura() : banco(sorgente, PannelloDeiNumeri) {}

    // The kind opened from the menu, its first question drawn with the seed.
    void Apri(TipoEsercizio tipo, unsigned seme) {
        // Assigns into the existing member because the bench was built on that object. It has to
        // happen before the panel opens, since opening draws the first question.
        sorgente = SorgenteMescolata(seme);
        banco.Apri(tipo);
    }
    // The question as the description reads it, before the panel's instruction.
    QString Descrizione(TipoEsercizio tipo) {
        // Asking for the base type lets this one helper serve the panels of all the kinds.
        PannelloEsercizio& pannello = banco.Vero<PannelloEsercizio>(tipo);
        return SenzaIstruzione(DescrizioneAccessibile(&pannello), pannello.Istruzione()->text());
    }
    // Reads the shown text from a field or a label, because the divisibility panel shows its
    // number in a QLineEdit.
    static QString Testo(const QWidget* controllo) {
        if (const auto* campo = qobject_cast<const QLineEdit*>(controllo)) {
            return campo->text();
        }
        // The cast is unchecked, so a caller may pass only a QLineEdit or a QLabel.
        return static_cast<const QLabel*>(controllo)->text();
    }

    struct Caso {
        // Used only when Leggi receives a scegli function; the tables without one put 0 here.
        int variante;  // what the menu chose: the operation, the unit
        // Tied to the texts below: if a generator draws more values, or in another order, the same
        // seed gives another question and the row must be updated.
        unsigned seme;
        const char* mostrata;  // the question as its label shows it
        const char* letta;     // and as a screen reader reads it
    };
    // Every question of the table, shown in the label and described to a screen reader.
    void Leggi(TipoEsercizio tipo, const QWidget* etichetta, std::initializer_list<Caso> casi,
               const std::function<void(int)>& scegli = {}) {
        // The label pointer is obtained once, before the first opening, so the loop relies on the
        // panel keeping the same widget each time its kind is reopened.
        for (const Caso& caso : casi) {
            SCOPED_TRACE(caso.mostrata);
            if (scegli) {
                // Chosen before opening, because the question drawn there depends on the operation
                // or the unit.
                scegli(caso.variante);
            }
            Apri(tipo, caso.seme);
            EXPECT_EQ(Testo(etichetta), QString::fromUtf8(caso.mostrata));
            EXPECT_EQ(Descrizione(tipo), QString::fromUtf8(caso.letta));
        }
    }

    OrologioFinto orologio;
    // Built from orologio, so it must be declared after it; members are destroyed in reverse
    // order, which ends the substitution while the clock still exists.
    SostituzioneOrologio sostituzioneOrologio{orologio};
    // The source the cycle draws from: each question's seed is written into it.
    SorgenteMescolata sorgente;
    // Declared after the source, which its constructor receives, so the source is built first and
    // outlives it.
    BancoCiclo banco;
};

// The fixtures are empty because TEST_F takes the suite name from the class: each kind gets its
// own suite while sharing the same helpers.
class TabellineLettura : public BancoLettura {};
class MinimoMassimoLettura : public BancoLettura {};
class NumeriRelativiLettura : public BancoLettura {};
class EquivalenzeLettura : public BancoLettura {};
class InsiemiNumericiLettura : public BancoLettura {};
class CriteriDivisibilitaLettura : public BancoLettura {};

// The description follows the questions through the answer cycle: a wrong answer,
// then "Prossima domanda".
TEST_F(TabellineLettura, LaDescrizioneSegueOgniDomanda) {
    // Seeded only once: the three questions below are successive draws from the same sequence, so
    // their order counts.
    Apri(TipoEsercizio::Tabelline, 1);
    const std::pair<const char*, const char*> domande[] = {
        {"6  x  7", "6 per 7"}, {"8  x  5", "8 per 5"}, {"10  x  8", "10 per 8"}};
    auto& pannello = banco.Vero<PannelloTabelline>(TipoEsercizio::Tabelline);
    for (const auto& [mostrata, letta] : domande) {
        EXPECT_EQ(Testo(pannello.EtichettaDomanda()), mostrata);
        EXPECT_EQ(Descrizione(TipoEsercizio::Tabelline), letta);
        QLineEdit* campo = pannello.CampoRisposta();
        // Zero is wrong for each of the three products, 42, 40 and 80.
        campo->setText(QStringLiteral("0"));
        QTest::keyClick(campo, Qt::Key_Return);
        // Draws the next question, which the following turn of the loop compares with its row.
        pannello.Prossima()->click();
    }
    // Confirms that Return really had each answer judged, so the descriptions were read across
    // complete cycles.
    EXPECT_EQ(banco.stato.RisposteErrate, 3);
}

TEST_F(MinimoMassimoLettura, LaDescrizioneLeggeOgniDomanda) {
    Leggi(TipoEsercizio::MinimoComuneMultiplo,
          banco.Vero<PannelloMinimoMassimo>(TipoEsercizio::MinimoComuneMultiplo).EtichettaDomanda(),
          {{0, 122, "36          18", "minimo comune multiplo di 36 e 18"},
           {0, 7, "44          11", "minimo comune multiplo di 44 e 11"}});
    Leggi(TipoEsercizio::MassimoComunDivisore,
          banco.Vero<PannelloMinimoMassimo>(TipoEsercizio::MassimoComunDivisore).EtichettaDomanda(),
          {{0, 601, "44          36", "massimo comun divisore di 44 e 36"},
           {0, 701, "30          14", "massimo comun divisore di 30 e 14"}});
}

TEST_F(NumeriRelativiLettura, LaDescrizioneLeggeOgniOperazione) {
    // The variante of a row is an index into this table, and the first character of the entry is
    // the operation: row 3 picks "Q" and shows a division.
    const char* const operazioni[] = {"S", "D", "M", "Q", "P", ""};
    Leggi(TipoEsercizio::NumeriRelativi,
          banco.Vero<PannelloNumeriRelativi>(TipoEsercizio::NumeriRelativi).EtichettaDomanda(),
          {{0, 7, "(-3)   +   (-10)", "meno 3 più meno 10"},
           {1, 1, "(1)   -   (-3)", "1 meno meno 3"},
           {2, 42, "(4)   x   (-9)", "4 per meno 9"},
           {3, 20240917, "(-4)   :   (-2)", "meno 4 diviso meno 2"},
           // A power shows its exponent raised.
           {4, 99, "(-10)<sup>0</sup>", "meno 10, elevato alla 0"},
           // An operation the menu does not give asks nothing, and nothing is read.
           {5, 1, "", ""}},
          [&](int i) {
              banco.Vero<PannelloNumeriRelativi>(TipoEsercizio::NumeriRelativi)
                  .ScegliOperazione(static_cast<OperazioneRelativi::Operazione>(operazioni[i][0]));
          });
}

TEST_F(EquivalenzeLettura, LaDescrizioneLeggeOgniMisura) {
    // The reading replaces symbols with full unit names and leaves out the blanks: "680 mm" to
    // "km" becomes "680 millimetri in chilometri". The decimal comma stays as shown.
    Leggi(
        TipoEsercizio::Equivalenze,
        banco.Vero<PannelloEquivalenze>(TipoEsercizio::Equivalenze).EtichettaDomanda(),
        {{Misura::Metro, 339, "    680 mm =  _ _ _ _ _ _ _ _  km", "680 millimetri in chilometri"},
         {Misura::Grammo, 56234, "    0,005 dag =  _ _ _ _ _ _ _ _  cg",
          "0,005 decagrammi in centigrammi"},
         {Misura::Litro, 3413, "    0,42 l =  _ _ _ _ _ _ _ _  hl", "0,42 litri in ettolitri"},
         {Misura::MetroQuadrato, 14958, "    1 hm² =  _ _ _ _ _ _ _ _  cm²",
          "1 ettometro quadrato in centimetri quadrati"},
         {Misura::MetroCubo, 252, "    21 dm³ =  _ _ _ _ _ _ _ _  hm³",
          "21 decimetri cubi in ettometri cubi"}},
        [&](int misura) {
            // Here variante holds the unit itself, so the cast just restores its type.
            banco.Vero<PannelloEquivalenze>(TipoEsercizio::Equivalenze)
                .ScegliMisura(static_cast<Misura::Unita>(misura));
        });
}

// The unit of the quantity in the singular for 1 alone; an unknown unit is read as
// metres, as the generator takes it.
TEST(EquivalenzeLetturaUnita, SingolareSoloPerUno) {
    struct Caso {
        std::int16_t misura;
        // Steps of the metric prefixes: 3 is chilo, 0 the plain unit, -3 milli. Squares and cubes
        // use the same steps, so -1 with square metres reads as "decimetri quadrati".
        int partenza, arrivo;
        double quantita;
        const char* letta;
    };
    const Caso casi[] = {
        {Misura::Metro, 3, 0, 1, "1 chilometro in metri"},
        {Misura::Grammo, 2, -2, 1, "1 ettogrammo in centigrammi"},
        {Misura::Litro, -1, 0, 0.5, "0,5 decilitri in litri"},
        {Misura::MetroQuadrato, 0, -1, 1, "1 metro quadrato in decimetri quadrati"},
        {Misura::MetroCubo, -3, 1, 1.5, "1,5 millimetri cubi in decametri cubi"},
        {7, 1, -3, 2, "2 decametri in millimetri"},
    };
    for (const Caso& caso : casi) {
        // A new question for each row, so no field carries over from the previous one.
        DomandaConversione domanda;
        domanda.tipoMisura = caso.misura;
        domanda.potenzaPartenza = caso.partenza;
        domanda.potenzaArrivo = caso.arrivo;
        domanda.quantita = caso.quantita;
        EXPECT_EQ(LetturaConversione(domanda), QString::fromUtf8(caso.letta));
    }
}

TEST_F(InsiemiNumericiLettura, LaDescrizioneLeggeOgniNumero) {
    // A fraction spans three lines: numerator, bar, denominator. With seed 42 the minus is the
    // short underscore before the bar, read as "meno 21 noni". Fractions are read unreduced, and
    // 14 over 30 uses "fratto" where 5 over 7 uses an ordinal.
    Leggi(TipoEsercizio::InsiemiNumerici,
          banco.Vero<PannelloInsiemiNumerici>(TipoEsercizio::InsiemiNumerici).EtichettaNumero(),
          {{0, 20240917, " 42", "42"},
           {0, 7, "-97", "meno 97"},
           {0, 1234, " 5\n___\n 7", "5 settimi"},
           {0, 42, " 21\n_ ___\n 9", "meno 21 noni"},
           {0, 1, " 14\n___\n 30", "14 fratto 30"}});
}

TEST_F(CriteriDivisibilitaLettura, IlNumeroSiLeggeSenzaPuntoDelleMigliaia) {
    Leggi(TipoEsercizio::CriteriDivisibilita,
          banco.Vero<PannelloCriteriDivisibilita>(TipoEsercizio::CriteriDivisibilita).CampoNumero(),
          {{0, 515, "21.208", "21208"}, {0, 1922, "590", "590"}});
}

// Each box says what ticking it means, not its bare divisor.
TEST_F(CriteriDivisibilitaLettura, OgniCasellaDiceIlSuoDivisore) {
    // The seed has no bearing on the result, since the expected names depend on the divisors
    // alone.
    Apri(TipoEsercizio::CriteriDivisibilita, 1);
    const auto& caselle =
        banco.Vero<PannelloCriteriDivisibilita>(TipoEsercizio::CriteriDivisibilita).Caselle();
    // Relies on the boxes and DivisoriCriteri being in the same order, as one index serves both.
    for (std::size_t i = 0; i < NumeroCriteri; ++i) {
        QWidget* casella = caselle[i];
        EXPECT_EQ(NomeAccessibile(casella),
                  QStringLiteral("Divisibile per %1").arg(DivisoriCriteri[i]));
    }
}

// After a wrong answer the right one is read as mathematics, in a sentence of its own.
TEST(LetturaSoluzione, OgniTipoLeggeIlRisultatoGiusto) {
    DomandaPotenze potenza;
    potenza.baseAttesa = QStringLiteral("3");
    potenza.esponenteAttesa = QStringLiteral("11");
    DomandaConversione piccola;
    piccola.tipoMisura = Misura::Metro;
    piccola.potenzaArrivo = 2;
    // Small enough that default number formatting would switch to an exponent; the expected text
    // needs all the decimals, "0,0000069".
    piccola.risultato = 0.0000069;
    DomandaConversione uno;
    uno.tipoMisura = Misura::Grammo;
    // A result of 1 takes the singular, "1 grammo".
    uno.risultato = 1;
    DomandaFrazioni frazione;
    frazione.segnoAtteso = QStringLiteral("-");
    frazione.numeratoreAtteso = QStringLiteral("1");
    frazione.denominatoreAtteso = QStringLiteral("6");
    // Zero arrives as +0/1 and must be read as a bare "0", without sign or denominator.
    DomandaFrazioni zero;
    zero.segnoAtteso = QStringLiteral("+");
    zero.numeratoreAtteso = QStringLiteral("0");
    zero.denominatoreAtteso = QStringLiteral("1");
    DomandaInsiemi intero;
    // The answers follow the order N, Z, Q, and "N" here means no: this number is not natural but
    // belongs to Z and Q.
    intero.attesi = {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("S")};
    DomandaInsiemi naturale;
    naturale.attesi = {QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S")};
    DomandaCriteri criteri;
    criteri.attesi.fill(QStringLiteral("N"));
    // Copied before the loop sets any "S", so this one keeps every answer at "N" and tests the
    // sentence for no divisor.
    DomandaCriteri nessuno = criteri;
    // Positions 0, 1 and 6 correspond to the divisors 2, 3 and 11 in the expected sentence.
    for (const std::size_t i : {0, 1, 6}) {
        criteri.attesi[i] = QStringLiteral("S");
    }
    const std::pair<QString, const char*> casi[] = {
        {LetturaSoluzionePotenze(potenza), "Il risultato giusto è 3 all'undicesima."},
        {LetturaSoluzioneConversione(piccola), "Il risultato giusto è 0,0000069 ettometri."},
        {LetturaSoluzioneConversione(uno), "Il risultato giusto è 1 grammo."},
        {LetturaSoluzioneFrazioni(frazione), "Il risultato giusto è meno 1 sesto."},
        {LetturaSoluzioneFrazioni(zero), "Il risultato giusto è 0."},
        {LetturaSoluzioneInsiemi(intero), "Il numero appartiene a Z e a Q."},
        {LetturaSoluzioneInsiemi(naturale), "Il numero appartiene a N, a Z e a Q."},
        {LetturaSoluzioneCriteri(criteri), "Il numero è divisibile per 2, 3 e 11."},
        {LetturaSoluzioneCriteri(nessuno),
         "Il numero non è divisibile per nessuno di questi numeri."},
    };
    for (const auto& [letta, attesa] : casi) {
        EXPECT_EQ(letta, QString::fromUtf8(attesa));
    }
}

}  // namespace

/*
 * Checks, for each exercise type in the list, that the controls a panel hands out are the ones its
 * own check reads. The test builds the panel, takes its fields and boxes once, and requires each
 * to have a distinct, non-empty accessible name. It then puts twenty drawn questions per subtype
 * to that same panel, writing answers through the controls and comparing the panel's verdict with
 * that of the type's services. The controls must therefore stay valid from one question to the
 * next.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <set>
#include <vector>

#include "scoring/PannelloEsercizio.h"
#include "shell/ElencoTipi.h"
#include "toolkit/Casuale.h"

namespace {

// Writes every control, not just the changed one, so each call also undoes the previous
// alteration. An index past the end of the answer yields an empty text or an unticked box.
void Scrivi(const CampiRisposta& campi, const RispostaAlunno& risposta) {
    for (std::size_t i = 0; i < campi.campi.size(); ++i) {
        campi.campi[i]->setText(risposta.campi.value(static_cast<qsizetype>(i)));
    }
    for (std::size_t i = 0; i < campi.spunte.size(); ++i) {
        campi.spunte[i]->setChecked(risposta.spunte.value(static_cast<qsizetype>(i)));
    }
}

// Another character of the same class, which the box's filter lets in as it does the
// first: a digit, a sign, a letter.
QChar Altro(QChar carattere) {
    // The result always differs from the input: '1' becomes '2', while any other digit, such as
    // '7', becomes '1'.
    if (carattere.isDigit()) {
        return carattere == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
    }
    if (carattere == QLatin1Char('+') || carattere == QLatin1Char('-')) {
        return carattere == QLatin1Char('+') ? QLatin1Char('-') : QLatin1Char('+');
    }
    return carattere == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
}

QString NomeAccessibile(QWidget* controllo) {
    // A control without an accessible interface gives an empty name, which the caller reports as a
    // failure.
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    return interfaccia ? interfaccia->text(QAccessible::Name) : QString();
}

// The fields and boxes a panel names are those its check reads, in the order of the
// kind's answers: the right answer written into them is judged right, and with any one of
// them changed the panel judges as the kind's check does. The listening script answers
// through them, each found by its accessible name alone.
TEST(CampiRisposta, IlPannelloLeggeLaRispostaDaiSuoiCampiInOrdine) {
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        ASSERT_NE(descrittore->servizi, nullptr) << descrittore->chiave;
        const ServiziTipo& servizi = *descrittore->servizi;
        QWidget genitore;
        // Declared after its parent widget, so it is destroyed first and the parent never deletes
        // it a second time.
        std::unique_ptr<PannelloEsercizio> pannello(descrittore->creaPannello(&genitore));
        const CampiRisposta campi = pannello->CampiDellaRisposta();
        std::vector<QWidget*> controlli(campi.campi.begin(), campi.campi.end());
        controlli.insert(controlli.end(), campi.spunte.begin(), campi.spunte.end());
        EXPECT_FALSE(controlli.empty()) << descrittore->chiave;
        std::set<QString> nomi;
        for (QWidget* controllo : controlli) {
            const QString nome = NomeAccessibile(controllo);
            EXPECT_FALSE(nome.isEmpty()) << descrittore->chiave;
            EXPECT_TRUE(nomi.insert(nome).second)
                << descrittore->chiave << ": " << nome.toStdString();
        }

        SorgenteMescolata casuale(11);
        for (const int sottotipo : servizi.sottotipi) {
            for (int i = 0; i < 20; ++i) {
                const DomandaRegistrata domanda = servizi.estrai(sottotipo, casuale);
                ASSERT_TRUE(pannello->PoniDomanda(domanda)) << descrittore->chiave;
                const RispostaAlunno giusta = servizi.rispostaGiusta(domanda);
                // Equal sizes are required before writing, since Scrivi would otherwise fill a
                // missing answer with a default and hide the mismatch.
                ASSERT_EQ(static_cast<qsizetype>(campi.campi.size()), giusta.campi.size())
                    << descrittore->chiave;
                ASSERT_EQ(static_cast<qsizetype>(campi.spunte.size()), giusta.spunte.size())
                    << descrittore->chiave;
                Scrivi(campi, giusta);
                EXPECT_TRUE(pannello->Verifica().Giusta())
                    << descrittore->chiave << "/" << sottotipo;

                for (qsizetype k = 0; k < giusta.campi.size(); ++k) {
                    // An empty answer has no last character to replace, and calling back() on it
                    // would be invalid.
                    if (giusta.campi[k].isEmpty()) {
                        continue;
                    }
                    RispostaAlunno cambiata = giusta;
                    // Only the last character changes, so "12" becomes "11" and "+" becomes "-".
                    cambiata.campi[k].back() = Altro(cambiata.campi[k].back());
                    Scrivi(campi, cambiata);
                    // The altered answer isn't presumed wrong: whatever verdict the type's check
                    // gives, the panel must give the same.
                    EXPECT_EQ(pannello->Verifica().tipo, servizi.verifica(domanda, cambiata).tipo)
                        << descrittore->chiave << "/" << sottotipo << ", campo " << k;
                }
                for (qsizetype k = 0; k < giusta.spunte.size(); ++k) {
                    RispostaAlunno cambiata = giusta;
                    cambiata.spunte[k] = !cambiata.spunte[k];
                    Scrivi(campi, cambiata);
                    EXPECT_EQ(pannello->Verifica().tipo, servizi.verifica(domanda, cambiata).tipo)
                        << descrittore->chiave << "/" << sottotipo << ", casella " << k;
                }
            }
        }
    }
}

}  // namespace

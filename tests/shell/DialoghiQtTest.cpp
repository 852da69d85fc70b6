#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "shell/DialoghiQt.h"
#include "shell/frmSoluzione.h"
#include "support/Accessibile.h"
#include "support/DialoghiVeri.h"

namespace {

// The label a screen reader reads before a control, as it asks for it.
QString DidascaliaAccessibile(QWidget* controllo) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    for (const auto& [didascalia, relazione] : interfaccia->relations(QAccessible::Label)) {
        return didascalia->text(QAccessible::Name);
    }
    return {};
}

// A box with a short text is still as wide as its title in a bold font, with room for
// the icon and the buttons of the title bar.
TEST(DialoghiQt, UnMessaggioMostraIlSuoTitoloIntero) {
    struct Caso {
        const char* testo;
        const char* titolo;
    };
    for (const Caso& caso : {Caso{"Inserire un numeratore. ", "Manca il numeratore"},
                             Caso{"1) Coppa d'oro: Tabelline\n", "Coppe conquistate"},
                             Caso{"Inserire un segno.", "Manca il segno"}}) {
        SCOPED_TRACE(caso.titolo);
        QMessageBox finestra(QMessageBox::Critical, QString::fromUtf8(caso.titolo),
                             QString::fromUtf8(caso.testo));
        finestra.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        LargoPerIlTitolo(finestra);
        finestra.show();
        QFont grassetto = QApplication::font();
        grassetto.setBold(true);
        EXPECT_GE(finestra.width(),
                  QFontMetrics(grassetto).horizontalAdvance(finestra.windowTitle()) + 100);
        finestra.hide();
    }
}

// A hint stands in the window of "Come si fa?", under its own title, its steps read one
// by one; Esc closes it.
TEST(DialoghiQt, IlSuggerimentoHaLaSuaFinestra) {
    QString titolo;
    QStringList letti;
    Sentinella sentinella([&](QWidget* finestra) {
        titolo = finestra->windowTitle();
        const auto* soluzione = qobject_cast<frmSoluzione*>(finestra);
        if (soluzione) {
            for (int riga = 0; riga < soluzione->Passaggi()->count(); ++riga) {
                letti.append(
                    soluzione->Passaggi()->item(riga)->data(Qt::AccessibleTextRole).toString());
            }
        }
        QTest::keyClick(finestra, Qt::Key_Escape);
    });
    DialoghiQt dialoghi;
    dialoghi.MostraSuggerimento({QStringLiteral("Calcola 7 · 8"),
                                 {{QStringLiteral("Si ricava da prodotti più facili: 8 = 10 − 2."),
                                   QStringLiteral("Si ricava da prodotti più facili: 8 uguale 10 "
                                                  "meno 2.")}},
                                 QStringLiteral("Calcola 7 per 8")});
    EXPECT_EQ(sentinella.aperte, 1);
    EXPECT_EQ(sentinella.senzaRisposta, 0);
    EXPECT_EQ(titolo, "Suggerimento");
    EXPECT_EQ(letti, QStringList{"Si ricava da prodotti più facili: 8 uguale 10 meno 2."});
}

// The file dialog neither reads nor writes the user's settings: closing it leaves the
// user's configuration folder as it was.
TEST(DialoghiQt, LaSceltaDiUnFileNonScriveImpostazioni) {
    const QTemporaryDir configurazione;
    const QByteArray prima = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configurazione.path().toUtf8());
    Sentinella sentinella([](QWidget* finestra) { QTest::keyClick(finestra, Qt::Key_Escape); });
    DialoghiQt dialoghi;
    const QString scelto = dialoghi.ScegliFile(SceltaFile::Apri, QStringLiteral("Apri quaderno"),
                                               configurazione.path(), {});
    if (prima.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", prima);
    }
    EXPECT_TRUE(scelto.isEmpty());
    EXPECT_EQ(QDir(configurazione.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A pupil who types a notebook's name without its extension gets the extension of the
// filter, and hears each of the dialog's combo boxes named by its label as well as its
// value.
TEST(DialoghiQt, IlNomeSenzaEstensionePrendeQuellaDelFiltro) {
    const QTemporaryDir cartella;
    QStringList nomiScelte;
    Sentinella sentinella([&](QWidget* finestra) {
        for (QComboBox* scelta : finestra->findChildren<QComboBox*>()) {
            if (scelta->isVisibleTo(finestra)) {
                nomiScelte.append(DidascaliaAccessibile(scelta));
            }
        }
        auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(campo, nullptr);
        campo->selectAll();
        QTest::keyClicks(campo, QStringLiteral("mario"));
        QTest::keyClick(campo, Qt::Key_Return);
    });
    DialoghiQt dialoghi;
    const QString scelto =
        dialoghi.ScegliFile(SceltaFile::Salva, QStringLiteral("Nuovo quaderno"),
                            QDir(cartella.path()).filePath(QStringLiteral("MARIO ROSSI.orbeda")),
                            QStringLiteral("Quaderni di Orbeda (*.orbeda)"));
    EXPECT_EQ(sentinella.senzaRisposta, 0);
    EXPECT_EQ(QFileInfo(scelto).fileName(), "mario.orbeda");
    nomiScelte.sort();
    EXPECT_EQ(nomiScelte, (QStringList{"Cerca in:", "Tipo di file:"}));
}

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

#include "shell/DialoghiQt.h"

namespace {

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

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>

#include "layout/Annuncio.h"
#include "layout/FontETesti.h"
#include "toolkit/Numeri.h"

// Every test program runs with a widget application on the offscreen platform and
// with the program's Italian number settings (decimal comma, thousands point), font
// substitutes and Qt's Italian texts, as the program runs, whatever language the
// process was started with (CTest starts it with C.UTF-8); the tests of start-up set
// other languages themselves.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    FissaNumeriItaliani();
    InstallaSostituzioniCaratteri();
    InstallaTraduzioneQt();
    // Announcements leave at the next turn of the event loop, not after a real wait.
    Annunciatore::ImpostaRitardo(0);
    return RUN_ALL_TESTS();
}

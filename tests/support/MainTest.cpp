#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "layout/Annuncio.h"
#include "layout/Caratteri.h"

// Every test program runs with a widget application on the offscreen platform and
// with Italian number settings (decimal comma, thousands point), the program's font
// substitutes and Qt's Italian texts, as the program runs.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    InstallaSostituzioniCaratteri();
    InstallaTraduzioneQt();
    // Announcements leave at the next turn of the event loop, not after a real wait.
    Annunciatore::ImpostaRitardo(0);
    return RUN_ALL_TESTS();
}

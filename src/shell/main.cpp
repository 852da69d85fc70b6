#include <QApplication>
#include <QStyleFactory>

#include "layout/FontETesti.h"
#include "shell/Avvio.h"
#include "shell/DialoghiQt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbeda"));
    QApplication::setDesktopFileName(QStringLiteral("orbeda"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallaSostituzioniCaratteri();
    InstallaTraduzioneQt();

    DialoghiQt dialoghi;
    const auto finestra = Main(dialoghi);
    if (!finestra) {
        return 0;
    }
    return app.exec();
}

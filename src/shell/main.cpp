#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "layout/Disposizione.h"
#include "shell/Avvio.h"
#include "shell/DialoghiQt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbeda"));
    QApplication::setDesktopFileName(QStringLiteral("orbeda"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orbeda.svg")));
    InstallaSostituzioniCaratteri();
    InstallaTraduzioneQt();

    DialoghiQt dialoghi;
    const auto finestra = Main(dialoghi);
    if (!finestra) {
        return 0;
    }
    return app.exec();
}

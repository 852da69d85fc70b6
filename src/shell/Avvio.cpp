#include "shell/Avvio.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "layout/Caratteri.h"
#include "shell/DialoghiQt.h"

#include "shell/Versione.h"
#include "toolkit/Orologio.h"

QString TitoloFinestra(const QString& nome, const QString& dataOra) {
    return QStringLiteral("Orbeda     ver. ") + QLatin1String(TestoVersione) +
           QStringLiteral("                    Alunno : ") + nome.toUpper() +
           QStringLiteral("              Inizio: ") + dataOra;
}

QString NomeAccessibileFinestra(const QString& nome) {
    return QStringLiteral("Orbeda, alunno ") + nome.toUpper().simplified();
}

std::unique_ptr<frmOrbeda> Main(Dialoghi& dialoghi) {
    const QString nome = dialoghi.ChiediTesto(
        QStringLiteral("Ciao, spero che tu sia pronto per fare gli esercizi.\r\n"
                       "Mi dici come ti chiami?"),
        QStringLiteral("Inserire nome e cognome"));
    if (nome.isEmpty()) {
        return nullptr;
    }
    // The icon needs the vector-picture engine: loaded once the prompt is answered,
    // so that the prompt comes up as fast as a bare program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orbeda.svg")));
    auto finestra = std::make_unique<frmOrbeda>(dialoghi);
    finestra->setWindowTitle(TitoloFinestra(nome, OrologioAttuale().TestoDataOra()));
    finestra->setAccessibleName(NomeAccessibileFinestra(nome));
    finestra->show();
    return finestra;
}

int Esegui(int argc, char** argv) {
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

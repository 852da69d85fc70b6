#include "shell/Avvio.h"

#include "shell/Versione.h"
#include "toolkit/Orologio.h"

QString TitoloFinestra(const QString& nome, const QString& dataOra) {
    return QStringLiteral("Orbeda     ver. ") + QLatin1String(TestoVersione) +
           QStringLiteral("                    Alunno : ") + nome.toUpper() +
           QStringLiteral("              Inizio: ") + dataOra;
}

std::unique_ptr<frmOrbeda> Main(Dialoghi& dialoghi) {
    const QString nome = dialoghi.ChiediTesto(
        QStringLiteral("Ciao, spero che tu sia pronto per fare gli esercizi.\r\n"
                       "Mi dici come ti chiami?"),
        QStringLiteral("Inserire nome e cognome"));
    if (nome.isEmpty()) {
        return nullptr;
    }
    auto finestra = std::make_unique<frmOrbeda>(dialoghi);
    finestra->setWindowTitle(TitoloFinestra(nome, OrologioAttuale().TestoDataOra()));
    finestra->show();
    return finestra;
}

#include "shell/Avvio.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "layout/FontETesti.h"
#include "shell/DialoghiQt.h"
#include "shell/QuadernoAlunno.h"

#include "shell/Versione.h"
#include "toolkit/Casuale.h"
#include "toolkit/Numeri.h"
#include "toolkit/Orologio.h"

QString TitoloFinestra(const QString& nome, const QString& dataOra) {
    return QStringLiteral("Orbeda     ver. ") + QLatin1String(TestoVersione) +
           QStringLiteral("                    Alunno : ") + nome.toUpper() +
           QStringLiteral("              Inizio: ") + dataOra;
}

QString NomeAccessibileFinestra(const QString& nome) {
    return QStringLiteral("Orbeda, alunno ") + nome.toUpper().simplified();
}

std::unique_ptr<frmOrbeda> Main(Dialoghi& dialoghi, SorgenteCasuale& casuale) {
    // Before any number or date is written or read: on a machine set to English or to
    // C the pupil would otherwise meet "0.082 km" and "21,208".
    FissaNumeriItaliani();
    // The random source starts from the same state at every run and nothing else ever
    // reseeds it: seeded from the clock once here, each run asks its questions in an order
    // of its own.
    RimescolaDaOrologio(casuale);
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
    auto finestra = std::make_unique<frmOrbeda>(dialoghi, casuale);
    Orologio& orologio = OrologioAttuale();
    const QString inizio = orologio.TestoDataOra();
    finestra->setWindowTitle(TitoloFinestra(nome, inizio));
    finestra->Ciclo().RiepilogoSessione().Inizia(nome.toUpper(), inizio,
                                                 orologio.SecondiDallaMezzanotte());
    finestra->Ciclo().RiepilogoSessione().Data(orologio.Oggi());
    finestra->setAccessibleName(NomeAccessibileFinestra(nome));
    finestra->show();
    return finestra;
}

void ApriArgomenti(frmOrbeda& finestra, Dialoghi& dialoghi, const QStringList& argomenti) {
    if (argomenti.isEmpty()) {
        return;
    }
    if (argomenti.size() == 1 && !argomenti.front().startsWith(QLatin1Char('-'))) {
        finestra.QuadernoAperto().ApriFile(argomenti.front());
        return;
    }
    QStringList citati;
    for (const QString& argomento : argomenti) {
        citati.append(QStringLiteral("«") + argomento + QStringLiteral("»"));
    }
    dialoghi.Messaggio(QStringLiteral("Orbeda si avvia soltanto con il nome di un quaderno da "
                                      "aprire: %1 non è stato usato.\r\nIl programma si avvia "
                                      "come sempre.")
                           .arg(citati.join(QStringLiteral(", "))),
                       QStringLiteral("Avvio di Orbeda"), IconaMessaggio::Informazione);
}

int Esegui(int argc, char** argv, SorgenteCasuale& casuale) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbeda"));
    QApplication::setDesktopFileName(QStringLiteral("orbeda"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallaSostituzioniCaratteri();
    InstallaTraduzioneQt();

    DialoghiQt dialoghi;
    const auto finestra = Main(dialoghi, casuale);
    if (!finestra) {
        return 0;
    }
    ApriArgomenti(*finestra, dialoghi, QApplication::arguments().mid(1));
    return app.exec();
}

#include "shell/frmOrbeda.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <map>

#include "layout/Disposizione.h"
#include "scoring/Punteggio.h"
#include "shell/Menu.h"
#include "shell/Pannelli.h"
#include "shell/frmInfo.h"

namespace {

using enum TipoControllo;
using enum Allineamento;

constexpr int LeftPannelli = 120;
constexpr int LarghezzaPannello = 10000;
constexpr int AltezzaPannello = 6255;
constexpr int LarghezzaColonna = 1695;
constexpr int AltezzaFinestra = 7380;

constexpr RigaControllo Controlli[] = {
    {.nome = "lblNews",
     .tipo = Etichetta,
     .posto = {293, 360, 9615, 4815},
     .colore = Rgb(192, 0, 0),
     .carattere = {"Script MT Bold", 20, true},
     .opzioni = ACapo},
    {.nome = "lblEsercizio",
     .tipo = Etichetta,
     .posto = {120, 6420, 11655, 375},
     .testo = "Esercizio in corso:....",
     .carattere = {"MS Sans Serif", 9.75},
     .opzioni = Bordo | SfondoFinestra},
    {.nome = "lblAvviso",
     .tipo = Etichetta,
     .posto = {120, 6840, 11655, 495},
     .testo =
         "Orbeda - esercizi di aritmetica e di algebra per la scuola secondaria di primo grado.",
     .sfondo = Rgb(255, 255, 128),
     .carattere = {"MS Sans Serif", 9.75},
     .opzioni = Bordo | ACapo},
};

const QString TestoNews = QStringLiteral(
    "Prova a fare gli esercizi proposti nel menu Esercizi. Dimostra il tuo valore. Facendo "
    "dieci esercizi consecutivi senza sbagliarne alcuno, in ogni tipo di esercizio proposto, "
    "verrai premiato con una coppa d'oro!!!\r\n"
    "Se fai 30 esercizi senza sbagliare, o conquisti 5 coppe d'oro, prendi una Super Coppa. Se "
    "sei eccezionale puoi venir premiato con una 'Coppa del Mondo'. Considerati bravo quando "
    "avrai conquistato la coppa in ogni tipo di esercizio!!!  In bocca al lupo.");

}  // namespace

frmOrbeda::frmOrbeda(Dialoghi& dialoghi, QWidget* genitore)
    : QMainWindow(genitore, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialoghi_(dialoghi) {
    setObjectName(QStringLiteral("frmOrbeda"));
    auto* area = new QWidget(this);
    setCentralWidget(area);
    // The start text lies under the panels: any panel shown covers it.
    CostruisciControlli(area, Controlli);
    lblNews = Trova<QLabel>(area, QStringLiteral("lblNews"));
    lblEsercizio = Trova<QLabel>(area, QStringLiteral("lblEsercizio"));
    lblAvviso = Trova<QLabel>(area, QStringLiteral("lblAvviso"));

    premio_ = new PannelloPremio(area);
    pannelli_[0] = premio_;
    std::array<PannelloEsercizio*, NumeroTipi> esercizi{};
    for (int tipo = 0; tipo < NumeroTipi; ++tipo) {
        esercizi[static_cast<std::size_t>(tipo)] = CreaPannello(TipoDaIndice(tipo), area);
        pannelli_[static_cast<std::size_t>(tipo + 1)] = esercizi[static_cast<std::size_t>(tipo)];
    }
    pictureCups = new ColonnaCoppe(area);
    ciclo_ =
        std::make_unique<CicloRisposte>(stato_, dialoghi_, *this, esercizi, *premio_, *pictureCups);

    CostruisciMenu();
    Carica();
}

frmOrbeda::~frmOrbeda() = default;

PannelloEsercizio* frmOrbeda::PannelloDelTipo(int tipo) const {
    return static_cast<PannelloEsercizio*>(Pct(tipo + 1));
}

void frmOrbeda::Carica() {
    stato_.SegnoPer = QStringLiteral("x");

    for (QWidget* pannello : pannelli_) {
        pannello->setGeometry(RettangoloTwip(LeftPannelli, 0, LarghezzaPannello, AltezzaPannello));
        pannello->hide();
    }
    pictureCups->setGeometry(
        RettangoloTwip(LeftPannelli + LarghezzaPannello, 0, LarghezzaColonna, AltezzaPannello));
    const int larghezza = LarghezzaPannello + LeftPannelli + LarghezzaColonna + 200;
    centralWidget()->setFixedSize(Twip(larghezza), Twip(AltezzaFinestra));
    setFixedSize(Twip(larghezza), Twip(AltezzaFinestra) + menuBar()->sizeHint().height());

    lblNews->setText(QString(TestoNews).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    stato_.SogliaCoppa = 10;
    lblEsercizio->setText(QStringLiteral("Orbeda ti dà il benvenuto..."));

    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        QRect posto = frameGeometry();
        posto.moveCenter(schermo->availableGeometry().center());
        move(posto.topLeft());
    }
}

void frmOrbeda::CostruisciMenu() {
    std::map<QString, QMenu*> menu;
    const auto voci = VociMenu();
    auto haFigli = [&](const VoceMenu& voce) {
        return std::any_of(voci.begin(), voci.end(), [&](const VoceMenu& altra) {
            return altra.padre && qstrcmp(altra.padre, voce.nome) == 0;
        });
    };
    for (const VoceMenu& voce : voci) {
        const QString nome = QString::fromLatin1(voce.nome);
        const QString testo = QString::fromUtf8(voce.testo);
        QMenu* padre = voce.padre ? menu.at(QString::fromLatin1(voce.padre)) : nullptr;
        if (haFigli(voce)) {
            QMenu* sotto = padre ? padre->addMenu(testo) : menuBar()->addMenu(testo);
            sotto->setObjectName(nome);
            sotto->menuAction()->setObjectName(nome);
            menu[nome] = sotto;
            continue;
        }
        QAction* azione = padre->addAction(testo);
        azione->setObjectName(nome);
        azione->setVisible(!voce.nascosta);
        if (voce.tipo) {
            connect(azione, &QAction::triggered, this, [this, &voce] { SceltaEsercizio(voce); });
        } else if (nome == QLatin1String("mnuCoppe")) {
            connect(azione, &QAction::triggered, this, &frmOrbeda::mnuCoppe_Click);
        } else if (nome == QLatin1String("mnuE")) {
            connect(azione, &QAction::triggered, this, &QWidget::close);
        } else if (nome == QLatin1String("mnuI")) {
            connect(azione, &QAction::triggered, this, &frmOrbeda::mnuI_Click);
        }
    }
}

void frmOrbeda::SceltaEsercizio(const VoceMenu& voce) {
    stato_.RisposteEsatte = 0;
    stato_.RisposteErrate = 0;
    stato_.RisposteConsecutive = 0;
    switch (voce.selettore) {
        case Selettore::PotenzeAvanzate:
            stato_.PotenzeAvanzate = voce.valore != 0;
            break;
        case Selettore::TipoMisura:
            stato_.TipoMisura = static_cast<std::int16_t>(voce.valore);
            break;
        case Selettore::OperazioneRelativi:
            stato_.OperazioneRelativi = QChar(voce.valore);
            break;
        case Selettore::TipoMonomio:
            stato_.TipoMonomio = static_cast<std::int16_t>(voce.valore);
            break;
        case Selettore::Nessuno:
            break;
    }
    Esercizio(Indice(*voce.tipo));
    if (voce.avviso) {
        Avviso(QString::fromUtf8(voce.avviso) +
               QStringLiteral(" Vediamo se riesci a conquistare la Super Coppa..."));
    }
    if (voce.stato) {
        lblEsercizio->setText(QString::fromUtf8(voce.stato));
    }
}

void frmOrbeda::Esercizio(int tipo) {
    ciclo_->Esercizio(tipo);
}

void frmOrbeda::Avviso(const QString& testo) {
    lblAvviso->setText(testo);
    repaint();
}

void frmOrbeda::ScriviEsercizio(const QString& testo) {
    lblEsercizio->setText(testo);
}

void frmOrbeda::Aspetta(float centesimi) {
    AspettaSenzaInput(this, centesimi);
}

void frmOrbeda::closeEvent(QCloseEvent* evento) {
    const RispostaMessaggio risposta = dialoghi_.Messaggio(
        QStringLiteral("Sei veramente sicuro di volere uscire?"), QStringLiteral("Si vuole uscire"),
        IconaMessaggio::Domanda, PulsantiMessaggio::SiNo);
    if (risposta == RispostaMessaggio::Si) {
        evento->accept();
    } else {
        evento->ignore();
    }
}

void frmOrbeda::mnuCoppe_Click() {
    const QString testo = stato_.CoppeVinte <= 0
                              ? QStringLiteral("Non è stata conquistata nessuna coppa ancora")
                              : TestoElencoCoppe(stato_);
    dialoghi_.Messaggio(testo, QStringLiteral("Coppe conquistate"), IconaMessaggio::Informazione);
}

void frmOrbeda::mnuI_Click() {
    frmInfo info(this);
    dialoghi_.MostraModale(info);
}

#include "shell/frmOrbeda.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <algorithm>
#include <map>
#include <utility>

#include "layout/Attesa.h"
#include "layout/Colori.h"
#include "layout/Righe.h"
#include "scoring/Punteggio.h"
#include "shell/ElencoTipi.h"
#include "shell/EserciziMisti.h"
#include "shell/Menu.h"
#include "shell/PraticaRipasso.h"
#include "shell/QuadernoAlunno.h"
#include "shell/StoricoQuaderno.h"
#include "shell/TastoAlt.h"
#include "shell/frmClasse.h"
#include "shell/frmInfo.h"
#include "shell/frmMisti.h"
#include "shell/frmRiepilogo.h"
#include "shell/frmScheda.h"
#include "toolkit/Orologio.h"

namespace {

enum Chiave : int { News, Esercizio_, Avviso_ };

using enum TipoControllo;
using enum Allineamento;

constexpr int LeftPannelli = 120;
constexpr int LarghezzaPannello = 10000;
constexpr int AltezzaPannello = 6255;
constexpr int LarghezzaColonna = 1695;
constexpr int AltezzaFinestra = 7380;
constexpr int LarghezzaFinestra = LarghezzaPannello + LeftPannelli + LarghezzaColonna + 200;
// Room for what the window manager puts around the window, which is not known before
// the window is shown: a title bar and thin borders.
constexpr int AltezzaTitolo = 32;
constexpr int LarghezzaBordi = 8;

constexpr RigaControllo Controlli[] = {
    {.nome = "lblNews",
     .tipo = Etichetta,
     .posto = {293, 360, 9615, 4815},
     .colore = RossoSbagliato,
     .carattere = {"Script MT Bold", 20, true},
     .opzioni = ACapo,
     .chiave = News},
    {.nome = "lblEsercizio",
     .tipo = Etichetta,
     .posto = {120, 6420, 11655, 375},
     .testo = "Esercizio in corso:....",
     .carattere = {"MS Sans Serif", 9.75},
     .opzioni = Bordo | SfondoFinestra,
     .chiave = Esercizio_},
    {.nome = "lblAvviso",
     .tipo = Etichetta,
     .posto = {120, 6840, 11655, 495},
     .testo =
         "Orbeda - esercizi di aritmetica e di algebra per la scuola secondaria di primo grado.",
     .sfondo = Rgb(255, 255, 128),
     .carattere = {"MS Sans Serif", 9.75},
     .opzioni = Bordo | ACapo,
     .chiave = Avviso_},
};

const QString TestoNews = QStringLiteral(
    "Prova a fare gli esercizi proposti nel menu Esercizi. Dimostra il tuo valore. Facendo "
    "dieci esercizi consecutivi senza sbagliarne alcuno, in ogni tipo di esercizio proposto, "
    "verrai premiato con una coppa d'oro!!!\r\n"
    "Se fai 30 esercizi senza sbagliare, o conquisti 5 coppe d'oro, prendi una Super Coppa. Se "
    "sei eccezionale puoi venir premiato con una 'Coppa del Mondo'. Considerati bravo quando "
    "avrai conquistato la coppa in ogni tipo di esercizio!!!  In bocca al lupo.");

}  // namespace

frmOrbeda::frmOrbeda(Dialoghi& dialoghi, SorgenteCasuale& casuale, QWidget* genitore)
    : QMainWindow(genitore, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialoghi_(dialoghi),
      casuale_(casuale) {
    setObjectName(QStringLiteral("frmOrbeda"));
    // The menu first: its bar keeps its size at any zoom, and the zoom is what is left
    // of the screen once the bar and the frame have their room.
    CostruisciMenu();
    const QRect schermo = AreaDisponibile();
    const QSize fissa(LarghezzaBordi, menuBar()->sizeHint().height() + AltezzaTitolo);
    QSize intera;
    {
        const SostituzioneZoom senzaZoom(1.0);
        intera = QSize(Twip(LarghezzaFinestra), Twip(AltezzaFinestra));
    }
    zoom_.emplace(schermo.isEmpty() ? 1.0 : ZoomPerSchermo(intera, fissa, schermo.size()));
    auto* area = new QWidget(this);
    setCentralWidget(area);
    // The start text lies under the panels: any panel in front covers it.
    const ControlliCostruiti controlli = CostruisciControlli(area, Controlli);
    lblNews = controlli.Di<QLabel>(News);
    lblEsercizio = controlli.Di<QLabel>(Esercizio_);
    lblAvviso = controlli.Di<QLabel>(Avviso_);

    // The panels are the pages of one stack, the award panel first; until an exercise
    // is chosen an empty, see-through page stands in front, so that the start text
    // shows.
    pila_ = new QStackedWidget(area);
    pila_->setObjectName(QStringLiteral("pilaPannelli"));
    pila_->addWidget(new QWidget(pila_));
    premio_ = new PannelloPremio(pila_);
    pila_->addWidget(premio_);
    pannelli_[0] = premio_;
    std::array<PannelloEsercizio*, NumeroTipi> esercizi{};
    for (int tipo = 0; tipo < NumeroTipi; ++tipo) {
        PannelloEsercizio* pannello = CreaPannello(TipoDaIndice(tipo), pila_);
        pila_->addWidget(pannello);
        esercizi[static_cast<std::size_t>(tipo)] = pannello;
        pannelli_[static_cast<std::size_t>(tipo) + 1] = pannello;
    }
    // Qt paints what lies under a widget unless the widget itself is opaque, whatever
    // its children: under a panel it would lay out the whole start text again for every
    // verdict, every key, every caret blink. The stack is as opaque as its page in front.
    connect(pila_, &QStackedWidget::currentChanged, this, [this] {
        pila_->setAttribute(Qt::WA_OpaquePaintEvent, pila_->currentWidget()->autoFillBackground());
    });
    pictureCups = new ColonnaCoppe(area);
    ciclo_ = std::make_unique<CicloRisposte>(stato_, dialoghi_, casuale, *this, *pila_, esercizi,
                                             *premio_, *pictureCups);
    misti_ = std::make_unique<EserciziMisti>(dialoghi_, ElencoTipi());
    quaderno_ = new QuadernoAlunno(ciclo_->RiepilogoSessione(), dialoghi_, *this);
    ripasso_ = std::make_unique<PraticaRipasso>(dialoghi_, ElencoTipi(), casuale_,
                                                ciclo_->RiepilogoSessione());
    // Every wrong answer of the session joins the review, but for the review's own, which
    // the review itself takes back.
    connect(&ciclo_->RiepilogoSessione(), &Riepilogo::Contato, this,
            [this](const VerdettoRiepilogo& verdetto) {
                if (!verdetto.giusta && verdetto.sbagliata.registro &&
                    ciclo_->Fonte() != ripasso_.get()) {
                    ripasso_->Lista().Aggiungi(*verdetto.sbagliata.registro);
                }
            });
    misti_->ImpostaRipassoErrori([this](const std::vector<DomandaRegistrata>& sbagliate) {
        for (const DomandaRegistrata& domanda : sbagliate) {
            if (!ripasso_->Lista().Contiene(domanda)) {
                ripasso_->Lista().Aggiungi(domanda);
            }
        }
        // A cup won with the last answer of the series is seen first.
        if (pila_->currentWidget() == premio_) {
            dopoPremio_ = [this] { IniziaRipasso(); };
        } else {
            IniziaRipasso();
        }
    });
    ripasso_->ImpostaFine([this] {
        if (pila_->currentWidget() == premio_) {
            dopoPremio_ = [this] { DopoRipasso(); };
        } else {
            DopoRipasso();
        }
    });
    // After the cycle's own "CONTINUA", which brings back the panel that won.
    connect(premio_, &PannelloPremio::Continua, this, [this] {
        if (const std::function<void()> dopo = std::exchange(dopoPremio_, {})) {
            dopo();
        }
    });

    // A question of the review answered moves its box in the notebook across days.
    ripasso_->ImpostaVerdetto([this](const DomandaRegistrata& domanda, bool giusta) {
        quaderno_->Ripassata(domanda, giusta);
    });

    qApp->installEventFilter(new FiltroAltTrattenuto(this));
    Carica();
    connect(quaderno_, &QuadernoAlunno::Cambiato, this, &frmOrbeda::AbilitaVociQuaderno);
    AbilitaVociQuaderno();
}

frmOrbeda::~frmOrbeda() {
    // The notebook writes out what is left of the session from the summary the cycle
    // holds: before the cycle goes, not among the children after it.
    delete quaderno_;
}

void frmOrbeda::AbilitaVociQuaderno() {
    for (const char* nome : {"mnuSalvaQuadernoCome", "mnuChiudiQuaderno"}) {
        if (auto* azione = findChild<QAction*>(QLatin1String(nome))) {
            azione->setEnabled(quaderno_->Aperto());
        }
    }
}

PannelloEsercizio* frmOrbeda::PannelloDelTipo(TipoEsercizio tipo) const {
    return static_cast<PannelloEsercizio*>(Pct(Indice(tipo) + 1));
}

void frmOrbeda::Carica() {
    stato_.SegnoPer = QStringLiteral("x");

    pila_->setGeometry(RettangoloTwip(LeftPannelli, 0, LarghezzaPannello, AltezzaPannello));
    // The stack sizes only the page in front; every page has its size from the start,
    // as a panel lays out some of its labels by its width.
    for (int pagina = 0; pagina < pila_->count(); ++pagina) {
        pila_->widget(pagina)->setGeometry(pila_->rect());
    }
    pictureCups->setGeometry(
        RettangoloTwip(LeftPannelli + LarghezzaPannello, 0, LarghezzaColonna, AltezzaPannello));
    centralWidget()->setFixedSize(Twip(LarghezzaFinestra), Twip(AltezzaFinestra));
    setFixedSize(Twip(LarghezzaFinestra), Twip(AltezzaFinestra) + menuBar()->sizeHint().height());

    lblNews->setText(QString(TestoNews).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblEsercizio->setText(QStringLiteral("Orbeda ti dà il benvenuto..."));

    // Centred on the screen, and never beyond its edges: the title bar, the menu and
    // the close box stay within reach.
    const QRect schermo = AreaDisponibile();
    if (!schermo.isEmpty()) {
        QRect posto(QPoint(0, 0), size() + QSize(LarghezzaBordi, AltezzaTitolo));
        posto.moveCenter(schermo.center());
        // Where it cannot fit whole, its top left corner stays on the screen.
        posto.moveLeft(
            std::max(schermo.left(), std::min(posto.left(), schermo.right() - posto.width() + 1)));
        posto.moveTop(
            std::max(schermo.top(), std::min(posto.top(), schermo.bottom() - posto.height() + 1)));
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
        const auto trovato = voce.padre ? menu.find(QString::fromLatin1(voce.padre)) : menu.end();
        // An entry whose menu comes later in the table, or does not exist, has nowhere
        // to go: the table is written parents first.
        if (voce.padre && trovato == menu.end()) {
            Q_ASSERT_X(false, "CostruisciMenu", voce.nome);
            continue;
        }
        QMenu* padre = voce.padre ? trovato->second : nullptr;
        if (haFigli(voce)) {
            QMenu* sotto = padre ? padre->addMenu(testo) : menuBar()->addMenu(testo);
            sotto->setObjectName(nome);
            sotto->menuAction()->setObjectName(nome);
            menu[nome] = sotto;
            continue;
        }
        QAction* azione = padre ? padre->addAction(testo) : menuBar()->addAction(testo);
        azione->setObjectName(nome);
        azione->setVisible(!voce.nascosta);
        connect(azione, &QAction::triggered, this, [this, &voce] {
            // A screen reader can trigger an entry while a wait runs or a box is open.
            if (!FinestraOccupata()) {
                Scelta(voce);
            }
        });
    }
}

void frmOrbeda::Scelta(const VoceMenu& voce) {
    switch (voce.comando) {
        case Comando::Coppe:
            mnuCoppe_Click();
            return;
        case Comando::Riepilogo:
            mnuRiepilogo_Click();
            return;
        case Comando::Esci:
            close();
            return;
        case Comando::Info:
            mnuI_Click();
            return;
        case Comando::Misti:
            mnuMisti_Click();
            return;
        case Comando::NuovoQuaderno:
            quaderno_->Nuovo();
            return;
        case Comando::ApriQuaderno:
            quaderno_->Apri();
            return;
        case Comando::SalvaQuadernoCome:
            quaderno_->SalvaCome();
            return;
        case Comando::ChiudiQuaderno:
            quaderno_->Chiudi();
            return;
        case Comando::RiepilogoClasse:
            mnuRiepilogoClasse_Click();
            return;
        case Comando::Scheda:
            ChiediScheda(ElencoTipi(), dialoghi_,
                         static_cast<std::uint32_t>(U(casuale_, static_cast<int>(MassimoSeme) + 1)),
                         this);
            return;
        case Comando::Ripasso:
            IniziaRipasso();
            return;
        case Comando::Nessuno:
            break;
    }
    if (voce.tipo) {
        SceltaEsercizio(voce);
    }
}

void frmOrbeda::SceltaEsercizio(const VoceMenu& voce) {
    dopoPremio_ = {};
    stato_.RisposteEsatte = 0;
    stato_.RisposteErrate = 0;
    stato_.RisposteConsecutive = 0;
    PannelloDelTipo(*voce.tipo)->ScegliSottotipo(voce.sottotipo);
    // Nothing of the kind before stays over this one: an entry without a start notice
    // leaves the band empty (or to the progress notice, once cups are won), and the
    // status line names the kind as its first verdict will.
    if (!voce.avviso) {
        Avviso(QString());
    }
    Esercizio(*voce.tipo);
    if (voce.avviso) {
        Avviso(QString::fromUtf8(voce.avviso) +
               QStringLiteral(" Vediamo se riesci a conquistare la Super Coppa..."));
    }
    lblEsercizio->setText(voce.stato ? QString::fromUtf8(voce.stato)
                                     : PannelloDelTipo(*voce.tipo)->NomeEsercizio());
}

void frmOrbeda::Esercizio(TipoEsercizio tipo) {
    ciclo_->Esercizio(tipo);
}

void frmOrbeda::Avviso(const QString& testo) {
    // The band is painted with the rest of the window as the event loop comes round, or
    // by the wait before it begins: painting the whole window here, in the middle of a
    // verdict, would paint it twice.
    lblAvviso->setText(testo);
}

void frmOrbeda::ScriviEsercizio(const QString& testo) {
    lblEsercizio->setText(testo);
}

void frmOrbeda::Aspetta(float centesimi) {
    AspettaSenzaInput(this, centesimi);
    // A close asked for meanwhile is asked now, with the window taking input again.
    if (chiusuraRimandata_) {
        chiusuraRimandata_ = false;
        close();
    }
}

void frmOrbeda::closeEvent(QCloseEvent* evento) {
    // The exit question cannot be answered while the wait drops every key and click.
    if (AttesaInCorso()) {
        chiusuraRimandata_ = true;
        evento->ignore();
        return;
    }
    QString domanda = QStringLiteral("Sei veramente sicuro di volere uscire?");
    // Nothing of the session is kept once the program ends, but in a notebook.
    if (RiepilogoSessione().Totale().Risposte() > 0 &&
        (!quaderno_->Aperto() || quaderno_->SolaLettura())) {
        domanda += QStringLiteral(" Il riepilogo della sessione andrà perso.");
    }
    const RispostaMessaggio risposta =
        dialoghi_.Messaggio(domanda, QStringLiteral("Si vuole uscire"), IconaMessaggio::Domanda,
                            PulsantiMessaggio::SiNo);
    if (risposta == RispostaMessaggio::Si && quaderno_->Chiudi()) {
        // A series of mixed exercises ends with the window, without a result: the exit
        // may be asked in the middle of a verdict, once its wait is over.
        ciclo_->LasciaFonte();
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

void frmOrbeda::mnuRiepilogo_Click() {
    if (!finestraRiepilogo_) {
        finestraRiepilogo_ = new frmRiepilogo(ciclo_->RiepilogoSessione(), dialoghi_, this);
        MostraQuadernoNelRiepilogo();
        connect(quaderno_, &QuadernoAlunno::Cambiato, this, &frmOrbeda::MostraQuadernoNelRiepilogo);
        // The review is done in the main window: it comes to the front for it.
        connect(finestraRiepilogo_, &frmRiepilogo::RipassoRichiesto, this, [this] {
            if (FinestraOccupata()) {
                return;
            }
            raise();
            activateWindow();
            IniziaRipasso();
        });
    }
    finestraRiepilogo_->show();
    finestraRiepilogo_->raise();
    finestraRiepilogo_->activateWindow();
}

void frmOrbeda::MostraQuadernoNelRiepilogo() {
    if (!quaderno_->Aperto()) {
        finestraRiepilogo_->ImpostaQuaderno({});
        return;
    }
    finestraRiepilogo_->ImpostaQuaderno([this] {
        return CelleStorico(quaderno_->Precedenti(), quaderno_->SessioneInCorso(),
                            OrologioAttuale().Oggi());
    });
}

void frmOrbeda::mnuRiepilogoClasse_Click() {
    if (!finestraClasse_) {
        finestraClasse_ = new frmClasse(dialoghi_, this);
    }
    finestraClasse_->ScegliCartella();
}

void frmOrbeda::mnuMisti_Click() {
    // The kinds and the count of the series before; the questions new.
    SerieMista iniziale = misti_->Serie();
    iniziale.seme = static_cast<std::uint32_t>(U(casuale_, static_cast<int>(MassimoSeme) + 1));
    frmMisti scelta(ElencoTipi(), dialoghi_, iniziale, this);
    dialoghi_.MostraModale(scelta);
    if (scelta.result() != QDialog::Accepted || scelta.Scelta().voci.empty()) {
        return;
    }
    dopoPremio_ = {};
    // A series starts like any exercise of the menu: a new score, nothing before it in
    // the notice band.
    stato_.RisposteEsatte = 0;
    stato_.RisposteErrate = 0;
    stato_.RisposteConsecutive = 0;
    Avviso(QString());
    misti_->Inizia(scelta.Scelta());
    if (ciclo_->IniziaFonte(*misti_)) {
        lblEsercizio->setText(misti_->NomeEsercizio());
    }
}

void frmOrbeda::IniziaRipasso() {
    // With a notebook open, its questions of earlier days due today join the review.
    const std::vector<DomandaRegistrata> dalQuaderno = quaderno_->DaRipassareOggi();
    for (const DomandaRegistrata& domanda : dalQuaderno) {
        if (!ripasso_->Lista().Contiene(domanda)) {
            ripasso_->Lista().Aggiungi(domanda);
        }
    }
    if (ripasso_->Lista().Vuoto()) {
        ripasso_->NienteDaRivedere();
        return;
    }
    dopoPremio_ = {};
    // What was practised last, the kind of a mixed question included, or the one an award
    // in front goes back to: started again, the review keeps where it would go back to.
    if (ciclo_->Fonte() != ripasso_.get()) {
        const QWidget* davanti = pila_->currentWidget() == premio_
                                     ? PannelloDelTipo(premio_->Ritorno())
                                     : pila_->currentWidget();
        for (int tipo = 0; tipo < NumeroTipi; ++tipo) {
            const PannelloEsercizio* pannello = PannelloDelTipo(TipoDaIndice(tipo));
            if (davanti == pannello) {
                primaDelRipasso_ = VoceEsercizio{pannello->Tipo(), pannello->ValoreSottotipo()};
            }
        }
    }
    // The review is an exercise of its own: a new score, nothing before it in the band.
    stato_.RisposteEsatte = 0;
    stato_.RisposteErrate = 0;
    stato_.RisposteConsecutive = 0;
    Avviso(QString());
    if (ciclo_->IniziaFonte(*ripasso_)) {
        lblEsercizio->setText(ripasso_->NomeEsercizio());
        if (!dalQuaderno.empty()) {
            Avviso(TestoOggiDaRipassare(static_cast<int>(dalQuaderno.size())));
        }
    }
}

void frmOrbeda::DopoRipasso() {
    dopoPremio_ = {};
    stato_.RisposteEsatte = 0;
    stato_.RisposteErrate = 0;
    stato_.RisposteConsecutive = 0;
    Avviso(QString());
    if (!primaDelRipasso_) {
        return;
    }
    PannelloEsercizio* pannello = PannelloDelTipo(primaDelRipasso_->tipo);
    pannello->ScegliSottotipo(primaDelRipasso_->sottotipo);
    Esercizio(primaDelRipasso_->tipo);
    lblEsercizio->setText(pannello->NomeEsercizio());
}

void frmOrbeda::mnuI_Click() {
    frmInfo info(this);
    dialoghi_.MostraModale(info);
}

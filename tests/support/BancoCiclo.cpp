#include "support/BancoCiclo.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// The controls every panel has, as the real panel of the kind names them: the stand-in
// panels are named alike, so that a test reads them as it reads the real one's. Each kind's
// real panel is made once, for its names.
struct NomiControlli {
    QString giusto, sbagliato, esatte, errate, conferma, prossima, comeSiFa;
};

QString NomeDi(const QWidget* controllo) {
    return controllo ? controllo->objectName() : QString();
}

const NomiControlli& NomiDelPannelloVero(TipoEsercizio tipo) {
    static const std::vector<NomiControlli> nomi = [] {
        std::vector<NomiControlli> tutti;
        for (int indice = 0; indice < NumeroTipi; ++indice) {
            QWidget genitore;
            const PannelloEsercizio* vero = CreaPannello(TipoDaIndice(indice), &genitore);
            tutti.push_back({NomeDi(vero->RisultatoGiusto()), NomeDi(vero->RisultatoSbagliato()),
                             NomeDi(vero->PunteggioEsatte()), NomeDi(vero->PunteggioErrate()),
                             NomeDi(vero->Conferma()), NomeDi(vero->Prossima()),
                             NomeDi(vero->ComeSiFa())});
        }
        return tutti;
    }();
    return nomi[static_cast<std::size_t>(Indice(tipo))];
}

std::vector<RigaControllo> RigheProva() {
    RigaControllo giusto = RigaVerdetto("lblRisultato", Verdetto::Giusto, {});
    RigaControllo sbagliato = RigaVerdetto("lblRisultato", Verdetto::Sbagliato, {});
    giusto.testo = sbagliato.testo = "di progetto";
    RigaControllo esatte = RigaRisposteEsatte("lblPunteggio", 0, 0);
    RigaControllo errate = RigaRisposteErrate("lblPunteggio", 0, 0);
    esatte.opzioni = errate.opzioni = Nascosto;
    return {giusto,
            sbagliato,
            esatte,
            errate,
            RigaConferma("cmdConferma", {}),
            RigaProssima("cmdProssima", {}),
            RigaComeSiFa("cmdComeSiFa", {})};
}

void Rinomina(QWidget* controllo, const QString& nome) {
    if (controllo && !nome.isEmpty()) {
        controllo->setObjectName(nome);
    }
}

}  // namespace

PannelloProva::PannelloProva(TipoEsercizio tipo, QWidget* genitore)
    : PannelloEsercizio(DescrittoreDel(tipo), RigheProva(), genitore) {
    const NomiControlli& nomi = NomiDelPannelloVero(tipo);
    Rinomina(RisultatoGiusto(), nomi.giusto);
    Rinomina(RisultatoSbagliato(), nomi.sbagliato);
    Rinomina(PunteggioEsatte(), nomi.esatte);
    Rinomina(PunteggioErrate(), nomi.errate);
    Rinomina(Conferma(), nomi.conferma);
    Rinomina(Prossima(), nomi.prossima);
    Rinomina(ComeSiFa(), nomi.comeSiFa);
}

void PannelloProva::MostraEsito(const Esito& esito, ServiziCiclo& servizi) {
    if (avantiDaSolo) {
        servizi.ProssimaDomanda();
        return;
    }
    PannelloEsercizio::MostraEsito(esito, servizi);
}

SoluzioneSuRichiesta PannelloProva::SoluzioneDomanda() const {
    if (!conSoluzione) {
        return {};
    }
    return [this, domanda = domande] {
        ++soluzioniCostruite;
        return SoluzioneProva(domanda);
    };
}

Soluzione SoluzioneProva(int domanda) {
    const QString numero = QString::number(domanda);
    return {QStringLiteral("Domanda ") + numero,
            {{QStringLiteral("Passo <b>") + numero + QStringLiteral("</b>"),
              QStringLiteral("Passo ") + numero}},
            {}};
}

BancoCiclo::BancoCiclo(const Fabbrica& fabbrica) : BancoCiclo(propria, fabbrica) {}

BancoCiclo::BancoCiclo(SorgenteCasuale& casuale, const Fabbrica& fabbrica)
    : area(std::make_unique<QWidget>()) {
    pila = new QStackedWidget(area.get());
    pila->setGeometry(RettangoloTwip(120, 0, 10000, 6255));
    // An empty page in front until a kind is opened, as the window has.
    pila->addWidget(new QWidget(pila));
    premio = new PannelloPremio(pila);
    pila->addWidget(premio);
    for (int tipo = 0; tipo < NumeroTipi; ++tipo) {
        PannelloEsercizio* pannello = fabbrica ? fabbrica(TipoDaIndice(tipo), pila) : nullptr;
        pannelli[static_cast<std::size_t>(tipo)] =
            pannello ? pannello : new PannelloProva(TipoDaIndice(tipo), pila);
        pila->addWidget(pannelli[static_cast<std::size_t>(tipo)]);
    }
    for (int pagina = 0; pagina < pila->count(); ++pagina) {
        pila->widget(pagina)->setGeometry(pila->rect());
    }
    colonna = new ColonnaCoppe(area.get());
    ciclo = std::make_unique<CicloRisposte>(stato, dialoghi, casuale, finestra, *pila, pannelli,
                                            *premio, *colonna);
}

void BancoCiclo::Rispondi(TipoEsercizio tipo, bool giusta, int volte) {
    for (int i = 0; i < volte; ++i) {
        Pannello(tipo).prossimoEsito = Esito::Giudica(giusta, QStringLiteral("42"));
        ciclo->Conferma(tipo);
        ciclo->ProssimaDomanda(tipo);
    }
}

void BancoCiclo::NuovoEsercizio() {
    stato.RisposteEsatte = 0;
    stato.RisposteErrate = 0;
    stato.RisposteConsecutive = 0;
}

void BancoCiclo::Apri(TipoEsercizio tipo) {
    NuovoEsercizio();
    ciclo->Esercizio(tipo);
}

QWidget* BancoCiclo::Controllo(const QString& nome) const {
    return ::Controllo(area.get(), nome);
}

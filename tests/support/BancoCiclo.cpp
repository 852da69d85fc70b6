#include "support/BancoCiclo.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// The indices the real panels give their verdicts and score labels, kind by kind: the
// stand-in panels are named alike, so that a test reads them as it reads a real one.
struct IndiciEtichette {
    int giusto, sbagliato, esatte, errate;
};
constexpr IndiciEtichette Indici[NumeroTipi] = {
    {0, 1, 0, 1},     {2, 3, 2, 3},     {4, 5, 4, 5},     {6, 7, 6, 7},     {9, 8, 8, 9},
    {10, 11, 10, 11}, {13, 12, 13, 12}, {14, 15, 14, 15}, {16, 17, 16, 17}, {19, 18, 19, 18},
};

std::vector<RigaControllo> RigheProva(TipoEsercizio tipo) {
    const IndiciEtichette& indici = Indici[Indice(tipo)];
    auto conIndice = [](RigaControllo riga, int indice) {
        riga.indice = indice;
        riga.testo = "di progetto";
        return riga;
    };
    RigaControllo conferma = RigaConferma("cmdConferma", {});
    conferma.indice = Indice(tipo);
    RigaControllo prossima = RigaProssima("cmdProssima", {});
    prossima.indice = Indice(tipo);
    RigaControllo comeSiFa = RigaComeSiFa("cmdComeSiFa", {});
    comeSiFa.indice = Indice(tipo);
    RigaControllo esatte = conIndice(RigaRisposteEsatte("lblPunteggio", 0, 0), indici.esatte);
    RigaControllo errate = conIndice(RigaRisposteErrate("lblPunteggio", 0, 0), indici.errate);
    esatte.opzioni = errate.opzioni = Nascosto;
    return {conIndice(RigaVerdetto("lblRisultato", Verdetto::Giusto, {}), indici.giusto),
            conIndice(RigaVerdetto("lblRisultato", Verdetto::Sbagliato, {}), indici.sbagliato),
            esatte,
            errate,
            conferma,
            prossima,
            comeSiFa};
}

}  // namespace

PannelloProva::PannelloProva(TipoEsercizio tipo, QWidget* genitore)
    : PannelloEsercizio(DescrittoreDel(tipo), RigheProva(tipo), genitore) {}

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

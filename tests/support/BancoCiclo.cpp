/*
 * Assembles a bench around the answer cycle: a stack of pages, the award panel, the cup column and
 * one panel for each listed kind, all handed to a CicloRisposte. Test panels give the outcome
 * planted in them, so a test scripts the answers and lets the cycle act on them. Apri clears the
 * score and opens a kind; Rispondi then plays whole rounds on it.
 */
#include "support/BancoCiclo.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// The controls every panel has; the tests reach them through the base panel's links.
std::vector<RigaControllo> RigheProva() {
    auto diProgetto = [](RigaControllo riga) {
        riga.testo = "di progetto";
        return riga;
    };
    RigaControllo esatte = diProgetto(RigaRisposteEsatte("lblEsatte", 0, 0));
    RigaControllo errate = diProgetto(RigaRisposteErrate("lblErrate", 0, 0));
    // Replaces whatever options the two counter rows came with, so both start hidden.
    esatte.opzioni = errate.opzioni = Nascosto;
    return {diProgetto(RigaVerdetto("lblGiusto", Verdetto::Giusto, {})),
            diProgetto(RigaVerdetto("lblSbagliato", Verdetto::Sbagliato, {})),
            esatte,
            errate,
            RigaConferma("cmdConferma", {}),
            RigaProssima("cmdProssima", {}),
            RigaComeSiFa("cmdComeSiFa", {})};
}

}  // namespace

PannelloProva::PannelloProva(TipoEsercizio tipo, QWidget* genitore)
    : PannelloEsercizio(DescrittoreDel(tipo), RigheProva(), genitore) {}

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
    // The question number is copied when the solution is asked for, so building it after a further
    // CreaDomanda still describes the old question. The panel itself is captured by pointer and
    // must outlive the function; the counter counts builds, not requests.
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

// propria is not yet constructed here: the other constructor only binds the reference, and uses it
// in its body, when the members exist.
BancoCiclo::BancoCiclo(const Fabbrica& fabbrica) : BancoCiclo(propria, fabbrica) {}

BancoCiclo::BancoCiclo(SorgenteCasuale& casuale, const Fabbrica& fabbrica)
    : area(std::make_unique<QWidget>()) {
    pila = new QStackedWidget(area.get());
    pila->setGeometry(RettangoloTwip(120, 0, 10000, 6255));
    // An empty page in front until a kind is opened, as the window has.
    pila->addWidget(new QWidget(pila));
    premio = new PannelloPremio(pila);
    pila->addWidget(premio);
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        const TipoEsercizio tipo = descrittore->Tipo();
        // An empty factory or a null result both lead to a PannelloProva.
        PannelloEsercizio* pannello = fabbrica ? fabbrica(tipo, pila) : nullptr;
        PannelloEsercizio*& posto = pannelli[static_cast<std::size_t>(Indice(tipo))];
        posto = pannello ? pannello : new PannelloProva(tipo, pila);
        pila->addWidget(posto);
    }
    for (int pagina = 0; pagina < pila->count(); ++pagina) {
        pila->widget(pagina)->setGeometry(pila->rect());
    }
    colonna = new ColonnaCoppe(area.get());
    // Comes last because it takes the filled panel table, the award panel and the column.
    ciclo = std::make_unique<CicloRisposte>(stato, dialoghi, casuale, finestra, *pila, pannelli,
                                            *premio, *colonna);
}

// The kind must hold a PannelloProva, since Pannello casts without a check. The outcome is planted
// again before each confirmation; with volte 0 nothing happens.
void BancoCiclo::Rispondi(TipoEsercizio tipo, bool giusta, int volte) {
    for (int i = 0; i < volte; ++i) {
        Pannello(tipo).prossimoEsito = Esito::Giudica(giusta, QStringLiteral("42"));
        ciclo->Conferma(tipo);
        ciclo->ProssimaDomanda(tipo);
    }
}

// Exercises done and cups won stay as they are.
void BancoCiclo::NuovoEsercizio() {
    stato.RisposteEsatte = 0;
    stato.RisposteErrate = 0;
    stato.RisposteConsecutive = 0;
}

void BancoCiclo::Apri(TipoEsercizio tipo) {
    NuovoEsercizio();
    ciclo->Esercizio(tipo);
}

#include "support/BancoCiclo.h"

#include <QPushButton>

PannelloProva::PannelloProva(TipoEsercizio tipo, QWidget* genitore)
    : PannelloEsercizio(tipo, {}, genitore) {
    const InfoTipo& info = Info();
    for (const auto& [nome, indice] : {std::pair{"lblRisultato", info.risultatoGiusto},
                                       std::pair{"lblRisultato", info.risultatoSbagliato},
                                       std::pair{"lblPunteggio", info.punteggioEsatte},
                                       std::pair{"lblPunteggio", info.punteggioErrate}}) {
        auto* etichetta = new QLabel(QStringLiteral("di progetto"), this);
        etichetta->setObjectName(NomeControllo(nome, indice));
        etichetta->hide();
    }
    auto* conferma = new QPushButton(QStringLiteral("Conferma"), this);
    conferma->setObjectName(NomeControllo("cmdConferma", Indice(tipo)));
    auto* prossima = new QPushButton(QStringLiteral("Prossima domanda"), this);
    prossima->setObjectName(NomeControllo("cmdProssima", Indice(tipo)));
    prossima->hide();
    connect(conferma, &QPushButton::clicked, this,
            [this] { emit ConfermaRichiesta(Indice(Tipo())); });
    connect(prossima, &QPushButton::clicked, this,
            [this] { emit ProssimaRichiesta(Indice(Tipo())); });
}

BancoCiclo::BancoCiclo(const Fabbrica& fabbrica) : area(std::make_unique<QWidget>()) {
    for (int tipo = 0; tipo < NumeroTipi; ++tipo) {
        PannelloEsercizio* pannello = fabbrica ? fabbrica(TipoDaIndice(tipo), area.get()) : nullptr;
        pannelli[static_cast<std::size_t>(tipo)] =
            pannello ? pannello : new PannelloProva(TipoDaIndice(tipo), area.get());
    }
    premio = new PannelloPremio(area.get());
    premio->hide();
    colonna = new ColonnaCoppe(area.get());
    ciclo = std::make_unique<CicloRisposte>(stato, dialoghi, finestra, pannelli, *premio, *colonna);
}

void BancoCiclo::Rispondi(int tipo, bool giusta, int volte) {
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

void BancoCiclo::Apri(int tipo) {
    NuovoEsercizio();
    ciclo->Esercizio(tipo);
}

QWidget* BancoCiclo::Controllo(const QString& nome) const {
    return ::Controllo(area.get(), nome);
}

#pragma once

#include <QLabel>
#include <QStackedWidget>
#include <array>
#include <functional>
#include <memory>

#include "layout/Annuncio.h"
#include "layout/Attesa.h"
#include "layout/FontETesti.h"
#include "layout/Immagine.h"
#include "layout/Righe.h"
#include "layout/Tasti.h"
#include "scoring/CicloRisposte.h"
#include "scoring/PannelloEsercizio.h"
#include "scoring/PannelloPremio.h"
#include "shell/ElencoTipi.h"
#include "support/DialoghiRegistrati.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// A kind's panel whose check answers as the test says. With conSoluzione it has worked
// solutions, SoluzioneProva of the number of its question; with avantiDaSolo its
// verdict step moves on by itself, as the number sets do.
class PannelloProva : public PannelloEsercizio {
  public:
    PannelloProva(TipoEsercizio tipo, QWidget* genitore);
    // "domanda 1", "domanda 2", ... as the question read aloud.
    void CreaDomanda(ServiziCiclo&) override {
        ++domande;
        DescriviDomanda(QStringLiteral("domanda %1").arg(domande));
    }
    Esito Verifica() override { return prossimoEsito; }
    CampiRisposta CampiDellaRisposta() const override { return {}; }
    QString RispostaData() const override { return rispostaData; }
    // The question's reading, as a kind writes it with each question.
    void Descrivi(const QString& lettura) { DescriviDomanda(lettura); }
    void MostraEsito(const Esito& esito, ServiziCiclo& servizi) override;
    SoluzioneSuRichiesta SoluzioneDomanda() const override;
    QString LetturaSoluzione() const override { return soluzione; }

    Esito prossimoEsito = Esito::Giudica(true);
    QString rispostaData = QStringLiteral("41");
    int domande = 0;
    bool conSoluzione = false;
    bool avantiDaSolo = false;
    mutable int soluzioniCostruite = 0;
    QString soluzione;
};

// "Domanda n", one step "Passo <b>n</b>" read "Passo n".
Soluzione SoluzioneProva(int domanda);

class FinestraFinta : public FinestraEsercizi {
  public:
    void Avviso(const QString& testo) override { avviso = testo; }
    void ScriviEsercizio(const QString& testo) override { esercizio = testo; }
    void Aspetta(float centesimi) override { OrologioAttuale().Aspetta(centesimi); }
    QString avviso = QStringLiteral("credito");
    QString esercizio;
};

// The answer cycle with the award panel, the cup column and a panel for every kind:
// the panels the factory makes, test panels where it makes none. The questions are drawn
// from the source the test hands over, which outlives the bench, or from the bench's own.
struct BancoCiclo {
    using Fabbrica = std::function<PannelloEsercizio*(TipoEsercizio tipo, QWidget* genitore)>;
    explicit BancoCiclo(const Fabbrica& fabbrica = {});
    explicit BancoCiclo(SorgenteCasuale& casuale, const Fabbrica& fabbrica = {});
    PannelloProva& Pannello(TipoEsercizio tipo) { return Vero<PannelloProva>(tipo); }
    template <typename T>
    T& Vero(TipoEsercizio tipo) {
        return *static_cast<T*>(pannelli[static_cast<std::size_t>(Indice(tipo))]);
    }
    // Confirms n answers of a test panel, right or wrong, each followed by "Prossima domanda".
    void Rispondi(TipoEsercizio tipo, bool giusta, int volte = 1);
    // A new exercise as the menu opens it: the kind's score starts again.
    void NuovoEsercizio();
    // The kind opened as from the menu: new score, its panel alone, a first question.
    void Apri(TipoEsercizio tipo);

    StatoPartita stato;
    DialoghiRegistrati dialoghi;
    SorgenteMescolata propria;
    FinestraFinta finestra;
    std::unique_ptr<QWidget> area;
    QStackedWidget* pila = nullptr;
    std::array<PannelloEsercizio*, NumeroTipi> pannelli{};
    PannelloPremio* premio = nullptr;
    ColonnaCoppe* colonna = nullptr;
    std::unique_ptr<CicloRisposte> ciclo;
};

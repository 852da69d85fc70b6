// The script of scripts/ascolta-orca.sh: for the seed of the run, every step the pupil
// takes through the menu and every kind, with what a screen reader must say after it.
// It walks the list of kinds and names none: each kind's own panel draws its questions,
// from the same source the program draws from (ascolto/Riproducibile.h) and in the same
// order, and says what must be heard (the question's reading, the verdicts' captions,
// the right answer read after a wrong verdict); the kind's services give the right answer,
// and every answer is checked by the kind's check and by its panel before it goes into
// the script. One JSON object a line:
//   {"nota": what the step is, "fai": [actions], "attendi": [texts heard in this order],
//    "domanda": the question whose announcement must be heard exactly once}
// Actions: ["scrivi", text], ["tasto", xdotool keys], ["menu", [[downs, item], ...], the
// menu's first item], ["campo", accessible name, text] (focus on the field, then the text
// typed), ["riempi", accessible name, text] (the text put in through the accessibility
// interface), ["spunta", accessible name of the check box], ["premi", button].

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "ascolto/Riproducibile.h"
#include "scoring/CicloRisposte.h"
#include "scoring/PannelloEsercizio.h"
#include "scoring/Ripasso.h"
#include "scoring/ServiziCiclo.h"
#include "shell/ElencoTipi.h"
#include "shell/Menu.h"
#include "toolkit/Numeri.h"

namespace {

// A panel of more answer fields than this is a grid: its first field is typed, the
// others are filled in as a screen reader's editing does, since typing dozens of them
// key by key would take the run minutes.
constexpr std::size_t CampiBattuti = 4;

QJsonArray Azione(std::initializer_list<QJsonValue> parti) {
    return QJsonArray(parti);
}

void Controlla(bool condizione, const char* cosa) {
    if (!condizione) {
        throw std::runtime_error(cosa);
    }
}

// What a screen reader calls the control: the name the accessibility bridge gives it.
QString NomeAccessibile(QWidget* controllo) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    return interfaccia ? interfaccia->text(QAccessible::Name) : QString();
}

// The panel's answer controls, each to be found by its name alone.
CampiRisposta CampiNominati(const PannelloEsercizio& pannello) {
    const CampiRisposta campi = pannello.CampiDellaRisposta();
    std::set<QString> nomi;
    std::vector<QWidget*> controlli(campi.campi.begin(), campi.campi.end());
    controlli.insert(controlli.end(), campi.spunte.begin(), campi.spunte.end());
    for (QWidget* controllo : controlli) {
        const QString nome = NomeAccessibile(controllo);
        Controlla(!nome.isEmpty() && nomi.insert(nome).second,
                  "un campo della risposta senza un nome tutto suo");
    }
    return campi;
}

// A wrong answer made from the right one: one typed number with its last digit changed,
// or else one box flipped; the first such change the kind's check judges wrong.
RispostaAlunno Sbagliata(const ServiziTipo& servizi, const DomandaRegistrata& domanda,
                         const RispostaAlunno& giusta) {
    for (qsizetype i = 0; i < giusta.campi.size(); ++i) {
        const QString& testo = giusta.campi[i];
        qsizetype cifra = testo.size() - 1;
        while (cifra >= 0 && !testo[cifra].isDigit()) {
            --cifra;
        }
        if (cifra < 0) {
            continue;
        }
        RispostaAlunno sbagliata = giusta;
        sbagliata.campi[i][cifra] =
            testo[cifra] == QLatin1Char('9') ? QLatin1Char('8') : QChar(testo[cifra].unicode() + 1);
        if (servizi.verifica(domanda, sbagliata).tipo == Esito::Tipo::Sbagliata) {
            return sbagliata;
        }
    }
    for (qsizetype i = 0; i < giusta.spunte.size(); ++i) {
        RispostaAlunno sbagliata = giusta;
        sbagliata.spunte[i] = !sbagliata.spunte[i];
        if (servizi.verifica(domanda, sbagliata).tipo == Esito::Tipo::Sbagliata) {
            return sbagliata;
        }
    }
    throw std::runtime_error("nessuna risposta sbagliata dalla giusta");
}

// The actions that give the answer, from the panel as its question left it.
QJsonArray AzioniRisposta(const PannelloEsercizio& pannello, const CampiRisposta& campi,
                          const RispostaAlunno& risposta) {
    Controlla(static_cast<qsizetype>(campi.campi.size()) == risposta.campi.size() &&
                  static_cast<qsizetype>(campi.spunte.size()) == risposta.spunte.size(),
              "i campi del pannello non sono quelli della risposta");
    const bool griglia = campi.campi.size() > CampiBattuti;
    QJsonArray azioni;
    for (std::size_t i = 0; i < campi.campi.size(); ++i) {
        QLineEdit* campo = campi.campi[i];
        const QString& testo = risposta.campi[static_cast<qsizetype>(i)];
        if (campo->text() == testo) {
            continue;
        }
        Controlla(campo->isVisibleTo(&pannello) && !campo->isReadOnly(),
                  "la risposta va in un campo nascosto");
        if (griglia && !azioni.isEmpty()) {
            azioni.append(Azione({QStringLiteral("riempi"), NomeAccessibile(campo), testo}));
        } else {
            Controlla(campo->text().isEmpty() && !testo.isEmpty(),
                      "un campo da battere non è vuoto");
            azioni.append(Azione({QStringLiteral("campo"), NomeAccessibile(campo), testo}));
        }
    }
    for (std::size_t i = 0; i < campi.spunte.size(); ++i) {
        QCheckBox* casella = campi.spunte[i];
        if (casella->isChecked() == risposta.spunte[static_cast<qsizetype>(i)]) {
            continue;
        }
        Controlla(!casella->isChecked() && casella->isVisibleTo(&pannello),
                  "una casella da togliere o nascosta");
        azioni.append(Azione({QStringLiteral("spunta"), NomeAccessibile(casella)}));
    }
    return azioni;
}

void Scrivi(const CampiRisposta& campi, const RispostaAlunno& risposta) {
    for (std::size_t i = 0; i < campi.campi.size(); ++i) {
        campi.campi[i]->setText(risposta.campi[static_cast<qsizetype>(i)]);
    }
    for (std::size_t i = 0; i < campi.spunte.size(); ++i) {
        campi.spunte[i]->setChecked(risposta.spunte[static_cast<qsizetype>(i)]);
    }
}

// What the answer cycle lends a panel, with nothing to show: the shared source, and the
// next question when the kind moves on by itself.
class ServiziCopione : public ServiziCiclo {
  public:
    ServiziCopione(SorgenteCasuale& casuale, PannelloEsercizio& pannello)
        : casuale_(casuale), pannello_(pannello) {}
    const StatoPartita& Stato() const override { return stato_; }
    SorgenteCasuale& Casuale() override { return casuale_; }
    void AggiornaPunteggio() override {}
    void Avviso(const QString&) override {}
    void Aspetta(float) override {}
    void ProssimaDomanda() override { pannello_.ProssimaDomanda(*this); }

  private:
    StatoPartita stato_;
    SorgenteCasuale& casuale_;
    PannelloEsercizio& pannello_;
};

// An answer given and judged as the program judges it.
struct Verdetto {
    QJsonArray fai;       // the answer and "Conferma"
    QStringList detti;    // what the verdict says
    bool avanti = false;  // the kind moved on to its next question by itself
};

Verdetto Rispondi(PannelloEsercizio& pannello, ServiziCiclo& servizi, bool giusta) {
    const std::optional<DomandaRegistrata> domanda = pannello.DomandaInCorso();
    Controlla(domanda.has_value(), "il pannello non ha una domanda");
    const ServiziTipo& tipo = *pannello.Descrittore().servizi;
    const RispostaAlunno corretta = tipo.rispostaGiusta(*domanda);
    Controlla(tipo.verifica(*domanda, corretta).Giusta(), "la risposta giusta non è giusta");
    const RispostaAlunno risposta = giusta ? corretta : Sbagliata(tipo, *domanda, corretta);
    const CampiRisposta campi = CampiNominati(pannello);

    Verdetto verdetto;
    verdetto.fai = AzioniRisposta(pannello, campi, risposta);
    verdetto.fai.append(Azione({QStringLiteral("premi"), QStringLiteral("Conferma")}));
    Scrivi(campi, risposta);
    const Esito esito = pannello.Verifica();
    Controlla(esito.Giusta() == giusta && esito.tipo == tipo.verifica(*domanda, risposta).tipo,
              "il pannello giudica la risposta altrimenti");
    // Said after the wrong verdict's caption; a kind that moves on by itself holds the
    // next question once its verdict step is over.
    const QString soluzione = pannello.LetturaSoluzione();
    pannello.DescriviVerdetto(esito);
    const int prima = pannello.DomandeCreate();
    pannello.MostraVerdetto(esito, servizi);
    verdetto.avanti = pannello.DomandeCreate() != prima;
    if (giusta) {
        verdetto.detti = {pannello.RisultatoGiusto()->text()};
    } else {
        verdetto.detti = {pannello.RisultatoSbagliato()->text()};
        if (!soluzione.isEmpty()) {
            verdetto.detti.append(soluzione);
        }
    }
    return verdetto;
}

const VoceMenu& VoceDelMenu(const char* nome) {
    for (const VoceMenu& voce : VociMenu()) {
        if (qstrcmp(voce.nome, nome) == 0) {
            return voce;
        }
    }
    throw std::runtime_error("una voce che il menu non ha");
}

QString Didascalia(const char* testo) {
    return QString::fromUtf8(testo).remove(QLatin1Char('&'));
}

// The keys from the first item of a menu to the entry: downs past the shown entries
// before it, for each menu on the way.
QJsonArray Percorso(const VoceMenu& voce) {
    const auto voci = VociMenu();
    std::vector<const VoceMenu*> catena = {&voce};
    while (catena.back()->padre && qstrcmp(catena.back()->padre, "mnuEs") != 0) {
        catena.push_back(&VoceDelMenu(catena.back()->padre));
    }
    QJsonArray percorso;
    for (auto passo = catena.rbegin(); passo != catena.rend(); ++passo) {
        int giu = 0;
        for (const VoceMenu& altra : voci) {
            if (&altra == *passo) {
                break;
            }
            if (!altra.nascosta && altra.padre && qstrcmp(altra.padre, (*passo)->padre) == 0) {
                ++giu;
            }
        }
        percorso.append(QJsonArray{giu, Didascalia((*passo)->testo)});
    }
    return percorso;
}

// The first item "Esercizi" shows, heard as the menu opens.
QString PrimaVoceEsercizi() {
    for (const VoceMenu& voce : VociMenu()) {
        if (!voce.nascosta && voce.padre && qstrcmp(voce.padre, "mnuEs") == 0) {
            return Didascalia(voce.testo);
        }
    }
    throw std::runtime_error("il menu Esercizi è vuoto");
}

struct Copione {
    void Passo(const QString& nota, const QJsonArray& fai, const QStringList& attendi,
               const QString& domanda = {}) {
        QJsonObject passo{
            {"nota", nota}, {"fai", fai}, {"attendi", QJsonArray::fromStringList(attendi)}};
        if (!domanda.isEmpty()) {
            passo["domanda"] = domanda;
        }
        std::fputs(QJsonDocument(passo).toJson(QJsonDocument::Compact).constData(), stdout);
        std::fputc('\n', stdout);
    }

    static QJsonArray Premi(const QString& pulsante) {
        return QJsonArray{Azione({QStringLiteral("premi"), pulsante})};
    }
};

// The wrong answers of the run, oldest first: what the review asks again.
struct DomandaSbagliata {
    PannelloEsercizio* pannello;
    DomandaRegistrata domanda;
};

// "Suggerimento" by its access key, in a window of its own, each step heard; closed, back
// to the answer.
void Suggerimento(Copione& copione, const QString& nome, PannelloEsercizio& pannello) {
    const SoluzioneSuRichiesta soluzione = pannello.SoluzioneDomanda();
    Controlla(static_cast<bool>(soluzione), "un suggerimento senza svolgimento");
    QStringList passi{QStringLiteral("Suggerimento")};
    for (const Passaggio& passo : soluzione().Suggerimento()) {
        passi.append(passo.lettura);
    }
    Controlla(passi.size() > 1, "un suggerimento vuoto");
    copione.Passo(
        nome + QStringLiteral(": il suggerimento"),
        QJsonArray{QJsonValue(Azione({QStringLiteral("tasto"), QStringLiteral("alt+s")}))}, passi);
    const CampiRisposta campi = CampiNominati(pannello);
    Controlla(!campi.campi.empty(), "un suggerimento senza un campo a cui tornare");
    copione.Passo(
        nome + QStringLiteral(": si torna alla domanda"),
        QJsonArray{QJsonValue(Azione({QStringLiteral("tasto"), QStringLiteral("Escape")}))},
        {NomeAccessibile(campi.campi.front())});
}

// One entry of the menu: its first question answered wrong, then right on the next one;
// with conCoppa, where the kind waits for "Prossima domanda", right as many times as a
// cup takes and back from the award to a next question. The first entry asks a hint
// first.
void Voce(Copione& copione, const VoceTipo& voce, PannelloEsercizio& pannello,
          ServiziCiclo& servizi, bool& coppaDaVincere, std::vector<DomandaSbagliata>& sbagliate) {
    const QString nome = QString::fromUtf8(voce.testo);
    pannello.ScegliSottotipo(voce.sottotipo);
    pannello.NuovaDomanda(servizi);
    copione.Passo(
        nome + QStringLiteral(": la prima domanda"),
        QJsonArray{QJsonValue(Azione(
            {QStringLiteral("menu"), Percorso(VoceDelMenu(voce.nome)), PrimaVoceEsercizi()}))},
        {pannello.LetturaDomanda()}, pannello.LetturaDomanda());
    if (sbagliate.empty()) {
        Suggerimento(copione, nome, pannello);
    }
    sbagliate.push_back({&pannello, *pannello.DomandaInCorso()});

    const QString sbagliata = nome + QStringLiteral(": risposta sbagliata");
    const QString giusta = nome + QStringLiteral(": risposta giusta");
    const Verdetto errore = Rispondi(pannello, servizi, false);
    if (errore.avanti) {
        // The verdict, then the next question by itself.
        copione.Passo(sbagliata, errore.fai, errore.detti + QStringList{pannello.LetturaDomanda()},
                      pannello.LetturaDomanda());
        const Verdetto esatto = Rispondi(pannello, servizi, true);
        Controlla(esatto.avanti, "il tipo va avanti da solo solo dopo un errore");
        copione.Passo(giusta, esatto.fai, esatto.detti + QStringList{pannello.LetturaDomanda()},
                      pannello.LetturaDomanda());
        return;
    }
    copione.Passo(sbagliata, errore.fai, errore.detti);
    const auto prossima = [&] {
        pannello.ProssimaDomanda(servizi);
        copione.Passo(nome + QStringLiteral(": la domanda dopo"),
                      Copione::Premi(QStringLiteral("Prossima domanda")),
                      {pannello.LetturaDomanda()}, pannello.LetturaDomanda());
    };
    prossima();

    const bool coppa = coppaDaVincere;
    coppaDaVincere = false;
    const int giuste = coppa ? SogliaCoppa : 1;
    for (int risposta = 1; risposta <= giuste; ++risposta) {
        Verdetto esatto = Rispondi(pannello, servizi, true);
        Controlla(!esatto.avanti, "il tipo va avanti da solo solo dopo un errore");
        if (risposta < giuste) {
            copione.Passo(giusta, esatto.fai, esatto.detti);
            prossima();
        } else if (coppa) {
            esatto.detti.append(QStringLiteral("CONGRATULAZIONI!!! ") +
                                ConsegnaDelTipo(pannello, SogliaCoppa).Complimento);
            copione.Passo(giusta, esatto.fai, esatto.detti);
            copione.Passo(nome + QStringLiteral(": si torna all'esercizio"),
                          Copione::Premi(QStringLiteral("CONTINUA")),
                          {QStringLiteral("Prossima domanda")});
            prossima();
        } else {
            copione.Passo(giusta, esatto.fai, esatto.detti);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The panels draw and judge without being shown: no display, no screen reader.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication applicazione(argc, argv);
    AmbienteRiproducibile ambiente(SemeDelGiro());
    // The program fixes its numbers to Italian and seeds its source once at start-up,
    // before the name prompt, and never again: so does its script.
    FissaNumeriItaliani();
    RimescolaDaOrologio(ambiente.sorgente);
    Copione copione;
    try {
        copione.Passo(QStringLiteral("il nome"), {}, {QStringLiteral("Inserire nome e cognome")});
        copione.Passo(QStringLiteral("la finestra"),
                      {Azione({QStringLiteral("scrivi"), QStringLiteral("mario rossi")}),
                       Azione({QStringLiteral("tasto"), QStringLiteral("Return")})},
                      {QStringLiteral("Orbeda, alunno MARIO ROSSI")});
        // The first kind that waits for "Prossima domanda" goes on to a cup.
        bool coppaDaVincere = true;
        std::vector<std::unique_ptr<PannelloEsercizio>> pannelli;
        std::vector<DomandaSbagliata> sbagliate;
        for (const DescrittoreTipo* descrittore : ElencoTipi()) {
            Controlla(descrittore->servizi != nullptr, "un tipo senza servizi");
            PannelloEsercizio& pannello =
                *pannelli.emplace_back(descrittore->creaPannello(nullptr));
            ServiziCopione servizi(ambiente.sorgente, pannello);
            for (const VoceTipo& voce : descrittore->voci) {
                if (!voce.nascosta) {
                    Voce(copione, voce, pannello, servizi, coppaDaVincere, sbagliate);
                }
            }
        }
        // The review of the wrong answers: its first two questions, each posed again in its
        // own panel and heard after "Ripasso" and its kind, the first answered right.
        Ripasso ripasso;
        for (const DomandaSbagliata& sbagliata : sbagliate) {
            ripasso.Aggiungi(sbagliata.domanda);
        }
        const auto chiesta = [&](bool primo) {
            const std::optional<Ripasso::Proposta> proposta = ripasso.Prossima();
            Controlla(proposta && !proposta->nuova, "il ripasso chiede una domanda nuova");
            const auto sua = std::find_if(sbagliate.begin(), sbagliate.end(), [&](const auto& s) {
                return s.domanda == proposta->domanda;
            });
            Controlla(sua != sbagliate.end() && sua->pannello->PoniDomanda(sua->domanda),
                      "il ripasso chiede una domanda che non ha");
            const QString detto = QStringLiteral("Ripasso, ") +
                                  NomeTipo(sua->pannello->Descrittore()) + QStringLiteral(": ") +
                                  sua->pannello->LetturaDomanda();
            copione.Passo(QStringLiteral("Ripasso: la domanda"),
                          primo ? QJsonArray{QJsonValue(Azione({QStringLiteral("menu"),
                                                                Percorso(VoceDelMenu("mnuRipasso")),
                                                                PrimaVoceEsercizi()}))}
                                : Copione::Premi(QStringLiteral("Prossima domanda")),
                          {detto}, detto);
            return sua->pannello;
        };
        PannelloEsercizio* primo = chiesta(true);
        ServiziCopione servizi(ambiente.sorgente, *primo);
        const auto esatto = Rispondi(*primo, servizi, true);
        Controlla(!esatto.avanti, "il ripasso comincia da un tipo che va avanti da solo");
        ripasso.Giudica(true, *primo->DomandaInCorso());
        copione.Passo(QStringLiteral("Ripasso: risposta giusta"), esatto.fai, esatto.detti);
        chiesta(false);
    } catch (const std::exception& errore) {
        std::fprintf(stderr, "orbeda_copione: %s\n", errore.what());
        return 1;
    }
    return 0;
}

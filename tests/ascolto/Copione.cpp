// The script of scripts/ascolta-orca.sh: for the seed of the run, every step the pupil
// takes through the menu and every kind, with what a screen reader must say after it.
// The questions are drawn here by the kinds' own generators, from the same source the
// program draws from (ascolto/Riproducibile.h), and what must be heard is read by the
// kinds' own reading functions; the right and the wrong answers are checked by the kinds'
// own checks before they go into the script. One JSON object a line:
//   {"nota": what the step is, "fai": [actions], "attendi": [texts heard in this order],
//    "domanda": the question whose announcement must be heard exactly once}
// Actions: ["scrivi", text], ["tasto", xdotool keys], ["menu", [[downs, item], ...]],
// ["campo", accessible name, text] (focus on the field, then the text typed), ["riempi",
// accessible name, text] (the text put in through the accessibility interface), ["spunta",
// n-th check box shown], ["premi", button].

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

#include "algebra/DomandeMonomi.h"
#include "algebra/LetturaMonomi.h"
#include "algebra/VerificaMonomi.h"
#include "ascolto/Riproducibile.h"
#include "exercises/CriteriDivisibilita.h"
#include "exercises/Equivalenze.h"
#include "exercises/EserciziFrazioni.h"
#include "exercises/InsiemiNumerici.h"
#include "exercises/MinimoMassimo.h"
#include "exercises/NumeriRelativi.h"
#include "exercises/Potenze.h"
#include "exercises/Tabelline.h"
#include "shell/ElencoTipi.h"
#include "shell/Menu.h"

namespace {

const QString SegnoPer = QStringLiteral("x");

// One question of the script.
struct Domanda {
    QString lettura;
    QJsonArray giusta;           // the actions that answer right, without "Conferma"
    QJsonArray sbagliata;        // the actions that answer wrong
    QStringList dettiSbagliata;  // what the wrong verdict says
    QString dettoGiusta = QStringLiteral("GIUSTO");
};

QJsonArray Azione(std::initializer_list<QJsonValue> parti) {
    return QJsonArray(parti);
}
QJsonArray Campo(const QString& nome, const QString& testo) {
    return Azione({QStringLiteral("campo"), nome, testo});
}

void Controlla(bool condizione, const char* cosa) {
    if (!condizione) {
        throw std::runtime_error(cosa);
    }
}

// The wrong verdict: its caption as the kind table writes it, then the right answer read
// out where the kind reads it.
QStringList DettiSbagliata(TipoEsercizio tipo, const Esito& esito, const QString& soluzione) {
    QStringList detti = {InfoDelTipo(tipo).didascalia == DidascaliaSbagliato::ConAtteso
                             ? QStringLiteral("SBAGLIATO: ") + esito.atteso
                             : QStringLiteral("SBAGLIATO")};
    if (!soluzione.isEmpty()) {
        detti.append(soluzione);
    }
    return detti;
}

// A number other than the given one, as text.
QString Altro(const QString& numero) {
    bool ok = false;
    const long long valore = numero.toLongLong(&ok);
    return ok ? QString::number(valore + 1) : QStringLiteral("1");
}

// The question makers of the kinds, each keeping what its panel keeps for the run.
struct Generatori {
    explicit Generatori(SorgenteCasuale& sorgente) : casuale(sorgente) {}

    SorgenteCasuale& casuale;
    Tabelline tabelline;
    MinimoMassimo mcm;
    MinimoMassimo mcd;
    Equivalenze equivalenze;

    Domanda Crea(TipoEsercizio tipo, int sottotipo);

    Domanda Tabellina() {
        const DomandaTabellina d = tabelline.CreaEserciziTabelline(casuale);
        return {LetturaTabellina(d),
                {Campo(QStringLiteral("Risposta"), d.atteso)},
                {Campo(QStringLiteral("Risposta"), QStringLiteral("0"))},
                {QStringLiteral("SBAGLIATO: ") + d.atteso}};
    }

    Domanda UnNumero(TipoEsercizio tipo, const QString& lettura, const QString& atteso,
                     const std::function<Esito(const QString&)>& verifica,
                     const QString& soluzione = {}) {
        QString sbagliata = QStringLiteral("1");
        if (verifica(sbagliata).tipo != Esito::Tipo::Sbagliata) {
            sbagliata = Altro(atteso);
        }
        const Esito esito = verifica(sbagliata);
        Controlla(esito.tipo == Esito::Tipo::Sbagliata, "risposta sbagliata");
        Controlla(verifica(atteso).Giusta(), "risposta giusta");
        return {lettura,
                {Campo(QStringLiteral("Risposta"), atteso)},
                {Campo(QStringLiteral("Risposta"), sbagliata)},
                DettiSbagliata(tipo, esito, soluzione)};
    }

    Domanda Potenze(LivelloPotenze livello) {
        const DomandaPotenze d =
            CreaProblemiProprietaPotenze(casuale, livello == LivelloPotenze::Avanzato, SegnoPer);
        const QString sbagliato = Altro(d.esponenteAttesa);
        Controlla(VerificaPotenze(d, d.baseAttesa, d.esponenteAttesa).Giusta(), "potenze");
        const Esito esito = VerificaPotenze(d, d.baseAttesa, sbagliato);
        Controlla(esito.tipo == Esito::Tipo::Sbagliata, "potenze sbagliate");
        const QString base = QStringLiteral("Base del risultato");
        const QString esponente = QStringLiteral("Esponente del risultato");
        return {LetturaPotenze(d),
                {Campo(base, d.baseAttesa), Campo(esponente, d.esponenteAttesa)},
                {Campo(base, d.baseAttesa), Campo(esponente, sbagliato)},
                DettiSbagliata(TipoEsercizio::ProprietaPotenze, esito, LetturaSoluzionePotenze(d))};
    }

    Domanda Frazioni() {
        const DomandaFrazioni d = CreaProblemiFrazioni(casuale, SegnoPer);
        const QString segno = d.segnoAtteso.isEmpty() ? QStringLiteral("+") : d.segnoAtteso;
        const QString sbagliato = Altro(d.numeratoreAtteso);
        Controlla(VerificaFrazioni(d, segno, d.numeratoreAtteso, d.denominatoreAtteso).Giusta(),
                  "frazioni");
        const Esito esito = VerificaFrazioni(d, segno, sbagliato, d.denominatoreAtteso);
        Controlla(esito.tipo == Esito::Tipo::Sbagliata, "frazioni sbagliate");
        const auto risposta = [&](const QString& numeratore) {
            return QJsonArray{Campo(QStringLiteral("Segno"), segno),
                              Campo(QStringLiteral("Numeratore"), numeratore),
                              Campo(QStringLiteral("Denominatore"), d.denominatoreAtteso)};
        };
        return {LetturaFrazioni(d), risposta(d.numeratoreAtteso), risposta(sbagliato),
                DettiSbagliata(TipoEsercizio::Frazioni, esito, LetturaSoluzioneFrazioni(d))};
    }

    // The boxes to tick: the n-th check box shown for every tag "S".
    template <std::size_t N>
    static QJsonArray Spunte(const std::array<bool, N>& spunte) {
        QJsonArray azioni;
        for (std::size_t i = 0; i < N; ++i) {
            if (spunte[i]) {
                azioni.append(Azione({QStringLiteral("spunta"), static_cast<int>(i)}));
            }
        }
        return azioni;
    }
    template <std::size_t N>
    static std::array<bool, N> Attese(const std::array<QString, N>& attesi) {
        std::array<bool, N> spunte{};
        for (std::size_t i = 0; i < N; ++i) {
            spunte[i] = attesi[i] == QLatin1String("S");
        }
        return spunte;
    }

    Domanda Insiemi() {
        const DomandaInsiemi d = CreaProblemiInsiemiAppartenenza(casuale);
        const auto giuste = Attese(d.attesi);
        // N ticked against its tag: Q stays ticked, as no tick at all is no answer.
        auto sbagliate = giuste;
        sbagliate[0] = !sbagliate[0];
        Controlla(VerificaInsiemi(d, giuste).esito.Giusta(), "insiemi");
        const Esito esito = VerificaInsiemi(d, sbagliate).esito;
        Controlla(esito.tipo == Esito::Tipo::Sbagliata, "insiemi sbagliati");
        return {LetturaInsiemi(d), Spunte(giuste), Spunte(sbagliate),
                DettiSbagliata(TipoEsercizio::InsiemiNumerici, esito, LetturaSoluzioneInsiemi(d))};
    }

    Domanda Criteri() {
        const DomandaCriteri d = CreaProblemiCriteridiDivisibilita(casuale);
        const auto giuste = Attese(d.attesi);
        auto sbagliate = giuste;
        sbagliate[0] = !sbagliate[0];
        Controlla(VerificaCriteri(d, giuste).esito.Giusta(), "criteri");
        const Esito esito = VerificaCriteri(d, sbagliate).esito;
        Controlla(esito.tipo == Esito::Tipo::Sbagliata, "criteri sbagliati");
        return {
            LetturaCriteri(d), Spunte(giuste), Spunte(sbagliate),
            DettiSbagliata(TipoEsercizio::CriteriDivisibilita, esito, LetturaSoluzioneCriteri(d))};
    }

    Domanda Monomi(SottotipoMonomi::Sottotipo sottotipo);
};

// The solution row written into the grid, one answer monomial a term (the fourth in a
// degree question), and the boxes to type into.
struct RispostaGriglia {
    GrigliaMonomi griglia;
    std::map<int, QString> caselle;
};

RispostaGriglia GrigliaGiusta(const DomandaMonomi& d) {
    RispostaGriglia risposta{GrigliaDellaDomanda(d), {}};
    const auto scrivi = [&](int casella, const QString& testo) {
        if (testo.isEmpty() || risposta.griglia.Testo(casella) == testo) {
            return;
        }
        Controlla(risposta.griglia.Visibile(casella), "casella nascosta");
        risposta.griglia.Testo(casella) = testo;
        risposta.caselle[casella] = testo;
    };
    int j = d.domandaGrado ? 4 : 1;
    for (const PostoMonomio& termine : d.soluzione.posti) {
        if (!termine.Termine()) {
            continue;
        }
        scrivi(CasellaSegno(j), termine.segno);
        scrivi(CasellaCoefficiente(j), termine.coefficiente);
        int n = 1;
        for (int l = 1; l <= PostoMonomio::MassimoLettere; ++l) {
            const auto i = static_cast<std::size_t>(l);
            if (!termine.lettere[i].isEmpty()) {
                scrivi(CasellaLettera(j, n), termine.lettere[i]);
                scrivi(CasellaEsponente(j, n), termine.esponenti[i]);
                ++n;
            }
        }
        ++j;
    }
    if (risposta.caselle.empty()) {
        // No term: a bare 0 in the first monomial.
        scrivi(CasellaSegno(1), QStringLiteral("+"));
        scrivi(CasellaCoefficiente(1), QStringLiteral("0"));
    }
    return risposta;
}

// The first box typed, the others filled in.
QJsonArray AzioniGriglia(const std::map<int, QString>& caselle) {
    QJsonArray azioni;
    for (const auto& [casella, testo] : caselle) {
        azioni.append(azioni.isEmpty()
                          ? Campo(NomeCasella(casella), testo)
                          : Azione({QStringLiteral("riempi"), NomeCasella(casella), testo}));
    }
    return azioni;
}

Domanda Generatori::Monomi(SottotipoMonomi::Sottotipo sottotipo) {
    const DomandaMonomi d = CreaProblemiMonomi(casuale, sottotipo, SegnoPer);
    const RispostaGriglia giusta = GrigliaGiusta(d);
    Controlla(VerificaMonomi(d, giusta.griglia).Giusta(), "monomi");
    // Wrong: the first monomial's sign as it should be and its coefficient one more,
    // nothing else.
    RispostaGriglia sbagliata{GrigliaDellaDomanda(d), {}};
    const int j = d.domandaGrado ? 4 : 1;
    for (const int casella : {CasellaSegno(j), CasellaCoefficiente(j)}) {
        QString testo = giusta.griglia.Testo(casella);
        if (casella == CasellaCoefficiente(j)) {
            testo = Altro(testo);
        }
        if (sbagliata.griglia.Testo(casella) != testo) {
            sbagliata.griglia.Testo(casella) = testo;
            sbagliata.caselle[casella] = testo;
        }
    }
    const Esito esito = VerificaMonomi(d, sbagliata.griglia);
    Controlla(esito.tipo == Esito::Tipo::Sbagliata, "monomi sbagliati");
    Domanda domanda{LetturaMonomi(d), AzioniGriglia(giusta.caselle),
                    AzioniGriglia(sbagliata.caselle),
                    DettiSbagliata(TipoEsercizio::Monomi, esito, LetturaSoluzioneMonomi(d))};
    domanda.dettoGiusta = QStringLiteral("CORRETTO");
    return domanda;
}

Domanda Generatori::Crea(TipoEsercizio tipo, int sottotipo) {
    switch (tipo) {
        case TipoEsercizio::Tabelline:
            return Tabellina();
        case TipoEsercizio::ProprietaPotenze:
            return Potenze(static_cast<LivelloPotenze>(sottotipo));
        case TipoEsercizio::Equivalenze: {
            const DomandaConversione d = equivalenze.CreaEsercizioConversioneUnita(
                casuale, static_cast<Misura::Unita>(sottotipo));
            return UnNumero(
                tipo, LetturaConversione(d), d.atteso,
                [&](const QString& r) { return VerificaConversione(d, r); },
                LetturaSoluzioneConversione(d));
        }
        case TipoEsercizio::MinimoComuneMultiplo:
        case TipoEsercizio::MassimoComunDivisore: {
            const bool minimo = tipo == TipoEsercizio::MinimoComuneMultiplo;
            const DomandaMinimoMassimo d =
                minimo ? mcm.CreaProblemi_m_c_m(casuale) : mcd.CreaProblemi_Mas_C_D(casuale);
            return UnNumero(tipo, LetturaMinimoMassimo(d, minimo), d.atteso,
                            [&](const QString& r) { return VerificaMinimoMassimo(d, r); });
        }
        case TipoEsercizio::NumeriRelativi: {
            const auto operazione = static_cast<OperazioneRelativi::Operazione>(sottotipo);
            const DomandaRelativi d =
                CreaProblemi_NumRelativiSomme(casuale, QString(QChar::fromLatin1(operazione)));
            return UnNumero(tipo, LetturaNumeriRelativi(d), d.atteso,
                            [&](const QString& r) { return VerificaNumeriRelativi(d, r); });
        }
        case TipoEsercizio::Frazioni:
            return Frazioni();
        case TipoEsercizio::InsiemiNumerici:
            return Insiemi();
        case TipoEsercizio::CriteriDivisibilita:
            return Criteri();
        case TipoEsercizio::Monomi:
            return Monomi(static_cast<SottotipoMonomi::Sottotipo>(sottotipo));
    }
    throw std::runtime_error("tipo");
}

// The keys from the first item of a menu to the entry: downs past the shown entries
// before it, for each menu on the way.
QJsonArray Percorso(const VoceMenu& voce) {
    const auto voci = VociMenu();
    std::vector<const VoceMenu*> catena = {&voce};
    while (catena.back()->padre && qstrcmp(catena.back()->padre, "mnuEs") != 0) {
        for (const VoceMenu& altra : voci) {
            if (qstrcmp(altra.nome, catena.back()->padre) == 0) {
                catena.push_back(&altra);
                break;
            }
        }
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
        percorso.append(QJsonArray{giu, QString::fromUtf8((*passo)->testo).remove('&')});
    }
    return percorso;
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

    static QJsonArray Con(QJsonArray azioni, const QJsonArray& altra) {
        azioni.append(altra);
        return azioni;
    }
    static QJsonArray Premi(const QString& pulsante) {
        return QJsonArray{Azione({QStringLiteral("premi"), pulsante})};
    }
    static QJsonArray Conferma(const QJsonArray& risposta) {
        return Con(risposta, Azione({QStringLiteral("premi"), QStringLiteral("Conferma")}));
    }
};

}  // namespace

int main() {
    AmbienteRiproducibile ambiente(SemeDelGiro());
    // The program seeds its source once at start-up, before the name prompt, and never
    // again: so does its script.
    RimescolaDaOrologio(ambiente.sorgente);
    Generatori generatori(ambiente.sorgente);
    Copione copione;
    try {
        copione.Passo(QStringLiteral("il nome"), {}, {QStringLiteral("Inserire nome e cognome")});
        copione.Passo(QStringLiteral("la finestra"),
                      {Azione({QStringLiteral("scrivi"), QStringLiteral("mario rossi")}),
                       Azione({QStringLiteral("tasto"), QStringLiteral("Return")})},
                      {QStringLiteral("Orbeda, alunno MARIO ROSSI")});
        for (const VoceMenu& voce : VociMenu()) {
            if (!voce.tipo || voce.nascosta) {
                continue;
            }
            const TipoEsercizio tipo = *voce.tipo;
            const QString nome = QString::fromUtf8(voce.testo);
            const auto nuova = [&] { return generatori.Crea(tipo, voce.sottotipo); };
            const bool daSola = tipo == TipoEsercizio::InsiemiNumerici;

            Domanda domanda = nuova();
            copione.Passo(nome + QStringLiteral(": la prima domanda"),
                          QJsonArray{QJsonValue(Azione({QStringLiteral("menu"), Percorso(voce)}))},
                          {domanda.lettura}, domanda.lettura);

            // Wrong, "Prossima domanda", right, and on to the next kind; the tables go
            // on to a cup, ten right in a row, and back from it to a next question.
            const int giuste = tipo == TipoEsercizio::Tabelline ? 10 : 1;
            for (int risposta = 0; risposta <= giuste; ++risposta) {
                const bool giusta = risposta > 0;
                QStringList detti =
                    giusta ? QStringList{domanda.dettoGiusta} : domanda.dettiSbagliata;
                const QJsonArray fai =
                    Copione::Conferma(giusta ? domanda.giusta : domanda.sbagliata);
                const QString nota = nome + (giusta ? QStringLiteral(": risposta giusta")
                                                    : QStringLiteral(": risposta sbagliata"));
                const bool coppa = tipo == TipoEsercizio::Tabelline && risposta == giuste;
                if (daSola) {
                    // The verdict, then the next question by itself.
                    domanda = nuova();
                    copione.Passo(nota, fai, detti + QStringList{domanda.lettura}, domanda.lettura);
                    continue;
                }
                if (coppa) {
                    detti.append(QStringLiteral("CONGRATULAZIONI!!! Hai fatto 10") +
                                 QString::fromUtf8(InfoDelTipo(tipo).fineComplimento));
                }
                copione.Passo(nota, fai, detti);
                if (coppa) {
                    copione.Passo(nome + QStringLiteral(": si torna all'esercizio"),
                                  Copione::Premi(QStringLiteral("CONTINUA")),
                                  {QStringLiteral("Prossima domanda")});
                } else if (giusta && risposta == giuste) {
                    // On to the next kind.
                    break;
                }
                domanda = nuova();
                copione.Passo(nome + QStringLiteral(": la domanda dopo"),
                              Copione::Premi(QStringLiteral("Prossima domanda")), {domanda.lettura},
                              domanda.lettura);
            }
        }
    } catch (const std::exception& errore) {
        std::fprintf(stderr, "orbeda_copione: %s\n", errore.what());
        return 1;
    }
    return 0;
}

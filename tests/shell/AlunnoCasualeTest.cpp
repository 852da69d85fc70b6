#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "algebra/PannelloMonomi.h"
#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloFrazioni.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"
#include "scoring/CodiceSerie.h"
#include "scoring/Punteggio.h"
#include "shell/Avvio.h"
#include "shell/ElencoTipi.h"
#include "shell/EserciziMisti.h"
#include "shell/Menu.h"
#include "shell/PraticaRipasso.h"
#include "shell/TestiRiepilogo.h"
#include "shell/frmMisti.h"
#include "shell/frmRiepilogo.h"
#include "support/Accessibile.h"
#include "support/Controlli.h"
#include "support/DialoghiRegistrati.h"
#include "support/DialoghiVeri.h"
#include "support/Impronta.h"
#include "support/Suggerimenti.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

namespace {

using enum TipoEsercizio;

// The run's clock: a time that stands still and waits that return at once, but for a
// confirmation now and then, whose wait runs on the system clock with the event loop
// going.
class OrologioAlunno : public Orologio {
  public:
    float SecondiDallaMezzanotte() override { return 36000.0f; }
    QString TestoDataOra() override { return QStringLiteral("22/12/26, 10:00"); }
    void Aspetta(float centesimi) override {
        if (!vero) {
            return;
        }
        inAttesa = true;
        sistema_.Aspetta(centesimi);
        inAttesa = false;
        ++atteseVere;
    }

    bool vero = false;
    bool inAttesa = false;
    int atteseVere = 0;

  private:
    OrologioDiSistema sistema_;
};

// The boxes of the run: recorded and answered from the script, or, for an event now
// and then, Qt's real modal boxes, which the pupil answers with real input.
class DialoghiAlunno : public DialoghiRegistrati {
  public:
    RispostaMessaggio Messaggio(const QString& testo, const QString& titolo, IconaMessaggio icona,
                                PulsantiMessaggio pulsanti) override {
        // The result of a series that offers the review: the pupil's own answer.
        if (!veri && titolo == QLatin1String("Esercizi misti") &&
            pulsanti == PulsantiMessaggio::SiNo) {
            messaggi.push_back({testo, titolo, icona, pulsanti});
            return ripassoDalRisultato ? RispostaMessaggio::Si : RispostaMessaggio::No;
        }
        if (!veri) {
            return DialoghiRegistrati::Messaggio(testo, titolo, icona, pulsanti);
        }
        messaggi.push_back({testo, titolo, icona, pulsanti});
        return qt_.Messaggio(testo, titolo, icona, pulsanti);
    }
    void MostraModale(QDialog& finestra) override {
        if (!veri) {
            DialoghiRegistrati::MostraModale(finestra);
            return;
        }
        finestreModali.append(finestra.windowTitle());
        qt_.MostraModale(finestra);
    }

    bool veri = false;
    bool ripassoDalRisultato = false;

  private:
    DialoghiQt qt_;
};

// Texts a pupil pastes or drops: emoji, blanks that are not spaces, invisible marks,
// combining accents, control characters, digits of other scripts, a 1 MB line.
const std::vector<QString>& TestiStrani() {
    static const std::vector<QString> testi = [] {
        std::vector<QString> t = {
            QString::fromUtf8("😀"),
            QString::fromUtf8("12😀"),
            QString::fromUtf8("24\u00A0"),
            QString::fromUtf8("\u00A0-3"),
            QString::fromUtf8("\u200B56"),
            QString::fromUtf8("7\u200D"),
            QString::fromUtf8("\u200F-12"),
            QString::fromUtf8("\u202E81"),
            QString::fromUtf8("\uFEFF9"),
            QString::fromUtf8("e\u0301"),
            QString::fromUtf8("3\u0301"),
            QString::fromUtf8("\u2212") + QLatin1Char('4'),
            QString::fromUtf8("\u0663\u0664"),
            QString::fromUtf8("\uFF11\uFF12"),
            QStringLiteral("\b5"),
            QStringLiteral("6\b"),
            QStringLiteral("\t7\t"),
            QStringLiteral("1\n2"),
            QStringLiteral("\r\n"),
            QString(QChar(0x07)) + QStringLiteral("+"),
            QStringLiteral("a:b"),
            QStringLiteral("0,5"),
            QStringLiteral("-"),
        };
        QString lunga;
        lunga.reserve(1 << 20);
        while (lunga.size() < (1 << 20)) {
            lunga += QString::fromUtf8("1234567890+-,.x😀\u00A0");
        }
        t.push_back(lunga);
        return t;
    }();
    return testi;
}

// A number written without an exponent: "5E-05" as 0,00005, "2,5E+16" as 25 followed
// by fifteen zeros. Digits only move; nothing is rounded.
QString SenzaEsponente(const QString& testo) {
    const qsizetype e = testo.indexOf(QLatin1Char('E'));
    if (e < 0) {
        return testo;
    }
    QString mantissa = testo.left(e);
    const int esponente = testo.mid(e + 1).toInt();
    const bool negativo = mantissa.startsWith(QLatin1Char('-'));
    if (negativo) {
        mantissa.remove(0, 1);
    }
    qsizetype virgola = mantissa.indexOf(QLatin1Char(','));
    if (virgola < 0) {
        virgola = mantissa.size();
    }
    QString cifre = mantissa;
    cifre.remove(QLatin1Char(','));
    qsizetype posto = virgola + esponente;
    while (posto <= 0) {
        cifre.prepend(QLatin1Char('0'));
        ++posto;
    }
    while (posto > cifre.size()) {
        cifre.append(QLatin1Char('0'));
    }
    QString risultato = cifre.left(posto);
    if (posto < cifre.size()) {
        risultato += QLatin1Char(',') + cifre.mid(posto);
    }
    while (risultato.size() > 1 && risultato.startsWith(QLatin1Char('0')) &&
           risultato[1] != QLatin1Char(',')) {
        risultato.remove(0, 1);
    }
    return negativo ? QLatin1Char('-') + risultato : risultato;
}

// A decimal written with a comma, one more in its whole part: 0,00079 gives 1,00079.
QString UnoInPiu(const QString& decimale) {
    const qsizetype virgola = decimale.indexOf(QLatin1Char(','));
    const QString intero = virgola < 0 ? decimale : decimale.left(virgola);
    return QString::number(intero.toLongLong() + 1) +
           (virgola < 0 ? QString() : decimale.mid(virgola));
}

// What the pupil puts into the panel before confirming.
struct Compilazione {
    QString descrizione;
    std::vector<std::pair<QLineEdit*, QString>> testi;
    std::vector<std::pair<QCheckBox*, bool>> spunte;
    QLineEdit* invio = nullptr;  // a field whose Enter confirms, or none
};

// One award as the rules of the cups give it.
enum class Coppa { Nessuna, Oro, Super, Mondo };

// The cups of the run as the pupil counts them from the verdicts it sees.
struct ModelloCoppe {
    int vinte = 0, oro = 0, super = 0, mondo = 0;
    int immaginiOro = 0;  // small gold cups shown in the column
    QStringList elenco;

    // The award of a right answer that makes the streak s.
    Coppa Premia(int s, const QString& nome) {
        if (s <= 0 || s % 10 != 0) {
            return Coppa::Nessuna;
        }
        ++vinte;
        if (s == 30 || (s != 50 && vinte == 5 && mondo == 0)) {
            ++super;
            elenco.append(QStringLiteral("Super Coppa: ") + nome);
            return Coppa::Super;
        }
        if (s == 50) {
            ++mondo;
            elenco.append(QStringLiteral("Coppa del Mondo: ") + nome);
            return Coppa::Mondo;
        }
        elenco.append(QStringLiteral("Coppa d'oro: ") + nome);
        if (vinte < 9) {
            ++immaginiOro;
        }
        ++oro;
        return Coppa::Oro;
    }
    QString Elenco() const {
        if (elenco.isEmpty()) {
            return QString::fromUtf8("Non è stata conquistata nessuna coppa ancora");
        }
        QString testo;
        for (qsizetype i = 0; i < elenco.size(); ++i) {
            testo +=
                QString::number(i + 1) + QStringLiteral(") ") + elenco[i] + QStringLiteral("\r\n");
        }
        return testo;
    }
};

// Totals over the whole run, every window built again included.
struct Cifre {
    int eventi = 0, verdetti = 0, giuste = 0, mirate = 0, vicine = 0, oro = 0, super = 0, mondo = 0,
        continua = 0, ricostruzioni = 0, atteseVere = 0, scatoleVere = 0, pressioni = 0,
        incolla = 0, menuTastiera = 0, tendina = 0, scelte = 0, sceltePerTastiera = 0,
        soluzioni = 0, riepiloghi = 0, selettori = 0, misti = 0, mistiFiniti = 0, domandeMiste = 0,
        codiciRipetuti = 0, codiciRifiutati = 0, insiemiPronti = 0, coppeMiste = 0, ripassi = 0,
        ripassiFiniti = 0, risposteRipasso = 0, usciteRipasso = 0, suggerimenti = 0;
};

// A question answered wrong as the pupil keeps it for the review: the question as it was
// read, and, since its last mistake, the review answer that was its first right one and
// the answers to other questions of the review since then.
struct NotaRipasso {
    DomandaRegistrata domanda;
    QString lettura;
    bool giusta = false;
    int altre = 0;
};

// A series of mixed exercises as the pupil knows it: the series chosen, its code, the
// questions it stands for (drawn by the pupil from the series, as far as it has seen
// them), and what it has seen and answered.
struct ModelloMisto {
    ModelloMisto(const SerieMista& s, ElencoDescrittori elenco)
        : serie(s), codice(CodiceDellaSerie(s, elenco)), estrazione(s, elenco) {
        std::vector<TipoEsercizio> scelti;
        for (const VoceEsercizio& voce : s.voci) {
            if (std::find(scelti.begin(), scelti.end(), voce.tipo) == scelti.end()) {
                scelti.push_back(voce.tipo);
            }
        }
        tipi = static_cast<int>(scelti.size());
    }
    const DomandaRegistrata& Attesa(int n) {
        while (static_cast<int>(attese.size()) < n) {
            attese.push_back(estrazione.Prossima());
        }
        return attese[static_cast<std::size_t>(n - 1)];
    }
    bool Contata() const { return !serie.SenzaFine(); }

    SerieMista serie;
    QString codice;
    EstrazioneMista estrazione;
    std::vector<DomandaRegistrata> attese;
    int tipi = 0;
    int viste = 0;  // questions posed so far
    int giudicate = 0;
    int giuste = 0;
    std::vector<TipoEsercizio> sbagliate;  // the kinds of the wrong answers
};

// A restless pupil: random menu entries, keys, clicks, pastes, drops, context menus,
// menus from the keyboard and windows, as many as ORBEDA_EVENTI_ALUNNO says (20,000 by
// default), from the seed ORBEDA_SEME_ALUNNO. Now and then it answers on purpose, right
// (from the question's record, in one of its accepted writings) or nearly right, and
// sometimes for long streaks, through the cups of every kind; now and then it waits on
// the real clock and answers real boxes with real input. After every event the rules
// that always hold are checked; a failure names the seed and the last events, so that
// it can be replayed.
class AlunnoCasuale {
  public:
    explicit AlunnoCasuale(unsigned seme)
        : seme_(seme), scelte_(seme ^ 0x5eedf00dULL), sorgente_(seme) {
        qApp->installEventFilter(&spia_);
        // However it is opened (the menu, the keys in the menus), the chooser of the
        // mixed exercises is the pupil's to fill in.
        dialoghi_.mentreModale = [this](QDialog& finestra) {
            if (auto* scelta = qobject_cast<frmMisti*>(&finestra)) {
                NelSelettore(*scelta);
            }
        };
        Costruisci();
    }
    ~AlunnoCasuale() { qApp->removeEventFilter(&spia_); }

    void Gioca(int eventi) {
        for (int i = 0; i < eventi && !::testing::Test::HasFailure(); ++i) {
            PrimaDellEvento();
            UnEvento();
            // Back in the event loop, as after every handler: what was posted is
            // delivered, what was deleted later goes.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            DopoLEvento();
            ++cifre_.eventi;
        }
    }
    const Cifre& Risultati() const { return cifre_; }

  private:
    // ---- the window --------------------------------------------------------------

    frmOrbeda& Finestra() { return *finestra_; }

    void Costruisci() {
        azioni_.clear();
        finestra_.reset();
        dialoghi_.testiDaDare = {QStringLiteral("anna")};
        finestra_ = Main(dialoghi_, sorgente_);
        ASSERT_TRUE(finestra_);
        QApplication::setActiveWindow(finestra_.get());
        coppe_ = {};
        verdettiFinestra_ = 0;
        tipo_.reset();
        premiato_.reset();
        serie_ = 0;
        misto_.reset();
        nuovaSerie_.reset();
        verdettiMisti_ = 0;
        note_.clear();
        risposteRipasso_ = 0;
        suggerimentiContati_ = 0;
        suggeriteDomande_.clear();
        ultimoTipoRipasso_.reset();
        primaDelRipasso_.reset();
        fineDopoPremio_ = false;
        fattiAllaScelta_ = Finestra().Stato().EserciziFatti;
        for (const VoceMenu& voce : VociMenu()) {
            auto* azione = Finestra().findChild<QAction*>(QString::fromLatin1(voce.nome));
            if (voce.tipo && azione) {
                // After the window's own handler: an entry chosen however it was reached
                // (the pupil, the keyboard, a screen reader) while the window was free.
                QObject::connect(azione, &QAction::triggered, azione, [this, &voce] {
                    if (!occupata_) {
                        sceltaFatta_ = &voce;
                    }
                });
            }
        }
    }

    // An entry of the menu by its name; found once for each window built.
    QAction* Azione(const QString& nome) {
        QAction*& trovata = azioni_[nome];
        if (!trovata) {
            trovata = Controllo<QAction>(finestra_.get(), nome);
        }
        return trovata;
    }
    PannelloEsercizio* Pannello(TipoEsercizio tipo) { return Finestra().PannelloDelTipo(tipo); }
    template <typename P>
    P& Di(TipoEsercizio tipo) {
        return Finestra().Pannello<P>(tipo);
    }
    PannelloPremio* Premio() { return Finestra().PannelloDelPremio(); }
    static QString Nome(std::optional<TipoEsercizio> tipo) {
        return tipo ? QString::fromLatin1(DescrittoreDel(*tipo).chiave) : QStringLiteral("nessuno");
    }
    // The kind whose panel is in front; none for the start page and the award panel.
    std::optional<TipoEsercizio> TipoDavanti() {
        for (const DescrittoreTipo* descrittore : ElencoTipi()) {
            if (Finestra().Pila()->currentWidget() == Pannello(descrittore->Tipo())) {
                return descrittore->Tipo();
            }
        }
        return std::nullopt;
    }
    // "Conferma" or "Prossima domanda" of a kind, or "CONTINUA".
    bool DelCiclo(const QWidget* controllo) {
        if (controllo == Premio()->PulsanteContinua()) {
            return true;
        }
        for (const DescrittoreTipo* descrittore : ElencoTipi()) {
            const PannelloEsercizio* pannello = Pannello(descrittore->Tipo());
            if (controllo == pannello->Conferma() || controllo == pannello->Prossima()) {
                return true;
            }
        }
        return false;
    }
    bool Aperta(TipoEsercizio tipo) {
        const PannelloEsercizio* p = Pannello(tipo);
        return p->Conferma() && Visibile(p->Conferma()) && p->Conferma()->isEnabled();
    }

    // ---- the pupil's choices -----------------------------------------------------

    int Tra(int a, int b) {
        const int n = b - a + 1;
        return a + std::min(static_cast<int>(scelte_.Prossimo() * static_cast<float>(n)), n - 1);
    }
    bool Caso(int su) { return Tra(1, su) == 1; }
    template <typename T>
    const T& Uno(const std::vector<T>& tra) {
        return tra[static_cast<std::size_t>(Tra(0, static_cast<int>(tra.size()) - 1))];
    }

    void Annota(const QString& evento) {
        ultimi_.push_back(QString::number(cifre_.eventi).toStdString() + ": " +
                          evento.left(200).toStdString());
        if (ultimi_.size() > 30) {
            ultimi_.pop_front();
        }
    }

    // "Come si fa?" of the panel in front, when it shows: a worked solution is shown
    // and nothing of the run changes.
    void ComeSiFa(std::optional<TipoEsercizio> davanti) {
        if (!davanti || !Pannello(*davanti)->ComeSiFa() ||
            !Pannello(*davanti)->ComeSiFa()->isVisible()) {
            Clicca();
            return;
        }
        Annota(QStringLiteral("Come si fa?"));
        const std::size_t mostrate = dialoghi_.soluzioni.size();
        const StatoPartita prima = Finestra().Stato();
        Pannello(*davanti)->ComeSiFa()->click();
        ++cifre_.soluzioni;
        const StatoPartita& dopo = Finestra().Stato();
        if (dialoghi_.soluzioni.size() != mostrate + 1 ||
            dialoghi_.soluzioni.back().passaggi.empty()) {
            Fallisci("\"Come si fa?\" non ha mostrato una soluzione");
        } else if (dopo.RisposteEsatte != prima.RisposteEsatte ||
                   dopo.RisposteErrate != prima.RisposteErrate ||
                   dopo.RisposteConsecutive != prima.RisposteConsecutive ||
                   dopo.EserciziFatti != prima.EserciziFatti ||
                   dopo.CoppeVinte != prima.CoppeVinte) {
            Fallisci("\"Come si fa?\" ha cambiato la partita");
        }
    }

    // "Suggerimento" of the panel in front, while its question is open.
    void Suggerimento(std::optional<TipoEsercizio> davanti) {
        if (!davanti || !Pannello(*davanti)->Suggerimento() ||
            !Pannello(*davanti)->Suggerimento()->isVisible()) {
            Clicca();
            return;
        }
        Annota(QStringLiteral("Suggerimento"));
        Pannello(*davanti)->Suggerimento()->click();
    }

    // The session summary opened from the File menu, its total read while it shows,
    // and closed with its button or Esc.
    void Riepilogo() {
        Annota(QStringLiteral("menu Riepilogo della sessione"));
        Azione(QStringLiteral("mnuRiepilogo"))->trigger();
        ++cifre_.riepiloghi;
        frmRiepilogo* riepilogo = Finestra().FinestraRiepilogo();
        if (!riepilogo || !riepilogo->isVisible()) {
            Fallisci("il riepilogo non si e' aperto");
            return;
        }
        VerificaRiepilogo();
        if (Caso(2)) {
            riepilogo->Chiudi()->click();
        } else {
            QApplication::setActiveWindow(riepilogo);
            QTest::keyClick(riepilogo, Qt::Key_Escape);
        }
        if (riepilogo->isVisible()) {
            Fallisci("il riepilogo non si e' chiuso");
        }
        QApplication::setActiveWindow(&Finestra());
    }

    // The answers the summary has counted for a kind and sub-kind, now and before the event.
    static int RisposteIn(const std::vector<RigaRiepilogo>& righe, const VoceEsercizio& voce) {
        const auto riga = std::find_if(righe.begin(), righe.end(),
                                       [&](const RigaRiepilogo& r) { return r.voce == voce; });
        return riga != righe.end() ? riga->Risposte() : 0;
    }
    int RisposteDellaVoce(const VoceEsercizio& voce) {
        return RisposteIn(Finestra().RiepilogoSessione().Righe(), voce);
    }
    int RispostePrima(const VoceEsercizio& voce) const { return RisposteIn(righePrima_, voce); }

    // What the summary counts is every verdict of this window, once; while it shows,
    // its total row says the same.
    void VerificaRiepilogo() {
        const RigaRiepilogo totale = Finestra().RiepilogoSessione().Totale();
        if (totale.Risposte() != verdettiFinestra_) {
            Fallisci("il riepilogo conta " + std::to_string(totale.Risposte()) + " risposte per " +
                     std::to_string(verdettiFinestra_) + " verdetti");
            return;
        }
        const std::vector<RigaPratica>& pratiche = Finestra().RiepilogoSessione().Pratiche();
        const auto Della = [&](const char* nome) {
            const auto riga = std::find_if(pratiche.begin(), pratiche.end(), [&](const auto& r) {
                return r.nome == QLatin1String(nome);
            });
            return riga == pratiche.end() ? 0 : riga->conti.Risposte();
        };
        const int miste = Della("Esercizi misti");
        const int ripasso = Della("Ripasso degli errori");
        if (ripasso != risposteRipasso_) {
            Fallisci("il riepilogo conta " + std::to_string(ripasso) + " risposte di ripasso per " +
                     std::to_string(risposteRipasso_) + " verdetti");
            return;
        }
        if (totale.suggerimenti != suggerimentiContati_) {
            Fallisci("il riepilogo conta " + std::to_string(totale.suggerimenti) +
                     " suggerimenti per " + std::to_string(suggerimentiContati_));
            return;
        }
        if (pratiche.size() > 2 || miste != verdettiMisti_) {
            Fallisci("il riepilogo conta " + std::to_string(miste) + " risposte miste per " +
                     std::to_string(verdettiMisti_) + " verdetti");
            return;
        }
        const frmRiepilogo* riepilogo = Finestra().FinestraRiepilogo();
        if (riepilogo && riepilogo->isVisible()) {
            const QTableWidget* tabella = riepilogo->Tabella();
            const int ultima = tabella->rowCount() - 1;
            const int prima = ultima - static_cast<int>(pratiche.size());
            for (int r = 0; r < static_cast<int>(pratiche.size()); ++r) {
                if (prima + r < 0 ||
                    tabella->item(prima + r, 0)->text() !=
                        pratiche[static_cast<std::size_t>(r)].nome ||
                    tabella->item(prima + r, 1)->text() !=
                        QString::number(pratiche[static_cast<std::size_t>(r)].conti.Risposte())) {
                    Fallisci(
                        "la tabella del riepilogo non mostra la riga degli esercizi misti o "
                        "del ripasso");
                }
            }
            if ((tabella->columnCount() > ColonneRighe().size()) != (suggerimentiContati_ > 0)) {
                Fallisci("la tabella del riepilogo non ha la colonna dei suggerimenti quando deve");
            }
            const QTableWidgetItem* risposte = ultima >= 0 ? tabella->item(ultima, 1) : nullptr;
            if (totale.Risposte() > 0 &&
                (!risposte || risposte->text() != QString::number(totale.Risposte()))) {
                Fallisci("la tabella del riepilogo non mostra il totale della sessione");
            }
        }
    }

    // ---- the mixed exercises -----------------------------------------------------

    // A series of the teacher's: a few kinds and sub-kinds, often a short one.
    SerieMista SerieACaso() {
        const std::vector<VoceEsercizio> tutte = VociDellElenco(ElencoTipi());
        SerieMista serie;
        for (int i = Tra(1, 5); i > 0; --i) {
            serie.voci.push_back(Uno(tutte));
        }
        serie.voci = VociOrdinate(serie.voci, ElencoTipi());
        serie.domande = Caso(3) ? Tra(0, MassimoDomande) : Tra(1, 6);
        serie.seme = static_cast<std::uint32_t>(Tra(0, static_cast<int>(MassimoSeme)));
        return serie;
    }
    // The code as a pupil may write it.
    QString Scrittura(const QString& codice) {
        switch (Tra(0, 3)) {
            case 1:
                return codice.toLower();
            case 2:
                return QString(codice).remove(QLatin1Char('-'));
            case 3:
                return QString(codice).replace(QLatin1Char('-'), QLatin1Char(' '));
            default:
                return codice;
        }
    }

    // The chooser, as the pupil fills it in: a ready set, boxes ticked from the keyboard
    // or with the mouse, a count, or a code (one already used, a teacher's new one, one
    // mistyped), then "Inizia" or "Annulla".
    void NelSelettore(frmMisti& scelta) {
        ++cifre_.selettori;
        QString codice;
        bool rifiutato = false;
        const int modo = Tra(0, 5);
        if (modo == 0) {
            const int k = Tra(0, static_cast<int>(scelta.Insiemi().size()) - 1);
            Annota(QStringLiteral("selettore: ") + scelta.Insiemi()[k]->text());
            if (Caso(2)) {
                scelta.Insiemi()[k]->click();
            } else {
                QTest::keyClick(scelta.Insiemi()[k], Qt::Key_Space);
            }
            cifre_.insiemiPronti |= 1 << k;
        } else if (modo == 1) {
            QTreeWidget* albero = scelta.Albero();
            std::vector<QTreeWidgetItem*> voci;
            for (QTreeWidgetItemIterator it(albero); *it; ++it) {
                voci.push_back(*it);
            }
            for (int i = Tra(1, 4); i > 0; --i) {
                QTreeWidgetItem* voce = Uno(voci);
                Annota(QStringLiteral("selettore: spunta ") + voce->text(0));
                if (Caso(2)) {
                    albero->setCurrentItem(voce);
                    QTest::keyClick(albero, Qt::Key_Space);
                } else {
                    voce->setCheckState(
                        0, voce->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                }
            }
        } else if (modo == 2 && !domandeDelCodice_.empty()) {
            auto codiceUsato = domandeDelCodice_.begin();
            std::advance(codiceUsato, Tra(0, static_cast<int>(domandeDelCodice_.size()) - 1));
            codice = codiceUsato->first;
            ++cifre_.codiciRipetuti;
        } else if (modo == 3 || modo == 2) {
            codice = CodiceDellaSerie(SerieACaso(), ElencoTipi());
        } else if (modo == 4) {
            // One character changed, or two swapped, or a code of nothing.
            QString sbagliato = CodiceDellaSerie(SerieACaso(), ElencoTipi());
            const int posto = Tra(0, 13) + (Tra(0, 13) >= 7 ? 1 : 0);
            if (Caso(2)) {
                const QString alfabeto = QStringLiteral("23456789ABCDEFGHJKMNPQRSTUVWXYZ0O1IL");
                QChar nuovo = sbagliato[posto];
                while (nuovo == sbagliato[posto]) {
                    nuovo = alfabeto[Tra(0, static_cast<int>(alfabeto.size()) - 1)];
                }
                sbagliato[posto] = nuovo;
            } else {
                sbagliato = CodiceDelNumero(static_cast<std::uint64_t>(Tra(0, 1 << 23)) << 40 | 1);
            }
            codice = sbagliato;
            rifiutato = !LeggiCodice(sbagliato, ElencoTipi(), nullptr);
        }
        if (Caso(3)) {
            const std::size_t k = static_cast<std::size_t>(Tra(0, 3));
            Annota(QStringLiteral("selettore: domande ") + scelta.Conteggio(k)->text());
            scelta.Conteggio(k)->click();
        }
        const SerieMista primaDelCodice = scelta.Scelta();
        if (!codice.isEmpty()) {
            const QString scritto = Scrittura(codice);
            Annota(QStringLiteral("selettore: codice ") + scritto);
            scelta.CodiceScritto()->setText(scritto);
            if (Caso(2)) {
                scelta.PulsanteUsaCodice()->click();
            }
        }
        if (Caso(10)) {
            Annota(QStringLiteral("selettore: Annulla"));
            scelta.PulsanteAnnulla()->click();
            return;
        }
        Annota(QStringLiteral("selettore: Inizia"));
        const std::size_t messaggi = dialoghi_.messaggi.size();
        if (Caso(2)) {
            scelta.PulsanteInizia()->click();
        } else {
            QTest::keyClick(scelta.PulsanteInizia(), Qt::Key_Space);
        }
        if (rifiutato) {
            ++cifre_.codiciRifiutati;
            if (scelta.result() == QDialog::Accepted || dialoghi_.messaggi.empty() ||
                dialoghi_.messaggi.back().titolo != QLatin1String("Codice non valido") ||
                !(scelta.Scelta() == primaDelCodice)) {
                Fallisci("un codice sbagliato non e' stato rifiutato, o ha cambiato la scelta");
            }
            // The pupil gives up the code and starts with what is ticked, or leaves.
            scelta.CodiceScritto()->clear();
            if (Caso(2)) {
                scelta.PulsanteAnnulla()->click();
                return;
            }
            scelta.PulsanteInizia()->click();
        }
        const bool vuota = scelta.Scelta().voci.empty();
        if ((scelta.result() == QDialog::Accepted) == vuota) {
            Fallisci(vuota ? "il selettore e' partito senza esercizi"
                           : "il selettore non e' partito con una scelta");
        }
        if (vuota && dialoghi_.messaggi.size() == messaggi) {
            Fallisci("una scelta vuota non ha detto nulla");
        }
        if (scelta.result() == QDialog::Accepted) {
            nuovaSerie_ = scelta.Scelta();
        }
    }

    // The kind of the mixed question open now; none outside a series.
    std::optional<TipoEsercizio> TipoDelMisto() {
        if (!misto_ || Finestra().Ciclo().Fonte() != &Finestra().Misti() ||
            Finestra().Misti().Date() == 0) {
            return std::nullopt;
        }
        return misto_->Attesa(Finestra().Misti().Date()).tipo;
    }

    // After every event: a series begun, its questions those of its code in order (the
    // same code the same questions), never a kind twice in a row, the band counting
    // them, and at the end the result with what the pupil answered.
    void VerificaMisto() {
        if (nuovaSerie_) {
            misto_.emplace(*nuovaSerie_, ElencoTipi());
            nuovaSerie_.reset();
            ++cifre_.misti;
            fattiAllaScelta_ = Finestra().Stato().EserciziFatti;
            // Now and then the pupil goes through the series right away, right answer
            // after right answer, across its kinds and often up to a cup.
            serie_ = Caso(3) ? Tra(8, 24) : 0;
            if (serie_ > 0) {
                Annota(
                    QStringLiteral("serie di %1 risposte giuste negli esercizi misti").arg(serie_));
            }
            const StatoPartita& stato = Finestra().Stato();
            if (stato.RisposteEsatte != 0 || stato.RisposteErrate != 0 ||
                stato.RisposteConsecutive != 0) {
                Fallisci("gli esercizi misti non azzerano il punteggio");
            }
            if (Finestra().Ciclo().Fonte() != &Finestra().Misti() ||
                RigaEsercizio() != QLatin1String("Esercizi misti")) {
                Fallisci("gli esercizi misti scelti non sono cominciati");
            }
        }
        if (!misto_) {
            return;
        }
        ModelloMisto& misto = *misto_;
        if (Finestra().Ciclo().Fonte() != &Finestra().Misti()) {
            const bool finita = misto.Contata() && misto.giudicate == misto.serie.domande;
            if (finita) {
                ++cifre_.mistiFiniti;
                VerificaRisultato(misto);
            } else if (!sceltaFatta_ && !InRipasso()) {
                Fallisci("la serie mista e' finita senza motivo");
            }
            misto_.reset();
            return;
        }
        if (misto.Contata() && misto.giudicate >= misto.serie.domande) {
            Fallisci("la serie mista continua dopo l'ultima domanda");
        }
        const int date = Finestra().Misti().Date();
        if (date != misto.viste) {
            if (date != misto.viste + 1 || (misto.Contata() && date > misto.serie.domande)) {
                Fallisci("la serie mista e' passata dalla domanda " + std::to_string(misto.viste) +
                         " alla " + std::to_string(date));
                return;
            }
            ++cifre_.domandeMiste;
            const DomandaRegistrata& attesa = misto.Attesa(date);
            PannelloEsercizio* pannello = Pannello(attesa.tipo);
            if (pannello->DomandaInCorso() != attesa) {
                Fallisci("la domanda mista " + std::to_string(date) +
                         " non e' quella del suo codice " + misto.codice.toStdString());
            }
            if (date > 1 && misto.tipi > 1 && misto.Attesa(date - 1).tipo == attesa.tipo) {
                Fallisci("due domande miste dello stesso tipo di seguito");
            }
            std::vector<DomandaRegistrata>& viste = domandeDelCodice_[misto.codice];
            if (static_cast<int>(viste.size()) < date) {
                viste.push_back(*pannello->DomandaInCorso());
            } else if (viste[static_cast<std::size_t>(date - 1)] != *pannello->DomandaInCorso()) {
                Fallisci("lo stesso codice ha dato un'altra domanda " + std::to_string(date));
            }
            if (Finestra().Pila()->currentWidget() != pannello &&
                Finestra().Pila()->currentWidget() != Premio()) {
                Fallisci("la domanda mista non e' davanti");
            }
            misto.viste = date;
        }
        // The band says which question is open; the score shown is the series'.
        const std::optional<TipoEsercizio> davanti = TipoDavanti();
        if (davanti) {
            tipo_ = *davanti;
        }
        if (davanti && davanti == TipoDelMisto() && Aperta(*davanti)) {
            QString avviso = QStringLiteral("Esercizi misti: domanda %1").arg(date);
            if (misto.Contata()) {
                avviso += QStringLiteral(" di %1").arg(misto.serie.domande);
            }
            if (Avviso() != avviso) {
                Fallisci("la fascia degli avvisi dice \"" + Avviso().toStdString() +
                         "\" invece di \"" + avviso.toStdString() + "\"");
            }
        }
    }

    // ---- the review of the mistakes and the hints ---------------------------------

    bool InRipasso() { return Finestra().Ciclo().Fonte() == &Finestra().RipassoErrori(); }
    int TipiNelleNote() const {
        std::set<TipoEsercizio> tipi;
        for (const NotaRipasso& nota : note_) {
            tipi.insert(nota.domanda.tipo);
        }
        return static_cast<int>(tipi.size());
    }
    // The review's question open in front.
    std::optional<DomandaRegistrata> PostaNelRipasso() {
        const std::optional<TipoEsercizio> davanti = TipoDavanti();
        if (!InRipasso() || !davanti || !Aperta(*davanti)) {
            return std::nullopt;
        }
        return Pannello(*davanti)->DomandaInCorso();
    }
    static int SommaRighe(const std::vector<RigaRiepilogo>& righe, bool esatte) {
        int somma = 0;
        for (const RigaRiepilogo& riga : righe) {
            somma += esatte ? riga.esatte : riga.errate;
        }
        return somma;
    }
    std::vector<NotaRipasso>::iterator Nota(const DomandaRegistrata& domanda) {
        return std::find_if(note_.begin(), note_.end(),
                            [&](const NotaRipasso& n) { return n.domanda == domanda; });
    }

    // A verdict on the question that was open in front, in the pupil's notes: a wrong one
    // joins them or starts over; in the review, a right one is the first or, with two
    // other questions answered since, the second, and the question leaves.
    void NotaIlVerdetto(bool giusta) {
        if (!domandaPrima_) {
            return;
        }
        const DomandaRegistrata& domanda = *domandaPrima_;
        if (ripassoPrima_) {
            ++risposteRipasso_;
            ++cifre_.risposteRipasso;
            for (NotaRipasso& altra : note_) {
                if (altra.giusta && !(altra.domanda == domanda)) {
                    ++altra.altre;
                }
            }
        }
        const auto nota = Nota(domanda);
        if (nota == note_.end()) {
            if (!giusta) {
                note_.push_back({domanda, letturaPrima_});
            }
        } else if (!giusta) {
            nota->giusta = false;
            nota->altre = 0;
        } else if (ripassoPrima_ && !nota->giusta) {
            nota->giusta = true;
            nota->altre = 0;
        } else if (ripassoPrima_ && nota->altre >= 2) {
            note_.erase(nota);
            ++cifre_.usciteRipasso;
        }
    }

    // The review against the pupil's notes: the same questions; begun with a new score,
    // ended only with none left, back to the kind practised before; each question the
    // one recorded, read as it was read, or a new one of a kind it holds, never a kind
    // twice in a row while it holds two; the band counting what is left.
    void VerificaRipasso() {
        const Ripasso& lista = Finestra().RipassoErrori().Lista();
        const std::vector<DomandaRegistrata> domande = lista.Domande();
        if (domande.size() != note_.size() ||
            !std::equal(
                note_.begin(), note_.end(), domande.begin(),
                [](const NotaRipasso& n, const DomandaRegistrata& d) { return n.domanda == d; })) {
            Fallisci("il ripasso ha " + std::to_string(lista.DaRivedere()) +
                     " domande da rivedere, l'alunno ne ha annotate " +
                     std::to_string(note_.size()) +
                     ": una domanda e' uscita prima di due risposte giuste distanziate, o non e' "
                     "uscita dopo");
            return;
        }
        for (const NotaRipasso& nota : note_) {
            if (lista.GiustaUnaVolta(nota.domanda) != nota.giusta) {
                Fallisci("il ripasso non conta la prima risposta giusta come l'alunno");
                return;
            }
        }
        const bool ora = InRipasso();
        const bool niente = std::any_of(
            dialoghi_.messaggi.begin(), dialoghi_.messaggi.end(), [](const auto& messaggio) {
                return messaggio.testo == QLatin1String("Nessuna domanda da rivedere.") &&
                       messaggio.titolo == QLatin1String("Ripasso degli errori");
            });
        const StatoPartita& stato = Finestra().Stato();
        if (!ripassoPrima_ && ora) {
            ++cifre_.ripassi;
            fattiAllaScelta_ = stato.EserciziFatti;
            if (voceDavantiPrima_) {
                primaDelRipasso_ = voceDavantiPrima_;
            }
            // Now and then the pupil goes through a short review to its end, or nearly.
            if (note_.size() <= 12 && Caso(2)) {
                serie_ = 3 * static_cast<int>(note_.size()) + Tra(0, 6);
                Annota(QStringLiteral("serie di %1 risposte giuste nel ripasso").arg(serie_));
            }
            if (stato.RisposteEsatte != 0 || stato.RisposteErrate != 0 ||
                stato.RisposteConsecutive != 0 ||
                RigaEsercizio() != QLatin1String("Ripasso degli errori")) {
                Fallisci("il ripasso comincia senza azzerare il punteggio o senza il suo nome");
            }
        } else if (!ripassoPrima_ && niente && !note_.empty()) {
            Fallisci("il ripasso dice che non c'e' nulla da rivedere, con domande sbagliate");
        }
        // Left for an entry of the menu or a series, it waits; otherwise it is over.
        if (ripassoPrima_ && !ora && !sceltaFatta_ &&
            Finestra().Ciclo().Fonte() != &Finestra().Misti()) {
            ++cifre_.ripassiFiniti;
            if (!note_.empty() || !niente) {
                Fallisci("il ripasso e' finito con domande da rivedere o senza il suo messaggio");
            }
            if (Finestra().Pila()->currentWidget() != Premio()) {
                DopoLaFineDelRipasso();
            }
        }
        if (!ora) {
            return;
        }
        if (const std::optional<TipoEsercizio> davanti = TipoDavanti()) {
            tipo_ = *davanti;
        }
        const std::optional<DomandaRegistrata> posta = PostaNelRipasso();
        if (!posta) {
            return;
        }
        if (posta != posteRipassoPrima_) {
            const auto nota = Nota(*posta);
            if (nota != note_.end()) {
                if (Pannello(posta->tipo)->LetturaDomanda() != nota->lettura) {
                    Fallisci("la domanda del ripasso si legge \"" +
                             Pannello(posta->tipo)->LetturaDomanda().toStdString() + "\", era \"" +
                             nota->lettura.toStdString() + "\"");
                }
            } else if (std::none_of(note_.begin(), note_.end(), [&](const NotaRipasso& n) {
                           return n.domanda.tipo == posta->tipo;
                       })) {
                Fallisci("il ripasso chiede una domanda di un tipo che non ha da rivedere");
            }
            if (ultimoTipoRipasso_ == posta->tipo && tipiPrima_ >= 2 && TipiNelleNote() >= 2) {
                Fallisci("il ripasso chiede due domande dello stesso tipo di seguito");
            }
            ultimoTipoRipasso_ = posta->tipo;
        }
        if (Avviso() != TestoDaRivedere(static_cast<int>(note_.size()))) {
            Fallisci("la fascia degli avvisi nel ripasso dice \"" + Avviso().toStdString() + "\"");
        }
    }

    // The review is over: a new score, and the kind practised before it, open.
    void DopoLaFineDelRipasso() {
        const StatoPartita& stato = Finestra().Stato();
        fattiAllaScelta_ = stato.EserciziFatti;
        if (stato.RisposteEsatte != 0 || stato.RisposteErrate != 0 ||
            stato.RisposteConsecutive != 0) {
            Fallisci("la fine del ripasso non azzera il punteggio");
        }
        if (!primaDelRipasso_) {
            return;
        }
        tipo_ = primaDelRipasso_->tipo;
        if (TipoDavanti() != tipo_ || !Aperta(*tipo_) ||
            Pannello(*tipo_)->ValoreSottotipo() != primaDelRipasso_->sottotipo ||
            RigaEsercizio() != Pannello(*tipo_)->NomeEsercizio()) {
            Fallisci("la fine del ripasso non torna al tipo di prima, " +
                     Nome(tipo_).toStdString());
        }
    }

    // A hint shown: for the question open before, the steps its solution marks, none with
    // the answer; the question still open and the run as it was; counted once a question.
    void VerificaSuggerimento() {
        if (dialoghi_.suggerimenti.size() == suggerimentiPrima_) {
            return;
        }
        if (dialoghi_.suggerimenti.size() != suggerimentiPrima_ + 1 || !domandaPrima_) {
            Fallisci("un suggerimento senza una domanda aperta");
            return;
        }
        ++cifre_.suggerimenti;
        const DomandaRegistrata& domanda = *domandaPrima_;
        const ServiziTipo& servizi = *DescrittoreDel(domanda.tipo).servizi;
        const std::vector<Passaggio> passi = servizi.soluzione(domanda).Suggerimento();
        const std::vector<Passaggio>& mostrati = dialoghi_.suggerimenti.back().passaggi;
        if (!passi.empty()) {
            // The steps may come in another order where the solution names the ticks.
            const bool suoi = mostrati.size() == passi.size() &&
                              std::all_of(mostrati.begin(), mostrati.end(), [&](const auto& p) {
                                  return std::find(passi.begin(), passi.end(), p) != passi.end();
                              });
            const QStringList svelati = RispostaNelSuggerimento(servizi, domanda, mostrati);
            if (!suoi || !svelati.isEmpty()) {
                Fallisci("il suggerimento non e' quello dello svolgimento o svela la risposta: " +
                         svelati.join(QStringLiteral("; ")).toStdString());
            }
            if (suggeriteDomande_.insert({Indice(domanda.tipo), create_}).second) {
                ++suggerimentiContati_;
            }
        }
        const StatoPartita& stato = Finestra().Stato();
        if (!davantiPrima_ || !Aperta(*davantiPrima_) ||
            Pannello(*davantiPrima_)->DomandaInCorso() != domandaPrima_ ||
            stato.RisposteEsatte != prima_.RisposteEsatte ||
            stato.RisposteErrate != prima_.RisposteErrate ||
            stato.RisposteConsecutive != prima_.RisposteConsecutive) {
            Fallisci("il suggerimento ha chiuso la domanda o cambiato la partita");
        }
    }

    void VerificaRisultato(const ModelloMisto& misto) {
        QString atteso = QStringLiteral("Esercizi misti finiti: %1 giuste su %2.")
                             .arg(misto.giuste)
                             .arg(misto.giudicate);
        if (misto.sbagliate.empty()) {
            atteso += QStringLiteral("\r\nNessun errore: complimenti!");
        } else {
            QStringList tipi;
            for (const DescrittoreTipo* descrittore : ElencoTipi()) {
                if (std::find(misto.sbagliate.begin(), misto.sbagliate.end(),
                              descrittore->Tipo()) != misto.sbagliate.end()) {
                    tipi.append(NomeTipo(*descrittore));
                }
            }
            atteso += QStringLiteral("\r\nErrori in: ") + tipi.join(QStringLiteral(", ")) +
                      QStringLiteral(".\r\n\r\nVuoi fare il ripasso degli errori?");
        }
        int risultati = 0;
        for (const auto& messaggio : dialoghi_.messaggi) {
            if (messaggio.titolo == QLatin1String("Esercizi misti")) {
                ++risultati;
                if (messaggio.testo != atteso) {
                    Fallisci("il risultato dice \"" + messaggio.testo.toStdString() +
                             "\" invece di \"" + atteso.toStdString() + "\"");
                }
            }
        }
        if (risultati != 1) {
            Fallisci("la fine della serie ha dato " + std::to_string(risultati) + " risultati");
        }
    }

    void UnEvento() {
        if (QWidget* tendina = QApplication::activePopupWidget()) {
            NellaTendina(tendina);
            return;
        }
        if (serie_ > 0) {
            AvantiNellaSerie();
            return;
        }
        const std::optional<TipoEsercizio> davanti = TipoDavanti();
        if (davanti && Caso(500)) {
            // Long enough, now and then, for a Coppa del Mondo.
            serie_ = Caso(3) ? 50 - Finestra().Stato().RisposteConsecutive + Tra(0, 4) : Tra(5, 30);
            Annota(QStringLiteral("serie di %1 risposte giuste").arg(serie_));
            AvantiNellaSerie();
            return;
        }
        if (davanti == InsiemiNumerici && Aperta(*davanti) &&
            cifre_.eventi - ultimaAttesaVera_ >= 4000) {
            ultimaAttesaVera_ = cifre_.eventi;
            AttesaVera();
            return;
        }
        if (cifre_.eventi - ultimaScatolaVera_ >= 1500 && Caso(50)) {
            ultimaScatolaVera_ = cifre_.eventi;
            ScatolaVera();
            return;
        }
        if (Caso(InRipasso() ? 800 : 150)) {
            Annota(QStringLiteral("menu Ripasso degli errori"));
            Azione(QStringLiteral("mnuRipasso"))->trigger();
            return;
        }
        if (Caso(misto_ ? 600 : 100)) {
            Annota(QStringLiteral("menu Esercizi misti..."));
            Azione(QStringLiteral("mnuMisti"))->trigger();
            return;
        }
        const int scelta = Tra(0, 999);
        if (scelta < 50) {
            ScegliDalMenu();
        } else if (scelta < 65) {
            MenuDaTastiera();
        } else if (scelta < 185 && davanti && Aperta(*davanti)) {
            RispostaMirata(*davanti, !Caso(3));
        } else if (scelta < 470) {
            PremiTasto();
        } else if (scelta < 500) {
            PortaTesto(scelta >= 490);
        } else if (scelta < 510) {
            MenuContestuale();
        } else if (scelta < 975) {
            Clicca();
        } else if (scelta < 978) {
            ComeSiFa(davanti);
        } else if (scelta < 980) {
            Suggerimento(davanti);
        } else if (scelta < 985) {
            Riepilogo();
        } else if (scelta < 990) {
            Annota(QStringLiteral("menu Visualizza coppe conquistate"));
            Azione(QStringLiteral("mnuCoppe"))->trigger();
        } else if (scelta < 995) {
            Annota(QStringLiteral("menu Info"));
            Azione(QStringLiteral("mnuI"))->trigger();
        } else {
            const bool si = Caso(8);
            Annota(si ? QStringLiteral("chiusura, risposta Sì")
                      : QStringLiteral("chiusura, risposta No"));
            dialoghi_.risposteDaDare = {si ? RispostaMessaggio::Si : RispostaMessaggio::No};
            chiusura_ = si;
            if (Caso(2)) {
                Finestra().close();
            } else {
                ChiusuraDalSistema();
            }
        }
    }

    void ChiusuraDalSistema() {
        QCloseEvent evento;
        QCoreApplication::sendEvent(Finestra().windowHandle(), &evento);
    }

    void ScegliDalMenu() {
        std::vector<const VoceMenu*> esercizi;
        for (const VoceMenu& voce : VociMenu()) {
            if (voce.tipo && !voce.nascosta) {
                esercizi.push_back(&voce);
            }
        }
        const VoceMenu* voce = Uno(esercizi);
        sceltaDalMenu_ = voce;
        Annota(QStringLiteral("menu ") + QString::fromLatin1(voce->nome));
        Azione(QString::fromLatin1(voce->nome))->trigger();
    }

    // An access key of the menu bar; the menu that opens is then walked with the keys.
    void MenuDaTastiera() {
        static const Qt::Key tasti[] = {Qt::Key_E, Qt::Key_E, Qt::Key_F, Qt::Key_Question};
        const Qt::Key tasto = tasti[Tra(0, 3)];
        Annota(QStringLiteral("Alt+%1").arg(QKeySequence(tasto).toString()));
        ++cifre_.menuTastiera;
        QTest::keyClick(Finestra().windowHandle(), tasto, Qt::AltModifier);
        passiInTendina_ = 0;
    }

    void NellaTendina(QWidget* tendina) {
        ++cifre_.tendina;
        static const Qt::Key tasti[] = {Qt::Key_Down,   Qt::Key_Down,  Qt::Key_Down, Qt::Key_Up,
                                        Qt::Key_Right,  Qt::Key_Right, Qt::Key_Left, Qt::Key_Return,
                                        Qt::Key_Return, Qt::Key_Escape};
        if (Caso(12)) {
            // A click beside the menu closes it.
            Annota(QStringLiteral("clic fuori dalla tendina"));
            QTest::mouseClick(
                Finestra().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                QPoint(Tra(0, Finestra().width() - 1), Tra(0, Finestra().height() - 1)));
            return;
        }
        // A pupil who wanders in the menus for long enough leaves them.
        const Qt::Key tasto = ++passiInTendina_ > 12 ? Qt::Key_Escape : tasti[Tra(0, 9)];
        Annota(QStringLiteral("tasto %1 nella tendina").arg(QKeySequence(tasto).toString()));
        QTest::keyClick(
            tendina->windowHandle() ? tendina->windowHandle() : Finestra().windowHandle(), tasto);
    }

    // Where the window sends the keys it gets.
    QWidget* Fuoco() {
        QWidget* fuoco = Finestra().focusWidget();
        return fuoco ? fuoco : &Finestra();
    }

    void PremiTasto() {
        static const Qt::Key speciali[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
                                           Qt::Key_Return,    Qt::Key_Tab,    Qt::Key_Escape,
                                           Qt::Key_Space,     Qt::Key_Left,   Qt::Key_Home};
        // Undo, redo as Windows and as X11 have it, select all, cut, copy.
        static const QKeyCombination scorciatoie[] = {
            Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Z,
            Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
            Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X,
            Qt::CTRL | Qt::Key_C};
        static const QString caratteri = QStringLiteral("0123456789+-,. abxyzAB0123456789:");
        QWidget* fuoco = Fuoco();
        const int tipo = Tra(0, 5);
        if (tipo == 0) {
            const Qt::Key tasto = speciali[Tra(0, 8)];
            Annota(QStringLiteral("tasto %1 su %2")
                       .arg(QKeySequence(tasto).toString(), fuoco->objectName()));
            QTest::keyClick(Finestra().windowHandle(), tasto);
        } else if (tipo == 1) {
            const QKeyCombination tasto = scorciatoie[Tra(0, 6)];
            Annota(QStringLiteral("%1 su %2")
                       .arg(QKeySequence(tasto).toString(), fuoco->objectName()));
            QTest::keyClick(Finestra().windowHandle(), tasto.key(), tasto.keyboardModifiers());
        } else {
            const QChar c = caratteri[Tra(0, int(caratteri.size()) - 1)];
            Annota(QStringLiteral("carattere '%1' su %2").arg(c).arg(fuoco->objectName()));
            QTest::keyClick(Finestra().windowHandle(), c.toLatin1());
        }
    }

    // A field of the window in front of the pupil: shown and enabled.
    QLineEdit* UnCampo() {
        std::vector<QLineEdit*> campi;
        for (QLineEdit* campo : Finestra().findChildren<QLineEdit*>()) {
            if (campo->isVisible() && campo->isEnabled()) {
                campi.push_back(campo);
            }
        }
        return campi.empty() ? nullptr : Uno(campi);
    }
    QString DescriviTesto(const QString& testo) {
        QString descrizione;
        for (const QChar c : testo.left(12)) {
            descrizione += c.isPrint() && c.unicode() < 0x80
                               ? QString(c)
                               : QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        return testo.size() > 12 ? descrizione + QStringLiteral("... (%1)").arg(testo.size())
                                 : descrizione;
    }

    // Odd text pasted with Ctrl+V, or dropped, into a field.
    void PortaTesto(bool trascina) {
        QLineEdit* campo = UnCampo();
        if (!campo) {
            return;
        }
        const QString& testo = Uno(TestiStrani());
        Annota(
            QStringLiteral("%1 \"%2\" in %3")
                .arg(trascina ? "trascina" : "incolla", DescriviTesto(testo), campo->objectName()));
        ++cifre_.incolla;
        if (!trascina) {
            QGuiApplication::clipboard()->setText(testo);
            campo->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(Finestra().windowHandle(), Qt::Key_V, Qt::ControlModifier);
            return;
        }
        QMimeData dati;
        dati.setText(testo);
        const QPoint punto = campo->rect().center();
        QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(campo, &entra);
        QDragMoveEvent muove(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(campo, &muove);
        QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(campo, &lascia);
    }

    void MenuContestuale() {
        QLineEdit* campo = UnCampo();
        if (!campo) {
            return;
        }
        Annota(QStringLiteral("menu contestuale di ") + campo->objectName());
        const QPoint punto = campo->rect().center();
        QContextMenuEvent evento(QContextMenuEvent::Keyboard, punto, campo->mapToGlobal(punto));
        QCoreApplication::sendEvent(campo, &evento);
        passiInTendina_ = 0;
    }

    void Clicca() {
        std::vector<QWidget*> bersagli;
        for (QWidget* controllo : Finestra().findChildren<QWidget*>()) {
            const bool cliccabile =
                qobject_cast<QAbstractButton*>(controllo) || qobject_cast<QLineEdit*>(controllo);
            if (cliccabile && controllo->isVisible() && controllo->isEnabled()) {
                bersagli.push_back(controllo);
            }
        }
        if (bersagli.empty()) {
            return;
        }
        // The buttons of the cycle come up more often than a random control would.
        QWidget* bersaglio = Uno(bersagli);
        for (QWidget* controllo : bersagli) {
            if (Caso(4) && DelCiclo(controllo)) {
                bersaglio = controllo;
                break;
            }
        }
        Annota(QStringLiteral("clic su ") + bersaglio->objectName());
        if (bersaglio == Premio()->PulsanteContinua()) {
            ++cifre_.continua;
        }
        ClicVero(bersaglio);
    }

    // ---- answers on purpose ------------------------------------------------------

    // A whole number in one of the writings every reading of it takes.
    QString ScritturaIntero(const QString& numero) {
        switch (Tra(0, 3)) {
            case 1:
                return QLatin1Char(' ') + numero + QLatin1Char(' ');
            case 2:
                return QStringLiteral("  ") + numero;
            default:
                return numero;
        }
    }
    // A decimal in one of the writings the kinds that read values take: comma or point,
    // a sign, a leading zero, a trailing zero after the comma, blanks around.
    QString ScritturaValore(const QString& decimale) {
        QString testo = decimale;
        const bool positivo = !testo.startsWith(QLatin1Char('-')) && testo != QLatin1String("0");
        switch (Tra(0, 6)) {
            case 1:
                testo.replace(QLatin1Char(','), QLatin1Char('.'));
                break;
            case 2:
                if (positivo) {
                    testo.prepend(QLatin1Char('+'));
                }
                break;
            case 3:
                if (positivo && !testo.startsWith(QLatin1String("0"))) {
                    testo.prepend(QLatin1Char('0'));
                }
                break;
            case 4:
                testo +=
                    testo.contains(QLatin1Char(',')) ? QStringLiteral("0") : QStringLiteral(",0");
                break;
            case 5:
                testo = QLatin1Char(' ') + testo + QLatin1Char(' ');
                break;
            default:
                break;
        }
        return testo;
    }
    QString Vicino(const QString& intero) {
        const long long n = intero.toLongLong();
        return QString::number(n == 0 || Caso(2) ? n + 1 : n - 1);
    }

    std::optional<Compilazione> Risposta(TipoEsercizio tipo, bool giusta) {
        Compilazione c;
        switch (tipo) {
            case Tabelline: {
                const auto& pannello = Di<PannelloTabelline>(Tabelline);
                const QString atteso = pannello.Domanda().atteso;
                c.testi = {
                    {pannello.CampoRisposta(), giusta ? ScritturaIntero(atteso) : Vicino(atteso)}};
                c.invio = pannello.CampoRisposta();
                break;
            }
            case MinimoComuneMultiplo:
            case MassimoComunDivisore: {
                const auto& pannello = Di<PannelloMinimoMassimo>(tipo);
                const QString atteso = pannello.Domanda().atteso;
                c.testi = {
                    {pannello.CampoRisposta(), giusta ? ScritturaIntero(atteso) : Vicino(atteso)}};
                break;
            }
            case NumeriRelativi: {
                const auto& pannello = Di<PannelloNumeriRelativi>(NumeriRelativi);
                const QString atteso = pannello.Domanda().atteso;
                QString testo = ScritturaValore(atteso);
                if (!giusta) {
                    testo = atteso != QLatin1String("0") && Caso(2)
                                ? QString::number(-atteso.toLongLong())
                                : Vicino(atteso);
                }
                c.testi = {{pannello.CampoRisposta(), testo}};
                c.invio = pannello.CampoRisposta();
                break;
            }
            case Equivalenze: {
                const auto& pannello = Di<PannelloEquivalenze>(Equivalenze);
                const QString valore = SenzaEsponente(pannello.Domanda().atteso);
                QString testo = ScritturaValore(valore);
                if (!giusta) {
                    testo = valore != QLatin1String("0") && Caso(2) ? QLatin1Char('-') + valore
                                                                    : UnoInPiu(valore);
                }
                c.testi = {{pannello.CampoRisposta(), testo}};
                c.invio = pannello.CampoRisposta();
                break;
            }
            case ProprietaPotenze: {
                const auto& pannello = Di<PannelloPotenze>(ProprietaPotenze);
                const DomandaPotenze& d = pannello.Domanda();
                QString base = d.baseAttesa;
                QString esponente = d.esponenteAttesa;
                if (!giusta) {
                    QString& cambiato = Caso(2) ? esponente : base;
                    cambiato = QString::number(cambiato.toInt() + 1);
                }
                c.testi = {{pannello.CampiBase()[0], ScritturaIntero(base)},
                           {pannello.CampiEsponente()[0], ScritturaIntero(esponente)}};
                break;
            }
            case Frazioni: {
                const auto& pannello = Di<PannelloFrazioni>(Frazioni);
                const DomandaFrazioni& d = pannello.Domanda();
                QString segno = d.segnoAtteso;
                QString numeratore = d.numeratoreAtteso;
                QString denominatore = d.denominatoreAtteso;
                // Zero has either sign.
                if (numeratore == QLatin1String("0") && Caso(2)) {
                    segno = QStringLiteral("-");
                }
                if (!giusta) {
                    const int modo = Tra(0, 2);
                    if (modo == 0 && numeratore != QLatin1String("0")) {
                        segno =
                            segno == QLatin1String("+") ? QStringLiteral("-") : QStringLiteral("+");
                    } else if (modo == 1) {
                        numeratore = QString::number(numeratore.toInt() * 2);
                        denominatore = QString::number(denominatore.toInt() * 2);
                    } else {
                        numeratore = QString::number(numeratore.toInt() + 1);
                    }
                }
                c.testi = {{pannello.SegnoRisposta(), segno},
                           {pannello.NumeratoreRisposta(), ScritturaIntero(numeratore)},
                           {pannello.DenominatoreRisposta(), ScritturaIntero(denominatore)}};
                break;
            }
            case InsiemiNumerici: {
                // Never Q, every number's set: the only tick of a fraction taken away
                // would be no answer at all.
                const auto& pannello = Di<PannelloInsiemiNumerici>(InsiemiNumerici);
                Spunte(c, pannello.Caselle(), pannello.Domanda().attesi, giusta, NumeroInsiemi - 1);
                break;
            }
            case CriteriDivisibilita: {
                const auto& pannello = Di<PannelloCriteriDivisibilita>(CriteriDivisibilita);
                Spunte(c, pannello.Caselle(), pannello.Domanda().attesi, giusta);
                break;
            }
            case Monomi:
                if (!RispostaMonomi(c, giusta)) {
                    return std::nullopt;
                }
                break;
            default:
                if (!RispostaDalRecord(c, tipo, giusta)) {
                    return std::nullopt;
                }
                break;
        }
        c.descrizione = giusta ? QStringLiteral("giusta") : QStringLiteral("quasi giusta");
        for (const auto& [campo, testo] : c.testi) {
            c.descrizione +=
                QStringLiteral(" %1=\"%2\"").arg(campo->objectName(), DescriviTesto(testo));
        }
        for (const auto& [casella, spunta] : c.spunte) {
            c.descrizione += QStringLiteral(" %1=%2").arg(casella->objectName()).arg(spunta);
        }
        return c;
    }

    template <std::size_t N>
    void Spunte(Compilazione& c, const std::array<QCheckBox*, N>& caselle,
                const std::array<QString, N>& attesi, bool giusta, int cambiabili = int(N)) {
        const int diversa = giusta ? -1 : Tra(0, cambiabili - 1);
        for (int i = 0; i < int(N); ++i) {
            const bool spunta =
                (attesi[static_cast<std::size_t>(i)] == QLatin1String("S")) != (i == diversa);
            c.spunte.push_back({caselle[static_cast<std::size_t>(i)], spunta});
        }
    }

    // A kind without writings of its own here: the right answer its services give for the
    // question's record, in the fields and boxes its panel names; nearly right, one typed
    // digit changed, or else one box flipped. Enter confirms in the last field.
    bool RispostaDalRecord(Compilazione& c, TipoEsercizio tipo, bool giusta) {
        const PannelloEsercizio& pannello = *Pannello(tipo);
        const ServiziTipo* servizi = pannello.Descrittore().servizi;
        const std::optional<DomandaRegistrata> domanda = pannello.DomandaInCorso();
        if (!servizi || !domanda) {
            return false;
        }
        RispostaAlunno risposta = servizi->rispostaGiusta(*domanda);
        if (!giusta && !QuasiGiusta(*servizi, *domanda, risposta)) {
            return false;
        }
        const CampiRisposta campi = pannello.CampiDellaRisposta();
        if (static_cast<qsizetype>(campi.campi.size()) != risposta.campi.size() ||
            static_cast<qsizetype>(campi.spunte.size()) != risposta.spunte.size()) {
            Fallisci("i campi del pannello non sono quelli della sua risposta");
            return false;
        }
        for (std::size_t i = 0; i < campi.campi.size(); ++i) {
            const QString& testo = risposta.campi[static_cast<qsizetype>(i)];
            if (campi.campi[i]->isVisibleTo(&pannello)) {
                c.testi.push_back({campi.campi[i], testo});
            } else if (!testo.isEmpty()) {
                return false;
            }
        }
        for (std::size_t i = 0; i < campi.spunte.size(); ++i) {
            c.spunte.push_back({campi.spunte[i], risposta.spunte[static_cast<qsizetype>(i)]});
        }
        if (!c.testi.empty()) {
            c.invio = c.testi.back().first;
        }
        return true;
    }
    static bool QuasiGiusta(const ServiziTipo& servizi, const DomandaRegistrata& domanda,
                            RispostaAlunno& risposta) {
        for (QString& testo : risposta.campi) {
            for (qsizetype i = testo.size() - 1; i >= 0; --i) {
                if (testo[i].isDigit()) {
                    const QChar prima = testo[i];
                    testo[i] =
                        prima == QLatin1Char('9') ? QLatin1Char('8') : QChar(prima.unicode() + 1);
                    if (servizi.verifica(domanda, risposta).tipo == Esito::Tipo::Sbagliata) {
                        return true;
                    }
                    testo[i] = prima;
                    break;
                }
            }
        }
        for (qsizetype i = 0; i < risposta.spunte.size(); ++i) {
            risposta.spunte[i] = !risposta.spunte[i];
            if (servizi.verifica(domanda, risposta).tipo == Esito::Tipo::Sbagliata) {
                return true;
            }
            risposta.spunte[i] = !risposta.spunte[i];
        }
        return false;
    }

    // The grid: each term of the solution in an answer monomial, its letters in any
    // order; a degree in the one box it has. A question whose solution the shown boxes
    // cannot hold is not answered on purpose.
    bool RispostaMonomi(Compilazione& c, bool giusta) {
        auto& pannello = Di<PannelloMonomi>(Monomi);
        const DomandaMonomi& d = pannello.Domanda();
        auto casella = [&](int i) { return pannello.Caselle()[static_cast<std::size_t>(i)]; };
        for (int i = 1; i <= NumeroCaselle; ++i) {
            if (casella(i)->isVisibleTo(&pannello)) {
                c.testi.push_back({casella(i), QString()});
            }
        }
        auto scrivi = [&](int i, const QString& testo) {
            QLineEdit* campo = casella(i);
            if (!campo->isVisibleTo(&pannello)) {
                return false;
            }
            for (auto& [box, t] : c.testi) {
                if (box == campo) {
                    t = testo;
                }
            }
            return true;
        };
        std::vector<PostoMonomio> termini;
        for (const PostoMonomio& posto : d.soluzione.posti) {
            if (posto.Termine()) {
                termini.push_back(posto);
            }
        }
        if (d.domandaGrado) {
            if (termini.size() != 1) {
                return false;
            }
            const int grado = termini[0].coefficiente.toInt();
            return scrivi(CasellaCoefficiente(4),
                          QString::number(giusta                  ? grado
                                          : grado == 0 || Caso(2) ? grado + 1
                                                                  : grado - 1));
        }
        if (termini.empty()) {
            // Nothing but zero: a bare 0 writes no term.
            PostoMonomio zero;
            zero.segno = QStringLiteral("+");
            zero.coefficiente = QStringLiteral("0");
            termini.push_back(zero);
        }
        if (termini.size() > MonomiGriglia) {
            return false;
        }
        const int sbagliato = giusta ? -1 : Tra(0, int(termini.size()) - 1);
        for (int j = 1; j <= int(termini.size()); ++j) {
            const PostoMonomio& t = termini[static_cast<std::size_t>(j - 1)];
            QString segno = t.segno;
            QString coefficiente = t.coefficiente;
            if (j - 1 == sbagliato) {
                if (Caso(2) && coefficiente != QLatin1String("0")) {
                    segno = segno == QLatin1String("+") ? QStringLiteral("-") : QStringLiteral("+");
                } else {
                    coefficiente = QString::number(coefficiente.toInt() + 1);
                }
            }
            if (!scrivi(CasellaSegno(j), segno) || !scrivi(CasellaCoefficiente(j), coefficiente)) {
                return false;
            }
            std::vector<int> lettere;
            for (int l = 1; l <= PostoMonomio::MassimoLettere; ++l) {
                if (!t.lettere[static_cast<std::size_t>(l)].isEmpty()) {
                    lettere.push_back(l);
                }
            }
            if (int(lettere.size()) > LettereGriglia) {
                return false;
            }
            // Any order of the letters is right.
            if (lettere.size() > 1 && Caso(2)) {
                std::rotate(lettere.begin(), lettere.begin() + 1, lettere.end());
            }
            for (int n = 1; n <= int(lettere.size()); ++n) {
                const auto l = static_cast<std::size_t>(lettere[static_cast<std::size_t>(n - 1)]);
                QString esponente = t.esponenti[l];
                // An exponent 1 may be written or left out.
                if (esponente.isEmpty() && Caso(2)) {
                    esponente = QStringLiteral("1");
                }
                if (!scrivi(CasellaLettera(j, n), t.lettere[l]) ||
                    !scrivi(CasellaEsponente(j, n), esponente)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Types the answer into the panel in front with real keys and clicks, confirms it,
    // and says whether it was right. Nothing when the kind's answer cannot be given.
    std::optional<bool> RispostaMirata(TipoEsercizio tipo, bool giusta) {
        const std::optional<Compilazione> compilazione = Risposta(tipo, giusta);
        if (!compilazione) {
            return std::nullopt;
        }
        for (const auto& [campo, testo] : compilazione->testi) {
            campo->setFocus(Qt::MouseFocusReason);
            campo->clear();
            QTest::keyClicks(campo, testo);
            if (campo->text() != testo) {
                Fallisci(campo->objectName().toStdString() + " contiene \"" +
                         campo->text().toStdString() + "\" dopo aver scritto \"" +
                         testo.toStdString() + "\"");
            }
        }
        for (const auto& [casella, spunta] : compilazione->spunte) {
            if (casella->isChecked() != spunta) {
                if (Caso(2)) {
                    casella->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(casella, Qt::Key_Space);
                } else {
                    // On the box itself: a click beyond the caption's end ticks nothing.
                    QStyleOptionButton opzione;
                    opzione.initFrom(casella);
                    const QRect quadrato = casella->style()->subElementRect(
                        QStyle::SE_CheckBoxIndicator, &opzione, casella);
                    QTest::mouseClick(casella, Qt::LeftButton, Qt::NoModifier, quadrato.center());
                }
            }
        }
        ++cifre_.mirate;
        if (giusta) {
            ++cifre_.giuste;
        } else {
            ++cifre_.vicine;
        }
        mirata_ = giusta;
        mirataTipo_ = tipo;
        const QString testo =
            QStringLiteral("risposta %1 a %2").arg(compilazione->descrizione, Nome(tipo));
        if (compilazione->invio && Caso(2)) {
            Annota(testo + QStringLiteral(", Invio"));
            QTest::keyClick(compilazione->invio, Qt::Key_Return);
        } else {
            Annota(testo + QStringLiteral(", Conferma"));
            QPushButton* conferma = Pannello(tipo)->Conferma();
            QTest::mouseClick(conferma, Qt::LeftButton, Qt::NoModifier, conferma->rect().center());
        }
        return giusta;
    }

    // A streak: every event answers right, goes to the next question or back from the
    // award.
    void AvantiNellaSerie() {
        if (Finestra().Pila()->currentWidget() == Premio()) {
            Annota(QStringLiteral("serie: CONTINUA"));
            ++cifre_.continua;
            QTest::keyClick(Premio()->PulsanteContinua(), Qt::Key_Space);
            return;
        }
        const std::optional<TipoEsercizio> tipo = TipoDavanti();
        if (!tipo) {
            serie_ = 0;
            return;
        }
        PannelloEsercizio* pannello = Pannello(*tipo);
        if (pannello->Prossima() && Visibile(pannello->Prossima())) {
            Annota(QStringLiteral("serie: Prossima domanda"));
            QTest::mouseClick(pannello->Prossima(), Qt::LeftButton);
            return;
        }
        if (!Aperta(*tipo) || !RispostaMirata(*tipo, true)) {
            serie_ = 0;
            return;
        }
        --serie_;
    }

    // ---- the real clock and the real boxes ---------------------------------------

    // Watches the pupil's keys and clicks: none may reach the window while a wait runs.
    class SpiaInput : public QObject {
      public:
        explicit SpiaInput(AlunnoCasuale& alunno) : alunno_(alunno) {}
        int arrivati = 0;

      protected:
        bool eventFilter(QObject* oggetto, QEvent* evento) override {
            if (!alunno_.orologio_.inAttesa || !alunno_.finestra_) {
                return false;
            }
            switch (evento->type()) {
                case QEvent::KeyPress:
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonRelease:
                case QEvent::Shortcut:
                    break;
                default:
                    return false;
            }
            auto* widget = qobject_cast<QWidget*>(oggetto);
            auto* finestra = qobject_cast<QWindow*>(oggetto);
            if ((widget && widget->window() == alunno_.finestra_.get()) ||
                (finestra && finestra == alunno_.finestra_->windowHandle())) {
                ++arrivati;
            }
            return false;
        }

      private:
        AlunnoCasuale& alunno_;
    };

    // The gestures that answer a box: a click on a button, Esc, Enter, the space bar on
    // the button with the focus.
    void RispondiVero(QWidget* scatola, bool si) {
        QPushButton* pulsante = PulsanteConTesto(scatola, QString::fromUtf8(si ? "Sì" : "No"));
        if (!pulsante) {
            pulsante = PulsanteConTesto(scatola, QStringLiteral("OK"));
        }
        const int gesto = !pulsante ? 1 : si ? 0 : Tra(0, 3);
        if (gesto == 0) {
            ClicVero(pulsante);
        } else if (gesto == 1) {
            TastoVero(scatola, Qt::Key_Escape);
        } else if (gesto == 2) {
            TastoVero(scatola, Qt::Key_Return);
        } else {
            TastoVero(scatola, Qt::Key_Space);
        }
    }

    // While a real box stands in front, a screen reader presses a control of the
    // window: nothing may change.
    void PremiSottoLaScatola(int scatole) {
        std::vector<QObject*> bersagli;
        const std::optional<TipoEsercizio> tipo = TipoDavanti();
        if (tipo) {
            bersagli.push_back(Pannello(*tipo)->Conferma());
            if (Pannello(*tipo)->Prossima()) {
                bersagli.push_back(Pannello(*tipo)->Prossima());
            }
        }
        bersagli.push_back(Premio()->PulsanteContinua());
        for (const VoceMenu& voce : VociMenu()) {
            if (voce.tipo || voce.comando != Comando::Nessuno) {
                bersagli.push_back(Azione(QString::fromLatin1(voce.nome)));
            }
        }
        QObject* bersaglio = Uno(bersagli);
        Annota(QStringLiteral("pressione del lettore di schermo su ") + bersaglio->objectName());
        ++cifre_.pressioni;
        const Impronta prima = ImprontaDi(Finestra(), scatole);
        PremiDaLettoreDiSchermo(bersaglio);
        if (!(ImprontaDi(Finestra(), scatole) == prima)) {
            Fallisci("una pressione e' passata sotto una finestra modale");
        }
    }

    // A box of the program as Qt shows it, answered with real input, with now and then
    // a screen reader's press on the window meanwhile.
    void ScatolaVera() {
        ++cifre_.scatoleVere;
        dialoghi_.veri = true;
        const int quale = Tra(0, 2);
        const bool si = quale == 2 && Caso(4);
        const bool premi = Caso(2);
        int aperte = 0;
        Sentinella sentinella([&](QWidget* scatola) {
            ++aperte;
            if (aperte == 1 && premi) {
                PremiSottoLaScatola(aperte);
            }
            RispondiVero(scatola, si);
        });
        occupata_ = true;
        switch (quale) {
            case 0:
                Annota(QStringLiteral("scatola vera: Visualizza coppe conquistate"));
                Azione(QStringLiteral("mnuCoppe"))->trigger();
                break;
            case 1:
                Annota(QStringLiteral("scatola vera: Info"));
                Azione(QStringLiteral("mnuI"))->trigger();
                break;
            default:
                Annota(si ? QStringLiteral("scatola vera: chiusura, Sì")
                          : QStringLiteral("scatola vera: chiusura, No"));
                chiusura_ = si;
                ChiusuraDalSistema();
                break;
        }
        occupata_ = false;
        dialoghi_.veri = false;
        if (sentinella.aperte != 1 || sentinella.senzaRisposta != 0) {
            Fallisci("la finestra modale vera non ha risposto (aperte " +
                     std::to_string(sentinella.aperte) + ", chiuse a forza " +
                     std::to_string(sentinella.senzaRisposta) + ")");
        }
    }

    // The number sets hold the verdict on the real clock; meanwhile the pupil clicks and
    // types, and sometimes closes the window, whose exit question, a real box, is then
    // answered with real input once it opens.
    void AttesaVera() {
        ++cifre_.atteseVere;
        // The first wait of the run always sees a close.
        const bool chiude = !chiusoInAttesa_ || Caso(2);
        chiusoInAttesa_ = chiusoInAttesa_ || chiude;
        const bool si = chiude && Caso(4);
        Annota(QStringLiteral("attesa vera%1")
                   .arg(chiude ? si ? ", chiusura, Sì" : ", chiusura, No" : ""));
        std::vector<std::function<void()>> gesti = {
            [this] {
                ClicVero(Di<PannelloInsiemiNumerici>(InsiemiNumerici)
                             .Caselle()[static_cast<std::size_t>(Tra(0, 2))]);
            },
            [this] { ClicVero(Pannello(InsiemiNumerici)->Conferma()); },
            [this] { TastoVero(&Finestra(), Qt::Key_Space); },
            [this] { TastoVero(&Finestra(), Qt::Key_Return); },
            [this] { QTest::keyClick(Finestra().windowHandle(), Qt::Key_E, Qt::AltModifier); },
            [this] { QTest::keyClick(Finestra().windowHandle(), Qt::Key_F, Qt::AltModifier); },
            [this] {
                QTest::mouseClick(Di<PannelloInsiemiNumerici>(InsiemiNumerici).Caselle()[0],
                                  Qt::LeftButton);
            },
        };
        // The timers go with this event, and act only while the wait runs: a machine
        // slow enough to hand one out later turns it into nothing.
        QObject contesto;
        const int quanti = Tra(1, 4);
        for (int i = 0; i < quanti; ++i) {
            QTimer::singleShot(Tra(50, 1000), &contesto, [this, gesto = Uno(gesti)] {
                if (orologio_.inAttesa) {
                    gesto();
                }
            });
        }
        if (chiude) {
            QTimer::singleShot(Tra(50, 800), &contesto, [this, si] {
                if (orologio_.inAttesa) {
                    chiusura_ = si;
                    ChiusuraDalSistema();
                }
            });
        }
        int domande = 0;
        Sentinella sentinella([&](QWidget* scatola) {
            // The last question of a series gives its result as well.
            if (scatola->windowTitle() == QLatin1String("Si vuole uscire")) {
                ++domande;
            }
            RispondiVero(scatola, si);
        });
        orologio_.vero = true;
        dialoghi_.veri = true;
        spia_.arrivati = 0;
        const int attese = orologio_.atteseVere;
        RispostaMirata(InsiemiNumerici, Caso(2));
        orologio_.vero = false;
        dialoghi_.veri = false;
        if (orologio_.atteseVere != attese + 1) {
            Fallisci("la conferma degli insiemi non ha aspettato");
        }
        if (spia_.arrivati > 0) {
            Fallisci(std::to_string(spia_.arrivati) +
                     " tasti o clic hanno raggiunto la finestra "
                     "durante l'attesa");
        }
        if (chiusura_ && (domande != 1 || sentinella.senzaRisposta > 0)) {
            Fallisci("la domanda di uscita dopo una chiusura nell'attesa non ha risposto (aperte " +
                     std::to_string(domande) + ", chiuse a forza " +
                     std::to_string(sentinella.senzaRisposta) + ")");
        }
        const TipoEsercizio seguente = ripassoPrima_ ? TipoDavanti().value_or(InsiemiNumerici)
                                                     : TipoDelMisto().value_or(InsiemiNumerici);
        if (chiusura_ && !si && finestra_->isVisible() && !Aperta(seguente)) {
            Fallisci("dopo No la domanda successiva non e' aperta");
        }
    }

    // ---- the rules after every event ---------------------------------------------

    void PrimaDellEvento() {
        // The pupil works in the main window: a box that closed gives it back.
        if (QApplication::activeWindow() != finestra_.get() && !QApplication::activePopupWidget()) {
            QApplication::setActiveWindow(finestra_.get());
        }
        prima_ = Finestra().Stato();
        sceltaFatta_ = nullptr;
        sceltaDalMenu_ = nullptr;
        mirata_.reset();
        chiusura_.reset();
        davantiPrima_ = TipoDavanti();
        mistoPrima_ = Finestra().Ciclo().Fonte() == &Finestra().Misti();
        ripassoPrima_ = InRipasso();
        domandaPrima_.reset();
        letturaPrima_.clear();
        if (davantiPrima_ && Aperta(*davantiPrima_)) {
            domandaPrima_ = Pannello(*davantiPrima_)->DomandaInCorso();
            letturaPrima_ = Pannello(*davantiPrima_)->LetturaDomanda();
            create_ = Pannello(*davantiPrima_)->DomandeCreate();
        }
        suggerimentiPrima_ = dialoghi_.suggerimenti.size();
        tipiPrima_ = TipiNelleNote();
        posteRipassoPrima_ = PostaNelRipasso();
        righePrima_ = Finestra().RiepilogoSessione().Righe();
        premioPrima_ = Finestra().Pila()->currentWidget() == Premio();
        voceDavantiPrima_.reset();
        if (const std::optional<TipoEsercizio> davanti =
                premioPrima_ ? std::optional(Premio()->Ritorno()) : davantiPrima_) {
            voceDavantiPrima_ = VoceEsercizio{*davanti, Pannello(*davanti)->ValoreSottotipo()};
        }
        dialoghi_.messaggi.clear();
        dialoghi_.risposteDaDare.clear();
        // The result of a series offers the review: the pupil says Sì now and then.
        dialoghi_.ripassoDalRisultato = misto_ && Caso(2);
    }

    void Fallisci(const std::string& regola) {
        std::ostringstream testo;
        testo << regola << "\nseme: " << seme_ << " (ORBEDA_SEME_ALUNNO=" << seme_ << "), evento "
              << cifre_.eventi << "\nultimi eventi:";
        for (const std::string& evento : ultimi_) {
            testo << "\n  " << evento;
        }
        ADD_FAILURE() << testo.str();
    }

    void DopoLEvento() {
        if (chiusura_) {
            const auto domande = std::count_if(
                dialoghi_.messaggi.begin(), dialoghi_.messaggi.end(),
                [](const auto& m) { return m.titolo == QLatin1String("Si vuole uscire"); });
            if (domande != 1) {
                Fallisci("la chiusura ha chiesto " + std::to_string(domande) + " volte se uscire");
            }
            if (Finestra().isVisible() == *chiusura_) {
                Fallisci(*chiusura_ ? "dopo Sì la finestra e' rimasta aperta"
                                    : "dopo No la finestra si e' chiusa");
            }
        }
        if (!Finestra().isVisible()) {
            if (!chiusura_.value_or(false)) {
                Fallisci("la finestra si e' chiusa senza un Sì");
                return;
            }
            // "Sì" ends the program: the pupil starts it again and goes on.
            Annota(QStringLiteral("la finestra si e' chiusa: si ricomincia"));
            ++cifre_.ricostruzioni;
            Costruisci();
            return;
        }
        const StatoPartita& stato = Finestra().Stato();
        if (sceltaFatta_) {
            ++cifre_.scelte;
            if (sceltaDalMenu_ != sceltaFatta_) {
                ++cifre_.sceltePerTastiera;
            }
            DopoLaScelta(*sceltaFatta_);
        } else if (!nuovaSerie_) {
            DopoIlVerdetto();
            DopoIlPremio();
        }
        VerificaMisto();
        VerificaRipasso();
        VerificaSuggerimento();
        if (stato.CoppeVinte != stato.CoppeOro + stato.SuperCoppe + stato.CoppeDelMondo) {
            Fallisci("CoppeVinte non e' la somma delle coppe");
        }
        VerificaRiepilogo();
        // Per entry: no more verdicts than presses since the menu chose it.
        if (stato.RisposteEsatte + stato.RisposteErrate > stato.EserciziFatti - fattiAllaScelta_) {
            Fallisci("piu' risposte giudicate che conferme dalla scelta del menu");
        }
        if (stato.RisposteConsecutive > stato.RisposteEsatte) {
            Fallisci("una serie piu' lunga delle risposte esatte");
        }
        for (const DescrittoreTipo* descrittore : ElencoTipi()) {
            PannelloEsercizio* pannello = Pannello(descrittore->Tipo());
            if (pannello->Conferma() && Visibile(pannello->Conferma()) &&
                Visibile(pannello->Prossima())) {
                Fallisci("pannello " + std::string(descrittore->chiave) +
                         " aperto e risposto insieme");
            }
        }
        VerificaRisultatiMostrati();
        VerificaColonna();
        if (tipo_) {
            PannelloEsercizio* pannello = Pannello(*tipo_);
            if (pannello->PunteggioEsatte() &&
                (pannello->PunteggioEsatte()->text() != TestoRisposteEsatte(stato) ||
                 pannello->PunteggioErrate()->text() != TestoRisposteErrate(stato))) {
                Fallisci("il punteggio mostrato non e' quello della partita");
            }
        }
        for (const auto& messaggio : dialoghi_.messaggi) {
            if (messaggio.titolo == QLatin1String("Coppe conquistate") &&
                messaggio.testo != coppe_.Elenco()) {
                Fallisci("l'elenco delle coppe e' \"" + messaggio.testo.toStdString() +
                         "\" invece di \"" + coppe_.Elenco().toStdString() + "\"");
            }
        }
    }

    QString Avviso() { return Finestra().EtichettaAvviso()->text(); }
    QString RigaEsercizio() { return Finestra().EtichettaEsercizio()->text(); }

    void DopoLaScelta(const VoceMenu& voce) {
        if (Finestra().Ciclo().Fonte()) {
            Fallisci("una voce del menu non ha lasciato la serie mista o il ripasso");
        }
        tipo_ = *voce.tipo;
        serie_ = 0;
        fattiAllaScelta_ = Finestra().Stato().EserciziFatti;
        const StatoPartita& stato = Finestra().Stato();
        if (stato.RisposteEsatte != 0 || stato.RisposteErrate != 0 ||
            stato.RisposteConsecutive != 0) {
            Fallisci("la scelta del menu non azzera il punteggio");
        }
        if (TipoDavanti() != tipo_) {
            Fallisci("la scelta del menu non porta davanti il suo pannello");
        }
        const QString riga =
            voce.stato ? QString::fromUtf8(voce.stato) : Pannello(*tipo_)->NomeEsercizio();
        if (RigaEsercizio() != riga) {
            Fallisci("la riga di stato dopo la scelta e' \"" + RigaEsercizio().toStdString() +
                     "\"");
        }
        // The notice band: the entry's start notice; the divisibility question; the
        // progress once cups are won; otherwise nothing.
        const QString avviso = Avviso();
        bool giusto = true;
        if (voce.avviso) {
            giusto =
                avviso == QString::fromUtf8(voce.avviso) +
                              QStringLiteral(" Vediamo se riesci a conquistare la Super Coppa...");
        } else if (tipo_ == CriteriDivisibilita) {
            giusto = avviso.startsWith(QString::fromUtf8("Per quali numeri è divisibile: "));
        } else if (coppe_.vinte == 0) {
            giusto = avviso.isEmpty();
        } else {
            giusto = avviso.startsWith(
                coppe_.vinte == 1
                    ? QString::fromUtf8("È stata conquistata una sola coppa finora. Mancano 10 ")
                    : QStringLiteral("Sono state conquistate %1 coppe. Mancano 10 ")
                          .arg(coppe_.vinte));
        }
        if (!giusto) {
            Fallisci("la fascia degli avvisi dopo la scelta e' \"" + avviso.toStdString() + "\"");
        }
    }

    void DopoIlVerdetto() {
        const StatoPartita& stato = Finestra().Stato();
        const int fatti = stato.EserciziFatti - prima_.EserciziFatti;
        int esatte = stato.RisposteEsatte - prima_.RisposteEsatte;
        int errate = stato.RisposteErrate - prima_.RisposteErrate;
        // The review begun or ended starts the score again: the verdict, if any, is the
        // summary's.
        // Started again while under way, it starts the score again with no verdict.
        const bool riavvio = ripassoPrima_ && InRipasso() && fatti == 0 &&
                             stato.RisposteEsatte == 0 && stato.RisposteErrate == 0 &&
                             stato.RisposteConsecutive == 0;
        // The review that ended with a cup goes back after its "CONTINUA".
        const bool fineRimandata =
            fineDopoPremio_ && premioPrima_ && Finestra().Pila()->currentWidget() != Premio();
        const bool cambioRipasso = ripassoPrima_ != InRipasso() || riavvio || fineRimandata;
        if (cambioRipasso) {
            esatte = SommaRighe(Finestra().RiepilogoSessione().Righe(), true) -
                     SommaRighe(righePrima_, true);
            errate = SommaRighe(Finestra().RiepilogoSessione().Righe(), false) -
                     SommaRighe(righePrima_, false);
        }
        if (esatte < 0 || errate < 0 || esatte + errate > fatti || esatte + errate > 1) {
            Fallisci("un evento ha contato " + std::to_string(esatte) + " esatte e " +
                     std::to_string(errate) + " errate con " + std::to_string(fatti) + " conferme");
            return;
        }
        if (mirata_) {
            if (fatti != 1 || esatte != (*mirata_ ? 1 : 0) || errate != (*mirata_ ? 0 : 1)) {
                Fallisci(*mirata_ ? "una risposta giusta non e' stata contata giusta"
                                  : "una risposta quasi giusta non e' stata contata sbagliata");
                return;
            }
            // The review begun or ended with it may have posed a question in its panel.
            if (!cambioRipasso) {
                VerificaVerdettoMostrato(*mirataTipo_, *mirata_);
            }
        }
        if (esatte + errate == 0) {
            if (cambioRipasso) {
                return;
            }
            if (stato.RisposteConsecutive != prima_.RisposteConsecutive ||
                stato.CoppeVinte != prima_.CoppeVinte) {
                Fallisci("la serie o le coppe sono cambiate senza un verdetto");
            }
            return;
        }
        ++cifre_.verdetti;
        ++verdettiFinestra_;
        const std::optional<TipoEsercizio> giudicato = davantiPrima_;
        if (!giudicato) {
            Fallisci("un verdetto senza un pannello davanti");
            return;
        }
        // A question of a series: the series' name and compliment, its counts, and the
        // summary's row of the question's own kind and sub-kind one more.
        const bool mista = mistoPrima_ && misto_;
        const QString nome = mista           ? QStringLiteral("Esercizi misti")
                             : ripassoPrima_ ? QStringLiteral("Ripasso degli errori")
                                             : Pannello(*giudicato)->NomeEsercizio();
        const QString fine = mista ? QStringLiteral(" esercizi misti senza commettere errori.")
                             : ripassoPrima_
                                 ? QStringLiteral(" esercizi di ripasso senza commettere errori.")
                                 : Pannello(*giudicato)->FineComplimento();
        NotaIlVerdetto(esatte == 1);
        // The review that ended with this answer, or began with it from the result of a
        // series, starts the score again: what follows is checked by VerificaRipasso.
        const bool azzerato = cambioRipasso && Finestra().Pila()->currentWidget() != Premio();
        if (mista) {
            ++verdettiMisti_;
            const DomandaRegistrata& domanda = misto_->Attesa(misto_->viste);
            ++misto_->giudicate;
            if (esatte) {
                ++misto_->giuste;
            } else {
                misto_->sbagliate.push_back(domanda.tipo);
            }
            if (RisposteDellaVoce({domanda.tipo, domanda.sottotipo}) !=
                RispostePrima({domanda.tipo, domanda.sottotipo}) + 1) {
                Fallisci("il riepilogo non conta la domanda mista sotto il suo tipo e sottotipo");
            }
        }
        if (!azzerato && RigaEsercizio() != nome) {
            Fallisci("la riga di stato dopo il verdetto e' \"" + RigaEsercizio().toStdString() +
                     "\" invece di \"" + nome.toStdString() + "\"");
        }
        int serie = esatte ? prima_.RisposteConsecutive + 1 : 0;
        const Coppa coppa = esatte ? coppe_.Premia(serie, nome) : Coppa::Nessuna;
        if (coppa == Coppa::Mondo) {
            serie = 0;
        }
        if (!azzerato && stato.RisposteConsecutive != serie) {
            Fallisci("la serie e' " + std::to_string(stato.RisposteConsecutive) + " invece di " +
                     std::to_string(serie));
        }
        if (stato.CoppeVinte != coppe_.vinte || stato.CoppeOro != coppe_.oro ||
            stato.SuperCoppe != coppe_.super || stato.CoppeDelMondo != coppe_.mondo) {
            Fallisci("le coppe della partita non sono quelle vinte");
            return;
        }
        if (coppa != Coppa::Nessuna) {
            // "CONTINUA" goes back to the question in front: the one judged, answered, or
            // the one after it, open, where the kind moved on by itself.
            premiato_ = ripassoPrima_ ? std::optional(Premio()->Ritorno()) : giudicato;
            ritornoAperto_ = giudicato == InsiemiNumerici;
            fineDopoPremio_ = ripassoPrima_ && !InRipasso();
            if (mista && Finestra().Ciclo().Fonte() == &Finestra().Misti() &&
                Finestra().Misti().Date() != misto_->viste) {
                premiato_ = misto_->Attesa(Finestra().Misti().Date()).tipo;
                ritornoAperto_ = true;
            }
            VerificaPremio(coppa, prima_.RisposteConsecutive + 1, fine);
            if (mista) {
                ++cifre_.coppeMiste;
            }
        } else if (Finestra().Pila()->currentWidget() == Premio()) {
            Fallisci("il premio e' davanti senza una coppa");
        }
    }

    // "CONTINUA" brings back the kind that won, as it was: answered, or, for the number
    // sets, with the next question open.
    void DopoIlPremio() {
        const std::optional<TipoEsercizio> tipo = TipoDavanti();
        if (!premioPrima_ || !tipo) {
            return;
        }
        if (std::exchange(fineDopoPremio_, false) && primaDelRipasso_) {
            DopoLaFineDelRipasso();
            return;
        }
        const bool comeEra =
            ritornoAperto_ ? Aperta(*tipo)
                           : Pannello(*tipo)->Prossima() && Visibile(Pannello(*tipo)->Prossima());
        if (tipo != premiato_ || !comeEra) {
            Fallisci("CONTINUA ha riportato il pannello " + Nome(tipo).toStdString() +
                     " invece del " + Nome(premiato_).toStdString() + " come era");
        }
    }

    void VerificaVerdettoMostrato(TipoEsercizio tipo, bool giusta) {
        PannelloEsercizio* pannello = Pannello(tipo);
        if (tipo == InsiemiNumerici) {
            // The verdict showed for its while; the next question is open, in a series
            // in its own kind's panel.
            if (ripassoPrima_) {
                // Its next question may be of any kind, or the review over.
                return;
            }
            const TipoEsercizio seguente = TipoDelMisto().value_or(tipo);
            if (Visibile(pannello->RisultatoGiusto()) || Visibile(pannello->RisultatoSbagliato()) ||
                !Aperta(seguente)) {
                Fallisci("gli insiemi non sono passati alla domanda successiva");
            }
            return;
        }
        if (Visibile(pannello->RisultatoGiusto()) != giusta ||
            Visibile(pannello->RisultatoSbagliato()) == giusta) {
            Fallisci("il verdetto mostrato non e' quello contato");
        }
    }

    void VerificaPremio(Coppa coppa, int serie, const QString& fine) {
        ++(coppa == Coppa::Oro ? cifre_.oro : coppa == Coppa::Super ? cifre_.super : cifre_.mondo);
        if (Finestra().Pila()->currentWidget() != Premio()) {
            Fallisci("una coppa vinta senza il pannello del premio davanti");
            return;
        }
        const int immagine = coppa == Coppa::Oro ? 0 : coppa == Coppa::Super ? 1 : 2;
        for (int i = 0; i < 3; ++i) {
            if (Visibile(Premio()->Immagini()[static_cast<std::size_t>(i)]) != (i == immagine)) {
                Fallisci("il premio mostra la coppa sbagliata");
            }
        }
        const QString titolo =
            coppa == Coppa::Oro     ? QStringLiteral("C O N G R A T U L A Z I O N I !!!")
            : coppa == Coppa::Super ? QStringLiteral("Hai conquistato la Super Coppa")
                                    : QStringLiteral("Sei Campione del Mondo!!");
        const QString complimento = QStringLiteral("Hai fatto %1").arg(serie) + fine;
        if (Premio()->Titolo()->text() != titolo ||
            Premio()->Congratulazioni()->text() != complimento) {
            Fallisci("il premio dice \"" + Premio()->Titolo()->text().toStdString() + "\", \"" +
                     Premio()->Congratulazioni()->text().toStdString() + "\"");
        }
    }

    // The column of the cups shows those of the run.
    void VerificaColonna() {
        const ColonnaCoppe& colonna = *Finestra().Colonna();
        bool giusta = colonna.isVisible() == (coppe_.vinte > 0);
        for (int i = 0; i < 8; ++i) {
            giusta = giusta && Visibile(colonna.ImmaginiOro()[static_cast<std::size_t>(i)]) ==
                                   (i < coppe_.immaginiOro);
        }
        giusta = giusta && Visibile(colonna.ImmagineMondo()) == (coppe_.mondo > 0) &&
                 Visibile(colonna.ImmagineSuper()) == (coppe_.super > 0) &&
                 colonna.NumeroSuper()->text() ==
                     (coppe_.super > 1 ? QString::number(coppe_.super) : QString()) &&
                 colonna.NumeroMondo()->text() ==
                     (coppe_.mondo > 1 ? QString::number(coppe_.mondo) : QString());
        if (!giusta) {
            Fallisci("la colonna delle coppe non mostra quelle vinte");
        }
    }

    // A label that shows, shows what the question's record holds.
    void Concorda(const QLabel* etichetta, const QString& atteso) {
        if (etichetta->isVisible() && etichetta->text() != atteso) {
            Fallisci(etichetta->objectName().toStdString() + " mostra \"" +
                     etichetta->text().toStdString() + "\" invece di \"" + atteso.toStdString() +
                     "\"");
        }
    }
    template <typename P>
    void ConcordaSbagliato(TipoEsercizio tipo) {
        Concorda(Pannello(tipo)->RisultatoSbagliato(),
                 QStringLiteral("SBAGLIATO: ") + Di<P>(tipo).Domanda().atteso);
    }

    void VerificaRisultatiMostrati() {
        ConcordaSbagliato<PannelloTabelline>(Tabelline);
        ConcordaSbagliato<PannelloMinimoMassimo>(MinimoComuneMultiplo);
        ConcordaSbagliato<PannelloMinimoMassimo>(MassimoComunDivisore);
        ConcordaSbagliato<PannelloNumeriRelativi>(NumeriRelativi);
        const auto& equivalenze = Di<PannelloEquivalenze>(Equivalenze);
        Concorda(equivalenze.EtichettaRispostaGiusta(), equivalenze.Domanda().rispostaConUnita);
        const auto& potenze = Di<PannelloPotenze>(ProprietaPotenze);
        Concorda(potenze.EtichettePotenzaGiusta()[0], potenze.Domanda().baseAttesa);
        const auto& frazioni = Di<PannelloFrazioni>(Frazioni);
        Concorda(frazioni.NumeratoreScritto(4), frazioni.Domanda().numeratoreAtteso);
        Concorda(frazioni.DenominatoreScritto(4), frazioni.Domanda().denominatoreAtteso);
    }

    unsigned seme_;
    SorgenteMescolata scelte_;    // the pupil's own choices
    SorgenteMescolata sorgente_;  // the program's draws
    OrologioAlunno orologio_;
    SostituzioneOrologio sostituzioneOrologio_{orologio_};
    SpiaInput spia_{*this};
    DialoghiAlunno dialoghi_;
    std::unique_ptr<frmOrbeda> finestra_;
    QHash<QString, QAction*> azioni_;

    ModelloCoppe coppe_;
    Cifre cifre_;
    std::optional<TipoEsercizio> tipo_;      // the kind the menu chose last
    int fattiAllaScelta_ = 0;                // EserciziFatti when it was chosen
    int serie_ = 0;                          // right answers still to give in a streak
    int verdettiFinestra_ = 0;               // verdicts given since this window was built
    std::optional<TipoEsercizio> premiato_;  // the kind that won the last cup
    int passiInTendina_ = 0;
    int ultimaAttesaVera_ = -3000;
    int ultimaScatolaVera_ = -1000;
    bool occupata_ = false;                 // a real box of the pupil stands in front
    std::optional<ModelloMisto> misto_;     // the series of mixed exercises under way
    std::optional<SerieMista> nuovaSerie_;  // a series the chooser has just begun
    // The questions each code has given, wherever it was typed: the same every time.
    std::map<QString, std::vector<DomandaRegistrata>> domandeDelCodice_;
    int verdettiMisti_ = 0;       // verdicts of questions of series in this window
    bool ritornoAperto_ = false;  // CONTINUA brings an open question back
    bool chiusoInAttesa_ = false;
    // The review as the pupil keeps it: the questions answered wrong, in order, with their
    // right answers in the review; the review's answers and the hints counted.
    std::vector<NotaRipasso> note_;
    int risposteRipasso_ = 0;
    int suggerimentiContati_ = 0;
    std::set<std::pair<int, int>> suggeriteDomande_;  // kind and question of each hint
    std::optional<TipoEsercizio> ultimoTipoRipasso_;
    std::optional<VoceEsercizio> primaDelRipasso_;  // where the end of the review goes back
    bool fineDopoPremio_ = false;  // the review ended with a cup: it goes back after it

    // The event under way.
    StatoPartita prima_;
    const VoceMenu* sceltaFatta_ = nullptr;
    const VoceMenu* sceltaDalMenu_ = nullptr;  // the entry the pupil triggered itself
    std::optional<bool> mirata_;               // an answer on purpose: right or nearly right
    std::optional<TipoEsercizio> mirataTipo_;
    std::optional<TipoEsercizio> davantiPrima_;
    bool mistoPrima_ = false;    // a series was under way
    bool ripassoPrima_ = false;  // the review was under way
    // The question open in front, as it was read, and how many its panel had drawn.
    std::optional<DomandaRegistrata> domandaPrima_;
    QString letturaPrima_;
    int create_ = 0;
    std::size_t suggerimentiPrima_ = 0;
    int tipiPrima_ = 0;
    std::optional<DomandaRegistrata> posteRipassoPrima_;
    std::optional<VoceEsercizio> voceDavantiPrima_;  // the kind in front, or the award's
    std::vector<RigaRiepilogo> righePrima_;
    bool premioPrima_ = false;      // the award panel was in front
    std::optional<bool> chiusura_;  // the window closed on purpose, answering Sì or No

    std::deque<std::string> ultimi_;
};

int DaAmbiente(const char* nome, int predefinito) {
    const char* valore = std::getenv(nome);
    return valore ? std::atoi(valore) : predefinito;
}

TEST(AlunnoCasuale, LeRegoleReggonoDopoOgniEvento) {
    const unsigned seme = static_cast<unsigned>(DaAmbiente("ORBEDA_SEME_ALUNNO", 20261222));
    const int eventi = DaAmbiente("ORBEDA_EVENTI_ALUNNO", 20000);
    AlunnoCasuale alunno(seme);
    alunno.Gioca(eventi);
    const Cifre& c = alunno.Risultati();
    std::cout << "eventi " << c.eventi << ", verdetti " << c.verdetti << ", risposte mirate "
              << c.mirate << " (" << c.giuste << " giuste, " << c.vicine << " quasi), coppe "
              << c.oro << " d'oro, " << c.super << " Super, " << c.mondo << " del Mondo, CONTINUA "
              << c.continua << ", finestra ricostruita " << c.ricostruzioni << ", attese vere "
              << c.atteseVere << ", scatole vere " << c.scatoleVere << ", pressioni " << c.pressioni
              << ", incolla e trascina " << c.incolla << ", menu da tastiera " << c.menuTastiera
              << " (" << c.tendina << " tasti nelle tendine, " << c.sceltePerTastiera
              << " scelte di " << c.scelte << "), Come si fa? " << c.soluzioni << ", riepiloghi "
              << c.riepiloghi << ", selettore dei misti " << c.selettori << " (serie " << c.misti
              << ", finite " << c.mistiFiniti << ", domande " << c.domandeMiste << ", coppe "
              << c.coppeMiste << ", codici ripetuti " << c.codiciRipetuti << ", rifiutati "
              << c.codiciRifiutati << ", insiemi pronti "
              << std::bitset<5>(static_cast<unsigned>(c.insiemiPronti)) << "), ripassi "
              << c.ripassi << " (finiti " << c.ripassiFiniti << ", risposte " << c.risposteRipasso
              << ", domande uscite " << c.usciteRipasso << "), suggerimenti " << c.suggerimenti
              << "\n";
    // A run of the CI's length goes through every kind of cup and back from the award.
    if (eventi >= 20000) {
        EXPECT_GT(c.soluzioni, 0);
        EXPECT_GT(c.riepiloghi, 0);
        EXPECT_GT(c.oro, 0);
        EXPECT_GT(c.super, 0);
        EXPECT_GT(c.mondo, 0);
        EXPECT_GT(c.continua, 0);
        EXPECT_GT(c.vicine, 0);
        EXPECT_GT(c.atteseVere, 0);
        // Mixed exercises from every ready set, to their end, with codes used again and
        // codes refused.
        EXPECT_EQ(c.insiemiPronti, (1 << InsiemiPronti().size()) - 1);
        EXPECT_GT(c.mistiFiniti, 0);
        EXPECT_GT(c.coppeMiste, 0);
        EXPECT_GT(c.codiciRipetuti, 0);
        EXPECT_GT(c.codiciRifiutati, 0);
        // Reviews to their end, questions leaving them, hints read.
        EXPECT_GT(c.ripassiFiniti, 0);
        EXPECT_GT(c.usciteRipasso, 0);
        EXPECT_GT(c.suggerimenti, 0);
    }
}

}  // namespace

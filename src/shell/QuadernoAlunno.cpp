/*
 * Keeps a pupil's notebook in step with the running summary. quaderno_ holds what was read plus
 * the mistakes and reviews recorded since, while the session's counts are worked out afresh from
 * the summary, less the rows in base_, whenever Attuale joins the two for a save. Each update of
 * the summary reaches Verdetto, which marks the notebook modified and lets SalvaPresto write at
 * once or start the timer. Adotta puts a notebook in place and Chiudi takes it away; both rename
 * the summary's pupil and refresh the window title.
 */
#include "shell/QuadernoAlunno.h"

#include <QDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "shell/Avvio.h"
#include "shell/ElencoQuaderno.h"
#include "toolkit/Orologio.h"

namespace {

const QString FiltroQuaderni = QStringLiteral("Quaderni di Orbeda (*.orbeda)");
constexpr float SecondiGiorno = 24 * 3600;

float Adesso() {
    return OrologioAttuale().SecondiDallaMezzanotte();
}

// The clock starts again from zero at midnight, so a negative difference gets a day added: from
// 86399 to 1 gives -86398 + 86400 = 2 seconds.
float Trascorsi(float da, float a) {
    const float trascorsi = a - da;
    return trascorsi < 0 ? trascorsi + SecondiGiorno : trascorsi;
}

// The remainder is taken before the multiplication: 3661.7 becomes 3661, then 3661000 ms, which is
// 01:01:01. A value of 86400 wraps to 00:00:00 instead of giving an invalid time.
QTime OraDi(float secondi) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(secondi) % (24 * 3600) * 1000);
}

}  // namespace

// As a child of the window this object is deleted with it at the latest. The destructor still
// reads the summary, so riepilogo must outlive it.
QuadernoAlunno::QuadernoAlunno(Riepilogo& riepilogo, Dialoghi& dialoghi, QWidget& finestra)
    : QObject(&finestra),
      riepilogo_(riepilogo),
      dialoghi_(dialoghi),
      finestra_(finestra),
      attesa_(new QTimer(this)) {
    attesa_->setSingleShot(true);
    connect(attesa_, &QTimer::timeout, this, &QuadernoAlunno::SalvaInSospeso);
    connect(&riepilogo_, &Riepilogo::Aggiornato, this, &QuadernoAlunno::Verdetto);
}

QuadernoAlunno::~QuadernoAlunno() {
    // A window that ends without its exit question (the session of the desktop ending)
    // still leaves its answers in the notebook; there is no one left to tell of a fault.
    if (file_ && !file_->SolaLettura() && (modificato_ || !SessioneInCorso().righe.empty())) {
        file_->Salva(Attuale(), nullptr);
    }
}

QString QuadernoAlunno::NomeSuggerito() const {
    QString nome = riepilogo_.Alunno().simplified();
    // A name becomes a file name: nothing that names a folder or that a file system refuses.
    for (QChar& c : nome) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control) {
            c = QLatin1Char('_');
        }
    }
    // Leading dots would make a hidden file on Unix-like systems. This comes before the test for
    // an empty name because a name of dots alone, such as "...", ends up empty here and then
    // becomes "Quaderno".
    while (nome.startsWith(QLatin1Char('.'))) {
        nome.remove(0, 1);
    }
    if (nome.isEmpty()) {
        nome = QStringLiteral("Quaderno");
    }
    const QString documenti = CartellaDocumenti();
    return QDir(documenti).filePath(nome + QStringLiteral(".orbeda"));
}

SessioneQuaderno QuadernoAlunno::SessioneInCorso() const {
    SessioneQuaderno sessione = SessioneDalRiepilogo(riepilogo_, OraDi(Adesso()));
    // Only what came after the notebook was opened is this notebook's.
    for (RigaSessione& riga : sessione.righe) {
        // Rows are matched by voce. One that is not in base_ first appeared after the notebook was
        // opened and keeps its full counts.
        const auto prima = std::find_if(base_.begin(), base_.end(), [&](const RigaRiepilogo& r) {
            return r.voce == riga.voce;
        });
        if (prima != base_.end()) {
            riga.esatte -= prima->esatte;
            riga.errate -= prima->errate;
            riga.coppe -= prima->coppe;
            riga.comeSiFa -= prima->comeSiFa;
            riga.aiuti -= prima->suggerimenti;
            // A longest run cannot be subtracted like a count, so it is capped by the right
            // answers left: a run of 8 with only 3 right answers since the opening becomes 3.
            riga.serieMassima = std::min(riga.serieMassima, riga.esatte);
        }
    }
    // Rows whose answers all came before the opening are now at zero and go. Attuale, Chiudi and
    // the destructor take an empty righe to mean that this session has nothing for the notebook.
    std::erase_if(sessione.righe, [](const RigaSessione& r) {
        return r.Risposte() == 0 && r.comeSiFa == 0 && r.aiuti == 0;
    });
    return sessione;
}

Quaderno QuadernoAlunno::Attuale() const {
    // The session is added to a copy. Put into quaderno_ itself, it would be added once more at
    // every save, since each save writes the whole session so far.
    Quaderno quaderno = quaderno_;
    SessioneQuaderno sessione = SessioneInCorso();
    if (!sessione.righe.empty()) {
        quaderno.sessioni.push_back(std::move(sessione));
    }
    return quaderno;
}

void QuadernoAlunno::Verdetto() {
    if (!file_ || rinomina_) {
        return;
    }
    // The wrong answers the summary has added since the last verdict, the oldest first.
    std::vector<const ErroreRiepilogo*> nuovi;
    // The summary lists its errors newest first, with falling numbers, so the first known one ends
    // the search. With ultimoErrore_ at 5 and errors 7, 6, 5, the loop collects 7 and 6, and the
    // reverse pass below records 6, then 7.
    for (const ErroreRiepilogo& errore : riepilogo_.Errori()) {
        if (errore.numero <= ultimoErrore_) {
            break;
        }
        nuovi.push_back(&errore);
    }
    for (auto e = nuovi.rbegin(); e != nuovi.rend(); ++e) {
        // An error without a registro has no question to pose again and is not recorded, but its
        // number still counts as seen.
        if ((*e)->sbagliata.registro) {
            quaderno_.RegistraErrore(
                {OrologioAttuale().Oggi(), *(*e)->sbagliata.registro, (*e)->sbagliata.risposta});
        }
        ultimoErrore_ = (*e)->numero;
    }
    // Set without any new error too: a right answer changes the session's counts, which have to be
    // saved as well.
    modificato_ = true;
    SalvaPresto();
}

std::vector<DomandaRegistrata> QuadernoAlunno::DaRipassareOggi() const {
    return file_ ? quaderno_.DaRipassare(OrologioAttuale().Oggi())
                 : std::vector<DomandaRegistrata>{};
}

void QuadernoAlunno::Ripassata(const DomandaRegistrata& domanda, bool giusta) {
    if (!file_) {
        return;
    }
    quaderno_.RegistraRipasso(domanda, giusta, OrologioAttuale().Oggi());
    modificato_ = true;
    SalvaPresto();
}

// Needs an open notebook: file_ is used without a test, so callers check it first.
void QuadernoAlunno::SalvaPresto() {
    if (file_->SolaLettura()) {
        return;
    }
    const float trascorsi = Trascorsi(ultimoSalvataggio_, Adesso());
    if (trascorsi >= SecondiTraSalvataggi) {
        Salva();
    } else if (!attesa_->isActive()) {
        // A timer already running is left alone; restarting it at each answer would put the save
        // off for as long as the pupil keeps answering. Half a second after the last save it waits
        // 1500 + 1 ms, the extra one making up for the fraction cut off by the cast.
        attesa_->start(static_cast<int>((SecondiTraSalvataggi - trascorsi) * 1000) + 1);
    }
}

void QuadernoAlunno::SalvaInSospeso() {
    attesa_->stop();
    if (file_ && modificato_ && !file_->SolaLettura()) {
        Salva();
    }
}

// Needs a file_ that is open and not read-only, which the callers make sure of.
bool QuadernoAlunno::Salva() {
    attesa_->stop();
    // Noted before the attempt, so that a failed save also starts the two seconds and the next
    // answers do not retry at once.
    ultimoSalvataggio_ = Adesso();
    QString motivo;
    if (file_->Salva(Attuale(), &motivo)) {
        modificato_ = false;
        avvisato_ = false;
        return true;
    }
    // Said once: the pupil goes on answering, and every answer stays in memory until a
    // save succeeds, here or elsewhere.
    if (!avvisato_) {
        // Set before the question is shown, so that another save failing while it is open does not
        // ask again. The next save that succeeds clears it.
        avvisato_ = true;
        const RispostaMessaggio risposta = dialoghi_.Messaggio(
            QStringLiteral("Il quaderno «%1» non è stato salvato: %2.\r\nLe risposte restano nel "
                           "programma. Vuoi salvare il quaderno con un altro nome o in un'altra "
                           "cartella (Salva quaderno come...)?")
                .arg(NomeFile(file_->Percorso()), motivo),
            QStringLiteral("Quaderno non salvato"), IconaMessaggio::Critica,
            PulsantiMessaggio::SiNo);
        if (risposta == RispostaMessaggio::Si) {
            SalvaCome();
            return !modificato_;
        }
    }
    return false;
}

void QuadernoAlunno::Adotta(std::unique_ptr<FileQuaderno> file, Quaderno quaderno) {
    // What is pending is written while file_, quaderno_ and base_ still describe the outgoing
    // notebook.
    if (file_ && modificato_ && !file_->SolaLettura()) {
        Salva();
    }
    file_ = std::move(file);
    quaderno_ = std::move(quaderno);
    // From here on the summary's present rows and its newest error count as earlier than this
    // notebook; 0 stands for no error yet.
    base_ = riepilogo_.Righe();
    ultimoErrore_ = riepilogo_.Errori().empty() ? 0 : riepilogo_.Errori().front().numero;
    modificato_ = false;
    avvisato_ = false;
    ultimoSalvataggio_ = Adesso();
    // Taken only while nomeAlunno_ is empty: at a later opening the summary and the title may
    // already carry a notebook's pupil, and Chiudi needs the ones from before.
    if (nomeAlunno_.isEmpty()) {
        nomeAlunno_ = riepilogo_.Alunno();
        titoloBase_ = finestra_.windowTitle();
    }
    // The summary and the title name the notebook's pupil.
    Rinomina(quaderno_.nome.toUpper());
    AggiornaTitolo();
    emit Cambiato();
}

void QuadernoAlunno::Rinomina(const QString& nome) {
    // The summary tells its window of the new name as of a verdict: none came.
    rinomina_ = true;
    // The start is handed back unchanged, so only the name is new. The flag works because the
    // signal is delivered directly, reaching Verdetto before Inizia returns.
    riepilogo_.Inizia(nome, riepilogo_.Inizio(), riepilogo_.SecondiInizio());
    rinomina_ = false;
}

void QuadernoAlunno::AggiornaTitolo() {
    if (!file_) {
        // An empty nomeAlunno_ means that no title was kept to go back to.
        if (!nomeAlunno_.isEmpty()) {
            finestra_.setWindowTitle(titoloBase_);
            finestra_.setAccessibleName(NomeAccessibileFinestra(nomeAlunno_));
        }
        return;
    }
    QString titolo = TitoloFinestra(quaderno_.nome, riepilogo_.Inizio()) +
                     QStringLiteral("              Quaderno: ") + NomeFile(file_->Percorso());
    if (file_->SolaLettura()) {
        titolo += QStringLiteral(" (sola lettura)");
    }
    finestra_.setWindowTitle(titolo);
    finestra_.setAccessibleName(NomeAccessibileFinestra(quaderno_.nome) +
                                QStringLiteral(", quaderno ") + NomeFile(file_->Percorso()));
}

void QuadernoAlunno::Nuovo() {
    const QString percorso = dialoghi_.ScegliFile(
        SceltaFile::Salva, QStringLiteral("Nuovo quaderno"), NomeSuggerito(), FiltroQuaderni);
    if (percorso.isEmpty()) {
        return;
    }
    Quaderno quaderno;
    quaderno.nome = riepilogo_.Alunno().simplified();
    QString motivo;
    auto file = FileQuaderno::Crea(percorso, quaderno, TipiDellElenco(), &motivo);
    if (!file) {
        dialoghi_.Messaggio(QStringLiteral("Il quaderno «%1» non è stato creato: %2.")
                                .arg(NomeFile(percorso), motivo),
                            QStringLiteral("Nuovo quaderno"), IconaMessaggio::Critica);
        return;
    }
    // The answers of this session so far go into the new notebook too.
    Adotta(std::move(file), std::move(quaderno));
    // Must follow Adotta, which has just set both to leave the earlier answers out. Cleared, they
    // make the whole session count and every error of the summary look new; Verdetto is called by
    // hand because no answer is arriving to trigger it.
    base_.clear();
    ultimoErrore_ = 0;
    Verdetto();
}

void QuadernoAlunno::Apri() {
    const QString cartella = file_ ? QFileInfo(file_->Percorso()).absolutePath()
                                   : QFileInfo(NomeSuggerito()).absolutePath();
    const QString percorso = dialoghi_.ScegliFile(SceltaFile::Apri, QStringLiteral("Apri quaderno"),
                                                  cartella, FiltroQuaderni);
    if (!percorso.isEmpty()) {
        ApriFile(percorso);
    }
}

bool QuadernoAlunno::ApriFile(const QString& percorso) {
    // Reading the open notebook again would replace quaderno_ and start base_ afresh in the middle
    // of the session. The paths are compared as text, so Percorso() has to be absolute.
    if (file_ && QFileInfo(percorso).absoluteFilePath() == file_->Percorso()) {
        return true;
    }
    Quaderno quaderno;
    QString motivo;
    auto file = FileQuaderno::Apri(percorso, TipiDellElenco(), quaderno, &motivo);
    if (!file) {
        dialoghi_.Messaggio(MessaggioNonAperto(percorso, motivo), QStringLiteral("Apri quaderno"),
                            IconaMessaggio::Critica);
        return false;
    }
    // Both are read before the move, which leaves file null.
    const bool solaLettura = file->SolaLettura();
    const QString perche = file->MotivoSolaLettura();
    Adotta(std::move(file), std::move(quaderno));
    if (solaLettura) {
        dialoghi_.Messaggio(QStringLiteral("Il quaderno «%1» è aperto in sola lettura: %2.\r\nLe "
                                           "risposte di questa sessione non vi saranno salvate; "
                                           "con Salva quaderno come... se ne può fare una copia.")
                                .arg(NomeFile(percorso), perche),
                            QStringLiteral("Apri quaderno"), IconaMessaggio::Informazione);
    }
    return true;
}

void QuadernoAlunno::SalvaCome() {
    if (!file_) {
        return;
    }
    const QString percorso = dialoghi_.ScegliFile(
        SceltaFile::Salva, QStringLiteral("Salva quaderno come"),
        QDir(CartellaDocumenti()).filePath(NomeFile(file_->Percorso())), FiltroQuaderni);
    if (percorso.isEmpty()) {
        return;
    }
    // The session goes into the new file only through this copy. quaderno_, base_ and
    // ultimoErrore_ stay as they are, so the next Attuale() works out the same session again
    // instead of adding it twice.
    const Quaderno attuale = Attuale();
    QString motivo;
    auto file = FileQuaderno::Crea(percorso, attuale, TipiDellElenco(), &motivo);
    if (!file) {
        dialoghi_.Messaggio(QStringLiteral("Il quaderno non è stato salvato in «%1»: %2.")
                                .arg(NomeFile(percorso), motivo),
                            QStringLiteral("Salva quaderno come"), IconaMessaggio::Critica);
        return;
    }
    // The new file holds this session so far: it goes on from here.
    file_ = std::move(file);
    modificato_ = false;
    avvisato_ = false;
    AggiornaTitolo();
    emit Cambiato();
}

bool QuadernoAlunno::Chiudi() {
    if (!file_) {
        return true;
    }
    // Saved again even when nothing new was answered since the last save: the session
    // ends now, not at its last verdict.
    const bool daSalvare = modificato_ || !SessioneInCorso().righe.empty();
    // A read-only notebook closes without a save or a question. Answering no returns before
    // anything is reset, and the notebook stays open.
    if (daSalvare && !file_->SolaLettura() && !Salva()) {
        const RispostaMessaggio risposta = dialoghi_.Messaggio(
            QStringLiteral("Il quaderno «%1» non è stato salvato: chiudendolo, le risposte di "
                           "questa sessione andranno perse. Vuoi chiuderlo lo stesso?")
                .arg(NomeFile(file_->Percorso())),
            QStringLiteral("Chiudi quaderno"), IconaMessaggio::Domanda, PulsantiMessaggio::SiNo);
        if (risposta != RispostaMessaggio::Si) {
            return false;
        }
    }
    // Goes before AggiornaTitolo, which brings the old title back only when there is no file_. A
    // timer still running does no harm, as SalvaInSospeso tests file_; base_ and ultimoErrore_
    // keep their old values until the next Adotta sets them.
    file_.reset();
    quaderno_ = {};
    modificato_ = false;
    Rinomina(nomeAlunno_);
    AggiornaTitolo();
    emit Cambiato();
    return true;
}

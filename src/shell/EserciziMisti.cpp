/*
 * Runs a series of mixed exercises as a source of questions. Inizia resets the counts and makes
 * the extraction, Prossima hands out questions until the series is used up, and Contata records
 * each verdict and keeps the questions answered wrong. Those feed both the result text and the
 * review that Conclusa may offer. Questions handed out and questions judged are counted apart,
 * because the last one is given before it is answered.
 */
#include "shell/EserciziMisti.h"

#include <QStringList>
#include <algorithm>

#include "shell/ElencoTipi.h"

EserciziMisti::EserciziMisti(Dialoghi& dialoghi, ElencoDescrittori elenco)
    : dialoghi_(dialoghi), elenco_(elenco) {}

void EserciziMisti::Inizia(const SerieMista& serie) {
    serie_ = serie;
    // Made from the member, so serie_ must be assigned first.
    estrazione_.emplace(serie_, elenco_);
    date_ = 0;
    giudicate_ = 0;
    giuste_ = 0;
    sbagliate_.clear();
}

QString EserciziMisti::NomeEsercizio() const {
    return QStringLiteral("Esercizi misti");
}

QString EserciziMisti::FineComplimento() const {
    return QStringLiteral(" esercizi misti senza commettere errori.");
}

std::optional<DomandaRegistrata> EserciziMisti::Prossima() {
    // Before the first Inizia there is no extraction, and the answer is nothing.
    if (!estrazione_ || estrazione_->Vuota() || (!serie_.SenzaFine() && date_ >= serie_.domande)) {
        return std::nullopt;
    }
    // Counted as it is handed out, so Avviso, called after this, says "domanda 1" for the first.
    ++date_;
    return estrazione_->Prossima();
}

QString EserciziMisti::Avviso() const {
    QString avviso = QStringLiteral("Esercizi misti: domanda ") + QString::number(date_);
    if (!serie_.SenzaFine()) {
        avviso += QStringLiteral(" di ") + QString::number(serie_.domande);
    }
    return avviso;
}

QString EserciziMisti::PrimaDellaDomanda(const DomandaRegistrata& domanda) const {
    const DescrittoreTipo* descrittore = DescrittoreIn(elenco_, domanda.tipo);
    return descrittore ? NomeTipo(*descrittore) : QString();
}

void EserciziMisti::Contata(const VerdettoRiepilogo& verdetto, const DomandaRegistrata& domanda) {
    ++giudicate_;
    if (verdetto.giusta) {
        ++giuste_;
    } else {
        sbagliate_.push_back(domanda);
    }
}

bool EserciziMisti::Finita() const {
    // In a series of 20, Prossima stops after the 20th question is given, but this turns true only
    // when the 20th is judged.
    return !serie_.SenzaFine() && giudicate_ >= serie_.domande;
}

QString EserciziMisti::TestoRisultato() const {
    QString testo =
        QStringLiteral("Esercizi misti finiti: %1 giuste su %2.").arg(giuste_).arg(giudicate_);
    if (sbagliate_.empty()) {
        return testo + QStringLiteral("\r\nNessun errore: complimenti!");
    }
    QStringList tipi;
    // Walking the kinds rather than the wrong answers names each kind once, in the list's order,
    // however many errors it had.
    for (const DescrittoreTipo* descrittore : elenco_) {
        const bool sbagliato = std::any_of(
            sbagliate_.begin(), sbagliate_.end(),
            [descrittore](const DomandaRegistrata& d) { return d.tipo == descrittore->Tipo(); });
        if (sbagliato) {
            tipi.append(NomeTipo(*descrittore));
        }
    }
    return testo + QStringLiteral("\r\nErrori in: ") + tipi.join(QStringLiteral(", ")) +
           QLatin1Char('.');
}

void EserciziMisti::Conclusa() {
    const QString titolo = QStringLiteral("Esercizi misti");
    if (!ripasso_ || sbagliate_.empty()) {
        dialoghi_.Messaggio(TestoRisultato(), titolo, IconaMessaggio::Informazione);
        return;
    }
    const RispostaMessaggio risposta = dialoghi_.Messaggio(
        TestoRisultato() + QStringLiteral("\r\n\r\nVuoi fare il ripasso degli errori?"), titolo,
        IconaMessaggio::Domanda, PulsantiMessaggio::SiNo);
    if (risposta == RispostaMessaggio::Si) {
        // The callback gets a reference to the member, which Inizia empties: it must copy the
        // questions before beginning another series here.
        ripasso_(sbagliate_);
    }
}

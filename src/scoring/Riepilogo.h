#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <vector>

#include <optional>

#include "scoring/Coppe.h"
#include "scoring/DomandaRegistrata.h"
#include "scoring/TabellaTipi.h"

// The summary of the session: what the pupil practised and which answers were wrong,
// for the pupil and the teacher. Its counters are its own: choosing a kind again
// clears the score of the panel, never these. Nothing of it is saved.

// A kind and its sub-kind, as the panel's own enum values them (0 for a kind with one).
struct VoceEsercizio {
    TipoEsercizio tipo = TipoEsercizio::Tabelline;
    int sottotipo = 0;

    bool operator==(const VoceEsercizio&) const = default;
};

// A wrong answer as the list shows it: the question as it was read, what the pupil
// answered and the right answer, in words; the question as a record, from which its kind
// writes the question and the right answer on paper, and the pupil's answer on paper.
struct RispostaSbagliata {
    QString domanda;
    QString risposta;
    QString giusta;
    std::optional<DomandaRegistrata> registro;
    QString rispostaCarta;
};

// One verdict of the answer cycle.
struct VerdettoRiepilogo {
    VoceEsercizio voce;
    bool giusta = false;
    int serie = 0;  // the streak of right answers once this one is counted
    Premio premio = Premio::Nessuno;
    RispostaSbagliata sbagliata;  // of a wrong answer
    // When it came, in seconds since midnight; negative when not known.
    float momento = -1;
};

// The counters of one kind and sub-kind, or of the whole session.
struct RigaRiepilogo {
    VoceEsercizio voce;
    int esatte = 0;
    int errate = 0;
    int serieMassima = 0;
    int coppe = 0;
    int secondi = 0;   // the time practised: up to each verdict of the kind, from the one before
    int comeSiFa = 0;  // how many times "Come si fa?" was opened
    int suggerimenti = 0;  // the questions the pupil asked a hint for

    int Risposte() const { return esatte + errate; }
    // The share of right answers in whole percent, rounded half up; 0 with no answer.
    int Percentuale() const;
    void Conta(const VerdettoRiepilogo& verdetto);
};

// A practice of several kinds: every question of it counted again, together.
struct RigaPratica {
    QString nome;
    RigaRiepilogo conti;
};

struct ErroreRiepilogo {
    int numero = 0;  // which answer of the session it was, from 1
    VoceEsercizio voce;
    RispostaSbagliata sbagliata;
    // The same question was answered right in the review afterwards.
    bool correttaNelRipasso = false;
};

class Riepilogo : public QObject {
    Q_OBJECT
  public:
    // A long session keeps only the newest wrong answers.
    static constexpr std::size_t MassimoErrori = 500;

    // Who practises and since when: the name as the title shows it, the start time
    // as text and as seconds since midnight.
    void Inizia(const QString& alunno, const QString& inizio, float secondiInizio);
    const QString& Alunno() const { return alunno_; }
    const QString& Inizio() const { return inizio_; }
    // The whole seconds since the start, at the given seconds since midnight; a
    // session that went past midnight goes on counting.
    int SecondiTrascorsi(float secondiAdesso) const;

    // Counts one verdict, in the row of its kind and sub-kind, and in the row of the
    // practice it was given in ("Esercizi misti") where it has one.
    void Conta(const VerdettoRiepilogo& verdetto, const QString& pratica = {});
    // The kind and sub-kind chosen from the menu, at seconds since midnight: its time
    // runs from here to its first verdict.
    void Sceglie(const VoceEsercizio& voce, float momento);
    // "Come si fa?" opened on a question of the kind and sub-kind.
    void ContaComeSiFa(const VoceEsercizio& voce);
    // A hint asked for a question of the kind and sub-kind.
    void ContaSuggerimento(const VoceEsercizio& voce);
    // The question answered right in the review: its wrong answers are put right.
    void CorrettaNelRipasso(const DomandaRegistrata& domanda);
    // The day the session started (the calendar's, for paper).
    void Data(const QDate& data) { data_ = data; }
    const QDate& Data() const { return data_; }
    float SecondiInizio() const { return secondiInizio_; }

    // One row per kind and sub-kind, in the order first practised.
    const std::vector<RigaRiepilogo>& Righe() const { return righe_; }
    RigaRiepilogo Totale() const;
    // One row per practice, in the order first practised; the total counts each of its
    // questions once already, in the row of its kind.
    const std::vector<RigaPratica>& Pratiche() const { return pratiche_; }
    // The wrong answers kept, the newest first, and how many older ones were dropped.
    const std::deque<ErroreRiepilogo>& Errori() const { return errori_; }
    int ErroriTralasciati() const { return tralasciati_; }

  signals:
    void Aggiornato();
    // One verdict, as Conta was given it, once counted.
    void Contato(const VerdettoRiepilogo& verdetto, const QString& pratica);

  private:
    RigaRiepilogo& Riga(const VoceEsercizio& voce);

    QString alunno_;
    QString inizio_;
    float secondiInizio_ = 0;
    QDate data_;
    float ultimo_ = -1;
    std::vector<RigaRiepilogo> righe_;
    std::vector<RigaPratica> pratiche_;
    std::deque<ErroreRiepilogo> errori_;
    int tralasciati_ = 0;
    int risposte_ = 0;
};

// A length of time for the pupil: "meno di un minuto", "1 minuto", "25 minuti",
// "1 ora e 5 minuti", "2 ore".
QString TestoDurata(int secondi);

// The boxes ticked, by their names ("N, Z"), or "nessuna casella".
template <std::size_t N>
QString ElencoSpunte(const std::array<QString, N>& nomi, const std::array<bool, N>& spunte) {
    QStringList spuntate;
    for (std::size_t i = 0; i < N; ++i) {
        if (spunte[i]) {
            spuntate.append(nomi[i]);
        }
    }
    return spuntate.isEmpty() ? QStringLiteral("nessuna casella")
                              : spuntate.join(QStringLiteral(", "));
}

// The ticks the tags ask for: "S" for a box that should be ticked.
template <std::size_t N>
std::array<bool, N> SpunteAttese(const std::array<QString, N>& attese) {
    std::array<bool, N> spunte{};
    for (std::size_t i = 0; i < N; ++i) {
        spunte[i] = attese[i] == QLatin1String("S");
    }
    return spunte;
}

#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "scoring/DomandaRegistrata.h"
#include "scoring/TabellaTipi.h"

// The list of the session's mistakes to review: the questions answered wrong, each asked
// again exactly as it was until it has been answered right twice, with at least two other
// questions between the two right answers; a wrong answer in between starts it over.
// It goes round: the question asked longest ago comes first, and of those never asked the
// oldest mistake; two questions of one kind never follow each other while the list holds
// two kinds or more, and one question never follows itself. When every question must still
// wait for others to come between, the list asks for a new question of one of their kinds:
// spacing needs other questions, and a list of one mistake has none.
// It is a plain value, its entries in the open, so that it can be kept as it stands.
class Ripasso {
  public:
    struct Voce {
        DomandaRegistrata domanda;
        bool giusta = false;     // answered right once since its last mistake
        int altreDopo = 0;       // the other questions answered since that right answer
        long long chiesta = -1;  // when it was last asked, in questions asked; never: -1
        bool operator==(const Voce&) const = default;
    };

    // What the list asks next.
    struct Proposta {
        // The question to ask again; for a new question only its kind and sub-kind.
        DomandaRegistrata domanda;
        // A new question of that kind and sub-kind, to draw.
        bool nuova = false;
    };

    // All the list holds, to keep it elsewhere and make it again: its entries, when the
    // next question is asked (in questions asked), and the question asked last (none for
    // a new one) with its kind.
    struct Stato {
        std::vector<Voce> voci;
        long long chieste = 0;
        std::optional<TipoEsercizio> ultimoTipo;
        std::optional<DomandaRegistrata> ultima;
        bool operator==(const Stato&) const = default;
    };
    Ripasso() = default;
    // A list made again goes on exactly as the one it was taken from.
    explicit Ripasso(Stato stato);
    Stato Salvato() const { return {voci_, chieste_, ultimoTipo_, ultima_}; }

    // A question answered wrong outside the review. One already in the list starts over,
    // in its place among the oldest.
    void Aggiungi(const DomandaRegistrata& domanda);

    // The next question to ask; none when the list is empty.
    std::optional<Proposta> Prossima();
    // The verdict on a question the list asked (a new one as it was drawn): a question of
    // the list moves on or starts over, a new one answered wrong joins it. A kind that moves
    // on by itself asks for its next question before its verdict is counted: spacing then
    // only errs on the safe side. True when the question has now left the list.
    bool Giudica(bool giusta, const DomandaRegistrata& giudicata);

    // How many questions are still to review.
    int DaRivedere() const { return static_cast<int>(voci_.size()); }
    bool Vuoto() const { return voci_.empty(); }
    bool Contiene(const DomandaRegistrata& domanda) const;
    // The entries, the oldest mistake first; their questions; and whether a question has
    // one right answer towards the two it needs.
    const std::vector<Voce>& Voci() const { return voci_; }
    std::vector<DomandaRegistrata> Domande() const;
    bool GiustaUnaVolta(const DomandaRegistrata& domanda) const;

    // Right answers needed, and the other questions between the two.
    static constexpr int GiusteNecessarie = 2;
    static constexpr int AltreInMezzo = 2;

  private:
    // Whether a right answer now would be the first, or the second with enough between.
    static bool Pronta(const Voce& voce) { return !voce.giusta || voce.altreDopo >= AltreInMezzo; }
    std::vector<Voce>::iterator Trova(const DomandaRegistrata& domanda);
    std::vector<Voce>::const_iterator Trova(const DomandaRegistrata& domanda) const;

    std::vector<Voce> voci_;
    // The kind of the question asked last, and that question.
    std::optional<TipoEsercizio> ultimoTipo_;
    std::optional<DomandaRegistrata> ultima_;
    long long chieste_ = 0;
};

// "Ripasso: 3 domande da rivedere", as the notice band says it.
QString TestoDaRivedere(int quante);

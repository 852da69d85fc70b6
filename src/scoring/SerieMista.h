#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "scoring/Descrittore.h"
#include "scoring/DomandaRegistrata.h"
#include "scoring/Riepilogo.h"
#include "toolkit/Casuale.h"

// Mixed practice: questions of several kinds and sub-kinds interleaved, so that the
// pupil has to choose the method for each. A series is what the chooser chose (or a
// code gave): which kinds and sub-kinds, how many questions, and the seed of its draw.
// The same series draws the same questions in the same order, on any machine.

// The list of kinds a series is chosen from and drawn with (the program's own list).
using ElencoDescrittori = std::span<const DescrittoreTipo* const>;

// How many questions a series may have: 1 to 63, or none for a series without end.
constexpr int DomandeSenzaFine = 0;
constexpr int MassimoDomande = 63;
// The seeds a series may have: 24 bits.
constexpr std::uint32_t MassimoSeme = (1U << 24) - 1;

struct SerieMista {
    std::vector<VoceEsercizio> voci;  // the kinds and sub-kinds chosen
    int domande = 10;                 // 1..MassimoDomande, or DomandeSenzaFine
    std::uint32_t seme = 0;           // 0..MassimoSeme

    bool SenzaFine() const { return domande == DomandeSenzaFine; }
    bool operator==(const SerieMista&) const = default;
};

// The kind's descriptor in the list; none when the list has no such kind.
const DescrittoreTipo* DescrittoreIn(ElencoDescrittori elenco, TipoEsercizio tipo);

// Every kind and sub-kind of the list, in its order: the kinds in turn, each with the
// sub-kinds its services draw, in their order.
std::vector<VoceEsercizio> VociDellElenco(ElencoDescrittori elenco);
// The chosen ones among them, in the list's order, each once; what is not in the list
// is left out.
std::vector<VoceEsercizio> VociOrdinate(const std::vector<VoceEsercizio>& voci,
                                        ElencoDescrittori elenco);

// A ready set of the chooser: its name and its kinds, every sub-kind of each; an
// empty list of kinds is every kind.
struct InsiemePronto {
    const char* nome;
    std::span<const TipoEsercizio> tipi;
};
std::span<const InsiemePronto> InsiemiPronti();
std::vector<VoceEsercizio> VociDellInsieme(const InsiemePronto& insieme, ElencoDescrittori elenco);

// The draw of a series. Each question's kind is drawn first, each chosen kind as likely
// as any other but the kind of the question before (when two or more are chosen), then
// its sub-kind among the chosen ones, then the question from the kind's own services;
// all from one source seeded with the series' seed. A kind with many sub-kinds (the
// monomials have twelve) comes no more often than a kind with one.
class EstrazioneMista {
  public:
    EstrazioneMista(const SerieMista& serie, ElencoDescrittori elenco);

    // Whether the series has anything to draw.
    bool Vuota() const { return tipi_.empty(); }
    // The next question of the series; a series without kinds gives an empty record.
    DomandaRegistrata Prossima();

  private:
    struct TipoScelto {
        const ServiziTipo* servizi;
        std::vector<int> sottotipi;
    };
    std::vector<TipoScelto> tipi_;
    SorgenteMescolata sorgente_;
    std::size_t ultimo_ = SIZE_MAX;
};

// The questions of the series, the first quante of them in order: for the chooser, the
// worksheets and anything else that wants the questions a code stands for.
std::vector<DomandaRegistrata> DomandeDellaSerie(const SerieMista& serie, ElencoDescrittori elenco,
                                                 int quante);
// As many as the series has (none for a series without end).
std::vector<DomandaRegistrata> DomandeDellaSerie(const SerieMista& serie, ElencoDescrittori elenco);

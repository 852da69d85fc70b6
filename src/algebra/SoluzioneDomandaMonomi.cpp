/*
 * Builds the worked solution of a monomial question and, when the pupil's grid is given, adds how
 * the answer differs from the expected one. The sub-kind decides which of two modules works out
 * the steps, and the second overload starts from the result of the first. It then compares two
 * lists, the terms read from the grid and those of the question's stored solution. Right terms are
 * struck off as they are matched, so what is left of them at the end is what the pupil did not
 * write.
 */
#include "algebra/SoluzioneDomandaMonomi.h"

#include "algebra/LetturaMonomi.h"
#include "algebra/PassiMonomi.h"
#include "algebra/SvolgimentoMonomi.h"
#include "algebra/SvolgimentoPolinomi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

Soluzione SoluzioneDomandaMonomi(const DomandaMonomi& domanda) {
    using namespace SottotipoMonomi;
    Soluzione soluzione;
    switch (domanda.TipoMonomio) {
        case ProdottoPolinomi:
        case ProdottiNotevoli:
        case Quadrato:
        case Cubo:
            soluzione = SoluzioneDaiPassi(SvolgimentoPolinomi(domanda));
            break;
        // Unknown sub-kinds land here too: SvolgimentoMonomi gives them an empty result, which the
        // test on passaggi below relies on.
        default:
            soluzione = SoluzioneDaiPassi(SvolgimentoMonomi(domanda));
            break;
    }
    // The title writes the algebra with raised digits, which a screen reader would
    // read as plain numbers: it hears the question as the panel reads it.
    if (!soluzione.passaggi.empty()) {
        soluzione.letturaTitolo = LetturaMonomi(domanda);
    }
    return soluzione;
}

namespace {

// The terms of the grid, as the pupil wrote them; none when a coefficient is no whole
// number (the verdict has said what is wrong with it).
std::optional<std::vector<TermineEsatto>> TerminiDellaGriglia(const GrigliaMonomi& griglia) {
    std::vector<TermineEsatto> termini;
    for (int j = 1; j <= MonomiGriglia; ++j) {
        std::optional<PostoMonomio> scritto = PostoDellaGriglia(griglia, j);
        if (!scritto) {
            continue;
        }
        PostoMonomio& posto = *scritto;
        const std::optional<double> valore = ValoreScritto(posto.coefficiente);
        // One coefficient such as 2.5 gives up the comparison of the whole grid, not just of its
        // own term. The bound of 1e9 also keeps the cast to a 64-bit integer below within range.
        if (!valore || *valore != std::floor(*valore) || std::abs(*valore) > 1e9) {
            return std::nullopt;
        }
        posto.coefficiente = QString::number(static_cast<std::int64_t>(std::abs(*valore)));
        termini.push_back(TermineDelPosto(posto));
    }
    return termini;
}

Scritto Termine(const TermineEsatto& termine) {
    return ScritturaEspressioneMonomi(EspressioneMonomi::Monomio(termine, true));
}

}  // namespace

Soluzione SoluzioneDomandaMonomi(const DomandaMonomi& domanda, const GrigliaMonomi& griglia) {
    Soluzione soluzione = SoluzioneDomandaMonomi(domanda);
    const std::optional<std::vector<TermineEsatto>> scritti = TerminiDellaGriglia(griglia);
    if (domanda.domandaGrado || soluzione.passaggi.empty() || !scritti) {
        return soluzione;
    }
    std::vector<TermineEsatto> giusti;
    for (const PostoMonomio& posto : domanda.soluzione.posti) {
        if (posto.Termine()) {
            giusti.push_back(TermineDelPosto(posto));
        }
    }
    // The terms written right, in any order, are set aside; what is left differs.
    std::vector<TermineEsatto> diversi;
    // A match uses up its right term, so a term written twice counts once. With +6a² expected and
    // +6a² written twice, the second one goes to diversi.
    for (const TermineEsatto& scritto : *scritti) {
        const auto uguale = std::find(giusti.begin(), giusti.end(), scritto);
        if (uguale != giusti.end()) {
            giusti.erase(uguale);
        } else {
            diversi.push_back(scritto);
        }
    }
    for (const TermineEsatto& scritto : diversi) {
        // Exact matches are already gone, so a wrong term cannot take the partner of a right one.
        // Pairing looks at letters and exponents alone: what differs is the coefficient. The
        // partner is erased below, or it would be reported as missing as well.
        const auto simile = std::find_if(
            giusti.begin(), giusti.end(),
            [&](const TermineEsatto& giusto) { return giusto.lettere == scritto.lettere; });
        Scritto riga = Scritto::Frase(QStringLiteral("Hai scritto ")) + Termine(scritto);
        if (simile != giusti.end()) {
            riga += Scritto::Frase(QStringLiteral(": il termine giusto è ")) + Termine(*simile);
            giusti.erase(simile);
        } else {
            riga += Scritto::Frase(QStringLiteral(", che non è un termine del risultato"));
        }
        soluzione.passaggi.push_back((riga + Scritto::Punto()).Passo());
    }
    for (const TermineEsatto& giusto : giusti) {
        soluzione.passaggi.push_back((Scritto::Frase(QStringLiteral("Nella tua risposta manca il "
                                                                    "termine ")) +
                                      Termine(giusto) + Scritto::Punto())
                                         .Passo());
    }
    return soluzione;
}

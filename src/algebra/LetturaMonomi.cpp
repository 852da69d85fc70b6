/*
 * Words monomial questions, grid answers and expected solutions as Italian text to be read aloud.
 * Terms are worded by LetturaPostoMonomio, one display place at a time: the question row feeds its
 * places through LetturaEspressione, the grid is first copied box by box into places, and the
 * solution hands over its own. A degree skips that path and is read as a bare number. The
 * functions keep no state between calls.
 */
#include "algebra/LetturaMonomi.h"

#include "toolkit/Lettura.h"

namespace {

// Element 0 is visited too and counts as no letter while it stays empty.
bool HaLettere(const PostoMonomio& posto) {
    for (const QString& lettera : posto.lettere) {
        if (!lettera.isEmpty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString LetturaPostoMonomio(const PostoMonomio& posto) {
    QStringList parole = {LetturaSegno(posto.segno), posto.coefficiente};
    // An exponent without its letter is left out of the reading, although PostoDellaGriglia takes
    // such a box as written.
    for (std::size_t j = 1; j < posto.lettere.size(); ++j) {
        if (!posto.lettere[j].isEmpty()) {
            parole.append(posto.lettere[j]);
            parole.append(LetturaEsponente(posto.esponenti[j]));
        }
    }
    return Parole(parole);
}

QString LetturaMonomi(const DomandaMonomi& domanda) {
    using namespace SottotipoMonomi;
    LetturaEspressione lettura;
    for (int k = 1; k <= DomandaMonomi::PostiDomanda; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Brackets count from 1: place 2 opens with element 3 and closes with element 4.
        if (domanda.parentesi[2 * i - 1]) {
            lettura.Apri();
        }
        const PostoMonomio& posto = domanda.Posto(k);
        lettura.Termine(LetturaPostoMonomio(posto), HaLettere(posto));
        if (domanda.parentesi[2 * i]) {
            // Only the brackets of places 1 and 2 can carry an exponent; the others close with an
            // empty one.
            lettura.Chiudi(k == 1   ? domanda.esponenteParentesi1
                           : k == 2 ? domanda.esponenteParentesi2
                                    : QString());
        }
        // No operator follows the last place: operatori ends at element 3, so reading element 4
        // would run past the array.
        if (k < DomandaMonomi::PostiDomanda) {
            lettura.Operatore(domanda.operatori[i]);
        }
    }
    QString riga = lettura.Testo();
    // Returning here keeps the phrases below from introducing an empty row.
    if (riga.isEmpty()) {
        return riga;
    }
    switch (domanda.TipoMonomio) {
        case GradoRelativo:
            return QStringLiteral("grado rispetto alla lettera ") + domanda.letteraGrado +
                   QStringLiteral(" del monomio ") + riga;
        case GradoAssoluto:
            return QStringLiteral("grado totale del monomio ") + riga;
        case McmMonomi:
            return QStringLiteral("minimo comune multiplo dei monomi ") + riga;
        case McdMonomi:
            return QStringLiteral("massimo comun divisore dei monomi ") + riga;
        default:
            return riga;
    }
}

// Boxes are trimmed before they are tested, so one holding blanks alone counts as empty.
std::optional<PostoMonomio> PostoDellaGriglia(const GrigliaMonomi& griglia, int j) {
    PostoMonomio posto;
    posto.segno = griglia.Testo(CasellaSegno(j)).trimmed();
    posto.coefficiente = griglia.Testo(CasellaCoefficiente(j)).trimmed();
    bool scritto = !posto.coefficiente.isEmpty();
    for (int l = 1; l <= LettereGriglia; ++l) {
        const auto i = static_cast<std::size_t>(l);
        posto.lettere[i] = griglia.Testo(CasellaLettera(j, l)).trimmed();
        posto.esponenti[i] = griglia.Testo(CasellaEsponente(j, l)).trimmed();
        scritto = scritto || !posto.lettere[i].isEmpty() || !posto.esponenti[i].isEmpty();
    }
    // A monomial with no more than its sign holds no term.
    if (!scritto) {
        return std::nullopt;
    }
    return posto;
}

QString LetturaGriglia(const GrigliaMonomi& griglia) {
    QStringList termini;
    for (int j = 1; j <= MonomiGriglia; ++j) {
        if (const std::optional<PostoMonomio> posto = PostoDellaGriglia(griglia, j)) {
            termini.append(LetturaPostoMonomio(*posto));
        }
    }
    return Parole(termini);
}

QString LetturaSoluzione(const SoluzioneMonomi& soluzione) {
    QStringList termini;
    for (const PostoMonomio& posto : soluzione.posti) {
        // A place holding +0 is no term, so a solution showing just that leaves the list empty and
        // reads as 0.
        if (posto.Termine()) {
            termini.append(LetturaPostoMonomio(posto));
        }
    }
    // A solution without terms is the zero polynomial.
    return termini.isEmpty() ? QStringLiteral("0") : Parole(termini);
}

QString LetturaRisultatoMonomi(const DomandaMonomi& domanda) {
    // A degree is a number, not a term.
    if (domanda.domandaGrado) {
        // The array counts from 0: this is display place 5, and its sign is left unread.
        return domanda.soluzione.posti[0].coefficiente;
    }
    return LetturaSoluzione(domanda.soluzione);
}

QString LetturaSoluzioneMonomi(const DomandaMonomi& domanda) {
    return FraseRisultatoGiusto(LetturaRisultatoMonomi(domanda));
}

/*
 * Packs a mixed series into one 64-bit number, writes it in base 31 with a check character, and
 * reads such a code back. Writing runs from CodiceDellaSerie, which places the fields, to
 * CodiceDelNumero, which makes the digits. LeggiCodice goes the other way through a chain of tests
 * whose order matters: later ones rely on earlier ones, and the first to fail gives the reason.
 * Both directions share the bit positions below and the order of VociDellElenco.
 */
#include "scoring/CodiceSerie.h"

#include <algorithm>
#include <string>

namespace {

// A character's index is its value as a digit: '2' is 0, 'A' is 8, 'Z' is 30. Reordering the
// string would change what every written code means.
constexpr char Alfabeto[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr int Base = 31;
static_assert(sizeof(Alfabeto) - 1 == Base);

// The layout of a code of format 1.
constexpr int BitFormato = 4;
constexpr int BitDomande = 6;
constexpr int BitSeme = 24;
constexpr int PrimoBitVoci = BitFormato + BitDomande;
constexpr int PrimoBitSeme = PrimoBitVoci + VociDelFormato;
static_assert(PrimoBitSeme + BitSeme == 64);
static_assert(MassimoDomande == (1 << BitDomande) - 1);
static_assert(MassimoSeme == (1U << BitSeme) - 1);
// Twelve digits could not hold every 64-bit number; thirteen can, but they also spell numbers
// beyond 64 bits, which LeggiCodice has to catch.
constexpr int CifreDelNumero = 13;  // 31^13 > 2^64
constexpr int CaratteriDelCodice = CifreDelNumero + 1;
// Beyond this a code is nothing a format would make: the weights of the check stay
// below 31, each different.
constexpr int MassimiCaratteri = Base - 5;

// Gives -1 for a character outside the alphabet. The range test comes before the narrowing cast,
// since U+0141 cut to one byte would be 0x41 and pass for 'A'.
int ValoreDi(QChar carattere) {
    const char* trovato =
        carattere.unicode() < 0x80 && carattere.unicode() != 0
            ? std::char_traits<char>::find(Alfabeto, Base, static_cast<char>(carattere.unicode()))
            : nullptr;
    return trovato ? static_cast<int>(trovato - Alfabeto) : -1;
}

// The weighted sum of the characters before the check character, by the place of each.
int SommaPesata(const QString& caratteri) {
    int somma = 0;
    for (qsizetype i = 0; i < caratteri.size(); ++i) {
        // Weights start at 2 because weight 1 belongs to the check character. The characters must
        // already be known to be in the alphabet, or a -1 would enter the sum.
        somma = (somma + static_cast<int>(i + 2) * ValoreDi(caratteri[i])) % Base;
    }
    return somma;
}

// Blanks and dashes a teacher or a pupil writes between the groups.
bool Separatore(QChar carattere) {
    return carattere.isSpace() || carattere == QLatin1Char('-') ||
           (carattere.unicode() >= 0x2010 && carattere.unicode() <= 0x2015) ||
           carattere.unicode() == 0x2212;
}

std::optional<SerieMista> Rifiuta(QString* motivo, const QString& perche) {
    if (motivo) {
        *motivo = perche;
    }
    return std::nullopt;
}

}  // namespace

QChar CarattereDiControllo(const QString& caratteri) {
    // The outer remainder is for a sum of 0, where 31 would point past the last character. For "3"
    // the sum is 2 * 1 = 2, so the check character has value 29, 'Y', and 2 + 29 makes 31.
    return QLatin1Char(Alfabeto[(Base - SommaPesata(caratteri)) % Base]);
}

QString CodiceDelNumero(std::uint64_t numero) {
    QString cifre(CifreDelNumero, QLatin1Char(Alfabeto[0]));
    // Digits are filled from the right, the lowest last. A small number keeps leading '2's, the
    // zero digit, so the length is constant.
    for (int i = CifreDelNumero - 1; i >= 0; --i) {
        cifre[i] = QLatin1Char(Alfabeto[numero % Base]);
        numero /= Base;
    }
    const QString codice = cifre + CarattereDiControllo(cifre);
    return codice.left(CaratteriDelCodice / 2) + QLatin1Char('-') +
           codice.mid(CaratteriDelCodice / 2);
}

QString CodiceDellaSerie(const SerieMista& serie, ElencoDescrittori elenco) {
    Q_ASSERT(serie.domande >= 0 && serie.domande <= MassimoDomande);
    Q_ASSERT(serie.seme <= MassimoSeme);
    const std::vector<VoceEsercizio> tutte = VociDellElenco(elenco);
    Q_ASSERT(tutte.size() == VociDelFormato);
    std::uint64_t voci = 0;
    for (std::size_t i = 0; i < tutte.size() && i < VociDelFormato; ++i) {
        if (std::find(serie.voci.begin(), serie.voci.end(), tutte[i]) != serie.voci.end()) {
            voci |= std::uint64_t{1} << i;
        }
    }
    // The masks keep an oversized count or seed out of the neighbouring fields when the asserts
    // are compiled out. With 20 questions the lowest ten bits are 1 + 20 * 16 = 321.
    const std::uint64_t numero =
        std::uint64_t{FormatoCodice} |
        (static_cast<std::uint64_t>(serie.domande) & MassimoDomande) << BitFormato |
        voci << PrimoBitVoci | (std::uint64_t{serie.seme} & MassimoSeme) << PrimoBitSeme;
    return CodiceDelNumero(numero);
}

std::optional<SerieMista> LeggiCodice(const QString& codice, ElencoDescrittori elenco,
                                      QString* motivo) {
    QString caratteri;
    for (const QChar carattere : codice) {
        if (!Separatore(carattere)) {
            caratteri += carattere.toUpper();
        }
    }
    if (caratteri.isEmpty()) {
        return Rifiuta(motivo, QStringLiteral("Non è stato scritto nessun codice."));
    }
    for (const QChar carattere : caratteri) {
        if (ValoreDi(carattere) < 0) {
            return Rifiuta(motivo,
                           QStringLiteral("Il carattere «%1» non può stare in un codice: un codice "
                                          "ha solo le cifre da 2 a 9 e le lettere, senza I, L e O.")
                               .arg(carattere));
        }
    }
    if (caratteri.size() < 2) {
        return Rifiuta(motivo, QStringLiteral("Il codice è troppo corto: ne manca una parte."));
    }
    if (caratteri.size() > MassimiCaratteri) {
        return Rifiuta(motivo, QStringLiteral("Il codice è troppo lungo: non è un codice di "
                                              "esercizi misti."));
    }
    const QString cifre = caratteri.chopped(1);
    // As 31 is prime, one changed character always moves the remainder: "3Y" gives 2 + 29 = 31 and
    // passes, "4Y" gives 4 + 29 = 33 and fails. This precedes the format test so that a typing
    // slip is not reported as a newer format.
    if ((SommaPesata(cifre) + ValoreDi(caratteri.back())) % Base != 0) {
        return Rifiuta(motivo, QStringLiteral("Il codice non torna: forse un carattere è stato "
                                              "scritto male o saltato, o due sono stati "
                                              "scambiati. Controlla il codice e riscrivilo."));
    }
    // The format, the lowest bits of the number, whatever its length.
    int formato = 0;
    for (const QChar cifra : cifre) {
        // Carrying only the remainder by 16 gives the low four bits without building the number,
        // so a long code cannot overflow here.
        formato = (formato * Base + ValoreDi(cifra)) % (1 << BitFormato);
    }
    if (formato == 0) {
        return Rifiuta(motivo, QStringLiteral("Il codice non è di nessun formato conosciuto."));
    }
    if (formato > FormatoCodice) {
        return Rifiuta(motivo, QStringLiteral("Il codice è di un formato più recente (%1) di "
                                              "quello che questo programma sa leggere (%2): "
                                              "serve una versione più nuova di Orbeda.")
                                   .arg(formato)
                                   .arg(FormatoCodice));
    }
    // The length is tested only after the format, because a newer format may have another length
    // and must still be refused as newer.
    if (caratteri.size() != CaratteriDelCodice) {
        return Rifiuta(motivo, QStringLiteral("Il codice ha %1 caratteri: un codice ne ha %2.")
                                   .arg(caratteri.size())
                                   .arg(CaratteriDelCodice));
    }
    std::uint64_t numero = 0;
    for (const QChar cifra : cifre) {
        // Without the overflow tests a number past 64 bits would wrap round and read as some other
        // series.
        if (__builtin_mul_overflow(numero, std::uint64_t{Base}, &numero) ||
            __builtin_add_overflow(numero, static_cast<std::uint64_t>(ValoreDi(cifra)), &numero)) {
            return Rifiuta(motivo, QStringLiteral("Il codice non è quello di nessuna serie di "
                                                  "esercizi misti."));
        }
    }
    SerieMista serie;
    serie.domande = static_cast<int>((numero >> BitFormato) & MassimoDomande);
    serie.seme = static_cast<std::uint32_t>((numero >> PrimoBitSeme) & MassimoSeme);
    const std::uint64_t voci =
        (numero >> PrimoBitVoci) & ((std::uint64_t{1} << VociDelFormato) - 1);
    const std::vector<VoceEsercizio> tutte = VociDellElenco(elenco);
    // The kinds come back in list order and once each, whatever order or repeats the coded series
    // had.
    for (std::size_t i = 0; i < tutte.size() && i < VociDelFormato; ++i) {
        if (voci & (std::uint64_t{1} << i)) {
            serie.voci.push_back(tutte[i]);
        }
    }
    if (serie.voci.empty()) {
        return Rifiuta(motivo, QStringLiteral("Il codice non sceglie nessun esercizio."));
    }
    return serie;
}

std::optional<std::vector<DomandaRegistrata>> DomandeDelCodice(const QString& codice,
                                                               ElencoDescrittori elenco,
                                                               QString* motivo) {
    const std::optional<SerieMista> serie = LeggiCodice(codice, elenco, motivo);
    if (!serie) {
        return std::nullopt;
    }
    return DomandeDellaSerie(*serie, elenco);
}

#include "scoring/CodiceSerie.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <set>

#include "shell/ElencoTipi.h"

[[maybe_unused]] static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

constexpr char Alfabeto[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

std::string Nome(const VoceEsercizio& voce) {
    return std::string(DescrittoreDel(voce.tipo).chiave) + "/" + std::to_string(voce.sottotipo);
}

// What a code of format 1 names with each of its bits. A code written by one program
// is read by another: when the list of kinds changes, this table does not, and the
// format number goes up.
TEST(CodiceSerie, IlFormatoUnoDipendeDallElencoComeEra) {
    const char* attese[] = {
        "tabelline/0",
        "potenze/0",
        "potenze/1",
        "equivalenze/0",
        "equivalenze/1",
        "equivalenze/2",
        "equivalenze/3",
        "equivalenze/4",
        "criteri-divisibilita/0",
        "mcm/0",
        "mcd/0",
        "numeri-relativi/83",
        "numeri-relativi/68",
        "numeri-relativi/77",
        "numeri-relativi/81",
        "numeri-relativi/80",
        "frazioni/0",
        "insiemi-numerici/0",
        "monomi/1",
        "monomi/2",
        "monomi/3",
        "monomi/4",
        "monomi/5",
        "monomi/6",
        "monomi/7",
        "monomi/8",
        "monomi/9",
        "monomi/10",
        "monomi/11",
        "monomi/12",
    };
    const std::vector<VoceEsercizio> voci = VociDellElenco(ElencoTipi());
    ASSERT_EQ(voci.size(), std::size(attese))
        << "l'elenco dei tipi è cambiato: serve un nuovo formato del codice";
    ASSERT_EQ(FormatoCodice, 1) << "un nuovo formato ha una tabella sua";
    for (std::size_t i = 0; i < voci.size(); ++i) {
        EXPECT_EQ(Nome(voci[i]), attese[i]) << "bit " << i;
    }
}

// Codes given to a class today are read the same by any later program: each written out
// here from the layout (the format in 4 bits, the count in 6, one bit per entry, the seed
// in 24; 13 digits of base 31; then the character whose value, added to the sum of each
// digit's value times its place plus one, makes a multiple of 31).
TEST(CodiceSerie, ICodiciDelFormatoUnoRestanoQuelli) {
    using enum TipoEsercizio;
    struct Caso {
        SerieMista serie;
        const char* codice;
    };
    const Caso casi[] = {
        {{{{Tabelline, 0}}, 20, 777}, "2233BPY-QJGCRGC"},
        {{{{Monomi, 12}}, 0, 16777215}, "SF296YD-QJ9BM3S"},
        {{VociDellElenco(ElencoTipi()), 63, 0}, "22223AY-WBUX9KG"},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(CodiceDellaSerie(caso.serie, ElencoTipi()), QLatin1String(caso.codice));
        const auto letta = LeggiCodice(QLatin1String(caso.codice), ElencoTipi(), nullptr);
        ASSERT_TRUE(letta) << caso.codice;
        EXPECT_EQ(*letta, caso.serie) << caso.codice;
    }
}

// Every kind and sub-kind alone, all of them, and the limits of count and seed: the code
// is two groups of seven of the alphabet, and reads back as the series it was made of.
TEST(CodiceSerie, OgniSerieTornaDalSuoCodice) {
    const std::vector<VoceEsercizio> tutte = VociDellElenco(ElencoTipi());
    std::vector<std::vector<VoceEsercizio>> scelte;
    for (const VoceEsercizio& voce : tutte) {
        scelte.push_back({voce});
    }
    scelte.push_back(tutte);
    scelte.push_back({tutte.front(), tutte.back()});
    std::set<QString> codici;
    for (const auto& voci : scelte) {
        for (const int domande : {DomandeSenzaFine, 1, 10, 20, 30, 60, MassimoDomande}) {
            for (const std::uint32_t seme : {0U, 1U, 12345U, MassimoSeme - 1, MassimoSeme}) {
                const SerieMista serie{voci, domande, seme};
                const QString codice = CodiceDellaSerie(serie, ElencoTipi());
                SCOPED_TRACE(codice.toStdString());
                ASSERT_EQ(codice.size(), 15);
                EXPECT_EQ(codice[7], QLatin1Char('-'));
                for (const QChar c : codice.left(7) + codice.mid(8)) {
                    EXPECT_NE(std::string(Alfabeto).find(c.toLatin1()), std::string::npos);
                }
                QString motivo;
                const std::optional<SerieMista> letta = LeggiCodice(codice, ElencoTipi(), &motivo);
                ASSERT_TRUE(letta) << motivo.toStdString();
                EXPECT_EQ(*letta, serie);
                codici.insert(codice);
            }
        }
    }
    // No two series share a code.
    EXPECT_EQ(codici.size(), scelte.size() * 7 * 5);
}

// Typed as a pupil types it: small letters, blanks, any dash or none.
TEST(CodiceSerie, SiLeggeComeSiScrive) {
    const SerieMista serie{VociDellElenco(ElencoTipi()), 20, 777};
    const QString codice = CodiceDellaSerie(serie, ElencoTipi());
    const QString scritture[] = {
        codice.toLower(),
        QString(codice).remove(QLatin1Char('-')),
        QLatin1String("  ") + QString(codice).replace(QLatin1Char('-'), QLatin1String(" ")) +
            QLatin1Char('\t'),
        QString(codice).replace(QLatin1Char('-'), QString::fromUtf8("–")),
        codice.left(3) + QLatin1Char(' ') + codice.mid(3, 6) + QLatin1Char('-') + codice.mid(9),
    };
    for (const QString& scritto : scritture) {
        const auto letta = LeggiCodice(scritto, ElencoTipi(), nullptr);
        ASSERT_TRUE(letta) << scritto.toStdString();
        EXPECT_EQ(*letta, serie);
    }
    // The dashes from the hyphen to the horizontal bar, and the minus; the double bar
    // after them is no dash.
    for (const char16_t trattino : {u'\u2010', u'\u2015', u'\u2212'}) {
        const QString scritto = QString(codice).replace(QLatin1Char('-'), QChar(trattino));
        const auto letta = LeggiCodice(scritto, ElencoTipi(), nullptr);
        ASSERT_TRUE(letta) << scritto.toStdString();
        EXPECT_EQ(*letta, serie);
    }
    EXPECT_FALSE(LeggiCodice(QString(codice).replace(QLatin1Char('-'), QChar(u'\u2016')),
                             ElencoTipi(), nullptr));
}

// One character changed into any other, or any two characters swapped: the check
// character catches each of them.
TEST(CodiceSerie, IlCarattereDiControlloVedeOgniSbaglio) {
    const QString codice =
        QString(CodiceDellaSerie({VociDellElenco(ElencoTipi()), 30, 4242}, ElencoTipi()))
            .remove(QLatin1Char('-'));
    int provati = 0;
    for (qsizetype i = 0; i < codice.size(); ++i) {
        for (const char c : std::string(Alfabeto)) {
            if (codice[i] == QLatin1Char(c)) {
                continue;
            }
            QString sbagliato = codice;
            sbagliato[i] = QLatin1Char(c);
            QString motivo;
            EXPECT_FALSE(LeggiCodice(sbagliato, ElencoTipi(), &motivo)) << sbagliato.toStdString();
            EXPECT_TRUE(motivo.startsWith(QStringLiteral("Il codice non torna")));
            ++provati;
        }
        for (qsizetype j = i + 1; j < codice.size(); ++j) {
            if (codice[i] == codice[j]) {
                continue;
            }
            QString scambiato = codice;
            std::swap(scambiato[i], scambiato[j]);
            EXPECT_FALSE(LeggiCodice(scambiato, ElencoTipi(), nullptr)) << scambiato.toStdString();
            ++provati;
        }
    }
    EXPECT_GT(provati, 14 * 30);
}

// A number of 13 characters with its check character, as a code of the format carries it.
QString ConControllo(const QString& cifre) {
    return cifre + CarattereDiControllo(cifre);
}

// The codes that are refused, each with what the pupil is told.
TEST(CodiceSerie, ICodiciSbagliatiSonoRifiutatiConIlPerche) {
    const std::uint64_t tutte = (std::uint64_t{1} << VociDelFormato) - 1;
    const QString buono = CodiceDellaSerie({VociDellElenco(ElencoTipi()), 10, 99}, ElencoTipi());
    struct Caso {
        QString codice;
        const char* motivo;
    };
    const Caso casi[] = {
        {QString(), "Non è stato scritto nessun codice."},
        {QStringLiteral(" - "), "Non è stato scritto nessun codice."},
        {QString(buono).replace(0, 1, QLatin1Char('O')),
         "Il carattere «O» non può stare in un codice: un codice ha solo le cifre da 2 a 9 e le "
         "lettere, senza I, L e O."},
        {QString(buono).replace(2, 1, QLatin1Char('0')), "Il carattere «0» non può stare"},
        {QString(buono).replace(3, 1, QLatin1Char('1')), "Il carattere «1» non può stare"},
        {QString(buono).replace(4, 1, QLatin1Char('i')), "Il carattere «I» non può stare"},
        {QString(buono).replace(5, 1, QLatin1Char('l')), "Il carattere «L» non può stare"},
        {buono + QLatin1Char('?'), "Il carattere «?» non può stare"},
        {buono + QString::fromUtf8("è"), "Il carattere «È» non può stare"},
        {QStringLiteral("7"), "Il codice è troppo corto"},
        // Two characters are the shortest code: the check decides.
        {QStringLiteral("77"), "Il codice non torna"},
        {QString(30, QLatin1Char('A')), "Il codice è troppo lungo"},
        {QString(buono).remove(3, 1), "Il codice non torna"},
        {buono.left(buono.size() - 1) +
             (buono.back() == QLatin1Char('2') ? QLatin1Char('3') : QLatin1Char('2')),
         "Il codice non torna"},
        // Format 0 and format 2, each with a good check character.
        {CodiceDelNumero(tutte << 10 | 10 << 4), "Il codice non è di nessun formato conosciuto."},
        {CodiceDelNumero(tutte << 10 | 10 << 4 | 2),
         "Il codice è di un formato più recente (2) di quello che questo programma sa leggere "
         "(1): serve una versione più nuova di Orbeda."},
        // A newer format may be longer, or shorter: it is named as newer all the same.
        {ConControllo(QStringLiteral("ABCDEFGHJKMNPQRSH")),
         "Il codice è di un formato più recente (7)"},
        {ConControllo(QStringLiteral("22222222222H")),
         "Il codice è di un formato più recente (15)"},
        {ConControllo(QStringLiteral("2222222222225")),
         "Il codice è di un formato più recente (3)"},
        {ConControllo(QStringLiteral("22222222223")),
         "Il codice ha 12 caratteri: un codice ne ha 14."},
        // Beyond 64 bits, with format 1 in its lowest bits (31^13 - 14 is 1 modulo 16).
        {ConControllo(QStringLiteral("ZZZZZZZZZZZZK")),
         "Il codice non è quello di nessuna serie di esercizi misti."},
        {CodiceDelNumero(1 | 10 << 4 | std::uint64_t{99} << 40),
         "Il codice non sceglie nessun esercizio."},
    };
    for (const Caso& caso : casi) {
        QString motivo;
        EXPECT_FALSE(LeggiCodice(caso.codice, ElencoTipi(), &motivo)) << caso.codice.toStdString();
        EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(caso.motivo)))
            << caso.codice.toStdString() << ": " << motivo.toStdString();
    }
}

// The same code gives the same questions in the same order; the questions are the
// series' own.
TEST(CodiceSerie, LoStessoCodiceDaLeStesseDomande) {
    const SerieMista serie{VociDellInsieme(InsiemiPronti()[1], ElencoTipi()), 20, 31337};
    const QString codice = CodiceDellaSerie(serie, ElencoTipi());
    const auto prime = DomandeDelCodice(codice, ElencoTipi(), nullptr);
    const auto seconde = DomandeDelCodice(codice.toLower(), ElencoTipi(), nullptr);
    ASSERT_TRUE(prime && seconde);
    ASSERT_EQ(prime->size(), 20u);
    EXPECT_EQ(*prime, *seconde);
    EXPECT_EQ(*prime, DomandeDellaSerie(serie, ElencoTipi()));
    QString motivo;
    EXPECT_FALSE(DomandeDelCodice(QStringLiteral("XYZ"), ElencoTipi(), &motivo));
    EXPECT_FALSE(motivo.isEmpty());
}

}  // namespace

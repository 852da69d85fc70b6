#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <map>
#include <vector>

#include "exercises/InsiemiNumerici.h"
#include "toolkit/AmbienteProva.h"
#include "toolkit/Casuale.h"

static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

const QString S = QStringLiteral("S");
const QString No;

// The value that makes InteroCasuale(a, b) give x.
float Intero(int x, int a, int b) {
    return (static_cast<float>(x - a) + 0.5f) / static_cast<float>(b - a + 1);
}
float Tipo(int t) {
    return Intero(t, 1, 5);
}

struct CasoCopione {
    const char* nome;
    std::vector<float> valori;
    int tipo;
    int numeratore, denominatore;
    const char* testo;
    std::array<QString, 3> attesi;
    std::size_t estratti;
};

TEST(InsiemiNumerici, LaDomandaSegueIlCopione) {
    const CasoCopione casi[] = {
        {"zero naturale", {Tipo(1), Intero(0, 0, 199)}, 1, 0, 1, " 0", {S, S, S}, 2},
        {"zero intero", {Tipo(2), Intero(0, -100, 99)}, 2, 0, 1, " 0", {S, S, S}, 2},
        {"il tipo 5 si ripesca",
         {Tipo(5), Tipo(5), Tipo(1), Intero(199, 0, 199)},
         1,
         199,
         1,
         " 199",
         {S, S, S},
         4},
        {"negativo", {Tipo(2), Intero(-42, -100, 99)}, 2, -42, 1, "-42", {No, S, S}, 2},
        {"estremo negativo", {Tipo(2), Intero(-100, -100, 99)}, 2, -100, 1, "-100", {No, S, S}, 2},
        {"positivo intero", {Tipo(2), Intero(99, -100, 99)}, 2, 99, 1, " 99", {S, S, S}, 2},
        {"frazione non ridotta",
         {Tipo(3), Intero(6, -30, 29), Intero(4, 1, 30)},
         3,
         6,
         4,
         " 6\n___\n 4",
         {No, No, S},
         3},
        {"frazione negativa",
         {Tipo(4), Intero(-29, -30, 29), Intero(30, 1, 30)},
         4,
         -29,
         30,
         " 29\n_ ___\n 30",
         {No, No, S},
         3},
        // Zero, a whole quotient, a denominator 1 and a negative whole quotient are
        // all drawn again, numerator and denominator together.
        {"frazioni intere ripescate",
         {Tipo(3), Intero(0, -30, 29), Intero(7, 1, 30), Intero(6, -30, 29), Intero(3, 1, 30),
          Intero(5, -30, 29), Intero(1, 1, 30), Intero(-30, -30, 29), Intero(15, 1, 30),
          Intero(-30, -30, 29), Intero(7, 1, 30)},
         3,
         -30,
         7,
         " 30\n_ ___\n 7",
         {No, No, S},
         11},
    };
    for (const CasoCopione& caso : casi) {
        SorgenteCopione copione(caso.valori);
        SostituzioneCasuale sostituzione(copione);
        const DomandaInsiemi domanda = CreaProblemiInsiemiAppartenenza();
        EXPECT_EQ(domanda.tipo, caso.tipo) << caso.nome;
        EXPECT_EQ(domanda.numeratore, caso.numeratore) << caso.nome;
        EXPECT_EQ(domanda.denominatore, caso.denominatore) << caso.nome;
        EXPECT_EQ(domanda.testo, QString::fromUtf8(caso.testo)) << caso.nome;
        EXPECT_EQ(domanda.attesi, caso.attesi) << caso.nome;
        EXPECT_EQ(copione.Estratti(), caso.estratti) << caso.nome;
        EXPECT_EQ(copione.Rimescolamenti(), 0) << caso.nome;
    }
}

// The number read back from the text of its box: one line for a whole number, or
// numerator, bar and denominator.
struct NumeroLetto {
    int numeratore = 0;
    int denominatore = 1;
    bool letto = false;
};

NumeroLetto Leggi(const QString& testo) {
    const QStringList righe = testo.split(QLatin1Char('\n'));
    NumeroLetto numero;
    auto intero = [](const QString& riga, int& valore) {
        // The sign position: a blank before every number that is not negative.
        if (!riga.startsWith(QLatin1Char(' ')) && !riga.startsWith(QLatin1Char('-'))) {
            return false;
        }
        bool ok = false;
        valore = riga.trimmed().toInt(&ok);
        return ok && (riga[0] == QLatin1Char('-')) == (valore < 0);
    };
    if (righe.size() == 1) {
        numero.letto = intero(righe[0], numero.numeratore);
    } else if (righe.size() == 3 && (righe[1] == "___" || righe[1] == "_ ___")) {
        numero.letto = intero(righe[0], numero.numeratore) && numero.numeratore > 0 &&
                       intero(righe[2], numero.denominatore) && numero.denominatore > 0;
        if (righe[1] == "_ ___") {
            numero.numeratore = -numero.numeratore;
        }
    }
    return numero;
}

// Over many questions: the four types equally likely, 0 asked both ways, every
// fraction not whole, and every tag the truth about the number its box shows.
class InsiemiNumericiSorteggi : public ConSorgenteFissa {};

TEST_F(InsiemiNumericiSorteggi, TipiEquiprobabiliEEtichetteVere) {
    constexpr int domande = 40000;
    std::map<int, int> perTipo;
    int zeriNaturali = 0;
    int zeriInteri = 0;
    int negativi = 0;
    int minimoA = 0, massimoA = 0, massimoB = 0;
    for (int i = 0; i < domande; ++i) {
        const DomandaInsiemi d = CreaProblemiInsiemiAppartenenza();
        ++perTipo[d.tipo];
        const NumeroLetto letto = Leggi(d.testo);
        ASSERT_TRUE(letto.letto) << d.testo.toStdString();
        ASSERT_EQ(letto.numeratore, d.numeratore) << d.testo.toStdString();
        ASSERT_EQ(letto.denominatore, d.denominatore) << d.testo.toStdString();

        const bool intero = d.numeratore % d.denominatore == 0;
        const bool naturale = intero && d.numeratore >= 0;
        ASSERT_EQ(d.attesi[0] == S, naturale) << d.testo.toStdString();
        ASSERT_EQ(d.attesi[1] == S, intero) << d.testo.toStdString();
        ASSERT_EQ(d.attesi[2], S);
        for (const QString& tag : d.attesi) {
            ASSERT_TRUE(tag.isEmpty() || tag == S);
        }

        switch (d.tipo) {
            case 1:
                ASSERT_GE(d.numeratore, 0);
                ASSERT_LE(d.numeratore, 199);
                zeriNaturali += d.numeratore == 0;
                break;
            case 2:
                ASSERT_GE(d.numeratore, -100);
                ASSERT_LE(d.numeratore, 99);
                zeriInteri += d.numeratore == 0;
                negativi += d.numeratore < 0;
                break;
            default:
                ASSERT_FALSE(intero) << d.testo.toStdString();
                ASSERT_GE(d.denominatore, 2);
                minimoA = std::min(minimoA, d.numeratore);
                massimoA = std::max(massimoA, d.numeratore);
                massimoB = std::max(massimoB, d.denominatore);
                break;
        }
    }
    ASSERT_EQ(perTipo.size(), 4u);
    for (const auto& [tipo, volte] : perTipo) {
        // A quarter each: 10000 expected, a standard deviation of about 87.
        EXPECT_NEAR(volte, domande / 4, 450) << "tipo " << tipo;
    }
    EXPECT_GT(zeriNaturali, 0);
    EXPECT_GT(zeriInteri, 0);
    // Half of the whole numbers of type 2 are negative.
    EXPECT_NEAR(negativi, perTipo[2] / 2, 300);
    EXPECT_EQ(minimoA, -30);
    EXPECT_EQ(massimoA, 29);
    EXPECT_EQ(massimoB, 30);
}

TEST(InsiemiNumerici, IlTestoDelNumeroPassaPerLaLocale) {
    EXPECT_EQ(TestoConSegno(57), " 57");
    EXPECT_EQ(TestoConSegno(0), " 0");
    EXPECT_EQ(TestoConSegno(-42), "-42");
    // Never grouped, whatever the locale would do with a longer number.
    EXPECT_EQ(TestoConSegno(1234), " 1234");
}

DomandaInsiemi Domanda(int numeratore, int denominatore, std::array<QString, 3> attesi) {
    DomandaInsiemi d;
    d.numeratore = numeratore;
    d.denominatore = denominatore;
    d.attesi = std::move(attesi);
    return d;
}

TEST(InsiemiNumerici, LaVerificaContaLeSpunteSbagliateEIncorniciaIGiusti) {
    struct Caso {
        const char* nome;
        DomandaInsiemi domanda;
        std::array<bool, 3> spunte;
        bool giusta;
        int errori;
        std::array<bool, 3> cornici;
    };
    const Caso casi[] = {
        {"zero, tutti", Domanda(0, 1, {S, S, S}), {true, true, true}, true, 0, {}},
        {"zero senza N",
         Domanda(0, 1, {S, S, S}),
         {false, true, true},
         false,
         1,
         {true, true, true}},
        {"-42, Z e Q", Domanda(-42, 1, {No, S, S}), {false, true, true}, true, 0, {}},
        {"-42 anche N",
         Domanda(-42, 1, {No, S, S}),
         {true, true, true},
         false,
         1,
         {false, true, true}},
        {"6/4 solo Q", Domanda(6, 4, {No, No, S}), {false, false, true}, true, 0, {}},
        {"6/4 anche Z",
         Domanda(6, 4, {No, No, S}),
         {false, true, true},
         false,
         1,
         {false, false, true}},
        {"nessuna spunta",
         Domanda(6, 4, {No, No, S}),
         {false, false, false},
         false,
         1,
         {false, false, true}},
        {"tutto rovesciato",
         Domanda(-3, 1, {No, S, S}),
         {true, false, false},
         false,
         3,
         {false, true, true}},
    };
    for (const Caso& caso : casi) {
        const EsitoInsiemi esito = VerificaInsiemi(caso.domanda, caso.spunte);
        EXPECT_EQ(esito.esito.Giusta(), caso.giusta) << caso.nome;
        EXPECT_NE(esito.esito.tipo, Esito::Tipo::Mancante) << caso.nome;
        EXPECT_EQ(esito.errori, caso.errori) << caso.nome;
        EXPECT_EQ(esito.cornici, caso.cornici) << caso.nome;
    }
}

}  // namespace

/*
 * Checks worked solutions that rewrite an expression as a single power. A question goes through
 * PassiPotenze, which gives structured steps, and through SoluzionePotenze, which gives their
 * written and spoken text. Valore reduces an expression to prime exponents, so that both sides of
 * a step can be compared without computing huge numbers, while Foglie lists its powers for
 * comparison with the question. One test draws many questions for each level; the other two replay
 * scripted draws, which must stand in the order the generator asks for them.
 */
#include <gtest/gtest.h>

#include "toolkit/Lettura.h"

#include <map>
#include <set>

#include "PassaggiLeggibili.h"
#include "SorteggiPotenze.h"
#include "exercises/SoluzionePotenze.h"
#include "support/AmbienteProva.h"
#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// Failures print the texts, not their bytes.
static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace {

using Tipo = EspressionePotenze::Tipo;

// The value of an expression held exactly as the exponents of its prime factors: a
// power of 19 to the 110 is far beyond any integer type, its factors are not. Bases are
// never 0; a base 1 has no factor.
using Fattori = std::map<int, long long>;

// Erasing zero exponents gives each value one form, since the maps are compared with ==: 7 to the
// 0 must equal an empty map, not one that holds 7 with exponent 0.
Fattori SenzaZeri(Fattori fattori) {
    std::erase_if(fattori, [](const auto& f) { return f.second == 0; });
    return fattori;
}

// Factors the base by trial division, adding volte each time a prime divides it. With base 12 and
// volte 3, 2 divides twice and 3 once, giving {2: 6, 3: 3}. A composite p never divides, because
// its primes have already been taken out of base.
Fattori FattoriDi(int base, long long volte) {
    Fattori fattori;
    for (int p = 2; base > 1; ++p) {
        while (base % p == 0) {
            fattori[p] += volte;
            base /= p;
        }
    }
    return SenzaZeri(fattori);
}

Fattori Valore(const EspressionePotenze& e) {
    switch (e.tipo) {
        case Tipo::Potenza:
            return FattoriDi(e.potenza.base, e.potenza.esponente);
        case Tipo::Elevata: {
            // Raising multiplies the inner exponents by the outer one, held in
            // e.potenza.esponente. For (7^3)^0 the map {7: 3} becomes {7: 0}, then empty, which is
            // also the value of 7^0.
            Fattori fattori = Valore(e.termini.at(0));
            for (auto& [primo, esponente] : fattori) {
                esponente *= e.potenza.esponente;
            }
            return SenzaZeri(fattori);
        }
        case Tipo::Prodotto:
        case Tipo::Quoziente:
            break;
    }
    Fattori fattori = Valore(e.termini.at(0));
    // A quotient subtracts the exponents of its second term. For 12^3 : 4^3, {2: 6, 3: 3} less {2:
    // 6} leaves {2: 0, 3: 3}, then {3: 3}, the value of 3^3.
    const long long segno = e.tipo == Tipo::Prodotto ? 1 : -1;
    for (const auto& [primo, esponente] : Valore(e.termini.at(1))) {
        fattori[primo] += segno * esponente;
    }
    return SenzaZeri(fattori);
}

// The powers of the expression from left to right, with the exponent outside a
// parenthesis as one more power of base 0.
void Foglie(const EspressionePotenze& e, std::vector<PotenzaIntera>& foglie) {
    // Terms come before the node itself, so an outer exponent follows the power inside its
    // parenthesis: (7^3)^0 gives {7, 3} and then {0, 0}. Products and quotients add nothing of
    // their own.
    for (const EspressionePotenze& termine : e.termini) {
        Foglie(termine, foglie);
    }
    if (e.tipo == Tipo::Potenza || e.tipo == Tipo::Elevata) {
        foglie.push_back(e.tipo == Tipo::Potenza ? e.potenza
                                                 : PotenzaIntera{0, e.potenza.esponente});
    }
}

// The property named is the one its rule describes, and its arithmetic is right.
void ControllaRegola(const PassoPotenze& passo) {
    const PotenzaIntera& x = passo.primo;
    const PotenzaIntera& y = passo.secondo;
    const PotenzaIntera& r = passo.risultato;
    switch (passo.proprieta) {
        case ProprietaPotenze::ProdottoStessaBase:
            EXPECT_EQ(x.base, y.base);
            EXPECT_EQ(r, (PotenzaIntera{x.base, x.esponente + y.esponente}));
            break;
        case ProprietaPotenze::QuozienteStessaBase:
            EXPECT_EQ(x.base, y.base);
            EXPECT_GE(x.esponente, y.esponente);
            EXPECT_EQ(r, (PotenzaIntera{x.base, x.esponente - y.esponente}));
            break;
        case ProprietaPotenze::PotenzaDiPotenza:
            // Here secondo matters only for the outer exponent; its base has no part in the rule
            // and is not checked.
            EXPECT_EQ(r, (PotenzaIntera{x.base, x.esponente * y.esponente}));
            break;
        case ProprietaPotenze::ProdottoStessoEsponente:
            EXPECT_EQ(x.esponente, y.esponente);
            EXPECT_EQ(r, (PotenzaIntera{x.base * y.base, x.esponente}));
            break;
        case ProprietaPotenze::QuozienteStessoEsponente:
            EXPECT_EQ(x.esponente, y.esponente);
            // Without this check the integer division below could hide a remainder: 13 / 4 gives
            // 3, just as 12 / 4 does.
            EXPECT_EQ(x.base % y.base, 0);
            EXPECT_EQ(r, (PotenzaIntera{x.base / y.base, x.esponente}));
            break;
    }
}

class PotenzeSoluzione : public ConSorgenteFissa {};
// The parameter reaches the generator as avanzate, so one test body serves both levels.
class PotenzeSoluzionePerLivello : public ConSorgenteFissa,
                                   public ::testing::WithParamInterface<bool> {};

// Over ten thousand questions of a level: the first step starts from the powers
// the question shows, every step keeps the value of the whole expression and follows
// the rule it names, each starts where the one before ended, and the last one leaves
// the single power expected.
TEST_P(PotenzeSoluzionePerLivello, OgniPassaggioTornaSuDiecimilaDomande) {
    const bool avanzate = GetParam();
    std::set<int> schemi;
    std::set<ProprietaPotenze> proprieta;
    for (int n = 0; n < 10000; ++n) {
        const DomandaPotenze domanda = CreaProblemiProprietaPotenze(sorgente, avanzate, "x");
        schemi.insert(domanda.schema);
        const std::vector<PassoPotenze> passi = PassiPotenze(domanda);
        // One operation, one property; two operations, two.
        ASSERT_EQ(passi.size(), domanda.schema <= 5 ? 1u : 2u) << domanda.schema;

        std::vector<PotenzaIntera> mostrate;
        for (std::size_t k = 1; k <= 3; ++k) {
            if (!domanda.posti[k].base.isEmpty()) {
                mostrate.push_back(
                    {domanda.posti[k].base.toInt(), domanda.posti[k].esponente.toInt()});
            }
        }
        // The outer exponent goes in last and with base 0, the form and place Foglie gives it, or
        // the two lists would not match.
        if (!domanda.esponenteEsterno.isEmpty()) {
            mostrate.push_back({0, domanda.esponenteEsterno.toInt()});
        }
        std::vector<PotenzaIntera> foglie;
        Foglie(passi.front().prima, foglie);
        ASSERT_EQ(foglie, mostrate) << domanda.schema;

        for (std::size_t i = 0; i < passi.size(); ++i) {
            const PassoPotenze& passo = passi[i];
            // Equal values do not prove that the named rule was the one applied, so the next call
            // checks the step's own numbers as well.
            ASSERT_EQ(Valore(passo.prima), Valore(passo.dopo)) << domanda.schema;
            ControllaRegola(passo);
            proprieta.insert(passo.proprieta);
            // This link carries the equality of values from the question to the final power: prima
            // equals dopo in value within a step, and that dopo is the next prima.
            if (i > 0) {
                ASSERT_EQ(passo.prima, passi[i - 1].dopo);
            }
        }
        const EspressionePotenze& fine = passi.back().dopo;
        // A last expression such as 2^7 : 2^3 would have the right value but still be unfinished,
        // so its kind is checked before its numbers.
        ASSERT_EQ(fine.tipo, Tipo::Potenza);
        ASSERT_EQ(QString::number(fine.potenza.base), domanda.baseAttesa);
        ASSERT_EQ(QString::number(fine.potenza.esponente), domanda.esponenteAttesa);

        const Soluzione soluzione = SoluzionePotenze(domanda);
        ASSERT_EQ(soluzione.passaggi.size(), passi.size());
        EXPECT_TRUE(soluzione.passaggi.back().testo.endsWith(" = " + domanda.baseAttesa + "<sup>" +
                                                             domanda.esponenteAttesa + "</sup>"));
        // The spoken form goes on after the result with its reason, so the result is looked for
        // inside it and not at its end.
        EXPECT_TRUE(soluzione.passaggi.back().lettura.contains(
            " uguale " + LetturaPotenza(domanda.baseAttesa, domanda.esponenteAttesa) +
            ", perché "));
        ControllaLetture(soluzione);
    }
    // Over the 10000 draws each pattern of the level has to turn up, and both levels have to use
    // all five properties.
    EXPECT_EQ(schemi.size(), avanzate ? 10u : 5u);
    EXPECT_EQ(proprieta.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Base, PotenzeSoluzionePerLivello, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Avanzate, PotenzeSoluzionePerLivello, ::testing::Values(true));

TEST_F(PotenzeSoluzione, OgniProprietaComeSullaLavagna) {
    const QString prodotto = QString::fromUtf8(
        "<b>Prodotto di potenze con la stessa base</b>: si lascia la base e si sommano gli "
        "esponenti.<br>");
    const QString quoziente = QString::fromUtf8(
        "<b>Quoziente di potenze con la stessa base</b>: si lascia la base e si sottraggono gli "
        "esponenti.<br>");
    struct Caso {
        bool avanzate;
        // The scripted draws in the order the generator takes them; moving one changes the meaning
        // of those after it.
        std::vector<float> valori;
        const char* titolo;
        std::vector<QString> testi;
    };
    // In the first case Comune gives a = 3, m = 2 and n = 3, hence 3^2 · 3^3 and the exponent 2 +
    // 3 = 5; the drawn b and p do not show. Patterns 4 and 5 of the basic level need two more
    // draws, for the bases. The advanced cases need a second Comune after Avanzato, and the
    // numbers in their titles come from that one.
    const Caso casi[] = {
        {false,
         Valori({Comune(3, 4, 2, 3, 5), Base(1)}),
         "Scrivi come una sola potenza: 3<sup>2</sup> · 3<sup>3</sup>",
         {prodotto + "3<sup>2</sup> · 3<sup>3</sup> = 3<sup>2 + 3</sup> = 3<sup>5</sup>"}},
        // An exponent 0 outside stays a power: the panel asks for base and exponent.
        {false,
         Valori({Comune(7, 2, 3, 0, 5), Base(3)}),
         "Scrivi come una sola potenza: (7<sup>3</sup>)<sup>0</sup>",
         {"<b>Potenza di una potenza</b>: si lascia la base e si moltiplicano gli "
          "esponenti.<br>(7<sup>3</sup>)<sup>0</sup> = 7<sup>3 · 0</sup> = 7<sup>0</sup>"}},
        {false,
         Valori({Comune(7, 8, 3, 4, 5), Base(4), {{1, 9}, {4, 9}}}),
         "Scrivi come una sola potenza: 2<sup>3</sup> · 5<sup>3</sup>",
         {"<b>Prodotto di potenze con lo stesso esponente</b>: si moltiplicano le basi e si "
          "lascia l'esponente.<br>2<sup>3</sup> · 5<sup>3</sup> = (2 · 5)<sup>3</sup> = "
          "10<sup>3</sup>"}},
        {false,
         Valori({Comune(7, 8, 3, 4, 5), Base(5), {{2, 5}, {3, 9}}}),
         "Scrivi come una sola potenza: 12<sup>3</sup> : 4<sup>3</sup>",
         {"<b>Quoziente di potenze con lo stesso esponente</b>: si dividono le basi e si "
          "lascia l'esponente.<br>12<sup>3</sup> : 4<sup>3</sup> = (12 : 4)<sup>3</sup> = "
          "3<sup>3</sup>"}},
        // The parentheses first, then what is outside them.
        {true,
         Valori({Comune(3, 4, 2, 3, 5), Avanzato(6), Comune(2, 5, 5, 2, 3)}),
         "Scrivi come una sola potenza: (2<sup>5</sup> · 2<sup>2</sup>) : 2<sup>3</sup>",
         {prodotto + "(2<sup>5</sup> · 2<sup>2</sup>) : 2<sup>3</sup> = 2<sup>5 + 2</sup> : "
                     "2<sup>3</sup> = 2<sup>7</sup> : 2<sup>3</sup>",
          quoziente + "2<sup>7</sup> : 2<sup>3</sup> = 2<sup>7 − 3</sup> = 2<sup>4</sup>"}},
        {true,
         Valori({Comune(3, 4, 2, 3, 5), Avanzato(7), Comune(4, 5, 9, 3, 2)}),
         "Scrivi come una sola potenza: 4<sup>9</sup> : (4<sup>3</sup> · 4<sup>2</sup>)",
         {prodotto + "4<sup>9</sup> : (4<sup>3</sup> · 4<sup>2</sup>) = 4<sup>9</sup> : "
                     "4<sup>3 + 2</sup> = 4<sup>9</sup> : 4<sup>5</sup>",
          quoziente + "4<sup>9</sup> : 4<sup>5</sup> = 4<sup>9 − 5</sup> = 4<sup>4</sup>"}},
        {true,
         Valori({Comune(3, 4, 2, 3, 5), Avanzato(8), Comune(2, 3, 5, 2, 4)}),
         "Scrivi come una sola potenza: 2<sup>5</sup> · (6<sup>2</sup> : 3<sup>2</sup>)",
         {"<b>Quoziente di potenze con lo stesso esponente</b>: si dividono le basi e si "
          "lascia l'esponente.<br>2<sup>5</sup> · (6<sup>2</sup> : 3<sup>2</sup>) = "
          "2<sup>5</sup> · (6 : 3)<sup>2</sup> = 2<sup>5</sup> · 2<sup>2</sup>",
          prodotto + "2<sup>5</sup> · 2<sup>2</sup> = 2<sup>5 + 2</sup> = 2<sup>7</sup>"}},
        // Without parentheses, from left to right.
        {true,
         Valori({Comune(3, 4, 2, 3, 5), Avanzato(10), Comune(5, 2, 9, 2, 3)}),
         "Scrivi come una sola potenza: 5<sup>9</sup> : 5<sup>2</sup> : 5<sup>3</sup>",
         {quoziente + "5<sup>9</sup> : 5<sup>2</sup> : 5<sup>3</sup> = 5<sup>9 − 2</sup> : "
                      "5<sup>3</sup> = 5<sup>7</sup> : 5<sup>3</sup>",
          quoziente + "5<sup>7</sup> : 5<sup>3</sup> = 5<sup>7 − 3</sup> = 5<sup>4</sup>"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.titolo);
        SorgenteCopione copione(caso.valori);
        const DomandaPotenze domanda = CreaProblemiProprietaPotenze(copione, caso.avanzate, "x");
        // Draws left over would mean that the generator took another path than the one scripted,
        // and the texts below would belong to a different question.
        ASSERT_TRUE(copione.Esaurito());
        const Soluzione soluzione = SoluzionePotenze(domanda);
        EXPECT_EQ(soluzione.titolo, QString::fromUtf8(caso.titolo));
        EXPECT_EQ(Testi(soluzione), caso.testi);
    }
}

TEST_F(PotenzeSoluzione, LaLetturaDiceLaRegolaEIlConto) {
    // The second Comune has a = 2, b = 3, m = 5 and n = 2. The question is 2^5 · (6^2 : 3^2),
    // where 6 is 2 · 3, so the quotient leaves base 2 and the two powers can then be joined.
    SorgenteCopione copione(Valori({Comune(3, 4, 2, 3, 5), Avanzato(8), Comune(2, 3, 5, 2, 4)}));
    const Soluzione avanzata = SoluzionePotenze(CreaProblemiProprietaPotenze(copione, true, "x"));
    EXPECT_EQ(avanzata.letturaTitolo,
              "Scrivi come una sola potenza: 2 alla quinta per, tra parentesi, 6 "
              "al quadrato diviso 3 al quadrato");
    // The middle member of the written equality is not read as such but becomes the reason after
    // perché: (6 : 3)^2 turns into 6 diviso 3 uguale 2.
    EXPECT_EQ(Letture(avanzata),
              (std::vector<QString>{
                  "Quoziente di potenze con lo stesso esponente: si dividono le basi e si lascia "
                  "l'esponente. 2 alla quinta per, tra parentesi, 6 al quadrato diviso 3 "
                  "al quadrato uguale 2 alla quinta per 2 al quadrato, perché 6 diviso 3 "
                  "uguale 2",
                  "Prodotto di potenze con la stessa base: si lascia la base e si sommano gli "
                  "esponenti. 2 alla quinta per 2 al quadrato uguale 2 alla settima, "
                  "perché 5 più 2 uguale 7"}));

    // The same draws as in the table above give (7^3)^0, here to check how an outer exponent and a
    // zero are read.
    SorgenteCopione altro(Valori({Comune(7, 2, 3, 0, 5), Base(3)}));
    EXPECT_EQ(Letture(SoluzionePotenze(CreaProblemiProprietaPotenze(altro, false, "x"))),
              (std::vector<QString>{
                  "Potenza di una potenza: si lascia la base e si moltiplicano gli esponenti. 7 "
                  "al cubo, tutto elevato alla 0 uguale 7 elevato alla 0, perché 3 per 0 "
                  "uguale 0"}));
}

}  // namespace

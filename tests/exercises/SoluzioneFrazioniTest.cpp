/*
 * Checks the worked solutions of signed-fraction questions in two ways. One test draws ten
 * thousand questions and hands each solution, step by step and in order, to a checker that repeats
 * the arithmetic, remembers which fractions have already appeared and carries the current sign and
 * the unfinished sum from one step to the next. The other plays six scripted draws, compares
 * title, written steps and spoken steps with fixed texts, then tries the right and the wrong sign
 * as the pupil's answer. Both set the global ContaTipoFrazione before drawing, because it holds
 * the cycle of operand kinds and would otherwise carry over from earlier questions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "ControlliSoluzione.h"
#include "exercises/EserciziFrazioni.h"
#include "exercises/SoluzioneFrazioni.h"
#include "support/AmbienteProva.h"
#include "toolkit/Casuale.h"
#include "toolkit/Frazioni.h"
#include "toolkit/Lettura.h"

namespace {

using Op = OperazioneFrazioni;
using FrazioniSoluzione = ConSorgenteFissa;

// Equal values, compared across in 64 bits.
bool Vale(const Frazione& a, const Frazione& b) {
    // Casting one factor on each side widens the whole product, so 32-bit terms cannot overflow.
    // 15/5 and 3/1 agree because 15 · 1 = 3 · 5.
    return static_cast<std::int64_t>(a.Numeratore) * b.Denominatore ==
           static_cast<std::int64_t>(b.Numeratore) * a.Denominatore;
}

// Works on its own copy, so the caller's fraction keeps its sign. The denominator is left as it
// is, since the sign is carried by the numerator.
Frazione Modulo(Frazione f) {
    f.Numeratore = std::abs(f.Numeratore);
    return f;
}

// std::gcd ignores the sign, so −3/2 passes like 3/2. As gcd(0, d) is d, zero passes only when
// written 0/1.
bool InMinimiTermini(const Frazione& f) {
    return f.Denominatore > 0 && std::gcd(f.Numeratore, f.Denominatore) == 1;
}

// Plain repeated multiplication in 64 bits, with no overflow check, so it suits small bases and
// exponents. An exponent of 0 leaves the starting 1.
std::int64_t Elevato(std::int64_t base, std::int64_t esponente) {
    std::int64_t potenza = 1;
    for (std::int64_t i = 0; i < esponente; ++i) {
        potenza *= base;
    }
    return potenza;
}

// The question keeps magnitudes and signs in parallel arrays. This joins slot k of both: operand
// 2/3 with sign −1 becomes −2/3. The slots used in this test run from 1 to 3.
Frazione Firmato(const DomandaFrazioni& d, std::size_t k) {
    Frazione f = d.operandi[k];
    if (d.segni[k] < 0) {
        f.Numeratore = -f.Numeratore;
    }
    return f;
}

// The value of the question worked out with the toolkit's checked fractions, apart from
// the steps: a failed operation (an overflow) fails the test.
Frazione ValoreDellaDomanda(const DomandaFrazioni& d) {
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this lambda
    // has to return a fraction. After a failure the evaluation goes on with a default Frazione.
    const auto somma = [](const Frazione& a, const Frazione& b) {
        const std::optional<Frazione> r = SommaFrazioni(a, b);
        EXPECT_TRUE(r.has_value());
        return r.value_or(Frazione{});
    };
    // Starts from 1/1, so an exponent of 0 gives 1 whatever the base. The sign needs no rule here:
    // multiplying −2/3 three times gives −8/27 by itself.
    const auto potenza = [](const Frazione& base, int esponente) {
        Frazione r{1, 1};
        for (int i = 0; i < esponente; ++i) {
            r = ProdottoFrazioni(r, base).value_or(Frazione{});
        }
        return r;
    };
    const Frazione f1 = Firmato(d, 1);
    const Frazione f2 = Firmato(d, 2);
    const Frazione f3 = Firmato(d, 3);
    // A lone base sits in slot 3 and two-operand questions use slots 2 and 3. Slot 1 counts only
    // in types 4 and 5, the ones with three terms.
    switch (d.tipo) {
        case 1:
            return potenza(f3, d.esponente);
        case 2:
            return somma(f2, f3);
        case 3:
            return potenza(somma(f2, f3), d.esponente);
        case 4:
            return somma(somma(f1, f2), f3);
        case 5: {
            // The bracket is summed first, then negated, so that the subtraction becomes one more
            // sum. For +1/3 − (−5/4 + 15/5) the bracket is 7/4, and 1/3 + (−7/4) = −17/12.
            Frazione interna = somma(f2, f3);
            interna.Numeratore = -interna.Numeratore;
            return somma(f1, interna);
        }
        case 6:
            return ProdottoFrazioni(f2, f3).value_or(Frazione{});
        default:
            // The division, type 7 in the scripted questions, lands here. The operands already
            // carry their signs, so the quotient comes out signed.
            return QuozienteFrazioni(f2, f3).value_or(Frazione{});
    }
}

// Follows the steps of one worked solution: each is checked on its own values, starts
// from fractions that are the question's or that an earlier step gave, and the
// numerators are added in the order the sum wrote them.
class Verifica {
  public:
    // Seeds the known fractions with the question's own operands. A slot with denominator 0 is
    // skipped, so that an operand the question does not have never counts as known.
    explicit Verifica(const DomandaFrazioni& d) : domanda_(d) {
        for (std::size_t k = 1; k <= 3; ++k) {
            if (d.operandi[k].Denominatore != 0) {
                Conosci(Firmato(d, k));
            }
        }
    }

    // Steps must arrive in the order of the solution, since several cases read what an earlier one
    // left in the fields. The method returns void because the ASSERT macros need that. They leave
    // only this method, so the caller has to look for failures itself.
    void Passo(const PassoFrazioni& p) {
        // SommaRelativi is exempt from both checks. It is the step that carries an unfinished sum
        // forward, and its inputs are bare numerators over 1, such as +4/1 and −21/1, which no
        // earlier step need have given as fractions.
        if (p.operazione != Op::SommaRelativi) {
            // Holds before the first sum too, when both sides are 0. After a sum of n numerators
            // it holds again only once n − 1 SommaRelativi steps have used them up.
            EXPECT_EQ(prossimoNumeratore_, numeratori_.size()) << "somma lasciata a metà";
            for (const Frazione& f : p.prima) {
                EXPECT_TRUE(Noto(f)) << f.Numeratore << "/" << f.Denominatore;
            }
        }
        const auto& a = p.prima;
        const auto& b = p.dopo;
        // Each case asserts the sizes of both lists before indexing them. If such an assertion
        // fails, the step's results are not added to the known fractions, so later steps that use
        // them are reported too.
        switch (p.operazione) {
            case Op::Semplificazione:
                ASSERT_EQ(a.size(), 1u);
                ASSERT_EQ(b.size(), 1u);
                // A step that divides by 1 would say nothing, so it is not accepted. Multiplying
                // back shows that the division was exact: 15/5 by 5 gives 3/1, and 3 · 5 = 15, 1 ·
                // 5 = 5.
                EXPECT_GT(p.numero, 1);
                EXPECT_EQ(a[0].Numeratore, b[0].Numeratore * p.numero);
                EXPECT_EQ(a[0].Denominatore, b[0].Denominatore * p.numero);
                EXPECT_TRUE(InMinimiTermini(b[0]));
                break;
            case Op::Reciproco:
                ASSERT_EQ(a.size(), 2u);
                ASSERT_EQ(b.size(), 2u);
                // Only the divisor is turned over, the dividend must pass through unchanged. With
                // (+7/2) : (+3/1) the results are 7/2 and 1/3.
                EXPECT_EQ(b[0], a[0]);
                // For a negative divisor the sign has to move to the numerator, so −3/1 must give
                // −1/3 and not 1/(−3). The product test below would accept both.
                EXPECT_GT(b[1].Denominatore, 0);
                EXPECT_TRUE(
                    Vale({a[1].Numeratore * b[1].Numeratore, a[1].Denominatore * b[1].Denominatore},
                         {1, 1}));
                break;
            case Op::SegnoProdotto:
                ASSERT_EQ(a.size(), 2u);
                // Kept in segno_ for the ProdottoTermini step, which multiplies magnitudes and
                // applies the sign at the end. −2/3 and +9/4 differ in sign, so it becomes −1.
                segno_ = (a[0].Numeratore < 0) == (a[1].Numeratore < 0) ? 1 : -1;
                EXPECT_EQ(p.segno, segno_);
                EXPECT_EQ(p.regola, segno_ > 0 ? RegolaSegni::Concordi : RegolaSegni::Discordi);
                break;
            case Op::SegnoPotenza:
                ASSERT_EQ(a.size(), 1u);
                // Only a negative base with an odd exponent gives a negative power: −2/3 to the
                // third gives −1, to the second it would give 1. PotenzaTermini reads the value
                // later.
                segno_ = a[0].Numeratore < 0 && p.numero % 2 == 1 ? -1 : 1;
                EXPECT_EQ(p.segno, segno_);
                // For a positive base the parity of the exponent is not mentioned, so that rule is
                // chosen before looking at the sign of the power.
                EXPECT_EQ(p.regola, a[0].Numeratore > 0 ? RegolaSegni::BasePositiva
                                    : segno_ > 0        ? RegolaSegni::EsponentePari
                                                        : RegolaSegni::EsponenteDispari);
                break;
            case Op::DenominatoreComune: {
                // 1 is the neutral start for the least common multiple. Denominators 3 and 4 give
                // 12, and 2, 2, 1 give 2. A whole number takes part with denominator 1.
                std::int64_t mcm = 1;
                for (const Frazione& f : a) {
                    mcm = std::lcm(mcm, static_cast<std::int64_t>(f.Denominatore));
                }
                EXPECT_EQ(p.numero, mcm);
                break;
            }
            case Op::Equivalenti:
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t i = 0; i < a.size(); ++i) {
                    // Both conditions are needed: the value must not change and the new
                    // denominator must be the common one. +1/3 over 12 has to be +4/12, as 1 · 12
                    // = 4 · 3.
                    EXPECT_TRUE(Vale(a[i], b[i]));
                    EXPECT_EQ(b[i].Denominatore, p.numero);
                }
                break;
            // Opens a sum: records the numerators in the order written and sets up the state that
            // the following SommaRelativi steps consume. The total is checked here at once, the
            // way to it in those steps.
            case Op::SommaNumeratori: {
                ASSERT_EQ(b.size(), 1u);
                ASSERT_GE(a.size(), 2u);
                std::int64_t somma = 0;
                // Clearing is possible because the check at the top has already confirmed that the
                // previous sum was used up. A type 5 question has two sums, the bracket and the
                // rest.
                numeratori_.clear();
                for (const Frazione& f : a) {
                    EXPECT_EQ(f.Denominatore, p.numero);
                    somma += f.Numeratore;
                    numeratori_.push_back(f.Numeratore);
                }
                // The total stays unreduced over the common denominator: +1, +3, −4 over 2 give
                // 0/2, and any reduction is a step of its own. The extra parentheses keep the
                // comma in the braces from splitting the macro's arguments.
                EXPECT_EQ(b[0], (Frazione{static_cast<std::int32_t>(somma),
                                          static_cast<std::int32_t>(p.numero)}));
                // The first numerator is the starting partial sum, so the next one to add is at
                // index 1.
                parziale_ = numeratori_[0];
                prossimoNumeratore_ = 1;
                break;
            }
            case Op::SommaRelativi:
                ASSERT_EQ(a.size(), 2u);
                ASSERT_EQ(b.size(), 1u);
                // Catches a SommaRelativi step that comes without an open sum, or one more than
                // the numerators require, and guards the index used below.
                ASSERT_LT(prossimoNumeratore_, numeratori_.size());
                // The left addend must be the running partial sum and the right one the next
                // numerator in line. With +1, +3, −4 the steps are 1 + 3 = 4, then 4 − 4 = 0.
                EXPECT_EQ(a[0], (Frazione{static_cast<std::int32_t>(parziale_), 1}));
                EXPECT_EQ(
                    a[1],
                    (Frazione{static_cast<std::int32_t>(numeratori_[prossimoNumeratore_]), 1}));
                EXPECT_EQ(b[0], (Frazione{a[0].Numeratore + a[1].Numeratore, 1}));
                // A partial sum of 0 counts as not negative in this comparison, so 0 and a
                // positive addend are expected under Concordi.
                EXPECT_EQ(p.regola, (a[0].Numeratore < 0) == (a[1].Numeratore < 0)
                                        ? RegolaSegni::Concordi
                                        : RegolaSegni::Discordi);
                // Moves the running sum on only after the checks above have used the old value.
                parziale_ = b[0].Numeratore;
                ++prossimoNumeratore_;
                break;
            case Op::Opposto:
                ASSERT_EQ(a.size(), 1u);
                ASSERT_EQ(b.size(), 1u);
                // Used when a bracket after a minus sign is opened: +7/4 becomes −7/4, with the
                // denominator unchanged.
                EXPECT_EQ(b[0], (Frazione{-a[0].Numeratore, a[0].Denominatore}));
                break;
            case Op::Croce: {
                ASSERT_EQ(a.size(), 2u);
                ASSERT_EQ(b.size(), 2u);
                // The numerator of each factor and the denominator of the other lose the
                // same factor, and share none afterwards.
                const std::int32_t g1 = a[0].Numeratore / b[0].Numeratore;
                const std::int32_t g2 = a[1].Numeratore / b[1].Numeratore;
                // The factors come from integer division, which truncates, so multiplying back
                // proves that they are exact. For 2/3 · 9/4 = 1/1 · 3/2 they are g1 = 2 and g2 =
                // 3: 2 leaves the 2 and the 4, 3 leaves the 9 and the 3.
                EXPECT_EQ(b[0].Numeratore * g1, a[0].Numeratore);
                EXPECT_EQ(b[1].Denominatore * g1, a[1].Denominatore);
                EXPECT_EQ(b[1].Numeratore * g2, a[1].Numeratore);
                EXPECT_EQ(b[0].Denominatore * g2, a[0].Denominatore);
                // One of the two factors may be 1, but not both, or the step would have cancelled
                // nothing.
                EXPECT_GT(g1 * g2, 1);
                EXPECT_EQ(std::gcd(b[0].Numeratore, b[1].Denominatore), 1);
                EXPECT_EQ(std::gcd(b[1].Numeratore, b[0].Denominatore), 1);
                break;
            }
            case Op::ProdottoTermini:
                ASSERT_EQ(a.size(), 2u);
                ASSERT_EQ(b.size(), 2u);
                // The factors are magnitudes by now, the sign having been settled by the
                // SegnoProdotto step before.
                EXPECT_GT(a[0].Numeratore, 0);
                EXPECT_GT(a[1].Numeratore, 0);
                EXPECT_EQ(b[0], (Frazione{a[0].Numeratore * a[1].Numeratore,
                                          a[0].Denominatore * a[1].Denominatore}));
                EXPECT_EQ(p.segno, segno_);
                // The first result is the product of the magnitudes and the second the same with
                // the sign: 1/1 · 3/2 gives 3/2, then −3/2 when segno_ is −1.
                EXPECT_EQ(b[1], (Frazione{segno_ * b[0].Numeratore, b[0].Denominatore}));
                break;
            case Op::PotenzaTermini: {
                ASSERT_EQ(a.size(), 1u);
                ASSERT_EQ(b.size(), 2u);
                // With exponent 0 the power is positive whatever the base, so segno_ is not
                // consulted and no sign step needs to come first.
                const int segno = p.numero == 0 ? 1 : segno_;
                // The base may still carry its sign here, so its magnitude is raised: −2/3 to the
                // third gives 8 and 27, and the second result must then be −8/27.
                EXPECT_EQ(b[0].Numeratore, Elevato(std::abs(a[0].Numeratore), p.numero));
                EXPECT_EQ(b[0].Denominatore, Elevato(a[0].Denominatore, p.numero));
                EXPECT_EQ(p.segno, segno);
                EXPECT_EQ(b[1], (Frazione{segno * b[0].Numeratore, b[0].Denominatore}));
                break;
            }
            case Op::Riduzione:
                ASSERT_EQ(a.size(), 1u);
                ASSERT_EQ(b.size(), 1u);
                // std::gcd is not negative, so the sign stays in the numerator. With a divisor of
                // 1 the fraction must come out unchanged, and 0/2 has divisor 2 and becomes 0/1.
                EXPECT_EQ(p.numero, std::gcd(a[0].Numeratore, a[0].Denominatore));
                EXPECT_EQ(b[0],
                          (Frazione{a[0].Numeratore / static_cast<std::int32_t>(p.numero),
                                    a[0].Denominatore / static_cast<std::int32_t>(p.numero)}));
                break;
            case Op::Risultato:
                ASSERT_EQ(b.size(), 1u);
                // Compared with two sources: the answer stored by the generator and the value
                // worked out again from the operands, so an error shared by the generator and the
                // steps still shows.
                EXPECT_EQ(b[0], domanda_.risultato);
                EXPECT_EQ(b[0], ValoreDellaDomanda(domanda_));
                break;
        }
        // Learned only after the step has been checked, so that a step cannot justify its inputs
        // with its own results.
        for (const Frazione& f : b) {
            Conosci(f);
        }
    }

  private:
    // The sign is dropped here just as Noto drops it from the fraction it looks for. An operand
    // −2/3 is stored as 2/3, so a later step may take up either form.
    void Conosci(const Frazione& f) { noti_.push_back(Modulo(f)); }
    // Known by its magnitude: the products and powers work on magnitudes.
    bool Noto(const Frazione& f) const {
        for (const Frazione& n : noti_) {
            if (n == Modulo(f)) {
                return true;
            }
        }
        return false;
    }

    // A reference, so the question must outlive the checker. In the test both live within the same
    // turn of the loop.
    const DomandaFrazioni& domanda_;
    std::vector<Frazione> noti_;
    std::vector<std::int64_t> numeratori_;
    // Index of the next numerator to be added. Equal to the size of numeratori_ when no sum is
    // open.
    std::size_t prossimoNumeratore_ = 0;
    std::int64_t parziale_ = 0;
    // Sign found by the latest sign step, 1 or −1, and 0 until there has been one.
    int segno_ = 0;
};

// The draws of one question in the order the generator asks for them: the type, the
// operands (a fraction n/d as drawn, an apparent k·d/d), the signs, an exponent.
struct Estratto {
    // The enumerators are unscoped, so inside this struct Frazione means the kind of draw and not
    // the fraction type.
    enum Genere { Tipo, Frazione, Apparente, Segno, Esponente } genere;
    // The type, the sign, the exponent, the numerator n or the multiplier k, according to the
    // kind. b is the denominator and is used only by the two kinds of fraction.
    int a = 0;
    int b = 0;
};

// Turns the readable list into the flat run of floats for the scripted source. One entry can yield
// several: a fraction two, an apparent fraction three, the other kinds one. The ranges given to
// Valore have to match those of the generator's draws, or a different question comes out.
std::vector<float> Copione(std::initializer_list<Estratto> estratti) {
    std::vector<float> valori;
    for (const Estratto& e : estratti) {
        switch (e.genere) {
            case Estratto::Tipo:
                valori.push_back(Valore(e.a, 9));
                break;
            case Estratto::Frazione:
                valori.insert(valori.end(), {Valore(e.a, 1, 16), Valore(e.b, 2, 16)});
                break;
            case Estratto::Apparente:
                // The numerator drawn first is not used.
                valori.insert(valori.end(),
                              {Valore(1, 1, 16), Valore(e.b, 2, 16), Valore(e.a, 2, 4)});
                break;
            case Estratto::Segno:
                // Of the three possible values, 2 stands for plus and 0 for minus.
                valori.push_back(Valore(e.a > 0 ? 2 : 0, 3));
                break;
            case Estratto::Esponente:
                valori.push_back(Valore(e.a, 4));
                break;
        }
    }
    return valori;
}

}  // namespace

// Over many drawn questions of every type: each step holds, the steps follow one from
// the other, and the last one ends with the answer the boxes expect.
TEST_F(FrazioniSoluzione, OgniPassaggioTornaSuQuestioniEstratte) {
    // The counter is global and outlives a test, so it is reset to make the run independent of
    // what was drawn before.
    ContaTipoFrazione = 0;
    std::map<int, int> tipi;
    std::set<Op> operazioni;
    int zeri = 0;
    for (int i = 0; i < 10000; ++i) {
        const DomandaFrazioni d = CreaProblemiFrazioni(sorgente, QStringLiteral("x"));
        const PassiFrazioni p = SvolgimentoFrazioni(d);
        ++tipi[d.tipo];
        ControllaLetture(p.soluzione);
        // The two lists run in parallel, one checked step for each text shown. Both this and the
        // next check are fatal, since the rest relies on them.
        ASSERT_EQ(p.passi.size(), p.soluzione.passaggi.size());
        ASSERT_EQ(p.passi.back().operazione, Op::Risultato);
        // A new checker for each question, so that no known fraction, sign or open sum passes from
        // one to the next.
        Verifica verifica(d);
        for (const PassoFrazioni& passo : p.passi) {
            SCOPED_TRACE(static_cast<int>(passo.operazione));
            verifica.Passo(passo);
            operazioni.insert(passo.operazione);
        }
        // The assertions inside Passo do not stop this loop, so failures are looked for here. The
        // texts of the question's steps are added to the report and the test ends, instead of
        // repeating the same fault over thousands of questions.
        if (::testing::Test::HasFailure()) {
            for (const Passaggio& passaggio : p.soluzione.passaggi) {
                ADD_FAILURE() << passaggio.testo;
            }
            return;
        }
        // The expected sign is stored as an ASCII hyphen, while the text shown uses the true minus
        // sign U+2212.
        const QString segno =
            d.segnoAtteso == QLatin1String("-") ? QStringLiteral("\u2212") : QStringLiteral("+");
        const Passaggio& ultimo = p.soluzione.passaggi.back();
        // Only the end is compared, because the start repeats the question. For an answer of −3/2
        // the text must end with " = −3/2.".
        EXPECT_TRUE(ultimo.testo.endsWith(QStringLiteral(" = ") + segno + d.numeratoreAtteso +
                                          QLatin1Char('/') + d.denominatoreAtteso +
                                          QLatin1Char('.')))
            << ultimo.testo;
        // The spoken form is built from the same expected sign, numerator and denominator, so the
        // two versions of the last step cannot give different answers.
        EXPECT_TRUE(
            ultimo.lettura.endsWith(Parole({QStringLiteral("uguale"), LetturaSegno(d.segnoAtteso),
                                            LetturaFrazione(d.numeratoreAtteso.toLongLong(),
                                                            d.denominatoreAtteso.toLongLong())}) +
                                    QLatin1Char('.')))
            << ultimo.lettura;
        zeri += d.numeratoreAtteso == QLatin1String("0");
    }
    // Guards the test itself: every type and each of the 14 operations handled by Verifica must
    // have turned up, otherwise some checks would pass without having run.
    EXPECT_EQ(tipi.size(), 7u);
    EXPECT_EQ(operazioni.size(), 14u);
    // Zero results have their own wording and are written +0/1, so at least one must have been
    // drawn.
    EXPECT_GT(zeri, 0);
}

// Plays fixed draws through the generator and compares the complete wording. A change to the order
// of the draws or to a single character of the texts shows up here.
TEST_F(FrazioniSoluzione, SeiQuestioniLetteDaUnInsegnante) {
    constexpr auto T = Estratto::Tipo;
    constexpr auto F = Estratto::Frazione;
    constexpr auto A = Estratto::Apparente;
    constexpr auto S = Estratto::Segno;
    constexpr auto E = Estratto::Esponente;
    struct Caso {
        std::int32_t contaTipo;  // the cycle of operand kinds before the question
        // The entries must stand in the order the generator draws them, which varies with the
        // type: in the table the exponent comes before the sign for type 1, but after the signs
        // for type 3.
        std::vector<float> copione;
        QString titolo;
        // Each pair holds the text shown and then its spoken reading.
        std::vector<std::pair<QString, QString>> passi;
    };
    // The second case shows the longest path. Its draws give 1/3, 5/4 and 3 · 5/5 = 15/5 with
    // signs +, −, +. 15/5 becomes 3, the bracket is (−5 + 12)/4 = 7/4, its opposite is −7/4, and
    // (4 − 21)/12 = −17/12. Two-operand cases list only the operands they use.
    const Caso casi[] = {
        // Signs by the rule, then the factors cancelled crosswise.
        {2,
         Copione({{T, 6}, {F, 2, 3}, {F, 9, 4}, {S, -1}, {S, 1}}),
         QStringLiteral("Calcola (−2/3) · (+9/4)"),
         {{QStringLiteral("I fattori −2/3 e +9/4 hanno segni discordi: il prodotto è negativo."),
           QStringLiteral("I fattori meno 2 terzi e più 9 quarti hanno segni discordi: il prodotto "
                          "è negativo.")},
          {QStringLiteral(
               "Si semplifica in croce 2 con 4 per 2 e 9 con 3 per 3: 2/3 · 9/4 = 1/1 · 3/2."),
           QStringLiteral("Si semplifica in croce 2 con 4 per 2 e 9 con 3 per 3: 2 terzi per 9 "
                          "quarti uguale 1 fratto 1 per 3 mezzi.")},
          {QStringLiteral("Si moltiplicano i numeratori tra loro e i denominatori tra loro: 1/1 · "
                          "3/2 = (1 · 3)/(1 · 2) = 3/2, e con il segno − il prodotto è −3/2."),
           QStringLiteral("Si moltiplicano i numeratori tra loro e i denominatori tra loro: 1 "
                          "fratto 1 per 3 mezzi uguale 1 per 3, fratto 1 per 2 uguale 3 mezzi, e "
                          "con il segno meno il prodotto è meno 3 mezzi.")},
          {QStringLiteral("−3/2 è già ridotta ai minimi termini: M.C.D.(3, 2) = 1."),
           QStringLiteral("meno 3 mezzi è già ridotta ai minimi termini: massimo comun divisore di "
                          "3 e 2 uguale 1.")},
          {QStringLiteral("Risultato: (−2/3) · (+9/4) = −3/2."),
           QStringLiteral("Risultato: meno 2 terzi per più 9 quarti uguale meno 3 mezzi.")}}},
        // The apparent fraction reduced first, the bracket before the rest.
        {2,
         Copione({{T, 5}, {F, 1, 3}, {F, 5, 4}, {A, 3, 5}, {S, 1}, {S, -1}, {S, 1}}),
         QStringLiteral("Calcola +1/3 − (−5/4 + 15/5)"),
         {{QStringLiteral(
               "Prima si semplifica 15/5 dividendo numeratore e denominatore per 5: 15/5 = 3."),
           QStringLiteral("Prima si semplifica 15 quinti dividendo numeratore e denominatore per "
                          "5: 15 quinti uguale 3.")},
          {QStringLiteral("Si calcola prima la somma tra parentesi. Il minimo comune denominatore "
                          "è il m.c.m. dei denominatori: m.c.m.(4, 1) = 4."),
           QStringLiteral(
               "Si calcola prima la somma tra parentesi. Il minimo comune denominatore è il minimo "
               "comune multiplo dei denominatori: minimo comune multiplo di 4 e 1 uguale 4.")},
          {QStringLiteral(
               "Si scrive ogni frazione con il denominatore 4: 3 · 4 = 12, quindi +3 = +12/4."),
           QStringLiteral(
               "Si scrive ogni frazione con il denominatore 4: 3 per 4 uguale 12, quindi più 3 "
               "uguale più 12 quarti.")},
          {QStringLiteral("Si sommano i numeratori e si lascia il denominatore comune: −5/4 + 12/4 "
                          "= (−5 + 12)/4."),
           QStringLiteral("Si sommano i numeratori e si lascia il denominatore comune: meno 5 "
                          "quarti più 12 quarti uguale meno 5 più 12, tutto fratto 4.")},
          {QStringLiteral("Gli addendi −5 e +12 hanno segni discordi: si sottraggono i valori "
                          "assoluti e si lascia il segno del numero con il valore assoluto "
                          "maggiore, quindi −5 + 12 = +7 e la somma è +7/4."),
           QStringLiteral(
               "Gli addendi meno 5 e più 12 hanno segni discordi: si sottraggono i valori assoluti "
               "e si lascia il segno del numero con il valore assoluto maggiore, quindi meno 5 più "
               "12 uguale più 7 e la somma è più 7 quarti.")},
          {QStringLiteral("Si toglie la parentesi preceduta dal segno −, cambiando il segno di ciò "
                          "che contiene: −(+7/4) = −7/4."),
           QStringLiteral("Si toglie la parentesi preceduta dal segno meno, cambiando il segno di "
                          "ciò che contiene: meno più 7 quarti uguale meno 7 quarti.")},
          {QStringLiteral("Resta da calcolare +1/3 − 7/4. Il minimo comune denominatore è il "
                          "m.c.m. dei denominatori: m.c.m.(3, 4) = 12."),
           QStringLiteral("Resta da calcolare più 1 terzo meno 7 quarti. Il minimo comune "
                          "denominatore è il minimo comune multiplo dei denominatori: minimo "
                          "comune multiplo di 3 e 4 uguale 12.")},
          // Each new numerator worked out.
          {QStringLiteral("Si scrive ogni frazione con il denominatore 12: 12 : 3 · 1 = 4, quindi "
                          "+1/3 = +4/12; 12 : 4 · 7 = 21, quindi −7/4 = −21/12."),
           QStringLiteral("Si scrive ogni frazione con il denominatore 12: 12 diviso 3 per 1 "
                          "uguale 4, quindi più 1 terzo uguale più 4 fratto 12; 12 diviso 4 per 7 "
                          "uguale 21, quindi meno 7 quarti uguale meno 21 fratto 12.")},
          {QStringLiteral("Si sommano i numeratori e si lascia il denominatore comune: +4/12 − "
                          "21/12 = (+4 − 21)/12."),
           QStringLiteral("Si sommano i numeratori e si lascia il denominatore comune: più 4 "
                          "fratto 12 meno 21 fratto 12 uguale più 4 meno 21, tutto fratto 12.")},
          {QStringLiteral("Gli addendi +4 e −21 hanno segni discordi: si sottraggono i valori "
                          "assoluti e si lascia il segno del numero con il valore assoluto "
                          "maggiore, quindi +4 − 21 = −17 e la somma è −17/12."),
           QStringLiteral(
               "Gli addendi più 4 e meno 21 hanno segni discordi: si sottraggono i valori assoluti "
               "e si lascia il segno del numero con il valore assoluto maggiore, quindi più 4 meno "
               "21 uguale meno 17 e la somma è meno 17 fratto 12.")},
          {QStringLiteral("−17/12 è già ridotta ai minimi termini: M.C.D.(17, 12) = 1."),
           QStringLiteral("meno 17 fratto 12 è già ridotta ai minimi termini: massimo comun "
                          "divisore di 17 e 12 uguale 1.")},
          {QStringLiteral("Risultato: +1/3 − (−5/4 + 15/5) = −17/12."),
           QStringLiteral("Risultato: più 1 terzo meno, tra parentesi, meno 5 quarti più 15 quinti "
                          "uguale meno 17 fratto 12.")}}},
        {2,
         Copione({{T, 1}, {F, 2, 3}, {E, 3}, {S, -1}}),
         QStringLiteral("Calcola (−2/3)³"),
         {{QStringLiteral(
               "La base −2/3 è negativa e l'esponente 3 è dispari: la potenza è negativa."),
           QStringLiteral("La base meno 2 terzi è negativa e l'esponente 3 è dispari: la potenza è "
                          "negativa.")},
          {QStringLiteral(
               "Si elevano al cubo il numeratore e il denominatore: (2/3)<sup>3</sup> = "
               "2<sup>3</sup>/3<sup>3</sup> = 8/27, e con il segno − la potenza è −8/27."),
           QStringLiteral("Si elevano al cubo il numeratore e il denominatore: 2 terzi, al cubo "
                          "uguale 2 al cubo, fratto 3 al cubo uguale 8 fratto "
                          "27, e con il segno meno la potenza è meno 8 fratto 27.")},
          {QStringLiteral("−8/27 è già ridotta ai minimi termini: M.C.D.(8, 27) = 1."),
           QStringLiteral("meno 8 fratto 27 è già ridotta ai minimi termini: massimo comun "
                          "divisore di 8 e 27 uguale 1.")},
          {QStringLiteral("Risultato: (−2/3)<sup>3</sup> = −8/27."),
           QStringLiteral("Risultato: meno 2 terzi, al cubo uguale meno 8 fratto 27.")}}},
        // Two opposite numerators: the result 0 is written with a sign and over 1.
        {2,
         Copione({{T, 4}, {F, 1, 2}, {F, 3, 2}, {A, 2, 2}, {S, 1}, {S, 1}, {S, -1}}),
         QStringLiteral("Calcola (+1/2 + 3/2 − 4/2)"),
         {{QStringLiteral(
               "Prima si semplifica 4/2 dividendo numeratore e denominatore per 2: 4/2 = 2."),
           QStringLiteral("Prima si semplifica 4 mezzi dividendo numeratore e denominatore per 2: "
                          "4 mezzi uguale 2.")},
          {QStringLiteral(
               "Il minimo comune denominatore è il m.c.m. dei denominatori: m.c.m.(2, 2, 1) = 2."),
           QStringLiteral("Il minimo comune denominatore è il minimo comune multiplo dei "
                          "denominatori: minimo comune multiplo di 2, 2 e 1 uguale 2.")},
          {QStringLiteral(
               "Si scrive ogni frazione con il denominatore 2: 2 · 2 = 4, quindi −2 = −4/2."),
           QStringLiteral(
               "Si scrive ogni frazione con il denominatore 2: 2 per 2 uguale 4, quindi meno 2 "
               "uguale meno 4 mezzi.")},
          {QStringLiteral("Si sommano i numeratori e si lascia il denominatore comune: +1/2 + 3/2 "
                          "− 4/2 = (+1 + 3 − 4)/2."),
           QStringLiteral("Si sommano i numeratori e si lascia il denominatore comune: più 1 mezzo "
                          "più 3 mezzi meno 4 mezzi uguale più 1 più 3 meno 4, tutto fratto 2.")},
          {QStringLiteral("Gli addendi +1 e +3 hanno segni concordi: si sommano i valori assoluti "
                          "e si lascia il segno comune, quindi +1 + 3 = +4."),
           QStringLiteral(
               "Gli addendi più 1 e più 3 hanno segni concordi: si sommano i valori assoluti e si "
               "lascia il segno comune, quindi più 1 più 3 uguale più 4.")},
          {QStringLiteral("Gli addendi +4 e −4 hanno segni discordi e lo stesso valore assoluto: "
                          "sono opposti e la loro somma è 0, quindi +4 − 4 = 0 e la somma è 0/2."),
           QStringLiteral(
               "Gli addendi più 4 e meno 4 hanno segni discordi e lo stesso valore assoluto: sono "
               "opposti e la loro somma è 0, quindi più 4 meno 4 uguale 0 e la somma è 0 mezzi.")},
          {QStringLiteral("Il numeratore è 0: la frazione vale 0, quindi 0/2 = 0."),
           QStringLiteral("Il numeratore è 0: la frazione vale 0, quindi 0 mezzi uguale 0.")},
          {QStringLiteral(
               "Il risultato è un numero intero e si scrive con il denominatore 1: 0 = +0/1."),
           QStringLiteral("Il risultato è un numero intero e si scrive con il denominatore 1: 0 "
                          "uguale più 0 fratto 1.")},
          {QStringLiteral("Risultato: (+1/2 + 3/2 − 4/2) = +0/1."),
           QStringLiteral(
               "Risultato: più 1 mezzo più 3 mezzi meno 4 mezzi uguale più 0 fratto 1.")}}},
        // The reciprocal of a whole number.
        {0,
         Copione({{T, 7}, {F, 7, 2}, {A, 3, 8}, {S, 1}, {S, 1}}),
         QStringLiteral("Calcola (+7/2) : (+24/8)"),
         {{QStringLiteral(
               "Prima si semplifica 24/8 dividendo numeratore e denominatore per 8: 24/8 = 3."),
           QStringLiteral("Prima si semplifica 24 ottavi dividendo numeratore e denominatore per "
                          "8: 24 ottavi uguale 3.")},
          {QStringLiteral("Per dividere si moltiplica la prima frazione per il reciproco della "
                          "seconda: (+7/2) : (+3) = (+7/2) · (+1/3)."),
           QStringLiteral("Per dividere si moltiplica la prima frazione per il reciproco della "
                          "seconda: più 7 mezzi diviso più 3 uguale più 7 mezzi per più 1 terzo.")},
          {QStringLiteral("I fattori +7/2 e +1/3 hanno segni concordi: il prodotto è positivo."),
           QStringLiteral("I fattori più 7 mezzi e più 1 terzo hanno segni concordi: il prodotto è "
                          "positivo.")},
          {QStringLiteral("Si moltiplicano i numeratori tra loro e i denominatori tra loro: 7/2 · "
                          "1/3 = (7 · 1)/(2 · 3) = 7/6, e con il segno + il prodotto è +7/6."),
           QStringLiteral("Si moltiplicano i numeratori tra loro e i denominatori tra loro: 7 "
                          "mezzi per 1 terzo uguale 7 per 1, fratto 2 per 3 uguale 7 sesti, e con "
                          "il segno più il prodotto è più 7 sesti.")},
          {QStringLiteral("+7/6 è già ridotta ai minimi termini: M.C.D.(7, 6) = 1."),
           QStringLiteral("più 7 sesti è già ridotta ai minimi termini: massimo comun divisore di "
                          "7 e 6 uguale 1.")},
          {QStringLiteral("Risultato: (+7/2) : (+24/8) = +7/6."),
           QStringLiteral("Risultato: più 7 mezzi diviso più 24 ottavi uguale più 7 sesti.")}}},
        // The sum before the power; an exponent 1 is drawn again.
        {0,
         Copione({{T, 3}, {F, 5, 2}, {A, 2, 3}, {S, 1}, {S, -1}, {E, 1}, {E, 3}}),
         QStringLiteral("Calcola (+5/2 − 6/3)³"),
         {{QStringLiteral(
               "Prima si semplifica 6/3 dividendo numeratore e denominatore per 3: 6/3 = 2."),
           QStringLiteral("Prima si semplifica 6 terzi dividendo numeratore e denominatore per 3: "
                          "6 terzi uguale 2.")},
          {QStringLiteral("Si calcola prima la somma tra parentesi, poi la potenza. Il minimo "
                          "comune denominatore è il m.c.m. dei denominatori: m.c.m.(2, 1) = 2."),
           QStringLiteral("Si calcola prima la somma tra parentesi, poi la potenza. Il minimo "
                          "comune denominatore è il minimo comune multiplo dei denominatori: "
                          "minimo comune multiplo di 2 e 1 uguale 2.")},
          {QStringLiteral(
               "Si scrive ogni frazione con il denominatore 2: 2 · 2 = 4, quindi −2 = −4/2."),
           QStringLiteral(
               "Si scrive ogni frazione con il denominatore 2: 2 per 2 uguale 4, quindi meno 2 "
               "uguale meno 4 mezzi.")},
          {QStringLiteral("Si sommano i numeratori e si lascia il denominatore comune: +5/2 − 4/2 "
                          "= (+5 − 4)/2."),
           QStringLiteral("Si sommano i numeratori e si lascia il denominatore comune: più 5 mezzi "
                          "meno 4 mezzi uguale più 5 meno 4, tutto fratto 2.")},
          {QStringLiteral("Gli addendi +5 e −4 hanno segni discordi: si sottraggono i valori "
                          "assoluti e si lascia il segno del numero con il valore assoluto "
                          "maggiore, quindi +5 − 4 = +1 e la somma è +1/2."),
           QStringLiteral("Gli addendi più 5 e meno 4 hanno segni discordi: si sottraggono i "
                          "valori assoluti e si lascia il segno del numero con il valore assoluto "
                          "maggiore, quindi più 5 meno 4 uguale più 1 e la somma è più 1 mezzo.")},
          {QStringLiteral("La base +1/2 è positiva: la potenza è positiva."),
           QStringLiteral("La base più 1 mezzo è positiva: la potenza è positiva.")},
          {QStringLiteral("Si elevano al cubo il numeratore e il denominatore: (1/2)<sup>3</sup> = "
                          "1<sup>3</sup>/2<sup>3</sup> = 1/8, e con il segno + la potenza è +1/8."),
           QStringLiteral("Si elevano al cubo il numeratore e il denominatore: 1 mezzo, al cubo "
                          "uguale 1 al cubo, fratto 2 al cubo uguale 1 "
                          "ottavo, e con il segno più la potenza è più 1 ottavo.")},
          {QStringLiteral("+1/8 è già ridotta ai minimi termini: M.C.D.(1, 8) = 1."),
           QStringLiteral("più 1 ottavo è già ridotta ai minimi termini: massimo comun divisore di "
                          "1 e 8 uguale 1.")},
          {QStringLiteral("Risultato: (+5/2 − 6/3)<sup>3</sup> = +1/8."),
           QStringLiteral(
               "Risultato: più 5 mezzi meno 6 terzi, tutto al cubo uguale più 1 ottavo.")}}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.titolo.toStdString());
        // Set before each question, because the generator's cycle of operand kinds would otherwise
        // continue from the previous case and no longer fit the script.
        ContaTipoFrazione = caso.contaTipo;
        SorgenteCopione copione(caso.copione);
        const DomandaFrazioni d = CreaProblemiFrazioni(copione, QStringLiteral("x"));
        // Shows that the generator used the whole script. Leftover values would mean that it drew
        // in another way than the case assumes.
        EXPECT_TRUE(copione.Esaurito());
        ControllaTesti(SoluzioneFrazioni(d), caso.titolo, caso.passi);
        // The pupil's sign against the result's is said last; the right sign adds nothing.
        const bool negativo = d.segnoAtteso == QLatin1String("-");
        EXPECT_EQ(SoluzioneFrazioni(d, d.segnoAtteso), SoluzioneFrazioni(d));
        // The minus is passed with spaces around it, so this also checks that they do not matter:
        // the remark expected below is the one for a plain minus.
        const Soluzione segnoSbagliato =
            SoluzioneFrazioni(d, negativo ? QStringLiteral("+") : QStringLiteral(" - "));
        // 0 has either sign.
        if (d.numeratoreAtteso == QLatin1String("0")) {
            // With +1/2 + 3/2 − 4/2 = 0 a minus is not wrong, so the solution stays the same and
            // the checks of the remark are skipped.
            EXPECT_EQ(segnoSbagliato, SoluzioneFrazioni(d));
            continue;
        }
        // Exactly one step is added after the usual ones. Fatal, so that the last element examined
        // next is certain to be the remark.
        ASSERT_EQ(segnoSbagliato.passaggi.size(), caso.passi.size() + 1);
        // The remark names both the sign written and the right one, so its wording depends on the
        // sign of the result. The parentheses around each Passaggio protect its comma from the
        // macro.
        EXPECT_EQ(segnoSbagliato.passaggi.back(),
                  negativo
                      ? (Passaggio{QStringLiteral("Hai scritto il segno +, ma il risultato è "
                                                  "negativo: il segno giusto è \u2212."),
                                   QStringLiteral("Hai scritto il segno più, ma il risultato "
                                                  "è negativo: il segno giusto è meno.")})
                      : (Passaggio{QStringLiteral("Hai scritto il segno \u2212, ma il "
                                                  "risultato è positivo: il segno giusto è +."),
                                   QStringLiteral("Hai scritto il segno meno, ma il risultato "
                                                  "è positivo: il segno giusto è più.")}));
    }
    // A record with no question in it has nothing to work out.
    EXPECT_TRUE(SoluzioneFrazioni(DomandaFrazioni{}).passaggi.empty());
}

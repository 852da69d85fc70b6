#include "toolkit/Lettura.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

TEST(Lettura, NumeriSegniEOperazioni) {
    EXPECT_EQ(LetturaNumero(12), "12");
    EXPECT_EQ(LetturaNumero(0), "0");
    EXPECT_EQ(LetturaNumero(-3), "meno 3");
    EXPECT_EQ(LetturaNumero(std::numeric_limits<std::int64_t>::min()), "meno 9223372036854775808");
    // Never grouped: "1.980" would be read as a decimal.
    EXPECT_EQ(LetturaNumero(19800), "19800");

    EXPECT_EQ(LetturaSegno("+"), "più");
    EXPECT_EQ(LetturaSegno(" - "), "meno");
    EXPECT_EQ(LetturaSegno(""), "");
    EXPECT_EQ(LetturaSegno("x"), "");

    const std::pair<const char*, const char*> operazioni[] = {
        {"+", "più"},    {"-", "meno"},     {"x", "per"}, {"X", "per"},
        {"×", "per"},    {"·", "per"},      {"*", "per"}, {":", "diviso"},
        {"/", "diviso"}, {" : ", "diviso"}, {",", "e"},   {"=", "="},
    };
    for (const auto& [scritta, letta] : operazioni) {
        EXPECT_EQ(LetturaOperatore(QString::fromUtf8(scritta)), QString::fromUtf8(letta))
            << scritta;
    }
}

TEST(Lettura, FrazioniComeSullaCarta) {
    struct Caso {
        std::int64_t numeratore, denominatore;
        const char* letta;
    };
    const Caso casi[] = {
        {1, 2, "1 mezzo"},       {3, 2, "3 mezzi"},
        {2, 3, "2 terzi"},       {1, 4, "1 quarto"},
        {4, 5, "4 quinti"},      {5, 6, "5 sesti"},
        {6, 7, "6 settimi"},     {7, 8, "7 ottavi"},
        {8, 9, "8 noni"},        {7, 10, "7 decimi"},
        {-2, 3, "meno 2 terzi"}, {2, -3, "meno 2 terzi"},
        {-2, -3, "2 terzi"},     {0, 5, "0 quinti"},
        {5, 12, "5 fratto 12"},  {-1, 11, "meno 1 fratto 11"},
        {4, 1, "4 fratto 1"},    {10, 100, "10 fratto 100"},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(LetturaFrazione(caso.numeratore, caso.denominatore), caso.letta)
            << caso.numeratore << "/" << caso.denominatore;
    }
}

TEST(Lettura, PotenzeElenchiEParole) {
    // As a book says them: ordinals up to the twentieth, elided before a vowel; then digits.
    const std::pair<const char*, const char*> esponenti[] = {
        {"1", "alla prima"},       {"2", "al quadrato"},
        {"3", "al cubo"},          {"4", "alla quarta"},
        {"7", "alla settima"},     {"8", "all'ottava"},
        {"10", "alla decima"},     {"11", "all'undicesima"},
        {"12", "alla dodicesima"}, {"15", "alla quindicesima"},
        {"20", "alla ventesima"},  {"21", "elevato alla 21"},
        {"0", "elevato alla 0"},   {"n", "elevato alla n"},
        {"02", "elevato alla 02"}, {"", ""},
    };
    for (const auto& [esponente, letto] : esponenti) {
        EXPECT_EQ(LetturaEsponente(QString::fromUtf8(esponente)), QString::fromUtf8(letto))
            << esponente;
    }
    EXPECT_EQ(AllaPotenza("2"), "al quadrato");
    EXPECT_EQ(AllaPotenza("25"), "alla 25");
    EXPECT_EQ(LetturaPotenza("2", "8"), "2 all'ottava");
    EXPECT_EQ(LetturaPotenza("meno 4", "2"), "meno 4 al quadrato");
    EXPECT_EQ(LetturaPotenza("2", ""), "2");
    EXPECT_EQ(LetturaElenco({}), "");
    EXPECT_EQ(LetturaElenco({"12"}), "12");
    EXPECT_EQ(LetturaElenco({"12", "18"}), "12 e 18");
    EXPECT_EQ(LetturaElenco({"12", "18", "30", "44"}), "12, 18, 30 e 44");
    EXPECT_EQ(Parole({"", "più", "", "3 a", ""}), "più 3 a");
}

// Each expression is written with ( and ) for the groups, ^e after a closing bracket for
// its power, * before a composite term; every other token is a term or an operation.
QString Leggi(const QString& scritta) {
    LetturaEspressione lettura;
    for (const QString& pezzo : scritta.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (pezzo == QLatin1String("(")) {
            lettura.Apri();
        } else if (pezzo.startsWith(QLatin1Char(')'))) {
            lettura.Chiudi(pezzo.mid(2));
        } else if (LetturaOperatore(pezzo) != pezzo) {
            lettura.Operatore(pezzo);
        } else {
            const bool composto = pezzo.startsWith(QLatin1Char('*'));
            lettura.Termine(QString(composto ? pezzo.mid(1) : pezzo).replace('_', ' '), composto);
        }
    }
    return lettura.Testo();
}

TEST(Lettura, LeParentesiSiDiconoSoloDoveContano) {
    const std::pair<const char*, const char*> casi[] = {
        {"", ""},
        {"A + B", "A più B"},
        // The whole expression, or a single term, needs no parentheses.
        {"( +5_mezzi - 6_terzi )", "+5 mezzi meno 6 terzi"},
        {"( -2_terzi ) x ( +9_quarti )", "-2 terzi per +9 quarti"},
        {"7 + ( meno_3 )", "7 più meno 3"},
        // Powers of a group.
        {"( -2_terzi )^3", "-2 terzi, al cubo"},
        {"( *2_all'ottava )^3", "2 all'ottava, tutto al cubo"},
        {"( A + B )^0", "A più B, tutto elevato alla 0"},
        // A group of several terms at either end.
        {"( *P1 x *P2 ) : *P3", "P1 per P2, tutto diviso P3"},
        {"*P1 : ( *P2 x *P3 )", "P1 diviso, tra parentesi, P2 per P3"},
        // Two such groups, or one in the middle, name their brackets.
        {"( A B ) x ( C D )",
         "aperta parentesi A B chiusa parentesi per aperta parentesi C D chiusa parentesi"},
        {"A + ( B - C ) + D", "A più aperta parentesi B meno C chiusa parentesi più D"},
        {"A x ( B )^2", "A per aperta parentesi B chiusa parentesi al quadrato"},
        // A power of one term is no group of several: the one at the start still says "tutto".
        {"( A + B ) x ( C )^2",
         "A più B, tutto per aperta parentesi C chiusa parentesi al quadrato"},
        // A list.
        {"M1 , M2", "M1 e M2"},
        // Brackets left open close with the expression; empty terms and groups vanish.
        {"A : ( B + C", "A diviso, tra parentesi, B più C"},
        {"A ) ) + ( )^2 B", "A più B"},
    };
    for (const auto& [scritta, letta] : casi) {
        EXPECT_EQ(Leggi(QString::fromUtf8(scritta)), QString::fromUtf8(letta)) << scritta;
    }
}

}  // namespace

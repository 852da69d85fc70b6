#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "algebra/EserciziMonomi.h"
#include "scoring/Esito.h"

// The answer grid of the monomial panel: four answer monomials side by side, ten boxes
// each. Monomial j (1..4) has the boxes b + 1 .. b + 10 with b = 10 (j - 1): its sign,
// its coefficient, letters 1..4 and the exponents of letters 1..4.
constexpr int NumeroCaselle = 40;
constexpr int MonomiGriglia = 4;
constexpr int LettereGriglia = 4;

constexpr int CasellaSegno(int monomio) {
    return 10 * (monomio - 1) + 1;
}
constexpr int CasellaCoefficiente(int monomio) {
    return 10 * (monomio - 1) + 2;
}
constexpr int CasellaLettera(int monomio, int lettera) {
    return 10 * (monomio - 1) + 2 + lettera;
}
constexpr int CasellaEsponente(int monomio, int lettera) {
    return 10 * (monomio - 1) + 6 + lettera;
}

enum class RuoloCasella { Segno, Coefficiente, Lettera, Esponente };

// The role of box 1..40.
RuoloCasella RuoloDellaCasella(int casella);

// What a screen reader calls box 1..40: "Segno del monomio 1", "Coefficiente del monomio
// 2", "Lettera 3 del monomio 1", "Esponente della lettera 3 del monomio 1".
QString NomeCasella(int casella);

// The grid as the panel holds it: the text of every box and whether it is shown.
// Elements 1..40; element 0 is unused.
struct GrigliaMonomi {
    std::array<QString, NumeroCaselle + 1> testi;
    std::array<bool, NumeroCaselle + 1> visibili{};

    QString& Testo(int casella) { return testi[static_cast<std::size_t>(casella)]; }
    const QString& Testo(int casella) const { return testi[static_cast<std::size_t>(casella)]; }
    bool Visibile(int casella) const { return visibili[static_cast<std::size_t>(casella)]; }
};

// The boxes 1..40 in the panel's tab order: answer monomial 1, then 2, 3 and 4; in each its
// sign box, its coefficient box, then letter 1 and its exponent, letter 2 and its exponent,
// and so on to letter 4 (boxes b + 1, b + 2, b + 3, b + 7, b + 4, b + 8, ..., b + 10).
std::array<int, NumeroCaselle> CaselleInOrdine();
// The texts of the boxes in that order, 40 of them; and the texts written back into the
// grid in that order, as far as they go.
QStringList CampiDellaGriglia(const GrigliaMonomi& griglia);
void ScriviCampi(GrigliaMonomi& griglia, const QStringList& campi);

// The boxes MonomiVisControlliSoluzione shows for that many answer monomials and letters:
// sign and coefficient of monomials 1..monomi, and letters 1..lettere with their exponents.
std::array<bool, NumeroCaselle + 1> CaselleMostrate(int monomi, int lettere);

// The grid as a new question leaves it: the boxes it needs shown, every box empty but the
// sign box that a degree question fills with "+".
GrigliaMonomi GrigliaDellaDomanda(const DomandaMonomi& domanda);

// What a key typed, pasted or dropped into a grid box comes to.
struct TastoGriglia {
    bool scarta = false;   // the box never receives the key
    bool svuota = false;   // the box is emptied before the key arrives
    QChar carattere = {};  // what the box receives in place of the key; null: the key itself
    bool tab = false;      // the focus then moves on to the next box
};

// The key filter of the grid; codice is the character typed, 8 for Backspace, 13 for
// Enter. A sign box takes "+" or "-" in place of what it held and is emptied by
// Backspace; a coefficient box takes every key; a letter box holds one character, drops
// digits, ":" and Backspace, and turns a capital into a small letter; an exponent box
// takes digits, ":" and Backspace only. Enter keeps what the box holds and moves on to
// the next box, except in an exponent box, where it is dropped.
TastoGriglia FiltroTastoMonomi(RuoloCasella ruolo, int codice);

// The value of a typed number: the whole text, blanks removed, must be one, with a point
// or a comma before its decimals ("03", "3", "3.0" and "3,0" read 3; "3,5" reads 3.5;
// "5a", "3x" and "" are no number).
std::optional<double> ValoreScritto(const QString& testo);

// The check of kind 5 on the grid. First the missing answer of the sub-kind, with the
// critical icon: the degree box (3, 4), or the first sign box and then the first
// coefficient box (every other sub-kind): an empty grid is never judged. Then the
// verdict, GiudicaMonomi.
Esito VerificaMonomi(const DomandaMonomi& domanda, const GrigliaMonomi& griglia);

// The verdict on a grid: the answer monomials that hold anything (other than a bare
// coefficient 0) and the terms of the solution must match one to one, in any order. A
// monomial matches a term with the same sign, a coefficient of the same value, and the
// same letters with the same exponents, each once, in any order; an exponent 1 may be
// written "1", "01" or left empty, other exponents are compared as written.
Esito GiudicaMonomi(const SoluzioneMonomi& soluzione, const GrigliaMonomi& griglia);

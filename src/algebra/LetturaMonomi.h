#pragma once

#include <QString>
#include <optional>

#include "algebra/EserciziMonomi.h"
#include "algebra/VerificaMonomi.h"

// The monomial questions as a screen reader reads them. A term is its sign, its
// coefficient and its letters, each exponent as a book reads it (LetturaEsponente)
// ("più 3 a al quadrato b", "meno 2 x alla dodicesima"); the question row is read as an
// expression, its brackets where they matter, and the questions whose row alone does
// not say what is asked name it: "grado rispetto alla lettera b del monomio ...",
// "minimo comune multiplo dei monomi ... e ...".

// One display place of the question.
QString LetturaPostoMonomio(const PostoMonomio& posto);

// The question row of the sub-kind; an empty question reads as nothing.
QString LetturaMonomi(const DomandaMonomi& domanda);

// The terms of an answer, one after the other: the answer monomials of the grid that
// hold anything, each read as a term from its boxes; the terms of the solution.
QString LetturaGriglia(const GrigliaMonomi& griglia);
// The answer monomial j (1..4) of the grid as the pupil wrote it, trimmed; none when its
// boxes hold no more than its sign.
std::optional<PostoMonomio> PostoDellaGriglia(const GrigliaMonomi& griglia, int j);
QString LetturaSoluzione(const SoluzioneMonomi& soluzione);
// The expected answer in words: the terms of the solution, or a degree as the number it is.
QString LetturaRisultatoMonomi(const DomandaMonomi& domanda);
// The solution row as a wrong verdict reads it out, term by term with their signs:
// "Il risultato giusto è più 6 a al cubo b meno 2 b al quadrato."; a degree is read
// as the number it is: "Il risultato giusto è 7."
QString LetturaSoluzioneMonomi(const DomandaMonomi& domanda);

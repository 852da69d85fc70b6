#pragma once

#include <QString>
#include <vector>

// A worked solution: the steps a textbook would write to get from the question to its
// result, each shown on its own line and read on its own by a screen reader. A step is
// written for both with toolkit/Scritto.
struct Passaggio {
    // The line as the window shows it, in Qt rich text: exponents in <sup>, fractions
    // as a/b, "·" for a product and ":" for a division.
    QString testo;
    // The same line in the words a screen reader speaks (built with toolkit/Lettura).
    QString lettura;
    friend bool operator==(const Passaggio&, const Passaggio&) = default;
};

struct Soluzione {
    QString titolo;                   // what is asked, in one line: "Calcola 7 · 8"
    std::vector<Passaggio> passaggi;  // in order; the last one ends with the result
    // The title in the words a screen reader speaks, "Calcola 7 per 8"; empty where the
    // title is plain words already.
    QString letturaTitolo;
    friend bool operator==(const Soluzione&, const Soluzione&) = default;
};

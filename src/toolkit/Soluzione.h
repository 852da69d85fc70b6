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
    // What of the step may be shown as a hint before the question is answered, in the
    // same two writings: the whole step, or the rule it begins with. Empty where the
    // step gives the result away or lets it be read straight off.
    QString suggerimento = {};
    QString letturaSuggerimento = {};
    friend bool operator==(const Passaggio&, const Passaggio&) = default;
};

struct Soluzione {
    QString titolo;                   // what is asked, in one line: "Calcola 7 · 8"
    std::vector<Passaggio> passaggi;  // in order; the last one ends with the result
    // The title in the words a screen reader speaks, "Calcola 7 per 8"; empty where the
    // title is plain words already.
    QString letturaTitolo;
    friend bool operator==(const Soluzione&, const Soluzione&) = default;

    // The hint: what each step has of one, in their order, as steps of their own.
    std::vector<Passaggio> Suggerimento() const {
        std::vector<Passaggio> suggerimento;
        for (const Passaggio& passaggio : passaggi) {
            if (!passaggio.suggerimento.isEmpty()) {
                suggerimento.push_back({passaggio.suggerimento, passaggio.letturaSuggerimento});
            }
        }
        return suggerimento;
    }
};

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Everything the main window keeps for the run; nothing of it is saved.
// Every full run of this many right answers wins a cup.
constexpr int SogliaCoppa = 10;

enum class Premio { Nessuno, CoppaOro, SuperCoppa, CoppaDelMondo };

struct StatoPartita {
    // Score of the kind in progress; every exercise menu entry zeroes it.
    std::int16_t RisposteEsatte = 0;
    std::int16_t RisposteErrate = 0;
    std::int16_t RisposteConsecutive = 0;
    // Presses of "Conferma" in the run, missing answers included.
    std::int16_t EserciziFatti = 0;

    // Cups of the run: CoppeVinte = CoppeOro + SuperCoppe + CoppeDelMondo.
    std::int16_t CoppeVinte = 0;
    std::int16_t CoppeOro = 0;
    std::int16_t SuperCoppe = 0;
    std::int16_t CoppeDelMondo = 0;
    QStringList ElencoCoppe;
    // The cup of each entry of ElencoCoppe, in the same order.
    std::vector<Premio> PremiCoppe;

    QString SegnoPer = QStringLiteral("x");
};

// The counters are 16-bit and stop at their largest value rather than wrapping
// round to negative numbers: a pupil pressing "Conferma" for the 32768th time
// still reads a sensible count.
inline void Incrementa(std::int16_t& contatore) {
    if (contatore < INT16_MAX) {
        ++contatore;
    }
}

#pragma once

#include <QString>
#include <QStringView>

// The characters of what the pupil types, pastes or drops, as the pupil sees them.

// A character that shows nothing: a blank of any kind (the non-breaking space among
// them), a format character (a zero-width space, a direction mark) or a control
// character.
bool Invisibile(char32_t codice);

// The text without the invisible characters at both ends; those between others stay.
QStringView SenzaInvisibiliAiLati(QStringView testo);

// One character of a text: its code and how many UTF-16 units it takes, two for a
// pair of surrogates. A lone half of a pair and a control character are nothing a
// box can take: daScrivere is false for them.
struct CarattereScritto {
    char32_t codice = 0;
    qsizetype unita = 1;
    bool daScrivere = true;
};

// The character that starts at posizione (0 <= posizione < size).
CarattereScritto CarattereIn(QStringView testo, qsizetype posizione);

#pragma once

#include <QString>
#include <array>
#include <cstdint>

class SorgenteCasuale;

// The multiplication tables 1 x 1 to 10 x 10, asked in a random order without
// repetition; after all hundred a new order begins.
struct DomandaTabellina {
    QString testo;   // "7  x  8"
    QString atteso;  // "56"
};

class Tabelline {
  public:
    // The next question of the order; the first of each hundred draws a new order.
    // Callers pass the mode "M", the only one there is.
    DomandaTabellina CreaEserciziTabelline(SorgenteCasuale& sorgente,
                                           const QString& modo = QStringLiteral("M"));

    std::int16_t NumeroTabellina() const { return NumeroTabellina_; }
    // Elements 1..100 of the current order; element 0 is unused.
    const std::array<QString, 101>& DomandeTabelline() const { return DomandeTabelline_; }

  private:
    void NuovoOrdine(SorgenteCasuale& sorgente);

    std::array<QString, 101> DomandeTabelline_;
    std::int16_t NumeroTabellina_ = 0;
};

// The product a question asks for, read from its first and last two characters.
QString ProdottoDellaDomanda(const QString& domanda);

// The question as a screen reader reads it: "7 per 8".
QString LetturaTabellina(const DomandaTabellina& domanda);

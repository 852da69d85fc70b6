#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "scoring/DomandaRegistrata.h"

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

// A question of the tables as a record: its two factors, 1 to 10.
struct RegistroTabelline {
    using Domanda = DomandaTabellina;
    static constexpr TipoEsercizio Tipo = TipoEsercizio::Tabelline;
    static constexpr int Sottotipi[] = {0};

    // Any product of the tables, each as likely.
    static DomandaTabellina Estrai(int sottotipo, SorgenteCasuale& casuale);
    static QJsonObject Numeri(const DomandaTabellina& domanda);
    static DomandaTabellina Leggi(int sottotipo, LettoreNumeri& lettore);
    // "7  x  8" on screen, "7 · 8" on paper; the product.
    static TestoMatematico TestoDomanda(const DomandaTabellina& domanda);
    static TestoMatematico TestoRisposta(const DomandaTabellina& domanda);
    static RispostaAlunno Giusta(const DomandaTabellina& domanda);
    // The answer field's text, as the panel checks it.
    static Esito Verifica(const DomandaTabellina& domanda, const RispostaAlunno& risposta);
    static Soluzione Svolgimento(const DomandaTabellina& domanda);
};
extern const ServiziTipo ServiziTabelline;

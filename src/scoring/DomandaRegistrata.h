#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <span>

#include "scoring/Esito.h"
#include "scoring/TabellaTipi.h"
#include "toolkit/Soluzione.h"

class SorgenteCasuale;

// A question as a value: its kind, its sub-kind (as the kind's own enum values it, 0 for
// a kind with one) and the numbers that make it, from which the kind rebuilds every text
// it shows. Two records are the same question when they are equal.
struct DomandaRegistrata {
    TipoEsercizio tipo = TipoEsercizio::Tabelline;
    int sottotipo = 0;
    QJsonObject numeri;

    bool operator==(const DomandaRegistrata&) const = default;
};

// The format of a record written as text; a newer one is refused.
constexpr int FormatoDomanda = 1;

// The record as one JSON object: {"formato": 1, "tipo": key, "sottotipo": n, "numeri": {...}},
// the kind named by its descriptor's key.
QJsonObject InJson(const DomandaRegistrata& domanda, const char* chiaveTipo);

// A text of mathematics in its three writings: as the window shows it (plain text, the
// panel's own look), as paper shows it (rich text: raised exponents, the true minus, "·"),
// and in the words a screen reader speaks.
struct TestoMatematico {
    QString schermo;
    QString carta;
    QString lettura;

    bool operator==(const TestoMatematico&) const = default;
};

// What the pupil typed or ticked, in the order of the kind's answer fields and boxes.
struct RispostaAlunno {
    QStringList campi;
    QList<bool> spunte;

    bool operator==(const RispostaAlunno&) const = default;
};

// The room paper leaves for the answer, shaped as the kind's answer fields: a box for a
// number, a base with its exponent, a fraction with its sign, lines for a monomial or a
// polynomial, or boxes to tick, captioned in the order of RispostaAlunno's ticks.
enum class FormaRisposta { Numero, Potenza, Frazione, Righe, Spunte };
struct SpazioRisposta {
    FormaRisposta forma = FormaRisposta::Numero;
    QStringList spunte;
};

// Reads the numbers of a record as hostile input: each field there, of its type and in its
// range. The first fault is kept as the reason; a faulty field reads as its range's least
// value, so that the kind can go on rebuilding and is refused at the end.
class LettoreNumeri {
  public:
    explicit LettoreNumeri(const QJsonObject& numeri) : numeri_(numeri) {}

    int Intero(const char* chiave, int minimo, int massimo);
    bool Vero(const char* chiave);
    // A list of whole numbers of a length between the two, each in the range.
    QList<int> Interi(const char* chiave, qsizetype minimaLunghezza, qsizetype massimaLunghezza,
                      int minimo, int massimo);
    // A rule of the kind that does not hold: the record could not have been drawn.
    void Rifiuta(const QString& motivo);
    // A rule that must hold, with the reason when it does not.
    void Esigi(bool vero, const QString& motivo) {
        if (!vero) {
            Rifiuta(motivo);
        }
    }

    bool Valido() const { return motivo_.isEmpty(); }
    const QString& Motivo() const { return motivo_; }

  private:
    QJsonObject numeri_;
    QString motivo_;
};

// The pure services of a kind, with no widget: draw a question for a sub-kind, check a
// record read from outside, write the question and its right answer, judge an answer,
// work the solution. Every service but estrai and convalida takes a valid record.
struct ServiziTipo {
    // The sub-kinds it draws, as the menu entries carry them.
    std::span<const int> sottotipi;
    DomandaRegistrata (*estrai)(int sottotipo, SorgenteCasuale& casuale);
    // Empty when the record could have been drawn; else why not.
    QString (*convalida)(const DomandaRegistrata& domanda);
    TestoMatematico (*domanda)(const DomandaRegistrata& domanda);
    TestoMatematico (*risposta)(const DomandaRegistrata& domanda);
    // The right answer as the pupil would type or tick it.
    RispostaAlunno (*rispostaGiusta)(const DomandaRegistrata& domanda);
    Esito (*verifica)(const DomandaRegistrata& domanda, const RispostaAlunno& risposta);
    Soluzione (*soluzione)(const DomandaRegistrata& domanda);
    // The room for the answer on paper, for a sub-kind.
    SpazioRisposta (*spazio)(int sottotipo);
};

// The services of a kind made from its record type. R gives:
//   using Domanda = <the kind's question record>;
//   static constexpr TipoEsercizio Tipo;  static constexpr int Sottotipi[];
//   static Domanda Estrai(int sottotipo, SorgenteCasuale&);
//   static QJsonObject Numeri(const Domanda&);
//   static Domanda Leggi(int sottotipo, LettoreNumeri&);  // rebuilt, every rule checked
//   static TestoMatematico TestoDomanda(const Domanda&), TestoRisposta(const Domanda&);
//   static RispostaAlunno Giusta(const Domanda&);
//   static Esito Verifica(const Domanda&, const RispostaAlunno&);
//   static Soluzione Svolgimento(const Domanda&);
// and, where paper leaves other room than a box for a number,
//   static SpazioRisposta Spazio(int sottotipo);
template <typename R>
struct RegistroDi {
    using Domanda = typename R::Domanda;

    static DomandaRegistrata Registra(int sottotipo, const Domanda& domanda) {
        return {R::Tipo, sottotipo, R::Numeri(domanda)};
    }
    // The kind's record rebuilt from the numbers, or nothing with the reason.
    static std::optional<Domanda> Leggi(const DomandaRegistrata& registrata,
                                        QString* motivo = nullptr) {
        LettoreNumeri lettore(registrata.numeri);
        if (registrata.tipo != R::Tipo) {
            lettore.Rifiuta(QStringLiteral("la domanda è di un altro tipo di esercizio"));
        }
        const std::span<const int> sottotipi(R::Sottotipi);
        if (std::find(sottotipi.begin(), sottotipi.end(), registrata.sottotipo) ==
            sottotipi.end()) {
            lettore.Rifiuta(QStringLiteral("il sottotipo %1 non esiste").arg(registrata.sottotipo));
        }
        Domanda domanda = R::Leggi(registrata.sottotipo, lettore);
        if (!lettore.Valido()) {
            if (motivo) {
                *motivo = lettore.Motivo();
            }
            return std::nullopt;
        }
        return domanda;
    }
    // A record the services are given is valid: one that is not gives an empty question.
    static Domanda Valida(const DomandaRegistrata& registrata) {
        return Leggi(registrata).value_or(Domanda{});
    }

    static constexpr ServiziTipo Servizi() {
        return {
            .sottotipi = R::Sottotipi,
            .estrai =
                [](int sottotipo, SorgenteCasuale& casuale) {
                    return Registra(sottotipo, R::Estrai(sottotipo, casuale));
                },
            .convalida =
                [](const DomandaRegistrata& d) {
                    QString motivo;
                    Leggi(d, &motivo);
                    return motivo;
                },
            .domanda = [](const DomandaRegistrata& d) { return R::TestoDomanda(Valida(d)); },
            .risposta = [](const DomandaRegistrata& d) { return R::TestoRisposta(Valida(d)); },
            .rispostaGiusta = [](const DomandaRegistrata& d) { return R::Giusta(Valida(d)); },
            .verifica = [](const DomandaRegistrata& d,
                           const RispostaAlunno& r) { return R::Verifica(Valida(d), r); },
            .soluzione = [](const DomandaRegistrata& d) { return R::Svolgimento(Valida(d)); },
            .spazio =
                [](int sottotipo) {
                    if constexpr (requires { R::Spazio(sottotipo); }) {
                        return R::Spazio(sottotipo);
                    } else {
                        return SpazioRisposta{};
                    }
                },
        };
    }
};

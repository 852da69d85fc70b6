#include "exercises/Equivalenze.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "exercises/SoluzioneEquivalenze.h"
#include "toolkit/Caratteri.h"
#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Numeri.h"
#include "toolkit/Testi.h"

namespace {

// The question and the right-answer label write the unit alike ("cm\u00b2").
struct Unita {
    const char* simbolo;
    int passo;         // powers of ten per prefix step
    int saltoMassimo;  // prefix steps between the two powers at most
    bool senzaKilo;
    const char* nome;  // read aloud, in the singular and the plural
    const char* nomi;
};

constexpr Unita unita[] = {
    {"m", 1, 6, false, "metro", "metri"},
    {"g", 1, 6, false, "grammo", "grammi"},
    // A kilolitre is not a measure pupils meet.
    {"l", 1, 6, true, "litro", "litri"},
    {"m\u00b2", 2, 5, false, "metro quadrato", "metri quadrati"},
    {"m\u00b3", 3, 3, false, "metro cubo", "metri cubi"},
};

// The question writes its quantity with fifteen decimals at most; those drawn have
// three at most.
constexpr int DecimaliDomanda = 15;

// The prefix of the powers 3 .. -3 read aloud, as PrefissoMisura writes it.
QString PrefissoLetto(int potenza) {
    static const char* const prefissi[] = {"milli", "centi", "deci", "", "deca", "etto", "chilo"};
    if (potenza < -3 || potenza > 3) {
        return QString();
    }
    return QString::fromLatin1(prefissi[potenza + 3]);
}

const Unita& UnitaDelTipo(std::int16_t tipoMisura) {
    if (tipoMisura < 0 || tipoMisura >= static_cast<std::int16_t>(std::size(unita))) {
        return unita[Misura::Metro];
    }
    return unita[tipoMisura];
}

// The question of the prefixes and the quantity drawn, written as the panel shows it.
DomandaConversione Conversione(std::int16_t tipoMisura, int partenza, int arrivo, double quantita);

}  // namespace

DomandaConversione Equivalenze::CreaEsercizioConversioneUnita(SorgenteCasuale& sorgente,
                                                              std::int16_t tipoMisura) {
    const Unita& misura = UnitaDelTipo(tipoMisura);

    // Past the largest count the parity goes on alternating from 0.
    ContaConversioni_ =
        ContaConversioni_ == std::numeric_limits<std::int32_t>::max() ? 0 : ContaConversioni_ + 1;
    const bool numeroCresce = ContaConversioni_ % 2 == 0;

    int partenza = 0;
    int arrivo = 0;
    for (;;) {
        partenza = InteroCasuale(sorgente, -3, 3);
        arrivo = InteroCasuale(sorgente, -3, 3);
        if (arrivo == UltimoPrefissoArrivo_) {
            continue;
        }
        if (misura.senzaKilo && (partenza == 3 || arrivo == 3)) {
            continue;
        }
        if (std::abs(partenza - arrivo) > misura.saltoMassimo) {
            continue;
        }
        if (numeroCresce ? partenza > arrivo : partenza < arrivo) {
            break;
        }
    }
    UltimoPrefissoArrivo_ = static_cast<std::int16_t>(arrivo);

    const auto esponente = static_cast<std::int16_t>(InteroCasuale(sorgente, -3, 2));
    QString testoNumero;
    const double quantita =
        NumeroCasuale(sorgente, 0, 100, esponente, QString(), testoNumero, 0, false, 0.0f);
    return Conversione(tipoMisura, partenza, arrivo, quantita);
}

namespace {

DomandaConversione Conversione(std::int16_t tipoMisura, int partenza, int arrivo, double quantita) {
    const Unita& misura = UnitaDelTipo(tipoMisura);
    const int potenza = (partenza - arrivo) * misura.passo;
    DomandaConversione domanda;
    domanda.tipoMisura = tipoMisura;
    domanda.potenzaPartenza = partenza;
    domanda.potenzaArrivo = arrivo;
    domanda.quantita = quantita;
    domanda.risultato = PerPotenzaDiDieci(quantita, potenza);

    const QString simbolo = QString::fromUtf8(misura.simbolo);
    domanda.unitaArrivo = PrefissoMisura(static_cast<std::int16_t>(arrivo)) + simbolo;
    domanda.testo = QStringLiteral("    ") + TestoDecimale(quantita, DecimaliDomanda) +
                    QLatin1Char(' ') + PrefissoMisura(static_cast<std::int16_t>(partenza)) +
                    simbolo + QStringLiteral(" =  _ _ _ _ _ _ _ _  ") + domanda.unitaArrivo;
    // The quantity is a decimal of at most three digits: the result is that decimal
    // with its point moved, exactly, where the binary product could end in ...0001.
    domanda.atteso = Decimale::DaDouble(quantita).PerPotenzaDiDieci(potenza).Testo();
    domanda.rispostaConUnita = domanda.atteso + QLatin1Char(' ') + domanda.unitaArrivo;
    return domanda;
}

}  // namespace

QString LetturaConversione(const DomandaConversione& domanda) {
    return TestoDecimale(domanda.quantita, DecimaliDomanda) + QLatin1Char(' ') +
           NomeDellaMisura(domanda.tipoMisura, domanda.potenzaPartenza, domanda.quantita == 1) +
           QStringLiteral(" in ") +
           NomeDellaMisura(domanda.tipoMisura, domanda.potenzaArrivo, false);
}

Esito VerificaConversione(const DomandaConversione& domanda, const QString& risposta) {
    QStringView numero = SenzaInvisibiliAiLati(risposta);
    if (numero.isEmpty()) {
        return Esito::Mancante(QStringLiteral("Inserire una risposta e poi premere conferma"),
                               QStringLiteral("Manca la risposta"), IconaMessaggio::Informazione);
    }
    // "58000 mm": the number followed by the unit the question asks for.
    if (!domanda.unitaArrivo.isEmpty() && numero.endsWith(domanda.unitaArrivo)) {
        numero = SenzaInvisibiliAiLati(numero.chopped(domanda.unitaArrivo.size()));
    }
    const std::optional<Decimale> atteso = LeggiDecimale(domanda.atteso);
    const std::optional<Decimale> letto = LeggiDecimale(numero);
    if (atteso && letto && *atteso == *letto) {
        return Esito::Giudica(true, domanda.atteso);
    }
    // The point stays a decimal separator ("5.000" is 5); a number grouped by
    // thousands that is right once its groups are joined is the right value in the
    // wrong form, and the pupil is asked to write it again.
    if (atteso && LeggiMigliaia(numero) == atteso) {
        return Esito::Mancante(
            QStringLiteral("Scrivi il numero senza il punto delle migliaia: ") + domanda.atteso,
            QStringLiteral("Forma del numero"), IconaMessaggio::Informazione);
    }
    return Esito::Giudica(false, domanda.atteso);
}

QString UnitaDellaMisura(std::int16_t tipoMisura) {
    return QString::fromUtf8(UnitaDelTipo(tipoMisura).simbolo);
}

int PassoDellaMisura(std::int16_t tipoMisura) {
    return UnitaDelTipo(tipoMisura).passo;
}

QString NomeDellaMisura(std::int16_t tipoMisura, int potenza, bool una) {
    const Unita& misura = UnitaDelTipo(tipoMisura);
    return PrefissoLetto(potenza) + QString::fromLatin1(una ? misura.nome : misura.nomi);
}

QString LetturaSoluzioneConversione(const DomandaConversione& domanda) {
    const Unita& misura = UnitaDelTipo(domanda.tipoMisura);
    return FraseRisultatoGiusto(
        (domanda.atteso.isEmpty() ? TestoDecimale(domanda.risultato, DecimaliDomanda)
                                  : domanda.atteso) +
        QLatin1Char(' ') + PrefissoLetto(domanda.potenzaArrivo) +
        QString::fromLatin1(domanda.risultato == 1 ? misura.nome : misura.nomi));
}

namespace {

// The quantities drawn are a whole number from 1 to 100 times 10^-3 .. 10^2.
bool QuantitaEstraibile(int cifre, int esponente) {
    for (int potenza = -3; potenza <= 2; ++potenza) {
        const int spostamento = esponente - potenza;
        if (spostamento >= 0 && spostamento <= 2 &&
            cifre * static_cast<int>(PerPotenzaDiDieci(1, spostamento)) <= 100) {
            return true;
        }
    }
    return false;
}

// A unit on paper, with its exponent raised: "cm<sup>2</sup>".
QString UnitaSuCarta(QString unita) {
    return unita.replace(QStringLiteral("\u00b2"), QStringLiteral("<sup>2</sup>"))
        .replace(QStringLiteral("\u00b3"), QStringLiteral("<sup>3</sup>"));
}

}  // namespace

DomandaConversione RegistroEquivalenze::Estrai(int sottotipo, SorgenteCasuale& casuale) {
    // The count's parity gives the direction; the previous target prefix is the one
    // prefix the question cannot ask for.
    Equivalenze equivalenze(U(casuale, 2),
                            static_cast<std::int16_t>(InteroCasuale(casuale, -3, 3)));
    return equivalenze.CreaEsercizioConversioneUnita(casuale, static_cast<std::int16_t>(sottotipo));
}

QJsonObject RegistroEquivalenze::Numeri(const DomandaConversione& domanda) {
    // Thousandths are whole for every quantity drawn.
    std::int64_t cifre = std::llround(domanda.quantita * 1000);
    int esponente = -3;
    while (cifre != 0 && cifre % 10 == 0) {
        cifre /= 10;
        ++esponente;
    }
    return {{QStringLiteral("partenza"), domanda.potenzaPartenza},
            {QStringLiteral("arrivo"), domanda.potenzaArrivo},
            {QStringLiteral("cifre"), static_cast<qint64>(cifre)},
            {QStringLiteral("esponente"), esponente}};
}

DomandaConversione RegistroEquivalenze::Leggi(int sottotipo, LettoreNumeri& lettore) {
    const auto tipoMisura = static_cast<std::int16_t>(sottotipo);
    const Unita& misura = UnitaDelTipo(tipoMisura);
    const int partenza = lettore.Intero("partenza", -3, 3);
    const int arrivo = lettore.Intero("arrivo", -3, 3);
    lettore.Esigi(partenza != arrivo, QStringLiteral("le due unità sono la stessa"));
    lettore.Esigi(!misura.senzaKilo || (partenza != 3 && arrivo != 3),
                  QStringLiteral("il kilolitro non si usa"));
    lettore.Esigi(
        std::abs(partenza - arrivo) <= misura.saltoMassimo,
        QStringLiteral("tra le due unità ci sono più di %1 passi").arg(misura.saltoMassimo));
    // The largest quantity, 100 · 10^2, is 1 · 10^4.
    const int cifre = lettore.Intero("cifre", 1, 99);
    const int esponente = lettore.Intero("esponente", -3, 4);
    // One writing for each quantity, so that two records of one question are equal.
    lettore.Esigi(cifre % 10 != 0, QStringLiteral("«cifre» finisce con 0, che va nell'esponente"));
    lettore.Esigi(
        QuantitaEstraibile(cifre, esponente),
        QStringLiteral("la quantità %1 · 10^%2 non è un numero da 1 a 100 per 10^\u22123 … "
                       "10^2")
            .arg(cifre)
            .arg(esponente));
    return Conversione(tipoMisura, partenza, arrivo, PerPotenzaDiDieci(cifre, esponente));
}

TestoMatematico RegistroEquivalenze::TestoDomanda(const DomandaConversione& domanda) {
    const QString unita = UnitaSuCarta(UnitaDellaMisura(domanda.tipoMisura));
    const QString carta = TestoDecimale(domanda.quantita, DecimaliDomanda) + QLatin1Char(' ') +
                          PrefissoMisura(static_cast<std::int16_t>(domanda.potenzaPartenza)) +
                          unita + QStringLiteral(" = … ") + UnitaSuCarta(domanda.unitaArrivo);
    return {domanda.testo, carta, LetturaConversione(domanda)};
}

TestoMatematico RegistroEquivalenze::TestoRisposta(const DomandaConversione& domanda) {
    return {domanda.rispostaConUnita,
            domanda.atteso + QLatin1Char(' ') + UnitaSuCarta(domanda.unitaArrivo),
            LetturaSoluzioneConversione(domanda)};
}

RispostaAlunno RegistroEquivalenze::Giusta(const DomandaConversione& domanda) {
    return {{domanda.atteso}, {}};
}

Esito RegistroEquivalenze::Verifica(const DomandaConversione& domanda,
                                    const RispostaAlunno& risposta) {
    return VerificaConversione(domanda, risposta.campi.value(0));
}

Soluzione RegistroEquivalenze::Svolgimento(const DomandaConversione& domanda) {
    return SoluzioneConversione(domanda);
}

constinit const ServiziTipo ServiziEquivalenze = RegistroDi<RegistroEquivalenze>::Servizi();

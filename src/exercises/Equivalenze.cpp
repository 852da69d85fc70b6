#include "exercises/Equivalenze.h"

#include <cstdlib>
#include <limits>
#include <optional>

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
    const int potenza = (partenza - arrivo) * misura.passo;
    const double risultato = PerPotenzaDiDieci(quantita, potenza);

    DomandaConversione domanda;
    domanda.tipoMisura = tipoMisura;
    domanda.potenzaPartenza = partenza;
    domanda.potenzaArrivo = arrivo;
    domanda.quantita = quantita;
    domanda.risultato = risultato;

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

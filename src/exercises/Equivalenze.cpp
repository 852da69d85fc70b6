#include "exercises/Equivalenze.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "toolkit/Casuale.h"
#include "toolkit/Lettura.h"
#include "toolkit/Testi.h"

namespace {

struct Unita {
    const char* risposta;  // in the right-answer label
    const char* domanda;   // in the question
    int passo;             // powers of ten per prefix step
    int saltoMassimo;      // prefix steps between the two powers at most
    bool senzaKilo;
    const char* nome;  // read aloud, in the singular and the plural
    const char* nomi;
};

constexpr Unita unita[] = {
    {"m", "m", 1, 6, false, "metro", "metri"},
    {"g", "g", 1, 6, false, "grammo", "grammi"},
    // A kilolitre is not a measure pupils meet.
    {"l", "l", 1, 6, true, "litro", "litri"},
    {"m^2", "m\u00b2", 2, 5, false, "metro quadrato", "metri quadrati"},
    {"m^3", "m\u00b3", 3, 3, false, "metro cubo", "metri cubi"},
};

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

// A negative power is applied as a division by the exact 10^-p, so that the result
// is the double nearest the decimal value wherever it can be.
double PerPotenzaDiDieci(double v, int potenza) {
    if (potenza < 0) {
        return v / std::pow(10.0, -potenza);
    }
    return v * std::pow(10.0, potenza);
}

QLocale LocaleSenzaGruppi() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

DomandaConversione Equivalenze::CreaEsercizioConversioneUnita(std::int16_t tipoMisura) {
    RimescolaDaOrologio();
    const Unita& misura = UnitaDelTipo(tipoMisura);

    // Past the largest count the parity goes on alternating from 0.
    ContaConversioni_ =
        ContaConversioni_ == std::numeric_limits<std::int32_t>::max() ? 0 : ContaConversioni_ + 1;
    const bool numeroCresce = ContaConversioni_ % 2 == 0;

    int partenza = 0;
    int arrivo = 0;
    for (;;) {
        partenza = InteroCasuale(-3, 3);
        arrivo = InteroCasuale(-3, 3);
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

    const auto esponente = static_cast<std::int16_t>(InteroCasuale(-3, 2));
    QString testoNumero;
    const double quantita =
        NumeroCasuale(0, 100, esponente, QString(), testoNumero, 0, false, 0.0f);
    const double risultato = PerPotenzaDiDieci(quantita, (partenza - arrivo) * misura.passo);

    DomandaConversione domanda;
    domanda.tipoMisura = tipoMisura;
    domanda.potenzaPartenza = partenza;
    domanda.potenzaArrivo = arrivo;
    domanda.quantita = quantita;
    domanda.risultato = risultato;

    const QString unitaDomanda = QString::fromUtf8(misura.domanda);
    const QString prefissoArrivo = PrefissoMisura(static_cast<std::int16_t>(arrivo));
    domanda.testo = QStringLiteral("    ") + ScritturaDomanda(quantita) + QLatin1Char(' ') +
                    PrefissoMisura(static_cast<std::int16_t>(partenza)) + unitaDomanda +
                    QStringLiteral(" =  _ _ _ _ _ _ _ _  ") + prefissoArrivo + unitaDomanda;
    domanda.atteso = ScritturaGenerale(risultato);
    domanda.rispostaConUnita =
        domanda.atteso + QLatin1Char(' ') + prefissoArrivo + QLatin1String(misura.risposta);
    return domanda;
}

QString LetturaConversione(const DomandaConversione& domanda) {
    const Unita& misura = UnitaDelTipo(domanda.tipoMisura);
    const bool una = domanda.quantita == 1;
    return ScritturaDomanda(domanda.quantita) + QLatin1Char(' ') +
           PrefissoLetto(domanda.potenzaPartenza) +
           QString::fromLatin1(una ? misura.nome : misura.nomi) + QStringLiteral(" in ") +
           PrefissoLetto(domanda.potenzaArrivo) + QString::fromLatin1(misura.nomi);
}

Esito VerificaConversione(const DomandaConversione& domanda, const QString& risposta) {
    if (SenzaSpaziEsterni(risposta).isEmpty()) {
        return Esito::Mancante(QStringLiteral("Inserire una risposta e poi premere conferma"),
                               QStringLiteral("Manca la risposta"), IconaMessaggio::Informazione);
    }
    const std::optional<double> atteso = NumeroDaTesto(domanda.atteso);
    const std::optional<double> letto = NumeroDaTesto(risposta);
    return Esito::Giudica(atteso && letto && *atteso == *letto, domanda.atteso);
}

QString ScritturaDomanda(double valore) {
    const QLocale locale = LocaleSenzaGruppi();
    // The shortest decimal that reads back as the value is the one the question
    // meant: 9,2 rather than the 9,199999999999999 of its binary value.
    QString testo = locale.toString(valore, 'f', QLocale::FloatingPointShortest);
    const QString separatore = locale.decimalPoint();
    const qsizetype virgola = testo.indexOf(separatore);
    if (virgola >= 0 && testo.size() - virgola - separatore.size() > 15) {
        testo = locale.toString(valore, 'f', 15);
        while (testo.endsWith(locale.zeroDigit())) {
            testo.chop(locale.zeroDigit().size());
        }
        if (testo.endsWith(separatore)) {
            testo.chop(separatore.size());
        }
    }
    return testo;
}

QString ScritturaGenerale(double valore) {
    // 'G' writes the exponent with a capital E in every locale; the group separator
    // would turn 5000 into "5.000", which reads back as 5.
    return LocaleSenzaGruppi().toString(valore, 'G', 15);
}

QString LetturaSoluzioneConversione(const DomandaConversione& domanda) {
    const Unita& misura = UnitaDelTipo(domanda.tipoMisura);
    return FraseRisultatoGiusto(
        ScritturaDomanda(domanda.risultato) + QLatin1Char(' ') +
        PrefissoLetto(domanda.potenzaArrivo) +
        QString::fromLatin1(domanda.risultato == 1 ? misura.nome : misura.nomi));
}

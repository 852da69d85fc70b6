#include "algebra/RiduzioneMonomi.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "toolkit/Testi.h"

namespace {

// At most this many characters after the key are read as the term's coefficient.
constexpr qsizetype CaratteriValore = 10;

// The exponent written into a key field of the given width, zeros after the sign.
QString CampoEsponente(std::int32_t esponente, qsizetype larghezza) {
    const QString forma = EsponenteInChiave(esponente);
    if (forma.startsWith(QLatin1Char('-'))) {
        return QLatin1Char('-') + forma.mid(1).rightJustified(larghezza - 1, QLatin1Char('0'));
    }
    return forma.rightJustified(larghezza, QLatin1Char('0'));
}

QString TestoCoefficiente(const Casella& coefficiente) {
    return coefficiente.ContieneNumero() ? TestoNumeroLeggibile(coefficiente.Numero())
                                         : coefficiente.Testo();
}

// s + v rounded to a whole number; a sum beyond 16 bits stops at the limit.
std::int16_t SommaCorrente(std::int16_t s, double v) {
    constexpr double minimo = std::numeric_limits<std::int16_t>::min();
    constexpr double massimo = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::nearbyint(std::clamp(s + v, minimo, massimo)));
}

}  // namespace

void Mon_RiduzioneMonomiSimili(TabellaTermini& t) {
    constexpr int ultimaColonnaTermine = MonomioVet::SlotEsponente(MonomioVet::MassimoLettere);

    // Exponent fields are two characters wide. An exponent that needs more (above 99 or
    // below 0) widens every field alike, so that no key is cut and keys stay comparable.
    qsizetype larghezza = 2;
    for (int r = TabellaTermini::PrimaRiga; r <= TabellaTermini::UltimaRiga; ++r) {
        for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
            larghezza = std::max(
                larghezza, EsponenteInChiave(t(r, MonomioVet::SlotEsponente(j)).Intero()).size());
        }
    }
    const qsizetype campo = 1 + larghezza;
    const qsizetype lunghezzaChiave = MonomioVet::MassimoLettere * campo;

    std::vector<QString> voci;
    for (int r = TabellaTermini::PrimaRiga; r <= TabellaTermini::UltimaRiga; ++r) {
        QString chiave;
        for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
            chiave += RiempiConSpazi(t(r, MonomioVet::SlotLettera(j)).Testo(), 1) +
                      CampoEsponente(t(r, MonomioVet::SlotEsponente(j)).Intero(), larghezza);
        }
        voci.push_back(chiave + QLatin1Char(' ') + TestoCoefficiente(t(r, 1)));
    }
    OrdinaChiavi(voci);

    TabellaTermini w;
    int rigaW = 0;
    const auto scriviGruppo = [&](const QString& chiave, std::int16_t somma) {
        ++rigaW;
        w(rigaW, MonomioVet::SlotCoefficiente) = static_cast<double>(somma);
        for (int j = 1; j <= MonomioVet::MassimoLettere; ++j) {
            const qsizetype inizio = (j - 1) * campo;
            w(rigaW, MonomioVet::SlotLettera(j)) = chiave.mid(inizio, 1).remove(QLatin1Char(' '));
            w(rigaW, MonomioVet::SlotEsponente(j)) =
                static_cast<double>(chiave.mid(inizio + 1, larghezza).toInt());
        }
    };

    // The items come sorted, so the terms of one key stand together: each change of key
    // closes a group.
    std::int16_t s = 0;
    QString precedente;
    for (const QString& voce : voci) {
        const QString chiave = voce.left(lunghezzaChiave);
        const double v = NumeroIniziale(voce.mid(lunghezzaChiave, CaratteriValore));
        if (!precedente.isEmpty() && chiave != precedente) {
            scriviGruppo(precedente, s);
            s = 0;
        }
        s = SommaCorrente(s, v);
        precedente = chiave;
    }
    scriviGruppo(precedente, s);

    for (int r = TabellaTermini::PrimaRiga; r <= TabellaTermini::UltimaRiga; ++r) {
        for (int c = 1; c < TabellaTermini::NumeroColonne; ++c) {
            t(r, c) = QString();
        }
    }
    int riga = TabellaTermini::PrimaRiga;
    for (int i = TabellaTermini::PrimaRiga; i <= rigaW; ++i) {
        if (w(i, MonomioVet::SlotCoefficiente).Numero() != 0.0) {
            for (int c = 1; c <= ultimaColonnaTermine; ++c) {
                t(riga, c) = w(i, c);
            }
            ++riga;
        }
    }
}

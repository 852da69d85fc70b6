/*
 * Holds the table of exercise kinds and answers lookups on it. A kind becomes its descriptor by a
 * linear search, and the info row and the panel are reached through that descriptor. LeggiDomanda
 * goes the other way, from the key text of a JSON record to a descriptor, and gives a question
 * back only once its format, its kind, its fields and the kind's own check have passed in turn.
 * The naming functions build captions from the descriptors' menu texts.
 */
#include "shell/ElencoTipi.h"

#include <algorithm>
#include <array>

#include "algebra/PannelloMonomi.h"
#include "exercises/PannelloCriteriDivisibilita.h"
#include "exercises/PannelloEquivalenze.h"
#include "exercises/PannelloFrazioni.h"
#include "exercises/PannelloInsiemiNumerici.h"
#include "exercises/PannelloMinimoMassimo.h"
#include "exercises/PannelloNumeriRelativi.h"
#include "exercises/PannelloPotenze.h"
#include "exercises/PannelloTabelline.h"

namespace {

// An entry more than NumeroTipi does not compile, but one fewer leaves a null pointer at the end,
// which the searches below would dereference: the constant and the list change together.
constexpr std::array<const DescrittoreTipo*, NumeroTipi> Elenco = {
    &DescrittoreTabelline,
    &DescrittorePotenze,
    &DescrittoreEquivalenze,
    &DescrittoreCriteriDivisibilita,
    &DescrittoreMinimoComuneMultiplo,
    &DescrittoreMassimoComunDivisore,
    &DescrittoreNumeriRelativi,
    &DescrittoreFrazioni,
    &DescrittoreInsiemiNumerici,
    &DescrittoreMonomi,
};

// Menu texts mark their keyboard shortcut with "&", which has no place in a caption.
QString Didascalia(const char* testo) {
    return QString::fromUtf8(testo).remove(QLatin1Char('&'));
}

}  // namespace

std::span<const DescrittoreTipo* const> ElencoTipi() {
    return Elenco;
}

const DescrittoreTipo& DescrittoreDel(TipoEsercizio tipo) {
    const auto trovato =
        std::find_if(Elenco.begin(), Elenco.end(),
                     [tipo](const auto* descrittore) { return descrittore->Tipo() == tipo; });
    // The result is a reference and cannot say "not found", so a kind passed here must have its
    // descriptor in Elenco.
    Q_ASSERT(trovato != Elenco.end());
    return **trovato;
}

const InfoTipo& InfoDelTipo(TipoEsercizio tipo) {
    return DescrittoreDel(tipo).info;
}

PannelloEsercizio* CreaPannello(TipoEsercizio tipo, QWidget* genitore) {
    return DescrittoreDel(tipo).creaPannello(genitore);
}

std::optional<DomandaRegistrata> LeggiDomanda(const QJsonObject& oggetto, QString* motivo) {
    auto rifiuta = [motivo](const QString& perche) -> std::optional<DomandaRegistrata> {
        // A caller that does not want the reason passes null; the text is written only on a
        // refusal.
        if (motivo) {
            *motivo = perche;
        }
        return std::nullopt;
    };
    // A missing format is not a number and is refused; so is 1.5, which differs from its whole
    // part 1.
    const QJsonValue formato = oggetto.value(QStringLiteral("formato"));
    if (!formato.isDouble() || formato.toDouble() < 1 ||
        formato.toDouble() != static_cast<int>(formato.toDouble())) {
        return rifiuta(QStringLiteral("la domanda non ha un formato valido"));
    }
    if (formato.toDouble() > FormatoDomanda) {
        return rifiuta(QStringLiteral("la domanda è di un formato più recente (%1) di quello "
                                      "che questo programma sa leggere (%2)")
                           .arg(formato.toInt())
                           .arg(FormatoDomanda));
    }
    const QString chiave = oggetto.value(QStringLiteral("tipo")).toString();
    const auto trovato = std::find_if(Elenco.begin(), Elenco.end(), [&](const auto* descrittore) {
        return chiave == QLatin1String(descrittore->chiave);
    });
    // A kind with no servizi is refused like an unknown key, since the final check goes through
    // them.
    if (trovato == Elenco.end() || !(*trovato)->servizi) {
        return rifiuta(QStringLiteral("il tipo di esercizio «%1» non esiste").arg(chiave));
    }
    LettoreNumeri campi(oggetto);
    const int sottotipo = campi.Intero("sottotipo", -32768, 32767);
    if (!oggetto.value(QStringLiteral("numeri")).isObject()) {
        campi.Rifiuta(QStringLiteral("«numeri» non è un oggetto"));
    }
    if (!campi.Valido()) {
        return rifiuta(campi.Motivo());
    }
    DomandaRegistrata domanda{(*trovato)->Tipo(), sottotipo,
                              oggetto.value(QStringLiteral("numeri")).toObject()};
    // An empty text from convalida means the numbers are accepted; any other is the reason to
    // refuse.
    if (const QString perche = (*trovato)->servizi->convalida(domanda); !perche.isEmpty()) {
        return rifiuta(perche);
    }
    return domanda;
}

QString NomeVoce(const VoceEsercizio& voce) {
    const DescrittoreTipo& descrittore = DescrittoreDel(voce.tipo);
    // Null when no entry of the menu chooses this sub-kind; the name then falls back on the
    // menu's, or on the first entry's.
    const VoceTipo* entrata = descrittore.VoceDel(voce.sottotipo);
    if (!descrittore.testoMenu) {
        return Didascalia(entrata ? entrata->testo : descrittore.voci.front().testo);
    }
    QString nomeMenu = Didascalia(descrittore.testoMenu);
    if (!entrata) {
        return nomeMenu;
    }
    const QString testo = Didascalia(entrata->testo);
    // "Esercizi base sulle proprietà delle potenze" says its menu already.
    return testo.contains(nomeMenu, Qt::CaseInsensitive) ? testo
                                                         : nomeMenu + QStringLiteral(" – ") + testo;
}

QString NomeTipo(const DescrittoreTipo& descrittore) {
    if (descrittore.testoMenu) {
        return Didascalia(descrittore.testoMenu);
    }
    // Hidden entries are passed over; if all are hidden the name is empty.
    const auto voce = std::find_if(descrittore.voci.begin(), descrittore.voci.end(),
                                   [](const VoceTipo& v) { return !v.nascosta; });
    return voce != descrittore.voci.end() ? Didascalia(voce->testo) : QString();
}

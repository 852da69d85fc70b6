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
    Q_ASSERT(trovato != Elenco.end());
    return **trovato;
}

const InfoTipo& InfoDelTipo(TipoEsercizio tipo) {
    return DescrittoreDel(tipo).info;
}

PannelloEsercizio* CreaPannello(TipoEsercizio tipo, QWidget* genitore) {
    return DescrittoreDel(tipo).creaPannello(genitore);
}

QString NomeVoce(const VoceEsercizio& voce) {
    const DescrittoreTipo& descrittore = DescrittoreDel(voce.tipo);
    const VoceTipo* entrata = descrittore.VoceDel(voce.sottotipo);
    if (!descrittore.testoMenu) {
        return Didascalia(entrata ? entrata->testo : descrittore.voci.front().testo);
    }
    const QString nomeMenu = Didascalia(descrittore.testoMenu);
    if (!entrata) {
        return nomeMenu;
    }
    const QString testo = Didascalia(entrata->testo);
    // "Esercizi base sulle proprietà delle potenze" says its menu already.
    return testo.contains(nomeMenu, Qt::CaseInsensitive) ? testo
                                                         : nomeMenu + QStringLiteral(" – ") + testo;
}

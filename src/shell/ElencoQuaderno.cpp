#include "shell/ElencoQuaderno.h"

#include <QHash>
#include <algorithm>

#include "shell/ElencoTipi.h"

namespace {

const char* Chiave(TipoEsercizio tipo) {
    return DescrittoreDel(tipo).chiave;
}

std::optional<TipoEsercizio> Tipo(const QString& chiave) {
    // Asked for every line of every notebook of a class: a table made once.
    static const QHash<QString, TipoEsercizio> tipi = [] {
        QHash<QString, TipoEsercizio> tabella;
        for (const DescrittoreTipo* descrittore : ElencoTipi()) {
            tabella.insert(QString::fromLatin1(descrittore->chiave), descrittore->Tipo());
        }
        return tabella;
    }();
    const auto trovato = tipi.constFind(chiave);
    return trovato != tipi.constEnd() ? std::optional(*trovato) : std::nullopt;
}

// A sub-kind is one an entry of the menu chooses or one the kind draws.
bool VoceValida(const VoceEsercizio& voce) {
    const DescrittoreTipo& descrittore = DescrittoreDel(voce.tipo);
    if (std::any_of(descrittore.voci.begin(), descrittore.voci.end(),
                    [&](const VoceTipo& v) { return v.sottotipo == voce.sottotipo; })) {
        return true;
    }
    return descrittore.servizi &&
           std::ranges::find(descrittore.servizi->sottotipi, voce.sottotipo) !=
               descrittore.servizi->sottotipi.end();
}

constexpr TipiQuaderno Tipi{&Chiave, &Tipo, &VoceValida, &LeggiDomanda};

}  // namespace

const TipiQuaderno& TipiDellElenco() {
    return Tipi;
}

#include "scoring/SerieMista.h"

#include <algorithm>
#include <array>

namespace {

using enum TipoEsercizio;

constexpr std::array NumeriInteri = {Tabelline, MinimoComuneMultiplo, MassimoComunDivisore,
                                     NumeriRelativi};
constexpr std::array FrazioniPotenze = {Frazioni, ProprietaPotenze};
constexpr std::array MisureDivisibilita = {Equivalenze, CriteriDivisibilita};
constexpr std::array MonomiPolinomi = {Monomi};

const InsiemePronto Insiemi[] = {
    {"Numeri interi: tabelline, m.c.m., M.C.D., numeri relativi", NumeriInteri},
    {"Frazioni e potenze", FrazioniPotenze},
    {"Misure e divisibilità", MisureDivisibilita},
    {"Monomi e polinomi", MonomiPolinomi},
    {"Tutto", {}},
};

}  // namespace

const DescrittoreTipo* DescrittoreIn(ElencoDescrittori elenco, TipoEsercizio tipo) {
    const auto trovato = std::find_if(elenco.begin(), elenco.end(),
                                      [tipo](const auto* d) { return d->Tipo() == tipo; });
    return trovato != elenco.end() ? *trovato : nullptr;
}

std::vector<VoceEsercizio> VociDellElenco(ElencoDescrittori elenco) {
    std::vector<VoceEsercizio> voci;
    for (const DescrittoreTipo* descrittore : elenco) {
        if (!descrittore->servizi) {
            continue;
        }
        for (const int sottotipo : descrittore->servizi->sottotipi) {
            voci.push_back({descrittore->Tipo(), sottotipo});
        }
    }
    return voci;
}

std::vector<VoceEsercizio> VociOrdinate(const std::vector<VoceEsercizio>& voci,
                                        ElencoDescrittori elenco) {
    std::vector<VoceEsercizio> ordinate;
    for (const VoceEsercizio& voce : VociDellElenco(elenco)) {
        if (std::find(voci.begin(), voci.end(), voce) != voci.end()) {
            ordinate.push_back(voce);
        }
    }
    return ordinate;
}

std::span<const InsiemePronto> InsiemiPronti() {
    return Insiemi;
}

std::vector<VoceEsercizio> VociDellInsieme(const InsiemePronto& insieme, ElencoDescrittori elenco) {
    std::vector<VoceEsercizio> voci;
    for (const VoceEsercizio& voce : VociDellElenco(elenco)) {
        if (insieme.tipi.empty() ||
            std::find(insieme.tipi.begin(), insieme.tipi.end(), voce.tipo) != insieme.tipi.end()) {
            voci.push_back(voce);
        }
    }
    return voci;
}

EstrazioneMista::EstrazioneMista(const SerieMista& serie, ElencoDescrittori elenco)
    : sorgente_(serie.seme) {
    const std::vector<VoceEsercizio> voci = VociOrdinate(serie.voci, elenco);
    for (const DescrittoreTipo* descrittore : elenco) {
        TipoScelto scelto{descrittore->servizi, {}};
        for (const VoceEsercizio& voce : voci) {
            if (voce.tipo == descrittore->Tipo()) {
                scelto.sottotipi.push_back(voce.sottotipo);
            }
        }
        if (!scelto.sottotipi.empty()) {
            tipi_.push_back(std::move(scelto));
        }
    }
}

DomandaRegistrata EstrazioneMista::Prossima() {
    if (tipi_.empty()) {
        return {};
    }
    std::vector<std::size_t> candidati;
    for (std::size_t i = 0; i < tipi_.size(); ++i) {
        if (tipi_.size() < 2 || i != ultimo_) {
            candidati.push_back(i);
        }
    }
    // A choice of one draws nothing: a series of one kind and sub-kind draws exactly
    // what the kind's own generator would from the same seed.
    auto una = [this](std::size_t tra) {
        return tra < 2 ? std::size_t{0} : static_cast<std::size_t>(U(sorgente_, int(tra)));
    };
    ultimo_ = candidati[una(candidati.size())];
    const TipoScelto& tipo = tipi_[ultimo_];
    const int sottotipo = tipo.sottotipi[una(tipo.sottotipi.size())];
    return tipo.servizi->estrai(sottotipo, sorgente_);
}

std::vector<DomandaRegistrata> DomandeDellaSerie(const SerieMista& serie, ElencoDescrittori elenco,
                                                 int quante) {
    EstrazioneMista estrazione(serie, elenco);
    std::vector<DomandaRegistrata> domande;
    if (estrazione.Vuota()) {
        return domande;
    }
    for (int i = 0; i < quante; ++i) {
        domande.push_back(estrazione.Prossima());
    }
    return domande;
}

std::vector<DomandaRegistrata> DomandeDellaSerie(const SerieMista& serie,
                                                 ElencoDescrittori elenco) {
    return DomandeDellaSerie(serie, elenco, serie.SenzaFine() ? 0 : serie.domande);
}

#include "scoring/Ripasso.h"

#include <algorithm>
#include <utility>

std::vector<Ripasso::Voce>::iterator Ripasso::Trova(const DomandaRegistrata& domanda) {
    return std::find_if(voci_.begin(), voci_.end(),
                        [&](const Voce& voce) { return voce.domanda == domanda; });
}

std::vector<Ripasso::Voce>::const_iterator Ripasso::Trova(const DomandaRegistrata& domanda) const {
    return std::find_if(voci_.begin(), voci_.end(),
                        [&](const Voce& voce) { return voce.domanda == domanda; });
}

Ripasso::Ripasso(Stato stato)
    : voci_(std::move(stato.voci)),
      ultimoTipo_(stato.ultimoTipo),
      ultima_(std::move(stato.ultima)),
      chieste_(stato.chieste) {}

void Ripasso::Aggiungi(const DomandaRegistrata& domanda) {
    const auto voce = Trova(domanda);
    if (voce == voci_.end()) {
        voci_.push_back({domanda});
        return;
    }
    voce->giusta = false;
    voce->altreDopo = 0;
}

std::optional<Ripasso::Proposta> Ripasso::Prossima() {
    if (voci_.empty()) {
        return std::nullopt;
    }
    const TipoEsercizio primo = voci_.front().domanda.tipo;
    const bool piuTipi = std::any_of(voci_.begin(), voci_.end(), [primo](const Voce& voce) {
        return voce.domanda.tipo != primo;
    });
    auto tipoPermesso = [&](TipoEsercizio tipo) {
        return !piuTipi || !ultimoTipo_ || tipo != *ultimoTipo_;
    };
    // The first in turn among those the test lets through: asked longest ago, then the
    // oldest mistake.
    auto primaDi = [this](auto ammessa) {
        auto scelta = voci_.end();
        for (auto voce = voci_.begin(); voce != voci_.end(); ++voce) {
            if (ammessa(*voce) && (scelta == voci_.end() || voce->chiesta < scelta->chiesta)) {
                scelta = voce;
            }
        }
        return scelta;
    };
    const auto scelta = primaDi([&](const Voce& voce) {
        return Pronta(voce) && tipoPermesso(voce.domanda.tipo) &&
               !(ultima_ && voce.domanda == *ultima_);
    });
    if (scelta != voci_.end()) {
        scelta->chiesta = chieste_++;
        ultimoTipo_ = scelta->domanda.tipo;
        ultima_ = scelta->domanda;
        return Proposta{scelta->domanda, false};
    }
    // Every question must wait for others to come between, or is of the kind just asked:
    // a new question of the first kind in turn that may come now.
    const auto modello = primaDi([&](const Voce& voce) { return tipoPermesso(voce.domanda.tipo); });
    const DomandaRegistrata& tipo = (modello != voci_.end() ? *modello : voci_.front()).domanda;
    ++chieste_;
    ultimoTipo_ = tipo.tipo;
    ultima_.reset();
    return Proposta{{tipo.tipo, tipo.sottotipo, {}}, true};
}

bool Ripasso::Giudica(bool giusta, const DomandaRegistrata& giudicata) {
    bool uscita = false;
    if (const auto voce = Trova(giudicata); voce == voci_.end()) {
        if (!giusta) {
            voci_.push_back({giudicata});
        }
    } else if (!giusta) {
        voce->giusta = false;
        voce->altreDopo = 0;
    } else if (!voce->giusta) {
        voce->giusta = true;
        voce->altreDopo = 0;
    } else if (voce->altreDopo >= AltreInMezzo) {
        voci_.erase(voce);
        uscita = true;
    }
    for (Voce& voce : voci_) {
        if (voce.giusta && !(voce.domanda == giudicata)) {
            ++voce.altreDopo;
        }
    }
    return uscita;
}

bool Ripasso::Contiene(const DomandaRegistrata& domanda) const {
    return Trova(domanda) != voci_.end();
}

std::vector<DomandaRegistrata> Ripasso::Domande() const {
    std::vector<DomandaRegistrata> domande;
    domande.reserve(voci_.size());
    for (const Voce& voce : voci_) {
        domande.push_back(voce.domanda);
    }
    return domande;
}

bool Ripasso::GiustaUnaVolta(const DomandaRegistrata& domanda) const {
    const auto voce = Trova(domanda);
    return voce != voci_.end() && voce->giusta;
}

QString TestoDaRivedere(int quante) {
    if (quante <= 0) {
        return QStringLiteral("Ripasso: nessuna domanda da rivedere");
    }
    return QStringLiteral("Ripasso: %1 %2 da rivedere")
        .arg(quante)
        .arg(quante == 1 ? QStringLiteral("domanda") : QStringLiteral("domande"));
}

/*
 * Supplies the answer cycle with the session's mistakes as questions. Prossima turns a proposal of
 * lista_ into a question; Contata gives the verdict to the list, tells the summary of a mistake
 * put right and then calls verdetto_. Finita holds when the list is empty, and Conclusa shows the
 * closing message before it calls fine_.
 */
#include "shell/PraticaRipasso.h"

PraticaRipasso::PraticaRipasso(Dialoghi& dialoghi, ElencoDescrittori elenco,
                               SorgenteCasuale& casuale, Riepilogo& riepilogo)
    : dialoghi_(dialoghi), elenco_(elenco), casuale_(casuale), riepilogo_(riepilogo) {}

void PraticaRipasso::NienteDaRivedere() {
    dialoghi_.Messaggio(QStringLiteral("Nessuna domanda da rivedere."), NomeEsercizio(),
                        IconaMessaggio::Informazione);
}

QString PraticaRipasso::NomeEsercizio() const {
    return QStringLiteral("Ripasso degli errori");
}

QString PraticaRipasso::FineComplimento() const {
    return QStringLiteral(" esercizi di ripasso senza commettere errori.");
}

std::optional<DomandaRegistrata> PraticaRipasso::Prossima() {
    const std::optional<Ripasso::Proposta> proposta = lista_.Prossima();
    if (!proposta) {
        return std::nullopt;
    }
    if (!proposta->nuova) {
        return proposta->domanda;
    }
    // Only a new question needs the descriptor. A kind that is not in elenco_, or has no servizi
    // to draw with, gives nullopt, just as when the list proposes nothing.
    const DescrittoreTipo* descrittore = DescrittoreIn(elenco_, proposta->domanda.tipo);
    if (!descrittore || !descrittore->servizi) {
        return std::nullopt;
    }
    // The question between is a new one: never one of the list, least of all the one
    // just asked, which would then come straight after itself. A kind with few
    // questions may draw one of them again and again: after a few tries it is asked.
    constexpr int Tentativi = 32;
    // This draw and up to 31 more, tentativo going from 1 to 31, make the 32 tries.
    DomandaRegistrata nuova = descrittore->servizi->estrai(proposta->domanda.sottotipo, casuale_);
    for (int tentativo = 1; tentativo < Tentativi && lista_.Contiene(nuova); ++tentativo) {
        nuova = descrittore->servizi->estrai(proposta->domanda.sottotipo, casuale_);
    }
    return nuova;
}

QString PraticaRipasso::Avviso() const {
    return TestoDaRivedere(lista_.DaRivedere());
}

QString PraticaRipasso::PrimaDellaDomanda(const DomandaRegistrata& domanda) const {
    const DescrittoreTipo* descrittore = DescrittoreIn(elenco_, domanda.tipo);
    return QStringLiteral("Ripasso") +
           (descrittore ? QStringLiteral(", ") + NomeTipo(*descrittore) : QString());
}

void PraticaRipasso::Contata(const VerdettoRiepilogo& verdetto, const DomandaRegistrata& domanda) {
    // Asked before Giudica, which may change the list. A right answer to a question drawn new in
    // between is thus not counted as a mistake corrected.
    const bool sua = lista_.Contiene(domanda);
    lista_.Giudica(verdetto.giusta, domanda);
    if (verdetto.giusta && sua) {
        riepilogo_.CorrettaNelRipasso(domanda);
    }
    if (verdetto_) {
        verdetto_(domanda, verdetto.giusta);
    }
}

bool PraticaRipasso::Finita() const {
    return lista_.Vuoto();
}

void PraticaRipasso::Conclusa() {
    NienteDaRivedere();
    if (fine_) {
        fine_();
    }
}

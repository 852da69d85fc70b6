/*
 * Turns one FormaUnNumero into the rows a panel with a single numeric answer is built from. Each
 * row is copied from the form or made by one of the shared row makers, then given the key or index
 * still unset, and at last put in the list in the order the form asks for. The form itself is only
 * read.
 */
#include "scoring/PannelloUnNumero.h"

std::vector<RigaControllo> RigheUnNumero(const FormaUnNumero& forma) {
    RigaControllo titolo = forma.titolo;
    titolo.chiave = TitoloUnNumero;
    RigaControllo domanda = forma.domanda;
    domanda.chiave = DomandaUnNumero;
    RigaControllo campo = RigaCampoRisposta(forma.campo, {3240, 3240, 1695, 615});
    campo.chiave = CampoUnNumero;
    RigaControllo conferma = RigaConferma("cmdConferma", {5760, 3240, 1215, 615});
    // The same index goes to both buttons, the hint, "Come si fa?" and the instruction line, so a
    // form sets them all through pulsanti.
    conferma.indice = forma.pulsanti;
    RigaControllo prossima = RigaProssima("cmdProssima", {forma.leftProssima, 3240, 1695, 615});
    prossima.indice = forma.pulsanti;
    // Where "Prossima domanda" shows once the answer is judged.
    RigaControllo suggerimento =
        RigaSuggerimento("cmdSuggerimento", {forma.leftProssima, 3240, 1695, 615});
    suggerimento.indice = forma.pulsanti;
    // Under "Prossima domanda", clear of the wrong verdict, which may run under it.
    RigaControllo comeSiFa = RigaComeSiFa("cmdComeSiFa", {forma.leftProssima, 3915, 1695, 615});
    comeSiFa.indice = forma.pulsanti;
    RigaControllo esatte = RigaRisposteEsatte("lblPunteggio", forma.leftEsatte, 120);
    // Both score labels are named lblPunteggio and only the index tells them apart; the two
    // lblRisultato verdicts work the same way.
    esatte.indice = forma.esatte;
    RigaControllo errate = RigaRisposteErrate("lblPunteggio", 4560, 120);
    errate.indice = forma.errate;
    RigaControllo giusto = RigaVerdetto("lblRisultato", Verdetto::Giusto, forma.postoGiusto);
    giusto.indice = forma.giusto;
    RigaControllo sbagliato =
        RigaVerdetto("lblRisultato", Verdetto::Sbagliato, forma.postoSbagliato);
    sbagliato.indice = forma.sbagliato;

    std::vector<RigaControllo> righe = {
        titolo, domanda, RigaEtichettaRisposta(forma.risposta, {0, 3240, 3135, 735}, forma.colore),
        RigaIstruzione("lblIstruzione", forma.pulsanti, {360, 3960, 9255, 330}, forma.istruzione)};
    using enum FormaUnNumero::Ordine;
    // There is no default: a new Ordine value needs its own case here, or the rows would come out
    // without the answer field, "Conferma" and "Prossima domanda".
    switch (forma.ordine) {
        case CampoConfermaProssima:
            righe.insert(righe.end(), {campo, conferma, prossima});
            break;
        case ConfermaCampoProssima:
            righe.insert(righe.end(), {conferma, campo, prossima});
            break;
        case ProssimaConfermaCampo:
            righe.insert(righe.end(), {prossima, conferma, campo});
            break;
    }
    righe.push_back(suggerimento);
    righe.push_back(comeSiFa);
    righe.insert(righe.end(), {esatte, errate, giusto, sbagliato});
    return righe;
}

#pragma once

#include <vector>

#include "scoring/PannelloEsercizio.h"

// The panels whose answer is one typed number (the tables, the relative numbers, the
// m.c.m. and the M.C.D.) share their rows: a caption, the question, "Risposta:" with
// the answer field, "Conferma" and "Prossima domanda" on one line ("Come si fa?" under
// "Prossima domanda"), the score and the verdicts, and under the answer the line that
// says what to write. Only names, a few places, colours, the instruction and the tab
// order differ.
enum ChiaveUnNumero : int { DomandaUnNumero, CampoUnNumero, TitoloUnNumero };

struct FormaUnNumero {
    // The tab order of the field and the two buttons, as the rows come.
    enum class Ordine { CampoConfermaProssima, ConfermaCampoProssima, ProssimaConfermaCampo };

    RigaControllo titolo;   // gets the key TitoloUnNumero
    RigaControllo domanda;  // gets the key DomandaUnNumero
    const char* risposta;   // objectName of "Risposta:"
    const char* campo;      // objectName of the answer field, which gets the key CampoUnNumero
    int pulsanti;           // cmdConferma(i), cmdProssima(i) and lblIstruzione(i)
    const char* istruzione;
    int esatte, errate;     // lblPunteggio(i)
    int giusto, sbagliato;  // lblRisultato(i)
    Ordine ordine = Ordine::CampoConfermaProssima;
    QRgb colore = BluDomanda;  // of "Risposta:"
    int leftProssima = 7320;
    int leftEsatte = 1200;
    Posto postoGiusto = {960, 4320, 5535, 855};
    Posto postoSbagliato = {1320, 4560, 7215, 855};
};

std::vector<RigaControllo> RigheUnNumero(const FormaUnNumero& forma);

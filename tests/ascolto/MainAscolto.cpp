#include "ascolto/Riproducibile.h"
#include "shell/Avvio.h"

// Orbeda as scripts/ascolta-orca.sh drives it under a screen reader: the program itself,
// its source seeded with the seed of the run, so that the script knows its questions.
int main(int argc, char** argv) {
    AmbienteRiproducibile ambiente(SemeDelGiro());
    return Esegui(argc, argv, ambiente.sorgente);
}

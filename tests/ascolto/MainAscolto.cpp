#include "ascolto/Riproducibile.h"
#include "shell/Avvio.h"

// Orbeda as scripts/ascolta-orca.sh drives it under a screen reader: the program itself,
// its questions drawn from the seed of the run, so that the script knows them.
int main(int argc, char** argv) {
    AmbienteRiproducibile ambiente(SemeDelGiro());
    return Esegui(argc, argv);
}

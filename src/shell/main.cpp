#include "shell/Avvio.h"
#include "toolkit/Casuale.h"

int main(int argc, char** argv) {
    // The program's one random source, seeded at start-up and lent to every generator.
    SorgenteMescolata casuale;
    return Esegui(argc, argv, casuale);
}

/*
 * Starts the program; Esegui does the work and gives the exit code.
 */
#include "shell/Avvio.h"

int main(int argc, char** argv) {
    return Esegui(argc, argv);
}

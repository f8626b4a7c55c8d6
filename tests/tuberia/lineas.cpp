// A grader's pipe: reads every line of standard input with one reader until the input ends,
// and prints what it read, one per line. Usage: lineas_por_tuberia cadena|entero
#include <cstdio>
#include <cstring>

#include "kvstdio.h"

int main(int argc, char** argv) {
    const bool enteros = argc > 1 && std::strcmp(argv[1], "entero") == 0;
    for (int c; (c = std::getc(stdin)) != EOF;) {
        std::ungetc(c, stdin);
        if (enteros) {
            std::printf("%d\n", leerEntero(9));
        } else {
            char texto[64];
            leerCadena(texto, "", 60);
            std::printf("%s\n", texto);
        }
    }
    return 0;
}

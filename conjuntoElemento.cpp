// conjuntoElemento: fills a set with six values of mixed types, prints it, and prints the
// element at position 6 according to its type.
#include <cstdio>

#include "kvsets.h"
#include "kvstdio.h"

namespace {

void imprimirSegunTipo(const Elemento& elemento) {
    switch (elemento.tipo) {
        case ENTERO:
            imprimirEntero(elemento.valor.entero, "", 1);
            break;
        case CARACTER:
            imprimirCaracter(elemento.valor.caracter, "'%c'", 1);
            break;
        case DOBLE:
            imprimirDoble(elemento.valor.doble, "", 1);
            break;
        case CADENA:
            imprimirCaracter('"', "", 0);
            imprimirCadena(elemento.valor.cadena, "", 0);
            imprimirCaracter('"', "", 1);
            break;
        default:
            break;  // no element at that position
    }
}

}  // namespace

int main() {
    std::puts("conjuntoElemento");
    std::puts("");

    Conjunto a;
    conjuntoInicializar(&a);
    std::puts("Insertando Elementos en el Conjunto a");
    std::puts("");
    conjuntoInsertar(&a, ENTERO, 41);
    conjuntoInsertar(&a, ENTERO, 19);
    conjuntoInsertar(&a, ENTERO, 6513);
    conjuntoInsertar(&a, CARACTER, 'A');
    conjuntoInsertar(&a, CARACTER, 'Z');
    conjuntoInsertar(&a, CADENA, "kvMorla");
    conjuntoImprimir(a);

    std::puts("Obteniendo el Elemento 6");
    const Elemento elemento = conjuntoElemento(a, 6);
    imprimirSegunTipo(elemento);

    conjuntoVaciar(&a);
    return 0;
}

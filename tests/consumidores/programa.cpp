// A consumer of kv: prints a small set.
#include <kvsets.h>

int main() {
    Conjunto c;
    conjuntoInicializar(&c);
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoInsertar(&c, CADENA, "kv");
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoImprimir(c);
    const int longitud = conjuntoLongitud(c);
    conjuntoVaciar(&c);
    return longitud == 2 ? 0 : 1;
}

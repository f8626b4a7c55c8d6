// A C++ consumer of kv: prints a small set. The headers are reachable both by name and under kv/.
#include <kvsets.h>
#include <kv/kvstdio.h>

int main() {
    Conjunto c;
    conjuntoInicializar(&c);
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoInsertar(&c, CADENA, "kv");
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoImprimir(c);
    const int longitud = conjuntoLongitud(c);
    conjuntoVaciar(&c);
    imprimirCadena(longitud == 2 ? "ok" : "mal", "", 1);
    return longitud == 2 ? 0 : 1;
}

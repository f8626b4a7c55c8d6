/* A C consumer of kv: built by pkg-config and plain cc, and by C-only CMake projects. The
 * headers are reachable both by name and under kv/. */
#include <kv/kvstdio.h>
#include <kvlists.h>
#include <string.h>

int main(void) {
    Lista l;
    int correcto;
    listaInicializar(&l);
    listaInsertar(&l, DOBLE, 2.5);
    listaInsertar(&l, CARACTER, 'a');
    listaImprimir(l);
    /* kvversion.h, written by the build, installed beside the others and included by them. */
    correcto = listaLongitud(l) == 2 && listaBuscar(&l, CARACTER, 'a') == 2 &&
               strcmp(kvVersion(), KV_VERSION) == 0;
    listaVaciar(&l);
    imprimirCadena(correcto ? "ok" : "mal", "", 1);
    return correcto ? 0 : 1;
}

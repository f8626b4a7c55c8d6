/* A C consumer of kv, built through pkg-config. */
#include <kvlists.h>
#include <kvstdio.h>

int main(void) {
    Lista l;
    int correcto;
    listaInicializar(&l);
    listaInsertar(&l, DOBLE, 2.5);
    listaInsertar(&l, CARACTER, 'a');
    listaImprimir(l);
    correcto = listaLongitud(l) == 2 && listaBuscar(&l, CARACTER, 'a') == 2;
    listaVaciar(&l);
    imprimirCadena(correcto ? "ok" : "mal", "", 1);
    return correcto ? 0 : 1;
}

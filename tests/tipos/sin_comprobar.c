/* With KV_SIN_COMPROBAR_TIPOS the headers define no macro over the calls: every call is the
 * plain function's, which reads the value as the type code says. */
#define KV_SIN_COMPROBAR_TIPOS
#include "kvlists.h"
#include "kvsets.h"

#if defined(NodoCrear) || defined(listaInsertar) || defined(listaInsertarIndice) ||       \
    defined(listaInsertarInicio) || defined(listaInsertarN) || defined(listaBuscar) ||    \
    defined(listaContar) || defined(listaActualizar) || defined(listaEliminarElemento) || \
    defined(conjuntoInsertar)
#error "KV_SIN_COMPROBAR_TIPOS leaves a checking macro defined"
#endif

int main(void) {
    Lista l;
    listaInicializar(&l);
    listaInsertar(&l, ENTERO, 1);
    listaVaciar(&l);
    return 0;
}

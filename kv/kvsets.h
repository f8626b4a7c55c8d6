/*
 * kvsets: sets of typed values, built on kvlists.
 *
 * A Conjunto is a Lista whose elements are pairwise distinct and keep their insertion order;
 * it is handed to the list operations unchanged. Two elements are equal when they have the
 * same type code and equal values as listaBuscar compares them: the integer 65, the
 * character 'A', the double 65.0 and the string "65" are four different elements; 0.0 and
 * -0.0 are one value; a NaN equals nothing, not even another NaN.
 *
 *     Conjunto c;
 *     conjuntoInicializar(&c);
 *     conjuntoInsertar(&c, ENTERO, 41);
 *     conjuntoInsertar(&c, ENTERO, 41);      // refused silently: already there
 *     conjuntoImprimir(c);                   // [41]
 *     conjuntoVaciar(&c);
 */
#ifndef KV_SETS_H
#define KV_SETS_H

#include "kvexport.h"
#include "kvlists.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef Lista Conjunto;

/* ---- Core ------------------------------------------------------------------------------ */

/* Makes *conjunto empty without freeing anything: empty a set that holds nodes first. */
KV_API void conjuntoInicializar(Conjunto* conjunto);

/* Appends the value (type code, then one value as for listaInsertar) unless an equal element
 * is already there. A duplicate, a bad type code (the value is not read), a string of more
 * than 511 characters, or no memory for the node leaves the set unchanged; nothing is
 * reported but NodoCrear's out-of-memory message. */
KV_API void conjuntoInsertar(Conjunto* conjunto, int tipo, ...);

/* A copy of the element at posicion, or an Elemento with tipo -1 outside 1 .. longitud. */
KV_API Elemento conjuntoElemento(Conjunto conjunto, int posicion);

/* Removes and frees the element at posicion. Returns 1, or 0 outside 1 .. longitud. */
KV_API int conjuntoEliminar(Conjunto* conjunto, int posicion);

/* Writes the set as listaImprimir writes a list: [41,'A',2.500000,"texto"] and a newline. */
KV_API void conjuntoImprimir(Conjunto conjunto);

/* Writes one element as listaImprimirElemento does, without a newline. */
KV_API void conjuntoImprimirElemento(Elemento elemento);

/* The number of elements. */
KV_API int conjuntoLongitud(Conjunto conjunto);

/* The type code every element shares; -1 for an empty or a mixed set. */
KV_API int conjuntoTipo(Conjunto conjunto);

/* Frees every node; the set is left empty and ready for use. Cannot fail. */
KV_API void conjuntoVaciar(Conjunto* conjunto);

/* 1 when the set has no elements, else 0. */
KV_API int conjuntoVacio(Conjunto conjunto);

#ifdef __cplusplus
}
#endif

#endif /* KV_SETS_H */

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

/* ---- Algebra ---------------------------------------------------------------------------
 * Each operation takes its operands by value and never changes them; a result is a new set
 * whose nodes hold copies of the operands' values, owned by the caller, who empties it with
 * conjuntoVaciar (that touches neither operand). Elements match as in conjuntoInsertar:
 * same type code and equal values, so 65 and 'A' never match, a NaN matches nothing and
 * 0.0 matches -0.0. A result lists the elements of A in A's order, then, where the operation
 * takes elements of B, those in B's order. An operand that holds equal elements (made
 * through the list insertions) has each of them treated as a separate element.
 *
 * No result reports a failure: when a node cannot be made, NodoCrear's message is written
 * and the result lacks that element; the other elements are still there.
 *
 *     Conjunto u = conjuntoUnion(a, b);
 *     conjuntoImprimir(u);
 *     conjuntoVaciar(&u);
 */

/* The elements of A, then the elements of B that are not in A. */
KV_API Conjunto conjuntoUnion(Conjunto a, Conjunto b);

/* The elements of A that are in B, in A's order. */
KV_API Conjunto conjuntoInterseccion(Conjunto a, Conjunto b);

/* The elements of A that are not in B. */
KV_API Conjunto conjuntoDiferencia(Conjunto a, Conjunto b);

/* The elements of A that are not in B, then the elements of B that are not in A. */
KV_API Conjunto conjuntoDiferenciaSimetrica(Conjunto a, Conjunto b);

/* 1 when A and B have no element in common, else 0. Allocates no node and writes nothing;
 * cannot fail. */
KV_API int conjuntoDisjunto(Conjunto a, Conjunto b);

/* ---- Cartesian product ----------------------------------------------------------------- */

/* A new set of CADENA elements, one for each ordered pair (x, y) with x in A and y in B,
 * written as the text (x,y) without spaces: the pair of A's element i and B's element j is
 * at position (i - 1) * m + j, m being B's longitud, so the result holds n * m elements,
 * equal texts included. An element stands in a pair as an int in decimal (-7), a character
 * alone (Z), a double as "%lf" writes it (2.500000) or a string as it is (ab), so the
 * integer 1, the character '1' and the string "1" give the same text. A pair text longer
 * than 511 characters is cut to its first 511 characters (its closing parenthesis, and more,
 * is then lost). The operands are never changed; the caller owns the result and empties it
 * with conjuntoVaciar. When a node cannot be made, NodoCrear's message is written and the
 * result lacks that pair; the other pairs keep their order. */
KV_API Conjunto conjuntoProductoCartesiano(Conjunto a, Conjunto b);

#ifdef __cplusplus
}
#endif

#endif /* KV_SETS_H */

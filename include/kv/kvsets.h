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
 *
 * conjuntoInsertar is also a macro of kvtipos.h that checks the value's kind against its type
 * code, as the list insertions do (see kvlists.h).
 *
 * Null pointers. A null set address is refused and nothing is done: conjuntoEliminar gives 0,
 * the other calls return at once; a null string value is never inserted.
 *
 * Cost. A set is a list, with no index kept between calls: each declaration states its cost,
 * n being the set's longitud (n and m those of A and B). conjuntoInsertar searches the whole
 * set and then walks to its end, so filling a set one value at a time is quadratic; the
 * calls that take a position walk from the head to it, as in kvlists. The algebra is linear:
 * each operation indexes its other operand in a temporary hash table for the length of the
 * call (when that table cannot be allocated it walks the operand instead, O(n * m), with the
 * same result). A set's elements are list nodes, sizeof(Nodo) bytes each.
 *
 * Threads and exceptions. The module keeps no state: calls on different sets may run in
 * different threads at once, and the algebra only reads its operands; a set that a call
 * changes must not be in use by another thread meanwhile. No call throws or lets a C++
 * exception out.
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

/* Makes *conjunto empty without freeing anything: empty a set that holds nodes first.
 * A null conjunto: nothing is done. Cost: O(1). */
KV_API void conjuntoInicializar(Conjunto* conjunto);

/* Appends the value (type code, then one value as for listaInsertar) unless an equal element
 * is already there. A null conjunto or a bad type code (the value is not read), a duplicate, a
 * string of more than 511 characters or a null one, or no memory for the node leaves the set
 * unchanged; nothing is
 * reported but NodoCrear's out-of-memory message.
 * Cost: O(n): one walk, which finds an equal element or reaches the end. */
KV_API void conjuntoInsertar(Conjunto* conjunto, int tipo, ...);

/* A copy of the element at posicion, or an Elemento with tipo -1 outside 1 .. longitud.
 * Cost: O(posicion): walks from the head. */
KV_API Elemento conjuntoElemento(Conjunto conjunto, int posicion);

/* Removes and frees the element at posicion. Returns 1, or 0 outside 1 .. longitud or for a
 * null conjunto. Cost: O(posicion): walks from the head. */
KV_API int conjuntoEliminar(Conjunto* conjunto, int posicion);

/* Writes the set as listaImprimir writes a list: [41,'A',2.500000,"texto"] and a newline.
 * Cost: O(n). */
KV_API void conjuntoImprimir(Conjunto conjunto);

/* Writes one element as listaImprimirElemento does, without a newline. Cost: O(1). */
KV_API void conjuntoImprimirElemento(Elemento elemento);

/* The number of elements. Cost: O(1). */
KV_API int conjuntoLongitud(Conjunto conjunto);

/* The type code every element shares; -1 for an empty or a mixed set. Cost: O(n). */
KV_API int conjuntoTipo(Conjunto conjunto);

/* Frees every node; the set is left empty and ready for use. A null conjunto: nothing is
 * done. Cost: O(n). */
KV_API void conjuntoVaciar(Conjunto* conjunto);

/* 1 when the set has no elements, else 0. Cost: O(1). */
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
 *     Conjunto a, b;
 *     conjuntoInicializar(&a);
 *     conjuntoInicializar(&b);
 *     conjuntoInsertar(&a, ENTERO, 1);
 *     conjuntoInsertar(&b, ENTERO, 2);
 *     Conjunto u = conjuntoUnion(a, b);
 *     conjuntoImprimir(u);                   // [1,2]
 *     conjuntoVaciar(&u);
 *     conjuntoVaciar(&a);
 *     conjuntoVaciar(&b);
 */

/* The elements of A, then the elements of B that are not in A. Cost: O(n + m). */
KV_API Conjunto conjuntoUnion(Conjunto a, Conjunto b);

/* The elements of A that are in B, in A's order. Cost: O(n + m). */
KV_API Conjunto conjuntoInterseccion(Conjunto a, Conjunto b);

/* The elements of A that are not in B. Cost: O(n + m). */
KV_API Conjunto conjuntoDiferencia(Conjunto a, Conjunto b);

/* The elements of A that are not in B, then the elements of B that are not in A.
 * Cost: O(n + m). */
KV_API Conjunto conjuntoDiferenciaSimetrica(Conjunto a, Conjunto b);

/* 1 when A and B have no element in common, else 0. Allocates no node and writes nothing;
 * cannot fail. Cost: O(n + m); a temporary index, but no node. */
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
 * result lacks that pair; the other pairs keep their order. Cost: O(n * m): n * m new nodes. */
KV_API Conjunto conjuntoProductoCartesiano(Conjunto a, Conjunto b);

#ifdef __cplusplus
}
#endif

/* ---- Workings: the checked call --------------------------------------------------------
 * Unless KV_SIN_COMPROBAR_TIPOS is defined, conjuntoInsertar is a macro over its checked
 * entry point, declared beside it (see kvtipos.h). */
#if KV_COMPROBAR_TIPOS_
#ifdef __cplusplus
extern "C" {
#endif

KV_API void kv_conjuntoInsertar(Conjunto* conjunto, int tipo, int clase, ...);
KV_LLAMADA_COMPROBADA_(conjuntoInsertar)
#define conjuntoInsertar(conjunto, tipo, valor) \
    kv_conjuntoInsertar((conjunto), (tipo),     \
                        KV_COMPROBADA_(conjuntoInsertar, tipo, KV_CLASE_(valor)), (valor))

#ifdef __cplusplus
}
#endif
#endif /* KV_COMPROBAR_TIPOS_ */

#endif /* KV_SETS_H */

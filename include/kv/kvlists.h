/*
 * kvlists: singly linked lists of typed values.
 *
 * A list holds values of four kinds side by side: integers, characters, doubles and strings
 * of at most 511 characters held inline. A typed value is passed as a type code followed by
 * exactly one further argument of the kind the code selects:
 *
 * - ENTERO: an int
 * - CARACTER: a char (promoted to int; only its low 8 bits are kept)
 * - DOBLE: a double
 * - CADENA: a const char* to a NUL-terminated string, whose characters are copied
 *
 * The compiler checks that the value is of the kind its code names: the calls that take a
 * type code and a value (NodoCrear, listaInsertar, listaInsertarIndice, listaInsertarInicio,
 * listaInsertarN, listaBuscar, listaContar, listaActualizar, listaEliminarElemento) are also
 * function-like macros of kvtipos.h. ENTERO and CARACTER take an int, a char, a short or a
 * character constant, DOBLE a double or a float, CADENA a char pointer, a char array or NULL;
 * with GCC and Clang a value of another kind (a long, an unsigned, an int for DOBLE, a number
 * for CADENA, a literal 0 included) does not compile, and under a type code known only at run
 * time the call refuses it as it refuses a bad type code. A pointer to the function, or a call
 * written (listaInsertar)(...), is the plain function's; KV_SIN_COMPROBAR_TIPOS, defined
 * before the first kv header, leaves every call plain.
 *
 * Strings longer than 511 characters, and null string pointers, are refused: an insertion
 * returns 0 and changes nothing, and a search for one finds nothing.
 *
 * Positions count from 1 to longitud. The caller owns the header; the header owns its
 * nodes. Make a header empty with listaInicializar before first use and release its nodes
 * with listaVaciar before dropping it. Walk a list by its links, not by position:
 *
 *     Lista l;
 *     listaInicializar(&l);
 *     listaInsertar(&l, ENTERO, 41);
 *     listaInsertar(&l, CADENA, "kvMorla");
 *     for (const Nodo* n = l.cabeza; n != NULL; n = n->siguiente) {
 *         Elemento e = {n->tipo, n->valor};
 *         listaImprimirElemento(e);               // [41]["kvMorla"]
 *     }
 *     listaVaciar(&l);
 *
 * An operation that refuses or fails leaves the list exactly as it was, with one exception:
 * the bulk appends (listaInsertarN, listaAgregarLista, listaAgregarVector) keep the values
 * they appended before an allocation failed, as their comments say.
 *
 * Null pointers. A null list address is refused and nothing is done: the calls that return a
 * count or a flag give 0 (listaOrdenar too), the others return at once. listaDesdeCSV of a
 * null text gives the empty list, and listaAgregarVector of a null array appends nothing. The
 * position out-parameter of listaElementoMax and listaElementoMin may be null.
 *
 * Cost. The header has no tail pointer: each declaration states its cost, n being the list's
 * longitud. The calls that take a position (listaElemento, listaInsertarIndice,
 * listaEliminarIndice, listaActualizar, listaTipoElemento) walk from the head to it, and
 * listaInsertar and listaBuscar walk the whole list, on every call: a loop of them over a
 * list is quadratic (appending 40000 values one by one takes seconds). The linear ways: walk
 * the siguiente links as above; append many values at once with listaInsertarN,
 * listaAgregarVector or listaAgregarLista; or put each value in front with
 * listaInsertarInicio and reverse the list once at the end with listaInvertir. Every element
 * is a node of its own, sizeof(Nodo) bytes (528 on a 64-bit platform), whatever its type.
 *
 * Threads and exceptions. The module keeps no state: calls on different lists may run in
 * different threads at once; calls that change a list need the caller to serialise them
 * with any other use of that list. Printing shares standard output. No call throws or lets a
 * C++ exception out.
 */
#ifndef KV_LISTS_H
#define KV_LISTS_H

#include "kvexport.h"
#include "kvtipos.h"
#include "kvvalor.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Core ------------------------------------------------------------------------------ */

/* Allocates a free-standing node holding a copy of the value, siguiente null. Returns null
 * for a type code outside 0..3 or an over-long string (nothing written), or when memory runs
 * out, after writing "Error. No se pudo reservar memoria para el Nodo" and a newline.
 * The node is released with free, unless an insertion links it into a list.
 * Cost: O(1): one allocation. */
KV_API Nodo* NodoCrear(int tipo, ...);

/* Makes *lista empty without freeing anything: empty a list that holds nodes first. A null
 * lista: nothing is done. Cost: O(1). */
KV_API void listaInicializar(Lista* lista);

/* Inserts the value at posicion (1 .. longitud + 1; longitud + 1 appends). Returns 1, or 0
 * with the list unchanged for a null lista or a position outside that range (no argument
 * read), a bad type code (no argument read), an over-long or null string, or no memory for the
 * node.
 * Cost: O(posicion): walks from the head to the place. */
KV_API int listaInsertarIndice(Lista* lista, int tipo, int posicion, ...);

/* Appends the value at the end; the result is that of listaInsertarIndice.
 * Cost: O(n): walks the whole list to its end on every call. */
KV_API int listaInsertar(Lista* lista, int tipo, ...);

/* A copy of the element at posicion, or an Elemento with tipo -1 outside 1 .. longitud.
 * Cost: O(posicion): walks from the head. */
KV_API Elemento listaElemento(Lista lista, int posicion);

/* Position of the first element of the same type and an equal value, 0 when there is none
 * (or the lista is null).
 * Ints and chars compare by value, doubles by floating-point equality (a NaN matches
 * nothing, 0.0 matches -0.0), strings by strcmp. A bad type code gives 0. Changes nothing.
 * Cost: O(n): walks from the head to the first match. */
KV_API int listaBuscar(Lista* lista, int tipo, ...);

/* Removes and frees the element at posicion. Returns 1, or 0 outside 1 .. longitud or for a
 * null lista. Cost: O(posicion): walks from the head. */
KV_API int listaEliminarIndice(Lista* lista, int posicion);

/* Frees every node; the list is left empty and ready for use. A null lista: nothing is done.
 * Cost: O(n). */
KV_API void listaVaciar(Lista* lista);

/* Writes the list on one line: [7,'a',2.500000,"texto"] and a newline; [] when empty.
 * Cost: O(n). */
KV_API void listaImprimir(Lista lista);

/* Writes one element without a newline: [7], [a], [2.500000], ["texto"]; nothing for tipo -1.
 * Cost: O(1). */
KV_API void listaImprimirElemento(Elemento elemento);

/* The number of elements. Cost: O(1). */
KV_API int listaLongitud(Lista lista);

/* 1 when the list has no elements, else 0. Cost: O(1). */
KV_API int listaVacia(Lista lista);

/* The type code every element shares; -1 for an empty or a mixed list. Cost: O(n). */
KV_API int listaTipo(Lista lista);

/* The type code of the element at posicion; -1 outside 1 .. longitud.
 * Cost: O(posicion): walks from the head. */
KV_API int listaTipoElemento(Lista lista, int posicion);

/* ---- Insertion variants ---------------------------------------------------------------- */

/* Inserts the value at position 1; the other elements move one place back. Returns 1, or 0
 * with the list unchanged for a null lista, a bad type code, an over-long or null string, or
 * no memory.
 * Cost: O(1). */
KV_API int listaInsertarInicio(Lista* lista, int tipo, ...);

/* Appends n values of one type, given as n further arguments, in argument order (a string
 * argument is copied, so the caller may reuse its buffer). Returns the number of values
 * appended: 0 for a null lista, n of 0 or less or a bad type code (no argument read). An
 * over-long or null string is passed over and the next values still appended. When memory runs out
 * the call stops: the values appended before stay and the result counts them. Cost: O(longitud +
 * n): one walk to the end, then the n values.
 *
 *     Lista l;
 *     listaInicializar(&l);
 *     int agregados = listaInsertarN(&l, ENTERO, 3, 4, 5, 6);   // 3: [4,5,6]
 *     listaVaciar(&l);
 */
KV_API int listaInsertarN(Lista* lista, int tipo, int n, ...);

/* Appends a copy of every element of origen to *destino, in order and with its type; origen
 * keeps its nodes. Given the destination's own list, each element it held at the call is
 * appended once more. When memory runs out the call stops: the copies made before stay. A
 * null destino: nothing is done.
 * Cost: O(n + m), m the length of origen: one walk to the end of *destino. */
KV_API void listaAgregarLista(Lista* destino, Lista origen);

/* Appends the n values of a plain array, passed as one further argument (a pointer):
 *
 * - ENTERO: int[n]
 * - CARACTER: char[n] (not a string: no NUL is read)
 * - DOBLE: double[n]
 * - CADENA: char[n][MAX_CADENA], one NUL-terminated string per row
 *
 * Nothing is appended (and the pointer not read) for a null lista, n of 0 or less or a bad
 * type code, and nothing for a null array. A row
 * with no NUL in its MAX_CADENA chars is passed over. When memory runs out the call stops:
 * the values appended before stay.
 * Cost: O(longitud + n): one walk to the end, then the n values. */
KV_API void listaAgregarVector(Lista* lista, int tipo, int n, ...);

/* ---- Queries --------------------------------------------------------------------------- */

/* The number of elements of that type equal to the value (equality as in listaBuscar);
 * 0 for a bad type code or an over-long string. Cannot fail. Cost: O(n). */
KV_API int listaContar(Lista lista, int tipo, ...);

/* The greatest element of that type, and its position (counted over the whole list) in
 * *posicion. Ties go to the element nearest the head. Ints and chars order as signed numbers,
 * doubles by < (so a NaN never wins over the first double, and a NaN first stays the result),
 * strings by strcmp. No element of the type: tipo -1 and *posicion -1. A null posicion is
 * allowed (nothing is written). Cannot fail. Cost: O(n). */
KV_API Elemento listaElementoMax(Lista lista, int tipo, int* posicion);

/* The smallest element of that type; otherwise as listaElementoMax. Cost: O(n). */
KV_API Elemento listaElementoMin(Lista lista, int tipo, int* posicion);

/* ---- Update and removal ---------------------------------------------------------------- */

/* Replaces the element at posicion in place with the value, which may be of another type
 * (the header is taken by value: only the node changes). Returns 1, or 0 with the element
 * unchanged for a position outside 1 .. longitud, a bad type code or an over-long string.
 * Cost: O(posicion): walks from the head. */
KV_API int listaActualizar(Lista lista, int posicion, int tipo, ...);

/* Removes the first element of that type equal to the value. Returns 1, or 0 with the list
 * unchanged when there is none (or for a null lista, a bad type code or an over-long or null
 * string).
 * Cost: O(n): walks from the head to the first match. */
KV_API int listaEliminarElemento(Lista* lista, int tipo, ...);

/* Reverses the order of the elements by relinking the nodes in place: it allocates nothing
 * and cannot fail (a null lista: nothing is done), and pointers to the nodes stay valid, each
 * node keeping its value.
 * Cost: O(n). */
KV_API void listaInvertir(Lista* lista);

/* ---- Sorting --------------------------------------------------------------------------- */

/* The directions of listaOrdenar; any nonzero direccion is descending. */
enum { ORDEN_ASCENDENTE = 0, ORDEN_DESCENDENTE = 1 };

/* Sorts a list whose elements all have one type: ascending for direccion ORDEN_ASCENDENTE
 * (0), descending for ORDEN_DESCENDENTE or any other value (order as in listaElementoMax).
 * Returns 1 (an empty list too), or 0 with the list untouched for a list that mixes types, when
 * memory runs out, or for a null lista. The nodes are relinked, not copied: pointers to them stay
 * valid, each node keeping its value. The order among equal values is that of an exchange sort into
 * descending order, reversed for ascending; it shows only with 0.0 and -0.0. A NaN keeps its
 * position in a descending result and takes the mirrored one (longitud + 1 - k) in an ascending
 * result, the other values sorted around it. Cost: O(n log n), one temporary array of n keys (and
 * one of up to 2n places when both 0.0 and -0.0 occur). */
KV_API int listaOrdenar(Lista* lista, int direccion);

/* ---- Conversion ------------------------------------------------------------------------ */

/* Copies the values of a list whose elements are all of type tipo into a new plain array of
 * longitud values (laid out as for listaAgregarVector; a CADENA row holds its string and NUL,
 * a char array has no NUL after it). A bad type code writes "Tipo no existe" and a newline, a
 * list of another type, a mixed or an empty list writes "La lista no es del tipo solicitado"
 * and a newline; both give null, as does no memory (no message). The list is unchanged. The
 * caller owns the array and releases it with free; its length is listaLongitud. Cost: O(n). */
KV_API void* listaConvertirAVector(Lista lista, int tipo);

/* A new list of strings, one per comma-separated field of texto, in order and unchanged (no
 * quoting, escaping or trimming): "a,b" gives "a" and "b", "," two empty strings, and the
 * empty text (or a null one) an empty list. A non-empty text of k commas gives k + 1 elements,
 * unless it is refused: a field of more than 511 characters refuses the whole text and gives an
 * empty list, and so does no memory (after the node message), with nothing left allocated. The
 * caller owns the nodes and releases them with listaVaciar. Cost: O(length of texto). */
KV_API Lista listaDesdeCSV(const char* texto);

#ifdef __cplusplus
}
#endif

/* ---- Workings: the checked calls -------------------------------------------------------
 * Unless KV_SIN_COMPROBAR_TIPOS is defined, each call above that takes a type code and a
 * value is a macro over its checked entry point, declared beside it (see kvtipos.h). */
#if KV_COMPROBAR_TIPOS_
#ifdef __cplusplus
extern "C" {
#endif

KV_API Nodo* kv_NodoCrear(int tipo, int clase, ...);
KV_LLAMADA_COMPROBADA_(NodoCrear)
#define NodoCrear(tipo, valor) \
    kv_NodoCrear((tipo), KV_COMPROBADA_(NodoCrear, tipo, KV_CLASE_(valor)), (valor))

KV_API int kv_listaInsertarIndice(Lista* lista, int tipo, int posicion, int clase, ...);
KV_LLAMADA_COMPROBADA_(listaInsertarIndice)
#define listaInsertarIndice(lista, tipo, posicion, valor) \
    kv_listaInsertarIndice((lista), (tipo), (posicion),   \
                           KV_COMPROBADA_(listaInsertarIndice, tipo, KV_CLASE_(valor)), (valor))

KV_API int kv_listaInsertar(Lista* lista, int tipo, int clase, ...);
KV_LLAMADA_COMPROBADA_(listaInsertar)
#define listaInsertar(lista, tipo, valor)                                                    \
    kv_listaInsertar((lista), (tipo), KV_COMPROBADA_(listaInsertar, tipo, KV_CLASE_(valor)), \
                     (valor))

KV_API int kv_listaBuscar(Lista* lista, int tipo, int clase, ...);
KV_LLAMADA_COMPROBADA_(listaBuscar)
#define listaBuscar(lista, tipo, valor) \
    kv_listaBuscar((lista), (tipo), KV_COMPROBADA_(listaBuscar, tipo, KV_CLASE_(valor)), (valor))

KV_API int kv_listaInsertarInicio(Lista* lista, int tipo, int clase, ...);
KV_LLAMADA_COMPROBADA_(listaInsertarInicio)
#define listaInsertarInicio(lista, tipo, valor) \
    kv_listaInsertarInicio((lista), (tipo),     \
                           KV_COMPROBADA_(listaInsertarInicio, tipo, KV_CLASE_(valor)), (valor))

/* clases is the union of the values' kinds, cuantos their number. */
KV_API int kv_listaInsertarN(int clases, int cuantos, Lista* lista, int tipo, int n, ...);
KV_LLAMADA_COMPROBADA_(listaInsertarN)
KV_VARIADICAS_
#define listaInsertarN(...) KV_INSERTAR_N_(KV_CUANTOS_(__VA_ARGS__), __VA_ARGS__)
KV_FIN_VARIADICAS_

KV_API int kv_listaContar(Lista lista, int tipo, int clase, ...);
KV_LLAMADA_COMPROBADA_(listaContar)
#define listaContar(lista, tipo, valor) \
    kv_listaContar((lista), (tipo), KV_COMPROBADA_(listaContar, tipo, KV_CLASE_(valor)), (valor))

KV_API int kv_listaActualizar(Lista lista, int posicion, int tipo, int clase, ...);
KV_LLAMADA_COMPROBADA_(listaActualizar)
#define listaActualizar(lista, posicion, tipo, valor) \
    kv_listaActualizar((lista), (posicion), (tipo),   \
                       KV_COMPROBADA_(listaActualizar, tipo, KV_CLASE_(valor)), (valor))

KV_API int kv_listaEliminarElemento(Lista* lista, int tipo, int clase, ...);
KV_LLAMADA_COMPROBADA_(listaEliminarElemento)
#define listaEliminarElemento(lista, tipo, valor) \
    kv_listaEliminarElemento(                     \
        (lista), (tipo), KV_COMPROBADA_(listaEliminarElemento, tipo, KV_CLASE_(valor)), (valor))

#ifdef __cplusplus
}
#endif
#endif /* KV_COMPROBAR_TIPOS_ */

#endif /* KV_LISTS_H */

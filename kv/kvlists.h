/*
 * kvlists: singly linked lists of typed values.
 *
 * A list holds values of four kinds side by side: integers, characters, doubles and strings
 * of at most 511 characters held inline. A typed value is passed as a type code followed by
 * exactly one further argument of the kind the code selects:
 *
 *     ENTERO    an int
 *     CARACTER  a char (promoted to int; only its low 8 bits are kept)
 *     DOBLE     a double
 *     CADENA    a const char* to a NUL-terminated string, whose characters are copied
 *
 * Strings longer than 511 characters are refused: an insertion returns 0 and changes
 * nothing, and a search for one finds nothing.
 *
 * Positions count from 1 to longitud. The caller owns the header; the header owns its
 * nodes. Make a header empty with listaInicializar before first use and release its nodes
 * with listaVaciar before dropping it:
 *
 *     Lista l;
 *     listaInicializar(&l);
 *     listaInsertar(&l, ENTERO, 41);
 *     listaInsertar(&l, CADENA, "kvMorla");
 *     for (int i = 1; i <= listaLongitud(l); i++) {
 *         Elemento e = listaElemento(l, i);
 *         listaImprimirElemento(e);
 *     }
 *     listaVaciar(&l);
 *
 * An operation that refuses or fails leaves the list exactly as it was.
 */
#ifndef KV_LISTS_H
#define KV_LISTS_H

#include "kvexport.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Type codes of typed values; -1 stands where there is no type or no element. */
typedef int TipoDato;
enum { ENTERO = 0, CARACTER = 1, DOBLE = 2, CADENA = 3 };

/* Capacity of an inline string, its NUL included: at most 511 characters. */
#define MAX_CADENA 512

typedef union Valor {
    int entero;
    char caracter;
    double doble;
    char cadena[MAX_CADENA];
} Valor;

/* A typed value handed out by value; tipo -1 means there is no element (its value is
 * then all zero: 0, the NUL character, 0.0 and the empty string). */
typedef struct Elemento {
    int tipo;
    Valor valor;
} Elemento;

typedef struct Nodo {
    int tipo;
    Valor valor;
    struct Nodo* siguiente;
} Nodo;

/* The list header: no tail pointer, no cursor. */
typedef struct Lista {
    Nodo* cabeza;
    int longitud;
} Lista;

/* ---- Core ------------------------------------------------------------------------------ */

/* Allocates a free-standing node holding a copy of the value, siguiente null. Returns null
 * for a type code outside 0..3 or an over-long string (nothing written), or when memory runs
 * out, after writing "Error. No se pudo reservar memoria para el Nodo" and a newline.
 * The node is released with free, unless an insertion links it into a list. */
KV_API Nodo* NodoCrear(int tipo, ...);

/* Makes *lista empty without freeing anything: empty a list that holds nodes first. */
KV_API void listaInicializar(Lista* lista);

/* Inserts the value at posicion (1 .. longitud + 1; longitud + 1 appends). Returns 1, or 0
 * with the list unchanged for a position outside that range (no argument read), a bad type
 * code (no argument read), an over-long string, or no memory for the node. */
KV_API int listaInsertarIndice(Lista* lista, int tipo, int posicion, ...);

/* Appends the value at the end; the result is that of listaInsertarIndice. */
KV_API int listaInsertar(Lista* lista, int tipo, ...);

/* A copy of the element at posicion, or an Elemento with tipo -1 outside 1 .. longitud. */
KV_API Elemento listaElemento(Lista lista, int posicion);

/* Position of the first element of the same type and an equal value, 0 when there is none.
 * Ints and chars compare by value, doubles by floating-point equality (a NaN matches
 * nothing, 0.0 matches -0.0), strings by strcmp. A bad type code gives 0. Changes nothing. */
KV_API int listaBuscar(Lista* lista, int tipo, ...);

/* Removes and frees the element at posicion. Returns 1, or 0 outside 1 .. longitud. */
KV_API int listaEliminarIndice(Lista* lista, int posicion);

/* Frees every node; the list is left empty and ready for use. Cannot fail. */
KV_API void listaVaciar(Lista* lista);

/* Writes the list on one line: [7,'a',2.500000,"texto"] and a newline; [] when empty. */
KV_API void listaImprimir(Lista lista);

/* Writes one element without a newline: [7], [a], [2.500000], ["texto"]; nothing for tipo -1. */
KV_API void listaImprimirElemento(Elemento elemento);

/* The number of elements. */
KV_API int listaLongitud(Lista lista);

/* 1 when the list has no elements, else 0. */
KV_API int listaVacia(Lista lista);

/* The type code every element shares; -1 for an empty or a mixed list. */
KV_API int listaTipo(Lista lista);

/* The type code of the element at posicion; -1 outside 1 .. longitud. */
KV_API int listaTipoElemento(Lista lista, int posicion);

#ifdef __cplusplus
}
#endif

#endif /* KV_LISTS_H */

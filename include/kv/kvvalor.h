/*
 * kvvalor: the typed value and the list records that kvlists and kvsets share.
 *
 * A typed value is a type code (ENTERO, CARACTER, DOBLE, CADENA) and a Valor whose member
 * the code selects; a string is held inline in at most MAX_CADENA - 1 = 511 characters.
 * kvlists.h and kvsets.h include it, and kvstring.h for MAX_CADENA; it includes kvversion.h,
 * so every program that uses a list or a set sees the version it was compiled with.
 */
#ifndef KV_VALOR_H
#define KV_VALOR_H

#include "kvversion.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Type codes of typed values; -1 stands where there is no type or no element. */
typedef int TipoDato;
enum { ENTERO = 0, CARACTER = 1, DOBLE = 2, CADENA = 3 };

/* Capacity of an inline string, its NUL included: at most 511 characters. Also the
 * capacity of the text buffers that kvstring's cadenaAsignar family fills. */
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

/* A list cell, made by NodoCrear: sizeof(Nodo) bytes whatever the value's type, as a string
 * is held inline (528 on a 64-bit platform). */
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

#ifdef __cplusplus
}
#endif

#endif /* KV_VALOR_H */

/*
 * kvchar: character classes and case mapping.
 *
 * A character is passed as an int code. The classes and the case mapping are the ASCII ones
 * whatever the locale (the library never changes it, and these functions do not consult it):
 * codes 0 to 127 are classified as the default "C" locale does; every other code, EOF and the
 * bytes 128 to 255 included, is in no class and is left unchanged by the case mappings.
 * Predicates return exactly 1 or 0. None of these functions takes a pointer or can fail.
 *
 * Cost: O(1) each. They keep no state and read no locale: any thread may call them at any
 * time. No call throws or lets a C++ exception out.
 */
#ifndef KV_CHAR_H
#define KV_CHAR_H

#include "kvexport.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A to Z and a to z. */
KV_API int caracterEsAlfabetico(int c);

/* A letter or a digit. */
KV_API int caracterEsAlfaNumerico(int c);

/* The code is 48 or 49 ('0' or '1'). */
KV_API int caracterEsBinario(int c);

/* Codes 0 to 31 and 127 (DEL). */
KV_API int caracterEsDeControl(int c);

/* A printable character that is neither a letter, a digit nor the space. */
KV_API int caracterEsDePuntuacion(int c);

/* The code is 48 to 57 ('0' to '9'); the whole int is compared, so 304 is no digit. */
KV_API int caracterEsDigito(int c);

/* Space, tab, newline, vertical tab, form feed and carriage return. */
KV_API int caracterEsEspacio(int c);

/* A printable character other than the space: codes 33 to 126. */
KV_API int caracterEsGrafico(int c);

/* 0 to 9, A to F and a to f. */
KV_API int caracterEsHexadecimal(int c);

/* Codes 32 to 126. */
KV_API int caracterEsImprimible(int c);

/* A to Z. */
KV_API int caracterEsMayuscula(int c);

/* a to z. */
KV_API int caracterEsMinuscula(int c);

/* The code is 48 to 55 ('0' to '7'). */
KV_API int caracterEsOctal(int c);

/* The upper-case letter of a to z; any other code unchanged. */
KV_API int caracterMayuscula(int c);

/* The lower-case letter of A to Z; any other code unchanged. */
KV_API int caracterMinuscula(int c);

#ifdef __cplusplus
}
#endif

#endif /* KV_CHAR_H */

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

/* Whether c is a letter, A to Z or a to z: 1 or 0. */
KV_API int caracterEsAlfabetico(int c);

/* Whether c is a letter or a digit: 1 or 0. */
KV_API int caracterEsAlfaNumerico(int c);

/* Whether c is a binary digit, the code 48 or 49 ('0' or '1'): 1 or 0. */
KV_API int caracterEsBinario(int c);

/* Whether c is a control character, the codes 0 to 31 and 127 (DEL): 1 or 0. */
KV_API int caracterEsDeControl(int c);

/* Whether c is punctuation, a printable character that is neither a letter, a digit nor the
 * space: 1 or 0. */
KV_API int caracterEsDePuntuacion(int c);

/* Whether c is a decimal digit, the code 48 to 57 ('0' to '9'): 1 or 0. The whole int is
 * compared, so 304 is no digit. */
KV_API int caracterEsDigito(int c);

/* Whether c is white space (space, tab, newline, vertical tab, form feed, carriage return):
 * 1 or 0. */
KV_API int caracterEsEspacio(int c);

/* Whether c is a printable character other than the space, the codes 33 to 126: 1 or 0. */
KV_API int caracterEsGrafico(int c);

/* Whether c is a hexadecimal digit, 0 to 9, A to F or a to f: 1 or 0. */
KV_API int caracterEsHexadecimal(int c);

/* Whether c is printable, the codes 32 to 126 (the space included): 1 or 0. */
KV_API int caracterEsImprimible(int c);

/* Whether c is an upper-case letter, A to Z: 1 or 0. */
KV_API int caracterEsMayuscula(int c);

/* Whether c is a lower-case letter, a to z: 1 or 0. */
KV_API int caracterEsMinuscula(int c);

/* Whether c is an octal digit, the code 48 to 55 ('0' to '7'): 1 or 0. */
KV_API int caracterEsOctal(int c);

/* The upper-case letter of a to z; any other code unchanged. */
KV_API int caracterMayuscula(int c);

/* The lower-case letter of A to Z; any other code unchanged. */
KV_API int caracterMinuscula(int c);

#ifdef __cplusplus
}
#endif

#endif /* KV_CHAR_H */

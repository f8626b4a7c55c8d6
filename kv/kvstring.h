/*
 * kvstring: operations on NUL-terminated strings.
 *
 * Lengths count bytes before the terminator; positions inside a string count from 0, and a
 * search that finds nothing gives -1.
 *
 * Text buffers. cadenaAsignar, cadenaAsignarN and cadenaAgregar fill a caller's buffer of
 * MAX_CADENA (512) bytes: at most 511 characters and the NUL. When a result would not fit,
 * the buffer receives instead the 40-character overflow message
 * "Error en longitud de la cadena a asignar" (its previous text is lost); there is no other
 * report. These operations allocate nothing and cannot fail.
 */
#ifndef KV_STRING_H
#define KV_STRING_H

#include "kvexport.h"

/* Capacity of a text buffer, its NUL included (the same as that of a list's inline string). */
#ifndef MAX_CADENA
#define MAX_CADENA 512
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Conversion and length ------------------------------------------------------------ */

/* strtod of the text: leading white space skipped, the longest leading number converted,
 * 0 when the text begins with no number. Cannot fail; reports nothing. */
KV_API double cadenaADoble(const char* texto);

/* strtof of the text, as cadenaADoble. Cannot fail. */
KV_API float cadenaAFlotante(const char* texto);

/* atoi of the text: '12abc' gives 12, 'abc' gives 0. Cannot fail. */
KV_API int cadenaAEntero(const char* texto);

/* atol of the text. Cannot fail. */
KV_API long cadenaAEnteroLargo(const char* texto);

/* The number of bytes before the terminator (strlen). Cannot fail. */
KV_API int cadenaLongitud(const char* texto);

/* ---- Text buffers (destino holds MAX_CADENA bytes) ------------------------------------- */

/* Copies origen with its NUL into destino when it has at most 511 characters; otherwise
 * destino receives the overflow message. Reads at most 512 bytes of origen. Source and
 * destination may overlap. */
KV_API void cadenaAsignar(char* destino, const char* origen);

/* Copies the first n bytes of origen into destino in the manner of strncpy (the rest of the
 * first n bytes set to NUL when origen is shorter), then sets destino[n] to NUL: exactly
 * n + 1 bytes are written and the text is the first min(n, length) characters of origen,
 * however long origen is. n of 512 or more: the overflow message. A negative n counts as 0:
 * destino becomes the empty string (one byte written). Source and destination may overlap. */
KV_API void cadenaAsignarN(char* destino, const char* origen, int n);

/* Appends origen to the text in destino when both together have at most 511 characters;
 * otherwise the text of destino is replaced by the overflow message. Source and destination
 * may overlap (a buffer may be appended to itself). */
KV_API void cadenaAgregar(char* destino, const char* origen);

#ifdef __cplusplus
}
#endif

#endif /* KV_STRING_H */

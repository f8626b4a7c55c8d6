/*
 * kvstdio: printers of single values, and keyboard readers with their own echo and editing.
 *
 * Each printer writes one value with printf, using the caller's format (a printf format that
 * consumes exactly one argument of the printer's kind) or, when the format is the empty text,
 * the printer's default. A nonzero nuevaLinea adds a newline. The result is printf's result
 * for the value (the newline is not counted); a negative result reports an output error.
 * The printers allocate nothing and do not flush.
 *
 *     imprimirEntero(41, "", 1);            // 41\n, returns 2
 *     imprimirCaracter('A', "'%c'", 1);     // 'A'\n, returns 3
 */
#ifndef KV_STDIO_H
#define KV_STDIO_H

#include "kvexport.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Printers --------------------------------------------------------------------------- */

/* Default format "%d". */
KV_API int imprimirEntero(int valor, const char* formato, int nuevaLinea);

/* Default format "%c"; the char is passed to printf widened to int with its sign. */
KV_API int imprimirCaracter(char valor, const char* formato, int nuevaLinea);

/* Default format "%lf": fixed notation, six decimals. */
KV_API int imprimirDoble(double valor, const char* formato, int nuevaLinea);

/* Default format "%f"; the float is passed to printf widened to double. */
KV_API int imprimirFlotante(float valor, const char* formato, int nuevaLinea);

/* Default format "%s". */
KV_API int imprimirCadena(const char* valor, const char* formato, int nuevaLinea);

#ifdef __cplusplus
}
#endif

#endif /* KV_STDIO_H */

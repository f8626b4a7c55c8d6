/*
 * kvstring: operations on NUL-terminated strings.
 *
 * Lengths count bytes before the terminator; positions inside a string count from 0, and a
 * search that finds nothing gives -1. Read-only texts are const char*; no operation changes
 * a text it only reads.
 *
 * Text buffers. cadenaAsignar, cadenaAsignarN and cadenaAgregar fill a caller's buffer of
 * MAX_CADENA (512) bytes: at most 511 characters and the NUL. When a result would not fit,
 * the buffer receives instead the 40-character overflow message
 * "Error en longitud de la cadena a asignar" (its previous text is lost); there is no other
 * report. These operations allocate nothing.
 *
 * Case flag. Operations that take one treat a nonzero flag (DISTINGUIR_MAYUSCULAS) as
 * case-sensitive and 0 (IGNORAR_MAYUSCULAS) as case-insensitive: the texts are then compared as if
 * their ASCII letters a to z were upper case (so 'a' sorts before '_', as 'A' does). Bytes 128 to
 * 255 never change case.
 *
 * Derived strings are new blocks from malloc that the caller owns and releases with free,
 * also when they are empty, equal to the input or an error text ("Error en desde",
 * "Error en hasta", "Error en Lado"). They return null, and change nothing, when memory runs
 * out.
 *
 * Replacement results. cadenaReemplazar, cadenaReemplazarO and cadenaReemplazarN return the
 * caller's own string (the same pointer) when the sought text does not occur in it, and a new
 * block otherwise, or null when memory runs out. The result is a char* even when it is the
 * caller's const text: write through it only when that text is writable. Release a result
 * only when it is not the string you passed:
 *
 *     const char* s = "banana";
 *     char* r = cadenaReemplazar(s, "a", "o");  // "bonono", a new block
 *     if (r != NULL) {                          // NULL: no memory
 *         puts(r);
 *         if (r != s) free(r);                  // never free the caller's own string
 *     }
 *
 * Null pointers. A null text, sought text, set or buffer is refused with the call's failure
 * result, and nothing is changed: the conversions and cadenaLongitud give 0, the searches -1,
 * the tests and validators 0, the derived strings and replacements null, and the buffer
 * operations and cadenaReemplazarCaracter change nothing (the latter gives 0). In the
 * comparisons a null text comes before every text, the empty one included, and equals only
 * another null. A count out-parameter (cuenta) may be null: the call then works as ever and
 * writes no count; a non-null one receives 0 when the call is refused.
 *
 * Cost. Each operation is linear in the lengths of its texts, but for the searches, which may
 * take up to the product of the two lengths (as strstr may), and the replacements: for a text
 * of n bytes, a sought text of m bytes and a replacement of r bytes, a run of k steps costs
 * about n + k * (m + r), each step reading again only the m - 1 bytes before it and what it
 * put in.
 *
 * Threads and exceptions. The module keeps no state: every call may run in any thread, on
 * texts and buffers that no other thread changes meanwhile; cadenaEsFechaHora validates as
 * fechaHoraValidar does, which may run on several threads too (see kvtime). No call throws or
 * lets a C++ exception out.
 */
#ifndef KV_STRING_H
#define KV_STRING_H

#include "kvexport.h"
#include "kvvalor.h" /* MAX_CADENA, the capacity of a text buffer */

#ifdef __cplusplus
extern "C" {
#endif

/* The values of the case flag, conCaso; any nonzero flag is case-sensitive. */
enum { IGNORAR_MAYUSCULAS = 0, DISTINGUIR_MAYUSCULAS = 1 };

/* ---- Conversion and length ------------------------------------------------------------ */

/* strtod of the text: leading white space skipped, the longest leading number converted,
 * 0 when the text begins with no number or is null. Reports nothing. */
KV_API double cadenaADoble(const char* texto);

/* strtof of the text, as cadenaADoble (0 for null). */
KV_API float cadenaAFlotante(const char* texto);

/* atoi of the text: '12abc' gives 12, 'abc' and null give 0. */
KV_API int cadenaAEntero(const char* texto);

/* atol of the text; 0 for null. */
KV_API long cadenaAEnteroLargo(const char* texto);

/* The number of bytes before the terminator (strlen); 0 for null. */
KV_API int cadenaLongitud(const char* texto);

/* ---- Text buffers (destino holds MAX_CADENA bytes) ------------------------------------- */
/* A null destino or origen: nothing is written. */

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

/* ---- Comparison and search ------------------------------------------------------------- */

/* The value of strcmp of the two texts (of their upper-case forms when conCaso is 0): negative,
 * zero or positive, bytes compared as unsigned values. A null text comes before every text,
 * and two nulls are equal. */
KV_API int cadenaComparar(const char* primera, const char* segunda, int conCaso);

/* As cadenaComparar over at most n characters (strncmp): 0 when n is 0 (and neither text is
 * null). A negative n stands for no limit (strncmp receives it as an unsigned size). */
KV_API int cadenaCompararN(const char* primera, const char* segunda, int n, int conCaso);

/* 1 when the two texts are equal (under the case flag), else 0; a null text equals only a
 * null. */
KV_API int cadenaIguales(const char* primera, const char* segunda, int conCaso);

/* Position of the first occurrence of buscada in texto, or -1 (also for a null text); an
 * empty buscada is found at position 0. */
KV_API int cadenaContiene(const char* texto, const char* buscada, int conCaso);

/* Position of the first character of texto that occurs in conjunto, or -1 (also for a null
 * text); always case-sensitive. */
KV_API int cadenaContieneAlguno(const char* texto, const char* conjunto);

/* Scans texto from the left for buscada, jumping past each match, so overlapping occurrences
 * are not counted ('aaa' holds one 'aa', at 0). Returns the position of the last match of
 * that scan, or -1, and writes the number of matches to *cuenta (unless cuenta is null). An
 * empty buscada matches at every position, the terminator's included: the result is the
 * length of texto and the count that length plus 1. A null texto or buscada gives -1 and the
 * count 0. */
KV_API int cadenaContieneUltima(const char* texto, const char* buscada, int conCaso, int* cuenta);

/* 1 when texto begins with prefijo and prefijo is not empty, else 0 (an empty prefix, or a
 * null text, gives 0). */
KV_API int cadenaIniciaCon(const char* texto, const char* prefijo, int conCaso);

/* 1 when texto ends with sufijo and sufijo is not empty, else 0 (an empty suffix, or a null
 * text, gives 0). */
KV_API int cadenaTerminaCon(const char* texto, const char* sufijo, int conCaso);

/* The number of leading characters of texto that all occur in conjunto (strspn; always
 * case-sensitive); 0 for a null text. */
KV_API int cadenaIniciaCuenta(const char* texto, const char* conjunto);

/* ---- Derived strings (new blocks, released with free; null when memory runs out) -------- */
/* A null text gives null. */

/* A blank is a byte from 1 to 32 or the byte 127: the space, the control characters and DEL.
 * The bytes 128 to 255 are never blank, so letters beyond ASCII stay whole, in UTF-8 and in a
 * single-byte code page alike: cadenaDepurar("  San José  ") gives "SanJosé". */

/* The text without any blank. Block of length + 1 bytes. */
KV_API char* cadenaDepurar(const char* texto);

/* The text without its leading blanks. Block of length + 1 bytes. */
KV_API char* cadenaDepurarIzquierda(const char* texto);

/* The text without its trailing blanks. Block of length + 1 bytes. */
KV_API char* cadenaDepurarDerecha(const char* texto);

/* The text without every occurrence of c (compared by upper-case forms when conCaso is 0);
 * *cuenta receives the number removed (0 when memory runs out or the text is null; a null
 * cuenta is not written). Block of length + 1 bytes. */
KV_API char* cadenaEliminar(const char* texto, char c, int conCaso, int* cuenta);

/* The first n characters, or the whole text when it is shorter. Block of n + 1 bytes; a
 * negative n gives the empty string (a block of 1 byte). */
KV_API char* cadenaIzquierda(const char* texto, int n);

/* The last n characters, or the whole text when it is shorter. Block of n + 1 bytes; a
 * negative n gives the empty string (a block of 1 byte). */
KV_API char* cadenaDerecha(const char* texto, int n);

/* The characters from desde to hasta, both inclusive; the empty string when hasta is below
 * desde. A position outside the text (a negative one included) gives "Error en desde" (tested
 * first) or "Error en hasta". Block of hasta - desde + 2 bytes (at least 1); 15 for an error
 * text. */
KV_API char* cadenaSubCadena(const char* texto, int desde, int hasta);

/* The characters in reverse order: a well-formed UTF-8 character (such as the two bytes of
 * an accented letter) moves as one unit with its bytes in their order, and any other byte
 * moves alone, so "añb" gives "bña", and an ASCII or single-byte text comes out byte by byte
 * reversed. Block of length + 1 bytes. */
KV_API char* cadenaInvertir(const char* texto);

/* The text with a to z made upper case, every other byte unchanged. Block of length + 1. */
KV_API char* cadenaMayusculas(const char* texto);

/* The text with A to Z made lower case, every other byte unchanged. Block of length + 1. */
KV_API char* cadenaMinusculas(const char* texto);

/* The text in a field of ancho characters. A shorter text is filled with relleno: lado 'I'
 * puts the text at the left, 'D' at the right, 'C' in the centre (the extra fill character of
 * an odd difference goes to the right); lower-case letters are accepted, any other letter
 * gives "Error en Lado". A text of exactly ancho characters is copied, a longer one is cut to
 * its first ancho (lado is then not examined); a negative ancho counts as 0. A NUL relleno is
 * laid out byte by byte like any other, so the result reads only up to the first fill byte
 * (the text for 'I'; the empty string for 'D'). Block of ancho + 1 bytes, at least 14. */
KV_API char* cadenaJustificar(const char* texto, int ancho, char lado, char relleno);

/* ---- Replacement ----------------------------------------------------------------------- */
/* A null texto, buscada or reemplazo gives null, and a count of 0. */

/* Replaces the left-most occurrence of buscada by reemplazo, then searches again from the
 * start of the new text, and so on until no occurrence is left (so 'aabb', 'ab', '' gives '':
 * a step may create the next occurrence). Returns the caller's texto itself when buscada does
 * not occur or is empty; otherwise a new block (see "Replacement results" at the head of
 * kvstring.h), or null when memory runs out.
 *
 * Runs that would not end. When every step creates a new occurrence (reemplazo contains
 * buscada, or 'aab', 'ab', 'bbaa') the steps never run out. The run therefore stops once it
 * would make more than 100000 + k steps, or a text longer than 16777216 + max(n, m) bytes,
 * where n is the length of texto, k the number of occurrences that one left-to-right pass
 * over texto finds (without overlap) and m the length of that pass's result; the result is
 * then that pass's result, each of the k occurrences of texto replaced once. Every run that
 * ends within the bound gives the result of its steps. */
KV_API char* cadenaReemplazar(const char* texto, const char* buscada, const char* reemplazo);

/* As cadenaReemplazar; *cuenta (unless cuenta is null) receives the number of steps made (k
 * when cadenaReemplazar's bound stopped the run; 0 when buscada does not occur or is empty, or
 * when memory runs out). Every call counts from 0. */
KV_API char* cadenaReemplazarO(const char* texto, const char* buscada, const char* reemplazo,
                               int* cuenta);

/* As cadenaReemplazar, but stops after n steps, and makes at least one when buscada occurs
 * (n of 0 or less allows one step): it always ends, and has no other bound. *cuenta receives
 * the number of steps made (0 when buscada does not occur or memory runs out), unless cuenta
 * is null. An empty
 * buscada is found at position 0, so reemplazo is put in front max(n, 1) times. The result is
 * texto itself, a new block or null, as for cadenaReemplazar. Every call counts from 0. */
KV_API char* cadenaReemplazarN(const char* texto, const char* buscada, const char* reemplazo, int n,
                               int* cuenta);

/* Changes texto in place: every byte equal to c (read as a signed char), or every byte when c
 * is -1, becomes nuevo. A NUL nuevo ends the string at the first byte replaced. Returns the
 * number of bytes replaced; 0 for a null text. */
KV_API int cadenaReemplazarCaracter(char* texto, int c, char nuevo);

/* ---- Format validation (1 or 0; a null text gives 0) ----------------------------------- */

/* Only digits 0 to 9; the empty text included. No sign, space or point. */
KV_API int cadenaEsEntero(const char* texto);

/* Only digits and at most one point; the empty text, a lone point and a leading or trailing
 * point included. No sign, exponent, comma or space. */
KV_API int cadenaEsDecimal(const char* texto);

/* A date "dd/mm/aaaa" (exactly 10 characters) of the calendar: day within the month,
 * 29 February in leap years only, a year the platform's local time can represent. The answer
 * is the same in every time zone, also for a date whose local midnight the zone skips. */
KV_API int cadenaEsFecha(const char* texto);

/* A local date-time "dd/mm/aaaa hh:mm:ss" (exactly 19 characters) that fechaHoraValidar
 * accepts: a local time that the zone skips (a daylight-saving gap) gives 0. */
KV_API int cadenaEsFechaHora(const char* texto);

/* A time of day "hh:mm:ss" (exactly 8 characters): hour 0 to 23, minute and second 0 to 59. */
KV_API int cadenaEsHora(const char* texto);

#ifdef __cplusplus
}
#endif

#endif /* KV_STRING_H */

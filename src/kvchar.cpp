/*
 * Answers questions about one character code with 1 or 0 and changes its case, mostly through
 * shared ASCII helpers.
 */
#include "kvchar.h"

#include "kvascii.h"

using namespace kv::ascii;

int caracterEsAlfabetico(int c) {
    return esLetra(c) ? 1 : 0;
}

int caracterEsAlfaNumerico(int c) {
    return esAlfaNumerico(c) ? 1 : 0;
}

int caracterEsBinario(int c) {
    return c == 48 || c == 49 ? 1 : 0;
}

int caracterEsDeControl(int c) {
    return entre(c, 0, 31) || c == 127 ? 1 : 0;
}

int caracterEsDePuntuacion(int c) {
    // Punctuation is what remains of the graphic characters without letters and digits, such as
    // '!'.
    return esGrafico(c) && !esAlfaNumerico(c) ? 1 : 0;
}

int caracterEsDigito(int c) {
    return esDigito(c) ? 1 : 0;
}

int caracterEsEspacio(int c) {
    // Tab to carriage return are the consecutive codes 9 to 13, so line feed, vertical tab and
    // form feed count too.
    return c == ' ' || entre(c, '\t', '\r') ? 1 : 0;
}

int caracterEsGrafico(int c) {
    return esGrafico(c) ? 1 : 0;
}

int caracterEsHexadecimal(int c) {
    return esDigito(c) || entre(c, 'A', 'F') || entre(c, 'a', 'f') ? 1 : 0;
}

int caracterEsImprimible(int c) {
    return esImprimible(c) ? 1 : 0;
}

int caracterEsMayuscula(int c) {
    return esMayuscula(c) ? 1 : 0;
}

int caracterEsMinuscula(int c) {
    return esMinuscula(c) ? 1 : 0;
}

int caracterEsOctal(int c) {
    // Codes 48 to 55 are the digits '0' to '7'.
    return c > 47 && c <= 55 ? 1 : 0;
}

int caracterMayuscula(int c) {
    return aMayuscula(c);
}

int caracterMinuscula(int c) {
    return aMinuscula(c);
}

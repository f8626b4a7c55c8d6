/*
 * Measures, checks, decodes and encodes one UTF-8 character at a time, keeping no state between
 * calls. largoValido takes the length from the first byte, tests the second by the rule for that
 * first byte, and the rest as plain continuations. punto checks nothing itself, so its bytes must
 * have passed largoValido or an equal test. codificar goes the other way, choosing the shortest
 * form that holds the code point.
 */
#include "kvutf8.h"

namespace kv::utf8 {

// C0 and C1 could only begin overlong forms, and F5 upwards code points beyond U+10FFFF, so they
// give 0 as continuation bytes do.
int largo(unsigned char byte) {
    if (byte < 0x80) return 1;
    if (byte >= 0xC2 && byte <= 0xDF) return 2;
    if (byte >= 0xE0 && byte <= 0xEF) return 3;
    if (byte >= 0xF0 && byte <= 0xF4) return 4;
    return 0;
}

// Not every continuation may come second, or one character would have several spellings
// (overlong forms), or spell a surrogate or a code point beyond U+10FFFF.
bool segundoValido(unsigned char primero, unsigned char byte) {
    switch (primero) {
        case 0xE0:
            return byte >= 0xA0 && byte <= 0xBF;
        case 0xED:
            return byte >= 0x80 && byte <= 0x9F;
        case 0xF0:
            return byte >= 0x90 && byte <= 0xBF;
        case 0xF4:
            return byte >= 0x80 && byte <= 0x8F;
        default:
            return esContinuacion(byte);
    }
}

int largoValido(const char* texto, std::size_t disponibles) {
    if (disponibles == 0) return 0;
    const auto primero = static_cast<unsigned char>(texto[0]);
    const int n = largo(primero);
    // A character cut short by the end of the text counts as none; this also keeps the reads below
    // within disponibles.
    if (n == 0 || static_cast<std::size_t>(n) > disponibles) return 0;
    if (n > 1 && !segundoValido(primero, static_cast<unsigned char>(texto[1]))) return 0;
    for (int i = 2; i < n; ++i) {
        if (!esContinuacion(static_cast<unsigned char>(texto[i]))) return 0;
    }
    return n;
}

char32_t punto(const char* bytes, int largo) {
    const auto primero = static_cast<unsigned char>(bytes[0]);
    if (largo == 1) return primero;
    // The mask keeps the first byte's payload bits: for E2 82 AC, 0x7F >> 3 is 0x0F, so valor goes
    // 2, 0x82, 0x20AC.
    char32_t valor = primero & (0x7F >> largo);
    for (int i = 1; i < largo; ++i) {
        valor = (valor << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    return valor;
}

int codificar(char32_t punto, unsigned char* destino) {
    if (punto < 0x80) {
        destino[0] = static_cast<unsigned char>(punto);
        return 1;
    }
    if (punto < 0x800) {
        destino[0] = static_cast<unsigned char>(0xC0 | (punto >> 6));
        destino[1] = static_cast<unsigned char>(0x80 | (punto & 0x3F));
        return 2;
    }
    if (punto < 0x10000) {
        destino[0] = static_cast<unsigned char>(0xE0 | (punto >> 12));
        destino[1] = static_cast<unsigned char>(0x80 | ((punto >> 6) & 0x3F));
        destino[2] = static_cast<unsigned char>(0x80 | (punto & 0x3F));
        return 3;
    }
    destino[0] = static_cast<unsigned char>(0xF0 | (punto >> 18));
    destino[1] = static_cast<unsigned char>(0x80 | ((punto >> 12) & 0x3F));
    destino[2] = static_cast<unsigned char>(0x80 | ((punto >> 6) & 0x3F));
    destino[3] = static_cast<unsigned char>(0x80 | (punto & 0x3F));
    return 4;
}

}  // namespace kv::utf8

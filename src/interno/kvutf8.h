// Private to the library: the UTF-8 rules that the keyboard readers, the Windows console layer
// and the string operations share. Well-formed means as Unicode defines it: no overlong forms,
// no surrogates, nothing beyond U+10FFFF.
#ifndef KV_UTF8_H
#define KV_UTF8_H

#include <cstddef>

namespace kv::utf8 {

// Whether the byte continues a character (10xxxxxx).
constexpr bool esContinuacion(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes of the character that byte begins: 0 for a byte no character begins with.
int largo(unsigned char byte);

// Whether byte may follow primero as the second byte of a well-formed character.
bool segundoValido(unsigned char primero, unsigned char byte);

// The bytes of the well-formed character at the start of texto, of at most disponibles bytes;
// 0 when none begins there.
int largoValido(const char* texto, std::size_t disponibles);

// The code point that the largo bytes of a well-formed character spell.
char32_t punto(const char* bytes, int largo);

// Writes the code point (at most U+10FFFF) as UTF-8 into destino, which has room for four
// bytes; returns how many it wrote.
int codificar(char32_t punto, unsigned char* destino);

}  // namespace kv::utf8

#endif  // KV_UTF8_H

// Private to the library: the ASCII case mapping, inline, so that the case-insensitive string
// operations can fold every byte they compare without a call. kvchar's caracterMayuscula and
// caracterMinuscula are these same functions.
#ifndef KV_CASO_H
#define KV_CASO_H

namespace kv {

constexpr int kDistanciaDeCaso = 'a' - 'A';

// a to z become A to Z; every other value is returned as it is.
constexpr int enMayuscula(int c) { return c >= 'a' && c <= 'z' ? c - kDistanciaDeCaso : c; }

// A to Z become a to z; every other value is returned as it is.
constexpr int enMinuscula(int c) { return c >= 'A' && c <= 'Z' ? c + kDistanciaDeCaso : c; }

}  // namespace kv

#endif  // KV_CASO_H

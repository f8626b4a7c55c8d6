// Private to the library: the ASCII character classes and case mapping, written out rather
// than taken from <cctype>, so that no locale can change them. kvchar hands them to callers;
// the string operations, the keyboard readers and the calendar use them from here.
#ifndef KV_ASCII_H
#define KV_ASCII_H

namespace kv::ascii {

constexpr bool entre(int c, int desde, int hasta) {
    return c >= desde && c <= hasta;
}

constexpr bool esMayuscula(int c) {
    return entre(c, 'A', 'Z');
}
constexpr bool esMinuscula(int c) {
    return entre(c, 'a', 'z');
}
constexpr bool esLetra(int c) {
    return esMayuscula(c) || esMinuscula(c);
}
constexpr bool esDigito(int c) {
    return entre(c, '0', '9');
}
constexpr bool esAlfaNumerico(int c) {
    return esLetra(c) || esDigito(c);
}
constexpr bool esGrafico(int c) {
    return entre(c, 33, 126);
}
constexpr bool esImprimible(int c) {
    return entre(c, 32, 126);
}

constexpr int kDistanciaDeCaso = 'a' - 'A';

// Other codes come back as they are.
constexpr int aMayuscula(int c) {
    return esMinuscula(c) ? c - kDistanciaDeCaso : c;
}
constexpr int aMinuscula(int c) {
    return esMayuscula(c) ? c + kDistanciaDeCaso : c;
}

// The byte's upper-case form, as an unsigned value: the form that case-insensitive string
// operations compare.
constexpr unsigned char plegado(char c) {
    return static_cast<unsigned char>(aMayuscula(static_cast<unsigned char>(c)));
}

}  // namespace kv::ascii

#endif  // KV_ASCII_H

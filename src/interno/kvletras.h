// Private to the library: the two properties of a Unicode character that the keyboard readers
// need, from tables of Unicode's data (kvletras_generar.py prints them).
#ifndef KV_LETRAS_H
#define KV_LETRAS_H

namespace kv {

// Whether the code point is a letter: Unicode's general category L (Lu, Ll, Lt, Lm, Lo), in
// every script (ñ, É, ß, Greek, Cyrillic, CJK ideographs). Digits, marks and symbols are not.
bool esLetra(char32_t punto);

// The columns a terminal gives the character: 2 for the East Asian Wide and Fullwidth ones
// (CJK, Hangul, most emoji), 1 for any other.
int columnas(char32_t punto);

}  // namespace kv

#endif  // KV_LETRAS_H

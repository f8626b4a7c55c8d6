// Private to the library: the three properties of a Unicode character that the keyboard readers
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

// Whether the code point is a mark drawn over the character before it and taking no column of
// its own: Unicode's nonspacing and enclosing marks (Mn, Me), the combining accents U+0300 to
// U+036F and the variation selectors among them.
bool esMarca(char32_t punto);

}  // namespace kv

#endif  // KV_LETRAS_H

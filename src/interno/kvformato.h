// Private to the library: which of a caller's printf formats a value printer lets through.
//
// printf trusts its format to say what the arguments are; a printer hands it exactly one
// argument, so a format that reads anything else (another kind, a second value, a width from
// the argument list, a count written back through %n) would read or write memory that is not
// there. The printers ask here first and refuse every other format.
#ifndef KV_FORMATO_H
#define KV_FORMATO_H

namespace kv {

// What the printer hands to printf.
enum class Argumento {
    entero,  // an int: imprimirEntero, and imprimirCaracter's char widened to int
    doble,   // a double: imprimirDoble, and imprimirFlotante's float widened to double
    cadena,  // a pointer to a NUL-terminated string: imprimirCadena
};

// True when formato holds exactly one conversion and it consumes one argument of that kind:
// '%', any flags of "-+ #0", a width and a precision written as digits, an 'l' before a
// double's letter only, and one of the letters d i o u x X c (int), f F e E g G a A (double)
// or s (string). "%%" is a literal anywhere. formato is not null.
bool formatoAdmitido(const char* formato, Argumento argumento);

// True when every byte printf writes for formato (one that formatoAdmitido lets through) and
// its one value can be counted in an int, whatever the value: the text around the conversion
// and the longer of its width and the value's own text. A number's text is bounded by the
// precision; a string's is cadena's length, read no further than the precision as printf
// reads it (cadena is read for a string conversion only). A width or precision beyond
// INT_MAX never fits: printf refuses it.
bool cabeEnInt(const char* formato, Argumento argumento, const char* cadena);

}  // namespace kv

#endif  // KV_FORMATO_H

#include "kvformato.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kvascii.h"

namespace {

using kv::ascii::esDigito;

// A width or precision is read up to this value: beyond any int, and small enough that the
// few sums made of them stay exact.
constexpr unsigned long long kTope = 1ULL << 40;

// The longest text a number gives without a precision, and beyond its precision: -DBL_MAX as
// %f writes it, a sign, 309 digits, a point and six decimals (the int conversions, the
// exponent and hexadecimal forms, infinity and NaN are all shorter).
constexpr unsigned long long kLargoDeUnNumero = 317;

// One conversion as read from just after its '%'.
struct Conversion {
    const char* fin = nullptr;  // where the text goes on after it; null when it does not fit
    unsigned long long ancho = 0;
    bool conPrecision = false;
    unsigned long long precision = 0;
};

// strchr finds the terminator too, which is no member of any set here.
bool esUnoDe(char c, const char* conjunto) {
    return c != '\0' && std::strchr(conjunto, c) != nullptr;
}

// The conversion letters that take the argument at its promoted size, with no length modifier
// (a double's 'l' is the one modifier that changes nothing and is stepped over first).
const char* letrasDe(kv::Argumento argumento) {
    switch (argumento) {
        case kv::Argumento::entero:
            return "diouxXc";
        case kv::Argumento::doble:
            return "fFeEgGaA";
        case kv::Argumento::cadena:
            return "s";
    }
    return "";
}

// A run of digits as a number, held at kTope.
unsigned long long cifras(const char*& p) {
    unsigned long long n = 0;
    for (; esDigito(*p); ++p) n = std::min(n * 10 + static_cast<unsigned>(*p - '0'), kTope);
    return n;
}

// Reads one conversion (flags, width, precision, letter) from just after its '%': '*' and
// "n$" fail at the letter, as does any length modifier, %n and every letter of another kind.
Conversion conversion(const char* p, kv::Argumento argumento) {
    Conversion c;
    while (esUnoDe(*p, "-+ #0")) ++p;
    c.ancho = cifras(p);
    if (*p == '.') {
        ++p;
        c.conPrecision = true;
        c.precision = cifras(p);
    }
    if (argumento == kv::Argumento::doble && *p == 'l') ++p;
    if (esUnoDe(*p, letrasDe(argumento))) c.fin = p + 1;
    return c;
}

// The length of a string that printf reads no further than limite bytes into: it stops at
// the NUL, or at limite.
unsigned long long largoHasta(const char* cadena, unsigned long long limite) {
    const auto bytes = static_cast<std::size_t>(std::min<unsigned long long>(limite, SIZE_MAX));
    const void* fin = std::memchr(cadena, '\0', bytes);
    return fin == nullptr ? limite
                          : static_cast<unsigned long long>(static_cast<const char*>(fin) - cadena);
}

// The most bytes the conversion writes for any value of its kind, or for the string cadena.
unsigned long long largoMaximo(const Conversion& c, kv::Argumento argumento, const char* cadena) {
    if (argumento != kv::Argumento::cadena) {
        return std::max(c.ancho, c.precision + kLargoDeUnNumero);
    }
    const unsigned long long propio =
        c.conPrecision ? largoHasta(cadena, c.precision) : std::strlen(cadena);
    return std::max(c.ancho, propio);
}

}  // namespace

namespace kv {

bool formatoAdmitido(const char* formato, Argumento argumento) {
    int conversiones = 0;
    const char* p = formato;
    while (*p != '\0') {
        if (*p != '%') {
            ++p;
        } else if (p[1] == '%') {
            p += 2;
        } else {
            p = conversion(p + 1, argumento).fin;
            if (p == nullptr || ++conversiones > 1) return false;
        }
    }
    return conversiones == 1;
}

bool cabeEnInt(const char* formato, Argumento argumento, const char* cadena) {
    unsigned long long largo = 0;
    const char* p = formato;
    while (*p != '\0' && largo <= INT_MAX) {
        if (*p != '%') {
            ++largo;
            ++p;
        } else if (p[1] == '%') {
            ++largo;
            p += 2;
        } else {
            const Conversion c = conversion(p + 1, argumento);
            // printf takes no width or precision beyond an int, whatever it would write.
            if (c.fin == nullptr || c.ancho > INT_MAX || c.precision > INT_MAX) return false;
            largo += largoMaximo(c, argumento, cadena);
            p = c.fin;
        }
    }
    return largo <= INT_MAX;
}

}  // namespace kv

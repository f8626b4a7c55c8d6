#include "kvformato.h"

#include <cstring>

#include "kvascii.h"

namespace {

using kv::ascii::esDigito;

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

// Reads one conversion (flags, width, precision, letter) from just after its '%'. Returns
// where the text goes on after it, or null when it does not fit: '*' and "n$" fail at the
// letter, as does any length modifier, %n and every letter of another kind.
const char* conversion(const char* p, kv::Argumento argumento) {
    while (esUnoDe(*p, "-+ #0")) ++p;
    while (esDigito(*p)) ++p;
    if (*p == '.') {
        ++p;
        while (esDigito(*p)) ++p;
    }
    if (argumento == kv::Argumento::doble && *p == 'l') ++p;
    return esUnoDe(*p, letrasDe(argumento)) ? p + 1 : nullptr;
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
            p = conversion(p + 1, argumento);
            if (p == nullptr || ++conversiones > 1) return false;
        }
    }
    return conversiones == 1;
}

}  // namespace kv

#include "kvstdio.h"

#include <cstdio>

namespace {

// The one shape of every printer: the caller's format, or the default when it is empty.
template <typename T>
int imprimir(T valor, const char* formato, const char* porDefecto, int nuevaLinea) {
    const char* elegido = (formato != nullptr && formato[0] != '\0') ? formato : porDefecto;
    const int escritos = std::printf(elegido, valor);
    if (nuevaLinea != 0) std::putchar('\n');
    return escritos;
}

}  // namespace

extern "C" {

// ---- Printers --------------------------------------------------------------------------

int imprimirEntero(int valor, const char* formato, int nuevaLinea) {
    return imprimir(valor, formato, "%d", nuevaLinea);
}

int imprimirCaracter(char valor, const char* formato, int nuevaLinea) {
    return imprimir(static_cast<int>(valor), formato, "%c", nuevaLinea);
}

int imprimirDoble(double valor, const char* formato, int nuevaLinea) {
    return imprimir(valor, formato, "%lf", nuevaLinea);
}

int imprimirFlotante(float valor, const char* formato, int nuevaLinea) {
    return imprimir(static_cast<double>(valor), formato, "%f", nuevaLinea);
}

int imprimirCadena(const char* valor, const char* formato, int nuevaLinea) {
    return imprimir(valor, formato, "%s", nuevaLinea);
}

}  // extern "C"

#include "kvstring.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kMensajeLongitud[] = "Error en longitud de la cadena a asignar";
constexpr std::size_t kMaxTexto = MAX_CADENA - 1;  // characters a text buffer holds

// Length of texto, but scanning no further than tope bytes: tope when no NUL comes first.
std::size_t longitudHasta(const char* texto, std::size_t tope) {
    std::size_t n = 0;
    while (n < tope && texto[n] != '\0') ++n;
    return n;
}

void escribirDesborde(char* destino) { std::memcpy(destino, kMensajeLongitud, sizeof kMensajeLongitud); }

}  // namespace

// ---- Conversion and length ----------------------------------------------------------------

double cadenaADoble(const char* texto) { return std::strtod(texto, nullptr); }

float cadenaAFlotante(const char* texto) { return std::strtof(texto, nullptr); }

int cadenaAEntero(const char* texto) { return std::atoi(texto); }

long cadenaAEnteroLargo(const char* texto) { return std::atol(texto); }

int cadenaLongitud(const char* texto) { return static_cast<int>(std::strlen(texto)); }

// ---- Text buffers -------------------------------------------------------------------------

void cadenaAsignar(char* destino, const char* origen) {
    const std::size_t largo = longitudHasta(origen, MAX_CADENA);
    if (largo > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    std::memmove(destino, origen, largo + 1);
}

void cadenaAsignarN(char* destino, const char* origen, int n) {
    if (n < 0) n = 0;
    const auto cuenta = static_cast<std::size_t>(n);
    if (cuenta > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    const std::size_t copiados = longitudHasta(origen, cuenta);
    std::memmove(destino, origen, copiados);
    std::memset(destino + copiados, '\0', cuenta - copiados + 1);
}

void cadenaAgregar(char* destino, const char* origen) {
    const std::size_t actual = longitudHasta(destino, MAX_CADENA);
    const std::size_t agregado = longitudHasta(origen, MAX_CADENA);
    if (actual + agregado > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    std::memmove(destino + actual, origen, agregado);
    destino[actual + agregado] = '\0';
}

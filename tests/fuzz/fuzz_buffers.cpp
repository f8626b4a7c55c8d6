// The text buffer operations at the 511/512 boundary: cadenaAsignar, cadenaAsignarN and
// cadenaAgregar into a heap block of exactly MAX_CADENA bytes, so AddressSanitizer sees any
// write past it; every byte of the block is compared with a model, so a write beyond what the
// operation promises shows too. Sources come from the input, from the buffer itself, or from
// a heap block with no NUL in it (of 512 bytes for cadenaAsignar, of n for cadenaAsignarN),
// which they must not read past.
// Input: operation, two count bytes, a marker byte, an offset byte, then the buffer's text and
// the source text, separated by NULs.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "entrada.h"
#include "kvstring.h"

namespace {

using fuzz::comprobar;

const char kDesborde[] = "Error en longitud de la cadena a asignar";
constexpr std::size_t kMax = MAX_CADENA - 1;

void desborde(char* modelo) {
    std::memcpy(modelo, kDesborde, sizeof kDesborde);
}

void asignar(char* modelo, const std::string& origen) {
    if (origen.size() > kMax) return desborde(modelo);
    std::memcpy(modelo, origen.c_str(), origen.size() + 1);
}

void asignarN(char* modelo, const std::string& origen, int n) {
    const std::size_t cuenta = n < 0 ? 0 : static_cast<std::size_t>(n);
    if (cuenta > kMax) return desborde(modelo);
    const std::size_t copiados = origen.size() < cuenta ? origen.size() : cuenta;
    std::memcpy(modelo, origen.data(), copiados);
    std::memset(modelo + copiados, '\0', cuenta - copiados + 1);
}

void agregar(char* modelo, const std::string& origen) {
    const std::size_t actual = std::strlen(modelo);
    if (actual + origen.size() > kMax) return desborde(modelo);
    std::memcpy(modelo + actual, origen.c_str(), origen.size() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada entrada(datos, n);
    const int operacion = entrada.byte() % 8;
    const int alto = entrada.byte();
    const int cuenta = (alto * 256 + entrada.byte()) % 700 - 100;
    const char marca = static_cast<char>(entrada.byte());
    const auto desde = static_cast<std::size_t>(entrada.byte()) * 2;  // 0 .. 510
    const char* inicial = entrada.texto(kMax);
    const char* fuente = entrada.texto(1100);

    fuzz::Bloque buffer(MAX_CADENA);
    char* b = buffer.get();
    char modelo[MAX_CADENA];
    std::memset(b, marca, MAX_CADENA);
    std::memcpy(b, inicial, std::strlen(inicial) + 1);
    std::memcpy(modelo, b, MAX_CADENA);

    // Operations 3 to 5 take their source from the buffer's own text, 6 and 7 from a block
    // that holds no NUL.
    const std::size_t largoInicial = std::strlen(inicial);
    const std::size_t sinFin =
        operacion == 6 ? MAX_CADENA : static_cast<std::size_t>(cuenta < 1 ? 1 : cuenta);
    fuzz::Bloque sinNul(sinFin);
    std::memset(sinNul.get(), marca == '\0' ? 'z' : marca, sinFin);
    const char* origen = fuente;
    if (operacion >= 3) origen = b + (desde < largoInicial ? desde : largoInicial);
    if (operacion >= 6) origen = sinNul.get();
    // The source as it was before the call (all that may be read of a block with no NUL).
    const std::string copia =
        operacion >= 6 ? std::string(sinNul.get(), sinFin) : std::string(origen);
    switch (operacion == 7 ? 1 : operacion % 3) {
        case 0:
            cadenaAsignar(b, origen);
            asignar(modelo, copia);
            break;
        case 1:
            cadenaAsignarN(b, origen, cuenta);
            asignarN(modelo, copia, cuenta);
            break;
        default:
            cadenaAgregar(b, origen);
            agregar(modelo, copia);
            break;
    }
    comprobar(std::memcmp(b, modelo, MAX_CADENA) == 0,
              "the buffer holds what the operation promises, and no more");
    return 0;
}

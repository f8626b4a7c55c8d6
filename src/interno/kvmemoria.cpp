#include "kvmemoria.h"

#include <limits>

namespace kv {

void* reservar(std::size_t n) { return std::malloc(n == 0 ? 1 : n); }

void* reservarArreglo(std::size_t cuantos, std::size_t tamano) {
    if (tamano != 0 && cuantos > std::numeric_limits<std::size_t>::max() / tamano) return nullptr;
    return reservar(cuantos * tamano);
}

}  // namespace kv

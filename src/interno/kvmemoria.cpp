/*
 * Sends each allocation through one replaceable function pointer, raising a request of zero bytes
 * to one so that null can only mean failure; the array form turns away an overflowing product
 * before any allocation.
 */
#include "kvmemoria.h"

#include <limits>

namespace {

void* reservarConMalloc(std::size_t n) {
    return std::malloc(n);
}

kv::Reservador reservadorActual = reservarConMalloc;

}  // namespace

namespace kv {

void* reservar(std::size_t n) {
    return reservadorActual(n == 0 ? 1 : n);
}

Reservador cambiarReservador(Reservador nuevo) {
    const Reservador anterior = reservadorActual;
    reservadorActual = nuevo != nullptr ? nuevo : reservarConMalloc;
    return anterior;
}

void* reservarArreglo(std::size_t cuantos, std::size_t tamano) {
    if (tamano != 0 && cuantos > std::numeric_limits<std::size_t>::max() / tamano) return nullptr;
    return reservar(cuantos * tamano);
}

}  // namespace kv

#include "kvindice.h"

#include <cstdint>
#include <limits>

#include "kvmemoria.h"
#include "kvnucleo.h"

namespace {

// Spreads hashValor over every bit (it may be the identity for ints), with the type mixed in,
// since the table keeps only the low bits.
std::size_t dispersar(int tipo, const Valor& valor) {
    std::uint64_t x = kv::hashValor(tipo, valor);
    x += 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(tipo + 1);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::size_t>(x ^ (x >> 31));
}

// At most half full: the smallest power of two of at least 2 * n slots, 0 when it overflows.
std::size_t capacidadPara(int n) {
    const auto necesarias = static_cast<std::size_t>(n) * 2;
    std::size_t capacidad = 8;
    while (capacidad < necesarias) {
        if (capacidad > std::numeric_limits<std::size_t>::max() / 2) return 0;
        capacidad *= 2;
    }
    return capacidad;
}

}  // namespace

namespace kv {

Indice::Indice(const Lista& lista) : lista_(lista) {
    if (lista.longitud <= 0) return;
    const std::size_t capacidad = capacidadPara(lista.longitud);
    if (capacidad == 0) return;
    if (!casillas_.ajustar(capacidad)) return;
    mascara_ = capacidad - 1;
    for (std::size_t i = 0; i < capacidad; ++i) casillas_[i] = Casilla{0, nullptr};
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) poner(nodo);
}

// The slot holding a node equal to the value, or the free slot where such a node would go.
std::size_t Indice::casillaDe(int tipo, const Valor& valor, std::size_t hash) const {
    std::size_t i = hash & mascara_;
    for (; casillas_[i].nodo != nullptr; i = (i + 1) & mascara_) {
        const Casilla& casilla = casillas_[i];
        if (casilla.hash == hash && contieneValor(*casilla.nodo, tipo, valor)) break;
    }
    return i;
}

// Equal nodes share one slot: only membership is asked, and the probe runs stay short.
void Indice::poner(const Nodo* nodo) {
    if (!tipoValido(nodo->tipo) || igualANada(nodo->tipo, nodo->valor)) return;
    const std::size_t hash = dispersar(nodo->tipo, nodo->valor);
    Casilla& casilla = casillas_[casillaDe(nodo->tipo, nodo->valor, hash)];
    if (casilla.nodo == nullptr) casilla = Casilla{hash, nodo};
}

bool Indice::contiene(int tipo, const Valor& valor) const {
    if (!indexado()) return buscarValor(lista_, tipo, valor) > 0;
    if (!tipoValido(tipo) || igualANada(tipo, valor)) return false;
    return casillas_[casillaDe(tipo, valor, dispersar(tipo, valor))].nodo != nullptr;
}

}  // namespace kv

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

// ---- The index kept with a set ------------------------------------------------------------

const Nodo* IndiceVivo::hallar(int tipo, const Valor& valor) const {
    if (casillas_.vacio() || !tipoValido(tipo) || igualANada(tipo, valor)) return nullptr;
    const std::size_t mascara = casillas_.largo() - 1;
    const std::size_t hash = dispersar(tipo, valor);
    for (std::size_t i = hash & mascara; casillas_[i].nodo != nullptr; i = (i + 1) & mascara) {
        const Casilla& casilla = casillas_[i];
        if (casilla.hash == hash && contieneValor(*casilla.nodo, tipo, valor)) return casilla.nodo;
    }
    return nullptr;
}

void IndiceVivo::colocar(const Casilla& casilla) {
    const std::size_t mascara = casillas_.largo() - 1;
    std::size_t i = casilla.hash & mascara;
    while (casillas_[i].nodo != nullptr) i = (i + 1) & mascara;
    casillas_[i] = casilla;
}

// Room for n nodes at most half full; the nodes in move to the new table.
Estado IndiceVivo::crecerPara(std::size_t n) {
    if (2 * n <= casillas_.largo()) return Estado::hecho;
    const std::size_t capacidad = capacidadPara(static_cast<int>(n < 8 ? 8 : n));
    if (capacidad == 0) return Estado::sinMemoria;
    Arreglo<Casilla> nuevas(capacidad);
    if (!nuevas) return Estado::sinMemoria;
    for (std::size_t i = 0; i < capacidad; ++i) nuevas[i] = Casilla{0, nullptr};
    nuevas.intercambiar(casillas_);
    for (std::size_t i = 0; i < nuevas.largo(); ++i) {
        if (nuevas[i].nodo != nullptr) colocar(nuevas[i]);
    }
    return Estado::hecho;
}

Estado IndiceVivo::poner(const Nodo* nodo) {
    if (!tipoValido(nodo->tipo) || igualANada(nodo->tipo, nodo->valor)) return Estado::hecho;
    if (hallar(nodo->tipo, nodo->valor) != nullptr) {
        repetidos_ = true;
        return Estado::hecho;
    }
    if (crecerPara(usadas_ + 1) != Estado::hecho) return Estado::sinMemoria;
    colocar(Casilla{dispersar(nodo->tipo, nodo->valor), nodo});
    ++usadas_;
    return Estado::hecho;
}

// The nodes behind the gap in its run move back into it, so that no probe stops short of them.
void IndiceVivo::quitar(const Nodo* nodo) {
    if (casillas_.vacio() || !tipoValido(nodo->tipo)) return;
    const std::size_t mascara = casillas_.largo() - 1;
    std::size_t i = dispersar(nodo->tipo, nodo->valor) & mascara;
    while (casillas_[i].nodo != nodo) {
        if (casillas_[i].nodo == nullptr) return;
        i = (i + 1) & mascara;
    }
    casillas_[i].nodo = nullptr;
    --usadas_;
    for (std::size_t j = (i + 1) & mascara; casillas_[j].nodo != nullptr; j = (j + 1) & mascara) {
        const std::size_t casa = casillas_[j].hash & mascara;
        const bool quedaEnSuTramo = i <= j ? (i < casa && casa <= j) : (i < casa || casa <= j);
        if (quedaEnSuTramo) continue;
        casillas_[i] = casillas_[j];
        casillas_[j].nodo = nullptr;
        i = j;
    }
}

Estado IndiceVivo::indexar(const Lista& lista) {
    vaciar();
    if (lista.longitud > 0 &&
        crecerPara(static_cast<std::size_t>(lista.longitud)) != Estado::hecho) {
        return Estado::sinMemoria;
    }
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        // The room is made: no insertion can fail.
        poner(nodo);
    }
    return Estado::hecho;
}

void IndiceVivo::vaciar() {
    for (std::size_t i = 0; i < casillas_.largo(); ++i) casillas_[i] = Casilla{0, nullptr};
    usadas_ = 0;
    repetidos_ = false;
}

void IndiceVivo::intercambiar(IndiceVivo& otro) {
    casillas_.intercambiar(otro.casillas_);
    const std::size_t u = usadas_;
    usadas_ = otro.usadas_;
    otro.usadas_ = u;
    const bool r = repetidos_;
    repetidos_ = otro.repetidos_;
    otro.repetidos_ = r;
}

}  // namespace kv

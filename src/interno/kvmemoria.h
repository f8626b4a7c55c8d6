// Private to the library: the one point through which kv allocates.
//
// Every block the library hands to a caller, and every temporary block it uses (the C++ face's
// own included), comes from here, so a caller can release results with free and tests can make
// any allocation fail through the seam below, on every platform.
#ifndef KV_MEMORIA_H
#define KV_MEMORIA_H

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace kv {

// malloc of n bytes (at least one); null when memory runs out.
void* reservar(std::size_t n);

// The seam: the function reservar calls for its block, std::malloc unless a test puts another
// in its place (one that counts the allocations and makes a chosen one fail). It gets n >= 1
// and must return a block that free releases, or null. Returns the function in use before the
// call; null restores std::malloc.
using Reservador = void* (*)(std::size_t n);
Reservador cambiarReservador(Reservador nuevo);

// malloc of cuantos * tamano bytes; null on overflow of the product or when memory runs out.
void* reservarArreglo(std::size_t cuantos, std::size_t tamano);

// An array of plain values in a block from reservarArreglo, freed with the array: a table of
// fixed length made at once, or one grown by appends. Making or growing it may fail, and a
// failure leaves it as it was.
template <typename T>
class Arreglo {
    static_assert(std::is_trivially_copyable_v<T>, "the values are moved as bytes");
    // T may itself be a pointer (a table of node pointers): its size is the one meant.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    static constexpr std::size_t kTamano = sizeof(T);

   public:
    Arreglo() = default;
    // cuantos values, not set; empty (false) when memory runs out.
    explicit Arreglo(std::size_t cuantos) {
        if (mudar(cuantos)) largo_ = cuantos;
    }
    ~Arreglo() { std::free(datos_); }
    Arreglo(const Arreglo&) = delete;
    Arreglo& operator=(const Arreglo&) = delete;

    // Whether it holds a block: false after a failed construction, and before a first append.
    explicit operator bool() const { return datos_ != nullptr; }
    T* datos() const { return datos_; }
    T& operator[](std::size_t i) const { return datos_[i]; }
    std::size_t largo() const { return largo_; }
    bool vacio() const { return largo_ == 0; }
    T& ultimo() const { return datos_[largo_ - 1]; }

    // Room for capacidad values in all, so appends up to it cannot fail; false when memory
    // runs out.
    bool reservar(std::size_t capacidad) { return capacidad <= capacidad_ || mudar(capacidad); }
    // Holds cuantos values: the first ones as they were, any new ones not set; false, the
    // array as it was, when memory runs out.
    bool ajustar(std::size_t cuantos) {
        if (!reservar(cuantos)) return false;
        largo_ = cuantos;
        return true;
    }
    // By value: growing frees the block that a reference into the array would point into.
    // cppcheck-suppress passedByValue
    bool agregar(T valor) {
        if (largo_ == capacidad_ && !mudar(largo_ < 4 ? 8 : 2 * largo_)) return false;
        datos_[largo_++] = valor;
        return true;
    }
    bool agregar(const T* valores, std::size_t cuantos) {
        if (cuantos > capacidad_ - largo_ &&
            !mudar(largo_ + (cuantos > largo_ ? cuantos : largo_))) {
            return false;
        }
        if (cuantos > 0) std::memcpy(datos_ + largo_, valores, cuantos * kTamano);
        largo_ += cuantos;
        return true;
    }
    // Drops the last cuantos values.
    void recortar(std::size_t cuantos) { largo_ -= cuantos; }
    void intercambiar(Arreglo& otro) {
        T* d = datos_;
        datos_ = otro.datos_;
        otro.datos_ = d;
        const std::size_t l = largo_, c = capacidad_;
        largo_ = otro.largo_;
        capacidad_ = otro.capacidad_;
        otro.largo_ = l;
        otro.capacidad_ = c;
    }
    // Hands the block over to the caller, who releases it with free; the array is left empty.
    T* soltar() {
        T* d = datos_;
        datos_ = nullptr;
        largo_ = capacidad_ = 0;
        return d;
    }

   private:
    bool mudar(std::size_t capacidad) {
        T* nuevos = static_cast<T*>(reservarArreglo(capacidad, kTamano));
        if (nuevos == nullptr) return false;
        if (largo_ > 0) std::memcpy(nuevos, datos_, largo_ * kTamano);
        std::free(datos_);
        datos_ = nuevos;
        capacidad_ = capacidad;
        return true;
    }

    T* datos_ = nullptr;
    std::size_t largo_ = 0;
    std::size_t capacidad_ = 0;
};

}  // namespace kv

#endif  // KV_MEMORIA_H

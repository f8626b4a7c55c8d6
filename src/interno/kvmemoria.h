// Private to the library: the one point through which kv allocates.
//
// Every block the library hands to a caller, and every temporary block it uses, comes from
// here, so a caller can release results with free and tests can make any allocation fail.
#ifndef KV_MEMORIA_H
#define KV_MEMORIA_H

#include <cstddef>
#include <cstdlib>

namespace kv {

// malloc of n bytes (at least one); null when memory runs out.
void* reservar(std::size_t n);

// malloc of cuantos * tamano bytes; null on overflow of the product or when memory runs out.
void* reservarArreglo(std::size_t cuantos, std::size_t tamano);

// Owns a block from reservar for the length of a scope (temporary buffers and tables).
template <typename T>
class Bloque {
public:
    // T may itself be a pointer (an array of node pointers): its size is the one meant.
    explicit Bloque(std::size_t cuantos)
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        : datos_(static_cast<T*>(reservarArreglo(cuantos, sizeof(T)))) {}
    ~Bloque() { std::free(datos_); }
    Bloque(const Bloque&) = delete;
    Bloque& operator=(const Bloque&) = delete;

    explicit operator bool() const { return datos_ != nullptr; }
    T* get() const { return datos_; }
    T& operator[](std::size_t i) const { return datos_[i]; }
    // Hands the block over to the caller, who releases it with free.
    T* soltar() {
        T* d = datos_;
        datos_ = nullptr;
        return d;
    }

private:
    T* datos_;
};

}  // namespace kv

#endif  // KV_MEMORIA_H

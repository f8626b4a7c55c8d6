// What the string fuzz targets read from their input: parameter bytes, then texts separated by
// NUL bytes (so a seed file reads as the texts it holds). Each text is a heap block of exactly
// its length + 1 bytes, so AddressSanitizer sees any read past its NUL.
#ifndef KV_FUZZ_ENTRADA_H
#define KV_FUZZ_ENTRADA_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace fuzz {

// A broken promise: say which, and abort (libFuzzer keeps the input that did it).
inline void comprobar(bool condicion, const char* promesa) {
    if (condicion) return;
    std::fprintf(stderr, "broken: %s\n", promesa);
    std::abort();
}

class Entrada {
   public:
    Entrada(const std::uint8_t* datos, std::size_t n) : datos_(datos), n_(n) {}
    ~Entrada() {
        for (char* bloque : bloques_) std::free(bloque);
    }
    Entrada(const Entrada&) = delete;
    Entrada& operator=(const Entrada&) = delete;

    bool quedan() const { return i_ < n_; }

    // The next byte, 0 when the input has run out.
    int byte() { return i_ < n_ ? datos_[i_++] : 0; }

    // The next text, up to the next NUL or the end, cut to at most maximo bytes (the rest of
    // it is skipped): a block of its own, alive as long as the Entrada.
    const char* texto(std::size_t maximo) {
        std::size_t fin = i_;
        while (fin < n_ && datos_[fin] != 0) ++fin;
        const std::size_t largo = fin - i_ < maximo ? fin - i_ : maximo;
        char* bloque = static_cast<char*>(std::malloc(largo + 1));
        if (bloque == nullptr) std::abort();
        std::memcpy(bloque, datos_ + i_, largo);
        bloque[largo] = '\0';
        bloques_.push_back(bloque);
        i_ = fin < n_ ? fin + 1 : fin;
        return bloque;
    }

   private:
    const std::uint8_t* datos_;
    std::size_t n_;
    std::size_t i_ = 0;
    std::vector<char*> bloques_;
};

// A heap block of exactly n bytes, for operations that write into a caller's buffer.
class Bloque {
   public:
    explicit Bloque(std::size_t n) : datos_(static_cast<char*>(std::malloc(n))) {
        if (datos_ == nullptr) std::abort();
    }
    ~Bloque() { std::free(datos_); }
    Bloque(const Bloque&) = delete;
    Bloque& operator=(const Bloque&) = delete;
    char* get() const { return datos_; }

   private:
    char* datos_;
};

// Takes a block handed out by the library: its text, the block released.
inline std::string tomar(char* bloque) {
    comprobar(bloque != nullptr, "a block is handed out (memory does not run out here)");
    std::string texto(bloque);
    std::free(bloque);
    return texto;
}

}  // namespace fuzz

#endif  // KV_FUZZ_ENTRADA_H

#include "kvbuscador.h"

#include <algorithm>
#include <cstring>

#include "kvascii.h"

namespace {

using kv::ascii::plegado;
using std::size_t;

unsigned char enForma(char c, bool conCaso) {
    return conCaso ? static_cast<unsigned char>(c) : plegado(c);
}

// Inline, as the scan folds every byte it compares.
template <bool ConCaso>
bool igualesEnForma(const char* x, const char* y, size_t m) {
    for (size_t i = 0; i < m; ++i) {
        if (enForma(x[i], ConCaso) != enForma(y[i], ConCaso)) return false;
    }
    return true;
}

template <bool ConCaso>
class Buscador {
   public:
    // The text of n bytes, the sought text of m bytes, 0 < m.
    Buscador(const char* texto, size_t n, const char* buscada, size_t m)
        : texto_(texto),
          buscada_(buscada),
          m_(m),
          limite_(m <= n ? n - m + 1 : 0),
          forma_(ConCaso ? buscada[0] : static_cast<char>(plegado(buscada[0]))),
          otraForma_(ConCaso ? forma_
                             : static_cast<char>(
                                   kv::ascii::aMinuscula(static_cast<unsigned char>(forma_)))) {}

    // The first position at or after desde where the sought text occurs, or kNinguna.
    size_t desde(size_t desde) {
        for (size_t p = candidato(desde); p < limite_; p = candidato(p + 1)) {
            if (igualesEnForma<ConCaso>(texto_ + p + 1, buscada_ + 1, m_ - 1)) return p;
        }
        return kv::kNinguna;
    }

   private:
    // The first position at or after desde that holds a form of the first byte, or limite_.
    size_t candidato(size_t desde) {
        // A short look byte by byte first: where candidates lie close together a call of
        // memchr costs more than it saves.
        for (const size_t corto = std::min(desde + kCorto, limite_); desde < corto; ++desde) {
            if (texto_[desde] == forma_ || texto_[desde] == otraForma_) return desde;
        }
        if (desde >= limite_) return limite_;
        if (en_ < desde) en_ = proximo(forma_, desde);
        if (otraForma_ == forma_) return en_;
        if (enOtra_ < desde) enOtra_ = proximo(otraForma_, desde);
        return std::min(en_, enOtra_);
    }

    size_t proximo(char c, size_t desde) const {
        const void* p = std::memchr(texto_ + desde, c, limite_ - desde);
        return p == nullptr ? limite_ : static_cast<size_t>(static_cast<const char*>(p) - texto_);
    }

    static constexpr size_t kCorto = 16;

    const char* texto_;
    const char* buscada_;
    size_t m_;
    size_t limite_;  // candidates lie before it
    char forma_;
    char otraForma_;  // forma_ when there is only one
    // Where memchr last found each form (valid from the position it was asked from on); 0
    // before it is first asked, which happens only beyond the short look.
    size_t en_ = 0;
    size_t enOtra_ = 0;
};

template <bool ConCaso>
size_t ultimaDelBarrido(Buscador<ConCaso> buscador, size_t m, int* cuenta) {
    size_t ultima = kv::kNinguna;
    *cuenta = 0;
    for (size_t i = buscador.desde(0); i != kv::kNinguna; i = buscador.desde(i + m)) {
        ++*cuenta;
        ultima = i;
    }
    return ultima;
}

}  // namespace

namespace kv {

size_t buscarPrimera(const char* texto, size_t n, const char* buscada, size_t m, bool conCaso) {
    return conCaso ? Buscador<true>(texto, n, buscada, m).desde(0)
                   : Buscador<false>(texto, n, buscada, m).desde(0);
}

size_t buscarUltima(const char* texto, size_t n, const char* buscada, size_t m, bool conCaso,
                    int* cuenta) {
    return conCaso ? ultimaDelBarrido(Buscador<true>(texto, n, buscada, m), m, cuenta)
                   : ultimaDelBarrido(Buscador<false>(texto, n, buscada, m), m, cuenta);
}

}  // namespace kv

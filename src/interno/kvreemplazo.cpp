#include "kvreemplazo.h"

#include <cstring>
#include <string_view>

#include "kvmemoria.h"

namespace {

using std::size_t;
using std::string_view;

// How far a run of cadenaReemplazar or cadenaReemplazarO may go beyond what one pass over the
// caller's text needs (see cadenaReemplazar in kvstring.h): steps beyond its occurrences, bytes
// beyond its lengths.
constexpr size_t kPasosDeMargen = 100000;
constexpr size_t kLargoDeMargen = 16777216;

// The replacement steps (replace the left-most occurrence, search again from the start) in one
// left-to-right pass. A step at position p leaves the text before p as it was, and that text
// held no occurrence, so the next occurrence cannot start before p - m + 1 (m the length of
// the sought text): only the last m - 1 bytes before p and the replacement need reading again.
// The text is kept as the part already read (salida, in which no occurrence starts, but for
// one that ends at its last byte) followed by the unread part: the unread rests of replacements
// put back by steps (pendientes, offsets into the replacement, the latest on top), then the
// unread tail of the caller's text. A matcher of the Knuth-Morris-Pratt kind reads it byte by
// byte; after a step its state is rebuilt from the m - 1 bytes before p.
class Corrida {
   public:
    enum class Fin { sinOcurrencias, limite, sinMemoria };

    Corrida(const char* texto, string_view buscada, string_view reemplazo)
        : resto_(texto),
          buscada_(buscada),
          reemplazo_(reemplazo),
          fallo_(buscada.size()),
          largo_(std::strlen(texto)) {}

    // Makes the matcher's table and room for capacidad bytes of text; false when memory runs out.
    bool preparar(size_t capacidad) {
        if (!fallo_ || !salida_.reservar(capacidad)) return false;
        const size_t m = buscada_.size();
        fallo_[0] = 0;
        for (size_t i = 1; i < m; ++i) {
            size_t k = fallo_[i - 1];
            while (k > 0 && buscada_[i] != buscada_[k]) k = fallo_[k - 1];
            fallo_[i] = buscada_[i] == buscada_[k] ? k + 1 : k;
        }
        return true;
    }

    // Makes steps until no occurrence is left, or until the next step would be step
    // maxPasos + 1 or make the text longer than maxLargo (limite: that step is not made).
    Fin correr(size_t maxPasos, size_t maxLargo) {
        const size_t m = buscada_.size();
        for (;;) {
            if (estado_ == 0 && pendientes_.vacio()) {
                // Nothing read begins an occurrence, and only the caller's tail is unread: the
                // next occurrence lies wholly in it, where strstr finds it at once.
                const char* p = std::strstr(resto_, buscada_.data());
                const size_t leidos =
                    p != nullptr ? static_cast<size_t>(p - resto_) + m : std::strlen(resto_);
                if (!salida_.agregar(resto_, leidos)) return Fin::sinMemoria;
                resto_ += leidos;
                if (p == nullptr) return Fin::sinOcurrencias;
                estado_ = m;
            } else {
                const int c = siguiente();
                if (c < 0) return Fin::sinOcurrencias;
                if (!salida_.agregar(static_cast<char>(c))) return Fin::sinMemoria;
                estado_ = avanzar(estado_, static_cast<char>(c));
                if (estado_ < m) continue;
            }
            const size_t nuevoLargo = largo_ - m + reemplazo_.size();
            if (pasos_ == maxPasos || nuevoLargo > maxLargo) return Fin::limite;
            salida_.recortar(m);
            if (!reemplazo_.empty() && !pendientes_.agregar(0)) return Fin::sinMemoria;
            largo_ = nuevoLargo;
            ++pasos_;
            estado_ = estadoAntesDe(salida_.largo());
        }
    }

    size_t pasos() const { return pasos_; }

    // The text as it stands, in a block of its own, released with free; null when memory runs
    // out.
    char* soltarTexto() {
        while (!pendientes_.vacio()) {
            const size_t desde = pendientes_.ultimo();
            if (!salida_.agregar(reemplazo_.data() + desde, reemplazo_.size() - desde))
                return nullptr;
            pendientes_.recortar(1);
        }
        if (!salida_.agregar(resto_, std::strlen(resto_)) || !salida_.agregar('\0')) return nullptr;
        return salida_.soltar();
    }

   private:
    // The next unread byte, or -1 at the end of the text.
    int siguiente() {
        if (!pendientes_.vacio()) {
            size_t& desde = pendientes_.ultimo();
            const char c = reemplazo_[desde];
            if (++desde == reemplazo_.size()) pendientes_.recortar(1);
            return static_cast<unsigned char>(c);
        }
        if (*resto_ == '\0') return -1;
        return static_cast<unsigned char>(*resto_++);
    }

    // The matcher's state (the length of the longest end of the text read that begins the
    // sought text) after one more byte; estado is below m.
    size_t avanzar(size_t estado, char c) const {
        while (estado > 0 && buscada_[estado] != c) estado = fallo_[estado - 1];
        return buscada_[estado] == c ? estado + 1 : estado;
    }

    // The state after salida's first p bytes: it depends on their last m - 1 bytes only, since
    // no occurrence ends among them.
    size_t estadoAntesDe(size_t p) const {
        const size_t ventana = buscada_.size() - 1;
        size_t estado = 0;
        for (size_t i = p > ventana ? p - ventana : 0; i < p; ++i)
            estado = avanzar(estado, salida_[i]);
        return estado;
    }

    const char* resto_;
    string_view buscada_;
    string_view reemplazo_;
    kv::Arreglo<size_t> fallo_;
    kv::Arreglo<char> salida_;
    kv::Arreglo<size_t> pendientes_;
    size_t estado_ = 0;
    size_t largo_;  // of the whole text, read and unread
    size_t pasos_ = 0;
};

// Non-overlapping occurrences of buscada (not empty) in one pass from the left.
size_t contarOcurrencias(const char* texto, string_view buscada) {
    size_t cuantas = 0;
    for (const char* p = std::strstr(texto, buscada.data()); p != nullptr;
         p = std::strstr(p + buscada.size(), buscada.data())) {
        ++cuantas;
    }
    return cuantas;
}

// The one pass: each of those occurrences replaced once, in a block of largo + 1 bytes (largo
// the length of the result); null when memory runs out.
char* pasadaUnica(const char* texto, string_view buscada, string_view reemplazo, size_t largo) {
    char* bloque = static_cast<char*>(kv::reservar(largo + 1));
    if (bloque == nullptr) return nullptr;
    char* fin = bloque;
    const char* p = texto;
    for (const char* q = std::strstr(p, buscada.data()); q != nullptr;
         q = std::strstr(p, buscada.data())) {
        std::memcpy(fin, p, static_cast<size_t>(q - p));
        fin += q - p;
        std::memcpy(fin, reemplazo.data(), reemplazo.size());
        fin += reemplazo.size();
        p = q + buscada.size();
    }
    std::strcpy(fin, p);
    return bloque;
}

kv::Reemplazado sinCambio(const char* texto) {
    return {const_cast<char*>(texto), 0};
}

kv::Reemplazado entregado(char* bloque, size_t pasos) {
    return {bloque, bloque == nullptr ? 0 : static_cast<int>(pasos)};
}

// The occurrences of the one pass and the lengths that bound a run.
struct Medidas {
    size_t ocurrencias;
    size_t largoTexto;
    size_t largoPasada;  // of the one pass's result
    size_t mayor() const { return largoTexto > largoPasada ? largoTexto : largoPasada; }
};

Medidas medir(const char* texto, string_view buscada, string_view reemplazo) {
    const size_t k = contarOcurrencias(texto, buscada);
    const size_t n = std::strlen(texto);
    return {k, n, n - k * buscada.size() + k * reemplazo.size()};
}

// An empty sought text is found at position 0 at every step: the replacement goes in front.
char* anteponer(const char* texto, string_view reemplazo, size_t veces) {
    const size_t n = std::strlen(texto);
    if (!reemplazo.empty() && veces > (static_cast<size_t>(-1) - n - 1) / reemplazo.size())
        return nullptr;
    char* bloque = static_cast<char*>(kv::reservar(veces * reemplazo.size() + n + 1));
    if (bloque == nullptr) return nullptr;
    char* fin = bloque;
    for (size_t i = 0; i < veces; ++i, fin += reemplazo.size())
        std::memcpy(fin, reemplazo.data(), reemplazo.size());
    std::memcpy(fin, texto, n + 1);
    return bloque;
}

}  // namespace

namespace kv {

Reemplazado reemplazarTodo(const char* texto, const char* buscada, const char* reemplazo) {
    const string_view a(buscada);
    const string_view b(reemplazo);
    if (a.empty()) return sinCambio(texto);
    const Medidas medidas = medir(texto, a, b);
    if (medidas.ocurrencias == 0) return sinCambio(texto);
    // A replacement holding the sought text leaves an occurrence after every step: such a run
    // reaches the bound, whose result is the one pass.
    if (b.find(a) == string_view::npos) {
        Corrida corrida(texto, a, b);
        if (!corrida.preparar(medidas.mayor() + 1)) return {nullptr, 0};
        switch (corrida.correr(kPasosDeMargen + medidas.ocurrencias,
                               kLargoDeMargen + medidas.mayor())) {
            case Corrida::Fin::sinOcurrencias:
                return entregado(corrida.soltarTexto(), corrida.pasos());
            case Corrida::Fin::sinMemoria:
                return {nullptr, 0};
            case Corrida::Fin::limite:
                break;
        }
    }
    return entregado(pasadaUnica(texto, a, b, medidas.largoPasada), medidas.ocurrencias);
}

Reemplazado reemplazarHasta(const char* texto, const char* buscada, const char* reemplazo, int n) {
    const string_view a(buscada);
    const string_view b(reemplazo);
    const size_t limite = n < 1 ? 1 : static_cast<size_t>(n);  // the limit is tested after a step
    if (a.empty()) return entregado(anteponer(texto, b, limite), limite);
    const Medidas medidas = medir(texto, a, b);
    if (medidas.ocurrencias == 0) return sinCambio(texto);
    Corrida corrida(texto, a, b);
    if (!corrida.preparar(medidas.mayor() + 1)) return {nullptr, 0};
    if (corrida.correr(limite, static_cast<size_t>(-1)) == Corrida::Fin::sinMemoria)
        return {nullptr, 0};
    return entregado(corrida.soltarTexto(), corrida.pasos());
}

}  // namespace kv

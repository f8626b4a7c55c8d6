#include "kvstring.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "kvcalendario.h"
#include "kvchar.h"
#include "kvmemoria.h"

namespace {

using std::size_t;
using std::string_view;

constexpr char kMensajeLongitud[] = "Error en longitud de la cadena a asignar";
constexpr std::size_t kMaxTexto = MAX_CADENA - 1;  // characters a text buffer holds

// Length of texto, but scanning no further than tope bytes: tope when no NUL comes first.
std::size_t longitudHasta(const char* texto, std::size_t tope) {
    std::size_t n = 0;
    while (n < tope && texto[n] != '\0') ++n;
    return n;
}

void escribirDesborde(char* destino) { std::memcpy(destino, kMensajeLongitud, sizeof kMensajeLongitud); }

// ---- Blocks handed out ----

// A block of tamano bytes (tamano > largo) holding the first largo bytes of texto and a NUL;
// null when memory runs out.
char* copiaEnBloque(const char* texto, size_t largo, size_t tamano) {
    char* bloque = static_cast<char*>(kv::reservar(tamano));
    if (bloque == nullptr) return nullptr;
    std::memcpy(bloque, texto, largo);
    bloque[largo] = '\0';
    return bloque;
}

char* copiaEnBloque(string_view texto, size_t tamano) { return copiaEnBloque(texto.data(), texto.size(), tamano); }

// ---- Case and blanks ----

// The byte's upper-case form, as an unsigned value: the form case-insensitive operations
// compare.
unsigned char plegado(char c) {
    return static_cast<unsigned char>(caracterMayuscula(static_cast<unsigned char>(c)));
}

unsigned char enForma(char c, bool conCaso) { return conCaso ? static_cast<unsigned char>(c) : plegado(c); }

bool esBlanco(char c) { return static_cast<signed char>(c) <= 32 || c == 127; }

// Whether the m bytes at x and at y are equal under the case flag.
bool igualesEn(const char* x, const char* y, size_t m, bool conCaso) {
    for (size_t i = 0; i < m; ++i) {
        if (enForma(x[i], conCaso) != enForma(y[i], conCaso)) return false;
    }
    return true;
}

// The first occurrence of buscada in texto under the case flag, or null.
const char* buscar(const char* texto, const char* buscada, bool conCaso) {
    if (conCaso) return std::strstr(texto, buscada);
    for (const char* p = texto;; ++p) {
        size_t i = 0;
        while (buscada[i] != '\0' && p[i] != '\0' && plegado(p[i]) == plegado(buscada[i])) ++i;
        if (buscada[i] == '\0') return p;
        if (p[i] == '\0') return nullptr;  // the text ends inside this window, and so in every later one
    }
}

int posicionEn(const char* texto, const char* encontrada) {
    return encontrada == nullptr ? -1 : static_cast<int>(encontrada - texto);
}

}  // namespace

// ---- Conversion and length ----------------------------------------------------------------

double cadenaADoble(const char* texto) { return std::strtod(texto, nullptr); }

float cadenaAFlotante(const char* texto) { return std::strtof(texto, nullptr); }

// These two are atoi and atol by contract: no error is reported, and a text that is no number
// gives 0 (cadenaEsEntero checks a text first).
int cadenaAEntero(const char* texto) { return std::atoi(texto); }  // NOLINT(cert-err34-c)

long cadenaAEnteroLargo(const char* texto) { return std::atol(texto); }  // NOLINT(cert-err34-c)

int cadenaLongitud(const char* texto) { return static_cast<int>(std::strlen(texto)); }

// ---- Text buffers -------------------------------------------------------------------------

void cadenaAsignar(char* destino, const char* origen) {
    const std::size_t largo = longitudHasta(origen, MAX_CADENA);
    if (largo > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    std::memmove(destino, origen, largo + 1);
}

void cadenaAsignarN(char* destino, const char* origen, int n) {
    if (n < 0) n = 0;
    const auto cuenta = static_cast<std::size_t>(n);
    if (cuenta > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    const std::size_t copiados = longitudHasta(origen, cuenta);
    std::memmove(destino, origen, copiados);
    std::memset(destino + copiados, '\0', cuenta - copiados + 1);
}

void cadenaAgregar(char* destino, const char* origen) {
    const std::size_t actual = longitudHasta(destino, MAX_CADENA);
    const std::size_t agregado = longitudHasta(origen, MAX_CADENA);
    if (actual + agregado > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    std::memmove(destino + actual, origen, agregado);
    destino[actual + agregado] = '\0';
}

// ---- Comparison and search ----------------------------------------------------------------

namespace {

// strncmp of the upper-case forms, without making them.
int compararPlegadas(const char* primera, const char* segunda, size_t limite) {
    for (size_t i = 0; i < limite; ++i) {
        const int x = plegado(primera[i]);
        const int y = plegado(segunda[i]);
        if (x != y || x == 0) return x - y;
    }
    return 0;
}

}  // namespace

int cadenaComparar(const char* primera, const char* segunda, int conCaso) {
    if (conCaso) return std::strcmp(primera, segunda);
    return compararPlegadas(primera, segunda, static_cast<size_t>(-1));
}

int cadenaCompararN(const char* primera, const char* segunda, int n, int conCaso) {
    const auto limite = static_cast<size_t>(n);  // a negative count is no limit, as strncmp sees it
    if (conCaso) return std::strncmp(primera, segunda, limite);
    return compararPlegadas(primera, segunda, limite);
}

int cadenaIguales(const char* primera, const char* segunda, int conCaso) {
    return cadenaComparar(primera, segunda, conCaso) == 0 ? 1 : 0;
}

int cadenaContiene(const char* texto, const char* buscada, int conCaso) {
    return posicionEn(texto, buscar(texto, buscada, conCaso != 0));
}

int cadenaContieneAlguno(const char* texto, const char* conjunto) {
    const size_t k = std::strcspn(texto, conjunto);
    return texto[k] == '\0' ? -1 : static_cast<int>(k);
}

int cadenaContieneUltima(const char* texto, const char* buscada, int conCaso, int* cuenta) {
    const size_t n = std::strlen(texto);
    const size_t m = std::strlen(buscada);
    if (m == 0) {
        *cuenta = static_cast<int>(n + 1);
        return static_cast<int>(n);
    }
    int ultima = -1;
    *cuenta = 0;
    for (size_t i = 0; i + m <= n;) {
        if (igualesEn(texto + i, buscada, m, conCaso != 0)) {
            ++*cuenta;
            ultima = static_cast<int>(i);
            i += m;
        } else {
            ++i;
        }
    }
    return ultima;
}

int cadenaIniciaCon(const char* texto, const char* prefijo, int conCaso) {
    const size_t m = std::strlen(prefijo);
    if (m == 0 || longitudHasta(texto, m) < m) return 0;
    return igualesEn(texto, prefijo, m, conCaso != 0) ? 1 : 0;
}

int cadenaTerminaCon(const char* texto, const char* sufijo, int conCaso) {
    const size_t n = std::strlen(texto);
    const size_t m = std::strlen(sufijo);
    if (m == 0 || n < m) return 0;
    return igualesEn(texto + (n - m), sufijo, m, conCaso != 0) ? 1 : 0;
}

int cadenaIniciaCuenta(const char* texto, const char* conjunto) {
    return static_cast<int>(std::strspn(texto, conjunto));
}

// ---- Derived strings ----------------------------------------------------------------------

char* cadenaDepurar(const char* texto) {
    const size_t n = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(n + 1));
    if (bloque == nullptr) return nullptr;
    char* fin = bloque;
    for (const char* p = texto; *p != '\0'; ++p) {
        if (!esBlanco(*p)) *fin++ = *p;
    }
    *fin = '\0';
    return bloque;
}

char* cadenaDepurarIzquierda(const char* texto) {
    const size_t n = std::strlen(texto);
    size_t inicio = 0;
    while (inicio < n && esBlanco(texto[inicio])) ++inicio;
    return copiaEnBloque(texto + inicio, n - inicio, n + 1);
}

char* cadenaDepurarDerecha(const char* texto) {
    const size_t n = std::strlen(texto);
    size_t fin = n;
    while (fin > 0 && esBlanco(texto[fin - 1])) --fin;
    return copiaEnBloque(texto, fin, n + 1);
}

char* cadenaEliminar(const char* texto, char c, int conCaso, int* cuenta) {
    *cuenta = 0;
    const size_t n = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(n + 1));
    if (bloque == nullptr) return nullptr;
    const unsigned char quitado = enForma(c, conCaso != 0);
    char* fin = bloque;
    for (const char* p = texto; *p != '\0'; ++p) {
        if (enForma(*p, conCaso != 0) == quitado) {
            ++*cuenta;
        } else {
            *fin++ = *p;
        }
    }
    *fin = '\0';
    return bloque;
}

char* cadenaIzquierda(const char* texto, int n) {
    const size_t cuantos = n < 0 ? 0 : static_cast<size_t>(n);
    return copiaEnBloque(texto, longitudHasta(texto, cuantos), cuantos + 1);
}

char* cadenaDerecha(const char* texto, int n) {
    const size_t cuantos = n < 0 ? 0 : static_cast<size_t>(n);
    const size_t largo = std::strlen(texto);
    const size_t tomados = largo < cuantos ? largo : cuantos;
    return copiaEnBloque(texto + (largo - tomados), tomados, cuantos + 1);
}

char* cadenaSubCadena(const char* texto, int desde, int hasta) {
    constexpr size_t kTamanoError = 15;
    const size_t largo = std::strlen(texto);
    // Compared as unsigned values, so a negative position lies outside the text.
    if (static_cast<size_t>(desde) >= largo) return copiaEnBloque("Error en desde", kTamanoError);
    if (static_cast<size_t>(hasta) >= largo) return copiaEnBloque("Error en hasta", kTamanoError);
    if (hasta < desde) return copiaEnBloque(texto, 0, 1);
    const auto cuantos = static_cast<size_t>(hasta - desde) + 1;
    return copiaEnBloque(texto + desde, cuantos, cuantos + 1);
}

char* cadenaInvertir(const char* texto) {
    const size_t n = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(n + 1));
    if (bloque == nullptr) return nullptr;
    for (size_t i = 0; i < n; ++i) bloque[i] = texto[n - 1 - i];
    bloque[n] = '\0';
    return bloque;
}

namespace {

char* convertirCaso(const char* texto, int (*convertir)(int)) {
    const size_t n = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(n + 1));
    if (bloque == nullptr) return nullptr;
    for (size_t i = 0; i <= n; ++i) {
        bloque[i] = static_cast<char>(convertir(static_cast<unsigned char>(texto[i])));
    }
    return bloque;
}

}  // namespace

char* cadenaMayusculas(const char* texto) { return convertirCaso(texto, caracterMayuscula); }

char* cadenaMinusculas(const char* texto) { return convertirCaso(texto, caracterMinuscula); }

char* cadenaJustificar(const char* texto, int ancho, char lado, char relleno) {
    constexpr size_t kTamanoMinimo = 14;  // "Error en Lado" and its NUL
    const size_t campo = ancho < 0 ? 0 : static_cast<size_t>(ancho);
    const size_t tamano = campo + 1 < kTamanoMinimo ? kTamanoMinimo : campo + 1;
    const size_t largo = longitudHasta(texto, campo);
    if (largo == campo) return copiaEnBloque(texto, campo, tamano);  // equal or cut

    size_t antes = 0;
    switch (caracterMayuscula(static_cast<unsigned char>(lado))) {
        case 'I': antes = 0; break;
        case 'D': antes = campo - largo; break;
        case 'C': antes = (campo - largo) / 2; break;
        default: return copiaEnBloque("Error en Lado", tamano);
    }
    char* bloque = static_cast<char*>(kv::reservar(tamano));
    if (bloque == nullptr) return nullptr;
    std::memset(bloque, relleno, campo);
    std::memcpy(bloque + antes, texto, largo);
    bloque[campo] = '\0';
    return bloque;
}

// ---- Replacement --------------------------------------------------------------------------

namespace {

// How far a run of cadenaReemplazar or cadenaReemplazarO may go beyond what one pass over the
// caller's text needs (see the header): steps beyond its occurrences, bytes beyond its lengths.
constexpr size_t kPasosDeMargen = 100000;
constexpr size_t kLargoDeMargen = 16777216;

// A growable array of plain values in a block from kv::reservar; growing may fail.
template <typename T>
class Arreglo {
public:
    Arreglo() = default;
    ~Arreglo() { std::free(datos_); }
    Arreglo(const Arreglo&) = delete;
    Arreglo& operator=(const Arreglo&) = delete;

    bool reservar(size_t capacidad) { return capacidad <= capacidad_ || mudar(capacidad); }
    bool agregar(T valor) {
        if (largo_ == capacidad_ && !mudar(largo_ < 4 ? 8 : 2 * largo_)) return false;
        datos_[largo_++] = valor;
        return true;
    }
    bool agregar(const T* valores, size_t cuantos) {
        if (cuantos > capacidad_ - largo_ && !mudar(largo_ + (cuantos > largo_ ? cuantos : largo_))) {
            return false;
        }
        std::memcpy(datos_ + largo_, valores, cuantos * sizeof(T));
        largo_ += cuantos;
        return true;
    }
    void recortar(size_t cuantos) { largo_ -= cuantos; }
    bool vacio() const { return largo_ == 0; }
    size_t largo() const { return largo_; }
    T& ultimo() { return datos_[largo_ - 1]; }
    const T& operator[](size_t i) const { return datos_[i]; }
    // Hands the block over to the caller, who releases it with free.
    T* soltar() {
        T* d = datos_;
        datos_ = nullptr;
        largo_ = capacidad_ = 0;
        return d;
    }

private:
    bool mudar(size_t capacidad) {
        T* nuevos = static_cast<T*>(kv::reservarArreglo(capacidad, sizeof(T)));
        if (nuevos == nullptr) return false;
        if (largo_ > 0) std::memcpy(nuevos, datos_, largo_ * sizeof(T));
        std::free(datos_);
        datos_ = nuevos;
        capacidad_ = capacidad;
        return true;
    }

    T* datos_ = nullptr;
    size_t largo_ = 0;
    size_t capacidad_ = 0;
};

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
        : resto_(texto), buscada_(buscada), reemplazo_(reemplazo), fallo_(buscada.size()),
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
                const size_t leidos = p != nullptr ? static_cast<size_t>(p - resto_) + m : std::strlen(resto_);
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
            if (!salida_.agregar(reemplazo_.data() + desde, reemplazo_.size() - desde)) return nullptr;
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
        for (size_t i = p > ventana ? p - ventana : 0; i < p; ++i) estado = avanzar(estado, salida_[i]);
        return estado;
    }

    const char* resto_;
    string_view buscada_;
    string_view reemplazo_;
    kv::Bloque<size_t> fallo_;
    Arreglo<char> salida_;
    Arreglo<size_t> pendientes_;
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
    for (const char* q = std::strstr(p, buscada.data()); q != nullptr; q = std::strstr(p, buscada.data())) {
        std::memcpy(fin, p, static_cast<size_t>(q - p));
        fin += q - p;
        std::memcpy(fin, reemplazo.data(), reemplazo.size());
        fin += reemplazo.size();
        p = q + buscada.size();
    }
    std::strcpy(fin, p);
    return bloque;
}

// What a replacement hands back: the text (the caller's own, a new block, or null when memory
// ran out) and the number of steps.
struct Reemplazado {
    char* texto;
    int cuenta;
};

Reemplazado sinCambio(const char* texto) { return {const_cast<char*>(texto), 0}; }

Reemplazado entregado(char* bloque, size_t pasos) {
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

// Every occurrence, searching again from the start after each step, within the bound.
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
        switch (corrida.correr(kPasosDeMargen + medidas.ocurrencias, kLargoDeMargen + medidas.mayor())) {
            case Corrida::Fin::sinOcurrencias: return entregado(corrida.soltarTexto(), corrida.pasos());
            case Corrida::Fin::sinMemoria: return {nullptr, 0};
            case Corrida::Fin::limite: break;
        }
    }
    return entregado(pasadaUnica(texto, a, b, medidas.largoPasada), medidas.ocurrencias);
}

// An empty sought text is found at position 0 at every step: the replacement goes in front.
char* anteponer(const char* texto, string_view reemplazo, size_t veces) {
    const size_t n = std::strlen(texto);
    if (!reemplazo.empty() && veces > (static_cast<size_t>(-1) - n - 1) / reemplazo.size()) return nullptr;
    char* bloque = static_cast<char*>(kv::reservar(veces * reemplazo.size() + n + 1));
    if (bloque == nullptr) return nullptr;
    char* fin = bloque;
    for (size_t i = 0; i < veces; ++i, fin += reemplazo.size()) std::memcpy(fin, reemplazo.data(), reemplazo.size());
    std::memcpy(fin, texto, n + 1);
    return bloque;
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
    if (corrida.correr(limite, static_cast<size_t>(-1)) == Corrida::Fin::sinMemoria) return {nullptr, 0};
    return entregado(corrida.soltarTexto(), corrida.pasos());
}

}  // namespace

char* cadenaReemplazar(const char* texto, const char* buscada, const char* reemplazo) {
    return reemplazarTodo(texto, buscada, reemplazo).texto;
}

char* cadenaReemplazarO(const char* texto, const char* buscada, const char* reemplazo, int* cuenta) {
    const Reemplazado r = reemplazarTodo(texto, buscada, reemplazo);
    *cuenta = r.cuenta;
    return r.texto;
}

char* cadenaReemplazarN(const char* texto, const char* buscada, const char* reemplazo, int n, int* cuenta) {
    const Reemplazado r = reemplazarHasta(texto, buscada, reemplazo, n);
    *cuenta = r.cuenta;
    return r.texto;
}

int cadenaReemplazarCaracter(char* texto, int c, char nuevo) {
    // Only a NUL written changes the length, and it ends the string where it is written.
    int cambiados = 0;
    for (char* p = texto; *p != '\0'; ++p) {
        if (c != -1 && static_cast<signed char>(*p) != c) continue;
        *p = nuevo;
        ++cambiados;
        if (nuevo == '\0') break;
    }
    return cambiados;
}

// ---- Format validation --------------------------------------------------------------------

int cadenaEsEntero(const char* texto) {
    for (const char* p = texto; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return 0;
    }
    return 1;
}

int cadenaEsDecimal(const char* texto) {
    bool punto = false;
    for (const char* p = texto; *p != '\0'; ++p) {
        if (*p == '.') {
            if (punto) return 0;
            punto = true;
        } else if (*p < '0' || *p > '9') {
            return 0;
        }
    }
    return 1;
}

// The layouts are the calendar's written date ("dd/mm/aaaa") and time ("hh:mm:ss"), the whole
// text and nothing after them.

int cadenaEsFecha(const char* texto) {
    kv::Momento fecha;
    if (!kv::leerFechaEscrita(texto, '/', false, &fecha) || texto[kv::kLargoFechaEscrita] != '\0') return 0;
    return kv::fechaExiste(fecha.dia, fecha.mes, fecha.anio) ? 1 : 0;
}

int cadenaEsFechaHora(const char* texto) {
    constexpr std::size_t kHora = kv::kLargoFechaEscrita + 1;  // after the space
    kv::Momento fecha;
    if (!kv::leerFechaEscrita(texto, '/', false, &fecha) || texto[kv::kLargoFechaEscrita] != ' ' ||
        !kv::leerHoraEscrita(texto + kHora, &fecha) || texto[kHora + kv::kLargoHoraEscrita] != '\0') {
        return 0;
    }
    return kv::esHoraLocal(fecha) ? 1 : 0;
}

int cadenaEsHora(const char* texto) {
    kv::Momento hora;
    if (!kv::leerHoraEscrita(texto, &hora) || texto[kv::kLargoHoraEscrita] != '\0') return 0;
    return hora.hora <= 23 && hora.minuto <= 59 && hora.segundo <= 59 ? 1 : 0;
}

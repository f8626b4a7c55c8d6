#include "fallos.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "kvmemoria.h"

extern "C" void __real_free(void* p);

namespace {

int reservaQueFalla = 0;  // 0: none; counts from 1
// Atomic: the tests of concurrent reads allocate from several threads.
std::atomic<int> reservasContadas{0};
bool falloHecho = false;

// Blocks allocated under a Vigilancia; a fixed table, since the wrappers may not allocate.
// A slot no longer in use is cleared: a pointer left in it would keep its block reachable in
// LeakSanitizer's eyes, and a block leaked under a Vigilancia would go unreported.
constexpr int kCapacidad = 1 << 16;
void* vigilados[kCapacidad];
int cantidadVigilados = 0;
int vigilanciasActivas = 0;
bool conOperatorNew = false;

void olvidarTodos() {
    for (int i = 0; i < cantidadVigilados; ++i) vigilados[i] = nullptr;
    cantidadVigilados = 0;
}

void vigilar(void* p) {
    if (p != nullptr && vigilanciasActivas > 0 && cantidadVigilados < kCapacidad) {
        vigilados[cantidadVigilados++] = p;
    }
}

void olvidar(void* p) {
    for (int i = cantidadVigilados - 1; i >= 0; --i) {
        if (vigilados[i] == p) {
            vigilados[i] = vigilados[--cantidadVigilados];
            vigilados[cantidadVigilados] = nullptr;
            return;
        }
    }
}

// The block for one allocation of the switch: null when it is the one that must fail.
void* reservaDePrueba(std::size_t n) {
    if (reservasContadas.fetch_add(1, std::memory_order_relaxed) + 1 == reservaQueFalla) {
        falloHecho = true;
        return nullptr;
    }
    void* p = std::malloc(n);
    vigilar(p);
    return p;
}

// Taken over before main runs, so that no allocation of a test escapes the switch.
const kv::Reservador reservadorOriginal = kv::cambiarReservador(reservaDePrueba);

void* nuevoBloque(std::size_t n) {
    if (n == 0) n = 1;
    void* p = conOperatorNew ? reservaDePrueba(n) : std::malloc(n);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

// The program's operator new, so that the switch can reach the allocations of the standard
// containers the C++ face hands out. The aligned forms are left to the standard library.
void* operator new(std::size_t n) {
    return nuevoBloque(n);
}
void* operator new[](std::size_t n) {
    return nuevoBloque(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return nuevoBloque(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return operator new(n, std::nothrow);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

extern "C" void __wrap_free(void* p) {
    if (p != nullptr && cantidadVigilados > 0) olvidar(p);
    __real_free(p);
}

namespace prueba {

void fallarReserva(int n) {
    reservaQueFalla = n > 0 ? n : 0;
    reservasContadas = 0;
    falloHecho = false;
}

int reservasHechas() {
    return reservasContadas.load(std::memory_order_relaxed);
}

void incluirOperatorNew(bool incluir) {
    conOperatorNew = incluir;
}

bool falloOcurrido() {
    return falloHecho;
}

Vigilancia::Vigilancia() {
    if (vigilanciasActivas++ == 0) olvidarTodos();
}

Vigilancia::~Vigilancia() {
    if (--vigilanciasActivas == 0) olvidarTodos();
}

int Vigilancia::vivas() const {
    return cantidadVigilados;
}

int barrerFallos(const std::function<void()>& preparar, const std::function<void()>& actuar,
                 const std::function<void(int n, int vivas)>& comprobar,
                 const std::function<void()>& limpiar) {
    int fallidas = 0;
    for (int n = 1;; ++n) {
        preparar();
        bool fallo;
        int vivas;
        {
            Vigilancia vigilancia;
            FalloDeReserva fallaLaN(n);
            actuar();
            fallo = fallaLaN.ocurrio();
            vivas = vigilancia.vivas();
        }
        if (fallo) {
            ++fallidas;
            comprobar(n, vivas);
        }
        limpiar();
        if (!fallo) return fallidas;
    }
}

}  // namespace prueba

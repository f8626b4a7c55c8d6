#include "fallos.h"

#include <cstddef>

extern "C" void* __real_malloc(std::size_t n);
extern "C" void __real_free(void* p);

namespace {

int reservaQueFalla = 0;  // 0: none; counts from 1
int reservasContadas = 0;
bool falloHecho = false;

// Blocks allocated under a Vigilancia; a fixed table, since the wrappers may not allocate.
// A slot no longer in use is cleared: a pointer left in it would keep its block reachable in
// LeakSanitizer's eyes, and a block leaked under a Vigilancia would go unreported.
constexpr int kCapacidad = 1 << 16;
void* vigilados[kCapacidad];
int cantidadVigilados = 0;
int vigilanciasActivas = 0;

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

}  // namespace

extern "C" void* __wrap_malloc(std::size_t n) {
    ++reservasContadas;
    if (reservasContadas == reservaQueFalla) {
        falloHecho = true;
        return nullptr;
    }
    void* p = __real_malloc(n);
    vigilar(p);
    return p;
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

int reservasHechas() { return reservasContadas; }

bool falloOcurrido() { return falloHecho; }

Vigilancia::Vigilancia() {
    if (vigilanciasActivas++ == 0) olvidarTodos();
}

Vigilancia::~Vigilancia() {
    if (--vigilanciasActivas == 0) olvidarTodos();
}

int Vigilancia::vivas() const { return cantidadVigilados; }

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

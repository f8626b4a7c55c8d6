// Set algebra and cartesian product against the plain walk (fetch by position, listaBuscar in
// the other operand, append at longitud + 1), for operands of n and 4n elements.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "kvlists.h"
#include "kvsets.h"
#include "referencias.h"

namespace {

// ---- Operands -------------------------------------------------------------------------------

// n distinct elements of three types from desde on: an int, a double and a string in turn.
// Operands made from desde 0 and desde n / 2 share half their elements.
Conjunto mixto(int desde, int n) {
    Conjunto c;
    conjuntoInicializar(&c);
    for (int i = desde; i < desde + n; ++i) {
        switch (i % 3) {
            case 0:
                listaInsertar(&c, ENTERO, i);
                break;
            case 1:
                listaInsertar(&c, DOBLE, i + 0.5);
                break;
            default:
                listaInsertar(&c, CADENA, ("elemento " + std::to_string(i)).c_str());
                break;
        }
    }
    return c;
}

struct Operandos {
    Conjunto a, b;
    Operandos(int n, int desdeB) : a(mixto(0, n)), b(mixto(desdeB, n)) {}
    ~Operandos() {
        conjuntoVaciar(&a);
        conjuntoVaciar(&b);
    }
    Operandos(const Operandos&) = delete;
    Operandos& operator=(const Operandos&) = delete;
};

// ---- The plain walk -------------------------------------------------------------------------

// From referencias.h: fetch by position, listaBuscar in the other operand, append at
// longitud + 1; the product renders B's element again for every element of A.
using referencia::diferenciaPlana;
using referencia::diferenciaSimetricaPlana;
using referencia::disjuntoPlano;
using referencia::interseccionPlana;
using referencia::productoPlano;
using referencia::unionPlana;

// ---- Benchmarks -----------------------------------------------------------------------------

using Operacion = Conjunto (*)(Conjunto, Conjunto);

// Times operar on the operands; each result is emptied inside the timing.
void medirResultados(benchmark::State& estado, Operacion operar, const Operandos& o, int n) {
    for (auto _ : estado) {
        Conjunto r = operar(o.a, o.b);
        benchmark::DoNotOptimize(r.cabeza);
        conjuntoVaciar(&r);
    }
    estado.SetComplexityN(n);
}

// Operands of n elements sharing half of them.
void medirAlgebra(benchmark::State& estado, Operacion operar) {
    const int n = static_cast<int>(estado.range(0));
    medirResultados(estado, operar, Operandos(n, n / 2), n);
}

// Disjoint operands of n elements: the whole of A is looked up.
void medirDisjunto(benchmark::State& estado, int (*disjunto)(Conjunto, Conjunto)) {
    const int n = static_cast<int>(estado.range(0));
    const Operandos o(n, n);
    for (auto _ : estado) benchmark::DoNotOptimize(disjunto(o.a, o.b));
    estado.SetComplexityN(n);
}

// range(0) pairs, from two operands of sqrt(range(0)) elements.
void medirProducto(benchmark::State& estado, Operacion operar) {
    const int pares = static_cast<int>(estado.range(0));
    int lado = 1;
    while (lado * lado < pares) ++lado;
    medirResultados(estado, operar, Operandos(lado, lado / 2), pares);
}

// Each operation and its plain walk, at n and 4n.
#define KV_BENCH_PAR(medir, nombre, optimizada, plana) \
    BENCHMARK_CAPTURE(medir, nombre, optimizada)       \
        ->Arg(1 << 10)                                 \
        ->Arg(1 << 12)                                 \
        ->Unit(benchmark::kMicrosecond);               \
    BENCHMARK_CAPTURE(medir, nombre##_plano, plana)    \
        ->Arg(1 << 10)                                 \
        ->Arg(1 << 12)                                 \
        ->Unit(benchmark::kMicrosecond)

// ---- Filling a set one value at a time --------------------------------------------------

// n distinct integers in a random order.
std::vector<int> distintos(int n) {
    std::vector<int> valores(static_cast<std::size_t>(n));
    std::iota(valores.begin(), valores.end(), 0);
    std::shuffle(valores.begin(), valores.end(), std::mt19937(777));
    return valores;
}

// Inserts each value into an empty set, one call per value; the set is emptied inside the
// timing.
template <typename Insertar>
void llenarConjunto(benchmark::State& estado, Insertar insertar) {
    const std::vector<int> valores = distintos(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        Conjunto c;
        conjuntoInicializar(&c);
        for (int v : valores) insertar(&c, v);
        benchmark::DoNotOptimize(c.cabeza);
        conjuntoVaciar(&c);
    }
}

void BM_ConjuntoInsertar(benchmark::State& estado) {
    llenarConjunto(estado, [](Conjunto* c, int v) { conjuntoInsertar(c, ENTERO, v); });
}

// The floor: one walk that compares each node and keeps the last one, then the new node
// linked behind it.
void BM_ConjuntoInsertarSuelo(benchmark::State& estado) {
    llenarConjunto(estado, [](Conjunto* c, int v) {
        Nodo* ultimo = nullptr;
        for (Nodo* nodo = c->cabeza; nodo != nullptr; nodo = nodo->siguiente) {
            if (nodo->tipo == ENTERO && nodo->valor.entero == v) return;
            ultimo = nodo;
        }
        Nodo* nuevo = NodoCrear(ENTERO, v);
        if (nuevo == nullptr) return;
        (ultimo == nullptr ? c->cabeza : ultimo->siguiente) = nuevo;
        ++c->longitud;
    });
}

BENCHMARK(BM_ConjuntoInsertar)->Arg(1 << 12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConjuntoInsertarSuelo)->Arg(1 << 12)->Unit(benchmark::kMillisecond);

KV_BENCH_PAR(medirAlgebra, conjuntoUnion, conjuntoUnion, unionPlana);
KV_BENCH_PAR(medirAlgebra, conjuntoInterseccion, conjuntoInterseccion, interseccionPlana);
KV_BENCH_PAR(medirAlgebra, conjuntoDiferencia, conjuntoDiferencia, diferenciaPlana);
KV_BENCH_PAR(medirAlgebra, conjuntoDiferenciaSimetrica, conjuntoDiferenciaSimetrica,
             diferenciaSimetricaPlana);
KV_BENCH_PAR(medirDisjunto, conjuntoDisjunto, conjuntoDisjunto, disjuntoPlano);
KV_BENCH_PAR(medirProducto, conjuntoProductoCartesiano, conjuntoProductoCartesiano, productoPlano);

}  // namespace

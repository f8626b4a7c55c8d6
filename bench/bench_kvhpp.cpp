// The C++ face building a list and a set of n integers one value at a time, at n and 4n,
// beside a bare malloc-and-link of the same nodes (a tail pointer, no checks) and beside the
// C calls one at a time (each walking from the head). Every iteration frees what it built.
// Then erase_if removing every other element of a list of n, beside the removal by position
// in a loop (each walking from the head); and the loop that erases every element through the
// iterator erase returns, beside std::list's. The list is rebuilt outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <kv/kv.hpp>
#include <list>
#include <random>
#include <vector>

namespace {

// n distinct integers in random order.
std::vector<int> distintosAlAzar(int n) {
    std::vector<int> valores(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) valores[static_cast<std::size_t>(i)] = i * 7 - n;
    std::shuffle(valores.begin(), valores.end(), std::mt19937(2024));
    return valores;
}

void BM_CaraListaAgregar(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        kv::lista l;
        for (int v : valores) l.agregar(v);
        benchmark::DoNotOptimize(l.c().cabeza);
    }
}

void BM_CaraConjuntoInsertar(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        kv::conjunto c;
        for (int v : valores) benchmark::DoNotOptimize(c.insertar(v));
    }
}

// The floor: each node allocated, filled and linked behind a tail pointer, then all freed.
void BM_CaraEnlaceDesnudo(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        Lista l{nullptr, 0};
        Nodo* ultimo = nullptr;
        for (int v : valores) {
            auto* nodo = static_cast<Nodo*>(std::malloc(sizeof(Nodo)));
            if (nodo == nullptr) break;
            nodo->tipo = ENTERO;
            nodo->valor.entero = v;
            nodo->siguiente = nullptr;
            if (ultimo == nullptr) {
                l.cabeza = nodo;
            } else {
                ultimo->siguiente = nodo;
            }
            ultimo = nodo;
            ++l.longitud;
        }
        benchmark::DoNotOptimize(l.cabeza);
        listaVaciar(&l);
    }
}

void BM_CaraListaInsertarC(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        Lista l;
        listaInicializar(&l);
        for (int v : valores) listaInsertar(&l, ENTERO, v);
        listaVaciar(&l);
    }
}

void BM_CaraConjuntoInsertarC(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        Conjunto c;
        conjuntoInicializar(&c);
        for (int v : valores) conjuntoInsertar(&c, ENTERO, v);
        conjuntoVaciar(&c);
    }
}

// A list of the values, built with the timing paused.
kv::lista listaDe(benchmark::State& estado, const std::vector<int>& valores) {
    estado.PauseTiming();
    kv::lista l(valores.begin(), valores.end());
    estado.ResumeTiming();
    return l;
}

void BM_CaraEraseIf(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        kv::lista l = listaDe(estado, valores);
        benchmark::DoNotOptimize(
            erase_if(l, [](const kv::valor& v) { return std::get<int>(v) % 2 == 0; }));
        estado.PauseTiming();
        l.vaciar();
        estado.ResumeTiming();
    }
}

// What a user wrote before erase_if: a removal by position for each element to drop.
void BM_CaraEliminarPorPosicion(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        kv::lista l = listaDe(estado, valores);
        for (int p = static_cast<int>(l.size()); p >= 1; --p) {
            if (std::get<int>(*l.elemento(p)) % 2 == 0)
                benchmark::DoNotOptimize(l.eliminarIndice(p));
        }
        estado.PauseTiming();
        l.vaciar();
        estado.ResumeTiming();
    }
}

// it = l.erase(it) to the end: linear, as the iterator carries the node before its own.
void BM_CaraEraseCadaUno(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        kv::lista l = listaDe(estado, valores);
        for (auto it = l.begin(); it != l.end();) it = l.erase(it);
        benchmark::DoNotOptimize(l.size());
    }
}

void BM_StdListEraseCadaUno(benchmark::State& estado) {
    const std::vector<int> valores = distintosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        estado.PauseTiming();
        std::list<kv::valor> l(valores.begin(), valores.end());
        estado.ResumeTiming();
        for (auto it = l.begin(); it != l.end();) it = l.erase(it);
        benchmark::DoNotOptimize(l.size());
    }
}

}  // namespace

BENCHMARK(BM_CaraEraseCadaUno)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_StdListEraseCadaUno)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_CaraEraseIf)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_CaraEliminarPorPosicion)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_CaraListaAgregar)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_CaraConjuntoInsertar)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_CaraEnlaceDesnudo)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_CaraListaInsertarC)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_CaraConjuntoInsertarC)->Arg(1 << 10)->Arg(1 << 12);

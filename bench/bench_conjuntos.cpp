// Set algebra and cartesian product against the plain walk (fetch by position, listaBuscar in
// the other operand, append at longitud + 1), for operands of n and 4n elements.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "kvlists.h"
#include "kvsets.h"

namespace {

// ---- Operands -------------------------------------------------------------------------------

// n distinct elements of three types from desde on: an int, a double and a string in turn.
// Operands made from desde 0 and desde n / 2 share half their elements.
Conjunto mixto(int desde, int n) {
    Conjunto c;
    conjuntoInicializar(&c);
    for (int i = desde; i < desde + n; ++i) {
        switch (i % 3) {
            case 0: listaInsertar(&c, ENTERO, i); break;
            case 1: listaInsertar(&c, DOBLE, i + 0.5); break;
            default: listaInsertar(&c, CADENA, ("elemento " + std::to_string(i)).c_str()); break;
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

int buscar(Lista* l, const Elemento& e) {
    switch (e.tipo) {
        case ENTERO: return listaBuscar(l, ENTERO, e.valor.entero);
        case CARACTER: return listaBuscar(l, CARACTER, e.valor.caracter);
        case DOBLE: return listaBuscar(l, DOBLE, e.valor.doble);
        default: return listaBuscar(l, CADENA, e.valor.cadena);
    }
}

void anexar(Lista* l, const Elemento& e) {
    switch (e.tipo) {
        case ENTERO: listaInsertarIndice(l, ENTERO, l->longitud + 1, e.valor.entero); break;
        case CARACTER: listaInsertarIndice(l, CARACTER, l->longitud + 1, e.valor.caracter); break;
        case DOBLE: listaInsertarIndice(l, DOBLE, l->longitud + 1, e.valor.doble); break;
        default: listaInsertarIndice(l, CADENA, l->longitud + 1, e.valor.cadena); break;
    }
}

// prueba: 0 takes every element, 1 those found in otro, -1 those not found.
void pasadaPlana(Conjunto* r, Conjunto recorrido, Conjunto otro, int prueba) {
    for (int i = 1; i <= conjuntoLongitud(recorrido); ++i) {
        const Elemento e = conjuntoElemento(recorrido, i);
        const bool esta = buscar(&otro, e) > 0;
        if (prueba == 0 || (prueba > 0) == esta) anexar(r, e);
    }
}

Conjunto unionPlana(Conjunto a, Conjunto b) {
    Conjunto r;
    conjuntoInicializar(&r);
    pasadaPlana(&r, a, b, 0);
    pasadaPlana(&r, b, a, -1);
    return r;
}

Conjunto interseccionPlana(Conjunto a, Conjunto b) {
    Conjunto r;
    conjuntoInicializar(&r);
    pasadaPlana(&r, a, b, 1);
    return r;
}

Conjunto diferenciaPlana(Conjunto a, Conjunto b) {
    Conjunto r;
    conjuntoInicializar(&r);
    pasadaPlana(&r, a, b, -1);
    return r;
}

Conjunto diferenciaSimetricaPlana(Conjunto a, Conjunto b) {
    Conjunto r;
    conjuntoInicializar(&r);
    pasadaPlana(&r, a, b, -1);
    pasadaPlana(&r, b, a, -1);
    return r;
}

int disjuntoPlano(Conjunto a, Conjunto b) {
    Conjunto r = interseccionPlana(a, b);
    const int disjuntos = r.longitud == 0 ? 1 : 0;
    conjuntoVaciar(&r);
    return disjuntos;
}

void representar(const Elemento& e, char* texto) {
    switch (e.tipo) {
        case ENTERO: std::snprintf(texto, MAX_CADENA, "%d", e.valor.entero); break;
        case CARACTER: texto[0] = e.valor.caracter; texto[1] = '\0'; break;
        case DOBLE: std::snprintf(texto, MAX_CADENA, "%lf", e.valor.doble); break;
        default: std::snprintf(texto, MAX_CADENA, "%s", e.valor.cadena); break;
    }
}

// Renders B's element again for every element of A, as the plain product does.
Conjunto productoPlano(Conjunto a, Conjunto b) {
    Conjunto r;
    conjuntoInicializar(&r);
    char x[MAX_CADENA], y[MAX_CADENA], par[2 * MAX_CADENA + 3];
    for (int i = 1; i <= conjuntoLongitud(a); ++i) {
        representar(conjuntoElemento(a, i), x);
        for (int j = 1; j <= conjuntoLongitud(b); ++j) {
            representar(conjuntoElemento(b, j), y);
            std::snprintf(par, sizeof par, "(%s,%s)", x, y);
            par[MAX_CADENA - 1] = '\0';  // a pair text holds at most 511 characters
            listaInsertarIndice(&r, CADENA, r.longitud + 1, par);
        }
    }
    return r;
}

// ---- Benchmarks -----------------------------------------------------------------------------

using Operacion = Conjunto (*)(Conjunto, Conjunto);

// Operands of n elements sharing half of them; the result is emptied inside the timing.
void medirAlgebra(benchmark::State& estado, Operacion operar) {
    const int n = static_cast<int>(estado.range(0));
    const Operandos o(n, n / 2);
    for (auto _ : estado) {
        Conjunto r = operar(o.a, o.b);
        benchmark::DoNotOptimize(r.cabeza);
        conjuntoVaciar(&r);
    }
    estado.SetComplexityN(n);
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
    const Operandos o(lado, lado / 2);
    for (auto _ : estado) {
        Conjunto r = operar(o.a, o.b);
        benchmark::DoNotOptimize(r.cabeza);
        conjuntoVaciar(&r);
    }
    estado.SetComplexityN(pares);
}

// Each operation and its plain walk, at n and 4n.
#define KV_BENCH_PAR(medir, nombre, optimizada, plana)                                   \
    BENCHMARK_CAPTURE(medir, nombre, optimizada)                                         \
        ->Arg(1 << 10)->Arg(1 << 12)->Unit(benchmark::kMicrosecond);                     \
    BENCHMARK_CAPTURE(medir, nombre##_plano, plana)                                      \
        ->Arg(1 << 10)->Arg(1 << 12)->Unit(benchmark::kMicrosecond)

KV_BENCH_PAR(medirAlgebra, conjuntoUnion, conjuntoUnion, unionPlana);
KV_BENCH_PAR(medirAlgebra, conjuntoInterseccion, conjuntoInterseccion, interseccionPlana);
KV_BENCH_PAR(medirAlgebra, conjuntoDiferencia, conjuntoDiferencia, diferenciaPlana);
KV_BENCH_PAR(medirAlgebra, conjuntoDiferenciaSimetrica, conjuntoDiferenciaSimetrica,
             diferenciaSimetricaPlana);
KV_BENCH_PAR(medirDisjunto, conjuntoDisjunto, conjuntoDisjunto, disjuntoPlano);
KV_BENCH_PAR(medirProducto, conjuntoProductoCartesiano, conjuntoProductoCartesiano, productoPlano);

}  // namespace

// Replacement of every occurrence: the library against the plain steps (a new block per step,
// the search started again from the beginning), on texts of n and 4n bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "kvstring.h"
#include "referencias.h"

namespace {

// The plain steps (referencias.h): replace the left-most occurrence into a new block, search
// again from the start, until none is left.
using referencia::reemplazarSencillo;

// "x-x-x-...": n / 2 occurrences of "-", none created by a step.
std::string dispersas(std::size_t n) {
    std::string t;
    while (t.size() < n) t += "x-";
    return t;
}

// "aaa...bbb...": each step removes the "ab" in the middle and so creates the next one.
std::string anidadas(std::size_t n) { return std::string(n / 2, 'a') + std::string(n / 2, 'b'); }

template <typename Reemplazo>
void medir(benchmark::State& estado, const std::string& texto, const char* a, const char* b,
           Reemplazo reemplazo) {
    for (auto _ : estado) {
        char* r = reemplazo(texto.c_str(), a, b);
        benchmark::DoNotOptimize(r);
        if (r != texto.c_str()) std::free(r);
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}

void BM_ReemplazarDispersas(benchmark::State& estado) {
    medir(estado, dispersas(static_cast<std::size_t>(estado.range(0))), "-", "+=", cadenaReemplazar);
}

void BM_ReemplazarDispersasSencillo(benchmark::State& estado) {
    medir(estado, dispersas(static_cast<std::size_t>(estado.range(0))), "-", "+=", reemplazarSencillo);
}

void BM_ReemplazarAnidadas(benchmark::State& estado) {
    medir(estado, anidadas(static_cast<std::size_t>(estado.range(0))), "ab", "", cadenaReemplazar);
}

void BM_ReemplazarAnidadasSencillo(benchmark::State& estado) {
    medir(estado, anidadas(static_cast<std::size_t>(estado.range(0))), "ab", "", reemplazarSencillo);
}

}  // namespace

BENCHMARK(BM_ReemplazarDispersas)->Arg(16384)->Arg(65536)->Arg(1 << 20)->Arg(4 << 20);
BENCHMARK(BM_ReemplazarDispersasSencillo)->Arg(16384)->Arg(65536);
BENCHMARK(BM_ReemplazarAnidadas)->Arg(16384)->Arg(65536)->Arg(1 << 20)->Arg(4 << 20);
BENCHMARK(BM_ReemplazarAnidadasSencillo)->Arg(16384)->Arg(65536);

// Replacement of every occurrence: the library against the plain steps (a new block per step,
// the search started again from the beginning), on texts of n and 4n bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#if defined(__GLIBC__) || defined(__APPLE__)
#include <strings.h>  // strcasestr, the floor of the searches without case
#define KV_CON_STRCASESTR 1
#endif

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
std::string anidadas(std::size_t n) {
    return std::string(n / 2, 'a') + std::string(n / 2, 'b');
}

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
    medir(estado, dispersas(static_cast<std::size_t>(estado.range(0))), "-",
          "+=", cadenaReemplazar);
}

void BM_ReemplazarDispersasSencillo(benchmark::State& estado) {
    medir(estado, dispersas(static_cast<std::size_t>(estado.range(0))), "-",
          "+=", reemplazarSencillo);
}

void BM_ReemplazarAnidadas(benchmark::State& estado) {
    medir(estado, anidadas(static_cast<std::size_t>(estado.range(0))), "ab", "", cadenaReemplazar);
}

void BM_ReemplazarAnidadasSencillo(benchmark::State& estado) {
    medir(estado, anidadas(static_cast<std::size_t>(estado.range(0))), "ab", "",
          reemplazarSencillo);
}

#ifdef KV_CON_STRCASESTR
// ---- Searching without case, against strcasestr ------------------------------------------

constexpr std::size_t kTexto = 8 << 20;  // bytes of the searched text

// Words of both cases separated by spaces, kTexto bytes, "Cosecha" about every 4 KB; fin is
// appended at the very end.
std::string prosa(const char* fin) {
    const char* const palabras[] = {"la",     "Casa",   "DEL",      "campo", "tiene", "un",
                                    "huerto", "con",    "Manzanos", "y",     "PERAS", "que",
                                    "se",     "riegan", "cada",     "tarde"};
    std::mt19937 motor(4242);
    std::uniform_int_distribution<int> cual(0, 15);
    std::uniform_int_distribution<int> cosecha(0, 700);
    std::string t;
    while (t.size() < kTexto) {
        t += cosecha(motor) == 0 ? "cOSECHA" : palabras[cual(motor)];
        t += ' ';
    }
    return t + fin;
}

// The first occurrence is the one at the end, so the whole text is scanned.
void BM_ContieneSinCaso(benchmark::State& estado) {
    const std::string t = prosa("manzanas maduras");
    for (auto _ : estado)
        benchmark::DoNotOptimize(cadenaContiene(t.c_str(), "MANZANAS MADURAS", 0));
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * t.size()));
}

void BM_ContieneSinCasoSuelo(benchmark::State& estado) {
    const std::string t = prosa("manzanas maduras");
    for (auto _ : estado) benchmark::DoNotOptimize(strcasestr(t.c_str(), "MANZANAS MADURAS"));
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * t.size()));
}

// Every occurrence, each search going on past the last match.
void BM_ContieneUltimaSinCaso(benchmark::State& estado) {
    const std::string t = prosa("cosecha");
    int cuenta = 0;
    for (auto _ : estado)
        benchmark::DoNotOptimize(cadenaContieneUltima(t.c_str(), "Cosecha", 0, &cuenta));
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * t.size()));
}

void BM_ContieneUltimaSinCasoSuelo(benchmark::State& estado) {
    const std::string t = prosa("cosecha");
    const std::size_t m = std::strlen("Cosecha");
    for (auto _ : estado) {
        const char* ultima = nullptr;
        for (const char* p = strcasestr(t.c_str(), "Cosecha"); p != nullptr;
             p = strcasestr(p + m, "Cosecha")) {
            ultima = p;
        }
        benchmark::DoNotOptimize(ultima);
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * t.size()));
}

#endif  // KV_CON_STRCASESTR

}  // namespace

BENCHMARK(BM_ReemplazarDispersas)->Arg(16384)->Arg(65536)->Arg(1 << 20)->Arg(4 << 20);
BENCHMARK(BM_ReemplazarDispersasSencillo)->Arg(16384)->Arg(65536);
BENCHMARK(BM_ReemplazarAnidadas)->Arg(16384)->Arg(65536)->Arg(1 << 20)->Arg(4 << 20);
BENCHMARK(BM_ReemplazarAnidadasSencillo)->Arg(16384)->Arg(65536);
#ifdef KV_CON_STRCASESTR
BENCHMARK(BM_ContieneSinCaso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContieneSinCasoSuelo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContieneUltimaSinCaso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContieneUltimaSinCasoSuelo)->Unit(benchmark::kMillisecond);
#endif

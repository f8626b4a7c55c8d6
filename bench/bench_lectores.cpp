// The readers over 10^5 lines piped in (a grader feeding a program its answers), against the
// floor of the same work: fgets and fputs of the same lines. Standard output goes to /dev/null.
#include <benchmark/benchmark.h>

#ifndef _WIN32

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

#include "kvstdio.h"

namespace {

// Measures line-by-line console reading with real descriptors swapped underneath: each timed
// iteration builds a Tuberia, drains the text through stdin and restores the descriptors on
// leaving the scope. That setup and teardown is timed in the library rows and the floor rows
// alike, so it does not favour either.
constexpr int kLineas = 100000;

std::string lineas(const char* linea) {
    std::string todas;
    for (int i = 0; i < kLineas; ++i) todas += linea;
    return todas;
}

// For its life, standard input is a pipe that a thread fills with texto, and standard output
// is /dev/null.
class Tuberia {
   public:
    explicit Tuberia(const std::string& texto) {
        // Text still buffered for the real output must leave before descriptor 1 changes, or it
        // would end up in /dev/null.
        std::fflush(stdout);
        entrada_ = dup(STDIN_FILENO);
        salida_ = dup(STDOUT_FILENO);
        int tubo[2];
        if (pipe(tubo) != 0) return;
        dup2(tubo[0], STDIN_FILENO);
        close(tubo[0]);
        const int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, STDOUT_FILENO);
        close(nulo);
        // Drops bytes stdin buffered from its former source; clearerr then resets the end-of-file
        // mark an earlier round left.
        __fpurge(stdin);
        std::clearerr(stdin);
        // A pipe holds far less than these 900,000 or more bytes, so writing them here would block
        // before any reader ran. texto is captured by reference and must outlive the thread.
        escritor_ = std::thread([&texto, fd = tubo[1]] {
            for (std::size_t hecho = 0; hecho < texto.size();) {
                // write may take only part of the text; hecho marks where the next call resumes.
                const ssize_t n = write(fd, texto.data() + hecho, texto.size() - hecho);
                if (n <= 0) break;
                hecho += static_cast<std::size_t>(n);
            }
            // Closing the write end is what lets fgets in suelo reach end of file.
            close(fd);
        });
    }
    ~Tuberia() {
        // Returns once the writer has finished, so the body must have read enough for the rest to
        // fit in the pipe.
        escritor_.join();
        // Flushed while descriptor 1 is still /dev/null, so the benchmark's output never reaches
        // the restored one.
        std::fflush(stdout);
        dup2(entrada_, STDIN_FILENO);
        dup2(salida_, STDOUT_FILENO);
        close(entrada_);
        close(salida_);
        __fpurge(stdin);
        std::clearerr(stdin);
    }
    Tuberia(const Tuberia&) = delete;
    Tuberia& operator=(const Tuberia&) = delete;

   private:
    int entrada_ = -1;
    int salida_ = -1;
    std::thread escritor_;
};

const std::string kTextos = lineas("Ana Luisa\n");
const std::string kNumeros = lineas("12345678\n");

void suelo(benchmark::State& estado, const std::string& texto) {
    for (auto _ : estado) {
        const Tuberia tuberia(texto);
        char linea[64];
        while (std::fgets(linea, sizeof linea, stdin) != nullptr) std::fputs(linea, stdout);
    }
    // Counts lines, so the reported rate is lines per second.
    estado.SetItemsProcessed(estado.iterations() * kLineas);
}

void BM_LeerCadenaPorTuberia(benchmark::State& estado) {
    for (auto _ : estado) {
        const Tuberia tuberia(kTextos);
        char linea[32];
        for (int i = 0; i < kLineas; ++i) leerCadena(linea, "", 30);
    }
    estado.SetItemsProcessed(estado.iterations() * kLineas);
}

void BM_LeerCadenaPorTuberiaSuelo(benchmark::State& estado) {
    suelo(estado, kTextos);
}

void BM_LeerEnteroPorTuberia(benchmark::State& estado) {
    for (auto _ : estado) {
        const Tuberia tuberia(kNumeros);
        int suma = 0;
        for (int i = 0; i < kLineas; ++i) suma += leerEntero(9);
        benchmark::DoNotOptimize(suma);
    }
    estado.SetItemsProcessed(estado.iterations() * kLineas);
}

void BM_LeerEnteroPorTuberiaSuelo(benchmark::State& estado) {
    suelo(estado, kNumeros);
}

}  // namespace

BENCHMARK(BM_LeerCadenaPorTuberia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerCadenaPorTuberiaSuelo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerEnteroPorTuberia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerEnteroPorTuberiaSuelo)->Unit(benchmark::kMillisecond);

#endif  // _WIN32

// A million date-time records, each through fechaHoraSumar (+1 day), fechaHoraCrear or
// fechaHoraComparar (with the next record), beside a plain loop over the same records that
// does what the C library offers for it: localtime_r of the clock, the six fields written
// over, mktime. Each runs with TZ set (Europe/Madrid) and with TZ unset (/etc/localtime).
#include <benchmark/benchmark.h>
#include <kv/kvtime.h>

#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int kRegistros = 1000000;

// Records five minutes apart from 1 January 2020, across ten years of clock changes (all
// within the zone file's own transitions: past them, to 2037, the C library parses the
// zone's rule again on every conversion, for the plain loop and for kv alike).
const std::vector<FechaHora>& registros() {
    static const std::vector<FechaHora> todos = [] {
        std::vector<FechaHora> r;
        r.reserve(kRegistros);
        for (int i = 0; i < kRegistros; ++i) {
            const long long minutos = 5LL * i;
            r.push_back(FechaHora{0, static_cast<int>(minutos % 60),
                                  static_cast<int>(minutos / 60 % 24),
                                  1 + static_cast<int>(minutos / 1440), 1, 2020, 0, 0, 0});
        }
        for (FechaHora& f : r) fechaHoraCrear(&f);
        return r;
    }();
    return todos;
}

// Argument 0: TZ set; 1: TZ unset.
void ponerZona(const benchmark::State& estado) {
    if (estado.range(0) == 0) {
        setenv("TZ", "Europe/Madrid", 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

void BM_FechasLocaltimeMktime(benchmark::State& estado) {
    ponerZona(estado);
    const std::vector<FechaHora>& r = registros();
    for (auto _ : estado) {
        for (const FechaHora& f : r) {
            const std::time_t ahora = std::time(nullptr);
            std::tm t{};
            localtime_r(&ahora, &t);
            t.tm_sec = f.segundo;
            t.tm_min = f.minuto;
            t.tm_hour = f.hora;
            t.tm_mday = f.dia + 1;
            t.tm_mon = f.mes - 1;
            t.tm_year = f.anio - 1900;
            t.tm_isdst = -1;
            benchmark::DoNotOptimize(std::mktime(&t));
        }
    }
}

void BM_FechaHoraSumar(benchmark::State& estado) {
    ponerZona(estado);
    const std::vector<FechaHora>& r = registros();
    for (auto _ : estado) {
        for (FechaHora f : r) {
            benchmark::DoNotOptimize(fechaHoraSumar(&f, 1, 3));
            benchmark::DoNotOptimize(f);
        }
    }
}

void BM_FechaHoraCrear(benchmark::State& estado) {
    ponerZona(estado);
    const std::vector<FechaHora>& r = registros();
    for (auto _ : estado) {
        for (FechaHora f : r) {
            benchmark::DoNotOptimize(fechaHoraCrear(&f));
            benchmark::DoNotOptimize(f);
        }
    }
}

void BM_FechaHoraComparar(benchmark::State& estado) {
    ponerZona(estado);
    const std::vector<FechaHora>& r = registros();
    for (auto _ : estado) {
        for (std::size_t i = 0; i + 1 < r.size(); ++i) {
            benchmark::DoNotOptimize(fechaHoraComparar(r[i], r[i + 1]));
        }
    }
}

}  // namespace

BENCHMARK(BM_FechasLocaltimeMktime)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FechaHoraSumar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FechaHoraCrear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FechaHoraComparar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

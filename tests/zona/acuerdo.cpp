// Reads lines "zone day month year hour minute second" and writes, for each, what the library
// makes of that local time in that zone: "instant dd/mm/aaaa hh:mm:ss valid" (the instant of
// kv::instante, the local time fechaHoraCrear gives, fechaHoraValidar). acuerdo.py compares
// the answers with Python's zoneinfo.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "kv.hpp"
#include "kvtime.h"

int main() {
    std::string zona;
    std::string vigente;
    FechaHora f{};
    while (std::cin >> zona >> f.dia >> f.mes >> f.anio >> f.hora >> f.minuto >> f.segundo) {
        if (zona != vigente) {
            setenv("TZ", zona.c_str(), 1);  // no tzset: the library sees the change itself
            vigente = zona;
        }
        FechaHora creada = f;
        if (fechaHoraCrear(&creada) != 1) {
            std::printf("refused\n");
            continue;
        }
        std::printf("%lld %02d/%02d/%04d %02d:%02d:%02d %d\n",
                    static_cast<long long>(kv::instante(f).time_since_epoch().count()), creada.dia,
                    creada.mes, creada.anio, creada.hora, creada.minuto, creada.segundo,
                    fechaHoraValidar(f));
    }
    return 0;
}

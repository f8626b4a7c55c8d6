// The C++ face as a program uses it: the marks of a class read from comma-separated text, kept
// in standard containers, filtered, compared and dated.
#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <kv/kv.hpp>
#include <map>
#include <string>
#include <vector>

namespace {

void mostrar() {
    // Values kept in a std::vector own their text: the list they came from is gone.
    std::vector<kv::valor> alumnos;
    {
        const kv::lista leidos = kv::lista::desdeCSV("Ana,Luis,Nuria,Iñigo");
        alumnos.assign(leidos.begin(), leidos.end());
    }

    std::map<std::string, kv::conjunto> aprobados;
    aprobados["Matematicas"] = kv::conjunto{"Ana", "Nuria"};
    aprobados["Lengua"] = kv::conjunto(alumnos.begin(), alumnos.end());
    erase_if(aprobados["Lengua"], [](const kv::valor& v) { return v == kv::valor("Luis"); });

    for (const kv::valor& alumno : alumnos) {
        std::cout << alumno << ':';
        for (const auto& [materia, quienes] : aprobados) {
            if (quienes.contains(alumno)) std::cout << ' ' << materia;
        }
        std::cout << '\n';
    }

    const kv::conjunto ambas = aprobados["Matematicas"] & aprobados["Lengua"];
    std::cout << "las dos: " << ambas << (ambas == aprobados["Matematicas"] ? " (todas)" : "")
              << '\n';

    kv::lista notas{7, 9, 4, 10, 5};
    const auto primeraBaja =
        std::ranges::find_if(notas, [](const kv::valor& v) { return std::get<int>(v) < 5; });
    if (primeraBaja != notas.end()) notas.erase(primeraBaja);
    std::cout << "notas: " << notas << '\n';

    FechaHora examen{};
    examen.dia = 1;
    examen.mes = 6;
    examen.anio = 2300;
    examen.hora = 9;
    const std::chrono::sys_seconds cuando = kv::instante(examen);
    const FechaHora vuelta = kv::fechaHora(cuando);
    const auto dias = std::chrono::sys_days(kv::fecha(examen)) -
                      std::chrono::sys_days(std::chrono::year(2300) / std::chrono::January / 1);
    std::cout << "examen: " << vuelta.dia << '/' << vuelta.mes << '/' << vuelta.anio << ' '
              << vuelta.hora << "h, dia " << dias.count() + 1 << " del ano\n";
}

}  // namespace

int main() {
    try {
        mostrar();
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}

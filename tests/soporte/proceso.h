// Runs a piece of code in a child process of its own, so that a crash or a hang is a failure
// that the test reports, not the end of the test program.
#ifndef KV_PRUEBA_PROCESO_H
#define KV_PRUEBA_PROCESO_H

#include <functional>
#include <string>
#include <vector>

namespace prueba {

// Runs accion in a child process whose standard input is /dev/null and whose standard output
// is the descriptor salida (/dev/null when it is -1), line-buffered as on a terminal. Returns
// the empty text when accion returned true, else what happened: "returned false", the signal
// that ended the child, the exit status of a child that ended some other way, or that it ran
// for more than ten seconds.
std::string enProcesoHijo(const std::function<bool()>& accion, int salida = -1);

// One call of a table: its name, and a test that makes it and says whether it gave what it
// should.
struct Llamada {
    const char* nombre;
    std::function<bool()> prueba;
};

// Expects every call of the table to give what it should, each in a child process of its own.
void comprobarEnHijos(const std::vector<Llamada>& llamadas);

}  // namespace prueba

#endif  // KV_PRUEBA_PROCESO_H

// Captures what a piece of code writes to standard output.
#ifndef KV_PRUEBA_SALIDA_H
#define KV_PRUEBA_SALIDA_H

#include <functional>
#include <string>

namespace prueba {

// Runs accion with standard output sent to a temporary file and returns every byte written.
std::string capturarSalida(const std::function<void()>& accion);

}  // namespace prueba

#endif  // KV_PRUEBA_SALIDA_H

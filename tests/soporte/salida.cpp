/*
 * Redirects descriptor 1 itself, so text printed through stdio and bytes written straight to the
 * descriptor both end up in the returned string.
 */
#include "salida.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace prueba {

std::string capturarSalida(const std::function<void()>& accion) {
    std::fflush(stdout);
    std::FILE* archivo = std::tmpfile();
    if (archivo == nullptr) throw std::runtime_error("tmpfile failed");
    const int original = dup(STDOUT_FILENO);
    dup2(fileno(archivo), STDOUT_FILENO);
    accion();
    // Buffered text must reach the temporary file before descriptor 1 is switched back.
    std::fflush(stdout);
    dup2(original, STDOUT_FILENO);
    close(original);

    std::string texto;
    std::rewind(archivo);
    char trozo[4096];
    std::size_t leidos;
    while ((leidos = std::fread(trozo, 1, sizeof trozo, archivo)) > 0) texto.append(trozo, leidos);
    std::fclose(archivo);
    return texto;
}

}  // namespace prueba

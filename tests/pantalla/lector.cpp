// One reader call as a program: the terminal-model tests (probar_pantalla.py) run it on a
// pseudo-terminal, type on it and read its screen.
// Usage: lector_en_pantalla RESULT PROMPT READER [ARGS]; READER is one of
//   cadena ALLOWED MAX | clave ALLOWED MAX | formato PICTURE | entero MAX | doble INT DEC |
//   fecha ORDER SEPARATOR | lineas N (N leerCadena calls, the texts joined by "|") |
//   cadenaYfgets (leerCadena, then the program's own fgets: "text|line")
// The prompt is written with printf; what the reader stored (the text, or the number in
// decimal) goes to the file RESULT, so that nothing but the reader's echo reaches the screen.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kvstdio.h"

namespace {

std::string leer(int argc, char** argv) {
    const std::string lector = argv[3];
    const auto argumento = [&](int i) { return i < argc ? argv[i] : ""; };
    char texto[512] = {};
    if (lector == "cadena") {
        leerCadena(texto, argumento(4), std::atoi(argumento(5)));
        return texto;
    }
    if (lector == "clave") {
        leerClave(texto, argumento(4), std::atoi(argumento(5)));
        return texto;
    }
    if (lector == "formato") {
        leerCadenaFormato(texto, argumento(4));
        return texto;
    }
    if (lector == "lineas") {
        std::string r;
        const char* separador = "";
        for (int i = std::atoi(argumento(4)); i > 0; --i, separador = "|") {
            leerCadena(texto, "", 60);
            r += separador;
            r += texto;
        }
        return r;
    }
    if (lector == "cadenaYfgets") {
        leerCadena(texto, "", 60);
        std::string r = std::string(texto) + "|";
        if (std::fgets(texto, sizeof texto, stdin) != nullptr) r += texto;
        return r;
    }
    if (lector == "entero") return std::to_string(leerEntero(std::atoi(argumento(4))));
    if (lector == "doble") {
        std::snprintf(texto, sizeof texto, "%.4f",
                      leerDoble(std::atoi(argumento(4)), std::atoi(argumento(5))));
        return texto;
    }
    if (lector == "fecha") {
        char* fecha = leerFecha(std::atoi(argumento(4)), argumento(5)[0]);
        const std::string r = fecha != nullptr ? fecha : "<null>";
        std::free(fecha);
        return r;
    }
    return "<lector desconocido>";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    std::printf("%s", argv[2]);
    const std::string r = leer(argc, argv);
    std::FILE* resultado = std::fopen(argv[1], "wb");
    if (resultado == nullptr) return 3;
    std::fwrite(r.data(), 1, r.size(), resultado);
    std::fclose(resultado);
    return 0;
}

#include "kvstdio.h"

#include <gtest/gtest.h>

#include <string>

#include "salida.h"

namespace {

using prueba::capturarSalida;

// ---- Printers ------------------------------------------------------------------------------

struct Impresion {
    std::string salida;
    int resultado;
};

template <typename F>
Impresion imprimirCon(F imprimir) {
    Impresion i{};
    i.salida = capturarSalida([&] { i.resultado = imprimir(); });
    return i;
}

TEST(Impresoras, DefaultFormatsAndNewlineFlag) {
    struct Caso {
        const char* nombre;
        Impresion obtenida;
        const char* salida;
        int resultado;
    };
    const Caso casos[] = {
        {"entero", imprimirCon([] { return imprimirEntero(41, "", 1); }), "41\n", 2},
        {"entero negativo", imprimirCon([] { return imprimirEntero(-7, "", 0); }), "-7", 2},
        {"caracter", imprimirCon([] { return imprimirCaracter('A', "'%c'", 1); }), "'A'\n", 3},
        {"caracter solo", imprimirCon([] { return imprimirCaracter('"', "", 0); }), "\"", 1},
        {"doble", imprimirCon([] { return imprimirDoble(2.5, "", 0); }), "2.500000", 8},
        {"flotante", imprimirCon([] { return imprimirFlotante(0.1f, "", 1); }), "0.100000\n", 8},
        {"cadena vacia", imprimirCon([] { return imprimirCadena("", "", 0); }), "", 0},
        {"cadena vacia y linea", imprimirCon([] { return imprimirCadena("", "", 1); }), "\n", 0},
        {"cadena", imprimirCon([] { return imprimirCadena("kvMorla", "", 1); }), "kvMorla\n", 7},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.obtenida.salida, c.salida) << c.nombre;
        EXPECT_EQ(c.obtenida.resultado, c.resultado) << c.nombre;
    }
}

TEST(Impresoras, CallerFormatGoesToPrintfUnchanged) {
    EXPECT_EQ(imprimirCon([] { return imprimirEntero(5, "Valor: %d", 0); }).salida, "Valor: 5");
    EXPECT_EQ(imprimirCon([] { return imprimirDoble(2.5, "%.2f", 0); }).salida, "2.50");
    EXPECT_EQ(imprimirCon([] { return imprimirFlotante(0.1f, "%.9f", 0); }).salida,
              "0.100000001");  // the float's own value, widened
    EXPECT_EQ(imprimirCon([] { return imprimirCadena("ab", "<%5s>", 0); }).salida, "<   ab>");
}

}  // namespace

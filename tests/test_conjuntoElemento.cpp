// The demonstration program, run as a separate process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

TEST(ConjuntoElemento, WritesItsSevenLinesAndExitsWithZero) {
    std::FILE* programa = popen(KV_DEMO, "r");
    ASSERT_NE(programa, nullptr);
    std::string salida;
    char trozo[256];
    std::size_t leidos;
    // Reads until the program closes its output, so a full pipe cannot leave it blocked while
    // pclose waits for it.
    while ((leidos = std::fread(trozo, 1, sizeof trozo, programa)) > 0)
        salida.append(trozo, leidos);
    // pclose returns a wait status, not an exit code, so WIFEXITED has to hold before WEXITSTATUS
    // means anything.
    const int estado = pclose(programa);

    EXPECT_EQ(salida,
              "conjuntoElemento\n"
              "\n"
              "Insertando Elementos en el Conjunto a\n"
              "\n"
              "[41,19,6513,'A','Z',\"kvMorla\"]\n"
              "Obteniendo el Elemento 6\n"
              "\"kvMorla\"\n");
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
}

}  // namespace

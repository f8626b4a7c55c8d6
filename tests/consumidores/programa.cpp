// A C++17 consumer of kv's C API: prints a small set. The headers are reachable both by name
// and under kv/, and included inside extern "C" as well, as many C++ programs include C headers.
#include <type_traits>

extern "C" {
#include <kvsets.h>
}
#include <kv/kvstdio.h>

// Linking kv for its C API leaves the program's own C++ as its project set it: C++17, where a
// u8"" literal is still a text of char.
static_assert(__cplusplus == 201703L, "the program is compiled as C++17");
static_assert(std::is_same<decltype(u8"ñ"), const char (&)[3]>::value, "u8\"ñ\" is char");

int main() {
    Conjunto c;
    conjuntoInicializar(&c);
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoInsertar(&c, CADENA, "kv");
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoImprimir(c);
    const int longitud = conjuntoLongitud(c);
    conjuntoVaciar(&c);
    imprimirCadena(longitud == 2 ? "ok" : "mal", "", 1);
    return longitud == 2 ? 0 : 1;
}

#include "kvstring.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fallos.h"

namespace {

const std::string kDesborde = "Error en longitud de la cadena a asignar";

// A text buffer whose bytes start as a marker, so that writes past the text show.
struct Buffer {
    char datos[MAX_CADENA];
    Buffer() { std::memset(datos, '#', sizeof datos); }
    std::string texto() const { return std::string(datos); }
};

// Takes a block handed out by the library: its text, the block released.
std::string tomar(char* bloque) {
    EXPECT_NE(bloque, nullptr);
    if (bloque == nullptr) return "<null>";
    std::string texto(bloque);
    std::free(bloque);
    return texto;
}

// The sign of a comparison's value.
int signo(int valor) { return (valor > 0) - (valor < 0); }

// ---- Conversion and length ----------------------------------------------------------------

TEST(CadenaConversion, PassesTheTextToTheStandardConversions) {
    EXPECT_EQ(cadenaAEntero("12abc"), 12);
    EXPECT_EQ(cadenaAEntero("abc"), 0);
    EXPECT_EQ(cadenaAEntero("  -7"), -7);
    EXPECT_EQ(cadenaAEnteroLargo("123456789012"), 123456789012L);
    EXPECT_DOUBLE_EQ(cadenaADoble(" 3.5x"), 3.5);
    EXPECT_DOUBLE_EQ(cadenaADoble("1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(cadenaADoble("x"), 0.0);
    EXPECT_FLOAT_EQ(cadenaAFlotante("2.25"), 2.25f);
    EXPECT_EQ(cadenaLongitud(""), 0);
    EXPECT_EQ(cadenaLongitud("hola"), 4);
}

// ---- Text buffers -------------------------------------------------------------------------

TEST(CadenaAsignar, CopiesUpTo511CharactersAndRefusesMore) {
    Buffer b;
    const std::string cabe(511, 'x');
    cadenaAsignar(b.datos, cabe.c_str());
    EXPECT_EQ(b.texto(), cabe);

    cadenaAsignar(b.datos, std::string(512, 'y').c_str());
    EXPECT_EQ(b.texto(), kDesborde);
    EXPECT_EQ(b.datos[41], 'x');  // only the message and its NUL are written

    cadenaAsignar(b.datos, "");
    EXPECT_EQ(b.texto(), "");
}

TEST(CadenaAsignar, AcceptsItsOwnBufferAsSource) {
    Buffer b;
    cadenaAsignar(b.datos, "abcdef");
    cadenaAsignar(b.datos, b.datos + 2);
    EXPECT_EQ(b.texto(), "cdef");
}

TEST(CadenaAsignarN, WritesExactlyNPlusOneBytes) {
    Buffer b;
    cadenaAsignarN(b.datos, "abc", 10);
    EXPECT_EQ(std::string(b.datos, 11), std::string("abc") + std::string(8, '\0'));
    EXPECT_EQ(b.datos[11], '#');

    Buffer c;
    cadenaAsignarN(c.datos, "abcdef", 2);
    EXPECT_EQ(c.texto(), "ab");
    EXPECT_EQ(c.datos[3], '#');

    cadenaAsignarN(c.datos, "abcdef", 0);
    EXPECT_EQ(c.texto(), "");
}

TEST(CadenaAsignarN, TestsOnlyTheCount) {
    Buffer b;
    const std::string largo(600, 'z');
    cadenaAsignarN(b.datos, largo.c_str(), 511);
    EXPECT_EQ(b.texto(), std::string(511, 'z'));

    cadenaAsignarN(b.datos, "abc", 512);
    EXPECT_EQ(b.texto(), kDesborde);
}

TEST(CadenaAsignarN, NegativeCountMakesTheEmptyString) {
    for (int n : {-1, -600}) {
        Buffer b;
        cadenaAsignarN(b.datos, "abc", n);
        EXPECT_EQ(b.datos[0], '\0') << n;
        EXPECT_EQ(b.datos[1], '#') << n;
    }
}

TEST(CadenaAgregar, AppendsUpTo511CharactersAndOtherwiseLosesTheText) {
    Buffer b;
    cadenaAsignar(b.datos, std::string(500, 'a').c_str());
    cadenaAgregar(b.datos, "bbbbbbbbbbb");  // 11
    EXPECT_EQ(b.texto(), std::string(500, 'a') + std::string(11, 'b'));

    cadenaAsignar(b.datos, std::string(500, 'a').c_str());
    cadenaAgregar(b.datos, "bbbbbbbbbbbb");  // 12
    EXPECT_EQ(b.texto(), kDesborde);

    cadenaAsignar(b.datos, "");
    cadenaAgregar(b.datos, "");
    EXPECT_EQ(b.texto(), "");
}

TEST(CadenaAgregar, AcceptsItsOwnBufferAsSource) {
    Buffer b;
    cadenaAsignar(b.datos, "abc");
    cadenaAgregar(b.datos, b.datos);
    EXPECT_EQ(b.texto(), "abcabc");
}

// ---- Comparison and search ----------------------------------------------------------------

TEST(CadenaComparar, CaseInsensitiveOrderComparesUpperCaseForms) {
    struct Caso {
        const char *a, *b;
        int conCaso, signo;
    };
    const Caso casos[] = {
        {"a", "_", 0, -1},  // 'A' sorts before '_'
        {"a", "_", 1, 1},
        {"Hola", "HOLA", 0, 0},
        {"Hola", "HOLA", 1, 1},
        {"abc", "ABD", 0, -1},
        {"ab", "ABC", 0, -1},
        {"", "", 0, 0},
        {"\xe1", "\xc1", 0, 1},  // bytes above 127 keep their case and compare as unsigned
        {"\xe1", "a", 1, 1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(signo(cadenaComparar(c.a, c.b, c.conCaso)), c.signo) << c.a << " " << c.b << " " << c.conCaso;
        EXPECT_EQ(cadenaIguales(c.a, c.b, c.conCaso), c.signo == 0 ? 1 : 0) << c.a << " " << c.b;
    }
}

TEST(CadenaComparar, CompararNLooksAtMostAtNCharacters) {
    EXPECT_EQ(cadenaCompararN("abc", "xyz", 0, 1), 0);
    EXPECT_EQ(cadenaCompararN("abc", "ABD", 2, 0), 0);
    EXPECT_LT(cadenaCompararN("abc", "ABD", 3, 0), 0);
    EXPECT_GT(cadenaCompararN("abc", "ABD", 2, 1), 0);
    EXPECT_LT(cadenaCompararN("abc", "abd", -1, 1), 0);  // no limit
    EXPECT_LT(cadenaCompararN("abc", "ABD", -1, 0), 0);
}

TEST(CadenaBuscar, ContieneFindsTheFirstOccurrence) {
    struct Caso {
        const char *texto, *buscada;
        int conCaso, posicion;
    };
    const Caso casos[] = {
        {"abcabc", "CA", 0, 2}, {"abcabc", "CA", 1, -1}, {"abcabc", "", 0, 0}, {"abcabc", "", 1, 0},
        {"", "", 0, 0},         {"", "a", 0, -1},        {"aab", "AB", 0, 1},  {"ab", "abc", 0, -1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(cadenaContiene(c.texto, c.buscada, c.conCaso), c.posicion)
            << c.texto << " " << c.buscada << " " << c.conCaso;
    }
}

TEST(CadenaBuscar, ContieneAlgunoAndIniciaCuentaAreCaseSensitive) {
    EXPECT_EQ(cadenaContieneAlguno("hola", "xyz"), -1);
    EXPECT_EQ(cadenaContieneAlguno("hola", "la"), 2);
    EXPECT_EQ(cadenaContieneAlguno("hola", "L"), -1);
    EXPECT_EQ(cadenaContieneAlguno("", "abc"), -1);
    EXPECT_EQ(cadenaIniciaCuenta("123abc", "0123456789"), 3);
    EXPECT_EQ(cadenaIniciaCuenta("123abc", ""), 0);
    EXPECT_EQ(cadenaIniciaCuenta("abc", "ABC"), 0);
}

TEST(CadenaBuscar, ContieneUltimaJumpsPastEachMatch) {
    struct Caso {
        const char *texto, *buscada;
        int posicion, cuenta;
    };
    const Caso casos[] = {
        {"aaaa", "aa", 2, 2},
        {"aaa", "aa", 0, 1},  // the overlapping occurrence at 1 is not seen
        {"ab", "abc", -1, 0},
        {"abcab", "ab", 3, 2},
        {"abc", "", 3, 4},  // the empty text matches at every position, the end's included
        {"", "", 0, 1},
    };
    for (const Caso& c : casos) {
        for (int conCaso : {0, 1}) {
            int cuenta = -7;
            EXPECT_EQ(cadenaContieneUltima(c.texto, c.buscada, conCaso, &cuenta), c.posicion)
                << c.texto << " " << c.buscada << " " << conCaso;
            EXPECT_EQ(cuenta, c.cuenta) << c.texto << " " << c.buscada << " " << conCaso;
        }
    }
    int cuenta = 0;
    EXPECT_EQ(cadenaContieneUltima("xAbyab", "ab", 0, &cuenta), 4);
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(cadenaContieneUltima("xabyAb", "ab", 1, &cuenta), 1);
    EXPECT_EQ(cuenta, 1);
}

TEST(CadenaBuscar, PrefixAndSuffixMustBeNonEmpty) {
    struct Caso {
        const char *texto, *parte;
        int conCaso, inicia, termina;
    };
    const Caso casos[] = {
        {"Programa", "pro", 0, 1, 0},
        {"Programa", "pro", 1, 0, 0},
        {"Programa", "Programa", 1, 1, 1},
        {"Programa", "", 0, 0, 0},
        {"", "", 1, 0, 0},
        {"archivo.TXT", ".txt", 0, 0, 1},
        {"archivo.TXT", ".txt", 1, 0, 0},
        {"txt", "a.txt", 0, 0, 0},  // longer than the text
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(cadenaIniciaCon(c.texto, c.parte, c.conCaso), c.inicia) << c.texto << " " << c.parte;
        EXPECT_EQ(cadenaTerminaCon(c.texto, c.parte, c.conCaso), c.termina) << c.texto << " " << c.parte;
    }
}

// The case-insensitive operations work on the upper-case forms: compared here with the
// plain standard functions on copies made with cadenaMayusculas, on random texts over letters
// of both cases, the bytes between the two alphabets and a byte above 127.
TEST(CadenaBuscar, CaseInsensitiveOperationsAgreeWithUpperCaseCopies) {
    std::mt19937 azar(2024);
    const std::string alfabeto = "aAbB_[`\xe1";
    auto texto = [&](int maximo) {
        std::string t(std::uniform_int_distribution<int>(0, maximo)(azar), ' ');
        for (char& c : t) c = alfabeto[std::uniform_int_distribution<size_t>(0, alfabeto.size() - 1)(azar)];
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::string x = texto(6);
        const std::string y = texto(3);
        const std::string X = tomar(cadenaMayusculas(x.c_str()));
        const std::string Y = tomar(cadenaMayusculas(y.c_str()));
        const int n = std::uniform_int_distribution<int>(0, 4)(azar);
        const auto donde = X.find(Y);
        EXPECT_EQ(signo(cadenaComparar(x.c_str(), y.c_str(), 0)), signo(std::strcmp(X.c_str(), Y.c_str()))) << x << " " << y;
        EXPECT_EQ(signo(cadenaCompararN(x.c_str(), y.c_str(), n, 0)),
                  signo(std::strncmp(X.c_str(), Y.c_str(), static_cast<size_t>(n)))) << x << " " << y << " " << n;
        EXPECT_EQ(cadenaContiene(x.c_str(), y.c_str(), 0), donde == std::string::npos ? -1 : static_cast<int>(donde))
            << x << " " << y;
        int cuenta = 0;
        int cuentaEnMayusculas = 0;
        EXPECT_EQ(cadenaContieneUltima(x.c_str(), y.c_str(), 0, &cuenta),
                  cadenaContieneUltima(X.c_str(), Y.c_str(), 1, &cuentaEnMayusculas)) << x << " " << y;
        EXPECT_EQ(cuenta, cuentaEnMayusculas);
        EXPECT_EQ(cadenaIniciaCon(x.c_str(), y.c_str(), 0), !Y.empty() && X.rfind(Y, 0) == 0 ? 1 : 0) << x << " " << y;
        EXPECT_EQ(cadenaTerminaCon(x.c_str(), y.c_str(), 0),
                  !Y.empty() && X.size() >= Y.size() && X.compare(X.size() - Y.size(), Y.size(), Y) == 0 ? 1 : 0)
            << x << " " << y;
    }
}

// ---- Derived strings ----------------------------------------------------------------------

TEST(CadenaDerivada, TrimmingRemovesEveryByteUpTo32AndFrom127) {
    struct Caso {
        std::string texto, todo, izquierda, derecha;
    };
    const Caso casos[] = {
        {" a b\tc\n", "abc", "a b\tc\n", " a b\tc"},
        {"  a b  ", "ab", "a b  ", "  a b"},
        {" \t\r\x7f\x01 ", "", "", ""},
        {"", "", "", ""},
        {"ca\xf1" "a", "caa", "ca\xf1" "a", "ca\xf1" "a"},  // an accented letter counts as a blank
        {"\xe9x\xff", "x", "x\xff", "\xe9x"},
        {"!~", "!~", "!~", "!~"},  // 33 and 126 are never blank
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tomar(cadenaDepurar(c.texto.c_str())), c.todo) << c.texto;
        EXPECT_EQ(tomar(cadenaDepurarIzquierda(c.texto.c_str())), c.izquierda) << c.texto;
        EXPECT_EQ(tomar(cadenaDepurarDerecha(c.texto.c_str())), c.derecha) << c.texto;
    }
}

TEST(CadenaDerivada, EliminarRemovesEveryOccurrenceAndCountsThem) {
    struct Caso {
        const char* texto;
        char c;
        int conCaso;
        const char* resultado;
        int cuenta;
    };
    const Caso casos[] = {
        {"Banana", 'a', 1, "Bnn", 3}, {"Banana", 'A', 0, "Bnn", 3}, {"BAnana", 'a', 0, "Bnn", 3},
        {"Banana", 'A', 1, "Banana", 0}, {"", 'a', 0, "", 0}, {"a\xe1" "A\xc1", '\xe1', 0, "aA\xc1", 1},
    };
    for (const Caso& c : casos) {
        int cuenta = -1;
        EXPECT_EQ(tomar(cadenaEliminar(c.texto, c.c, c.conCaso, &cuenta)), c.resultado) << c.texto << " " << c.c;
        EXPECT_EQ(cuenta, c.cuenta) << c.texto << " " << c.c;
    }
}

TEST(CadenaDerivada, IzquierdaAndDerechaTakeAtMostNCharacters) {
    struct Caso {
        const char* texto;
        int n;
        const char *izquierda, *derecha;
    };
    const Caso casos[] = {
        {"hola", 2, "ho", "la"}, {"hola", 4, "hola", "hola"}, {"hola", 10, "hola", "hola"},
        {"hola", 0, "", ""},     {"hola", -3, "", ""},         {"", 2, "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tomar(cadenaIzquierda(c.texto, c.n)), c.izquierda) << c.texto << " " << c.n;
        EXPECT_EQ(tomar(cadenaDerecha(c.texto, c.n)), c.derecha) << c.texto << " " << c.n;
    }
}

TEST(CadenaDerivada, SubCadenaTestsTheStartFirst) {
    struct Caso {
        const char* texto;
        int desde, hasta;
        const char* resultado;
    };
    const Caso casos[] = {
        {"programa", 0, 2, "pro"},
        {"programa", 3, 3, "g"},
        {"programa", 3, 2, ""},
        {"programa", 5, 1, ""},  // further below the start: also empty
        {"programa", 0, 7, "programa"},
        {"programa", 8, 9, "Error en desde"},
        {"programa", 2, 8, "Error en hasta"},
        {"programa", -1, 2, "Error en desde"},
        {"programa", 2, -1, "Error en hasta"},
        {"programa", 9, -1, "Error en desde"},
        {"", 0, 0, "Error en desde"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tomar(cadenaSubCadena(c.texto, c.desde, c.hasta)), c.resultado) << c.desde << " " << c.hasta;
    }
}

TEST(CadenaDerivada, InvertirAndCaseChangeCopyEveryByte) {
    EXPECT_EQ(tomar(cadenaInvertir("abc")), "cba");
    EXPECT_EQ(tomar(cadenaInvertir("")), "");
    EXPECT_EQ(tomar(cadenaInvertir("a\xe1z")), "z\xe1" "a");
    EXPECT_EQ(tomar(cadenaMayusculas("Hola 2 @[`{ \xe1\xf1")), "HOLA 2 @[`{ \xe1\xf1");
    EXPECT_EQ(tomar(cadenaMinusculas("HoLA 2 @[`{ \xc1\xd1")), "hola 2 @[`{ \xc1\xd1");
    EXPECT_EQ(tomar(cadenaMayusculas("")), "");
}

TEST(CadenaDerivada, JustificarPlacesTheTextInAField) {
    struct Caso {
        const char* texto;
        int ancho;
        char lado, relleno;
        std::string resultado;
    };
    const Caso casos[] = {
        {"abc", 7, 'c', '*', "**abc**"},
        {"abc", 6, 'C', '*', "*abc**"},
        {"abc", 4, 'C', '*', "abc*"},
        {"abc", 5, 'I', '.', "abc.."},
        {"abc", 5, 'd', '0', "00abc"},
        {"abc", 5, 'X', '*', "Error en Lado"},
        {"abc", 2, 'X', '*', "ab"},
        {"abc", 3, 'X', '*', "abc"},
        {"abc", 0, 'I', '*', ""},
        {"abc", -4, 'X', '*', ""},  // a negative width counts as 0
        {"", 3, 'D', '-', "---"},
        {"abc", 5, 'I', '\0', "abc"},  // a NUL fill ends the text at the first fill byte
        {"abc", 5, 'D', '\0', ""},
        {"abc", 5, 'C', '\0', ""},
        {"abc", 4, 'C', '\0', "abc"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tomar(cadenaJustificar(c.texto, c.ancho, c.lado, c.relleno)), c.resultado)
            << c.texto << " " << c.ancho << " " << c.lado;
    }
    // The NUL fill is laid out like any other: the text sits where the side puts it.
    char* derecha = cadenaJustificar("abc", 5, 'D', '\0');
    ASSERT_NE(derecha, nullptr);
    EXPECT_EQ(std::string(derecha, 6), std::string("\0\0abc\0", 6));
    std::free(derecha);
}

// Every allocating operation: null, and nothing left allocated, when its block cannot be had.
TEST(CadenaDerivada, MemoryFailureGivesNullAndLeaksNothing) {
    int cuenta = 0;
    const std::vector<std::pair<const char*, std::function<char*()>>> operaciones = {
        {"Depurar", [] { return cadenaDepurar(" a b "); }},
        {"DepurarIzquierda", [] { return cadenaDepurarIzquierda(" a b "); }},
        {"DepurarDerecha", [] { return cadenaDepurarDerecha(" a b "); }},
        {"Eliminar", [&] { return cadenaEliminar("Banana", 'a', 1, &cuenta); }},
        {"Izquierda", [] { return cadenaIzquierda("hola", 2); }},
        {"Derecha", [] { return cadenaDerecha("hola", 2); }},
        {"SubCadena", [] { return cadenaSubCadena("programa", 0, 2); }},
        {"SubCadena error", [] { return cadenaSubCadena("programa", 9, 2); }},
        {"Invertir", [] { return cadenaInvertir("abc"); }},
        {"Mayusculas", [] { return cadenaMayusculas("abc"); }},
        {"Minusculas", [] { return cadenaMinusculas("ABC"); }},
        {"Justificar", [] { return cadenaJustificar("abc", 7, 'C', '*'); }},
        {"Justificar error", [] { return cadenaJustificar("abc", 7, 'X', '*'); }},
    };
    for (const auto& [nombre, operacion] : operaciones) {
        char* resultado = nullptr;
        const int fallidas = prueba::barrerFallos(
            [&] { resultado = nullptr; }, [&] { resultado = operacion(); },
            [&](int n, int vivas) {
                EXPECT_EQ(resultado, nullptr) << nombre << ", allocation " << n;
                EXPECT_EQ(vivas, 0) << nombre << ", allocation " << n;
            },
            [&] { std::free(resultado); });
        EXPECT_EQ(fallidas, 1) << nombre;
    }
    prueba::barrerFallos([&] { cuenta = -1; }, [&] { cadenaEliminar("Banana", 'a', 1, &cuenta); },
                         [&](int, int) { EXPECT_EQ(cuenta, 0); }, [] {});
}

}  // namespace

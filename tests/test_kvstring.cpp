#include "kvstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fallos.h"

namespace {

const std::string kDesborde = "Error en longitud de la cadena a asignar";

// A text buffer whose bytes start as a marker, so that writes past the text show.
struct Buffer {
    char datos[MAX_CADENA];
    Buffer() { std::memset(datos, '#', sizeof datos); }
    std::string texto() const { return std::string(datos); }
};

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

}  // namespace

/*
 * Checks the character classes and case mappings against <cctype> and against fixed values. One
 * table pairs each class function with its standard counterpart. The comparisons run from EOF to
 * 255, the arguments <cctype> is defined for; codes outside that range are checked against fixed
 * answers, without calling <cctype>.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include "kvchar.h"

namespace {

struct Clase {
    const char* nombre;
    int (*nuestra)(int);
    int (*estandar)(int);  // the same class of <cctype> in the "C" locale
};

const Clase kClases[] = {
    {"alfabetico", caracterEsAlfabetico, [](int c) { return std::isalpha(c); }},
    {"alfanumerico", caracterEsAlfaNumerico, [](int c) { return std::isalnum(c); }},
    {"control", caracterEsDeControl, [](int c) { return std::iscntrl(c); }},
    {"puntuacion", caracterEsDePuntuacion, [](int c) { return std::ispunct(c); }},
    {"digito", caracterEsDigito, [](int c) { return std::isdigit(c); }},
    {"espacio", caracterEsEspacio, [](int c) { return std::isspace(c); }},
    {"grafico", caracterEsGrafico, [](int c) { return std::isgraph(c); }},
    {"hexadecimal", caracterEsHexadecimal, [](int c) { return std::isxdigit(c); }},
    {"imprimible", caracterEsImprimible, [](int c) { return std::isprint(c); }},
    {"mayuscula", caracterEsMayuscula, [](int c) { return std::isupper(c); }},
    {"minuscula", caracterEsMinuscula, [](int c) { return std::islower(c); }},
};

// The test program never calls setlocale, so <cctype> answers for the "C" locale here: the
// ASCII classes, with EOF and the bytes 128 to 255 in none.
TEST(CaracterClases, AgreeWithTheCLocaleAndGiveExactlyOneOrZero) {
    for (const Clase& clase : kClases) {
        for (int c = EOF; c <= 255; ++c) {
            // The standard functions may return any nonzero value for yes, so theirs is reduced to
            // 1 first; ours has to be exactly 1 or 0.
            EXPECT_EQ(clase.nuestra(c), clase.estandar(c) != 0 ? 1 : 0) << clase.nombre << " " << c;
        }
    }
}

TEST(CaracterClases, CaseMappingsAgreeWithTheCLocale) {
    for (int c = EOF; c <= 255; ++c) {
        EXPECT_EQ(caracterMayuscula(c), std::toupper(c)) << c;
        EXPECT_EQ(caracterMinuscula(c), std::tolower(c)) << c;
    }
    EXPECT_EQ(caracterMayuscula('a'), 'A');
    EXPECT_EQ(caracterMayuscula('1'), '1');
    EXPECT_EQ(caracterMinuscula('Z'), 'z');
}

TEST(CaracterClases, OwnRangeTestsCompareTheWholeCode) {
    struct Caso {
        int c, digito, octal, binario;
    };
    // The rows sit on the edges of each range: 47 and 58 surround the decimal digits, 50 is the
    // first digit that is not binary and 56 the first that is not octal. 48 - 256 is -208, whose
    // low byte is again 48.
    const Caso casos[] = {
        {47, 0, 0, 0},
        {48, 1, 1, 1},
        {49, 1, 1, 1},
        {50, 1, 1, 0},
        {55, 1, 1, 0},
        {56, 1, 0, 0},
        {57, 1, 0, 0},
        {58, 0, 0, 0},
        {304, 0, 0, 0},  // 48 + 256: not its low byte
        {48 - 256, 0, 0, 0},
        {-80, 0, 0, 0},  // the byte 176 read as a signed char
        {-2147483647 - 1, 0, 0, 0},
        {2147483647, 0, 0, 0},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(caracterEsDigito(k.c), k.digito) << k.c;
        EXPECT_EQ(caracterEsOctal(k.c), k.octal) << k.c;
        EXPECT_EQ(caracterEsBinario(k.c), k.binario) << k.c;
    }
}

TEST(CaracterClases, CodesOutsideTheByteRangeAreInNoClassAndUnchanged) {
    // 256 + 'a' has the low byte of a letter, so a function that cut its argument to a byte would
    // classify it or change its case.
    for (int c : {-300, -2, 256 + 'a', 1000}) {
        for (const Clase& clase : kClases)
            EXPECT_EQ(clase.nuestra(c), 0) << clase.nombre << " " << c;
        EXPECT_EQ(caracterMayuscula(c), c);
        EXPECT_EQ(caracterMinuscula(c), c);
    }
}

}  // namespace

#include "kvsets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fallos.h"
#include "salida.h"

namespace {

using prueba::capturarSalida;

struct ConjuntoDePrueba : ::testing::Test {
    Conjunto c;
    void SetUp() override { conjuntoInicializar(&c); }
    void TearDown() override { conjuntoVaciar(&c); }
    std::string impreso() const {
        return capturarSalida([&] { conjuntoImprimir(c); });
    }
};

// ---- Insertion without duplicates ----------------------------------------------------------

TEST_F(ConjuntoDePrueba, RefusesEqualValuesOfTheSameType) {
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoInsertar(&c, ENTERO, 19);
    conjuntoInsertar(&c, ENTERO, 6513);
    conjuntoInsertar(&c, ENTERO, 19);  // refused: does not move the existing one
    conjuntoInsertar(&c, ENTERO, 41);
    EXPECT_EQ(impreso(), "[41,19,6513]\n");
    EXPECT_EQ(conjuntoLongitud(c), 3);
}

TEST_F(ConjuntoDePrueba, TypesNeverMatchAcrossCodes) {
    conjuntoInsertar(&c, ENTERO, 65);
    conjuntoInsertar(&c, CARACTER, 'A');
    conjuntoInsertar(&c, DOBLE, 65.0);
    conjuntoInsertar(&c, CADENA, "65");
    conjuntoInsertar(&c, CARACTER, 321);  // low 8 bits: 'A' again
    EXPECT_EQ(impreso(), "[65,'A',65.000000,\"65\"]\n");
}

TEST_F(ConjuntoDePrueba, DoublesAndStrings) {
    conjuntoInsertar(&c, DOBLE, -0.0);
    conjuntoInsertar(&c, DOBLE, 0.0);  // equal to -0.0
    conjuntoInsertar(&c, DOBLE, std::nan(""));
    conjuntoInsertar(&c, DOBLE, std::nan(""));  // a NaN equals nothing
    char otro[] = "abc";
    conjuntoInsertar(&c, CADENA, "abc");
    conjuntoInsertar(&c, CADENA, "ABC");
    conjuntoInsertar(&c, CADENA, otro);
    EXPECT_EQ(conjuntoLongitud(c), 5);
    EXPECT_EQ(conjuntoElemento(c, 4).tipo, CADENA);
    EXPECT_STREQ(conjuntoElemento(c, 5).valor.cadena, "ABC");
}

TEST_F(ConjuntoDePrueba, BadTypeAndOverLongStringChangeNothing) {
    conjuntoInsertar(&c, 4, 1);
    conjuntoInsertar(&c, -1, 1);
    conjuntoInsertar(&c, CADENA, std::string(512, 'x').c_str());
    EXPECT_EQ(conjuntoVacio(c), 1);
    conjuntoInsertar(&c, CADENA, std::string(511, 'x').c_str());
    EXPECT_EQ(conjuntoLongitud(c), 1);
}

// ---- Fetching, removal, queries ------------------------------------------------------------

TEST_F(ConjuntoDePrueba, ElementoAndEliminarByPosition) {
    for (int p : {0, 1}) {
        EXPECT_EQ(conjuntoElemento(c, p).tipo, -1);
        EXPECT_EQ(conjuntoEliminar(&c, p), 0);
    }
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoInsertar(&c, ENTERO, 19);
    conjuntoInsertar(&c, ENTERO, 6513);
    EXPECT_EQ(conjuntoElemento(c, 3).valor.entero, 6513);
    const Elemento fuera = conjuntoElemento(c, 4);
    EXPECT_EQ(fuera.tipo, -1);
    EXPECT_STREQ(fuera.valor.cadena, "");
    EXPECT_EQ(conjuntoEliminar(&c, 4), 0);
    EXPECT_EQ(conjuntoEliminar(&c, 2), 1);
    EXPECT_EQ(impreso(), "[41,6513]\n");
    conjuntoInsertar(&c, ENTERO, 19);  // removed values may come back, at the end
    EXPECT_EQ(impreso(), "[41,6513,19]\n");
}

TEST_F(ConjuntoDePrueba, QueriesAndEmptying) {
    EXPECT_EQ(conjuntoVacio(c), 1);
    EXPECT_EQ(conjuntoTipo(c), -1);
    EXPECT_EQ(impreso(), "[]\n");
    conjuntoInsertar(&c, ENTERO, 1);
    EXPECT_EQ(impreso(), "[1]\n");
    EXPECT_EQ(conjuntoVacio(c), 0);
    EXPECT_EQ(conjuntoTipo(c), ENTERO);
    conjuntoInsertar(&c, CARACTER, 'x');
    EXPECT_EQ(conjuntoTipo(c), -1);
    EXPECT_EQ(capturarSalida([&] { conjuntoImprimirElemento(conjuntoElemento(c, 2)); }), "[x]");
    conjuntoVaciar(&c);
    EXPECT_EQ(conjuntoVacio(c), 1);
    EXPECT_EQ(c.cabeza, nullptr);
}

TEST_F(ConjuntoDePrueba, FailedInsertionLeavesTheSetAsItWas) {
    conjuntoInsertar(&c, ENTERO, 1);
    const std::string salida = capturarSalida([&] {
        prueba::FalloDeReserva falla(1);
        conjuntoInsertar(&c, CADENA, "nuevo");
    });
    EXPECT_EQ(salida, "Error. No se pudo reservar memoria para el Nodo\n");
    EXPECT_EQ(impreso(), "[1]\n");
}

}  // namespace

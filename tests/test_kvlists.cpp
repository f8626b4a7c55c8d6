#include "kvlists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "fallos.h"
#include "salida.h"

namespace {

using prueba::capturarSalida;

const char* const kMensajeMemoria = "Error. No se pudo reservar memoria para el Nodo\n";

// A list emptied when the test ends, however it ends.
struct ListaDePrueba : ::testing::Test {
    Lista l;
    void SetUp() override { listaInicializar(&l); }
    void TearDown() override { listaVaciar(&l); }

    void enteros(std::initializer_list<int> valores) {
        for (int v : valores) ASSERT_EQ(listaInsertar(&l, ENTERO, v), 1);
    }
    std::string impresa() const {
        return capturarSalida([&] { listaImprimir(l); });
    }
};

// The chain agrees with the header: longitud nodes, the last one ending it.
void esperarCoherente(const Lista& l) {
    int nodos = 0;
    for (const Nodo* n = l.cabeza; n != nullptr; n = n->siguiente) ++nodos;
    EXPECT_EQ(nodos, l.longitud);
    if (l.longitud == 0) {
        EXPECT_EQ(l.cabeza, nullptr);
    }
}

// ---- Insertion and fetching ---------------------------------------------------------------

TEST_F(ListaDePrueba, InsertarIndiceAcceptsOneToLongitudPlusOne) {
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 2, 5), 0);  // past the end of an empty list
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 1, 5), 1);
    enteros({6, 7});                                      // 5 6 7
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 1, 1), 1);  // 1 5 6 7
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 3, 9), 1);  // 1 5 9 6 7
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 6, 8), 1);  // appended
    for (int p : {0, -3, 8}) EXPECT_EQ(listaInsertarIndice(&l, ENTERO, p, 4), 0) << p;
    EXPECT_EQ(impresa(), "[1,5,9,6,7,8]\n");
    esperarCoherente(l);
}

TEST_F(ListaDePrueba, HoldsTheFourTypesSideBySide) {
    ASSERT_EQ(listaInsertar(&l, ENTERO, 7), 1);
    ASSERT_EQ(listaInsertar(&l, CARACTER, 'a'), 1);
    ASSERT_EQ(listaInsertar(&l, DOBLE, 2.5), 1);
    ASSERT_EQ(listaInsertar(&l, CADENA, "dos palabras"), 1);
    EXPECT_EQ(impresa(), "[7,'a',2.500000,\"dos palabras\"]\n");
    EXPECT_EQ(listaLongitud(l), 4);
    EXPECT_EQ(listaTipoElemento(l, 3), DOBLE);
    EXPECT_EQ(listaElemento(l, 2).valor.caracter, 'a');
    EXPECT_STREQ(listaElemento(l, 4).valor.cadena, "dos palabras");
}

TEST_F(ListaDePrueba, CharacterKeepsLowEightBits) {
    ASSERT_EQ(listaInsertar(&l, CARACTER, 321), 1);
    EXPECT_EQ(listaElemento(l, 1).valor.caracter, 'A');
}

TEST_F(ListaDePrueba, StringsAreCopiedAndLimitedTo511Characters) {
    std::string texto(511, 'x');
    ASSERT_EQ(listaInsertar(&l, CADENA, texto.c_str()), 1);
    texto[0] = 'y';  // the caller's buffer is its own
    EXPECT_EQ(std::string(listaElemento(l, 1).valor.cadena), std::string(511, 'x'));

    const std::string largo(512, 'z');
    EXPECT_EQ(listaInsertar(&l, CADENA, largo.c_str()), 0);
    EXPECT_EQ(listaInsertarIndice(&l, CADENA, 1, largo.c_str()), 0);
    EXPECT_EQ(listaInsertar(&l, CADENA, static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(listaLongitud(l), 1);
    EXPECT_EQ(listaBuscar(&l, CADENA, largo.c_str()), 0);
}

TEST_F(ListaDePrueba, BadTypeCodesAreRefused) {
    for (int tipo : {-1, 4, 99}) {
        EXPECT_EQ(listaInsertar(&l, tipo, 1), 0);
        EXPECT_EQ(listaInsertarIndice(&l, tipo, 1, 1), 0);
        EXPECT_EQ(NodoCrear(tipo, 1), nullptr);
        EXPECT_EQ(listaBuscar(&l, tipo, 1), 0);
    }
    EXPECT_EQ(l.longitud, 0);
    EXPECT_EQ(l.cabeza, nullptr);
}

TEST_F(ListaDePrueba, ElementoOutsideTheListIsEmpty) {
    for (int p : {0, 1}) {
        const Elemento e = listaElemento(l, p);
        EXPECT_EQ(e.tipo, -1);
        EXPECT_EQ(e.valor.entero, 0);
        EXPECT_EQ(e.valor.doble, 0.0);
        EXPECT_STREQ(e.valor.cadena, "");
    }
    enteros({1});
    EXPECT_EQ(listaElemento(l, 2).tipo, -1);
    EXPECT_EQ(listaTipoElemento(l, 0), -1);
    EXPECT_EQ(listaTipoElemento(l, 2), -1);
}

TEST(NodoCrear, MakesAFreeStandingNode) {
    Nodo* n = NodoCrear(CADENA, "hola");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->tipo, CADENA);
    EXPECT_STREQ(n->valor.cadena, "hola");
    EXPECT_EQ(n->siguiente, nullptr);
    free(n);
}

// ---- Search --------------------------------------------------------------------------------

TEST_F(ListaDePrueba, BuscarMatchesTypeAndValue) {
    listaInsertar(&l, CADENA, "7");
    listaInsertar(&l, DOBLE, -0.0);
    listaInsertar(&l, DOBLE, std::nan(""));
    listaInsertar(&l, CARACTER, '7');
    listaInsertar(&l, ENTERO, 7);
    listaInsertar(&l, ENTERO, 7);
    EXPECT_EQ(listaBuscar(&l, ENTERO, 7), 5);  // the first of two
    EXPECT_EQ(listaBuscar(&l, CARACTER, '7'), 4);
    EXPECT_EQ(listaBuscar(&l, CADENA, "7"), 1);
    EXPECT_EQ(listaBuscar(&l, DOBLE, 0.0), 2);  // 0.0 finds -0.0
    EXPECT_EQ(listaBuscar(&l, DOBLE, std::nan("")), 0);
    EXPECT_EQ(listaBuscar(&l, DOBLE, 7.0), 0);
    EXPECT_EQ(listaBuscar(&l, CADENA, "7 "), 0);
    EXPECT_EQ(listaLongitud(l), 6);
}

// ---- Removal and emptying ------------------------------------------------------------------

TEST_F(ListaDePrueba, EliminarIndice) {
    EXPECT_EQ(listaEliminarIndice(&l, 1), 0);
    enteros({41, 19, 6513, 8});
    for (int p : {0, 5, -1}) EXPECT_EQ(listaEliminarIndice(&l, p), 0);
    EXPECT_EQ(listaEliminarIndice(&l, 4), 1);  // the last: the new last ends the chain
    EXPECT_EQ(listaEliminarIndice(&l, 2), 1);
    EXPECT_EQ(impresa(), "[41,6513]\n");
    esperarCoherente(l);
    EXPECT_EQ(listaEliminarIndice(&l, 1), 1);
    EXPECT_EQ(listaEliminarIndice(&l, 1), 1);
    EXPECT_EQ(l.cabeza, nullptr);
    EXPECT_EQ(listaVacia(l), 1);
}

TEST_F(ListaDePrueba, VaciarFreesEverythingAndTheListStaysUsable) {
    listaVaciar(&l);  // empty: nothing to do
    {
        prueba::Vigilancia vigilancia;
        enteros({1, 2, 3});
        listaInsertar(&l, CADENA, "x");
        listaVaciar(&l);
        EXPECT_EQ(vigilancia.vivas(), 0);
    }
    EXPECT_EQ(listaVacia(l), 1);
    EXPECT_EQ(l.cabeza, nullptr);
    enteros({4});
    EXPECT_EQ(impresa(), "[4]\n");
}

// ---- Printing and queries ------------------------------------------------------------------

TEST(ListaImprimir, Formats) {
    Lista l;
    listaInicializar(&l);
    EXPECT_EQ(capturarSalida([&] { listaImprimir(l); }), "[]\n");
    listaInsertar(&l, DOBLE, -1.0 / 3);
    EXPECT_EQ(capturarSalida([&] { listaImprimir(l); }), "[-0.333333]\n");
    listaVaciar(&l);
}

TEST(ListaImprimirElemento, FormatsOneElementWithoutNewline) {
    struct Caso {
        Elemento e;
        const char* esperado;
    };
    Elemento entero{}, caracter{}, doble{}, cadena{}, nada{};
    entero.tipo = ENTERO, entero.valor.entero = -7;
    caracter.tipo = CARACTER, caracter.valor.caracter = 'z';
    doble.tipo = DOBLE, doble.valor.doble = 2.5;
    cadena.tipo = CADENA, std::strcpy(cadena.valor.cadena, "kv");
    nada.tipo = -1;
    for (const Caso& c : {Caso{entero, "[-7]"}, Caso{caracter, "[z]"}, Caso{doble, "[2.500000]"},
                          Caso{cadena, "[\"kv\"]"}, Caso{nada, ""}}) {
        EXPECT_EQ(capturarSalida([&] { listaImprimirElemento(c.e); }), c.esperado);
    }
}

TEST_F(ListaDePrueba, TipoAndVacia) {
    EXPECT_EQ(listaVacia(l), 1);
    EXPECT_EQ(listaTipo(l), -1);
    enteros({1, 2});
    EXPECT_EQ(listaVacia(l), 0);
    EXPECT_EQ(listaTipo(l), ENTERO);
    listaInsertar(&l, CARACTER, 'a');
    EXPECT_EQ(listaTipo(l), -1);
    EXPECT_EQ(listaTipoElemento(l, 3), CARACTER);
}

// ---- Allocation failure --------------------------------------------------------------------

TEST(ListaSinMemoria, NodoCrearReportsAndReturnsNull) {
    Nodo* n = reinterpret_cast<Nodo*>(1);
    const std::string salida = capturarSalida([&] {
        prueba::FalloDeReserva falla(1);
        n = NodoCrear(ENTERO, 5);
    });
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(salida, kMensajeMemoria);
}

TEST_F(ListaDePrueba, FailedInsertionLeavesTheListAsItWas) {
    enteros({1, 2, 3});
    const Nodo* cabeza = l.cabeza;
    for (int posicion : {1, 2, 4}) {
        int resultado = -1;
        const std::string salida = capturarSalida([&] {
            prueba::FalloDeReserva falla(1);
            resultado = listaInsertarIndice(&l, CADENA, posicion, "x");
        });
        EXPECT_EQ(resultado, 0);
        EXPECT_EQ(salida, kMensajeMemoria);
    }
    int resultado = -1;
    const std::string salida = capturarSalida([&] {
        prueba::FalloDeReserva falla(1);
        resultado = listaInsertar(&l, ENTERO, 4);
    });
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(salida, kMensajeMemoria);
    EXPECT_EQ(l.cabeza, cabeza);
    EXPECT_EQ(impresa(), "[1,2,3]\n");
    esperarCoherente(l);
}

}  // namespace

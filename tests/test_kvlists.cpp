/*
 * Checks a singly linked list of integers, characters, doubles and strings through its C-style
 * calls, comparing the text that a list prints, or that describir builds, with the text expected.
 * The fixtures own one list: ListaDePrueba empties it at the end, and con of ListasDePrueba
 * refills it, so that one test can run many cases. Allocation failures go through barrer, which
 * runs an operation under captured output and gathers its findings, to be asserted afterwards.
 * Random values from Azar are compared with a reference algorithm or with single insertions, and
 * the calls with null pointers come last, in child processes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fallos.h"
#include "kvlists.h"
#include "listas.h"
#include "proceso.h"
#include "referencias.h"
#include "salida.h"

namespace {

using prueba::cadena;
using prueba::capturarSalida;
using prueba::caracter;
using prueba::doble;
using prueba::Elementos;
using prueba::entero;
using prueba::insertarUnoAUno;

// Compared whole, newline included, with the captured output. The failure tests expect it once for
// each node that could not be made.
const char* const kMensajeMemoria = "Error. No se pudo reservar memoria para el Nodo\n";

// A list emptied when the test ends, however it ends.
struct ListaDePrueba : ::testing::Test {
    Lista l;
    void SetUp() override { listaInicializar(&l); }
    void TearDown() override { listaVaciar(&l); }

    // ASSERT_EQ leaves only this helper when an insertion fails; the calling test goes on with the
    // values inserted so far.
    void enteros(std::initializer_list<int> valores) {
        for (int v : valores) ASSERT_EQ(listaInsertar(&l, ENTERO, v), 1);
    }
    std::string impresa() const {
        return capturarSalida([&] { listaImprimir(l); });
    }
};

// ---- Insertion and fetching ---------------------------------------------------------------

TEST_F(ListaDePrueba, InsertarIndiceAcceptsOneToLongitudPlusOne) {
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 2, 5), 0);  // past the end of an empty list
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 1, 5), 1);
    enteros({6, 7});                                      // 5 6 7
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 1, 1), 1);  // 1 5 6 7
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 3, 9), 1);  // 1 5 9 6 7
    EXPECT_EQ(listaInsertarIndice(&l, ENTERO, 6, 8), 1);  // appended
    // The list has six elements by now, so position 7 would still append and 8 is the first one
    // refused at the upper end.
    for (int p : {0, -3, 8}) EXPECT_EQ(listaInsertarIndice(&l, ENTERO, p, 4), 0) << p;
    EXPECT_EQ(impresa(), "[1,5,9,6,7,8]\n");
    EXPECT_TRUE(prueba::coherente(l));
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
    // 321 is 256 + 65, so its low byte is 65, the code of 'A'.
    ASSERT_EQ(listaInsertar(&l, CARACTER, 321), 1);
    EXPECT_EQ(listaElemento(l, 1).valor.caracter, 'A');
}

TEST_F(ListaDePrueba, StringsAreCopiedAndLimitedTo511Characters) {
    // 511 characters and the NUL fill 512 bytes, the longest string accepted; one character more
    // is refused whole, not cut short.
    std::string texto(511, 'x');
    ASSERT_EQ(listaInsertar(&l, CADENA, texto.c_str()), 1);
    texto[0] = 'y';  // the caller's buffer is its own
    EXPECT_EQ(std::string(listaElemento(l, 1).valor.cadena), std::string(511, 'x'));

    const std::string largo(512, 'z');
    EXPECT_EQ(listaInsertar(&l, CADENA, largo.c_str()), 0);
    EXPECT_EQ(listaInsertarIndice(&l, CADENA, 1, largo.c_str()), 0);
    EXPECT_EQ(listaInsertar(&l, CADENA, static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(listaLongitud(l), 1);
    // A string too long to be stored counts as not found, so searching for it gives 0 like any
    // absent value.
    EXPECT_EQ(listaBuscar(&l, CADENA, largo.c_str()), 0);
}

TEST_F(ListaDePrueba, BadTypeCodesAreRefused) {
    // The valid codes run from 0 to 3, so -1 and 4 are the neighbours of the range. A refusal must
    // come before the list is touched: longitud stays 0 and cabeza null.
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
    // On an empty list even position 1 is outside. The result has tipo -1 and a zeroed valor, so
    // whichever member the caller reads gives 0 or an empty string.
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
    // The node belongs to the caller and was never linked into a list, so a single free releases
    // it, string included.
    free(n);
}

// ---- Search --------------------------------------------------------------------------------

TEST_F(ListaDePrueba, BuscarMatchesTypeAndValue) {
    // The string and the character come before the integers, so a search for the integer 7 has to
    // pass over both of them and stop at position 5.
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
    // A NaN compares unequal to everything, itself included, so the one stored at position 3
    // cannot be found by value.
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
    // Positions close up after each removal: 41 19 6513 8 loses the fourth, then 19 at position 2,
    // which leaves 41 and 6513. The two removals at position 1 further down then take the head
    // each time, the second one emptying the list.
    EXPECT_EQ(listaEliminarIndice(&l, 4), 1);  // the last: the new last ends the chain
    EXPECT_EQ(listaEliminarIndice(&l, 2), 1);
    EXPECT_EQ(impresa(), "[41,6513]\n");
    EXPECT_TRUE(prueba::coherente(l));
    EXPECT_EQ(listaEliminarIndice(&l, 1), 1);
    EXPECT_EQ(listaEliminarIndice(&l, 1), 1);
    EXPECT_EQ(l.cabeza, nullptr);
    EXPECT_EQ(listaVacia(l), 1);
}

TEST_F(ListaDePrueba, VaciarFreesEverythingAndTheListStaysUsable) {
    listaVaciar(&l);  // empty: nothing to do
    {
        // The watch starts while the list is empty, so the four nodes made in this block, three
        // integers and a string, must all be gone for vivas to be 0.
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
    // This test has no fixture, so it has to initialize its list before the first use and empty it
    // at the end. Doubles print with six decimals, which turns -1/3 into -0.333333.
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
    // These locals hide the helper functions entero, caracter, doble and cadena within this test.
    // The braces zero each element, so only the tag and one member of valor need setting.
    Elemento entero{}, caracter{}, doble{}, cadena{}, nada{};
    entero.tipo = ENTERO, entero.valor.entero = -7;
    caracter.tipo = CARACTER, caracter.valor.caracter = 'z';
    doble.tipo = DOBLE, doble.valor.doble = 2.5;
    cadena.tipo = CADENA, std::strcpy(cadena.valor.cadena, "kv");
    nada.tipo = -1;
    // Unlike listaImprimir, the single element shows a character without quotes, as [z]. An
    // element with tipo -1 prints nothing at all, not even the brackets.
    for (const Caso& c : {Caso{entero, "[-7]"}, Caso{caracter, "[z]"}, Caso{doble, "[2.500000]"},
                          Caso{cadena, "[\"kv\"]"}, Caso{nada, ""}}) {
        EXPECT_EQ(capturarSalida([&] { listaImprimirElemento(c.e); }), c.esperado);
    }
}

TEST_F(ListaDePrueba, TipoAndVacia) {
    EXPECT_EQ(listaVacia(l), 1);
    // listaTipo gives -1 both for an empty list and for one of mixed types, as the end of this
    // test shows; listaVacia tells the two apart.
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
    // It starts as an address that is not null, so the null checked below can only have come from
    // NodoCrear.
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
    // In a list of three these are the head, a place inside and the append position, so each way
    // of linking a node is tried with an allocation that fails.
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
    // The same head address shows that the first node was neither replaced nor moved; the text and
    // the coherence check cover the rest of the chain.
    EXPECT_EQ(l.cabeza, cabeza);
    EXPECT_EQ(impresa(), "[1,2,3]\n");
    EXPECT_TRUE(prueba::coherente(l));
}

// ---- Helpers for the operations on whole lists ----------------------------------------------

// One element exactly: doubles with 17 digits (so -0 and nan show), chars as their raw byte.
std::string describir(const Elemento& e) {
    // The room beyond MAX_CADENA holds the two quotes around the longest string. The buffer is
    // returned as a C string, so a character of value 0 comes out as a lone apostrophe, which
    // still differs from every other character.
    char texto[MAX_CADENA + 32];
    switch (e.tipo) {
        case ENTERO:
            std::snprintf(texto, sizeof texto, "%d", e.valor.entero);
            break;
        case CARACTER:
            std::snprintf(texto, sizeof texto, "'%c'", e.valor.caracter);
            break;
        case DOBLE:
            std::snprintf(texto, sizeof texto, "%.17g", e.valor.doble);
            break;
        case CADENA:
            std::snprintf(texto, sizeof texto, "\"%s\"", e.valor.cadena);
            break;
        default:
            texto[0] = '\0';
            break;
    }
    return texto;
}

std::string describir(const Elementos& elementos) {
    std::string texto = "[";
    // A size above 1 means that something already follows the opening bracket, so the comma goes
    // between elements and an empty list gives "[]".
    for (const Elemento& e : elementos) texto += (texto.size() > 1 ? "," : "") + describir(e);
    return texto + "]";
}

// The elements of the chain, walked from cabeza (not trusting longitud).
Elementos elementos(const Lista& l) {
    Elementos todos;
    for (const Nodo* n = l.cabeza; n != nullptr; n = n->siguiente) {
        Elemento e{};
        e.tipo = n->tipo;
        // The whole valor is copied, whatever the tag says, so this relies on Nodo and Elemento
        // laying out valor in the same way.
        std::memcpy(&e.valor, &n->valor, sizeof e.valor);
        todos.push_back(e);
    }
    return todos;
}

// The list as describir writes it, with its longitud checked against the chain.
std::string describir(const Lista& l) {
    const Elementos todos = elementos(l);
    std::string texto = describir(todos);
    // A wrong count is added to the text, so that every comparison with a plain expected text
    // fails and shows it: a chain of 1 and 2 with longitud 3 gives "[1,2] longitud 3".
    if (static_cast<int>(todos.size()) != l.longitud)
        texto += " longitud " + std::to_string(l.longitud);
    return texto;
}

struct ListasDePrueba : ListaDePrueba {
    // The list is emptied first, so a loop can call this for case after case. The length check
    // stops a case whose values were not all inserted, though the ASSERT leaves only this helper.
    void con(const Elementos& valores) {
        listaVaciar(&l);
        insertarUnoAUno(&l, valores);
        ASSERT_EQ(l.longitud, static_cast<int>(valores.size()));
    }
};

// Addresses of the nodes of the chain.
std::set<const Nodo*> nodos(const Lista& l) {
    std::set<const Nodo*> direcciones;
    for (const Nodo* n = l.cabeza; n != nullptr; n = n->siguiente) direcciones.insert(n);
    return direcciones;
}

// The nodes of the chain in order, with a copy of each one's value.
std::vector<std::pair<const Nodo*, Nodo>> cadenaDeNodos(const Lista& l) {
    // The address identifies a node and the copy keeps what it held, so a later relinking or
    // overwriting of the live node cannot change this record.
    std::vector<std::pair<const Nodo*, Nodo>> cadena;
    for (const Nodo* n = l.cabeza; n != nullptr; n = n->siguiente) cadena.emplace_back(n, *n);
    return cadena;
}

// "" when the chain is made of the nodes of antes, each holding the value it held there.
std::string mismosNodos(const Lista& l, const std::vector<std::pair<const Nodo*, Nodo>>& antes) {
    // Only membership and values are compared, not the order, so a sort or a reversal can pass. A
    // node made afresh has an address missing from the map, and a node dropped from the chain
    // shows in the count.
    std::map<const Nodo*, Nodo> valores(antes.begin(), antes.end());
    std::string problema;
    std::size_t cuantos = 0;
    for (const Nodo* n = l.cabeza; n != nullptr; n = n->siguiente, ++cuantos) {
        const auto antiguo = valores.find(n);
        if (antiguo == valores.end()) {
            problema += "a new node; ";
        } else if (!referencia::identicos(*n, antiguo->second)) {
            problema += "a node whose value changed; ";
        }
    }
    if (cuantos != antes.size()) problema += "another number of nodes; ";
    return problema;
}

// ---- Insertion variants --------------------------------------------------------------------

TEST_F(ListasDePrueba, InsertarInicioPutsTheValueFirst) {
    // On an empty list the new node becomes the head and must end the chain too, hence the check
    // of its siguiente.
    EXPECT_EQ(listaInsertarInicio(&l, ENTERO, 5), 1);
    ASSERT_NE(l.cabeza, nullptr);
    EXPECT_EQ(l.cabeza->siguiente, nullptr);
    listaInsertar(&l, CARACTER, 'b');
    listaInsertar(&l, DOBLE, 2.5);
    EXPECT_EQ(listaInsertarInicio(&l, CADENA, "primero"), 1);
    EXPECT_EQ(describir(l), "[\"primero\",5,'b',2.5]");

    const std::string largo(512, 'x');
    EXPECT_EQ(listaInsertarInicio(&l, CADENA, largo.c_str()), 0);
    for (int tipo : {-1, 4}) EXPECT_EQ(listaInsertarInicio(&l, tipo, 1), 0);
    EXPECT_EQ(describir(l), "[\"primero\",5,'b',2.5]");
}

TEST_F(ListasDePrueba, InsertarNAppendsInOrderAndCountsWhatItAppended) {
    enteros({1});
    EXPECT_EQ(listaInsertarN(&l, ENTERO, 3, 4, 5, 6), 3);
    EXPECT_EQ(listaInsertarN(&l, CARACTER, 2, 'x', 321), 2);  // low 8 bits: 'A'
    EXPECT_EQ(listaInsertarN(&l, DOBLE, 1, -0.5), 1);
    EXPECT_EQ(describir(l), "[1,4,5,6,'x','A',-0.5]");
    // Nothing is read or appended for these.
    EXPECT_EQ(listaInsertarN(&l, ENTERO, 0, 9), 0);
    EXPECT_EQ(listaInsertarN(&l, ENTERO, -2, 9), 0);
    EXPECT_EQ(listaInsertarN(&l, 4, 2, 9, 9), 0);
    EXPECT_EQ(listaInsertarN(&l, -1, 1, 9), 0);
    EXPECT_EQ(describir(l), "[1,4,5,6,'x','A',-0.5]");
}

TEST_F(ListasDePrueba, InsertarNCopiesStringsAndPassesOverlongOnesOver) {
    // An overlong string is passed over and the arguments after it are still read, so four strings
    // give a count of 3. A failed allocation is different: there the run stops.
    char buffer[] = "uno";
    const std::string largo(512, 'x');
    const std::string justo(511, 'y');
    EXPECT_EQ(listaInsertarN(&l, CADENA, 4, buffer, largo.c_str(), "tres", justo.c_str()), 3);
    buffer[0] = 'U';
    EXPECT_EQ(describir(l), "[\"uno\",\"tres\",\"" + justo + "\"]");
}

TEST_F(ListasDePrueba, AgregarListaAppendsCopies) {
    Lista origen;
    listaInicializar(&origen);
    listaAgregarLista(&l, origen);  // empty source
    EXPECT_EQ(describir(l), "[]");

    enteros({1, 2, 3});
    listaInsertar(&origen, ENTERO, 7);
    listaInsertar(&origen, CARACTER, 'c');
    listaInsertar(&origen, CADENA, "s");
    listaAgregarLista(&l, origen);
    EXPECT_EQ(describir(l), "[1,2,3,7,'c',\"s\"]");
    EXPECT_EQ(describir(origen), "[7,'c',\"s\"]");
    // If the two lists shared nodes, emptying origen below would free nodes that the list of the
    // fixture still holds.
    EXPECT_TRUE(nodos(l).count(origen.cabeza) == 0);  // copies, not the source's nodes
    listaVaciar(&origen);
}

TEST_F(ListasDePrueba, AgregarListaGivenItsOwnListAppendsEachElementOnce) {
    listaAgregarLista(&l, l);
    EXPECT_EQ(describir(l), "[]");
    // The end of the list has to be fixed before the copying starts. A walk to the null pointer
    // would keep meeting the elements it had just appended and never finish.
    con({entero(1), cadena("dos"), doble(3)});
    listaAgregarLista(&l, l);
    EXPECT_EQ(describir(l), "[1,\"dos\",3,1,\"dos\",3]");
}

TEST_F(ListasDePrueba, AgregarListaPassesOverNodesOfNoKnownType) {
    // The insertion calls refuse type 7, so the chain is built by hand, last node first, so that
    // each can point to the next. The nodes live on the stack, so this list must not be given to
    // listaVaciar. The node of type 7 is passed over and the walk goes on to 'z'.
    Nodo tercero{CARACTER, {}, nullptr};
    tercero.valor.caracter = 'z';
    Nodo raro{7, {}, &tercero};
    Nodo primero{ENTERO, {}, &raro};
    primero.valor.entero = 5;
    listaAgregarLista(&l, Lista{&primero, 3});
    EXPECT_EQ(describir(l), "[5,'z']");
}

TEST_F(ListasDePrueba, AgregarVectorReadsTheArrayOfTheType) {
    const int enteros[] = {3, -4};
    const char caracteres[] = {'a', 'b', 'c', 'd'};  // no NUL: only three are read
    const double dobles[] = {0.25};
    char filas[3][MAX_CADENA] = {"uno", "", "tres"};
    listaAgregarVector(&l, ENTERO, 2, enteros);
    listaAgregarVector(&l, CARACTER, 3, caracteres);
    listaAgregarVector(&l, DOBLE, 1, dobles);
    listaAgregarVector(&l, CADENA, 2, filas);
    EXPECT_EQ(describir(l), "[3,-4,'a','b','c',0.25,\"uno\",\"\"]");

    // A bad type code or a count of 0 or less: the pointer is not even looked at.
    for (int tipo : {-1, 4}) listaAgregarVector(&l, tipo, 2, static_cast<const void*>(nullptr));
    for (int n : {0, -1}) listaAgregarVector(&l, ENTERO, n, static_cast<const void*>(nullptr));
    // Eight elements were appended above: two integers, three characters, one double and two
    // strings. The refused calls added none.
    EXPECT_EQ(l.longitud, 8);

    listaVaciar(&l);
    // With no NUL among its MAX_CADENA bytes the row cannot be a valid string. It is passed over
    // like an overlong one, and the row after it is still appended.
    std::memset(filas[1], 'x', MAX_CADENA);  // a row with no NUL
    listaAgregarVector(&l, CADENA, 3, filas);
    EXPECT_EQ(describir(l), "[\"uno\",\"tres\"]");
}

// ---- Queries -------------------------------------------------------------------------------

TEST_F(ListasDePrueba, MaxAndMinByType) {
    // Only elements of the asked type compete, but positions count over the whole list: in 3, 'z',
    // 9, 9 the largest integer is the first 9, at position 3. With no element of the type the
    // result is the empty element, which describir turns into "", and position -1.
    struct Caso {
        Elementos lista;
        int tipo;
        const char* maximo;
        int posicionMaximo;
        const char* minimo;
        int posicionMinimo;
    };
    // The first of equal values wins, so -0.0 beats a later 0.0. A NaN that comes after 1
    // displaces it, and then nothing displaces the NaN, so it is both maximum and minimum. The
    // character 200 is -56 as a signed char and so lies below 'a'.
    const std::vector<Caso> casos = {
        {{}, ENTERO, "", -1, "", -1},
        {{entero(3), caracter('z'), entero(9), entero(9)}, ENTERO, "9", 3, "3", 1},
        {{entero(3), caracter('z'), entero(9), entero(9)}, CARACTER, "'z'", 2, "'z'", 2},
        {{entero(3), caracter('z'), entero(9), entero(9)}, DOBLE, "", -1, "", -1},
        {{entero(3), entero(9)}, 4, "", -1, "", -1},
        {{caracter('a'), caracter(200)}, CARACTER, "'a'", 1, "'\xc8'", 2},  // signed chars
        {{cadena("b"), cadena("abc"), cadena("b")}, CADENA, "\"b\"", 1, "\"abc\"", 2},
        {{entero(1), doble(std::nan("")), doble(5), doble(-5)}, DOBLE, "nan", 2, "nan", 2},
        {{doble(-0.0), doble(0.0), doble(-1)}, DOBLE, "-0", 1, "-1", 3},
    };
    for (const Caso& c : casos) {
        con(c.lista);
        // No case expects position 0, so a first call that failed to write the position would be
        // noticed.
        int posicion = 0;
        EXPECT_EQ(describir(listaElementoMax(l, c.tipo, &posicion)), c.maximo)
            << describir(c.lista);
        EXPECT_EQ(posicion, c.posicionMaximo) << describir(c.lista);
        EXPECT_EQ(describir(listaElementoMin(l, c.tipo, &posicion)), c.minimo)
            << describir(c.lista);
        EXPECT_EQ(posicion, c.posicionMinimo) << describir(c.lista);
    }
}

TEST_F(ListasDePrueba, MaxAndMinHandOutTheirOwnCopyAndAcceptANullPosition) {
    con({cadena("b"), cadena("abc")});
    // The element is returned by value, string included, so writing to it must not reach the node
    // in the list.
    Elemento e = listaElementoMax(l, CADENA, nullptr);
    std::strcpy(e.valor.cadena, "cambiada");
    EXPECT_EQ(describir(l), "[\"b\",\"abc\"]");
    EXPECT_EQ(listaElementoMin(l, 4, nullptr).tipo, -1);
}

TEST_F(ListasDePrueba, ContarCountsEqualValuesOfTheType) {
    // Only an equal tag together with an equal value counts: neither the integer 2 nor the string
    // "2.5" adds to the count for the double 2.5, and the NaN does not even match a NaN.
    con({doble(2.5), entero(2), doble(-0.0), cadena("2.5"), doble(2.5), doble(0.0),
         doble(std::nan("")), cadena("7"), caracter('7')});
    EXPECT_EQ(listaContar(l, DOBLE, 2.5), 2);
    EXPECT_EQ(listaContar(l, DOBLE, 0.0), 2);  // 0.0 and -0.0
    EXPECT_EQ(listaContar(l, DOBLE, std::nan("")), 0);
    EXPECT_EQ(listaContar(l, ENTERO, 7), 0);
    EXPECT_EQ(listaContar(l, CADENA, "7"), 1);
    EXPECT_EQ(listaContar(l, CARACTER, '7'), 1);
    EXPECT_EQ(listaContar(l, 4, 7), 0);
    EXPECT_EQ(listaContar(l, CADENA, std::string(600, '7').c_str()), 0);
    listaVaciar(&l);
    EXPECT_EQ(listaContar(l, ENTERO, 0), 0);
}

// ---- Update and removal --------------------------------------------------------------------

TEST_F(ListasDePrueba, ActualizarRewritesOneElementInPlace) {
    con({entero(1), entero(2), entero(3)});
    const Lista copia = l;  // the header by value reaches the same nodes
    EXPECT_EQ(listaActualizar(copia, 2, CADENA, "dos"), 1);
    EXPECT_EQ(describir(l), "[1,\"dos\",3]");
    // An update may change the type of an element. With a string between two integers the list is
    // now mixed, which listaTipo reports as -1.
    EXPECT_EQ(listaTipo(l), -1);
    EXPECT_EQ(listaActualizar(l, 3, CARACTER, 'c'), 1);
    EXPECT_EQ(listaActualizar(l, 1, DOBLE, 1.5), 1);
    EXPECT_EQ(describir(l), "[1.5,\"dos\",'c']");

    for (int p : {0, 4, -1}) EXPECT_EQ(listaActualizar(l, p, ENTERO, 9), 0) << p;
    for (int tipo : {-1, 4}) EXPECT_EQ(listaActualizar(l, 1, tipo, 9), 0) << tipo;
    EXPECT_EQ(listaActualizar(l, 2, CADENA, std::string(512, 'x').c_str()), 0);
    EXPECT_EQ(describir(l), "[1.5,\"dos\",'c']");
}

TEST_F(ListasDePrueba, EliminarElementoRemovesTheFirstEqualOne) {
    con({entero(5), entero(7), entero(7), cadena("7")});
    EXPECT_EQ(listaEliminarElemento(&l, ENTERO, 7), 1);
    EXPECT_EQ(describir(l), "[5,7,\"7\"]");
    EXPECT_EQ(listaEliminarElemento(&l, CARACTER, '7'), 0);
    EXPECT_EQ(listaEliminarElemento(&l, 4, 7), 0);
    EXPECT_EQ(listaEliminarElemento(&l, CADENA, std::string(512, '7').c_str()), 0);
    EXPECT_EQ(describir(l), "[5,7,\"7\"]");
    // These three removals unlink the last node, then the head, then the only node left, after
    // which cabeza must be null.
    EXPECT_EQ(listaEliminarElemento(&l, CADENA, "7"), 1);
    EXPECT_EQ(listaEliminarElemento(&l, ENTERO, 5), 1);
    EXPECT_EQ(listaEliminarElemento(&l, ENTERO, 7), 1);
    EXPECT_EQ(describir(l), "[]");
    EXPECT_EQ(l.cabeza, nullptr);
}

// The reversal relinks the nodes: the same nodes in the opposite order, nothing allocated.
TEST_F(ListasDePrueba, InvertirRelinksTheNodesInReverseOrder) {
    for (const Elementos& valores :
         {Elementos{}, Elementos{entero(1)},
          Elementos{entero(1), caracter('a'), cadena("s"), doble(-0.0)}}) {
        con(valores);
        // Taken after con, so the record holds the addresses and values that the list has just
        // before the reversal.
        const auto antes = cadenaDeNodos(l);
        {
            // It would fail the first allocation made while it is in force, so ocurrio staying
            // false shows that the reversal asked for no memory.
            prueba::FalloDeReserva falla(1);
            listaInvertir(&l);
            EXPECT_FALSE(falla.ocurrio());
        }
        EXPECT_EQ(describir(l), describir(Elementos(valores.rbegin(), valores.rend())));
        EXPECT_EQ(l.longitud, static_cast<int>(valores.size()));
        std::vector<const Nodo*> esperados;
        // The addresses taken before, read backwards, are the order expected after. Comparing
        // addresses as well as values would catch a reversal that only swapped the contents of the
        // nodes.
        for (auto n = antes.rbegin(); n != antes.rend(); ++n) esperados.push_back(n->first);
        std::vector<const Nodo*> obtenidos;
        for (const auto& n : cadenaDeNodos(l)) obtenidos.push_back(n.first);
        EXPECT_EQ(obtenidos, esperados);
        EXPECT_EQ(mismosNodos(l, antes), "");
    }
}

// ---- Sorting -------------------------------------------------------------------------------

TEST_F(ListasDePrueba, OrdenarSortsListsOfOneType) {
    const double nan = std::nan("");
    struct Caso {
        Elementos lista;
        int direccion;
        const char* esperada;
    };
    // Direction 0 is ascending and any other value descending. Characters compare as signed, so
    // 200 comes before 'A', while strings compare by unsigned bytes, so "\xe1" comes last. The
    // order around a NaN follows from exchanging each place with any larger later value: 1, nan,
    // 3, 2 becomes 3, nan, 1, 2, then 3, nan, 2, 1. The ascending result is that one reversed.
    const std::vector<Caso> casos = {
        {{}, 0, "[]"},
        {{entero(4)}, 1, "[4]"},
        {{entero(3), entero(1), entero(2)}, 0, "[1,2,3]"},
        {{entero(3), entero(1), entero(2)}, 1, "[3,2,1]"},
        {{entero(3), entero(1), entero(2)}, -5, "[3,2,1]"},
        {{entero(2), entero(1), entero(2)}, 0, "[1,2,2]"},
        {{cadena("b"), cadena("ab"), cadena("a"), cadena("B")}, 0, "[\"B\",\"a\",\"ab\",\"b\"]"},
        // Around the eighth byte, and bytes above 127 after the others, as strcmp has them.
        {{cadena("abcdefgi"), cadena("abcdefgh"), cadena("\xe1"), cadena("abcdefgha"),
          cadena("abcdefg"), cadena("abcdefghb"), cadena("abcdefgha")},
         0,
         "[\"abcdefg\",\"abcdefgh\",\"abcdefgha\",\"abcdefgha\",\"abcdefghb\",\"abcdefgi\","
         "\"\xe1\"]"},
        {{caracter('a'), caracter(200), caracter('A')}, 0, "['\xc8','A','a']"},
        {{doble(-1.5), doble(2.25), doble(0.5)}, 0, "[-1.5,0.5,2.25]"},
        // A NaN stays in its place descending, and takes the mirrored place ascending.
        {{doble(1), doble(nan), doble(3), doble(2)}, 1, "[3,nan,2,1]"},
        {{doble(1), doble(nan), doble(3), doble(2)}, 0, "[1,2,nan,3]"},
        {{doble(nan), doble(nan), doble(1), doble(2)}, 0, "[1,2,nan,nan]"},
        // 0.0 and -0.0 are equal: the exchanges decide their order.
        {{doble(0.0), doble(-0.0), doble(1)}, 1, "[1,-0,0]"},
        {{doble(0.0), doble(-0.0), doble(1)}, 0, "[0,-0,1]"},
        {{doble(-0.0), doble(nan), doble(0.0), doble(-2)}, 0, "[-2,0,nan,-0]"},
    };
    for (const Caso& c : casos) {
        con(c.lista);
        // The empty list sorts with success as well, although listaTipo gives -1 for it as it does
        // for a mixed list, which is refused.
        EXPECT_EQ(listaOrdenar(&l, c.direccion), 1);
        EXPECT_EQ(describir(l), c.esperada) << describir(c.lista) << " direccion " << c.direccion;
    }
}

TEST_F(ListasDePrueba, OrdenarRefusesAMixedListAndKeepsItsNodes) {
    con({entero(1), caracter('a'), entero(0)});
    const Nodo* cabeza = l.cabeza;
    EXPECT_EQ(listaOrdenar(&l, 0), 0);
    EXPECT_EQ(l.cabeza, cabeza);
    EXPECT_EQ(describir(l), "[1,'a',0]");
}

// The sort relinks the nodes, each keeping its value, NaNs and both zeros included.
TEST_F(ListasDePrueba, OrdenarKeepsItsNodesAndTheirValues) {
    // Equal values are where a sort could quietly swap contents: the two 2s, the two zeros and the
    // NaNs of either sign are told apart here by the address of their node.
    const double nan = std::nan("");
    for (const Elementos& valores :
         {Elementos{entero(2), entero(1), entero(2)},
          Elementos{cadena("b"), cadena("abcdefghij"), cadena("abcdefghi")},
          Elementos{doble(0.0), doble(-nan), doble(-0.0), doble(1), doble(nan)}}) {
        for (int direccion : {0, 1}) {
            // The list is filled again for each direction, so that the second sort starts from the
            // original order and not from sorted nodes.
            con(valores);
            const auto antes = cadenaDeNodos(l);
            ASSERT_EQ(listaOrdenar(&l, direccion), 1);
            EXPECT_EQ(mismosNodos(l, antes), "")
                << describir(valores) << " direccion " << direccion;
        }
    }
}

// ---- Conversion to a vector ----------------------------------------------------------------

TEST_F(ListasDePrueba, ConvertirAVectorCopiesAListOfTheType) {
    // The call returns a newly allocated array with the element type of the list. It belongs to
    // the caller, who must release it with free, and the list itself stays as it was.
    con({entero(1), entero(2), entero(3)});
    int* enteros = static_cast<int*>(listaConvertirAVector(l, ENTERO));
    ASSERT_NE(enteros, nullptr);
    EXPECT_EQ(std::vector<int>(enteros, enteros + 3), (std::vector<int>{1, 2, 3}));
    free(enteros);

    con({caracter('x'), caracter('y'), caracter(200)});
    char* caracteres = static_cast<char*>(listaConvertirAVector(l, CARACTER));
    ASSERT_NE(caracteres, nullptr);
    // The length is given explicitly, so the check does not count on a NUL after the three
    // characters.
    EXPECT_EQ(std::string(caracteres, 3), "xy\xc8");
    free(caracteres);

    con({doble(-0.5), doble(1e300)});
    double* dobles = static_cast<double*>(listaConvertirAVector(l, DOBLE));
    ASSERT_NE(dobles, nullptr);
    EXPECT_EQ(dobles[0], -0.5);
    EXPECT_EQ(dobles[1], 1e300);
    free(dobles);

    con({cadena("uno"), cadena(""), cadena(std::string(511, 'z'))});
    // Strings come back as consecutive rows of MAX_CADENA bytes. The pointer has the type of a
    // whole row, so filas[1] steps over one full row however short its text is.
    auto* filas = static_cast<char(*)[MAX_CADENA]>(listaConvertirAVector(l, CADENA));
    ASSERT_NE(filas, nullptr);
    EXPECT_STREQ(filas[0], "uno");
    EXPECT_STREQ(filas[1], "");
    EXPECT_EQ(std::string(filas[2]), std::string(511, 'z'));
    free(filas);
    EXPECT_EQ(describir(l), "[\"uno\",\"\",\"" + std::string(511, 'z') + "\"]");
}

TEST_F(ListasDePrueba, ConvertirAVectorRefusalsWriteTheirMessage) {
    const std::string tipoNoExiste = "Tipo no existe\n";
    const std::string otroTipo = "La lista no es del tipo solicitado\n";
    struct Caso {
        Elementos lista;
        int tipo;
        // A reference to one of the two strings above, which outlive the table. A literal written
        // in a case would bind it to a temporary that is gone before the loop reads it.
        const std::string& mensaje;
    };
    // The type code is checked before the list, so an empty list asked for type 7 gets the first
    // message. An empty list has no type of its own, so it is refused for each of the four valid
    // ones with the second message.
    const std::vector<Caso> casos = {
        {{entero(1)}, 4, tipoNoExiste},
        {{entero(1)}, -1, tipoNoExiste},
        {{}, 7, tipoNoExiste},
        {{entero(1), entero(2)}, DOBLE, otroTipo},
        {{entero(1), caracter('a')}, ENTERO, otroTipo},
        {{}, ENTERO, otroTipo},
        {{}, CARACTER, otroTipo},
        {{}, DOBLE, otroTipo},
        {{}, CADENA, otroTipo},
    };
    for (const Caso& c : casos) {
        con(c.lista);
        void* vector = reinterpret_cast<void*>(1);
        EXPECT_EQ(capturarSalida([&] { vector = listaConvertirAVector(l, c.tipo); }), c.mensaje)
            << describir(c.lista) << " tipo " << c.tipo;
        EXPECT_EQ(vector, nullptr);
        EXPECT_EQ(describir(l), describir(c.lista));
    }
}

// ---- Conversion from comma-separated text -------------------------------------------------

// The list made from the text, emptied after it has been described.
std::string desdeCSV(const std::string& texto) {
    // The description is a copy of its own, so the list can be freed before returning, and the
    // callers compare plain text with nothing left to release.
    Lista l = listaDesdeCSV(texto.c_str());
    const std::string descrita = describir(l);
    listaVaciar(&l);
    return descrita;
}

TEST(ListaDesdeCSV, OneStringPerField) {
    struct Caso {
        std::string texto;
        std::string lista;
    };
    const std::string campo511(511, 'c');
    // A text has one field more than it has commas, so "," gives two empty strings; the empty text
    // is the exception and gives no field at all. Spaces and quotes stay part of the field.
    const std::vector<Caso> casos = {
        {"", "[]"},
        {"a,b", "[\"a\",\"b\"]"},
        {"a,", "[\"a\",\"\"]"},
        {",", "[\"\",\"\"]"},
        {",,", "[\"\",\"\",\"\"]"},
        {" x ,y", "[\" x \",\"y\"]"},
        {"12,\"q\",'c'",
         "[\"12\",\"\"q\"\",\"'c'\"]"},  // nothing is converted, unquoted or trimmed
        {campo511 + ",a", "[\"" + campo511 + "\",\"a\"]"},
        // A field of more than 511 characters refuses the whole text.
        {"a," + std::string(512, 'c') + ",b", "[]"},
        {std::string(512, 'c'), "[]"},
    };
    for (const Caso& c : casos) EXPECT_EQ(desdeCSV(c.texto), c.lista) << c.texto;
}

// ---- Allocation failure in the operations on whole lists ---------------------------------

// What an allocation-failure sweep saw; its output is captured, so its checks are gathered
// here and asserted after it.
struct Barrido {
    // The number of runs in which an allocation failed. Since each run fails a later one, it is
    // also the number of allocations that the operation makes.
    int fallidas = 0;
    std::string salida;
    std::vector<std::string> problemas;
};

// The sweep of prueba::barrerFallos with standard output captured. revisar(n, vivas) tells
// what is wrong after the run in which allocation n failed, "" when nothing.
Barrido barrer(
    const std::function<void()>& preparar, const std::function<void()>& actuar,
    const std::function<std::string(int n, int vivas)>& revisar,
    const std::function<void()>& limpiar = [] {}) {
    Barrido barrido;
    barrido.salida = capturarSalida([&] {
        barrido.fallidas = prueba::barrerFallos(
            preparar, actuar,
            [&](int n, int vivas) {
                // Each finding is stored with the number of the failed allocation in front. An
                // assertion made here would print into the captured output and spoil its
                // comparison with the expected messages.
                const std::string problema = revisar(n, vivas);
                if (!problema.empty())
                    barrido.problemas.push_back(std::to_string(n) + ": " + problema);
            },
            limpiar);
    });
    return barrido;
}

std::string repetido(const std::string& texto, int veces) {
    // For 0 repetitions the result is empty, which is how a case says that no message may be
    // printed.
    std::string todo;
    for (int i = 0; i < veces; ++i) todo += texto;
    return todo;
}

// "" when equal, else what differs.
std::string diferencia(const std::string& que, const std::string& obtenido,
                       const std::string& esperado) {
    // Each difference ends in "; ", so a check can join several with + and an empty sum still
    // means that nothing is wrong.
    return obtenido == esperado ? "" : que + " " + obtenido + " instead of " + esperado + "; ";
}

std::string diferencia(const std::string& que, int obtenido, int esperado) {
    return diferencia(que, std::to_string(obtenido), std::to_string(esperado));
}

void esperarSinProblemas(const Barrido& barrido, const char* nombre) {
    // Runs after the capture has ended, so the failures reach the real output. A line reads, for
    // example, "ordenar, allocation 1: result 1 instead of 0; ". These failures are not fatal, so
    // the remaining cases still run.
    for (const std::string& problema : barrido.problemas)
        ADD_FAILURE() << nombre << ", allocation " << problema;
}

// A failed sort, insertion or conversion reports it (0, or null), leaves the list as
// it was, its nodes included, and frees everything it made.
TEST_F(ListasDePrueba, FailedWholeListOperationsLeaveTheListAsItWas) {
    struct Caso {
        const char* nombre;
        Elementos lista;
        std::function<int(Lista*)> operacion;  // its result: 0 reports the failure
        int fallidas;  // one per allocation (the sort: its keys, and room for the zeros' order)
        int mensajes;  // one per node that could not be made
    };
    const double nan = std::nan("");
    const std::vector<Caso> casos = {
        {"ordenar",
         {entero(3), entero(1), entero(2)},
         [](Lista* lista) { return listaOrdenar(lista, 0); },
         1,
         0},
        {"ordenar descendente",
         {cadena("b"), cadena("a")},
         [](Lista* lista) { return listaOrdenar(lista, 1); },
         1,
         0},
        {"ordenar con ambos ceros",
         {doble(0.0), doble(nan), doble(-0.0), doble(1)},
         [](Lista* lista) { return listaOrdenar(lista, 0); },
         2,
         0},
        {"insertarInicio",
         {entero(1), entero(2)},
         [](Lista* lista) { return listaInsertarInicio(lista, CADENA, "x"); },
         1,
         1},
        {"insertarIndice",
         {entero(1), entero(2)},
         [](Lista* lista) { return listaInsertarIndice(lista, CADENA, 2, "x"); },
         1,
         1},
        {"insertar",
         {cadena("a")},
         [](Lista* lista) { return listaInsertar(lista, DOBLE, 2.5); },
         1,
         1},
        {"convertir",
         {cadena("a"), cadena("b")},
         [](Lista* lista) {
             // The vector is released here in the run that succeeds; after a failure the pointer
             // is null and free does nothing. Either way only the success or failure is left to
             // judge.
             void* vector = listaConvertirAVector(*lista, CADENA);
             free(vector);
             return vector != nullptr ? 1 : 0;
         },
         1,
         0},
    };
    for (const Caso& c : casos) {
        // Both variables live outside the lambdas because the preparation sets the head, the
        // operation sets the result, and the check reads the two after each run.
        const Nodo* cabeza = nullptr;
        int resultado = -1;
        const Barrido barrido = barrer(
            [&] {
                // The list is rebuilt before every run. Its own nodes belong to the preparation
                // and are not part of the count of live blocks, which is why that count must be 0
                // although the list still has its elements.
                con(c.lista);
                cabeza = l.cabeza;
            },
            [&] { resultado = c.operacion(&l); },
            [&](int, int vivas) {
                return diferencia("result", resultado, 0) +
                       diferencia("list", describir(l), describir(c.lista)) +
                       diferencia("same head", l.cabeza == cabeza, 1) +
                       diferencia("live blocks", vivas, 0);
            });
        esperarSinProblemas(barrido, c.nombre);
        EXPECT_EQ(barrido.fallidas, c.fallidas) << c.nombre;
        EXPECT_EQ(barrido.salida, repetido(kMensajeMemoria, c.mensajes)) << c.nombre;
    }
}

// A failed append of a run stops there: what was appended before stays (and is counted by
// listaInsertarN), and nothing else is left allocated.
TEST_F(ListasDePrueba, FailedBulkAppendsKeepWhatTheyAppendedBefore) {
    Lista origen;
    listaInicializar(&origen);
    // The source is built once and shared by the runs, since appending from it does not change it.
    // It is not the list of the fixture, so the test empties it at the end.
    insertarUnoAUno(&origen, {doble(0.5), caracter('c'), cadena("s")});
    const int enteros[] = {7, 8, 9};
    const Elementos inicial = {entero(1), entero(2)};
    struct Caso {
        const char* nombre;
        // The calls without a result return -1 through their lambda, and the check then leaves out
        // the comparison of the count.
        std::function<int()> operacion;  // its result; -1 for none
        Elementos agregados;             // what the complete call appends
    };
    const std::vector<Caso> casos = {
        {"insertarN",
         [&] { return listaInsertarN(&l, CADENA, 3, "x", "y", "z"); },
         {cadena("x"), cadena("y"), cadena("z")}},
        {"agregarLista",
         [&] {
             listaAgregarLista(&l, origen);
             return -1;
         },
         elementos(origen)},
        {"agregarLista, its own list",
         [&] {
             listaAgregarLista(&l, l);
             return -1;
         },
         inicial},
        {"agregarVector",
         [&] {
             listaAgregarVector(&l, ENTERO, 3, enteros);
             return -1;
         },
         {entero(7), entero(8), entero(9)}},
    };
    for (const Caso& c : casos) {
        int resultado = -1;
        const Barrido barrido = barrer(
            [&] { con(inicial); }, [&] { resultado = c.operacion(); },
            [&](int n, int vivas) {
                Elementos esperada = inicial;
                // When allocation n fails, n - 1 elements have been appended. In insertarN with n
                // = 2 the list is 1, 2, "x", the result is 1 and one new block is alive.
                esperada.insert(esperada.end(), c.agregados.begin(), c.agregados.begin() + (n - 1));
                return diferencia("list", describir(l), describir(esperada)) +
                       diferencia("live blocks", vivas, n - 1) +
                       (resultado == -1 ? "" : diferencia("result", resultado, n - 1));
            });
        esperarSinProblemas(barrido, c.nombre);
        const int cuantos = static_cast<int>(c.agregados.size());
        EXPECT_EQ(barrido.fallidas, cuantos) << c.nombre;
        // One message for each run shows that the append stopped at the failed node and did not
        // try the rest.
        EXPECT_EQ(barrido.salida, repetido(kMensajeMemoria, cuantos)) << c.nombre;
    }
    listaVaciar(&origen);
}

// Out of memory, listaDesdeCSV gives an empty list and leaves nothing allocated.
TEST(ListaDesdeCSV, FailedAllocationGivesAnEmptyList) {
    Lista l{nullptr, 0};
    // The text has four fields, the second one empty, and each needs a node, so there are four
    // failing runs. If the third fails, the two nodes already made have to be freed, since nobody
    // receives them.
    const Barrido barrido = barrer([] {}, [&] { l = listaDesdeCSV("a,,bc,d"); },
                                   [&](int, int vivas) {
                                       return diferencia("list", describir(l), "[]") +
                                              diferencia("live blocks", vivas, 0);
                                   },
                                   [&] { listaVaciar(&l); });
    esperarSinProblemas(barrido, "desdeCSV");
    EXPECT_EQ(barrido.fallidas, 4);
    EXPECT_EQ(barrido.salida, repetido(kMensajeMemoria, 4));
}

// ---- Against the plain algorithms ---------------------------------------------------------

// Random typed values, the awkward ones well represented: NaNs of both signs, 0.0 and -0.0,
// infinities, many duplicates, strings of 511 characters and, where asked for, longer ones.
// Which doubles may come: NaNs, and both zeros or only one of them.
struct Dobles {
    bool nan = true;
    bool ambosCeros = true;
};

class Azar {
   public:
    // Both ends are included, so entre(0, 5) has six outcomes, and desde must not be greater than
    // hasta.
    int entre(int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(motor_);
    }
    bool moneda() { return entre(0, 1) == 1; }

    Elemento valor(int tipo, Dobles dobles = {}) {
        switch (tipo) {
            case ENTERO: {
                // About one integer in six is one of these. At the two limits a comparison made by
                // subtraction would overflow; the others lie between -6 and 6, so duplicates are
                // frequent.
                const int extremos[] = {INT32_MIN, INT32_MAX, -1, 0};
                return entero(entre(0, 5) == 0 ? extremos[entre(0, 3)] : entre(-6, 6));
            }
            case CARACTER:
                // One character in four can be any byte, including 0 and those above 127, which
                // are negative as signed char.
                return caracter(entre(0, 3) == 0 ? entre(0, 255) : "aAzZ0~"[entre(0, 5)]);
            case DOBLE:
                return doble(unDoble(dobles));
            default:
                // Elements have to fit in a list, so no overlong string is asked for here; the
                // tests that need one call unaCadena themselves.
                return cadena(unaCadena(false));
        }
    }

    // A string, longer than 511 characters only when largas.
    std::string unaCadena(bool largas) {
        switch (entre(0, 9)) {
            case 0:
                // A string of full length made of a single repeated letter, one of two, so that
                // long strings are often equal.
                return std::string(511, "mn"[entre(0, 1)]);
            case 1:
                return largas ? std::string(512 + entre(0, 100), 'z') : "";
            default: {
                std::string texto;
                for (int i = entre(0, 3); i > 0; --i) texto += "aAbB "[entre(0, 4)];
                return texto;
            }
        }
    }

    // A list of n values of the type, or of random types for -1.
    Elementos lista(int tipo, int n, Dobles dobles = {}) {
        Elementos valores;
        for (int i = 0; i < n; ++i)
            valores.push_back(valor(tipo == -1 ? entre(0, 3) : tipo, dobles));
        return valores;
    }

   private:
    double unDoble(Dobles dobles) {
        const double nan = std::nan("");
        const double ceros[] = {0.0, -0.0};
        const int cero = entre(0, 1);  // without both zeros, only this one comes
        switch (entre(0, 9)) {
            case 0:
                return dobles.nan ? (moneda() ? nan : -nan) : 1.0;
            case 1:
            case 2:
                return dobles.ambosCeros ? ceros[entre(0, 1)] : ceros[cero];
            case 3:
                return moneda() ? HUGE_VAL : -HUGE_VAL;
            default:
                // Multiples of a quarter from -2 to 2. They are exact in binary, and being only 17
                // values they repeat often.
                return entre(-8, 8) / 4.0;
        }
    }

    // The seed is fixed and each test makes its own Azar, so with the same standard library a
    // failing case comes back on every run, whichever other tests run.
    std::mt19937 motor_{20240607};
};

// The sort against the exchange sort as written down, with an order of its own (referencias.h).
TEST_F(ListasDePrueba, OrdenarAgreesWithTheExchangeSort) {
    Azar azar;
    for (int prueba = 0; prueba < 750; ++prueba) {
        // The type cycles through -1, 0, 1, 2 and 3, which gives 150 lists of each kind in the 750
        // rounds.
        const int tipo = prueba % 5 - 1;  // -1: random types, a mixed list but for short ones
        const Dobles dobles{azar.moneda(), azar.moneda()};
        // Random types are kept to four elements at most, so that some of those lists still happen
        // to be of one type and get sorted instead of refused.
        const Elementos valores = azar.lista(tipo, azar.entre(0, tipo == -1 ? 4 : 90), dobles);
        const int direccion = azar.entre(-1, 1);
        con(valores);
        const auto esperados = referencia::ordenar(valores, direccion);
        ASSERT_EQ(listaOrdenar(&l, direccion), esperados ? 1 : 0) << describir(valores);
        // When the reference refuses a mixed list it holds no value, and the list must then read
        // exactly as it was inserted.
        ASSERT_EQ(describir(l), describir(esperados.value_or(valores)))
            << describir(valores) << " direccion " << direccion;
    }
}

TEST_F(ListasDePrueba, InvertirAndAgregarListaAgreeWithSingleInsertions) {
    Azar azar;
    for (int prueba = 0; prueba < 200; ++prueba) {
        const Elementos valores = azar.lista(-1, azar.entre(0, 12));
        con(valores);
        listaInvertir(&l);
        ASSERT_EQ(describir(l), describir(Elementos(valores.rbegin(), valores.rend())));

        const Elementos destino = azar.lista(-1, azar.entre(0, 5));
        Lista esperada{nullptr, 0};
        // The expected list is made with one insertion per element, first the destination and then
        // the source, which is what the append has to equal.
        insertarUnoAUno(&esperada, destino);
        insertarUnoAUno(&esperada, valores);
        Lista origen{nullptr, 0};
        insertarUnoAUno(&origen, valores);
        con(destino);
        listaAgregarLista(&l, origen);
        EXPECT_EQ(describir(l), describir(esperada));
        EXPECT_EQ(describir(origen), describir(valores));

        listaAgregarLista(&origen, origen);  // its own list
        // Copied from valores and not from origen, so the expectation does not depend on the list
        // being tested.
        Elementos dosVeces = valores;
        dosVeces.insert(dosVeces.end(), valores.begin(), valores.end());
        EXPECT_EQ(describir(origen), describir(dosVeces));
        listaVaciar(&esperada);
        listaVaciar(&origen);
    }
}

// The vector laid out as listaAgregarVector reads it (in doubles, for the alignment); some
// string rows lack their NUL.
std::vector<double> vectorDe(const Elementos& valores, int tipo, Azar* azar) {
    // Indexed by the type code, so the order must be that of ENTERO, CARACTER, DOBLE and CADENA, 0
    // to 3, and a tipo of -1 may not come in here.
    const std::size_t tamanos[] = {sizeof(int), sizeof(char), sizeof(double), MAX_CADENA};
    const std::size_t tamano = tamanos[tipo];
    // The division rounds down and one double is added, so there is at least one zero byte after
    // the data. A last row without its NUL therefore still meets one inside the vector, and an
    // empty list still gives a real address.
    std::vector<double> vector(tamano * valores.size() / sizeof(double) + 1);
    for (std::size_t i = 0; i < valores.size(); ++i) {
        char* destino = reinterpret_cast<char*>(vector.data()) + tamano * i;
        if (tipo == CADENA && azar->entre(0, 5) == 0) {
            std::memset(destino, 'x', MAX_CADENA);
        } else {
            // The members of valor share their start, so the first bytes are the value in the form
            // that the array of that type needs.
            std::memcpy(destino, &valores[i].valor, tamano);
        }
    }
    return vector;
}

// Element i of the vector appended the plain way, with the single insertion at longitud + 1.
void insertarDelVector(Lista* l, int tipo, const void* vector, int i) {
    // Worked out anew on each call, because a refused row does not lengthen the list and the next
    // element then goes to the same position.
    const int fin = l->longitud + 1;
    switch (tipo) {
        case ENTERO:
            listaInsertarIndice(l, tipo, fin, static_cast<const int*>(vector)[i]);
            break;
        case CARACTER:
            listaInsertarIndice(l, tipo, fin, static_cast<const char*>(vector)[i]);
            break;
        case DOBLE:
            listaInsertarIndice(l, tipo, fin, static_cast<const double*>(vector)[i]);
            break;
        default:
            listaInsertarIndice(l, tipo, fin, static_cast<const char*>(vector) + MAX_CADENA * i);
            break;
    }
}

TEST_F(ListasDePrueba, AgregarVectorAgreesWithSingleInsertions) {
    Azar azar;
    for (int prueba = 0; prueba < 200; ++prueba) {
        const int tipo = prueba % 4;
        const Elementos valores = azar.lista(tipo, azar.entre(0, 15));
        const int n = static_cast<int>(valores.size());
        const std::vector<double> vector = vectorDe(valores, tipo, &azar);
        const Elementos destino = azar.lista(-1, azar.entre(0, 4));
        Lista esperada{nullptr, 0};
        insertarUnoAUno(&esperada, destino);
        // A row without its NUL is refused by the single insertion, just as listaAgregarVector has
        // to pass it over, so both lists skip the same rows.
        for (int i = 0; i < n; ++i) insertarDelVector(&esperada, tipo, vector.data(), i);
        con(destino);
        listaAgregarVector(&l, tipo, n, vector.data());
        EXPECT_EQ(describir(l), describir(esperada));
        listaVaciar(&esperada);
    }
}

TEST_F(ListasDePrueba, InsertarNAgreesWithSingleInsertions) {
    Azar azar;
    for (int prueba = 0; prueba < 100; ++prueba) {
        Lista esperada{nullptr, 0};
        con({});
        int agregados = 0;
        switch (prueba % 4) {
            case ENTERO: {
                const int a = azar.valor(ENTERO).valor.entero, b = azar.valor(ENTERO).valor.entero;
                agregados = listaInsertarN(&l, ENTERO, 2, a, b);
                listaInsertar(&esperada, ENTERO, a), listaInsertar(&esperada, ENTERO, b);
                break;
            }
            case CARACTER: {
                // The range goes beyond one byte on both sides, so the two calls must reduce the
                // value alike: 300 becomes 44 in either list.
                const int a = azar.entre(-300, 300), b = azar.entre(-300, 300);
                agregados = listaInsertarN(&l, CARACTER, 2, a, b);
                listaInsertar(&esperada, CARACTER, a), listaInsertar(&esperada, CARACTER, b);
                break;
            }
            case DOBLE: {
                const double a = azar.valor(DOBLE).valor.doble, b = azar.valor(DOBLE).valor.doble;
                agregados = listaInsertarN(&l, DOBLE, 2, a, b);
                listaInsertar(&esperada, DOBLE, a), listaInsertar(&esperada, DOBLE, b);
                break;
            }
            default: {
                // Overlong strings are allowed here, so that the run of three meets some that it
                // must pass over.
                const std::string a = azar.unaCadena(true), b = azar.unaCadena(true),
                                  c = azar.unaCadena(true);
                agregados = listaInsertarN(&l, CADENA, 3, a.c_str(), b.c_str(), c.c_str());
                for (const std::string* texto : {&a, &b, &c})
                    listaInsertar(&esperada, CADENA, texto->c_str());
                break;
            }
        }
        EXPECT_EQ(describir(l), describir(esperada));
        // The single insertions refuse the same strings that the run passes over, so the length of
        // the expected list is also the count to be returned.
        EXPECT_EQ(agregados, esperada.longitud);
        listaVaciar(&esperada);
    }
}

// The split as written down (referencias.h): character by character, a comma ending the
// field. A field of more than 511 characters refuses the text.
std::string desdeCSVEnReferencia(const std::string& texto) {
    const auto campos = referencia::camposCSV(texto);
    // No value stands for a refused text, which has to look the same as the empty list that
    // listaDesdeCSV returns for it.
    if (!campos) return "[]";
    Elementos lista;
    for (const std::string& campo : *campos) lista.push_back(cadena(campo));
    return describir(lista);
}

TEST(ListaDesdeCSV, AgreesWithTheCharacterByCharacterSplit) {
    Azar azar;
    for (int prueba = 0; prueba < 300; ++prueba) {
        std::string texto;
        for (int campos = azar.entre(0, 6); campos > 0; --campos) {
            texto += azar.entre(0, 3) == 0 ? "," : "";
            // Each piece ends in a quote, a comma or an apostrophe, and only the comma ends a
            // field. Pieces can therefore join into one field: 511 letters and a quote make 512
            // characters, which refuses the text.
            texto += azar.unaCadena(azar.entre(0, 3) == 0) + "\",'"[azar.entre(0, 2)];
        }
        ASSERT_EQ(desdeCSV(texto), desdeCSVEnReferencia(texto)) << texto;
    }
}

// ---- Null pointers --------------------------------------------------------------------------

// Every call that takes a pointer, given a null one, in a child process of its own: the failure
// result and the list as it was, never a crash.
TEST(ListaNulos, ANullPointerIsRefusedAsTheCallsFailure) {
    // The null pointers have a type, because the value argument is passed with the type written at
    // the call, and a string call needs a pointer to characters there.
    Lista* const kSinLista = nullptr;
    const char* const kSinTexto = nullptr;
    int* const kSinVector = nullptr;
    // A list of one element, 7, and whether it is still just that after the call.
    struct Una {
        Lista l{};
        Una() {
            listaInicializar(&l);
            listaInsertar(&l, ENTERO, 7);
        }
        ~Una() { listaVaciar(&l); }
        // A copy would share the node, and both destructors would then free it.
        Una(const Una&) = delete;
        Una& operator=(const Una&) = delete;
        bool intacta() const {
            // The length is tested first, so cabeza is followed only when the list claims to have
            // an element.
            return l.longitud == 1 && l.cabeza->tipo == ENTERO && l.cabeza->valor.entero == 7 &&
                   l.cabeza->siguiente == nullptr;
        }
    };
    prueba::comprobarEnHijos({
        {"NodoCrear", [=] { return NodoCrear(CADENA, kSinTexto) == nullptr; }},
        {"Inicializar",
         [=] {
             // The call has no result to judge, so coming back from it at all is the check; a
             // crash would end the child before it returns true.
             listaInicializar(kSinLista);
             return true;
         }},
        {"InsertarIndice",
         [=] {
             Una u;
             return listaInsertarIndice(kSinLista, ENTERO, 1, 5) == 0 &&
                    listaInsertarIndice(&u.l, CADENA, 1, kSinTexto) == 0 && u.intacta();
         }},
        {"Insertar",
         [=] {
             Una u;
             return listaInsertar(kSinLista, ENTERO, 5) == 0 &&
                    listaInsertar(&u.l, CADENA, kSinTexto) == 0 && u.intacta();
         }},
        {"Buscar",
         [=] {
             Una u;
             return listaBuscar(kSinLista, ENTERO, 7) == 0 &&
                    listaBuscar(&u.l, CADENA, kSinTexto) == 0;
         }},
        {"EliminarIndice", [=] { return listaEliminarIndice(kSinLista, 1) == 0; }},
        {"Vaciar",
         [=] {
             listaVaciar(kSinLista);
             return true;
         }},
        {"InsertarInicio",
         [=] {
             Una u;
             return listaInsertarInicio(kSinLista, ENTERO, 5) == 0 &&
                    listaInsertarInicio(&u.l, CADENA, kSinTexto) == 0 && u.intacta();
         }},
        {"InsertarN",
         [=] {
             Una u;
             return listaInsertarN(kSinLista, ENTERO, 2, 1, 2) == 0 &&
                    listaInsertarN(&u.l, CADENA, 1, kSinTexto) == 0 && u.intacta();
         }},
        {"AgregarLista",
         [=] {
             Una u;
             listaAgregarLista(kSinLista, u.l);
             return u.intacta();
         }},
        {"AgregarVector",
         [=] {
             Una u;
             const int valores[] = {1, 2};
             listaAgregarVector(kSinLista, ENTERO, 2, valores);
             // The count is 2, so here the null pointer itself has to be noticed; with a count of
             // 0 the call would have nothing to read anyway.
             listaAgregarVector(&u.l, ENTERO, 2, kSinVector);
             return u.intacta();
         }},
        {"Contar",
         [=] {
             Una u;
             return listaContar(u.l, CADENA, kSinTexto) == 0;
         }},
        {"ElementoMax y Min sin posicion",
         [] {
             // A null position is no failure: the caller just does not get it, and with a single
             // element both calls return the 7.
             Una u;
             return listaElementoMax(u.l, ENTERO, nullptr).valor.entero == 7 &&
                    listaElementoMin(u.l, ENTERO, nullptr).valor.entero == 7;
         }},
        {"Actualizar",
         [=] {
             Una u;
             return listaActualizar(u.l, 1, CADENA, kSinTexto) == 0 && u.intacta();
         }},
        {"EliminarElemento",
         [=] {
             Una u;
             return listaEliminarElemento(kSinLista, ENTERO, 7) == 0 &&
                    listaEliminarElemento(&u.l, CADENA, kSinTexto) == 0 && u.intacta();
         }},
        {"Invertir",
         [=] {
             listaInvertir(kSinLista);
             return true;
         }},
        {"Ordenar", [=] { return listaOrdenar(kSinLista, 0) == 0; }},
        {"DesdeCSV",
         [=] {
             const Lista l = listaDesdeCSV(kSinTexto);
             return l.cabeza == nullptr && l.longitud == 0;
         }},
    });
}

}  // namespace

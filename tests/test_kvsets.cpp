/*
 * Exercises the set operations on Conjunto, a linked list of typed elements, mostly by comparing
 * the text that conjuntoImprimir writes with a literal. The early tests share a fixture that
 * initialises and empties one set; the later ones use ConjuntoPropio, whose destructor empties
 * operands and results alike. Algebra and product are checked three ways: against fixed tables,
 * against the simple reference versions on seeded random sets, and with one allocation failing at
 * a time. Huella records an operand before a call so that a later comparison shows whether it was
 * altered. The last test passes null pointers in child processes, so a crash there does not end
 * the test run.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fallos.h"
#include "kvsets.h"
#include "listas.h"
#include "proceso.h"
#include "referencias.h"
#include "salida.h"

namespace {

using prueba::cadena;
using prueba::capturarSalida;
using prueba::caracter;
using prueba::doble;
using prueba::entero;

// Gives each test a fresh set. TearDown empties it even when the test has already done so, so
// conjuntoVaciar has to accept an empty set.
struct ConjuntoDePrueba : ::testing::Test {
    Conjunto c;
    void SetUp() override { conjuntoInicializar(&c); }
    void TearDown() override { conjuntoVaciar(&c); }
    // Captures what conjuntoImprimir writes, trailing newline included, which is why the expected
    // texts end in "\n".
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

// Equality needs the same type code as well as the same value: 65, 'A' and 65.0 agree numerically
// and "65" has the same digits, yet four elements remain.
TEST_F(ConjuntoDePrueba, TypesNeverMatchAcrossCodes) {
    conjuntoInsertar(&c, ENTERO, 65);
    conjuntoInsertar(&c, CARACTER, 'A');
    conjuntoInsertar(&c, DOBLE, 65.0);
    conjuntoInsertar(&c, CADENA, "65");
    // 321 is 256 + 65, so keeping the low 8 bits leaves 65, the code of 'A', and the insertion is
    // refused as a duplicate.
    conjuntoInsertar(&c, CARACTER, 321);  // low 8 bits: 'A' again
    EXPECT_EQ(impreso(), "[65,'A',65.000000,\"65\"]\n");
}

TEST_F(ConjuntoDePrueba, DoublesAndStrings) {
    conjuntoInsertar(&c, DOBLE, -0.0);
    conjuntoInsertar(&c, DOBLE, 0.0);  // equal to -0.0
    conjuntoInsertar(&c, DOBLE, std::nan(""));
    conjuntoInsertar(&c, DOBLE, std::nan(""));  // a NaN equals nothing
    // A separate array with the same letters: refusing it shows that strings are compared by
    // content and not by pointer.
    char otro[] = "abc";
    conjuntoInsertar(&c, CADENA, "abc");
    conjuntoInsertar(&c, CADENA, "ABC");
    conjuntoInsertar(&c, CADENA, otro);
    // The five are -0.0, the two NaNs, "abc" and "ABC". 0.0 and the second "abc" are refused, so
    // the strings stand at positions 4 and 5.
    EXPECT_EQ(conjuntoLongitud(c), 5);
    EXPECT_EQ(conjuntoElemento(c, 4).tipo, CADENA);
    EXPECT_STREQ(conjuntoElemento(c, 5).valor.cadena, "ABC");
}

// The longest string accepted has 511 characters, which with its terminator takes 512 bytes. One
// character more is refused outright, not cut, and so is a type code outside the known ones, here
// 4 and -1.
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
    // Positions start at 1, so on an empty set both 0 and 1 are out of range. Fetching then
    // reports type -1 and removal returns 0.
    for (int p : {0, 1}) {
        EXPECT_EQ(conjuntoElemento(c, p).tipo, -1);
        EXPECT_EQ(conjuntoEliminar(&c, p), 0);
    }
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoInsertar(&c, ENTERO, 19);
    conjuntoInsertar(&c, ENTERO, 6513);
    EXPECT_EQ(conjuntoElemento(c, 3).valor.entero, 6513);
    // One past the last position. The element returned must still hold a readable empty string,
    // because the check below reads its text.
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
    // A type of -1 covers two cases: an empty set, as checked above, and a set that mixes types,
    // as here.
    EXPECT_EQ(conjuntoTipo(c), -1);
    // An element printed alone has no quotes, while the same 'x' inside a printed set would have
    // them. The pair texts of the product use the unquoted form too.
    EXPECT_EQ(capturarSalida([&] { conjuntoImprimirElemento(conjuntoElemento(c, 2)); }), "[x]");
    conjuntoVaciar(&c);
    EXPECT_EQ(conjuntoVacio(c), 1);
    EXPECT_EQ(c.cabeza, nullptr);
}

TEST_F(ConjuntoDePrueba, FailedInsertionLeavesTheSetAsItWas) {
    conjuntoInsertar(&c, ENTERO, 1);
    // The failure object lives only inside this lambda, around the single insertion, so the
    // printing done afterwards is outside its scope.
    const std::string salida = capturarSalida([&] {
        prueba::FalloDeReserva falla(1);
        conjuntoInsertar(&c, CADENA, "nuevo");
    });
    EXPECT_EQ(salida, "Error. No se pudo reservar memoria para el Nodo\n");
    EXPECT_EQ(impreso(), "[1]\n");
}

// ---- Algebra and product: shared helpers ---------------------------------------------------

const char* const kMensajeMemoria = "Error. No se pudo reservar memoria para el Nodo\n";

// The typed value of an Elemento passed on to conjuntoInsertar (referencias.h).
using referencia::insertarEnConjunto;

// A set emptied when it goes out of scope.
struct ConjuntoPropio {
    Conjunto c;
    ConjuntoPropio() { conjuntoInicializar(&c); }
    // Takes over the nodes of a set returned by an operation. Only the header is copied, so the
    // caller must not empty the original as well.
    explicit ConjuntoPropio(Conjunto hecho) : c(hecho) {}
    // Delegates to the default constructor first, because insertion needs an initialised set.
    // Values go in through conjuntoInsertar, so a repeated value in the list is dropped, except
    // for NaN, which equals nothing.
    ConjuntoPropio(std::initializer_list<Elemento> valores) : ConjuntoPropio() {
        for (const Elemento& e : valores) insertarEnConjunto(&c, e);
    }
    ~ConjuntoPropio() { conjuntoVaciar(&c); }
    // A copy would share the same nodes, and both destructors would then empty them.
    ConjuntoPropio(const ConjuntoPropio&) = delete;
    ConjuntoPropio& operator=(const ConjuntoPropio&) = delete;
};

std::string texto(const Conjunto& c) {
    return capturarSalida([&] { conjuntoImprimir(c); });
}

// Compares two sets node by node. An ASSERT here leaves only this function, so callers that loop
// must test HasFailure themselves to stop.
void esperarIdenticos(const Conjunto& obtenido, const Conjunto& esperado) {
    ASSERT_EQ(obtenido.longitud, esperado.longitud);
    const Nodo* o = obtenido.cabeza;
    const Nodo* e = esperado.cabeza;
    // The count comes from esperado, whose nodes are not tested for null, so its longitud must
    // match its chain. The check after the loop catches an obtained list that has more nodes than
    // its longitud says.
    for (int i = 1; i <= esperado.longitud; ++i, o = o->siguiente, e = e->siguiente) {
        ASSERT_NE(o, nullptr);
        // Uses identicos instead of the set's own equality, under which a NaN would fail to match
        // its counterpart and -0.0 would pass for 0.0.
        EXPECT_TRUE(referencia::identicos(*o, *e)) << "position " << i;
    }
    EXPECT_EQ(o, nullptr);
}

// What an operand looks like: its nodes and its text, to show it was not changed.
struct Huella {
    // Node addresses in list order, so replacing or reordering a node shows up even when the
    // printed text is the same.
    std::vector<const Nodo*> nodos;
    std::string impreso;
    explicit Huella(const Conjunto& c) : impreso(texto(c)) {
        for (const Nodo* n = c.cabeza; n != nullptr; n = n->siguiente) nodos.push_back(n);
    }
    // Compares the addresses and then the text. Comparing text also lets an unchanged NaN count as
    // unchanged, which comparing the doubles would not.
    bool operator==(const Huella&) const = default;
};

using Operacion = Conjunto (*)(Conjunto, Conjunto);

// Pairs an operation with a label for failure messages, since one loop runs them all.
struct OperacionConNombre {
    const char* nombre;
    Operacion operar;
};

const OperacionConNombre kOperaciones[] = {
    {"union", conjuntoUnion},
    {"interseccion", conjuntoInterseccion},
    {"diferencia", conjuntoDiferencia},
    {"diferenciaSimetrica", conjuntoDiferenciaSimetrica},
    {"productoCartesiano", conjuntoProductoCartesiano},
};

// ---- Algebra -------------------------------------------------------------------------------

TEST(ConjuntoAlgebra, ResultsAndTheirOrder) {
    const double nan = std::nan("");
    const std::string largo(511, 'x');
    struct Caso {
        Operacion operar;
        // The arrays behind these lists last as long as the table itself, because aggregate
        // initialisation extends them as it does temporaries bound to references.
        std::initializer_list<Elemento> a, b;
        std::string esperado;
    };
    // Results keep the order of a, followed where the operation calls for it by the elements that
    // come from b: {1,2,3} and {3,4} give 1,2 and then 4 in the symmetric difference. When both
    // operands hold an equal element, the copy from a is kept, so the union of -0.0 and 0.0 prints
    // -0.000000. A NaN matches nothing, so it survives a difference and never enters an
    // intersection.
    const Caso casos[] = {
        {conjuntoUnion, {entero(41), entero(19)}, {entero(19), caracter('A')}, "[41,19,'A']\n"},
        {conjuntoUnion, {entero(2), entero(1)}, {}, "[2,1]\n"},
        {conjuntoUnion, {}, {entero(2), entero(1)}, "[2,1]\n"},
        {conjuntoUnion, {entero(65)}, {caracter('A')}, "[65,'A']\n"},
        {conjuntoUnion, {doble(nan)}, {doble(nan)}, "[nan,nan]\n"},
        {conjuntoUnion, {doble(-0.0)}, {doble(0.0)}, "[-0.000000]\n"},
        {conjuntoUnion, {cadena("abc")}, {cadena("ABC"), cadena("abc")}, "[\"abc\",\"ABC\"]\n"},
        {conjuntoInterseccion,
         {entero(41), entero(19), entero(6513)},
         {entero(6513), entero(41)},
         "[41,6513]\n"},
        {conjuntoInterseccion, {entero(65)}, {caracter('A')}, "[]\n"},
        {conjuntoInterseccion, {doble(nan), entero(1)}, {entero(1), doble(nan)}, "[1]\n"},
        {conjuntoInterseccion, {doble(0.0)}, {doble(-0.0)}, "[0.000000]\n"},
        {conjuntoInterseccion,
         {cadena(largo), cadena("x")},
         {cadena(largo)},
         "[\"" + largo + "\"]\n"},
        {conjuntoInterseccion, {}, {entero(1)}, "[]\n"},
        {conjuntoDiferencia, {entero(41), entero(19), entero(6513)}, {entero(19)}, "[41,6513]\n"},
        {conjuntoDiferencia, {entero(3), caracter('3')}, {}, "[3,'3']\n"},
        {conjuntoDiferencia, {}, {entero(3)}, "[]\n"},
        {conjuntoDiferencia, {doble(-0.0), doble(nan)}, {doble(0.0), doble(nan)}, "[nan]\n"},
        {conjuntoDiferenciaSimetrica,
         {entero(1), entero(2), entero(3)},
         {entero(3), entero(4)},
         "[1,2,4]\n"},
        {conjuntoDiferenciaSimetrica, {entero(1), entero(2)}, {entero(2), entero(1)}, "[]\n"},
        {conjuntoDiferenciaSimetrica, {doble(nan)}, {doble(nan)}, "[nan,nan]\n"},
        {conjuntoDiferenciaSimetrica,
         {entero(65), cadena("a")},
         {caracter('A'), cadena("a")},
         "[65,'A']\n"},
    };
    for (const Caso& caso : casos) {
        ConjuntoPropio a(caso.a), b(caso.b);
        ConjuntoPropio r(caso.operar(a.c, b.c));
        EXPECT_EQ(texto(r.c), caso.esperado) << texto(a.c) << texto(b.c);
        EXPECT_TRUE(prueba::coherente(r.c));
    }
}

TEST(ConjuntoAlgebra, ResultsAreIndependentCopies) {
    for (const OperacionConNombre& op : kOperaciones) {
        ConjuntoPropio a{cadena("uno"), entero(2)}, b{cadena("tres"), entero(2)};
        const Huella antesA(a.c), antesB(b.c);
        ConjuntoPropio r(op.operar(a.c, b.c));
        const std::string resultado = texto(r.c);
        EXPECT_TRUE(Huella(a.c) == antesA) << op.nombre;
        EXPECT_TRUE(Huella(b.c) == antesB) << op.nombre;
        // No node of the result may belong to an operand, or emptying one set would release nodes
        // the other still uses.
        for (const Nodo* n = r.c.cabeza; n != nullptr; n = n->siguiente) {
            for (const Nodo* o : antesA.nodos) EXPECT_NE(n, o) << op.nombre;
            for (const Nodo* o : antesB.nodos) EXPECT_NE(n, o) << op.nombre;
        }
        // Alters a and empties b while the result is alive; its text must not move. Then the
        // result is emptied and a must still print. The destructors empty b and r a second time.
        std::strcpy(a.c.cabeza->valor.cadena, "cambiado");
        conjuntoVaciar(&b.c);
        EXPECT_EQ(texto(r.c), resultado) << op.nombre;
        conjuntoVaciar(&r.c);
        EXPECT_EQ(texto(a.c), "[\"cambiado\",2]\n") << op.nombre;
    }
}

// Invariant 1 holds only through conjuntoInsertar: equal elements made by the list insertions
// are each treated as an element of their own, in both operands.
TEST(ConjuntoAlgebra, EqualElementsMadeThroughTheListCountSeparately) {
    ConjuntoPropio a, b;
    // These insertions append without looking for duplicates, giving a = 5,5,6 and b = 7,7,5. Each
    // 5 of a finds the 5 of b, so the intersection keeps both, and the union adds only 7,7.
    for (int v : {5, 5, 6}) listaInsertar(&a.c, ENTERO, v);
    for (int v : {7, 7, 5}) listaInsertar(&b.c, ENTERO, v);
    const std::pair<Operacion, const char*> casos[] = {
        {conjuntoUnion, "[5,5,6,7,7]\n"},
        {conjuntoInterseccion, "[5,5]\n"},
        {conjuntoDiferencia, "[6]\n"},
        {conjuntoDiferenciaSimetrica, "[6,7,7]\n"},
    };
    for (const auto& [operar, esperado] : casos) {
        ConjuntoPropio r(operar(a.c, b.c));
        EXPECT_EQ(texto(r.c), esperado);
    }
}

TEST(ConjuntoDisjunto, TrueOnlyWithoutACommonElement) {
    const double nan = std::nan("");
    struct Caso {
        std::initializer_list<Elemento> a, b;
        int esperado;
    };
    const Caso casos[] = {
        {{}, {}, 1},
        {{entero(1)}, {}, 1},
        {{}, {entero(1)}, 1},
        {{entero(1), entero(2)}, {entero(2), entero(3)}, 0},
        {{entero(1), entero(2)}, {entero(3), entero(4)}, 1},
        {{entero(65)}, {caracter('A')}, 1},
        {{entero(65), doble(65.0), cadena("65")}, {caracter('A'), cadena("A")}, 1},
        {{doble(nan)}, {doble(nan)}, 1},
        {{doble(-0.0)}, {doble(0.0)}, 0},
        {{cadena("abc")}, {cadena("ABC")}, 1},
        {{cadena("x"), cadena("abc")}, {cadena("abc")}, 0},
    };
    for (const Caso& caso : casos) {
        ConjuntoPropio a(caso.a), b(caso.b);
        const Huella antesA(a.c), antesB(b.c);
        // Starts at a value that is neither answer, so a call that never stored its result would
        // fail the comparison.
        int disjuntos = -1;
        prueba::Vigilancia vigilancia;
        const std::string salida = capturarSalida([&] { disjuntos = conjuntoDisjunto(a.c, b.c); });
        EXPECT_EQ(disjuntos, caso.esperado) << texto(a.c) << texto(b.c);
        EXPECT_EQ(salida, "");
        // Whatever the call allocates for its search must be released by the time it returns.
        EXPECT_EQ(vigilancia.vivas(), 0);
        EXPECT_TRUE(Huella(a.c) == antesA && Huella(b.c) == antesB);
    }
}

// ---- Cartesian product ---------------------------------------------------------------------

TEST(ConjuntoProducto, PairTextsInTheOrderOfAThenB) {
    struct Caso {
        std::initializer_list<Elemento> a, b;
        const char* esperado;
    };
    // Texts are built from the unquoted elements, so 1 and '1' both give "(1,0)". Both pairs stay
    // in the result, which means the product does not drop equal texts as conjuntoInsertar would.
    // An empty operand on either side gives an empty product.
    const Caso casos[] = {
        {{entero(1), entero(2)}, {caracter('x')}, "[\"(1,x)\",\"(2,x)\"]\n"},
        {{caracter('x')}, {entero(1), entero(2)}, "[\"(x,1)\",\"(x,2)\"]\n"},
        {{entero(1)}, {}, "[]\n"},
        {{}, {entero(1)}, "[]\n"},
        {{entero(-7)}, {cadena("ab")}, "[\"(-7,ab)\"]\n"},
        {{doble(2.5)}, {caracter('Z')}, "[\"(2.500000,Z)\"]\n"},
        {{entero(1), caracter('1')}, {entero(0)}, "[\"(1,0)\",\"(1,0)\"]\n"},
        {{entero(INT_MIN), entero(0), entero(INT_MAX)},
         {entero(-10)},
         "[\"(-2147483648,-10)\",\"(0,-10)\",\"(2147483647,-10)\"]\n"},
        {{cadena(""), doble(-0.0)}, {cadena("")}, "[\"(,)\",\"(-0.000000,)\"]\n"},
        {{entero(1), entero(2)},
         {entero(3), entero(4), entero(5)},
         "[\"(1,3)\",\"(1,4)\",\"(1,5)\",\"(2,3)\",\"(2,4)\",\"(2,5)\"]\n"},
    };
    for (const Caso& caso : casos) {
        ConjuntoPropio a(caso.a), b(caso.b);
        ConjuntoPropio r(conjuntoProductoCartesiano(a.c, b.c));
        EXPECT_EQ(texto(r.c), caso.esperado);
        EXPECT_EQ(conjuntoTipo(r.c), r.c.longitud > 0 ? CADENA : -1);
        EXPECT_TRUE(prueba::coherente(r.c));
    }
}

// A pair text is cut to its first 511 characters; nothing is written past the element.
TEST(ConjuntoProducto, LongPairTextsAreCutTo511Characters) {
    const std::string maximo = std::to_string(DBL_MAX);  // "%lf": 309 digits and six decimals
    struct Caso {
        Elemento x, y;
        std::string completo;
    };
    // The brackets and comma add 3 characters: 254 + 254 + 3 is 511 and fits exactly, while 255 +
    // 254 + 3 is 512. With two strings of 511 the cut comes before the comma, leaving "(" and 510
    // letters. Each DBL_MAX text has 309 + 1 + 6 = 316 characters, so that pair would need 636.
    const std::string x254(254, 'a'), y254(254, 'b'), x255(255, 'a'), y511(511, 'b');
    const Caso casos[] = {
        {cadena(x254), cadena(y254), "(" + x254 + "," + y254 + ")"},  // 511: whole
        {cadena(x255), cadena(y254), "(" + x255 + "," + y254 + ")"},  // 512: loses ")"
        {cadena(y511), cadena(y511), "(" + y511 + "," + y511 + ")"},
        {doble(DBL_MAX), doble(-DBL_MAX), "(" + maximo + ",-" + maximo + ")"},
    };
    for (const Caso& caso : casos) {
        ConjuntoPropio a{caso.x}, b{caso.y};
        ConjuntoPropio r(conjuntoProductoCartesiano(a.c, b.c));
        // Must stop the test on failure, because the next line reads the first node.
        ASSERT_EQ(r.c.longitud, 1);
        EXPECT_EQ(std::string(r.c.cabeza->valor.cadena), caso.completo.substr(0, 511));
    }
}

// ---- Against the plain walk ----------------------------------------------------------------

// The plain walk (referencias.h): fetch by position, listaBuscar in the other operand, append
// at the end.

// Mixed types with the values that tell the equality rules apart, and sets with equal elements
// made through the list insertions.
struct Sorteo {
    // Seeded by the caller, so a failing round can be repeated with the same library. The standard
    // fixes the generator's output but not how the distributions use it, so another library may
    // draw other sets.
    std::mt19937 azar;
    std::vector<Elemento> valores;

    explicit Sorteo(unsigned semilla) : azar(semilla) {
        // The pool holds values that are easily confused: 65, 'A', 65.0 and "65", or 49, '1', 1
        // and "1". It also holds both zeros, NaNs of either sign, the null character and a
        // character above 127.
        for (int v : {-2, -1, 0, 1, 2, 65, 49, INT_MIN, INT_MAX}) valores.push_back(entero(v));
        for (char v : {'A', 'a', '1', '\0', static_cast<char>(200)}) valores.push_back(caracter(v));
        for (double v : {0.0, -0.0, 65.0, 2.5, 1.0, DBL_MAX, std::nan(""), -std::nan("")}) {
            valores.push_back(doble(v));
        }
        for (const char* v : {"", "65", "A", "1", "abc", "ABC"}) valores.push_back(cadena(v));
        valores.push_back(cadena(std::string(511, 'x')));
        // Two texts of 300 make a pair of 603 characters, so random products reach the cut at 511
        // too.
        valores.push_back(cadena(std::string(300, 'y')));
    }

    void llenar(Conjunto* c) {
        // Between 0 and 14 draws, so empty operands occur as well. The bounds of this distribution
        // are inclusive, hence the size() - 1 below.
        const int n = std::uniform_int_distribution<int>(0, 14)(azar);
        std::uniform_int_distribution<std::size_t> cual(0, valores.size() - 1);
        for (int i = 0; i < n; ++i) {
            const Elemento& e = valores[cual(azar)];
            // About one draw in five skips the duplicate check, which produces the repeated
            // elements the operations must treat separately.
            if (azar() % 5 == 0) {
                referencia::anexar(c, e);  // may repeat an element
            } else {
                insertarEnConjunto(c, e);
            }
        }
    }
};

TEST(ConjuntoContraElRecorridoSimple, SameResultsOnRandomMixedSets) {
    const std::pair<Operacion, Operacion> pares[] = {
        {conjuntoUnion, referencia::unionPlana},
        {conjuntoInterseccion, referencia::interseccionPlana},
        {conjuntoDiferencia, referencia::diferenciaPlana},
        {conjuntoDiferenciaSimetrica, referencia::diferenciaSimetricaPlana},
        {conjuntoProductoCartesiano, referencia::productoPlano},
    };
    Sorteo sorteo(20240611);
    for (int ronda = 0; ronda < 400; ++ronda) {
        ConjuntoPropio a, b;
        sorteo.llenar(&a.c);
        sorteo.llenar(&b.c);
        const Huella antesA(a.c), antesB(b.c);
        for (const auto& [operar, plana] : pares) {
            ConjuntoPropio obtenido(operar(a.c, b.c)), esperado(plana(a.c, b.c));
            esperarIdenticos(obtenido.c, esperado.c);
        }
        // Two sets are disjoint exactly when their intersection is empty, so the reference
        // intersection supplies the expected answer.
        ConjuntoPropio interseccion(referencia::interseccionPlana(a.c, b.c));
        EXPECT_EQ(conjuntoDisjunto(a.c, b.c), interseccion.c.longitud == 0 ? 1 : 0);
        ASSERT_TRUE(Huella(a.c) == antesA && Huella(b.c) == antesB) << "round " << ronda;
        // Ends the test at the first bad round and prints its operands; without it the remaining
        // rounds would go on and bury the useful message.
        if (HasFailure()) FAIL() << "round " << ronda << ": " << texto(a.c) << texto(b.c);
    }
}

// Insertion against its plain steps: listaBuscar, then an append at longitud + 1 when the
// value is not found.
TEST(ConjuntoContraElRecorridoSimple, InsertarAgreesWithSearchThenAppend) {
    Sorteo sorteo(20240612);
    std::uniform_int_distribution<std::size_t> cual(0, sorteo.valores.size() - 1);
    for (int ronda = 0; ronda < 300; ++ronda) {
        ConjuntoPropio obtenido, esperado;
        // The pool has 30 values, so up to 40 draws bring many repeats. A NaN is never found by
        // the search and is appended each time it is drawn.
        for (int i = std::uniform_int_distribution<int>(0, 40)(sorteo.azar); i > 0; --i) {
            const Elemento& e = sorteo.valores[cual(sorteo.azar)];
            insertarEnConjunto(&obtenido.c, e);
            if (referencia::buscar(&esperado.c, e) == 0) referencia::anexar(&esperado.c, e);
        }
        esperarIdenticos(obtenido.c, esperado.c);
        if (HasFailure()) FAIL() << "round " << ronda << ": " << texto(esperado.c);
    }
}

// ---- Allocation failure --------------------------------------------------------------------

int vecesEn(const std::string& salida, const std::string& mensaje) {
    int veces = 0;
    // Resumes after the whole match, so matches do not overlap. mensaje must not be empty, or the
    // position would never advance.
    for (std::size_t p = salida.find(mensaje); p != std::string::npos;
         p = salida.find(mensaje, p + mensaje.size())) {
        ++veces;
    }
    return veces;
}

// Whether every element of parte stands in todo, in the same order.
bool esSubsecuencia(const Conjunto& parte, const Conjunto& todo) {
    const Nodo* t = todo.cabeza;
    for (const Nodo* p = parte.cabeza; p != nullptr; p = p->siguiente, t = t->siguiente) {
        while (t != nullptr && !referencia::identicos(*p, *t)) t = t->siguiente;
        if (t == nullptr) return false;
    }
    return true;
}

// Allocation n fails, for every n: the operands stay as they were, the result is a valid set
// that lacks exactly the elements whose node could not be made (one message each), and only
// the result's nodes are left allocated. A failed temporary index or rendering table changes
// nothing in the result.
TEST(ConjuntoSinMemoria, EachOperationLosesOnlyTheFailedElement) {
    // The operands share "dos", 'c' and the pair -0.0 and 0.0, so no operation has an empty
    // result: the intersection has 3 elements, the difference 2, the union 7 and the product 25.
    ConjuntoPropio a{entero(41), cadena("dos"), caracter('c'), doble(2.5), doble(-0.0)};
    ConjuntoPropio b{cadena("dos"), entero(7), doble(0.0), caracter('c'), cadena("ocho")};
    const Huella antesA(a.c), antesB(b.c);
    for (const OperacionConNombre& op : kOperaciones) {
        ConjuntoPropio completo(op.operar(a.c, b.c));
        // A plain Conjunto, since each run assigns a new result; the last lambda empties it so
        // that nodes do not pile up between runs.
        Conjunto r;
        std::string salida;
        const int fallidas = prueba::barrerFallos(
            [] {}, [&] { salida = capturarSalida([&] { r = op.operar(a.c, b.c); }); },
            [&](int n, int vivas) {
                // One message means a node was lost; none means the failure hit a temporary or no
                // allocation failed.
                const int perdidos = vecesEn(salida, kMensajeMemoria);
                EXPECT_LE(perdidos, 1) << op.nombre << " n=" << n;
                // The output must consist of those messages and nothing else, so its size is
                // checked as well as the count.
                EXPECT_EQ(salida.size(), perdidos * std::strlen(kMensajeMemoria)) << op.nombre;
                EXPECT_EQ(r.longitud, completo.c.longitud - perdidos) << op.nombre << " n=" << n;
                EXPECT_TRUE(prueba::coherente(r));
                EXPECT_TRUE(esSubsecuencia(r, completo.c)) << op.nombre << " n=" << n;
                EXPECT_EQ(vivas, r.longitud) << op.nombre << " n=" << n;
                EXPECT_TRUE(Huella(a.c) == antesA && Huella(b.c) == antesB) << op.nombre;
            },
            [&] { conjuntoVaciar(&r); });
        // The result needs one allocation per node, so more failures than nodes proves that
        // another allocation was tried: at least 8 for the union of 7.
        EXPECT_GT(fallidas, completo.c.longitud) << op.nombre;  // the temporary failed too
    }
}

TEST(ConjuntoSinMemoria, DisjuntoKeepsItsAnswer) {
    ConjuntoPropio a{entero(1), cadena("x")}, b{cadena("y"), entero(1)}, c{entero(2)};
    // b shares the 1 with a, so the answer is 0, and c shares nothing, so it is 1. Both must hold
    // when the allocation fails. The pairs carry pointers because ConjuntoPropio cannot be copied.
    for (const auto& caso : {std::pair{&b, 0}, std::pair{&c, 1}}) {
        const ConjuntoPropio* otro = caso.first;
        const int esperado = caso.second;
        int disjuntos = -1;
        std::string salida;
        const int fallidas = prueba::barrerFallos(
            [] {},
            [&] { salida = capturarSalida([&] { disjuntos = conjuntoDisjunto(a.c, otro->c); }); },
            [&](int, int vivas) {
                EXPECT_EQ(disjuntos, esperado);
                EXPECT_EQ(salida, "");
                EXPECT_EQ(vivas, 0);
            },
            [] {});
        EXPECT_EQ(fallidas, 1);  // the index
    }
}

// Allocation n fails, for every n: an insertion whose node cannot be made leaves the set as it
// was, its nodes included, writes the message once and leaves nothing allocated.
TEST(ConjuntoSinMemoria, FailedInsertionChangesNothing) {
    for (const Elemento& nuevo :
         {entero(7), caracter('q'), doble(-0.5), cadena(std::string(511, 'n'))}) {
        // None of the new values equals these two, so each insertion gets as far as making a node.
        ConjuntoPropio c{entero(1), cadena("dos")};
        const Huella antes(c.c);
        std::string salida;
        const int fallidas = prueba::barrerFallos(
            [] {}, [&] { salida = capturarSalida([&] { insertarEnConjunto(&c.c, nuevo); }); },
            [&](int n, int vivas) {
                EXPECT_EQ(salida, kMensajeMemoria) << texto(c.c) << " n=" << n;
                EXPECT_TRUE(Huella(c.c) == antes) << texto(c.c);
                EXPECT_EQ(vivas, 0) << texto(c.c);
            },
            [&] {
                // A run whose insertion succeeds leaves a third element, always last. Removing it
                // brings back the two original nodes that antes recorded.
                if (c.c.longitud > 2) conjuntoEliminar(&c.c, 3);
            });
        EXPECT_EQ(fallidas, 1) << texto(c.c);  // the node
    }
}

// ---- Null pointers --------------------------------------------------------------------------

// Every call that takes a pointer, given a null one, in a child process of its own.
TEST(ConjuntoNulos, ANullPointerIsRefusedAsTheCallsFailure) {
    Conjunto* const kSinConjunto = nullptr;
    // Typed as the pointer a string argument becomes, so the call differs from an ordinary one
    // only in being null.
    const char* const kSinTexto = nullptr;
    prueba::comprobarEnHijos({
        {"Inicializar",
         [=] {
             // There is no result to inspect, so reaching the return is the whole check.
             conjuntoInicializar(kSinConjunto);
             return true;
         }},
        {"Insertar",
         [=] {
             conjuntoInsertar(kSinConjunto, ENTERO, 1);
             Conjunto c;
             conjuntoInicializar(&c);
             // A null text must leave a valid set empty; the null set above has nothing to inspect
             // and only has to return.
             conjuntoInsertar(&c, CADENA, kSinTexto);
             return c.longitud == 0 && c.cabeza == nullptr;
         }},
        {"Eliminar", [=] { return conjuntoEliminar(kSinConjunto, 1) == 0; }},
        {"Vaciar",
         [=] {
             conjuntoVaciar(kSinConjunto);
             return true;
         }},
    });
}

}  // namespace

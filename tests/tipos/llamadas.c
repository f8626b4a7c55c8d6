/* The calls that take a type code and a value, as C11 and (through llamadas.cpp) as C++: every
 * kind a code takes compiles without a warning; each argument is evaluated once; a value of
 * the wrong kind under a type code known only at run time is refused and changes nothing; the
 * plain functions are still there by name. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kvlists.h"
#include "kvsets.h"

/* Failed checks only add up here and the run goes on, so one run reports them all; main turns the
   total into the exit status. */
static int fallos = 0;

static void comprobar(int condicion, const char* que) {
    if (!condicion) {
        fprintf(stderr, "failed: %s\n", que);
        fallos++;
    }
}

/* A type code or a count the compiler cannot know. */
static int enEjecucion(int x) {
    /* A volatile read must happen at run time, so the compiler cannot fold x + 0 back into a
       constant, even when the argument is one. */
    static volatile int cero = 0;
    return x + cero;
}

/* Doubles are compared by their bytes: a NaN matches its own copy, and 0.0 differs from -0.0. That
   is stricter than ==, as an "unchanged" test needs. The default case takes the code to be CADENA
   and compares text, so neither string may be null. */
static int mismoElemento(Elemento a, Elemento b) {
    if (a.tipo != b.tipo) return 0;
    switch (a.tipo) {
        case ENTERO:
            return a.valor.entero == b.valor.entero;
        case CARACTER:
            return a.valor.caracter == b.valor.caracter;
        case DOBLE:
            return memcmp(&a.valor.doble, &b.valor.doble, sizeof a.valor.doble) == 0;
        default:
            return strcmp(a.valor.cadena, b.valor.cadena) == 0;
    }
}

/* The list the refusals run on, and what it held before each. */
static Lista lista;
/* Room for the first eight elements; a longer list would have only its length checked beyond them.
   rechazos keeps four. */
static Elemento antes[8];
static int largoAntes;

/* Positions in the list start at 1 and the array at 0, so antes[i] holds the element at i + 1. The
   snapshot must be taken just before the call under test. */
static void fotografiar(void) {
    int i;
    largoAntes = listaLongitud(lista);
    for (i = 0; i < largoAntes && i < 8; ++i) antes[i] = listaElemento(lista, i + 1);
}

/* The length is compared first, so the loop never asks for a position that the call has removed. */
static int intacta(void) {
    int i;
    if (listaLongitud(lista) != largoAntes) return 0;
    for (i = 0; i < largoAntes && i < 8; ++i) {
        if (!mismoElemento(antes[i], listaElemento(lista, i + 1))) return 0;
    }
    return 1;
}

/* A refused call: its result is 0 and the list is exactly as it was. */
#define RECHAZADA(llamada)                                                             \
    do {                                                                               \
        int resultado_;                                                                \
        fotografiar();                                                                 \
        resultado_ = (llamada);                                                        \
        comprobar(resultado_ == 0 && intacta(), "refused, list unchanged: " #llamada); \
    } while (0)

/* A type that no code takes. It shows that even a struct argument compiles and is turned down at
   run time. */
struct Par {
    int a, b;
};

static void rechazos(void) {
    const int entero = enEjecucion(ENTERO);
    const int caracter = enEjecucion(CARACTER);
    const int doble = enEjecucion(DOBLE);
    const int cadena = enEjecucion(CADENA);
    long largo = 7;
    int x = 3;
    struct Par par = {1, 2};
    Conjunto c;
    Nodo* nodo;

    /* One element of each type, at positions 1 to 4: 1, 'a', 2.5, "dos". The refusals below rely
       on these values, for instance when they try to remove 1.0 or update position 4. */
    listaInicializar(&lista);
    listaInsertar(&lista, ENTERO, 1);
    listaInsertar(&lista, CARACTER, 'a');
    listaInsertar(&lista, DOBLE, 2.5);
    listaInsertar(&lista, CADENA, "dos");

    /* An int is not widened to fit DOBLE, although 3 has an exact double. */
    RECHAZADA(listaInsertar(&lista, doble, 3));
    RECHAZADA(listaInsertar(&lista, entero, 2.5));
    RECHAZADA(listaInsertar(&lista, cadena, 'x'));
    /* The type of the argument decides, not its value: 7 would fit in an int, but a long is still
       refused, and so is the unsigned 5u below. */
    RECHAZADA(listaInsertar(&lista, entero, largo));
    RECHAZADA(listaInsertar(&lista, entero, 5u));
    RECHAZADA(listaInsertar(&lista, caracter, "a"));
    RECHAZADA(listaInsertar(&lista, cadena, &x));
    RECHAZADA(listaInsertar(&lista, entero, par));
    /* A literal 0 has type int, so here it counts as a number under CADENA and not as a null
       string. */
    RECHAZADA(listaInsertar(&lista, cadena, 0));
    RECHAZADA(listaInsertarIndice(&lista, doble, 1, 7));
    RECHAZADA(listaInsertarInicio(&lista, cadena, 2.5));
    /* The refusal covers the whole call: 1 is valid and comes before 2.5, yet it must not stay in
       the list. The next call checks the same with "uno" before 2. */
    RECHAZADA(listaInsertarN(&lista, entero, 3, 1, 2.5, 3));
    RECHAZADA(listaInsertarN(&lista, cadena, 2, "uno", 2));
    /* The count promises three values and only two are passed, so nothing is inserted. The next
       line does the same with a count of 1 and no value. */
    RECHAZADA(listaInsertarN(&lista, entero, enEjecucion(3), 1, 2));
    RECHAZADA(listaInsertarN(&lista, ENTERO, enEjecucion(1)));
    /* The entry point called by hand: values whose kinds are not given are never read. */
    RECHAZADA(kv_listaInsertarN(0, 1, &lista, CADENA, 1, 5));
    RECHAZADA(kv_listaInsertarN(0, 2, &lista, ENTERO, 2, 1, 2));
    RECHAZADA(kv_listaInsertarN(0, 1, &lista, ENTERO, 0, 1));
    RECHAZADA(listaBuscar(&lista, doble, 1));
    RECHAZADA(listaBuscar(&lista, entero, 2.5));
    RECHAZADA(listaContar(lista, cadena, 1));
    RECHAZADA(listaContar(lista, entero, 2.5));
    RECHAZADA(listaActualizar(lista, 1, doble, 1));
    /* Position 4 holds a string, but the value is judged against the code in the call, ENTERO, and
       not against the element it would replace. */
    RECHAZADA(listaActualizar(lista, 4, entero, "uno"));
    /* 1.0 equals the stored 1, so converting the double to int would remove the first element; the
       snapshot would show it. */
    RECHAZADA(listaEliminarElemento(&lista, entero, 1.0));
    RECHAZADA(listaEliminarElemento(&lista, cadena, 'a'));
#ifdef __cplusplus
    /* nullptr is a keyword in C++ and not in C11, so this group is built only as C++. */
    RECHAZADA(listaInsertar(&lista, entero, NULL));
    RECHAZADA(listaInsertar(&lista, doble, nullptr));
    RECHAZADA(listaInsertar(&lista, cadena, nullptr));
#endif
    /* A null string is the right kind, and refused as every null string is. */
    RECHAZADA(listaInsertar(&lista, cadena, NULL));
    RECHAZADA(listaInsertar(&lista, CADENA, NULL));
    /* A bad type code is still a bad type code, whatever the value. */
    RECHAZADA(listaInsertar(&lista, enEjecucion(4), 1));
    RECHAZADA(listaInsertar(&lista, 4, 1));

    /* NodoCrear reports a refusal with NULL, so there is no node to free here. */
    nodo = NodoCrear(cadena, 5);
    comprobar(nodo == NULL, "NodoCrear refuses a number for CADENA");
    nodo = NodoCrear(entero, 2.5);
    comprobar(nodo == NULL, "NodoCrear refuses a double for ENTERO");

    conjuntoInicializar(&c);
    conjuntoInsertar(&c, ENTERO, 41);
    conjuntoInsertar(&c, entero, 2.5);
    conjuntoInsertar(&c, cadena, 65);
    conjuntoInsertar(&c, doble, largo);
    /* conjuntoInsertar returns nothing, so a refusal shows only in the set: after three refused
       calls it must still hold just 41. */
    comprobar(conjuntoLongitud(c) == 1 && conjuntoElemento(c, 1).valor.entero == 41,
              "conjuntoInsertar refuses values of the wrong kind");
    conjuntoVaciar(&c);
    listaVaciar(&lista);
}

/* Every kind each code takes, under a constant code and under a code known at run time. */
static void admitidas(void) {
    const int entero = enEjecucion(ENTERO);
    const int doble = enEjecucion(DOBLE);
    const int cadena = enEjecucion(CADENA);
    const char* constante = "const";
    char arreglo[8] = "arreglo";
    char* mutable_ = arreglo;
    /* signed char and unsigned char are types distinct from char, so their pointers need a cast
       here and are tried separately from char* below. */
    const signed char* conSigno = (const signed char*)"signo";
    unsigned char* sinSigno = (unsigned char*)arreglo;
    short corto = 5;
    unsigned short cortoSinSigno = 6;
    signed char caracterConSigno = 'c';
    unsigned char caracterSinSigno = 200;
    float flotante = 0.5f;
    char letra = 'z';
    Lista l;
    Conjunto c;
    Nodo* nodo;

    listaInicializar(&l);
    comprobar(listaInsertar(&l, ENTERO, 1) == 1, "int");
    comprobar(listaInsertar(&l, ENTERO, corto) == 1, "short");
    comprobar(listaInsertar(&l, ENTERO, cortoSinSigno) == 1, "unsigned short");
    comprobar(listaInsertar(&l, ENTERO, letra) == 1, "char for ENTERO");
    comprobar(listaInsertar(&l, CARACTER, 'x') == 1, "character constant");
    comprobar(listaInsertar(&l, CARACTER, letra) == 1, "char");
    comprobar(listaInsertar(&l, CARACTER, caracterConSigno) == 1, "signed char");
    comprobar(listaInsertar(&l, CARACTER, caracterSinSigno) == 1, "unsigned char");
    comprobar(listaInsertar(&l, CARACTER, 321) == 1, "int for CARACTER");
    comprobar(listaInsertar(&l, DOBLE, 2.5) == 1, "double");
    comprobar(listaInsertar(&l, DOBLE, flotante) == 1, "float");
    comprobar(listaInsertar(&l, CADENA, "literal") == 1, "string literal");
    comprobar(listaInsertar(&l, CADENA, constante) == 1, "const char*");
    comprobar(listaInsertar(&l, CADENA, mutable_) == 1, "char*");
    comprobar(listaInsertar(&l, CADENA, arreglo) == 1, "char array");
    comprobar(listaInsertar(&l, CADENA, conSigno) == 1, "const signed char*");
    comprobar(listaInsertar(&l, CADENA, sinSigno) == 1, "unsigned char*");
    comprobar(listaInsertar(&l, entero, corto) == 1, "short, code at run time");
    comprobar(listaInsertar(&l, doble, flotante) == 1, "float, code at run time");
    comprobar(listaInsertar(&l, cadena, arreglo) == 1, "char array, code at run time");
    /* Each call so far appends one element, so the n-th insertion sits at position n. The two
       checks that follow depend on it: 321 was the ninth and the float the eleventh. A call added
       or moved above shifts those numbers. */
    comprobar(listaLongitud(l) == 20, "twenty values");
    /* 321 is stored as a single character: 321 - 256 = 65, the code of 'A' in ASCII. */
    comprobar(listaElemento(l, 9).valor.caracter == 'A', "321 is A");
    comprobar(listaElemento(l, 11).valor.doble == 0.5, "a float is its double");
    comprobar(listaInsertarIndice(&l, ENTERO, 1, 0) == 1, "listaInsertarIndice");
    comprobar(listaInsertarInicio(&l, DOBLE, 1.5f) == 1, "listaInsertarInicio");
    comprobar(listaInsertarN(&l, CADENA, 3, "a", arreglo, constante) == 3, "listaInsertarN");
    comprobar(listaInsertarN(&l, doble, 2, 1.0, flotante) == 2, "listaInsertarN at run time");
    comprobar(listaInsertarN(&l, ENTERO, 0) == 0, "listaInsertarN of no values");
    /* Values beyond the count are ignored: 4 goes in, 5 does not, and the result is 1. Too few
       values are refused instead, as rechazos checks. */
    comprobar(listaInsertarN(&l, ENTERO, 1, 4, 5) == 1, "listaInsertarN of fewer than given");
    comprobar(listaBuscar(&l, DOBLE, 1.5f) == 1, "listaBuscar");
    /* Text is compared, not addresses. "arreglo" went in five times: through mutable_, arreglo,
       sinSigno, arreglo with a run-time code, and the middle value of listaInsertarN. */
    comprobar(listaContar(l, CADENA, arreglo) == 5, "listaContar");
    /* An update may change the type of an element: position 1 held the double 1.5 and now holds a
       string. */
    comprobar(listaActualizar(l, 1, CADENA, "nuevo") == 1, "listaActualizar");
    comprobar(listaEliminarElemento(&l, CADENA, "nuevo") == 1, "listaEliminarElemento");
    nodo = NodoCrear(CARACTER, 'q');
    comprobar(nodo != NULL && nodo->valor.caracter == 'q', "NodoCrear");
    free(nodo);
    listaVaciar(&l);

    conjuntoInicializar(&c);
    conjuntoInsertar(&c, DOBLE, flotante);
    conjuntoInsertar(&c, doble, 0.5);
    /* 0.5f becomes exactly 0.5 as a double, so the second insertion is a duplicate and the set
       keeps one element. */
    comprobar(conjuntoLongitud(c) == 1, "conjuntoInsertar");
    conjuntoVaciar(&c);
}

/* Each argument once, in every call; the calls are expressions of their result type. The
 * arguments count their evaluations in veces[0], veces[1], ... */
static int veces[5];
/* The comma expression counts the evaluation and then yields x. It is not a constant expression,
   so a code wrapped in it is not a constant one. */
#define VEZ(i, x) (++veces[i], (x))

/* The first argumentos counters must be 1 and the rest 0: for 3, that is 1 1 1 0 0. Every counter
   is reset even after a mismatch, so it must be called once after each counted call, before the
   next. */
static int cadaUnaVez(int argumentos) {
    int i;
    int bien = 1;
    for (i = 0; i < 5; ++i) {
        bien = bien && veces[i] == (i < argumentos ? 1 : 0);
        veces[i] = 0;
    }
    return bien;
}

static void unaVez(void) {
    int n = 0;
    int suma;
    Lista l;
    Conjunto c;
    Nodo* nodo;

    listaInicializar(&l);
    conjuntoInicializar(&c);
    listaInsertar(VEZ(0, &l), VEZ(1, ENTERO), VEZ(2, 7));
    comprobar(cadaUnaVez(3), "listaInsertar");
    /* The code is a plain constant here, which VEZ cannot offer, so ++n does the counting. A
       second evaluation would leave n at 2. */
    listaInsertar(&l, ENTERO, ++n);
    comprobar(n == 1 && listaElemento(l, 2).valor.entero == 1, "listaInsertar, constant code");
    listaInsertarIndice(VEZ(0, &l), VEZ(1, ENTERO), VEZ(2, 1), VEZ(3, 8));
    comprobar(cadaUnaVez(4), "listaInsertarIndice");
    listaInsertarInicio(VEZ(0, &l), VEZ(1, ENTERO), VEZ(2, 9));
    comprobar(cadaUnaVez(3), "listaInsertarInicio");
    listaInsertarN(VEZ(0, &l), VEZ(1, ENTERO), VEZ(2, 2), VEZ(3, 1), VEZ(4, 2));
    comprobar(cadaUnaVez(5), "listaInsertarN");
    listaBuscar(VEZ(0, &l), VEZ(1, ENTERO), VEZ(2, 7));
    comprobar(cadaUnaVez(3), "listaBuscar");
    listaContar(VEZ(0, l), VEZ(1, ENTERO), VEZ(2, 7));
    comprobar(cadaUnaVez(3), "listaContar");
    listaActualizar(VEZ(0, l), VEZ(1, 1), VEZ(2, ENTERO), VEZ(3, 10));
    comprobar(cadaUnaVez(4), "listaActualizar");
    listaEliminarElemento(VEZ(0, &l), VEZ(1, ENTERO), VEZ(2, 10));
    comprobar(cadaUnaVez(3), "listaEliminarElemento");
    nodo = NodoCrear(VEZ(0, ENTERO), VEZ(1, 1));
    comprobar(cadaUnaVez(2), "NodoCrear");
    free(nodo);
    conjuntoInsertar(VEZ(0, &c), VEZ(1, ENTERO), VEZ(2, 1));
    comprobar(cadaUnaVez(3), "conjuntoInsertar");
    listaInsertar(&l, VEZ(0, CADENA), VEZ(1, "dos"));
    /* The list was 8, 7, 1, 1, 2 before this insertion, so "dos" is found at position 6, which is
       also the length. */
    comprobar(cadaUnaVez(2) && listaBuscar(&l, CADENA, "dos") == listaLongitud(l),
              "a string, code and value with side effects");

    /* The operands of + may run in either order; one insertion goes to the end and the other to
       the start, so the list ends up the same. */
    suma = listaInsertar(&l, ENTERO, 1) + listaInsertarInicio(&l, ENTERO, 2);
    comprobar(suma == 2, "results add up");
    /* The three ones come from ++n, from listaInsertarN and from the sum just above. */
    comprobar((listaBuscar(&l, ENTERO, 2) > 0 ? listaContar(l, ENTERO, 1) : -1) == 3,
              "calls inside a conditional");
    /* conjuntoInsertar gives void, which the left side of a comma allows; a macro that expanded to
       a statement would not compile here. The set already held 1. */
    suma = (conjuntoInsertar(&c, ENTERO, 2), conjuntoLongitud(c));
    comprobar(suma == 2, "conjuntoInsertar in a comma expression");
    listaVaciar(&l);
    conjuntoVaciar(&c);
}

/* The plain functions, by name and by address, read the value as the code says. */
static void sinMacro(void) {
    /* A function-like macro expands only when its name is followed by a parenthesis, so these
       names give the functions themselves. The pointer types also pin each signature: changing a
       prototype means changing its pointer here. */
    Nodo* (*crear)(int, ...) = NodoCrear;
    int (*insertar)(Lista*, int, ...) = listaInsertar;
    int (*insertarIndice)(Lista*, int, int, ...) = listaInsertarIndice;
    int (*insertarInicio)(Lista*, int, ...) = &listaInsertarInicio;
    int (*insertarN)(Lista*, int, int, ...) = listaInsertarN;
    int (*buscar)(Lista*, int, ...) = listaBuscar;
    int (*contar)(Lista, int, ...) = listaContar;
    int (*actualizar)(Lista, int, int, ...) = listaActualizar;
    int (*eliminar)(Lista*, int, ...) = listaEliminarElemento;
    void (*insertarEnConjunto)(Conjunto*, int, ...) = conjuntoInsertar;
    Lista l;
    Conjunto c;
    Nodo* nodo;

    listaInicializar(&l);
    conjuntoInicializar(&c);
    comprobar(insertar(&l, ENTERO, 1) == 1, "through a pointer");
    /* The value passes through the ellipsis without conversion to the type the code names, so the
       caller must pair DOBLE with a double and ENTERO with an int. */
    comprobar((listaInsertar)(&l, DOBLE, 2.5) == 1, "in parentheses");
    comprobar(insertarIndice(&l, ENTERO, 1, 0) == 1 && insertarInicio(&l, ENTERO, -1) == 1,
              "pointers to the insertions");
    comprobar(insertarN(&l, ENTERO, 2, 5, 6) == 2 && (listaInsertarN)(&l, ENTERO, 1, 7) == 1,
              "listaInsertarN plain");
    /* The list is now -1, 0, 1, 2.5, 5, 6, 7, so 2.5 is at position 4. */
    comprobar(buscar(&l, DOBLE, 2.5) == 4 && contar(l, ENTERO, 5) == 1, "queries plain");
    /* The update turns -1 into 9 and the removal takes that 9 out, which leaves six of the seven
       values for the length check below. */
    comprobar(actualizar(l, 1, ENTERO, 9) == 1 && eliminar(&l, ENTERO, 9) == 1, "update plain");
    nodo = crear(CADENA, "plain");
    comprobar(nodo != NULL && strcmp(nodo->valor.cadena, "plain") == 0, "NodoCrear plain");
    free(nodo);
    insertarEnConjunto(&c, ENTERO, 3);
    (conjuntoInsertar)(&c, ENTERO, 3);
    comprobar(conjuntoLongitud(c) == 1, "conjuntoInsertar plain");
    comprobar(listaLongitud(l) == 6, "six values");
    listaVaciar(&l);
    conjuntoVaciar(&c);
}

/* The exit status is 1 however many checks failed, because a raw count could be cut to its low
   bits and read as 0. */
int main(void) {
    rechazos();
    admitidas();
    unaVez();
    sinMacro();
    if (fallos == 0) puts("ok");
    return fallos == 0 ? 0 : 1;
}

#include "kvsets.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kvindice.h"
#include "kvmemoria.h"
#include "kvnucleo.h"

namespace {

// ---- Insertion -----------------------------------------------------------------------------

// Whether the set holds an element equal to the value; the same walk leaves the last node in
// *ultimo (null for an empty set), so an insertion needs no second walk to reach the end.
bool yaEsta(const Conjunto& conjunto, int tipo, const Valor& valor, Nodo** ultimo) {
    for (Nodo* nodo = conjunto.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        if (kv::contieneValor(*nodo, tipo, valor)) return true;
        *ultimo = nodo;
    }
    return false;
}

// ---- Algebra passes ------------------------------------------------------------------------

// Appends a copy of each of the first longitud elements of conjunto that pasa accepts; an
// element whose node cannot be made is left out (NodoCrear's message is written) and the walk
// goes on.
template <typename Prueba>
void agregarSi(kv::Tramo* resultado, const Conjunto& conjunto, Prueba pasa) {
    const Nodo* nodo = conjunto.cabeza;
    for (int i = 0; i < conjunto.longitud && nodo != nullptr; ++i, nodo = nodo->siguiente) {
        if (pasa(*nodo)) resultado->agregar(nodo->tipo, nodo->valor);
    }
}

void agregarTodos(kv::Tramo* resultado, const Conjunto& conjunto) {
    agregarSi(resultado, conjunto, [](const Nodo&) { return true; });
}

// The elements of recorrido that are (presentes) or are not in otro. otro is indexed once,
// so the pass is linear; the index is freed before the pass returns.
void agregarSegun(kv::Tramo* resultado, const Conjunto& recorrido, const Conjunto& otro,
                  bool presentes) {
    if (recorrido.longitud <= 0) return;
    const kv::Indice enOtro(otro);
    agregarSi(resultado, recorrido, [&](const Nodo& nodo) {
        return enOtro.contiene(nodo.tipo, nodo.valor) == presentes;
    });
}

// ---- Rendering of pair members -------------------------------------------------------------

// The text of one element inside a pair, with its length. The pair is a string, so the text
// counts up to its first NUL: a NUL character adds nothing.
struct Representacion {
    std::size_t largo;
    char texto[kv::kLargoRepresentacion];
};

void representar(const Nodo& nodo, Representacion* r) {
    kv::representar(nodo.tipo, nodo.valor, kv::Estilo::enPar, r->texto);
    r->largo = std::strlen(r->texto);
}

// Appends up to largo characters of texto at *fin, never past the last character a string
// value can hold.
void escribirRecortado(char* cadena, std::size_t* fin, const char* texto, std::size_t largo) {
    const std::size_t cabe = MAX_CADENA - 1 - *fin;
    const std::size_t n = largo < cabe ? largo : cabe;
    std::memcpy(cadena + *fin, texto, n);
    *fin += n;
}

// "(" x "," y ")", cut to the first MAX_CADENA - 1 characters.
void armarPar(const Representacion& x, const Representacion& y, Valor* par) {
    std::size_t fin = 0;
    escribirRecortado(par->cadena, &fin, "(", 1);
    escribirRecortado(par->cadena, &fin, x.texto, x.largo);
    escribirRecortado(par->cadena, &fin, ",", 1);
    escribirRecortado(par->cadena, &fin, y.texto, y.largo);
    escribirRecortado(par->cadena, &fin, ")", 1);
    par->cadena[fin] = '\0';
}

// The renderings of B's elements, made once for the whole product. When their table cannot be
// allocated each element is rendered again for every pair, with the same texts.
class RepresentacionesDe {
public:
    explicit RepresentacionesDe(const Conjunto& conjunto)
        : tabla_(static_cast<std::size_t>(conjunto.longitud)) {
        if (!tabla_) return;
        const Nodo* nodo = conjunto.cabeza;
        for (int j = 0; j < conjunto.longitud && nodo != nullptr; ++j, nodo = nodo->siguiente) {
            representar(*nodo, &tabla_[static_cast<std::size_t>(j)]);
        }
    }
    // The rendering of the element at index j (from 0), whose node is nodo.
    const Representacion& de(int j, const Nodo& nodo) {
        if (tabla_) return tabla_[static_cast<std::size_t>(j)];
        representar(nodo, &suelta_);
        return suelta_;
    }

private:
    kv::Arreglo<Representacion> tabla_;
    Representacion suelta_{};
};

}  // namespace

extern "C" {

// ---- Core ------------------------------------------------------------------------------

void conjuntoInicializar(Conjunto* conjunto) { listaInicializar(conjunto); }

void conjuntoInsertar(Conjunto* conjunto, int tipo, ...) {
    if (conjunto == nullptr) return;
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    if (!tomado) return;
    Nodo* ultimo = nullptr;
    if (yaEsta(*conjunto, tipo, valor, &ultimo)) return;
    Nodo* nodo = kv::nodoNuevo(tipo, valor);
    if (nodo == nullptr) return;
    (ultimo == nullptr ? conjunto->cabeza : ultimo->siguiente) = nodo;
    ++conjunto->longitud;
}

Elemento conjuntoElemento(Conjunto conjunto, int posicion) {
    return listaElemento(conjunto, posicion);
}

int conjuntoEliminar(Conjunto* conjunto, int posicion) {
    return listaEliminarIndice(conjunto, posicion);
}

void conjuntoImprimir(Conjunto conjunto) { listaImprimir(conjunto); }

void conjuntoImprimirElemento(Elemento elemento) { listaImprimirElemento(elemento); }

int conjuntoLongitud(Conjunto conjunto) { return listaLongitud(conjunto); }

int conjuntoTipo(Conjunto conjunto) { return listaTipo(conjunto); }

void conjuntoVaciar(Conjunto* conjunto) { listaVaciar(conjunto); }

int conjuntoVacio(Conjunto conjunto) { return listaVacia(conjunto); }

// ---- Algebra ---------------------------------------------------------------------------

// The second passes test against A itself, not against the result built so far.

Conjunto conjuntoUnion(Conjunto a, Conjunto b) {
    kv::Tramo resultado;
    agregarTodos(&resultado, a);
    agregarSegun(&resultado, b, a, false);
    return resultado.soltar();
}

Conjunto conjuntoInterseccion(Conjunto a, Conjunto b) {
    kv::Tramo resultado;
    agregarSegun(&resultado, a, b, true);
    return resultado.soltar();
}

Conjunto conjuntoDiferencia(Conjunto a, Conjunto b) {
    kv::Tramo resultado;
    agregarSegun(&resultado, a, b, false);
    return resultado.soltar();
}

Conjunto conjuntoDiferenciaSimetrica(Conjunto a, Conjunto b) {
    kv::Tramo resultado;
    agregarSegun(&resultado, a, b, false);
    agregarSegun(&resultado, b, a, false);
    return resultado.soltar();
}

// Stops at the first common element and builds no intersection, so a node that could not
// be allocated can never make two sets look disjoint.
int conjuntoDisjunto(Conjunto a, Conjunto b) {
    if (a.longitud <= 0 || b.longitud <= 0) return 1;
    const kv::Indice enB(b);
    const Nodo* nodo = a.cabeza;
    for (int i = 0; i < a.longitud && nodo != nullptr; ++i, nodo = nodo->siguiente) {
        if (enB.contiene(nodo->tipo, nodo->valor)) return 0;
    }
    return 1;
}

// ---- Cartesian product -----------------------------------------------------------------

Conjunto conjuntoProductoCartesiano(Conjunto a, Conjunto b) {
    kv::Tramo resultado;
    if (a.longitud <= 0 || b.longitud <= 0) return resultado.soltar();
    RepresentacionesDe deB(b);
    Representacion x;
    Valor par;
    const Nodo* nodoA = a.cabeza;
    for (int i = 0; i < a.longitud && nodoA != nullptr; ++i, nodoA = nodoA->siguiente) {
        representar(*nodoA, &x);
        const Nodo* nodoB = b.cabeza;
        for (int j = 0; j < b.longitud && nodoB != nullptr; ++j, nodoB = nodoB->siguiente) {
            armarPar(x, deB.de(j, *nodoB), &par);
            resultado.agregar(CADENA, par);
        }
    }
    return resultado.soltar();
}

}  // extern "C"

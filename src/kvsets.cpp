#include "kvsets.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kvalgebra.h"
#include "kvindice.h"
#include "kvmemoria.h"
#include "kvnucleo.h"

namespace {

// ---- Results of the algebra ------------------------------------------------------------------

// A result of the algebra for a C caller: the message for each node that could not be made
// (the elements left out), then the set with the others.
Conjunto enC(const kv::Resultado& resultado) {
    for (int i = 0; i < resultado.faltan; ++i) kv::avisarSinMemoria();
    return resultado.conjunto;
}

}  // namespace

extern "C" {

// ---- Core ------------------------------------------------------------------------------

void conjuntoInicializar(Conjunto* conjunto) {
    listaInicializar(conjunto);
}

void conjuntoInsertar(Conjunto* conjunto, int tipo, ...) {
    if (conjunto == nullptr) return;
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    if (!tomado) return;
    // The walk that finds no equal element ends on the last node, where the new one goes.
    Nodo* ultimo;
    if (kv::hallarConAnterior(*conjunto, tipo, valor, &ultimo) != nullptr) return;
    Nodo* nodo = kv::nodoNuevo(tipo, valor);
    if (nodo == nullptr) {
        kv::avisarSinMemoria();
        return;
    }
    kv::enlazarTras(conjunto, ultimo, nodo, nodo, 1);
}

Elemento conjuntoElemento(Conjunto conjunto, int posicion) {
    return listaElemento(conjunto, posicion);
}

int conjuntoEliminar(Conjunto* conjunto, int posicion) {
    return listaEliminarIndice(conjunto, posicion);
}

void conjuntoImprimir(Conjunto conjunto) {
    listaImprimir(conjunto);
}

void conjuntoImprimirElemento(Elemento elemento) {
    listaImprimirElemento(elemento);
}

int conjuntoLongitud(Conjunto conjunto) {
    return listaLongitud(conjunto);
}

int conjuntoTipo(Conjunto conjunto) {
    return listaTipo(conjunto);
}

void conjuntoVaciar(Conjunto* conjunto) {
    listaVaciar(conjunto);
}

int conjuntoVacio(Conjunto conjunto) {
    return listaVacia(conjunto);
}

// ---- Algebra ---------------------------------------------------------------------------

Conjunto conjuntoUnion(Conjunto a, Conjunto b) {
    return enC(kv::operar(kv::Operacion::reunion, a, b));
}

Conjunto conjuntoInterseccion(Conjunto a, Conjunto b) {
    return enC(kv::operar(kv::Operacion::interseccion, a, b));
}

Conjunto conjuntoDiferencia(Conjunto a, Conjunto b) {
    return enC(kv::operar(kv::Operacion::diferencia, a, b));
}

Conjunto conjuntoDiferenciaSimetrica(Conjunto a, Conjunto b) {
    return enC(kv::operar(kv::Operacion::diferenciaSimetrica, a, b));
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
    return enC(kv::operar(kv::Operacion::producto, a, b));
}

// ---- Checked entry point ---------------------------------------------------------------------
// What the conjuntoInsertar macro calls: the value read as the kind the compiler saw, or
// refused unread when that kind does not go with the type code. Marked KV_API here, as the
// library does not see the header's declaration beside the macro.

KV_API void kv_conjuntoInsertar(Conjunto* conjunto, int tipo, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    kv::conValorDeClase(tipo, clase, &argumentos, 0, [&](auto valor) {
        conjuntoInsertar(conjunto, tipo, valor);
        return 0;
    });
    va_end(argumentos);
}

}  // extern "C"

#include "kvsets.h"

#include <cstdarg>

#include "kvnucleo.h"

extern "C" {

// ---- Core ------------------------------------------------------------------------------

void conjuntoInicializar(Conjunto* conjunto) { listaInicializar(conjunto); }

void conjuntoInsertar(Conjunto* conjunto, int tipo, ...) {
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    if (!tomado || kv::buscarValor(*conjunto, tipo, valor) > 0) return;
    kv::insertarValor(conjunto, tipo, conjunto->longitud + 1, valor);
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

}  // extern "C"

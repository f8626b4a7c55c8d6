#include "kvlists.h"

#include <cstdarg>
#include <cstdio>

#include "kvnucleo.h"

namespace {

Elemento elementoVacio() {
    Elemento elemento{};
    elemento.tipo = -1;
    return elemento;
}

}  // namespace

extern "C" {

// ---- Core ------------------------------------------------------------------------------

Nodo* NodoCrear(int tipo, ...) {
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    return tomado ? kv::nodoNuevo(tipo, valor) : nullptr;
}

void listaInicializar(Lista* lista) {
    lista->cabeza = nullptr;
    lista->longitud = 0;
}

int listaInsertarIndice(Lista* lista, int tipo, int posicion, ...) {
    if (posicion < 1 || posicion > lista->longitud + 1) return 0;
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(posicion, tipo, valor, tomado);
    return tomado ? kv::insertarValor(lista, tipo, posicion, valor) : 0;
}

int listaInsertar(Lista* lista, int tipo, ...) {
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    return tomado ? kv::insertarValor(lista, tipo, lista->longitud + 1, valor) : 0;
}

Elemento listaElemento(Lista lista, int posicion) {
    Elemento elemento = elementoVacio();
    if (const Nodo* nodo = kv::nodoEn(lista, posicion)) {
        elemento.tipo = nodo->tipo;
        kv::copiarValor(nodo->tipo, nodo->valor, &elemento.valor);
    }
    return elemento;
}

int listaBuscar(Lista* lista, int tipo, ...) {
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    return tomado ? kv::buscarValor(*lista, tipo, valor) : 0;
}

int listaEliminarIndice(Lista* lista, int posicion) {
    if (posicion < 1 || posicion > lista->longitud) return 0;
    Nodo* quitado;
    if (posicion == 1) {
        quitado = lista->cabeza;
        lista->cabeza = quitado->siguiente;
    } else {
        Nodo* anterior = kv::nodoEn(*lista, posicion - 1);
        quitado = anterior->siguiente;
        anterior->siguiente = quitado->siguiente;
    }
    quitado->siguiente = nullptr;
    kv::liberarNodos(quitado);
    --lista->longitud;
    return 1;
}

void listaVaciar(Lista* lista) {
    while (lista->longitud > 0) listaEliminarIndice(lista, 1);
}

void listaImprimir(Lista lista) {
    std::putchar('[');
    int escritos = 0;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        kv::imprimirValor(nodo->tipo, nodo->valor);
        if (++escritos < lista.longitud) std::putchar(',');
    }
    std::puts("]");
}

void listaImprimirElemento(Elemento elemento) {
    if (!kv::tipoValido(elemento.tipo)) return;
    std::putchar('[');
    if (elemento.tipo == CARACTER) {
        std::putchar(elemento.valor.caracter);  // no quotes around a lone character
    } else {
        kv::imprimirValor(elemento.tipo, elemento.valor);
    }
    std::putchar(']');
}

int listaLongitud(Lista lista) { return lista.longitud; }

int listaVacia(Lista lista) { return lista.longitud <= 0 ? 1 : 0; }

int listaTipo(Lista lista) {
    if (lista.cabeza == nullptr) return -1;
    const int tipo = lista.cabeza->tipo;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        if (nodo->tipo != tipo) return -1;
    }
    return tipo;
}

int listaTipoElemento(Lista lista, int posicion) {
    const Nodo* nodo = kv::nodoEn(lista, posicion);
    return nodo != nullptr ? nodo->tipo : -1;
}

}  // extern "C"

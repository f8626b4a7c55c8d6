#include "kvnucleo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

#include "kvmemoria.h"

namespace kv {

// ---- Typed values -----------------------------------------------------------------------

bool tipoValido(int tipo) { return tipo >= ENTERO && tipo <= CADENA; }

bool copiarCadena(char* destino, const char* origen) {
    if (origen == nullptr) return false;
    const void* fin = std::memchr(origen, '\0', MAX_CADENA);
    if (fin == nullptr) return false;
    const auto longitud = static_cast<const char*>(fin) - origen;
    std::memcpy(destino, origen, static_cast<std::size_t>(longitud) + 1);
    return true;
}

bool tomarValor(int tipo, va_list* argumentos, Valor* destino) {
    switch (tipo) {
        case ENTERO:
            destino->entero = va_arg(*argumentos, int);
            return true;
        case CARACTER:
            destino->caracter = static_cast<char>(va_arg(*argumentos, int));
            return true;
        case DOBLE:
            destino->doble = va_arg(*argumentos, double);
            return true;
        case CADENA:
            return copiarCadena(destino->cadena, va_arg(*argumentos, const char*));
        default:
            return false;
    }
}

void copiarValor(int tipo, const Valor& origen, Valor* destino) {
    switch (tipo) {
        case ENTERO: destino->entero = origen.entero; break;
        case CARACTER: destino->caracter = origen.caracter; break;
        case DOBLE: destino->doble = origen.doble; break;
        case CADENA: std::strcpy(destino->cadena, origen.cadena); break;
        default: break;
    }
}

bool valoresIguales(int tipo, const Valor& a, const Valor& b) {
    switch (tipo) {
        case ENTERO: return a.entero == b.entero;
        case CARACTER: return a.caracter == b.caracter;
        case DOBLE: return a.doble == b.doble;
        case CADENA: return std::strcmp(a.cadena, b.cadena) == 0;
        default: return false;
    }
}

bool igualANada(int tipo, const Valor& valor) { return tipo == DOBLE && std::isnan(valor.doble); }

bool valorMenor(int tipo, const Valor& a, const Valor& b) {
    switch (tipo) {
        case ENTERO: return a.entero < b.entero;
        case CARACTER: return static_cast<signed char>(a.caracter) < static_cast<signed char>(b.caracter);
        case DOBLE: return a.doble < b.doble;
        case CADENA: return std::strcmp(a.cadena, b.cadena) < 0;
        default: return false;
    }
}

std::size_t hashValor(int tipo, const Valor& valor) {
    switch (tipo) {
        case ENTERO: return std::hash<int>{}(valor.entero);
        case CARACTER: return std::hash<int>{}(static_cast<unsigned char>(valor.caracter));
        case DOBLE:
            // -0.0 == 0.0 must hash alike; a NaN equals nothing, so its hash does not matter.
            return std::hash<double>{}(valor.doble == 0.0 ? 0.0 : valor.doble);
        case CADENA: return std::hash<std::string_view>{}(std::string_view(valor.cadena));
        default: return 0;
    }
}

void imprimirValor(int tipo, const Valor& valor) {
    switch (tipo) {
        case ENTERO: std::printf("%d", valor.entero); break;
        case CARACTER: std::printf("'%c'", valor.caracter); break;
        case DOBLE: std::printf("%lf", valor.doble); break;
        case CADENA: std::printf("\"%s\"", valor.cadena); break;
        default: break;
    }
}

// ---- Nodes and chains ---------------------------------------------------------------------

Nodo* nodoNuevo(int tipo, const Valor& valor) {
    auto* nodo = static_cast<Nodo*>(reservar(sizeof(Nodo)));
    if (nodo == nullptr) {
        std::puts("Error. No se pudo reservar memoria para el Nodo");
        return nullptr;
    }
    nodo->tipo = tipo;
    copiarValor(tipo, valor, &nodo->valor);
    nodo->siguiente = nullptr;
    return nodo;
}

void liberarNodos(Nodo* primero) {
    while (primero != nullptr) {
        Nodo* siguiente = primero->siguiente;
        std::free(primero);
        primero = siguiente;
    }
}

Nodo* nodoEn(const Lista& lista, int posicion) {
    if (posicion < 1 || posicion > lista.longitud) return nullptr;
    Nodo* nodo = lista.cabeza;
    for (int i = 1; i < posicion; ++i) nodo = nodo->siguiente;
    return nodo;
}

Nodo* ultimoNodo(const Lista& lista) { return nodoEn(lista, lista.longitud); }

int buscarValor(const Lista& lista, int tipo, const Valor& valor) {
    int posicion = 1;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente, ++posicion) {
        if (nodo->tipo == tipo && valoresIguales(tipo, nodo->valor, valor)) return posicion;
    }
    return 0;
}

int insertarValor(Lista* lista, int tipo, int posicion, const Valor& valor) {
    if (posicion < 1 || posicion > lista->longitud + 1 || !tipoValido(tipo)) return 0;
    Nodo* nodo = nodoNuevo(tipo, valor);
    if (nodo == nullptr) return 0;
    if (posicion == 1) {
        nodo->siguiente = lista->cabeza;
        lista->cabeza = nodo;
    } else {
        Nodo* anterior = nodoEn(*lista, posicion - 1);
        nodo->siguiente = anterior->siguiente;
        anterior->siguiente = nodo;
    }
    ++lista->longitud;
    return 1;
}

bool Tramo::agregar(int tipo, const Valor& valor) {
    Nodo* nodo = nodoNuevo(tipo, valor);
    if (nodo == nullptr) return false;
    if (ultimo_ == nullptr) {
        cabeza_ = nodo;
    } else {
        ultimo_->siguiente = nodo;
    }
    ultimo_ = nodo;
    ++longitud_;
    return true;
}

bool Tramo::anteponer(int tipo, const Valor& valor) {
    Nodo* nodo = nodoNuevo(tipo, valor);
    if (nodo == nullptr) return false;
    nodo->siguiente = cabeza_;
    cabeza_ = nodo;
    if (ultimo_ == nullptr) ultimo_ = nodo;
    ++longitud_;
    return true;
}

void Tramo::descartar() {
    liberarNodos(cabeza_);
    cabeza_ = ultimo_ = nullptr;
    longitud_ = 0;
}

void Tramo::unirAlFinal(Lista* lista) {
    if (cabeza_ == nullptr) return;
    Nodo* ultimo = ultimoNodo(*lista);
    if (ultimo == nullptr) {
        lista->cabeza = cabeza_;
    } else {
        ultimo->siguiente = cabeza_;
    }
    lista->longitud += longitud_;
    cabeza_ = ultimo_ = nullptr;
    longitud_ = 0;
}

void Tramo::reemplazar(Lista* lista) {
    liberarNodos(lista->cabeza);
    lista->cabeza = nullptr;
    lista->longitud = 0;
    unirAlFinal(lista);
}

Lista Tramo::soltar() {
    Lista lista{cabeza_, longitud_};
    cabeza_ = ultimo_ = nullptr;
    longitud_ = 0;
    return lista;
}

}  // namespace kv

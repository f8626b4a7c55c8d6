/*
 * Implements a C-callable singly linked list whose nodes each carry a type code and a value, so
 * one list may mix types. A call usually passes its guards, takes the variadic value according to
 * the type code, then hands it to a kv helper that works on the nodes. Bulk additions gather their
 * nodes in a kv::Tramo first and join them to the list in one step. The kv_ functions at the end
 * take an extra kind code and pass the value on to the plain functions. Positions count from 1,
 * and longitud has to match the number of linked nodes.
 */
#include "kvlists.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "kvmemoria.h"
#include "kvnucleo.h"
#include "kvorden.h"

namespace {

// Output callback for kv::escribirLista. The unnamed first parameter is its context pointer,
// unused because stdout needs none. The length is explicit, so texto need not be null-terminated.
void escribirEnSalida(void*, const char* texto, std::size_t largo) {
    std::fwrite(texto, 1, largo, stdout);
}

// A tipo of -1 marks "no element"; the element queries return this when nothing is found, so
// callers should test tipo before reading valor.
Elemento elementoVacio() {
    Elemento elemento{};
    elemento.tipo = -1;
    return elemento;
}

// ---- Queries -------------------------------------------------------------------------------

// The greatest (mayor) or smallest element of the type; the first of equal ones wins.
Elemento extremo(const Lista& lista, int tipo, int* posicion, bool mayor) {
    Elemento elemento = elementoVacio();
    int mejor = -1;
    // Counts every node, not just those of the wanted type, so the result is a position in the
    // whole list. With nodes int 3, string, int 7, the greatest int is reported at position 3.
    int contador = 0;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        ++contador;
        if (nodo->tipo != tipo) continue;
        // The first node of the type wins unconditionally, since elemento holds no value to
        // compare yet. After that the comparison is strict with its operands swapped for the
        // minimum, which is why a later equal value never replaces an earlier one.
        const bool gana =
            mejor == -1 || (mayor ? kv::valorMenor(tipo, elemento.valor, nodo->valor)
                                  : kv::valorMenor(tipo, nodo->valor, elemento.valor));
        if (!gana) continue;
        elemento.tipo = tipo;
        kv::copiarValor(tipo, nodo->valor, &elemento.valor);
        mejor = contador;
    }
    // Stays -1 when no node has the type. Callers that do not want the position may pass null.
    if (posicion != nullptr) *posicion = mejor;
    return elemento;
}

// ---- Insertion variants --------------------------------------------------------------------

// listaInsertarN's n values, read from argumentos as the type code says.
int insertarN(Lista* lista, int tipo, int n, va_list* argumentos) {
    if (lista == nullptr || n <= 0 || !kv::tipoValido(tipo)) return 0;
    kv::Tramo tramo;
    for (int i = 0; i < n; ++i) {
        Valor valor;
        if (!kv::tomarValor(tipo, argumentos, &valor)) continue;  // an over-long string
        if (!tramo.agregar(tipo, valor)) {
            // Running out of memory ends the reading but does not undo it: the nodes gathered so
            // far are still joined to the list and counted.
            kv::avisarSinMemoria();
            break;
        }
    }
    const int agregados = tramo.longitud();
    tramo.unirAlFinal(lista);
    return agregados;
}

}  // namespace

extern "C" {

// ---- Core ----------------------------------------------------------------------------------

Nodo* NodoCrear(int tipo, ...) {
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    if (!tomado) return nullptr;
    Nodo* nodo = kv::nodoNuevo(tipo, valor);
    if (nodo == nullptr) kv::avisarSinMemoria();
    return nodo;
}

// Sets the fields without reading them, so it suits uninitialised storage. It frees nothing: on a
// list that still has nodes they would be lost, and listaVaciar is the call for that.
void listaInicializar(Lista* lista) {
    if (lista == nullptr) return;
    lista->cabeza = nullptr;
    lista->longitud = 0;
}

int listaInsertarIndice(Lista* lista, int tipo, int posicion, ...) {
    if (lista == nullptr) return 0;
    // longitud + 1 is allowed and means append: a list of 3 accepts positions 1 to 4, and an empty
    // one only 1.
    if (posicion < 1 || posicion > lista->longitud + 1) return 0;
    Valor valor;
    bool tomado;
    // The first macro argument is the last named parameter, where the variadic arguments begin;
    // here that is posicion, not tipo as in the functions that end with tipo.
    KV_TOMAR_VALOR(posicion, tipo, valor, tomado);
    return tomado ? kv::resultadoEnC(kv::insertarValor(lista, tipo, posicion, valor)) : 0;
}

int listaInsertar(Lista* lista, int tipo, ...) {
    if (lista == nullptr) return 0;
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    return tomado ? kv::resultadoEnC(kv::insertarValor(lista, tipo, lista->longitud + 1, valor))
                  : 0;
}

// The Lista is a copy of the header only, so the nodes read are the caller's own. A position with
// no node gives the empty element with tipo -1.
Elemento listaElemento(Lista lista, int posicion) {
    Elemento elemento = elementoVacio();
    if (const Nodo* nodo = kv::nodoEn(lista, posicion)) {
        elemento.tipo = nodo->tipo;
        kv::copiarValor(nodo->tipo, nodo->valor, &elemento.valor);
    }
    return elemento;
}

int listaBuscar(Lista* lista, int tipo, ...) {
    if (lista == nullptr) return 0;
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    return tomado ? kv::buscarValor(*lista, tipo, valor) : 0;
}

int listaEliminarIndice(Lista* lista, int posicion) {
    if (lista == nullptr) return 0;
    if (posicion < 1 || posicion > lista->longitud) return 0;
    // Unlinking works from the node before the target, and null stands for "remove the head". For
    // position 3 this fetches node 2; for position 1 there is no predecessor to look up.
    Nodo* anterior = posicion == 1 ? nullptr : kv::nodoEn(*lista, posicion - 1);
    kv::liberarNodos(kv::desenlazarTras(lista, anterior));
    return 1;
}

// Removes from the head each time, so no removal has to walk the list. The loop ends because each
// removal lowers longitud, and the list can be used again afterwards.
void listaVaciar(Lista* lista) {
    if (lista == nullptr) return;
    while (lista->longitud > 0) listaEliminarIndice(lista, 1);
}

void listaImprimir(Lista lista) {
    kv::escribirLista(lista, escribirEnSalida, nullptr);
    std::putchar('\n');
}

// An element whose type is not valid prints nothing at all, not even the brackets.
void listaImprimirElemento(Elemento elemento) {
    if (!kv::tipoValido(elemento.tipo)) return;
    std::putchar('[');
    kv::imprimirValor(elemento.tipo, elemento.valor, kv::Estilo::suelto);
    std::putchar(']');
}

int listaLongitud(Lista lista) {
    return lista.longitud;
}

int listaVacia(Lista lista) {
    return lista.longitud <= 0 ? 1 : 0;
}

// Gives the common type only when all nodes share it. An empty list and a mixed one both give -1,
// so callers that must tell them apart check cabeza first, as listaOrdenar does.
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

// ---- Insertion variants --------------------------------------------------------------------

int listaInsertarInicio(Lista* lista, int tipo, ...) {
    if (lista == nullptr) return 0;
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    // Position 1 is valid for any length, including an empty list, so no range check is needed.
    return tomado ? kv::resultadoEnC(kv::insertarValor(lista, tipo, 1, valor)) : 0;
}

int listaInsertarN(Lista* lista, int tipo, int n, ...) {
    va_list argumentos;
    va_start(argumentos, n);
    const int agregados = insertarN(lista, tipo, n, &argumentos);
    va_end(argumentos);
    return agregados;
}

// Copies the values into new nodes and leaves origen as it was. If memory runs out, the nodes
// copied up to then are still appended.
void listaAgregarLista(Lista* destino, Lista origen) {
    if (destino == nullptr) return;
    // Built aside, so a list appended to itself copies only the nodes it held at the call.
    kv::Tramo tramo;
    for (const Nodo* nodo = origen.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        if (!kv::tipoValido(nodo->tipo)) continue;
        if (!tramo.agregar(nodo->tipo, nodo->valor)) {
            kv::avisarSinMemoria();
            break;
        }
    }
    tramo.unirAlFinal(destino);
}

void listaAgregarVector(Lista* lista, int tipo, int n, ...) {
    if (lista == nullptr) return;
    if (n <= 0 || !kv::tipoValido(tipo)) return;
    va_list argumentos;
    va_start(argumentos, n);
    // The only variadic argument is the array's address; n counts the array's elements, not
    // arguments.
    const void* vector = va_arg(argumentos, const void*);
    va_end(argumentos);
    if (vector == nullptr) return;
    kv::Tramo tramo;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        Valor valor;
        // A refused entry is skipped, and i still advances, so the following entries are read from
        // their own slots.
        if (!kv::tomarDelVector(vector, tipo, i, &valor)) continue;
        if (!tramo.agregar(tipo, valor)) {
            kv::avisarSinMemoria();
            break;
        }
    }
    tramo.unirAlFinal(lista);
}

// ---- Queries -------------------------------------------------------------------------------

int listaContar(Lista lista, int tipo, ...) {
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    return tomado ? kv::contarValor(lista, tipo, valor) : 0;
}

Elemento listaElementoMax(Lista lista, int tipo, int* posicion) {
    return extremo(lista, tipo, posicion, true);
}

Elemento listaElementoMin(Lista lista, int tipo, int* posicion) {
    return extremo(lista, tipo, posicion, false);
}

// ---- Update and removal --------------------------------------------------------------------

int listaActualizar(Lista lista, int posicion, int tipo, ...) {
    if (kv::nodoEn(lista, posicion) == nullptr) return 0;
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    return tomado && kv::actualizarValor(lista, posicion, tipo, valor) == kv::Estado::hecho ? 1 : 0;
}

int listaEliminarElemento(Lista* lista, int tipo, ...) {
    if (lista == nullptr) return 0;
    Valor valor;
    bool tomado;
    KV_TOMAR_VALOR(tipo, tipo, valor, tomado);
    if (!tomado) return 0;
    // Filled in by hallarConAnterior and used only after a match. It is null when the match is the
    // head, which desenlazarTras takes as "remove the first node".
    Nodo* anterior;
    if (kv::hallarConAnterior(*lista, tipo, valor, &anterior) == nullptr) return 0;
    kv::liberarNodos(kv::desenlazarTras(lista, anterior));
    return 1;
}

// Relinks the existing nodes without allocating, so node pointers stay valid and longitud is
// unchanged. For 1, 2, 3 the reversed part grows as 1, then 2 1, then 3 2 1.
void listaInvertir(Lista* lista) {
    if (lista == nullptr) return;
    Nodo* invertida = nullptr;
    Nodo* nodo = lista->cabeza;
    while (nodo != nullptr) {
        // Must be saved before the next line overwrites the link, or the rest of the list would be
        // unreachable.
        Nodo* siguiente = nodo->siguiente;
        nodo->siguiente = invertida;
        invertida = nodo;
        nodo = siguiente;
    }
    lista->cabeza = invertida;
}

// ---- Sorting -------------------------------------------------------------------------------

int listaOrdenar(Lista* lista, int direccion) {
    if (lista == nullptr) return 0;
    // An empty list counts as already sorted. It is handled here because listaTipo would return -1
    // for it, the same as for a mixed list.
    if (lista->cabeza == nullptr) return 1;
    // Only a direccion of 0 passes true to kv::ordenar; every other value passes false.
    return kv::ordenar(lista, listaTipo(*lista), direccion == 0) == kv::Estado::hecho ? 1 : 0;
}

// ---- Conversion ----------------------------------------------------------------------------

void* listaConvertirAVector(Lista lista, int tipo) {
    if (!kv::tipoValido(tipo)) {
        std::puts("Tipo no existe");
        return nullptr;
    }
    // Turns down mixed lists and also empty ones, whose type is -1, so the array below never has
    // zero elements.
    if (listaTipo(lista) != tipo) {
        std::puts("La lista no es del tipo solicitado");
        return nullptr;
    }
    // Sized from longitud but filled by following the links, so the two must agree or the writes
    // would run past the end. The caller owns the returned array.
    void* vector =
        kv::reservarArreglo(static_cast<std::size_t>(lista.longitud), kv::tamanoEnVector(tipo));
    if (vector == nullptr) return nullptr;
    std::size_t i = 0;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        kv::ponerEnVector(vector, tipo, i++, nodo->valor);
    }
    return vector;
}

Lista listaDesdeCSV(const char* texto) {
    Lista lista;
    listaInicializar(&lista);
    if (texto == nullptr) return lista;
    // Other failures are not announced; the caller gets the list as desdeCSV left it, and its
    // nodes with it.
    if (kv::desdeCSV(texto, &lista) == kv::Estado::sinMemoria) kv::avisarSinMemoria();
    return lista;
}

// ---- Checked entry points -------------------------------------------------------------------
// What the checking macros call: the value is read as the kind the compiler saw and handed to
// the plain function, or refused unread when that kind does not go with the type code. The
// header declares them beside their macros, which the library, defining the plain functions
// under the macros' names, does not see: KV_API marks them here.

KV_API Nodo* kv_NodoCrear(int tipo, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    // The cast gives the fallback result the type Nodo*, matching what the lambda returns; a bare
    // nullptr has a type of its own. The generic lambda receives the value in whatever C++ type
    // was read and passes it on as a variadic argument.
    Nodo* nodo = kv::conValorDeClase(tipo, clase, &argumentos, static_cast<Nodo*>(nullptr),
                                     [&](auto valor) { return NodoCrear(tipo, valor); });
    va_end(argumentos);
    return nodo;
}

KV_API int kv_listaInsertarIndice(Lista* lista, int tipo, int posicion, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    // The 0 is the result when the kind is refused, the same as a failed insertion. Null list and
    // position range are still checked by listaInsertarIndice, so those rules live in one place.
    const int hecho = kv::conValorDeClase(tipo, clase, &argumentos, 0, [&](auto valor) {
        return listaInsertarIndice(lista, tipo, posicion, valor);
    });
    va_end(argumentos);
    return hecho;
}

KV_API int kv_listaInsertar(Lista* lista, int tipo, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    const int hecho = kv::conValorDeClase(
        tipo, clase, &argumentos, 0, [&](auto valor) { return listaInsertar(lista, tipo, valor); });
    va_end(argumentos);
    return hecho;
}

KV_API int kv_listaBuscar(Lista* lista, int tipo, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    const int posicion = kv::conValorDeClase(
        tipo, clase, &argumentos, 0, [&](auto valor) { return listaBuscar(lista, tipo, valor); });
    va_end(argumentos);
    return posicion;
}

KV_API int kv_listaInsertarInicio(Lista* lista, int tipo, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    const int hecho = kv::conValorDeClase(tipo, clase, &argumentos, 0, [&](auto valor) {
        return listaInsertarInicio(lista, tipo, valor);
    });
    va_end(argumentos);
    return hecho;
}

// Values of a kind that goes with the code are read as listaInsertarN reads them; an n beyond
// the values given would read arguments that are not there, and values given with no kinds
// (a call by hand, as the macro gives kinds with every value) could be of any.
KV_API int kv_listaInsertarN(int clases, int cuantos, Lista* lista, int tipo, int n, ...) {
    // With 3 values given, n = 5 is refused outright, while n = 2 inserts the first two and
    // ignores the third.
    if (!kv::clasesAdmitidas(tipo, clases) || n > cuantos || (clases == 0 && cuantos > 0)) {
        return 0;
    }
    va_list argumentos;
    va_start(argumentos, n);
    // Calls the shared helper because a va_list cannot be passed on to the variadic
    // listaInsertarN. The helper also deals with a null list and an n of zero or less.
    const int agregados = insertarN(lista, tipo, n, &argumentos);
    va_end(argumentos);
    return agregados;
}

KV_API int kv_listaContar(Lista lista, int tipo, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    const int cuenta = kv::conValorDeClase(
        tipo, clase, &argumentos, 0, [&](auto valor) { return listaContar(lista, tipo, valor); });
    va_end(argumentos);
    return cuenta;
}

// Both the position and clase come before the value, and clase is the last named parameter, so
// va_start must name it.
KV_API int kv_listaActualizar(Lista lista, int posicion, int tipo, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    const int hecho = kv::conValorDeClase(tipo, clase, &argumentos, 0, [&](auto valor) {
        return listaActualizar(lista, posicion, tipo, valor);
    });
    va_end(argumentos);
    return hecho;
}

KV_API int kv_listaEliminarElemento(Lista* lista, int tipo, int clase, ...) {
    va_list argumentos;
    va_start(argumentos, clase);
    // A result of 0 covers a refused kind, a null list and a value that was not found; the caller
    // cannot tell them apart.
    const int hecho = kv::conValorDeClase(tipo, clase, &argumentos, 0, [&](auto valor) {
        return listaEliminarElemento(lista, tipo, valor);
    });
    va_end(argumentos);
    return hecho;
}

}  // extern "C"

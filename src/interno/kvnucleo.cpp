/*
 * Copies, compares, hashes and renders values whose type code travels beside them, and keeps the
 * singly linked chains of nodes that hold them. The code selects which member of a Valor is read
 * or written, so the two must agree at every call. enlazarTras and desenlazarTras move links and
 * longitud together, because nodoEn and insertarValor trust that count for their bounds. Tramo
 * builds a chain apart from any list, so running out of memory partway leaves the target list as
 * it was until unirAlFinal or reemplazar hands the nodes over.
 */
#include "kvnucleo.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

#include "kvmemoria.h"

namespace kv {

// ---- Typed values -----------------------------------------------------------------------

bool tipoValido(int tipo) {
    return tipo >= ENTERO && tipo <= CADENA;
}

// clases is a set of bits that passes when none lies outside the type's own mask. An empty set
// therefore passes for a type that has a mask, while a type whose mask is 0 rejects every set.
bool clasesAdmitidas(int tipo, int clases) {
    const int admitida = KV_CLASE_DEL_TIPO_(tipo);
    return admitida != 0 && (clases & ~admitida) == 0;
}

// The terminator must lie within the first MAX_CADENA bytes, so the longest text accepted has
// MAX_CADENA - 1 characters. A null or longer origen fails before destino is touched; nothing is
// ever truncated.
bool copiarCadena(char* destino, const char* origen) {
    if (origen == nullptr) return false;
    const void* fin = std::memchr(origen, '\0', MAX_CADENA);
    if (fin == nullptr) return false;
    const auto longitud = static_cast<const char*>(fin) - origen;
    std::memcpy(destino, origen, static_cast<std::size_t>(longitud) + 1);
    return true;
}

// The va_list comes by pointer so that the caller's own list advances past the argument taken. An
// unknown type takes no argument.
bool tomarValor(int tipo, va_list* argumentos, Valor* destino) {
    switch (tipo) {
        case ENTERO:
            destino->entero = va_arg(*argumentos, int);
            return true;
        case CARACTER:
            // A char passed through "..." arrives promoted to int, and va_arg must name the
            // promoted type.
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
        case ENTERO:
            destino->entero = origen.entero;
            break;
        case CARACTER:
            destino->caracter = origen.caracter;
            break;
        case DOBLE:
            destino->doble = origen.doble;
            break;
        case CADENA:
            // Stops at the terminator: the bytes of destino beyond it keep whatever they held, so
            // values must not be compared as raw memory.
            std::strcpy(destino->cadena, origen.cadena);
            break;
        default:
            break;
    }
}

bool valoresIguales(int tipo, const Valor& a, const Valor& b) {
    switch (tipo) {
        case ENTERO:
            return a.entero == b.entero;
        case CARACTER:
            return a.caracter == b.caracter;
        case DOBLE:
            return a.doble == b.doble;
        case CADENA:
            return std::strcmp(a.cadena, b.cadena) == 0;
        default:
            return false;
    }
}

bool contieneValor(const Nodo& nodo, int tipo, const Valor& valor) {
    return nodo.tipo == tipo && valoresIguales(tipo, nodo.valor, valor);
}

bool igualANada(int tipo, const Valor& valor) {
    return tipo == DOBLE && std::isnan(valor.doble);
}

bool valorMenor(int tipo, const Valor& a, const Valor& b) {
    switch (tipo) {
        case ENTERO:
            return a.entero < b.entero;
        case CARACTER:
            // The cast fixes one order whether plain char is signed or not: byte 0xE1 counts as
            // -31 and sorts before 'a' (97).
            return static_cast<signed char>(a.caracter) < static_cast<signed char>(b.caracter);
        case DOBLE:
            return a.doble < b.doble;
        case CADENA:
            // strcmp compares bytes as unsigned, so inside a string 0xE1 (225) sorts after 'a',
            // unlike the same byte as a CARACTER.
            return std::strcmp(a.cadena, b.cadena) < 0;
        default:
            return false;
    }
}

std::size_t hashValor(int tipo, const Valor& valor) {
    switch (tipo) {
        case ENTERO:
            return std::hash<int>{}(valor.entero);
        case CARACTER:
            return std::hash<int>{}(static_cast<unsigned char>(valor.caracter));
        case DOBLE:
            // -0.0 == 0.0 must hash alike; a NaN equals nothing, so its hash does not matter.
            return std::hash<double>{}(valor.doble == 0.0 ? 0.0 : valor.doble);
        case CADENA:
            return hashTexto(valor.cadena);
        default:
            return 0;
    }
}

// hashValor comes through here for a CADENA, so a text held only as a view hashes the same as its
// stored copy.
std::size_t hashTexto(std::string_view texto) {
    return std::hash<std::string_view>{}(texto);
}

// ---- Rendering --------------------------------------------------------------------------

namespace {

// Writes the bytes of texto at *fin and moves *fin past them.
void poner(char** fin, std::string_view texto) {
    std::memcpy(*fin, texto.data(), texto.size());
    *fin += texto.size();
}

}  // namespace

std::string_view comillas(int tipo, Estilo estilo) {
    if (tipo == CARACTER && estilo == Estilo::enLista) return "'";
    if (tipo == CADENA && estilo != Estilo::enPar) return "\"";
    return "";
}

// texto must have room for kLargoRepresentacion bytes. The length returned leaves out the
// terminator.
std::size_t representar(int tipo, const Valor& valor, Estilo estilo, char* texto) {
    char* fin = texto;
    const std::string_view comilla = comillas(tipo, estilo);
    poner(&fin, comilla);
    switch (tipo) {
        case ENTERO:
            fin = std::to_chars(fin, texto + kLargoRepresentacion, valor.entero).ptr;
            break;
        case CARACTER:
            *fin++ = valor.caracter;
            break;
        case DOBLE: {
            // A double's "%lf" has at most 317 characters; it always fits.
            const int escritos =
                std::snprintf(fin, static_cast<std::size_t>(texto + kLargoRepresentacion - fin),
                              "%lf", valor.doble);
            // snprintf gives a negative count on an error; fin then stays put and the text comes
            // out empty instead of moving backwards.
            fin += escritos > 0 ? escritos : 0;
            break;
        }
        case CADENA:
            poner(&fin, valor.cadena);
            break;
        default:
            break;
    }
    poner(&fin, comilla);
    *fin = '\0';
    return static_cast<std::size_t>(fin - texto);
}

void imprimirValor(int tipo, const Valor& valor, Estilo estilo) {
    char texto[kLargoRepresentacion];
    const std::size_t largo = representar(tipo, valor, estilo, texto);
    // Written by length and not as a C string, so a CARACTER holding '\0' still reaches the output
    // between its quotes.
    std::fwrite(texto, 1, largo, stdout);
}

void escribirLista(const Lista& lista, Escritor escribir, void* destino) {
    escribir(destino, "[", 1);
    int escritos = 0;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        char texto[kLargoRepresentacion];
        escribir(destino, texto, representar(nodo->tipo, nodo->valor, Estilo::enLista, texto));
        // The comma depends on longitud matching the chain: with 3 nodes it follows the first and
        // the second only. An empty list gives "[]".
        if (++escritos < lista.longitud) escribir(destino, ",", 1);
    }
    escribir(destino, "]", 1);
}

// ---- Vectors ------------------------------------------------------------------------------

std::size_t tamanoEnVector(int tipo) {
    switch (tipo) {
        case ENTERO:
            return sizeof(int);
        case CARACTER:
            return sizeof(char);
        case DOBLE:
            return sizeof(double);
        default:
            // Strings lie in a vector as fixed cells of MAX_CADENA bytes, not as pointers; string
            // i starts at byte MAX_CADENA * i. Any other code also lands here, so the type must be
            // checked beforehand.
            return MAX_CADENA;
    }
}

bool tomarDelVector(const void* vector, int tipo, std::size_t i, Valor* valor) {
    switch (tipo) {
        case ENTERO:
            valor->entero = static_cast<const int*>(vector)[i];
            return true;
        case CARACTER:
            valor->caracter = static_cast<const char*>(vector)[i];
            return true;
        case DOBLE:
            valor->doble = static_cast<const double*>(vector)[i];
            return true;
        default:
            // False when the cell has no terminator within its MAX_CADENA bytes; the numeric and
            // character cases cannot fail.
            return copiarCadena(valor->cadena, static_cast<const char*>(vector) + MAX_CADENA * i);
    }
}

void ponerEnVector(void* vector, int tipo, std::size_t i, const Valor& valor) {
    switch (tipo) {
        case ENTERO:
            static_cast<int*>(vector)[i] = valor.entero;
            break;
        case CARACTER:
            static_cast<char*>(vector)[i] = valor.caracter;
            break;
        case DOBLE:
            static_cast<double*>(vector)[i] = valor.doble;
            break;
        default:
            std::strcpy(static_cast<char*>(vector) + MAX_CADENA * i, valor.cadena);
            break;
    }
}

// ---- Nodes and chains ---------------------------------------------------------------------

Nodo* nodoNuevo(int tipo, const Valor& valor) {
    // The block comes from reservar, without a constructor, so the fields are set by hand here and
    // liberarNodos gives it back with free.
    auto* nodo = static_cast<Nodo*>(reservar(sizeof(Nodo)));
    if (nodo == nullptr) return nullptr;
    nodo->tipo = tipo;
    copiarValor(tipo, valor, &nodo->valor);
    nodo->siguiente = nullptr;
    return nodo;
}

void avisarSinMemoria() {
    std::puts("Error. No se pudo reservar memoria para el Nodo");
}

// Both failures become 0, but only running out of memory prints a message; a rejected call stays
// silent.
int resultadoEnC(Estado estado) {
    if (estado == Estado::sinMemoria) avisarSinMemoria();
    return estado == Estado::hecho ? 1 : 0;
}

void liberarNodos(Nodo* primero) {
    while (primero != nullptr) {
        // The link has to be read before the node that holds it is freed.
        Nodo* siguiente = primero->siguiente;
        std::free(primero);
        primero = siguiente;
    }
}

// Positions count from 1, and anything outside 1..longitud gives null. The walk does not test for
// the end of the chain, so longitud must never exceed the real number of nodes.
Nodo* nodoEn(const Lista& lista, int posicion) {
    if (posicion < 1 || posicion > lista.longitud) return nullptr;
    Nodo* nodo = lista.cabeza;
    for (int i = 1; i < posicion; ++i) nodo = nodo->siguiente;
    return nodo;
}

Nodo* ultimoNodo(const Lista& lista) {
    // An empty list asks for position 0 and gets null, which enlazarTras takes to mean the head.
    return nodoEn(lista, lista.longitud);
}

void enlazarTras(Lista* lista, Nodo* anterior, Nodo* primero, Nodo* ultimo, int cuantos) {
    // A reference to the link itself, so the head and a middle node need no separate code.
    Nodo*& enlace = anterior == nullptr ? lista->cabeza : anterior->siguiente;
    // The old link is saved in the tail before it is overwritten. Putting X..Y after A in A, B
    // sets Y to B first and then A to X; in the other order B would be lost.
    ultimo->siguiente = enlace;
    enlace = primero;
    lista->longitud += cuantos;
}

// A node must exist after anterior, or at the head when anterior is null: it is followed without a
// check. The node now belongs to the caller.
Nodo* desenlazarTras(Lista* lista, Nodo* anterior) {
    Nodo*& enlace = anterior == nullptr ? lista->cabeza : anterior->siguiente;
    Nodo* quitado = enlace;
    enlace = quitado->siguiente;
    // Cut from the chain, so that passing it to liberarNodos frees this node alone and not the
    // rest of the list.
    quitado->siguiente = nullptr;
    --lista->longitud;
    return quitado;
}

// A match in the first node leaves *anterior null, just what desenlazarTras expects for the head.
// Without a match it ends as the last node, or null in an empty list.
Nodo* hallarConAnterior(const Lista& lista, int tipo, const Valor& valor, Nodo** anterior) {
    *anterior = nullptr;
    for (Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        if (contieneValor(*nodo, tipo, valor)) return nodo;
        *anterior = nodo;
    }
    return nullptr;
}

int buscarValor(const Lista& lista, int tipo, const Valor& valor) {
    int posicion = 1;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente, ++posicion) {
        if (contieneValor(*nodo, tipo, valor)) return posicion;
    }
    // Positions start at 1, which leaves 0 free to mean not found; a NaN gives 0 even when the
    // list holds one.
    return 0;
}

int contarValor(const Lista& lista, int tipo, const Valor& valor) {
    int cuenta = 0;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        if (contieneValor(*nodo, tipo, valor)) ++cuenta;
    }
    return cuenta;
}

Estado insertarValor(Lista* lista, int tipo, int posicion, const Valor& valor) {
    // One past the end is allowed, to append: a list of 3 takes positions 1 to 4, an empty one
    // only 1. This also ensures that nodoEn finds the preceding node below.
    if (posicion < 1 || posicion > lista->longitud + 1 || !tipoValido(tipo))
        return Estado::rechazado;
    Nodo* nodo = nodoNuevo(tipo, valor);
    if (nodo == nullptr) return Estado::sinMemoria;
    enlazarTras(lista, posicion == 1 ? nullptr : nodoEn(*lista, posicion - 1), nodo, nodo, 1);
    return Estado::hecho;
}

// The list itself is const because neither its head nor its count changes; the node may change
// type as well as value.
Estado actualizarValor(const Lista& lista, int posicion, int tipo, const Valor& valor) {
    Nodo* nodo = nodoEn(lista, posicion);
    if (nodo == nullptr || !tipoValido(tipo)) return Estado::rechazado;
    nodo->tipo = tipo;
    copiarValor(tipo, valor, &nodo->valor);
    return Estado::hecho;
}

Estado desdeCSV(std::string_view texto, Lista* hecha) {
    // Emptied first, so every failing return leaves the result an empty list.
    hecha->cabeza = nullptr;
    hecha->longitud = 0;
    Tramo tramo;
    Valor campo;
    // Each comma separates, with no treatment of quotes. "a,,b" gives "a", "" and "b"; an empty
    // text gives no fields at all.
    for (std::size_t inicio = 0; !texto.empty();) {
        const std::size_t coma = texto.find(',', inicio);
        const std::size_t fin = coma == std::string_view::npos ? texto.size() : coma;
        const std::size_t largo = fin - inicio;
        if (largo >= MAX_CADENA) return Estado::rechazado;
        std::memcpy(campo.cadena, texto.data() + inicio, largo);
        campo.cadena[largo] = '\0';
        if (!tramo.agregar(CADENA, campo)) return Estado::sinMemoria;
        // Ending on fin rather than on inicio keeps the field after a final comma: "a," goes round
        // once more with largo 0 and yields "a" and "".
        if (fin == texto.size()) break;
        inicio = fin + 1;
    }
    *hecha = tramo.soltar();
    return Estado::hecho;
}

bool Tramo::agregar(int tipo, const Valor& valor) {
    Nodo* nodo = nodoNuevo(tipo, valor);
    if (nodo == nullptr) return false;
    // cabeza_ and ultimo_ are null together or set together; keeping the tail makes each append
    // constant time.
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
    // The first node put in front is also the last, and later appends hang from it.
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
    // enlazarTras writes through the tail, so an empty run must not reach it.
    if (cabeza_ == nullptr) return;
    enlazarTras(lista, ultimoNodo(*lista), cabeza_, ultimo_, longitud_);
    // The nodes now belong to the list; forgetting them keeps descartar from freeing them a second
    // time.
    cabeza_ = ultimo_ = nullptr;
    longitud_ = 0;
}

void Tramo::reemplazar(Lista* lista) {
    liberarNodos(lista->cabeza);
    // The list must be empty before joining, or ultimoNodo would walk the nodes just freed. An
    // empty run leaves the list empty.
    lista->cabeza = nullptr;
    lista->longitud = 0;
    unirAlFinal(lista);
}

// The caller becomes the owner of the nodes, and the run is ready to be filled again.
Lista Tramo::soltar() {
    Lista lista{cabeza_, longitud_};
    cabeza_ = ultimo_ = nullptr;
    longitud_ = 0;
    return lista;
}

}  // namespace kv

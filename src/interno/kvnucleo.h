// Private to the library: the rules of typed values and the node chains that lists and sets
// share. The public list and set operations are thin layers over these.
#ifndef KV_NUCLEO_H
#define KV_NUCLEO_H

#include <cstdarg>
#include <cstddef>
#include <string_view>

#include "kvestado.h"
#include "kvtipos.h"
#include "kvvalor.h"

namespace kv {

// ---- Typed values -----------------------------------------------------------------------

bool tipoValido(int tipo);

// Copies origen into a MAX_CADENA buffer. Refuses (false, destino untouched) a null pointer
// or a string of more than MAX_CADENA - 1 characters; never reads past MAX_CADENA bytes.
bool copiarCadena(char* destino, const char* origen);

// Takes the one variadic value that the type code selects into *destino: the int, the low 8
// bits of the promoted char, the double, or a copy of the string. false for a bad code (the
// argument is not read) or a string copiarCadena refuses.
bool tomarValor(int tipo, va_list* argumentos, Valor* destino);

// Takes the variadic value of the calling function, whose last fixed argument is ultimoFijo,
// into valor; tomado tells whether tomarValor accepted it.
#define KV_TOMAR_VALOR(ultimoFijo, tipo, valor, tomado)            \
    do {                                                           \
        va_list argumentos_;                                       \
        va_start(argumentos_, ultimoFijo);                         \
        (tomado) = kv::tomarValor((tipo), &argumentos_, &(valor)); \
        va_end(argumentos_);                                       \
    } while (0)

// Whether values of the kinds in clases (KV_CLASE_ bits, as the checked macros of kvtipos.h
// pass them) go with the type code: an int for ENTERO and CARACTER, a double for DOBLE, a
// string pointer for CADENA. No values at all (clases 0) go with any of the four codes.
bool clasesAdmitidas(int tipo, int clases);

// The value of a checked call, read as the kind the compiler saw (an int, a double or a string
// pointer) and handed to llamar, which calls the plain function with it; rechazo, the value
// not read, when that kind does not go with the type code.
template <class R, class F>
R conValorDeClase(int tipo, int clase, va_list* argumentos, R rechazo, F llamar) {
    if (!clasesAdmitidas(tipo, clase) || clase == 0) return rechazo;
    if (clase == KV_CLASE_ENTERO) return llamar(va_arg(*argumentos, int));
    if (clase == KV_CLASE_DOBLE) return llamar(va_arg(*argumentos, double));
    return llamar(va_arg(*argumentos, const char*));
}

// Copies the member the type selects (a string up to its NUL).
void copiarValor(int tipo, const Valor& origen, Valor* destino);

// Equality of typed values of one type: ints and chars by value, doubles by floating-point
// equality (NaN equals nothing, 0.0 equals -0.0), strings by strcmp.
bool valoresIguales(int tipo, const Valor& a, const Valor& b);

// Whether the node holds the typed value: the same type code and, by valoresIguales, an
// equal value (values of different types never match).
bool contieneValor(const Nodo& nodo, int tipo, const Valor& valor);

// Whether a value equals nothing, not even itself: a NaN double.
bool igualANada(int tipo, const Valor& valor);

// Order of typed values of one type: ints and chars as signed numbers, doubles by <,
// strings by strcmp.
bool valorMenor(int tipo, const Valor& a, const Valor& b);

// A hash agreeing with valoresIguales: 0.0 and -0.0 hash alike.
std::size_t hashValor(int tipo, const Valor& valor);
// The hash hashValor gives a string of these characters (of any length and content).
std::size_t hashTexto(std::string_view texto);

// ---- Rendering --------------------------------------------------------------------------

// How a value is written. Ints are in decimal and doubles as "%lf" writes them in every
// style; they differ in what surrounds characters and strings:
//   enLista  as listaImprimir lists it: 7, 'a', 2.500000, "texto"
//   suelto   as listaImprimirElemento shows one: the character alone, the string in quotes
//   enPar    as a member of the product's pairs: the character alone, the string as it is
enum class Estilo { enLista, suelto, enPar };

// Room for the longest rendering and its NUL: a string of MAX_CADENA - 1 characters in quotes.
constexpr std::size_t kLargoRepresentacion = MAX_CADENA + 2;

// Writes the value in that style into texto (kLargoRepresentacion bytes) with a NUL after it,
// and returns the bytes written before that NUL (a NUL character is one of them). A bad type
// code writes nothing. Cannot fail.
std::size_t representar(int tipo, const Valor& valor, Estilo estilo, char* texto);

// The quotes written around a value of the type in that style (empty for ints and doubles).
std::string_view comillas(int tipo, Estilo estilo);

// Writes the value to standard output in that style.
void imprimirValor(int tipo, const Valor& valor, Estilo estilo);

// Where a rendering goes, piece by piece.
using Escritor = void (*)(void* destino, const char* texto, std::size_t largo);

// Writes the list as listaImprimir does, without its newline: "[", the elements in the list
// style separated by commas, "]".
void escribirLista(const Lista& lista, Escritor escribir, void* destino);

// ---- Vectors ------------------------------------------------------------------------------

// The plain arrays of listaConvertirAVector and listaAgregarVector: int[n], char[n],
// double[n], or char[n][MAX_CADENA] with one NUL-terminated string per row.

// The size of one element of the type's array.
std::size_t tamanoEnVector(int tipo);

// Element i of the type's array into *valor; false for a string row with no NUL in it.
bool tomarDelVector(const void* vector, int tipo, std::size_t i, Valor* valor);

// Writes the value as element i of the type's array.
void ponerEnVector(void* vector, int tipo, std::size_t i, const Valor& valor);

// ---- Nodes and chains ---------------------------------------------------------------------

// A new node holding a copy of the value, or null when memory runs out. Writes nothing: the C
// entry points write the message of avisarSinMemoria for each node they could not make.
Nodo* nodoNuevo(int tipo, const Valor& valor);

// Writes the C library's out-of-memory message for a node: "Error. No se pudo reservar memoria
// para el Nodo" and a newline.
void avisarSinMemoria();

// The public result of a C call that inserts one node: 1 when done, 0 otherwise, after the
// out-of-memory message when memory ran out.
int resultadoEnC(Estado estado);

// Frees a chain of nodes from its first one.
void liberarNodos(Nodo* primero);

// The node at a position counted from 1, or null outside 1 .. longitud.
Nodo* nodoEn(const Lista& lista, int posicion);

// The last node, or null for an empty list.
Nodo* ultimoNodo(const Lista& lista);

// The three link operations every change of a chain goes through.

// Links the chain primero .. ultimo of cuantos free-standing nodes after anterior (at the head
// for null) and adds cuantos to longitud. Cannot fail.
void enlazarTras(Lista* lista, Nodo* anterior, Nodo* primero, Nodo* ultimo, int cuantos);

// Unlinks the node after anterior (the head for null), which must exist, and returns it
// free-standing (its siguiente null); longitud is one less. Cannot fail.
Nodo* desenlazarTras(Lista* lista, Nodo* anterior);

// The first node of that type and an equal value, null when none. *anterior receives the node
// before it (null for the head); when there is none, the last node (null for an empty list),
// so that an append needs no second walk.
Nodo* hallarConAnterior(const Lista& lista, int tipo, const Valor& valor, Nodo** anterior);

// Position of the first node of that type and an equal value, 0 when none.
int buscarValor(const Lista& lista, int tipo, const Valor& valor);

// How many nodes are of that type and hold an equal value.
int contarValor(const Lista& lista, int tipo, const Valor& valor);

// Inserts a copy of the value at posicion (1 .. longitud + 1); the list is unchanged when it
// is refused (a bad position or type) or memory runs out.
Estado insertarValor(Lista* lista, int tipo, int posicion, const Valor& valor);

// The element at posicion takes the typed value; refused (nothing changed) outside the list or
// for a bad type code.
Estado actualizarValor(const Lista& lista, int posicion, int tipo, const Valor& valor);

// One string per comma-separated field of texto into *hecha (an empty text gives an empty
// list). Refused when a field has more than MAX_CADENA - 1 characters; *hecha is then empty,
// as it is when memory runs out.
Estado desdeCSV(std::string_view texto, Lista* hecha);

// A chain built aside and kept with its tail, so that a run of appends is linear and a
// failure can drop the whole run without touching the list it was meant for.
class Tramo {
   public:
    Tramo() = default;
    ~Tramo() { descartar(); }
    Tramo(const Tramo&) = delete;
    Tramo& operator=(const Tramo&) = delete;

    // Appends a copy of the value: false, the tramo unchanged, when no node can be made.
    bool agregar(int tipo, const Valor& valor);
    // Puts a copy of the value in front: false, the tramo unchanged, when no node can be made.
    bool anteponer(int tipo, const Valor& valor);
    int longitud() const { return longitud_; }
    Nodo* cabeza() const { return cabeza_; }
    Nodo* ultimo() const { return ultimo_; }
    // Frees the chain.
    void descartar();
    // Links the chain behind the last node of *lista (one walk) and empties the tramo.
    void unirAlFinal(Lista* lista);
    // Frees the chain of *lista and puts this chain in its place; empties the tramo.
    void reemplazar(Lista* lista);
    // Hands the chain over as a new header; empties the tramo.
    Lista soltar();

   private:
    Nodo* cabeza_ = nullptr;
    Nodo* ultimo_ = nullptr;
    int longitud_ = 0;
};

}  // namespace kv

#endif  // KV_NUCLEO_H

// Plain references: the list, set and string algorithms done step by step the slow way, with
// none of the library's shortcuts (no index, no tail pointer, no single pass). The
// differential tests and the fuzz targets compare the library with them, and the benchmarks
// time them as the baselines.
#ifndef KV_PRUEBA_REFERENCIAS_H
#define KV_PRUEBA_REFERENCIAS_H

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kvlists.h"
#include "kvsets.h"

namespace referencia {

// ---- Typed values -------------------------------------------------------------------------

// listaBuscar with the element's type code and value.
int buscar(Lista* lista, const Elemento& e);

// The element appended at longitud + 1 with listaInsertarIndice; its result.
int anexar(Lista* lista, const Elemento& e);

// conjuntoInsertar with the element's type code and value.
void insertarEnConjunto(Conjunto* conjunto, const Elemento& e);

// The same type and the same bits of the value (so -0.0 is not 0.0, and a NaN is compared as
// the bits it was stored with); strings up to their NUL.
bool identicos(const Nodo& x, const Nodo& y);

// Whether the two chains hold identical nodes in the same order, and the headers' longitud
// agree with them.
bool listasIdenticas(const Lista& x, const Lista& y);

// ---- Sorting ------------------------------------------------------------------------------

// The exchange sort into descending order: for each i, for each j after it, element i and
// element j are swapped when i is the smaller (menor(v[i], v[j])).
template <typename T, typename Menor>
void intercambiarDescendente(std::vector<T>& valores, Menor menorQue) {
    for (std::size_t i = 0; i + 1 < valores.size(); ++i) {
        for (std::size_t j = i + 1; j < valores.size(); ++j) {
            if (menorQue(valores[i], valores[j])) std::swap(valores[i], valores[j]);
        }
    }
}

// The order of the sort, restated from its rule rather than from the library's comparison:
// each value becomes a key, and keys compare with <. An int is its own number; a char the
// signed number of its byte (codes 128 to 255 stand for -128 to -1, below 0 to 127); a double
// itself (so 0.0 and -0.0 are one key, and no key is below a NaN nor a NaN below any); a string
// its bytes as numbers from 0 to 255, first difference deciding and a prefix first, which is
// the order strcmp gives. Values of different types have no order.
bool menor(const Elemento& a, const Elemento& b);

// listaOrdenar's sequence for the values in list order: nothing when they mix types (the sort
// refuses such a list, which keeps its order); otherwise the exchange sort into descending
// order, reversed when direccion is 0.
std::optional<std::vector<Elemento>> ordenar(std::vector<Elemento> valores, int direccion);

// ---- Comma-separated text -----------------------------------------------------------------

// The fields of listaDesdeCSV, character by character, a comma ending each field: none for
// the empty text, k + 1 for k commas; nothing (a refused text) when a field has more than 511
// characters.
std::optional<std::vector<std::string>> camposCSV(const std::string& texto);

// ---- Set algebra and product --------------------------------------------------------------

// Each fetches by position with conjuntoElemento, looks the element up in the other operand
// with listaBuscar and appends at longitud + 1. The caller empties the result.
Conjunto unionPlana(Conjunto a, Conjunto b);
Conjunto interseccionPlana(Conjunto a, Conjunto b);
Conjunto diferenciaPlana(Conjunto a, Conjunto b);
Conjunto diferenciaSimetricaPlana(Conjunto a, Conjunto b);

// 1 when the plain intersection is empty, else 0; the intersection is freed.
int disjuntoPlano(Conjunto a, Conjunto b);

// Every pair "(x,y)" in the order of A then B, B's element rendered again for each element of
// A, the pair text cut to its first 511 characters.
Conjunto productoPlano(Conjunto a, Conjunto b);

// ---- Replacement --------------------------------------------------------------------------

// A run's result: the text and the number of steps.
using Corrida = std::pair<std::string, int>;

// The steps until no occurrence is left: each replaces the left-most occurrence into a new
// block, "%s%s" writing the replacement and the rest, and searches again from the start.
// Returns texto itself when there is none, else the last block (released with free). Never
// ends when every step makes a new occurrence: for runs known to end.
char* reemplazarSencillo(const char* texto, const char* a, const char* b);

// The same steps; nothing when the run has not ended after maxPasos steps.
std::optional<Corrida> pasosSencillos(const std::string& texto, const std::string& a,
                                      const std::string& b, int maxPasos);

// The steps of cadenaReemplazarN: stop after n steps, and make at least one.
Corrida pasosHastaN(const std::string& texto, const std::string& a, const std::string& b, int n);

// One left-to-right pass, each non-overlapping occurrence of a (not empty) replaced once.
Corrida pasadaUnica(const std::string& texto, const std::string& a, const std::string& b);

// cadenaReemplazarCaracter step by step: for each position i below the length, measured again
// before each one, the byte (as a signed char) equal to c, or any byte when c is -1, becomes
// nuevo. Returns the number replaced.
int reemplazarCaracter(char* texto, int c, char nuevo);

}  // namespace referencia

#endif  // KV_PRUEBA_REFERENCIAS_H

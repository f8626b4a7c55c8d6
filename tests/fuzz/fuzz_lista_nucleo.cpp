// Drives a list and a set through a byte-chosen series of insertions, removals, searches and
// reversals, checking each step against a plain model.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvlists.h"
#include "kvsets.h"

namespace {

// One expected element: tipo decides which field counts. For a CADENA entry entero still holds the
// 6 or 7 that selected a string, and iguales ignores it.
struct Modelo {
    int tipo;
    int entero;
    std::string cadena;
};

class Lector {
   public:
    Lector(const std::uint8_t* datos, std::size_t n) : datos_(datos), n_(n) {}
    bool quedan() const { return i_ < n_; }
    // Gives 0 once the input is spent, so a step begun on the last bytes still completes. With 5
    // bytes, the second step has its orden and then zeros: posicion -1, valor 0, an empty texto.
    int byte() { return i_ < n_ ? datos_[i_++] : 0; }

   private:
    const std::uint8_t* datos_;
    std::size_t n_;
    std::size_t i_ = 0;
};

// The types must agree first, since tipo tells which member of valor may be read.
bool iguales(const Modelo& m, const Elemento& e) {
    if (m.tipo != e.tipo) return false;
    if (m.tipo == ENTERO) return m.entero == e.valor.entero;
    return m.cadena == e.valor.cadena;
}

void comprobar(bool condicion) {
    if (!condicion) std::abort();
}

// Collects addresses rather than contents, so the reversal check can tell relinked nodes from
// copied or rewritten ones.
std::vector<const Nodo*> nodos(const Lista& lista) {
    std::vector<const Nodo*> direcciones;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente)
        direcciones.push_back(nodo);
    return direcciones;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    Lector lector(datos, n);
    Lista lista;
    Conjunto conjunto;
    listaInicializar(&lista);
    conjuntoInicializar(&conjunto);
    std::vector<Modelo> modelo;
    std::vector<int> modeloDelConjunto;

    while (lector.quedan()) {
        const int orden = lector.byte() % 5;
        // Runs from -1 to size + 1, so refused positions come up as well. With 2 elements: -1 and
        // 0 are out of range, 1 and 2 exist, and 3 is valid only for insertion.
        const int posicion = lector.byte() % (static_cast<int>(modelo.size()) + 3) - 1;
        const int valor = lector.byte() % 8;
        const bool esCadena = valor >= 6;
        // Lengths go from 0 to 765 in steps of 3. The byte is consumed even when valor selects an
        // integer, so every step uses four bytes.
        const std::string texto(static_cast<std::size_t>(lector.byte()) * 3, 'k');
        switch (orden) {
            case 0: {  // insert at a position, in range or not
                const int hecho = esCadena
                                      ? listaInsertarIndice(&lista, CADENA, posicion, texto.c_str())
                                      : listaInsertarIndice(&lista, ENTERO, posicion, valor);
                // The comparison is strict: a text of exactly MAX_CADENA characters is refused
                // too.
                const bool cabe =
                    !esCadena || texto.size() < MAX_CADENA;  // longer ones are refused
                const bool valida =
                    cabe && posicion >= 1 && posicion <= static_cast<int>(modelo.size()) + 1;
                comprobar(hecho == (valida ? 1 : 0));
                if (valida) {
                    // Positions count from 1 and the vector from 0; position size + 1 becomes
                    // end(), an append.
                    modelo.insert(modelo.begin() + (posicion - 1),
                                  Modelo{esCadena ? CADENA : ENTERO, valor, esCadena ? texto : ""});
                }
                break;
            }
            case 1: {  // remove at a position
                const bool valida = posicion >= 1 && posicion <= static_cast<int>(modelo.size());
                comprobar(listaEliminarIndice(&lista, posicion) == (valida ? 1 : 0));
                if (valida) modelo.erase(modelo.begin() + (posicion - 1));
                break;
            }
            case 2: {  // search
                // Stays 0 when nothing matches, and the loop stops at the first match: searching 3
                // in 3, 5, 3 expects 1.
                int esperado = 0;
                for (std::size_t i = 0; i < modelo.size() && esperado == 0; ++i) {
                    if (!esCadena && modelo[i].tipo == ENTERO && modelo[i].entero == valor)
                        esperado = static_cast<int>(i) + 1;
                    if (esCadena && modelo[i].tipo == CADENA && modelo[i].cadena == texto)
                        esperado = static_cast<int>(i) + 1;
                }
                const int hallado = esCadena ? listaBuscar(&lista, CADENA, texto.c_str())
                                             : listaBuscar(&lista, ENTERO, valor);
                comprobar(hallado == esperado);
                break;
            }
            case 3: {  // set insertion: never a duplicate, a new value at the end
                // Length and presence are taken before the insertion, which may change both. Here
                // 6 and 7 go in as integers, as esCadena is not consulted.
                const int antes = conjuntoLongitud(conjunto);
                const int presente = listaBuscar(&conjunto, ENTERO, valor);
                conjuntoInsertar(&conjunto, ENTERO, valor);
                comprobar(conjuntoLongitud(conjunto) == antes + (presente > 0 ? 0 : 1));
                if (presente == 0) modeloDelConjunto.push_back(valor);
                break;
            }
            default: {  // reversal: the same nodes, relinked in the opposite order
                std::vector<const Nodo*> antes = nodos(lista);
                listaInvertir(&lista);
                std::reverse(antes.begin(), antes.end());
                comprobar(nodos(lista) == antes);
                // The model must turn as well, or later positions would refer to different
                // elements.
                std::reverse(modelo.begin(), modelo.end());
                break;
            }
        }
        // Holds after refused operations too, which must leave the length alone.
        comprobar(listaLongitud(lista) == static_cast<int>(modelo.size()));
    }
    // Contents are compared once, after the last step; the + 1 turns the index into a list
    // position.
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        comprobar(iguales(modelo[i], listaElemento(lista, static_cast<int>(i) + 1)));
    }
    comprobar(conjuntoLongitud(conjunto) == static_cast<int>(modeloDelConjunto.size()));
    for (std::size_t i = 0; i < modeloDelConjunto.size(); ++i) {
        const Elemento e = conjuntoElemento(conjunto, static_cast<int>(i) + 1);
        comprobar(e.tipo == ENTERO && e.valor.entero == modeloDelConjunto[i]);
    }
    // The fuzzer calls this function repeatedly in one process, so nodes left behind would pile up
    // between inputs.
    listaVaciar(&lista);
    conjuntoVaciar(&conjunto);
    return 0;
}

#include "listas.h"

#include <cstdio>

#include "referencias.h"

namespace prueba {

Elemento entero(int v) {
    Elemento e{};
    e.tipo = ENTERO;
    e.valor.entero = v;
    return e;
}

Elemento caracter(int v) {
    Elemento e{};
    e.tipo = CARACTER;
    e.valor.caracter = static_cast<char>(v);
    return e;
}

Elemento doble(double v) {
    Elemento e{};
    e.tipo = DOBLE;
    e.valor.doble = v;
    return e;
}

Elemento cadena(const std::string& v) {
    Elemento e{};
    e.tipo = CADENA;
    std::snprintf(e.valor.cadena, MAX_CADENA, "%s", v.c_str());
    return e;
}

void insertarUnoAUno(Lista* lista, const Elementos& valores) {
    for (const Elemento& e : valores) referencia::anexar(lista, e);
}

::testing::AssertionResult coherente(const Lista& lista) {
    int nodos = 0;
    for (const Nodo* n = lista.cabeza; n != nullptr; n = n->siguiente) ++nodos;
    if (nodos == lista.longitud) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << nodos << " nodes, longitud " << lista.longitud;
}

}  // namespace prueba

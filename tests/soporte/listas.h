// Typed values and lists for the list and set tests: one builder per type and the check that a
// chain agrees with its header.
#ifndef KV_PRUEBA_LISTAS_H
#define KV_PRUEBA_LISTAS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvlists.h"

namespace prueba {

// An Elemento of each type; the other members are zero. A char keeps the low 8 bits of v; a
// string is cut to its first 511 characters.
Elemento entero(int v);
Elemento caracter(int v);
Elemento doble(double v);
Elemento cadena(const std::string& v);

using Elementos = std::vector<Elemento>;

// Appends each element at longitud + 1 with the single insertion (referencias.h).
void insertarUnoAUno(Lista* lista, const Elementos& valores);

// The chain agrees with the header: longitud nodes from cabeza, the last one ending it (so no
// cabeza when longitud is 0).
::testing::AssertionResult coherente(const Lista& lista);

}  // namespace prueba

#endif  // KV_PRUEBA_LISTAS_H

// Private to the library: the sort of listaOrdenar.
//
// Orders a list as the exchange sort of its values would (descending, pass i leaving the
// greatest of the places from i on at i, then reversed for ascending), in O(n log n): equal
// values keep the order the exchange sort gives them, 0.0 and -0.0 included, and NaNs, which
// every comparison leaves where they are, keep their places. The nodes are relinked, not
// copied: each keeps its value, and pointers to them stay valid.
#ifndef KV_ORDEN_H
#define KV_ORDEN_H

#include "kvestado.h"
#include "kvvalor.h"

namespace kv {

// Sorts a list whose every element has the type tipo (listaTipo's answer for it). The list is
// untouched when the sort is refused (tipo -1 or a bad code: a list that mixes types) or when
// the room for the sort cannot be allocated (sinMemoria).
Estado ordenar(Lista* lista, int tipo, bool ascendente);

}  // namespace kv

#endif  // KV_ORDEN_H

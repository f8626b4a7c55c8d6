// Private to the library: the set algebra and the Cartesian product, in the order the C
// library gives them. kvsets' entry points and the C++ face are thin layers over this.
#ifndef KV_ALGEBRA_H
#define KV_ALGEBRA_H

#include "kvsets.h"

namespace kv {

enum class Operacion { reunion, interseccion, diferencia, diferenciaSimetrica, producto };

// What an operation built: its set, and how many of its nodes could not be made (left out; 0
// when the set is complete).
struct Resultado {
    Conjunto conjunto;
    int faltan;
};

// The union (A's elements, then those of B not in A), the intersection, the difference A - B,
// the symmetric difference (A - B, then B - A), or the product (one string "(x,y)" per
// ordered pair, in the order of A, then B, cut to MAX_CADENA - 1 characters). The second
// passes test against A itself, not against the result built so far. Writes nothing.
Resultado operar(Operacion operacion, const Conjunto& a, const Conjunto& b);

}  // namespace kv

#endif  // KV_ALGEBRA_H

// Private to the library: why an operation of the core did not complete. The public C entry
// points flatten it into the results their contracts promise (0, null, an empty list, the
// out-of-memory message); the C++ face turns it into the exception it documents.
#ifndef KV_ESTADO_H
#define KV_ESTADO_H

namespace kv {

enum class Estado {
    hecho,       // done in full
    rechazado,   // refused for its arguments (a bad position or type code, a string too long,
                 // a list that mixes types); nothing changed
    sinMemoria,  // memory ran out; nothing changed
    incompleto,  // memory ran out for some of the nodes: the result lacks them
};

}  // namespace kv

#endif  // KV_ESTADO_H

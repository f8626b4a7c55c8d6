// Private to the library: the replacement engine behind cadenaReemplazar, cadenaReemplazarO
// and cadenaReemplazarN. A step replaces the left-most occurrence of the sought text, and the
// search starts again from the beginning of the new text; the engine makes a whole run in one
// left-to-right pass, reading again only what a step can have changed.
#ifndef KV_REEMPLAZO_H
#define KV_REEMPLAZO_H

namespace kv {

// What a run hands back: the text (the caller's own when nothing was replaced, a new block
// from reservar, or null when memory ran out) and the number of steps made (0 with null).
struct Reemplazado {
    char* texto;
    int cuenta;
};

// Steps until no occurrence is left, within the bound that cadenaReemplazar states: a run that
// would pass it gives the result of one left-to-right pass (each occurrence replaced once) and
// its count. An empty buscada is not searched for: texto comes back with 0.
Reemplazado reemplazarTodo(const char* texto, const char* buscada, const char* reemplazo);

// Steps until none is left or n have been made, at least one (an empty buscada is found at
// position 0 each time: reemplazo goes in front max(n, 1) times). No other bound.
Reemplazado reemplazarHasta(const char* texto, const char* buscada, const char* reemplazo, int n);

}  // namespace kv

#endif  // KV_REEMPLAZO_H

// Private to the library: the tables of Unicode code points that the generators print
// (kvletras_generar.py, kvgrafema_generar.py), as ranges sorted and apart.
#ifndef KV_RANGOS_H
#define KV_RANGOS_H

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace kv::rangos {

// Code points desde to hasta, both included.
struct Rango {
    char32_t desde;
    char32_t hasta;
};

// The range of the table that holds the code point; null for none. R is a Rango, or a record
// that begins with desde and hasta.
template <typename R, std::size_t N>
const R* buscar(const R (&tabla)[N], char32_t punto) {
    if (punto < tabla[0].desde) return nullptr;  // ASCII, for most tables, at once
    const R* despues = std::upper_bound(std::begin(tabla), std::end(tabla), punto,
                                        [](char32_t p, const R& r) { return p < r.desde; });
    if (despues == std::begin(tabla) || punto > std::prev(despues)->hasta) return nullptr;
    return std::prev(despues);
}

}  // namespace kv::rangos

#endif  // KV_RANGOS_H

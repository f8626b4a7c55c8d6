// Private to the library: the scanner behind the string searches that take a case flag.
// Candidates are found by the sought text's first byte, with memchr of its forms (both cases
// when the flag is 0 and it is a letter), and only there is the rest compared: a match is
// exactly what comparing at every position finds.
#ifndef KV_BUSCADOR_H
#define KV_BUSCADOR_H

#include <cstddef>

namespace kv {

// No occurrence.
inline constexpr std::size_t kNinguna = static_cast<std::size_t>(-1);

// The first position where the sought text of m bytes (0 < m) occurs in the text of n bytes,
// or kNinguna.
std::size_t buscarPrimera(const char* texto, std::size_t n, const char* buscada, std::size_t m,
                          bool conCaso);

// The last match of a scan that goes on past each match (so overlapping occurrences are not
// seen), or kNinguna; *cuenta receives the number of matches.
std::size_t buscarUltima(const char* texto, std::size_t n, const char* buscada, std::size_t m,
                         bool conCaso, int* cuenta);

}  // namespace kv

#endif  // KV_BUSCADOR_H

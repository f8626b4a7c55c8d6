// Characters as users see them, over any bytes: every character ends past its start and within
// the text, the last one begins where reading from the start says, and none takes more than
// two columns for each of its bytes, nor more as tmux draws it than as xterm does; its echo is
// a part of it.
// Input: the text itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "entrada.h"
#include "kvgrafema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    if (n == 0 || n > 4096) return 0;
    // A block of exactly the text, so AddressSanitizer sees any read past it.
    auto* texto = static_cast<char*>(std::malloc(n));
    if (texto == nullptr) return 0;
    std::memcpy(texto, datos, n);
    const int largo = static_cast<int>(n);
    int ultimo = 0;
    for (int i = 0; i < largo;) {
        const int fin = kv::grafema::fin(texto, largo, i);
        fuzz::comprobar(fin > i && fin <= largo, "a character ends past its start, in the text");
        const int columnas = kv::grafema::columnas(texto + i, fin - i);
        fuzz::comprobar(columnas >= 0 && columnas <= 2 * (fin - i), "columns within two a byte");
        const int unidas = kv::grafema::columnasUnidas(texto + i, fin - i);
        fuzz::comprobar(unidas >= 0 && unidas <= columnas, "tmux's columns within xterm's");
        const int eco = kv::grafema::largoDelEco(texto + i, fin - i);
        fuzz::comprobar(eco >= 0 && eco <= fin - i, "the echo within the character");
        ultimo = i;
        i = fin;
    }
    fuzz::comprobar(kv::grafema::inicioDelUltimo(texto, largo) == ultimo,
                    "the last character begins where reading from the start says");
    std::free(texto);
    return 0;
}

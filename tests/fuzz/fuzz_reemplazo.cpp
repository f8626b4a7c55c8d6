// The replacement family against the plain steps, on short texts: cadenaReemplazar,
// cadenaReemplazarO and cadenaReemplazarN (results, counts, and who owns the result), and
// cadenaReemplazarCaracter in place.
// Input: a limit byte, a character byte, a new-character byte, then the text, the sought text
// and the replacement, separated by NULs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "entrada.h"
#include "kvstring.h"
#include "referencias.h"

namespace {

using fuzz::comprobar;
using referencia::Corrida;

// Steps the plain run may make before it counts as one that the bound cuts.
constexpr int kPasosSencillos = 300;

// The result's text and count; the caller's own pointer exactly when nothing was replaced.
Corrida tomarCorrida(const char* texto, char* r, int cuenta) {
    comprobar(r != nullptr, "a replacement result (memory does not run out here)");
    comprobar((r == texto) == (cuenta == 0), "the caller's pointer exactly when the count is 0");
    Corrida corrida{r, cuenta};
    if (r != texto) std::free(r);
    return corrida;
}

void todas(const char* s, const char* a, const char* b) {
    int cuenta = -7;
    const Corrida hecho = tomarCorrida(s, cadenaReemplazarO(s, a, b, &cuenta), cuenta);
    char* r = cadenaReemplazar(s, a, b);
    comprobar(r == s ? hecho.second == 0 : std::string(r) == hecho.first,
              "cadenaReemplazar gives what cadenaReemplazarO gives");
    if (r != s) std::free(r);
    if (*a == '\0') {
        comprobar(hecho.second == 0, "an empty sought text changes nothing");
        return;
    }
    if (const std::optional<Corrida> sencillo =
            referencia::pasosSencillos(s, a, b, kPasosSencillos)) {
        comprobar(hecho == *sencillo, "a run that ends gives the plain steps' text and count");
    } else if (hecho != referencia::pasadaUnica(s, a, b)) {
        // Not cut by the bound: a run longer than the plain one was allowed, and it ended.
        comprobar(hecho.second > kPasosSencillos, "a long run made more steps than the plain one");
        comprobar(hecho.first.find(a) == std::string::npos, "a finished run leaves no occurrence");
    }
}

void hastaN(const char* s, const char* a, const char* b, int n) {
    int cuenta = -7;
    const Corrida hecho = tomarCorrida(s, cadenaReemplazarN(s, a, b, n, &cuenta), cuenta);
    comprobar(hecho == referencia::pasosHastaN(s, a, b, n),
              "cadenaReemplazarN gives the plain steps' text and count");
}

void caracter(const char* s, int c, char nuevo) {
    const std::size_t largo = std::strlen(s);
    fuzz::Bloque hecho(largo + 1);
    fuzz::Bloque esperado(largo + 1);
    std::memcpy(hecho.get(), s, largo + 1);
    std::memcpy(esperado.get(), s, largo + 1);
    const int cambiados = cadenaReemplazarCaracter(hecho.get(), c, nuevo);
    comprobar(cambiados == referencia::reemplazarCaracter(esperado.get(), c, nuevo),
              "cadenaReemplazarCaracter counts as the plain walk");
    comprobar(std::memcmp(hecho.get(), esperado.get(), largo + 1) == 0,
              "cadenaReemplazarCaracter changes the bytes the plain walk changes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada entrada(datos, n);
    const int limite = entrada.byte() % 24 - 2;
    const int c = entrada.byte();
    const char nuevo = static_cast<char>(entrada.byte());
    const char* s = entrada.texto(48);
    const char* a = entrada.texto(6);
    const char* b = entrada.texto(24);

    todas(s, a, b);
    hastaN(s, a, b, limite);
    // -1 (every byte), a byte as a signed char, and the same byte as an unsigned value.
    caracter(s, c % 3 == 0 ? -1 : static_cast<signed char>(c), nuevo);
    caracter(s, c, nuevo);
    return 0;
}

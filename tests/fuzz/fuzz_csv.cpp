// listaDesdeCSV against the character-by-character split: one string per field, in order,
// and an empty list for a text with a field of more than 511 characters.
// Input: the text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "entrada.h"
#include "kvlists.h"
#include "referencias.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using fuzz::comprobar;
    fuzz::Entrada entrada(datos, n);
    const char* texto = entrada.texto(4096);
    const std::optional<std::vector<std::string>> campos = referencia::camposCSV(texto);
    const std::vector<std::string> esperados = campos.value_or(std::vector<std::string>{});

    Lista lista = listaDesdeCSV(texto);
    comprobar(lista.longitud == static_cast<int>(esperados.size()), "one element per field");
    const Nodo* nodo = lista.cabeza;
    for (const std::string& campo : esperados) {
        comprobar(nodo != nullptr, "the chain holds longitud nodes");
        comprobar(nodo->tipo == CADENA && campo == nodo->valor.cadena,
                  "each field as a string, unchanged");
        nodo = nodo->siguiente;
    }
    comprobar(nodo == nullptr, "the chain ends after longitud nodes");
    listaVaciar(&lista);
    return 0;
}

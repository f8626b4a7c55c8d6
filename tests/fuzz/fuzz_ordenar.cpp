// listaOrdenar against the exchange sort into descending order (reversed for ascending), on
// lists of one type whose values favour ties, both zeros, NaNs of both signs and infinities;
// a list that mixes types is refused and keeps its nodes.
// Input: a direction byte, a type byte (4 or more: mixed), then three bytes per element.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "entrada.h"
#include "kvlists.h"
#include "referencias.h"

namespace {

using fuzz::comprobar;

Elemento valor(int tipo, int x, int y) {
    Elemento e{};
    e.tipo = tipo;
    switch (tipo) {
        case ENTERO: {
            const int extremos[] = {INT32_MIN, INT32_MAX, -1, 0};
            e.valor.entero = y % 8 == 0 ? extremos[x % 4] : x % 9 - 4;
            break;
        }
        case CARACTER:
            e.valor.caracter = static_cast<char>(x);
            break;
        case DOBLE: {
            const double especiales[] = {0.0,           -0.0,     std::nan(""),
                                         -std::nan(""), HUGE_VAL, -HUGE_VAL};
            e.valor.doble = y % 3 == 0 ? especiales[x % 6] : (x % 17 - 8) / 4.0;
            break;
        }
        default: {
            // Short strings, 511-character ones, and strings around the eighth byte that differ
            // only after it.
            std::string texto =
                y % 16 == 0 ? std::string(511, "mn"[x % 2]) : std::string(x % 4, "aAbB"[y % 4]);
            if (y % 16 == 1)
                texto =
                    std::string(6 + x % 4, 'q') + std::string(x / 4 % 3, "\x01z\xe9"[y / 16 % 3]);
            std::memcpy(e.valor.cadena, texto.c_str(), texto.size() + 1);
            break;
        }
    }
    return e;
}

bool igual(const Nodo& nodo, const Elemento& e) {
    Nodo otro{};
    otro.tipo = e.tipo;
    std::memcpy(&otro.valor, &e.valor, sizeof otro.valor);
    return referencia::identicos(nodo, otro);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada entrada(datos, n);
    const int direccion = entrada.byte() % 3 - 1;
    const int tipoDeLista = entrada.byte() % 5;
    std::vector<Elemento> valores;
    bool mezclada = false;
    while (entrada.quedan() && valores.size() < 300) {
        const int x = entrada.byte();
        const int y = entrada.byte();
        const int tipo = tipoDeLista < 4 ? tipoDeLista : x % 4;
        valores.push_back(valor(tipo, x / 4 + y, entrada.byte()));
        mezclada = mezclada || valores.back().tipo != valores.front().tipo;
    }
    Lista lista;
    listaInicializar(&lista);
    for (const Elemento& e : valores)
        comprobar(referencia::anexar(&lista, e) == 1, "the list is built");
    std::vector<const Nodo*> antes;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente)
        antes.push_back(nodo);

    const int resultado = listaOrdenar(&lista, direccion);
    const std::optional<std::vector<Elemento>> ordenados = referencia::ordenar(valores, direccion);
    comprobar(ordenados.has_value() == !mezclada, "the reference refuses exactly the mixed lists");
    comprobar(resultado == (mezclada ? 0 : 1), "a list of one type is sorted, a mixed one refused");
    comprobar(lista.longitud == static_cast<int>(valores.size()), "longitud stays");
    const std::vector<Elemento> esperados = ordenados.value_or(valores);
    const Nodo* nodo = lista.cabeza;
    for (std::size_t i = 0; i < esperados.size(); ++i, nodo = nodo->siguiente) {
        comprobar(nodo != nullptr, "the chain holds longitud nodes");
        comprobar(igual(*nodo, esperados[i]), "the order of the exchange sort");
        comprobar(!mezclada || nodo == antes[i], "a refused list keeps its nodes");
    }
    comprobar(nodo == nullptr, "the chain ends after longitud nodes");
    listaVaciar(&lista);
    return 0;
}

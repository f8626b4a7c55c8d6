// The set algebra, the disjointness test and the cartesian product against the plain walk
// (fetch by position, listaBuscar in the other operand, append at the end), on two sets of
// mixed types whose values tell the equality rules apart, some with equal elements made
// through the list insertions. The operands must come out unchanged.
// Input: two bytes per element: which set and how it is inserted, and which value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "entrada.h"
#include "kvlists.h"
#include "kvsets.h"
#include "referencias.h"

namespace {

using fuzz::comprobar;

Elemento valor(int cual) {
    Elemento e{};
    const int enteros[] = {65, 49, 0, -7, INT32_MIN, INT32_MAX};
    const char caracteres[] = {'A', '1', '\0', static_cast<char>(200)};
    const double dobles[] = {0.0, -0.0, 65.0, 2.5, std::nan(""), -std::nan(""), 1e300};
    const char* const cadenas[] = {"", "65", "A", "1", "(1,1)"};
    const int n = cual % 24;
    if (n < 6) {
        e.tipo = ENTERO, e.valor.entero = enteros[n];
    } else if (n < 10) {
        e.tipo = CARACTER, e.valor.caracter = caracteres[n - 6];
    } else if (n < 17) {
        e.tipo = DOBLE, e.valor.doble = dobles[n - 10];
    } else {
        e.tipo = CADENA;
        const std::string texto =
            n < 22 ? cadenas[n - 17] : std::string(n == 22 ? 511 : 300, "xy"[cual / 24 % 2]);
        std::memcpy(e.valor.cadena, texto.c_str(), texto.size() + 1);
    }
    return e;
}

// An operand's nodes and values, to show that it was not changed.
struct Huella {
    std::vector<const Nodo*> nodos;
    std::vector<Nodo> copias;
    int longitud;
    explicit Huella(const Conjunto& c) : longitud(c.longitud) {
        for (const Nodo* n = c.cabeza; n != nullptr; n = n->siguiente) {
            nodos.push_back(n);
            copias.push_back(*n);
        }
    }
    bool igualA(const Conjunto& c) const {
        std::size_t i = 0;
        for (const Nodo* n = c.cabeza; n != nullptr; n = n->siguiente, ++i) {
            if (i == nodos.size() || n != nodos[i] || !referencia::identicos(*n, copias[i]))
                return false;
        }
        return i == nodos.size() && c.longitud == longitud;
    }
};

using Operacion = Conjunto (*)(Conjunto, Conjunto);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada entrada(datos, n);
    Conjunto a;
    Conjunto b;
    conjuntoInicializar(&a);
    conjuntoInicializar(&b);
    while (entrada.quedan()) {
        const int como = entrada.byte();
        const Elemento e = valor(entrada.byte());
        Conjunto* c = como % 2 == 0 ? &a : &b;
        if (c->longitud >= 16) continue;
        if (como % 7 == 1) {
            referencia::anexar(c, e);  // may repeat an element
        } else {
            referencia::insertarEnConjunto(c, e);
        }
    }
    const Huella antesA(a);
    const Huella antesB(b);
    const struct {
        Operacion operar, plana;
    } pares[] = {
        {conjuntoUnion, referencia::unionPlana},
        {conjuntoInterseccion, referencia::interseccionPlana},
        {conjuntoDiferencia, referencia::diferenciaPlana},
        {conjuntoDiferenciaSimetrica, referencia::diferenciaSimetricaPlana},
        {conjuntoProductoCartesiano, referencia::productoPlano},
    };
    for (const auto& par : pares) {
        Conjunto obtenido = par.operar(a, b);
        Conjunto esperado = par.plana(a, b);
        comprobar(referencia::listasIdenticas(obtenido, esperado), "the result of the plain walk");
        conjuntoVaciar(&obtenido);
        conjuntoVaciar(&esperado);
        comprobar(antesA.igualA(a) && antesB.igualA(b), "the operands are not changed");
    }
    comprobar(conjuntoDisjunto(a, b) == referencia::disjuntoPlano(a, b), "conjuntoDisjunto");
    conjuntoVaciar(&a);
    conjuntoVaciar(&b);
    return 0;
}

#include "kvalgebra.h"

#include <cstring>

#include "kvindice.h"
#include "kvmemoria.h"
#include "kvnucleo.h"

namespace {

// ---- Algebra passes ------------------------------------------------------------------------

// A set under construction and the count of the nodes it could not get.
struct Obra {
    kv::Tramo tramo;
    int faltan = 0;

    void agregar(int tipo, const Valor& valor) {
        if (!tramo.agregar(tipo, valor)) ++faltan;
    }
};

// Appends a copy of each of the first longitud elements of conjunto that pasa accepts; an
// element whose node cannot be made is left out (and counted) and the walk goes on.
template <typename Prueba>
void agregarSi(Obra* resultado, const Conjunto& conjunto, Prueba pasa) {
    const Nodo* nodo = conjunto.cabeza;
    for (int i = 0; i < conjunto.longitud && nodo != nullptr; ++i, nodo = nodo->siguiente) {
        if (pasa(*nodo)) resultado->agregar(nodo->tipo, nodo->valor);
    }
}

void agregarTodos(Obra* resultado, const Conjunto& conjunto) {
    agregarSi(resultado, conjunto, [](const Nodo&) { return true; });
}

// The elements of recorrido that are (presentes) or are not in otro. otro is indexed once,
// so the pass is linear; the index is freed before the pass returns.
void agregarSegun(Obra* resultado, const Conjunto& recorrido, const Conjunto& otro,
                  bool presentes) {
    if (recorrido.longitud <= 0) return;
    const kv::Indice enOtro(otro);
    agregarSi(resultado, recorrido, [&](const Nodo& nodo) {
        return enOtro.contiene(nodo.tipo, nodo.valor) == presentes;
    });
}

// ---- Rendering of pair members -------------------------------------------------------------

// The text of one element inside a pair, with its length. The pair is a string, so the text
// counts up to its first NUL: a NUL character adds nothing.
struct Representacion {
    std::size_t largo;
    char texto[kv::kLargoRepresentacion];
};

void representar(const Nodo& nodo, Representacion* r) {
    kv::representar(nodo.tipo, nodo.valor, kv::Estilo::enPar, r->texto);
    r->largo = std::strlen(r->texto);
}

// Appends up to largo characters of texto at *fin, never past the last character a string
// value can hold.
void escribirRecortado(char* cadena, std::size_t* fin, const char* texto, std::size_t largo) {
    const std::size_t cabe = MAX_CADENA - 1 - *fin;
    const std::size_t n = largo < cabe ? largo : cabe;
    std::memcpy(cadena + *fin, texto, n);
    *fin += n;
}

// "(" x "," y ")", cut to the first MAX_CADENA - 1 characters.
void armarPar(const Representacion& x, const Representacion& y, Valor* par) {
    std::size_t fin = 0;
    escribirRecortado(par->cadena, &fin, "(", 1);
    escribirRecortado(par->cadena, &fin, x.texto, x.largo);
    escribirRecortado(par->cadena, &fin, ",", 1);
    escribirRecortado(par->cadena, &fin, y.texto, y.largo);
    escribirRecortado(par->cadena, &fin, ")", 1);
    par->cadena[fin] = '\0';
}

// The renderings of B's elements, made once for the whole product. When their table cannot be
// allocated each element is rendered again for every pair, with the same texts.
class RepresentacionesDe {
   public:
    explicit RepresentacionesDe(const Conjunto& conjunto)
        : tabla_(static_cast<std::size_t>(conjunto.longitud)) {
        if (!tabla_) return;
        const Nodo* nodo = conjunto.cabeza;
        for (int j = 0; j < conjunto.longitud && nodo != nullptr; ++j, nodo = nodo->siguiente) {
            representar(*nodo, &tabla_[static_cast<std::size_t>(j)]);
        }
    }
    // The rendering of the element at index j (from 0), whose node is nodo.
    const Representacion& de(int j, const Nodo& nodo) {
        if (tabla_) return tabla_[static_cast<std::size_t>(j)];
        representar(nodo, &suelta_);
        return suelta_;
    }

   private:
    kv::Arreglo<Representacion> tabla_;
    Representacion suelta_{};
};

void producto(Obra* resultado, const Conjunto& a, const Conjunto& b) {
    if (a.longitud <= 0 || b.longitud <= 0) return;
    RepresentacionesDe deB(b);
    Representacion x;
    Valor par;
    const Nodo* nodoA = a.cabeza;
    for (int i = 0; i < a.longitud && nodoA != nullptr; ++i, nodoA = nodoA->siguiente) {
        representar(*nodoA, &x);
        const Nodo* nodoB = b.cabeza;
        for (int j = 0; j < b.longitud && nodoB != nullptr; ++j, nodoB = nodoB->siguiente) {
            armarPar(x, deB.de(j, *nodoB), &par);
            resultado->agregar(CADENA, par);
        }
    }
}

}  // namespace

namespace kv {

Resultado operar(Operacion operacion, const Conjunto& a, const Conjunto& b) {
    Obra obra;
    switch (operacion) {
        case Operacion::reunion:
            agregarTodos(&obra, a);
            agregarSegun(&obra, b, a, false);
            break;
        case Operacion::interseccion:
            agregarSegun(&obra, a, b, true);
            break;
        case Operacion::diferencia:
            agregarSegun(&obra, a, b, false);
            break;
        case Operacion::diferenciaSimetrica:
            agregarSegun(&obra, a, b, false);
            agregarSegun(&obra, b, a, false);
            break;
        case Operacion::producto:
            producto(&obra, a, b);
            break;
    }
    return Resultado{obra.tramo.soltar(), obra.faltan};
}

}  // namespace kv

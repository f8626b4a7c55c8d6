#include "kvorden.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "kvmemoria.h"
#include "kvnucleo.h"

namespace {

// The sort compares keys laid out side by side, each beside its node, instead of chasing node
// pointers, and then relinks the nodes: no value moves and no node is made. The keys order
// exactly as kv::valorMenor orders the values: ints and chars as the signed numbers they are,
// doubles by <, strings by strcmp (their first bytes held in the key, the rest asked of the
// core only when those agree).
template <typename K>
struct Clave {
    K valor;
    Nodo* nodo;
};

// A string's first 8 bytes as a big-endian number, zeros after its NUL: numbers order as
// strcmp orders those bytes, and equal numbers whose last byte is 0 mean equal strings.
struct Prefijo {
    std::uint64_t bytes;
};

constexpr int kBytesDePrefijo = 8;

Prefijo prefijoDe(const char* cadena) {
    std::uint64_t bytes = 0;
    bool terminada = false;
    for (int i = 0; i < kBytesDePrefijo; ++i) {
        terminada = terminada || cadena[i] == '\0';
        bytes = bytes << 8U | (terminada ? 0U : static_cast<unsigned char>(cadena[i]));
    }
    return {bytes};
}

int claveDe(const Nodo& nodo, int) {
    return nodo.valor.entero;
}
signed char claveDe(const Nodo& nodo, signed char) {
    return static_cast<signed char>(nodo.valor.caracter);
}
double claveDe(const Nodo& nodo, double) {
    return nodo.valor.doble;
}
Prefijo claveDe(const Nodo& nodo, Prefijo) {
    return prefijoDe(nodo.valor.cadena);
}

template <typename K>
bool menor(const Clave<K>& a, const Clave<K>& b) {
    return a.valor < b.valor;
}

bool menor(const Clave<Prefijo>& a, const Clave<Prefijo>& b) {
    if (a.valor.bytes != b.valor.bytes) return a.valor.bytes < b.valor.bytes;
    if ((a.valor.bytes & 0xFFU) == 0) return false;  // both ended inside the prefix
    return kv::valorMenor(CADENA, a.nodo->valor, b.nodo->valor);
}

// The keys of a list, and how many of them the sort orders (the first cuantos).
template <typename K>
struct Claves {
    Clave<K>* claves;
    int longitud;
    int cuantos;
    bool empatesVisibles;
};

// Fills the keys in list order, except that the NaNs, which the exchange sort never moves, go
// to the back, the first at the very end, each key holding the NaN's position in the list in
// place of its value. Notes whether 0.0 and -0.0 are both present: the only equal values that
// can be told apart, so only then does the order the exchange sort leaves among equals show.
template <typename K>
void llenar(const Lista& lista, Claves<K>* c) {
    int delante = 0;
    int detras = c->longitud;
    bool positivo = false;
    bool negativo = false;
    int posicion = 0;
    for (Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente, ++posicion) {
        const K valor = claveDe(*nodo, K{});
        if constexpr (std::is_same_v<K, double>) {
            if (kv::igualANada(DOBLE, nodo->valor)) {
                c->claves[--detras] = {static_cast<double>(posicion), nodo};
                continue;
            }
            if (valor == 0.0) (std::signbit(valor) ? negativo : positivo) = true;
        }
        c->claves[delante++] = {valor, nodo};
    }
    c->cuantos = delante;
    c->empatesVisibles = positivo && negativo;
}

// ---- The order of 0.0 and -0.0 --------------------------------------------------------------
//
// Pass i of the exchange sort carries the value at place i along the places after it,
// exchanging it for every greater value it meets, so what it carries only grows: a negative,
// then perhaps a zero, then perhaps a positive. So at most one zero moves in a pass, and which
// one and where to depends only on which places hold negatives, zeros and positives, never on
// the values themselves. The zero at place i, or else (a negative at i) the first zero after
// i when no positive comes before it, is carried to the first positive after it and left in
// that place, or ends at place i when no positive follows. A negative at i that meets a
// positive first leaves a negative in its place; a positive at i moves nothing. Those
// steps, pass by pass, give the order of the zeros in the result in one walk over the places.

// A place of the keys (in list order) and the node there.
struct Puesto {
    int lugar;
    Nodo* nodo;
};

// Places in increasing order, taken from the front.
class Cola {
   public:
    explicit Cola(Puesto* puestos) : puestos_(puestos) {}
    bool vacia() const { return frente_ == fin_; }
    int lugar() const { return puestos_[frente_].lugar; }
    Puesto sacar() { return puestos_[frente_++]; }
    void poner(Puesto puesto) { puestos_[fin_++] = puesto; }
    // Drops the places before lugar, which no later pass looks at.
    void saltarHasta(int lugar) {
        while (frente_ < fin_ && puestos_[frente_].lugar < lugar) ++frente_;
    }

   private:
    Puesto* puestos_;
    int frente_ = 0;
    int fin_ = 0;
};

// The passes over the places of the positives and of the zeros. A zero carried to a
// positive's place joins movidos; those places come in increasing order, as the positives are
// taken from the front.
class PasadasDeCeros {
   public:
    // The non-NaN keys in list order, with nPositivos and nCeros of them above and at zero;
    // espacio has room for 2 * (nPositivos + nCeros) places.
    PasadasDeCeros(const Clave<double>* claves, int cuantos, int nPositivos, int nCeros,
                   Puesto* espacio)
        : positivos_(espacio),
          movidos_(espacio + nPositivos),
          ceros_(espacio + 2 * std::ptrdiff_t{nPositivos}),
          enOrden_(espacio + 2 * std::ptrdiff_t{nPositivos} + nCeros),
          cuantos_(cuantos) {
        for (int k = 0; k < cuantos; ++k) {
            if (claves[k].valor > 0.0) positivos_.poner({k, claves[k].nodo});
            if (claves[k].valor == 0.0) ceros_.poner({k, claves[k].nodo});
        }
    }

    // The zeros' nodes in the order they stand in the result of the exchange sort.
    const Puesto* enOrden() {
        for (int i = 0; i < cuantos_ - 1; ++i) pasada(i);
        saltarHasta(cuantos_ - 1);
        if (Cola* cero = primerCero(); cero != nullptr && cero->lugar() == cuantos_ - 1)
            terminar(cero->sacar().nodo);
        return enOrden_;
    }

   private:
    void saltarHasta(int lugar) {
        positivos_.saltarHasta(lugar);
        movidos_.saltarHasta(lugar);
        ceros_.saltarHasta(lugar);
    }

    // The queue whose front is the first zero, or null when no zero is left.
    Cola* primerCero() {
        if (ceros_.vacia()) return movidos_.vacia() ? nullptr : &movidos_;
        if (movidos_.vacia()) return &ceros_;
        return movidos_.lugar() < ceros_.lugar() ? &movidos_ : &ceros_;
    }

    // The zero that ends at the place of the current pass: the next of the result.
    void terminar(Nodo* cero) { enOrden_[nTerminados_++] = {0, cero}; }

    void pasada(int i) {
        saltarHasta(i);
        if (!positivos_.vacia() && positivos_.lugar() == i) return;  // a positive carries no zero
        Cola* cero = primerCero();
        if (cero == nullptr ||
            (cero->lugar() != i && !positivos_.vacia() && positivos_.lugar() < cero->lugar())) {
            if (!positivos_.vacia()) positivos_.sacar();  // a negative meets a positive first
            return;
        }
        Nodo* llevado = cero->sacar().nodo;  // the zero at i, or the one a negative at i meets
        if (positivos_.vacia()) {
            terminar(llevado);
        } else {
            movidos_.poner({positivos_.sacar().lugar, llevado});
        }
    }

    Cola positivos_;
    Cola movidos_;
    Cola ceros_;
    Puesto* enOrden_;
    int cuantos_;
    int nTerminados_ = 0;
};

template <typename K>
void ordenarDescendente(Clave<K>* claves, int cuantos) {
    std::sort(claves, claves + cuantos,
              [](const Clave<K>& a, const Clave<K>& b) { return menor(b, a); });
}

// Sorts the keys (in list order) into descending order, the zeros, which the sort leaves
// together in no particular order, in the order of the exchange sort. false, the keys as they
// were, when the room for the passes cannot be allocated.
bool ordenarConCeros(Clave<double>* claves, int cuantos) {
    int nPositivos = 0;
    int nCeros = 0;
    for (int k = 0; k < cuantos; ++k) {
        if (claves[k].valor > 0.0) ++nPositivos;
        if (claves[k].valor == 0.0) ++nCeros;
    }
    kv::Arreglo<Puesto> espacio(2 * static_cast<std::size_t>(nPositivos + nCeros));
    if (!espacio) return false;
    PasadasDeCeros pasadas(claves, cuantos, nPositivos, nCeros, espacio.datos());
    const Puesto* ceros = pasadas.enOrden();
    ordenarDescendente(claves, cuantos);
    for (int z = 0; z < nCeros; ++z) claves[nPositivos + z].nodo = ceros[z].nodo;
    return true;
}

// The node at place k of the descending result: a NaN where one stood, else the next of the
// sorted keys.
template <typename K>
Nodo* enPuesto(const Claves<K>& c, int k, int* ordenada, int* nan) {
    if constexpr (std::is_same_v<K, double>) {
        if (*nan >= c.cuantos && static_cast<int>(c.claves[*nan].valor) == k)
            return c.claves[(*nan)--].nodo;
    }
    return c.claves[(*ordenada)++].nodo;
}

// Relinks the nodes in the descending order, or from its last node for ascending.
template <typename K>
void enlazar(const Claves<K>& c, bool ascendente, Lista* lista) {
    Nodo* cabeza = nullptr;
    Nodo* ultimo = nullptr;
    int ordenada = 0;
    int nan = c.longitud - 1;
    for (int k = 0; k < c.longitud; ++k) {
        Nodo* nodo = enPuesto(c, k, &ordenada, &nan);
        if (ascendente) {
            nodo->siguiente = cabeza;
            cabeza = nodo;
        } else {
            (ultimo == nullptr ? cabeza : ultimo->siguiente) = nodo;
            ultimo = nodo;
        }
    }
    if (ultimo != nullptr) ultimo->siguiente = nullptr;
    lista->cabeza = cabeza;
}

// The sort by keys of type K: false, the list untouched, when the keys cannot be allocated.
template <typename K>
bool ordenarPorClaves(Lista* lista, bool ascendente) {
    kv::Arreglo<Clave<K>> bloque(static_cast<std::size_t>(lista->longitud));
    if (!bloque) return false;
    Claves<K> c{bloque.datos(), lista->longitud, 0, false};
    llenar(*lista, &c);
    if constexpr (std::is_same_v<K, double>) {
        if (c.empatesVisibles && !ordenarConCeros(c.claves, c.cuantos)) return false;
    }
    // Otherwise equal keys are equal values in every respect, and any correct sort leaves the
    // sequence the exchange sort leaves.
    if (!c.empatesVisibles) ordenarDescendente(c.claves, c.cuantos);
    enlazar(c, ascendente, lista);
    return true;
}

}  // namespace

namespace kv {

Estado ordenar(Lista* lista, int tipo, bool ascendente) {
    bool hecho;
    switch (tipo) {
        case ENTERO:
            hecho = ordenarPorClaves<int>(lista, ascendente);
            break;
        case CARACTER:
            hecho = ordenarPorClaves<signed char>(lista, ascendente);
            break;
        case DOBLE:
            hecho = ordenarPorClaves<double>(lista, ascendente);
            break;
        case CADENA:
            hecho = ordenarPorClaves<Prefijo>(lista, ascendente);
            break;
        default:
            return Estado::rechazado;  // a list that mixes types
    }
    return hecho ? Estado::hecho : Estado::sinMemoria;
}

}  // namespace kv

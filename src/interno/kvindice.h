// Private to the library: a temporary index of the typed values of a list, so that a run of
// membership tests against one operand costs one pass over it instead of one walk per test.
//
// The index answers exactly as a walk with buscarValor would: the same type code and values
// equal under valoresIguales (0.0 and -0.0 are one value, a NaN matches nothing). Its table
// comes from reservar and is freed with the index; when it cannot be allocated the index
// walks the list instead, so a failed allocation never changes an answer.
#ifndef KV_INDICE_H
#define KV_INDICE_H

#include <cstddef>

#include "kvestado.h"
#include "kvmemoria.h"
#include "kvvalor.h"

namespace kv {

class Indice {
   public:
    // Indexes the nodes of lista, which must stay unchanged while the index lives.
    explicit Indice(const Lista& lista);
    Indice(const Indice&) = delete;
    Indice& operator=(const Indice&) = delete;

    // Whether the list holds a node of that type with an equal value.
    bool contiene(int tipo, const Valor& valor) const;

    // Whether the table was built (false: every test walks the list).
    bool indexado() const { return static_cast<bool>(casillas_); }

   private:
    // A slot keeps the node's hash beside it, so a probe reads a node only when the hashes
    // agree: the nodes lie scattered over the heap and each read may miss the cache.
    struct Casilla {
        std::size_t hash;
        const Nodo* nodo;  // null: a free slot
    };

    void poner(const Nodo* nodo);
    std::size_t casillaDe(int tipo, const Valor& valor, std::size_t hash) const;

    Lista lista_;
    Arreglo<Casilla> casillas_;  // open addressing, linear probing
    std::size_t mascara_ = 0;    // capacity - 1, the capacity a power of two
};

// An index kept with a set through its changes, by the C++ face: nodes put in and taken out one
// at a time, the table grown as it fills (half full at most), so that insertion and lookup are
// amortised constant time. It holds node pointers: a node must be taken out before it is
// freed. Equal nodes share one slot, the first one put in keeping it; NaNs are never put in.
class IndiceVivo {
   public:
    IndiceVivo() = default;
    IndiceVivo(const IndiceVivo&) = delete;
    IndiceVivo& operator=(const IndiceVivo&) = delete;

    // The indexed node of that type with an equal value; null when there is none.
    const Nodo* hallar(int tipo, const Valor& valor) const;
    // Puts the node in, unless it is a NaN or an equal node is in already (then repetidos()
    // becomes true). sinMemoria when the table could not grow; the index is then unchanged.
    Estado poner(const Nodo* nodo);
    // Takes that very node out, when it is in.
    void quitar(const Nodo* nodo);
    // Whether a node equal to an indexed one was offered since the index was emptied: taking
    // out the indexed one may then leave an equal node of the set outside the index.
    bool repetidos() const { return repetidos_; }
    // Empties the index and indexes every node of lista; sinMemoria leaves it empty.
    Estado indexar(const Lista& lista);
    void vaciar();
    void intercambiar(IndiceVivo& otro);

   private:
    struct Casilla {
        std::size_t hash;
        const Nodo* nodo;  // null: a free slot
    };

    Estado crecerPara(std::size_t n);
    void colocar(const Casilla& casilla);

    Arreglo<Casilla> casillas_;  // empty, or a power of two of slots
    std::size_t usadas_ = 0;
    bool repetidos_ = false;
};

}  // namespace kv

#endif  // KV_INDICE_H

/*
 * kv.hpp: the C++ face of kv (C++20), over the C API and compiled into the library with it.
 *
 * kv::lista and kv::conjunto own a C Lista or Conjunto and empty it when they go: they move
 * (a moved-from object is empty) and never copy; clonar() makes a deep copy. A value is a
 * kv::valor, a std::variant<int, char, double, std::string> whose index is the C type code
 * (ENTERO 0, CARACTER 1, DOBLE 2, CADENA 3): what a program keeps owns its text.
 *
 *     kv::lista l{41, 'A', 2.5, "texto"};
 *     l.agregar(std::string("otro"));            // appends in constant time
 *     for (const kv::valor& v : l) { ... }       // a forward range of values
 *     std::cout << l << '\n';                    // [41,'A',2.500000,"texto","otro"]
 *     erase_if(l, [](const kv::valor& v) { return v.index() == DOBLE; });  // kv::erase_if, by ADL
 *
 *     kv::conjunto a{1, 2, 3}, b{3, 4};
 *     a.insertar(2);                             // false: already there
 *     kv::conjunto u = a | b;                    // conjuntoUnion: [1,2,3,4]
 *     a |= b;                                    // the same, in place
 *
 * Typing. One rule everywhere (members, braces, kv::valor): a value is an int, a char, a
 * double, a float (taken as the double it widens to, as C takes it for DOBLE), a text (a
 * string literal, const char*, std::string, std::string_view: anything that converts to
 * std::string_view) or a kv::valor; anything else does not compile: bool, long, unsigned,
 * short, signed or unsigned char, wchar_t, a pointer other than a char pointer, nullptr.
 * Convert first (static_cast<int>, static_cast<double>) to say which value is meant.
 *
 * Failures. A member that stores a value throws std::invalid_argument for a text holding a
 * NUL character (a C string would cut it there) and std::length_error for a string of more
 * than 511 characters; no memory throws std::bad_alloc; a null char pointer throws
 * std::invalid_argument anywhere. The object is then unchanged, and nothing is written on
 * standard output. A member that only looks for a value (buscar, find, contains, contar,
 * eliminarElemento) finds nothing for a text no node can hold, over-long or with a NUL. A
 * position outside the list is not an error: the member returns false or an empty optional,
 * as the C call does.
 *
 * The C record. c() hands out the record for C calls: const Lista& for the calls that only
 * read it, Lista& for those that change it. The face keeps a tail (constant-time appends) and,
 * for sets, a hash index. Once the non-const c() has handed the record out, the face cannot
 * tell when a C call changes it (a sort may keep the first node and the length), so from then
 * on every face call takes the record as it finds it: an append walks to the tail, a set's
 * query walks the list and each change rebuilds its index. That costs a walk per face call
 * for the rest of the object's life; take the const c() for the C calls that only read.
 *
 *     listaInsertar(&l.c(), ENTERO, 7);          // then l.agregar(8) appends after the 7
 *     listaImprimir(std::as_const(l).c());       // the const overload: nothing to re-check
 *
 * Every member's result is the one the C call gives on the same data. As for the standard
 * containers, const members may be called from several threads at once (a set builds its
 * index under a lock); a member that changes an object must not overlap any other call on it.
 */
// Before anything else: in an older mode the first use of a concept would be the first error,
// and it would not say what is wrong. Nothing after the check is read then, and g++ and clang,
// for which #error does not end the compile, are stopped by an include that cannot be found,
// so the program's own uses of kv:: do not bury the message under errors of their own.
#if !defined(__cplusplus) || (defined(_MSVC_LANG) && _MSVC_LANG < 202002L) || \
    (!defined(_MSVC_LANG) && __cplusplus < 202002L)
#error "kv.hpp needs C++20 (-std=c++20)"
#if defined(__GNUC__) || defined(__clang__)
#include <kv.hpp needs C++20>
#endif
#else

#ifndef KV_KV_HPP
#define KV_KV_HPP

#include <algorithm>
#include <atomic>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>
#include <version>
#if defined(__cpp_lib_format)
#include <format>
#endif

#include "kvexport.h"
#include "kvlists.h"
#include "kvsets.h"
#include "kvstdio.h"
#include "kvstring.h"
#include "kvtime.h"

namespace kv {

// ---- Values -----------------------------------------------------------------------------

namespace detalle {

// The one rule for what a value is, for kv::valor and every member that takes one: an int, a
// char, a double, a float (the double it widens to, as C takes it for DOBLE), or a text: what
// converts to std::string_view, nullptr aside. Anything else, a bool first of all, is not.
template <class T>
concept valorSimple = std::same_as < std::remove_cvref_t<T>,
int > || std::same_as<std::remove_cvref_t<T>, char> ||
    std::same_as<std::remove_cvref_t<T>, double> || std::same_as<std::remove_cvref_t<T>, float> ||
    (!std::same_as<std::remove_cvref_t<T>, std::nullptr_t> &&
     std::is_convertible_v<T, std::string_view>);

template <class T>
concept esBool = std::same_as < std::remove_cvref_t<T>,
bool > ;

[[noreturn]] KV_API void punteroNulo();

// The text of a value that is one; a null char pointer throws std::invalid_argument.
template <class T>
std::string_view textoDe(T&& v) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<T> >) {
        if (v == nullptr) punteroNulo();
        return std::string_view(v);
    } else {
        return std::string_view(std::forward<T>(v));
    }
}

}  // namespace detalle

// A typed value that owns what it holds; index() is its C type code. std::get,
// std::holds_alternative, std::visit, std::variant_size and std::hash work on it as on its
// variant. It is made of what the members take (see the top of this header): a float is the
// double it widens to; a bool is no value and does not compile, so say which value is meant
// (static_cast<int>(b), or a char); a null char pointer throws std::invalid_argument. Equal
// (==) as the C library compares elements: the same type, then an equal value (a NaN equals
// nothing, 0.0 equals -0.0, texts by their characters).
class valor : public std::variant<int, char, double, std::string> {
   public:
    using variante = std::variant<int, char, double, std::string>;
    valor() noexcept = default;
    template <detalle::valorSimple T>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): a kv::valor is no valorSimple
    valor(T&& v) : variante(hacer(std::forward<T>(v))) {}
    template <class T, class... A>
    requires std::is_constructible_v<variante, std::in_place_type_t<T>, A...>
    explicit valor(std::in_place_type_t<T> tipo, A&&... argumentos)
        : variante(tipo, std::forward<A>(argumentos)...) {}
    template <std::size_t I, class... A>
    requires std::is_constructible_v<variante, std::in_place_index_t<I>, A...>
    explicit valor(std::in_place_index_t<I> indice, A&&... argumentos)
        : variante(indice, std::forward<A>(argumentos)...) {}
    template <detalle::esBool B>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): only a bool, never a kv::valor
    valor(B&&) = delete;  // kv: a bool is not a kv value; say which value is meant
    template <detalle::valorSimple T>
    valor& operator=(T&& v) {
        return *this = valor(std::forward<T>(v));
    }
    template <detalle::esBool B>
    valor& operator=(B&&) = delete;  // kv: a bool is not a kv value; say which value is meant
    // The copy is made by the alternative's own constructor: libstdc++ 12's copy of the
    // variant, when copying the text throws std::bad_alloc, goes on to destroy an alternative
    // it never made (undefined behaviour).
    valor(const valor& otro) : variante(copia(otro)) {}
    valor(valor&&) noexcept = default;
    valor& operator=(const valor&) = default;
    valor& operator=(valor&&) noexcept = default;
    ~valor() = default;

    friend bool operator==(const valor& a, const valor& b) {
        return static_cast<const variante&>(a) == static_cast<const variante&>(b);
    }

   private:
    template <class T>
    static variante hacer(T&& v) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::same_as<U, int> || std::same_as<U, char> || std::same_as<U, double>) {
            return variante(std::in_place_type<U>, v);
        } else if constexpr (std::same_as<U, float>) {
            return variante(std::in_place_type<double>, v);
        } else if constexpr (std::same_as<U, std::string>) {
            return variante(std::in_place_type<std::string>, std::forward<T>(v));
        } else {
            return variante(std::in_place_type<std::string>, detalle::textoDe(std::forward<T>(v)));
        }
    }
    static variante copia(const variante& v) {
        return std::visit(
            [](const auto& alternativa) {
                using Tipo = std::decay_t<decltype(alternativa)>;
                return variante(std::in_place_type<Tipo>, alternativa);
            },
            v);
    }
};

// The text listaImprimir writes for the value: 7, 'a', 2.500000, "texto".
[[nodiscard]] KV_API std::string to_string(const valor& v);
KV_API std::ostream& operator<<(std::ostream& salida, const valor& v);

// A value read in place, without a copy: a text is a std::string_view into the node, valid
// while the list lives and that element is neither changed nor removed.
using vista = std::variant<int, char, double, std::string_view>;

// One of the four kinds a value is: int, char, double, std::string.
template <class T>
concept tipo_de_valor = std::same_as<T, int> || std::same_as<T, char> || std::same_as<T, double> ||
    std::same_as<T, std::string>;

// What the members that take a value accept: int, char, double, float (taken as the double it
// widens to, as kv::valor takes it), any text that converts to std::string_view, a kv::valor
// or a kv::vista. A bool is no value, here as in kv::valor.
template <class T>
concept valor_admitido = detalle::valorSimple<T> || std::same_as<std::remove_cvref_t<T>, valor> ||
    std::same_as<std::remove_cvref_t<T>, vista>;

class lista;
class conjunto;

namespace detalle {

static_assert(ENTERO == 0 && CARACTER == 1 && DOBLE == 2 && CADENA == 3,
              "the variant's index is the C type code");

template <tipo_de_valor T>
inline constexpr int codigo = std::same_as<T, int>      ? ENTERO
                              : std::same_as<T, char>   ? CARACTER
                              : std::same_as<T, double> ? DOBLE
                                                        : CADENA;

KV_API vista vistaDe(const valor& v) noexcept;
// What std::hash<kv::valor> gives: equal values hash alike (0.0 and -0.0 too).
[[nodiscard]] KV_API std::size_t hashDe(const valor& v) noexcept;
// The value as the members take it: a view, no copy. A null char pointer throws.
template <valor_admitido T>
vista aVista(T&& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::same_as<U, valor>) {
        return vistaDe(v);
    } else if constexpr (std::same_as<U, vista>) {
        return v;
    } else if constexpr (std::same_as<U, int> || std::same_as<U, char> || std::same_as<U, double>) {
        return vista(std::in_place_type<U>, v);
    } else if constexpr (std::same_as<U, float>) {
        return vista(std::in_place_type<double>, v);
    } else {
        return vista(std::in_place_type<std::string_view>, textoDe(std::forward<T>(v)));
    }
}

// The value of a node (a copy) and a view of it.
[[nodiscard]] KV_API valor valorDe(const Nodo& nodo);
[[nodiscard]] KV_API vista vistaDe(const Nodo& nodo) noexcept;

class Cadena;
struct IndiceDeConjunto;

// Owns the index of a set, which the library makes and frees; a member, so that a constructor
// that throws frees it too.
struct KV_API DuenoDeIndice {
    DuenoDeIndice() noexcept = default;
    ~DuenoDeIndice();
    DuenoDeIndice(const DuenoDeIndice&) = delete;
    DuenoDeIndice& operator=(const DuenoDeIndice&) = delete;
    IndiceDeConjunto* indice = nullptr;
};

// A predicate of erase_if behind a plain function, so that the walk is compiled once.
using Prueba = bool (*)(void* predicado, const valor& v);
template <class P>
bool probar(void* predicado, const valor& v) {
    return static_cast<bool>((*static_cast<P*>(predicado))(v));
}

}  // namespace detalle

// A forward iterator over the values of a list or set, from the head. Dereferencing it gives
// the value, a copy (const: nothing can be assigned through an iterator). It stays valid while
// its node stands in the list: a removal of that node and emptying end it; appends, sorts and
// reversals (which relink the nodes) and removals of other nodes do not. It carries the node
// before its own, so that erase needs no walk: see erase.
class iterador {
   public:
    using value_type = valor;
    using reference = const valor;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;

    iterador() = default;
    const valor operator*() const { return detalle::valorDe(*nodo_); }
    iterador& operator++() noexcept {
        anterior_ = nodo_;
        nodo_ = nodo_->siguiente;
        return *this;
    }
    // A non-const result: std::incrementable asks for the iterator type itself.
    iterador operator++(int) noexcept {  // NOLINT(cert-dcl21-cpp)
        iterador antes = *this;
        ++*this;
        return antes;
    }
    friend bool operator==(const iterador& a, const iterador& b) noexcept {
        return a.nodo_ == b.nodo_;
    }
    // The C node the iterator stands on; null at the end.
    [[nodiscard]] const Nodo* nodo() const noexcept { return nodo_; }

   private:
    friend class detalle::Cadena;
    // Reached by a walk of duenio: anterior is the node before (null for the head), and
    // quitas duenio's count of removals then, which tells erase whether anterior may have
    // gone since.
    iterador(const Nodo* nodo, const Nodo* anterior, const void* duenio,
             std::uint64_t quitas) noexcept
        : nodo_(nodo), anterior_(anterior), duenio_(duenio), quitas_(quitas) {}
    // Reached without a walk (a set's index): erase looks for the node before.
    explicit iterador(const Nodo* nodo) noexcept : nodo_(nodo) {}

    const Nodo* nodo_ = nullptr;
    const Nodo* anterior_ = nullptr;
    const void* duenio_ = nullptr;  // null: the node before is not known
    std::uint64_t quitas_ = 0;
};

// The values as views (kv::vista), without copying texts: what vistas() gives. Valid while the
// list lives and its elements are unchanged.
class rango_de_vistas {
   public:
    class iterator {
       public:
        using value_type = vista;
        using reference = vista;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;
        iterator() = default;
        explicit iterator(const Nodo* nodo) noexcept : nodo_(nodo) {}
        vista operator*() const noexcept { return detalle::vistaDe(*nodo_); }
        iterator& operator++() noexcept {
            nodo_ = nodo_->siguiente;
            return *this;
        }
        iterator operator++(int) noexcept {  // NOLINT(cert-dcl21-cpp): as kv::iterador's
            iterator antes = *this;
            nodo_ = nodo_->siguiente;
            return antes;
        }
        friend bool operator==(const iterator&, const iterator&) = default;

       private:
        const Nodo* nodo_ = nullptr;
    };

    explicit rango_de_vistas(const Lista& lista) noexcept : lista_(&lista) {}
    [[nodiscard]] iterator begin() const noexcept { return iterator(lista_->cabeza); }
    [[nodiscard]] iterator end() const noexcept { return iterator(); }
    [[nodiscard]] std::size_t size() const noexcept {
        return lista_->longitud > 0 ? static_cast<std::size_t>(lista_->longitud) : 0;
    }

   private:
    const Lista* lista_;
};

namespace detalle {

// What a list and a set share: the owned header, the cached tail that makes an append
// constant time, iteration, the read-only queries and the erase family.
class KV_API Cadena {
   public:
    using value_type = valor;
    using reference = const valor;
    using const_reference = const valor;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using const_iterator = iterador;
    using iterator = iterador;

    [[nodiscard]] size_type size() const noexcept {
        return lista_.longitud > 0 ? static_cast<size_type>(lista_.longitud) : 0;
    }
    [[nodiscard]] bool empty() const noexcept { return lista_.longitud <= 0; }
    [[nodiscard]] iterador begin() const noexcept {
        return iterador(lista_.cabeza, nullptr, this, quitas_);
    }
    [[nodiscard]] iterador end() const noexcept { return iterador(); }
    [[nodiscard]] iterador cbegin() const noexcept { return begin(); }
    [[nodiscard]] iterador cend() const noexcept { return end(); }

    // The first value; std::out_of_range when there is none.
    [[nodiscard]] valor front() const;

    // The value at posicion (1 .. size()); none outside.
    [[nodiscard]] std::optional<valor> elemento(int posicion) const;

    // The values without copies of their texts (see kv::vista). Not for a temporary, whose
    // nodes would be gone before the first view is read.
    [[nodiscard]] rango_de_vistas vistas() const& noexcept { return rango_de_vistas(lista_); }
    rango_de_vistas vistas() const&& = delete;

    // listaTipo: the type code every element shares; -1 for an empty or a mixed one.
    [[nodiscard]] int tipo() const noexcept { return listaTipo(lista_); }

    // Removes the element the iterator stands on and returns the iterator to the next one
    // (end() for end()). Constant time for an iterator reached by a walk of this object
    // (begin(), ++, a list's find, what erase and insert return) when no element was removed
    // since; otherwise, and for a set's find, a walk from the head finds the element before
    // it (and end() is returned for an iterator whose element is not in this object). Cannot
    // fail.
    iterador erase(const iterador& posicion) noexcept;

    // The C record, for C calls that only read it.
    [[nodiscard]] const Lista& c() const noexcept { return lista_; }

   protected:
    // Called with each node just before it is unlinked and freed: a set takes it out of its
    // index there.
    using AlQuitar = void (*)(Cadena& cadena, const Nodo* nodo) noexcept;

    explicit Cadena(AlQuitar alQuitar = nullptr) noexcept : alQuitar_(alQuitar) {
        listaInicializar(&lista_);
    }
    // Takes the nodes of propia, which is left empty.
    Cadena(Lista& propia, AlQuitar alQuitar) noexcept;
    ~Cadena();
    Cadena(const Cadena&) = delete;
    Cadena& operator=(const Cadena&) = delete;
    Cadena(Cadena&& otra) noexcept;
    Cadena& operator=(Cadena&& otra) noexcept;
    void intercambiar(Cadena& otra) noexcept;

    // The C record, for C calls that change it: from then on every face call checks it.
    Lista& prestar() noexcept {
        prestado_ = true;
        return lista_;
    }
    // Whether the C record was handed out for changes: what the face remembers (the tail,
    // a set's index) may no longer describe it.
    [[nodiscard]] bool prestado() const noexcept { return prestado_; }

    // At the start of every member that changes the object: forgets the tail and the index
    // when the record may have been changed in C.
    void revisar() noexcept;
    // Forgets the tail and the index, and makes the iterators walk when they erase.
    void olvidar() noexcept;
    // The last node (found again after a change made in C); null for an empty list.
    Nodo* cola() noexcept;
    // Sets the cached tail (null: not known, found again when needed).
    void fijarCola(Nodo* nodo) noexcept { cola_ = nodo; }
    // Links a free-standing node at the end; returns the iterator to it.
    iterador enlazar(Nodo* nodo) noexcept;
    // Appends copies of the first cuantos nodes from primero; all or nothing.
    void agregarCopias(const Nodo* primero, int cuantos);
    // Hands the nodes over as a C record; this object is left empty.
    Lista soltarLista() noexcept;
    // The first element equal to the value, found by a walk; end() when none.
    iterador hallarEnLista(const vista& v) const;
    // An iterator to a node found without a walk.
    static iterador sinAnterior(const Nodo* nodo) noexcept { return iterador(nodo); }

    // The erase family: each removal goes through quitarTras.
    // Unlinks and frees the node after anterior (the head for null); returns its successor.
    Nodo* quitarTras(Nodo* anterior) noexcept;
    // Removes the element at posicion; false outside 1 .. size().
    bool quitarEn(int posicion) noexcept;
    // Removes the elements for which the predicate holds, all asked first; how many went.
    size_type quitarSegun(Prueba prueba, void* predicado);
    // Empties the chain.
    void vaciarCadena() noexcept;

    Lista lista_{nullptr, 0};
    // Whether the index of a set still describes the record (the list ignores it). Atomic:
    // const members of a set build the index on their first use, from any thread.
    mutable std::atomic<bool> indiceVigente_{false};

   private:
    // The node before the one the iterator stands on, without a walk when the iterator can
    // tell it; *hallado false when the node is not in this object.
    Nodo* anteriorDe(const iterador& posicion, bool* hallado) const noexcept;

    AlQuitar alQuitar_;
    Nodo* cola_ = nullptr;      // null: not known
    std::uint64_t quitas_ = 0;  // removals so far: iterators compare it with their own
    bool prestado_ = false;
};

}  // namespace detalle

// ---- Lists ------------------------------------------------------------------------------

// A list of typed values that owns its C record: appends in constant time, the other
// operations are the C calls'.
class KV_API lista : public detalle::Cadena {
   public:
    lista() noexcept = default;
    // The values in order, each converted to kv::valor (so a float is a double; a bool, {5L},
    // {5u} or a pointer other than a char pointer does not compile).
    lista(std::initializer_list<valor> valores);
    // The values of a range of anything the members take (ints, texts, kv::valor, ...).
    template <std::input_iterator I, std::sentinel_for<I> S>
    requires valor_admitido<std::iter_reference_t<I> > lista(I primero, S ultimo) {
        for (; primero != ultimo; ++primero) agregar(*primero);
    }
    // The elements of a set, in its order.
    explicit lista(const conjunto& c);
    lista(lista&&) noexcept = default;
    lista& operator=(lista&&) noexcept = default;
    ~lista() = default;

    // Takes over the nodes of a C list, which is left empty.
    [[nodiscard]] static lista adoptar(Lista& propia) noexcept { return lista(propia); }
    [[nodiscard]] static lista adoptar(Lista&& propia) noexcept { return lista(propia); }
    // Hands the nodes over to C; this list is left empty. Release them with listaVaciar.
    [[nodiscard]] Lista soltar() noexcept { return soltarLista(); }

    // A deep copy: new nodes with the same values, in order.
    [[nodiscard]] lista clonar() const;

    // Appends the value at the end in constant time.
    template <valor_admitido T>
    void agregar(T&& v) {
        agregarVista(detalle::aVista(std::forward<T>(v)));
    }
    // The same, under the standard containers' names (so std::back_inserter works):
    // push_back takes what agregar takes; emplace_back makes the kv::valor of its arguments
    // (emplace_back(std::in_place_type<std::string>, 3, 'x') appends "xxx").
    template <valor_admitido T>
    void push_back(T&& v) {
        agregar(std::forward<T>(v));
    }
    template <class... A>
    requires std::constructible_from<valor, A...>
    void emplace_back(A&&... argumentos) {
        if constexpr (sizeof...(A) == 1 && (valor_admitido<A> && ...)) {
            agregar(std::forward<A>(argumentos)...);
        } else {
            agregar(valor(std::forward<A>(argumentos)...));
        }
    }

    // listaAgregarLista: appends a copy of every element of otra (which may be this list),
    // in order; all or nothing.
    void agregarLista(const lista& otra);

    // listaInsertarIndice: the value at posicion (1 .. size() + 1; size() + 1 appends).
    // false, the list unchanged, for a position outside that range.
    template <valor_admitido T>
    [[nodiscard]] bool insertarIndice(int posicion, T&& v) {
        return insertarVista(posicion, detalle::aVista(std::forward<T>(v)));
    }

    // listaInsertarInicio: the value at position 1.
    template <valor_admitido T>
    void insertarInicio(T&& v) {
        static_cast<void>(insertarVista(1, detalle::aVista(std::forward<T>(v))));
    }

    // listaBuscar: the position of the first equal element (same type, equal value), 0 when
    // there is none.
    template <valor_admitido T>
    [[nodiscard]] int buscar(T&& v) const {
        return buscarVista(detalle::aVista(std::forward<T>(v)));
    }

    // The first equal element, end() when there is none.
    template <valor_admitido T>
    [[nodiscard]] iterador find(T&& v) const {
        return hallarEnLista(detalle::aVista(std::forward<T>(v)));
    }

    // Whether an element equal to the value is there.
    template <valor_admitido T>
    [[nodiscard]] bool contains(T&& v) const {
        return find(std::forward<T>(v)) != end();
    }

    // listaContar: how many elements are equal to the value.
    template <valor_admitido T>
    [[nodiscard]] int contar(T&& v) const {
        return contarVista(detalle::aVista(std::forward<T>(v)));
    }

    // listaElementoMax: the position and value of the greatest element of type T (ties to
    // the one nearest the head); none when the list holds no T.
    template <tipo_de_valor T>
    [[nodiscard]] std::optional<std::pair<int, T> > elementoMax() const {
        int posicion = -1;
        listaElementoMax(lista_, detalle::codigo<T>, &posicion);
        return hallado<T>(posicion);
    }

    // listaElementoMin: as elementoMax, the smallest.
    template <tipo_de_valor T>
    [[nodiscard]] std::optional<std::pair<int, T> > elementoMin() const {
        int posicion = -1;
        listaElementoMin(lista_, detalle::codigo<T>, &posicion);
        return hallado<T>(posicion);
    }

    // listaTipoElemento: the type code of the element at posicion; -1 outside the list.
    [[nodiscard]] int tipoElemento(int posicion) const noexcept {
        return listaTipoElemento(lista_, posicion);
    }

    // listaActualizar: the element at posicion becomes the value, of whatever type. false,
    // nothing changed, for a position outside the list.
    template <valor_admitido T>
    [[nodiscard]] bool actualizar(int posicion, T&& v) {
        return actualizarVista(posicion, detalle::aVista(std::forward<T>(v)));
    }

    // listaEliminarIndice: removes the element at posicion; false outside the list.
    [[nodiscard]] bool eliminarIndice(int posicion) noexcept { return quitarEn(posicion); }

    // listaEliminarElemento: removes the first element equal to the value; false when there
    // is none.
    template <valor_admitido T>
    [[nodiscard]] bool eliminarElemento(T&& v) {
        return eliminarVista(detalle::aVista(std::forward<T>(v)));
    }

    // Removes every element for which pred(const kv::valor&) is true; returns how many went.
    // Linear: pred sees every element once, in order, then one walk unlinks. All or nothing:
    // when pred throws, or there is no memory, nothing is removed.
    template <class P>
    friend size_type erase_if(lista& l, P pred) {
        return l.quitarSegun(detalle::probar<P>, &pred);
    }

    // listaVaciar. Cannot fail.
    void vaciar() noexcept { vaciarCadena(); }
    // The same, under the standard containers' name.
    void clear() noexcept { vaciarCadena(); }

    // listaInvertir: the nodes relinked in place. Cannot fail.
    void invertir() noexcept;

    // listaOrdenar: ascending for ORDEN_ASCENDENTE, descending for ORDEN_DESCENDENTE (any
    // nonzero direccion). false, the list untouched, when it mixes types. The nodes are
    // relinked: iterators stay valid.
    [[nodiscard]] bool ordenar(int direccion = ORDEN_ASCENDENTE);

    // listaConvertirAVector: the values of a list all of type T. An empty list gives an empty
    // vector; a list holding anything but T throws std::invalid_argument.
    template <tipo_de_valor T>
    [[nodiscard]] std::vector<T> convertirAVector() const {
        std::vector<T> valores;
        valores.reserve(size());
        for (const valor& v : *this) {
            const T* propio = std::get_if<T>(&v);
            if (propio == nullptr) {
                throw std::invalid_argument("kv: the list is not all of the type asked for");
            }
            valores.push_back(*propio);
        }
        return valores;
    }

    // listaDesdeCSV: one string per comma-separated field. A field of more than 511
    // characters throws std::length_error, a NUL in the text std::invalid_argument.
    [[nodiscard]] static lista desdeCSV(std::string_view texto);

    using Cadena::c;
    // The C record, for C calls that change it (see the top of this header).
    [[nodiscard]] Lista& c() noexcept { return prestar(); }

    // The same elements in the same order, by the C library's equality.
    [[nodiscard]] bool igualA(const lista& otra) const noexcept;

   private:
    explicit lista(Lista& propia) noexcept : Cadena(propia, nullptr) {}

    void agregarVista(const vista& v);
    bool insertarVista(int posicion, const vista& v);
    int buscarVista(const vista& v) const;
    int contarVista(const vista& v) const;
    bool actualizarVista(int posicion, const vista& v);
    bool eliminarVista(const vista& v);

    template <tipo_de_valor T>
    std::optional<std::pair<int, T> > hallado(int posicion) const {
        const std::optional<valor> v = elemento(posicion);
        if (!v) return std::nullopt;
        return std::pair<int, T>(posicion, std::get<T>(*v));
    }
};

[[nodiscard]] inline bool operator==(const lista& a, const lista& b) noexcept {
    return a.igualA(b);
}

// ---- Sets -------------------------------------------------------------------------------

// A set of typed values that owns its C record, with a hash index of its elements that makes
// insertion and membership amortised constant time. As for the standard containers, its
// const members may be called from several threads at once (the index is built by the first
// that needs it); a member that changes it must not overlap any other call.
class KV_API conjunto : public detalle::Cadena {
   public:
    conjunto() noexcept : Cadena(&conjunto::alQuitarNodo) {}
    // The values in order, each one unless an equal one came before; the elements convert
    // as for kv::lista's.
    conjunto(std::initializer_list<valor> valores);
    // The values of a range, each one unless an equal one came before.
    template <std::input_iterator I, std::sentinel_for<I> S>
    requires valor_admitido<std::iter_reference_t<I> > conjunto(I primero, S ultimo) : conjunto() {
        for (; primero != ultimo; ++primero) static_cast<void>(insertar(*primero));
    }
    // The elements of a list, the first of equal ones kept.
    explicit conjunto(const lista& l);
    conjunto(conjunto&& otro) noexcept;
    conjunto& operator=(conjunto&& otro) noexcept;
    ~conjunto() = default;

    // Takes over the nodes of a C set, which is left empty. A list holding equal elements is
    // no set: std::invalid_argument, and it stays with the caller (as it does on
    // std::bad_alloc).
    [[nodiscard]] static conjunto adoptar(Conjunto& propio);
    [[nodiscard]] static conjunto adoptar(Conjunto&& propio) { return adoptar(propio); }
    // Hands the nodes over to C; this set is left empty. Release them with conjuntoVaciar.
    [[nodiscard]] Conjunto soltar() noexcept;

    // A deep copy: new nodes with the same values, in order.
    [[nodiscard]] conjunto clonar() const;

    // conjuntoInsertar: appends the value unless an equal element (same type, equal value)
    // is there; true when it was appended. Amortised constant time.
    template <valor_admitido T>
    [[nodiscard]] bool insertar(T&& v) {
        return insertarVista(detalle::aVista(std::forward<T>(v))).second;
    }
    // The same, under the standard containers' names (so std::inserter works): the iterator
    // to the element appended or to the equal one already there, and whether it was appended.
    // The hint is not needed: the element goes at the end.
    template <valor_admitido T>
    std::pair<iterador, bool> insert(T&& v) {
        return insertarVista(detalle::aVista(std::forward<T>(v)));
    }
    template <valor_admitido T>
    iterador insert(iterador /*hint*/, T&& v) {
        return insertarVista(detalle::aVista(std::forward<T>(v))).first;
    }

    // Whether an element equal to the value is there (listaBuscar's answer). Amortised
    // constant time.
    template <valor_admitido T>
    [[nodiscard]] bool contiene(T&& v) const {
        return hallarVista(detalle::aVista(std::forward<T>(v))) != nullptr;
    }
    template <valor_admitido T>
    [[nodiscard]] bool contains(T&& v) const {
        return contiene(std::forward<T>(v));
    }
    // The element equal to the value, end() when there is none.
    template <valor_admitido T>
    [[nodiscard]] iterador find(T&& v) const {
        return sinAnterior(hallarVista(detalle::aVista(std::forward<T>(v))));
    }

    // conjuntoEliminar: removes the element at posicion; false outside the set.
    [[nodiscard]] bool eliminar(int posicion) noexcept { return quitarEn(posicion); }

    // Removes every element for which pred(const kv::valor&) is true; returns how many went.
    // Linear and all or nothing, as for kv::lista.
    template <class P>
    friend size_type erase_if(conjunto& s, P pred) {
        return s.quitarSegun(detalle::probar<P>, &pred);
    }

    // conjuntoVaciar. Cannot fail.
    void vaciar() noexcept;
    // The same, under the standard containers' name.
    void clear() noexcept { vaciar(); }

    using Cadena::c;
    // The C record, for C calls that change it (see the top of this header).
    [[nodiscard]] Conjunto& c() noexcept { return prestar(); }

    // The algebra in place: this set becomes a | b, a & b, a - b or a ^ b (b may be this set).
    // All or nothing; the nodes are new, so iterators into this set end.
    conjunto& operator|=(const conjunto& b);
    conjunto& operator&=(const conjunto& b);
    conjunto& operator-=(const conjunto& b);
    conjunto& operator^=(const conjunto& b);

    // The same elements in any order, by the C library's equality.
    [[nodiscard]] bool igualA(const conjunto& otro) const noexcept;

    // conjuntoDisjunto.
    [[nodiscard]] static bool disjuntos(const conjunto& a, const conjunto& b) noexcept;
    // The pairs of the product, as values.
    [[nodiscard]] static std::vector<std::pair<valor, valor> > pares(const conjunto& a,
                                                                     const conjunto& b);

   private:
    // What operar makes of a and b.
    enum class operacion { reunion, interseccion, diferencia, diferenciaSimetrica, producto };

    friend conjunto operator|(const conjunto& a, const conjunto& b);
    friend conjunto operator&(const conjunto& a, const conjunto& b);
    friend conjunto operator-(const conjunto& a, const conjunto& b);
    friend conjunto operator^(const conjunto& a, const conjunto& b);
    friend conjunto producto(const conjunto& a, const conjunto& b);

    explicit conjunto(Conjunto& propio) noexcept : Cadena(propio, &conjunto::alQuitarNodo) {}

    // conjuntoUnion, conjuntoInterseccion, conjuntoDiferencia, conjuntoDiferenciaSimetrica
    // or conjuntoProductoCartesiano of a and b.
    static conjunto operar(operacion que, const conjunto& a, const conjunto& b);

    std::pair<iterador, bool> insertarVista(const vista& v);
    const Nodo* hallarVista(const vista& v) const;
    // The hook of the erase family: the node leaves the index.
    static void alQuitarNodo(Cadena& cadena, const Nodo* nodo) noexcept;
    // Makes the index of the record (and the room for it); false when there is no room.
    bool construirIndice() const noexcept;
    // The index, rebuilt when it no longer describes the record; std::bad_alloc when there
    // is no room for it. For the members that change the set.
    detalle::IndiceDeConjunto& indice();
    // The index for a const member, built by the first thread that needs it; null when the
    // record was handed out for C changes or there is no room (a walk answers then).
    const detalle::IndiceDeConjunto* indiceParaLeer() const;
    void intercambiarIndice(conjunto& otro) noexcept;

    mutable detalle::DuenoDeIndice indice_;
    mutable std::mutex indexando_;  // held while a const member builds the index
};

[[nodiscard]] inline bool operator==(const conjunto& a, const conjunto& b) noexcept {
    return a.igualA(b);
}

// The algebra: conjuntoUnion, conjuntoInterseccion, conjuntoDiferencia and
// conjuntoDiferenciaSimetrica, in content and order.
[[nodiscard]] inline conjunto operator|(const conjunto& a, const conjunto& b) {
    return conjunto::operar(conjunto::operacion::reunion, a, b);
}
[[nodiscard]] inline conjunto operator&(const conjunto& a, const conjunto& b) {
    return conjunto::operar(conjunto::operacion::interseccion, a, b);
}
[[nodiscard]] inline conjunto operator-(const conjunto& a, const conjunto& b) {
    return conjunto::operar(conjunto::operacion::diferencia, a, b);
}
[[nodiscard]] inline conjunto operator^(const conjunto& a, const conjunto& b) {
    return conjunto::operar(conjunto::operacion::diferenciaSimetrica, a, b);
}

// conjuntoProductoCartesiano: one string "(x,y)" per ordered pair, in the order of a, then b
// (two different pairs may give one string: "(1,2)" from 1 and 2 or from '1' and '2').
[[nodiscard]] inline conjunto producto(const conjunto& a, const conjunto& b) {
    return conjunto::operar(conjunto::operacion::producto, a, b);
}

// The ordered pairs themselves, in the product's order: a's first element with each of b's,
// then a's second, and so on.
[[nodiscard]] inline std::vector<std::pair<valor, valor> > pares(const conjunto& a,
                                                                 const conjunto& b) {
    return conjunto::pares(a, b);
}

// conjuntoDisjunto: whether a and b have no element in common.
[[nodiscard]] inline bool disjuntos(const conjunto& a, const conjunto& b) noexcept {
    return conjunto::disjuntos(a, b);
}

// ---- Text -------------------------------------------------------------------------------

// The text listaImprimir writes, without its newline: [7,'a',2.500000,"texto"].
[[nodiscard]] KV_API std::string to_string(const lista& l);
[[nodiscard]] KV_API std::string to_string(const conjunto& c);

inline std::ostream& operator<<(std::ostream& salida, const lista& l) {
    return salida << to_string(l);
}
inline std::ostream& operator<<(std::ostream& salida, const conjunto& c) {
    return salida << to_string(c);
}

// ---- Strings ----------------------------------------------------------------------------
// The derived strings and replacements of kvstring.h, each taking std::string_view and
// returning std::string: the C call's result, its block freed. A text is read as C reads
// it, up to its first NUL. No memory throws std::bad_alloc. Call them qualified
// (kv::cadenaMayusculas): the C functions of the same names take const char* and return
// blocks to free.

namespace detalle {

struct Liberar {
    void operator()(char* bloque) const noexcept { std::free(bloque); }
};

// The text of a block from the C API, which is freed; null means no memory.
inline std::string tomarBloque(char* bloque) {
    const std::unique_ptr<char, Liberar> propio(bloque);
    if (!propio) throw std::bad_alloc();
    return std::string(propio.get());
}

// A replacement result: the caller's own text when nothing was found, else a new block.
inline std::string tomarReemplazo(char* resultado, const std::string& original) {
    // Up to the first NUL, as C read it.
    // NOLINTNEXTLINE(readability-redundant-string-cstr)
    if (resultado == original.c_str()) return std::string(original.c_str());
    return tomarBloque(resultado);
}

}  // namespace detalle

inline std::string cadenaDepurar(std::string_view texto) {
    return detalle::tomarBloque(::cadenaDepurar(std::string(texto).c_str()));
}
inline std::string cadenaDepurarIzquierda(std::string_view texto) {
    return detalle::tomarBloque(::cadenaDepurarIzquierda(std::string(texto).c_str()));
}
inline std::string cadenaDepurarDerecha(std::string_view texto) {
    return detalle::tomarBloque(::cadenaDepurarDerecha(std::string(texto).c_str()));
}
// *cuenta, when given, receives the number of characters removed.
inline std::string cadenaEliminar(std::string_view texto, char c, int conCaso,
                                  int* cuenta = nullptr) {
    int quitados = 0;
    std::string r =
        detalle::tomarBloque(::cadenaEliminar(std::string(texto).c_str(), c, conCaso, &quitados));
    if (cuenta != nullptr) *cuenta = quitados;
    return r;
}
inline std::string cadenaIzquierda(std::string_view texto, int n) {
    return detalle::tomarBloque(::cadenaIzquierda(std::string(texto).c_str(), n));
}
inline std::string cadenaDerecha(std::string_view texto, int n) {
    return detalle::tomarBloque(::cadenaDerecha(std::string(texto).c_str(), n));
}
inline std::string cadenaSubCadena(std::string_view texto, int desde, int hasta) {
    return detalle::tomarBloque(::cadenaSubCadena(std::string(texto).c_str(), desde, hasta));
}
inline std::string cadenaInvertir(std::string_view texto) {
    return detalle::tomarBloque(::cadenaInvertir(std::string(texto).c_str()));
}
inline std::string cadenaMayusculas(std::string_view texto) {
    return detalle::tomarBloque(::cadenaMayusculas(std::string(texto).c_str()));
}
inline std::string cadenaMinusculas(std::string_view texto) {
    return detalle::tomarBloque(::cadenaMinusculas(std::string(texto).c_str()));
}
inline std::string cadenaJustificar(std::string_view texto, int ancho, char lado, char relleno) {
    return detalle::tomarBloque(
        ::cadenaJustificar(std::string(texto).c_str(), ancho, lado, relleno));
}

inline std::string cadenaReemplazar(std::string_view texto, std::string_view buscada,
                                    std::string_view reemplazo) {
    const std::string t(texto);
    return detalle::tomarReemplazo(
        ::cadenaReemplazar(t.c_str(), std::string(buscada).c_str(), std::string(reemplazo).c_str()),
        t);
}
// *cuenta, when given, receives the number of steps made.
inline std::string cadenaReemplazarO(std::string_view texto, std::string_view buscada,
                                     std::string_view reemplazo, int* cuenta = nullptr) {
    const std::string t(texto);
    int pasos = 0;
    std::string r =
        detalle::tomarReemplazo(::cadenaReemplazarO(t.c_str(), std::string(buscada).c_str(),
                                                    std::string(reemplazo).c_str(), &pasos),
                                t);
    if (cuenta != nullptr) *cuenta = pasos;
    return r;
}
inline std::string cadenaReemplazarN(std::string_view texto, std::string_view buscada,
                                     std::string_view reemplazo, int n, int* cuenta = nullptr) {
    const std::string t(texto);
    int pasos = 0;
    std::string r =
        detalle::tomarReemplazo(::cadenaReemplazarN(t.c_str(), std::string(buscada).c_str(),
                                                    std::string(reemplazo).c_str(), n, &pasos),
                                t);
    if (cuenta != nullptr) *cuenta = pasos;
    return r;
}

// ---- Keyboard readers -------------------------------------------------------------------
// The readers of kvstdio.h with the text as a std::string; the keys, echo and editing are
// the C reader's. A negative maximo accepts nothing.

inline std::string leerCadena(std::string_view permitidos, int maximo) {
    std::string destino(static_cast<std::size_t>(std::max(maximo, 0)) + 1, '\0');
    ::leerCadena(destino.data(), std::string(permitidos).c_str(), maximo);
    destino.resize(std::strlen(destino.c_str()));
    return destino;
}

inline std::string leerClave(std::string_view permitidos, int maximo) {
    std::string destino(static_cast<std::size_t>(std::max(maximo, 0)) + 1, '\0');
    ::leerClave(destino.data(), std::string(permitidos).c_str(), maximo);
    destino.resize(std::strlen(destino.c_str()));
    return destino;
}

inline std::string leerCadenaFormato(std::string_view formato) {
    const std::string picture(formato);
    std::string destino(std::strlen(picture.c_str()) + 1, '\0');
    ::leerCadenaFormato(destino.data(), picture.c_str());
    destino.resize(std::strlen(destino.c_str()));
    return destino;
}

// "dd/mm/yyyy" (orden FECHA_DIA_MES) or "mm/dd/yyyy", "##/##/####" for a date that does not
// exist, or the empty text.
inline std::string leerFecha(int orden, char separador) {
    return detalle::tomarBloque(::leerFecha(orden, separador));
}

// ---- Date and time ----------------------------------------------------------------------

// fechaCadena, fechaHoraCadena and horaCadena of kvtime.h as std::string: the C call's text
// (formato FECHA_DD_MM_AAAA ..., reloj RELOJ_12H or RELOJ_24H), its block freed ("Error en
// Formato" for a layout or clock that does not exist). No memory throws std::bad_alloc. Call
// them qualified (kv::fechaCadena).
[[nodiscard]] inline std::string fechaCadena(const FechaHora& fecha, int formato) {
    return detalle::tomarBloque(::fechaCadena(fecha, formato));
}
[[nodiscard]] inline std::string fechaHoraCadena(const FechaHora& fecha) {
    return detalle::tomarBloque(::fechaHoraCadena(fecha));
}
[[nodiscard]] inline std::string horaCadena(const FechaHora& fecha, int segundos, int reloj) {
    return detalle::tomarBloque(::horaCadena(fecha, segundos, reloj));
}

// The instant a record names in local time, its six input fields normalised as
// fechaHoraCrear does (31 April is 1 May) under the daylight-saving state of that date. Every
// date fechaHoraCrear accepts has one (1677 and 2300 included); std::out_of_range when it
// cannot be represented.
[[nodiscard]] KV_API std::chrono::sys_seconds instante(const FechaHora& fecha);

// The local date and time of an instant, all nine fields filled as fechaHoraObtener fills
// them; std::out_of_range when the platform cannot convert it. Finer instants (the clock's
// now()) count from their second.
[[nodiscard]] KV_API FechaHora fechaHora(std::chrono::sys_seconds t);
template <class Duracion>
[[nodiscard]] FechaHora fechaHora(std::chrono::sys_time<Duracion> t) {
    return fechaHora(std::chrono::floor<std::chrono::seconds>(t));
}

// The calendar day of a record (normalised as by instante), to count days with: no time zone
// comes into the arithmetic of std::chrono::sys_days. std::out_of_range as instante.
[[nodiscard]] KV_API std::chrono::year_month_day fecha(const FechaHora& fecha);

// The record of the local midnight that starts the day (or the first local time of it, where
// the zone skips midnight). std::invalid_argument for a day that does not exist (!d.ok()),
// std::out_of_range for one that cannot be represented.
[[nodiscard]] KV_API FechaHora fechaHora(std::chrono::year_month_day d);

// The record a text "dd/mm/aaaa" or "dd/mm/aaaa hh:mm:ss" names (the text leerFecha returns),
// checked and filled as fechaHoraDesdeCadena does; std::nullopt when the text is no such date
// (a NUL inside it included). No memory throws std::bad_alloc.
[[nodiscard]] KV_API std::optional<FechaHora> fechaHoraDesdeCadena(std::string_view texto);

}  // namespace kv

// ---- The standard library's traits ------------------------------------------------------
// std::hash agreeing with == (so std::unordered_set<kv::valor> works), and the variant's
// size and alternatives.

template <>
struct std::hash<kv::valor> {
    std::size_t operator()(const kv::valor& v) const noexcept { return kv::detalle::hashDe(v); }
};
template <>
struct std::variant_size<kv::valor> : std::variant_size<kv::valor::variante> {};
template <std::size_t I>
struct std::variant_alternative<I, kv::valor> : std::variant_alternative<I, kv::valor::variante> {};

// ---- Formatting -------------------------------------------------------------------------
// std::format("{}", x) writes what operator<< writes, for a value, a list and a set.

#if defined(__cpp_lib_format)
template <>
struct std::formatter<kv::valor> : std::formatter<std::string_view> {
    template <class Contexto>
    auto format(const kv::valor& v, Contexto& contexto) const {
        return std::formatter<std::string_view>::format(kv::to_string(v), contexto);
    }
};
template <>
struct std::formatter<kv::lista> : std::formatter<std::string_view> {
    template <class Contexto>
    auto format(const kv::lista& l, Contexto& contexto) const {
        return std::formatter<std::string_view>::format(kv::to_string(l), contexto);
    }
};
template <>
struct std::formatter<kv::conjunto> : std::formatter<std::string_view> {
    template <class Contexto>
    auto format(const kv::conjunto& c, Contexto& contexto) const {
        return std::formatter<std::string_view>::format(kv::to_string(c), contexto);
    }
};
#endif

#endif  // KV_KV_HPP

#endif  // C++20

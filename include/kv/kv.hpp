/*
 * kv.hpp: the C++ face of kv (C++20, header only, on top of the C API).
 *
 * kv::lista and kv::conjunto own a C Lista or Conjunto and empty it when they go: they move
 * (a moved-from object is empty) and never copy; clonar() makes a deep copy. Values are
 * kv::valor, a std::variant<int, char, double, std::string_view> whose index is the C type
 * code (ENTERO 0, CARACTER 1, DOBLE 2, CADENA 3); a string is a view into the node's inline
 * text, valid while the node stands in its list.
 *
 *     kv::lista l{41, 'A', 2.5, "texto"};
 *     l.agregar(std::string("otro"));            // appends in constant time
 *     for (kv::valor v : l) { ... }              // a forward range
 *     std::cout << l << '\n';                    // [41,'A',2.500000,"texto","otro"]
 *
 *     kv::conjunto a{1, 2, 3}, b{3, 4};
 *     a.insertar(2);                             // false: already there
 *     kv::conjunto u = a | b;                    // conjuntoUnion: [1,2,3,4]
 *
 * Typing. The members that take a value take exactly an int, a char, a double, a text (a
 * string literal, const char*, std::string, std::string_view: anything that converts to
 * std::string_view) or a kv::valor; anything else does not compile: long, unsigned, short,
 * bool, float, signed or unsigned char, wchar_t, a pointer other than a char pointer,
 * nullptr. Convert first (static_cast<int>, static_cast<double>) to say which value is meant.
 * The C library reads a string up to its first NUL, and so does the face.
 *
 * Failures. A string of more than 511 characters given to a member that stores it throws
 * std::length_error; no memory throws std::bad_alloc (after the C library's node message,
 * where it writes one); a null char pointer throws std::invalid_argument. The object is then
 * unchanged. A search for an over-long string finds nothing, as in C. A position outside the
 * list is not an error: the member returns false or an empty optional, as the C call does.
 *
 * The C record. c() hands out the record for C calls: const Lista& for the calls that only
 * read it, Lista& for those that change it. The face stays right after any such change (its
 * cached tail and its set index are checked or rebuilt on the next use), provided that the
 * reference is taken afresh for each C call, not kept across calls of the face's members.
 *
 *     listaInsertar(&l.c(), ENTERO, 7);          // then l.agregar(8) appends after the 7
 *     listaImprimir(std::as_const(l).c());       // the const overload, nothing to re-check
 *
 * Every member's result is the one the C call gives on the same data. The objects serve one
 * thread, as the C library does: a const member may rebuild a set's index.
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
#include <chrono>
#include <climits>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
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

#include "kvlists.h"
#include "kvsets.h"
#include "kvstdio.h"
#include "kvstring.h"
#include "kvtime.h"

namespace kv {

// A typed value; index() is its C type code.
using valor = std::variant<int, char, double, std::string_view>;

// One of the four kinds a value is: int, char, double, std::string_view.
template <class T>
concept tipo_de_valor = std::same_as<T, int> || std::same_as<T, char> || std::same_as<T, double> ||
    std::same_as<T, std::string_view>;

// What the members that take a value accept: the four kinds, any text that converts to
// std::string_view, or a kv::valor.
template <class T>
concept valor_admitido = tipo_de_valor<std::remove_cvref_t<T>> ||
    std::same_as<std::remove_cvref_t<T>, valor> ||
    (!std::same_as<std::remove_cvref_t<T>, std::nullptr_t> &&
     std::is_convertible_v<T, std::string_view>);

namespace detalle {

static_assert(ENTERO == 0 && CARACTER == 1 && DOBLE == 2 && CADENA == 3,
              "the variant's index is the C type code");

template <tipo_de_valor T>
inline constexpr int codigo = static_cast<int>(valor(std::in_place_type<T>).index());

template <valor_admitido T>
valor comoValor(T&& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::same_as<U, valor>) {
        return v;
    } else if constexpr (std::same_as<U, int> || std::same_as<U, char> || std::same_as<U, double>) {
        return valor(std::in_place_type<U>, v);
    } else if constexpr (std::is_pointer_v<U>) {
        if (v == nullptr) throw std::invalid_argument("kv: null string");
        return valor(std::in_place_type<std::string_view>, std::string_view(v));
    } else {
        return valor(std::in_place_type<std::string_view>, std::string_view(std::forward<T>(v)));
    }
}

// Whether the value fits a node: a string of at most MAX_CADENA - 1 characters.
inline bool cabe(const valor& v) noexcept {
    const auto* texto = std::get_if<std::string_view>(&v);
    return texto == nullptr || texto->size() < MAX_CADENA;
}

inline void exigirCabida(const valor& v) {
    if (!cabe(v)) throw std::length_error("kv: a string value holds at most 511 characters");
}

// Calls f(type code, the one variadic argument the C API takes for it): an int, a char
// promoted to int, a double, or a NUL-terminated copy of the text. The value must fit. The
// argument is always of the kind its code names, so the calls in f name the plain C functions
// in parentheses, past kvtipos.h's checking macros.
template <class F>
decltype(auto) conArgumento(const valor& v, F&& f) {
    switch (v.index()) {
        case ENTERO:
            return f(ENTERO, std::get<int>(v));
        case CARACTER:
            return f(CARACTER, static_cast<int>(std::get<char>(v)));
        case DOBLE:
            return f(DOBLE, std::get<double>(v));
        default: {
            const std::string_view texto = std::get<std::string_view>(v);
            char copia[MAX_CADENA];
            std::memcpy(copia, texto.data(), texto.size());
            copia[texto.size()] = '\0';
            return f(CADENA, static_cast<const char*>(copia));
        }
    }
}

// The value of a node; a string is a view into the node.
inline valor valorDe(const Nodo& nodo) noexcept {
    switch (nodo.tipo) {
        case CARACTER:
            return valor(std::in_place_type<char>, nodo.valor.caracter);
        case DOBLE:
            return valor(std::in_place_type<double>, nodo.valor.doble);
        case CADENA:
            return valor(std::in_place_type<std::string_view>, nodo.valor.cadena);
        default:
            return valor(std::in_place_type<int>, nodo.valor.entero);
    }
}

// A free-standing node from NodoCrear; std::bad_alloc when it yields none (the value fits,
// so no memory is the only reason left).
inline Nodo* crearNodo(const valor& v) {
    Nodo* nodo =
        conArgumento(v, [](int tipo, auto argumento) { return (NodoCrear)(tipo, argumento); });
    if (nodo == nullptr) throw std::bad_alloc();
    return nodo;
}

inline void liberar(Nodo* primero) noexcept {
    while (primero != nullptr) {
        Nodo* siguiente = primero->siguiente;
        std::free(primero);
        primero = siguiente;
    }
}

// Appends the value as listaImprimir writes it: 7, 'a', 2.500000, "texto".
inline void escribirValor(std::string& texto, const Nodo& nodo) {
    switch (nodo.tipo) {
        case ENTERO:
            texto += std::to_string(nodo.valor.entero);
            break;
        case CARACTER:
            texto += '\'';
            texto += nodo.valor.caracter;
            texto += '\'';
            break;
        case DOBLE: {
            // "%lf" of the largest double takes 317 characters.
            char cifras[400];
            const int largo = std::snprintf(cifras, sizeof cifras, "%lf", nodo.valor.doble);
            if (largo > 0)
                texto.append(cifras, std::min(static_cast<std::size_t>(largo), sizeof cifras - 1));
            break;
        }
        case CADENA:
            texto += '"';
            texto += nodo.valor.cadena;
            texto += '"';
            break;
        default:
            break;
    }
}

// The text listaImprimir writes for the list, without its newline.
inline std::string texto(const Lista& lista) {
    std::string resultado = "[";
    int escritos = 0;
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        escribirValor(resultado, *nodo);
        if (++escritos < lista.longitud) resultado += ',';
    }
    resultado += ']';
    return resultado;
}

class Cadena;

}  // namespace detalle

// A forward iterator over the values of a list or set, from the head. Its reference is the
// value itself (a kv::valor whose string is a view into the node). It stays valid while its
// node stands in the list: a removal of that node, a sort or a reversal (which make every
// node anew) and emptying end it; appends do not.
class iterador {
public:
    using value_type = valor;
    using reference = valor;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;

    iterador() = default;
    valor operator*() const noexcept { return detalle::valorDe(*nodo_); }
    iterador& operator++() noexcept {
        nodo_ = nodo_->siguiente;
        return *this;
    }
    iterador operator++(int) noexcept {
        iterador antes = *this;
        nodo_ = nodo_->siguiente;
        return antes;
    }
    friend bool operator==(const iterador&, const iterador&) = default;
    // The C node the iterator stands on.
    const Nodo* nodo() const noexcept { return nodo_; }

private:
    friend class detalle::Cadena;
    explicit iterador(const Nodo* nodo) noexcept : nodo_(nodo) {}
    const Nodo* nodo_ = nullptr;
};

namespace detalle {

// What a list and a set share: the owned header, the cached tail that makes an append
// constant time, iteration and the read-only queries.
class Cadena {
public:
    using value_type = valor;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using const_iterator = iterador;
    using iterator = iterador;

    size_type size() const noexcept {
        return lista_.longitud > 0 ? static_cast<size_type>(lista_.longitud) : 0;
    }
    bool empty() const noexcept { return lista_.longitud <= 0; }
    iterador begin() const noexcept { return iterador(lista_.cabeza); }
    iterador end() const noexcept { return iterador(); }
    iterador cbegin() const noexcept { return begin(); }
    iterador cend() const noexcept { return end(); }

    // The value at posicion (1 .. size()), a string viewing the node; none outside.
    std::optional<valor> elemento(int posicion) const noexcept {
        const Nodo* nodo = nodoEn(posicion);
        if (nodo == nullptr) return std::nullopt;
        return valorDe(*nodo);
    }

    // listaTipo: the type code every element shares; -1 for an empty or a mixed one.
    int tipo() const noexcept { return listaTipo(lista_); }

    // The C record, for C calls that only read it.
    const Lista& c() const noexcept { return lista_; }
    // The C record, for C calls that change it; take it afresh for each call.
    Lista& c() noexcept {
        colaValida_ = false;
        return lista_;
    }

protected:
    Cadena() noexcept { listaInicializar(&lista_); }
    // Takes the nodes of propia, which is left empty.
    explicit Cadena(Lista& propia) noexcept : lista_(propia) {
        listaInicializar(&propia);
        colaValida_ = false;
    }
    ~Cadena() { listaVaciar(&lista_); }
    Cadena(const Cadena&) = delete;
    Cadena& operator=(const Cadena&) = delete;
    Cadena(Cadena&& otra) noexcept { intercambiar(otra); }
    Cadena& operator=(Cadena&& otra) noexcept {
        Cadena tomada(std::move(otra));
        intercambiar(tomada);
        return *this;
    }

    void intercambiar(Cadena& otra) noexcept {
        std::swap(lista_, otra.lista_);
        std::swap(cola_, otra.cola_);
        std::swap(cabezaVista_, otra.cabezaVista_);
        std::swap(longitudVista_, otra.longitudVista_);
        std::swap(colaValida_, otra.colaValida_);
    }

    // Hands the nodes over as a C record; this object is left empty.
    Lista soltarLista() noexcept {
        Lista suelta = lista_;
        listaInicializar(&lista_);
        cola_ = nullptr;
        recordar();
        return suelta;
    }

    Nodo* nodoEn(int posicion) const noexcept {
        if (posicion < 1 || posicion > lista_.longitud) return nullptr;
        Nodo* nodo = lista_.cabeza;
        for (int i = 1; i < posicion; ++i) nodo = nodo->siguiente;
        return nodo;
    }

    // Whether the cached tail still describes the list. A header that changed, or a tail
    // that gained a successor, means that something else changed the chain.
    bool colaVigente() const noexcept {
        if (!colaValida_ || lista_.cabeza != cabezaVista_ || lista_.longitud != longitudVista_) {
            return false;
        }
        return cola_ == nullptr ? lista_.cabeza == nullptr : cola_->siguiente == nullptr;
    }

    // The last node (null for an empty list): the cached one, or found by one walk.
    Nodo* cola() noexcept {
        if (!colaVigente()) {
            cola_ = lista_.cabeza;
            while (cola_ != nullptr && cola_->siguiente != nullptr) cola_ = cola_->siguiente;
            recordar();
        }
        return cola_;
    }

    // The cached tail stays the tail; the header may have changed around it.
    void recordar() noexcept {
        cabezaVista_ = lista_.cabeza;
        longitudVista_ = lista_.longitud;
        colaValida_ = true;
    }
    void olvidarCola() noexcept { colaValida_ = false; }

    // After a C call that may have changed the chain: the tail is kept when it was valid
    // before and the call leaves it where it was.
    void trasCambio(bool colaIntacta) noexcept {
        if (colaIntacta) {
            recordar();
        } else {
            olvidarCola();
        }
    }

    // Links a free-standing node behind the last one. Cannot fail.
    void enlazar(Nodo* nodo) noexcept {
        Nodo* ultimo = cola();
        if (ultimo == nullptr) {
            lista_.cabeza = nodo;
        } else {
            ultimo->siguiente = nodo;
        }
        ++lista_.longitud;
        cola_ = nodo;
        recordar();
    }

    // Frees every node behind marca (from the head when marca is null) and gives the list
    // back its longitud: undoes a run of appends.
    void recortar(Nodo* marca, int longitud) noexcept {
        Nodo*& resto = marca == nullptr ? lista_.cabeza : marca->siguiente;
        liberar(resto);
        resto = nullptr;
        lista_.longitud = longitud;
        cola_ = marca;
        recordar();
    }

    // Appends copies of the first n nodes from origen (which may be this chain's own), in
    // order; all or nothing.
    void agregarCopias(const Nodo* origen, int n) {
        Nodo* marca = cola();
        const int longitud = lista_.longitud;
        try {
            for (int i = 0; i < n; ++i, origen = origen->siguiente) {
                if (origen->tipo >= ENTERO && origen->tipo <= CADENA) {
                    enlazar(crearNodo(valorDe(*origen)));
                }
            }
        } catch (...) {
            recortar(marca, longitud);
            throw;
        }
    }

    Lista lista_{nullptr, 0};

private:
    Nodo* cola_ = nullptr;
    Nodo* cabezaVista_ = nullptr;
    int longitudVista_ = 0;
    bool colaValida_ = true;
};

}  // namespace detalle

// ---- Lists ------------------------------------------------------------------------------

// A list of typed values that owns its C record: appends in constant time, the other
// operations are the C calls.
class lista : public detalle::Cadena {
public:
    lista() noexcept = default;
    // The values in order. Each element converts to kv::valor as std::variant converts:
    // narrowing is refused, so {5L}, {5u} or a pointer other than a char pointer does not
    // compile, but a bool becomes an int (true is 1) and a float a double; agregar takes
    // neither.
    lista(std::initializer_list<valor> valores) {
        for (const valor& v : valores) agregar(v);
    }
    lista(lista&&) noexcept = default;
    lista& operator=(lista&&) noexcept = default;
    ~lista() = default;

    // Takes over the nodes of a C list, which is left empty.
    static lista adoptar(Lista& propia) noexcept { return lista(propia); }
    // Hands the nodes over to C; this list is left empty. Release them with listaVaciar.
    Lista soltar() noexcept { return soltarLista(); }

    // A deep copy: new nodes with the same values, in order.
    lista clonar() const {
        lista copia;
        copia.agregarCopias(lista_.cabeza, lista_.longitud);
        return copia;
    }

    // Appends the value at the end in constant time.
    template <valor_admitido T>
    void agregar(T&& v) {
        const valor x = detalle::comoValor(std::forward<T>(v));
        detalle::exigirCabida(x);
        enlazar(detalle::crearNodo(x));
    }

    // listaAgregarLista: appends a copy of every element of otra (which may be this list),
    // in order; all or nothing.
    void agregarLista(const lista& otra) {
        agregarCopias(otra.lista_.cabeza, otra.lista_.longitud);
    }

    // listaInsertarIndice: the value at posicion (1 .. size() + 1; size() + 1 appends).
    // false, the list unchanged, for a position outside that range.
    template <valor_admitido T>
    bool insertarIndice(int posicion, T&& v) {
        const valor x = detalle::comoValor(std::forward<T>(v));
        detalle::exigirCabida(x);
        if (posicion < 1 || posicion > lista_.longitud + 1) return false;
        if (posicion == lista_.longitud + 1) {
            enlazar(detalle::crearNodo(x));
            return true;
        }
        const bool intacta = colaVigente();
        const int hecho = detalle::conArgumento(x, [&](int tipo, auto argumento) {
            return (listaInsertarIndice)(&lista_, tipo, posicion, argumento);
        });
        if (hecho == 0) throw std::bad_alloc();
        trasCambio(intacta);
        return true;
    }

    // listaInsertarInicio: the value at position 1.
    template <valor_admitido T>
    void insertarInicio(T&& v) {
        const valor x = detalle::comoValor(std::forward<T>(v));
        detalle::exigirCabida(x);
        const bool intacta = colaVigente() && !empty();
        const int hecho = detalle::conArgumento(x, [&](int tipo, auto argumento) {
            return (listaInsertarInicio)(&lista_, tipo, argumento);
        });
        if (hecho == 0) throw std::bad_alloc();
        trasCambio(intacta);
    }

    // listaBuscar: the position of the first equal element (same type, equal value), 0 when
    // there is none.
    template <valor_admitido T>
    int buscar(T&& v) const {
        const valor x = detalle::comoValor(std::forward<T>(v));
        if (!detalle::cabe(x)) return 0;
        Lista copia = lista_;  // listaBuscar takes an address and changes nothing
        return detalle::conArgumento(
            x, [&](int tipo, auto argumento) { return (listaBuscar)(&copia, tipo, argumento); });
    }

    // listaContar: how many elements are equal to the value.
    template <valor_admitido T>
    int contar(T&& v) const {
        const valor x = detalle::comoValor(std::forward<T>(v));
        if (!detalle::cabe(x)) return 0;
        return detalle::conArgumento(
            x, [&](int tipo, auto argumento) { return (listaContar)(lista_, tipo, argumento); });
    }

    // listaElementoMax: the position and value of the greatest element of type T (ties to
    // the one nearest the head); none when the list holds no T.
    template <tipo_de_valor T>
    std::optional<std::pair<int, T>> elementoMax() const {
        int posicion = -1;
        listaElementoMax(lista_, detalle::codigo<T>, &posicion);
        return hallado<T>(posicion);
    }

    // listaElementoMin: as elementoMax, the smallest.
    template <tipo_de_valor T>
    std::optional<std::pair<int, T>> elementoMin() const {
        int posicion = -1;
        listaElementoMin(lista_, detalle::codigo<T>, &posicion);
        return hallado<T>(posicion);
    }

    // listaTipoElemento: the type code of the element at posicion; -1 outside the list.
    int tipoElemento(int posicion) const noexcept { return listaTipoElemento(lista_, posicion); }

    // listaActualizar: the element at posicion becomes the value, of whatever type. false,
    // nothing changed, for a position outside the list.
    template <valor_admitido T>
    bool actualizar(int posicion, T&& v) {
        const valor x = detalle::comoValor(std::forward<T>(v));
        detalle::exigirCabida(x);
        return detalle::conArgumento(x, [&](int tipo, auto argumento) {
                   return (listaActualizar)(lista_, posicion, tipo, argumento);
               }) != 0;
    }

    // listaEliminarIndice: removes the element at posicion; false outside the list.
    bool eliminarIndice(int posicion) noexcept {
        const bool intacta = colaVigente() && posicion < lista_.longitud;
        if (listaEliminarIndice(&lista_, posicion) == 0) return false;
        trasCambio(intacta);
        return true;
    }

    // listaEliminarElemento: removes the first element equal to the value; false when there
    // is none.
    template <valor_admitido T>
    bool eliminarElemento(T&& v) {
        const int posicion = buscar(std::forward<T>(v));
        return posicion > 0 && eliminarIndice(posicion);
    }

    // listaVaciar. Cannot fail.
    void vaciar() noexcept {
        listaVaciar(&lista_);
        recortar(nullptr, 0);
    }

    // listaInvertir: the nodes relinked in place. Cannot fail.
    void invertir() noexcept {
        listaInvertir(&lista_);
        olvidarCola();
    }

    // listaOrdenar: ascending for direccion 0, descending otherwise. false, the list
    // untouched, when it mixes types. The nodes are relinked: pointers to them stay valid.
    bool ordenar(int direccion = 0) {
        if (listaTipo(lista_) == -1 && !empty()) return false;
        if (listaOrdenar(&lista_, direccion) == 0) throw std::bad_alloc();
        olvidarCola();
        return true;
    }

    // listaConvertirAVector: the values of a list all of type T, strings copied. An empty
    // list gives an empty vector; a list holding anything but T throws std::invalid_argument
    // (and writes nothing).
    template <tipo_de_valor T>
    auto convertirAVector() const {
        using Propio = std::conditional_t<std::same_as<T, std::string_view>, std::string, T>;
        std::vector<Propio> valores;
        if (empty()) return valores;
        if (listaTipo(lista_) != detalle::codigo<T>) {
            throw std::invalid_argument("kv: the list is not all of the type asked for");
        }
        std::unique_ptr<void, void (*)(void*)> bloque(
            listaConvertirAVector(lista_, detalle::codigo<T>), std::free);
        if (!bloque) throw std::bad_alloc();
        valores.reserve(size());
        if constexpr (std::same_as<T, std::string_view>) {
            const auto* filas = static_cast<const char(*)[MAX_CADENA]>(bloque.get());
            for (std::size_t i = 0; i < size(); ++i) valores.emplace_back(filas[i]);
        } else {
            const auto* datos = static_cast<const T*>(bloque.get());
            valores.assign(datos, datos + size());
        }
        return valores;
    }

    // listaDesdeCSV: one string per comma-separated field. A field of more than 511
    // characters throws std::length_error.
    static lista desdeCSV(std::string_view texto) {
        const std::string copia(texto);  // as C reads it: up to the first NUL
        std::size_t campo = 0;
        for (const char* p = copia.c_str(); *p != '\0'; ++p) {
            campo = *p == ',' ? 0 : campo + 1;
            if (campo >= MAX_CADENA) {
                throw std::length_error("kv: a string value holds at most 511 characters");
            }
        }
        Lista hecha = listaDesdeCSV(copia.c_str());
        lista resultado = adoptar(hecha);
        if (copia.c_str()[0] != '\0' && resultado.empty()) throw std::bad_alloc();
        return resultado;
    }

private:
    explicit lista(Lista& propia) noexcept : Cadena(propia) {}

    template <tipo_de_valor T>
    std::optional<std::pair<int, T>> hallado(int posicion) const {
        const Nodo* nodo = nodoEn(posicion);
        if (nodo == nullptr) return std::nullopt;
        return std::pair<int, T>(posicion, std::get<T>(detalle::valorDe(*nodo)));
    }
};

// ---- Sets -------------------------------------------------------------------------------

namespace detalle {

// Hash and equality of nodes by type code and value, as listaBuscar compares them: ints and
// 8-bit chars by value, doubles by == (0.0 and -0.0 hash alike), strings by strcmp.
inline std::size_t hashDeNodo(const Nodo& nodo) noexcept {
    std::uint64_t h = 0;
    switch (nodo.tipo) {
        case ENTERO:
            h = static_cast<std::uint32_t>(nodo.valor.entero);
            break;
        case CARACTER:
            h = static_cast<unsigned char>(nodo.valor.caracter);
            break;
        case DOBLE:
            h = std::hash<double>{}(nodo.valor.doble == 0.0 ? 0.0 : nodo.valor.doble);
            break;
        case CADENA:
            h = std::hash<std::string_view>{}(nodo.valor.cadena);
            break;
        default:
            break;
    }
    // The table takes the low bits: mix every bit of the value and the type code into them.
    h = (h ^ static_cast<std::uint64_t>(nodo.tipo) << 56U) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h ^ (h >> 29U));
}

inline bool igualesNodos(const Nodo& a, const Nodo& b) noexcept {
    if (a.tipo != b.tipo) return false;
    switch (a.tipo) {
        case ENTERO:
            return a.valor.entero == b.valor.entero;
        case CARACTER:
            return a.valor.caracter == b.valor.caracter;
        case DOBLE:
            return a.valor.doble == b.valor.doble;
        case CADENA:
            return std::strcmp(a.valor.cadena, b.valor.cadena) == 0;
        default:
            return false;
    }
}

// A NaN equals nothing: it is never looked up, and never kept in an index.
inline bool igualANada(const Nodo& nodo) noexcept {
    return nodo.tipo == DOBLE && std::isnan(nodo.valor.doble);
}

// A node on the stack holding the value, to look it up by. The value must fit.
inline void llenarSonda(Nodo& sonda, const valor& v) noexcept {
    sonda.tipo = static_cast<int>(v.index());
    sonda.siguiente = nullptr;
    switch (v.index()) {
        case ENTERO:
            sonda.valor.entero = std::get<int>(v);
            break;
        case CARACTER:
            sonda.valor.caracter = std::get<char>(v);
            break;
        case DOBLE:
            sonda.valor.doble = std::get<double>(v);
            break;
        default: {
            const std::string_view texto = std::get<std::string_view>(v);
            std::memcpy(sonda.valor.cadena, texto.data(), texto.size());
            sonda.valor.cadena[texto.size()] = '\0';
        }
    }
}

// The nodes of a set by value: open addressing with linear probing, the hash kept beside
// each node so that a probe reads a node only when the hashes agree (the nodes lie scattered
// over the heap). Equal nodes may stand side by side (a set changed through c() may hold
// some); NaNs are never put in. Half full at most.
class IndiceDeNodos {
public:
    bool contiene(const Nodo& sonda) const noexcept {
        if (casillas_.empty()) return false;
        const std::size_t h = hashDeNodo(sonda);
        for (std::size_t i = h & mascara(); casillas_[i].nodo != nullptr; i = (i + 1) & mascara()) {
            if (casillas_[i].hash == h && igualesNodos(*casillas_[i].nodo, sonda)) return true;
        }
        return false;
    }

    // Makes room for n nodes; std::bad_alloc leaves the index as it was.
    void reservar(std::size_t n) {
        if (2 * n <= casillas_.size()) return;
        std::size_t capacidad = 16;
        while (capacidad < 2 * n) capacidad *= 2;
        std::vector<Casilla> nuevas(capacidad);
        nuevas.swap(casillas_);
        for (const Casilla& c : nuevas) {
            if (c.nodo != nullptr) colocar(c);
        }
    }

    // std::bad_alloc leaves the index as it was.
    void poner(const Nodo* nodo) {
        reservar(usadas_ + 1);
        colocar(Casilla{hashDeNodo(*nodo), nodo});
        ++usadas_;
    }

    // Takes that very node out, when it is there; the nodes behind it in its run move back
    // into the gap, so that no probe stops short of them.
    void quitar(const Nodo* nodo) noexcept {
        if (casillas_.empty()) return;
        std::size_t i = hashDeNodo(*nodo) & mascara();
        while (casillas_[i].nodo != nodo) {
            if (casillas_[i].nodo == nullptr) return;
            i = (i + 1) & mascara();
        }
        casillas_[i].nodo = nullptr;
        --usadas_;
        for (std::size_t j = (i + 1) & mascara(); casillas_[j].nodo != nullptr;
             j = (j + 1) & mascara()) {
            const std::size_t casa = casillas_[j].hash & mascara();
            const bool quedaEnSuTramo = i <= j ? (i < casa && casa <= j) : (i < casa || casa <= j);
            if (quedaEnSuTramo) continue;
            casillas_[i] = casillas_[j];
            casillas_[j].nodo = nullptr;
            i = j;
        }
    }

    void vaciar() noexcept {
        std::fill(casillas_.begin(), casillas_.end(), Casilla{});
        usadas_ = 0;
    }

    void intercambiar(IndiceDeNodos& otro) noexcept {
        casillas_.swap(otro.casillas_);
        std::swap(usadas_, otro.usadas_);
    }

private:
    struct Casilla {
        std::size_t hash = 0;
        const Nodo* nodo = nullptr;  // null: a free slot
    };

    std::size_t mascara() const noexcept { return casillas_.size() - 1; }

    void colocar(const Casilla& c) noexcept {
        std::size_t i = c.hash & mascara();
        while (casillas_[i].nodo != nullptr) i = (i + 1) & mascara();
        casillas_[i] = c;
    }

    std::vector<Casilla> casillas_;  // empty, or a power of two
    std::size_t usadas_ = 0;
};

}  // namespace detalle

// A set of typed values that owns its C record, with a hash index of its elements that makes
// insertion and membership amortised constant time.
class conjunto : public detalle::Cadena {
public:
    conjunto() noexcept = default;
    // The values in order, each one unless an equal one came before; the elements convert
    // as for kv::lista's.
    conjunto(std::initializer_list<valor> valores) {
        for (const valor& v : valores) insertar(v);
    }
    conjunto(conjunto&& otro) noexcept : Cadena(std::move(otro)) { intercambiarIndice(otro); }
    conjunto& operator=(conjunto&& otro) noexcept {
        conjunto tomado(std::move(otro));
        intercambiar(tomado);
        intercambiarIndice(tomado);
        return *this;
    }
    ~conjunto() = default;

    // Takes over the nodes of a C set, which is left empty.
    static conjunto adoptar(Conjunto& propio) noexcept { return conjunto(propio); }
    // Hands the nodes over to C; this set is left empty. Release them with conjuntoVaciar.
    Conjunto soltar() noexcept {
        indice_.vaciar();
        indiceListo_ = true;
        return soltarLista();
    }

    // A deep copy: new nodes with the same values, in order.
    conjunto clonar() const {
        conjunto copia;
        copia.agregarCopias(lista_.cabeza, lista_.longitud);
        copia.indiceListo_ = false;
        return copia;
    }

    // conjuntoInsertar: appends the value unless an equal element (same type, equal value)
    // is there; true when it was appended. Amortised constant time.
    template <valor_admitido T>
    bool insertar(T&& v) {
        const valor x = detalle::comoValor(std::forward<T>(v));
        detalle::exigirCabida(x);
        asegurarIndice();
        Nodo sonda;
        detalle::llenarSonda(sonda, x);
        const bool nada = detalle::igualANada(sonda);
        if (!nada && indice_.contiene(sonda)) return false;
        Nodo* nodo = detalle::crearNodo(x);
        if (!nada) {
            try {
                indice_.poner(nodo);
            } catch (...) {
                std::free(nodo);
                throw;
            }
        }
        enlazar(nodo);
        return true;
    }

    // Whether an element equal to the value is there (listaBuscar's answer). Amortised
    // constant time.
    template <valor_admitido T>
    bool contiene(T&& v) const {
        const valor x = detalle::comoValor(std::forward<T>(v));
        if (!detalle::cabe(x)) return false;
        Nodo sonda;
        detalle::llenarSonda(sonda, x);
        return contieneNodo(sonda);
    }

    // conjuntoEliminar: removes the element at posicion; false outside the set.
    bool eliminar(int posicion) noexcept {
        const Nodo* nodo = nodoEn(posicion);
        if (nodo == nullptr) return false;
        if (indiceListo_) indice_.quitar(nodo);
        const bool intacta = colaVigente() && posicion < lista_.longitud;
        conjuntoEliminar(&lista_, posicion);
        trasCambio(intacta);
        return true;
    }

    // conjuntoVaciar. Cannot fail.
    void vaciar() noexcept {
        conjuntoVaciar(&lista_);
        recortar(nullptr, 0);
        indice_.vaciar();
        indiceListo_ = true;
    }

    using Cadena::c;
    // The C record, for C calls that change it; take it afresh for each call.
    Conjunto& c() noexcept {
        indiceListo_ = false;
        return Cadena::c();
    }

    // The algebra: conjuntoUnion, conjuntoInterseccion, conjuntoDiferencia and
    // conjuntoDiferenciaSimetrica, in content and order.
    friend conjunto operator|(const conjunto& a, const conjunto& b) {
        const std::size_t esperado = a.size() + b.fueraDe(a);
        return resultado(conjuntoUnion(a.lista_, b.lista_), esperado);
    }
    friend conjunto operator&(const conjunto& a, const conjunto& b) {
        const std::size_t esperado = a.size() - a.fueraDe(b);
        return resultado(conjuntoInterseccion(a.lista_, b.lista_), esperado);
    }
    friend conjunto operator-(const conjunto& a, const conjunto& b) {
        const std::size_t esperado = a.fueraDe(b);
        return resultado(conjuntoDiferencia(a.lista_, b.lista_), esperado);
    }
    friend conjunto operator^(const conjunto& a, const conjunto& b) {
        const std::size_t esperado = a.fueraDe(b) + b.fueraDe(a);
        return resultado(conjuntoDiferenciaSimetrica(a.lista_, b.lista_), esperado);
    }
    friend conjunto producto(const conjunto& a, const conjunto& b);
    friend bool disjuntos(const conjunto& a, const conjunto& b) noexcept;

private:
    explicit conjunto(Conjunto& propio) noexcept : Cadena(propio), indiceListo_(false) {}

    // A set the C algebra built, which should hold esperado elements: fewer means that a
    // node could not be made. The count is taken before the C call, so that nothing can throw
    // between the call and the adoption of its result.
    static conjunto resultado(Conjunto hecho, std::size_t esperado) {
        conjunto r(hecho);
        if (r.size() != esperado) throw std::bad_alloc();
        return r;
    }

    void intercambiarIndice(conjunto& otro) noexcept {
        indice_.intercambiar(otro.indice_);
        std::swap(indiceListo_, otro.indiceListo_);
    }

    // The index holds every node but the NaNs; equal nodes (a set changed through c() may
    // hold some) all stand in it. Rebuilt after the record was handed out for changes.
    void asegurarIndice() const {
        if (indiceListo_) return;
        indice_.vaciar();
        try {
            indice_.reservar(size());
            for (const Nodo* nodo = lista_.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
                if (!detalle::igualANada(*nodo)) indice_.poner(nodo);
            }
        } catch (...) {
            indice_.vaciar();
            throw;
        }
        indiceListo_ = true;
    }

    bool contieneNodo(const Nodo& sonda) const {
        if (detalle::igualANada(sonda)) return false;
        try {
            asegurarIndice();
        } catch (const std::bad_alloc&) {
            Lista copia = lista_;  // no room for the index: the walk gives the same answer
            return detalle::conArgumento(detalle::valorDe(sonda), [&](int tipo, auto argumento) {
                       return (listaBuscar)(&copia, tipo, argumento);
                   }) > 0;
        }
        return indice_.contiene(sonda);
    }

    // How many of this set's elements the other set does not contain.
    std::size_t fueraDe(const conjunto& otro) const {
        std::size_t fuera = 0;
        for (const Nodo* nodo = lista_.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
            if (!otro.contieneNodo(*nodo)) ++fuera;
        }
        return fuera;
    }

    mutable detalle::IndiceDeNodos indice_;
    mutable bool indiceListo_ = true;
};

// conjuntoProductoCartesiano: one string "(x,y)" per ordered pair, in the order of a, then b.
inline conjunto producto(const conjunto& a, const conjunto& b) {
    const std::size_t esperado = a.size() * b.size();
    return conjunto::resultado(conjuntoProductoCartesiano(a.lista_, b.lista_), esperado);
}

// conjuntoDisjunto: whether a and b have no element in common.
inline bool disjuntos(const conjunto& a, const conjunto& b) noexcept {
    return conjuntoDisjunto(a.lista_, b.lista_) != 0;
}

// ---- Text -------------------------------------------------------------------------------

// The text listaImprimir writes, without its newline: [7,'a',2.500000,"texto"].
inline std::string to_string(const lista& l) {
    return detalle::texto(l.c());
}
inline std::string to_string(const conjunto& c) {
    return detalle::texto(c.c());
}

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

// "dd/mm/yyyy" (orden 0) or "mm/dd/yyyy", "##/##/####" for a date that does not exist, or
// the empty text.
inline std::string leerFecha(int orden, char separador) {
    return detalle::tomarBloque(::leerFecha(orden, separador));
}

// ---- Date and time ----------------------------------------------------------------------

namespace detalle {

// mktime gives -1 both for a failure and for the second before the epoch: it is that second
// when the next one is the epoch.
inline bool segundoAntesDeLaEpoca(std::tm partes) noexcept {
    if (partes.tm_sec == INT_MAX) return false;
    ++partes.tm_sec;
    return std::mktime(&partes) == 0;
}

}  // namespace detalle

// The instant a record names in local time, its six input fields normalised as
// fechaHoraCrear does (31 April is 1 May) under the daylight-saving state of that date.
// std::out_of_range when it cannot be represented.
inline std::chrono::system_clock::time_point instante(const FechaHora& fecha) {
    std::tm partes{};
    partes.tm_sec = fecha.segundo;
    partes.tm_min = fecha.minuto;
    partes.tm_hour = fecha.hora;
    partes.tm_mday = fecha.dia;
    partes.tm_mon = fecha.mes - 1;
    partes.tm_year = fecha.anio - 1900;
    partes.tm_isdst = -1;
    const std::tm pedido = partes;
    const std::time_t segundos = std::mktime(&partes);
    if (segundos == static_cast<std::time_t>(-1) && !detalle::segundoAntesDeLaEpoca(pedido)) {
        throw std::out_of_range("kv: the date-time cannot be represented");
    }
    using std::chrono::seconds;
    using std::chrono::system_clock;
    const auto limite =
        std::chrono::duration_cast<seconds>(system_clock::duration::max()).count() - 1;
    if (segundos > limite || segundos < -limite) {
        throw std::out_of_range("kv: the date-time lies beyond the clock's range");
    }
    return system_clock::from_time_t(segundos);
}

// The local date and time of an instant (its second), all nine fields filled as
// fechaHoraObtener fills them. std::out_of_range when the platform cannot convert it.
inline FechaHora fechaHora(std::chrono::system_clock::time_point t) {
    const auto segundos = std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
    const auto entero = static_cast<std::time_t>(segundos);
    const std::tm* partes = std::localtime(&entero);
    if (partes == nullptr) throw std::out_of_range("kv: the instant has no local date-time");
    FechaHora fecha{};
    fecha.segundo = partes->tm_sec;
    fecha.minuto = partes->tm_min;
    fecha.hora = partes->tm_hour;
    fecha.dia = partes->tm_mday;
    fecha.mes = partes->tm_mon + 1;
    fecha.anio = partes->tm_year + 1900;
    fecha.diaSemana = partes->tm_wday;
    fecha.diaAnio = partes->tm_yday + 1;
    fecha.horarioVerano = partes->tm_isdst;
    return fecha;
}

}  // namespace kv

#endif  // KV_KV_HPP

#endif  // C++20

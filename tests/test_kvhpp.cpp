// The C++ face: its typing, its ownership, and its results against the C calls on the same
// data, also after the C record was changed behind its back and when memory runs out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <kv/kv.hpp>
#include <limits>
#include <list>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "fallos.h"
#include "referencias.h"
#include "salida.h"
#include "terminal.h"

namespace {

using prueba::capturarSalida;
using prueba::conEntrada;

// ---- Typing, checked by the compiler --------------------------------------------------------

template <class T>
concept agregable = requires(kv::lista& l, T&& v) {
    // Forwarding keeps the value category and constness of T, so agregable<std::string> asks about
    // a temporary and agregable<std::string&> about a named string: two different calls, which an
    // overload set can answer differently.
    l.agregar(std::forward<T>(v));
};
template <class T>
concept insertable = requires(kv::conjunto& c, T&& v) {
    c.insertar(std::forward<T>(v));
};
template <class T>
concept buscable = requires(const kv::conjunto& c, const kv::lista& l, T&& v) {
    // Both searches must compile for the concept to hold. A negative answer therefore says that at
    // least one of the two refuses the type, not that both do.
    c.contiene(std::forward<T>(v));
    l.buscar(std::forward<T>(v));
};

// What a value may be: the four kinds and every text.
static_assert(agregable<int> && agregable<char> && agregable<double>);
static_assert(agregable<std::string_view> && agregable<std::string> && agregable<std::string&>);
// The array of six is the type of a literal such as "texto", five letters and the NUL. It is asked
// as a reference because a template parameter taken by reference sees the array, not a pointer.
static_assert(agregable<const char*> && agregable<char*> && agregable<const char (&)[6]>);
static_assert(agregable<kv::valor> && agregable<const int&> && agregable<float>);
static_assert(insertable<int> && insertable<const char*> && insertable<std::string>);
static_assert(buscable<char> && buscable<std::string_view>);

// What it may not: every other arithmetic type, other pointers, nullptr.
template <class T>
constexpr bool rechazado = !agregable<T> && !insertable<T> && !buscable<T>;
// A type counts as refused when it can be neither appended nor inserted nor searched for. bool&
// stands beside bool because a named variable reaches a forwarding parameter as a reference, and a
// check that forgot to strip it would let the variable through.
static_assert(rechazado<long> && rechazado<long long> && rechazado<unsigned> &&
              rechazado<unsigned long> && rechazado<short> && rechazado<bool> && rechazado<bool&> &&
              rechazado<long double> && rechazado<signed char> && rechazado<unsigned char> &&
              rechazado<wchar_t> && rechazado<char8_t>);
// A char pointer is text, but a wchar_t pointer is not, and no other pointer may slip in through
// its conversion to bool. A whole list is no element either.
static_assert(rechazado<int*> && rechazado<void*> && rechazado<const wchar_t*> &&
              rechazado<std::nullptr_t> && rechazado<kv::lista>);

// One rule for what a value is: the members, kv::valor and the braced lists (which convert
// each element to kv::valor) take the same types, and a float is taken as a double.
template <class T>
concept enLlaves = requires(T&& v) {
    kv::lista{std::forward<T>(v)};
};
// == binds tighter than &&, so this reads as four comparisons joined by "and", each of them
// against agregable<T>. It is true when all five ways in accept the type and equally true when all
// five refuse it.
template <class T>
constexpr bool unaRegla = agregable<T> == std::is_constructible_v<kv::valor, T>&& agregable<T> ==
                          std::is_assignable_v<kv::valor&, T>&& agregable<T> ==
                          insertable<T>&& agregable<T> == enLlaves<T>;
// The row mixes both outcomes on purpose. unaRegla<int> holds because the five forms accept an
// int, unaRegla<bool> because the five refuse a bool. A type taken by the members but not inside
// braces would break it.
static_assert(unaRegla<int> && unaRegla<char> && unaRegla<double> && unaRegla<float> &&
              unaRegla<float&> && unaRegla<const char*> && unaRegla<std::string> &&
              unaRegla<std::string_view> && unaRegla<bool> && unaRegla<const bool&> &&
              unaRegla<long> && unaRegla<unsigned> && unaRegla<long long> && unaRegla<short> &&
              unaRegla<signed char> && unaRegla<unsigned char> && unaRegla<long double> &&
              unaRegla<int*> && unaRegla<std::nullptr_t> && unaRegla<const char8_t*>);
// Convertible means without a cast, which is what lets a braced list or a function argument turn a
// float into a kv::valor. The two refusals matter because bool and short would otherwise promote
// to int unnoticed.
static_assert(std::is_convertible_v<float, kv::valor> &&
              std::is_convertible_v<const char*, kv::valor> &&
              !std::is_convertible_v<bool, kv::valor> && !std::is_convertible_v<short, kv::valor>);

// Ownership: move-only, moves that cannot throw.
static_assert(!std::is_copy_constructible_v<kv::lista> && !std::is_copy_assignable_v<kv::lista>);
static_assert(!std::is_copy_constructible_v<kv::conjunto> &&
              !std::is_copy_assignable_v<kv::conjunto>);
static_assert(std::is_nothrow_move_constructible_v<kv::lista> &&
              std::is_nothrow_move_assignable_v<kv::lista>);
static_assert(std::is_nothrow_move_constructible_v<kv::conjunto> &&
              std::is_nothrow_move_assignable_v<kv::conjunto>);

// Ranges.
static_assert(std::forward_iterator<kv::lista::const_iterator>);
static_assert(std::same_as<std::iter_value_t<kv::lista::const_iterator>, kv::valor>);
static_assert(std::ranges::forward_range<const kv::lista> &&
              std::ranges::forward_range<kv::conjunto>);
// The two tags differ for a reason. The C++20 forward concept accepts a dereference that yields a
// fresh value, while the older category asks a forward iterator for a true reference. Algorithms
// that dispatch on the old tag thus treat the iterator as single-pass.
static_assert(
    std::same_as<std::iterator_traits<kv::iterador>::iterator_category, std::input_iterator_tag>);

// Values own their text; nothing can be assigned through an iterator.
static_assert(std::derived_from<kv::valor, std::variant<int, char, double, std::string>>);
// The C type codes double as the positions of the variant's alternatives. The switches on
// v.index() below, and the tests that compare index() with CADENA or DOBLE, rest on this;
// reordering either side breaks them.
static_assert(std::same_as<std::variant_alternative_t<CADENA, kv::valor::variante>, std::string>);
// Assigning to a temporary of class type normally compiles, and the write is then lost with the
// temporary. Returning elements by value is therefore not enough to make this concept false: the
// dereference has to forbid the assignment itself.
template <class I>
concept asignablePorIterador = requires(I it) {
    *it = kv::valor{99};
};
static_assert(!asignablePorIterador<kv::iterador> && !asignablePorIterador<kv::lista::iterator>);
static_assert(!std::indirectly_writable<kv::iterador, kv::valor> &&
              !std::indirectly_writable<kv::iterador, int>);  // so std::fill does not compile
static_assert(std::ranges::sized_range<const kv::lista> && std::ranges::sized_range<kv::conjunto>);
static_assert(std::ranges::forward_range<kv::rango_de_vistas> &&
              std::same_as<std::ranges::range_value_t<kv::rango_de_vistas>, kv::vista>);
static_assert(std::same_as<kv::vista, std::variant<int, char, double, std::string_view>>);

// The containers' vocabulary.
static_assert(std::equality_comparable<kv::lista> && std::equality_comparable<kv::conjunto> &&
              std::equality_comparable<kv::valor>);
// Without this a list could be compared with a set through a conversion, although a list compares
// by position and a set by membership.
static_assert(!std::equality_comparable_with<kv::lista, kv::conjunto>);
// Both directions exist but have to be written out. Turning a list into a set drops repeated
// elements, so it must not happen quietly when a list is passed where a set is expected.
static_assert(std::is_constructible_v<kv::conjunto, const kv::lista&> &&
              !std::is_convertible_v<const kv::lista&, kv::conjunto> &&
              std::is_constructible_v<kv::lista, const kv::conjunto&> &&
              !std::is_convertible_v<const kv::conjunto&, kv::lista>);
static_assert(
    std::is_constructible_v<kv::lista, std::vector<int>::iterator, std::vector<int>::iterator> &&
    std::is_constructible_v<kv::conjunto, const std::string*, const std::string*> &&
    std::is_constructible_v<kv::lista, kv::iterador, kv::iterador>);
// The element type is part of the constructor's constraint. A range of long makes the constructor
// vanish from overload resolution, so the trait can answer false; an error inside the
// constructor's body would stop the build instead.
static_assert(
    !std::is_constructible_v<kv::lista, std::vector<long>::iterator, std::vector<long>::iterator> &&
    !std::is_constructible_v<kv::conjunto, const bool*, const bool*>);
// A predicate with a name, because the concept below needs a parameter of some callable type. It
// appears there in unevaluated expressions and is never run.
struct Siempre {
    bool operator()(const kv::valor&) const { return true; }
};
// The argument k is const and c is not, so the concept also shows which members work on a const
// container: begin, find, contains, front and the comparisons do, while erase and erase_if are
// asked of a mutable one.
template <class C>
concept conVocabulario = requires(C& c, const C& k, Siempre p) {
    { erase_if(c, p) } -> std::same_as<std::size_t>;  // found by argument-dependent lookup
    { c.erase(k.begin()) } -> std::same_as<kv::iterador>;
    { k.find(1) } -> std::same_as<kv::iterador>;
    { k.contains("x") } -> std::same_as<bool>;
    { k.front() } -> std::same_as<kv::valor>;
    { k == k } -> std::same_as<bool>;
    { k != k } -> std::same_as<bool>;
};
static_assert(conVocabulario<kv::lista> && conVocabulario<kv::conjunto>);
// The compound operators return the left operand by reference, as the built-in ones do, so that a
// |= b can be part of a larger expression. Lists have none of them.
template <class C>
concept algebraEnSitio = requires(C& a, const C& b) {
    { a |= b } -> std::same_as<C&>;
    { a &= b } -> std::same_as<C&>;
    { a -= b } -> std::same_as<C&>;
    { a ^= b } -> std::same_as<C&>;
};
static_assert(algebraEnSitio<kv::conjunto> && !algebraEnSitio<kv::lista>);
// The arguments are temporaries, so adoptar must accept an rvalue as well as a named record, which
// it also empties. Outside a template an invalid expression here stops the build rather than
// giving false; either way the mistake shows.
static_assert(requires {
    kv::lista::adoptar(Lista{});
    kv::conjunto::adoptar(Conjunto{});
});
static_assert(requires(kv::conjunto & a, kv::conjunto& b) {
    { kv::pares(a, b) } -> std::same_as<std::vector<std::pair<kv::valor, kv::valor>>>;
});
// The last line passes a time point of the clock's own precision, often finer than a second.
// fechaHora must therefore take finer time points than sys_seconds without a cast by the caller.
static_assert(requires(FechaHora f, std::chrono::sys_seconds t, std::chrono::year_month_day d) {
    { kv::instante(f) } -> std::same_as<std::chrono::sys_seconds>;
    { kv::fechaHora(t) } -> std::same_as<FechaHora>;
    { kv::fecha(f) } -> std::same_as<std::chrono::year_month_day>;
    { kv::fechaHora(d) } -> std::same_as<FechaHora>;
    { kv::fechaHora(std::chrono::system_clock::now()) } -> std::same_as<FechaHora>;
});

// ---- Helpers --------------------------------------------------------------------------------

// The C call with the value as its one variadic argument.
template <class F>
int llamarC(const kv::valor& v, F f) {
    // f is called with an int, a double or a const char*, so it must be a generic callable, and
    // each of its forms must return something that converts to int. That is why the lambdas around
    // conjuntoInsertar end in return 0.
    switch (v.index()) {
        case ENTERO:
            return f(ENTERO, std::get<int>(v));
        case CARACTER:
            // A char passed through a C variadic call arrives as an int anyway. Doing the
            // conversion here means that a generic lambda sees an int too, and passes that on.
            return f(CARACTER, static_cast<int>(std::get<char>(v)));
        case DOBLE:
            return f(DOBLE, std::get<double>(v));
        default: {
            // The copy gives c_str() a buffer that lives until f has returned. The C side must
            // copy the text during the call, because the buffer dies with this block.
            const std::string texto(std::get<std::string>(v));
            return f(CADENA, texto.c_str());
        }
    }
}

void anexarC(Lista* l, const kv::valor& v) {
    llamarC(v, [&](int t, auto a) { return listaInsertar(l, t, a); });
}

// A value as text, doubles by their bits (so -0.0 and each NaN stay what they are).
std::string describir(const kv::valor& v) {
    // The leading letter keeps the kinds apart when their numbers agree: the int 65 becomes "i65"
    // and the char 'A' becomes "c65".
    switch (v.index()) {
        case ENTERO:
            return "i" + std::to_string(std::get<int>(v));
        case CARACTER:
            // Through unsigned char the result does not depend on whether plain char is signed:
            // '\xc8' gives "c200", never "c-56".
            return "c" + std::to_string(static_cast<unsigned char>(std::get<char>(v)));
        case DOBLE: {
            std::uint64_t bits;
            const double d = std::get<double>(v);
            // Copying the bytes avoids the rules of ==, under which 0.0 equals -0.0 and a NaN
            // equals nothing. Here 0.0 gives "d0" and -0.0 gives "d9223372036854775808", the sign
            // bit alone.
            std::memcpy(&bits, &d, sizeof bits);
            return "d" + std::to_string(bits);
        }
        default:
            return "s" + std::string(std::get<std::string>(v));
    }
}

// Goes through the kv::valor form, so that a C element and a face value with the same content give
// the same text. The fallback "none" is what the tests also write for an empty optional, which
// lets an absent element be compared like a present one.
std::string describir(const Elemento& e) {
    switch (e.tipo) {
        case ENTERO:
            return describir(kv::valor(e.valor.entero));
        case CARACTER:
            return describir(kv::valor(e.valor.caracter));
        case DOBLE:
            return describir(kv::valor(e.valor.doble));
        case CADENA:
            // The text is copied into a std::string, so the description no longer depends on the
            // node that the element came from.
            return describir(kv::valor(std::string(e.valor.cadena)));
        default:
            return "none";
    }
}

std::string impresoC(const Lista& l) {
    return capturarSalida([&] { listaImprimir(l); });
}

// Random values of every kind, with many equal ones and the awkward doubles and chars.
class Azar {
   public:
    explicit Azar(unsigned semilla) : motor_(semilla) {
        // The texts sit close together on purpose: "a" and "A" differ in case alone, "ab" begins
        // with "a", and "7" shares its character with the char '7' below. The run of 511
        // characters is the longest text the containers take.
        textos_ = {"",
                   "a",
                   "A",
                   "ab",
                   "b",
                   "texto",
                   "con \"comillas\"",
                   "\xc3\xb1",
                   "7",
                   std::string(511, 'x'),
                   std::string(300, 'y')};
    }

    kv::valor valor() {
        switch (entre(0, 3)) {
            case 0:
                // Nine possible ints, so a list of a few dozen values nearly always repeats some.
                // The tests need those repeats to exercise duplicates, counts and removal by
                // value.
                return entre(-4, 4);
            case 1: {
                // '\0' shows a char that would end a C string, and '\xc8' one that is negative
                // where char is signed. The bounds passed to entre here and below must follow the
                // length of each table, since the index is not checked.
                static constexpr char kCaracteres[] = {'a', 'A', 'z', '\'', ',', '\0', '\xc8', '7'};
                return kCaracteres[entre(0, 7)];
            }
            case 2: {
                // The doubles hold both zeros, a NaN, an infinity and a value too long for a small
                // print buffer. 65.0 has the same number as the char 'A', so a comparison that
                // forgot the type code would join the two.
                static const double kDobles[] = {0.0,
                                                 -0.0,
                                                 std::nan(""),
                                                 1.5,
                                                 -2.25,
                                                 1e300,
                                                 -std::numeric_limits<double>::infinity(),
                                                 65.0,
                                                 0.1,
                                                 -1e-7};
                return kDobles[entre(0, 9)];
            }
            default:
                // The bound 10 is the last index of the eleven texts in the constructor. A text
                // added there is not drawn until this number grows with it.
                return textos_[static_cast<std::size_t>(entre(0, 10))];
        }
    }

    int entre(int desde, int hasta) {
        // Both ends are included: entre(0, 3) gives 0, 1, 2 or 3. Calling it with desde greater
        // than hasta breaks the distribution's precondition, which is why callers clamp an upper
        // end that could fall below the lower one.
        return std::uniform_int_distribution<int>(desde, hasta)(motor_);
    }

   private:
    // A fixed seed gives the same engine output on each run, so a failing round can be repeated.
    // Any extra draw in a test shifts all the values after it, and the distribution may map them
    // differently in another standard library.
    std::mt19937 motor_;
    std::vector<std::string> textos_;
};

// A C list kept beside the face, built by the same calls.
struct Espejo {
    Lista l;
    Espejo() { listaInicializar(&l); }
    // Frees the nodes on every way out of a test, including the early return of a failed ASSERT.
    ~Espejo() { listaVaciar(&l); }
    // A copy would point at the same nodes, and the two destructors would free them twice.
    Espejo(const Espejo&) = delete;
    Espejo& operator=(const Espejo&) = delete;
};

// ---- Typing at run time ---------------------------------------------------------------------

TEST(Tipos, EachArgumentTakesTheTypeCodeItsKindSelects) {
    kv::lista l;
    // A writable char array, which a by-value parameter sees as char* rather than const char*.
    // Both spellings have to end up as text, not as a refused pointer.
    char propio[] = "b";
    const char* puntero = "p";
    l.agregar(5);
    l.agregar('a');
    l.agregar(2.5);
    l.agregar("texto");
    l.agregar(std::string("s"));
    l.agregar(std::string_view("v"));
    l.agregar(propio);
    l.agregar(puntero);
    l.agregar(kv::valor('q'));
    EXPECT_EQ(kv::to_string(l), R"([5,'a',2.500000,"texto","s","v","b","p",'q'])");
    // The codes in the order of the nine calls above. Positions in the list start at 1 and in the
    // vector at 0, hence the i - 1 in the loop.
    const std::vector<int> codigos = {0, 1, 2, 3, 3, 3, 3, 3, 1};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(l.tipoElemento(i), codigos[static_cast<std::size_t>(i - 1)]);

    // The C trap the face closes: a double given to a C set is read as an int's bits.
    kv::conjunto c;
    (void)c.insertar(5.0);
    EXPECT_EQ(kv::to_string(c), "[5.000000]");
}

TEST(Tipos, OverLongStringsAndNullPointersAreRefusedWithTheObjectUnchanged) {
    // 511 and 512 characters stand on the two sides of the limit: the first is the longest text
    // that is stored, the second the shortest that is refused.
    const std::string cabe(511, 'x');
    const std::string largo(512, 'x');
    kv::lista l{1, 2};
    kv::conjunto c{1};
    l.agregar(cabe);
    (void)c.insertar(cabe);
    EXPECT_EQ(l.size(), 3U);
    EXPECT_EQ(c.size(), 2U);
    // Both printed forms are kept before the refused calls, so the comparison after them covers
    // the content and order of the elements and not just the sizes.
    const std::string antesL = kv::to_string(l);
    const std::string antesC = kv::to_string(c);
    EXPECT_THROW(l.agregar(largo), std::length_error);
    EXPECT_THROW((void)l.insertarIndice(1, largo), std::length_error);
    EXPECT_THROW(l.insertarInicio(largo), std::length_error);
    EXPECT_THROW((void)l.actualizar(1, largo), std::length_error);
    EXPECT_THROW((void)c.insertar(largo), std::length_error);
    // The cast picks the const char* form. A bare nullptr does not compile, as checked above, so a
    // null pointer can arrive only through a typed pointer and has to be caught at run time.
    EXPECT_THROW(l.agregar(static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_THROW((void)c.insertar(static_cast<char*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(kv::to_string(l), antesL);
    EXPECT_EQ(kv::to_string(c), antesC);
    // Searching for one finds nothing, as in C.
    EXPECT_EQ(l.buscar(largo), 0);
    EXPECT_EQ(l.contar(largo), 0);
    EXPECT_FALSE(l.eliminarElemento(largo));
    EXPECT_FALSE(c.contiene(largo));
    EXPECT_EQ(l.buscar(cabe), 3);
    EXPECT_TRUE(c.contiene(cabe));
    // The appends still go to the right place after a refusal.
    l.agregar(9);
    // Position 4 follows 1, 2 and the text of 511 characters. A refused append that had moved the
    // tail or linked a half-made node would put the 9 elsewhere or lose it.
    EXPECT_EQ(l.tipoElemento(4), ENTERO);
}

// ---- Printing -------------------------------------------------------------------------------

TEST(Impresion, TheTextIsWhatTheCPrinterWritesOnRandomData) {
    Azar azar(20261231);
    for (int ronda = 0; ronda < 300; ++ronda) {
        kv::lista l;
        kv::conjunto c;
        Espejo el, ec;
        const int n = azar.entre(0, 25);
        for (int i = 0; i < n; ++i) {
            const kv::valor v = azar.valor();
            l.agregar(v);
            anexarC(&el.l, v);
            (void)c.insertar(v);
            // The generic lambda hands the code and the single value to the C insertion. The set
            // takes the value only when it holds no equal one, so ec may end up shorter than el.
            llamarC(v, [&](int t, auto a) {
                conjuntoInsertar(&ec.l, t, a);
                return 0;
            });
        }
        // std::as_const selects the const c(), which leaves the set's index in place. The other
        // overload hands out a record that C calls may change, so using it just to look would
        // alter what the test exercises.
        ASSERT_TRUE(referencia::listasIdenticas(std::as_const(l).c(), el.l)) << ronda;
        ASSERT_TRUE(referencia::listasIdenticas(std::as_const(c).c(), ec.l)) << ronda;
        // The C printer ends its line with a newline and to_string does not, so the newline is
        // added on this side of the comparison.
        EXPECT_EQ(kv::to_string(l) + "\n", impresoC(el.l)) << ronda;
        EXPECT_EQ(kv::to_string(c) + "\n", capturarSalida([&] { conjuntoImprimir(ec.l); }))
            << ronda;
        std::ostringstream flujo;
        flujo << l << '|' << c;
        EXPECT_EQ(flujo.str(), kv::to_string(l) + "|" + kv::to_string(c));
    }
}

TEST(Impresion, FormatsOfEachKind) {
    kv::lista vacia;
    EXPECT_EQ(kv::to_string(vacia), "[]");
    kv::lista l{7, 'a', 2.5, "texto", -0.0, 1e20};
    EXPECT_EQ(kv::to_string(l),
              R"([7,'a',2.500000,"texto",-0.000000,100000000000000000000.000000])");
    // The largest double has 309 digits before the point. With the point, six decimals and the two
    // brackets the text is 318 characters long, which shows that no short fixed buffer cuts it.
    kv::lista enorme{std::numeric_limits<double>::max()};
    EXPECT_EQ(kv::to_string(enorme) + "\n", impresoC(enorme.c()));
}

// ---- Iteration ------------------------------------------------------------------------------

TEST(Recorrido, RangeForAndTheStandardAlgorithms) {
    kv::lista l{3, 'x', 2.5, "abc", 3};
    std::vector<std::string> vistos;
    for (kv::valor v : l) vistos.push_back(describir(v));
    // 'x' is character 120. The 2.5 is described by the same helper rather than written out,
    // because its text is the number made of its 64 bits.
    EXPECT_EQ(vistos, (std::vector<std::string>{"i3", "c120", describir(2.5), "sabc", "i3"}));

    EXPECT_EQ(std::count(l.begin(), l.end(), kv::valor(3)), 2);
    EXPECT_EQ(std::ranges::count(l, kv::valor(3)), 2);
    EXPECT_EQ(std::distance(l.begin(), l.end()), 5);
    const auto texto =
        std::ranges::find_if(l, [](const kv::valor& v) { return v.index() == CADENA; });
    ASSERT_NE(texto, l.end());
    // The value owns its text; a view from vistas() reads the node itself.
    EXPECT_EQ(std::get<std::string>(*texto), "abc");
    // Different addresses show that dereferencing made a copy of the text. The view read just
    // below has the node's own address, so it costs no copy but must not outlive the node.
    EXPECT_NE(std::get<std::string>(*texto).data(), texto.nodo()->valor.cadena);
    const kv::vista enElNodo = *std::next(l.vistas().begin(), 3);
    EXPECT_EQ(std::get<std::string_view>(enElNodo).data(), texto.nodo()->valor.cadena);
    // The two equal elements are at the two ends of the list and no neighbours are equal, so the
    // search has to run to the end.
    EXPECT_EQ(std::adjacent_find(l.begin(), l.end()), l.end());
    const std::vector<kv::valor> copia(l.begin(), l.end());
    EXPECT_EQ(copia.size(), 5U);

    kv::conjunto c{1, 2, 3};
    int suma = 0;
    for (kv::valor v : c) suma += std::get<int>(v);
    EXPECT_EQ(suma, 6);
}

// ---- Ownership ------------------------------------------------------------------------------

TEST(Propiedad, MovesLeaveTheSourceEmptyAndNothingLeaks) {
    // The watch is created before the inner block and read after it. The lists and sets in the
    // block are destroyed by then, so any count left over is a block that nobody freed.
    prueba::Vigilancia vigilancia;
    {
        kv::lista a{1, "dos", 3.0};
        kv::lista b = std::move(a);
        EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
        EXPECT_EQ(kv::to_string(a), "[]");
        EXPECT_EQ(kv::to_string(b), R"([1,"dos",3.000000])");
        a.agregar(4);      // and usable
        b = std::move(a);  // the old nodes of b are freed
        EXPECT_EQ(kv::to_string(b), "[4]");
        b.agregar(5);
        EXPECT_EQ(kv::to_string(b), "[4,5]");
        // The alias makes b its own source in the next line. An assignment that freed the target's
        // nodes before taking the source's would destroy the very list it is about to keep.
        auto& mismo = b;
        b = std::move(mismo);
        EXPECT_EQ(kv::to_string(b), "[4,5]");

        kv::conjunto c{1, 2};
        kv::conjunto d(std::move(c));
        EXPECT_TRUE(c.empty());  // NOLINT(bugprone-use-after-move)
        // The index has to leave with the nodes. If c kept its old index, it would still claim to
        // hold the 1 that now belongs to d.
        EXPECT_FALSE(c.contiene(1));
        EXPECT_TRUE(d.contiene(1));
        EXPECT_FALSE(d.insertar(2));
        (void)c.insertar(7);
        d = std::move(c);
        EXPECT_EQ(kv::to_string(d), "[7]");
        // After the assignment d must answer from the nodes it received: 7 is there, and the 1 of
        // its former content is gone from the index as well as from the chain.
        EXPECT_TRUE(d.contiene(7));
        EXPECT_FALSE(d.contiene(1));
        EXPECT_TRUE(c.insertar(1));  // NOLINT(bugprone-use-after-move)
    }
    EXPECT_EQ(vigilancia.vivas(), 0);
}

TEST(Propiedad, ClonesAreDeepAndTemporariesAreFreed) {
    prueba::Vigilancia vigilancia;
    {
        kv::lista a{1, "texto"};
        kv::lista b = a.clonar();
        (void)b.actualizar(2, "otro");
        b.agregar(3);
        EXPECT_EQ(kv::to_string(a), R"([1,"texto"])");
        EXPECT_EQ(kv::to_string(b), R"([1,"otro",3])");
        // Different first nodes show that the clone shares no chain with its source. Equal heads
        // would let a change in one list appear in the other, and both would free the same nodes.
        EXPECT_NE(std::as_const(a).c().cabeza, std::as_const(b).c().cabeza);

        kv::conjunto x{1, 2, 3};
        kv::conjunto y = x.clonar();
        EXPECT_TRUE(y.insertar(4));
        EXPECT_FALSE(y.insertar(1));
        EXPECT_EQ(x.size(), 3U);

        const kv::conjunto z{3, 4, 5};
        // Every operand here is a temporary; each is freed at the end of the statement.
        EXPECT_EQ(kv::to_string(((x | z) & (x ^ z)) - (z - x)), "[1,2]");
        // With x = {1,2,3} and z = {3,4,5}, x & z is {3} and z - x is {4,5}, so the product has
        // the two texts "(3,4)" and "(3,5)".
        EXPECT_EQ(kv::to_string(kv::producto(x & z, z - x)), R"~(["(3,4)","(3,5)"])~");
        EXPECT_FALSE(kv::disjuntos(x | z, z));
    }
    EXPECT_EQ(vigilancia.vivas(), 0);
}

TEST(Propiedad, AdoptingAndHandingOverTheCRecord) {
    Lista propia = listaDesdeCSV("a,b");
    kv::lista l = kv::lista::adoptar(propia);
    // Adoption empties the caller's record. Otherwise the caller and the list would both believe
    // they own the nodes, and whichever was emptied second would free them again.
    EXPECT_EQ(propia.cabeza, nullptr);
    EXPECT_EQ(propia.longitud, 0);
    l.agregar("c");  // the tail is found once
    // soltar gives the nodes away: l is empty from here on, and suelta has to be freed by hand
    // with listaVaciar. The same holds for the set's record fuera further down.
    Lista suelta = l.soltar();
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(impresoC(suelta), "[\"a\",\"b\",\"c\"]\n");
    listaVaciar(&suelta);

    Conjunto c;
    conjuntoInicializar(&c);
    conjuntoInsertar(&c, ENTERO, 1);
    kv::conjunto s = kv::conjunto::adoptar(c);
    EXPECT_FALSE(s.insertar(1));  // the index is built from the adopted nodes
    EXPECT_TRUE(s.insertar(2));
    Conjunto fuera = s.soltar();
    // The set gave its nodes away and must have forgotten them in the index too. A stale index
    // would refuse this 1 as already present.
    EXPECT_TRUE(s.insertar(1));
    EXPECT_EQ(conjuntoLongitud(fuera), 2);
    conjuntoVaciar(&fuera);
}

// ---- List members against the C calls -------------------------------------------------------

// Applies the same random operation to the face and to a C list, through the face's members
// or straight through c(), and expects the same results.
class SecuenciaDeLista {
   public:
    // The generator is shared by reference, so each sequence goes on from where the last one
    // stopped and no two rounds repeat the same draws. With unTipo the list holds ints alone,
    // which is what lets ordenar succeed; a mixed list is refused.
    SecuenciaDeLista(Azar& azar, bool unTipo) : azar_(azar), unTipo_(unTipo) {}

    void paso() {
        const kv::valor v = unTipo_ ? kv::valor(azar_.entre(-9, 9)) : azar_.valor();
        const int n = std::as_const(l_).c().longitud;
        // The range goes past both ends, from -1 to n + 2, so the calls that take a position are
        // also compared on positions that do not exist.
        const int p = azar_.entre(-1, n + 2);
        // Appends have three of the sixteen numbers, which keeps the lists growing against the
        // removals. The whole step must draw its random numbers once and use them for both sides,
        // or the two lists would drift apart.
        switch (azar_.entre(0, 15)) {
            case 0:
            case 1:
            case 2:
                l_.agregar(v);
                anexarC(&e_.l, v);
                break;
            case 3:
                // The member answers with a bool and the C function with an int, where 1 means
                // done. Comparing that int with 1 puts both answers in the same form.
                EXPECT_EQ(l_.insertarIndice(p, v), llamarC(v, [&](int t, auto a) {
                                                       return listaInsertarIndice(&e_.l, t, p, a);
                                                   }) == 1);
                break;
            case 4:
                l_.insertarInicio(v);
                llamarC(v, [&](int t, auto a) { return listaInsertarInicio(&e_.l, t, a); });
                break;
            case 5:
                EXPECT_EQ(l_.eliminarIndice(p), listaEliminarIndice(&e_.l, p) == 1);
                break;
            case 6:
                EXPECT_EQ(l_.eliminarElemento(v), llamarC(v, [&](int t, auto a) {
                                                      return listaEliminarElemento(&e_.l, t, a);
                                                  }) == 1);
                break;
            case 7:
                EXPECT_EQ(l_.actualizar(p, v), llamarC(v, [&](int t, auto a) {
                                                   return listaActualizar(e_.l, p, t, a);
                                               }) == 1);
                break;
            case 8: {
                const int direccion = azar_.entre(-1, 1);
                EXPECT_EQ(l_.ordenar(direccion), listaOrdenar(&e_.l, direccion) == 1);
                break;
            }
            case 9:
                l_.invertir();
                listaInvertir(&e_.l);
                break;
            case 10:
                // C changes behind the face's back, at the tail above all.
                anexarC(&l_.c(), v);
                anexarC(&e_.l, v);
                break;
            case 11:
                // n is the length before this step, so it names the last position. Removing the
                // last node through the record leaves the face's remembered tail pointing at freed
                // memory unless the face checks it.
                listaEliminarIndice(&l_.c(), n);
                listaEliminarIndice(&e_.l, n);
                break;
            case 12:
                llamarC(v, [&](int t, auto a) { return listaInsertarInicio(&l_.c(), t, a); });
                llamarC(v, [&](int t, auto a) { return listaInsertarInicio(&e_.l, t, a); });
                break;
            case 13:
                if (azar_.entre(0, 3) == 0) {
                    listaVaciar(&l_.c());
                    listaVaciar(&e_.l);
                } else {
                    listaInvertir(&l_.c());
                    listaInvertir(&e_.l);
                }
                break;
            case 14:
                if (azar_.entre(0, 1) == 0) {
                    // otra dies at the end of this block, before comparar runs. The list must
                    // therefore have copied its elements; linking its nodes would leave a dangling
                    // chain.
                    const kv::lista otra{v, 1};
                    l_.agregarLista(otra);
                    listaAgregarLista(&e_.l, otra.c());
                } else {
                    // Appending a list to itself must stop at the original length. [1,2] has to
                    // become [1,2,1,2]; a copy loop that followed the growing chain would not end.
                    l_.agregarLista(l_);  // its own elements once more
                    listaAgregarLista(&e_.l, e_.l);
                }
                break;
            default:
                // One number in sixteen leads here and one draw in four of those empties the list,
                // so about one step in 64 does it. Emptying more often would keep the lists too
                // short to test much.
                if (n > 0 && azar_.entre(0, 3) == 0) {
                    l_.vaciar();
                    listaVaciar(&e_.l);
                }
                break;
        }
        comparar(v);
    }

    void comparar(const kv::valor& v) {
        // A fatal failure leaves comparar alone and then paso returns normally. The loop that
        // calls paso has to look at HasFatalFailure itself, or it would go on with two lists that
        // already differ.
        ASSERT_TRUE(referencia::listasIdenticas(std::as_const(l_).c(), e_.l))
            << kv::to_string(l_) << " / " << impresoC(e_.l);
        EXPECT_EQ(l_.buscar(v),
                  llamarC(v, [&](int t, auto a) { return listaBuscar(&e_.l, t, a); }));
        EXPECT_EQ(l_.contar(v), llamarC(v, [&](int t, auto a) { return listaContar(e_.l, t, a); }));
        EXPECT_EQ(l_.tipo(), listaTipo(e_.l));
        // Position 0 and the position after the last are both possible. For them the face gives an
        // empty optional and the C element is described as "none".
        const int p = azar_.entre(0, e_.l.longitud + 1);
        EXPECT_EQ(l_.tipoElemento(p), listaTipoElemento(e_.l, p));
        const std::optional<kv::valor> e = l_.elemento(p);
        EXPECT_EQ(e ? describir(*e) : "none", describir(listaElemento(e_.l, p)));
        compararExtremos<int>();
        compararExtremos<char>();
        compararExtremos<double>();
        compararExtremos<std::string>();
    }

    template <class T>
    void compararExtremos() {
        // A value of T built empty is enough to learn its code, since the variant index is the
        // type code: char gives CARACTER. This keeps the template argument and the C argument in
        // step.
        const int codigo = static_cast<int>(kv::valor(std::in_place_type<T>).index());
        // The start value 0 is neither a position nor the -1 that is expected when the list has no
        // element of that type. A comparison that passes shows that the C call did write the
        // position.
        int pMax = 0, pMin = 0;
        const Elemento max = listaElementoMax(e_.l, codigo, &pMax);
        const Elemento min = listaElementoMin(e_.l, codigo, &pMin);
        const auto fMax = l_.elementoMax<T>();
        const auto fMin = l_.elementoMin<T>();
        EXPECT_EQ(fMax ? fMax->first : -1, pMax);
        EXPECT_EQ(fMin ? fMin->first : -1, pMin);
        // The values are compared by their bits, so between an equal 0.0 and -0.0 the face must
        // pick the same element as the C function, not just an equal one.
        EXPECT_EQ(fMax ? describir(kv::valor(fMax->second)) : "none", describir(max));
        EXPECT_EQ(fMin ? describir(kv::valor(fMin->second)) : "none", describir(min));
    }

    const kv::lista& lista() const { return l_; }

   private:
    Azar& azar_;
    bool unTipo_;
    kv::lista l_;
    Espejo e_;
};

TEST(Listas, MembersAndCChangesThroughTheRecordMatchTheCCalls) {
    Azar azar(7);
    for (int ronda = 0; ronda < 60; ++ronda) {
        // One round in three uses ints alone. Each round starts with two empty lists, because the
        // sequence object owns both and is made anew here.
        SecuenciaDeLista secuencia(azar, ronda % 3 == 0);
        for (int i = 0; i < 120 && !::testing::Test::HasFatalFailure(); ++i) secuencia.paso();
        if (::testing::Test::HasFatalFailure()) break;
    }
}

TEST(Listas, AnAppendAfterAnyChangeThroughTheRecordGoesToTheEnd) {
    struct Caso {
        const char* nombre;
        // The change takes a plain Lista pointer, so the very same function runs on the face's
        // record and on the C list beside it. The expected text then comes from the C printer and
        // need not be written by hand.
        std::function<void(Lista*)> cambio;
    };
    const std::vector<Caso> casos = {
        {"append", [](Lista* l) { listaInsertar(l, ENTERO, 9); }},
        {"remove the tail", [](Lista* l) { listaEliminarIndice(l, l->longitud); }},
        {"remove the tail, append",
         [](Lista* l) {
             // The length is read when the call is made, so the row works on any list that is not
             // empty and removes its last node, the one that the face has remembered.
             listaEliminarIndice(l, l->longitud);
             listaInsertar(l, ENTERO, 8);
         }},
        {"remove the head", [](Lista* l) { listaEliminarIndice(l, 1); }},
        {"insert in front", [](Lista* l) { listaInsertarInicio(l, ENTERO, 0); }},
        {"reverse", [](Lista* l) { listaInvertir(l); }},
        {"sort", [](Lista* l) { listaOrdenar(l, 1); }},
        {"empty", [](Lista* l) { listaVaciar(l); }},
        {"empty and refill",
         [](Lista* l) {
             listaVaciar(l);
             listaInsertar(l, ENTERO, 5);
         }},
        {"bulk append", [](Lista* l) { listaInsertarN(l, ENTERO, 2, 6, 7); }},
    };
    for (const Caso& caso : casos) {
        kv::lista l{1, 2, 3};
        Espejo e;
        for (int v : {1, 2, 3}) listaInsertar(&e.l, ENTERO, v);
        l.agregar(4);  // the tail is cached
        listaInsertar(&e.l, ENTERO, 4);
        caso.cambio(&l.c());
        caso.cambio(&e.l);
        // Two appends, because they can fail in different ways: the first has to find the true end
        // after the change, and the second starts from the tail that the first one left.
        l.agregar(99);
        l.agregar(100);
        listaInsertar(&e.l, ENTERO, 99);
        listaInsertar(&e.l, ENTERO, 100);
        EXPECT_EQ(kv::to_string(l) + "\n", impresoC(e.l)) << caso.nombre;
    }
}

TEST(Listas, AnAppendAfterEveryMemberGoesToTheEnd) {
    struct Caso {
        const char* nombre;
        std::function<void(kv::lista&)> cambio;
        const char* esperado;
    };
    // Each row starts from [1,2,3,4] and ends with an append of 99. Inserting 7 at position 4
    // pushes the old tail back and gives [1,2,3,7,4,99], while position 5 makes the 7 the new
    // tail.
    const std::vector<Caso> casos = {
        {"remove the tail", [](kv::lista& l) { (void)l.eliminarIndice(4); }, "[1,2,3,99]"},
        {"remove the head", [](kv::lista& l) { (void)l.eliminarIndice(1); }, "[2,3,4,99]"},
        {"remove the last value", [](kv::lista& l) { (void)l.eliminarElemento(4); }, "[1,2,3,99]"},
        {"insert before the tail", [](kv::lista& l) { (void)l.insertarIndice(4, 7); },
         "[1,2,3,7,4,99]"},
        {"insert at the end", [](kv::lista& l) { (void)l.insertarIndice(5, 7); }, "[1,2,3,4,7,99]"},
        {"insert in front", [](kv::lista& l) { l.insertarInicio(0); }, "[0,1,2,3,4,99]"},
        {"update the tail", [](kv::lista& l) { (void)l.actualizar(4, 'z'); }, "[1,2,3,'z',99]"},
        {"reverse", [](kv::lista& l) { l.invertir(); }, "[4,3,2,1,99]"},
        {"sort", [](kv::lista& l) { (void)l.ordenar(1); }, "[4,3,2,1,99]"},
        {"empty", [](kv::lista& l) { l.vaciar(); }, "[99]"},
        {"append itself", [](kv::lista& l) { l.agregarLista(l); }, "[1,2,3,4,1,2,3,4,99]"},
    };
    for (const Caso& caso : casos) {
        kv::lista l{1, 2, 3};
        l.agregar(4);  // the tail is cached
        caso.cambio(l);
        l.agregar(99);
        EXPECT_EQ(kv::to_string(l), caso.esperado) << caso.nombre;
        // The size that the face reports and the length in the C record must agree after each
        // member, since C functions given the record go by its length.
        EXPECT_EQ(l.size(), static_cast<std::size_t>(std::as_const(l).c().longitud)) << caso.nombre;
    }
    kv::lista vacia;
    vacia.insertarInicio(1);  // the first node is also the tail
    vacia.agregar(2);
    EXPECT_EQ(kv::to_string(vacia), "[1,2]");
}

TEST(Listas, ConversionToVectorsAndFromCommaSeparatedText) {
    EXPECT_EQ((kv::lista{3, 1, 2}.convertirAVector<int>()), (std::vector<int>{3, 1, 2}));
    // A NUL is an ordinary value among chars. The vector must have three entries, so its length
    // may not be found by looking for a terminator.
    EXPECT_EQ((kv::lista{'a', '\0', 'b'}.convertirAVector<char>()),
              (std::vector<char>{'a', '\0', 'b'}));
    EXPECT_EQ((kv::lista{2.5, -1.0}.convertirAVector<double>()), (std::vector<double>{2.5, -1.0}));
    EXPECT_EQ((kv::lista{"x", "", "yz"}.convertirAVector<std::string>()),
              (std::vector<std::string>{"x", "", "yz"}));
    EXPECT_TRUE(kv::lista{}.convertirAVector<int>().empty());
    // The refused conversions run with the output captured, so that a message printed before the
    // exception would show in salida.
    std::string salida = capturarSalida([] {
        EXPECT_THROW((void)kv::lista({1, 'a'}).convertirAVector<int>(), std::invalid_argument);
        EXPECT_THROW((void)kv::lista({1}).convertirAVector<double>(), std::invalid_argument);
    });
    EXPECT_EQ(salida, "");  // refused without the C messages

    // The texts cover no text at all, a trailing comma, empty fields, blanks around a field and a
    // field of the longest allowed length. The C function decides what each one gives, so the row
    // asserts agreement and not a particular split.
    for (const std::string& texto : std::vector<std::string>{"", "a,b", "a,b,", ",", ",,", " x ,y",
                                                             std::string(511, 'c') + ",d"}) {
        const kv::lista l = kv::lista::desdeCSV(texto);
        Lista c = listaDesdeCSV(texto.c_str());
        EXPECT_TRUE(referencia::listasIdenticas(l.c(), c)) << texto;
        listaVaciar(&c);
    }
    EXPECT_THROW((void)kv::lista::desdeCSV("a," + std::string(512, 'c')), std::length_error);
    // C would stop at the NUL and make one field of "a": refused instead.
    EXPECT_THROW((void)kv::lista::desdeCSV(std::string("a\0,b", 4)), std::invalid_argument);
}

TEST(Listas, SortingAMixedListIsRefusedAndLeavesIt) {
    kv::lista l{2, 'a', 1};
    // The address of the first node is kept to show that a refused sort relinks nothing. The
    // printed values alone could not tell a rebuilt chain from the untouched one.
    const Nodo* cabeza = std::as_const(l).c().cabeza;
    EXPECT_FALSE(l.ordenar());
    EXPECT_EQ(std::as_const(l).c().cabeza, cabeza);
    // A NaN orders neither before nor after any number, so its final place depends on how the sort
    // compares. The expected text fixes that place: the NaN stays second while the numbers go down
    // around it.
    kv::lista d{1.0, std::nan(""), 3.0, 2.0};
    EXPECT_TRUE(d.ordenar(1));
    EXPECT_EQ(kv::to_string(d), "[3.000000,nan,2.000000,1.000000]");
    EXPECT_TRUE(kv::lista{}.ordenar());
}

// ---- Sets against the C calls ---------------------------------------------------------------

TEST(Conjuntos, InsertionMembershipAndRemovalMatchTheCOnRandomData) {
    Azar azar(99);
    for (int ronda = 0; ronda < 80; ++ronda) {
        kv::conjunto s;
        Espejo e;
        for (int i = 0; i < 150; ++i) {
            const kv::valor v = azar.valor();
            const int n = e.l.longitud;
            switch (azar.entre(0, 9)) {
                case 0:
                case 1:
                case 2:
                case 3: {
                    const bool nuevo = s.insertar(v);
                    llamarC(v, [&](int t, auto a) {
                        conjuntoInsertar(&e.l, t, a);
                        return 0;
                    });
                    // Whether the C set took the value is read from its length: n was saved before
                    // the call, and an accepted value makes it n + 1.
                    EXPECT_EQ(nuevo, e.l.longitud == n + 1);
                    break;
                }
                case 4: {
                    // Position 0 and position n + 1 do not exist in the set, so refusals are
                    // compared as well as removals.
                    const int p = azar.entre(0, n + 1);
                    EXPECT_EQ(s.eliminar(p), conjuntoEliminar(&e.l, p) == 1);
                    break;
                }
                case 5:
                    // Behind the face's back: an insertion, a removal, or a plain list append
                    // that makes a duplicate.
                    if (azar.entre(0, 2) == 0) {
                        llamarC(v, [&](int t, auto a) {
                            conjuntoInsertar(&s.c(), t, a);
                            conjuntoInsertar(&e.l, t, a);
                            return 0;
                        });
                    } else if (azar.entre(0, 1) == 0) {
                        conjuntoEliminar(&s.c(), n);
                        conjuntoEliminar(&e.l, n);
                    } else {
                        // A list append does not look for equal elements, so the set's record can
                        // now hold the same value twice. The face must go on giving the answers
                        // that a walk over the nodes gives, also after one of the two copies is
                        // removed.
                        anexarC(&s.c(), v);
                        anexarC(&e.l, v);
                    }
                    break;
                case 6:
                    if (azar.entre(0, 4) == 0) {
                        s.vaciar();
                        conjuntoVaciar(&e.l);
                    } else {
                        // Reversing keeps the elements and the length but changes every position.
                        // An index that remembered places in the chain has to notice this.
                        listaInvertir(&s.c());
                        listaInvertir(&e.l);
                    }
                    break;
                default:
                    break;
            }
            ASSERT_TRUE(referencia::listasIdenticas(std::as_const(s).c(), e.l))
                << ronda << ":" << i;
            // The probe is drawn apart from the value just used, so values that were never
            // inserted, or were removed long ago, are looked up too.
            const kv::valor sonda = azar.valor();
            EXPECT_EQ(s.contiene(sonda),
                      llamarC(sonda, [&](int t, auto a) { return listaBuscar(&e.l, t, a); }) > 0)
                << describir(sonda);
            EXPECT_EQ(s.tipo(), conjuntoTipo(e.l));
        }
    }
}

TEST(Conjuntos, TheIndexStaysRightThroughManyRemovals) {
    // Large enough for long probe runs in the index; each removal must leave every other
    // element findable.
    std::mt19937 motor(5);
    kv::conjunto s;
    std::vector<int> valores;
    // Three thousand draws from 20000 numbers repeat some of them, so the set ends with somewhat
    // fewer elements than valores has entries. The later checks go through valores and thus also
    // look for numbers that have been removed.
    for (int i = 0; i < 3000; ++i) valores.push_back(static_cast<int>(motor() % 20000));
    for (int v : valores) (void)s.insertar(v);
    for (int paso = 0; paso < 1500; ++paso) {
        const int n = static_cast<int>(s.size());
        // The remainder runs from 0 to n - 1 and positions from 1 to n, hence the + 1. Random
        // positions take elements out of the middle of the chain as well as at its ends.
        ASSERT_TRUE(s.eliminar(static_cast<int>(motor() % static_cast<unsigned>(n)) + 1));
        if (paso % 3 == 0) (void)s.insertar(static_cast<int>(motor() % 20000));
        // Each full check looks up 3000 numbers and walks the list for each one, so it is made on
        // one step in fifty, thirty times in all.
        if (paso % 50 != 0) continue;
        // The copy is of the record alone and shares its nodes with the set. It gives listaBuscar
        // the non-const pointer it takes, and it must not be emptied, since the nodes belong to s.
        Lista copia = std::as_const(s).c();  // the const record: the index is kept
        for (int v : valores) {
            ASSERT_EQ(s.contiene(v), listaBuscar(&copia, ENTERO, v) > 0) << paso << ": " << v;
        }
    }
}

TEST(Conjuntos, EqualityRulesAreTheCLibrarys) {
    kv::conjunto c;
    // The next four insertions succeed although the values look alike, because the type code is
    // part of equality: the int 65, the char 'A', the double 65.0 and the text "65" are four
    // elements.
    EXPECT_TRUE(c.insertar(65));
    EXPECT_TRUE(c.insertar('A'));
    EXPECT_TRUE(c.insertar(65.0));
    EXPECT_TRUE(c.insertar("65"));
    EXPECT_TRUE(c.insertar(-0.0));
    EXPECT_FALSE(c.insertar(0.0));
    // A NaN equals nothing, itself included. The set therefore takes a second one, and contiene
    // answers no although two are stored. An index that compared bits would get both of these
    // wrong.
    EXPECT_TRUE(c.insertar(std::nan("")));
    EXPECT_TRUE(c.insertar(std::nan("")));
    EXPECT_FALSE(c.contiene(std::nan("")));
    EXPECT_TRUE(c.insertar("abc"));
    EXPECT_TRUE(c.insertar("ABC"));
    EXPECT_FALSE(c.insertar(std::string("abc")));
    EXPECT_TRUE(c.insertar('\xc8'));
    // 200 is 0xC8, so this is the same char as in the line before, reached by a conversion. It
    // must be recognised whether or not char is signed.
    EXPECT_FALSE(c.insertar(static_cast<char>(200)));
    // The ten are 65, 'A', 65.0, "65", -0.0, two NaNs, "abc", "ABC" and the char 0xC8. The refused
    // ones are 0.0, the second "abc" and the converted 200.
    EXPECT_EQ(c.size(), 10U);
}

TEST(Conjuntos, AlgebraIsTheCFunctionsInContentAndOrder) {
    Azar azar(4242);
    for (int ronda = 0; ronda < 200; ++ronda) {
        kv::conjunto a, b;
        for (int i = azar.entre(0, 30); i > 0; --i) (void)a.insertar(azar.valor());
        for (int i = azar.entre(0, 30); i > 0; --i) (void)b.insertar(azar.valor());
        // One round in four gives a an element twice, by a list append through its record. The
        // operators must then treat the repeated element as the C functions do, including how
        // often it appears in the result.
        if (ronda % 4 == 0 && !a.empty()) anexarC(&a.c(), *a.elemento(1));  // a duplicate
        // Each row pairs the face's result with the C function's for the same operands. The first
        // half frees itself; the second is a plain record whose nodes have to be freed by the loop
        // below.
        const std::pair<kv::conjunto, Conjunto> casos[] = {
            {a | b, conjuntoUnion(std::as_const(a).c(), std::as_const(b).c())},
            {a & b, conjuntoInterseccion(std::as_const(a).c(), std::as_const(b).c())},
            {a - b, conjuntoDiferencia(std::as_const(a).c(), std::as_const(b).c())},
            {a ^ b, conjuntoDiferenciaSimetrica(std::as_const(a).c(), std::as_const(b).c())},
            {kv::producto(a, b),
             conjuntoProductoCartesiano(std::as_const(a).c(), std::as_const(b).c())},
        };
        for (const auto& [cara, c] : casos) {
            EXPECT_TRUE(referencia::listasIdenticas(cara.c(), c)) << ronda;
            // The binding is const and conjuntoVaciar needs a record it can change, so a copy of
            // the record is emptied. The nodes are the same ones, and the entry in casos must not
            // be used after this.
            Conjunto liberar = c;
            conjuntoVaciar(&liberar);
        }
        EXPECT_EQ(kv::disjuntos(a, b),
                  conjuntoDisjunto(std::as_const(a).c(), std::as_const(b).c()) == 1);
    }
}

// ---- Allocation failure ---------------------------------------------------------------------

TEST(SinMemoria, AnAppendThrowsAndLeavesTheListAsItWas) {
    kv::lista l{1, 2, 3};
    kv::conjunto c{1, 2, 3};
    const std::string salida = capturarSalida([&] {
        // The argument 1 makes the next allocation fail. The containers and the capture were set
        // up before this line, so the failure falls on the append.
        prueba::FalloDeReserva fallo(1);
        EXPECT_THROW(l.agregar(4), std::bad_alloc);
        // The first failure used up the switch, so it is armed again for the insertion. Without
        // this line the set would simply take the 4.
        prueba::fallarReserva(1);
        EXPECT_THROW((void)c.insertar(4), std::bad_alloc);
    });
    EXPECT_EQ(salida,
              "");  // the C calls' message is theirs: a face call that throws writes nothing
    EXPECT_EQ(kv::to_string(l), "[1,2,3]");
    EXPECT_EQ(kv::to_string(c), "[1,2,3]");
    // The failed insertion must not leave the 4 in the index. If it did, the set would claim an
    // element that has no node, and the insertion below would be refused.
    EXPECT_FALSE(c.contiene(4));
    l.agregar(5);
    EXPECT_TRUE(c.insertar(4));
    EXPECT_EQ(kv::to_string(l), "[1,2,3,5]");
    EXPECT_EQ(kv::to_string(c), "[1,2,3,4]");
}

// Makes operator new count in the failure switch for the length of a scope: the face's values,
// texts and vectors are std::string and std::vector.
struct ConOperatorNew {
    // The switch is global, so it has to be turned off again on every way out of the scope; the
    // destructor does that even when a check returns early.
    ConOperatorNew() { prueba::incluirOperatorNew(true); }
    ~ConOperatorNew() { prueba::incluirOperatorNew(false); }
    ConOperatorNew(const ConOperatorNew&) = delete;
    ConOperatorNew& operator=(const ConOperatorNew&) = delete;
};

// For n = 1, 2, ...: runs actuar with the n-th allocation failing. A run that throws
// std::bad_alloc must leave estado() as it was and nothing allocated; a run that does not must
// give esperado.
void barrer(const std::function<void()>& preparar, const std::function<void()>& actuar,
            const std::function<std::string()>& estado, const std::string& esperado,
            const std::function<void()>& limpiar) {
    // These three variables carry results from one callback to the next: the first callback fills
    // antes, the second lanzo and escrito, and the check reads them. The callbacks hold
    // references, so the variables must outlive the sweep.
    std::string antes;
    bool lanzo = false;
    std::string escrito;
    const ConOperatorNew conNew;
    const int fallidas = prueba::barrerFallos(
        [&] {
            preparar();
            antes = estado();
        },
        [&] {
            // Reset on each run, or a throw in an earlier run would make a later one that
            // succeeded look like a failure.
            lanzo = false;
            escrito = capturarSalida([&] {
                try {
                    // Only std::bad_alloc is caught. Any other exception leaves the callback and
                    // fails the test, so an operation cannot report lack of memory in some other
                    // way unnoticed.
                    actuar();
                } catch (const std::bad_alloc&) {
                    lanzo = true;
                }
            });
        },
        [&](int n, int vivas) {
            EXPECT_EQ(escrito, "") << "allocation " << n;
            // A failed allocation need not end in a throw. An operation that can do without the
            // memory, such as a set lookup that walks when it has no index, may finish, and then
            // it must give the full result.
            if (lanzo) {
                EXPECT_EQ(estado(), antes) << "allocation " << n;
                EXPECT_EQ(vivas, 0) << "allocation " << n;
            } else {
                EXPECT_EQ(estado(), esperado) << "allocation " << n;
            }
        },
        limpiar);
    // At least one run must have met a failing allocation. Without this check an operation that
    // allocates nothing would pass the sweep without having been tested.
    EXPECT_GT(fallidas, 0);
}

TEST(SinMemoria, EveryOperationThatAllocatesIsAllOrNothing) {
    // The optionals let the prepare step build fresh containers and the cleanup step destroy them
    // between runs, while the lambdas keep referring to the same variables.
    std::optional<kv::lista> l;
    std::optional<kv::conjunto> a, b;
    std::optional<kv::conjunto> r;
    std::optional<kv::lista> lr;
    // The second list is printed only when it exists. A constructor that fails leaves lr empty, so
    // the state is "[3,1,2]" again; one that succeeds adds its own brackets after it.
    const auto deLista = [&] { return kv::to_string(*l) + (lr ? kv::to_string(*lr) : ""); };
    const auto deConjuntos = [&] {
        return kv::to_string(*a) + kv::to_string(*b) + (r ? kv::to_string(*r) : "");
    };
    const auto prepararLista = [&] {
        l.emplace(kv::lista{3, 1, 2});
        lr.reset();
    };
    const auto prepararConjuntos = [&] {
        a.emplace(kv::conjunto{1, 2, "tres"});
        b.emplace(kv::conjunto{2, 4});
        r.reset();
    };
    const auto limpiar = [&] {
        l.reset();
        lr.reset();
        a.reset();
        b.reset();
        r.reset();
    };

    barrer(
        prepararLista, [&] { l->agregar(4); }, deLista, "[3,1,2,4]", limpiar);
    barrer(
        prepararLista, [&] { (void)l->insertarIndice(2, 9); }, deLista, "[3,9,1,2]", limpiar);
    barrer(
        prepararLista, [&] { l->insertarInicio(9); }, deLista, "[9,3,1,2]", limpiar);
    static_assert(noexcept(l->invertir()), "the reversal allocates nothing and cannot fail");
    // Direction 0 sorts upwards, so [3,1,2] becomes [1,2,3]. The sweep runs it because a sort that
    // fails half way must leave the first order, not a partly sorted list.
    barrer(
        prepararLista, [&] { (void)l->ordenar(0); }, deLista, "[1,2,3]", limpiar);
    barrer(
        prepararLista, [&] { l->agregarLista(*l); }, deLista, "[3,1,2,3,1,2]", limpiar);
    barrer(
        prepararLista, [&] { lr.emplace(l->clonar()); }, deLista, "[3,1,2][3,1,2]", limpiar);
    barrer(
        prepararLista,
        [&] {
            lr.emplace(kv::lista{7, "ocho", 9.0});
        },
        deLista, R"([3,1,2][7,"ocho",9.000000])", limpiar);
    barrer(
        prepararLista, [&] { lr.emplace(kv::lista::desdeCSV("x,y,z")); }, deLista,
        R"([3,1,2]["x","y","z"])", limpiar);
    // The vector is thrown away, so the list is the same whether or not the call succeeds. What
    // the sweep checks here is that a failure throws, prints nothing and leaves no block behind.
    barrer(
        prepararLista, [&] { (void)l->convertirAVector<int>(); }, deLista, "[3,1,2]", limpiar);

    barrer(
        prepararConjuntos, [&] { (void)a->insertar(5); }, deConjuntos, R"([1,2,"tres",5][2,4])",
        limpiar);
    barrer(
        prepararConjuntos, [&] { r.emplace(*a | *b); }, deConjuntos,
        R"([1,2,"tres"][2,4][1,2,"tres",4])", limpiar);
    barrer(
        prepararConjuntos, [&] { r.emplace(*a & *b); }, deConjuntos, R"([1,2,"tres"][2,4][2])",
        limpiar);
    barrer(
        prepararConjuntos, [&] { r.emplace(*a - *b); }, deConjuntos,
        R"([1,2,"tres"][2,4][1,"tres"])", limpiar);
    barrer(
        prepararConjuntos, [&] { r.emplace(*a ^ *b); }, deConjuntos,
        R"([1,2,"tres"][2,4][1,"tres",4])", limpiar);
    // b is both operands. Its product with itself has the four texts in the order of the left
    // element, then the right one: (2,2), (2,4), (4,2), (4,4).
    barrer(
        prepararConjuntos, [&] { r.emplace(kv::producto(*b, *b)); }, deConjuntos,
        R"~([1,2,"tres"][2,4]["(2,2)","(2,4)","(4,2)","(4,4)"])~", limpiar);
    barrer(
        prepararConjuntos, [&] { r.emplace(a->clonar()); }, deConjuntos,
        R"([1,2,"tres"][2,4][1,2,"tres"])", limpiar);
}

// barrer, with what actuar gives when no allocation fails as the result to expect.
void barrerContraSinFallo(const std::function<void()>& preparar,
                          const std::function<void()>& actuar,
                          const std::function<std::string()>& estado,
                          const std::function<void()>& limpiar) {
    preparar();
    actuar();
    // The expected state comes from one run in which nothing is made to fail. This works because
    // preparar and actuar are repeatable: each later run must start from the same state and do the
    // same thing.
    const std::string esperado = estado();
    // The cleanup must come before the sweep. Preparing appends to a plain C list in the test
    // below, so a second preparation on top of the first would double its elements and no run
    // would match esperado.
    limpiar();
    barrer(preparar, actuar, estado, esperado, limpiar);
}

TEST(SinMemoria, EveryMemberOfTheVocabularyIsAllOrNothing) {
    // Texts beyond the short-string buffer, so that each copy into a kv::valor allocates.
    const std::string largo(40, 'l');
    std::optional<kv::lista> l, lr;
    std::optional<kv::conjunto> a, b, r;
    std::vector<kv::valor> vistos;
    std::string texto;
    std::size_t cuenta = 0;
    Lista crudo;
    listaInicializar(&crudo);
    const auto estado = [&] {
        std::string e = kv::to_string(*l) + kv::to_string(*a) + kv::to_string(*b);
        // The prefixes "r" and "lr" say which optional holds a value. Without them a set and a
        // list with the same elements would give the same state text.
        if (r) e += "r" + kv::to_string(*r);
        if (lr) e += "lr" + kv::to_string(*lr);
        for (const kv::valor& v : vistos) e += " " + kv::to_string(v);
        return e + " " + texto + " " + std::to_string(cuenta) + " " + impresoC(crudo);
    };
    const auto preparar = [&] {
        l.emplace(kv::lista{3, largo, 1, largo + "2"});
        a.emplace(kv::conjunto{1, largo, 2});
        b.emplace(kv::conjunto{2, 4, largo + "b"});
        r.reset();
        lr.reset();
        vistos.clear();
        texto.clear();
        cuenta = 0;
        // Appends to whatever crudo holds, so preparar relies on limpiar having emptied it. When
        // an action adopts crudo, the adoption leaves the record empty and the later listaVaciar
        // finds nothing to free.
        listaInsertar(&crudo, ENTERO, 5);
        listaInsertar(&crudo, CADENA, largo.c_str());
        // Behind the face's back: the set's index must be rebuilt, and grown, by the next call.
        conjuntoInsertar(&a->c(), CADENA, "nuevo");
        // With "nuevo" this makes nine insertions by C calls, and a goes from 3 elements to 12
        // without the face taking part.
        for (int i = 0; i < 8; ++i) conjuntoInsertar(&a->c(), ENTERO, 100 + i);
    };
    const auto limpiar = [&] {
        l.reset();
        lr.reset();
        a.reset();
        b.reset();
        r.reset();
        listaVaciar(&crudo);
    };
    const auto esEntero = [](const kv::valor& v) { return v.index() == ENTERO; };
    // Each call builds a std::string of 40 characters, so the predicate itself allocates and can
    // throw in the middle of erase_if. No element may be gone when that happens, even if the
    // predicate has already chosen some.
    const auto esLargo = [&](const kv::valor& v) { return v == kv::valor(largo); };
    const std::vector<std::function<void()>> acciones = {
        [&] { cuenta = erase_if(*l, esEntero); },
        [&] { cuenta = erase_if(*l, esLargo); },
        [&] { cuenta = erase_if(*a, esLargo); },
        [&] {
            // The copy is finished in a local vector and moved into vistos afterwards. A failure
            // while copying thus leaves vistos as it was, and the test judges the container and
            // not the assignment.
            std::vector<kv::valor> copia(l->begin(), l->end());
            vistos = std::move(copia);
        },
        [&] {
            std::vector<kv::valor> copia;
            copia.reserve(2);
            copia.push_back(l->front());
            copia.push_back(*l->elemento(2));
            vistos = std::move(copia);
        },
        [&] { lr.emplace(a->begin(), a->end()); },
        [&] { r.emplace(l->begin(), l->end()); },
        [&] { r.emplace(*l); },
        [&] { lr.emplace(*a); },
        [&] { *a |= *b; },
        [&] { *a &= *b; },
        [&] { *a -= *b; },
        [&] { *a ^= *b; },
        [&] { *a |= *a; },
        [&] { r.emplace(kv::conjunto::adoptar(crudo)); },
        [&] { texto = kv::to_string(*l) + kv::to_string(*a); },
        [&] { cuenta = kv::pares(*a, *b).size(); },
        [&] {
            // The text is the second element of the prepared list, so the distance is 1. The
            // kv::valor to look for allocates here, and so may each element read on the way.
            cuenta = static_cast<std::size_t>(
                std::ranges::distance(l->begin(), std::ranges::find(*l, kv::valor(largo))));
        },
        // When the index cannot be built, the answer comes from a walk.
        [&] {
            const kv::conjunto copia = b->clonar();
            // The two answers are 1 and 2, never 0, because the prepared state has cuenta at 0.
            // With b holding 2, 4 and a text, 4 is found and 99 is not, so the expected number is
            // 1.
            cuenta = copia.contains(4) && !copia.contains(99) ? 1 : 2;
        },
        [&] { cuenta = *l == kv::lista{3} || *a == *b ? 1 : 2; },
    };
    const ConOperatorNew conNew;
    for (std::size_t i = 0; i < acciones.size(); ++i) {
        SCOPED_TRACE(i);
        barrerContraSinFallo(preparar, acciones[i], estado, limpiar);
    }
}

// Members that allocate nothing: their answer needs no memory.
TEST(SinMemoria, QueriesAllocateNothing) {
    const kv::lista l{1, "dos", 3.0};
    const kv::conjunto c{1, "dos", 3.0};
    const ConOperatorNew conNew;
    // The containers are built before the switch is armed, so the first allocation by any of the
    // queries below would fail and be recorded. The last check, that no failure occurred, is what
    // shows that none was attempted.
    const prueba::FalloDeReserva fallo(1);
    EXPECT_TRUE(l.contains("dos"));
    EXPECT_EQ(l.find(3.0).nodo(), std::next(l.begin(), 2).nodo());
    EXPECT_TRUE(c.contains(3.0));
    EXPECT_EQ(l.buscar("dos"), 2);
    EXPECT_TRUE(l == l);  // a set's == indexes the other set, or walks it when memory is out
    EXPECT_EQ(std::get<std::string_view>(*std::next(l.vistas().begin())), "dos");
    EXPECT_EQ(l.size(), 3U);
    EXPECT_FALSE(fallo.ocurrio());
}

// ---- Strings --------------------------------------------------------------------------------

std::string deBloque(char* bloque) {
    // A null result from the C call becomes a text that no face result matches, so the test fails
    // with a readable message instead of crashing. free accepts the null pointer that may follow.
    std::string texto = bloque == nullptr ? "<null>" : bloque;
    std::free(bloque);
    return texto;
}

TEST(Cadenas, EachFormGivesTheCResult) {
    for (const std::string& t :
         std::vector<std::string>{"", "  a b\tc  ", "Banana", "programa", "hola", "\xc3\xb1u"}) {
        const char* s = t.c_str();
        // The leading :: names the C function; kv:: has one of the same name. The C result is a
        // block the caller must free, which deBloque does after copying it.
        EXPECT_EQ(kv::cadenaDepurar(t), deBloque(::cadenaDepurar(s)));
        EXPECT_EQ(kv::cadenaDepurarIzquierda(t), deBloque(::cadenaDepurarIzquierda(s)));
        EXPECT_EQ(kv::cadenaDepurarDerecha(t), deBloque(::cadenaDepurarDerecha(s)));
        // Both counters start at -1, which is not a count. If one side left its counter alone
        // while the other wrote it, the two would differ.
        int cuentaC = -1, cuentaF = -1;
        EXPECT_EQ(kv::cadenaEliminar(t, 'A', 0, &cuentaF),
                  deBloque(::cadenaEliminar(s, 'A', 0, &cuentaC)));
        EXPECT_EQ(cuentaF, cuentaC);
        for (int n : {-1, 0, 2, 10}) {
            EXPECT_EQ(kv::cadenaIzquierda(t, n), deBloque(::cadenaIzquierda(s, n)));
            EXPECT_EQ(kv::cadenaDerecha(t, n), deBloque(::cadenaDerecha(s, n)));
            EXPECT_EQ(kv::cadenaSubCadena(t, n, 3), deBloque(::cadenaSubCadena(s, n, 3)));
            for (char lado : {'I', 'd', 'C', 'X'}) {
                // The widths are 4, 5, 7 and 15, so some are shorter than the text and some
                // longer. Letters of both cases and an unknown one, 'X', have to be passed through
                // as they are.
                EXPECT_EQ(kv::cadenaJustificar(t, n + 5, lado, '*'),
                          deBloque(::cadenaJustificar(s, n + 5, lado, '*')));
            }
        }
        EXPECT_EQ(kv::cadenaInvertir(t), deBloque(::cadenaInvertir(s)));
        EXPECT_EQ(kv::cadenaMayusculas(t), deBloque(::cadenaMayusculas(s)));
        EXPECT_EQ(kv::cadenaMinusculas(t), deBloque(::cadenaMinusculas(s)));
    }
    // The C library reports a bad start through the returned text. The face hands that text on and
    // does not turn it into an exception, so callers have to look at the string.
    EXPECT_EQ(kv::cadenaSubCadena("programa", 8, 9), "Error en desde");
    EXPECT_EQ(kv::cadenaMayusculas(std::string("ab\0cd", 5)), "AB");  // read up to the NUL
}

TEST(Cadenas, ReplacementsIncludingThoseThatFindNothing) {
    int cuenta = -1;
    EXPECT_EQ(kv::cadenaReemplazar("la casa", "a", "o"), "lo coso");
    // The replacement starts again on its own result: "aabb" loses the inner "ab" and becomes
    // "ab", which is then removed too. A single pass would stop at "ab".
    EXPECT_EQ(kv::cadenaReemplazar("aabb", "ab", ""), "");
    EXPECT_EQ(kv::cadenaReemplazar("sin nada", "z", "o"), "sin nada");  // C gives our own pointer
    EXPECT_EQ(kv::cadenaReemplazar("x", "", "y"), "x");
    EXPECT_EQ(kv::cadenaReemplazarO("a-b-c", "-", "+", &cuenta), "a+b+c");
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(kv::cadenaReemplazarO("abc", "-", "+", &cuenta), "abc");
    // The count is written even when nothing is found. Left alone, it would still be the 2 of the
    // call before.
    EXPECT_EQ(cuenta, 0);
    EXPECT_EQ(kv::cadenaReemplazarN("a-b-c", "-", "+", 1, &cuenta), "a+b-c");
    EXPECT_EQ(cuenta, 1);
    // An empty search text behaves differently here than in cadenaReemplazar, which leaves the "x"
    // alone. With a limit of 2, "ab" is put in front twice and counted twice.
    EXPECT_EQ(kv::cadenaReemplazarN("x", "", "ab", 2, &cuenta), "ababx");
    EXPECT_EQ(cuenta, 2);
    // Each replacement turns one "a" into two, so the text grows by one letter each time: after
    // three of them the single letter has become four.
    EXPECT_EQ(kv::cadenaReemplazarN("a", "a", "aa", 3), "aaaa");
    // The bound on runs that would not end holds: one pass, each occurrence replaced once.
    EXPECT_EQ(kv::cadenaReemplazarO("aXa", "a", "aa", &cuenta), "aaXaa");
    EXPECT_EQ(cuenta, 2);
}

TEST(Cadenas, NoMemoryThrowsAndLeaksNothing) {
    // The state function returns an empty text because there is no object to preserve. The sweep
    // still checks that a failure throws, prints nothing and leaks nothing, and the inner check
    // covers the runs that finish.
    barrer([] {}, [] { EXPECT_EQ(kv::cadenaMayusculas("abc"), "ABC"); },
           [] { return std::string(); }, "", [] {});
    barrer([] {}, [] { EXPECT_EQ(kv::cadenaReemplazar("a-b-c-d", "-", "+"), "a+b+c+d"); },
           [] { return std::string(); }, "", [] {});
    barrer([] {}, [] { EXPECT_EQ(kv::cadenaReemplazarN("a-b-c-d", "-", "+", 2), "a+b+c-d"); },
           [] { return std::string(); }, "", [] {});
}

// ---- Keyboard readers -----------------------------------------------------------------------

TEST(Lectores, TheTextComesBackAsAString) {
    std::string a, b, c, d, f, g;
    // The keys of four reads are fed in one go and the calls take them in order. The expected
    // screen text shows the echo of each: the letters typed, a star for each character of the
    // second read, and a newline after each.
    EXPECT_EQ(conEntrada("uno2\rdos\rab12\r\x7f",
                         [&] {
                             // The limit is 3, so the '2' typed after "uno" is neither stored nor
                             // echoed. It must not be left over for the next read either, which
                             // starts with "dos".
                             a = kv::leerCadena("", 3);
                             b = kv::leerClave("", 7);
                             c = kv::leerCadenaFormato("LLNN");
                             d = kv::leerCadena("", -1);
                         }),
              "uno\n***\nab12\n\n");
    EXPECT_EQ(a, "uno");
    EXPECT_EQ(b, "dos");
    EXPECT_EQ(c, "ab12");
    EXPECT_EQ(d, "");
    EXPECT_EQ(conEntrada("25122024", [&] { f = kv::leerFecha(0, '/'); }),
              "25/12/2024\nDia:25 Mes:12 Ani:2024\n");
    EXPECT_EQ(f, "25/12/2024");
    conEntrada("31022024", [&] { g = kv::leerFecha(0, '/'); });
    // 31 February is typed in full but does not exist, and the reader answers with this text in
    // place of a date. fechaHoraDesdeCadena refuses the same text, so a failed read cannot become
    // a date later.
    EXPECT_EQ(g, "##/##/####");
    prueba::FalloDeReserva fallo(1);
    EXPECT_THROW(kv::leerFecha(0, '/'), std::bad_alloc);
}

// ---- Date and time --------------------------------------------------------------------------

TEST(FechaHora, ToAndFromTimePoints) {
    using std::chrono::system_clock;
    FechaHora f{};
    f.dia = 31;
    f.mes = 4;
    f.anio = 2024;
    f.hora = 10;
    const system_clock::time_point t = kv::instante(f);  // 31 April is 1 May
    // 1714557600 is 1 May 2024 at 10:00 UTC. FechaHora is local time, so this number is right only
    // while the process runs in a zone that has no offset from UTC.
    EXPECT_EQ(system_clock::to_time_t(t), 1714557600);
    // The extra 999 milliseconds must be cut off, not rounded: the second is expected to stay 0.
    const FechaHora g = kv::fechaHora(t + std::chrono::milliseconds(999));
    EXPECT_EQ(g.dia, 1);
    EXPECT_EQ(g.mes, 5);
    EXPECT_EQ(g.anio, 2024);
    EXPECT_EQ(g.hora, 10);
    EXPECT_EQ(g.segundo, 0);
    EXPECT_EQ(g.diaSemana, 3);
    // 2024 is a leap year: 31 + 29 + 31 + 30 + 1 is 122. The day of the year therefore counts from
    // 1, not from 0 as in the C tm structure.
    EXPECT_EQ(g.diaAnio, 122);
    FechaHora creada = f;
    ASSERT_EQ(fechaHoraCrear(&creada), 1);
    // The whole record is compared byte for byte, so the fields not checked above, such as the
    // daylight saving flag, must agree with the C function's too.
    EXPECT_EQ(std::memcmp(&creada, &g, sizeof g), 0);

    // Before the epoch; the second just before it, which mktime gives as -1.
    EXPECT_EQ(kv::fechaHora(system_clock::from_time_t(-1) + std::chrono::milliseconds(500)).anio,
              1969);
    FechaHora antes{};
    antes.segundo = 59;
    antes.minuto = 59;
    antes.hora = 23;
    antes.dia = 31;
    antes.mes = 12;
    antes.anio = 1969;
    // -1 is a real time here, the last second before 1970, and also the value by which mktime
    // reports an error. The conversion has to tell the two apart, or this date would be refused.
    EXPECT_EQ(system_clock::to_time_t(kv::instante(antes)), -1);
    FechaHora lejos = antes;
    lejos.anio = std::numeric_limits<int>::min();  // anio - 1900 leaves int: no overflow, a refusal
    EXPECT_THROW((void)kv::instante(lejos), std::out_of_range);
    EXPECT_THROW((void)kv::fecha(lejos), std::out_of_range);

    FechaHora ahora{};
    ASSERT_EQ(fechaHoraObtener(&ahora), 1);
    const auto diferencia = kv::instante(ahora) - system_clock::now();
    // The record holds whole seconds, so up to one second is lost in it, and some time passes
    // between the two readings of the clock. Three seconds leave room for both.
    EXPECT_LT(std::chrono::abs(diferencia), std::chrono::seconds(3));
}

TEST(FechaHora, FromTheTextADateReaderGives) {
    const std::optional<FechaHora> f = kv::fechaHoraDesdeCadena("25/12/2024 18:30:05");
    ASSERT_TRUE(f.has_value());
    FechaHora c{};
    ASSERT_EQ(fechaHoraDesdeCadena("25/12/2024 18:30:05", &c), 1);
    EXPECT_EQ(std::memcmp(&*f, &c, sizeof c), 0);
    EXPECT_EQ(f->diaSemana, 3);
    // A text with a date and no time of day is accepted as well, and fecha gives the calendar day
    // alone.
    EXPECT_EQ(kv::fecha(*kv::fechaHoraDesdeCadena(std::string("01/03/2024"))),
              std::chrono::year_month_day(std::chrono::year(2024), std::chrono::March,
                                          std::chrono::day(1)));
    // The last text has 20 characters with a NUL after the date. Read as a C string it would look
    // like the valid date "25/12/2024", so the face has to see the NUL and refuse.
    for (const std::string_view texto :
         {std::string_view("31/02/2024"), std::string_view(""), std::string_view("##/##/####"),
          std::string_view("25/12/2024\0 18:30:05", 20)}) {
        EXPECT_FALSE(kv::fechaHoraDesdeCadena(texto).has_value()) << texto;
    }
}

TEST(FechaHora, LocalTimeInAZoneWithDaylightSaving) {
    const char* antes = std::getenv("TZ");
    // The value is copied at once, because the pointer from getenv may no longer be valid after
    // setenv changes the same variable.
    const std::string guardada = antes != nullptr ? antes : "";
    setenv("TZ", "Europe/Madrid", 1);
    tzset();
    FechaHora verano{};
    verano.dia = 1;
    verano.mes = 7;
    verano.anio = 2024;
    verano.hora = 12;
    const auto t = kv::instante(verano);
    const FechaHora vuelta = kv::fechaHora(t);
    // A copy of the summer record with the month alone changed. Its daylight saving flag is 0 as
    // in verano, yet both must be converted rightly, so the zone's rules decide and not the flag
    // passed in.
    FechaHora invierno = verano;
    invierno.mes = 1;
    const auto enInvierno = kv::instante(invierno);
    // The zone is put back before the first check. GTEST_SKIP returns from the test at once, and
    // the zone belongs to the whole process, so the tests that follow would otherwise run in
    // Madrid time.
    setenv("TZ", guardada.c_str(), 1);
    tzset();
    if (vuelta.horarioVerano <= 0) GTEST_SKIP() << "no time zone data for Europe/Madrid";
    EXPECT_EQ(std::chrono::system_clock::to_time_t(t), 1719828000);  // 10:00 UTC
    EXPECT_EQ(vuelta.hora, 12);
    // Noon on the wall is 10:00 UTC in July and 11:00 UTC in January. Together the two numbers
    // show that the offset is looked up for each date and not taken once for the zone.
    EXPECT_EQ(std::chrono::system_clock::to_time_t(enInvierno), 1704106800);  // 11:00 UTC
}

// ---- Values that own their text ------------------------------------------------------------

TEST(Propios, ValuesOutliveTheirListAndTheirNode) {
    // Each of these read freed memory, or a double's bytes, when a value viewed its node.
    const kv::valor deTemporal = *kv::lista::desdeCSV("hola,mundo").elemento(1);
    EXPECT_EQ(std::get<std::string>(deTemporal), "hola");

    std::vector<kv::valor> copias;
    {
        // The text is longer than the usual short-string buffer, so its characters live in a block
        // of their own. A copy that kept pointing at the node would read freed memory once this
        // scope ends.
        const kv::lista l{1, "uno largo, mas de quince letras", 'c'};
        copias.assign(l.begin(), l.end());
    }
    EXPECT_EQ(std::get<std::string>(copias[1]), "uno largo, mas de quince letras");

    kv::lista l;
    kv::valor v = std::string("un texto que no cabe en el buffer corto");
    l.agregar(v);
    // Changing v after the append must not touch the list, which holds its own copy of the text.
    v = 3;
    EXPECT_EQ(kv::to_string(l), R"(["un texto que no cabe en el buffer corto"])");

    const kv::valor leido = *l.elemento(1);
    // The update turns the node from a text into a double. leido was read before it and must keep
    // the old text, which a view into the node could not do.
    ASSERT_TRUE(l.actualizar(1, 3.14));
    EXPECT_EQ(std::get<std::string>(leido), "un texto que no cabe en el buffer corto");
    EXPECT_EQ(std::get<double>(*l.elemento(1)), 3.14);
    EXPECT_EQ(std::visit([](const auto& x) { return sizeof x; }, leido), sizeof(std::string));
}

// Storing refuses a text a C string would cut; looking for one finds nothing, as for a text
// too long for a node. "ab" is there: the text must not be cut to it.
TEST(Propios, TextsWithANulAreRefusedNotCut) {
    const std::string conNul("ab\0cd", 5);
    // Both containers hold "ab", which is what the text with the NUL turns into when it is cut. A
    // search that cut it would find position 2 and give itself away.
    kv::lista l{1, "ab"};
    kv::conjunto c{1, "ab"};
    const std::string antes = kv::to_string(l);
    const std::string salida = capturarSalida([&] {
        EXPECT_THROW(l.agregar(conNul), std::invalid_argument);
        EXPECT_THROW(l.push_back(conNul), std::invalid_argument);
        EXPECT_THROW(l.insertarInicio(std::string_view(conNul)), std::invalid_argument);
        EXPECT_THROW((void)l.insertarIndice(1, kv::valor(conNul)), std::invalid_argument);
        EXPECT_THROW((void)l.actualizar(1, conNul), std::invalid_argument);
        EXPECT_THROW((void)c.insertar(conNul), std::invalid_argument);
        EXPECT_THROW((void)c.insert(conNul), std::invalid_argument);
        EXPECT_THROW((void)kv::lista({kv::valor(conNul)}), std::invalid_argument);
        // Two texts that no node can hold, one for its NUL and one for its length. The searches
        // are tried as std::string, std::string_view and kv::valor, since each form must reach the
        // same check.
        for (const std::string& buscado : {conNul, std::string(600, 'x')}) {
            EXPECT_EQ(l.buscar(buscado), 0);
            EXPECT_FALSE(l.contains(buscado));
            EXPECT_EQ(l.find(buscado), l.end());
            EXPECT_EQ(l.contar(buscado), 0);
            EXPECT_FALSE(l.eliminarElemento(buscado));
            EXPECT_FALSE(c.contiene(buscado));
            EXPECT_FALSE(c.contains(kv::valor(buscado)));
            EXPECT_EQ(c.find(std::string_view(buscado)), c.end());
        }
    });
    EXPECT_EQ(salida, "");
    EXPECT_EQ(kv::to_string(l), antes);
    EXPECT_EQ(kv::to_string(c), antes);
}

}  // namespace

namespace otro {

// operator<< for a value is found from any namespace.
std::string escrito(const kv::valor& v) {
    // The function lives in a namespace without using directives, so the operator can be found
    // only through the namespace of its argument.
    std::ostringstream salida;
    salida << v;
    return salida.str();
}

}  // namespace otro

namespace {

TEST(Propios, AValueIsWrittenAsTheCPrinterWritesIt) {
    const kv::lista l{1, 'A', 2.5, "hola", -0.0, std::string(511, 'z')};
    std::string juntos = "[";
    for (const kv::valor& v : l) juntos += otro::escrito(v) + ",";
    // Each element was followed by a comma, so the last character is a comma too many and becomes
    // the closing bracket. For a list without elements this would overwrite the opening bracket
    // instead.
    juntos.back() = ']';
    EXPECT_EQ(juntos, impresoC(l.c()).substr(0, impresoC(l.c()).size() - 1));
    EXPECT_EQ(otro::escrito(kv::valor('A')), "'A'");
    EXPECT_EQ(otro::escrito(kv::valor("hola")), "\"hola\"");
    EXPECT_EQ(otro::escrito(kv::valor(2.5)), "2.500000");
#if defined(__cpp_lib_format)
    // The set is given 1 twice and is written as [1,2], so the formatter prints what the set holds
    // and not what it was built from.
    EXPECT_EQ(std::format("{} {} {}", kv::valor(1), l, kv::conjunto{1, 1, 2}),
              "1 " + kv::to_string(l) + " [1,2]");
#endif
}

// ---- The containers' vocabulary -----------------------------------------------------------

TEST(Vocabulario, EqualityIsTheCLibrarys) {
    const double nan = std::nan("");
    EXPECT_TRUE((kv::lista{1, 'a', 0.0, "x"} == kv::lista{1, 'a', -0.0, "x"}));
    EXPECT_TRUE(kv::lista{} == kv::lista{});
    EXPECT_FALSE((kv::lista{1, 2} == kv::lista{2, 1}));
    EXPECT_FALSE((kv::lista{65} == kv::lista{'A'}));  // type codes must match
    EXPECT_FALSE((kv::lista{1.0} == kv::lista{1}));
    EXPECT_FALSE((kv::lista{1} == kv::lista{1, 1}));
    const kv::lista conNan{nan};
    // The same object stands on both sides. Equality may not take a short cut when the two
    // addresses match, because a list with a NaN does not equal itself.
    EXPECT_FALSE(conNan == conNan);
    EXPECT_TRUE(conNan != conNan);

    // The same three elements in the opposite order: sets compare by membership, whereas the lists
    // [1,2] and [2,1] above are different.
    EXPECT_TRUE((kv::conjunto{1, 2, "x"} == kv::conjunto{"x", 2, 1}));
    EXPECT_FALSE((kv::conjunto{1, 2} == kv::conjunto{1, 2, 3}));
    EXPECT_FALSE((kv::conjunto{'1'} == kv::conjunto{1}));
    EXPECT_TRUE((kv::conjunto{0.0} == kv::conjunto{-0.0}));
    const kv::conjunto conjuntoNan{nan};
    EXPECT_FALSE(conjuntoNan == conjuntoNan);

    EXPECT_TRUE(kv::valor(0.0) == kv::valor(-0.0));
    EXPECT_FALSE(kv::valor(nan) == kv::valor(nan));
    EXPECT_FALSE(kv::valor('A') == kv::valor(65));
    EXPECT_TRUE(kv::valor("a") == kv::valor(std::string_view("a")));
}

// Whether the two C lists hold equal elements in the same order, by listaBuscar on a list of one.
bool igualesSegunC(const Lista& a, const Lista& b) {
    // Without this, a list and a longer one that begins with the same elements would pass as
    // equal, since the loop goes by the length of a.
    if (a.longitud != b.longitud) return false;
    for (int i = 1; i <= a.longitud; ++i) {
        Espejo uno;
        const Elemento x = listaElemento(a, i);
        const Elemento y = listaElemento(b, i);
        referencia::anexar(&uno.l, y);
        // One element is searched for in a list that holds just the other one, so position 1 means
        // "equal by the C rule" and 0 means different. The C library's own comparison is used this
        // way without being copied here.
        if (referencia::buscar(&uno.l, x) != 1) return false;
    }
    return true;
}

// Whether each C set holds every element of the other.
bool mismosSegunC(Lista a, Lista b) {
    // The records come by value because the search takes a non-const pointer. The copies share
    // their nodes with the sets, so they are read here and never emptied.
    for (int i = 1; i <= a.longitud; ++i) {
        if (referencia::buscar(&b, listaElemento(a, i)) == 0) return false;
    }
    // Both directions are needed. With a = {1} and b = {1,2} the first loop is content, and the
    // second one finds that the 2 is missing from a.
    for (int i = 1; i <= b.longitud; ++i) {
        if (referencia::buscar(&a, listaElemento(b, i)) == 0) return false;
    }
    return true;
}

TEST(Vocabulario, EqualityAgainstTheCCallsOnRandomData) {
    Azar azar(2718);
    for (int ronda = 0; ronda < 400; ++ronda) {
        kv::lista a, b;
        for (int i = azar.entre(0, 4); i > 0; --i) a.agregar(azar.valor());
        // Often a copy with some elements changed, so that equal lists come up.
        b = a.clonar();
        // The position runs to 4 although the list may be shorter. An update outside the list
        // changes nothing, which leaves some more pairs equal.
        if (azar.entre(0, 1) == 0) (void)b.actualizar(azar.entre(1, 4), azar.valor());
        if (azar.entre(0, 3) == 0) b.agregar(azar.valor());
        EXPECT_EQ(a == b, igualesSegunC(a.c(), b.c())) << kv::to_string(a) << kv::to_string(b);

        kv::conjunto x(a), y(b);
        if (azar.entre(0, 1) == 0) {
            // The set's iterators go forward only, so the values are put in a vector first to be
            // read from the back. The second set then holds the same elements inserted in the
            // opposite order.
            const std::vector<kv::valor> valores(x.begin(), x.end());
            y = kv::conjunto(valores.rbegin(), valores.rend());  // the same set in another order
        }
        EXPECT_EQ(x == y, mismosSegunC(x.c(), y.c())) << kv::to_string(x) << kv::to_string(y);
    }
}

TEST(Vocabulario, EraseFamilyAgainstTheCCallsOnRandomData) {
    Azar azar(31415);
    for (int ronda = 0; ronda < 300; ++ronda) {
        kv::lista l;
        Espejo e;
        kv::conjunto s;
        Espejo es;
        for (int i = azar.entre(0, 40); i > 0; --i) {
            const kv::valor v = azar.valor();
            l.agregar(v);
            anexarC(&e.l, v);
            // The C list beside the set takes the value only when the face reported it as new. It
            // is filled by plain appends, so a wrong answer from insertar would show as two chains
            // that differ.
            if (s.insertar(v)) anexarC(&es.l, v);
        }
        const int tipo = azar.entre(0, 3);
        const auto quita = [&](const kv::valor& v) { return static_cast<int>(v.index()) == tipo; };
        if (azar.entre(0, 1) == 0) {
            // erase_if, and the C removals by position from the back.
            std::size_t esperados = 0;
            // Going from the back means that a removal shifts only positions that were already
            // visited. From the front, the element after each removed one would be skipped.
            for (int p = e.l.longitud; p >= 1; --p) {
                if (listaTipoElemento(e.l, p) == tipo) {
                    listaEliminarIndice(&e.l, p);
                    ++esperados;
                }
            }
            for (int p = es.l.longitud; p >= 1; --p) {
                if (listaTipoElemento(es.l, p) == tipo) conjuntoEliminar(&es.l, p);
            }
            EXPECT_EQ(erase_if(l, quita), esperados);
            (void)erase_if(s, quita);
        } else {
            // erase(iterator) at random places, and the C removal at the same position.
            for (int veces = azar.entre(0, 5); veces > 0 && !l.empty(); --veces) {
                const int p = azar.entre(1, static_cast<int>(l.size()));
                // std::next(l.begin(), p - 1) turns the C position p, which starts at 1, into an
                // iterator. The iterator that comes back must stand on the element that followed
                // the erased one.
                auto despues = l.erase(std::next(l.begin(), p - 1));
                listaEliminarIndice(&e.l, p);
                // The size is read after the erasure. If p is still within the list, the follower
                // has moved up to position p; if not, the tail was erased and the end iterator has
                // no node.
                const bool habia = p <= static_cast<int>(l.size());
                EXPECT_EQ(despues.nodo(), habia ? std::next(l.begin(), p - 1).nodo() : nullptr);
            }
            for (int veces = azar.entre(0, 5); veces > 0 && !s.empty(); --veces) {
                const int p = azar.entre(1, static_cast<int>(s.size()));
                (void)s.erase(std::next(s.begin(), p - 1));
                conjuntoEliminar(&es.l, p);
            }
        }
        ASSERT_TRUE(referencia::listasIdenticas(std::as_const(l).c(), e.l)) << ronda;
        ASSERT_TRUE(referencia::listasIdenticas(std::as_const(s).c(), es.l)) << ronda;
        // The tail and the index are still right: an append goes to the end, and the set
        // refuses what it holds and takes what it does not.
        l.agregar(7);
        anexarC(&e.l, kv::valor(7));
        EXPECT_TRUE(referencia::listasIdenticas(std::as_const(l).c(), e.l));
        for (int i = 0; i < 6; ++i) {
            const kv::valor v = azar.valor();
            const bool nuevo = s.insertar(v);
            const int n = es.l.longitud;
            llamarC(v, [&](int t, auto a) {
                conjuntoInsertar(&es.l, t, a);
                return 0;
            });
            EXPECT_EQ(nuevo, es.l.longitud == n + 1) << describir(v);
        }
        EXPECT_TRUE(referencia::listasIdenticas(std::as_const(s).c(), es.l));
    }
}

TEST(Vocabulario, FindContainsFrontAndErase) {
    kv::lista l{1, "dos", 3.0, "dos"};
    EXPECT_EQ(l.find("dos").nodo(), std::next(l.begin()).nodo());
    EXPECT_EQ(l.find(4), l.end());
    EXPECT_EQ(l.find(std::string(600, 'x')), l.end());  // too long to be there
    EXPECT_TRUE(l.contains(3.0));
    EXPECT_FALSE(l.contains(3));
    EXPECT_EQ(l.front(), kv::valor(1));
    // The standard algorithm compares values one by one, while the member searches by the C rule.
    // Both must arrive at the same place.
    EXPECT_EQ(std::ranges::find(l, kv::valor(3.0)), std::next(l.begin(), 2));
    EXPECT_EQ(std::ranges::find(l, kv::valor("dos")), l.find("dos"));
    auto it = l.erase(l.find("dos"));
    // The list is now [1,3.0,"dos"]: just the first of the two equal texts was erased, and the
    // iterator returned stands on the 3.0.
    EXPECT_EQ(*it, kv::valor(3.0));
    EXPECT_EQ(l.erase(std::next(l.begin(), 2)), l.end());  // the tail
    l.agregar('z');                                        // after the new tail
    EXPECT_EQ(kv::to_string(l), "[1,3.000000,'z']");
    // Erasing the end iterator does nothing and gives the end back, unlike the standard
    // containers, where it is not allowed.
    EXPECT_EQ(l.erase(l.end()), l.end());

    kv::conjunto c{5, 6, 7};
    EXPECT_EQ(*c.find(6), kv::valor(6));
    EXPECT_EQ(c.find(8), c.end());
    EXPECT_TRUE(c.contains(7));
    EXPECT_EQ(c.front(), kv::valor(5));
    EXPECT_EQ(*c.erase(c.find(5)), kv::valor(6));
    EXPECT_FALSE(c.contains(5));
    EXPECT_TRUE(c.insertar(5));
    // The 5 was first, was erased, and came back at the end: a set keeps the order of insertion
    // and does not give an element its old place again.
    EXPECT_EQ(kv::to_string(c), "[6,7,5]");
    EXPECT_THROW((void)kv::lista{}.front(), std::out_of_range);
}

TEST(Vocabulario, ConstructionFromRangesAndBetweenTheTwo) {
    const std::vector<int> enteros{3, 1, 3};
    const std::vector<std::string> textos{"b", "a", "b"};
    EXPECT_EQ(kv::to_string(kv::lista(enteros.begin(), enteros.end())), "[3,1,3]");
    EXPECT_EQ(kv::to_string(kv::conjunto(textos.begin(), textos.end())), R"(["b","a"])");
    const kv::lista l{1, 2.0, 1, 'x', 2.0, -0.0, 0.0};
    const kv::conjunto c(l);  // the first of equal elements is kept
    // The second 1 and the second 2.0 are dropped, and so is 0.0, because -0.0 came first and
    // equals it. The printed sign shows which of the two was kept.
    EXPECT_EQ(kv::to_string(c), "[1,2.000000,'x',-0.000000]");
    EXPECT_EQ(kv::to_string(kv::lista(c)), kv::to_string(c));
    const kv::lista deVistas(l.vistas().begin(), l.vistas().end());
    EXPECT_EQ(deVistas, l);
}

TEST(Vocabulario, AlgebraInPlaceSelfIncluded) {
    // Each operator gets a fresh pair of sets, so no result depends on the one before. The order
    // checked is that of the left operand, with newcomers from the right at the end.
    const auto hecho = [](auto operar) {
        kv::conjunto a{1, 2, "tres", 4.5};
        const kv::conjunto b{2, 4.5, 'z'};
        operar(a, b);
        return kv::to_string(a);
    };
    EXPECT_EQ(hecho([](kv::conjunto& a, const kv::conjunto& b) { a |= b; }),
              R"([1,2,"tres",4.500000,'z'])");
    EXPECT_EQ(hecho([](kv::conjunto& a, const kv::conjunto& b) { a &= b; }), "[2,4.500000]");
    EXPECT_EQ(hecho([](kv::conjunto& a, const kv::conjunto& b) { a -= b; }), R"([1,"tres"])");
    EXPECT_EQ(hecho([](kv::conjunto& a, const kv::conjunto& b) { a ^= b; }), R"([1,"tres",'z'])");
    kv::conjunto a{1, 2, 3};
    // Through this const reference the left and right operands below are the same object. Each
    // operator has to cope with its source changing, or vanishing, while it writes the result.
    const kv::conjunto& mismo = a;
    a |= mismo;
    EXPECT_EQ(kv::to_string(a), "[1,2,3]");
    a &= mismo;
    EXPECT_EQ(kv::to_string(a), "[1,2,3]");
    a ^= mismo;
    EXPECT_TRUE(a.empty());
    a = kv::conjunto{1, 2};
    a -= mismo;
    EXPECT_TRUE(a.empty());
    // After the set has emptied itself it must still work: the 9 is new the first time and known
    // the second, so the index matches the new chain.
    EXPECT_TRUE(a.insertar(9));
    EXPECT_FALSE(a.insertar(9));
}

TEST(Vocabulario, AdoptingTemporariesAndRefusingListsThatAreNoSets) {
    const kv::lista l = kv::lista::adoptar(listaDesdeCSV("a,b"));
    EXPECT_EQ(kv::to_string(l), R"(["a","b"])");
    kv::conjunto s{1, 2};
    const kv::conjunto t = kv::conjunto::adoptar(s.soltar());
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(t.contains(2));

    Lista repetida;
    listaInicializar(&repetida);
    listaInsertar(&repetida, ENTERO, 1);
    // 0.0 and -0.0 are equal under ==, so the list holds a repeated element although the bits
    // differ, and it cannot become a set.
    listaInsertar(&repetida, DOBLE, 0.0);
    listaInsertar(&repetida, DOBLE, -0.0);
    EXPECT_THROW((void)kv::conjunto::adoptar(repetida), std::invalid_argument);
    EXPECT_EQ(repetida.longitud, 3);  // still the caller's
    // Removes the -0.0, the element that made the list unfit. The two NaNs added next do not count
    // as repeated, so the list of 1, 0.0 and two NaNs is accepted with four elements.
    listaEliminarIndice(&repetida, 3);
    listaInsertar(&repetida, DOBLE, std::nan(""));
    listaInsertar(&repetida, DOBLE, std::nan(""));  // a NaN equals nothing, not even a NaN
    kv::conjunto u = kv::conjunto::adoptar(repetida);
    // After the successful adoption the record is empty and the set owns the nodes, so this test
    // has nothing left to free by hand.
    EXPECT_EQ(repetida.cabeza, nullptr);
    EXPECT_EQ(u.size(), 4U);
    EXPECT_FALSE(u.insertar(0.0));
    EXPECT_TRUE(u.insertar(std::nan("")));
}

TEST(Vocabulario, AKeptCRecordIsSeenByTheNextFaceCall) {
    kv::conjunto s{10, 20};
    // The reference is taken once and used after later calls to the face. The face therefore
    // cannot wait for the next call to c() to learn of a change; it has to check the chain on each
    // of its own calls.
    Conjunto& rs = s.c();
    EXPECT_TRUE(s.insertar(50));
    conjuntoInsertar(&rs, ENTERO, 60);
    EXPECT_TRUE(s.contains(60));
    EXPECT_FALSE(s.insertar(60));
    conjuntoEliminar(&rs, 1);
    EXPECT_FALSE(s.contains(10));
    // The 10 had been in the set and was removed by the C call. An index that was not brought up
    // to date would still refuse it.
    EXPECT_TRUE(s.insertar(10));
    EXPECT_EQ(kv::to_string(s), "[20,50,60,10]");

    kv::lista l{1, 2};
    Lista& rl = l.c();
    l.agregar(3);
    listaInsertar(&rl, ENTERO, 4);
    l.agregar(5);  // after the 4
    // Removes the 5, the node that the face itself had just appended and remembered as its tail.
    // The next append must walk to the 4.
    listaEliminarIndice(&rl, 5);
    l.agregar(6);  // after the new tail, not after the freed node
    EXPECT_EQ(kv::to_string(l), "[1,2,3,4,6]");
}

// ---- A kept C reference ---------------------------------------------------------------------

// Whatever a C call through a kept reference did, the next face call sees it: each row changes
// the C record, even keeping its first node and its length, then the face appends, and the
// result is what the same C calls give on a plain C list.
TEST(ReferenciaGuardada, EveryCChangeIsSeenByTheNextFaceCall) {
    struct Caso {
        const char* nombre;
        std::function<void(Lista*)> cambiar;
    };
    // Several rows leave the length at four, so comparing lengths cannot reveal them, and "update
    // in place" keeps the first node as well. "Remove the last, insert first" turns [1,4,2,3] into
    // [9,1,4,2].
    const std::vector<Caso> casos = {
        {"sort", [](Lista* l) { listaOrdenar(l, 0); }},
        {"sort descending", [](Lista* l) { listaOrdenar(l, 1); }},
        {"reverse", [](Lista* l) { listaInvertir(l); }},
        {"remove the last, insert first",
         [](Lista* l) {
             listaEliminarIndice(l, l->longitud);
             listaInsertarInicio(l, ENTERO, 9);
         }},
        {"remove the last", [](Lista* l) { listaEliminarIndice(l, l->longitud); }},
        {"insert in the middle", [](Lista* l) { listaInsertarIndice(l, ENTERO, 2, 7); }},
        {"update in place", [](Lista* l) { listaActualizar(*l, 3, ENTERO, 8); }},
        {"append a copy of itself", [](Lista* l) { listaAgregarLista(l, *l); }},
        {"empty", [](Lista* l) { listaVaciar(l); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        kv::lista l{1, 4, 2};
        // The reference is taken before the append of 3. That append makes the face remember a
        // tail after the reference was handed out, which is the order of events that a check made
        // in c() alone would miss.
        Lista& r = l.c();
        l.agregar(3);
        caso.cambiar(&r);
        l.agregar(5);
        l.push_back(6);

        Lista esperada;
        listaInicializar(&esperada);
        for (int v : {1, 4, 2, 3}) listaInsertar(&esperada, ENTERO, v);
        // The same change runs on a list built by C calls alone, which gives the result to expect
        // without writing it out for each row.
        caso.cambiar(&esperada);
        listaInsertar(&esperada, ENTERO, 5);
        listaInsertar(&esperada, ENTERO, 6);
        EXPECT_TRUE(referencia::listasIdenticas(std::as_const(l).c(), esperada));
        EXPECT_EQ(kv::to_string(l) + "\n", impresoC(esperada));
        listaVaciar(&esperada);
    }
}

// The set's answers follow the record too: a value changed in place, a sort, removals and
// insertions that keep the length.
TEST(ReferenciaGuardada, TheSetsIndexFollowsTheRecord) {
    kv::conjunto s{30, 10, 20};
    Conjunto& r = s.c();
    EXPECT_TRUE(s.insertar(40));
    // listaActualizar receives the record by value and writes into the node, so neither the first
    // node nor the length changes. Only the stored value shows that the index is out of date.
    listaActualizar(r, 1, ENTERO, 31);  // 30 is gone, 31 is there
    EXPECT_FALSE(s.contains(30));
    EXPECT_TRUE(s.contains(31));
    EXPECT_EQ(s.find(31), s.begin());
    EXPECT_TRUE(s.insertar(30));
    // The set is now [31,10,20,40,30]; sorting gives [10,20,30,31,40]. Removing the first and
    // adding a 50 then keeps the length at five while one element has been exchanged for another.
    listaOrdenar(&r, 0);
    conjuntoEliminar(&r, 1);  // the 10
    conjuntoInsertar(&r, ENTERO, 50);
    EXPECT_FALSE(s.contains(10));
    EXPECT_TRUE(s.contains(50));
    EXPECT_FALSE(s.insertar(50));
    EXPECT_TRUE(s.insertar(10));
    // The chain is [20,30,31,40,50,10] at this point. Erasing the 20, its first element, returns
    // the iterator to the 30.
    EXPECT_EQ(*s.erase(s.find(20)), kv::valor(30));
    EXPECT_EQ(kv::to_string(s), "[30,31,40,50,10]");
    // Moved away, the chain is still checked: it was changed through the reference.
    kv::conjunto t = std::move(s);
    EXPECT_TRUE(t.insertar(20));
    EXPECT_EQ(kv::to_string(t), "[30,31,40,50,10,20]");
}

// ---- The erase family and the new members against std::list ----------------------------------

// The values of a range, described so that NaNs and -0.0 compare by their bits.
template <class R>
std::vector<std::string> descritos(const R& r) {
    std::vector<std::string> d;
    for (const kv::valor& v : r) d.push_back(describir(v));
    return d;
}

// Random runs of every member that changes a list, beside a std::list doing the same; an
// iterator kept across the steps erases too (after other removals it cannot trust the node it
// carries), and so do the iterators each step walks to.
TEST(ContraStdList, ListMembersOnRandomData) {
    Azar azar(2718);
    for (int ronda = 0; ronda < 200; ++ronda) {
        kv::lista l;
        std::list<kv::valor> s;
        // The pair holds the same element in both lists. It must be dropped as soon as that
        // element is erased by any other step, because using a std::list iterator to an erased
        // element is undefined.
        std::optional<std::pair<kv::iterador, std::list<kv::valor>::iterator>> guardado;
        for (int paso = 0; paso < 60; ++paso) {
            const kv::valor v = azar.valor();
            const int n = static_cast<int>(s.size());
            // p counts from 0, as std::next needs; the members that take a position get p + 1. The
            // maximum keeps the range valid when the list is empty, and the cases that need an
            // element test n themselves.
            const int p = azar.entre(0, std::max(n - 1, 0));
            bool quitaElGuardado = false;
            switch (azar.entre(0, 9)) {
                case 0:
                    l.push_back(v);
                    s.push_back(v);
                    break;
                case 1:
                    l.emplace_back(v);
                    s.emplace_back(v);
                    break;
                case 2:
                    l.insertarInicio(v);
                    s.push_front(v);
                    break;
                case 3:
                    if (n > 0) {
                        ASSERT_TRUE(l.insertarIndice(p + 1, v));
                        s.insert(std::next(s.begin(), p), v);
                    }
                    break;
                case 4:
                case 5:
                    if (n > 0) {
                        auto it = std::next(l.begin(), p);
                        auto is = std::next(s.begin(), p);
                        // Has to be worked out before the erasure, while is still points at a
                        // living element. Afterwards there would be nothing valid to compare the
                        // saved iterator with.
                        quitaElGuardado = guardado && guardado->second == is;
                        it = l.erase(it);
                        is = s.erase(is);
                        EXPECT_EQ(it == l.end(), is == s.end());
                        // The iterator erase returns erases in turn.
                        if (it != l.end() && azar.entre(0, 1) == 0) {
                            // The |= keeps an answer already found for the first erasure. A plain
                            // assignment could forget that the saved element is gone and leave a
                            // dead iterator in use.
                            quitaElGuardado |= guardado && guardado->second == is;
                            l.erase(it);
                            s.erase(is);
                        }
                    }
                    break;
                case 6:
                    if (guardado) {
                        l.erase(guardado->first);
                        s.erase(guardado->second);
                        quitaElGuardado = true;
                    } else if (n > 0) {
                        guardado.emplace(std::next(l.begin(), p), std::next(s.begin(), p));
                    }
                    break;
                case 7: {
                    const int tipo = azar.entre(0, 3);
                    const auto quita = [&](const kv::valor& x) {
                        return static_cast<int>(x.index()) == tipo;
                    };
                    // The predicate is asked about the saved value before erase_if runs, for the
                    // same reason. The && keeps the optional from being read when it is empty.
                    quitaElGuardado = guardado && quita(*guardado->second);
                    EXPECT_EQ(erase_if(l, quita), std::erase_if(s, quita));
                    break;
                }
                case 8:
                    if (n > 0) {
                        auto is = std::next(s.begin(), p);
                        quitaElGuardado = guardado && guardado->second == is;
                        ASSERT_TRUE(l.eliminarIndice(p + 1));
                        s.erase(is);
                    }
                    break;
                default:
                    if (azar.entre(0, 9) == 0) {
                        l.clear();
                        s.clear();
                        quitaElGuardado = true;
                    } else {
                        // Reversing keeps the nodes alive, so the saved pair stays valid. The node
                        // before the saved one is a different one now, which an erasure through
                        // that iterator has to take into account.
                        l.invertir();
                        s.reverse();
                    }
                    break;
            }
            if (quitaElGuardado) guardado.reset();
            // On failure the round and the step are printed. With the fixed seed they are enough
            // to find the same operation again.
            ASSERT_EQ(descritos(l), descritos(s)) << ronda << " " << paso;
            ASSERT_EQ(l.size(), s.size());
        }
    }
}

// A set beside a std::list that takes a value only when no equal one is there.
TEST(ContraStdList, SetMembersOnRandomData) {
    Azar azar(1618);
    for (int ronda = 0; ronda < 200; ++ronda) {
        kv::conjunto c;
        std::list<kv::valor> s;
        for (int paso = 0; paso < 60; ++paso) {
            const kv::valor v = azar.valor();
            // Looked up before the operation, so it shows whether the set should already hold an
            // equal value. Appending to a std::list leaves this iterator valid, which lets the
            // check after the insertion use it.
            const auto igual = std::find(s.begin(), s.end(), v);
            switch (azar.entre(0, 4)) {
                case 0:
                case 1: {
                    const auto [it, nuevo] = c.insert(v);
                    EXPECT_EQ(nuevo, igual == s.end());
                    if (nuevo) s.push_back(v);
                    // Compared by bits, so when 0.0 is refused because -0.0 is there, the iterator
                    // must stand on the stored -0.0. The conditional also avoids reading igual
                    // when it is the end iterator.
                    EXPECT_EQ(describir(*it), describir(nuevo ? s.back() : *igual));
                    break;
                }
                case 2: {
                    const auto it = c.find(v);
                    ASSERT_EQ(it == c.end(), igual == s.end());
                    if (it != c.end()) {
                        c.erase(it);
                        s.erase(igual);
                    }
                    break;
                }
                case 3:
                    if (!s.empty()) {
                        const int p = azar.entre(0, static_cast<int>(s.size()) - 1);
                        c.erase(std::next(c.begin(), p));
                        s.erase(std::next(s.begin(), p));
                    }
                    break;
                default:
                    if (azar.entre(0, 9) == 0) {
                        c.clear();
                        s.clear();
                    } else {
                        EXPECT_EQ(c.contains(v), igual != s.end());
                    }
                    break;
            }
            ASSERT_EQ(descritos(c), descritos(s)) << ronda << " " << paso;
        }
    }
}

// Erasing every element, or every other one, through the iterator erase returns.
TEST(ContraStdList, EraseLoopsGiveWhatStdListGives) {
    for (const int n : {0, 1, 2, 7, 1000}) {
        for (const int paso : {1, 2, 3}) {
            kv::lista l;
            std::list<kv::valor> s;
            for (int i = 0; i < n; ++i) {
                l.push_back(i);
                s.push_back(i);
            }
            auto it = l.begin();
            auto is = s.begin();
            // i counts the elements visited, not their places in the shrinking list. With seven
            // elements and a step of 3, the elements 0, 3 and 6 go, and 1, 2, 4 and 5 stay.
            for (int i = 0; it != l.end(); ++i) {
                ASSERT_TRUE(is != s.end());
                if (i % paso == 0) {
                    it = l.erase(it);
                    is = s.erase(is);
                } else {
                    ++it;
                    ++is;
                }
            }
            EXPECT_EQ(descritos(l), descritos(s)) << n << " " << paso;
            l.push_back(-1);  // the tail is right after the removals
            s.push_back(-1);
            EXPECT_EQ(descritos(l), descritos(s)) << n << " " << paso;
        }
    }
}

// ---- The standard vocabulary -------------------------------------------------------------------

TEST(Vocabulario, StandardInsertersCopyIntoListsAndSets) {
    const std::vector<kv::valor> valores{1, 'a', 2.5, "tres", 1, "tres"};
    kv::lista l;
    std::copy(valores.begin(), valores.end(), std::back_inserter(l));
    std::ranges::copy(std::vector<int>{7, 8}, std::back_inserter(l));
    std::ranges::copy(std::vector<std::string>{"x"}, std::back_inserter(l));
    EXPECT_EQ(kv::to_string(l), R"([1,'a',2.500000,"tres",1,"tres",7,8,"x"])");

    kv::conjunto c{8};
    std::copy(valores.begin(), valores.end(), std::inserter(c, c.end()));
    // The iterator given to the inserter is only a hint. Although it names the beginning, the new
    // values 7 and "x" go to the end, and the values already held are passed over.
    std::ranges::copy(l, std::inserter(c, c.begin()));
    EXPECT_EQ(kv::to_string(c), R"([8,1,'a',2.500000,"tres",7,"x"])");

    l.emplace_back(std::in_place_type<std::string>, 3, 'z');
    l.emplace_back(2.5F);
    // Nine elements were copied in before, so the text built in place from a count and a char is
    // the tenth, and the float that became a double is the eleventh.
    EXPECT_EQ(std::get<std::string>(*l.elemento(10)), "zzz");
    EXPECT_EQ(l.elemento(11)->index(), DOBLE);
    l.clear();
    c.clear();
    EXPECT_TRUE(l.empty() && c.empty());
    l.push_back("otra vez");
    EXPECT_TRUE(c.insert(1).second);
    // The value is already there, so the hinted insert gives back an iterator to the stored
    // element. The end iterator would mean that nothing was found.
    EXPECT_FALSE(c.insert(c.end(), 1) == c.end());
    EXPECT_EQ(kv::to_string(l) + kv::to_string(c), R"(["otra vez"][1])");
}

// A hash agreeing with ==: equal values hash alike (0.0 and -0.0 among them), values of other
// types are different elements, and a text of any length or content hashes.
TEST(Vocabulario, HashAgreesWithEqualityAndUnorderedSetsWork) {
    const std::hash<kv::valor> h;
    // The two zeros are equal but differ in their bits. A hash made from the bytes alone would
    // send them to different buckets, and the unordered set would keep both.
    EXPECT_EQ(h(kv::valor(0.0)), h(kv::valor(-0.0)));
    EXPECT_EQ(h(kv::valor(std::string(600, 'x'))), h(kv::valor(std::string(600, 'x'))));
    EXPECT_EQ(h(kv::valor(std::string("a\0b", 3))), h(kv::valor(std::string("a\0b", 3))));
    std::unordered_set<kv::valor> u{1, '1', 1.0, "1", 1, 0.0, -0.0, "1"};
    // The five are the int 1, the char '1', the double 1.0, the text "1" and one zero. The second
    // int, the second text and -0.0 are repeats.
    EXPECT_EQ(u.size(), 5U);
    EXPECT_EQ(u.count(kv::valor(-0.0)), 1U);
    EXPECT_EQ(u.count(kv::valor('1')), 1U);
    EXPECT_EQ(u.count(kv::valor(2)), 0U);

    Azar azar(4242);
    for (int i = 0; i < 2000; ++i) {
        const kv::valor a = azar.valor(), b = azar.valor();
        // The condition leaves out pairs with a NaN, which are never equal. For unequal values the
        // hash may give anything, so nothing is asked of them.
        if (a == b) {
            EXPECT_EQ(h(a), h(b)) << describir(a) << " " << describir(b);
        }
    }
}

// The standard templates are defined for std::variant itself and do not apply to a class derived
// from it. They need their own versions for kv::valor, also under const, for generic code that
// treats it as a variant.
static_assert(std::variant_size_v<kv::valor> == 4 && std::variant_size_v<const kv::valor> == 4);
static_assert(std::same_as<std::variant_alternative_t<ENTERO, kv::valor>, int> &&
              std::same_as<std::variant_alternative_t<CARACTER, kv::valor>, char> &&
              std::same_as<std::variant_alternative_t<DOBLE, kv::valor>, double> &&
              std::same_as<std::variant_alternative_t<CADENA, const kv::valor>, const std::string>);
// A temporary's views would read freed nodes; the algebra's table is not the caller's.
template <class C>
concept vistasDeTemporal = requires {
    std::declval<C>().vistas();
};
// declval gives a temporary for a plain type and a named object for a reference type. So vistas()
// must be refused on the first and allowed on the second, where the nodes outlive the call.
static_assert(!vistasDeTemporal<kv::lista> && !vistasDeTemporal<kv::conjunto> &&
              vistasDeTemporal<kv::lista&> && vistasDeTemporal<const kv::conjunto&>);
template <class C>
concept operarPublico = requires(const C& a) {
    C::operar(0, a, a);
};
static_assert(!operarPublico<kv::conjunto>);

// ---- Date texts -------------------------------------------------------------------------------

TEST(FechaHora, TheDateTextsAreTheCTexts) {
    const FechaHora f{.segundo = 9,
                      .minuto = 5,
                      .hora = 18,
                      .dia = 25,
                      .mes = 12,
                      .anio = 2024,
                      .diaSemana = 3,
                      .diaAnio = 360,
                      .horarioVerano = 0};
    // There is no month 13, so the formats that write the month as a name have none to write. The
    // face must still give exactly what the C functions give.
    FechaHora sinNombre = f;
    sinNombre.mes = 13;
    for (const FechaHora& fecha : {f, sinNombre}) {
        // Takes over the block returned by the C function: the text is copied before the block is
        // freed, so nothing refers to it afterwards.
        const auto comoC = [](char* texto) {
            const std::string copia(texto);
            std::free(texto);
            return copia;
        };
        for (int formato = -1; formato <= 4; ++formato) {
            EXPECT_EQ(kv::fechaCadena(fecha, formato), comoC(fechaCadena(fecha, formato)));
        }
        EXPECT_EQ(kv::fechaHoraCadena(fecha), comoC(fechaHoraCadena(fecha)));
        for (int segundos : {0, 1}) {
            for (int reloj : {0, 1, 2}) {
                EXPECT_EQ(kv::horaCadena(fecha, segundos, reloj),
                          comoC(horaCadena(fecha, segundos, reloj)));
            }
        }
    }
    EXPECT_EQ(kv::fechaHoraCadena(f), "Miercoles 25 de Diciembre del 2024 18:05:09");
    // 18:05 on a twelve-hour clock is 06:05 in the afternoon, and the 0 in the second argument
    // leaves out the 9 seconds.
    EXPECT_EQ(kv::horaCadena(f, 0, RELOJ_12H), "06:05 p.m.");
    EXPECT_EQ(kv::fechaCadena(f, FECHA_DD_MMM_AAAA), "25/Dic/2024");
    EXPECT_EQ(kv::fechaCadena(f, 7), "Error en Formato");
}

TEST(FechaHora, TheDateTextsThrowWhenMemoryRunsOut) {
    const FechaHora f{.segundo = 0,
                      .minuto = 0,
                      .hora = 0,
                      .dia = 1,
                      .mes = 1,
                      .anio = 2024,
                      .diaSemana = 1,
                      .diaAnio = 1,
                      .horarioVerano = 0};
    const std::vector<std::function<std::string()>> textos = {
        [&] { return kv::fechaCadena(f, 0); },
        [&] { return kv::fechaHoraCadena(f); },
        [&] { return kv::horaCadena(f, 1, 1); },
    };
    for (const auto& texto : textos) {
        // Made anew for each of the three calls, so that the first allocation of each one fails. A
        // single switch outside the loop would be spent after the first text.
        const prueba::FalloDeReserva fallo(1);
        EXPECT_THROW((void)texto(), std::bad_alloc);
    }
}

// ---- Threads ------------------------------------------------------------------------------------

// Const members from several threads at once, each starting before the index is built (a
// clone has none yet): the answers are a walk's, and under ThreadSanitizer nothing races.
TEST(Hilos, ConstReadsOfOneSetFromSeveralThreads) {
    kv::conjunto origen;
    // Holds the 2000 multiples of 3 from 0 to 5997. Whether a number below 6000 belongs can then
    // be computed from the number itself, without a second container for the threads to share.
    for (int i = 0; i < 2000; ++i) static_cast<void>(origen.insertar(i * 3));
    for (int ronda = 0; ronda < 20; ++ronda) {
        const kv::conjunto s = origen.clonar();
        const kv::conjunto& igual = origen;
        // The threads count their mismatches here and the main thread does the checking, so a
        // wrong answer gives one failure per round and not thousands of messages.
        std::atomic<int> fallos{0};
        std::vector<std::thread> hilos;
        for (int h = 0; h < 4; ++h) {
            hilos.emplace_back([&, h] {
                // Each thread starts at its own number and goes in steps of 7, so the four look up
                // different values, some present and some not, across the whole range.
                for (int i = h; i < 6000; i += 7) {
                    const bool esta = i % 3 == 0;
                    if (s.contains(i) != esta) ++fallos;
                    if ((s.find(i) != s.end()) != esta) ++fallos;
                }
                // The comparison reads origen too, so that set is also used by the four threads at
                // the same time.
                if (!(s == igual)) ++fallos;
            });
        }
        // All threads must have ended before the counter is read, and before s, which they refer
        // to, is destroyed at the end of the round.
        for (std::thread& hilo : hilos) hilo.join();
        EXPECT_EQ(fallos.load(), 0) << ronda;
    }
}

// ---- Typed pairs --------------------------------------------------------------------------

TEST(Pares, ThePairsThemselvesInTheProductsOrder) {
    const kv::conjunto a{1, '1'}, b{2, "dos"};
    // The order is that of the left set, and for each of its elements that of the right one. The
    // list also fixes the types: the third pair begins with the char '1', not with the int.
    const std::vector<std::pair<kv::valor, kv::valor>> esperados{
        {1, 2}, {1, "dos"}, {'1', 2}, {'1', "dos"}};
    EXPECT_EQ(kv::pares(a, b), esperados);
    // The string product gives "(1,2)" for both 1 and '1': the pairs keep them apart.
    EXPECT_EQ(kv::to_string(kv::producto(a, b)), R"~(["(1,2)","(1,dos)","(1,2)","(1,dos)"])~");
    EXPECT_TRUE(kv::pares(a, kv::conjunto{}).empty());
}

// ---- Calendar days and every date ---------------------------------------------------------

TEST(FechaHora, EveryDateTheRecordTakesRoundTrips) {
    // Signed 64-bit nanoseconds around 1970 run from September 1677 to April 2262, and signed
    // 32-bit seconds from December 1901 to January 2038. The first of June of those four years
    // falls just outside, so a conversion through either form would fail here.
    for (const int anio : {1677, 1901, 1969, 2038, 2262, 2263, 2300}) {
        FechaHora f{};
        f.dia = 1;
        f.mes = 6;
        f.anio = anio;
        f.hora = 13;
        f.minuto = 14;
        FechaHora creada = f;
        // The C function completes a copy with the day of the week, the day of the year and the
        // daylight saving flag. The converted record is compared with this copy and not with f,
        // where those fields are still zero.
        ASSERT_EQ(fechaHoraCrear(&creada), 1) << anio;
        const std::chrono::sys_seconds t = kv::instante(f);
        const FechaHora vuelta = kv::fechaHora(t);
        EXPECT_EQ(std::memcmp(&vuelta, &creada, sizeof creada), 0) << anio;
        const std::chrono::year_month_day dia = kv::fecha(f);
        EXPECT_EQ(dia, std::chrono::year(anio) / std::chrono::June / 1) << anio;
        const FechaHora medianoche = kv::fechaHora(dia);
        EXPECT_EQ(medianoche.hora, 0);
        EXPECT_EQ(medianoche.dia, 1);
        EXPECT_EQ(medianoche.anio, anio);
        // Midnight plus 13 hours and 14 minutes gives back the first instant, so the date form
        // means the start of the local day. The sum holds as long as the clock is not changed
        // during that morning.
        EXPECT_EQ(kv::instante(medianoche) + std::chrono::hours(13) + std::chrono::minutes(14), t);
    }
    // Days counted without time-zone surprises.
    FechaHora inicio{};
    inicio.dia = 1;
    inicio.mes = 1;
    inicio.anio = 2300;
    FechaHora fin = inicio;
    fin.dia = 32;  // 1 February
    // Counting through sys_days subtracts whole calendar days. The difference of two local
    // instants could be an hour off when the clock changes between them.
    EXPECT_EQ(
        (std::chrono::sys_days(kv::fecha(fin)) - std::chrono::sys_days(kv::fecha(inicio))).count(),
        31);
    // 2023 is not a leap year. The type year_month_day can hold 29 February all the same, so the
    // conversion has to test the date and refuse it; it must not move on to 1 March.
    EXPECT_THROW((void)kv::fechaHora(std::chrono::year(2023) / 2 / 29), std::invalid_argument);
}

}  // namespace

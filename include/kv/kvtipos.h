/*
 * kvtipos: the compiler checks that a value is of the kind its type code names.
 *
 * A typed value travels as a type code and one further argument, which the plain functions
 * read as the code says, whatever was passed. kvlists.h and kvsets.h therefore put a
 * function-like macro of the same name over every call that takes a type code and a value
 * (NodoCrear, listaInsertar, listaInsertarIndice, listaInsertarInicio, listaInsertarN,
 * listaBuscar, listaContar, listaActualizar, listaEliminarElemento, conjuntoInsertar). The
 * macro looks at the value's type as the compiler sees it:
 *
 * - ENTERO and CARACTER take the integers that promote to int: int, char, signed and
 *   unsigned char, short, unsigned short, bool, a character constant such as 'x';
 * - DOBLE takes double and float;
 * - CADENA takes char*, const char* (signed and unsigned char pointers too), a char array,
 *   a string literal, and a null pointer: NULL, and nullptr in C++ (a null string, which the
 *   call refuses as it refuses every null string). In C a void pointer counts as a string,
 *   since NULL is one there. A literal 0 is a number in C and in C++ alike, so CADENA does
 *   not take it: write NULL.
 *
 * Anything else is of no kind: long, unsigned, size_t, an enum variable in C, a pointer to
 * anything but char. Convert it first ((int)x, (double)n) to say which value is meant.
 *
 * With a type code the compiler knows (ENTERO, a literal), a value of the wrong kind does not
 * compile, with GCC and Clang, in every C mode (C89, C99, C11 and later, GNU or strict) and
 * in C++11 and later: the error names the call, the code and the kind it was given (before
 * C11 it comes as the compiler generates the code, so -fsyntax-only does not see it). With a
 * code known only at run time, the call refuses such a value as it refuses a bad type code
 * (0, a null node, or nothing done; the list or set is exactly as it was) instead of reading
 * an argument that is not there. listaInsertarN checks every value, and refuses an n greater
 * than the number of values given (in C at most 64 values per call pass through the macro;
 * write (listaInsertarN)(...) for more).
 *
 * The functions keep their names and addresses: a pointer to listaInsertar, or a call written
 * (listaInsertar)(&l, ENTERO, 7), reaches the plain function, which reads the value as the
 * code says. Define KV_SIN_COMPROBAR_TIPOS before including kv's headers to have no macros
 * at all. Each argument of a checked call is evaluated exactly once, and the call is an
 * expression of the function's result type. The headers compile inside a C++ program's
 * extern "C" block too.
 *
 * Each macro calls a checked entry point declared beside it, kv_listaInsertar for
 * listaInsertar say: the same call with the value's kind (a KV_CLASE_ bit, or for
 * kv_listaInsertarN the union of the values' kinds and their number) passed before the value.
 * A kind that does not go with the type code, or no kind for a value given, is refused as a
 * bad type code is, without reading the value; otherwise the call is the plain function's.
 * A program calls the plain functions.
 */
#ifndef KV_TIPOS_H
#define KV_TIPOS_H

/* The macro layer's nesting and its tables are laid out by hand. */
/* clang-format off */

#include "kvexport.h"
#include "kvvalor.h"

/* The kinds of a value as the macros pass them to the checked entry points, one bit each;
 * listaInsertarN passes the union of its values' kinds. */
#define KV_CLASE_ENTERO 1
#define KV_CLASE_DOBLE 2
#define KV_CLASE_CADENA 4
#define KV_CLASE_OTRA 8

/* ---- Workings: the macro layer -----------------------------------------------------------
 * KV_TIPOS_ is the one table of which kind each type code takes, with what the compiler says
 * of a code given a value of another kind: the checks at compile time (C and C++) and the
 * rule at run time (KV_CLASE_DEL_TIPO_, which the library's entry points apply) expand it.
 * X(code, kind, text, a, b, c, d) for each code, a to d passed on from the caller. */
#define KV_TIPOS_(X, a, b, c, d)                                                              \
    X(ENTERO, KV_CLASE_ENTERO, "ENTERO takes an int (or a char, a short, a character constant)", \
      a, b, c, d)                                                                             \
    X(CARACTER, KV_CLASE_ENTERO, "CARACTER takes a char (a character constant, or an int)", a, \
      b, c, d)                                                                                \
    X(DOBLE, KV_CLASE_DOBLE, "DOBLE takes a double (or float: write 3.0, not 3)", a, b, c, d) \
    X(CADENA, KV_CLASE_CADENA,                                                                \
      "CADENA takes a string (char*, a char array, a string literal or NULL)", a, b, c, d)

/* The kind the type code t takes; 0 for a number that is no type code. */
#define KV_SI_TIPO_(codigo, clase, texto, t, b, c, d) (t) == (codigo) ? (clase) :
#define KV_CLASE_DEL_TIPO_(t) (KV_TIPOS_(KV_SI_TIPO_, t, ~, ~, ~) 0)

/* KV_COMPROBAR_TIPOS_ is 1 where kvlists.h and kvsets.h define the checked macros, unless
 * KV_SIN_COMPROBAR_TIPOS is defined: C++11 and later; C11 and later; and every C mode of GCC
 * and Clang, whose builtins (__builtin_types_compatible_p, __builtin_choose_expr,
 * __typeof__) and variadic macros exist in all of them. The compile-time part needs those
 * compilers; others get the run-time part alone. */
#if defined(KV_SIN_COMPROBAR_TIPOS)
#  define KV_COMPROBAR_TIPOS_ 0
#elif defined(__cplusplus)
#  if __cplusplus >= 201103L
#    define KV_COMPROBAR_TIPOS_ 1
#  else
#    define KV_COMPROBAR_TIPOS_ 0
#  endif
#elif defined(__GNUC__) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L)
#  define KV_COMPROBAR_TIPOS_ 1
#else
#  define KV_COMPROBAR_TIPOS_ 0
#endif

#if KV_COMPROBAR_TIPOS_

#  if !defined(__cplusplus) && (!defined(__STDC_VERSION__) || __STDC_VERSION__ < 201112L)
#    define KV_ANTES_DE_C11_ 1
#  endif

/* Before C99 a variadic macro is a GNU extension, which -pedantic would point out at each
 * definition (listaInsertarN's, and its helpers'); the program has used none of its own. */
#  if defined(KV_ANTES_DE_C11_) && (!defined(__STDC_VERSION__) || __STDC_VERSION__ < 199901L)
#    define KV_VARIADICAS_                                                                   \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wvariadic-macros\"")
#    define KV_FIN_VARIADICAS_ _Pragma("GCC diagnostic pop")
#  else
#    define KV_VARIADICAS_
#    define KV_FIN_VARIADICAS_
#  endif

/* What the compiler says of the value it was given, after the code's text of the table. */
#  define KV_RECIBE_ENTERO_ ", but the value is an int (or a char, a short, a character constant)"
#  define KV_RECIBE_DOBLE_ ", but the value is a double (or float)"
#  define KV_RECIBE_CADENA_ ", but the value is a string (a char pointer or array)"
#  define KV_RECIBE_OTRA_                                                                    \
      ", but the value is of no kind kv takes (long, unsigned, size_t, a pointer that is not " \
      "char*...): convert it"
#  define KV_SOBRAN_ "n is greater than the number of values given"

/* A row of the table as one fault for each kind a value may be of: it happens when codigo is
 * the row's code and clases hold that kind, which the code does not take. F(fault, call,
 * name of the fault, text) says it, as each language can. */
#  define KV_FALLAS_DEL_TIPO_(c, k, pide, F, codigo, clases, llamada)                        \
      F((codigo) == (c) && ((clases) & ~(k) & KV_CLASE_ENTERO), llamada, c##_ENTERO,          \
        pide KV_RECIBE_ENTERO_)                                                              \
      F((codigo) == (c) && ((clases) & ~(k) & KV_CLASE_DOBLE), llamada, c##_DOBLE,            \
        pide KV_RECIBE_DOBLE_)                                                               \
      F((codigo) == (c) && ((clases) & ~(k) & KV_CLASE_CADENA), llamada, c##_CADENA,          \
        pide KV_RECIBE_CADENA_)                                                              \
      F((codigo) == (c) && ((clases) & ~(k) & KV_CLASE_OTRA), llamada, c##_OTRA,              \
        pide KV_RECIBE_OTRA_)
/* Every fault of the table, and an n beyond the values (sobran). */
#  define KV_FALLAS_(F, codigo, clases, sobran, llamada)                                     \
      KV_TIPOS_(KV_FALLAS_DEL_TIPO_, F, codigo, clases, llamada)                             \
      F(sobran, llamada, SOBRAN, KV_SOBRAN_)

#  if defined(__cplusplus)

/* The C++ part: templates, which need C++ linkage even where a program includes kv's
 * headers inside extern "C". It includes no standard header, which would be out of place
 * there. */
extern "C++" {
namespace kv_tipos {

template <class T, class U>
struct Igual {
    static const bool valor = false;
};
template <class T>
struct Igual<T, T> {
    static const bool valor = true;
};

template <class T, class... Tipos>
struct EsUno {
    static const bool valor = false;
};
template <class T, class U, class... Resto>
struct EsUno<T, U, Resto...> {
    static const bool valor = Igual<T, U>::valor || EsUno<T, Resto...>::valor;
};

/* A value's type as a variadic call passes it: no reference, an array as a pointer to its
 * first element, no const or volatile of its own. */
template <class T>
struct SinReferencia {
    typedef T tipo;
};
template <class T>
struct SinReferencia<T&> {
    typedef T tipo;
};
template <class T>
struct SinReferencia<T&&> {
    typedef T tipo;
};
template <class T>
struct SinArreglo {
    typedef T tipo;
};
template <class T, decltype(sizeof 0) N>
struct SinArreglo<T[N]> {
    typedef T* tipo;
};
template <class T>
struct SinArreglo<T[]> {
    typedef T* tipo;
};
template <class T>
struct SinCalificar {
    typedef T tipo;
};
template <class T>
struct SinCalificar<const T> {
    typedef T tipo;
};
template <class T>
struct SinCalificar<volatile T> {
    typedef T tipo;
};
template <class T>
struct SinCalificar<const volatile T> {
    typedef T tipo;
};
template <class T>
struct Pasado {
    typedef typename SinCalificar<
        typename SinArreglo<typename SinReferencia<T>::tipo>::tipo>::tipo tipo;
};

/* A null pointer constant converts to a pointer to member; nothing else does. It tells NULL
 * (__null, 0L) from a long, and nullptr from any other value. */
struct Nada;
char (&esNulo(int Nada::*))[2];
char esNulo(...);

template <class T>
struct Clase {
    typedef typename Pasado<T>::tipo U;
    static const int entero = EsUno<U, bool, char, signed char, unsigned char, short,
                                    unsigned short, int>::valor
                                  ? KV_CLASE_ENTERO
                                  : 0;
    static const int valor =
        entero ? entero
        : EsUno<U, float, double>::valor ? KV_CLASE_DOBLE
        : EsUno<U, char*, const char*, signed char*, const signed char*, unsigned char*,
                const unsigned char*, decltype(nullptr)>::valor
            ? KV_CLASE_CADENA
            : KV_CLASE_OTRA;
    /* A null pointer constant of a type that is no int (NULL, 0L) is the null string; a
     * literal 0 stays an int. */
    static const int nulo = entero ? entero : KV_CLASE_CADENA;
};

#    define KV_ASERCION_(falla, llamada, nombre, texto) static_assert(!(falla), "kv: " texto);

/* Llamada is the call as the compiler's "in instantiation of" line names it: a tag declared
 * beside the call's macro (KV_LLAMADA_COMPROBADA_). */
template <class Llamada, int Codigo, int Clases, bool Sobran>
struct Comprobar {
    KV_FALLAS_(KV_ASERCION_, Codigo, Clases, Sobran, ~)
    static const int resultado = Clases;
};

} /* namespace kv_tipos */
} /* extern "C++" */

#    define KV_LLAMADA_COMPROBADA_(llamada)                                                 \
        extern "C++" {                                                                      \
        namespace kv_tipos {                                                                \
        struct llamada;                                                                     \
        }                                                                                   \
        }

/* The value's kind: its type, and whether it is a null pointer constant. */
#    define KV_CLASE_(v)                                                                     \
        (sizeof(::kv_tipos::esNulo(v)) == 2 ? ::kv_tipos::Clase<decltype((v))>::nulo         \
                                            : ::kv_tipos::Clase<decltype((v))>::valor)

#    if defined(__GNUC__)
/* The type code when the compiler knows it and the table has it, else -1. The operand of
 * sizeof is not evaluated, and the branch that names t is taken only for a constant. */
#      define KV_CODIGO_FIJO_(t)                                                             \
          (static_cast<int>(sizeof(                                                          \
               char[__builtin_constant_p(t) && KV_CLASE_DEL_TIPO_(t) != 0 ? (t) + 2 : 1])) - \
           2)
#      define KV_SOBRAN_FIJO_(n, cuantos)                                                    \
          (sizeof(char[__builtin_constant_p(n) && (n) > (cuantos) ? 2 : 1]) == 2)
#    else
#      define KV_CODIGO_FIJO_(t) (-1)
#      define KV_SOBRAN_FIJO_(n, cuantos) false
#    endif
#    define KV_COMPROBAR_(llamada, codigo, clases, sobran)                                   \
        (::kv_tipos::Comprobar<::kv_tipos::llamada, codigo, (clases), sobran>::resultado)

#  else /* C */

#    if !defined(KV_ANTES_DE_C11_)
#      define KV_CLASE_(v)                                                                   \
          _Generic((v),                                                                      \
              _Bool: KV_CLASE_ENTERO,                                                        \
              char: KV_CLASE_ENTERO,                                                         \
              signed char: KV_CLASE_ENTERO,                                                  \
              unsigned char: KV_CLASE_ENTERO,                                                \
              short: KV_CLASE_ENTERO,                                                        \
              unsigned short: KV_CLASE_ENTERO,                                               \
              int: KV_CLASE_ENTERO,                                                          \
              float: KV_CLASE_DOBLE,                                                         \
              double: KV_CLASE_DOBLE,                                                        \
              char*: KV_CLASE_CADENA,                                                        \
              const char*: KV_CLASE_CADENA,                                                  \
              signed char*: KV_CLASE_CADENA,                                                 \
              const signed char*: KV_CLASE_CADENA,                                           \
              unsigned char*: KV_CLASE_CADENA,                                               \
              const unsigned char*: KV_CLASE_CADENA,                                         \
              void*: KV_CLASE_CADENA,                                                        \
              default: KV_CLASE_OTRA)
#    else
/* Before C11, GCC's and Clang's builtins: the conditional gives the value's type as a
 * variadic call passes it (promoted, an array as a pointer); nothing here is evaluated. */
#      define KV_ES_DE_TIPO_(v, T) __builtin_types_compatible_p(__typeof__(1 ? (v) : (v)), T)
#      define KV_ES_CADENA_(v)                                                               \
          (KV_ES_DE_TIPO_(v, char*) || KV_ES_DE_TIPO_(v, const char*) ||                     \
           KV_ES_DE_TIPO_(v, signed char*) || KV_ES_DE_TIPO_(v, const signed char*) ||       \
           KV_ES_DE_TIPO_(v, unsigned char*) || KV_ES_DE_TIPO_(v, const unsigned char*) ||   \
           KV_ES_DE_TIPO_(v, void*))
#      define KV_CLASE_(v)                                                                   \
          __builtin_choose_expr(                                                             \
              KV_ES_DE_TIPO_(v, int), KV_CLASE_ENTERO,                                       \
              __builtin_choose_expr(                                                         \
                  KV_ES_DE_TIPO_(v, double) || KV_ES_DE_TIPO_(v, float), KV_CLASE_DOBLE,     \
                  __builtin_choose_expr(KV_ES_CADENA_(v), KV_CLASE_CADENA, KV_CLASE_OTRA)))
#    endif

#    if defined(__GNUC__)
/* 1 when x is an integer constant expression: only then is (void*)(x * 0) a null pointer
 * constant, which gives the conditional the type int*. Nothing here is evaluated. */
#      define KV_ES_CONSTANTE_(x)                                                            \
          __builtin_types_compatible_p(                                                      \
              __typeof__(1 ? (int*)0 : (void*)((__INTPTR_TYPE__)(x) * 0)), int*)
#      define KV_CODIGO_FIJO_(t) __builtin_choose_expr(KV_ES_CONSTANTE_(t), (t), -1)
#      define KV_SOBRAN_FIJO_(n, cuantos)                                                    \
          (__builtin_choose_expr(KV_ES_CONSTANTE_(n), (n), 0) > (cuantos))
#    endif

#    if defined(__GNUC__) && !defined(KV_ANTES_DE_C11_)
/* C11: the assertions sit in a struct that only sizeof sees, as C has no other place for a
 * declaration inside an expression. The condition sits in __builtin_choose_expr so that Clang
 * names the text alone, not the expanded macros. */
#      define KV_ASERCION_(falla, llamada, nombre, texto)                                    \
          _Static_assert(__builtin_choose_expr(falla, 0, 1), "kv: " #llamada ": " texto);
#      define KV_COMPROBAR_(llamada, codigo, clases, sobran)                                 \
          ((void)sizeof(struct {                                                             \
               KV_FALLAS_(KV_ASERCION_, codigo, clases, sobran, llamada) int kv_;            \
           }),                                                                               \
           (clases))
#      define KV_LLAMADA_COMPROBADA_(llamada)
#    elif defined(__GNUC__) && defined(__has_attribute)
#      if __has_attribute(error)
/* Before C11 there is no _Static_assert to count on (glibc makes it a macro of its own in the
 * strict modes), so each fault is a call to a function declared with the error attribute,
 * beside the call's macro: the compiler stops with its text where it generates the call that
 * the fault picks. */
#        define KV_FALLA_DECLARADA_(falla, llamada, nombre, texto)                           \
            extern int kv_falla_##llamada##_##nombre(void)                                   \
                __attribute__((error("kv: " #llamada ": " texto)));
#        define KV_FALLA_(falla, llamada, nombre, texto)                                     \
            +__builtin_choose_expr(falla, kv_falla_##llamada##_##nombre(), 0)
#        define KV_COMPROBAR_(llamada, codigo, clases, sobran)                               \
            ((void)(0 KV_FALLAS_(KV_FALLA_, codigo, clases, sobran, llamada)), (clases))
#        define KV_LLAMADA_COMPROBADA_(llamada) KV_FALLAS_(KV_FALLA_DECLARADA_, ~, ~, ~, llamada)
#      endif
#    endif
#    if !defined(KV_LLAMADA_COMPROBADA_)
#      define KV_LLAMADA_COMPROBADA_(llamada)
#    endif

#  endif /* C */

/* The check of a call that takes one value, and of listaInsertarN's values and count:
 * compile-time faults where the compiler has them, the kinds alone elsewhere. */
#  if defined(KV_COMPROBAR_)
#    define KV_COMPROBADA_(llamada, t, clases)                                               \
        KV_COMPROBAR_(llamada, KV_CODIGO_FIJO_(t), clases, 0)
#    define KV_COMPROBADAS_N_(t, n, clases, cuantos)                                         \
        KV_COMPROBAR_(listaInsertarN, KV_CODIGO_FIJO_(t), clases, KV_SOBRAN_FIJO_(n, cuantos))
#  else
#    define KV_COMPROBADA_(llamada, t, clases) (clases)
#    define KV_COMPROBADAS_N_(t, n, clases, cuantos) (clases)
#  endif

/* ---- listaInsertarN: the values counted and their kinds joined by the preprocessor -------
 * Every helper is given at least one argument for its "...", which C11 and C++11 ask for:
 * the list of arguments ends in a ~ that nothing reads. */
KV_VARIADICAS_
#  define KV_UNIR_(a, b) KV_UNIR_I_(a, b)
#  define KV_UNIR_I_(a, b) a##b
#  define KV_SEGUNDO_(a, b, ...) b
#  define KV_TERCERO_(a, b, c, ...) c
/* The number of values after the first three arguments (0 to 64). */
#  define KV_CUANTOS_(...)                                                                   \
      KV_CUANTOS_I_(__VA_ARGS__, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50,  \
                    49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31,  \
                    30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12,  \
                    11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, ~, ~)
#  define KV_CUANTOS_I_(a01, a02, a03, a04, a05, a06, a07, a08, a09, a10, a11, a12, a13, a14,  \
                        a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28,  \
                        a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42,  \
                        a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56,  \
                        a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, n, ...)         \
      n
/* The union of the kinds of the values: KV_CLASES_k(v1, ..., vk, ~). */
#  define KV_CLASES_(cuantos, l, t, n, ...) KV_UNIR_(KV_CLASES_, cuantos)(__VA_ARGS__)
#  define KV_CLASES_0(z) 0
#  define KV_CLASES_1(v, ...) KV_CLASE_(v) | KV_CLASES_0(__VA_ARGS__)
#  define KV_CLASES_2(v, ...) KV_CLASE_(v) | KV_CLASES_1(__VA_ARGS__)
#  define KV_CLASES_3(v, ...) KV_CLASE_(v) | KV_CLASES_2(__VA_ARGS__)
#  define KV_CLASES_4(v, ...) KV_CLASE_(v) | KV_CLASES_3(__VA_ARGS__)
#  define KV_CLASES_5(v, ...) KV_CLASE_(v) | KV_CLASES_4(__VA_ARGS__)
#  define KV_CLASES_6(v, ...) KV_CLASE_(v) | KV_CLASES_5(__VA_ARGS__)
#  define KV_CLASES_7(v, ...) KV_CLASE_(v) | KV_CLASES_6(__VA_ARGS__)
#  define KV_CLASES_8(v, ...) KV_CLASE_(v) | KV_CLASES_7(__VA_ARGS__)
#  define KV_CLASES_9(v, ...) KV_CLASE_(v) | KV_CLASES_8(__VA_ARGS__)
#  define KV_CLASES_10(v, ...) KV_CLASE_(v) | KV_CLASES_9(__VA_ARGS__)
#  define KV_CLASES_11(v, ...) KV_CLASE_(v) | KV_CLASES_10(__VA_ARGS__)
#  define KV_CLASES_12(v, ...) KV_CLASE_(v) | KV_CLASES_11(__VA_ARGS__)
#  define KV_CLASES_13(v, ...) KV_CLASE_(v) | KV_CLASES_12(__VA_ARGS__)
#  define KV_CLASES_14(v, ...) KV_CLASE_(v) | KV_CLASES_13(__VA_ARGS__)
#  define KV_CLASES_15(v, ...) KV_CLASE_(v) | KV_CLASES_14(__VA_ARGS__)
#  define KV_CLASES_16(v, ...) KV_CLASE_(v) | KV_CLASES_15(__VA_ARGS__)
#  define KV_CLASES_17(v, ...) KV_CLASE_(v) | KV_CLASES_16(__VA_ARGS__)
#  define KV_CLASES_18(v, ...) KV_CLASE_(v) | KV_CLASES_17(__VA_ARGS__)
#  define KV_CLASES_19(v, ...) KV_CLASE_(v) | KV_CLASES_18(__VA_ARGS__)
#  define KV_CLASES_20(v, ...) KV_CLASE_(v) | KV_CLASES_19(__VA_ARGS__)
#  define KV_CLASES_21(v, ...) KV_CLASE_(v) | KV_CLASES_20(__VA_ARGS__)
#  define KV_CLASES_22(v, ...) KV_CLASE_(v) | KV_CLASES_21(__VA_ARGS__)
#  define KV_CLASES_23(v, ...) KV_CLASE_(v) | KV_CLASES_22(__VA_ARGS__)
#  define KV_CLASES_24(v, ...) KV_CLASE_(v) | KV_CLASES_23(__VA_ARGS__)
#  define KV_CLASES_25(v, ...) KV_CLASE_(v) | KV_CLASES_24(__VA_ARGS__)
#  define KV_CLASES_26(v, ...) KV_CLASE_(v) | KV_CLASES_25(__VA_ARGS__)
#  define KV_CLASES_27(v, ...) KV_CLASE_(v) | KV_CLASES_26(__VA_ARGS__)
#  define KV_CLASES_28(v, ...) KV_CLASE_(v) | KV_CLASES_27(__VA_ARGS__)
#  define KV_CLASES_29(v, ...) KV_CLASE_(v) | KV_CLASES_28(__VA_ARGS__)
#  define KV_CLASES_30(v, ...) KV_CLASE_(v) | KV_CLASES_29(__VA_ARGS__)
#  define KV_CLASES_31(v, ...) KV_CLASE_(v) | KV_CLASES_30(__VA_ARGS__)
#  define KV_CLASES_32(v, ...) KV_CLASE_(v) | KV_CLASES_31(__VA_ARGS__)
#  define KV_CLASES_33(v, ...) KV_CLASE_(v) | KV_CLASES_32(__VA_ARGS__)
#  define KV_CLASES_34(v, ...) KV_CLASE_(v) | KV_CLASES_33(__VA_ARGS__)
#  define KV_CLASES_35(v, ...) KV_CLASE_(v) | KV_CLASES_34(__VA_ARGS__)
#  define KV_CLASES_36(v, ...) KV_CLASE_(v) | KV_CLASES_35(__VA_ARGS__)
#  define KV_CLASES_37(v, ...) KV_CLASE_(v) | KV_CLASES_36(__VA_ARGS__)
#  define KV_CLASES_38(v, ...) KV_CLASE_(v) | KV_CLASES_37(__VA_ARGS__)
#  define KV_CLASES_39(v, ...) KV_CLASE_(v) | KV_CLASES_38(__VA_ARGS__)
#  define KV_CLASES_40(v, ...) KV_CLASE_(v) | KV_CLASES_39(__VA_ARGS__)
#  define KV_CLASES_41(v, ...) KV_CLASE_(v) | KV_CLASES_40(__VA_ARGS__)
#  define KV_CLASES_42(v, ...) KV_CLASE_(v) | KV_CLASES_41(__VA_ARGS__)
#  define KV_CLASES_43(v, ...) KV_CLASE_(v) | KV_CLASES_42(__VA_ARGS__)
#  define KV_CLASES_44(v, ...) KV_CLASE_(v) | KV_CLASES_43(__VA_ARGS__)
#  define KV_CLASES_45(v, ...) KV_CLASE_(v) | KV_CLASES_44(__VA_ARGS__)
#  define KV_CLASES_46(v, ...) KV_CLASE_(v) | KV_CLASES_45(__VA_ARGS__)
#  define KV_CLASES_47(v, ...) KV_CLASE_(v) | KV_CLASES_46(__VA_ARGS__)
#  define KV_CLASES_48(v, ...) KV_CLASE_(v) | KV_CLASES_47(__VA_ARGS__)
#  define KV_CLASES_49(v, ...) KV_CLASE_(v) | KV_CLASES_48(__VA_ARGS__)
#  define KV_CLASES_50(v, ...) KV_CLASE_(v) | KV_CLASES_49(__VA_ARGS__)
#  define KV_CLASES_51(v, ...) KV_CLASE_(v) | KV_CLASES_50(__VA_ARGS__)
#  define KV_CLASES_52(v, ...) KV_CLASE_(v) | KV_CLASES_51(__VA_ARGS__)
#  define KV_CLASES_53(v, ...) KV_CLASE_(v) | KV_CLASES_52(__VA_ARGS__)
#  define KV_CLASES_54(v, ...) KV_CLASE_(v) | KV_CLASES_53(__VA_ARGS__)
#  define KV_CLASES_55(v, ...) KV_CLASE_(v) | KV_CLASES_54(__VA_ARGS__)
#  define KV_CLASES_56(v, ...) KV_CLASE_(v) | KV_CLASES_55(__VA_ARGS__)
#  define KV_CLASES_57(v, ...) KV_CLASE_(v) | KV_CLASES_56(__VA_ARGS__)
#  define KV_CLASES_58(v, ...) KV_CLASE_(v) | KV_CLASES_57(__VA_ARGS__)
#  define KV_CLASES_59(v, ...) KV_CLASE_(v) | KV_CLASES_58(__VA_ARGS__)
#  define KV_CLASES_60(v, ...) KV_CLASE_(v) | KV_CLASES_59(__VA_ARGS__)
#  define KV_CLASES_61(v, ...) KV_CLASE_(v) | KV_CLASES_60(__VA_ARGS__)
#  define KV_CLASES_62(v, ...) KV_CLASE_(v) | KV_CLASES_61(__VA_ARGS__)
#  define KV_CLASES_63(v, ...) KV_CLASE_(v) | KV_CLASES_62(__VA_ARGS__)
#  define KV_CLASES_64(v, ...) KV_CLASE_(v) | KV_CLASES_63(__VA_ARGS__)

/* listaInsertarN(lista, tipo, n, values...): the checked entry takes the kinds and the count
 * first, so the call needs no split of the arguments. */
#  define KV_INSERTAR_N_(cuantos, ...)                                                       \
      kv_listaInsertarN(KV_COMPROBADAS_N_(KV_SEGUNDO_(__VA_ARGS__), KV_TERCERO_(__VA_ARGS__, ~), \
                                          (KV_CLASES_(cuantos, __VA_ARGS__, ~)), cuantos),   \
                        cuantos, __VA_ARGS__)
KV_FIN_VARIADICAS_

#endif /* KV_COMPROBAR_TIPOS_ */

/* clang-format on */

#endif /* KV_TIPOS_H */

// The list operations that work on whole runs of values, at n and 4n elements, each beside a
// plain baseline: the same result built with single appends (each walking the list from its
// head), and for the sort the exchange sort.
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kvlists.h"
#include "referencias.h"

namespace {

#if defined(__GLIBC__)
// Each iteration frees what it built, often more than glibc's trim threshold (a node is some
// 530 bytes); without this the heap would be handed back to the system and faulted in again
// every iteration, and the figures would measure that instead of the lists.
const int kSinDevolverMemoria = [] {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return mallopt(M_TOP_PAD, 64 << 20);
}();
#endif

constexpr int kAgregados = 32;  // values appended by one listaInsertarN call

std::vector<int> enterosAlAzar(int n) {
    std::mt19937 motor(12345);
    std::uniform_int_distribution<int> valores(-1000000, 1000000);
    std::vector<int> enteros(static_cast<std::size_t>(n));
    for (int& v : enteros) v = valores(motor);
    return enteros;
}

// A list of n integers, built in one linear append.
Lista listaDe(const std::vector<int>& enteros) {
    Lista lista;
    listaInicializar(&lista);
    listaAgregarVector(&lista, ENTERO, static_cast<int>(enteros.size()), enteros.data());
    return lista;
}

// Cuts the list back to its first longitud nodes, ultimo being the last of them (cost: the
// nodes cut), so that each iteration appends to a list of the same length.
void recortar(Lista* lista, Nodo* ultimo, int longitud) {
    Nodo* nodo = ultimo->siguiente;
    while (nodo != nullptr) {
        Nodo* siguiente = nodo->siguiente;
        std::free(nodo);
        nodo = siguiente;
    }
    ultimo->siguiente = nullptr;
    lista->longitud = longitud;
}

Nodo* ultimoDe(const Lista& lista) {
    Nodo* nodo = lista.cabeza;
    while (nodo->siguiente != nullptr) nodo = nodo->siguiente;
    return nodo;
}

// Runs agregar on a list of n integers and cuts what it appended, every iteration.
template <typename Agregar>
void agregarAListaDeN(benchmark::State& estado, Agregar agregar) {
    const int n = static_cast<int>(estado.range(0));
    const std::vector<int> enteros = enterosAlAzar(n);
    Lista lista = listaDe(enteros);
    Nodo* ultimo = ultimoDe(lista);
    for (auto _ : estado) {
        agregar(&lista, enteros);
        recortar(&lista, ultimo, n);
    }
    listaVaciar(&lista);
}

// ---- Appending a run of values -------------------------------------------------------------

void BM_InsertarN(benchmark::State& estado) {
    agregarAListaDeN(estado, [](Lista* lista, const std::vector<int>&) {
        benchmark::DoNotOptimize(listaInsertarN(lista, ENTERO, kAgregados, 1, 2, 3, 4, 5, 6, 7, 8,
                                                9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                                22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32));
    });
}

void BM_InsertarUnoAUno(benchmark::State& estado) {
    agregarAListaDeN(estado, [](Lista* lista, const std::vector<int>&) {
        for (int v = 1; v <= kAgregados; ++v) listaInsertar(lista, ENTERO, v);
    });
}

// Appends the n values of a list of n to it.
void BM_AgregarLista(benchmark::State& estado) {
    const std::vector<int> origen = enterosAlAzar(static_cast<int>(estado.range(0)));
    Lista fuente = listaDe(origen);
    agregarAListaDeN(
        estado, [&](Lista* lista, const std::vector<int>&) { listaAgregarLista(lista, fuente); });
    listaVaciar(&fuente);
}

void BM_AgregarListaUnoAUno(benchmark::State& estado) {
    const std::vector<int> origen = enterosAlAzar(static_cast<int>(estado.range(0)));
    Lista fuente = listaDe(origen);
    agregarAListaDeN(estado, [&](Lista* lista, const std::vector<int>&) {
        for (const Nodo* nodo = fuente.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
            listaInsertarIndice(lista, nodo->tipo, lista->longitud + 1, nodo->valor.entero);
        }
    });
    listaVaciar(&fuente);
}

// Appends a vector of n values to a list of n.
void BM_AgregarVector(benchmark::State& estado) {
    agregarAListaDeN(estado, [](Lista* lista, const std::vector<int>& enteros) {
        listaAgregarVector(lista, ENTERO, static_cast<int>(enteros.size()), enteros.data());
    });
}

void BM_AgregarVectorUnoAUno(benchmark::State& estado) {
    agregarAListaDeN(estado, [](Lista* lista, const std::vector<int>& enteros) {
        for (int v : enteros) listaInsertarIndice(lista, ENTERO, lista->longitud + 1, v);
    });
}

// ---- Comma-separated text ------------------------------------------------------------------

std::string textoDeCampos(int n) {
    std::string texto;
    for (int i = 0; i < n; ++i) {
        if (i > 0) texto += ',';
        texto += "campo";
        texto += std::to_string(i);
    }
    return texto;
}

void BM_DesdeCSV(benchmark::State& estado) {
    const std::string texto = textoDeCampos(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        Lista lista = listaDesdeCSV(texto.c_str());
        listaVaciar(&lista);
    }
}

// The split character by character, each field appended with listaInsertar.
void BM_DesdeCSVUnoAUno(benchmark::State& estado) {
    const std::string texto = textoDeCampos(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        Lista lista;
        listaInicializar(&lista);
        char campo[MAX_CADENA];
        std::size_t largo = 0;
        for (char caracter : texto) {
            if (caracter == ',') {
                campo[largo] = '\0';
                listaInsertar(&lista, CADENA, campo);
                largo = 0;
            } else if (largo < MAX_CADENA - 1) {
                campo[largo++] = caracter;
            }
        }
        campo[largo] = '\0';
        listaInsertar(&lista, CADENA, campo);
        listaVaciar(&lista);
    }
}

// ---- Sorting -------------------------------------------------------------------------------

// Sorts a fresh list of n random integers (rebuilt outside the timing) every iteration.
template <typename Ordenar>
void ordenarListaDeN(benchmark::State& estado, Ordenar ordenar) {
    const std::vector<int> enteros = enterosAlAzar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        estado.PauseTiming();
        Lista lista = listaDe(enteros);
        estado.ResumeTiming();
        ordenar(&lista);
        estado.PauseTiming();
        listaVaciar(&lista);
        estado.ResumeTiming();
    }
}

void BM_Ordenar(benchmark::State& estado) {
    ordenarListaDeN(estado, [](Lista* lista) { benchmark::DoNotOptimize(listaOrdenar(lista, 0)); });
}

// The sort done the plain way: the values copied out, an exchange sort into descending order,
// a new list built with listaInsertar and reversed, the old nodes freed.
void BM_OrdenarPorIntercambio(benchmark::State& estado) {
    ordenarListaDeN(estado, [](Lista* lista) {
        std::vector<int> valores;
        for (const Nodo* nodo = lista->cabeza; nodo != nullptr; nodo = nodo->siguiente) {
            valores.push_back(nodo->valor.entero);
        }
        referencia::intercambiarDescendente(valores, std::less<int>());
        Lista nueva;
        listaInicializar(&nueva);
        for (int v : valores) listaInsertar(&nueva, ENTERO, v);
        listaInvertir(&nueva);
        listaVaciar(lista);
        *lista = nueva;
    });
}

// Doubles holding both 0.0 and -0.0: the order among those equal values shows, and the sort
// follows the exchange sort's passes to find it.
void BM_OrdenarDoblesConAmbosCeros(benchmark::State& estado) {
    const std::vector<int> enteros = enterosAlAzar(static_cast<int>(estado.range(0)));
    std::vector<double> dobles(enteros.begin(), enteros.end());
    dobles[0] = 0.0;
    dobles[1] = -0.0;
    for (auto _ : estado) {
        estado.PauseTiming();
        Lista lista;
        listaInicializar(&lista);
        listaAgregarVector(&lista, DOBLE, static_cast<int>(dobles.size()), dobles.data());
        estado.ResumeTiming();
        benchmark::DoNotOptimize(listaOrdenar(&lista, 0));
        estado.PauseTiming();
        listaVaciar(&lista);
        estado.ResumeTiming();
    }
}

// ---- Against the floor ---------------------------------------------------------------------

// The same work done the least costly way on the same data, written here by hand: relinking
// the nodes for the reversal, std::sort of a contiguous copy written back for the sort.

constexpr int kLargo = 100000;  // elements of the reversed list

// Reverses the same list of kLargo integers every iteration.
template <typename Invertir>
void invertirLista(benchmark::State& estado, Invertir invertir) {
    Lista lista = listaDe(enterosAlAzar(static_cast<int>(estado.range(0))));
    for (auto _ : estado) {
        invertir(&lista);
        benchmark::DoNotOptimize(lista.cabeza);
    }
    listaVaciar(&lista);
}

void BM_Invertir(benchmark::State& estado) {
    invertirLista(estado, listaInvertir);
}

void BM_InvertirSuelo(benchmark::State& estado) {
    invertirLista(estado, [](Lista* lista) {
        Nodo* invertida = nullptr;
        Nodo* nodo = lista->cabeza;
        while (nodo != nullptr) {
            Nodo* siguiente = nodo->siguiente;
            nodo->siguiente = invertida;
            invertida = nodo;
            nodo = siguiente;
        }
        lista->cabeza = invertida;
    });
}

// The three kinds of values the sort rows use, read from and written to a node.
int leer(const Nodo& nodo, int) {
    return nodo.valor.entero;
}
double leer(const Nodo& nodo, double) {
    return nodo.valor.doble;
}
std::string leer(const Nodo& nodo, const std::string&) {
    return nodo.valor.cadena;
}
void escribir(Nodo* nodo, int v) {
    nodo->valor.entero = v;
}
void escribir(Nodo* nodo, double v) {
    nodo->valor.doble = v;
}
void escribir(Nodo* nodo, const std::string& v) {
    std::memcpy(nodo->valor.cadena, v.c_str(), v.size() + 1);
}

void anteponer(Lista* lista, int v) {
    listaInsertarInicio(lista, ENTERO, v);
}
void anteponer(Lista* lista, double v) {
    listaInsertarInicio(lista, DOBLE, v);
}
void anteponer(Lista* lista, const std::string& v) {
    listaInsertarInicio(lista, CADENA, v.c_str());
}

// n random values: integers, doubles with fractions (neither zero among them), or strings of
// 4 to 12 letters.
template <typename T>
std::vector<T> alAzar(int n);

template <>
std::vector<int> alAzar<int>(int n) {
    return enterosAlAzar(n);
}

template <>
std::vector<double> alAzar<double>(int n) {
    std::mt19937 motor(54321);
    std::uniform_real_distribution<double> valores(-1e6, 1e6);
    std::vector<double> dobles(static_cast<std::size_t>(n));
    for (double& v : dobles) v = valores(motor);
    return dobles;
}

template <>
std::vector<std::string> alAzar<std::string>(int n) {
    std::mt19937 motor(98765);
    std::uniform_int_distribution<int> largo(4, 12);
    std::uniform_int_distribution<int> letra(0, 51);
    const char* const letras = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<std::string> cadenas(static_cast<std::size_t>(n));
    for (std::string& c : cadenas) {
        for (int i = largo(motor); i > 0; --i) c += letras[letra(motor)];
    }
    return cadenas;
}

// A tenth of the doubles made 0.0 or -0.0, so that the order the exchange sort leaves among
// them shows.
std::vector<double> doblesConCeros(int n) {
    std::vector<double> dobles = alAzar<double>(n);
    for (std::size_t i = 0; i < dobles.size(); i += 10) dobles[i] = i % 20 == 0 ? 0.0 : -0.0;
    return dobles;
}

// Sorts ascending a fresh list of the values (built outside the timing) every iteration.
template <typename T, typename Ordenar>
void ordenarValores(benchmark::State& estado, const std::vector<T>& valores, Ordenar ordenar) {
    for (auto _ : estado) {
        estado.PauseTiming();
        Lista lista;
        listaInicializar(&lista);
        for (auto v = valores.rbegin(); v != valores.rend(); ++v) anteponer(&lista, *v);
        estado.ResumeTiming();
        ordenar(&lista);
        estado.PauseTiming();
        listaVaciar(&lista);
        estado.ResumeTiming();
    }
}

void ordenarConLaBiblioteca(Lista* lista) {
    benchmark::DoNotOptimize(listaOrdenar(lista, 0));
}

// The floor: the values copied into a contiguous array, std::sort, written back in order.
template <typename T>
void ordenarUnaCopia(Lista* lista) {
    std::vector<T> copia;
    copia.reserve(static_cast<std::size_t>(lista->longitud));
    for (const Nodo* nodo = lista->cabeza; nodo != nullptr; nodo = nodo->siguiente)
        copia.push_back(leer(*nodo, T{}));
    std::sort(copia.begin(), copia.end());
    std::size_t i = 0;
    for (Nodo* nodo = lista->cabeza; nodo != nullptr; nodo = nodo->siguiente)
        escribir(nodo, copia[i++]);
    benchmark::DoNotOptimize(lista->cabeza);
}

template <typename T>
void BM_OrdenarValores(benchmark::State& estado) {
    ordenarValores(estado, alAzar<T>(static_cast<int>(estado.range(0))), ordenarConLaBiblioteca);
}

template <typename T>
void BM_OrdenarValoresSuelo(benchmark::State& estado) {
    ordenarValores(estado, alAzar<T>(static_cast<int>(estado.range(0))), ordenarUnaCopia<T>);
}

void BM_OrdenarDoblesConCeros(benchmark::State& estado) {
    ordenarValores(estado, doblesConCeros(static_cast<int>(estado.range(0))),
                   ordenarConLaBiblioteca);
}

void BM_OrdenarDoblesConCerosSuelo(benchmark::State& estado) {
    ordenarValores(estado, doblesConCeros(static_cast<int>(estado.range(0))),
                   ordenarUnaCopia<double>);
}

}  // namespace

BENCHMARK(BM_InsertarN)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_InsertarUnoAUno)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_AgregarLista)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_AgregarListaUnoAUno)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_AgregarVector)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_AgregarVectorUnoAUno)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_DesdeCSV)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_DesdeCSVUnoAUno)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_Ordenar)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_OrdenarPorIntercambio)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_OrdenarDoblesConAmbosCeros)->Arg(1 << 10)->Arg(1 << 12);
BENCHMARK(BM_Invertir)->Arg(kLargo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InvertirSuelo)->Arg(kLargo)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OrdenarValores, int)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OrdenarValoresSuelo, int)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OrdenarValores, double)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OrdenarValoresSuelo, double)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OrdenarValores, std::string)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OrdenarValoresSuelo, std::string)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdenarDoblesConCeros)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdenarDoblesConCerosSuelo)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

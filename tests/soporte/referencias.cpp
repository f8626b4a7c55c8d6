#include "referencias.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <variant>

namespace referencia {

// ---- Typed values -------------------------------------------------------------------------

int buscar(Lista* lista, const Elemento& e) {
    switch (e.tipo) {
        case ENTERO:
            return listaBuscar(lista, ENTERO, e.valor.entero);
        case CARACTER:
            return listaBuscar(lista, CARACTER, e.valor.caracter);
        case DOBLE:
            return listaBuscar(lista, DOBLE, e.valor.doble);
        default:
            return listaBuscar(lista, CADENA, e.valor.cadena);
    }
}

int anexar(Lista* lista, const Elemento& e) {
    const int fin = lista->longitud + 1;
    switch (e.tipo) {
        case ENTERO:
            return listaInsertarIndice(lista, ENTERO, fin, e.valor.entero);
        case CARACTER:
            return listaInsertarIndice(lista, CARACTER, fin, e.valor.caracter);
        case DOBLE:
            return listaInsertarIndice(lista, DOBLE, fin, e.valor.doble);
        default:
            return listaInsertarIndice(lista, CADENA, fin, e.valor.cadena);
    }
}

void insertarEnConjunto(Conjunto* conjunto, const Elemento& e) {
    switch (e.tipo) {
        case ENTERO:
            conjuntoInsertar(conjunto, ENTERO, e.valor.entero);
            break;
        case CARACTER:
            conjuntoInsertar(conjunto, CARACTER, e.valor.caracter);
            break;
        case DOBLE:
            conjuntoInsertar(conjunto, DOBLE, e.valor.doble);
            break;
        default:
            conjuntoInsertar(conjunto, CADENA, e.valor.cadena);
            break;
    }
}

bool identicos(const Nodo& x, const Nodo& y) {
    if (x.tipo != y.tipo) return false;
    switch (x.tipo) {
        case ENTERO:
            return x.valor.entero == y.valor.entero;
        case CARACTER:
            return x.valor.caracter == y.valor.caracter;
        case DOBLE:
            return std::memcmp(&x.valor.doble, &y.valor.doble, sizeof(double)) == 0;
        default:
            return std::strcmp(x.valor.cadena, y.valor.cadena) == 0;
    }
}

bool listasIdenticas(const Lista& x, const Lista& y) {
    int nodos = 0;
    const Nodo* p = x.cabeza;
    const Nodo* q = y.cabeza;
    for (; p != nullptr && q != nullptr; p = p->siguiente, q = q->siguiente, ++nodos) {
        if (!identicos(*p, *q)) return false;
    }
    return p == nullptr && q == nullptr && x.longitud == nodos && y.longitud == nodos;
}

namespace {

// A key per type: long long for ints and chars, double for doubles, the bytes for strings.
using Clave = std::variant<long long, double, std::vector<unsigned char>>;

Clave clave(const Elemento& e) {
    switch (e.tipo) {
        case ENTERO:
            return static_cast<long long>(e.valor.entero);
        case CARACTER: {
            const int codigo = static_cast<unsigned char>(e.valor.caracter);
            return static_cast<long long>(codigo < 128 ? codigo : codigo - 256);
        }
        case DOBLE:
            return e.valor.doble;
        default: {
            const auto* bytes = reinterpret_cast<const unsigned char*>(e.valor.cadena);
            return std::vector<unsigned char>(bytes, bytes + std::strlen(e.valor.cadena));
        }
    }
}

bool mezclados(const std::vector<Elemento>& valores) {
    return std::any_of(valores.begin(), valores.end(),
                       [&](const Elemento& e) { return e.tipo != valores.front().tipo; });
}

}  // namespace

bool menor(const Elemento& a, const Elemento& b) {
    if (a.tipo != b.tipo) return false;
    // Keys of one kind: the variant compares the values it holds with their own <.
    return clave(a) < clave(b);
}

// ---- Sorting ------------------------------------------------------------------------------

std::optional<std::vector<Elemento>> ordenar(std::vector<Elemento> valores, int direccion) {
    if (mezclados(valores)) return std::nullopt;
    intercambiarDescendente(valores, menor);
    if (direccion == 0) std::reverse(valores.begin(), valores.end());
    return valores;
}

// ---- Comma-separated text -----------------------------------------------------------------

std::optional<std::vector<std::string>> camposCSV(const std::string& texto) {
    std::vector<std::string> campos;
    if (texto.empty()) return campos;
    campos.emplace_back();
    for (char caracter : texto) {
        if (caracter == ',') {
            campos.emplace_back();
        } else {
            campos.back() += caracter;
        }
    }
    for (const std::string& campo : campos) {
        if (campo.size() > MAX_CADENA - 1) return std::nullopt;
    }
    return campos;
}

// ---- Set algebra and product --------------------------------------------------------------

namespace {

// prueba: 0 takes every element, 1 those found in otro, -1 those not found.
void pasadaPlana(Conjunto* r, Conjunto recorrido, Conjunto otro, int prueba) {
    for (int i = 1; i <= conjuntoLongitud(recorrido); ++i) {
        const Elemento e = conjuntoElemento(recorrido, i);
        const bool esta = buscar(&otro, e) > 0;
        if (prueba == 0 || (prueba > 0) == esta) anexar(r, e);
    }
}

Conjunto vacio() {
    Conjunto r;
    conjuntoInicializar(&r);
    return r;
}

// An int in decimal, a character alone, a double as "%lf" writes it, a string as it is.
void representar(const Elemento& e, char* texto) {
    switch (e.tipo) {
        case ENTERO:
            std::snprintf(texto, MAX_CADENA, "%d", e.valor.entero);
            break;
        case CARACTER:
            texto[0] = e.valor.caracter;
            texto[1] = '\0';
            break;
        case DOBLE:
            std::snprintf(texto, MAX_CADENA, "%lf", e.valor.doble);
            break;
        default:
            std::snprintf(texto, MAX_CADENA, "%s", e.valor.cadena);
            break;
    }
}

}  // namespace

Conjunto unionPlana(Conjunto a, Conjunto b) {
    Conjunto r = vacio();
    pasadaPlana(&r, a, b, 0);
    pasadaPlana(&r, b, a, -1);
    return r;
}

Conjunto interseccionPlana(Conjunto a, Conjunto b) {
    Conjunto r = vacio();
    pasadaPlana(&r, a, b, 1);
    return r;
}

Conjunto diferenciaPlana(Conjunto a, Conjunto b) {
    Conjunto r = vacio();
    pasadaPlana(&r, a, b, -1);
    return r;
}

Conjunto diferenciaSimetricaPlana(Conjunto a, Conjunto b) {
    Conjunto r = vacio();
    pasadaPlana(&r, a, b, -1);
    pasadaPlana(&r, b, a, -1);
    return r;
}

int disjuntoPlano(Conjunto a, Conjunto b) {
    Conjunto r = interseccionPlana(a, b);
    const int disjuntos = r.longitud == 0 ? 1 : 0;
    conjuntoVaciar(&r);
    return disjuntos;
}

Conjunto productoPlano(Conjunto a, Conjunto b) {
    Conjunto r = vacio();
    char x[MAX_CADENA];
    char y[MAX_CADENA];
    char par[2 * MAX_CADENA + 3];
    for (int i = 1; i <= conjuntoLongitud(a); ++i) {
        representar(conjuntoElemento(a, i), x);
        for (int j = 1; j <= conjuntoLongitud(b); ++j) {
            representar(conjuntoElemento(b, j), y);
            std::snprintf(par, sizeof par, "(%s,%s)", x, y);
            par[MAX_CADENA - 1] = '\0';  // a pair text holds at most 511 characters
            listaInsertarIndice(&r, CADENA, r.longitud + 1, par);
        }
    }
    return r;
}

// ---- Replacement --------------------------------------------------------------------------

namespace {

// One step: a new block of length(s) + length(b) - length(a) + 1 bytes holding the p bytes of
// s before the occurrence, then "%s%s" of b and the rest after it.
char* paso(const char* s, const char* ocurrencia, std::size_t largoA, const char* b) {
    const auto antes = static_cast<std::size_t>(ocurrencia - s);
    const std::size_t largo = std::strlen(s) + std::strlen(b) - largoA;
    auto* nuevo = static_cast<char*>(std::malloc(largo + 1));
    if (nuevo == nullptr) std::abort();  // a reference has no failure path of its own
    std::memcpy(nuevo, s, antes);
    std::sprintf(nuevo + antes, "%s%s", b, ocurrencia + largoA);
    return nuevo;
}

// The steps until no occurrence is left or tope steps are made (tope < 0: no limit); texto
// itself when none was made, else the last block. *pasos receives the number made.
char* pasos(const char* texto, const char* a, const char* b, long tope, long* hechos) {
    const std::size_t largoA = std::strlen(a);
    char* actual = nullptr;
    const char* s = texto;
    *hechos = 0;
    for (const char* p = std::strstr(s, a); p != nullptr && *hechos != tope;
         p = std::strstr(s, a)) {
        char* nuevo = paso(s, p, largoA, b);
        std::free(actual);
        actual = nuevo;
        s = actual;
        ++*hechos;
    }
    return actual != nullptr ? actual : const_cast<char*>(texto);
}

// The text of a run's result, the block released.
Corrida tomar(const std::string& texto, char* resultado, long hechos) {
    Corrida corrida{resultado, static_cast<int>(hechos)};
    if (resultado != texto.c_str()) std::free(resultado);
    return corrida;
}

}  // namespace

char* reemplazarSencillo(const char* texto, const char* a, const char* b) {
    long hechos = 0;
    return pasos(texto, a, b, -1, &hechos);
}

std::optional<Corrida> pasosSencillos(const std::string& texto, const std::string& a,
                                      const std::string& b, int maxPasos) {
    long hechos = 0;
    char* r = pasos(texto.c_str(), a.c_str(), b.c_str(), maxPasos, &hechos);
    const bool terminada = std::strstr(r, a.c_str()) == nullptr;
    Corrida corrida = tomar(texto, r, hechos);
    if (!terminada) return std::nullopt;
    return corrida;
}

Corrida pasosHastaN(const std::string& texto, const std::string& a, const std::string& b, int n) {
    long hechos = 0;
    char* r = pasos(texto.c_str(), a.c_str(), b.c_str(), n < 1 ? 1 : n, &hechos);
    return tomar(texto, r, hechos);
}

Corrida pasadaUnica(const std::string& texto, const std::string& a, const std::string& b) {
    std::string hecho;
    int cuenta = 0;
    std::size_t desde = 0;
    for (auto p = texto.find(a); p != std::string::npos; p = texto.find(a, desde)) {
        hecho += texto.substr(desde, p - desde) + b;
        desde = p + a.size();
        ++cuenta;
    }
    return {hecho + texto.substr(desde), cuenta};
}

int reemplazarCaracter(char* texto, int c, char nuevo) {
    int cambiados = 0;
    for (std::size_t i = 0; i < std::strlen(texto); ++i) {
        if (c == -1 || static_cast<signed char>(texto[i]) == c) {
            texto[i] = nuevo;
            ++cambiados;
        }
    }
    return cambiados;
}

}  // namespace referencia

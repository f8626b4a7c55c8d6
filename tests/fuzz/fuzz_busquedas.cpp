// The comparisons and searches against plain models on the texts as they are, or on their
// upper-case forms when the case flag is 0.
// Input: the case flag byte, a count byte, then the text and the other text (the one compared,
// sought, or the set of characters), separated by NULs.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "entrada.h"
#include "kvstring.h"

namespace {

using fuzz::comprobar;

int signo(int valor) {
    return (valor > 0) - (valor < 0);
}

std::string forma(const std::string& s, bool conCaso) {
    std::string f = s;
    if (conCaso) return f;
    for (char& c : f) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return f;
}

// The last match of a scan that jumps past each match, and the number of matches; an empty
// sought text matches at every position, the end's included.
int ultima(const std::string& x, const std::string& y, int* cuenta) {
    if (y.empty()) {
        *cuenta = static_cast<int>(x.size()) + 1;
        return static_cast<int>(x.size());
    }
    int posicion = -1;
    *cuenta = 0;
    for (std::size_t i = 0; i + y.size() <= x.size();) {
        if (x.compare(i, y.size(), y) == 0) {
            ++*cuenta;
            posicion = static_cast<int>(i);
            i += y.size();
        } else {
            ++i;
        }
    }
    return posicion;
}

void comparar(const char* a, const char* b, int n, int conCaso) {
    const std::string x = forma(a, conCaso != 0);
    const std::string y = forma(b, conCaso != 0);
    const int orden = signo(std::strcmp(x.c_str(), y.c_str()));
    comprobar(signo(cadenaComparar(a, b, conCaso)) == orden, "cadenaComparar orders as strcmp");
    comprobar(cadenaIguales(a, b, conCaso) == (orden == 0 ? 1 : 0), "cadenaIguales");
    const auto limite = static_cast<std::size_t>(n);  // a negative count is no limit
    comprobar(signo(cadenaCompararN(a, b, n, conCaso)) ==
                  signo(std::strncmp(x.c_str(), y.c_str(), limite)),
              "cadenaCompararN orders as strncmp");
}

void buscar(const char* a, const char* b, int conCaso) {
    const std::string x = forma(a, conCaso != 0);
    const std::string y = forma(b, conCaso != 0);
    const std::size_t donde = x.find(y);
    comprobar(cadenaContiene(a, b, conCaso) ==
                  (donde == std::string::npos ? -1 : static_cast<int>(donde)),
              "cadenaContiene finds the first occurrence");
    int cuenta = -9;
    int esperada = -9;
    comprobar(cadenaContieneUltima(a, b, conCaso, &cuenta) == ultima(x, y, &esperada),
              "cadenaContieneUltima finds the last match of the scan");
    comprobar(cuenta == esperada, "cadenaContieneUltima counts the matches of the scan");
    const bool inicia = !y.empty() && x.compare(0, y.size(), y) == 0;
    const bool termina =
        !y.empty() && x.size() >= y.size() && x.compare(x.size() - y.size(), y.size(), y) == 0;
    comprobar(cadenaIniciaCon(a, b, conCaso) == (inicia ? 1 : 0), "cadenaIniciaCon");
    comprobar(cadenaTerminaCon(a, b, conCaso) == (termina ? 1 : 0), "cadenaTerminaCon");
}

void conjuntos(const char* a, const char* b) {
    const std::string x = a;
    const std::string y = b;
    const std::size_t alguno = x.find_first_of(y);
    comprobar(
        cadenaContieneAlguno(a, b) == (alguno == std::string::npos ? -1 : static_cast<int>(alguno)),
        "cadenaContieneAlguno finds the first character of the set");
    const std::size_t fuera = x.find_first_not_of(y);
    comprobar(
        cadenaIniciaCuenta(a, b) == static_cast<int>(fuera == std::string::npos ? x.size() : fuera),
        "cadenaIniciaCuenta counts the leading characters of the set");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada entrada(datos, n);
    const int conCaso = entrada.byte() % 2;
    const int cuantos = entrada.byte() % 24 - 2;
    const char* a = entrada.texto(256);
    const char* b = entrada.texto(64);

    comparar(a, b, cuantos, conCaso);
    buscar(a, b, conCaso);
    conjuntos(a, b);
    return 0;
}

// Any format given to every value printer. A format that a plain model of the rule (a regular
// expression: one conversion of the printer's kind amid text and "%%") lets through must be
// written exactly as snprintf writes it with the same value, and give snprintf's count; any
// other format must give -1 and write nothing, not even the newline. Under the sanitizers, a
// format that reached printf without fitting would show as a bad read or a crash.
// Standard output goes to a file in memory, read back after each call.
// Input: the format, the string value (separated by a NUL), the newline flag byte, then up to
// eight bytes from which the int, the char, the double and the float are taken.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "entrada.h"
#include "kvstdio.h"

namespace {

using fuzz::comprobar;

// Long enough for text around a conversion, short enough for the model's regex engine.
constexpr std::size_t kFormatoMaximo = 200;

// The rule written as a pattern: text and "%%", one conversion with the given letters, text.
std::regex modelo(const char* letras) {
    const std::string texto = "(?:[^%]|%%)*";
    return std::regex(texto + "%[-+ #0]*[0-9]*(?:\\.[0-9]*)?" + letras + texto);
}

// A width or precision of 10^4 to INT_MAX asks for that many bytes of padding: valid, but too
// slow to fuzz. Larger numbers are kept: the printers refuse them, as printf does at once.
bool pideDemasiado(const std::string& formato) {
    std::size_t cifras = 0;
    for (std::size_t i = 0; i <= formato.size(); ++i) {
        const char c = i < formato.size() ? formato[i] : '\0';
        if (c >= '1' && c <= '9') {
            ++cifras;
        } else if (c == '0') {
            if (cifras > 0) ++cifras;
        } else {
            if (cifras >= 5 && cifras <= 10) return true;
            cifras = 0;
        }
    }
    return false;
}

// What one printer call wrote to standard output.
std::string capturado() {
    std::fflush(stdout);
    const off_t largo = lseek(STDOUT_FILENO, 0, SEEK_CUR);
    std::string texto(static_cast<std::size_t>(largo), '\0');
    comprobar(pread(STDOUT_FILENO, texto.data(), texto.size(), 0) == largo,
              "the output reads back");
    return texto;
}

void vaciarSalida() {
    std::fflush(stdout);
    comprobar(ftruncate(STDOUT_FILENO, 0) == 0 && lseek(STDOUT_FILENO, 0, SEEK_SET) == 0,
              "the output file empties");
}

// Runs one printer and checks it against snprintf with the format the model chose (the
// default for the empty format), or against a refusal.
template <typename T, typename F>
void comprobarImpresora(const std::string& formato, const std::regex& encaja,
                        const char* porDefecto, T valor, int nuevaLinea, F imprimir,
                        const char* promesa) {
    vaciarSalida();
    const int resultado = imprimir();
    const std::string salida = capturado();
    const bool admitido = formato.empty() || std::regex_match(formato, encaja);
    if (!admitido) {
        comprobar(resultado == -1 && salida.empty(), promesa);
        return;
    }
    const char* elegido = formato.empty() ? porDefecto : formato.c_str();
    const int esperado = std::snprintf(nullptr, 0, elegido, valor);
    comprobar(resultado == esperado, promesa);
    if (esperado < 0) return;  // printf's own error (a width beyond int): its output is its own
    std::vector<char> texto(static_cast<std::size_t>(esperado) + 1);
    std::snprintf(texto.data(), texto.size(), elegido, valor);
    std::string completo(texto.data(), static_cast<std::size_t>(esperado));
    if (nuevaLinea != 0) completo += '\n';
    comprobar(salida == completo, promesa);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const int memoria = memfd_create("salida", 0);
    if (memoria < 0 || dup2(memoria, STDOUT_FILENO) < 0) {
        std::perror("memfd_create");
        std::abort();
    }
    close(memoria);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada entrada(datos, n);
    const char* formato = entrada.texto(kFormatoMaximo);
    const char* cadena = entrada.texto(64);
    const int nuevaLinea = entrada.byte() & 1;
    std::uint8_t bytes[8] = {};
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(entrada.byte());
    int entero = 0;
    double doble = 0;
    float flotante = 0;
    std::memcpy(&entero, bytes, sizeof entero);
    std::memcpy(&doble, bytes, sizeof doble);
    std::memcpy(&flotante, bytes, sizeof flotante);
    const char caracter = static_cast<char>(bytes[0]);

    const std::string f = formato;
    if (pideDemasiado(f)) return 0;
    static const std::regex paraEntero = modelo("[diouxXc]");
    static const std::regex paraDoble = modelo("l?[fFeEgGaA]");
    static const std::regex paraCadena = modelo("s");
    comprobarImpresora(
        f, paraEntero, "%d", entero, nuevaLinea,
        [&] { return imprimirEntero(entero, formato, nuevaLinea); },
        "imprimirEntero: the int conversions, or -1 and nothing");
    comprobarImpresora(
        f, paraEntero, "%c", static_cast<int>(caracter), nuevaLinea,
        [&] { return imprimirCaracter(caracter, formato, nuevaLinea); },
        "imprimirCaracter: the int conversions, or -1 and nothing");
    comprobarImpresora(
        f, paraDoble, "%lf", doble, nuevaLinea,
        [&] { return imprimirDoble(doble, formato, nuevaLinea); },
        "imprimirDoble: the double conversions, or -1 and nothing");
    comprobarImpresora(
        f, paraDoble, "%f", static_cast<double>(flotante), nuevaLinea,
        [&] { return imprimirFlotante(flotante, formato, nuevaLinea); },
        "imprimirFlotante: the double conversions, or -1 and nothing");
    comprobarImpresora(
        f, paraCadena, "%s", cadena, nuevaLinea,
        [&] { return imprimirCadena(cadena, formato, nuevaLinea); },
        "imprimirCadena: %s, or -1 and nothing");
    return 0;
}

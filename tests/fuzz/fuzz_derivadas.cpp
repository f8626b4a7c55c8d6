// The derived strings against plain models of their rules: trimming, removal of a character,
// the leading and trailing n, substrings, reversal, case, and justification (also with a NUL
// fill, whose bytes are compared whole).
// Input: eight parameter bytes (character, case flag, n, start, end, width, side, fill), then
// the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "entrada.h"
#include "kvstring.h"

namespace {

using fuzz::comprobar;
using fuzz::tomar;

// Control bytes 1 to 31, the space (32) and 127 are blanks. The cast makes the ranges hold whether
// char is signed or not: byte 0xC3 reads as 195 and is kept.
bool esBlanco(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 1 && b <= 32) || b == 127;
}

// The well-formed UTF-8 sequences, as the rows of Unicode's table of them: the range of the
// first byte, then of each byte after it.
struct Forma {
    int largo;
    // Only the first largo entries of each array are read; the rest are zero filler.
    unsigned char desde[4], hasta[4];
};
// The ranges of the first byte do not overlap, so at most one row can match and the order of the
// rows does not matter.
constexpr Forma kFormas[] = {
    {1, {0x01}, {0x7F}},
    {2, {0xC2, 0x80}, {0xDF, 0xBF}},
    {3, {0xE0, 0xA0, 0x80}, {0xE0, 0xBF, 0xBF}},
    {3, {0xE1, 0x80, 0x80}, {0xEC, 0xBF, 0xBF}},
    {3, {0xED, 0x80, 0x80}, {0xED, 0x9F, 0xBF}},
    {3, {0xEE, 0x80, 0x80}, {0xEF, 0xBF, 0xBF}},
    {4, {0xF0, 0x90, 0x80, 0x80}, {0xF0, 0xBF, 0xBF, 0xBF}},
    {4, {0xF1, 0x80, 0x80, 0x80}, {0xF3, 0xBF, 0xBF, 0xBF}},
    {4, {0xF4, 0x80, 0x80, 0x80}, {0xF4, 0x8F, 0xBF, 0xBF}},
};

// The bytes of the unit at i: a well-formed character, else the one byte.
std::size_t unidad(const std::string& s, std::size_t i) {
    for (const Forma& f : kFormas) {
        const auto largo = static_cast<std::size_t>(f.largo);
        // A form that would run past the end is skipped, which keeps s[i + k] in range. A lone
        // 0xC3 as the last byte therefore matches no row and counts as a unit of one byte.
        if (i + largo > s.size()) continue;
        bool cabe = true;
        for (std::size_t k = 0; k < largo && cabe; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            cabe = b >= f.desde[k] && b <= f.hasta[k];
        }
        if (cabe) return largo;
    }
    return 1;
}

// Each unit goes in front of those before it with its own bytes in order, so "añ" (61 C3 B1)
// becomes C3 B1 61. A unit has at least one byte, so the loop always advances.
std::string invertido(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t k = unidad(s, i);
        r.insert(0, s, i, k);
        i += k;
    }
    return r;
}

// Changes ASCII letters only, whatever the locale, so the bytes of a character such as ñ pass
// through as they are.
char mayuscula(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The two end scans are independent. On a text of blanks alone inicio reaches s.size() and fin
// reaches 0, and both substr calls give the empty string.
void depurar(const char* t) {
    const std::string s(t);
    std::string todo;
    for (char c : s) {
        if (!esBlanco(c)) todo += c;
    }
    std::size_t inicio = 0;
    while (inicio < s.size() && esBlanco(s[inicio])) ++inicio;
    std::size_t fin = s.size();
    while (fin > 0 && esBlanco(s[fin - 1])) --fin;
    comprobar(tomar(cadenaDepurar(t)) == todo, "cadenaDepurar drops every blank");
    comprobar(tomar(cadenaDepurarIzquierda(t)) == s.substr(inicio),
              "cadenaDepurarIzquierda drops the leading blanks");
    comprobar(tomar(cadenaDepurarDerecha(t)) == s.substr(0, fin),
              "cadenaDepurarDerecha drops the trailing blanks");
}

void eliminar(const char* t, char c, int conCaso) {
    const std::string s(t);
    std::string esperado;
    int quitados = 0;
    for (char x : s) {
        // With the flag at 0 both sides are folded, so 'a' also removes 'A'. A NUL as c matches
        // nothing, since s ends before its NUL.
        const bool igual = conCaso != 0 ? x == c : mayuscula(x) == mayuscula(c);
        if (igual) {
            ++quitados;
        } else {
            esperado += x;
        }
    }
    // Starts at a value no count can have, so a call that leaves it unwritten fails the check
    // below.
    int cuenta = -1;
    comprobar(tomar(cadenaEliminar(t, c, conCaso, &cuenta)) == esperado,
              "cadenaEliminar drops every occurrence");
    comprobar(cuenta == quitados, "cadenaEliminar counts what it drops");
}

void extremos(const char* t, int n) {
    const std::string s(t);
    // A negative n takes nothing and an n past the length takes the whole text: "hola" with 3
    // gives "hol" and "ola", with 9 "hola" twice.
    const std::size_t k = n < 0 ? 0 : static_cast<std::size_t>(n);
    const std::size_t tomados = k < s.size() ? k : s.size();
    comprobar(tomar(cadenaIzquierda(t, n)) == s.substr(0, tomados), "cadenaIzquierda");
    comprobar(tomar(cadenaDerecha(t, n)) == s.substr(s.size() - tomados), "cadenaDerecha");
}

void subCadena(const char* t, int desde, int hasta) {
    const std::string s(t);
    std::string esperado;
    // desde is tested first, so its error wins when both positions are out of range; an empty text
    // gives it for any desde.
    if (desde < 0 || static_cast<std::size_t>(desde) >= s.size()) {
        esperado = "Error en desde";
    } else if (hasta < 0 || static_cast<std::size_t>(hasta) >= s.size()) {
        // Both ends are included: "hola" from 1 to 2 is "ol". When hasta is valid but before
        // desde, the expected text stays empty.
        esperado = "Error en hasta";
    } else if (hasta >= desde) {
        esperado =
            s.substr(static_cast<std::size_t>(desde), static_cast<std::size_t>(hasta - desde + 1));
    }
    comprobar(tomar(cadenaSubCadena(t, desde, hasta)) == esperado, "cadenaSubCadena");
}

void copias(const char* t) {
    const std::string s(t);
    std::string mayusculas;
    std::string minusculas;
    for (char c : s) {
        mayusculas += mayuscula(c);
        minusculas += minuscula(c);
    }
    comprobar(tomar(cadenaInvertir(t)) == invertido(s), "cadenaInvertir");
    comprobar(tomar(cadenaMayusculas(t)) == mayusculas, "cadenaMayusculas");
    comprobar(tomar(cadenaMinusculas(t)) == minusculas, "cadenaMinusculas");
}

// The field laid out byte by byte: the width's bytes and the NUL, or the error text.
std::string campoJustificado(const std::string& s, int ancho, char lado, char relleno) {
    const std::size_t campo = ancho < 0 ? 0 : static_cast<std::size_t>(ancho);
    // A text that fills the field is cut to its first bytes before the side is looked at, so a
    // wrong side gives no error text here.
    if (s.size() >= campo) return s.substr(0, campo) + '\0';
    const std::size_t falta = campo - s.size();
    switch (mayuscula(lado)) {
        case 'I':
            return s + std::string(falta, relleno) + '\0';
        case 'D':
            return std::string(falta, relleno) + s + '\0';
        case 'C':
            // An odd remainder goes to the right: "kv" in a width of 5 lacks 3 bytes, 1 before it
            // and 2 after.
            return std::string(falta / 2, relleno) + s + std::string(falta - falta / 2, relleno) +
                   '\0';
        default:
            return std::string("Error en Lado") + '\0';
    }
}

void justificar(const char* t, int ancho, char lado, char relleno) {
    const std::string s(t);
    const std::string esperado = campoJustificado(s, ancho, lado, relleno);
    // The block is not passed to tomar, because a NUL fill would end the string early; memcmp
    // covers the whole expected field and its final NUL.
    char* r = cadenaJustificar(t, ancho, lado, relleno);
    comprobar(r != nullptr, "cadenaJustificar hands out a block");
    comprobar(std::memcmp(r, esperado.data(), esperado.size()) == 0,
              "cadenaJustificar lays out the field");
    std::free(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada entrada(datos, n);
    const char c = static_cast<char>(entrada.byte());
    const int conCaso = entrada.byte() % 2;
    // Gives -8 to 71, so negative values and values past a short text both occur: byte 90 gives 2,
    // and a missing byte, read as 0, gives -8.
    const int cuantos = entrada.byte() % 80 - 8;
    const int desde = entrada.byte() % 80 - 8;
    const int hasta = entrada.byte() % 80 - 8;
    const int ancho = entrada.byte() % 80 - 8;
    const char lado = static_cast<char>(entrada.byte());
    const char relleno = static_cast<char>(entrada.byte());
    const char* s = entrada.texto(600);  // the exact block, so over-reads show

    depurar(s);
    eliminar(s, c, conCaso);
    extremos(s, cuantos);
    subCadena(s, desde, hasta);
    copias(s);
    justificar(s, ancho, lado, relleno);
    return 0;
}

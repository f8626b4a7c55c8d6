// The POSIX side of the key decoder: bytes of the terminal (kvterminal.h) into keys.
//
//   127 (DEL)                       -> Backspace, 8
//   CR, LF, CR LF                   -> Enter, 13 (CR LF once: see the end)
//   ESC, nothing within 50 ms       -> Escape, 27 (also ESC followed by the end of input)
//   ESC [ A..D, H, F                -> arrows, Home, End
//   ESC [ n ~                       -> Home, Insert, Delete, End, Page Up/Down, F1..F12
//   ESC O A..D, H, F, P..S          -> arrows, Home, End, F1..F4
//   ESC [ [ A..E                    -> F1..F5 (the Linux console)
//   ESC O p..y, n, M                -> the keypad in application mode: 0..9, the point, Enter
//   ESC O k, m, j, o, l, X          -> the keypad's + - * / , =
// the arrows and the rest as the console's extended keys (224 or 0, then the key's code), the
// keypad as the characters its keys show. Dropped whole, never typed:
//   any other sequence, one with modifiers, ESC followed by another byte (Alt+key);
//   ESC [ M and the three bytes after it (a mouse report, X10 and normal tracking);
//   ESC [ digits ; digits R while the cursor question is out: its reply, which the terminal
//   takes (kvterminal.h);
//   ESC ] (OSC, as a colour reply), ESC P (DCS), ESC X (SOS), ESC ^ (PM), ESC _ (APC): a string
//   sequence, up to its end, BEL or ESC \. It also ends at CAN or SUB (cancelled), at an ESC
//   followed by another byte (which begins a new sequence), at a pause of 50 ms (a terminal
//   sends its reply at once) and at the end of input; and after terminal::kLimiteDeCadena
//   bytes the layer gives up on it: what follows is read as keys again, so that a stray ESC ]
//   in a file does not swallow the rest of it.
//
// CR LF arriving together is one Enter (terminal::deTecla).
#include <cstdio>

#include "kvtecla.h"

#ifndef _WIN32

#include <cstddef>
#include <optional>

namespace {

using kv::Tecla;

constexpr int kSinByte = kv::terminal::kNinguno;

// How long, after an Escape, the next byte may take to be read as part of a sequence.
constexpr int kEsperaDeSecuencia = 50;  // milliseconds

// The next byte of a sequence if it comes within the wait, else kSinByte.
int byteDeSecuencia() {
    if (!kv::terminal::hay(kEsperaDeSecuencia)) return kSinByte;
    int byte = kv::terminal::leer();
    while (byte == kv::terminal::kAviso) byte = kv::terminal::leer();  // it is there
    return byte;
}

// ---- Escape sequences --------------------------------------------------------------------

constexpr Tecla extendida(int codigo) {
    return {Tecla::Tipo::extendida, codigo, kv::kPrefijoExtendida};
}

// F1 to F10 are 59 to 68 with the prefix 0; F11 and F12 are 133 and 134 with 224.
constexpr Tecla funcion(int numero) {
    if (numero <= 10) return {Tecla::Tipo::extendida, 58 + numero, kv::kPrefijoFuncion};
    return extendida(122 + numero);
}

constexpr int kArriba = 72, kAbajo = 80, kDerecha = 77, kIzquierda = 75, kInicio = 71, kFin = 79,
              kInsertar = 82, kSuprimir = 83, kPaginaArriba = 73, kPaginaAbajo = 81;

// A key named by a final letter, as in ESC [ A or ESC O A.
std::optional<Tecla> teclaDeLetra(int letra) {
    switch (letra) {
        case 'A':
            return extendida(kArriba);
        case 'B':
            return extendida(kAbajo);
        case 'C':
            return extendida(kDerecha);
        case 'D':
            return extendida(kIzquierda);
        case 'H':
            return extendida(kInicio);
        case 'F':
            return extendida(kFin);
        default:
            return std::nullopt;
    }
}

// A key named by a number, as in ESC [ 3 ~.
std::optional<Tecla> teclaDeNumero(int numero) {
    switch (numero) {
        case 1:
        case 7:
            return extendida(kInicio);
        case 2:
            return extendida(kInsertar);
        case 3:
            return extendida(kSuprimir);
        case 4:
        case 8:
            return extendida(kFin);
        case 5:
            return extendida(kPaginaArriba);
        case 6:
            return extendida(kPaginaAbajo);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return funcion(numero - 10);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return funcion(numero - 11);
        case 23:
        case 24:
            return funcion(numero - 12);
        default:
            return std::nullopt;
    }
}

std::optional<Tecla> teclaCsi(const char* parametros, std::size_t largo, int final) {
    if (largo == 0) return teclaDeLetra(final);
    if (final != '~') return std::nullopt;
    int numero = 0;
    for (std::size_t i = 0; i < largo; ++i) {
        if (parametros[i] < '0' || parametros[i] > '9') return std::nullopt;
        numero = numero * 10 + (parametros[i] - '0');
    }
    return teclaDeNumero(numero);
}

// The most parameter bytes of a key's sequence, and of the reply to the cursor question (two
// numbers of up to 5 digits and the ';' between them).
constexpr std::size_t kParametrosDeTecla = 2;
constexpr std::size_t kParametrosDeRespuesta = 11;

// What follows ESC [ or ESC O: parameter bytes (0x20 to 0x3F), then one final byte (0x40 to
// 0x7E). Any other byte breaks the sequence off and goes with it.
struct Cola {
    char parametros[kParametrosDeRespuesta];
    std::size_t largo;  // parameter bytes kept
    bool cabe;          // whether every parameter byte was kept
    int final;          // kSinByte when the sequence broke off
};

Cola leerCola() {
    Cola cola{{}, 0, true, kSinByte};
    for (;;) {
        const int byte = byteDeSecuencia();
        if (byte >= 0x40 && byte <= 0x7E) {
            cola.final = byte;
            return cola;
        }
        if (byte < 0x20 || byte > 0x3F) return cola;  // no sequence (or none in time)
        if (cola.largo < sizeof cola.parametros) {
            cola.parametros[cola.largo++] = static_cast<char>(byte);
        } else {
            cola.cabe = false;
        }
    }
}

// ESC [ M and three bytes: a mouse report (button, column, row, each 32 plus the value) of a
// terminal that a program left tracking the mouse.
void saltarRaton() {
    for (int i = 0; i < 3 && byteDeSecuencia() != kSinByte; ++i) {
    }
}

// Whether ESC [ and the cola are the terminal's reply to the cursor question out, which the
// terminal then takes.
bool esLaRespuesta(const Cola& cola) {
    unsigned char secuencia[2 + kParametrosDeRespuesta + 1] = {kv::kEscape, '['};
    std::size_t n = 2;
    for (std::size_t i = 0; i < cola.largo; ++i) {
        secuencia[n++] = static_cast<unsigned char>(cola.parametros[i]);
    }
    secuencia[n++] = static_cast<unsigned char>(cola.final);
    return kv::terminal::tomarRespuesta(secuencia, static_cast<int>(n));
}

std::optional<Tecla> secuenciaCsi() {
    const Cola cola = leerCola();
    if (cola.final == kSinByte || !cola.cabe) return std::nullopt;
    if (cola.final == 'R' && esLaRespuesta(cola)) return std::nullopt;
    if (cola.largo > kParametrosDeTecla) return std::nullopt;
    if (cola.largo == 0 && cola.final == 'M') {
        saltarRaton();
        return std::nullopt;
    }
    if (cola.final == '[' && cola.largo == 0) {  // ESC [ [ letter
        const int letra = byteDeSecuencia();
        if (letra >= 'A' && letra <= 'E') return funcion(letra - 'A' + 1);
        return std::nullopt;
    }
    return teclaCsi(cola.parametros, cola.largo, cola.final);
}

// The keypad in application mode: ESC O and a letter per key.
std::optional<Tecla> teclaDelTeclado(int letra) {
    if (letra >= 'p' && letra <= 'y') return Tecla{Tecla::Tipo::codigo, '0' + (letra - 'p'), 0};
    int codigo = 0;
    switch (letra) {
        case 'M':
            codigo = kv::kEnter;
            break;
        case 'n':
            codigo = '.';
            break;
        case 'k':
            codigo = '+';
            break;
        case 'm':
            codigo = '-';
            break;
        case 'j':
            codigo = '*';
            break;
        case 'o':
            codigo = '/';
            break;
        case 'l':
            codigo = ',';
            break;
        case 'X':
            codigo = '=';
            break;
        default:
            return std::nullopt;
    }
    return Tecla{Tecla::Tipo::codigo, codigo, 0};
}

// Terminals also send modified keys this way (ESC O 5 P, ESC O 1;5P); like ESC [ 1;5A, such a
// sequence is dropped whole.
std::optional<Tecla> secuenciaSs3() {
    const Cola cola = leerCola();
    if (cola.final == kSinByte || cola.largo > 0 || !cola.cabe) return std::nullopt;
    if (cola.final >= 'P' && cola.final <= 'S') return funcion(cola.final - 'P' + 1);
    if (const std::optional<Tecla> tecla = teclaDelTeclado(cola.final)) return tecla;
    return teclaDeLetra(cola.final);
}

// ESC ] (OSC), ESC P (DCS), ESC X (SOS), ESC ^ (PM), ESC _ (APC): what follows, up to its end,
// is a string that terminals send in replies and that no key sends.
bool abreCadena(int byte) {
    return byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_';
}

constexpr int kCampana = 0x07, kCancelar = 0x18, kSustituir = 0x1A;

// Drops a string sequence. Returns kSinByte, or the byte after an ESC that broke the string
// off and begins a new sequence.
int saltarCadena() {
    for (int leidos = 0; leidos < kv::terminal::kLimiteDeCadena; ++leidos) {
        const int byte = byteDeSecuencia();
        if (byte == kSinByte || byte == kCampana || byte == kCancelar || byte == kSustituir) break;
        if (byte == kv::kEscape) {
            const int siguiente = byteDeSecuencia();
            return siguiente == '\\' ? kSinByte : siguiente;  // ESC \ ends it (ST)
        }
    }
    return kSinByte;
}

// What an ESC begins: a lone Escape, an extended key, a keypad key, or nothing (a sequence
// dropped).
std::optional<Tecla> despuesDeEscape() {
    int byte = byteDeSecuencia();
    for (;;) {
        bool conAlt = false;
        while (byte == kv::kEscape) {  // ESC ESC ...: Alt with what follows, or Escape held down
            conAlt = true;
            byte = byteDeSecuencia();
        }
        if (byte == kSinByte) return Tecla{Tecla::Tipo::codigo, kv::kEscape, 0};
        if (abreCadena(byte)) {
            byte = saltarCadena();
            if (byte == kSinByte) return std::nullopt;
            continue;  // ESC and byte: the sequence that broke the string off
        }
        std::optional<Tecla> tecla;
        if (byte == '[') tecla = secuenciaCsi();
        if (byte == 'O') tecla = secuenciaSs3();
        return conAlt ? std::nullopt : tecla;
    }
}

}  // namespace

namespace kv {

void olvidarDelLado() {}

// Printable ASCII is no part of a sequence's start, and a CR is not among it: each byte is
// the key siguiente would make of it.
int sencillosDelLado(unsigned char* destino, int maximo) {
    if (terminal::hayAvisos()) return 0;
    return terminal::tomarSencillos(destino, maximo);
}

Tecla Teclado::siguiente() {
    for (;;) {
        if (terminal::hayAvisos()) return {Tecla::Tipo::aviso, 0, 0};
        const int byte = terminal::deTecla();
        if (byte == terminal::kAviso) continue;
        if (byte == kSinByte) return {Tecla::Tipo::fin, 0, 0};
        if (byte != kEscape) return {Tecla::Tipo::codigo, traducir(byte), 0};
        if (const std::optional<Tecla> tecla = despuesDeEscape()) return *tecla;
    }
}

}  // namespace kv

#endif

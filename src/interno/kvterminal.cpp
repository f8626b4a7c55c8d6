// What both sides of the terminal share: the one queue (the C stream stdin, read first and
// given bytes back), the CR LF rule, the reply to the cursor question and the columns learnt
// of joined characters. Reading the system's input, the echo, the mode and the signals are
// each side's own (kvterminal_posix.cpp, kvterminal_windows.cpp).
#include "kvterminal.h"

#include <cstddef>
#include <cstdio>

#include "kvascii.h"
#include "kvgrafema.h"
#include "kvterminal_lados.h"

#if defined(_WIN32) && defined(_UCRT) && !defined(_MSC_VER)
// The Universal CRT's one way to see into a stream's buffer; MinGW's headers leave it out
// (Microsoft's declare it).
extern "C" int __cdecl _get_stream_buffer_pointers(FILE* flujo, char*** base, char*** puntero,
                                                   int** cuenta);
#elif defined(__linux__) && !defined(__GLIBC__)
#include <stdio_ext.h>  // musl's __freadahead
#endif

namespace kv::terminal {

#if defined(__GLIBC__)
// The flag of a glibc stream whose read pointers are in the area of bytes given back.
constexpr int kEnRespaldo = 0x100;  // _IO_IN_BACKUP
#endif

// How many bytes the C stream stdin holds unread: what the program's own reads buffered and
// did not use, and bytes given back with ungetc. Each C library keeps that count in its own
// FILE; where it cannot be seen, none is taken for there.
std::size_t enElFlujo() {
#if defined(__GLIBC__)
    // Bytes given back live in a backup area, which the read pointers then point into; the
    // main area's unread bytes, which follow them, are then those between the saved pointers
    // (glibc moves the main area's start to its read position on the switch).
    const auto pendientes = [](const char* desde, const char* hasta) {
        return desde != nullptr && desde < hasta ? static_cast<std::size_t>(hasta - desde) : 0;
    };
    std::size_t n = pendientes(stdin->_IO_read_ptr, stdin->_IO_read_end);
    if ((stdin->_flags & kEnRespaldo) != 0) {
        n += pendientes(stdin->_IO_save_base, stdin->_IO_save_end);
    }
    return n;
#elif defined(_WIN32) && (defined(_UCRT) || defined(_MSC_VER))
    int* cuenta = nullptr;
    if (_get_stream_buffer_pointers(stdin, nullptr, nullptr, &cuenta) != 0 || cuenta == nullptr) {
        return 0;
    }
    return *cuenta > 0 ? static_cast<std::size_t>(*cuenta) : 0;
#elif defined(_WIN32)
    return stdin->_cnt > 0 ? static_cast<std::size_t>(stdin->_cnt) : 0;
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__)
    return stdin->_r > 0 ? static_cast<std::size_t>(stdin->_r) : 0;
#elif defined(__linux__)
    return __freadahead(stdin);
#else
    return 0;
#endif
}

void olvidarFlujo() {
    while (enElFlujo() > 0 && std::getc(stdin) != EOF) {
    }
    std::clearerr(stdin);
}

// The readers serve one thread (kvstdio.h): the stream's lock is not taken byte by byte.
int tomarDelFlujo() {
#if defined(_WIN32)
    return _getc_nolock(stdin);
#else
    return getc_unlocked(stdin);
#endif
}

// getc only when the stream holds a byte: the system's input is each side's to read, one
// byte at a time on a terminal, so nothing is taken ahead of what a reader needs.
int leer() {
    if (enElFlujo() > 0) {
        const int byte = tomarDelFlujo();
        if (byte != EOF) return byte;
    }
    return leerDelSistema();
}

// glibc's getc takes a byte by moving the read pointer of the stream's main area: a run is
// taken there the same way, all at once. -1 where that area cannot be seen: another C library,
// or bytes given back, which live in an area of their own.
int tomarDelArea(unsigned char* destino, int maximo) {
#if defined(__GLIBC__)
    if ((stdin->_flags & kEnRespaldo) != 0 || stdin->_IO_read_ptr == nullptr) return -1;
    int n = 0;
    for (const char* byte = stdin->_IO_read_ptr; n < maximo && byte < stdin->_IO_read_end; ++byte) {
        if (!kv::ascii::esImprimible(static_cast<unsigned char>(*byte))) break;
        destino[n++] = static_cast<unsigned char>(*byte);
    }
    stdin->_IO_read_ptr += n;
    return n;
#else
    static_cast<void>(destino);
    static_cast<void>(maximo);
    return -1;
#endif
}

// Byte by byte elsewhere; the byte that ends the run is given back at once: a stream always
// takes one back.
int tomarSencillos(unsigned char* destino, int maximo) {
    const int tomados = tomarDelArea(destino, maximo);
    if (tomados >= 0) return tomados;
    int n = 0;
    for (std::size_t quedan = enElFlujo(); n < maximo && quedan > 0; --quedan) {
        const int byte = tomarDelFlujo();
        if (byte == EOF) break;
        if (!kv::ascii::esImprimible(byte)) {
            std::ungetc(byte, stdin);
            break;
        }
        destino[n++] = static_cast<unsigned char>(byte);
    }
    return n;
}

bool hayEnElFlujo() {
    return enElFlujo() > 0;
}

bool hay(int milisegundos) {
    return hayEnElFlujo() || hayEnElSistema(milisegundos);
}

bool devolver(int byte) {
    return byte >= 0 && byte <= 255 && std::ungetc(byte, stdin) != EOF;
}

// Last first: ungetc puts each one ahead of those given back before it.
void devolver(const unsigned char* bytes, int n) {
    for (int i = n - 1; i >= 0; --i) devolver(bytes[i]);
}

// The LF must be there already or come at once, on a pipe as on a terminal: a program that
// drives the readers through a pipe and waits for the answer to its CR gets it without
// sending more.
int deTecla() {
    const int byte = leer();
    if (byte == '\r' && hay(kEsperaDeSalto)) {
        int siguiente = leer();
        while (siguiente == kAviso) siguiente = leer();  // the byte is there: read it again
        if (siguiente != '\n') devolver(siguiente);
    }
    return byte;
}

namespace {

// How the terminal draws the characters whose columns terminals do not agree on.
enum class Uniones { porSaber, porPuntos, trasUnion, fijas };
Uniones uniones = Uniones::porSaber;
int columnasFijas = 0;

}  // namespace

int columnas(const char* texto, int largo) {
    const int porPuntos = grafema::columnas(texto, largo);
    if (uniones == Uniones::porSaber || uniones == Uniones::porPuntos) return porPuntos;
    const int unidas = grafema::columnasUnidas(texto, largo);
    if (unidas == porPuntos) return porPuntos;
    return uniones == Uniones::trasUnion ? unidas : columnasFijas;
}

bool porMedir(const char* texto, int largo) {
    return uniones == Uniones::porSaber &&
           grafema::columnasUnidas(texto, largo) < grafema::columnas(texto, largo);
}

void aprenderColumnas(const char* texto, int largo, int medidas) {
    const int porPuntos = grafema::columnas(texto, largo);
    if (medidas == grafema::columnasUnidas(texto, largo)) {
        uniones = Uniones::trasUnion;
    } else if (medidas >= 1 && medidas < porPuntos) {
        uniones = Uniones::fijas;
        columnasFijas = medidas;
    } else {
        uniones = Uniones::porPuntos;
    }
}

void olvidarColumnas() {
    uniones = Uniones::porSaber;
}

bool esRespuesta(const unsigned char* bytes, int n, int* columna, int* inicio) {
    constexpr int kCifras = 5;
    int i = n - 1;
    if (i < 0 || bytes[i] != 'R') return false;
    int valor = 0, peso = 1, cifras = 0;
    while (--i >= 0 && bytes[i] >= '0' && bytes[i] <= '9' && cifras < kCifras) {
        valor += (bytes[i] - '0') * peso;
        peso *= 10;
        ++cifras;
    }
    if (cifras == 0 || i < 0 || bytes[i] != ';') return false;
    cifras = 0;
    while (--i >= 0 && bytes[i] >= '0' && bytes[i] <= '9' && cifras < kCifras) ++cifras;
    if (cifras == 0 || i < 1 || bytes[i] != '[' || bytes[i - 1] != 0x1B) return false;
    *columna = valor;
    *inicio = i - 1;
    return true;
}

}  // namespace kv::terminal
